/*
 * Turns the filters typed on the sheet register into the text of one SELECT and the list of its
 * named parameters; nothing is run here. MontaPesquisaFichas starts from a fixed joined SELECT
 * tied to one unit, then appends a condition and its parameter together for a filled filter, so
 * the text and the list stay in step. A value that cannot be used ends the work at once with a
 * refusal naming its filter. What the user typed reaches the query as parameter values, while the
 * SQL pieces are constants.
 */
#include "reception/sheets/u_pesquisa_fichas.h"

#include "data/u_faixa_inteiro.h"
#include "data/u_faixa_texto.h"
#include "data/u_funcoes_data.h"
#include "data/utf8.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"

namespace vel {

namespace {

// CADSOCIAL is an inner join, so a sheet without its patient's row is not listed. The other tables
// are left joins: a missing risk or professional leaves null columns, and a missing plan shows as
// 'SUS'. The text ends inside its WHERE, so that every filter can be appended with AND.
constexpr const char* kSelect =
    "SELECT F.CD_UNIDADE, F.POSCONSULTA, F.FLG_HIPERDIA, F.NFICHA, F.DATA, F.HORA, F.NMATRICULA, F.CD_TIPOFICHA, "
    "F.CD_TIPO_ATEND, F.CD_CARATER_ATEND, F.CD_MEDICO, F.CD_ESPEC, F.CD_CONVENIO, F.FLG_CONSULTORIO, F.CD_MOTIVO_FALTA, "
    "F.CD_MEDICO_COMP, F.FLG_COMPARTILHADO, P.NOME, P.DATANASCIMENTO, P.AREA, P.MICROAREA, P.FAMILIA, P.USOMUN, "
    "U.NOME AS USUARIO, M.NOME AS MEDICO, CC.USOMUN AS PRONTUARIO_FISICO, MF.DE_MOTIVO_FALTA, "
    "COALESCE(C.NOME,'SUS') AS CONVENIO, R.DE_RISCO, R.COR_GRID, R.PRIORIDADE "
    "FROM FICHAATENDIMENTO F "
    "INNER JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
    "LEFT JOIN CADSOCIAL_CADUNI CC ON CC.NMATRICULA = F.NMATRICULA AND CC.CD_UNIDADE = :UNIDADE_PRONTUARIO "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
    "LEFT JOIN FICHAATENDIMENTO_MOTIVO_FALTA MF ON MF.CD_MOTIVO_FALTA = F.CD_MOTIVO_FALTA "
    "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO=F.CD_CONVENIO "
    "LEFT JOIN RISCO R ON R.CD_RISCO = F.CD_RISCO "
    "LEFT JOIN USUARIOS U ON U.CODIGO = F.CD_USUARIO "
    "WHERE (F.CD_UNIDADE = :CD_UNIDADE) ";

// Indexed by TOrdemFichas, so both must keep the same sequence. DESC touches only the last column:
// item 2 lists the dates upwards and, within a date, the latest hour first.
constexpr const char* kOrdensPesquisaFichas[] = {
    " ORDER BY F.DATA, F.NFICHA DESC", " ORDER BY F.DATA, F.NFICHA", " ORDER BY F.DATA, F.HORA DESC",
    " ORDER BY F.DATA, F.HORA",        " ORDER BY P.NOME",           " ORDER BY R.PRIORIDADE",
};

// Builds a new result instead of changing the one in progress, so a refusal carries no SQL and no
// parameters.
TConsultaFichas Recusa(TConsultaFichas::TResultado r, const char* campo) {
  TConsultaFichas c;
  c.Resultado = r;
  c.Campo = campo;
  return c;
}

bool Inteiro(const std::string& texto, int64_t& valor) { return InteiroNaFaixa(texto, valor); }

}  // namespace

TConsultaFichas MontaPesquisaFichas(const TFiltroFichas& f) {
  TConsultaFichas c;
  c.SQL = kSelect;
  c.Parametros = {{"UNIDADE_PRONTUARIO", Variant(f.Unidade)}, {"CD_UNIDADE", Variant(f.Unidade)}};
  const std::string ficha = Trim(f.Ficha);
  if (!ficha.empty()) {
    int64_t n = 0;
    if (!Inteiro(ficha, n)) return Recusa(TConsultaFichas::ConteudoInvalido, "Ficha");
    c.SQL += " AND (F.NFICHA = :NFICHA) ";
    c.Parametros.emplace_back("NFICHA", Variant(n));
    return c;
  }
  const std::string d1 = Trim(f.Data1), d2 = Trim(f.Data2);
  // The period counts as missing only when both dates are blank; with one filled, the conversions
  // below name the date that fails.
  if (DataVazia(d1) && DataVazia(d2)) return Recusa(TConsultaFichas::PeriodoVazio, "Data1");
  TDateTime data1 = 0, data2 = 0;
  if (!TryStrToDate(d1, data1)) return Recusa(TConsultaFichas::DataInvalida, "Data1");
  if (!TryStrToDate(d2, data2)) return Recusa(TConsultaFichas::DataInvalida, "Data2");
  c.SQL += " AND (F.DATA BETWEEN :DATA1 AND :DATA2)";
  c.Parametros.emplace_back("DATA1", DataParam(data1));
  c.Parametros.emplace_back("DATA2", DataParam(data2));
  // True both for a blank filter, which adds nothing, and for one whose condition was added; false
  // is kept for text that is not a number in range.
  auto numero = [&](const std::string& texto, const char* campo, const char* cond, const char* param) {
    const std::string t = Trim(texto);
    if (t.empty()) return true;
    int64_t n = 0;
    if (!Inteiro(t, n)) return false;
    c.SQL += cond;
    c.Parametros.emplace_back(param, Variant(n));
    (void)campo;
    return true;
  };
  // A code longer than its text column is refused as a number past its own is.
  auto texto = [&](const std::string& valor, size_t tamanho, const char* cond, const char* param) {
    const std::string t = Trim(valor);
    if (t.empty()) return true;
    if (!TextoNaColuna(t, tamanho)) return false;
    c.SQL += cond;
    c.Parametros.emplace_back(param, Variant(t));
    return true;
  };
  if (!numero(f.Paciente, "Paciente", " AND (F.NMATRICULA = :NMATRICULA)", "NMATRICULA"))
    return Recusa(TConsultaFichas::ConteudoInvalido, "Paciente");
  if (!texto(f.Profissional, kTamMedico, " AND (F.CD_MEDICO = :CD_MEDICO)", "CD_MEDICO"))
    return Recusa(TConsultaFichas::ConteudoInvalido, "Profissional");
  if (!texto(f.Especialidade, kTamEspecialidade, " AND (F.CD_ESPEC = :CD_ESPEC)", "CD_ESPEC"))
    return Recusa(TConsultaFichas::ConteudoInvalido, "Especialidade");
  if (!texto(f.Tipo, kTamTipoFicha, " AND (F.CD_TIPOFICHA = :CD_TIPOFICHA)", "CD_TIPOFICHA"))
    return Recusa(TConsultaFichas::ConteudoInvalido, "Tipo");
  if (!numero(f.Convenio, "Convenio", " AND (F.CD_CONVENIO = :CD_CONVENIO)", "CD_CONVENIO"))
    return Recusa(TConsultaFichas::ConteudoInvalido, "Convenio");
  if (!texto(f.Carater, kTamCarater, " AND (F.CD_CARATER_ATEND = :CD_CARATER_ATEND)", "CD_CARATER_ATEND"))
    return Recusa(TConsultaFichas::ConteudoInvalido, "Carater");
  switch (f.Situacao) {
    // A null POSCONSULTA counts as open. The absences further down go by the reason alone,
    // whatever POSCONSULTA holds.
    case sfAbertas: c.SQL += " AND (COALESCE(F.POSCONSULTA, 'N') = 'N')"; break;
    case sfConcluidas: c.SQL += " AND (F.POSCONSULTA = 'S')"; break;
    case sfFaltas: c.SQL += " AND (F.CD_MOTIVO_FALTA IS NOT NULL)"; break;
    default: break;
  }
  for (auto [hora, cond, param, campo] : {std::tuple{&f.Hora1, " AND (F.HORA >= :HORA1)", "HORA1", "Hora1"},
                                          std::tuple{&f.Hora2, " AND (F.HORA <= :HORA2)", "HORA2", "Hora2"}}) {
    if (HoraVazia(*hora)) continue;
    Variant v;
    try {
      // An hour that cannot be formatted throws; the catch turns that into a refusal naming the
      // box.
      v = TextoHoraParam(FormataHora(Trim(*hora)));
    } catch (const std::exception&) {
      return Recusa(TConsultaFichas::HoraInvalida, campo);
    }
    c.SQL += cond;
    c.Parametros.emplace_back(param, v);
  }
  // Keeps the index inside the six-item table: 6 or -1 falls back to 0.
  const int ordem = f.Ordem >= 0 && f.Ordem < 6 ? f.Ordem : 0;
  c.SQL += kOrdensPesquisaFichas[ordem];
  return c;
}

}  // namespace vel
