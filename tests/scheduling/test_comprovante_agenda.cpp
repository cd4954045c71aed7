// The booking receipt of a consultation, printed from the scheduled consultations
// and checked with pdftotext: the built-in design with the appointment's unit, a
// stored "AGECONS" default layout, and the built-in design again once it is gone.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "platform/core/clock.h"
#include "platform/db/query.h"
#include "platform/ui/actions.h"
#include "platform/ui/session.h"
#include "reports/framework/f_impressao.h"
#include "reports/framework/f_relatorios.h"
#include "scheduling/u_dm_comprovante_agendamento.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

// Returns what the command writes to its standard output. If popen fails, p is null, the loop is
// skipped and the result is empty; the exit status is not reported. Longer output is gathered in
// pieces: 10000 bytes arrive as 4096, 4096 and 1808.
std::string Comando(const std::string& cmd) {
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
  std::string out;
  char buf[4096];
  size_t n;
  while (p && (n = fread(buf, 1, sizeof buf, p.get())) > 0) out.append(buf, n);
  return out;
}

// The text of the PDF the viewer shows, closing the viewer.
std::string PdfAberto(TestClient& c) {
  // Looks through the session's components for a visible viewer. The path is copied before the
  // viewer is closed, and the text is extracted afterwards, so the file has to outlive the viewer.
  // Without a viewer the result is empty, which the callers assert against, so a receipt that
  // never opened is not mistaken for one with missing text.
  std::string arquivo;
  c.Run([&] {
    for (TComponent* x : Session::Current().Root().Components())
      if (auto* f = dynamic_cast<TfrmImpressao*>(x); f && f->Visible()) {
        arquivo = f->Arquivo;
        f->Close();
      }
  });
  // The -layout option keeps the words placed as on the page. Errors of pdftotext are discarded,
  // so a file it cannot read also ends up as empty text.
  return arquivo.empty() ? std::string() : Comando("pdftotext -layout '" + arquivo + "' - 2>/dev/null");
}

void DigitaComprovanteAgenda(TestClient& c, const char* edit, const std::string& texto) {
  c.Type(edit, texto);
  c.Post(edit, "exit", Json::object());
}

// The day 17/12/2026 of the general practitioner at unit 2, from the agenda's calendar.
std::unique_ptr<TestClient> NoDiaComprovanteAgenda(test::Modulo& m) {
  // The filters must be filled in and the calendar built before the day is clicked. Nothing is
  // checked here: each caller asserts the form on top itself.
  auto c = test::SessaoNaUnidade(m);
  c->Run([] { MainForm().aclMenu.Find("Age_Agenda_Consulta")->Execute(); });
  DigitaComprovanteAgenda(*c, "meCD_UNIDADE", "2");
  DigitaComprovanteAgenda(*c, "meCD_MEDICO", "0000001");
  DigitaComprovanteAgenda(*c, "meCD_ESPEC", "001");
  DigitaComprovanteAgenda(*c, "meCD_TIPO_VAGA", "1");
  c->Click("btnAgenda");
  c->Post("cdpAgenda", "day", {{"v", "2026-12-17"}});
  return c;
}

// A stored layout of the receipt's name, the origin's default.
void GravaLayoutPadrao(const std::string& db, const std::string& nome, const std::string& titulo) {
  // Writes through a connection of its own, outside the session, as if the layout had been stored
  // from elsewhere while the user is working.
  TSQLConnection c;
  c.DatabaseName = db;
  TSQLQuery q(nullptr, "q");
  q.SQLConnection = &c;
  q.SetSQL(
      "INSERT INTO RELATORIO (NOME, DESCRICAO, ORIGEM, LAYOUT, FLG_PADRAO) VALUES (:NOME, :DESCRICAO, 'AGECONS', "
      ":LAYOUT, 'S')");
  q.ParamByName("NOME").SetAsString(nome);
  q.ParamByName("DESCRICAO").SetAsString(titulo);
  // The title is pasted into the JSON as it is, so it must hold no quotes or backslashes. The
  // layout is as small as the test needs: a label with the title in the page header, and the
  // patient's name in the detail band.
  q.ParamByName("LAYOUT").SetValue(Variant::FromBlob(
      R"({"format": "velantrio-report", "version": 1, "name": "ppReport2", "title": "x", "pipeline": "Comprovante",
      "bands": {"pageHeader": {"height": 10, "items": [{"type": "label", "text": ")" +
      titulo + R"(", "x": 0, "y": 0, "width": 80, "height": 6}]},
      "detail": {"height": 6, "items": [{"type": "text", "field": "PACIENTE", "x": 0, "y": 0, "width": 80, "height": 5}]}}})"));
  q.ExecSQL();
}

// Prints the receipt of the first row. The yes is queued first because the question comes up while
// the menu item is still being handled.
std::string Recibo(TestClient& c) {
  c.SelectRow("dbgLista", 0);
  c.AnswerNext(mrYes);
  c.Post("btnPlanilha", "item", {{"i", 2}});
  return PdfAberto(c);
}

}  // namespace

TEST(ComprovanteAgenda, BuiltInDesignThenTheStoredLayoutThenTheBuiltInAgain) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  auto c = NoDiaComprovanteAgenda(m);
  ASSERT_EQ(c->TopForm(), "frmConsultas_Agendadas");
  // The names and the street are read from the database, so the checks follow the demo data;
  // patient 114 is the one of the first row.
  const std::string paciente = test::Um(m.dbs, "SELECT NOME FROM CADSOCIAL WHERE NMATRICULA = 114");
  const std::string unidade = test::Um(m.dbs, "SELECT NOMEFANTASIA FROM CADUNI WHERE CD_UNIDADE = 2");
  const std::string rua = test::Um(m.dbs, "SELECT LOGRADOURO FROM CADUNI WHERE CD_UNIDADE = 2");

  std::string t = Recibo(*c);
  ASSERT_FALSE(t.empty());
  EXPECT_NE(t.find(paciente), std::string::npos) << t;
  EXPECT_NE(t.find("Consulta marcada para:"), std::string::npos) << t;
  EXPECT_NE(t.find("17/12/2026"), std::string::npos) << t;
  EXPECT_NE(t.find("07:00"), std::string::npos) << t;
  EXPECT_NE(t.find("Sala: ________"), std::string::npos) << t;
  // The appointment's unit at the top and in the address, whatever the session's unit.
  EXPECT_GE(std::count(t.begin(), t.end(), '\n'), 5);
  // Counts how often the unit's name appears, moving one character past each hit. Exactly two are
  // expected, one in the heading and one in the address, so losing either or printing a third
  // fails.
  size_t vezes = 0;
  for (size_t p = t.find(unidade); p != std::string::npos; p = t.find(unidade, p + 1)) ++vezes;
  EXPECT_EQ(vezes, 2u) << t;
  EXPECT_NE(t.find(rua), std::string::npos) << t;

  // The layout is stored while the screen stays open, so the next receipt must look it up again
  // and not reuse what the first one loaded.
  GravaLayoutPadrao(m.dbs.main, "AGECONS1", "COMPROVANTE DA PREFEITURA");
  t = Recibo(*c);
  EXPECT_NE(t.find("COMPROVANTE DA PREFEITURA"), std::string::npos) << t;
  // With the row gone, the receipt has to fall back to the built-in design, with nothing of the
  // stored layout left over.
  test::Executa(m.dbs.main, "DELETE FROM RELATORIO WHERE NOME = 'AGECONS1'");
  t = Recibo(*c);
  EXPECT_EQ(t.find("COMPROVANTE DA PREFEITURA"), std::string::npos) << t;
  EXPECT_NE(t.find("Consulta marcada para:"), std::string::npos) << t;
}

// Booking with the receipt: the PDF of the booked appointment, headed and addressed
// with its unit, not the session's.
TEST(ComprovanteAgenda, TheBookingPagesReceiptCarriesTheAppointmentsUnit) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  // Both flags are set before the session is opened, so the booking below runs with typed hours
  // and makes no attendance sheet.
  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLAG_AGENDA_TIPO_HORA = '0', FLAG_AGENDA_FA = 'N'");
  // The session works at unit 1 while the booking is made for unit 2; only with two different
  // units can the receipt show which one it uses.
  auto c = test::SessaoNaUnidade(m, "1");
  std::string sessao;
  // The name of the session's unit comes from the session's own data, so it has to be read inside
  // Run.
  c->Run([&] { sessao = dm().cdsUA.FieldByName("NOMEFANTASIA").AsString(); });
  c->Run([] { MainForm().aclMenu.Find("Age_Agenda_Consulta")->Execute(); });
  DigitaComprovanteAgenda(*c, "meCD_UNIDADE", "2");
  DigitaComprovanteAgenda(*c, "meCD_MEDICO", "0000001");
  DigitaComprovanteAgenda(*c, "meCD_TIPO_VAGA", "1");
  c->Click("btnMarcarConsulta");
  DigitaComprovanteAgenda(*c, "meNMATRICULA", "82");
  // Stays at -1 until a vacancy matches both date and start hour, and the loop ends at the first
  // match. The assertion below stops the test before an invalid row could be selected.
  int linha = -1;
  for (int i = 0; i < c->RowCount("dbgVagas") && linha < 0; ++i)
    if (c->Cell("dbgVagas", i, "DATA") == "22/12/2026" && c->Cell("dbgVagas", i, "HR_INI").rfind("07:00", 0) == 0) linha = i;
  ASSERT_GE(linha, 0);
  c->SelectRow("dbgVagas", linha);
  c->AnswerNext(mrYes);  // the confirmation
  c->AnswerNext(mrYes);  // the receipt
  c->Click("btnSalvar");
  const std::string t = PdfAberto(*c);
  ASSERT_FALSE(t.empty());
  const std::string unidade = test::Um(m.dbs, "SELECT NOMEFANTASIA FROM CADUNI WHERE CD_UNIDADE = 2");
  ASSERT_NE(sessao, unidade);  // the case needs a session at another unit
  EXPECT_NE(t.find("CLEBER SOUZA TAVARES"), std::string::npos) << t;
  EXPECT_NE(t.find("22/12/2026"), std::string::npos) << t;
  EXPECT_NE(t.find(unidade), std::string::npos) << t;
  EXPECT_NE(t.find(test::Um(m.dbs, "SELECT LOGRADOURO FROM CADUNI WHERE CD_UNIDADE = 2")), std::string::npos) << t;
  // Searching for an empty string would find it at position 0, so a session name that was never
  // filled in makes this check fail and not pass unnoticed.
  EXPECT_EQ(t.find(sessao), std::string::npos) << t;
  test::FechaMensagens(*c);
  // One booking gives one appointment; printing the receipt must not store another.
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM AGENDA WHERE NMATRICULA = 82"), "1");
}

// "Layout do Comprovante" opens the layout manager of the receipt, on the receipt's
// empty structure, and prints nothing.
TEST(ComprovanteAgenda, LayoutOpensTheManagerOnTheEmptyReceipt) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  auto c = NoDiaComprovanteAgenda(m);
  ASSERT_EQ(c->TopForm(), "frmConsultas_Agendadas");
  // Item 3 of the same menu whose item 2 prints the receipt.
  c->Post("btnPlanilha", "item", {{"i", 3}});
  ASSERT_EQ(c->TopForm(), "frmRelatorios");
  // The forms and datasets belong to the session, so their state is checked inside Run.
  c->Run([] {
    TfrmRelatorios& f = frmRelatorios();
    EXPECT_EQ(f._Origem, "AGECONS");
    EXPECT_EQ(f._Nome, "Relatório de Agenda de Consultas");
    // The dataset has to be open but without rows: the manager needs its fields, such as PACIENTE,
    // to design with, while no appointment is loaded.
    TClientDataSet& r = dmiComprovante().cdsAgeCon;
    EXPECT_TRUE(r.Active());
    EXPECT_TRUE(r.IsEmpty());
    EXPECT_NE(r.FindField("PACIENTE"), nullptr);
  });
  EXPECT_FALSE(c->HasMessage());
  c->Click("frmRelatorios.btnSair");
  EXPECT_EQ(c->TopForm(), "frmConsultas_Agendadas");
  // The dataset opened for the manager must be closed again once the manager is left.
  c->Run([] { EXPECT_FALSE(dmiComprovante().cdsAgeCon.Active()); });
}
