// The services register through the test client: the procedure and specialty check
// as a table, a new service saved with its items under the generated key (audit rows
// of both), item numbers that never repeat after a delete, the filters (codes that
// are no number refused), the list's colours, Cancel back on the list, Tag 10 closing
// only after a save that worked, and the merge over a fixture of every table that
// points to a service (a fault before the delete leaves everything, no right no merge).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/f_servicos.h"
#include "data/u_faixa_texto.h"
#include "frame/f_main.h"
#include "frame/sessao_faixa.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/actions.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

void AbreServicos(TestClient& c) {
  c.Run([] { MainForm().aclMenu.Find("Cad_Servico")->Execute(); });
}

void DigitaItem(TestClient& c, int linha, const std::string& texto) {
  c.Post("dbgItens", "edit", {{"row", linha}, {"col", 0}, {"text", texto}});
}

std::vector<std::string> Celulas(TestClient& c, const char* grade, const char* campo) {
  std::vector<std::string> r;
  for (int i = 0; i < c.RowCount(grade); ++i) r.push_back(c.Cell(grade, i, campo));
  return r;
}

int LinhaServico(TestClient& c, const std::string& codigo) {
  for (int i = 0; i < c.RowCount("dbgLista"); ++i)
    if (c.Cell("dbgLista", i, "CD_SERVICO") == codigo) return i;
  return -1;
}

}  // namespace

// Procedure and specialty (its CBO) must be a pair of PCBO when both are filled.
TEST(Servicos, ProcedureAndSpecialtyMustBeCompatible) {
  test::Modulo m;
  test::Executa(m.dbs.main, "INSERT INTO PCBO (CD_PROCED, CD_CBO) VALUES ('0202020380', '225125')");
  test::Executa(m.dbs.main, "INSERT INTO PCBO (CD_PROCED, CD_CBO) VALUES ('0202050017', '223505')");
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  AbreServicos(*c);
  ASSERT_EQ(c->TopForm(), "frmServicos");
  EXPECT_EQ(c->Text("frmServicos"), ".: Cadastro de Serviços (Análise, Radiologia, etc...)");
  c->Click("btnIncluir");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "A descrição do serviço é obrigatória!");
  test::FechaMensagens(*c);
  c->Click("btnCancelar");

  struct Caso {
    const char* descricao;
    const char* espec;  // 001 clinician (225125), 002 nurse (223505)
    const char* proced;
    bool grava;
  };
  const Caso casos[] = {
      {"QWZ CLINICO HEMOGRAMA", "001", "0202020380", true},
      {"QWZ ENFERMAGEM HEMOGRAMA", "002", "0202020380", false},
      {"QWZ ENFERMAGEM URINA", "002", "0202050017", true},
      {"QWZ SEM ESPECIALIDADE", "", "0202020380", true},
      {"QWZ SEM PROCEDIMENTO", "002", "", true},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.descricao);
    c->Click("btnIncluir");
    c->Type("dbeDE_SERVICO", k.descricao);
    c->Type("dbeCD_ESPEC", k.espec);
    c->Type("dbeCD_PROCED", k.proced);
    test::FechaMensagens(*c);
    c->Click("btnSalvar");
    EXPECT_EQ(c->MessageText(), k.grava ? "Registro salvo com sucesso!"
                                        : "O procedimento e especialidade informados não são compatíveis, verifique...");
    test::FechaMensagens(*c);
    EXPECT_EQ(test::Um(m.dbs, std::string("SELECT COUNT(*) FROM CADSERVICO WHERE DE_SERVICO = '") + k.descricao + "'"),
              k.grava ? "1" : "0");
    if (!k.grava) c->Click("btnCancelar");
  }
}

// A new service (code 0) with its items: one save, the generated key on both, the
// items in upper case, numbered under the list's lowest so that a number given up
// by a deleted item is never taken again; audit rows of both tables.
TEST(Servicos, NewServiceWithItemsUnderTheGeneratedKey) {
  test::Modulo m;
  test::Executa(m.dbs.main, "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('CADSERVICO', 70) MATCHING (TABELA)");
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  AbreServicos(*c);
  c->Click("btnIncluir");
  EXPECT_TRUE(c->Enabled("dbeCD_SERVICO"));
  EXPECT_EQ(c->Text("dbeCD_SERVICO"), "0");
  c->Type("dbeDE_SERVICO", "perfil lipídico");
  c->Type("dbeCD_GRUPO_SERVICO", "1");
  EXPECT_EQ(c->Text("dbeDE_GRUPO_SERVICO"), "LABORATÓRIO");
  c->ChooseTab("pgcServico", 1);
  c->Click("sbItem_Incluir");
  DigitaItem(*c, 0, "colesterol total");
  // Down posts the item typed; on the last one, posted, it starts another.
  c->Key("dbgItens", vk::Down);
  c->Key("dbgItens", vk::Down);
  DigitaItem(*c, 1, "hdl");
  // The second removed, another added: it takes -2, not -1 again.
  c->SelectRow("dbgItens", 1);
  c->Click("sbItem_Excluir");
  c->Click("sbItem_Incluir");
  DigitaItem(*c, 1, "triglicerídeos");
  EXPECT_EQ(Celulas(*c, "dbgItens", "DE_ITEM"), (std::vector<std::string>{"COLESTEROL TOTAL", "TRIGLICERÍDEOS"}));
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT CD_SERVICO FROM CADSERVICO WHERE DE_SERVICO = 'PERFIL LIPÍDICO'"), "71");
  EXPECT_EQ(test::Coluna(m.dbs.main,
                         "SELECT CD_ITEM || ':' || DE_ITEM FROM CADSERVICO_ITENS WHERE CD_SERVICO = 71 "
                         "ORDER BY CD_ITEM DESC"),
            (std::vector<std::string>{"0:COLESTEROL TOTAL", "-2:TRIGLICERÍDEOS"}));
  EXPECT_EQ(test::Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'CADSERVICO' AND ACAO = 'INCLUIU'").front(),
            "1");
  EXPECT_EQ(
      test::Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'CADSERVICO_ITENS' AND ACAO = 'INCLUIU'").front(),
      "2");
  EXPECT_EQ(c->Cell("dbgLista", c->CurrentRow("dbgLista"), "DE_SERVICO"), "PERFIL LIPÍDICO");
  EXPECT_FALSE(c->Enabled("sbItem_Incluir"));

  // Altered: the code no longer typed; a new item under the lowest stored number.
  c->Click("btnAlterar");
  EXPECT_FALSE(c->Enabled("dbeCD_SERVICO"));
  c->ChooseTab("pgcServico", 1);
  c->Click("sbItem_Incluir");
  DigitaItem(*c, 2, "ldl");
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Coluna(m.dbs.main, "SELECT CD_ITEM FROM CADSERVICO_ITENS WHERE CD_SERVICO = 71 ORDER BY CD_ITEM DESC"),
            (std::vector<std::string>{"0", "-2", "-3"}));

  // A code typed while inserting is the key of the service and of its items.
  c->Click("btnIncluir");
  c->ChooseTab("pgcServico", 1);
  c->Click("sbItem_Incluir");
  DigitaItem(*c, 0, "glicose");
  c->ChooseTab("pgcServico", 0);
  c->Type("dbeCD_SERVICO", "500");
  c->Type("dbeDE_SERVICO", "CURVA GLICÊMICA");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Coluna(m.dbs.main, "SELECT CD_SERVICO || ':' || DE_ITEM FROM CADSERVICO_ITENS WHERE CD_SERVICO = 500"),
            (std::vector<std::string>{"500:GLICOSE"}));

  // Excluir: the question, then the items and the service in one save.
  c->Type("edNome", "curva");
  c->Click("btnPesquisa");
  c->AnswerNext(mrYes);
  c->Click("btnExcluir");
  EXPECT_EQ(c->Messages().back(), "Deseja excluir o serviço CURVA GLICÊMICA ?");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM CADSERVICO WHERE CD_SERVICO = 500"), "0");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM CADSERVICO_ITENS WHERE CD_SERVICO = 500"), "0");
  EXPECT_EQ(
      test::Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'CADSERVICO_ITENS' AND ACAO = 'EXCLUIU'").front(),
      "1");
}

// The four filters (codes that are no number refused, nothing listed), the colours
// of the list, and Cancel back on the list with the current service loaded again.
TEST(Servicos, FiltersColoursAndCancel) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  AbreServicos(*c);
  EXPECT_EQ(c->RowCount("dbgLista"), 0);
  struct Caso {
    const char* codigo;
    const char* nome;
    const char* grupo;
    const char* proced;
    const char* mensagem;  // "" when listed
    std::vector<std::string> codigos;
  };
  const Caso casos[] = {
      {"abc", "", "", "", "O código do serviço deve ser um número!", {}},
      {"", "", "1x", "", "O código do grupo deve ser um número!", {}},
      {"21", "", "", "", "", {"21"}},
      {"", "hemog", "", "", "", {"23", "1"}},
      {"", "", "2", "", "", {"3"}},
      {"", "", "", "0202020380", "", {"23", "1"}},
      {"", "hemog", "1", "0202020380", "", {"23", "1"}},
      {"999", "", "", "", "", {}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.codigo) + "|" + k.nome + "|" + k.grupo + "|" + k.proced);
    c->Type("edCodigo", k.codigo);
    c->Type("edNome", k.nome);
    c->Type("edGrupo", k.grupo);
    c->Type("edProced", k.proced);
    c->Key("edNome", vk::Return);
    if (*k.mensagem) {
      EXPECT_EQ(c->MessageText(), k.mensagem);
      test::FechaMensagens(*c);
      continue;
    }
    EXPECT_FALSE(c->HasMessage()) << c->MessageText();
    EXPECT_EQ(Celulas(*c, "dbgLista", "CD_SERVICO"), k.codigos);
  }

  // The whole list: the inactive service grey on white, the others alternating.
  for (const char* e : {"edCodigo", "edNome", "edGrupo", "edProced"}) c->Type(e, "");
  c->Click("btnPesquisa");
  const int inativo = LinhaServico(*c, "22");
  ASSERT_GE(inativo, 0);
  EXPECT_EQ(c->CellRaw("dbgLista", inativo, 1).value("fg", ""), "#808080");
  EXPECT_EQ(c->CellRaw("dbgLista", inativo, 1).value("bg", ""), "#FFFFFF");
  const int ativo = inativo == 0 ? 1 : 0;
  EXPECT_EQ(c->CellRaw("dbgLista", ativo, 1).value("fg", ""), "#000000");
  EXPECT_EQ(c->CellRaw("dbgLista", ativo, 1).value("bg", ""), ativo % 2 == 0 ? "#F0F0F0" : "#D8DEE0");

  // The list printed: its title and columns.
  c->Click("btnImprimir");
  const std::string impresso = test::TextoUltimaImpressao(*c);
  for (const char* t : {"Relação de Serviços", "Código", "Descrição", "Ativo", "URINA TIPO I (EAS)"})
    EXPECT_NE(impresso.find(t), std::string::npos) << t;

  // Cancel after an alteration: back on the list, the stored service and items again.
  const int eas = LinhaServico(*c, "21");
  ASSERT_GE(eas, 0);
  c->SelectRow("dbgLista", eas);
  EXPECT_EQ(Celulas(*c, "dbgItens", "DE_ITEM"), (std::vector<std::string>{"DENSIDADE", "PH", "PROTEÍNAS"}));
  c->Click("btnAlterar");
  c->Type("dbeDE_SERVICO", "OUTRO NOME");
  c->ChooseTab("pgcServico", 1);
  c->Click("sbItem_Excluir");
  c->Click("btnCancelar");
  c->Run([] { EXPECT_EQ(frmServicos().pgcPrincipal.ActivePage(), &frmServicos().tsVisualizar); });
  EXPECT_EQ(c->Text("dbeDE_SERVICO"), "URINA TIPO I (EAS)");
  EXPECT_EQ(Celulas(*c, "dbgItens", "DE_ITEM"), (std::vector<std::string>{"DENSIDADE", "PH", "PROTEÍNAS"}));
  EXPECT_TRUE(c->Visible("pnNavegar"));
}

// Opened by a search's "Novo" (Tag 10): a save that fails keeps it open on the row,
// a save that works closes it.
TEST(Servicos, InsertOnlyClosesAfterASaveThatWorked) {
  test::Modulo m;
  test::Executa(m.dbs.main, "CREATE EXCEPTION E_QWZ 'recusado'");
  test::Executa(m.dbs.main,
                "CREATE TRIGGER T_QWZ FOR CADSERVICO BEFORE INSERT AS BEGIN IF (NEW.DE_SERVICO = 'QWZ RECUSADO') THEN "
                "EXCEPTION E_QWZ; END");
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  TResultadoTela r;
  c->Run([&] { r = AbreTela(TPedidoTela{"", "frmServicos", 10}); });
  ASSERT_EQ(c->TopForm(), "frmServicos");
  c->Run([] { EXPECT_FALSE(frmServicos().tsVisualizar.TabVisible()); });
  c->Type("dbeDE_SERVICO", "QWZ RECUSADO");
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  ASSERT_EQ(c->TopForm(), "frmServicos");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM CADSERVICO WHERE DE_SERVICO STARTING 'QWZ'"), "0");
  c->Type("dbeDE_SERVICO", "QWZ ACEITO");
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  EXPECT_NE(c->TopForm(), "frmServicos");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM CADSERVICO WHERE DE_SERVICO = 'QWZ ACEITO'"), "1");
}

namespace {

// One row pointing to service 900 in each table the merge moves.
const char* const kReferencias[] = {
    "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (2531, 90, 900)",
    "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (2531, 91, 900)",
    "INSERT INTO ENCA_PROCED_VAGAS (ANO, MES, CONT, CD_SERVICO, CD_ENCA_TIPO_VAGA) VALUES ('2031', '01', 1, 900, '01')",
    "INSERT INTO EXAMES_REALIZADOS (ID, CD_SERVICO) VALUES (9001, 900)",
    "INSERT INTO EXAMES_REALIZADOS_RESULTADOS (ID, CD_SERVICO, CD_ITEM) VALUES (9001, 900, 1)",
    "INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, CD_UNIDADE, NFICHA, CD_SERVICO) VALUES (9001, 1, 1, 900)",
    "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, CD_SERVICO) VALUES (9001, 900)",
    "INSERT INTO ENCA_MODELO_ITEM (CD_ENCA_MODELO, CD_ITEM, CD_SERVICO) VALUES (9001, 1, 900)",
    "INSERT INTO INTER_PRESCRICAO (ID_INTER_PRESCRICAO, CD_SERVICO) VALUES (9001, 900)",
    "INSERT INTO INTER_CRONOGRAMA (ID_INTER_CRONOGRAMA, CD_SERVICO) VALUES (9001, 900)",
    "INSERT INTO ENCA_PROCED_COMUM (ID_COMUM, CD_SERVICO) VALUES (9001, 900)",
    "INSERT INTO PRESCRICAO_MODELO_ITEM (CD_PRESCRICAO_ITEM, CD_PRESCRICAO_MODELO, CD_SERVICO) VALUES (9001, 9001, '900')",
    "INSERT INTO AGENDASERV_PREPARO (CD_SERVICO, CD_UNIDADE) VALUES (900, 1)",
    "INSERT INTO AGENDASERV_VAGAS (CD_UNIDADE, CD_MEDICO, CD_SERVICO, DATA, HR_INI) VALUES (1, '0000001', 900, "
    "'2031-01-02', '07:00')",
    "INSERT INTO AGENDASERV (CD_AGENDA, CD_SERVICO) VALUES (9001, 900)",
};

std::string Contagens(const test::Databases& dbs, int servico) {
  std::string r;
  for (const std::string& t : TfrmServicos::TabelasUnificacao())
    r += t + "=" + test::Um(dbs, "SELECT COUNT(*) FROM " + t + " WHERE CD_SERVICO = " + std::to_string(servico)) + " ";
  return r;
}

}  // namespace

TEST(Servicos, MergeMovesEveryReferenceInOneTransaction) {
  test::Modulo m;
  for (const char* sql :
       {"INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, FLG_ATIVO) VALUES (900, 'QWZ HEMOGRAMA', 'S')",
        "INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, FLG_ATIVO) VALUES (901, 'QWZ HEMOGRAMA COMPLETO', 'S')",
        "INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, FLG_ATIVO) VALUES (902, 'QWZ GLICEMIA', 'S')"})
    test::Executa(m.dbs.main, sql);
  for (const char* sql : kReferencias) test::Executa(m.dbs.main, sql);
  ASSERT_EQ(TfrmServicos::TabelasUnificacao().size(), 14u);
  const std::string antes = Contagens(m.dbs, 900);
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  AbreServicos(*c);
  ASSERT_TRUE(c->Visible("btnUnificar"));
  c->Type("edNome", "qwz");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 3);
  const int a = LinhaServico(*c, "900"), b = LinhaServico(*c, "901"), x = LinhaServico(*c, "902");

  // One row or three: the guidance only.
  for (const std::vector<int>& linhas : {std::vector<int>{a}, std::vector<int>{a, b, x}}) {
    c->SelectRows("dbgLista", linhas);
    c->Click("btnUnificar");
    EXPECT_EQ(c->MessageText().rfind("Para realizar a unificação de SERVIÇOS, será necessário escolher dois cadastros!", 0),
              0u)
        << c->MessageText();
    test::FechaMensagens(*c);
  }

  // The labels with the referral references (none: no count); No changes nothing.
  c->SelectRows("dbgLista", {a, b});
  c->SelectRow("dbgLista", b);
  c->AnswerNext(mrNo);
  size_t n = c->Messages().size();
  c->Click("btnUnificar");
  ASSERT_GT(c->Messages().size(), n);
  EXPECT_EQ(c->Messages()[n],
            "Substituir o cadastro: \n\n900-QWZ HEMOGRAMA com 2 referência(s)\n\nPelo: \n\n901-QWZ HEMOGRAMA COMPLETO"
            "\n\n\nAtenção, pois esta alteração não poderá ser desfeita!\n\nDeseja continuar?");
  EXPECT_EQ(Contagens(m.dbs, 900), antes);

  // A fault at the delete: every move undone, said so.
  test::Executa(m.dbs.main, "CREATE EXCEPTION E_QWZ 'recusado'");
  test::Executa(m.dbs.main, "CREATE TRIGGER T_QWZ FOR CADSERVICO BEFORE DELETE AS BEGIN EXCEPTION E_QWZ; END");
  c->SelectRows("dbgLista", {a, b});
  c->SelectRow("dbgLista", b);
  c->AnswerNext(mrYes);
  c->Click("btnUnificar");
  EXPECT_NE(c->MessageText().find("nada foi alterado"), std::string::npos) << c->MessageText();
  test::FechaMensagens(*c);
  EXPECT_EQ(Contagens(m.dbs, 900), antes);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM CADSERVICO WHERE CD_SERVICO = 900"), "1");
  test::Executa(m.dbs.main, "DROP TRIGGER T_QWZ");

  // Yes: every reference moves to the service picked last, the other goes.
  ASSERT_EQ(c->RowCount("dbgLista"), 3);
  c->SelectRows("dbgLista", {a, b});
  c->SelectRow("dbgLista", b);
  c->AnswerNext(mrYes);
  c->Click("btnUnificar");
  test::FechaMensagens(*c);
  EXPECT_EQ(Contagens(m.dbs, 901), antes);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM CADSERVICO WHERE CD_SERVICO = 900"), "0");
  EXPECT_EQ(c->RowCount("dbgLista"), 2);
  EXPECT_EQ(LinhaServico(*c, "900"), -1);
}

// Without EXC on "Cad_Servico" the merge is neither offered nor run, even by an
// event sent for the hidden button.
TEST(Servicos, MergeNeedsTheRightToDelete) {
  test::Modulo m;
  test::Executa(m.dbs.main, "INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, FLG_ATIVO) VALUES (900, 'QWZ A', 'S')");
  test::Executa(m.dbs.main, "INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, FLG_ATIVO) VALUES (901, 'QWZ B', 'S')");
  test::Executa(
      m.dbs.main,
      "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, 'Cad_Servico', 'VEL', 'S', 'S', 'N')");
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  AbreServicos(*c);
  ASSERT_EQ(c->TopForm(), "frmServicos");
  EXPECT_FALSE(c->Visible("btnUnificar"));
  c->Type("edNome", "qwz");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 2);
  c->SelectRows("dbgLista", {0, 1});
  c->SelectRow("dbgLista", 1);
  const size_t n = c->Messages().size();
  c->TryPost("btnUnificar", "click", Json::object());
  c->Run([] { frmServicos().btnUnificarClick(); });
  for (size_t i = n; i < c->Messages().size(); ++i)
    EXPECT_EQ(c->Messages()[i].find("Substituir o cadastro"), std::string::npos) << c->Messages()[i];
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM CADSERVICO WHERE CD_SERVICO IN (900, 901)"), "2");
}

// A procedure longer than its column lists no service, as a procedure nobody has,
// where the engine stopped the list with its truncation error.
TEST(Servicos, AProcedurePastItsColumnListsNothing) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  AbreServicos(*c);
  ASSERT_EQ(c->TopForm(), "frmServicos");
  test::ConfereTamanhoTexto(
      *c, "frmServicos", "edProced", [&] { c->Click("btnPesquisa"); }, kTamProcedimento);
}
