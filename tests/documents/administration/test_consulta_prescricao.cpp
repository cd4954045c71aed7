// The consulting room's editor of prescriptions for administration, opened as the
// consultation screens open it (cdsPos on the sheet, cdsFAPre with the sheet's
// prescriptions): two medicines and a service generated and saved in one transaction,
// the generation's checks leaving everything as it was, a conditional dose, a model
// that skips what the sheet already has, the services picker, a failed save that keeps
// the editor open and Cancelar.
#include <gtest/gtest.h>

#include "documents/administration/f_atribui_servico.h"
#include "documents/administration/f_consulta_prescricao.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "model/model_teste.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_prescricao.h"
#include "platform/core/clock.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;

namespace {

// COUNT(*) gives one row even when nothing matches, so front() has a value and stoi gets a number.
// The log is read from a connection of its own, m.dbs.log, and the count covers the whole table
// name, not one sheet. The name is spliced into the SQL, so pass literals only.
int Logs(const Modulo& m, const std::string& tabela) {
  return std::stoi(Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = '" + tabela + "'").front());
}

// Member order matters: m must exist before c, whose initializer takes it, and the session goes
// away before the module does. The clock stands at 31/05/2026 20:00, the moment the expected first
// doses carry, so moving it changes the expected texts of these tests.
struct Consulta {
  TestClock relogio{EncodeDate(2026, 5, 31) + EncodeTime(20, 0, 0)};
  Modulo m;
  std::unique_ptr<TestClient> c = SessaoNaUnidade(m);
  std::string u;
  static constexpr int kFicha = 9811;
  Consulta() {
    // The unit's code is read inside Run, where dm() is the session's own, and kept in u because
    // the SQL built outside the session needs it too.
    c->Run([&] {
      u = dm().cdsUA.FieldByName("CD_UNIDADE").AsString();
      uMM().Us_Usuario_medico = "0000001";
    });
    // The sheet must exist before Abre opens cdsPos on it. Its number is written out here and in
    // the tests' queries, so a change to kFicha alone would leave them looking at another sheet.
    Executa(m.dbs.main,
            "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO) "
            "VALUES (" +
                u + ", 9811, '2026-05-31', '19:00', 1, '001', '0000001')");
  }
  // Can be called again on the same fixture: both datasets are closed, given their SQL, bound and
  // reopened, so the editor starts from what the database holds at that moment. Rows a test wants
  // the editor to see on the sheet must be inserted before this call.
  void Abre() {
    c->Run([&] {
      TdmVel& v = dmVel();
      v.cdsPos.Close();
      v.cdsPos.SetCommandText(TFichaatendimento.Get_SQL(2));
      v.cdsPos.Params.ParamByName("CD_UNIDADE").SetAsString(u);
      v.cdsPos.Params.ParamByName("NFICHA").SetAsInteger(kFicha);
      v.cdsPos.Open();
      v.cdsFAPre.Close();
      v.cdsFAPre.SetCommandText(TFichaatendimento_prescricao.Get_SQL(3));
      v.cdsFAPre.Params.ParamByName("CD_UNIDADE").SetAsString(u);
      v.cdsFAPre.Params.ParamByName("NFICHA").SetAsInteger(kFicha);
      v.cdsFAPre.Open();
      AbreTela(TPedidoTela{"", "frmConsulta_Prescricao"});
    });
  }
  // This member hides the free function of the same name, so the call needs its test:: qualifier.
  std::string Um(const std::string& sql) { return test::Um(m.dbs, sql); }
  // One text per row of the grid, in the grid's own order, as "date time description". An empty
  // preview gives an empty vector.
  std::vector<std::string> Preview() {
    std::vector<std::string> r;
    for (int i = 0; i < c->RowCount("dbgCronograma"); ++i)
      r.push_back(c->Cell("dbgCronograma", i, "DATA") + " " + c->Cell("dbgCronograma", i, "HORA") + " " +
                  c->Cell("dbgCronograma", i, "DISC1"));
    return r;
  }
};

}  // namespace

TEST(ConsultaPrescricao, TwoMedicinesAndAServiceSaveTogetherEachDosePointingAtItsOwnItem) {
  Consulta k;
  k.Abre();
  TestClient& c = *k.c;
  ASSERT_EQ(c.TopForm(), "frmConsulta_Prescricao");
  EXPECT_EQ(c.Text("frmConsulta_Prescricao"), ".: Consultório - Prescrição de Medicamentos e/ou Serviços");
  // With nothing generated there is nothing to save, and the interval stays hidden until the item
  // repeats.
  EXPECT_FALSE(c.Enabled("btnSalvar"));
  EXPECT_FALSE(c.Visible("dbeINTERVALO"));
  // 3 x 8 h from 20:00 on the 31st.
  c.Type("dbeCADPRO", "001.002.001");
  // The repetition goes in before the interval because a count of 3 is what brings the interval
  // field into view.
  c.Type("dbeREPETIR", "3");
  EXPECT_TRUE(c.Visible("dbeINTERVALO"));
  c.Type("dbeINTERVALO", "8");
  c.Type("dbeOBSERVACAO", "SE DOR");
  c.Click("btnGerar");
  ASSERT_FALSE(c.HasMessage()) << c.MessageText();
  // The first dose falls at the clock's moment and the others add 8 h each: 20:00 + 8 h = 04:00 on
  // 01/06, + 8 h = 12:00.
  EXPECT_EQ(k.Preview(),
            (std::vector<std::string>{"31/05/2026 20:00:00 PARACETAMOL 500 MG", "01/06/2026 04:00:00 PARACETAMOL 500 MG",
                                      "01/06/2026 12:00:00 PARACETAMOL 500 MG"}));
  EXPECT_TRUE(c.Enabled("btnSalvar"));
  EXPECT_EQ(c.Text("dbeCADPRO"), "");  // a fresh item for the next one
  EXPECT_FALSE(c.Visible("dbeINTERVALO"));
  // Only the code is typed here: the quantity and repetition the fresh item starts with are enough
  // for one dose, at the clock's 20:00.
  c.Type("dbeCADPRO", "001.002.002");
  c.Click("btnGerar");
  // Tab 1 holds the service fields, with controls of their own whose names end in S.
  c.ChooseTab("pcItem", 1);
  c.Type("dbeCD_SERVICO", "1");
  c.Type("dbeQUAN_DOSE_S", "2");
  c.Click("btnGerarS");
  ASSERT_FALSE(c.HasMessage()) << c.MessageText();
  // 3 + 1 + 1 doses. The service falls on 31/05 at 20:00, before two of the paracetamol doses, yet
  // it sits in the last row: the preview keeps the order of generation, not of time.
  EXPECT_EQ(c.RowCount("dbgCronograma"), 5);
  EXPECT_EQ(c.Cell("dbgCronograma", 4, "DISC1"), "HEMOGRAMA COMPLETO");
  // Generating only fills the preview; the database gets its first row from btnSalvar.
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO_PRESCRICAO WHERE NFICHA = 9811"), "0");
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_NE(c.TopForm(), "frmConsulta_Prescricao");
  // One group, three items with their own keys, each dose pointing at its item.
  EXPECT_EQ(k.Um("SELECT COUNT(DISTINCT ID_PRESCRICAO_GRUPO) || ':' || COUNT(DISTINCT ID_PRESCRICAO) || ':' || "
                 "LIST(FLG_TIPO || COALESCE(CADPRO, CD_SERVICO) || '/' || REPETIR, ',') FROM (SELECT * FROM "
                 "FICHAATENDIMENTO_PRESCRICAO WHERE NFICHA = 9811 ORDER BY ID_PRESCRICAO)"),
            "1:3:M001.002.001/3,M001.002.002/1,S1/1");
  // The join asks for both the item and the group to match, so a dose with either key wrong would
  // drop out of the list. Three doses tie at 20:00 and fall back to ID_CRONOGRAMA, which shows the
  // keys follow the order of generation. The note "SE DOR" appears on the first item's doses
  // alone, so it did not carry over to the next item.
  EXPECT_EQ(
      k.Um(
          "SELECT LIST(COALESCE(P.CADPRO, P.CD_SERVICO) || '@' || CAST(C.DATA AS VARCHAR(10)) || ' ' || "
          "LEFT(CAST(C.HORA AS VARCHAR(13)), 8) || '#' || CAST(C.QUAN_DOSE AS INTEGER) || COALESCE(C.OBSERVACAO, ''), ',') FROM (SELECT "
          "C.* FROM FICHAATENDIMENTO_CRONOGRAMA C ORDER BY C.DATA, C.HORA, C.ID_CRONOGRAMA) C INNER JOIN "
          "FICHAATENDIMENTO_PRESCRICAO P ON P.ID_PRESCRICAO = C.ID_PRESCRICAO AND "
          "P.ID_PRESCRICAO_GRUPO = C.ID_PRESCRICAO_GRUPO WHERE P.NFICHA = 9811"),
      "001.002.001@2026-05-31 20:00:00#1SE DOR,001.002.002@2026-05-31 20:00:00#1,1@2026-05-31 20:00:00#2,"
      "001.002.001@2026-06-01 04:00:00#1SE DOR,001.002.001@2026-06-01 12:00:00#1SE DOR");
  // Five distinct keys for five doses: no two items were given the same ID_CRONOGRAMA.
  EXPECT_EQ(k.Um("SELECT COUNT(DISTINCT ID_CRONOGRAMA) FROM FICHAATENDIMENTO_CRONOGRAMA C INNER JOIN "
                 "FICHAATENDIMENTO_PRESCRICAO P ON P.ID_PRESCRICAO = C.ID_PRESCRICAO WHERE P.NFICHA = 9811"),
            "5");
  // The session's doctor and the sheet's CD_MEDICO are the same code in this fixture, so this
  // proves the value but not which of the two it was taken from.
  EXPECT_EQ(k.Um("SELECT LIST(DISTINCT CD_MEDICO) FROM FICHAATENDIMENTO_PRESCRICAO WHERE NFICHA = 9811"), "0000001");
  // One log row for each row written: 3 items and 5 doses.
  EXPECT_EQ(Logs(k.m, "FICHAATENDIMENTO_PRESCRICAO"), 3);
  EXPECT_EQ(Logs(k.m, "FICHAATENDIMENTO_CRONOGRAMA"), 5);
}

TEST(ConsultaPrescricao, EachCheckStopsTheGenerationWithItsMessageAndNothingAppended) {
  // aba is the tab's index, 0 for medicines and 1 for services, and also decides which check box
  // and which generate button the loop uses. digita is typed in order, and an empty text clears
  // the field.
  struct Caso {
    const char* nome;
    int aba;
    std::vector<std::pair<const char*, const char*>> digita;
    bool condicional;
    const char* mensagem;
  };
  // The quantity cases must clear the field, since it starts filled: "no condition" never types a
  // quantity and still gets as far as the message about the condition. In the interval case a
  // repetition of 2 is what makes the interval required.
  const Caso casos[] = {
      {"no medicine", 0, {{"dbeQUAN_DOSE", "1"}}, false, "Informe o medicamento prescrito!"},
      {"no quantity",
       0,
       {{"dbeCADPRO", "001.002.001"}, {"dbeQUAN_DOSE", ""}},
       false,
       "Informe a quantidade a ser administrada por vez!"},
      {"no interval while repeated",
       0,
       {{"dbeCADPRO", "001.002.001"}, {"dbeREPETIR", "2"}},
       false,
       "Informe o intervalo entre as doses/administrações!"},
      {"no condition",
       0,
       {{"dbeCADPRO", "001.002.001"}},
       true,
       "Informe a condição para administração deste medicamento/material!"},
      {"no service", 1, {}, false, "Informe o serviço prescrito!"},
      {"no service quantity",
       1,
       {{"dbeCD_SERVICO", "2"}, {"dbeQUAN_DOSE_S", ""}},
       false,
       "Informe a quantidade a ser realizada!"},
      {"no service condition", 1, {{"dbeCD_SERVICO", "2"}}, true, "Informe a condição para administração deste serviço!"},
  };
  // All cases share one fixture, each opening the editor anew and leaving through btnCancelar.
  // Something left behind by one case would therefore show in the counts of the next.
  Consulta k;
  TestClient& c = *k.c;
  for (const Caso& caso : casos) {
    k.Abre();
    ASSERT_EQ(c.TopForm(), "frmConsulta_Prescricao") << caso.nome;
    c.ChooseTab("pcItem", caso.aba);
    if (caso.condicional) c.Check(caso.aba ? "chCondicionalS" : "chCondicional", true);
    for (auto [campo, texto] : caso.digita) c.Type(campo, texto);
    c.Click(caso.aba ? "btnGerarS" : "btnGerar");
    // The text has to be read before FechaMensagens dismisses the message.
    EXPECT_EQ(c.MessageText(), caso.mensagem) << caso.nome;
    FechaMensagens(c);
    // A refused item leaves no trace: no preview row, so btnSalvar stays disabled as well.
    EXPECT_EQ(c.RowCount("dbgCronograma"), 0) << caso.nome;
    EXPECT_FALSE(c.Enabled("btnSalvar")) << caso.nome;
    c.Click("btnCancelar");
    EXPECT_EQ(k.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO_PRESCRICAO WHERE NFICHA = 9811"), "0") << caso.nome;
  }
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO_CRONOGRAMA C JOIN FICHAATENDIMENTO_PRESCRICAO P ON "
                 "P.ID_PRESCRICAO = C.ID_PRESCRICAO WHERE P.NFICHA = 9811"),
            "0");
}

TEST(ConsultaPrescricao, SalvarWithAnEmptyPreviewGeneratesFirstAndAConditionalItemHasOneDoseAtMidnight) {
  Consulta k;
  k.Abre();
  TestClient& c = *k.c;
  // A first item whose only dose is taken off the preview again.
  c.Type("dbeCADPRO", "001.002.001");
  c.Click("btnGerar");
  // Delete removes the dose from the preview but not the item it came from, which the last check
  // of this test finds saved.
  c.Key("dbgCronograma", vk::Delete);
  ASSERT_EQ(c.RowCount("dbgCronograma"), 0);
  // With no dose in the preview, btnSalvar tries to generate the item being edited. That item is
  // blank after the first generation, so the medicine check answers.
  c.Click("btnSalvar");
  EXPECT_EQ(c.MessageText(), "Informe o medicamento prescrito!");
  FechaMensagens(c);
  c.Type("dbeCADPRO", "001.002.002");
  c.Check("chCondicional", true);
  // A conditional item has no planned times, so the panel for them gives way to the one for the
  // condition.
  EXPECT_FALSE(c.Visible("pnAdministrar"));
  EXPECT_TRUE(c.Visible("pnCondicao"));
  c.Type("edCondicao", "SE FEBRE ACIMA DE 38");
  // This first click only generates: the editor stays open, the dose appears in the preview and
  // the table is still empty. The second click below does the saving.
  c.Click("btnSalvar");
  FechaMensagens(c);
  ASSERT_EQ(c.TopForm(), "frmConsulta_Prescricao");
  // The dose keeps the clock's date but drops its 20:00, giving 00:00:00.
  EXPECT_EQ(k.Preview(), (std::vector<std::string>{"31/05/2026 00:00:00 IBUPROFENO 600 MG"}));
  EXPECT_FALSE(c.Checked("chCondicional"));
  EXPECT_EQ(c.Text("edCondicao"), "");
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO_PRESCRICAO WHERE NFICHA = 9811"), "0");
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_NE(c.TopForm(), "frmConsulta_Prescricao");
  // In SQL, || with a null gives null, so the full text also proves that the flag and the
  // condition were both stored. Only one dose joins to this sheet.
  EXPECT_EQ(k.Um("SELECT C.FLG_CONDICIONAL || '|' || C.CONDICAO || '|' || LEFT(CAST(C.HORA AS VARCHAR(13)), 8) FROM "
                 "FICHAATENDIMENTO_CRONOGRAMA C JOIN FICHAATENDIMENTO_PRESCRICAO P ON P.ID_PRESCRICAO = C.ID_PRESCRICAO "
                 "WHERE P.NFICHA = 9811"),
            "S|SE FEBRE ACIMA DE 38|00:00:00");
  // The item whose dose was taken off is saved with the other, without doses.
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO_PRESCRICAO WHERE NFICHA = 9811"), "2");
}

TEST(ConsultaPrescricao, AModelSkipsWhatTheSheetHasAndThePickerAddsServices) {
  Consulta k;
  // Paracetamol is on the sheet before the editor opens. The fixed key 9701 lets the last query
  // leave this row out.
  Executa(k.m.dbs.main,
          "INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, CD_UNIDADE, NFICHA, FLG_TIPO, CADPRO, QUAN_DOSE, "
          "REPETIR, TIPO_INTERVALO, DT_PRESCRICAO, HR_PRESCRICAO) VALUES (9701, " +
              k.u + ", 9811, 'M', '001.002.001', 1, 1, 'H', '2026-05-31', '19:30')");
  Executa(k.m.dbs.main,
          "INSERT INTO PRESCRICAO_MODELO (CD_PRESCRICAO_MODELO, DE_PRESCRICAO_MODELO, FLG_MODULO, CD_MEDICO) "
          "VALUES (601, 'DOR AGUDA', 'A', '0000001')");
  // Four model items: a medicine the sheet already has, a new medicine with quantity 2, service 2
  // with quantity 0, and one with neither medicine nor service. Only the second and third reach
  // the preview.
  for (const char* item : {"1, '001.002.001', NULL, 1", "2, '001.001.001', NULL, 2", "3, NULL, '2', 0", "4, NULL, NULL, 1"})
    Executa(k.m.dbs.main, std::string("INSERT INTO PRESCRICAO_MODELO_ITEM (CD_PRESCRICAO_MODELO, CD_PRESCRICAO_ITEM, "
                                      "CADPRO, CD_SERVICO, QUANTIDADE) VALUES (601, ") +
                              item + ")");
  k.Abre();
  TestClient& c = *k.c;
  c.Run([] { frmConsulta_Prescricao().AplicaModelo(601); });
  FechaMensagens(c);
  EXPECT_EQ(k.Preview(), (std::vector<std::string>{"31/05/2026 20:00:00 LOSARTANA POTÁSSICA 50 MG",
                                                   "31/05/2026 20:00:00 GLICEMIA DE JEJUM"}));
  EXPECT_EQ(c.Cell("dbgCronograma", 0, "QUAN_DOSE"), "2");
  // The picker's services, each generated as an item of its own.
  c.Run([] { frmConsulta_Prescricao().AplicaServicos({"1", "3"}); });
  FechaMensagens(c);
  // Two rows from the model and one for each of the two picked services: 2 + 2 = 4.
  EXPECT_EQ(c.RowCount("dbgCronograma"), 4);
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_NE(c.TopForm(), "frmConsulta_Prescricao");
  // Ordered by key, the model's items come before the picked services, the order in which they
  // were generated.
  EXPECT_EQ(k.Um("SELECT LIST(COALESCE(CADPRO, CD_SERVICO), ',') FROM (SELECT * FROM FICHAATENDIMENTO_PRESCRICAO "
                 "WHERE NFICHA = 9811 AND ID_PRESCRICAO <> 9701 ORDER BY ID_PRESCRICAO)"),
            "001.001.001,2,1,3");
}

TEST(ConsultaPrescricao, TheServicePickerGivesTheTickedServicesWithTheirGroups) {
  Consulta k;
  TestClient& c = *k.c;
  c.Run([] { AbreTela(TPedidoTela{"", "frmAtribui_Servico"}); });
  ASSERT_EQ(c.TopForm(), "frmAtribui_Servico") << c.MessageText();
  const int n = c.RowCount("dbgServicos");
  ASSERT_GE(n, 3);
  EXPECT_EQ(c.Cell("dbgServicos", 0, "FLG_OK"), "☐");
  // The search moves the grid's current row to the match, so the row is asked for instead of
  // assumed.
  c.Type("edPesquisa", "RADIO");
  const int radio = c.CurrentRow("dbgServicos");
  EXPECT_EQ(c.Cell("dbgServicos", radio, "DE_SERVICO"), "RADIOGRAFIA DE TÓRAX (PA E PERFIL)");
  c.Post("dbgServicos", "cellclick", Json{{"row", radio}, {"col", 0}});
  EXPECT_EQ(c.Cell("dbgServicos", radio, "FLG_OK"), "☑");
  c.Click("btnOk");
  std::vector<std::string> servicos, grupos;
  // The lists are read after btnOk has closed the picker, the way a caller collects its result.
  // They run in parallel: service 3 at index 0 belongs to group 2 at index 0.
  c.Run([&] {
    servicos = frmAtribui_Servico().Servicos;
    grupos = frmAtribui_Servico().Grupos;
  });
  EXPECT_EQ(servicos, (std::vector<std::string>{"3"}));
  EXPECT_EQ(grupos, (std::vector<std::string>{"2"}));
}

TEST(ConsultaPrescricao, AFailedSaveKeepsTheEditorOpenAndWritesNothing) {
  Consulta k;
  // The schedule's counter gives a key that exists already.
  Executa(k.m.dbs.main,
          "INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, CD_UNIDADE, NFICHA) VALUES (9702, " + k.u + ", 1)");
  Executa(k.m.dbs.main,
          "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA) VALUES (7001, 9702, "
          "'2026-05-01', '08:00')");
  // From 7000 the next key is 7001, the one just inserted, so the save fails on a dose. MATCHING
  // makes the statement work whether or not the counter has a row yet.
  Executa(k.m.dbs.main, "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('PRESCRICAO', 7000) MATCHING (TABELA)");
  k.Abre();
  TestClient& c = *k.c;
  c.Type("dbeCADPRO", "001.002.001");
  c.Click("btnGerar");
  c.Click("btnSalvar");
  EXPECT_TRUE(c.HasMessage());
  FechaMensagens(c);
  EXPECT_EQ(c.TopForm(), "frmConsulta_Prescricao");
  // The failure comes from the schedule's key, yet the item is gone too, and so are its log rows:
  // the save stands or falls as a whole.
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO_PRESCRICAO WHERE NFICHA = 9811"), "0");
  EXPECT_EQ(Logs(k.m, "FICHAATENDIMENTO_PRESCRICAO"), 0);
  // The preview survives the failure, so the user can save again without generating anew.
  EXPECT_EQ(c.RowCount("dbgCronograma"), 1);
  // The counter's move went back with the save; once past the key, the save goes through.
  Executa(k.m.dbs.main, "UPDATE PK SET ID = 7100 WHERE TABELA = 'PRESCRICAO'");
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_NE(c.TopForm(), "frmConsulta_Prescricao");
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO_PRESCRICAO WHERE NFICHA = 9811"), "1");
}
