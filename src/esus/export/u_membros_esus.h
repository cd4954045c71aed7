// The ten exporters of procedures, visits and other records, as one table: what
// each writes into its files (binding unit, record element, namespace path, record
// type code, layout version, identifier code), how its batch is named, where its
// rows come from, which marks it leaves once its batch is packed and which screen
// its F2 opens. Each exporter window reads its own row.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vel::esus {

struct TFormatoESUS;

// The screen F2 opens on a row, to complete the record before it is sent.
enum class TEditorESUS { Atendimento, Coletiva, Producao, Visita };

struct TMembroESUS {
  std::string_view Sigla;            // the hub's type: cb<Sigla>, cds<Sigla>
  std::string_view Classe;           // TfrmESUS_XML_FA_Domiciliar ...
  std::string_view Janela;           // its accessor, frmESUS_XML_FA_Domiciliar ...
  std::string_view Unidade;          // the binding unit, dadotransporte_FAD ...
  const TFormatoESUS& (*Formato)();  // null while the unit is not built
  std::string_view Registro;         // the record element as written
  std::string_view Caminho;          // the record namespace's path
  int64_t TipoDado;                  // tipoDadoSerializado
  int Major, Minor, Revision;
  std::string_view Codigo;     // of the identifier: FDAD ...
  std::string_view FinalZip;   // of the own batch's zip
  std::string_view Sufixo;     // of nomeOuRazaoSocial in an own batch
  std::string_view Tabela;     // the source table
  std::string_view Chave;      // its number column (with CD_UNIDADE, the key)
  std::string_view TipoFicha;  // FLG_FICHA_ESUS of the sheet kind listed (sheets of one kind only)
  // Marks: the history pair (0 none, 1 DATA1/HORA1, 2 DATA2/HORA2), FLG_ESUS on the
  // sheet, and DATA_ENVIO/HORA_ENVIO on the source row.
  int ParHistorico;
  bool MarcaFicha;
  bool MarcaEnvio;
  TEditorESUS Editor;
  // Its layout takes a record whose professional has no CNS (an empty profissionalCNS).
  bool EnviaSemCNS = false;
};

inline constexpr int kMembrosESUS = 10;
const std::array<TMembroESUS, kMembrosESUS>& MembrosESUS();
// The member of a window (its accessor's name); throws when there is none.
const TMembroESUS& MembroESUS(std::string_view janela);

// The not-sent condition of a member's search ("HE.DATA1 IS NULL" ...).
std::string NaoEnviadoESUS(const TMembroESUS& m);

// CNES (7 digits) "-" record number (10) "-" code "-0000-0000-" unit (10).
std::string UuidMembroESUS(const TMembroESUS& m, int cnes, int64_t numero, int unidade);
// LOTE_nnnnnn_UNIDADE_nnnnnnn and the member's zip ending.
std::string ZipMembroESUS(const TMembroESUS& m, int lote, int unidade);

}  // namespace vel::esus
