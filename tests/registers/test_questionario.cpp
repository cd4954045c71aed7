// The questionnaire register: opened from its menu action, search, insert, the
// order of the questions, the delete (refused while drawn or answered, else every
// question and its column go), export and import of the exchange archive through
// an upload, and the rights of "Cad_Questionarios".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/archive/sevenzip.h"
#include "platform/ui/actions.h"
#include "registers/fields/f_questionario.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

std::string ColunaQuestionario(const test::Databases& dbs, const char* campo) {
  return test::Um(dbs, std::string("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                                   "'FICHAATENDIMENTO_CUSTOMIZADO' AND TRIM(RDB$FIELD_NAME) = '") +
                           campo + "'");
}

// An archive made with the 7zip command from files of the given names.
std::string Arquivo7z(const std::filesystem::path& pasta, const std::vector<std::string>& nomes, const std::string& senha) {
  namespace fs = std::filesystem;
  fs::create_directories(pasta);
  std::string lista;
  for (const std::string& n : nomes) {
    std::ofstream(pasta / n) << "<DATAPACKET/>";
    lista += " '" + n + "'";
  }
  const fs::path saida = pasta / "Ruz_Questionario.7z";
  const std::string cmd = "cd '" + pasta.string() + "' && " + archive::Program7z() + " a -y" +
                          (senha.empty() ? "" : " -p" + senha) + " Ruz_Questionario.7z" + lista + " >/dev/null 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream in(saida, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The exported archive with one text of its field file replaced, packed again.
std::string Adulterado(const std::string& arquivo, const std::filesystem::path& pasta, const std::string& de,
                       const std::string& para) {
  namespace fs = std::filesystem;
  fs::remove_all(pasta);
  fs::create_directories(pasta / "x");
  std::ofstream(pasta / "orig.7z", std::ios::binary) << arquivo;
  archive::Unpack7z((pasta / "orig.7z").string(), (pasta / "x").string(), "");
  const fs::path campos = pasta / "x" / "CAMPO_CUSTOMIZADO.XML";
  std::stringstream ss;
  ss << std::ifstream(campos, std::ios::binary).rdbuf();
  std::string t = ss.str();
  EXPECT_NE(t.find(de), std::string::npos) << de;
  for (size_t p = t.find(de); p != std::string::npos; p = t.find(de, p + para.size())) t.replace(p, de.size(), para);
  std::ofstream(campos, std::ios::binary | std::ios::trunc) << t;
  std::vector<std::string> arquivos;
  for (const auto& e : fs::directory_iterator(pasta / "x")) arquivos.push_back(e.path().string());
  archive::Pack7z(arquivos, (pasta / "Ruz_Questionario.7z").string(), "");
  std::stringstream out;
  out << std::ifstream(pasta / "Ruz_Questionario.7z", std::ios::binary).rdbuf();
  return out.str();
}

void AbreQuestionario(TestClient& c) {
  c.Run([] { MainForm().aclMenu.Find("Cad_Questionarios")->Execute(); });
}

// The demo questionnaire alone in the register: the pre-hospital ones go.
void SoTabagismo(const test::Databases& db) {
  for (const char* t : {"FICHAATENDIMENTO_QUESTIONARIO", "ESPECIALIDADES_QUESTIONARIO", "DESENHO_CAMPO_CUSTOMIZADO",
                        "CAMPO_CUSTOMIZADO", "QUESTIONARIO"})
    test::Executa(db.main, std::string("DELETE FROM ") + t + " WHERE CD_QUESTIONARIO IN (2, 3)");
  test::Executa(db.main, "UPDATE PK SET ID = 1 WHERE TABELA = 'QUESTIONARIO'");
}

}  // namespace

TEST(Questionarios, ListFilterIsBoundUpperCasedAndContains) {
  TComandoCadastro q = TfrmQuestionario::Pesquisa(" taba' ");
  EXPECT_NE(q.SQL.find("Q.DE_QUESTIONARIO LIKE '%' || :DE_QUESTIONARIO || '%'"), std::string::npos) << q.SQL;
  EXPECT_EQ(q.Params.ParamByName("DE_QUESTIONARIO").AsString(), "TABA'");
  EXPECT_EQ(TfrmQuestionario::Pesquisa("").Params.Count(), 0);
}

TEST(Questionarios, InsertOrderDeleteExportAndImport) {
  test::Modulo m;
  SoTabagismo(m.dbs);
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  const test::Databases& db = m.dbs;
  AbreQuestionario(*c);
  ASSERT_EQ(c->TopForm(), "frmQuestionario");
  EXPECT_EQ(c->Text("frmQuestionario"), ".: Cadastro de Questionários");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  EXPECT_EQ(c->Cell("dbgLista", 0, "DE_QUESTIONARIO"), "TABAGISMO");
  EXPECT_EQ(c->Cell("dbgLista", 0, "QTD_QUESTOES"), "3");
  EXPECT_EQ(c->RowCount("dbgCampos"), 3);

  // Inserir: the name is required; the new one is this module's, numbered.
  c->Click("btnIncluir");
  EXPECT_FALSE(c->Visible("dbgCampos"));
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "O nome do questionário é obrigatório!");
  test::FechaMensagens(*c);
  c->Type("dbeDE_QUESTIONARIO", "ansiedade");
  c->Check("dbcFLG_TRIAGEM", true);
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(
      test::Um(db,
               "SELECT CD_QUESTIONARIO || FLG_MODULO || FLG_TRIAGEM FROM QUESTIONARIO WHERE DE_QUESTIONARIO = 'ANSIEDADE'"),
      "2AS");

  // The order of a question typed in the edit of the grid's row is saved with
  // the questionnaire, the questionnaire row untouched.
  c->Type("edPesquisa", "TABAG");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  const std::string alteracoes = test::Coluna(db.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'QUESTIONARIO'").front();
  c->Click("btnAlterar");
  ASSERT_TRUE(c->Visible("dbgCampos"));
  c->SelectRow("dbgCampos", 0);
  ASSERT_EQ(c->Cell("dbgCampos", 0, "ROTULO"), "FUMANTE");
  c->Type("dbeFLAG_ORDEM", "7");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(db, "SELECT FLAG_ORDEM FROM CAMPO_CUSTOMIZADO WHERE ID_CAMPO = 1"), "7");
  EXPECT_EQ(test::Coluna(db.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'QUESTIONARIO'").front(), alteracoes);

  // Export the questionnaire while it is whole.
  const size_t baixados = c->Downloads().size();
  c->Post("btnExpImp", "item", {{"i", 0}});
  ASSERT_EQ(c->Downloads().size(), baixados + 1);
  EXPECT_EQ(c->Downloads().back().name, "Ruz_Questionario.7z");
  const std::string arquivo = c->DownloadBytes(c->Downloads().size() - 1);
  ASSERT_GT(arquivo.size(), 100u);
  test::FechaMensagens(*c);

  // Excluir: refused while its screen is drawn, then while a sheet answered it.
  c->AnswerNext(mrYes);
  c->Click("btnExcluir");
  EXPECT_EQ(c->MessageText(), "Limpe e salve a tela do questionário, clicando no botão customizar, antes de excluir!");
  test::FechaMensagens(*c);
  test::Executa(db.main, "DELETE FROM DESENHO_CAMPO_CUSTOMIZADO WHERE CD_QUESTIONARIO = 1");
  test::Executa(db.main, "INSERT INTO FICHAATENDIMENTO_CUSTOMIZADO (CD_UNIDADE, NFICHA, CTM_CIGARROS) VALUES (1, 1, 10)");
  c->AnswerNext(mrYes);
  c->Click("btnExcluir");
  EXPECT_EQ(c->MessageText(), "O questionário já foi utilizado em fichas de atendimento e não pode ser excluído!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(db, "SELECT COUNT(*) FROM CAMPO_CUSTOMIZADO WHERE CD_QUESTIONARIO = 1"), "3");
  // Unanswered: every question and its column go with it.
  test::Executa(db.main, "DELETE FROM FICHAATENDIMENTO_CUSTOMIZADO");
  test::Executa(db.main, "DELETE FROM FICHAATENDIMENTO_QUESTIONARIO");
  c->AnswerNext(mrYes);
  c->Click("btnExcluir");
  EXPECT_FALSE(c->HasMessage()) << c->MessageText();
  EXPECT_EQ(test::Um(db, "SELECT COUNT(*) FROM QUESTIONARIO WHERE CD_QUESTIONARIO = 1"), "0");
  EXPECT_EQ(test::Um(db, "SELECT COUNT(*) FROM CAMPO_CUSTOMIZADO WHERE CD_QUESTIONARIO = 1"), "0");
  EXPECT_EQ(ColunaQuestionario(db, "CTM_FUMANTE"), "0");
  EXPECT_EQ(ColunaQuestionario(db, "CTM_CIGARROS"), "0");

  // Import: a name that is no questionnaire's is refused; the exported archive
  // comes back as a new questionnaire with new codes and its columns.
  c->Post("btnExpImp", "item", {{"i", 1}});
  ASSERT_TRUE(c->Visible("btnImportar"));
  c->Upload("upArquivo", "questionario.7z", arquivo);
  EXPECT_EQ(c->MessageText(), "Arquivo não é válido.");
  test::FechaMensagens(*c);
  c->Upload("upArquivo", "Ruz_Questionario.7z", "isto não é um 7z");
  EXPECT_EQ(c->MessageText(), "Erro descompactar arquivo.");
  test::FechaMensagens(*c);
  // An extra entry, or a password that is not the installation's: refused.
  const std::filesystem::path tmp = std::filesystem::temp_directory_path() / ("quest-" + std::to_string(::getpid()));
  for (const std::string& ruim : {Arquivo7z(tmp / "a", {"QUESTIONARIO.XML", "CAMPO_CUSTOMIZADO.XML", "LEIA-ME.TXT"}, ""),
                                  Arquivo7z(tmp / "b", {"QUESTIONARIO.XML"}, "outra-senha")}) {
    c->Upload("upArquivo", "Ruz_Questionario.7z", ruim);
    EXPECT_EQ(c->MessageText(), "Erro descompactar arquivo.");
    test::FechaMensagens(*c);
    c->Click("btnImportar");
    EXPECT_EQ(c->MessageText(), "Selecione o arquivo do questionário (Ruz_Questionario.7z)!");
    test::FechaMensagens(*c);
  }
  // A field whose column name or table was changed in the archive: nothing of
  // the questionnaire is stored, no column made.
  for (auto [de, para] :
       {std::pair{"CTM_CIGARROS", "CTM_X;DROP TABLE CADSOCIAL"}, {"FICHAATENDIMENTO_CUSTOMIZADO", "CADSOCIAL"}}) {
    c->Upload("upArquivo", "Ruz_Questionario.7z", Adulterado(arquivo, tmp / "c", de, para));
    EXPECT_FALSE(c->HasMessage()) << c->MessageText();
    c->Click("btnImportar");
    test::FechaMensagens(*c);
    EXPECT_EQ(c->Text("mmErros").find("sucesso"), std::string::npos) << para << ": " << c->Text("mmErros");
    EXPECT_EQ(test::Um(db, "SELECT COUNT(*) FROM QUESTIONARIO WHERE DE_QUESTIONARIO = 'TABAGISMO'"), "0") << para;
    EXPECT_EQ(ColunaQuestionario(db, "CTM_FUMANTE"), "0") << para;
    EXPECT_EQ(test::Um(db, "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'CADSOCIAL'"), "1");
  }
  std::filesystem::remove_all(tmp);
  c->Upload("upArquivo", "Ruz_Questionario.7z", arquivo);
  EXPECT_FALSE(c->HasMessage()) << c->MessageText();
  c->Click("btnImportar");
  test::FechaMensagens(*c);
  EXPECT_NE(c->Text("mmErros").find("sucesso"), std::string::npos) << c->Text("mmErros");
  // A new code (the refused imports above may have used some of the counter).
  const std::string novo = test::Um(db, "SELECT CD_QUESTIONARIO FROM QUESTIONARIO WHERE DE_QUESTIONARIO = 'TABAGISMO'");
  EXPECT_GT(std::stoi(novo), 2);
  EXPECT_EQ(test::Um(db, "SELECT COUNT(*) FROM CAMPO_CUSTOMIZADO WHERE CD_QUESTIONARIO = " + novo), "3");
  EXPECT_EQ(ColunaQuestionario(db, "CTM_FUMANTE"), "1");
  EXPECT_EQ(ColunaQuestionario(db, "CTM_CIGARROS"), "1");
  bool importacao = true;
  c->Run([&] { importacao = frmQuestionario().tsImportacao.TabVisible(); });
  EXPECT_FALSE(importacao);
}

TEST(Questionarios, ButtonsFollowTheRightsOfTheAction) {
  test::Modulo m;
  SoTabagismo(m.dbs);
  test::Executa(m.dbs.main,
                "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) "
                "VALUES (1, 'Cad_Questionarios', 'VEL', 'N', 'N', 'N')");
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  AbreQuestionario(*c);
  ASSERT_EQ(c->TopForm(), "frmQuestionario");
  for (const char* b : {"btnIncluir", "btnAlterar", "btnExcluir", "btnCustomizar"}) EXPECT_FALSE(c->Visible(b)) << b;
  // The server refuses a hidden button's click and a disabled item.
  EXPECT_ANY_THROW(c->Click("btnExcluir"));
  EXPECT_ANY_THROW(c->Post("btnExpImp", "item", {{"i", 1}}));
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM QUESTIONARIO"), "1");
  // The designer of a questionnaire's screen, opened by any caller, refuses too.
  c->Run([] {
    AbreTela(TPedidoTela{"", "frmCustomizar", 0}.Com("ORIGEM", "FICHAATENDIMENTO_CUSTOMIZADO").Com("QUESTIONARIO", 1));
  });
  EXPECT_EQ(c->MessageText(), "Você não tem permissão para customizar esta tela.");
  test::FechaMensagens(*c);
  EXPECT_NE(c->TopForm(), "frmCustomizar");
  // The encounter sheet's screen is the administrator's only.
  c->Run([] { AbreTela(TPedidoTela{"", "frmCustomizar", 0}.Com("ORIGEM", "FICHAATENDIMENTO")); });
  EXPECT_EQ(c->MessageText(), "Você não tem permissão para customizar esta tela.");
}
