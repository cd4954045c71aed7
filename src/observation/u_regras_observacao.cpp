/*
 * Builds the observation list's query from the typed filters, computes the length of a stay and
 * checks whether a bed takes an admission. The query grows step by step from a fixed SELECT, each
 * condition added together with its parameter, and building stops at the first invalid filter with
 * the reason in Resultado. Callers must look at Resultado before running the SQL, which may be
 * half built.
 */
#include "observation/u_regras_observacao.h"

#include "data/u_faixa_inteiro.h"
#include "data/u_faixa_texto.h"
#include "data/u_funcoes_data.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "model/u_classe_leito.h"
#include "platform/db/field.h"
#include "platform/text/format.h"

namespace vel {

namespace {

// The LEFT JOINs keep sheets that have no patient, doctor, risk or bed. The text ends inside the
// WHERE, so every later condition starts with AND.
constexpr const char* kLista =
    "SELECT F.*, P.NOME, P.DATANASCIMENTO, MU.MUNICIPIO, M.NOME AS MEDICO, R.DE_RISCO, R.COR_GRID, "
    "(SELECT COUNT(*) FROM FICHAACOMP A WHERE A.CD_UNIDADE = F.CD_UNIDADE AND A.NFICHA = F.NFICHA) AS QTD_ACOM "
    "FROM FICHAATENDIMENTO F "
    "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
    "LEFT JOIN CADMUN MU ON MU.CD_MUNICIPIO = P.CD_MUNICIPIO "
    "LEFT JOIN RISCO R ON R.CD_RISCO = F.CD_RISCO "
    "LEFT JOIN LEITO L ON L.CD_LEITO = F.CD_LEITO "
    "LEFT JOIN QUARTO_APTO Q ON Q.CD_QUARTO = L.CD_QUARTO "
    "WHERE (F.CD_UNIDADE = :CD_UNIDADE) ";

std::string Texto(const Variant& v, bool hora) {
  if (v.IsNull()) return {};
  return hora ? FormatDateTime("hh:nn:ss", v.AsDateTime()) : DateToStr(v.AsDateTime());
}

}  // namespace

TConsultaObservacao MontaListaObservacao(const TFiltroObservacao& f) {
  TConsultaObservacao q;
  q.SQL = kLista;
  q.Parametros.emplace_back("CD_UNIDADE", Variant(f.Unidade));
  // Holds for a search by sheet number too: a sheet not yet discharged is not found while Altas is
  // set.
  q.SQL += f.Altas ? "AND (F.DT_ALTA IS NOT NULL) " : "AND (F.FLG_OBSERVACAO = 'S') ";
  // A blank text adds nothing and counts as valid; false means the text is no number in range, and
  // then the SQL is left unchanged.
  auto inteiro = [&](const std::string& texto, const char* nome, const char* condicao) {
    const std::string t = Trim(texto);
    if (t.empty()) return true;
    int64_t n = 0;
    if (!InteiroNaFaixa(t, n)) return false;
    q.SQL += condicao;
    q.Parametros.emplace_back(nome, Variant(n));
    return true;
  };
  if (!Trim(f.Ficha).empty()) {
    if (!inteiro(f.Ficha, "NFICHA", "AND (F.NFICHA = :NFICHA) ")) q.Resultado = TConsultaObservacao::ConteudoInvalido;
    return q;
  }
  if (DataVazia(f.Data1) && DataVazia(f.Data2)) {
    q.Resultado = TConsultaObservacao::PeriodoVazio;
    return q;
  }
  try {
    const Variant d1 = TextoDataParam(f.Data1), d2 = TextoDataParam(f.Data2);
    // One date filled and the other blank lands here, and shares the catch with unreadable dates.
    if (d1.IsNull() || d2.IsNull()) throw EConvertError("data");
    q.SQL += "AND (F.DATA BETWEEN :DATA1 AND :DATA2) ";
    q.Parametros.emplace_back("DATA1", d1);
    q.Parametros.emplace_back("DATA2", d2);
  } catch (const std::exception&) {
    q.Resultado = TConsultaObservacao::DataInvalida;
    return q;
  }
  // A sheet without a bed passes the sector filter.
  if (!inteiro(f.Paciente, "NMATRICULA", "AND (F.NMATRICULA = :NMATRICULA) ") ||
      !inteiro(f.Setor, "CD_SETOR", "AND ((Q.CD_SETOR = :CD_SETOR) OR (Q.CD_SETOR IS NULL)) ")) {
    q.Resultado = TConsultaObservacao::ConteudoInvalido;
    return q;
  }
  // A professional longer than the column is as invalid as a patient past INTEGER.
  if (!TextoNaColuna(f.Profissional, kTamMedico)) {
    q.Resultado = TConsultaObservacao::ConteudoInvalido;
    return q;
  }
  if (!Trim(f.Profissional).empty()) {
    q.SQL += "AND (F.CD_MEDICO = :CD_MEDICO) ";
    q.Parametros.emplace_back("CD_MEDICO", Variant(Trim(f.Profissional)));
  }
  // DESC covers the sheet number alone: days ascend, and within a day the highest number comes
  // first.
  q.SQL += "ORDER BY F.DATA, F.NFICHA DESC";
  return q;
}

std::string Permanencia(const Variant& Data, const Variant& Hora, const Variant& DtAlta, const Variant& HrAlta) {
  if (DtAlta.IsNull() || HrAlta.IsNull() || Data.IsNull() || Hora.IsNull()) return "?";
  // The argument order is both dates first, then both times.
  return TempoDecorrido(Texto(Data, false), Texto(DtAlta, false), Texto(Hora, true), Texto(HrAlta, true));
}

bool LeitoAdmiteInternacao(const Variant& Leito, std::string& Situacao) {
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText(TLeito.Get_SQL(4));
  v.Params.ParamByName("CD_LEITO").SetValue(Leito);
  v.Open();
  bool admite = true;
  if (!v.IsEmpty() && !v.FieldByName("CD_LEITO_SITUACAO").IsNull()) {
    // Any flag other than "S", blank included, refuses. Situacao is also filled for an admitted
    // bed, and stays untouched when no situation is found.
    admite = Trim(v.FieldByName("FLG_PERMITE_INTERNACAO").AsString()) == "S";
    Situacao = v.FieldByName("DE_LEITO_SITUACAO").AsString();
  }
  v.Close();
  return admite;
}

}  // namespace vel
