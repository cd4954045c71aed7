// The race and attendance-type registers: the merge as one table per register
// (the count of picked rows, the row clicked last staying, the labels with their
// reference counts, 0 included, what moves and what goes, a failure before the
// delete leaving every row, the EXC right), the key checks on leaving the code,
// and the risk levels' colours as stored texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/f_classificacao_risco.h"
#include "admin/f_racas_cores.h"
#include "admin/f_tipos_atendimento.h"
#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/actions.h"
#include "platform/ui/session.h"
#include "frame/u_cores_ficha.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

struct Unificacao {
  const char* acao;
  const char* tela;
  const char* tabela;
  const char* chave;
  const char* nome;
  const char* ajuda;  // the guidance's first line
  std::vector<std::string> fixture;
  const char* a;  // three rows named QWZ ...
  const char* b;
  const char* c;
  // What points to a row: (count query by code, after the merge of a into b).
  std::vector<std::pair<std::string, std::string>> referencias;
  const char* abertura;
  const char* substituto;
};

const char* const kSheets = "SELECT FIRST 2 NFICHA FROM FICHAATENDIMENTO ORDER BY NFICHA";

const Unificacao kUnificacoes[] = {
    {"Cad_Raca",
     "frmRacas_Cores",
     "RACA",
     "CD_RACA",
     "RACA",
     "Para realizar a unificação de raças, você precisa escolher dois cadastros!",
     {"INSERT INTO RACA (CD_RACA, RACA) VALUES ('71', 'QWZ CLARA')",
      "INSERT INTO RACA (CD_RACA, RACA) VALUES ('72', 'QWZ ESCURA')",
      "INSERT INTO RACA (CD_RACA, RACA) VALUES ('73', 'QWZ MISTA')",
      "UPDATE CADSOCIAL SET CD_RACA = '71' WHERE NMATRICULA IN (SELECT FIRST 3 NMATRICULA FROM CADSOCIAL ORDER BY NMATRICULA)"},
     "71",
     "72",
     "73",
     {{"SELECT COUNT(*) FROM CADSOCIAL WHERE CD_RACA = ", "3"}},
     "Deseja realmente substituir a raça: ",
     "Pela raça: "},
    {"Cad_Tipo_Atendimento",
     "frmTipos_Atendimento",
     "TU_TIPO_ATENDIMENTO",
     "CD_TIPO_ATEND",
     "DE_TIPO_ATEND",
     "Para realizar a unificação de cadastros, você precisa escolher dois tipos de atendimento!",
     {"INSERT INTO TU_TIPO_ATENDIMENTO (CD_TIPO_ATEND, DE_TIPO_ATEND) VALUES ('971', 'QWZ RETORNO')",
      "INSERT INTO TU_TIPO_ATENDIMENTO (CD_TIPO_ATEND, DE_TIPO_ATEND) VALUES ('972', 'QWZ RETORNO AGENDADO')",
      "INSERT INTO TU_TIPO_ATENDIMENTO (CD_TIPO_ATEND, DE_TIPO_ATEND) VALUES ('973', 'QWZ OUTRO')",
      std::string("UPDATE FICHAATENDIMENTO SET CD_TIPO_ATEND = '971' WHERE NFICHA IN (") + kSheets + ")",
      "INSERT INTO TIPO_VAGA (CD_TIPO_VAGA, DE_TIPO_VAGA, CD_TIPO_ATEND) VALUES (971, 'QWZ VAGA', '971')",
      "INSERT INTO PT (CD_PROCED, CD_TIPO_ATEND) VALUES ('QWZ1', '971')",
      "INSERT INTO PT (CD_PROCED, CD_TIPO_ATEND) VALUES ('QWZ2', '971')",
      "INSERT INTO PT (CD_PROCED, CD_TIPO_ATEND) VALUES ('QWZ3', '972')"},
     "971",
     "972",
     "973",
     {{"SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE CD_TIPO_ATEND = ", "2"},
      {"SELECT COUNT(*) FROM TIPO_VAGA WHERE CD_TIPO_ATEND = ", "1"},
      // The removed type's procedure links are dropped, the kept one's stay.
      {"SELECT COUNT(*) FROM PT WHERE CD_TIPO_ATEND = ", "1"}},
     "Deseja realmente substituir o tipo de atendimento: ",
     "Pelo tipo: "},
};

int Linha(TestClient& c, const char* campo, const std::string& codigo) {
  for (int i = 0; i < c.RowCount("dbgLista"); ++i)
    if (c.Cell("dbgLista", i, campo) == codigo) return i;
  return -1;
}

std::string Q(const std::string& codigo) { return "'" + codigo + "'"; }

}  // namespace

TEST(Unificacoes, MergeOfRacesAndAttendanceTypes) {
  for (const Unificacao& u : kUnificacoes) {
    SCOPED_TRACE(u.tela);
    test::Modulo m;
    for (const std::string& sql : u.fixture) test::Executa(m.dbs.main, sql);
    // What a's references were before, per query.
    std::vector<std::string> antes;
    for (const auto& [q, depois] : u.referencias) antes.push_back(test::Um(m.dbs, q + Q(u.a)));
    auto c = test::SessaoNaUnidade(m);
    ASSERT_FALSE(c->Ended()) << c->EndMessage();
    c->Run([&] { MainForm().aclMenu.Find(u.acao)->Execute(); });
    ASSERT_EQ(c->TopForm(), u.tela);
    ASSERT_TRUE(c->Visible("btnUnificar"));
    c->Type("edNome", "qwz");
    c->Key("edNome", vk::Return);
    ASSERT_EQ(c->RowCount("dbgLista"), 3);
    const int a = Linha(*c, u.chave, u.a), b = Linha(*c, u.chave, u.b), x = Linha(*c, u.chave, u.c);
    ASSERT_TRUE(a >= 0 && b >= 0 && x >= 0);

    // One row or three: the guidance only.
    for (const std::vector<int>& linhas : {std::vector<int>{a}, std::vector<int>{a, b, x}}) {
      c->SelectRows("dbgLista", linhas);
      c->Click("btnUnificar");
      ASSERT_TRUE(c->HasMessage());
      EXPECT_EQ(c->MessageText().rfind(std::string(u.ajuda) + "\n\n\nSiga os seguintes passos", 0), 0u) << c->MessageText();
      EXPECT_NE(c->MessageText().find("3) Clique no botão Unificar."), std::string::npos);
      test::FechaMensagens(*c);
    }

    // A clicked, then B with Ctrl: B stays. No: nothing changes.
    const std::string rotA = c->Cell("dbgLista", a, u.nome), rotB = c->Cell("dbgLista", b, u.nome);
    // (the message box shows each carriage return as a line break)
    const std::string pergunta = std::string(u.abertura) + "\n\n" + u.a + "-" + rotA + " com " + antes[0] +
                                 " referência(s)\n\n" + u.substituto + "\n\n" + u.b + "-" + rotB +
                                 " com 0 referência(s)\n\n\nAtenção, pois esta alteração não terá como ser desfeita!"
                                 "\n\nConfirma mesmo assim? ?";
    c->SelectRows("dbgLista", {a, b});
    c->SelectRow("dbgLista", b);
    c->AnswerNext(mrNo);
    size_t n = c->Messages().size();
    c->Click("btnUnificar");
    ASSERT_GT(c->Messages().size(), n);
    EXPECT_EQ(c->Messages()[n], pergunta);
    EXPECT_EQ(test::Um(m.dbs, std::string("SELECT COUNT(*) FROM ") + u.tabela + " WHERE " + u.chave + " = " + Q(u.a)), "1");

    // A fault before the delete: every statement undone, said so.
    test::Executa(m.dbs.main, "CREATE EXCEPTION E_QWZ 'recusado'");
    test::Executa(m.dbs.main,
                  std::string("CREATE TRIGGER T_QWZ FOR ") + u.tabela + " BEFORE DELETE AS BEGIN EXCEPTION E_QWZ; END");
    c->SelectRows("dbgLista", {a, b});
    c->SelectRow("dbgLista", b);
    c->AnswerNext(mrYes);
    c->Click("btnUnificar");
    EXPECT_NE(c->MessageText().find("nada foi alterado"), std::string::npos) << c->MessageText();
    test::FechaMensagens(*c);
    for (size_t i = 0; i < u.referencias.size(); ++i)
      EXPECT_EQ(test::Um(m.dbs, u.referencias[i].first + Q(u.a)), antes[i]) << u.referencias[i].first;
    EXPECT_EQ(test::Um(m.dbs, std::string("SELECT COUNT(*) FROM ") + u.tabela + " WHERE " + u.chave + " = " + Q(u.a)), "1");
    test::Executa(m.dbs.main, "DROP TRIGGER T_QWZ");

    // Yes: a's references move to b (its procedure links go), a is deleted.
    ASSERT_EQ(c->RowCount("dbgLista"), 3);
    c->SelectRows("dbgLista", {a, b});
    c->SelectRow("dbgLista", b);
    c->AnswerNext(mrYes);
    c->Click("btnUnificar");
    EXPECT_EQ(c->MessageText(), "Unificação realizada com sucesso!");
    test::FechaMensagens(*c);
    EXPECT_EQ(test::Um(m.dbs, std::string("SELECT COUNT(*) FROM ") + u.tabela + " WHERE " + u.chave + " = " + Q(u.a)), "0");
    for (const auto& [q, depois] : u.referencias) {
      EXPECT_EQ(test::Um(m.dbs, q + Q(u.a)), "0") << q;
      EXPECT_EQ(test::Um(m.dbs, q + Q(u.b)), depois) << q;
    }
    EXPECT_EQ(c->RowCount("dbgLista"), 2);
    EXPECT_EQ(Linha(*c, u.chave, u.a), -1);
  }
}

// Without EXC on the register's action the merge is neither offered nor run,
// even by an event sent for the hidden button.
TEST(Unificacoes, MergeNeedsTheRightToDelete) {
  test::Modulo m;
  test::Executa(m.dbs.main, "INSERT INTO RACA (CD_RACA, RACA) VALUES ('71', 'QWZ CLARA')");
  test::Executa(m.dbs.main, "INSERT INTO RACA (CD_RACA, RACA) VALUES ('72', 'QWZ ESCURA')");
  test::Executa(m.dbs.main,
                "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, 'Cad_Raca', 'VEL', 'S', 'S', 'N')");
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { AbreTela(TPedidoTela{"", "frmRacas_Cores", 0}); });
  ASSERT_EQ(c->TopForm(), "frmRacas_Cores");
  EXPECT_FALSE(c->Visible("btnUnificar"));
  EXPECT_FALSE(c->Visible("btnExcluir"));
  c->Type("edNome", "qwz");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 2);
  c->SelectRows("dbgLista", {0, 1});
  c->SelectRow("dbgLista", 1);
  const size_t n = c->Messages().size();
  c->TryPost("btnUnificar", "click", Json::object());
  c->Run([] { frmRacas_Cores().btnUnificarClick(); });
  for (size_t i = n; i < c->Messages().size(); ++i)
    EXPECT_EQ(c->Messages()[i].find("Deseja realmente"), std::string::npos) << c->Messages()[i];
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM RACA WHERE CD_RACA IN ('71', '72')"), "2");
}

// The code typed on leaving the edit: digits kept in the register's width,
// anything else refused with the edit emptied; the race's code saved as typed and
// a used one refused by the database.
TEST(Unificacoes, KeyChecksOnLeavingTheCode) {
  struct Caso {
    const char* tela;
    const char* acao;
    const char* edit;
    const char* nome;
    const char* digitado;
    const char* fica;  // "" with the message
    const char* mensagem;
  };
  const Caso casos[] = {
      {"frmRacas_Cores", "Cad_Raca", "dbeCD_RACA", "dbeRACA", "7", "07", nullptr},
      {"frmRacas_Cores", "Cad_Raca", "dbeCD_RACA", "dbeRACA", " 3", "03", nullptr},
      {"frmRacas_Cores", "Cad_Raca", "dbeCD_RACA", "dbeRACA", "AB", "", "Código inválido para raça/cor!"},
      {"frmRacas_Cores", "Cad_Raca", "dbeCD_RACA", "dbeRACA", "1A", "", "Código inválido para raça/cor!"},
      {"frmTipos_Atendimento", "Cad_Tipo_Atendimento", "dbeCD_TIPOATEND", "dbeDE_TIPOATEND", "7", "007", nullptr},
      {"frmTipos_Atendimento", "Cad_Tipo_Atendimento", "dbeCD_TIPOATEND", "dbeDE_TIPOATEND", " 3", "003", nullptr},
      {"frmTipos_Atendimento", "Cad_Tipo_Atendimento", "dbeCD_TIPOATEND", "dbeDE_TIPOATEND", "AB", "",
       "Código inválido para tipo de atendimento !"},
  };
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.tela) + " [" + k.digitado + "]");
    c->Run([&] { MainForm().aclMenu.Find(k.acao)->Execute(); });
    ASSERT_EQ(c->TopForm(), k.tela);
    c->Click("btnIncluir");
    c->Type(k.edit, k.digitado);
    c->Post(k.edit, "exit", Json::object());
    if (k.mensagem) {
      EXPECT_EQ(c->MessageText(), k.mensagem);
      test::FechaMensagens(*c);
    } else {
      EXPECT_FALSE(c->HasMessage()) << c->MessageText();
    }
    EXPECT_EQ(c->Text(k.edit), k.fica);
    c->Click("btnCancelar");
    c->Click("btnSair");
  }

  // The race's code typed is the one stored; the same code again is refused.
  c->Run([] { MainForm().aclMenu.Find("Cad_Raca")->Execute(); });
  for (int vez = 0; vez < 2; ++vez) {
    c->Click("btnIncluir");
    c->Type("dbeCD_RACA", "8");
    c->Post("dbeCD_RACA", "exit", Json::object());
    c->Type("dbeRACA", vez == 0 ? "cafuza" : "cafuza de novo");
    c->Click("btnSalvar");
    if (vez == 0) {
      EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
    } else {
      ASSERT_TRUE(c->HasMessage());
      EXPECT_NE(c->MessageText(), "Registro salvo com sucesso!");
      EXPECT_EQ(c->Text("dbeRACA"), "CAFUZA DE NOVO");
    }
    test::FechaMensagens(*c);
  }
  EXPECT_EQ(test::Um(m.dbs, "SELECT RACA FROM RACA WHERE CD_RACA = '08'"), "CAFUZA");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM RACA WHERE RACA = 'CAFUZA DE NOVO'"), "0");
}

// A new level: "clWindow", active, numbered by the counter; a chosen colour
// stored as its text and read back by the codec; the colour buttons only while
// editing; an inactive level listed in grey.
TEST(Unificacoes, RiskLevelColoursAsStoredTexts) {
  test::Modulo m;
  test::Executa(m.dbs.main, "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('RISCO', 40) MATCHING (TABELA)");
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Cad_Risco")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmClassificacao_Risco");
  EXPECT_EQ(c->Text("frmClassificacao_Risco"), ".: Cadastro de Classificação de Riscos");
  EXPECT_EQ(c->Items("dbcESUS_LOCAL_ALIMENTAR"), (std::vector<std::string>{"BAIXA", "INTERMEDIÁRIA", "ALTA", "NÃO AGUDA"}));
  c->Click("btnPesquisa");
  ASSERT_GE(c->RowCount("dbgLista"), 6);
  EXPECT_FALSE(c->Enabled("btnBusca_Definir"));
  EXPECT_FALSE(c->Enabled("btnBusca_ExcluirCor"));
  EXPECT_ANY_THROW(c->Post("btnBusca_Definir", "item", {{"i", 0}}));
  c->Run([] { frmClassificacao_Risco().cor.Remove(); });
  EXPECT_EQ(test::Um(m.dbs, "SELECT COR_GRID FROM RISCO WHERE CD_RISCO = 1"), "clRed");
  // The inactive level of the demo, in grey; an active one in black.
  const int inativo = Linha(*c, "CD_RISCO", "6"), ativo = Linha(*c, "CD_RISCO", "1");
  ASSERT_GE(inativo, 0);
  for (int col : {0, 1}) {
    EXPECT_EQ(c->CellRaw("dbgLista", inativo, col).value("fg", ""), "#808080");
    EXPECT_EQ(c->CellRaw("dbgLista", ativo, col).value("fg", ""), "#000000");
  }

  c->Click("btnIncluir");
  EXPECT_EQ(c->Text("dbeCOR_GRID"), "clWindow");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "A descrição do risco é obrigatória!");
  test::FechaMensagens(*c);
  c->Type("dbeDE_RISCO", "observação");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COR_GRID || '|' || FLG_ATIVO FROM RISCO WHERE CD_RISCO = 41"), "clWindow|S");

  const std::vector<TColor>& cores = TEscolhaCorGrid::CoresOferecidas();
  for (int i : {0, 1, 10}) {
    SCOPED_TRACE(i);
    c->Click("btnAlterar");
    EXPECT_TRUE(c->Enabled("btnBusca_Definir"));
    c->Post("btnBusca_Definir", "item", {{"i", i}});
    c->Choose("dbcESUS_LOCAL_ALIMENTAR", "ALTA");
    c->Click("btnSalvar");
    test::FechaMensagens(*c);
    const std::string texto = test::Um(m.dbs, "SELECT COR_GRID FROM RISCO WHERE CD_RISCO = 41");
    EXPECT_EQ(CorDoTexto(texto), cores[static_cast<size_t>(i)]) << texto;
  }
  EXPECT_EQ(test::Um(m.dbs, "SELECT FLG_CLASSIFICACAO_ESUS FROM RISCO WHERE CD_RISCO = 41"), "8");
  c->Click("btnAlterar");
  c->Click("btnBusca_ExcluirCor");
  c->Check("chAtivo", false);
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COR_GRID || '|' || FLG_ATIVO FROM RISCO WHERE CD_RISCO = 41"), "clWindow|N");
  EXPECT_EQ(test::Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'RISCO' AND ACAO = 'INCLUIU'").front(), "1");
}
