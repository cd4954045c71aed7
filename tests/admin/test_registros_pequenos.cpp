// The shift and identity-type registers through the test client, as one table of
// screen x action: opened from the menu on an empty list, searched by Enter, the
// checks in their order, a save standing on its row with its audit row, a code
// already used refused by the database and kept for a retry, alteration, deletion
// and the printed list; insert-only mode refused to a user without the right.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/actions.h"
#include "platform/ui/session.h"
#include "reports/framework/f_impressao.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

struct Registro {
  const char* acao;
  const char* tela;
  const char* titulo;
  const char* tabela;
  const char* chave;
  const char* nome;        // description column
  const char* busca;       // a text of a seeded row's description
  const char* codigoNovo;  // a code not used yet
  const char* existente;   // a code of the seed
  const char* msgCodigo;
  const char* msgNome;
  const char* pergunta;
  const char* relatorio;  // the list's title
};

const Registro kRegistros[] = {
    {"Cad_Turnos", "frmTurnos", ".: Cadastro de Turnos de Atendimento", "TURNO", "CD_TURNO", "DESCRICAO", "TARDE", "31",
     "2201", "O código do turno é obrigatório!", "A descrição do turno de atendimento é obrigatória!",
     "Deseja excluir o turno ", "Relação de Turnos de Atendimento"},
    {"Cad_Tipo_Identidade", "frmTipos_Identidade", ".: Cadastro de Tipos de Identidade", "TIPOIDENTIDADE", "CD_TIPOIDENT",
     "TIPO", "HABILITA", "31", "10", "O código do tipo é obrigatório!", "A descrição do tipo é obrigatória!",
     "Deseja excluir o tipo ", "Relação de Tipos de Identidade"},
};

std::string Edit(const char* campo) { return std::string("dbe") + campo; }

// The text of the PDF in the viewer, which is closed.
std::string TextoImpresso(TestClient& c) {
  std::string arquivo;
  c.Run([&] {
    for (TComponent* x : Session::Current().Root().Components())
      if (auto* f = dynamic_cast<TfrmImpressao*>(x); f && f->Visible()) arquivo = f->Arquivo;
  });
  c.Click("btnSair");
  std::string texto;
  if (FILE* p = popen(("pdftotext -layout '" + arquivo + "' - 2>/dev/null").c_str(), "r")) {
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) texto.append(buf, n);
    pclose(p);
  }
  return texto;
}

}  // namespace

TEST(RegistrosPequenos, EveryActionOfTheShiftAndIdentityTypeRegisters) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  for (const Registro& r : kRegistros) {
    SCOPED_TRACE(r.tela);
    const std::string codigo = Edit(r.chave), nome = Edit(r.nome);
    const std::string daTabela = std::string(" FROM ") + r.tabela + " WHERE " + r.chave + " = '" + r.codigoNovo + "'";
    c->Run([&] { MainForm().aclMenu.Find(r.acao)->Execute(); });
    ASSERT_EQ(c->TopForm(), r.tela);
    EXPECT_EQ(c->Text(r.tela), r.titulo);
    EXPECT_EQ(c->RowCount("dbgLista"), 0);
    EXPECT_EQ(c->Text("lblRegistro"), "0/0");
    for (const char* b : {"btnAlterar", "btnExcluir"}) {
      c->Click(b);
      EXPECT_EQ(c->MessageText(), "Nenhum registro foi selecionado!") << b;
      test::FechaMensagens(*c);
    }

    // Inserir on the empty list: the code is typed, enabled and focused; the checks
    // in their order, blanks and the placeholder 0 counting as empty, each leaving
    // the row in edit; the saved row's description becomes the filter.
    c->Click("btnIncluir");
    EXPECT_TRUE(c->Enabled(codigo));
    EXPECT_EQ(c->FocusedId(), c->Get(codigo).id);
    c->Click("btnSalvar");
    EXPECT_EQ(c->MessageText(), r.msgCodigo);
    test::FechaMensagens(*c);
    EXPECT_EQ(c->FocusedId(), c->Get(codigo).id);
    c->Type(codigo, r.codigoNovo);
    c->Type(nome, "   ");
    c->Click("btnSalvar");
    EXPECT_EQ(c->MessageText(), r.msgNome);
    test::FechaMensagens(*c);
    EXPECT_EQ(c->FocusedId(), c->Get(nome).id);
    EXPECT_TRUE(c->Enabled("btnSalvar"));
    c->Type(nome, "registro novo");
    if (std::string(r.tabela) == "TURNO") {
      // An impossible time is refused by the field; a letter in the numeric code too.
      c->TryPost("dbeHORAINI", "change", {{"v", "25:00"}});
      EXPECT_NE(c->MessageText().find("Hora inválida"), std::string::npos) << c->MessageText();
      test::FechaMensagens(*c);
      c->Type("dbeHORAINI", "19:30:00");
      c->Type("dbeHORAFIM", "23:45:00");
    }
    c->Click("btnSalvar");
    EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
    test::FechaMensagens(*c);
    EXPECT_EQ(test::Um(m.dbs, std::string("SELECT ") + r.nome + daTabela), "REGISTRO NOVO");
    EXPECT_EQ(c->Cell("dbgLista", c->CurrentRow("dbgLista"), r.nome), "REGISTRO NOVO");
    if (std::string(r.tabela) == "TURNO") {
      EXPECT_EQ(test::Um(m.dbs, "SELECT HORAINI || ' ' || HORAFIM" + daTabela), "19:30:00.0000 23:45:00.0000");
    }
    EXPECT_EQ(test::Coluna(m.dbs.log,
                           std::string("SELECT COUNT(*) FROM LOG WHERE TABELA = '") + r.tabela + "' AND ACAO = 'INCLUIU'")
                  .front(),
              "1");

    // A code already used: the database refuses it, the row stays for a retry.
    c->Click("btnIncluir");
    c->Type(codigo, r.existente);
    c->Type(nome, "repetido");
    c->Click("btnSalvar");
    ASSERT_TRUE(c->HasMessage());
    EXPECT_NE(c->MessageText(), "Registro salvo com sucesso!");
    test::FechaMensagens(*c);
    EXPECT_TRUE(c->Enabled("btnSalvar"));
    EXPECT_EQ(c->Text(nome), "REPETIDO");
    EXPECT_EQ(test::Um(m.dbs, std::string("SELECT COUNT(*) FROM ") + r.tabela + " WHERE " + r.nome + " = 'REPETIDO'"), "0");
    c->Click("btnCancelar");

    // Enter in the filter searches by a part of the description.
    c->Type("edNome", r.busca);
    c->Key("edNome", vk::Return);
    ASSERT_GE(c->RowCount("dbgLista"), 1);
    for (int i = 0; i < c->RowCount("dbgLista"); ++i)
      EXPECT_NE(c->Cell("dbgLista", i, r.nome).find(r.busca), std::string::npos);
    EXPECT_EQ(c->Text("lblRegistro"), "1/" + std::to_string(c->RowCount("dbgLista")));

    // Alterar keeps the code, which cannot be edited.
    c->Type("edNome", "REGISTRO NOVO");
    c->Click("btnPesquisa");
    ASSERT_EQ(c->RowCount("dbgLista"), 1);
    c->Click("btnAlterar");
    EXPECT_FALSE(c->Enabled(codigo));
    EXPECT_EQ(c->FocusedId(), c->Get(nome).id);
    c->Type(nome, "manha");
    c->Click("btnSalvar");
    test::FechaMensagens(*c);
    EXPECT_EQ(test::Um(m.dbs, std::string("SELECT ") + r.nome + daTabela), "MANHA");

    // Imprimir: the whole list under its title with the count.
    c->Type("edNome", "");
    c->Click("btnPesquisa");
    const int linhas = c->RowCount("dbgLista");
    c->Click("btnImprimir");
    ASSERT_EQ(c->TopForm(), "frmImpressao");
    const std::string pdf = TextoImpresso(*c);
    EXPECT_NE(pdf.find(r.relatorio), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("MANHA"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("Quantidade: " + std::to_string(linhas)), std::string::npos) << pdf;
    ASSERT_EQ(c->TopForm(), r.tela);

    // Excluir asks by the description; No keeps the row, Yes deletes it.
    c->Type("edNome", "MANHA");
    c->Click("btnPesquisa");
    ASSERT_EQ(c->RowCount("dbgLista"), 1);
    c->AnswerNext(mrNo);
    c->Click("btnExcluir");
    EXPECT_EQ(c->Messages().back(), std::string(r.pergunta) + "MANHA ?");
    EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*)" + daTabela), "1");
    c->AnswerNext(mrYes);
    c->Click("btnExcluir");
    EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*)" + daTabela), "0");
    EXPECT_EQ(c->RowCount("dbgLista"), 0);
    EXPECT_EQ(test::Coluna(m.dbs.log,
                           std::string("SELECT COUNT(*) FROM LOG WHERE TABELA = '") + r.tabela + "' AND ACAO = 'EXCLUIU'")
                  .front(),
              "1");
    c->Click("btnSair");
    EXPECT_NE(c->TopForm(), r.tela);
  }
}

TEST(RegistrosPequenos, ShiftCodeTakesDigitsOnly) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Cad_Turnos")->Execute(); });
  c->Click("btnIncluir");
  c->Type("dbeCD_TURNO", "AB");
  EXPECT_TRUE(c->HasMessage());
  test::FechaMensagens(*c);
  c->Type("dbeDESCRICAO", "X");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "O código do turno é obrigatório!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM TURNO WHERE DESCRICAO = 'X'"), "0");
}

// Another screen's "Novo" opens a register insert-only: a user whose row of the
// option says INC 'N' is told so and the screen closes with nothing inserted; a
// user without a row inserts. A save the database refuses leaves the screen open
// with what was typed, for a retry.
TEST(RegistrosPequenos, InsertOnlyFollowsTheRightToInclude) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  struct Caso {
    const char* tela;
    const char* linha;  // the user's row of the option (none: nullptr)
    bool inclui;
  } casos[] = {
      {"frmTurnos", nullptr, true},
      {"frmTurnos",
       "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, 'Cad_Turnos', 'VEL', 'N', 'S', 'S')", false},
      {"frmTipos_Identidade",
       "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, 'CAD_TIPO_IDENTIDADE', 'VEL', 'N', 'N', 'N')",
       false},
  };
  int n = 40;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.tela);
    if (k.linha) test::Executa(m.dbs.main, k.linha);
    TResultadoTela res;
    c->Run([&] { res = AbreTela(TPedidoTela{"", k.tela, 10}); });
    if (!k.inclui) {
      EXPECT_EQ(c->MessageText(), "Você não tem permissão para incluir registros neste cadastro!");
      test::FechaMensagens(*c);
      EXPECT_NE(c->TopForm(), k.tela);
      EXPECT_NE(res.ModalResult, mrOk);
      continue;
    }
    ASSERT_EQ(c->TopForm(), k.tela);
    const std::string chave = std::string(k.tela) == "frmTurnos" ? "dbeCD_TURNO" : "dbeCD_TIPOIDENT";
    const std::string nome = std::string(k.tela) == "frmTurnos" ? "dbeDESCRICAO" : "dbeTIPO";
    // Refused by the database (a used code): the message, and the screen stays with
    // what was typed; the code corrected, the same screen saves.
    c->Type(chave, "2201");
    c->Type(nome, "INTERMEDIARIO");
    c->Click("btnSalvar");
    ASSERT_TRUE(c->HasMessage());
    test::FechaMensagens(*c);
    ASSERT_EQ(c->TopForm(), k.tela);
    EXPECT_EQ(c->Text(nome), "INTERMEDIARIO");
    EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM TURNO WHERE DESCRICAO = 'INTERMEDIARIO'"), "0");
    c->Type(chave, std::to_string(++n));
    c->Click("btnSalvar");
    EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
    test::FechaMensagens(*c);
    EXPECT_NE(c->TopForm(), k.tela);
    EXPECT_EQ(res.ModalResult, mrOk);
    EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM TURNO WHERE DESCRICAO = 'INTERMEDIARIO'"), "1");
  }
}
