/*
 * Builds the listing query for posted vacancies from the typed filters, checks blocks for clashes
 * with those already posted, and counts the appointments booked in a block. Filter errors come
 * back as text in Erro; conflicts come back as 1 for the start hour, 2 for the end hour and 0 for
 * none, which MensagemConflito turns into a message. The Servico flag switches to the service
 * tables and to CD_SERVICO in place of specialty and vacancy type.
 */
#include "scheduling/u_lancamento_vagas.h"

#include <cmath>

#include "data/u_faixa_inteiro.h"
#include "data/u_faixa_texto.h"
#include "data/u_funcoes_data.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "model/u_classe_agenda_vagas.h"
#include "model/u_classe_agendaserv_vagas.h"
#include "platform/db/query.h"
#include "platform/text/format.h"

namespace vel {

namespace {

// 510 becomes 08:30. The value has to stay below 1440, as hour 24 is not a time of day.
Variant HoraLancamentoVagas(int minutos) { return Variant::FromTime(EncodeTime(minutos / 60, minutos % 60, 0)); }

bool LeData(const std::string& texto, TDateTime& d) {
  const std::string t = Trim(texto);
  if (t.empty() || DataVazia(t)) return false;
  return TryStrToDate(t, d);
}

// The block's own columns as parameters of a query.
void ParamsBloco(TSQLQuery& q, const TBlocoVagas& b) {
  // Codigo is a service or a specialty depending on Servico, so the query bound here must have the
  // parameters of the same kind.
  q.ParamByName("CD_UNIDADE").SetValue(b.Unidade);
  q.ParamByName("CD_MEDICO").SetValue(b.Medico);
  if (b.Servico) {
    q.ParamByName("CD_SERVICO").SetValue(b.Codigo);
  } else {
    q.ParamByName("CD_ESPEC").SetValue(b.Codigo);
    q.ParamByName("CD_TIPO_VAGA").SetValue(b.Tipo);
  }
}

}  // namespace

// SQL is assigned only in the last step. After a refused filter the result has Erro set and
// perhaps some parameters but no finished statement, so callers must look at Erro first.
TConsultaVagas MontaComandoVagas(const TFiltroVagas& f) {
  TConsultaVagas r;
  std::string sql =
      f.Servico ? "SELECT AV.*, U.NOMEFANTASIA, M.NOME, S.DE_SERVICO FROM AGENDASERV_VAGAS AV "
                  "LEFT JOIN CADUNI U ON U.CD_UNIDADE = AV.CD_UNIDADE LEFT JOIN CADMEDICO M ON M.CD_MEDICO = AV.CD_MEDICO "
                  "LEFT JOIN CADSERVICO S ON S.CD_SERVICO = AV.CD_SERVICO "
                : "SELECT AV.*, U.NOMEFANTASIA, M.NOME, E.ESPECIFICACAO, T.DE_TIPO_VAGA, UI.NOMECOMPLETO AS "
                  "USUARIO_INCLUIU, UA.NOMECOMPLETO AS USUARIO_ALTEROU FROM AGENDA_VAGAS AV "
                  "LEFT JOIN CADUNI U ON U.CD_UNIDADE = AV.CD_UNIDADE LEFT JOIN CADMEDICO M ON M.CD_MEDICO = AV.CD_MEDICO "
                  "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = AV.CD_ESPEC "
                  "LEFT JOIN TIPO_VAGA T ON T.CD_TIPO_VAGA = AV.CD_TIPO_VAGA "
                  "LEFT JOIN USUARIOS UI ON UI.CODIGO = AV.CD_USUARIO_INC "
                  "LEFT JOIN USUARIOS UA ON UA.CODIGO = AV.CD_USUARIO_ALT ";
  // The conditions and the ORDER BY added below use the alias AV and start their own WHERE, so
  // query 0 must offer the first and lack the second.
  if (f.Base) sql = f.Servico ? TAgendaServ_vagas.Get_SQL(0) : TAgenda_vagas.Get_SQL(0);
  std::string onde;
  // Unit 3 and type 2 give " WHERE (AV.CD_UNIDADE = :CD_UNIDADE) AND (AV.CD_TIPO_VAGA =
  // :CD_TIPO_VAGA)"; the typed values travel as parameters, outside the SQL text.
  auto condicao = [&](const std::string& c) { onde += (onde.empty() ? " WHERE " : " AND ") + c; };
  auto inteiro = [&](const std::string& texto, const char* campo, const char* erro) {
    int64_t n = 0;
    if (!InteiroNaFaixa(texto, n)) {
      r.Erro = erro;
      return false;
    }
    condicao(std::string("(AV.") + campo + " = :" + campo + ")");
    r.Params.CreateParam(campo).SetValue(Variant(static_cast<long long>(n)));
    return true;
  };
  // A code longer than its text column is refused as an invalid number is.
  auto texto = [&](const std::string& v, const char* campo, size_t tamanho, const char* erro) {
    if (!TextoNaColuna(v, tamanho)) {
      r.Erro = erro;
      return false;
    }
    condicao(std::string("(AV.") + campo + " = :" + campo + ")");
    r.Params.CreateParam(campo).SetAsString(v);
    return true;
  };
  const std::string unidade = Trim(f.Unidade), medico = Trim(f.Medico), codigo = Trim(f.Codigo), tipo = Trim(f.Tipo);
  if (!unidade.empty() && !inteiro(unidade, "CD_UNIDADE", "Unidade inválida!")) return r;
  if (!medico.empty() && !texto(medico, "CD_MEDICO", kTamMedico, "Profissional inválido!")) return r;
  if (!codigo.empty()) {
    if (f.Servico) {
      if (!inteiro(codigo, "CD_SERVICO", "Serviço inválido!")) return r;
    } else if (!texto(codigo, "CD_ESPEC", kTamEspecialidade, "Especialidade inválida!")) {
      return r;
    }
  }
  if (!f.Servico && !tipo.empty() && !inteiro(tipo, "CD_TIPO_VAGA", "Tipo de Vaga inválida!")) return r;
  const bool comData = !Trim(f.DataInicio).empty() && !DataVazia(Trim(f.DataInicio));
  const bool comDataFim = !Trim(f.DataFim).empty() && !DataVazia(Trim(f.DataFim));
  // One date is enough to require both: a start without an end fails in LeData and gives the
  // period error.
  if (comData || comDataFim) {
    TDateTime d1 = 0, d2 = 0;
    if (!LeData(f.DataInicio, d1) || !LeData(f.DataFim, d2)) {
      r.Erro = "Período inválido!";
      return r;
    }
    condicao("(AV.DATA BETWEEN :DATA1 AND :DATA2)");
    r.Params.CreateParam("DATA1").SetValue(Variant::FromDate(d1));
    r.Params.CreateParam("DATA2").SetValue(Variant::FromDate(d2));
  }
  const std::string hora = Trim(f.Hora);
  // Only text of five characters, as in "08:30", filters; another length, such as "8:30", is
  // passed over without an error.
  if (hora.size() == 5) {
    TDateTime h = 0;
    if (!TryStrToTime(hora, h)) {
      r.Erro = "Hora inválida!";
      return r;
    }
    condicao("(AV.HR_INI = :HR_INI)");
    r.Params.CreateParam("HR_INI").SetValue(Variant::FromTime(h));
  }
  r.SQL = sql + onde +
          (f.Servico ? " ORDER BY AV.CD_UNIDADE, AV.CD_MEDICO, AV.DATA, AV.CD_SERVICO, AV.HR_INI"
                     : " ORDER BY AV.CD_UNIDADE, AV.CD_MEDICO, AV.DATA, AV.CD_ESPEC, AV.CD_TIPO_VAGA, AV.HR_INI");
  return r;
}

int ConflitoVagas(const TBlocoVagas& b, const TPedidoVagas& p) {
  // The real span counts, not the typed end: 08:00 with 3 slots of 20 minutes is checked as 08:00
  // to 08:59.
  const auto [inicio, fim] = FaixaReal(p);
  const TClasse_Base& classe = b.Servico ? static_cast<const TClasse_Base&>(TAgendaServ_vagas) : TAgenda_vagas;
  struct Consulta {
    int variante;
    int hora, hora2;  // hora2 < 0: one hour
    int conflito;
  };
  // The start inside a block, a block starting inside the request, the end inside
  // a block, a block ending inside the request.
  for (Consulta c :
       {Consulta{3, inicio, -1, 1}, Consulta{7, inicio, fim, 1}, Consulta{3, fim, -1, 2}, Consulta{8, inicio, fim, 2}}) {
    // Query 3 takes a single HORA, 7 and 8 take the pair. The two start checks run first, so a
    // request that clashes at both ends reports 1.
    TSQLQuery q(nullptr, "qrConflito");
    q.SQLConnection = &dm().Conexao;
    q.SetSQL(classe.Get_SQL(c.variante));
    ParamsBloco(q, b);
    q.ParamByName("DATA1").SetValue(Variant::FromDate(p.Inicio));
    q.ParamByName("DATA2").SetValue(Variant::FromDate(p.Fim));
    if (c.hora2 < 0) {
      q.ParamByName("HORA").SetValue(HoraLancamentoVagas(c.hora));
    } else {
      q.ParamByName("HORA1").SetValue(HoraLancamentoVagas(c.hora));
      q.ParamByName("HORA2").SetValue(HoraLancamentoVagas(c.hora2));
    }
    q.Open();
    bool achou = false;
    // The query is bound to the whole period, so the weekday is tested here: a block on a
    // Wednesday is no conflict for a request that posts only Mondays.
    for (; !q.Eof() && !achou; q.Next()) achou = p.Dias[DayOfWeek(q.FieldByName("DATA").AsDateTime())];
    q.Close();
    if (achou) return c.conflito;
  }
  return 0;
}

int ConflitoVagaMovida(const TBlocoVagas& b, TDateTime Data, int HrIni, int HrFim, TDateTime DataAntiga, int HrIniAntiga) {
  TSQLQuery q(nullptr, "qrConflitoMovida");
  q.SQLConnection = &dm().Conexao;
  const std::string tabela = b.Servico ? "AGENDASERV_VAGAS" : "AGENDA_VAGAS";
  const std::string codigo =
      b.Servico ? " AND CD_SERVICO = :CD_SERVICO" : " AND CD_ESPEC = :CD_ESPEC AND CD_TIPO_VAGA = :CD_TIPO_VAGA";
  // Two spans overlap when each starts no later than the other ends; a shared minute counts. The
  // NOT leaves out the row being moved, known by its old day and start, which would otherwise
  // conflict with itself after a small shift.
  q.SetSQL("SELECT HR_INI, HR_FIM FROM " + tabela + " WHERE CD_UNIDADE = :CD_UNIDADE AND CD_MEDICO = :CD_MEDICO" + codigo +
           " AND DATA = :DATA AND HR_INI <= :FIM AND HR_FIM >= :INICIO AND NOT (DATA = :DATA_ANTIGA AND "
           "HR_INI = :HR_ANTIGA)");
  ParamsBloco(q, b);
  q.ParamByName("DATA").SetValue(Variant::FromDate(Data));
  q.ParamByName("INICIO").SetValue(HoraLancamentoVagas(HrIni));
  q.ParamByName("FIM").SetValue(HoraLancamentoVagas(HrFim));
  q.ParamByName("DATA_ANTIGA").SetValue(Variant::FromDate(DataAntiga));
  q.ParamByName("HR_ANTIGA").SetValue(HoraLancamentoVagas(HrIniAntiga));
  q.Open();
  int r = 0;
  for (; !q.Eof() && r == 0; q.Next()) {
    const TDateTime hi = q.FieldByName("HR_INI").AsDateTime();
    // A time is a fraction of a day, so 08:30 may come out a hair under 510 minutes; rounding
    // avoids 509.
    const int ini = static_cast<int>(std::lround(hi * 24 * 60));
    // Against a block from 480 to 539, a move to 500-560 starts inside it and gives 1; one to
    // 450-500 starts before it and gives 2.
    r = (HrIni >= ini) ? 1 : 2;
  }
  q.Close();
  return r;
}

std::string MensagemConflito(int Conflito) {
  if (Conflito == 1)
    return "Existe conflito de horários na agenda do profissional para o período e o horário inicial que você está "
           "informando!";
  if (Conflito == 2)
    return "Existe conflito de horários na agenda do profissional para o período e o horário final que você está "
           "informando!";
  return {};
}

int AgendadosNoBloco(const TBlocoVagas& b, const Variant& Data, const Variant& HrIni, const Variant& HrFim) {
  TSQLQuery q(nullptr, "qrAgendadosBloco");
  q.SQLConnection = &dm().Conexao;
  // Both hour bounds are included. The day is in DATAEXAME for services and in DATARETORNO for
  // consultations.
  q.SetSQL(b.Servico ? "SELECT COUNT(CD_AGENDA) FROM AGENDASERV WHERE CD_UNIDADE = :CD_UNIDADE AND CD_MEDICO = "
                       ":CD_MEDICO AND CD_SERVICO = :CD_SERVICO AND DATAEXAME = :DATA AND HORA BETWEEN :HR_INI AND :HR_FIM"
                     : "SELECT COUNT(CD_AGENDA) FROM AGENDA WHERE CD_UNIDADE = :CD_UNIDADE AND CD_MEDICO = :CD_MEDICO "
                       "AND CD_ESPEC = :CD_ESPEC AND CD_TIPO_VAGA = :CD_TIPO_VAGA AND DATARETORNO = :DATA AND HORA "
                       "BETWEEN :HR_INI AND :HR_FIM");
  ParamsBloco(q, b);
  q.ParamByName("DATA").SetValue(Data);
  q.ParamByName("HR_INI").SetValue(HrIni);
  q.ParamByName("HR_FIM").SetValue(HrFim);
  q.Open();
  const int n = q.Eof() ? 0 : q.Fields()[0]->AsInteger();
  q.Close();
  return n;
}

}  // namespace vel
