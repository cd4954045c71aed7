// The specialties register through the test client on the embedded database: the
// typed code and sheet type in three digits, both lists edited in place and saved
// with the specialty once (its own history line not twice), the CBO search's
// codes, and the delete that takes the lists and the other specialties' links.
#include <gtest/gtest.h>

#include <string>

#include "admin/f_especialidades.h"
#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;

TEST(Especialidades, CodesInThreeDigits) {
  const std::pair<const char*, const char*> casos[] = {{"7", "007"}, {"07", "007"}, {" 123 ", "123"}, {"0", "000"},
                                                       {"1234", ""}, {"a1", ""},    {"-1", ""},       {"", ""}};
  for (auto [texto, codigo] : casos) EXPECT_EQ(TfrmEspecialidades::Codigo3(texto), codigo) << texto;
}

namespace {

void DigitaNaLista(TestClient& c, const char* grade, int linha, const std::string& texto) {
  c.Post(grade, "edit", {{"row", linha}, {"col", 0}, {"text", texto}});
}

}  // namespace

TEST(Especialidades, ANewOneWithBothListsSavedOnceAndDeletedWithItsLinks) {
  Modulo m;
  auto c = SessaoNaUnidade(m);
  c->Run([] { MainForm().aclMenu.Find("Cad_Especialidades")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmEspecialidades");
  EXPECT_EQ(c->Text("frmEspecialidades"), ".: Cadastro de Especialidades");
  c->Click("btnIncluir");
  EXPECT_EQ(c->FocusedId(), c->Get("dbeCD_ESPEC").id);

  // The code: a text that is no number, one in use, then 7.
  struct Caso {
    const char *texto, *mensagem, *fica;
  } casos[] = {{"x", "Código inválido para especialidades !", ""},
               {"1", "Já existe uma especialidade com esse código!", ""},
               {"7", "", "007"}};
  for (const Caso& k : casos) {
    c->Type("dbeCD_ESPEC", k.texto);
    c->Post("dbeCD_ESPEC", "exit", Json::object());
    if (*k.mensagem) {
      EXPECT_EQ(c->MessageText(), k.mensagem) << k.texto;
      FechaMensagens(*c);
    } else {
      EXPECT_FALSE(c->HasMessage()) << c->MessageText();
    }
    EXPECT_EQ(c->Text("dbeCD_ESPEC"), k.fica) << k.texto;
  }
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "A especificação da especialidade é obrigatória!");
  FechaMensagens(*c);
  c->Type("dbeESPECIFICACAO", "geriatria");
  c->Type("dbeCD_CBO", "999999");
  EXPECT_EQ(c->MessageText(), "Código do CBO não encontrado!");
  FechaMensagens(*c);
  EXPECT_EQ(c->Text("dbeCD_CBO"), "");
  c->Type("dbeCD_CBO", "225125");
  EXPECT_EQ(c->Text("dbeDE_CBO"), "MÉDICO CLÍNICO");
  c->Type("dbeCD_TIPOFICHA", "99");
  c->Post("dbeCD_TIPOFICHA", "exit", Json::object());
  EXPECT_EQ(c->MessageText(), "Código inválido para tipo de ficha !");
  FechaMensagens(*c);
  c->Type("dbeCD_TIPOFICHA", "1");
  c->Post("dbeCD_TIPOFICHA", "exit", Json::object());
  EXPECT_EQ(c->Text("dbeCD_TIPOFICHA"), "001");

  ASSERT_FALSE(c->HasMessage()) << c->MessageText();
  ASSERT_EQ(c->TopForm(), "frmEspecialidades");
  // Its history: itself and specialty 001; an unknown code refused and cleared.
  c->Key("frmEspecialidades.dbgHistorico", vk::Down);
  ASSERT_EQ(c->RowCount("frmEspecialidades.dbgHistorico"), 1);
  DigitaNaLista(*c, "frmEspecialidades.dbgHistorico", 0, "999");
  EXPECT_EQ(c->MessageText(), "Código da Especialidade não encontrado!");
  FechaMensagens(*c);
  EXPECT_EQ(c->Cell("frmEspecialidades.dbgHistorico", 0, "CD_ESPEC_PERMITIDA"), "");
  DigitaNaLista(*c, "frmEspecialidades.dbgHistorico", 0, "007");
  EXPECT_EQ(c->Cell("frmEspecialidades.dbgHistorico", 0, "ESPECIFICACAO"), "GERIATRIA");
  // Down posts the row in edit, then appends past the last one.
  c->Key("frmEspecialidades.dbgHistorico", vk::Down);
  EXPECT_EQ(c->RowCount("frmEspecialidades.dbgHistorico"), 1);
  c->Key("frmEspecialidades.dbgHistorico", vk::Down);
  DigitaNaLista(*c, "frmEspecialidades.dbgHistorico", 1, "001");
  EXPECT_EQ(c->Cell("frmEspecialidades.dbgHistorico", 1, "ESPECIFICACAO"), "CLÍNICO GERAL");
  // A questionnaire of this module.
  c->Key("frmEspecialidades.dbgQuestionario", vk::Down);
  DigitaNaLista(*c, "frmEspecialidades.dbgQuestionario", 0, "99");
  EXPECT_EQ(c->MessageText(), "Questionário não encontrado!");
  FechaMensagens(*c);
  DigitaNaLista(*c, "frmEspecialidades.dbgQuestionario", 0, "1");
  EXPECT_EQ(c->Cell("frmEspecialidades.dbgQuestionario", 0, "DE_QUESTIONARIO"), "TABAGISMO");
  c->Key("frmEspecialidades.dbgQuestionario", vk::Down);
  c->Key("frmEspecialidades.dbgQuestionario", vk::Down);  // an empty row, dropped on Salvar
  EXPECT_EQ(c->RowCount("frmEspecialidades.dbgQuestionario"), 2);
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  FechaMensagens(*c);
  EXPECT_EQ(
      Um(m.dbs, "SELECT ESPECIFICACAO || '|' || CD_CBO || '|' || CD_TIPOFICHA FROM ESPECIALIDADES WHERE CD_ESPEC = '007'"),
      "GERIATRIA|225125|001");
  EXPECT_EQ(
      Coluna(m.dbs.main, "SELECT CD_ESPEC_PERMITIDA FROM ESPECIALIDADES_CONSULTORIO WHERE CD_ESPEC = '007' ORDER BY 1"),
      (std::vector<std::string>{"001", "007"}));
  EXPECT_EQ(Coluna(m.dbs.main, "SELECT CD_QUESTIONARIO FROM ESPECIALIDADES_QUESTIONARIO WHERE CD_ESPEC = 7"),
            std::vector<std::string>{"1"});

  // Another specialty that may see its history; the delete takes every link.
  const std::string doOutro = Um(m.dbs, "SELECT COUNT(*) FROM ESPECIALIDADES_CONSULTORIO WHERE CD_ESPEC = '001'");
  Executa(m.dbs.main, "INSERT INTO ESPECIALIDADES_CONSULTORIO (CD_ESPEC, CD_ESPEC_PERMITIDA) VALUES ('001', '007')");
  c->AnswerNext(mrYes);
  c->Click("btnExcluir");
  EXPECT_EQ(c->Messages().back(), "Deseja excluir a especialidade GERIATRIA ?");
  EXPECT_EQ(Um(m.dbs, "SELECT COUNT(*) FROM ESPECIALIDADES WHERE CD_ESPEC = '007'"), "0");
  EXPECT_EQ(Um(m.dbs, "SELECT COUNT(*) FROM ESPECIALIDADES_CONSULTORIO WHERE '007' IN (CD_ESPEC, CD_ESPEC_PERMITIDA)"), "0");
  EXPECT_EQ(Um(m.dbs, "SELECT COUNT(*) FROM ESPECIALIDADES_QUESTIONARIO WHERE CD_ESPEC = 7"), "0");
  EXPECT_EQ(Um(m.dbs, "SELECT COUNT(*) FROM ESPECIALIDADES_CONSULTORIO WHERE CD_ESPEC = '001'"), doOutro);
}

TEST(Especialidades, TheCboSearchOffersActiveCodesOfTheCareFamilies) {
  Modulo m;
  // The demo holds a retired code (225151) and one of another family (411010).
  Executa(m.dbs.main, "INSERT INTO TU_CBO (CD_CBO, DE_CBO, FLG_ATIVO) VALUES ('251605', 'ASSISTENTE SOCIAL', NULL)");
  auto c = SessaoNaUnidade(m);
  c->Run([] { MainForm().aclMenu.Find("Cad_Especialidades")->Execute(); });
  c->Type("edNome", "clínico");
  c->Click("btnPesquisa");
  ASSERT_GE(c->RowCount("dbgLista"), 1);
  c->Click("btnAlterar");
  EXPECT_FALSE(c->Enabled("dbeCD_ESPEC"));
  c->Click("btnBusca_CBO");
  ASSERT_EQ(c->TopForm(), "frmPesquisa_Simples");
  c->Click("frmPesquisa_Simples.btnPesquisa");
  std::set<std::string> codigos;
  for (int i = 0; i < c->RowCount("frmPesquisa_Simples.dbgLista"); ++i)
    codigos.insert(c->Cell("frmPesquisa_Simples.dbgLista", i, 0));
  for (const char* dentro : {"322205", "225125", "251510", "515105"}) EXPECT_TRUE(codigos.count(dentro)) << dentro;
  for (const char* fora : {"225151", "411010", "251605"}) EXPECT_FALSE(codigos.count(fora)) << fora;
  c->Click("frmPesquisa_Simples.btncancel");
  FechaMensagens(*c);
  c->Click("btnCancelar");
}

// Opened by a search's "Novo" (Tag 10): a save the database refuses (a code in use,
// typed without leaving its edit) keeps it open on the row, a good one closes it;
// Cancelar leaves it open on the list. The print lists without a count.
TEST(Especialidades, ANewOneFromASearchClosesOnlyAfterASaveAndPrintsWithoutACount) {
  Modulo m;
  auto c = SessaoNaUnidade(m);
  TResultadoTela r;
  c->Run([&] { r = AbreTela(TPedidoTela{"", "frmEspecialidades", 10}); });
  ASSERT_EQ(c->TopForm(), "frmEspecialidades");
  c->Type("dbeCD_ESPEC", "001");
  c->Type("dbeESPECIFICACAO", "geriatria");
  c->Click("btnSalvar");
  ASSERT_TRUE(c->HasMessage());
  EXPECT_NE(c->MessageText(), "Registro salvo com sucesso!");
  FechaMensagens(*c);
  ASSERT_EQ(c->TopForm(), "frmEspecialidades");
  EXPECT_EQ(r.ModalResult, mrNone);
  EXPECT_EQ(Um(m.dbs, "SELECT COUNT(*) FROM ESPECIALIDADES WHERE ESPECIFICACAO = 'GERIATRIA'"), "0");
  c->Type("dbeCD_ESPEC", "077");
  c->Click("btnSalvar");
  FechaMensagens(*c);
  EXPECT_NE(c->TopForm(), "frmEspecialidades");
  EXPECT_EQ(r.ModalResult, mrOk);
  EXPECT_EQ(Um(m.dbs, "SELECT ESPECIFICACAO FROM ESPECIALIDADES WHERE CD_ESPEC = '077'"), "GERIATRIA");

  c->Run([&] { r = AbreTela(TPedidoTela{"", "frmEspecialidades", 10}); });
  ASSERT_EQ(c->TopForm(), "frmEspecialidades");
  c->Click("btnCancelar");
  ASSERT_EQ(c->TopForm(), "frmEspecialidades");
  EXPECT_TRUE(c->Enabled("btnIncluir"));
  c->Type("edNome", "geri");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  c->Click("btnImprimir");
  const std::string texto = TextoUltimaImpressao(*c);
  EXPECT_NE(texto.find("Relação de Especialidades e CBO"), std::string::npos) << texto;
  EXPECT_NE(texto.find("GERIATRIA"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("Quantidade:"), std::string::npos) << texto;
}
