/*
 * Builds and opens the search for attendance sheets to export. PesquisaAtendimentosESUS assembles
 * the fixed select, the sheet types and the sent filters; AbrePesquisaESUS adds the professional
 * and number conditions, binds the values and delivers the rows to the caller's dataset. The query
 * runs through the shared cdsGet_Data, whose former statement is replaced.
 */
#include "esus/export/u_pesquisa_atendimento_esus.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "data/u_faixa_texto.h"
#include "data/u_funcoes_data.h"
#include "data/utf8.h"
#include "frame/u_dm.h"

namespace vel::esus {

namespace {

// The sheet's own columns come first: the repeated key names of the complement and
// the history are read under their "_1" and "_2" names.
constexpr const char* kSelecaoAtendimento = "SELECT F.*, ";
// The left joins keep a sheet with no complement or history; its HE dates then read as null, which
// the not-sent filter accepts. The inner join drops a sheet whose person is not in CADSOCIAL. The
// text ends inside the WHERE, so later pieces can start with AND.
constexpr const char* kPesquisaAtendimento =
    "FE.*, HE.*, F.DATA+1 AS DATA_ESUS, P.NOME, P.SEXO, P.SEGMENTO, P.AREA, P.MICROAREA, "
    "P.DATANASCIMENTO, P.DATANASCIMENTO+1 AS DATANASCIMENTO_ESUS, P.FAMILIA, P.NCARTAO, P.CPF, P.CD_MUNICIPIO, "
    "M.NOME AS MEDICO, M.CPF AS MEDICO_CPF, M.CNS AS MEDICO_CNS, E.CD_CBO, PU.INE, C1.CD_SIA AS CD_SIA1, "
    "C2.CD_SIA AS CD_SIA2, CAST('N' AS CHAR(1)) AS EXCLUIR FROM FICHAATENDIMENTO F LEFT JOIN FICHAATENDIMENTO_ESUS "
    "FE ON FE.CD_UNIDADE = F.CD_UNIDADE AND FE.NFICHA=F.NFICHA LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC "
    "LEFT JOIN HISTORICO_ESUS HE ON HE.CD_UNIDADE = F.CD_UNIDADE AND HE.NFICHA = F.NFICHA INNER JOIN CADSOCIAL P ON "
    "P.NMATRICULA = F.NMATRICULA LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO LEFT JOIN TIPOFICHA TF ON "
    "TF.CD_TIPOFICHA = F.CD_TIPOFICHA LEFT JOIN UNIDADE_PROF_ESPEC PU ON PU.CD_UNIDADE = F.CD_UNIDADE AND "
    "PU.CD_MEDICO = F.CD_MEDICO AND PU.CD_ESPEC = F.CD_ESPEC LEFT JOIN CADCIAP C1 ON C1.CD_CIAP = FE.CD_CIAP1 LEFT "
    "JOIN CADCIAP C2 ON C2.CD_CIAP = FE.CD_CIAP2 "
    " WHERE (F.CD_MOTIVO_FALTA IS NULL)  AND (F.CD_UNIDADE = :CD_UNIDADE) "
    " AND (F.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL)";

}  // namespace

// The whole text must be a number that fits an int: "12a" and "2147483648" are refused, and v is
// written only on success. The empty text is tested first because strtoll would stop on its
// terminator and let it pass as 0.
bool NumeroFichaESUS(const std::string& t, int& v) {
  if (t.empty()) return false;
  char* fim = nullptr;
  errno = 0;
  const long long n = std::strtoll(t.c_str(), &fim, 10);
  if (*fim != '\0' || errno == ERANGE || n < INT_MIN || n > INT_MAX) return false;
  v = static_cast<int>(n);
  return true;
}

void AbrePesquisaESUS(std::string sql, const TFiltrosPesquisaAtendimentoESUS& f, std::string_view condicaoMedico,
                      std::initializer_list<const char*> medicos, std::string_view numero, std::string_view resto,
                      TClientDataSet& destino) {
  const std::string medico = Trim(f.Medico), ficha = Trim(f.Ficha);
  int n = 0;
  const bool numeroValido = NumeroFichaESUS(ficha, n);
  if (!medico.empty()) sql += " AND " + std::string(condicaoMedico);
  // A text that is no valid number matches no row, instead of dropping the filter. :NUMERO is in
  // the statement only with a valid number, the same test that binds it below.
  if (!ficha.empty()) sql += numeroValido ? " AND (" + std::string(numero) + " = :NUMERO)" : " AND (1 = 0)";
  // Goes last because resto may carry the ORDER BY.
  sql += resto;

  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(sql);
  TParams& p = d.cdsGet_Data.Params;
  p.ParamByName("CD_UNIDADE").SetValue(Variant(f.Unidade));
  p.ParamByName("DATA_INICIAL").SetValue(DataParam(f.DataInicial));
  p.ParamByName("DATA_FINAL").SetValue(DataParam(f.DataFinal));
  // Longer than CD_MEDICO, null: nobody's, where past the statement's cast the
  // engine stopped the list.
  if (!medico.empty())
    for (const char* nome : medicos) p.ParamByName(nome).SetValue(CodigoNaColuna(medico, kTamMedico));
  if (numeroValido) p.ParamByName("NUMERO").SetValue(Variant(n));
  d.cdsGet_Data.OpenSetDataTo(destino);
}

void PesquisaAtendimentosESUS(const TFiltrosPesquisaAtendimentoESUS& f, std::span<const std::string_view> tipos,
                              TClientDataSet& destino, std::string_view calculadas) {
  // calculadas falls between two column lists, so when not empty it must end with a comma.
  std::string sql = kSelecaoAtendimento + std::string(calculadas) + kPesquisaAtendimento;
  // The condicao are the type's own constants, never the user's text.
  std::string condicao;
  // Types AD and VD give two comparisons joined by OR; the brackets added below keep that OR from
  // loosening the other conditions. At least one type is needed, as empty brackets are not valid
  // SQL.
  for (std::string_view t : tipos)
    condicao += std::string(condicao.empty() ? "" : " OR ") + "(TF.FLG_FICHA_ESUS = '" + std::string(t) + "')";
  sql += " AND (" + condicao + ")";
  std::string resto;
  if (f.SomenteOk) resto += " AND ((F.FLG_ESUS = 'S') OR (F.FLG_ESUS = 'X')) ";
  if (f.SomenteNaoEnviadas) resto += f.ParHistorico == 2 ? " AND (HE.DATA2 IS NULL) " : " AND (HE.DATA1 IS NULL) ";
  resto += " ORDER BY P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA, F.DATA, F.NFICHA";
  // Any text as the professional: none matches.
  AbrePesquisaESUS(std::move(sql), f, "(F.CD_MEDICO = CAST(:CD_MEDICO AS VARCHAR(60)))", {"CD_MEDICO"}, "F.NFICHA", resto,
                   destino);
}

}  // namespace vel::esus
