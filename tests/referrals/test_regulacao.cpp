// The regulation queue (its statement as a table, the pictures and scores), the
// regulation dialog's checks and save, the repair of booked referrals (the latest
// appointment, all or nothing) and the booking of a referral into a vacancy (the
// free vacancies, the hour rules, the appointment marking the referral, the sheet,
// the notice).
#include <gtest/gtest.h>
#include <malloc.h>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "platform/core/after_answer.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/text/format.h"
#include "platform/ui/actions.h"
#include "referrals/f_agenda_guias.h"
#include "referrals/f_regulacao.h"
#include "referrals/u_regulacao.h"
#include "support/expressao.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

// Holds the test clock for its scope: the constructor sets it and the destructor clears it, even
// when a failed ASSERT leaves the test early. The tests declare it before the module and the
// session, so it is destroyed after them and they keep seeing the fixed date until they are gone.
struct RelogioRegulacao {
  explicit RelogioRegulacao(TDateTime d) { SetTestClock(d); }
  ~RelogioRegulacao() { ClearTestClock(); }
};

// A Wednesday far from the demo's own dates.
TDateTime DiaRegulacao() { return EncodeDate(2031, 6, 11); }

// Gives a date literal with its quotes, ready to be joined to a statement: 11 June 2031 becomes
// '2031-06-11'. With the year first there is no doubt between day and month.
std::string DataSQL(TDateTime d) { return "'" + FormatDateTime("yyyy-mm-dd", d) + "'"; }

// A referral of the fixture: type, date, status (0 none), scores, pregnancy.
void Guia(test::Modulo& m, int id, int tipo, TDateTime data, int status, int paciente, int pontos = -1,
          const char* gestacao = nullptr) {
  // A negative score leaves the six flags NULL, a referral not yet scored. Zero is a real score
  // and writes six zeros.
  std::string flags = pontos < 0 ? "NULL, NULL, NULL, NULL, NULL, NULL" : "";
  // The same value goes to the six flags, so the total is six times the argument: 3 gives the 18
  // that the queue test expects.
  if (pontos >= 0)
    for (int i = 0; i < 6; ++i) flags += (i ? ", " : "") + std::to_string(pontos);
  // Unit 2, professional 0000001, vacancy type 01, destination 2 and user 1 are the same for the
  // referrals made here, and tests count on them: the quota rows that must grow are those of unit
  // 2. FLG_REGULADO is left out, so the referral starts as not regulated.
  test::Executa(m.dbs.main,
                "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, ID_ENCA_STATUS, "
                "CD_UNIDADE, CD_MEDICO, CD_ENCA_TIPO_VAGA, CD_DESTINO, CD_USUARIO, FLG_RELEVANCIA_EXAME, "
                "FLG_INJURIA_TECIDUAL, FLG_COMORBIDADES, FLG_CRONICIDADE, FLG_SINTOMATOLOGIA, FLG_MORBIDADE, "
                "CD_GESTACAO) VALUES (" +
                    std::to_string(id) + ", " + std::to_string(paciente) + ", " + std::to_string(tipo) + ", " +
                    DataSQL(data) + ", " + (status ? std::to_string(status) : "NULL") + ", 2, '0000001', '01', 2, 1, " +
                    flags + ", " + (gestacao ? std::string("'") + gestacao + "'" : "NULL") + ")");
}

// Ties an appointment to a referral through ID_GUIA_ENCA alone: the unit is 1 and the patient is
// 1, whoever the referral's patient is. Writing the row directly leaves the referral's status as
// it was, the mismatch that the repair test needs.
void Agenda(test::Modulo& m, int chave, int guia, TDateTime data, const char* hora, const char* medico) {
  test::Executa(m.dbs.main,
                "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, NMATRICULA, DATAAGEND, DATARETORNO, "
                "HORA, CD_TIPO_VAGA, ID_GUIA_ENCA) VALUES (" +
                    std::to_string(chave) + ", 1, '" + medico + "', '001', 1, " + DataSQL(data) + ", " + DataSQL(data) +
                    ", '" + hora + "', 1, " + std::to_string(guia) + ")");
}

}  // namespace

// Calls the statement builder directly, with no session and no database. The day goes in as an
// argument, so the test clock is not needed either.
TEST(Regulacao, QueueStatementFromTheFilters) {
  const TDateTime hoje = DiaRegulacao();
  // A row of the table: the filter, the fragments the statement must hold, those it must not hold,
  // and the refusal message. With a message set, the fragments are not looked at.
  struct Caso {
    const char* nome;
    TFiltroRegulacao f;
    std::vector<const char*> tem, falta;
    const char* mensagem;  // null: valid
  };
  // A referral number wins over the other filters: unit and sex are filled in here, and the case
  // checks that neither reaches the statement. The spaces around 42 check that the number is
  // accepted untrimmed.
  TFiltroRegulacao guia;
  guia.Guia = " 42 ";
  guia.Unidade = "1";
  guia.Sexo = 2;
  TFiltroRegulacao padrao;
  padrao.DataDe = "01/06/2031";
  padrao.DataAte = "11/06/2031";
  TFiltroRegulacao umaData = padrao;
  // An empty date mask, slashes and spaces, counts as no date and not as an invalid one. With one
  // end missing the period is left out altogether, even though the first date is still filled in.
  umaData.DataAte = "  /  /    ";
  umaData.SoAbertas = false;
  // 31 February has the right shape but does not exist. The bad date is the final one, yet the
  // focus expected further down is edDATA_DE, the first edit of the period.
  TFiltroRegulacao invalida = padrao;
  invalida.DataAte = "31/02/2031";
  TFiltroRegulacao todos;
  todos.Unidade = "2";
  // The trailing space must be gone from the parameter, which is compared with "0000001" below.
  todos.Medico = "0000001 ";
  todos.Tipo = "163";
  todos.TipoVaga = "01";
  todos.Paciente = "107";
  todos.Destino = "2";
  todos.Sexo = 1;
  todos.IdadeDe = "18";
  todos.IdadeAte = "60";
  // 1 asks for a filled CD_GESTACAO and 2 for an empty one; for the sex, 1 is 'M' and 2 is 'F'.
  // This filter asks for a pregnant man on purpose or not, the builder simply joins both
  // conditions without weighing them against each other.
  todos.Gestante = 1;
  TFiltroRegulacao naoGestante;
  naoGestante.Gestante = 2;
  naoGestante.Sexo = 2;
  TFiltroRegulacao letra;
  letra.Paciente = "12a";
  // The fragments cover both halves of the rule: a filter in use adds its condition, and one not
  // in use leaves no trace. In "every filter" the values '0000001' and '01' must be absent from
  // the text, since they travel as parameters.
  const Caso casos[] = {
      {"guide alone",
       guia,
       {"WHERE E.ID_GUIA_ENCA = :ID_GUIA_ENCA"},
       {"FLAG_MOSTRAR_REGULACAO", "CD_UNIDADE =", "SEXO ="},
       nullptr},
      {"default",
       padrao,
       {"(T.FLAG_MOSTRAR_REGULACAO IS NULL OR T.FLAG_MOSTRAR_REGULACAO = 'S')",
        "A.CD_AGENDA IS NULL AND E.FLG_REGULADO IS NULL", "E.DT_GUIA_ENCA BETWEEN :DATA_DE AND :DATA_ATE"},
       {"ORDER BY"},
       nullptr},
      {"one date, all", umaData, {"FLAG_MOSTRAR_REGULACAO"}, {"DT_GUIA_ENCA BETWEEN", "A.CD_AGENDA IS NULL"}, nullptr},
      {"invalid date", invalida, {}, {}, "Data inválida!"},
      {"every filter",
       todos,
       {"E.CD_UNIDADE = :CD_UNIDADE", "E.CD_MEDICO = :CD_MEDICO", "E.CD_ENCAM = :CD_ENCAM",
        "E.CD_ENCA_TIPO_VAGA = :CD_ENCA_TIPO_VAGA", "E.NMATRICULA = :NMATRICULA", "E.CD_DESTINO = :CD_DESTINO",
        "P.SEXO = 'M'", ") >= :IDADE_DE", "E.CD_GESTACAO IS NOT NULL"},
       {"'0000001'", "'01'"},
       nullptr},
      {"not pregnant", naoGestante, {"E.CD_GESTACAO IS NULL", "P.SEXO = 'F'"}, {}, nullptr},
      {"a number with a letter", letra, {}, {}, "Conteúdo inválido para pesquisa!"},
  };
  for (const Caso& c : casos) {
    const TFilaRegulacao r = MontaFilaRegulacao(c.f, hoje);
    // The validity is an ASSERT because the steps below cut the statement, which a refused filter
    // need not have.
    ASSERT_EQ(r.Valida, c.mensagem == nullptr) << c.nome;
    if (c.mensagem) {
      EXPECT_EQ(r.Mensagem, c.mensagem) << c.nome;
      continue;
    }
    // The search starts at the join with AGENDA, so a column named in the select list before it
    // cannot pass for a condition. If the join were renamed, find would give npos and substr would
    // throw, which fails the test.
    const std::string where = r.SQL.substr(r.SQL.find("LEFT JOIN AGENDA A"));
    for (const char* t : c.tem) EXPECT_NE(where.find(t), std::string::npos) << c.nome << ": " << t;
    for (const char* t : c.falta) EXPECT_EQ(where.find(t), std::string::npos) << c.nome << ": " << t;
  }
  // Values go as parameters, typed.
  const TFilaRegulacao r = MontaFilaRegulacao(todos, hoje);
  // The map allows lookup by name whatever the order of the parameters. A missing name makes at()
  // throw and the test fail.
  std::map<std::string, Variant> p(r.Parametros.begin(), r.Parametros.end());
  EXPECT_EQ(p.at("CD_MEDICO").AsString(), "0000001");
  EXPECT_EQ(p.at("NMATRICULA").AsInt(), 107);
  EXPECT_EQ(p.at("IDADE_ATE").AsInt(), 60);
  EXPECT_EQ(MontaFilaRegulacao(invalida, hoje).Foco, "edDATA_DE");
  EXPECT_EQ(MontaFilaRegulacao(letra, hoje).Foco, "edNMATRICULA");
  // An empty old status leaves its place blank, hence the two spaces between "de" and "para". The
  // regulation test expects the same double space in the stored history.
  EXPECT_EQ(ComentarioRegulacao("", "CANCELADO"), "Alterou status de  para CANCELADO");
}

// The rule for the hour without any screen: the hour type, the text typed and the period of the
// vacancy give an hour or a refusal.
TEST(Regulacao, HourOfTheBooking) {
  const TDateTime ini = EncodeTime(7, 30, 0), fim = EncodeTime(11, 0, 0);
  struct Caso {
    const char* tipo;
    const char* digitada;
    std::optional<std::string> hora;  // "HH:MM"; nullopt refused
  };
  // Both limits of 07:30 to 11:00 are included: 11:00 passes and 11:01 does not. An empty text
  // gives the start of the period under types 1 and 0. Type 3 gives 00:00 whatever valid hour was
  // typed, but still checks it: 09:15 passes and becomes 00:00, while 12:00 is refused.
  const Caso casos[] = {{"1", "07:30", "07:30"},      {"1", "11:00", "11:00"}, {"1", "11:01", std::nullopt},
                        {"1", "07:29", std::nullopt}, {"1", "", "07:30"},      {"1", "1a:00", std::nullopt},
                        {"1", "25:00", std::nullopt}, {"3", "", "00:00"},      {"3", "09:15", "00:00"},
                        {"3", "12:00", std::nullopt}, {"0", "", "07:30"}};
  for (const Caso& c : casos) {
    const auto h = HoraAgendamentoGuia(c.tipo, c.digitada, ini, fim);
    // Checked before the values are read: once both sides agree, testing h is enough to read the
    // expected hour as well.
    ASSERT_EQ(h.has_value(), c.hora.has_value()) << c.tipo << " " << c.digitada;
    if (h) {
      EXPECT_EQ(FormatDateTime("hh:nn", *h), *c.hora) << c.tipo << " " << c.digitada;
    }
  }
}

TEST(Regulacao, QueueRegulateAndTheChecks) {
  RelogioRegulacao relogio(DiaRegulacao() + EncodeTime(9, 0, 0));
  test::Modulo m;
  const TDateTime hoje = DiaRegulacao();
  // The five referrals fall between 1 and 11 June, the default period, so the date excludes none
  // of them. What keeps 9004 and 9005 out of the first list is the hidden type and the
  // appointments.
  Guia(m, 9001, 163, hoje - 2, 1, 5, 3);
  Guia(m, 9002, 163, hoje - 1, 0, 3, -1);  // no status, no score
  Guia(m, 9003, 163, hoje, 1, 107, 2, "31256");
  Guia(m, 9004, 161, hoje, 1, 4, 1);  // a type hidden from regulation
  Guia(m, 9005, 163, hoje, 1, 2, 1);  // booked twice
  Agenda(m, 9101, 9005, hoje + 1, "08:00", "0000001");
  Agenda(m, 9102, 9005, hoje + 2, "08:00", "0000001");
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  // The action runs inside the session, through Run, because MainForm() belongs to the session's
  // own state.
  c->Run([] { MainForm().aclMenu.Find("Cad_Regulacao")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmRegulacao");
  EXPECT_EQ(c->Text("edDATA_DE"), "01/06/2031");
  EXPECT_EQ(c->Text("edDATA_ATE"), "11/06/2031");
  // The default queue: the waiting ones of this month, of types shown in regulation.
  std::map<std::string, int> linha;
  // Rows are found by referral number, so the test does not depend on the order of the queue. The
  // map has to be rebuilt whenever the list changes, or the indexes point at other referrals.
  for (int i = 0; i < c->RowCount("dbgLista"); ++i) linha[c->Cell("dbgLista", i, "ID_GUIA_ENCA")] = i;
  ASSERT_EQ(linha.size(), 3u);
  EXPECT_EQ(c->Cell("dbgLista", linha.at("9001"), "PONTUACAO"), "18");
  // Missing scores count as zero, so the total is 0 and not an empty cell.
  EXPECT_EQ(c->Cell("dbgLista", linha.at("9002"), "PONTUACAO"), "0");
  // Pictures are looked for in the raw cell, by column position: 0 for the situation and 7 for the
  // pregnancy. Moving a grid column means changing these numbers.
  EXPECT_NE(c->CellRaw("dbgLista", linha.at("9003"), 7).dump().find("gestante.svg"), std::string::npos);
  EXPECT_EQ(c->CellRaw("dbgLista", linha.at("9001"), 7).dump().find("gestante.svg"), std::string::npos);
  EXPECT_NE(c->CellRaw("dbgLista", linha.at("9001"), 0).dump().find("question.svg"), std::string::npos);
  EXPECT_EQ(c->Cell("dbgLista", linha.at("9001"), "IDADE"), "84");

  // Every referral, once per appointment; a number lists even a hidden type.
  c->Check("chAberto", false);
  c->Click("btnPesquisa");
  // The join gives a row for each appointment, so 9005 with its two appointments must show up
  // twice.
  int booked = 0;
  for (int i = 0; i < c->RowCount("dbgLista"); ++i)
    if (c->Cell("dbgLista", i, "ID_GUIA_ENCA") == "9005") {
      ++booked;
      EXPECT_NE(c->CellRaw("dbgLista", i, 0).dump().find("agendamento.svg"), std::string::npos);
    }
  EXPECT_EQ(booked, 2);
  c->Type("edID_GUIA_ENCA", "9004");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  c->Type("edID_GUIA_ENCA", "9005");
  c->Click("btnPesquisa");
  // A referral that already has an appointment is refused before the dialog opens, which is why
  // the queue is still the top form afterwards.
  c->Click("btnRegular");
  EXPECT_EQ(c->MessageText(), "Esta solicitação já foi resolvida!");
  test::FechaMensagens(*c);
  EXPECT_EQ(c->TopForm(), "frmRegulacao");
  c->Type("edDATA_DE", "30/02/2031");
  // The number is emptied so that the search goes by the period again and meets the bad date.
  c->Type("edID_GUIA_ENCA", "");
  c->Click("btnPesquisa");
  EXPECT_EQ(c->MessageText(), "Data inválida!");
  test::FechaMensagens(*c);
  c->Type("edDATA_DE", "01/06/2031");
  c->Check("chAberto", true);
  c->Click("btnPesquisa");

  // The print: the layouts of the referral's type, over the referral and its patient.
  c->SelectRow("dbgLista", linha.at("9001"));
  c->Click("btnImprimir");
  const std::string impressa = test::TextoUltimaImpressao(*c);
  EXPECT_NE(impressa.find("RAIMUNDO NONATO FERREIRA"), std::string::npos) << impressa;
  EXPECT_NE(impressa.find("CONSULTA EM ORTOPEDIA"), std::string::npos) << impressa;

  // Regulating the one without status: the checks of OK, then the save.
  linha.clear();
  for (int i = 0; i < c->RowCount("dbgLista"); ++i) linha[c->Cell("dbgLista", i, "ID_GUIA_ENCA")] = i;
  c->SelectRow("dbgLista", linha.at("9002"));
  c->Click("btnRegular");
  ASSERT_EQ(c->TopForm(), "frmRegula_Guias");
  EXPECT_EQ(c->Text("edGuia"), "9002");
  // The checks come in order: a status must be given, and then it must be an allowed one. The
  // dialog stays open after a refusal, so the next attempt goes on from the same fields.
  c->Click("btnOk");
  EXPECT_EQ(c->MessageText(), "Informe a nova situação da solicitação!");
  test::FechaMensagens(*c);
  c->Type("edID_ENCA_STATUS", "1");  // the status new referrals get
  c->Click("btnOk");
  EXPECT_EQ(c->MessageText(), "Esta situação não é permitida!");
  test::FechaMensagens(*c);
  c->Type("edID_ENCA_STATUS", "6");
  EXPECT_EQ(c->Text("dbeDE_ENCA_STATUS"), "DEVOLVIDO À UNIDADE");
  c->Type("mmHistorico", "Falta exame de imagem.");
  c->Click("btnOk");
  EXPECT_EQ(c->MessageText(), "Operação realizada com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(c->TopForm(), "frmRegulacao");
  // In SQL a NULL in a concatenation makes the whole result NULL, so this one comparison also
  // proves that the three columns were filled. The date is that of the test clock.
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT ID_ENCA_STATUS || '/' || FLG_REGULADO || '/' || DT_REGULADO FROM ENCAMINHAMENTO WHERE "
                     "ID_GUIA_ENCA = 9002"),
            "6/S/2031-06-11");
  // A regulation with a text writes two history rows: first the change of status, then the text
  // typed. The old status is blank because 9002 had none.
  EXPECT_EQ(
      test::Coluna(m.dbs.main, "SELECT COMENTARIO FROM ENCA_HISTORICO WHERE ID_GUIA_ENCA = 9002 ORDER BY ID_ENCA_HISTORICO"),
      (std::vector<std::string>{"Alterou status de  para DEVOLVIDO À UNIDADE", "Falta exame de imagem."}));
  // It leaves the default queue.
  for (int i = 0; i < c->RowCount("dbgLista"); ++i) EXPECT_NE(c->Cell("dbgLista", i, "ID_GUIA_ENCA"), "9002");

  // A history row the database refuses fails the whole regulation.
  test::Executa(m.dbs.main, "CREATE EXCEPTION E_REGULACAO_TESTE 'historico recusado'");
  // The trigger refuses history rows of 9001 alone, so the regulation fails halfway, at the
  // history. The referral's own row must then be left untouched too.
  test::Executa(m.dbs.main,
                "CREATE TRIGGER T_REGULACAO_TESTE FOR ENCA_HISTORICO BEFORE INSERT AS BEGIN "
                "IF (NEW.ID_GUIA_ENCA = 9001) THEN EXCEPTION E_REGULACAO_TESTE; END");
  linha.clear();
  for (int i = 0; i < c->RowCount("dbgLista"); ++i) linha[c->Cell("dbgLista", i, "ID_GUIA_ENCA")] = i;
  c->SelectRow("dbgLista", linha.at("9001"));
  c->Click("btnRegular");
  // Status 1 is refused first and then 4 is tried, in the same open dialog. The failure of the
  // second attempt therefore comes from the database and not from the checks.
  c->Type("edID_ENCA_STATUS", "1");
  c->Click("btnOk");
  test::FechaMensagens(*c);
  c->Type("edID_ENCA_STATUS", "4");
  c->Click("btnOk");
  ASSERT_TRUE(c->HasMessage());
  EXPECT_NE(c->MessageText(), "Operação realizada com sucesso!");
  test::FechaMensagens(*c);
  // After a failed save the dialog stays open with what was typed, and has to be cancelled by
  // hand.
  EXPECT_EQ(c->TopForm(), "frmRegula_Guias");
  c->Click("btnCancelar");
  // COALESCE turns the empty flag into '-'; without it the NULL would swallow the status as well.
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT ID_ENCA_STATUS || '/' || COALESCE(FLG_REGULADO, '-') FROM ENCAMINHAMENTO WHERE "
                     "ID_GUIA_ENCA = 9001"),
            "1/-");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM ENCA_HISTORICO WHERE ID_GUIA_ENCA = 9001"), "0");
}

// The status of scheduled referrals asks for the schedule: the date, the hour and
// the professional in turn, a date not before the request; then all are stored.
TEST(Regulacao, TheScheduledStatusNeedsItsSchedule) {
  RelogioRegulacao relogio(DiaRegulacao() + EncodeTime(9, 0, 0));
  test::Modulo m;
  const TDateTime hoje = DiaRegulacao();
  Guia(m, 9011, 163, hoje, 1, 5, 1);
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Cad_Regulacao")->Execute(); });
  c->Type("edID_GUIA_ENCA", "9011");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  c->Click("btnRegular");
  ASSERT_EQ(c->TopForm(), "frmRegula_Guias");
  c->Type("edID_ENCA_STATUS", "2");
  struct Passo {
    const char* campo;
    const char* valor;
    const char* recusa;
    const char* foco;
  };
  // The fields add up from one step to the next, so each attempt gets one check further. The date
  // of 10/06 is already wrong in the second step, one day before the request of 11/06, but it is
  // refused only in the last one: the comparison comes after the three fields are filled.
  for (const Passo& p : {Passo{nullptr, nullptr, "Informe a data agendada!", "dbeDATA_AGENDADA"},
                         Passo{"dbeDATA_AGENDADA", "10/06/2031", "Informe a hora agendada!", "dbeHORA_AGENDADA"},
                         Passo{"dbeHORA_AGENDADA", "08:30", "Informe o profissional agendado!", "dbeMEDICO_AGENDADO"},
                         Passo{"dbeMEDICO_AGENDADO", "dra. helena prado",
                               "A Data Agendada não pode ser menor que a Data da Solicitação!", "dbeDATA_AGENDADA"}}) {
    // The first step has no field: it presses OK with the schedule still empty.
    if (p.campo) c->Type(p.campo, p.valor);
    c->Click("btnOk");
    EXPECT_EQ(c->MessageText(), p.recusa);
    test::FechaMensagens(*c);
    EXPECT_EQ(c->FocusedId(), c->Get(p.foco).id) << p.recusa;
    EXPECT_EQ(c->TopForm(), "frmRegula_Guias");
  }
  EXPECT_EQ(test::Um(m.dbs, "SELECT COALESCE(FLG_REGULADO, '-') FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA = 9011"), "-");
  // Correcting the date alone is enough, since the refusals kept the hour and the professional
  // typed before.
  c->Type("dbeDATA_AGENDADA", "16/06/2031");
  c->Click("btnOk");
  EXPECT_EQ(c->MessageText(), "Operação realizada com sucesso!");
  test::FechaMensagens(*c);
  // The professional is typed in small letters and stored in capitals. The database gives the hour
  // with its fractions, hence 08:30:00.0000.
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT ID_ENCA_STATUS || '/' || FLG_REGULADO || '/' || DATA_AGENDADA || '/' || HORA_AGENDADA || "
                     "'/' || MEDICO_AGENDADO FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA = 9011"),
            "2/S/2031-06-16/08:30:00.0000/DRA. HELENA PRADO");
}

TEST(Regulacao, RepairTakesTheLatestAppointmentAllOrNothing) {
  RelogioRegulacao relogio(DiaRegulacao() + EncodeTime(9, 0, 0));
  test::Modulo m;
  const TDateTime hoje = DiaRegulacao();
  // The three appointments tell the possible rules apart. 9302, on 16/06 at 07:30, wins by date
  // and then by hour: 9301 has a later hour, 09:00, but on 13/06, and 9303 is on the same day at
  // 07:00. The winner is neither the first nor the last inserted, so the key order cannot give the
  // right answer by chance.
  Guia(m, 9201, 163, hoje - 3, 1, 5);
  Agenda(m, 9301, 9201, hoje + 2, "09:00", "0000001");
  Agenda(m, 9302, 9201, hoje + 5, "07:30", "0000002");  // the latest
  Agenda(m, 9303, 9201, hoje + 5, "07:00", "0000001");
  Guia(m, 9202, 163, hoje - 3, 0, 3);  // no status: only the close-time run takes it
  Agenda(m, 9304, 9202, hoje + 1, "10:00", "0000001");
  Guia(m, 9203, 163, hoje - 3, 2, 4);  // already scheduled
  Agenda(m, 9305, 9203, hoje + 1, "10:30", "0000001");
  // The quota row is of unit 2, the one that requested the referrals, and not of unit 1, where the
  // appointments are. It starts at zero so that the count shows how many were scheduled.
  test::Executa(m.dbs.main,
                "INSERT INTO ENCA_COTAS_UNIDADE (ANO, MES, CD_UNIDADE, QTD_ESTIMADA, QTD_ABERTA, QTD_AGENDADA) VALUES "
                "('2031', '06', 2, 10, 0, 0)");
  auto agendadas = [&] {
    return test::Um(m.dbs, "SELECT QTD_AGENDADA FROM ENCA_COTAS_UNIDADE WHERE ANO = '2031' AND MES = '06'");
  };
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Cad_Regulacao")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmRegulacao");
  // Function keys have consecutive codes, so F1 + 8 is F9, the key that opens the repair.
  c->Key("dbgLista", vk::F1 + 8);
  ASSERT_EQ(c->TopForm(), "frmConsistencia_Regulacao");
  EXPECT_EQ(c->Text("lblStatus_Agendada"), "2");
  c->Type("edDATA", "01/06/2031");
  c->Click("btnVerificar");
  // 9202 has no status and 9203 already has the scheduled one, so "Verificar" lists just 9201.
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  EXPECT_EQ(c->Cell("dbgLista", 0, "ID_GUIA_ENCA"), "9201");
  EXPECT_TRUE(c->Enabled("btnCorrigir"));

  // A failing update undoes every one and is told.
  test::Executa(m.dbs.main, "CREATE EXCEPTION E_REPARO_TESTE 'guia travada'");
  // The trigger blocks 9202, the second of the two problems. The update of 9201 comes before it
  // and has to be undone for the check below to pass.
  test::Executa(m.dbs.main,
                "CREATE TRIGGER T_REPARO_TESTE FOR ENCAMINHAMENTO BEFORE UPDATE AS BEGIN "
                "IF (NEW.ID_GUIA_ENCA = 9202) THEN EXCEPTION E_REPARO_TESTE; END");
  c->Run([] {
    // The last argument takes in the referrals without status, so two problems come back here
    // against the single row on the screen. A failed ASSERT in this lambda leaves the lambda only,
    // not the test.
    std::vector<TProblemaRegulacao> p = ProblemasRegulacao(EncodeDate(2031, 6, 1), 2, true);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].Guia, 9201);
    // The date holds whole days and the hour a fraction of a day, so their sum is the moment of
    // the appointment.
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", p[0].Data + p[0].Hora), "2031-06-16 07:30");
    EXPECT_EQ(p[0].NomeMedico, "JOSÉ ROBERTO NUNES");
    EXPECT_THROW(CorrigeRegulacao(p, 2), std::exception);
  });
  EXPECT_EQ(test::Um(m.dbs, "SELECT ID_ENCA_STATUS FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA = 9201"), "1");
  // The trigger has to go before the queue is closed, because the run at closing updates 9202.
  test::Executa(m.dbs.main, "DROP TRIGGER T_REPARO_TESTE");

  c->Click("btnCorrigir");
  EXPECT_EQ(c->MessageText(), "Consistência realizada com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(c->TopForm(), "frmRegulacao");
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT ID_ENCA_STATUS || '/' || DATA_AGENDADA || '/' || HORA_AGENDADA || '/' || MEDICO_AGENDADO "
                     "FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA = 9201"),
            "2/2031-06-16/07:30:00.0000/JOSÉ ROBERTO NUNES");
  // The button repairs what the screen listed, so 9202 is still without status at this point.
  EXPECT_EQ(test::Um(m.dbs, "SELECT COALESCE(ID_ENCA_STATUS, 0) FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA = 9202"), "0");
  // The unit's scheduled quota counts what the repair scheduled.
  EXPECT_EQ(agendadas(), "1");
  // Closing the queue takes the one without status too.
  c->Click("btnCancelar");
  EXPECT_NE(c->TopForm(), "frmRegulacao");
  EXPECT_EQ(test::Um(m.dbs, "SELECT ID_ENCA_STATUS || '/' || DATA_AGENDADA FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA = 9202"),
            "2/2031-06-12");
  EXPECT_EQ(agendadas(), "2");

  // Without a scheduled status in the settings "Verificar" says so and lists nothing.
  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET ID_STATUS_GUIA_AGENDADA = NULL");
  c->Run([] { MainForm().aclMenu.Find("Cad_Regulacao")->Execute(); });
  c->Key("dbgLista", vk::F1 + 8);
  c->Type("edDATA", "01/01/2017");
  c->Click("btnVerificar");
  EXPECT_EQ(c->MessageText(), "A situação das guias agendadas não foi configurada nos parâmetros do município!");
  test::FechaMensagens(*c);
  EXPECT_FALSE(c->Enabled("btnCorrigir"));
}

TEST(AgendaGuias, FreeVacanciesHoursAndTheBooking) {
  RelogioRegulacao relogio(DiaRegulacao() + EncodeTime(9, 0, 0));
  test::Modulo m;
  const TDateTime hoje = DiaRegulacao();  // Wednesday
  test::Executa(m.dbs.main,
                "UPDATE DADOSMUNICIPIOS SET FLAG_AGENDA_TIPO_HORA = '1', FLAG_AGENDA_FA = 'S', "
                "FLG_AGENDAR_OUTRA_UNIDADE = 'N', FLG_AGC_DUPLICIDADE = 'I', FLG_AGC_FUTURO = 'I', "
                "FLG_AGC_FALTA = 'I'");
  // Gives the referral's type the specialty 001, which the booking form is expected to show as
  // soon as it opens.
  test::Executa(m.dbs.main, "UPDATE TIPOENCA SET CD_ESPEC = '001' WHERE CD_ENCAM = 163");
  Guia(m, 9401, 163, hoje, 1, 5, 2);
  // The referral's blood count, and the counters of the month it is booked in.
  for (const char* sql :
       {"INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (9401, 1, 1)",
        "INSERT INTO ENCA_COTAS_UNIDADE (ANO, MES, CD_UNIDADE, QTD_ESTIMADA, QTD_ABERTA, QTD_AGENDADA, VLR_ESTIMADO, "
        "VLR_ABERTO, VLR_AGENDADO) VALUES ('2031', '06', 2, 10, 0, 0, 100, 0, 0)",
        "INSERT INTO ENCA_VAGAS_UNIDADE (ANO, MES, CD_UNIDADE, QTD_VAGAS, QTD_AGENDADA) VALUES ('2031', '06', 2, 10, 0)",
        "INSERT INTO ENCA_PROCED_VAGAS (ANO, MES, CONT, CD_SERVICO, CD_ENCA_TIPO_VAGA, QTD_VAGAS, QTD_AGENDADA) VALUES "
        "('2031', '06', 2, 1, '01', 5, 0)"})
    test::Executa(m.dbs.main, sql);
  // Reads the four counters at once, in this order: scheduled quantity and amount of the quota,
  // the unit's vacancies, the procedure's vacancies. The tables are joined without a key, which
  // gives a single row because each has one row for 2031. The cast fixes the amount at two
  // decimals.
  auto contadores = [&] {
    return test::Um(m.dbs,
                    "SELECT C.QTD_AGENDADA || '/' || CAST(C.VLR_AGENDADO AS NUMERIC(9, 2)) || '/' || U.QTD_AGENDADA || "
                    "'/' || V.QTD_AGENDADA FROM ENCA_COTAS_UNIDADE C, ENCA_VAGAS_UNIDADE U, ENCA_PROCED_VAGAS V WHERE "
                    "C.ANO = '2031' AND U.ANO = '2031' AND V.ANO = '2031'");
  };
  // The count of taken places is passed as SQL text, so that "NULL" can be told apart from "0".
  auto vaga = [&](TDateTime d, const char* agendadas, int vagas = 8) {
    test::Executa(m.dbs.main,
                  "INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, HR_FIM, "
                  "QTD_VAGAS, QTD_AGENDADA) VALUES (1, '0000001', '001', 1, " +
                      DataSQL(d) + ", '07:30', '11:00', " + std::to_string(vagas) + ", " + agendadas + ")");
  };
  vaga(hoje - 1, "0");  // yesterday
  vaga(hoje, "NULL");   // today, nothing counted: free
  vaga(hoje + 1, "8");  // full
  vaga(hoje + 2, "0");  // an absence ending as it starts
  vaga(hoje + 6, "2");  // a holiday
  vaga(hoje + 7, "3");  // free
  // The absence runs from 06:00 to 07:30 and the vacancy starts at 07:30. Touching at that one
  // point is enough to take the vacancy off the list.
  test::Executa(m.dbs.main,
                "INSERT INTO AUSENCIA_PROF (ID_AUSENCIA, CD_UNIDADE, CD_MEDICO, DT_INICIAL, DT_FINAL, HR_INICIAL, "
                "HR_FINAL) VALUES (9001, 1, '0000001', " +
                    DataSQL(hoje + 2) + ", " + DataSQL(hoje + 2) + ", '06:00', '07:30')");
  test::Executa(m.dbs.main, "INSERT INTO FERIADO (DT_FERIADO, DE_FERIADO) VALUES (" + DataSQL(hoje + 6) + ", 'TESTE')");

  auto c = test::SessaoNaUnidade(m, "1");
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Cad_Regulacao")->Execute(); });
  c->Type("edID_GUIA_ENCA", "9401");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  c->Click("btnAgendar");
  ASSERT_EQ(c->TopForm(), "frmAgenda_Guias");
  // The unit of the booking is 1, and not the referral's own unit 2.
  EXPECT_EQ(c->Text("edCd_Unidade"), "1");
  EXPECT_FALSE(c->Enabled("edCd_Unidade"));
  EXPECT_EQ(c->Text("edCd_Espec"), "001");
  EXPECT_TRUE(c->Visible("edHora"));

  // The fields in their order, then the posting gives the specialty.
  c->Click("btnListar");
  EXPECT_EQ(c->MessageText(), "Informe o médico!");
  test::FechaMensagens(*c);
  // The specialty came filled in, so it is emptied here to reach its own check.
  c->Type("edCd_Espec", "");
  c->Type("edCd_Medico", "1");
  c->Click("btnListar");
  EXPECT_EQ(c->MessageText(), "Informe a especialidade!");
  test::FechaMensagens(*c);
  // An unknown professional opens the search; cancelled, it does not open again by
  // itself (the user can leave the edit), round after round.
  for (int volta = 0; volta < 3; ++volta) {
    c->Type("edCd_Medico", "9999999");
    c->Post("edCd_Medico", "exit", Json::object());
    ASSERT_EQ(c->TopForm(), "frmPesq_Profissional");
    c->Click("frmPesq_Profissional.btncancel");
    test::FechaMensagens(*c);
    ASSERT_EQ(c->TopForm(), "frmAgenda_Guias");
    EXPECT_EQ(c->Text("edMedico"), "Médico não Cadastrado !");
  }
  // The specialty by postings at the unit: none gives his own; two open the picker.
  c->Type("edCd_Medico", "0000004");
  // The exit handler is called directly, within the session, to bring the description and the
  // specialty that typing alone does not.
  c->Run([] { frmAgenda_Guias().edCd_MedicoExit(); });
  EXPECT_EQ(c->Text("edCd_Espec"), "004");
  test::Executa(m.dbs.main, "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC) VALUES (1, '0000001', '002')");
  c->Type("edCd_Medico", "0000001");
  c->Run([] { frmAgenda_Guias().edCd_MedicoExit(); });
  ASSERT_EQ(c->TopForm(), "frmEspecialidade_Profissional");
  ASSERT_EQ(c->RowCount("dbgLista"), 2);
  // The row is picked by its code because the order of the picker is not part of the test.
  c->SelectRow("dbgLista", c->Cell("dbgLista", 0, "CD_ESPEC") == "001" ? 0 : 1);
  c->Click("btnok");
  EXPECT_EQ(c->TopForm(), "frmAgenda_Guias");
  EXPECT_EQ(c->Text("edMedico"), "MARINA ALVES PEREIRA");
  EXPECT_EQ(c->Text("edCd_Espec"), "001");
  EXPECT_EQ(c->Text("edEspecialidade"), "CLÍNICO GERAL");
  // The second posting is removed again, otherwise the picker would open each time the helper
  // below goes through the professional's exit.
  test::Executa(m.dbs.main,
                "DELETE FROM UNIDADE_PROF_ESPEC WHERE CD_UNIDADE = 1 AND CD_MEDICO = '0000001' AND "
                "CD_ESPEC = '002'");
  c->Click("btnListar");
  EXPECT_EQ(c->MessageText(), "Informe o tipo de vaga!");
  test::FechaMensagens(*c);
  c->Type("edCd_Tipo_Vaga", "1");
  c->Run([] { frmAgenda_Guias().edCd_Tipo_VagaExit(); });
  EXPECT_EQ(c->Text("edTipo_Vaga"), "CONSULTA");
  c->Click("btnListar");
  ASSERT_FALSE(c->HasMessage()) << c->MessageText();
  std::vector<std::string> dias;
  for (int i = 0; i < c->RowCount("dbgVagas"); ++i) dias.push_back(c->Cell("dbgVagas", i, "DATA"));
  // Of the six days two remain: 10/06 is past, 12/06 is full, 13/06 has the absence and 17/06 is
  // the holiday.
  EXPECT_EQ(dias, (std::vector<std::string>{"11/06/2031", "18/06/2031"}));
  EXPECT_EQ(c->Cell("dbgVagas", 0, "DIA_SEMANA"), "QUA");
  // An empty count is taken as zero, which leaves the 8 places free.
  EXPECT_EQ(c->Cell("dbgVagas", 0, "QTD_DISPONIVEL"), "8");
  EXPECT_FALSE(c->Enabled("edCd_Medico"));
  // F2: the patient's appointments.
  c->Key("dbgVagas", vk::F1 + 1);
  ASSERT_EQ(c->TopForm(), "frmMostra_Paciente_Consulta");
  EXPECT_EQ(c->Text("edPaciente"), "5");
  c->CloseForm("frmMostra_Paciente_Consulta");
  ASSERT_EQ(c->TopForm(), "frmAgenda_Guias");

  // An hour outside the period is refused and nothing is stored.
  c->SelectRow("dbgVagas", 0);
  c->Type("edHora", "11:01");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Hora inválida para a vaga selecionada!\n\nDeve ser entre 07:30:00 e 11:00:00");
  test::FechaMensagens(*c);
  // "Não" stores nothing and closes.
  c->Type("edHora", "11:00");
  // Answers are queued before the click, because the question comes up while the click is still
  // being handled.
  c->AnswerNext(mrNo);
  c->Click("btnSalvar");
  EXPECT_EQ(c->TopForm(), "frmRegulacao");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM AGENDA WHERE ID_GUIA_ENCA = 9401"), "0");

  // Places taken meanwhile: the save tells so, stores nothing and prints nothing.
  auto lista = [&] {
    c->Click("btnAgendar");
    c->Type("edCd_Medico", "0000001");
    c->Run([] { frmAgenda_Guias().edCd_MedicoExit(); });
    c->Type("edCd_Tipo_Vaga", "1");
    c->Run([] { frmAgenda_Guias().edCd_Tipo_VagaExit(); });
    c->Click("btnListar");
    c->SelectRow("dbgVagas", 0);
  };
  lista();
  // The places are filled after the list was loaded: the screen still shows 8 free when the save
  // is asked for. The save therefore has to look at the table again and not trust the grid.
  test::Executa(m.dbs.main, "UPDATE AGENDA_VAGAS SET QTD_AGENDADA = 8 WHERE CD_MEDICO = '0000001' AND DATA = " +
                                DataSQL(hoje) + " AND CD_UNIDADE = 1");
  c->AnswerNext(mrYes);
  c->Click("btnSalvar");
  // The comparison covers the 47 characters of the opening sentence and leaves the rest of the
  // message open.
  EXPECT_EQ(c->MessageText().substr(0, 47), "Foram esgotadas as vagas para o dia selecionado");
  test::FechaMensagens(*c);
  EXPECT_EQ(c->TopForm(), "frmRegulacao");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM AGENDA WHERE ID_GUIA_ENCA = 9401"), "0");
  EXPECT_EQ(test::Um(m.dbs, "SELECT ID_ENCA_STATUS FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA = 9401"), "1");
  EXPECT_TRUE(test::TextoUltimaImpressao(*c).empty());
  // Puts the empty count back, so today is again the first free vacancy for the booking that
  // follows.
  test::Executa(m.dbs.main, "UPDATE AGENDA_VAGAS SET QTD_AGENDADA = NULL WHERE CD_MEDICO = '0000001' AND DATA = " +
                                DataSQL(hoje) + " AND CD_UNIDADE = 1");

  lista();
  c->Type("edHora", "07:30");
  // The answers are used in the order they are queued: the first confirms the booking, the second
  // asks for the printed notice.
  c->AnswerNext(mrYes);  // the confirmation
  c->AnswerNext(mrYes);  // the notice
  c->Click("btnSalvar");
  const std::string aviso = test::TextoUltimaImpressao(*c);
  EXPECT_EQ(c->MessageText(), "Agendamento realizado com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_NE(aviso.find("RAIMUNDO NONATO FERREIRA"), std::string::npos) << aviso;
  EXPECT_NE(aviso.find("11/06/2031"), std::string::npos) << aviso;
  const std::string agenda = test::Um(m.dbs, "SELECT CD_AGENDA FROM AGENDA WHERE ID_GUIA_ENCA = 9401");
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT DATARETORNO || ' ' || HORA || ' ' || CD_MEDICO || ' ' || NMATRICULA FROM AGENDA WHERE "
                     "ID_GUIA_ENCA = 9401"),
            "2031-06-11 07:30:00.0000 0000001 5");
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT ID_ENCA_STATUS || '/' || DATA_AGENDADA || '/' || MEDICO_AGENDADO FROM ENCAMINHAMENTO "
                     "WHERE ID_GUIA_ENCA = 9401"),
            "2/2031-06-11/MARINA ALVES PEREIRA");
  // The booking also creates one attendance sheet, tied to the appointment by its key.
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE AGENDA = " + agenda), "1");
  // The booking counted in the month's scheduled quota and vacancies.
  EXPECT_EQ(contadores(), "1/4.11/1/1");
  // The count was NULL before the booking and must become 1. A plain addition to NULL would stay
  // NULL, so the booking has to start from zero.
  EXPECT_EQ(test::Um(m.dbs, "SELECT QTD_AGENDADA FROM AGENDA_VAGAS WHERE CD_MEDICO = '0000001' AND DATA = " + DataSQL(hoje) +
                                " AND CD_UNIDADE = 1"),
            "1");
  EXPECT_EQ(c->TopForm(), "frmRegulacao");
}

TEST(CotasImpressao, TheMonthsRowsAsTheGridShowsThemSortedByKey) {
  RelogioRegulacao relogio(EncodeDate(2031, 6, 11) + EncodeTime(9, 0, 0));
  test::Modulo m;
  // The setting in cota decides which screen the same menu action opens. The rows go in with the
  // higher key first, so a print in the order of insertion would fail.
  struct Caso {
    const char* cota;
    const char* tela;
    std::vector<const char*> linhas;    // inserted in this order
    std::vector<const char*> esperado;  // in the print, in order
  };
  const Caso casos[] = {
      {"Q",
       "frmSolicitacoes_Cotas_Unidade",
       {"INSERT INTO ENCA_COTAS_UNIDADE (ANO, MES, CD_UNIDADE, QTD_ESTIMADA) VALUES ('2031', '06', 2, 40)",
        "INSERT INTO ENCA_COTAS_UNIDADE (ANO, MES, CD_UNIDADE, QTD_ESTIMADA) VALUES ('2031', '06', 1, 25)"},
       {"Lista de Controle de Cotas", "Competência: 06/2031", "UBS CENTRO", "ESF VILA NOVA"}},
      {"T",
       "frmSolicitacoes_Cotas_Vaga",
       {"INSERT INTO ENCA_COTAS_VAGA (ANO, MES, CD_ENCA_TIPO_VAGA, VLR_ESTIMADO) VALUES ('2031', '06', '03', 900)",
        "INSERT INTO ENCA_COTAS_VAGA (ANO, MES, CD_ENCA_TIPO_VAGA, VLR_ESTIMADO) VALUES ('2031', '06', '01', 500)"},
       {"Lista de Controle de Cotas", "Competência: 06/2031", "ELETIVA", "URGÊNCIA"}},
  };
  // The cases share the database but not the session: a new one is opened after the setting has
  // been changed.
  for (const Caso& k : casos) {
    test::Executa(m.dbs.main, std::string("UPDATE DADOSMUNICIPIOS SET FLG_ENCA_TIPO_COTA = '") + k.cota + "'");
    for (const char* l : k.linhas) test::Executa(m.dbs.main, l);
    auto c = test::SessaoNaUnidade(m);
    ASSERT_FALSE(c->Ended()) << c->EndMessage();
    c->Run([] { MainForm().aclMenu.Find("Ate_Locais_Vagas")->Execute(); });
    ASSERT_EQ(c->TopForm(), k.tela);
    test::FechaMensagens(*c);
    ASSERT_EQ(c->RowCount("dbgCotas"), 2) << k.tela;
    c->Click("btnimprimir");
    const std::string texto = test::TextoUltimaImpressao(*c);
    // Each search starts where the previous text was found, so the texts have to appear in the
    // given order and not merely be present.
    size_t antes = 0;
    for (const char* e : k.esperado) {
      const size_t em = texto.find(e, antes);
      ASSERT_NE(em, std::string::npos) << k.tela << ": " << e << "\n" << texto;
      antes = em;
    }
    // An empty month prints nothing.
    c->Type("edReferencia", "05/2031");
    c->Click("btnAbrir");
    test::FechaMensagens(*c);
    c->Click("btnimprimir");
    EXPECT_TRUE(test::TextoUltimaImpressao(*c).empty()) << k.tela;
  }
}

// The queue's "Listagem" opens the referral list on the queue's patient, unit and
// vacancy type (the period is the list's own today).
TEST(Regulacao, TheListingTakesTheQueuesFilters) {
  RelogioRegulacao relogio(DiaRegulacao() + EncodeTime(9, 0, 0));
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  c->Run([] { MainForm().aclMenu.Find("Cad_Regulacao")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmRegulacao");
  // The filters are set on the form itself, without typing, so the exit handlers are not called
  // for them.
  c->Run([] {
    TfrmRegulacao& f = frmRegulacao();
    f.edNMATRICULA.SetText("163");
    f.edCD_UNIDADE.SetText("1");
    f.edCD_TIPO_VAGA.SetText("2");
  });
  c->Click("btnListagem");
  ASSERT_EQ(c->TopForm(), "frmRel_Encaminhamentos_Solicitacoes") << (c->HasMessage() ? c->MessageText() : "");
  EXPECT_EQ(c->Text("edPaciente"), "163");
  EXPECT_EQ(c->Text("edUNID_SOLIC"), "1");
  EXPECT_EQ(c->Text("edTIPO_VAGA"), "2");
  EXPECT_EQ(c->Text("edDATA_ATE"), FormatDateTime("dd/mm/yyyy", DiaRegulacao()));
}

// The queue searched anew lets its old list go: inside the event the list holds
// only the new answer, the old records are freed after the answer that shows it,
// and searching over and over keeps no old list.
TEST(Regulacao, ASearchedAgainQueueShowsOnlyItsNewAnswer) {
  RelogioRegulacao relogio(DiaRegulacao() + EncodeTime(9, 0, 0));
  test::Modulo m;
  // One block inserts the 150 referrals, numbers 9500 to 9649, dated yesterday and waiting. With
  // 9001 below, the default queue has 151.
  test::Executa(m.dbs.main,
                "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 150) DO BEGIN "
                "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, ID_ENCA_STATUS, "
                "CD_UNIDADE, CD_MEDICO, CD_ENCA_TIPO_VAGA, CD_DESTINO, CD_USUARIO) VALUES (9500 + :I, 5, 163, " +
                    DataSQL(DiaRegulacao() - 1) + ", 1, 2, '0000001', '01', 2, 1); I = I + 1; END END");
  Guia(m, 9001, 163, DiaRegulacao(), 1, 3, 2);
  auto c = test::SessaoNaUnidade(m);
  c->Run([] { MainForm().aclMenu.Find("Cad_Regulacao")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmRegulacao");
  int total = 0;
  c->Run([&] { total = frmRegulacao().cdsLista.RecordCount(); });
  ASSERT_EQ(total, 151);

  size_t entregues = 0;
  std::vector<std::string> vistos;
  // The search and the reading happen inside a single event, before its answer goes out. That is
  // the moment when the old list has been replaced but is still held.
  c->Run([&] {
    TfrmRegulacao& f = frmRegulacao();
    f.edID_GUIA_ENCA.SetText("9001");
    f.btnPesquisaClick();
    entregues = TAnswerScope::Held();
    for (f.cdsLista.First(); !f.cdsLista.Eof(); f.cdsLista.Next())
      vistos.push_back(f.cdsLista.FieldByName("ID_GUIA_ENCA").AsString());
  });
  // One thing is held during the event, the replaced list, and nothing once the answer has gone.
  EXPECT_EQ(entregues, 1u);
  EXPECT_EQ(TAnswerScope::Held(), 0u);
  EXPECT_EQ(vistos, (std::vector<std::string>{"9001"}));
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  EXPECT_EQ(c->Cell("dbgLista", 0, "ID_GUIA_ENCA"), "9001");

  c->Type("edID_GUIA_ENCA", "");
  auto pesquisa = [&] {
    c->Click("btnPesquisa");
    c->Run([&] { total = frmRegulacao().cdsLista.RecordCount(); });
  };
  // Five searches come first so that memory kept after the first uses is already counted in the
  // starting figure.
  for (int i = 0; i < 5; ++i) pesquisa();
  // Bytes in use in the whole process, as glibc counts them. The cast to a signed type lets the
  // difference below be negative when memory was given back.
  const long antes = static_cast<long>(mallinfo2().uordblks);
  // Over 30 searches the limit of 512 KiB allows about 17 KiB for each, some 115 bytes per
  // referral, too little for a kept list.
  for (int i = 0; i < 30; ++i) pesquisa();
  EXPECT_EQ(total, 151);
  EXPECT_EQ(TAnswerScope::Held(), 0u);
  // One list of 151 referrals kept each time would be some MiB.
  EXPECT_LT(static_cast<long>(mallinfo2().uordblks) - antes, 512 * 1024);
}
