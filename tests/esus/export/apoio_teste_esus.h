// What the e-SUS export tests share: the structure check of a written file
// against its unit's declarations, and reading a batch back.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "esus/export/u_atendimento_esus.h"
#include "esus/export/u_pesquisa_atendimento_esus.h"
#include "esus/export/u_xml_esus.h"

namespace vel::esus {

// The demo's batch counter stands at the last batch of its return file; these tests
// number their batches as an installation that has sent none.
inline constexpr const char* kSemLotesEnviados = "DELETE FROM PK WHERE TABELA = 'ESUS_LOTE'";

// The [ESUS] settings the tests' files are written with, for its lifetime.
struct ConfiguracaoTesteESUS {
  ConfiguracaoTesteESUS();
  ~ConfiguracaoTesteESUS();
  ConfiguracaoTesteESUS(const ConfiguracaoTesteESUS&) = delete;
  ConfiguracaoTesteESUS& operator=(const ConfiguracaoTesteESUS&) = delete;
};

// What is wrong in the file's tree (empty when nothing): every element and
// attribute declared by its owner's type, once where single, with the text its
// value type writes; the root and its three namespace declarations in order. A
// leading byte-order mark is skipped.
std::vector<std::string> FaltasEstruturaESUS(const TFormatoESUS& formato, const std::string& texto);

// A file as the tests expect it written: the byte-order mark, CR LF line ends, and
// "{v}" replaced by the application's version.
std::string ArquivoTesteESUS(std::string corpo);
// Its head under the tests' settings (declaration, banner, the root with its three
// namespaces, the record's on its path) and its tail (sender and origin with the
// batch suffix, the layout version, the root closed), with "\n" line ends and "{v}".
std::string InicioTesteESUS(std::string_view caminhoRegistro);
std::string FimTesteESUS(std::string_view sufixo, int major, int minor, int revision);

// The numeric locale of the process with a comma as decimal separator, for the
// object's lifetime: made from the system's locale sources when it is not installed.
class LocaleVirgula {
 public:
  LocaleVirgula();
  ~LocaleVirgula();
  LocaleVirgula(const LocaleVirgula&) = delete;
  LocaleVirgula& operator=(const LocaleVirgula&) = delete;
  bool Ativo() const;

 private:
  std::filesystem::path pasta_;
};

// The process's time zone for the object's lifetime.
struct FusoHorarioTeste {
  explicit FusoHorarioTeste(const char* tz);
  ~FusoHorarioTeste();
  FusoHorarioTeste(const FusoHorarioTeste&) = delete;
  FusoHorarioTeste& operator=(const FusoHorarioTeste&) = delete;

 private:
  std::string antes_;
  bool tinha_;
};

// A sheet's row given as column texts (absent: null); dates "YYYY-MM-DD".
using ColunasTesteESUS = std::map<std::string, std::string, std::less<>>;
TLinhaAtendimentoESUS LinhaTesteESUS(const ColunasTesteESUS& colunas);

// The lines of the record element `registro` (as written, "ns4:...Transport") of
// a document's text, its start and end tags included; the whole text when absent.
std::string RegistroTesteESUS(const std::string& texto, std::string_view registro);

// "path=value" of every element below the written element `registro` under the
// root of the document's text, in file order.
std::vector<std::string> ElementosTesteESUS(const std::string& texto, std::string_view registro);
// "path=value" exactly among them, or "path" with any value.
bool TemElementoESUS(const std::vector<std::string>& elementos, const std::string& procurado);

// An attendance sheet's send marks: "DATA1 HORA1 ENVIO FLG_ESUS" of its history
// and the sheet, "-" for a null.
// The filters of a search table's case over March 2024 at the unit.
TFiltrosPesquisaAtendimentoESUS FiltrosMarcoTesteESUS(int unidade, const char* medico, const char* numero, bool somenteOk,
                                                      bool somenteNaoEnviadas);

std::string MarcasFichaTesteESUS(const std::string& banco, int unidade, int ficha);

// The zip's entries: name and text.
std::vector<std::pair<std::string, std::string>> Entradas(const std::string& bytes);
std::string LeArquivo(const std::filesystem::path& p);

// The header line of an e-SUS return file, with its line break.
inline constexpr const char* kCabecalhoRetornoESUS =
    "Data de Recebimento;Tipo de Recebimento;Nome do Arquivo;Lote;Tipo da Ficha;CNES Emitente;UUID;Versão;Registro da "
    "Ficha;Validações de Regras Negócio;Validações de Campos Obrigatórios;Erros Estruturais\n";
// A hand-written return file of tests/esus/export/retorno.
std::string RetornoTesteESUS(const char* nome);

}  // namespace vel::esus
