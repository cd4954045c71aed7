// The booked services and the requesting professionals over bookings of April 2019
// written by the test: each tab's required code, the service prefix (bound, no
// pattern), the exact time, the attendance choices, the booking date with its time, the
// municipality, the address of the service list's rows, and the counts per requesting
// professional without the bookings that have none.
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "linhas_rel.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "reports/care/f_rel_agendamento_exames.h"
#include "reports/care/f_rel_agendamento_solicitante.h"
#include "support/expressao.h"

using namespace vel;

namespace {

// Unit 1: 99801 patient 6 blood count (1) on 10/04 08:00 with Dr. Marina, attended, a
// note; 99802 patient 7 fasting glucose (2) on 10/04 09:00 with José, missed; 99803
// patient 6 radiography (3) on 11/04 08:00 with Dr. Marina, booked on 05/04 in the
// evening, unmarked; 99804 without service; 99805 at unit 2. Patient 7 lives in Monte
// Claro do Vale.
const char* const kServicos[] = {
    "UPDATE CADSOCIAL SET CD_MUNICIPIO = '3199998' WHERE NMATRICULA = 7",
    "UPDATE CADSOCIAL SET ENDERECO = 'RUA DAS FLORES', NUMERO = '12', COMPLEMENTO = 'FUNDOS' WHERE NMATRICULA = 6",
    "INSERT INTO AGENDASERV (CD_AGENDA, CD_UNIDADE, DATAEXAME, HORA, NMATRICULA, CD_SERVICO, CD_MEDICO, DATAAGEND, "
    "FLG_REALIZOU, OBSER, FONE) VALUES (99801, 1, '2019-04-10', '08:00', 6, 1, '0000001', '2019-04-01 10:00', 'S', "
    "'JEJUM DE 8 HORAS', '(38)99999-0001')",
    "INSERT INTO AGENDASERV (CD_AGENDA, CD_UNIDADE, DATAEXAME, HORA, NMATRICULA, CD_SERVICO, CD_MEDICO, DATAAGEND, "
    "FLG_REALIZOU) VALUES (99802, 1, '2019-04-10', '09:00', 7, 2, '0000002', '2019-04-02 10:00', 'N')",
    "INSERT INTO AGENDASERV (CD_AGENDA, CD_UNIDADE, DATAEXAME, HORA, NMATRICULA, CD_SERVICO, CD_MEDICO, DATAAGEND) "
    "VALUES (99803, 1, '2019-04-11', '08:00', 6, 3, '0000001', '2019-04-05 19:30')",
    "INSERT INTO AGENDASERV (CD_AGENDA, CD_UNIDADE, DATAEXAME, HORA, NMATRICULA, CD_MEDICO, DATAAGEND) "
    "VALUES (99804, 1, '2019-04-12', '08:00', 6, '0000001', '2019-04-05 08:00')",
    "INSERT INTO AGENDASERV (CD_AGENDA, CD_UNIDADE, DATAEXAME, HORA, NMATRICULA, CD_SERVICO, CD_MEDICO, DATAAGEND) "
    "VALUES (99805, 2, '2019-04-10', '08:00', 7, 1, '0000001', '2019-04-01 08:00')",
    // Consultations asked for by Dr. Marina (two) and José (one), one with nobody.
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, NMATRICULA, CD_MEDICO, DATARETORNO, HORA, CD_MEDICO_SOLICITANTE) "
    "VALUES (99811, 1, 6, '0000002', '2019-04-10', '08:00', '0000001')",
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, NMATRICULA, CD_MEDICO, DATARETORNO, HORA, CD_MEDICO_SOLICITANTE) "
    "VALUES (99812, 1, 7, '0000002', '2019-04-11', '08:00', '0000001')",
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, NMATRICULA, CD_MEDICO, DATARETORNO, HORA, CD_MEDICO_SOLICITANTE) "
    "VALUES (99813, 1, 7, '0000001', '2019-04-12', '08:00', '0000002')",
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, NMATRICULA, CD_MEDICO, DATARETORNO, HORA) "
    "VALUES (99814, 1, 6, '0000001', '2019-04-12', '09:00')",
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, NMATRICULA, CD_MEDICO, DATARETORNO, HORA, CD_MEDICO_SOLICITANTE) "
    "VALUES (99815, 1, 7, '0000001', '2019-05-12', '08:00', '0000002')",
};

// Serves both report screens below, as its rows cover the booked services and the consultations
// with a requesting professional. The clock is declared first, so it is built before the module
// and the client and outlives them.
struct SessaoServicos {
  TestClock relogio{EncodeDate(2019, 4, 20) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  const std::string p = "frmRel_Agendamento_Exames.";
  SessaoServicos() {
    // The rows are written before the session at unit 1 starts, in the array's order.
    for (const char* sql : kServicos) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
  }
  // Opens the form, fetches it in a second Run once it exists, and types April 2019 into the
  // period, so tests change the dates only when the period itself matters. The reference is good
  // only while the form stays open.
  TfrmRel_Agendamento_Exames& Abre() {
    TfrmRel_Agendamento_Exames* f = nullptr;
    c->Run([] { AbreTela({"", "frmRel_Agendamento_Exames", 0}); });
    c->Run([&] { f = &frmRel_Agendamento_Exames(); });
    c->Type(p + "edData1", "2019-04-01");
    c->Type(p + "edData2", "2019-04-30");
    return *f;
  }
  // The exit event after the typing runs the code's lookup; Type alone only changes the text.
  void Sai(const std::string& edit, const char* texto) {
    c->Type(p + edit, texto);
    c->Post(p + edit, "exit", nlohmann::json::object());
  }
  std::string Servicos(TfrmRel_Agendamento_Exames& f) {
    // Rows outside 99800 to 99899 give an empty string and leave no trace in the list, so other
    // bookings don't matter. New test rows must take codes in this range.
    return test::LinhasRel(*c, f, [](TClientDataSet& d) {
      const int a = d.FieldByName("CD_AGENDA").AsInteger();
      return a >= 99800 && a < 99900 ? std::to_string(a) : std::string();
    });
  }
};

}  // namespace

TEST(RelAgendamentoExames, EachTabAndItsFilters) {
  SessaoServicos s;
  TestClient& c = *s.c;
  TfrmRel_Agendamento_Exames& f = s.Abre();
  ASSERT_EQ(c.TopForm(), "frmRel_Agendamento_Exames");
  // Unlike the service tab further down, the patient and professional tabs refuse to print without
  // their code.
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Digite a matrícula do paciente!");
  s.Sai("edMatricula", "6");
  // 99804 has no service and still appears here; the service tab leaves it out.
  EXPECT_EQ(s.Servicos(f), "99801 99803 99804");
  c.Run([&] { f.pgcFiltro.SetActivePageIndex(1); });
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Digite o código do profissional!");
  s.Sai("edMedico", "0000002");
  // Patient 6 stays typed on the first tab, but 99802 is of patient 7: only the active tab's code
  // counts.
  EXPECT_EQ(s.Servicos(f), "99802");
  // The service tab: every booking with a service, or the codes starting with the typed one.
  c.Run([&] { f.pgcFiltro.SetActivePageIndex(2); });
  // An empty code is allowed on this tab. 99804 drops out for having no service and 99805 for
  // being at unit 2.
  EXPECT_EQ(s.Servicos(f), "99801 99802 99803");
  // Each case sets all three filters, so none carries over from the case before it.
  struct Caso {
    const char *servico, *hora, *filtro, *servicos;
  };
  // The time is an exact match, not the start of a range: 08:00:00 finds 99801 and 99803 but not
  // 99802 at 09:00. It also matches rows written as '08:00'. 99803 has no attendance mark, so
  // neither attendance choice shows it.
  for (const Caso& k : std::vector<Caso>{
           {"1", "", "Todos", "99801"},
           {"", "08:00:00", "Todos", "99801 99803"},
           {"", "", "que Compareceram", "99801"},
           // Only those marked not realised; the unmarked appear under "Todos" alone.
           {"", "", "que Faltaram", "99802"},
       }) {
    c.Type(s.p + "edCD_SERVICO", k.servico);
    c.Type(s.p + "edHora", k.hora);
    c.Choose(s.p + "cbFiltro", k.filtro);
    EXPECT_EQ(s.Servicos(f), k.servicos) << k.servico << "|" << k.hora << "|" << k.filtro;
  }
  // Back to neutral, so that the prefix alone decides the next results.
  c.Type(s.p + "edHora", "");
  c.Choose(s.p + "cbFiltro", "Todos");
  // The typed prefix is no pattern: "%" and "_" match nothing.
  for (const char* padrao : {"%", "_"}) {
    c.Type(s.p + "edCD_SERVICO", padrao);
    // Taken as a wildcard, either character would bring back 99801, 99802 and 99803, whose codes
    // are one digit long.
    EXPECT_EQ(s.Servicos(f), "") << padrao;
  }
  // The prefix is emptied before the bad time is tried, leaving the time as the only thing to
  // refuse.
  c.Type(s.p + "edCD_SERVICO", "");
  c.Type(s.p + "edHora", "25:00:00");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Horário inválido: 25:00:00");
  c.Type(s.p + "edHora", "");
  // The booking's date counts its last day whatever the hour.
  c.Choose(s.p + "cbData", "Data Agendamento");
  c.Type(s.p + "edData1", "2019-04-05");
  c.Type(s.p + "edData2", "2019-04-05");
  EXPECT_EQ(s.Servicos(f), "99803");
  // The period goes back to the exam's date and to the whole month before the municipality is
  // tested.
  c.Choose(s.p + "cbData", "Data Agendada");
  c.Type(s.p + "edData1", "2019-04-01");
  c.Type(s.p + "edData2", "2019-04-30");
  s.Sai("edMunicipio", "3199998");
  // Patient 7 also has 99805, but that booking is at unit 2.
  EXPECT_EQ(s.Servicos(f), "99802");
  s.Sai("edMunicipio", "999");
  EXPECT_EQ(test::MensagemRel(c), "Município não encontrado");
  // The unknown code is removed from the edit on exit, so it can't go on filtering the next print.
  EXPECT_EQ(c.Text(s.p + "edMunicipio"), "");
}

TEST(RelAgendamentoExames, TheServiceListPrintsTheAddressAndTheDescription) {
  SessaoServicos s;
  TestClient& c = *s.c;
  TfrmRel_Agendamento_Exames& f = s.Abre();
  c.Run([&] { f.pgcFiltro.SetActivePageIndex(2); });
  // Service 1 leaves one row at this unit, 99801, so every text looked for below comes from it or
  // from the headings.
  s.Sai("edCD_SERVICO", "1");
  c.Click(s.p + "btnImprimir");
  ASSERT_FALSE(c.HasMessage()) << c.MessageText();
  std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Relação de Exames por Serviço")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "1-HEMOGRAMA COMPLETO +Exames +de: 01/04/2019 à 30/04/2019")) << pdf;
  // Street, number and complement come from the patient's record as updated above. Whatever
  // follows the dash is left out of the check.
  EXPECT_TRUE(test::Procura(pdf, "RUA DAS FLORES, 12 FUNDOS - ")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "JEJUM DE 8 HORAS")) << pdf;
  // 99805 has the same service but is at unit 2, so the total is 1.
  EXPECT_TRUE(test::Procura(pdf, "Total de Exames: +1")) << pdf;
  // This box governs the note, not the print itself: the report still comes out, without the text
  // in OBSER.
  c.Check(s.p + "chImprimir", false);
  c.Click(s.p + "btnImprimir");
  pdf = test::TextoUltimaImpressao(c);
  EXPECT_FALSE(test::Procura(pdf, "JEJUM DE 8 HORAS")) << pdf;
  // By patient, the municipality in the header.
  c.Run([&] { f.pgcFiltro.SetActivePageIndex(0); });
  // Patient 7 lives in the municipality typed next, so the two filters together keep 99802.
  s.Sai("edMatricula", "7");
  s.Sai("edMunicipio", "3199998");
  c.Click(s.p + "btnImprimir");
  pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Relação de Procedimentos por Paciente")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Apenas Município de MONTE CLARO DO VALE")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "10/04/2019 +09:00 +JOSÉ ROBERTO NUNES +2 +GLICEMIA DE JEJUM")) << pdf;
  // The patient stays filled in, so the code check passes and the empty period is what gives the
  // message.
  c.Type(s.p + "edData1", "2018-01-01");
  c.Type(s.p + "edData2", "2018-01-31");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Nada a imprimir!");
}

// Uses the session but not its Abre, which opens the other form; the local p replaces the
// session's prefix for the same reason.
TEST(RelAgendamentoSolicitante, CountsPerRequestingProfessional) {
  SessaoServicos s;
  TestClient& c = *s.c;
  TfrmRel_Agendamento_Solicitante* f = nullptr;
  c.Run([] { AbreTela({"", "frmRel_Agendamento_Solicitante", 0}); });
  c.Run([&] { f = &frmRel_Agendamento_Solicitante(); });
  const std::string p = "frmRel_Agendamento_Solicitante.";
  c.Type(p + "edData1", "2019-04-01");
  c.Type(p + "edData2", "2019-04-30");
  // Each row is one professional with a count, so there is no booking code to pick the test's rows
  // by. Any other April booking at unit 1 with a requesting professional would change these
  // figures.
  const auto contagens = [&] {
    return test::LinhasRel(
        c, *f, [](TClientDataSet& d) { return d.FieldByName("NOME").AsString() + "=" + d.FieldByName("QTD").AsString(); },
        true);
  };
  // The count goes by CD_MEDICO_SOLICITANTE, not by who attends: 99811 and 99812 are with 0000002
  // but count for 0000001. 99813 gives the other 1; 99814 has no requester and 99815 is in May.
  EXPECT_EQ(contagens(), "JOSÉ ROBERTO NUNES=1 MARINA ALVES PEREIRA=2");
  // The edit also means the requester: 0000002 attends two of the April rows but asked for only
  // one.
  c.Type(p + "edMedico", "0000002");
  EXPECT_EQ(contagens(), "JOSÉ ROBERTO NUNES=1");
  c.Type(p + "edMedico", "");
  c.Click(p + "btnImprimir");
  ASSERT_FALSE(c.HasMessage()) << c.MessageText();
  const std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Período: 01/04/2019 à 30/04/2019")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "0000001 +MARINA ALVES PEREIRA +2")) << pdf;
  // The sum of the lines above, 2 + 1; 99814 isn't added at the foot either.
  EXPECT_TRUE(test::Procura(pdf, "Total de agendamentos: +3")) << pdf;
  // With only the final date left, the period counts as missing and nothing is printed.
  c.Type(p + "edData1", "");
  c.Click(p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Informe o período para a impressão!");
}
