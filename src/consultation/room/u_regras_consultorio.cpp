/*
 * Turns the waiting list's filters into SQL, decides whether a concluded sheet reopens and on
 * which screen, and moves a generic professional's sheet to a real one. ConsultaConsultorio adds
 * each filter's condition together with its bound values, so text and parameters must grow in
 * step. RecusaReabertura and TelaConsulta work from their arguments alone, the current time
 * included. Only AssumeFichaGenerica talks to the database, writing first and reading back a name
 * when the write changed no row.
 */
#include "consultation/room/u_regras_consultorio.h"

#include <cmath>

#include "data/u_funcoes_data.h"
#include "data/u_sessao_dados.h"
#include "data/utf8.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "frame/u_dm.h"

namespace vel {

namespace {

// Parallel to kOrdensConsultorio in the header: entry n here sorts the way label n there says, so
// both lists must change together. Ties fall back to NFICHA, except in the triage-time order.
constexpr const char* kOrdens[] = {
    " ORDER BY F.NFICHA",
    " ORDER BY F.HORA, F.NFICHA",
    " ORDER BY F.FLG_TRIAGEM DESC, F.HR_CONCLUIU_TRIAGEM",
    " ORDER BY F.FLG_GESTANTE DESC, F.NFICHA",
    " ORDER BY F.FLG_GESTANTE DESC, F.HORA, F.NFICHA",
    " ORDER BY F.IDADE DESC, F.NFICHA",
    " ORDER BY F.IDADE, F.NFICHA",
    " ORDER BY COALESCE(R.PRIORIDADE, 99), F.CD_RISCO, F.NFICHA",
    " ORDER BY TA.DE_TIPO_ATEND, F.NFICHA",
};

// Accepts exactly "HH:MM" from 00:00 to 23:59 and leaves `out` untouched otherwise; "7:00" fails
// on length and "24:00" on range.
bool Hora(const std::string& t, TDateTime& out) {
  int64_t h = 0, m = 0;
  if (t.size() != 5 || t[2] != ':' || !TryStrToInt64(t.substr(0, 2), h) || !TryStrToInt64(t.substr(3, 2), m) || h < 0 ||
      h > 23 || m < 0 || m > 59)
    return false;
  out = EncodeTime(static_cast<int>(h), static_cast<int>(m), 0);
  return true;
}

}  // namespace

// Conditions use the aliases F, FA and M, so a query that reuses `Condicao` must join the tables
// under the same aliases and bind the same parameters.
TConsultaRecepcao ConsultaConsultorio(const TFiltroConsultorio& f, TConsultaRecepcao* Condicao) {
  TConsultaRecepcao w;
  // A sheet whose FLG_SEQUENCIA is null counts as 'N' and stays in the list.
  w.Sql = "WHERE (F.CD_UNIDADE = :CD_UNIDADE) AND (F.DATA = :DATA) AND (COALESCE(F.FLG_SEQUENCIA, 'N') = 'N') ";
  w.Params = {{"CD_UNIDADE", Variant(f.Unidade)}, {"DATA", DataParam(f.Data)}};
  // Hiding attended sheets alone still shows those under observation, even with POSCONSULTA = 'S';
  // that exemption drops out once observed ones are hidden too.
  if (f.OcultarAtendidos && f.OcultarObservados) w.Sql += " AND (F.POSCONSULTA <> 'S') ";
  else if (f.OcultarAtendidos) w.Sql += " AND ((F.FLG_OBSERVACAO = 'S') or (F.POSCONSULTA <> 'S')) ";
  else if (f.OcultarObservados) w.Sql += " AND (COALESCE(F.FLG_OBSERVACAO, 'N') <> 'S') ";
  // Triage counts whether it was done on this sheet or on the previous one it follows (FA).
  if (f.SomenteTriados) w.Sql += " AND ((F.FLG_TRIAGEM = 'S') OR (FA.FLG_TRIAGEM = 'S')) ";
  const std::string medico = Trim(f.Medico);
  // With no professional given, the list covers those of the whole unit, and SomenteMeus has no
  // effect.
  if (!medico.empty()) {
    w.Params.emplace_back("CD_MEDICO", Variant(medico));
    // This unit is tested before SomenteMeus, so here generic sheets are listed whatever that
    // option or the job title says.
    if (f.Unidade == kUnidade176745) {
      w.Sql += "  AND ((F.CD_MEDICO = :CD_MEDICO) OR (M.FLG_GENERICO = 'S')) ";
    } else if (f.SomenteMeus) {
      w.Sql += "  AND (F.CD_MEDICO = :CD_MEDICO) ";
    } else {
      w.Sql += "  AND ((F.CD_MEDICO = :CD_MEDICO) OR ((M.FLG_GENERICO = 'S') AND (M.CARGO = :CARGO))) ";
      // CARGO is bound only in the branch whose text names it, which keeps the parameters matched
      // to the SQL.
      w.Params.emplace_back("CARGO", Variant(f.Cargo));
    }
  }
  TDateTime ini = 0, fim = 0;
  // A shift reads "HH:MM-HH:MM", and text after the eleventh character is ignored. If either time
  // does not parse, no time condition is added and the whole day is listed.
  if (f.Turno.size() >= 11 && f.Turno[5] == '-' && Hora(f.Turno.substr(0, 5), ini) && Hora(f.Turno.substr(6, 5), fim)) {
    w.Sql += "  AND (F.HORA BETWEEN :HORA_INI AND :HORA_FIM) ";
    w.Params.emplace_back("HORA_INI", HoraParam(ini));
    // The end minute is included whole: "07:00-13:00" binds 07:00:00 to 13:00:59, so a sheet
    // opened at 13:00:40 is still listed.
    w.Params.emplace_back("HORA_FIM", HoraParam(fim + EncodeTime(0, 0, 59)));
  }
  // Copied before the columns and the ordering are added, so the caller gets a bare WHERE clause
  // to put behind its own SELECT.
  if (Condicao) *Condicao = w;

  TConsultaRecepcao c;
  // LEFT JOINs keep a sheet listed when its professional, risk or appointment is absent. Triage
  // and risk may come from the previous sheet: its triage flag wins when not null, while its risk
  // serves only if this sheet has none. A patient with ESUS_APELIDO shows as "apelido" - name, and
  // HR_FIM is the current time until the consultation is concluded.
  c.Sql =
      "SELECT F.DATA, F.NFICHA, F.HORA, F.CD_ESPEC, F.NMATRICULA, F.IDADE, F.POSCONSULTA, F.FLG_CHAMOU_PAINEL, "
      "F.CD_UNIDADE, F.ORDEM_ATENDIMENTO, F.HR_CONCLUIU_TRIAGEM, F.FLG_ESUS, F.HR_CONCLUIU_CONSULTA, F.CD_MOTIVO_FALTA, "
      "F.CD_TIPO_ATEND, F.FLG_GESTANTE, F.FLG_OBSERVACAO, F.FLG_HIPERDIA, F.CD_MEDICO, "
      "COALESCE(FA.FLG_TRIAGEM, F.FLG_TRIAGEM) AS FLG_TRIAGEM, "
      "CASE WHEN COALESCE(P.ESUS_APELIDO, '') = '' THEN P.NOME ELSE '\"' || P.ESUS_APELIDO || '\" - ' || P.NOME END "
      "AS NOME, FP.CD_PROTOCOLO, P.GESTANTE, P.EMAIL, R.DE_RISCO, R.COR_GRID, COALESCE(R.PRIORIDADE, 99) AS PRIORIDADE, "
      "T.TIPOFICHA, TA.DE_TIPO_ATEND, M.CARGO, M.FLG_GENERICO, A.HORA AS HORA_AGENDA, "
      "COALESCE(F.HR_CONCLUIU_CONSULTA, CURRENT_TIMESTAMP) AS HR_FIM "
      "FROM FICHAATENDIMENTO F "
      "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
      "LEFT JOIN TIPOFICHA T ON T.CD_TIPOFICHA = F.CD_TIPOFICHA "
      "LEFT JOIN TU_TIPO_ATENDIMENTO TA ON TA.CD_TIPO_ATEND = F.CD_TIPO_ATEND "
      "LEFT JOIN FICHAATENDIMENTO_MOTIVO_FALTA MF ON MF.CD_MOTIVO_FALTA = F.CD_MOTIVO_FALTA "
      "LEFT JOIN AGENDA A ON A.CD_UNIDADE = F.CD_UNIDADE AND A.NFICHA = F.NFICHA "
      "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
      "LEFT JOIN FICHAATENDIMENTO_PDF FP ON FP.CD_UNIDADE = F.CD_UNIDADE AND FP.NFICHA = F.NFICHA "
      "LEFT JOIN FICHAATENDIMENTO FA ON FA.CD_UNIDADE = F.CD_UNIDADE AND FA.NFICHA = F.NFICHA_ANTERIOR "
      "LEFT JOIN RISCO R ON R.CD_RISCO = COALESCE(F.CD_RISCO, FA.CD_RISCO) " +
      w.Sql;
  c.Params = w.Params;
  const int n = static_cast<int>(std::size(kOrdens));
  // Ordem only picks a fixed text and never enters the SQL itself; an index outside the table,
  // such as -1 or 9, falls back to arrival order.
  c.Sql += kOrdens[f.Ordem >= 0 && f.Ordem < n ? f.Ordem : 0];
  return c;
}

std::string RecusaReabertura(const std::string& Reabrir, bool Assinada, bool TemConclusao, TDateTime Concluiu,
                             TDateTime Agora) {
  // The signature is tested first, so it refuses under every setting, even one that otherwise
  // always reopens.
  if (Assinada) return "Esta consulta já foi concluída e assinada digitalmente! Ela não pode ser reaberta!";
  if (Reabrir == "I") return "Esta consulta já foi concluída! Ela não pode ser reaberta!";
  // Without a recorded conclusion time there is nothing to measure, and "N" and "4" let the sheet
  // open.
  if ((Reabrir == "N" || Reabrir == "4") && TemConclusao) {
    const int limite = Reabrir == "N" ? 120 : 240;
    // Whole minutes, counted in milliseconds so that the day's fractions do not round.
    const int64_t ms = std::llround((Agora - Concluiu) * 86400000.0);
    // Dates are whole days with the time as fraction, so floor compares calendar days: concluded
    // at 23:50, a sheet is refused at 00:10 though only 20 minutes passed.
    const bool outroDia = std::floor(Agora) > std::floor(Concluiu);
    // The division drops the seconds: under "N", 120 min 59 s counts as 120 and still opens, while
    // 121 min is refused.
    if (outroDia || ms / 60000 > limite)
      return Reabrir == "N" ? "Esta consulta já foi concluída a mais de 2 horas e não pode ser reaberta!"
                            : "Esta consulta já foi concluída a mais de 4 horas e não pode ser reaberta!";
  }
  return {};
}

std::string TelaConsulta(const std::string& TipoConsultorio, int Unidade) {
  if (TipoConsultorio == "O") return "frmConsulta_Odonto";
  if (TipoConsultorio == "D") return "frmConsulta_Odonto2";
  if (TipoConsultorio == "F") return Unidade == kUnidade176745 ? "frmConsulta_Oftalmo" : "frmConsulta_Oftalmo_Padrao";
  // Any other type, an empty one included, opens the clinical screen.
  return "frmConsulta_Clinica_Teste";
}

// The row count of the UPDATE decides the outcome, with no prior read that could be stale by the
// time of the write. `Quem` is set only when the result is false.
bool AssumeFichaGenerica(int Unidade, int NFicha, const std::string& Medico, bool GuardaAnterior, std::string& Quem) {
  TSQLConnection& c = SessaoDados().ConexaoBanco();
  TParams p;
  p.CreateParam("CD_MEDICO").SetValue(Variant(Trim(Medico)));
  p.CreateParam("CD_UNIDADE").SetValue(Variant(Unidade));
  p.CreateParam("NFICHA").SetValue(Variant(NFicha));
  int linhas = 0;
  try {
    // The professional changes only while the sheet's one is still generic: of two
    // professionals taking it at once, one changes the row and the other none.
    linhas =
        c.Execute(std::string("UPDATE FICHAATENDIMENTO SET ") + (GuardaAnterior ? "CD_MEDICO_ANTERIOR = CD_MEDICO, " : "") +
                      "CD_MEDICO = :CD_MEDICO WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA AND EXISTS "
                      "(SELECT 1 FROM CADMEDICO G WHERE G.CD_MEDICO = FICHAATENDIMENTO.CD_MEDICO AND "
                      "G.FLG_GENERICO = 'S')",
                  p);
  } catch (const std::exception&) {
    linhas = 0;  // a concurrent change of the row: the other one took it
  }
  if (linhas > 0) return true;
  // Reads who holds the sheet now, through the shared cdsGet_Values; whatever that dataset had
  // open is closed, so a caller must not be relying on it.
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText(
      "SELECT M.NOME FROM FICHAATENDIMENTO F LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
      "WHERE F.CD_UNIDADE = :CD_UNIDADE AND F.NFICHA = :NFICHA");
  v.Params.ParamByName("CD_UNIDADE").SetAsInteger(Unidade);
  v.Params.ParamByName("NFICHA").SetAsInteger(NFicha);
  v.Open();
  // Empty when the sheet does not exist or its professional has no register entry, so a caller's
  // message must cope with a missing name.
  Quem = v.IsEmpty() ? std::string() : Trim(v.FieldByName("NOME").AsString());
  v.Close();
  return false;
}

}  // namespace vel
