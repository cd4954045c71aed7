// The patient-record screen: the history frame in record mode for the patient
// given or chosen, the access logged once a patient is on screen, the synthetic and
// analytic records printed, their layout editor over empty sections, and the
// messages of a bad code.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "frame/sessao_faixa.h"
#include "consultation/clinical/fr_consulta_clinica_historico.h"
#include "consultation/clinical/sessao_consulta.h"
#include "consultation/record/f_prontuario.h"
#include "consultation/record/f_prontuario_dev.h"
#include "frame/u_leitura_dados.h"
#include "model/u_classe_fichaatendimento_evolucao.h"

using namespace vel;
using vel::test::SessaoConsulta;
using vel::test::TextoPdf;

namespace {

using H = TfraConsulta_Clinica_Historico;

bool ContemProntuario(const std::string& t, const std::string& parte) { return t.find(parte) != std::string::npos; }

void AbreProntuario(SessaoConsulta& s, const char* paciente) {
  s.c->Run([paciente] {
    TPedidoTela p{"", "frmProntuario", 0};
    if (paciente) p.Com("NMATRICULA", Variant(paciente));
    AbreTela(p);
  });
}

}  // namespace

// The record screen shows the patient given at once and logs the access; a screen
// opened without one asks for the patient and logs nothing until one is chosen.
TEST(Prontuario, OpensThePatientGivenAndLogsTheAccess) {
  SessaoConsulta s;
  TestClient& c = *s.c;
  AbreProntuario(s, "6");
  ASSERT_EQ(c.TopForm(), "frmProntuario");
  EXPECT_EQ(c.Text("frmProntuario"), ".: Prontuário do Paciente");
  EXPECT_EQ(c.Text("edNomePaciente"), "MARIA DA CONCEIÇÃO SOUZA");
  EXPECT_EQ(c.Text("edNascimento"), "14/05/1975");
  s.Run([] {
    H* f = frmProntuario().FRConsultaClinicaHistorico;
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->vChamada, "Prontuario");
    EXPECT_TRUE(f->Aba(H::Vacinas).TabVisible());
  });
  EXPECT_EQ(test::Um(s.m.dbs.log,
                     "SELECT COUNT(*) FROM LOG WHERE LOG CONTAINING "
                     "'ABRIU PRONTUÁRIO DO(A) PACIENTE: 6-MARIA DA CONCEIÇÃO SOUZA'"),
            "1");
  // The record screen's procedures include those of every specialty.
  c.ChooseTab("FRConsultaClinicaHistorico.pgcArquivo", 2);
  EXPECT_GE(c.RowCount("FRConsultaClinicaHistorico.dbgProcedimentos"), 1);
  c.Click("btnFechar");

  AbreProntuario(s, nullptr);
  EXPECT_EQ(c.TopForm(), "frmPesq_Paciente");
  c.Click("frmPesq_Paciente.btncancel");
  EXPECT_EQ(c.TopForm(), "frmProntuario");
  EXPECT_EQ(test::Um(s.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE LOG CONTAINING 'ABRIU PRONTUÁRIO'"), "1");
}

TEST(Prontuario, BadCodes) {
  SessaoConsulta s;
  TestClient& c = *s.c;
  AbreProntuario(s, "6");
  c.Type("frmProntuario.edPaciente", "");
  c.Click("btnPesquisa");
  EXPECT_EQ(s.Msg(), "Informe o código do paciente!");
  c.Type("frmProntuario.edPaciente", "12a");
  c.Post("frmProntuario.edPaciente", "exit", nlohmann::json::object());
  c.Click("btnPesquisa");
  EXPECT_EQ(s.Msg(), "Código de paciente inválido!");
  c.Type("frmProntuario.edPaciente", "999999");
  c.Post("frmProntuario.edPaciente", "exit", nlohmann::json::object());
  EXPECT_EQ(s.Msg(), "Código de paciente inexistente!");
  EXPECT_EQ(c.TopForm(), "frmPesq_Paciente");
  c.Click("frmPesq_Paciente.btncancel");
  // "Sintético" without a code prints nothing.
  c.Type("frmProntuario.edPaciente", "");
  c.Post("btnImprimir", "item", {{"i", 0}});
  EXPECT_TRUE(s.Pdf().empty());
}

// A code past INTEGER is taken as one that is not a number: the list, the print and the
// lookup say what they say of "12a".
TEST(Prontuario, ACodePastItsColumnIsTakenAsATextThatIsNoNumber) {
  SessaoConsulta s;
  TestClient& c = *s.c;
  AbreProntuario(s, "6");
  const std::string e = "frmProntuario.edPaciente";
  test::ConfereFaixaInteiro(
      c, "frmProntuario", e, [&] { c.Post(e, "exit", nlohmann::json::object()); }, "999999");
  test::ConfereFaixaInteiro(
      c, "frmProntuario", e, [&] { c.Click("btnPesquisa"); }, "6");
  test::ConfereFaixaInteiro(
      c, "frmProntuario", e,
      [&] {
        c.Post("btnImprimir", "item", {{"i", 0}});
      },
      "6");
}

// The synthetic and analytic records with the patient's data and her history.
TEST(Prontuario, SyntheticAndAnalyticRecords) {
  SessaoConsulta s;
  TestClient& c = *s.c;
  AbreProntuario(s, "6");
  c.Post("btnImprimir", "item", {{"i", 0}});
  EXPECT_FALSE(c.Mask().has_value());  // the viewer is not left under "Aguarde..."
  const std::string sintetico = TextoPdf(s.Pdf());
  for (const char* parte :
       {"PRONTUÁRIO DE PACIENTE", "MARIA DA CONCEIÇÃO SOUZA", "ATENDIMENTOS", "HIPÓTESES DIAGNÓSTICAS", "I10", "0301010064"})
    EXPECT_TRUE(ContemProntuario(sintetico, parte)) << parte << "\n" << sintetico;
  // Each attendance once, with its procedure below it.
  size_t vezes = 0;
  for (size_t i = sintetico.find("2390"); i != std::string::npos; i = sintetico.find("2390", i + 1)) ++vezes;
  EXPECT_EQ(vezes, 1u) << sintetico;
  // The evolutions section: the patient's, in date order (another patient's left out).
  s.Run([] {
    TClientDataSet e(nullptr);
    CopiaConsulta(e, TFichaatendimento_evolucao.Get_SQL(6), {{"NMATRICULA", Variant(6)}});
    std::vector<std::string> itens;
    for (e.First(); !e.Eof(); e.Next())
      itens.push_back(e.FieldByName("NFICHA").AsString() + "-" + e.FieldByName("CD_ITEM").AsString());
    EXPECT_EQ(itens, (std::vector<std::string>{"4-1", "4-2"}));
    CopiaConsulta(e, TFichaatendimento_evolucao.Get_SQL(6), {{"NMATRICULA", Variant(3)}});
    for (e.First(); !e.Eof(); e.Next()) EXPECT_NE(e.FieldByName("NFICHA").AsInteger(), 4);
  });
  c.Post("btnImprimir", "item", {{"i", 1}});
  const std::string analitico = TextoPdf(s.Pdf());
  for (const char* parte : {"PRONTUÁRIO DE PACIENTE", "Hipertensão arterial sem controle.", "DOENÇAS",
                            "MEDICAMENTOS RECEITADOS", "LOSARTANA POTÁSSICA 50 MG"})
    EXPECT_TRUE(ContemProntuario(analitico, parte)) << parte << "\n" << analitico;
}

// The layout editor of the synthetic record opens with the sections' columns and no
// rows, with or without a patient.
TEST(Prontuario, LayoutEditorOverEmptySections) {
  SessaoConsulta s;
  TestClient& c = *s.c;
  AbreProntuario(s, nullptr);
  c.Click("frmPesq_Paciente.btncancel");
  c.Post("btnLayout", "item", {{"i", 0}});
  EXPECT_EQ(c.TopForm(), "frmRelatorios");
  s.Run([] {
    TfrmProntuarioImpressao& p = frmProntuarioImpressao();
    EXPECT_TRUE(p.cdsFA.Active());
    EXPECT_TRUE(p.cdsFA.IsEmpty());
    EXPECT_NE(p.cdsFA.FindField("NFICHA"), nullptr);
    EXPECT_TRUE(p.cdsFAEvo.Active());
    EXPECT_NE(p.cdsFAEvo.FindField("EVOLUCAO"), nullptr);
  });
}
