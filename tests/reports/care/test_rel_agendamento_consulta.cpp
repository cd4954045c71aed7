// The appointments report over bookings of April 2019 written by the test: only the
// active tab's code, attendance with the sheet's absence reason, SMS states, times,
// municipality and units, the client orders, the patient tab without a patient, the
// booked consultations' opening and a menu opening after it, the receipts.
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "linhas_rel.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "reports/care/f_rel_agendamento_consulta.h"
#include "support/expressao.h"

using namespace vel;

namespace {

// 99601 patient 6 with Dr. Marina (clinic), vacancy 1, attended, SMS delivered, phone and
// note; 99602 patient 7 with the nurse's José, vacancy 2, marked attended but its sheet
// holds an absence reason, SMS failed; 99603 patient 6 the next day, vacancy 2, missed,
// no SMS; 99604 at unit 2. Patient 7 lives in another municipality.
const char* const kAgenda[] = {
    "UPDATE CADSOCIAL SET CD_MUNICIPIO = '3199999' WHERE NMATRICULA = 6",
    "UPDATE CADSOCIAL SET CD_MUNICIPIO = '3199998' WHERE NMATRICULA = 7",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA) VALUES (1, 99601, '2019-04-10', "
    "'08:00', 6)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MOTIVO_FALTA) VALUES (1, 99602, "
    "'2019-04-10', '09:00', 7, 1)",
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATAAGEND, DATARETORNO, "
    "HORA, FLG_REALIZOU, NFICHA, FLG_SMS, ENTREGA_SMS, FONE, OBS) VALUES (99601, 1, 6, '0000001', '001', 1, "
    "'2019-04-01', '2019-04-10', '08:00', 'S', 99601, 'S', 'ENTREGUE', '(38)99999-0001', 'TRAZER EXAMES')",
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATAAGEND, DATARETORNO, "
    "HORA, FLG_REALIZOU, NFICHA, FLG_SMS, ENTREGA_SMS) VALUES (99602, 1, 7, '0000002', '002', 2, '2019-03-28', "
    "'2019-04-10', '09:00', 'S', 99602, 'N', 'RECUSADA')",
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATAAGEND, DATARETORNO, "
    "HORA, FLG_REALIZOU) VALUES (99603, 1, 6, '0000001', '001', 2, '2019-04-02', '2019-04-11', '07:30', 'N')",
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATAAGEND, DATARETORNO, "
    "HORA) VALUES (99604, 2, 7, '0000001', '001', 1, '2019-04-01', '2019-04-10', '10:00')",
};

// Members are built in the order declared: the clock stands at its fixed time before the module
// and the client exist, and is destroyed after them.
struct SessaoAgenda {
  TestClock relogio{EncodeDate(2019, 4, 20) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  // Not owned, and null until Abre runs. Aba and Agenda dereference it, so a test must open the
  // screen first.
  TfrmRel_Agendamento_Consulta* f = nullptr;
  const std::string p = "frmRel_Agendamento_Consulta.";
  // The rows go straight into the main database before the session at unit 1 starts, so no screen
  // can open over a half-filled agenda.
  SessaoAgenda() {
    for (const char* sql : kAgenda) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
  }
  // The form is opened in one Run and its pointer fetched in a second, once the opening is done.
  // Fetching it on each call keeps f right after the form was closed and opened again. The default
  // request carries no parameters, as from a menu.
  void Abre(TPedidoTela pedido = {"", "frmRel_Agendamento_Consulta", 0}) {
    c->Run([&] { AbreTela(std::move(pedido)); });
    c->Run([&] { f = &frmRel_Agendamento_Consulta(); });
  }
  // The period holds the consultation dates of all four bookings, 10/04 and 11/04, but not the
  // booking date of 99602, 28/03.
  void Abril() {
    c->Type(p + "edData1", "2019-04-01");
    c->Type(p + "edData2", "2019-04-30");
  }
  // Typing alone changes the text; the exit event is what runs the code's lookup, filling the
  // description or giving the "não encontrado" message. Tests that only need the filter's text use
  // Type directly.
  void Sai(const std::string& edit, const char* texto) {
    c->Type(p + edit, texto);
    c->Post(p + edit, "exit", nlohmann::json::object());
  }
  // Pages count from 0: patient, specialty, professional, vacancy type. The codes typed on the
  // page left behind stay in their edits.
  void Aba(int i) {
    c->Run([&] { f->pgcFiltro.SetActivePageIndex(i); });
  }
  // The appointments (the test's, 996xx) in the order of the print.
  std::string Agenda() {
    // Rows outside 99600 to 99699 give an empty string, which adds nothing to the joined list, so
    // other bookings in the database don't disturb the expected text.
    return test::LinhasRel(*c, *f, [](TClientDataSet& d) {
      const int a = d.FieldByName("CD_AGENDA").AsInteger();
      return a >= 99600 && a < 99700 ? std::to_string(a) : std::string();
    });
  }
};

}  // namespace

// One session runs through all the filters, so each block undoes what would narrow the next one.
TEST(RelAgendamentoConsulta, OnlyTheActiveTabsCodeAndTheFilters) {
  SessaoAgenda s;
  s.Abre();
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Agendamento_Consulta");
  s.Abril();
  // The patient tab, every patient: date and time.
  EXPECT_EQ(s.Agenda(), "99601 99602 99603");
  // Under this order the date comes before the time: 99603 at 07:30 on 11/04 follows 99602 at
  // 09:00 on 10/04. 99604 is absent because it belongs to unit 2.
  EXPECT_EQ(c.Text(s.p + "cbOrdem"), "Horário");
  s.Sai("edPaciente", "6");
  EXPECT_EQ(s.Agenda(), "99601 99603");
  // A professional typed on his tab is ignored while the specialty tab is active.
  s.Aba(2);
  s.Sai("edMedico", "0000002");
  // Patient 6 is still typed on the first tab, yet the row found is of patient 7: the patient code
  // doesn't count here either.
  EXPECT_EQ(s.Agenda(), "99602");
  s.Aba(1);
  s.Sai("edEspec", "001");
  // Were professional 0000002 still applied, nothing would be left, as his one booking has
  // specialty 002.
  EXPECT_EQ(s.Agenda(), "99601 99603");
  s.Aba(3);
  // With no vacancy type typed the tab lists every type, though the other three tabs all hold a
  // code.
  EXPECT_EQ(s.Agenda(), "99601 99602 99603");
  // With the box checked the edit takes a list of codes, so leaving it with "2, 1" must give no
  // message. The space after the comma is accepted.
  c.Check(s.p + "chMaisTipo", true);
  s.Sai("edTipoVaga", "2, 1");
  EXPECT_EQ(test::MensagemRel(c), "");
  EXPECT_EQ(s.Agenda(), "99601 99602 99603");
  // No exit is posted: the report reads the edit's text when it runs.
  c.Type(s.p + "edTipoVaga", "2");
  EXPECT_EQ(s.Agenda(), "99602 99603");
  // One bad code refuses the whole list, and the message names only that piece, "x", not the valid
  // 2.
  c.Type(s.p + "edTipoVaga", "2,x");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Código inválido: x");
  // Unchecking empties the edits and brings the exit check back.
  c.Check(s.p + "chMaisTipo", false);
  EXPECT_EQ(c.Text(s.p + "edTipoVaga"), "");
  // With the box unchecked the text is one code again, looked up on exit. The refused 9 doesn't
  // stay as a filter, since the cases below find types 1 and 2.
  s.Sai("edTipoVaga", "9");
  EXPECT_EQ(test::MensagemRel(c), "Tipo de Vaga não encontrado");
  // The last field is the combo's neutral item, chosen again after the check so that each case
  // tests a single filter.
  struct Caso {
    const char *combo, *item, *agenda, *volta;
  };
  // 99602 has FLG_SMS 'N' and counts as a failed sending; 99603 has no flag and counts as not
  // sent. With all the units, 99604 at 10:00 comes before 99602 at 09:00, because within a day the
  // vacancy type (1, then 2) sorts ahead of the time. By booking date 99602 drops out, having been
  // booked on 28/03.
  for (const Caso& k : std::vector<Caso>{
           {"cbFiltro", "Compareceram", "99601", "Geral"},
           // Marked attended, but its sheet has an absence reason.
           {"cbFiltro", "Faltaram", "99602 99603", "Geral"},
           {"cbSMS", "Enviados", "99601", "Todos"},
           {"cbSMS", "Não enviados", "99603", "Todos"},
           {"cbSMS", "Falhou envio", "99602", "Todos"},
           {"cbSituacao_SMS", "Entregue", "99601", "Todos"},
           {"cbSituacao_SMS", "Recusada", "99602", "Todos"},
           {"cbSituacao_SMS", "Não Entregável", "", "Todos"},
           {"cbUnidades", "Todas", "99601 99604 99602 99603", "Somente a Atual"},
           {"cbDATA", "Data Agendamento", "99601 99603", "Data da Consulta"},
       }) {
    c.Choose(s.p + k.combo, k.item);
    EXPECT_EQ(s.Agenda(), k.agenda) << k.combo << "=" << k.item;
    c.Choose(s.p + k.combo, k.volta);
  }
  // The first limit is inclusive: 99601 is at 08:00 exactly. 99602 at 09:00 and 99603 at 07:30
  // fall on either side.
  c.Type(s.p + "edHr1", "08:00");
  c.Type(s.p + "edHr2", "08:59");
  EXPECT_EQ(s.Agenda(), "99601");
  // The time is checked when printing, and the message repeats the text as typed.
  c.Type(s.p + "edHr2", "25:99");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Horário inválido: 25:99");
  // Both times are emptied, or the municipality below would be tested inside the old range.
  c.Type(s.p + "edHr1", "");
  c.Type(s.p + "edHr2", "");
  s.Sai("edMunicipio", "3199998");
  EXPECT_EQ(c.Text(s.p + "deMunicipio"), "MONTE CLARO DO VALE");
  EXPECT_EQ(s.Agenda(), "99602");
  EXPECT_EQ(test::MensagemRel(c), "");
  s.Sai("edMunicipio", "");
  // One missing end is enough for the refusal; the final date is still filled.
  c.Type(s.p + "edData1", "");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Informe o período para a impressão!");
}

TEST(RelAgendamentoConsulta, TheOrdersOfEachTab) {
  SessaoAgenda s;
  s.Abre();
  TestClient& c = *s.c;
  s.Abril();
  struct Caso {
    int aba;
    const char* ordem;
    const char* indice;
  };
  // The key starts with the tab's group, then follows the order chosen: "Município" starts with
  // ESPECIFICACAO on tab 1 and with MEDICO on tab 2. The code after the name keeps apart two
  // groups that share a name. On the patient tab "Nome" adds no name to the key.
  for (const Caso& k : std::vector<Caso>{
           {0, "Nome", "DATARETORNO;HORA"},
           {1, "Padrão", "ESPECIFICACAO;CD_ESPEC;DATARETORNO;HORA;NOME"},
           {1, "Município", "ESPECIFICACAO;CD_ESPEC;MUNICIPIO;DATARETORNO;HORA"},
           {2, "Horário", "MEDICO;CD_MEDICO;DATARETORNO;HORA"},
           {2, "Município", "MEDICO;CD_MEDICO;MUNICIPIO;DATARETORNO;HORA;NOME"},
           {3, "Nome", "DATARETORNO;CD_TIPO_VAGA;NOME;DATARETORNO;HORA"},
           {3, "Matrícula", "DATARETORNO;CD_TIPO_VAGA;NMATRICULA;DATARETORNO;HORA"},
       }) {
    s.Aba(k.aba);
    c.Choose(s.p + "cbOrdem", k.ordem);
    std::string indice;
    c.Run([&] {
      // The Tag is 1 only during the click and goes back to 0 at once, so later runs in this
      // session start from the usual value.
      s.f->cdsRel.Tag = 1;
      s.f->btnImprimirClick();
      s.f->cdsRel.Tag = 0;
      // The key must be read while the data set is still open, before the Close below.
      indice = s.f->cdsRel.IndexFieldNames();
      s.f->cdsRel.Close();
    });
    EXPECT_EQ(indice, k.indice) << k.aba << " " << k.ordem;
  }
  // By the professional's name: JOSÉ before MARINA.
  s.Aba(2);
  c.Choose(s.p + "cbOrdem", "Padrão");
  // By code the result would be the reverse, 0000001 before 0000002, and by time too, 08:00 before
  // 09:00.
  EXPECT_EQ(s.Agenda(), "99602 99601 99603");
  // Grouped by specialty inside the vacancy type, whatever the order chosen.
  s.Aba(3);
  c.Choose(s.p + "cbOrdem", "Nome");
  c.Check(s.p + "chAgrupEspec", true);
  EXPECT_EQ(s.Agenda(), "99601 99602 99603");
  // Each day and type holds one booking here, so the rows come out alike under "Nome"; the combo's
  // text is what shows that the order was replaced.
  EXPECT_EQ(c.Text(s.p + "cbOrdem"), "Padrão");
}

TEST(RelAgendamentoConsulta, PrintsTheListsAndTheReceipts) {
  SessaoAgenda s;
  s.Abre();
  TestClient& c = *s.c;
  s.Abril();
  // The patient tab prints nothing without a patient (the query ran).
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Digite a matrícula do Paciente!");
  s.Sai("edPaciente", "6");
  s.Sai("edMunicipio", "3199999");
  c.Click(s.p + "btnImprimir");
  // Stop here on a message, since the text read next is that of the last print.
  ASSERT_FALSE(c.HasMessage()) << c.MessageText();
  std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Relação de agendamentos por paciente")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Apenas Município de SERRA DO VALE")) << pdf;
  // Procura takes a pattern: " +" allows any run of spaces between columns, and literal
  // parentheses must be escaped. The last date is the booking's, 01/04, not the consultation's.
  EXPECT_TRUE(test::Procura(pdf, "10/04/2019 +08:00 +MARINA ALVES PEREIRA +01/04/2019")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "TRAZER EXAMES")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total de consultas: +2")) << pdf;
  // Without the observation.
  c.Check(s.p + "chMostraObservacao", false);
  // The checkbox acts on the next print only, so the report is printed again before its text is
  // compared.
  c.Click(s.p + "btnImprimir");
  pdf = test::TextoUltimaImpressao(c);
  EXPECT_FALSE(test::Procura(pdf, "TRAZER EXAMES")) << pdf;
  c.Check(s.p + "chMostraObservacao", true);
  s.Sai("edMunicipio", "");
  // By professional, the appointment's phone.
  s.Aba(2);
  s.Sai("edMedico", "0000001");
  c.Click(s.p + "btnImprimir");
  pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Consultas de: 01/04/2019 à 30/04/2019")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "\\(38\\)99999-0001")) << pdf;
  // Professional 0000001 has 99601 on 10/04 and 99603 on 11/04: one for each day, two in all.
  EXPECT_TRUE(test::Procura(pdf, "Total de consultas do dia: +1")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total de consultas Geral: +2")) << pdf;
  // By specialty: its own title and filter label.
  s.Aba(1);
  s.Sai("edEspec", "001");
  c.Click(s.p + "btnImprimir");
  pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Relação de Consultas por Especialidade")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "001-CLÍNICO GERAL +Consultas +de: 01/04/2019 à 30/04/2019")) << pdf;
  // The vacancy types, grouped by specialty or not.
  s.Aba(3);
  c.Click(s.p + "btnImprimir");
  pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Relação de agendamentos por Tipo de Vaga")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total de consultas por tipo de vaga: *1")) << pdf;
  c.Check(s.p + "chAgrupEspec", true);
  c.Click(s.p + "btnImprimir");
  pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Relação de agendamentos por Vaga e Especialidade")) << pdf;
  // One receipt per appointment.
  s.Aba(0);
  // Patient 6 is still typed on this tab from the first print, hence two receipts, 99601 and
  // 99603.
  c.Choose(s.p + "cbOpcao", "Relação de Comprovantes");
  c.Click(s.p + "btnImprimir");
  pdf = test::TextoUltimaImpressao(c);
  size_t recibos = 0;
  // Each search starts one character past the last match, so every heading is counted once and the
  // loop ends at npos.
  for (size_t i = pdf.find("Consulta marcada para:"); i != std::string::npos; i = pdf.find("Consulta marcada para:", i + 1))
    ++recibos;
  EXPECT_EQ(recibos, 2u) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Paciente: +6 +MARIA DA CONCEIÇÃO SOUZA")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Data: +11/04/2019 +Hora: +07:30")) << pdf;
  // The whole text is compared with the stored one, both passed through TextoCompacto. A change to
  // the receipt's wording or to the rows of 99601 and 99603 needs the fixture changed as well.
  EXPECT_EQ(test::TextoCompacto(pdf), test::TextoCompacto(test::FixtureRel("rel_agendamento_comprovante.txt"))) << pdf;
  c.Type(s.p + "edData1", "2018-01-01");
  c.Type(s.p + "edData2", "2018-01-31");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Nada a imprimir!");
}

TEST(RelAgendamentoConsulta, TheBookedConsultationsOpeningThenTheMenus) {
  SessaoAgenda s;
  TestClient& c = *s.c;
  // The request brings the day as dd/mm/yyyy text, the professional's code with his name, and the
  // page to show.
  s.Abre(TPedidoTela{"", "frmRel_Agendamento_Consulta", 1}
             .Com("DATA_AGENDA", Variant("10/04/2019"))
             .Com("CD_MEDICO", Variant("0000002"))
             .Com("MEDICO", Variant("JOSÉ ROBERTO NUNES"))
             .Com("PAGINA_FILTRO", Variant(2)));
  ASSERT_EQ(c.TopForm(), "frmRel_Agendamento_Consulta");
  EXPECT_EQ(c.Text(s.p + "deMedico"), "JOSÉ ROBERTO NUNES");
  c.Run([&] {
    // The single day fills both ends of the period.
    EXPECT_EQ(DateToStr(s.f->edData1.Date()), "10/04/2019");
    EXPECT_EQ(DateToStr(s.f->edData2.Date()), "10/04/2019");
    EXPECT_EQ(s.f->pgcFiltro.ActivePageIndex(), 2);
  });
  // No edit was typed in or left: the code from the request filters by itself, dropping 99601 of
  // the same day.
  EXPECT_EQ(s.Agenda(), "99602");
  // The form is closed first, so that what follows is a new opening and not a return to the one
  // already on screen.
  c.CloseForm("frmRel_Agendamento_Consulta");
  // The menu's opening: today and the patient tab, the old day forgotten.
  s.Abre();
  c.Run([&] {
    EXPECT_EQ(s.f->Tag, 0);
    EXPECT_TRUE(s.f->Data_agenda.empty());
    // Today is the test clock's date; a day kept from the first opening would show 10/04/2019.
    EXPECT_EQ(DateToStr(s.f->edData1.Date()), "20/04/2019");
    EXPECT_EQ(s.f->pgcFiltro.ActivePageIndex(), 0);
  });
}
