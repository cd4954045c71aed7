/*
 * Builds the text and bound values of the triage list query without running it. The WHERE part is
 * put together first, one optional clause per filter, and a clause that names a parameter adds its
 * value in the same branch. That part can be handed back alone; it is then appended to a fixed
 * SELECT with its joins and closed by an ORDER BY taken from a table.
 */
#include "reception/room/u_consulta_acolhimento.h"

#include "data/u_faixa_texto.h"
#include "data/u_funcoes_data.h"
#include "data/utf8.h"

namespace vel {

namespace {

// Indexed by Ordem, so the entries must stay in the same sequence as the captions of
// kOrdensAcolhimento. The two ORDER BY 1 entries also need ACIMA_80 to remain the first column of
// the SELECT.
constexpr const char* kOrdensConsultaAcolhimento[] = {
    " ORDER BY F.NFICHA",
    " ORDER BY F.HORA",
    " ORDER BY F.IDADE DESC, F.NFICHA",
    " ORDER BY F.IDADE, F.NFICHA",
    " ORDER BY F.FLG_GESTANTE DESC, F.NFICHA",
    " ORDER BY F.HR_CONCLUIU_TRIAGEM, F.NFICHA",
    " ORDER BY COALESCE(R.PRIORIDADE, 99), F.CD_RISCO, F.NFICHA",
    // The first column: 0 for patients aged 80 or more.
    " ORDER BY 1, F.NFICHA",
    " ORDER BY 1, F.HORA",
    " ORDER BY TA.DE_TIPO_ATEND, F.NFICHA",
    " ORDER BY T.TIPOFICHA, F.CD_TIPOFICHA",
};

// Accepts only two digits, a colon and two digits in range: "08:30" passes, "8:30" fails on length
// and "24:00" on the hour. On failure `out` is left untouched.
bool HoraConsultaAcolhimento(const std::string& t, TDateTime& out) {
  int64_t h = 0, m = 0;
  if (t.size() != 5 || t[2] != ':' || !TryStrToInt64(t.substr(0, 2), h) || !TryStrToInt64(t.substr(3, 2), m) || h < 0 ||
      h > 23 || m < 0 || m > 59)
    return false;
  out = EncodeTime(static_cast<int>(h), static_cast<int>(m), 0);
  return true;
}

}  // namespace

TConsultaRecepcao ConsultaAcolhimento(const TFiltroAcolhimento& f, TConsultaRecepcao* Condicao) {
  TConsultaRecepcao w;
  w.Sql =
      "WHERE (F.CD_UNIDADE = :CD_UNIDADE) AND (F.DATA = :DATA) AND (F.NFICHA_ANTERIOR IS NULL) "
      "AND (T.FLG_MOSTRAR_TRIAGEM = 'S')  AND (F.DT_ALTA IS NULL) ";
  w.Params = {{"CD_UNIDADE", Variant(f.Unidade)}, {"DATA", DataParam(f.Data)}};
  if (!Trim(f.Medico).empty()) {
    w.Sql += "  AND (F.CD_MEDICO = :CD_MEDICO) ";
    w.Params.emplace_back("CD_MEDICO", CodigoNaColuna(Trim(f.Medico), kTamMedico));  // null: nobody's
  }
  TDateTime ini = 0, fim = 0;
  // Expects "HH:MM-HH:MM" and ignores whatever follows the first 11 characters. A text of another
  // shape adds no time filter at all.
  if (f.Turno.size() >= 11 && f.Turno[5] == '-' && HoraConsultaAcolhimento(f.Turno.substr(0, 5), ini) &&
      HoraConsultaAcolhimento(f.Turno.substr(6, 5), fim)) {
    w.Sql += "  AND (F.HORA BETWEEN :HORA_INI AND :HORA_FIM) ";
    w.Params.emplace_back("HORA_INI", HoraParam(ini));
    // BETWEEN includes both ends, so 59 seconds are added to cover the whole last minute:
    // "07:00-12:59" runs from 07:00:00 to 12:59:59.
    w.Params.emplace_back("HORA_FIM", HoraParam(fim + EncodeTime(0, 0, 59)));
  }
  if (f.OcultarAtendidos) w.Sql += " AND ((F.POSCONSULTA <> 'S') OR (F.FLG_OBSERVACAO = 'S'))  ";
  if (f.OcultarTriados) w.Sql += " AND (F.FLG_TRIAGEM <> 'S') ";
  // A null flag counts as 'N' here; a bare comparison with null is not true in SQL and would drop
  // the row.
  if (f.OcultarExtendidos) w.Sql += " AND (COALESCE(F.FLG_EXTENSAO, 'N') <> 'S') ";
  if (f.OcultarObservados) w.Sql += " AND (COALESCE(F.FLG_OBSERVACAO, 'N') <> 'S') ";
  // Copied before UNIDADE_PRONTUARIO is added, because only a join of the SELECT below uses that
  // parameter. A query that reuses this condition must supply the aliases F and T.
  if (Condicao) *Condicao = w;

  TConsultaRecepcao c;
  c.Sql =
      "SELECT CASE WHEN F.IDADE >= 80 THEN 0 ELSE 1 END AS ACIMA_80, F.NFICHA, F.DATA, F.HORA, F.NMATRICULA, "
      "F.CD_MEDICO, F.CD_MEDICO_TRIAGEM, F.CD_UNIDADE, F.POSCONSULTA, F.FLG_ESUS, F.FLG_TRIAGEM, F.FLG_CHAMOU_PAINEL, "
      "F.FLG_CONSULTORIO, F.FLG_GESTANTE, F.FLG_EXTENSAO, F.FLG_OBSERVACAO, F.FLG_HIPERDIA, F.IDADE, F.CD_MOTIVO_FALTA, "
      "F.IMPRESSA, F.CD_TIPO_ATEND, F.CD_TIPOFICHA, F.HR_CONCLUIU_TRIAGEM, "
      "CAST(F.HR_CHAMOU_TRIAGEM AS TIME) AS HR_CHAMOU_TRIAGEM, "
      "CASE WHEN COALESCE(P.ESUS_APELIDO, '') = '' THEN P.NOME ELSE '\"' || P.ESUS_APELIDO || '\" - ' || P.NOME END "
      "AS NOME, T.TIPOFICHA, T.FLG_FICHA_ESUS, TA.DE_TIPO_ATEND, FP.CD_PROTOCOLO, CC.USOMUN AS PRONTUARIO_FISICO, "
      "R.COR_GRID, M.NOME AS MEDICO, M.FLG_GENERICO, COALESCE(C.NOME, 'SUS') AS CONVENIO, "
      "COALESCE(C.TIPO_CIH, 0) AS TIPO_CIH, COALESCE(R.PRIORIDADE, 99) AS PRIORIDADE "
      "FROM FICHAATENDIMENTO F "
      "LEFT JOIN TIPOFICHA T ON T.CD_TIPOFICHA = F.CD_TIPOFICHA "
      "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
      "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
      "LEFT JOIN RISCO R ON R.CD_RISCO = F.CD_RISCO "
      "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = F.CD_CONVENIO "
      "LEFT JOIN TU_TIPO_ATENDIMENTO TA ON TA.CD_TIPO_ATEND = F.CD_TIPO_ATEND "
      "LEFT JOIN FICHAATENDIMENTO_PDF FP ON FP.CD_UNIDADE = F.CD_UNIDADE AND FP.NFICHA = F.NFICHA "
      "LEFT JOIN CADSOCIAL_CADUNI CC ON CC.NMATRICULA = F.NMATRICULA AND CC.CD_UNIDADE = :UNIDADE_PRONTUARIO " +
      w.Sql;
  c.Params = w.Params;
  c.Params.emplace_back("UNIDADE_PRONTUARIO", Variant(f.Unidade));
  const int n = static_cast<int>(std::size(kOrdensConsultaAcolhimento));
  // An index outside the table, such as -1 or 11, falls back to entry 0, the sheet number.
  c.Sql += kOrdensConsultaAcolhimento[f.Ordem >= 0 && f.Ordem < n ? f.Ordem : 0];
  return c;
}

}  // namespace vel
