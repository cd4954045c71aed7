// The observation monitor through the test client at the downtown unit: the time a
// patient has been in, the ten-day window of the stays, a revert that takes the
// dose's production with it in one transaction (or leaves both), the refresh timer
// back on after the prescription editor, and the discharge of a blocked user.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "documents/sheet/u_dm_ficha_preenchida.h"
#include "frame/sessao_cadastros.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "observation/f_observados.h"
#include "observation/u_observados.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"

using namespace vel;

namespace {

// Builds the INSERT of an observation sheet of patient 5 in unit 1. The opening time is fixed at
// 08:00, two hours before the session's clock. extra_col and extra_val are pasted in right behind
// the last column and value, so each must start with its own comma, and extra_val must bring its
// own quotes.
std::string FichaObservados(int nficha, const char* data, const char* extra_col = "", const char* extra_val = "") {
  return std::string(
             "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_TIPOFICHA, CD_MEDICO, "
             "CD_ESPEC, FLG_OBSERVACAO") +
         extra_col + ") VALUES (1, " + std::to_string(nficha) + ", '" + data +
         "', '08:00', 5, '001', '0000001', '001', 'S'" + extra_val + ")";
}

// A dose of sheet 60 confirmed this morning with its production row.
const std::vector<std::string> kDoseConfirmada = {
    FichaObservados(60, "2025-03-12"),
    "INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, CD_UNIDADE, NFICHA, FLG_TIPO, CADPRO, QUAN_DOSE, DT_INICIO, "
    "HR_INICIO, REPETIR, TIPO_INTERVALO, CD_MEDICO) VALUES (600, 1, 60, 'M', '001.002.001', 1, '2025-03-12', '08:00', 1, "
    "'H', '0000001')",
    "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CADPRO, QUAN_DOSE, FLG_OK, "
    "DATA_OK, HORA_OK, CD_MEDICO_OK) VALUES (600, 600, '2025-03-12', '08:00', '001.002.001', 1, 'S', '2025-03-12', "
    "'08:10', '0000002')",
    "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, NFICHA, CD_MEDICO, CD_ESPEC, CD_PROCED, QTD, ID_CRONOGRAMA, FLG_ORIGEM) "
    "VALUES (1, 600, 60, '0000002', '002', '0301100039', 1, 600, 'M')"};

// Opens the monitor on a clock fixed at 12/03/2025 10:00. Members are built in the order they are
// declared, so the clock stands before the module and the client, and it is destroyed after them.
struct SessaoObservados {
  TestClock relogio{EncodeDate(2025, 3, 12) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  explicit SessaoObservados(const std::vector<std::string>& antes = {}, int usuario = 1) {
    // The rows go in before the client opens, so the screen's first query already finds them.
    for (const std::string& sql : antes) test::Executa(m.dbs.main, sql);
    c = m.Abre(usuario);
    // The unit chooser does not come up for a session that enters directly. When it does, the unit
    // is looked up by name, so the order of the grid does not matter.
    if (c->TopForm() == "frmEscolhe_Unidade") {
      for (int i = 0; i < c->RowCount("dbgUnidades"); ++i)
        if (c->Cell("dbgUnidades", i, "NOMEFANTASIA") == "UBS CENTRO") c->SelectRow("dbgUnidades", i);
      c->Click("btnok");
    }
    c->Run([] {
      TPedidoTela p{"", "frmObservados", 0};
      AbreTela(std::move(p));
    });
  }
  // Returns the last message and answers every open box with OK, so that none is left in the way
  // of the next step. The text is copied first; without messages the result is empty.
  std::string Msg() {
    std::string t = c->Messages().empty() ? std::string() : c->Messages().back();
    while (c->HasMessage()) c->Answer(mrOk);
    return t;
  }
  std::string Um(const std::string& sql) { return test::Um(m.dbs.main, sql); }
  // The sheet numbers in grid order, so a comparison with this list checks the sorting too.
  std::vector<std::string> Fichas() {
    std::vector<std::string> r;
    for (int i = 0; i < c->RowCount("dbgLista"); ++i) r.push_back(c->Cell("dbgLista", i, "NFICHA"));
    return r;
  }
};

}  // namespace

// Hours do not roll over into days: 6000 minutes give 100:00:00, and 135 give 2 x 60 + 15, or
// 02:15:00.
TEST(Observados, TimeInTheUnit) {
  struct Caso {
    long long minutos;
    const char* texto;
  } casos[] = {{0, "00:00:00"}, {59, "00:59:00"}, {60, "01:00:00"}, {135, "02:15:00"}, {6000, "100:00:00"}};
  for (const Caso& c : casos) EXPECT_EQ(TempoObservacao(c.minutos), c.texto) << c.minutos;
  const TDateTime dia = EncodeDate(2025, 3, 12);
  // A started minute does not count: 59 minutes and 59 seconds are still 59.
  EXPECT_EQ(MinutosDesde(dia, EncodeTime(8, 0, 0), dia + EncodeTime(8, 59, 59)), 59);
  EXPECT_EQ(MinutosDesde(dia, EncodeTime(8, 0, 0), dia + EncodeTime(9, 0, 0)), 60);
}

// Sheets opened ten days before the chosen day or later are listed until discharged.
TEST(Observados, TheStaysOfTheLastTenDays) {
  // The flag is cleared on the existing sheets first, because the whole list is compared. Ten days
  // before 12/03 is 02/03: sheet 61 sits on the edge and is listed, 62 is one day too old, and 64
  // is recent enough but already discharged.
  SessaoObservados s({"UPDATE FICHAATENDIMENTO SET FLG_OBSERVACAO = 'N'", FichaObservados(61, "2025-03-02"),
                      FichaObservados(62, "2025-03-01"), FichaObservados(63, "2025-03-12"),
                      FichaObservados(64, "2025-03-11", ", DT_ALTA", ", '2025-03-12'")});
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmObservados");
  EXPECT_EQ(c.Text("frmObservados"), ".: Monitoramento de Observação");
  c.Run([] {  // the stays' page shows, not the discharges'
    EXPECT_EQ(frmObservados().pgcPacientes.ActivePage(), &frmObservados().tsObservados);
  });
  EXPECT_EQ(s.Fichas(), (std::vector<std::string>{"61", "63"}));
  // Row 1 is sheet 63, opened today at 08:00 and seen at 10:00.
  EXPECT_EQ(c.Cell("dbgLista", 1, "ESPERA"), "02:00:00");
  // One day later the window starts at 03/03, so sheet 61 of 02/03 falls out.
  c.Type("mcData", "13/03/2025");
  EXPECT_EQ(s.Fichas(), (std::vector<std::string>{"63"}));
}

TEST(Observados, RevertTakesTheProductionInTheSameSave) {
  // Each pass has a session of its own and inserts the same rows again.
  for (bool falha : {true, false}) {
    std::vector<std::string> antes = kDoseConfirmada;
    if (falha) {
      // The trigger refuses any update of the schedule, so the revert cannot clear the dose. It
      // does not touch the INSERT statements that ran before it.
      antes.push_back("CREATE EXCEPTION E_RECUSA 'Dose bloqueada'");
      antes.push_back(
          "CREATE TRIGGER T_RECUSA FOR FICHAATENDIMENTO_CRONOGRAMA BEFORE UPDATE AS BEGIN EXCEPTION E_RECUSA; END");
    }
    SessaoObservados s(antes);
    TestClient& c = *s.c;
    c.Click("btnResolvidas");
    ASSERT_EQ(c.RowCount("dbgGeral"), 1);
    // The answer is queued before the key, since the confirmation is asked while the key is being
    // handled.
    c.AnswerNext(mrYes);
    // Seven past F1 is F8, the revert key of this grid.
    c.Key("dbgGeral", vk::F1 + 7);
    const std::string msg = s.Msg();
    // A reverted dose has FLG_OK null, not 'N'; COALESCE turns the null into a dash that can be
    // compared. The dose and its production must agree in both passes: 'S' with one row, or null
    // with none.
    EXPECT_EQ(s.Um("SELECT COALESCE(FLG_OK, '-') FROM FICHAATENDIMENTO_CRONOGRAMA WHERE ID_CRONOGRAMA = 600"),
              falha ? "S" : "-");
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM PRODUCAO WHERE ID_CRONOGRAMA = 600"), falha ? "1" : "0");
    if (falha) {
      EXPECT_FALSE(msg.empty());  // the refusal is told
    }
    // Back in the schedule: the dose waits again.
    c.Click("btnAgendadas");
    EXPECT_EQ(c.RowCount("dbgPRESCRICAO"), falha ? 0 : 1);
  }
}

TEST(Observados, TheRefreshGoesOnAfterThePrescriptionEditor) {
  SessaoObservados s(kDoseConfirmada);
  TestClient& c = *s.c;
  // Reads the timer inside the client's session, where the form lives, and carries the value out
  // through the captured variable.
  auto ligado = [&] {
    bool e = false;
    c.Run([&] { e = frmObservados().tmAtualizar.Enabled(); });
    return e;
  };
  ASSERT_TRUE(ligado());
  c.Click("btnPrescricao");
  ASSERT_TRUE(c.IsShown("frmPrescricao"));
  EXPECT_FALSE(ligado());
  c.CloseForm("frmPrescricao");
  // Closes whatever the editor left open before the timer is read again.
  s.Msg();
  EXPECT_TRUE(ligado());
}

// The block is itself a permission: holding Vel_Bloquear_Alta_Observacao takes the discharge away.
// User 2 also gets the monitor's own entry, and the test makes sure that the screen opened before
// it looks at the button.
TEST(Observados, ABlockedUserCannotDischarge) {
  SessaoObservados s({FichaObservados(65, "2025-03-12"),
                      "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) "
                      "VALUES (2, 'Vel_Bloquear_Alta_Observacao', 'VEL', 'S', 'S', 'S')",
                      "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) "
                      "VALUES (2, 'Ate_Monitor_Observacao', 'VEL', 'S', 'S', 'S')"},
                     2);
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmObservados");
  EXPECT_FALSE(c.Enabled("btnAlta"));
  // Whatever reaches the handler, the stay stays open.
  c.Run([] { frmObservados().btnAltaClick(); });
  EXPECT_FALSE(c.IsShown("frmObservacao"));
  // The dash stands for a null DT_ALTA, which is a stay still open.
  EXPECT_EQ(
      s.Um("SELECT COALESCE(CAST(DT_ALTA AS VARCHAR(10)), '-') FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 1 AND NFICHA = 65"),
      "-");
}

// The chosen stay's filled sheet goes to the viewer, whatever the session's last
// print asked for.
TEST(Observados, ThePrintShowsTheSheetInTheViewer) {
  SessaoObservados s({"UPDATE FICHAATENDIMENTO SET FLG_OBSERVACAO = 'N'", FichaObservados(66, "2025-03-12")});
  TestClient& c = *s.c;
  // Leaves the flag as a direct print would, so the check below proves that the button resets it.
  c.Run([] { dmiFichaPreenchida().DiretoImpressora = true; });
  // With the other sheets unflagged, row 0 can only be sheet 66.
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  c.SelectRow("dbgLista", 0);
  c.Click("btnImprimir");
  s.Msg();
  c.Run([] {
    EXPECT_FALSE(dmiFichaPreenchida().DiretoImpressora);
    EXPECT_EQ(dmiFichaPreenchida().Ficha, 66);
  });
}
