// The prescription monitor through the test client: the unit's day by kind, a dose
// confirmed with the clock's moment, a group of three saved whole or not at all, the
// suspension's reason, and the reversal with its production rows, refused without the
// right to delete; the billing of administered doses (the procedure and specialty as a
// table, the unit's settings, the checks before a production row against a table of
// validator answers, the rows saved with the doses).
#include <gtest/gtest.h>

#include <tuple>

#include "documents/administration/f_prescricao_monitor.h"
#include "documents/administration/u_faturamento_prescricao.h"
#include "data/u_mensagens.h"
#include "frame/u_dm_velantrio.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "model/model_teste.h"
#include "programmes/records/f_evolucao_ficha.h"
#include "platform/core/clock.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;

namespace {

// Sheet 9861 on 05/08/2026: group 900 with three pending paracetamol doses at 08:00,
// 14:00 and 20:00, and a blood count given at 07:00 and billed (production 88001).
struct Monitor {
  // Members are built in this order: the clock stands at 11:30 on the sheet's day before the
  // module and session exist, and the session is destroyed first. The fixed moment is what lets
  // the tests expect exact text such as "11:30:00" for a saved dose.
  TestClock relogio{EncodeDate(2026, 8, 5) + EncodeTime(11, 30, 0)};
  Modulo m;
  // The initialiser reads m, so this member has to stay declared below it.
  std::unique_ptr<TestClient> c = SessaoNaUnidade(m);
  std::string u;
  // The unit's code is read from the open session first because the INSERT texts below are built
  // with it. The user is also made professional 0000001; a test that needs another user sets it
  // again before opening the form.
  Monitor() {
    c->Run([&] {
      u = dm().cdsUA.FieldByName("CD_UNIDADE").AsString();
      uMM().Us_Usuario_medico = "0000001";
    });
    // The rows run from parent to child: the sheet, its two prescriptions, the dose already given
    // and that dose's production row. They are executed in this order at the end.
    std::vector<std::string> linhas = {
        "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO) VALUES (" + u +
            ", 9861, '2026-08-05', '06:00', 1, '0000001')",
        "INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, CD_UNIDADE, NFICHA, FLG_TIPO, CADPRO, "
        "QUAN_DOSE, REPETIR, TIPO_INTERVALO, CD_MEDICO) VALUES (9871, 900, " +
            u + ", 9861, 'M', '001.002.001', 1, 3, 'H', '0000001')",
        "INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, CD_UNIDADE, NFICHA, FLG_TIPO, "
        "CD_SERVICO, QUAN_DOSE, REPETIR, TIPO_INTERVALO) VALUES (9872, 901, " +
            u + ", 9861, 'S', 1, 1, 1, 'H')",
        "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, DATA, HORA, CD_SERVICO, "
        "QUAN_DOSE, FLG_OK, DATA_OK, HORA_OK, CD_MEDICO_OK) VALUES (3100, 9872, 901, '2026-08-05', '07:00', 1, 1, 'S', "
        "'2026-08-05', '07:05', '0000001')",
        "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, ID_CRONOGRAMA) VALUES (" + u +
            ", 88001, '2026-08-05', 1, '0202020380', 1, 3100)",
    };
    // The index gives both the key and the hour: i = 0, 1, 2 makes doses 3101, 3102 and 3103 at
    // 8:00, 14:00 and 20:00. The first is written without a leading zero, yet the grid is searched
    // for "08:00", because the column holds a time and not this text.
    for (int i = 0; i < 3; ++i)
      linhas.push_back(
          "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, DATA, "
          "HORA, CADPRO, QUAN_DOSE) VALUES (" +
          std::to_string(3101 + i) + ", 9871, 900, '2026-08-05', '" + std::to_string(8 + 6 * i) + ":00', '001.002.001', 1)");
    for (const std::string& l : linhas) Executa(m.dbs.main, l);
    // Billing settings left in the database would change which rows a save makes, so they are
    // cleared here and a test starts from the defaults plus what it sets through Fat.
    Executa(m.dbs.main, "DELETE FROM USUARIO_PREFERENCIA WHERE TELA = 'FAT_PRESCRICOES'");
  }
  // The unit's billing setting.
  void Fat(const std::string& opcao, const std::string& valor) {
    // The unit's code goes into CD_USUARIO, so the setting belongs to the unit and not to a
    // person. MATCHING makes a second call for the same option replace its value, which the
    // billing test uses to turn REPETIR_FICHA off and on again.
    Executa(m.dbs.main, "UPDATE OR INSERT INTO USUARIO_PREFERENCIA (CD_USUARIO, TELA, OPCAO, VALOR) VALUES (" + u +
                            ", 'FAT_PRESCRICOES', '" + opcao + "', '" + valor + "') MATCHING (CD_USUARIO, TELA, OPCAO)");
  }
  // Gives the number of production rows of a dose, a bar, then the rows joined by semicolons. A
  // dose without rows gives "0|", since LIST over nothing is null and COALESCE empties it. A null
  // in a joined column makes that row's text null, so the row is counted but not listed.
  std::string Producao(int id) {
    return test::Um(m.dbs,
                    "SELECT COUNT(*) || '|' || COALESCE(LIST(CD_PROCED || ',' || CD_ESPEC || ',' || CD_MEDICO || ',' || "
                    "FLG_ORIGEM || ',' || NFICHA || ',' || NMATRICULA || ',' || CAST(DATA AS VARCHAR(10)), ';'), '') "
                    "FROM PRODUCAO WHERE ID_CRONOGRAMA = " +
                        std::to_string(id));
  }
  // Opens the confirmation page for the pending dose at that hour. Nothing is written until the
  // test clicks btnSalvar.
  void Confirma(const std::string& hora) {
    c->SelectRow("dbgPRESCRICAO", Linha("dbgPRESCRICAO", hora));
    c->Click("btnConfirmar");
  }
  // Opens the monitor through the screen registry, inside the session. Tests write their settings
  // and triggers before this call, and the billing test closes the form and calls it again after
  // changing a setting.
  void Abre() {
    c->Run([] { AbreTela(TPedidoTela{"Ate_Prescricao", "frmMonitor_Prescricao", 0}); });
  }
  // Reads the dose from the database and not from the grid, so it shows what was really committed.
  // A pending dose gives "-||" and one confirmed by the test clock "S|2026-08-05|11:30:00"; LEFT
  // cuts the time's fraction of a second.
  std::string Estado(int id) {
    return test::Um(m.dbs,
                    "SELECT COALESCE(FLG_OK, '-') || '|' || COALESCE(CAST(DATA_OK AS VARCHAR(10)), '') || '|' || "
                    "COALESCE(LEFT(CAST(HORA_OK AS VARCHAR(13)), 8), '') FROM FICHAATENDIMENTO_CRONOGRAMA WHERE "
                    "ID_CRONOGRAMA = " +
                        std::to_string(id));
  }
  // Finds the row whose time begins with the given text, so "08:00" also matches "08:00:00". The
  // two grids name their time column differently, hence the choice by grid. No match gives -1,
  // which a test must not take for a row.
  int Linha(const char* grade, const std::string& hora) {
    for (int i = 0; i < c->RowCount(grade); ++i)
      if (c->Cell(grade, i, grade == std::string("dbgGeral") ? "HORA" : "HORA_PREV").rfind(hora, 0) == 0) return i;
    return -1;
  }
};

}  // namespace

// Walks the plain path: list, filters, confirmation and print. The counts follow from the
// fixture's three pending doses and one dose given.
TEST(MonitorPrescricao, TheDayByKindAndADoseConfirmedAtTheClocksMoment) {
  Monitor k;
  k.Abre();
  TestClient& c = *k.c;
  ASSERT_EQ(c.TopForm(), "frmMonitor_Prescricao");
  c.Type("mcData", "05/08/2026");
  EXPECT_EQ(c.RowCount("dbgPRESCRICAO"), 3);  // the pending doses of the day
  // The second page holds the dose already given, 3100, and its tick comes from production row
  // 88001.
  c.ChooseTab("pgcVisualizar", 1);
  EXPECT_EQ(c.RowCount("dbgGeral"), 1);
  EXPECT_EQ(c.Cell("dbgGeral", 0, "NPRODUCAO"), "☑");
  c.ChooseTab("pgcVisualizar", 0);
  c.Check("mniFiltro_Servicos", true);
  EXPECT_EQ(c.RowCount("dbgPRESCRICAO"), 0);  // the service was given already
  // The two kinds exclude each other: checking medicines has to clear the services filter, or the
  // list would stay empty.
  c.Check("mniFiltro_Medicamentos", true);
  EXPECT_FALSE(c.Checked("mniFiltro_Servicos"));
  EXPECT_EQ(c.RowCount("dbgPRESCRICAO"), 3);
  // The row is looked up again because the filters have just rebuilt the list.
  c.SelectRow("dbgPRESCRICAO", k.Linha("dbgPRESCRICAO", "08:00"));
  c.Click("btnConfirmar");
  ASSERT_TRUE(c.Visible("dbmOBSERVACAO_OK"));
  // The professional is filled in from the session's user without being typed.
  EXPECT_EQ(c.Text("dbeCD_MEDICO_OK"), "0000001");
  c.Type("dbmOBSERVACAO_OK", "Sem intercorrências");
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_EQ(k.Estado(3101), "S|2026-08-05|11:30:00");
  // The confirmed dose leaves the pending list, so three rows become two.
  EXPECT_EQ(c.RowCount("dbgPRESCRICAO"), 2);
  // The print takes the list as it shows: the two pending doses.
  c.Click("btnImprimir");
  ASSERT_EQ(c.TopForm(), "frmImpressao");
  // Starting at -1 keeps a count that was not taken apart from an empty print.
  int impressas = -1;
  c.Run([&] { impressas = frmMonitor_Prescricao().cdsImp.RecordCount(); });
  EXPECT_EQ(impressas, 2);
  c.Click("frmImpressao.btnSair");
  c.Click("btnSair");
}

TEST(MonitorPrescricao, AGroupIsSavedWholeOrNotAtAll) {
  Monitor k;
  // The third dose refuses its change: the whole group stays pending.
  Executa(k.m.dbs.main, "CREATE EXCEPTION E_TESTE_DOSE 'dose recusada'");
  // The trigger refuses just the update that sets FLG_OK on 3103. Doses 3101 and 3102 pass it, so
  // they show whether their changes are undone together with the failed one.
  Executa(k.m.dbs.main,
          "CREATE TRIGGER T_TESTE_DOSE FOR FICHAATENDIMENTO_CRONOGRAMA BEFORE UPDATE AS BEGIN IF (NEW.ID_CRONOGRAMA = 3103 "
          "AND NEW.FLG_OK IS NOT NULL) THEN EXCEPTION E_TESTE_DOSE; END");
  k.Abre();
  TestClient& c = *k.c;
  c.Type("mcData", "05/08/2026");
  c.SelectRow("dbgPRESCRICAO", k.Linha("dbgPRESCRICAO", "08:00"));
  c.Run([] { frmMonitor_Prescricao().Agrupa(false); });
  // The ungroup button is the visible sign that the grouping took effect; without it the save
  // below would test a single dose.
  ASSERT_TRUE(c.Visible("btnDesagrupar"));
  c.Click("btnConfirmar");
  c.Click("btnSalvar");
  EXPECT_TRUE(c.HasMessage());
  FechaMensagens(c);
  // Not even the doses the trigger let through may keep a flag, date or time.
  for (int id : {3101, 3102, 3103}) EXPECT_EQ(k.Estado(id), "-||") << id;
  EXPECT_EQ(c.TopForm(), "frmMonitor_Prescricao");
  // Without the refusal the three are confirmed together.
  Executa(k.m.dbs.main, "DROP TRIGGER T_TESTE_DOSE");
  // The save is clicked again without selecting or confirming anew, so the refused attempt must
  // have left the group and its page ready for another try.
  c.Click("btnSalvar");
  FechaMensagens(c);
  for (int id : {3101, 3102, 3103}) EXPECT_EQ(k.Estado(id), "S|2026-08-05|11:30:00") << id;
}

TEST(MonitorPrescricao, SuspensionNeedsItsReasonAndReversalRemovesTheBillingWithTheRight) {
  Monitor k;
  k.Abre();
  TestClient& c = *k.c;
  c.Type("mcData", "05/08/2026");
  c.SelectRow("dbgPRESCRICAO", k.Linha("dbgPRESCRICAO", "14:00"));
  c.Click("btnSuspender");
  c.Click("btnSalvar");
  EXPECT_EQ(c.MessageText(), "Informe o motivo da suspensão!");
  FechaMensagens(c);
  // The refusal comes before any write, so the dose is still pending.
  EXPECT_EQ(k.Estado(3102), "-||");
  c.Type("dbmOBSERVACAO_SUSP", "Paciente recusou");
  c.Click("btnSalvar");
  FechaMensagens(c);
  // The reason is read directly, as Estado covers only the confirmation's columns. A suspended
  // dose carries "X" where a confirmed one carries "S".
  EXPECT_EQ(test::Um(k.m.dbs,
                     "SELECT FLG_OK || '|' || OBSERVACAO_SUSP FROM FICHAATENDIMENTO_CRONOGRAMA WHERE "
                     "ID_CRONOGRAMA = 3102"),
            "X|Paciente recusou");
  // A user whose rights leave out deleting on the monitor cannot reverse.
  c.ChooseTab("pgcVisualizar", 1);
  const int servico = k.Linha("dbgGeral", "07:00");
  // A missing row would be -1, and the key press below would then prove nothing about the right.
  ASSERT_GE(servico, 0);
  // Inserting and changing stay allowed and only EXC is "N", so the refusal can come from the
  // right to delete alone. The form stays open during this change and the next one, so the right
  // has to be read when the key is pressed.
  Executa(k.m.dbs.main,
          "UPDATE OR INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, "
          "'Ate_Prescricao', 'VEL', 'S', 'S', 'N') MATCHING (CODIGO, OPCAO)");
  c.SelectRow("dbgGeral", servico);
  // Function key codes are consecutive, so F1 + 7 is F8, the key that asks for the reversal.
  c.Key("dbgGeral", vk::F1 + 7);
  EXPECT_EQ(c.MessageText(), "Você não tem permissão para estornar prescrições!");
  FechaMensagens(c);
  EXPECT_EQ(test::Um(k.m.dbs, "SELECT COUNT(*) FROM PRODUCAO WHERE ID_CRONOGRAMA = 3100"), "1");
  // With the right: the production rows and the state go together.
  Executa(k.m.dbs.main, "UPDATE PERMISSAO SET EXC = 'S' WHERE CODIGO = 1 AND OPCAO = 'Ate_Prescricao'");
  c.SelectRow("dbgGeral", k.Linha("dbgGeral", "07:00"));
  // The answer is queued before the key, because the confirmation question is asked while the key
  // is being handled.
  c.AnswerNext(mrYes);
  c.Key("dbgGeral", vk::F1 + 7);
  FechaMensagens(c);
  EXPECT_EQ(test::Um(k.m.dbs, "SELECT COUNT(*) FROM PRODUCAO WHERE ID_CRONOGRAMA = 3100"), "0");
  // The reversal clears the date and time as well as the flag, which puts the dose back exactly as
  // pending.
  EXPECT_EQ(k.Estado(3100), "-||");
}

TEST(MonitorPrescricao, ProcedureAndSpecialtyOfADose) {
  TParametrosFatPrescricao padrao;
  // Four copies of the defaults, with one setting changed in each, so a differing result points to
  // that setting.
  TParametrosFatPrescricao semMed = padrao, semServ = padrao, semProc = padrao, semEspec = padrao;
  semMed.Medicamentos = false;
  semServ.Servicos = false;
  semProc.ProcMedicamento = "";
  semEspec.EspecPadrao = "";
  // The first four texts are the inputs and the last two the expected answers. A medicine's own
  // procedure wins over the default and is billed even with medicines off, while a service with
  // services off gets none. The specialty is the one given on the confirmation, such as "002",
  // then the default "091", and the service's "010" only when the default is empty.
  struct Caso {
    const char* nome;
    // Held by reference, so the settings above have to outlive the table; they are locals of the
    // same test.
    const TParametrosFatPrescricao& p;
    std::string cadpro, proced, especServ, especOk, procedimento, especialidade;
  } casos[] = {
      {"medicamento com procedimento", padrao, "001.002.001", "0301100020", "", "", "0301100020", "091"},
      {"medicamento sem procedimento", padrao, "001.002.001", "", "", "002", "0301100012", "002"},
      {"medicamento, padrão vazio", semProc, "001.002.001", "", "", "", "0301100012", "091"},
      {"medicamento sem faturar", semMed, "001.002.001", "", "", "", "", "091"},
      {"medicamento sem faturar, com procedimento", semMed, "001.002.001", "0301100020", "", "", "0301100020", "091"},
      {"serviço", padrao, "", "0202020380", "010", "", "0202020380", "091"},
      {"serviço sem especialidade padrão", semEspec, "", "0202020380", "010", "", "0202020380", "010"},
      {"serviço sem faturar", semServ, "", "0202020380", "010", "", "", "091"},
      {"serviço sem procedimento", padrao, "", "", "010", "", "", "091"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    const TFaturamentoDose f = FaturamentoDose(k.p, k.cadpro, k.proced, k.especServ, k.especOk);
    EXPECT_EQ(f.Procedimento, k.procedimento);
    EXPECT_EQ(f.Especialidade, k.especialidade);
  }
  TParametrosFatPrescricao umaVez = padrao;
  // With both repetitions off, finding the procedure in either list is enough to refuse it, as the
  // two one-list calls below show; other procedures in the lists do not matter.
  umaVez.RepetirFicha = umaVez.RepetirAto = false;
  EXPECT_TRUE(FaturaProcedimento(padrao, "P", {"P"}, {"P"}));
  EXPECT_FALSE(FaturaProcedimento(umaVez, "P", {"P"}, {}));
  EXPECT_FALSE(FaturaProcedimento(umaVez, "P", {}, {"P"}));
  EXPECT_TRUE(FaturaProcedimento(umaVez, "P", {"Q"}, {"Q"}));
  // An empty procedure is refused even when repetition is allowed and both lists are empty.
  EXPECT_FALSE(FaturaProcedimento(padrao, "", {}, {}));
  EXPECT_TRUE(padrao.Aplica(0));
  EXPECT_FALSE(padrao.Aplica(1));
  // The fields not named keep their defaults, so this differs from padrao just by having both
  // kinds off, and then even Aplica(0) is false.
  const TParametrosFatPrescricao nada{.Medicamentos = false, .Servicos = false};
  EXPECT_FALSE(nada.Aplica(0));
}

TEST(MonitorPrescricao, AConfirmedDoseIsBilledInItsOwnSaveByTheUnitsSettings) {
  Monitor k;
  k.Fat("MED_PROC_PADRAO", "0301100012");
  k.Abre();
  TestClient& c = *k.c;
  c.Type("mcData", "05/08/2026");
  k.Confirma("08:00");
  ASSERT_TRUE(c.Visible("dbmOBSERVACAO_OK"));
  // The billing tab shows the row prepared in memory. The database is checked before the save to
  // prove that looking at the tab writes nothing.
  c.ChooseTab("pgcConfirmar", 1);
  ASSERT_EQ(c.RowCount("dbgProducao"), 1) << c.MessageText();
  EXPECT_EQ(c.Cell("dbgProducao", 0, "CD_PROCED"), "0301100012");
  EXPECT_EQ(k.Producao(3101), "0|");  // nothing before the save
  c.Click("btnSalvar");
  EXPECT_FALSE(c.HasMessage()) << c.MessageText();
  EXPECT_EQ(k.Estado(3101), "S|2026-08-05|11:30:00");
  EXPECT_EQ(k.Producao(3101), "1|0301100012,001,0000001,M,9861,1,2026-08-05");
  EXPECT_EQ(test::Um(k.m.dbs, "SELECT CD_UNIDADE || '|' || QTD FROM PRODUCAO WHERE ID_CRONOGRAMA = 3101"), k.u + "|1");
  // The log is a separate database, and saving one production row must leave one entry there.
  EXPECT_EQ(Coluna(k.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'PRODUCAO'").front(), "1");
  // The sheet already bills the procedure and may not bill it again: the dose is
  // confirmed without a row.
  k.Fat("REPETIR_FICHA", "FALSE");
  // The form is closed and opened again so that the changed setting is in force for the next dose.
  c.Run([] { frmMonitor_Prescricao().Close(); });
  k.Abre();
  c.Type("mcData", "05/08/2026");
  k.Confirma("14:00");
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_EQ(k.Estado(3102), "S|2026-08-05|11:30:00");
  // Dose 3101 was billed on this sheet with the same procedure, so 3102 is confirmed but adds no
  // row.
  EXPECT_EQ(k.Producao(3102), "0|");
  // Medicines not billed.
  k.Fat("REPETIR_FICHA", "TRUE");
  // Repetition was allowed again just before, so the missing row of 3103 can only come from this
  // setting.
  k.Fat("MEDICAMENTOS", "FALSE");
  c.Run([] { frmMonitor_Prescricao().Close(); });
  k.Abre();
  c.Type("mcData", "05/08/2026");
  k.Confirma("20:00");
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_EQ(k.Estado(3103), "S|2026-08-05|11:30:00");
  EXPECT_EQ(k.Producao(3103), "0|");
}

TEST(MonitorPrescricao, AGroupBillsEveryDoseInOneTransactionOrOnceWithoutRepetition) {
  // A new Monitor in each pass gives back three pending doses and clears the setting of the pass
  // before.
  for (const bool repete : {true, false}) {
    SCOPED_TRACE(repete ? "Repetir_Ato" : "sem Repetir_Ato");
    Monitor k;
    k.Fat("REPETIR_ATO", repete ? "TRUE" : "FALSE");
    Executa(k.m.dbs.main, "CREATE EXCEPTION E_TESTE_DOSE 'dose recusada'");
    Executa(k.m.dbs.main,
            "CREATE TRIGGER T_TESTE_DOSE FOR FICHAATENDIMENTO_CRONOGRAMA BEFORE UPDATE AS BEGIN IF (NEW.ID_CRONOGRAMA = "
            "3103 AND NEW.FLG_OK IS NOT NULL) THEN EXCEPTION E_TESTE_DOSE; END");
    k.Abre();
    TestClient& c = *k.c;
    c.Type("mcData", "05/08/2026");
    c.SelectRow("dbgPRESCRICAO", k.Linha("dbgPRESCRICAO", "08:00"));
    c.Run([] { frmMonitor_Prescricao().Agrupa(false); });
    c.Click("btnConfirmar");
    c.ChooseTab("pgcConfirmar", 1);
    // The three doses share one procedure: with repetition each gets its row, without it the group
    // gets a single one.
    EXPECT_EQ(c.RowCount("dbgProducao"), repete ? 3 : 1) << c.MessageText();
    c.Click("btnSalvar");
    EXPECT_TRUE(c.HasMessage());
    FechaMensagens(c);
    // The production rows share the doses' transaction, so the refusal of 3103 must leave none
    // behind, not even for the doses that passed.
    EXPECT_EQ(test::Um(k.m.dbs, "SELECT COUNT(*) FROM PRODUCAO WHERE ID_CRONOGRAMA IN (3101, 3102, 3103)"), "0");
    for (int id : {3101, 3102, 3103}) EXPECT_EQ(k.Estado(id), "-||") << id;
    Executa(k.m.dbs.main, "DROP TRIGGER T_TESTE_DOSE");
    c.Click("btnSalvar");
    FechaMensagens(c);
    for (int id : {3101, 3102, 3103}) EXPECT_EQ(k.Estado(id), "S|2026-08-05|11:30:00") << id;
    // Without repetition one row serves the group, although the three doses were confirmed just
    // above.
    EXPECT_EQ(test::Um(k.m.dbs, "SELECT COUNT(*) FROM PRODUCAO WHERE ID_CRONOGRAMA IN (3101, 3102, 3103)"),
              repete ? "3" : "1");
  }
}

namespace {
// The billing area's rules as the test sets them.
struct ValidacaoTeste : TdmVel::TValidacaoProcedimento {
  // These defaults let a row through: the first two checks agree and the procedure is not a PSI
  // one. A test flips one of them to provoke a given refusal.
  bool procedimento = true, servClass = true, psi = false;
  bool Validar_Procedimento(const std::string&, const std::string&, const std::string&, const std::string&,
                            const std::string&, const std::string&, const std::string&, const std::string&) override {
    // A refusing check shows its own message and returns false, so the message the test reads is
    // the one set here. The PSI check below shows none; its text comes from the code that asks it.
    if (!procedimento) MensagemIcone("Procedimento incompatível com o CBO!", mtInformation);
    return procedimento;
  }
  bool Validar_Proc_Serv_Class(const std::string&, const std::string&, const std::string&) override {
    if (!servClass) MensagemIcone("Serviço/Classificação incompatível!", mtInformation);
    return servClass;
  }
  // Answers yes for register "AA" alone, so other registers asked about are not mistaken for PSI.
  bool Validar_Proc_Registro(const std::string&, const std::string& r) override { return psi && r == "AA"; }
};
}  // namespace

TEST(MonitorPrescricao, ARefusedProductionRowStopsTheSaveWithItsMessage) {
  // Each of the three cases makes a different check refuse and names the message expected from it.
  // In the PSI case the first two answer yes, so the save gets as far as the third.
  struct Caso {
    const char* nome;
    bool procedimento, servClass, psi;
    const char* mensagem;
  } casos[] = {
      {"regra nacional", false, true, false, "Procedimento incompatível com o CBO!"},
      {"serviço e classificação", true, false, false, "Serviço/Classificação incompatível!"},
      {"instrumento PSI", true, true, true,
       "Este tipo de procedimento (PSI) só pode ser lançado para o profissional da ficha!"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Monitor k;
    ValidacaoTeste* v = nullptr;
    k.c->Run([&] {
      auto p = std::make_unique<ValidacaoTeste>();
      // The plain pointer is taken before the move, which leaves p empty. The data module owns the
      // object from then on, and v stays usable only while that object is installed.
      v = p.get();
      dmVel().Validacao = std::move(p);
    });
    // The installed object is changed in place, so its answers apply to checks made after this
    // point.
    v->procedimento = caso.procedimento;
    v->servClass = caso.servClass;
    v->psi = caso.psi;
    k.Abre();
    TestClient& c = *k.c;
    c.Type("mcData", "05/08/2026");
    k.Confirma("08:00");
    c.Type("dbmOBSERVACAO_OK", "Dose administrada");
    c.Click("btnSalvar");
    EXPECT_EQ(c.MessageText(), caso.mensagem);
    FechaMensagens(c);
    EXPECT_EQ(k.Estado(3101), "-||");
    EXPECT_EQ(k.Producao(3101), "0|");
    // The typed note has to survive the refusal, so the user can correct the billing and save
    // without writing it again.
    EXPECT_EQ(c.Text("dbmOBSERVACAO_OK"), "Dose administrada");
    // The rules answer yes now: the billing tab makes the row again and the save takes both.
    v->procedimento = v->servClass = true;
    v->psi = false;
    // The row is made again under the new answers before the second save.
    c.Click("btnAtualizarFat");
    c.Click("btnSalvar");
    EXPECT_FALSE(c.HasMessage()) << c.MessageText();
    EXPECT_EQ(k.Estado(3101), "S|2026-08-05|11:30:00");
    // The first two characters are the count and the bar, so this asks for one row whatever its
    // contents.
    EXPECT_EQ(k.Producao(3101).substr(0, 2), "1|");
  }
}

// A double click on a dose of either page shows its sheet's evolutions for review;
// a day without doses says so instead.
TEST(MonitorPrescricao, ADoubleClickOnADoseShowsItsSheetsEvolutions) {
  Monitor k;
  k.Abre();
  TestClient& c = *k.c;
  // The day before has no doses, which gives the double click an empty grid.
  c.Type("mcData", "04/08/2026");
  ASSERT_EQ(c.RowCount("dbgPRESCRICAO"), 0);
  c.DblClick("dbgPRESCRICAO");
  EXPECT_EQ(c.MessageText(), "Primeiro localize uma prescrição!");
  FechaMensagens(c);
  EXPECT_EQ(c.TopForm(), "frmMonitor_Prescricao");
  c.Type("mcData", "05/08/2026");
  // One pending dose and one already given, each with its page and grid, so both double clicks are
  // covered by the same steps.
  for (auto [pagina, grade, hora] : {std::tuple{0, "dbgPRESCRICAO", "14:00"}, std::tuple{1, "dbgGeral", "07:00"}}) {
    SCOPED_TRACE(grade);
    c.ChooseTab("pgcVisualizar", pagina);
    c.SelectRow(grade, k.Linha(grade, hora));
    c.DblClick(grade);
    ASSERT_EQ(c.TopForm(), "frmEvolucao_Ficha") << c.MessageText();
    // The starting values differ from the expected 9861 and 2, so a form that was not read cannot
    // pass.
    int ficha = 0, tag = -1;
    c.Run([&] {
      ficha = frmEvolucao_Ficha().NFICHA;
      tag = frmEvolucao_Ficha().Tag;
    });
    EXPECT_EQ(ficha, 9861);
    EXPECT_EQ(tag, 2);
    // Closing brings the monitor back on top, where the second pass has to start.
    c.CloseForm("frmEvolucao_Ficha");
    FechaMensagens(c);
    ASSERT_EQ(c.TopForm(), "frmMonitor_Prescricao");
  }
}

// A dose scheduled earlier but written later: the list and its print show the day in
// time order all the same.
TEST(MonitorPrescricao, TheListAndItsPrintKeepTheDosesInTimeOrder) {
  Monitor k;
  // Dose 3110 has the highest key and the earliest hour, so a list in key order would show it last
  // instead of first.
  Executa(k.m.dbs.main,
          "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, DATA, HORA, CADPRO, "
          "QUAN_DOSE) VALUES (3110, 9871, 900, '2026-08-05', '06:00', '001.002.001', 1)");
  k.Abre();
  TestClient& c = *k.c;
  c.Type("mcData", "05/08/2026");
  std::vector<std::string> horas;
  // The times are cut to hours and minutes here and in the print, so the two lists can be compared
  // as text.
  for (int i = 0; i < c.RowCount("dbgPRESCRICAO"); ++i)
    horas.push_back(c.Cell("dbgPRESCRICAO", i, "HORA_PREV").substr(0, 5));
  EXPECT_EQ(horas, (std::vector<std::string>{"06:00", "08:00", "14:00", "20:00"}));
  c.Click("btnImprimir");
  ASSERT_EQ(c.TopForm(), "frmImpressao");
  std::vector<std::string> impressas;
  c.Run([&] {
    // The print's own dataset is walked from first to last, as the order of its records is what
    // matters.
    TClientDataSet& d = frmMonitor_Prescricao().cdsImp;
    for (d.First(); !d.Eof(); d.Next()) impressas.push_back(d.FieldByName("HORA").AsString().substr(0, 5));
  });
  EXPECT_EQ(impressas, horas);
  c.Click("frmImpressao.btnSair");
}

// The pages show the dose read only, take the moments through "99:99:99" and search the
// professionals: the unit's postings under the posting check, else the professionals.
TEST(MonitorPrescricao, TheConfirmationAndSuspensionPagesShowTheDoseAndSearchTheProfessional) {
  Monitor k;
  // An empty professional makes the user one who may name others; with the fixture's 0000001 the
  // search buttons would be disabled.
  k.c->Run([] { uMM().Us_Usuario_medico = ""; });
  k.Abre();
  TestClient& c = *k.c;
  c.Type("mcData", "05/08/2026");
  k.Confirma("14:00");
  ASSERT_TRUE(c.Visible("dbeDISC1"));
  EXPECT_FALSE(c.Text("dbeDISC1").empty());
  EXPECT_EQ(c.Text("dbeHORA").rfind("14:00", 0), 0u) << c.Text("dbeHORA");
  EXPECT_EQ(c.Text("dbeDATA"), "05/08/2026");
  for (const char* e : {"dbeDISC1", "dbeUNID1", "dbeQUAN_DOSE", "dbeUNIDADE", "dbeDATA", "dbeHORA"})
    EXPECT_TRUE(c.ReadOnly(e)) << e;
  EXPECT_FALSE(c.ReadOnly("dbeCD_MEDICO_OK"));
  std::vector<std::string> rotulos;
  for (const char* l :
       {"lblMedicamentoOk", "lblQuantidadeOk", "lblPrevisaoOk", "lblDataOk", "lblMedicoOk", "lblEspecOk", "lblRelatoOk"})
    rotulos.push_back(c.Text(l));
  EXPECT_EQ(rotulos, (std::vector<std::string>{"Medicamento/Serviço", "Quantidade", "Previsão", "Horário Confirmação",
                                               "Profissional Administração", "Espec.", "Relato/Observação"}));
  std::string mascaras;
  c.Run([&] {
    mascaras = frmMonitor_Prescricao().dbeHORA_OK.EditMask() + "|" + frmMonitor_Prescricao().dbeHORA_SUSP.EditMask();
  });
  EXPECT_EQ(mascaras, "99:99:99|99:99:99");
  // Switching the posting check between clicks must be enough to change which search opens,
  // without reopening the page.
  for (bool lotacao : {false, true}) {
    c.Run([&] { dmVel().vValidarLotacao = lotacao; });
    c.Click("btnPesqMedicoOk");
    EXPECT_EQ(c.TopForm(), lotacao ? "frmPesq_Lotacao" : "frmPesq_Profissional");
    c.Click(c.TopForm() + ".btncancel");
    FechaMensagens(c);
  }
  c.Click("btnPesqEspecOk");
  // Any form other than the monitor is accepted, and the cancel below goes to whichever one is on
  // top.
  EXPECT_NE(c.TopForm(), "frmMonitor_Prescricao");  // the specialty search
  c.Click(c.TopForm() + ".btncancel");
  FechaMensagens(c);
  // Leaving without saving keeps the 14:00 dose pending and returns to the list for the
  // suspension.
  c.Click("btnCancelar");
  c.SelectRow("dbgPRESCRICAO", k.Linha("dbgPRESCRICAO", "20:00"));
  c.Click("btnSuspender");
  ASSERT_TRUE(c.Visible("dbeDISC1_SUSP"));
  EXPECT_EQ(c.Text("dbeHORA_SUSP_PREV").rfind("20:00", 0), 0u);
  EXPECT_EQ(c.Text("lblMotivo"), "Motivo Suspensão");
  EXPECT_EQ(c.Text("lblMedicoSusp"), "Profissional Suspensão");
  c.Click("btnPesqMedicoSusp");
  // The loop above left the posting check on, and the suspension's search still opens the
  // professionals.
  EXPECT_EQ(c.TopForm(), "frmPesq_Profissional");
  c.Click(c.TopForm() + ".btncancel");
  FechaMensagens(c);
  c.Click("btnCancelar");
}

// A professional confirms and suspends only in his own name: the professional
// searches are off for him and the save refuses another professional on the dose,
// whatever the page sent; a user who is no professional names whom he likes.
TEST(MonitorPrescricao, AProfessionalConfirmsAndSuspendsOnlyInHisOwnName) {
  // An empty usuario is a user who is no professional; medico is the name put on the dose, and
  // grava tells whether the save should be accepted.
  struct Caso {
    const char* usuario;
    bool suspende;
    const char* medico;
    bool grava;
  };
  const Caso casos[] = {
      {"0000001", false, "0000002", false}, {"0000001", true, "0000002", false}, {"0000001", false, "0000001", true},
      {"0000001", true, "0000001", true},   {"", false, "0000002", true},        {"", true, "0000002", true},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.usuario) + (k.suspende ? " suspende " : " confirma ") + k.medico);
    Monitor m;
    m.Fat("Medicamentos", "FALSE");
    m.Fat("Servicos", "FALSE");
    // Replaces the fixture's professional before the form opens, since the state of the search
    // buttons depends on it.
    m.c->Run([&] { uMM().Us_Usuario_medico = k.usuario; });
    m.Abre();
    TestClient& c = *m.c;
    c.Type("mcData", "05/08/2026");
    c.SelectRow("dbgPRESCRICAO", m.Linha("dbgPRESCRICAO", "08:00"));
    c.Click(k.suspende ? "btnSuspender" : "btnConfirmar");
    const char* busca = k.suspende ? "btnPesqMedicoSusp" : "btnPesqMedicoOk";
    const bool profissional = *k.usuario != '\0';
    EXPECT_EQ(c.Enabled(busca), !profissional);
    if (profissional) {
      // The test client refuses to click a disabled button, so the exception confirms that the
      // search cannot be reached.
      EXPECT_THROW(c.Click(busca), TestClientError);
    }
    const char* campo = k.suspende ? "CD_MEDICO_SUSP" : "CD_MEDICO_OK";
    // The name is written straight into the dataset, passing by the page's controls. This leaves
    // the save's own check as the one thing that can stop another professional's name.
    c.Run([&] { dmVel().cdsPreCro.FieldByName(campo).SetAsString(k.medico); });
    // Without a reason the suspension would be stopped by that message and the check on the name
    // would not be seen.
    if (k.suspende) c.Type("dbmOBSERVACAO_SUSP", "Paciente recusou");
    c.Click("btnSalvar");
    if (!k.grava) {
      EXPECT_EQ(c.MessageText(), "Não é permitido confirmar ou suspender em nome de outro profissional!");
      // After the refusal the page is still open, so the name can be corrected.
      EXPECT_TRUE(c.Visible(k.suspende ? "dbmOBSERVACAO_SUSP" : "dbmOBSERVACAO_OK"));
    }
    FechaMensagens(c);
    // An accepted case gives, for example, "X|0000002" for a suspension. A refused one gives "-|":
    // neither the flag nor the other professional's name may reach the database.
    EXPECT_EQ(test::Um(m.m.dbs, std::string("SELECT COALESCE(FLG_OK, '-') || '|' || COALESCE(") + campo +
                                    ", '') FROM FICHAATENDIMENTO_CRONOGRAMA WHERE ID_CRONOGRAMA = 3101"),
              k.grava ? std::string(k.suspende ? "X|" : "S|") + k.medico : std::string("-|"));
  }
}
