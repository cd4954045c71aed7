// The e-SUS attendance statistics: what is counted and the statements that count it.
// Every informed answer of a record is one occurrence (QTD 1) tagged with the record
// kind (FICHA_ESUS), the question (PARAMETRO) and the answer (DESCRICAO). An item is
// either a value item (a column turned into a label by an expression, counted by the
// UNION batches, so a row repeated within a batch counts once) or a flag item (a
// column holding 'S', or a stored answer, counted by one pass over each kind).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/datetime.h"

namespace vel {

class TCondicoesRel;

// Where a kind's records are read: encounter sheets with their complement (F, FE, T,
// P, U, M, UPE), collective activities (COLETIVA F) or territorial visits (VISITA_ESUS F).
enum class TFonteESUS : uint8_t { Ficha, Coletiva, Territorial };

struct TFichaESUS {
  std::string_view Rotulo;  // FICHA_ESUS
  TFonteESUS Fonte;
  std::string_view Condicao;  // the kind condition ("" for none)
  // Flag items counted only without a sheet type or patient (eligibility, vaccination).
  bool SoSemTipo = false;
};

extern const TFichaESUS kFichaIndividual, kFichaOdonto, kFichaVisitaDomiciliar, kFichaDomiciliar, kFichaConsumoAlimentar,
    kFichaProcedimentos, kFichaElegibilidade, kFichaVacinacao, kFichaColetiva, kFichaTerritorial;

// A value item: its batch (1 to 4), the kind, the parameter, the value expression
// (DESCRICAO before its cast), the informed condition and the item's own joins.
struct TItemValorESUS {
  int Lote;
  const TFichaESUS* Ficha;
  std::string_view Parametro;
  std::string Descricao;
  std::string Informado;
  std::string_view Juncoes{};
};

// A flag item: the column of the kind's source (FE, or F for activities and visits),
// the value label, and the stored answer that counts ("S" for a plain flag).
struct TItemMarcaESUS {
  const TFichaESUS* Ficha;
  std::string_view Parametro, Coluna, Descricao;
  std::string_view Valor = "S";
};

std::span<const TItemValorESUS> ItensValorESUS();
std::span<const TItemMarcaESUS> ItensMarcaESUS();

// The shared value expressions; a code a list does not name gives NULL (empty).
std::string LocalESUS(std::string_view coluna);       // 1 "UBS" ... 15
std::string TurnoESUS(std::string_view coluna);       // MANHA, TARDE, NOITE, MADRUGADA
std::string TipoImovelESUS(std::string_view coluna);  // '01' "DOMICILIO" ... '99'
std::string DesfechoESUS(std::string_view coluna);    // 1 "VISITA REALIZADA" ... 3
std::string ModalidadeESUS(std::string_view coluna);  // '01' "AD 01" ... '03'
// "CIAP " CD_SIA "-" DE_CIAP of the alias's row; "CID " code "-" DESCRICAO.
std::string RotuloCIAP(std::string_view alias);
std::string RotuloCID(std::string_view alias);
// A CASE of a column over (code, label) pairs, codes as written (quoted or not).
std::string ListaESUS(std::string_view coluna, std::initializer_list<std::pair<std::string_view, std::string_view>> itens);

// The filters of a print, as the form read them.
struct TFiltrosESUS {
  TDateTime De = 0, Ate = 0;
  int Unidade = 0;  // 0: every unit
  std::string Medico, Especialidade, Segmento, Area, MicroArea, Tipo, Equipe;
  std::optional<int64_t> Paciente;
};

// The three condition texts (" AND (...)" fragments, values bound by name through the
// statement's TCondicoesRel) and which kinds a print counts.
struct TCondicoesESUS {
  std::string Ficha, Coletiva, Territorial;
  // Without a sheet type or patient: collective activities, territorial visits and the
  // eligibility and vaccination flags.
  bool ComColetiva = true;
  // Territorial visits have no patient: a household filter leaves none.
  bool ComTerritorial = true;
};
TCondicoesESUS MontaCondicoesESUS(const TFiltrosESUS& f, TCondicoesRel& valores);

// The batch's statement (empty when none of its parts applies).
std::string SqlLoteESUS(int lote, const TCondicoesESUS& c);

// The flag pass of one kind: the record columns and MARCAS, one character per item of
// `itens` ('S' when it counts), over the records with any of them; empty when the kind
// has none or is not counted.
std::string SqlMarcasESUS(const TFichaESUS& ficha, std::span<const TItemMarcaESUS* const> itens, const TCondicoesESUS& c);

// The record kinds in the order their flags are counted.
std::span<const TFichaESUS* const> FichasESUS();

}  // namespace vel
