// Whole-number bounds of the reports against the range of the columns they are compared
// with (INTEGER for nearly every code): a number the column cannot hold stops the print
// with the very message the report gives for a text that is not a number, before any
// statement runs, and the edges of the range still print.
#include <gtest/gtest.h>

#include <functional>

#include "data/u_faixa_texto.h"
#include "frame/sessao_faixa.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/ui/combobox.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/session.h"
#include "reports/framework/f_rel_base.h"

using namespace vel;

namespace {

struct TCasoLimite {
  const char* Tela;  // form name, opened through the screen registry
  const char* Edit;  // the bound under test
  // Texts typed first (the period, the other bound ...), "edit=texto".
  std::vector<const char*> Antes;
  // The form's own choices (a tab, a model), run in the session.
  std::function<void(TForm&)> Prepara;
  bool Foca = false;  // the report puts the focus on the refused edit
};

const char* const kForaDaFaixa[] = {"2147483648", "-2147483649", "99999999999999999999"};
const char* const kNaoNumero = "12a";
const char* const kDe = "edData1=2019-04-01";
const char* const kAte = "edData2=2019-04-30";

struct SessaoLimites {
  TestClock relogio{EncodeDate(2019, 4, 20) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c = test::SessaoNaUnidade(m, "1");

  TfrmRel_Base& Form(const char* nome) {
    TfrmRel_Base* f = nullptr;
    c->Run([&] { f = Session::Current().Root().Find<TfrmRel_Base>(nome); });
    return *f;
  }
  // The message of a Layout-button run of the print (no questions), and whether it filled cdsRel.
  std::pair<std::string, bool> Imprime(TfrmRel_Base& f) {
    bool aberto = false;
    c->Run([&] {
      f.cdsRel.Close();
      f.cdsRel.Tag = 1;
      f.btnImprimirClick();
      f.cdsRel.Tag = 0;
      aberto = f.cdsRel.Active();
      f.cdsRel.Close();
    });
    std::string msg = c->HasMessage() ? c->MessageText() : std::string();
    test::FechaMensagens(*c);
    return {msg, aberto};
  }
};

std::string Troca(std::string texto, const std::string& de, const std::string& para) {
  if (const size_t p = texto.find(de); p != std::string::npos) texto.replace(p, de.size(), para);
  return texto;
}

void Aba(TForm& f, int i) { f.Find<TPageControl>("pgcFiltro")->SetActivePageIndex(i); }

}  // namespace

TEST(RelLimites, ABoundPastItsColumnIsRefusedAsATextThatIsNoNumberAndTheEdgesPrint) {
  const TCasoLimite casos[] = {
      // 08.11.01: the record range, each bound in turn.
      {"frmRel_Pacientes", "edNMATRICULA_DE", {"edNMATRICULA_ATE=9205"}, nullptr, true},
      {"frmRel_Pacientes", "edNMATRICULA_ATE", {"edNMATRICULA_DE=9201"}, nullptr, true},
      // 08.04.01: the patient tab's code and the vacancy types' list.
      {"frmRel_Agendamento_Consulta",
       "edPaciente",
       {"edData1=2019-04-01", "edData2=2019-04-30"},
       [](TForm& f) { Aba(f, 0); }},
      {"frmRel_Agendamento_Consulta",
       "edTipoVaga",
       {"edData1=2019-04-01", "edData2=2019-04-30"},
       [](TForm& f) { Aba(f, 3); }},
      // The trips: the trip codes, the destination and the patient.
      {"frmRel_Viagens", "edCodigoDe", {"edDe=2019-03-01", "edAte=2019-03-31"}},
      {"frmRel_Viagens", "edCodigoAte", {"edDe=2019-03-01", "edAte=2019-03-31"}},
      {"frmRel_Viagens", "edDestino", {"edDe=2019-03-01", "edAte=2019-03-31"}},
      {"frmRel_Viagens", "edPaciente", {"edDe=2019-03-01", "edAte=2019-03-31"}},
      // A shared code edit with a message of its own.
      {"frmRel_Historico_Atestados", "edPaciente", {kDe, kAte}},
      // The reports' own reads.
      {"frmRel_Lista_Espera", "edPaciente", {kDe, kAte}},
      {"frmRel_Lista_Espera", "edVaga", {kDe, kAte}},
      {"frmRel_Agendamento_Exames", "edMatricula", {kDe, kAte}, [](TForm& f) { Aba(f, 0); }},
      {"frmRel_Agendamento_Transportes",
       "edNMATRICULA",
       {kDe, kAte},
       [](TForm& f) { f.Find<TComboBox>("cbFiltro")->SetItemIndex(0); }},
      {"frmRel_Encaminhamentos_Solicitacoes", "edPaciente", {"edDATA_DE=2019-04-01", "edDATA_ATE=2019-04-30"}},
      {"frmRel_Resumo_Solicitacoes", "edPACIENTE", {"edDATA_DE=2019-04-01", "edDATA_ATE=2019-04-30"}},
      {"frmRel_Exames_Outros", "edLaboratorio", {kDe, kAte}},
      {"frmRel_Exames_Outros", "edPaciente", {kDe, kAte}},
      {"frmRel_Atendimentos_Paciente", "edPaciente", {kDe, kAte}},
      {"frmRel_Resumo_Convenio_Especialidade", "edConvenio", {kDe, kAte}},
      {"frmRel_Resumo_Atendimento_Bairro", "edCD_CONVENIO", {kDe, kAte}},
      {"frmRel_Resumo_Atendimento_Bairro", "edCD_RISCO", {kDe, kAte}},
  };
  SessaoLimites s;
  TestClient& c = *s.c;
  for (const TCasoLimite& k : casos) {
    SCOPED_TRACE(std::string(k.Tela) + "." + k.Edit);
    const std::string p = std::string(k.Tela) + ".";
    c.Run([&] { AbreTela({"", k.Tela, 0}); });
    TfrmRel_Base& f = s.Form(k.Tela);
    if (std::string(k.Tela) == "frmRel_Pacientes") {
      c.Check(p + "cbTODOS", false);
      c.Check(p + "cbNMATRICULA", true);
    }
    for (const std::string a : k.Antes) c.Type(p + a.substr(0, a.find('=')), a.substr(a.find('=') + 1));
    if (k.Prepara) c.Run([&] { k.Prepara(f); });

    c.Type(p + k.Edit, kNaoNumero);
    const auto [recusa, abriu] = s.Imprime(f);
    ASSERT_FALSE(recusa.empty());
    EXPECT_FALSE(abriu);
    for (const char* v : kForaDaFaixa) {
      c.Type(p + k.Edit, v);
      const auto [msg, aberto] = s.Imprime(f);
      EXPECT_EQ(msg, Troca(recusa, kNaoNumero, v)) << v;
      EXPECT_FALSE(aberto) << v;
      if (k.Foca) EXPECT_EQ(c.FocusedId(), c.Get(p + k.Edit).id) << v;
    }
    // The top of an INTEGER column runs the statement.
    for (const char* v : {"2147483647"}) {
      c.Type(p + k.Edit, v);
      const auto [msg, aberto] = s.Imprime(f);
      EXPECT_EQ(msg, "") << v;
      EXPECT_TRUE(aberto) << v;
    }
    c.Run([&] { f.Close(); });
  }
}

// A text code longer than its text column (a professional, a specialty, a CID, a
// territory code) stops the print with "Código inválido: ..." and the focus on its
// edit, before any statement, where the engine stopped it with its truncation error;
// a code of the column's length that names nothing still runs.
TEST(RelLimites, ATextCodePastItsColumnIsRefusedAsAnInvalidCode) {
  struct TCasoTexto {
    const char* Tela;
    const char* Edit;
    size_t Tamanho;
    std::vector<const char*> Antes;
  };
  const TCasoTexto casos[] = {
      {"frmRel_Planilha_Profissional", "edCD_MEDICO", kTamMedico, {"edData=2019-04-10"}},
      {"frmRel_Planilha_Profissional", "edCD_ESPEC", kTamEspecialidade, {"edData=2019-04-10", "edCD_MEDICO=0000001"}},
      {"frmRel_Analise_Atendimento_Profissional", "edProfissional", kTamMedico, {kDe, kAte}},
      {"frmRel_Analise_Atendimento_Profissional", "edEspecialidade", kTamEspecialidade, {kDe, kAte}},
      {"frmRel_Agendamento_Solicitante", "edMedico", kTamMedico, {kDe, kAte}},
      {"frmRel_Epidemias", "edCID", kTamCid, {kDe, kAte}},
      {"frmRel_Epidemias", "edProfissional", kTamMedico, {kDe, kAte}},
      {"frmRel_ESUS_Estatisticas_Cadastros", "edProfissional", kTamMedico, {}},
      {"frmRel_Faixa_Microarea", "edSegmento", 2, {}},
      {"frmRel_Faixa_Microarea", "edArea", 4, {}},
      {"frmRel_Faixa_Microarea", "edMicroArea", 2, {}},
      {"frmRel_Atend_Especialidade_CID", "edCID", kTamCid, {kDe, kAte}},
      {"frmRel_Atend_Especialidade_CID", "edProfissional", kTamMedico, {kDe, kAte}},
      {"frmRel_Atend_Especialidade_CID", "edEspecialidade", kTamEspecialidade, {kDe, kAte}},
      {"frmRel_ESUS_Procedimentos", "edProfissional", kTamMedico, {kDe, kAte}},
      {"frmRel_ESUS_Procedimentos", "edEspecialidade", kTamEspecialidade, {kDe, kAte}},
      {"frmRel_ESUS_Procedimentos", "edTipo", kTamTipoFicha, {kDe, kAte}},
  };
  SessaoLimites s;
  TestClient& c = *s.c;
  for (const TCasoTexto& k : casos) {
    SCOPED_TRACE(std::string(k.Tela) + "." + k.Edit);
    const std::string p = std::string(k.Tela) + ".";
    c.Run([&] { AbreTela({"", k.Tela, 0}); });
    ASSERT_EQ(c.TopForm(), k.Tela) << c.MessageText();
    TfrmRel_Base& f = s.Form(k.Tela);
    for (const std::string a : k.Antes) c.Type(p + a.substr(0, a.find('=')), a.substr(a.find('=') + 1));
    for (const std::string& v : test::TextosLongos(k.Tamanho)) {
      c.Type(p + k.Edit, v);
      const auto [msg, aberto] = s.Imprime(f);
      EXPECT_EQ(msg, "Código inválido: " + v);
      EXPECT_FALSE(aberto);
      EXPECT_EQ(c.FocusedId(), c.Get(p + k.Edit).id);
    }
    c.Type(p + k.Edit, std::string(k.Tamanho, 'Z'));
    const auto [msg, aberto] = s.Imprime(f);
    EXPECT_EQ(msg.find("Dynamic SQL Error"), std::string::npos) << msg;
    EXPECT_EQ(msg.find("Código inválido"), std::string::npos) << msg;
    for (const std::string a : k.Antes) c.Type(p + a.substr(0, a.find('=')), "");
    c.Type(p + k.Edit, "");
    c.Run([&] { f.Close(); });
  }
}
