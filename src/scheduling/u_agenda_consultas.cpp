/*
 * Reads a month's vacancies, holidays and absences, merges them into one row per day and turns a
 * row into calendar events. The lists from LeVagasMes or LeVagasServicoMes, LeFeriadosMes and
 * LeAusencias are the input of MontaDiasAgenda, and its rows are the input of EventosDoDia.
 * MontaVagasLivres and MontaVagasServicoLivres run nothing: they return SQL text with its
 * parameters for the caller to open. ProfissionalDaAgenda and GravaConsultas work on the shared
 * datasets of dm() and dmVel() and close them on the way, so a caller must not count on what it
 * had open there.
 */
#include "scheduling/u_agenda_consultas.h"

#include <cmath>

#include "data/u_faixa_texto.h"
#include "data/utf8.h"
#include "frame/f_especialidade_profissional.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_agenda_vagas.h"
#include "model/u_classe_ausencia_prof.h"
#include "model/u_classe_feriado.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "platform/db/query.h"
#include "platform/text/format.h"

namespace vel {

// A block the professional attends: no absence meeting its hours, no holiday of
// its day (nor of its day and month in the year 9999) unless its unit works on it.
const char* const kBlocoLivre =
    // No absence of the professional meeting the block's hours.
    "AND NOT EXISTS(SELECT 1 FROM AUSENCIA_PROF A WHERE A.CD_UNIDADE = AV.CD_UNIDADE "
    "AND A.CD_MEDICO = AV.CD_MEDICO AND AV.DATA BETWEEN A.DT_INICIAL AND A.DT_FINAL "
    "AND ((AV.HR_INI BETWEEN A.HR_INICIAL AND A.HR_FINAL) OR (AV.HR_FIM BETWEEN A.HR_INICIAL AND A.HR_FINAL) "
    "OR (AV.HR_INI < A.HR_INICIAL AND AV.HR_FIM > A.HR_FINAL))) "
    // No holiday of the day, nor of its day and month in the year 9999, unless the unit works on it.
    "AND NOT EXISTS(SELECT 1 FROM FERIADO F WHERE (F.DT_FERIADO = AV.DATA OR "
    "(EXTRACT(YEAR FROM F.DT_FERIADO) = 9999 AND EXTRACT(MONTH FROM F.DT_FERIADO) = EXTRACT(MONTH FROM AV.DATA) "
    "AND EXTRACT(DAY FROM F.DT_FERIADO) = EXTRACT(DAY FROM AV.DATA))) "
    "AND NOT EXISTS(SELECT 1 FROM FERIADO_EXCESSAO FE WHERE FE.DT_FERIADO = F.DT_FERIADO "
    "AND FE.CD_UNIDADE = AV.CD_UNIDADE)) ";

namespace {

// The first n characters (not bytes) of a text.
std::string Primeiros(const std::string& s, size_t n) {
  // Cutting the bytes instead could split a letter such as "ã", two bytes in UTF-8, and leave a
  // broken text.
  std::u32string u = Utf8ToCodePoints(s);
  if (u.size() > n) u.resize(n);
  return CodePointsToUtf8(u);
}

// Works from the date parts alone, so the time of day is dropped: 15 March 14:30 gives 1 March at
// midnight.
TDateTime PrimeiroDia(TDateTime d) {
  DateParts p = DecodeDate(d);
  return EncodeDate(p.year, p.month, 1);
}
TDateTime UltimoDia(TDateTime d) {
  DateParts p = DecodeDate(d);
  // The month's length depends on the year: February gives the 29th in 2024 and the 28th in 2023.
  // The result is that day's midnight.
  return EncodeDate(p.year, p.month, DaysInMonth(p.year, p.month));
}

// "HH:MM" as a time; false when it is not one.
bool LeHora(const std::string& t, TDateTime& out) {
  // The length is tested first, so the fixed positions read below exist. "9:30" is refused and
  // "09:30" accepted; an empty filter is refused too, which is how the callers leave the hour
  // condition out.
  if (t.size() != 5 || t[2] != ':') return false;
  int h = 0, m = 0;
  for (int i : {0, 1, 3, 4})
    if (t[i] < '0' || t[i] > '9') return false;
  h = (t[0] - '0') * 10 + (t[1] - '0');
  m = (t[3] - '0') * 10 + (t[4] - '0');
  // The last time accepted is 23:59. On any refusal out keeps its old value, so callers read it
  // only after true.
  if (h > 23 || m > 59) return false;
  out = EncodeTime(h, m, 0);
  return true;
}

// Only sets the connection and the text. The caller binds the parameters next and opens the query
// last.
TSQLQuery& Prepara(TSQLQuery& q, const std::string& sql) {
  q.SQLConnection = &dm().Conexao;
  q.SetSQL(sql);
  return q;
}

// A professional or specialty longer than its column is nobody's: the lists of such a
// filter are empty, where the engine would stop them.
bool CodigosCabem(const TFiltroAgenda& f) {
  return TextoNaColuna(f.Medico, kTamMedico) && TextoNaColuna(f.Especialidade, kTamEspecialidade);
}

}  // namespace

std::string TDiaAgenda::Texto() const {
  // EventosDoDia compares its result with this exact text, so the two must change together. With
  // 10 vacancies and 4 booked the other branch gives "Vag: 10  Agend: 4".
  if (QtdVagas <= 0) return "Não Atende";
  return "Vag: " + std::to_string(QtdVagas) + "  Agend: " + std::to_string(QtdAgendada);
}

std::string TDiaAgenda::Texto2() const {
  if (QtdVagas <= 0) return {};
  // With 10 vacancies and 4 booked this gives "Disponível: 6". With 10 booked, or 12, the day is
  // "Esgotado", so a negative count is never shown.
  if (QtdAgendada < QtdVagas) return "Disponível: " + std::to_string(QtdVagas - QtdAgendada);
  return "Esgotado";
}

// Day and month must match first, then the year decides: a holiday stored as 25/12/9999 matches
// every 25 December, one stored as 25/12/2023 only that of 2023.
bool EhFeriado(TDateTime Dia, const std::vector<TFeriadoAgenda>& Feriados) {
  const DateParts d = DecodeDate(Dia);
  for (const auto& f : Feriados) {
    const DateParts p = DecodeDate(f.Data);
    if (p.month != d.month || p.day != d.day) continue;
    if (p.year == d.year || p.year == 9999) return true;
  }
  return false;
}

// Works in three steps that must keep their order: one empty row per day, then the sums, then the
// texts. Within the texts the absence is set first and the holiday after it, so that the holiday
// wins.
std::vector<TDiaAgenda> MontaDiasAgenda(TDateTime Data, const std::vector<TVagasDia>& Vagas,
                                        const std::vector<TFeriadoAgenda>& Feriados,
                                        const std::vector<TAusenciaAgenda>& Ausencias, bool SoFeriado) {
  const TDateTime primeiro = PrimeiroDia(Data), ultimo = UltimoDia(Data);
  std::vector<TDiaAgenda> dias;
  // A TDateTime counts in days, so adding 1 gives the next day, and the row of day n stands at
  // index n - 1.
  for (TDateTime d = primeiro; d <= ultimo; d += 1) dias.push_back({d, 0, 0, {}});
  for (const auto& v : Vagas) {
    // The floor drops any time of day: the 5th at 14:30 less the 1st gives index 4. Days outside
    // the month fall below 0 or past the end and are skipped, which keeps the index valid.
    const int i = static_cast<int>(std::floor(v.Dia) - primeiro);
    if (i < 0 || i >= static_cast<int>(dias.size())) continue;
    // Adds instead of assigning, so several entries for the same day are summed.
    dias[i].QtdVagas += v.QtdVagas;
    dias[i].QtdAgendada += v.QtdAgendada;
  }
  for (auto& dia : dias) {
    // The first absence of the day in the list's order gives the reason.
    for (const auto& a : Ausencias) {
      // Both ends are cut to whole days and both are included: an absence from the 8th at 13:00 to
      // the 10th at 08:00 marks the 8th, 9th and 10th.
      if (std::floor(a.Inicio) <= dia.Dia && dia.Dia <= std::floor(a.Fim)) {
        dia.Motivo = Primeiros(a.Motivo, 20);
        break;
      }
    }
    const DateParts dp = DecodeDate(dia.Dia);
    // Its own year first: a dated holiday's text wins over the every-year one.
    for (int ano : {dp.year, 9999}) {
      // Set when the day's own year has a holiday, to leave the outer loop as well; otherwise the
      // year 9999 pass would overwrite its text.
      bool achou = false;
      for (const auto& f : Feriados) {
        const DateParts p = DecodeDate(f.Data);
        if (p.year == ano && p.month == dp.month && p.day == dp.day) {
          // Replaces the absence reason, and is not cut to 20 characters. Both forms must hold the
          // word "FERIADO", because EventosDoDia knows a holiday by it.
          dia.Motivo = SoFeriado ? std::string("FERIADO") : f.Descricao + " - FERIADO";
          achou = true;
          break;
        }
      }
      if (achou) break;
    }
  }
  return dias;
}

// Derives the events from the row's texts. A day with 10 vacancies and 4 booked gives caVagas and
// caDisponivel; with 10 booked, caVagas and caEsgotado; with no vacancies and no reason,
// caNaoAtende alone.
std::vector<TEventoAgenda> EventosDoDia(const TDiaAgenda& Dia) {
  std::vector<TEventoAgenda> r;
  const std::string motivo = Trim(Dia.Motivo), texto = Dia.Texto(), texto2 = Dia.Texto2();
  // TDiaAgenda has no holiday flag, so the word in its reason stands for one. It holds back the
  // vacancy and availability events below.
  const bool feriado = AnsiUpperCase(motivo).find("FERIADO") != std::string::npos;
  if (!motivo.empty()) r.push_back({caMotivo, motivo});
  // When there is a reason it already explains the day, so "Não Atende" is shown only without one.
  if (Trim(texto) == "Não Atende" && motivo.empty()) r.push_back({caNaoAtende, "Não Atende"});
  if (!texto.empty() && texto != "Não Atende" && !feriado) r.push_back({caVagas, texto});
  if (!texto2.empty() && texto2 != "Esgotado" && !feriado) r.push_back({caDisponivel, texto2});
  if (Trim(texto2) == "Esgotado") r.push_back({caEsgotado, "Esgotado"});
  return r;
}

// The dates are passed on as stored, so a holiday in the year 9999 keeps that year, which
// EhFeriado and MontaDiasAgenda look for. The query text must hold the three parameters bound
// here.
std::vector<TFeriadoAgenda> LeFeriadosMes(int Unidade, TDateTime Data) {
  const DateParts p = DecodeDate(Data);
  TSQLQuery q(nullptr, "qrFeriadosMes");
  Prepara(q, TFeriado.Get_SQL(5));
  q.ParamByName("MES").SetAsInteger(p.month);
  q.ParamByName("ANO").SetAsInteger(p.year);
  q.ParamByName("CD_UNIDADE").SetAsInteger(Unidade);
  q.Open();
  std::vector<TFeriadoAgenda> r;
  for (; !q.Eof(); q.Next())
    r.push_back({q.FieldByName("DT_FERIADO").AsDateTime(), Trim(q.FieldByName("DE_FERIADO").AsString())});
  return r;
}

std::vector<TAusenciaAgenda> LeAusencias(int Unidade, const std::string& Medico) {
  // A code longer than the column can match nobody, so the answer is an empty list and no query is
  // opened.
  if (!TextoNaColuna(Medico, kTamMedico)) return {};
  TSQLQuery q(nullptr, "qrAusencias");
  Prepara(q, TAusencia_prof.Get_SQL(3));
  q.ParamByName("CD_UNIDADE").SetAsInteger(Unidade);
  q.ParamByName("CD_MEDICO").SetAsString(Medico);
  q.Open();
  std::vector<TAusenciaAgenda> r;
  for (; !q.Eof(); q.Next()) {
    // MontaDiasAgenda needs both ends to test a day, so an absence lacking either is left out. The
    // others keep the query's order, which decides whose reason is shown when two cover the same
    // day.
    if (q.FieldByName("DT_INICIAL").IsNull() || q.FieldByName("DT_FINAL").IsNull()) continue;
    r.push_back({q.FieldByName("DT_INICIAL").AsDateTime(), q.FieldByName("DT_FINAL").AsDateTime(),
                 q.FieldByName("FLAG_MOTIVO").AsString()});
  }
  return r;
}

// Gives one row per day that has blocks; a day without them has no row and keeps its zeros in
// MontaDiasAgenda. An empty or zero filter adds no condition.
std::vector<TVagasDia> LeVagasMes(const TFiltroAgenda& f, TDateTime Data) {
  if (!CodigosCabem(f)) return {};
  // COALESCE counts a block with no booking figure as zero. Without it, a day whose blocks all
  // lack the figure would sum to null.
  std::string sql =
      "SELECT DATA AS DIA, CAST(SUM(QTD_VAGAS) AS INTEGER) AS QTD_VAGAS, "
      "CAST(SUM(COALESCE(QTD_AGENDADA, 0)) AS INTEGER) AS QTD_AGENDADA FROM AGENDA_VAGAS "
      "WHERE (CD_UNIDADE = :CD_UNIDADE) AND (DATA BETWEEN :DATA1 AND :DATA2)";
  if (!f.Medico.empty()) sql += " AND (CD_MEDICO = :CD_MEDICO)";
  if (!f.Especialidade.empty()) sql += " AND (CD_ESPEC = :CD_ESPEC)";
  if (f.TipoVaga != 0) sql += " AND (CD_TIPO_VAGA = :CD_TIPO_VAGA)";
  TDateTime hi = 0, hf = 0;
  // Both hours must be valid. With only one of them the list is not limited by hour at all.
  const bool faixa = LeHora(f.HoraIni, hi) && LeHora(f.HoraFim, hf);
  // Keeps the blocks lying wholly inside the range: 08:00 to 12:00 takes a block from 08:00 to
  // 10:00 but not one from 11:00 to 13:00. MontaVagasLivres asks for equal hours instead.
  if (faixa) sql += " AND (HR_INI >= :HR_INI) AND (HR_FIM <= :HR_FIM)";
  sql += " GROUP BY DATA";
  TSQLQuery q(nullptr, "qrVagasMes");
  Prepara(q, sql);
  q.ParamByName("CD_UNIDADE").SetAsInteger(f.Unidade);
  q.ParamByName("DATA1").SetAsDate(PrimeiroDia(Data));
  q.ParamByName("DATA2").SetAsDate(UltimoDia(Data));
  // Each optional parameter is bound under the same test that added its condition above. The two
  // tests must stay alike, or a value is bound that the text lacks, or one is left unbound.
  if (!f.Medico.empty()) q.ParamByName("CD_MEDICO").SetAsString(f.Medico);
  if (!f.Especialidade.empty()) q.ParamByName("CD_ESPEC").SetAsString(f.Especialidade);
  if (f.TipoVaga != 0) q.ParamByName("CD_TIPO_VAGA").SetAsInteger(f.TipoVaga);
  if (faixa) {
    q.ParamByName("HR_INI").SetAsTime(hi);
    q.ParamByName("HR_FIM").SetAsTime(hf);
  }
  q.Open();
  std::vector<TVagasDia> r;
  for (; !q.Eof(); q.Next())
    r.push_back({q.FieldByName("DIA").AsDateTime(), q.FieldByName("QTD_VAGAS").AsInteger(),
                 q.FieldByName("QTD_AGENDADA").AsInteger()});
  return r;
}

// Binds all four keys whatever they hold, so unlike LeVagasMes it drops no condition here for an
// empty code or a zero type. The hours of the filter are not used.
std::vector<std::string> LeHorarios(const TFiltroAgenda& f, TDateTime Data) {
  if (!CodigosCabem(f)) return {};
  TSQLQuery q(nullptr, "qrHorarios");
  Prepara(q, TAgenda_vagas.Get_SQL(6));
  q.ParamByName("CD_UNIDADE").SetAsInteger(f.Unidade);
  q.ParamByName("CD_MEDICO").SetAsString(f.Medico);
  q.ParamByName("CD_ESPEC").SetAsString(f.Especialidade);
  q.ParamByName("CD_TIPO_VAGA").SetAsInteger(f.TipoVaga);
  q.ParamByName("DATA1").SetAsDate(PrimeiroDia(Data));
  q.ParamByName("DATA2").SetAsDate(UltimoDia(Data));
  q.Open();
  std::vector<std::string> r;
  // In these formats "nn" stands for minutes. A block from 08:00 to 12:00 gives "08:00-12:00".
  for (; !q.Eof(); q.Next())
    r.push_back(FormatDateTime("hh:nn", q.FieldByName("HR_INI").AsDateTime()) + "-" +
                FormatDateTime("hh:nn", q.FieldByName("HR_FIM").AsDateTime()));
  return r;
}

// Here unit, professional, specialty and type are plain equalities that are always present, so an
// empty code or a zero type is compared as it stands and does not mean "any".
TConsultaLivres MontaVagasLivres(const TFiltroAgenda& f, TDateTime Hoje) {
  TConsultaLivres r;
  // The left joins keep a block in the list even when a name or description is missing. A null
  // QTD_AGENDADA needs its own test, since comparing with null is never true; such a block counts
  // as having nothing booked. WEEKDAY numbers the days from Sunday as 0. The table must keep the
  // alias AV and the text must end in a space, because kBlocoLivre names AV and begins with AND.
  r.SQL =
      std::string(
          "SELECT FIRST 200 AV.CD_UNIDADE, AV.CD_MEDICO, AV.CD_ESPEC, AV.CD_TIPO_VAGA, AV.DATA, AV.HR_INI, AV.HR_FIM, "
          "AV.QTD_VAGAS, COALESCE(AV.QTD_AGENDADA, 0) AS QTD_AGENDADA, U.NOMEFANTASIA, M.NOME, E.ESPECIFICACAO, "
          "E.DESCEXCLI, T.DE_TIPO_VAGA, COALESCE(T.CD_TIPO_ATEND, '00') AS CD_TIPO_ATEND, UPE.CD_CONSULTORIO, "
          "CAST(CASE EXTRACT(WEEKDAY FROM AV.DATA) WHEN 0 THEN 'DOM' WHEN 1 THEN 'SEG' WHEN 2 THEN 'TER' WHEN 3 THEN 'QUA' "
          "WHEN 4 THEN 'QUI' WHEN 5 THEN 'SEX' ELSE 'SAB' END AS VARCHAR(3)) AS DIA_SEMANA, "
          "CAST(AV.QTD_VAGAS - COALESCE(AV.QTD_AGENDADA, 0) AS INTEGER) AS QTD_DISPONIVEL "
          "FROM AGENDA_VAGAS AV "
          "LEFT JOIN CADUNI U ON U.CD_UNIDADE = AV.CD_UNIDADE "
          "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = AV.CD_MEDICO "
          "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = AV.CD_ESPEC "
          "LEFT JOIN TIPO_VAGA T ON T.CD_TIPO_VAGA = AV.CD_TIPO_VAGA "
          "LEFT JOIN UNIDADE_PROF_ESPEC UPE ON UPE.CD_UNIDADE = AV.CD_UNIDADE AND UPE.CD_MEDICO = AV.CD_MEDICO "
          "AND UPE.CD_ESPEC = AV.CD_ESPEC "
          "WHERE (AV.CD_UNIDADE = :CD_UNIDADE) AND (AV.CD_MEDICO = :CD_MEDICO) AND (AV.CD_ESPEC = :CD_ESPEC) "
          "AND (AV.CD_TIPO_VAGA = :CD_TIPO_VAGA) AND (AV.DATA >= :HOJE) "
          "AND ((AV.QTD_VAGAS > AV.QTD_AGENDADA) OR (AV.QTD_AGENDADA IS NULL)) ") +
      kBlocoLivre;
  r.Params.CreateParam("CD_UNIDADE").SetAsInteger(f.Unidade);
  // A code too long for its column is bound as null, and an equality with null matches no row, so
  // the list comes out empty.
  r.Params.CreateParam("CD_MEDICO").SetValue(CodigoNaColuna(f.Medico, kTamMedico));
  r.Params.CreateParam("CD_ESPEC").SetValue(CodigoNaColuna(f.Especialidade, kTamEspecialidade));
  r.Params.CreateParam("CD_TIPO_VAGA").SetAsInteger(f.TipoVaga);
  // The time is dropped so that today's blocks are included. Only the day is compared, so blocks
  // from earlier today are in the list too.
  r.Params.CreateParam("HOJE").SetAsDate(std::floor(Hoje));
  TDateTime hi = 0, hf = 0;
  if (LeHora(f.HoraIni, hi) && LeHora(f.HoraFim, hf)) {
    // These conditions must be added before the ORDER BY below. The hours have to equal the
    // block's own: 08:00 to 12:00 does not find a block from 08:00 to 10:00.
    r.SQL += "AND (AV.HR_INI = :HR_INI) AND (AV.HR_FIM = :HR_FIM) ";
    r.Params.CreateParam("HR_INI").SetAsTime(hi);
    r.Params.CreateParam("HR_FIM").SetAsTime(hf);
  }
  // The order of the block's key: with unit, professional, specialty and type
  // bound it is the order of day and hour, and the engine walks the key's index
  // and stops at the 200th free block instead of sorting every block to come.
  r.SQL += "ORDER BY AV.CD_UNIDADE, AV.CD_MEDICO, AV.CD_ESPEC, AV.CD_TIPO_VAGA, AV.DATA, AV.HR_INI";
  return r;
}

}  // namespace vel

namespace vel {

// Follows LeVagasMes on the service table and returns the same row type, so MontaDiasAgenda takes
// either. There is no hour filter.
std::vector<TVagasDia> LeVagasServicoMes(int Unidade, const std::string& Medico, int Servico, TDateTime Data) {
  if (!TextoNaColuna(Medico, kTamMedico)) return {};
  std::string sql =
      "SELECT DATA AS DIA, CAST(SUM(QTD_VAGAS) AS INTEGER) AS QTD_VAGAS, "
      "CAST(SUM(COALESCE(QTD_AGENDADA, 0)) AS INTEGER) AS QTD_AGENDADA FROM AGENDASERV_VAGAS "
      "WHERE (CD_UNIDADE = :CD_UNIDADE) AND (DATA BETWEEN :DATA1 AND :DATA2)";
  // The tests on Medico and Servico are repeated at the binding below and must match it.
  if (!Medico.empty()) sql += " AND (CD_MEDICO = :CD_MEDICO)";
  if (Servico != 0) sql += " AND (CD_SERVICO = :CD_SERVICO)";
  sql += " GROUP BY DATA";
  TSQLQuery q(nullptr, "qrVagasServicoMes");
  Prepara(q, sql);
  q.ParamByName("CD_UNIDADE").SetAsInteger(Unidade);
  q.ParamByName("DATA1").SetAsDate(PrimeiroDia(Data));
  q.ParamByName("DATA2").SetAsDate(UltimoDia(Data));
  if (!Medico.empty()) q.ParamByName("CD_MEDICO").SetAsString(Medico);
  if (Servico != 0) q.ParamByName("CD_SERVICO").SetAsInteger(Servico);
  q.Open();
  std::vector<TVagasDia> r;
  for (; !q.Eof(); q.Next())
    r.push_back({q.FieldByName("DIA").AsDateTime(), q.FieldByName("QTD_VAGAS").AsInteger(),
                 q.FieldByName("QTD_AGENDADA").AsInteger()});
  return r;
}

TConsultaLivres MontaVagasServicoLivres(int Unidade, const std::string& Medico, int Servico, TDateTime Hoje) {
  TConsultaLivres r;
  // kBlocoLivre fits this table too because it is aliased AV and has the unit, professional, day
  // and hour columns it names. Unit, professional and service are each fixed by an equality, so
  // the order comes down to day and hour, and the 200 rows kept are the earliest ones.
  r.SQL = std::string(
              "SELECT FIRST 200 AV.CD_UNIDADE, AV.CD_MEDICO, AV.CD_SERVICO, AV.DATA, AV.HR_INI, AV.HR_FIM, "
              "AV.QTD_VAGAS, COALESCE(AV.QTD_AGENDADA, 0) AS QTD_AGENDADA, U.NOMEFANTASIA, M.NOME, S.DE_SERVICO, "
              "CAST(CASE EXTRACT(WEEKDAY FROM AV.DATA) WHEN 0 THEN 'DOM' WHEN 1 THEN 'SEG' WHEN 2 THEN 'TER' "
              "WHEN 3 THEN 'QUA' WHEN 4 THEN 'QUI' WHEN 5 THEN 'SEX' ELSE 'SAB' END AS VARCHAR(3)) AS DIA_SEMANA, "
              "CAST(AV.QTD_VAGAS - COALESCE(AV.QTD_AGENDADA, 0) AS INTEGER) AS QTD_DISPONIVEL "
              "FROM AGENDASERV_VAGAS AV "
              "LEFT JOIN CADUNI U ON U.CD_UNIDADE = AV.CD_UNIDADE "
              "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = AV.CD_MEDICO "
              "LEFT JOIN CADSERVICO S ON S.CD_SERVICO = AV.CD_SERVICO "
              "WHERE (AV.CD_UNIDADE = :CD_UNIDADE) AND (AV.CD_MEDICO = :CD_MEDICO) AND (AV.CD_SERVICO = :CD_SERVICO) "
              "AND (AV.DATA >= :HOJE) AND ((AV.QTD_VAGAS > AV.QTD_AGENDADA) OR (AV.QTD_AGENDADA IS NULL)) ") +
          kBlocoLivre + "ORDER BY AV.CD_UNIDADE, AV.CD_MEDICO, AV.DATA, AV.CD_SERVICO, AV.HR_INI";
  r.Params.CreateParam("CD_UNIDADE").SetAsInteger(Unidade);
  r.Params.CreateParam("CD_MEDICO").SetValue(CodigoNaColuna(Medico, kTamMedico));
  r.Params.CreateParam("CD_SERVICO").SetAsInteger(Servico);
  r.Params.CreateParam("HOJE").SetAsDate(std::floor(Hoje));
  return r;
}

// Looks the person up in CADMEDICO first and then reads his postings at the unit. An unknown code
// returns with Achou false and the texts empty, before the postings dataset is touched.
TProfissionalAgenda ProfissionalDaAgenda(int Unidade, const std::string& Medico, const std::string& Atual) {
  TProfissionalAgenda r;
  if (!TextoNaColuna(Medico, kTamMedico)) return r;  // nobody's code
  Tdm& d = dm();
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText("SELECT NOME, CARGO FROM CADMEDICO WHERE CD_MEDICO = :CD_MEDICO");
  d.cdsGet_Values.Params.ParamByName("CD_MEDICO").SetAsString(Medico);
  d.cdsGet_Values.Open();
  r.Achou = !d.cdsGet_Values.IsEmpty();
  r.Nome = r.Achou ? d.cdsGet_Values.FieldByName("NOME").AsString() : std::string();
  // Copied now because the dataset is closed before the value is needed, in the case without
  // postings.
  const std::string cargo = r.Achou ? Trim(d.cdsGet_Values.FieldByName("CARGO").AsString()) : std::string();
  d.cdsGet_Values.Close();
  if (!r.Achou) return r;
  TClientDataSet& lista = dmVel().cdsMedEsp;
  lista.Close();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TUnidade_prof_espec.Get_SQL(3));
  // A unit of 0 means none is chosen and is bound as null.
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(Unidade ? Variant(Unidade) : Variant::Null());
  d.cdsGet_Data.Params.ParamByName("CD_MEDICO").SetAsString(Medico);
  d.cdsGet_Data.OpenSetDataTo(lista);
  d.cdsGet_Data.Close();
  r.Lotado = lista.RecordCount() > 0;
  // With several postings the picker works on this same dataset, and the row it leaves current is
  // the choice. The dataset must therefore stay open until the specialty has been read.
  if (lista.RecordCount() == 1) r.Especialidade = Trim(lista.FieldByName("CD_ESPEC").AsString());
  else if (lista.RecordCount() > 1)
    r.Especialidade = EscolheEspecialidade(lista) ? Trim(lista.FieldByName("CD_ESPEC").AsString()) : Atual;
  else r.Especialidade = cargo;
  lista.Close();
  return r;
}

// Adds one posted sheet for each appointment, from the first to the last, and so moves the
// appointment dataset's cursor to its end. On success the sheets stay open and unsaved with Tag 9;
// GravaConsultas saves them and puts the Tag back.
void FichasDosAgendamentos(TClientDataSet& a, TClientDataSet& fa, const Variant& Nascimento,
                           const std::function<void(TClientDataSet&, TClientDataSet&)>& Extra) {
  fa.Close();
  fa.SetCommandText(TFichaatendimento.Get_SQL(1));
  fa.Open();
  // Must be set before the first Append, so that every sheet is entered and posted under it.
  fa.Tag = 9;
  try {
    for (a.First(); !a.Eof(); a.Next()) {
      fa.Append();
      // A field the sheet dataset does not have is skipped quietly.
      auto poe = [&](const char* campo, const Variant& valor) {
        if (TField* f = fa.FindField(campo)) f->SetValue(valor);
      };
      auto de = [&](const char* campo) { return a.FieldByName(campo).Value(); };
      // The column is looked for first because the appointment dataset may lack it. A missing
      // column and a blank value both end as empty text, which the lines below turn into the
      // default "001".
      const std::string tipoFicha = a.FindField("CD_TIPOFICHA") ? Trim(a.FieldByName("CD_TIPOFICHA").AsString()) : "";
      const std::string tipoAtend = a.FindField("CD_TIPO_ATEND") ? Trim(a.FieldByName("CD_TIPO_ATEND").AsString()) : "";
      poe("CD_UNIDADE", de("CD_UNIDADE"));
      poe("DATA", de("DATARETORNO"));
      poe("HORA", de("HORA"));
      poe("CD_TIPOFICHA", Variant(tipoFicha.empty() ? "001" : tipoFicha));
      poe("CD_TIPO_ATEND", Variant(tipoAtend.empty() ? "000" : tipoAtend));
      poe("NMATRICULA", de("NMATRICULA"));
      // Without a birth date the sheet's field is left as Append made it. A given one goes to
      // every sheet of the run.
      if (!Nascimento.IsNull() && !Nascimento.IsEmpty()) poe("DATANASCIMENTO", Nascimento);
      poe("CD_MEDICO", de("CD_MEDICO"));
      poe("CD_ESPEC", de("CD_ESPEC"));
      poe("CD_CARATER_ATEND", Variant("01"));
      poe("AGENDA", de("CD_AGENDA"));
      // Runs after the common fields, so a screen can replace them, and before Post, while the row
      // can still be changed. The test is needed because calling an empty std::function throws.
      if (Extra) Extra(a, fa);
      fa.Post();
    }
  } catch (...) {
    // If Post or Extra failed, the new row is still being edited; it is dropped before the dataset
    // is closed.
    if (fa.State() == dsInsert || fa.State() == dsEdit) fa.Cancel();
    fa.Close();
    fa.Tag = 0;
    throw;
  }
}

TdmVel::TGravacaoAgenda GravaConsultas(bool ComFichas, const Variant& Nascimento,
                                       const std::function<void(TClientDataSet&, TClientDataSet&)>& Extra) {
  TdmVel& v = dmVel();
  TClientDataSet &a = v.cdsAgeCon, &fa = v.cdsFicAte;
  // The appointments come first in the list and the sheets, which refer to them through AGENDA,
  // after them.
  std::vector<TClientDataSet*> grava{&a};
  if (ComFichas) {
    try {
      FichasDosAgendamentos(a, fa, Nascimento, Extra);
    } catch (...) {
      // FichasDosAgendamentos has already closed the sheets and reset their Tag when its error
      // arrives, so only the appointments are left to close.
      a.Close();
      throw;
    }
    grava.push_back(&fa);
  }
  const TdmVel::TGravacaoAgenda r = v.GravaAgendamentos(grava);
  if (ComFichas) {
    fa.Close();
    // The dataset is shared, so the Tag must not stay at 9 for its next user.
    fa.Tag = 0;
  }
  // After a successful save the appointments stay open, so the caller can still read the stored
  // rows.
  if (r != TdmVel::TGravacaoAgenda::Gravada) a.Close();
  return r;
}

}  // namespace vel
