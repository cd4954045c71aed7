// The permission grid and the profiles register: the lines made from a menu (levels,
// "&", separators, duplicate actions, Tags), the actions' Tags, a code's rows loaded
// into the grid and written back on the embedded database, and the register through
// the test client (search, a row with its grid, ticks, save, cancel, refused events).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "admin/u_grade_permissoes.h"
#include "data/u_grava_dados.h"
#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_acoes_menu.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "platform/ui/actions.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

using namespace vel;

TEST(GradePermissoes, LinesOfTheMenuByLevelWithoutMarksOrSeparators) {
  const TDefItemMenu itens[] = {
      {0, "&01. Cadastros", "Acao_Topo", ""},  // a top-level action: no line
      {1, "01.01. Pac&ientes", "", ""},
      {2, "01.01.01. Pacientes", "Cad_Pacientes", ""},
      {2, "-", "", ""},  // a separator
      {3, "01.01.01.01. Quarto nível", "Quarto", ""},
      {2, "01.01.02. Grupo sem ação", "", ""},
      {1, "01.02. Sozinho ", "Sozinho", ""},  // a second-level item without items
      {1, "01.03. Vazio", "", ""},            // neither items nor action
      {0, "02. Relatórios", "", ""},
      {1, "02.01. Atendimentos", "", ""},
      {2, "02.01.01. Por &Queixa", "Rel_Queixa", ""},
      {1, "02.02. Queixas", "Rel_Queixa", ""},  // the same action again
      {0, "10. Bloqueios Diversos", "", "mnBloqueios"},
      {1, "10.01. Bloquear Receitas", "Vel_Bloquear_Receita", ""},
  };
  const auto linhas = LinhasDoMenu(itens, [](std::string_view n) { return n.starts_with("Rel_") ? 1 : 0; });
  struct Esperada {
    const char *acao, *action, *menu;
    bool manutencao;
  } esperadas[] = {
      {"01. Cadastros - 01.01. Pacientes - 01.01.01. Pacientes", "Cad_Pacientes", "01. Cadastros", true},
      {"01. Cadastros - 01.02. Sozinho", "Sozinho", "01. Cadastros", true},
      {"02. Relatórios - 02.01. Atendimentos - 02.01.01. Por Queixa", "Rel_Queixa", "02. Relatórios", false},
      {"02. Relatórios - 02.02. Queixas", "Rel_Queixa", "02. Relatórios", false},
      {"10. Bloqueios Diversos - 10.01. Bloquear Receitas", "Vel_Bloquear_Receita", "10. Bloqueios Diversos", true},
  };
  ASSERT_EQ(linhas.size(), std::size(esperadas));
  for (size_t i = 0; i < linhas.size(); ++i) {
    EXPECT_EQ(linhas[i].Codigo, static_cast<int>(i) + 1);
    EXPECT_EQ(linhas[i].Acao, esperadas[i].acao);
    EXPECT_EQ(linhas[i].Action, esperadas[i].action);
    EXPECT_EQ(linhas[i].Menu, esperadas[i].menu);
    EXPECT_EQ(linhas[i].Manutencao, esperadas[i].manutencao) << linhas[i].Action;
  }

  // The main menu: every line fits the grid's columns, the block actions (hidden)
  // are there, and the two actions on two items give two lines each.
  const TActionTable& t = TabelaAcoesMenu();
  const auto menu = LinhasDoMenu(ItensMenu(), [&](std::string_view n) { return t[t.IndexOf(n)].Tag; });
  ASSERT_GT(menu.size(), 100u);
  EXPECT_EQ(menu[0].Acao, "01. Cadastros - 01.01. Pacientes - 01.01.01. Pacientes");
  auto conta = [&](std::string_view a) {
    return std::count_if(menu.begin(), menu.end(), [&](const TLinhaPermissao& l) { return l.Action == a; });
  };
  EXPECT_EQ(conta("Rel_Atend_Paciente_CIAP"), 2);
  EXPECT_EQ(conta("Rel_ESUS_Fichas"), 2);
  EXPECT_EQ(conta("Vel_Bloquear_Alta_Observacao"), 1);
  EXPECT_EQ(conta(kModuloVel), 0);
  for (const TLinhaPermissao& l : menu) EXPECT_EQ(l.Acao.find('&'), std::string::npos);
  auto turnos = std::find_if(menu.begin(), menu.end(), [](const TLinhaPermissao& l) { return l.Action == "Cad_Turnos"; });
  ASSERT_NE(turnos, menu.end());
  EXPECT_EQ(turnos->Acao, "01. Cadastros - 01.02. Tabelas Auxiliares - 01.02.01. Turnos de Atendimentos");
}

// Tag 1: reports, exports, monitors and keys (their screens have no include, alter
// and delete buttons to grant); every other action 0.
TEST(GradePermissoes, ActionsCarryTheirTag) {
  const std::set<std::string_view> monitores = {"Ate_Monitor_Observacao", "Ate_Prescricao",    "Ate_Painel_Chamada",
                                                "ESUS_Indicadores",       "Util_Notificacoes", "Ate_Monitor_Assinaturas"};
  int uns = 0;
  for (const TDefAcao& a : AcoesMenu()) {
    const bool um =
        a.nome.starts_with("Rel_") || a.nome.starts_with("Exp_") || a.regra == raChave || monitores.count(a.nome);
    EXPECT_EQ(a.tag, um ? 1 : 0) << a.nome;
    uns += a.tag;
    const TActionTable& t = TabelaAcoesMenu();
    EXPECT_EQ(t[t.IndexOf(a.nome)].Tag, a.tag) << a.nome;
  }
  EXPECT_EQ(uns, 112);
  for (std::string_view n : {"Cad_Turnos", "Cad_Pacientes", "acPerfil_Vel", "Ate_Recepcao"}) {
    const TActionTable& t = TabelaAcoesMenu();
    EXPECT_EQ(t[t.IndexOf(n)].Tag, 0) << n;
  }
}

namespace {

// Profile 40: a row written in another case, the action on two menu items, a
// row to be unticked, the module option, another module's row and one without
// module for an action the menu lacks.
const std::initializer_list<const char*> kPerfil = {
    "INSERT INTO USUARIOS (CODIGO, NOME, FLG_PERFIL, COR_GRID) VALUES (40, 'PERFIL TESTE', 'S', 'clRed')",
    "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (40, 'cad_turnos', 'VEL', 'S', 'N', 'S')",
    "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (40, 'Rel_Atend_Paciente_CIAP', 'VEL', 'N', 'N', 'N')",
    "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (40, 'Cad_Raca', 'VEL', 'S', 'S', 'S')",
    "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (40, 'acModulo_Vel', 'VEL', 'S', 'S', 'S')",
    "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (40, 'Far_Estoque', 'FAR', 'S', 'S', 'S')",
    "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (40, 'Outro_Modulo', NULL, 'S', 'S', 'S')",
};

// The grid's lines of an action: PERMISSAO and the three flags, as "SSNS".
std::vector<std::string> Linhas(TClientDataSet& g, const std::string& acao) {
  std::vector<std::string> r;
  for (g.First(); !g.Eof(); g.Next())
    if (g.FieldByName("ACTION").AsString() == acao)
      r.push_back(g.FieldByName("PERMISSAO").AsString() + g.FieldByName("INCLUIR").AsString() +
                  g.FieldByName("ALTERAR").AsString() + g.FieldByName("EXCLUIR").AsString());
  return r;
}

bool Vai(TClientDataSet& g, const std::string& acao, int ordem = 0) {
  for (g.First(); !g.Eof(); g.Next())
    if (g.FieldByName("ACTION").AsString() == acao && ordem-- == 0) return true;
  return false;
}

}  // namespace

TEST(GradePermissoes, LoadAndWriteBackOneRowPerActionKeepingTheRest) {
  test::SessaoUnidade s(kPerfil);
  // Another module's row of an option this menu has too.
  test::Executa(
      s.m.dbs.main,
      "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (40, 'Cad_Sintoma', 'FAR', 'S', 'S', 'S')");
  const std::string linhas =
      "SELECT OPCAO || ':' || COALESCE(MODULO, '-') || ':' || INC || ALT || EXC FROM PERMISSAO "
      "WHERE CODIGO = 40 ORDER BY OPCAO";
  const std::vector<std::string> antes = test::Coluna(s.m.dbs.main, linhas);
  bool completo = false;
  s.c->Run([&] {
    TClientDataSet& g = dmLista().cdsLisAcao;
    MontaGradePermissoes(g);
    // Every line whole, however long its menu path.
    const TActionTable& t = TabelaAcoesMenu();
    const auto menu = LinhasDoMenu(ItensMenu(), [&](std::string_view n) { return t[t.IndexOf(n)].Tag; });
    ASSERT_EQ(g.RecordCount(), static_cast<int>(menu.size()));
    for (g.First(); !g.Eof(); g.Next()) {
      const TLinhaPermissao& l = menu[static_cast<size_t>(g.FieldByName("CODIGO").AsInteger() - 1)];
      EXPECT_EQ(g.FieldByName("ACAO").AsString(), l.Acao);
      EXPECT_EQ(g.FieldByName("MANUTENCAO").AsString(), l.Manutencao ? "S" : "N") << l.Action;
    }
    CarregaGradePermissoes(g, 40, "VEL");
    EXPECT_EQ(Linhas(g, "Cad_Turnos"), std::vector<std::string>{"SSNS"});  // OPCAO in another case
    EXPECT_EQ(Linhas(g, "Rel_Atend_Paciente_CIAP"), (std::vector<std::string>{"SNNN", "SNNN"}));
    EXPECT_EQ(Linhas(g, "Cad_Sintoma"), std::vector<std::string>{"NNNN"});  // another module's row

    // A flag on an unticked line changes nothing; the tick sets all four; the
    // second line of an action changes the first too.
    ASSERT_TRUE(Vai(g, "Cad_Tipo_Identidade"));
    ClicaGradePermissoes(g, "INCLUIR");
    EXPECT_EQ(Linhas(g, "Cad_Tipo_Identidade"), std::vector<std::string>{"NNNN"});
    ASSERT_TRUE(Vai(g, "Cad_Tipo_Identidade"));
    ClicaGradePermissoes(g, "PERMISSAO");
    ASSERT_TRUE(Vai(g, "Cad_Tipo_Identidade"));
    ClicaGradePermissoes(g, "EXCLUIR");
    EXPECT_EQ(Linhas(g, "Cad_Tipo_Identidade"), std::vector<std::string>{"SSSN"});
    ASSERT_TRUE(Vai(g, "Rel_Atend_Paciente_CIAP", 1));
    ClicaGradePermissoes(g, "ALTERAR");
    EXPECT_EQ(Linhas(g, "Rel_Atend_Paciente_CIAP"), (std::vector<std::string>{"SNSN", "SNSN"}));
    ASSERT_TRUE(Vai(g, "Cad_Raca"));
    ClicaGradePermissoes(g, "PERMISSAO");
    EXPECT_EQ(Linhas(g, "Cad_Raca"), std::vector<std::string>{"NNNN"});

    // A save the database refuses leaves every row as it was.
    Tdm& d = dm();
    test::Executa(s.m.dbs.main, "CREATE EXCEPTION E_TESTE 'recusado'");
    test::Executa(
        s.m.dbs.main,
        "CREATE TRIGGER T_TESTE FOR PERMISSAO BEFORE INSERT AS BEGIN IF (NEW.CODIGO = 40) THEN EXCEPTION E_TESTE; END");
    EscreveGradePermissoes(g, d.cdsUsuPerm, 40, "VEL");
    EXPECT_NE(GravaDados({&d.cdsUsuPerm}), 0);
    EXPECT_EQ(test::Coluna(s.m.dbs.main, linhas), antes);
    test::Executa(s.m.dbs.main, "DROP TRIGGER T_TESTE");

    EscreveGradePermissoes(g, d.cdsUsuPerm, 40, "VEL");
    EXPECT_EQ(GravaDados({&d.cdsUsuPerm}), 0);
    completo = true;
  });
  ASSERT_TRUE(completo) << "the steps stopped early";
  // Edited in place, appended with the module, deleted when unticked; the module
  // option, another module's row and one the menu lacks kept.
  EXPECT_EQ(test::Coluna(s.m.dbs.main, linhas),
            (std::vector<std::string>{"Cad_Sintoma:FAR:SSS", "Cad_Tipo_Identidade:VEL:SSN", "Far_Estoque:FAR:SSS",
                                      "Outro_Modulo:-:SSS", "Rel_Atend_Paciente_CIAP:VEL:NSN", "acModulo_Vel:VEL:SSS",
                                      "cad_turnos:VEL:SNS"}));
  EXPECT_EQ(test::Coluna(s.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'PERMISSAO' AND ACAO = 'INCLUIU'").front(),
            "1");
}

// A user who takes a profile: his own rows go with the final save, not before it.
TEST(GradePermissoes, AProfiledUsersRowsGoOnlyWithTheSave) {
  test::SessaoUnidade s(
      {"INSERT INTO USUARIOS (CODIGO, NOME, FLG_PERFIL) VALUES (41, 'usuario', 'N')",
       "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (41, 'Cad_Turnos', 'VEL', 'S', 'S', 'S')",
       "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (41, 'Outro', NULL, 'S', 'S', 'S')",
       "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (41, 'Cad_Raca', 'FAR', 'S', 'S', 'S')"});
  bool completo = false;
  s.c->Run([&] {
    TClientDataSet& g = dmLista().cdsLisAcao;
    MontaGradePermissoes(g);
    EscreveGradePermissoes(g, dm().cdsUsuPerm, 41, "VEL", true);
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM PERMISSAO WHERE CODIGO = 41"), "3");  // nothing applied yet
    EXPECT_EQ(GravaDados({&dm().cdsUsuPerm}), 0);
    completo = true;
  });
  ASSERT_TRUE(completo);
  EXPECT_EQ(test::Coluna(s.m.dbs.main, "SELECT OPCAO FROM PERMISSAO WHERE CODIGO = 41"),
            std::vector<std::string>{"Cad_Raca"});
}

TEST(Perfis, SearchLoadTickSaveCancelAndRefusedButtons) {
  test::Modulo m;
  for (const char* sql : kPerfil) test::Executa(m.dbs.main, sql);
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("acPerfil_Vel")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmPerfis");
  EXPECT_EQ(c->Text("frmPerfis"), ".: Cadastro Perfis de Usuários");
  EXPECT_EQ(c->RowCount("dbgLista"), 0);
  for (const char* b : {"btnIncluir", "btnExcluir", "btnImprimir"}) {
    EXPECT_FALSE(c->Visible(b)) << b;
    EXPECT_TRUE(c->TryPost(b, "click", Json::object()).refused) << b;
  }
  // The profiles that hold the module option, the seed's and the fixture's.
  c->Click("btnPesquisa");
  std::set<std::string> nomes;
  for (int i = 0; i < c->RowCount("dbgLista"); ++i) nomes.insert(c->Cell("dbgLista", i, "NOME"));
  EXPECT_EQ(nomes, (std::set<std::string>{"ENFERMAGEM", "PERFIL TESTE", "RECEPÇÃO"}));
  c->Type("edLogin", "teste");
  c->Key("edLogin", vk::Return);
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  EXPECT_EQ(c->Text("dbeNOME"), "PERFIL TESTE");
  EXPECT_EQ(c->Text("dbeCOR_GRID"), "clRed");
  int turnos = -1;
  for (int i = 0; i < c->RowCount("dbgPermissoes"); ++i)
    if (c->Cell("dbgPermissoes", i, "ACAO").ends_with("01.02.01. Turnos de Atendimentos")) turnos = i;
  ASSERT_GE(turnos, 0);
  EXPECT_NE(c->CellRaw("dbgPermissoes", turnos, 0).dump().find("/checked.svg"), std::string::npos);
  // While browsing the grid takes no click.
  EXPECT_TRUE(c->TryPost("dbgPermissoes", "cellclick", Json{{"row", turnos}, {"col", 0}}).refused);
  // The search puts the grid on the first line holding the text, case and accents
  // aside; a text no line holds leaves it where it was.
  c->Type("edLocalizarAcao", "turnos de atend");
  EXPECT_EQ(c->CurrentRow("dbgPermissoes"), turnos);
  c->Type("edLocalizarAcao", "PRONTUARIO");
  const int prontuario = c->CurrentRow("dbgPermissoes");
  EXPECT_TRUE(c->Cell("dbgPermissoes", prontuario, "ACAO").ends_with("01.01.04. Prontuário"));
  c->Type("edLocalizarAcao", "nenhuma linha assim");
  EXPECT_EQ(c->CurrentRow("dbgPermissoes"), prontuario);
  c->Type("edLocalizarAcao", "");

  // Alterar: the grid takes the focus; the description is required.
  c->Click("btnAlterar");
  EXPECT_EQ(c->FocusedId(), c->Get("dbgPermissoes").id);
  EXPECT_FALSE(c->Enabled("btnBusca_Cor"));
  c->Post("dbgPermissoes", "cellclick", Json{{"row", turnos}, {"col", 0}});  // untick Turnos
  c->Type("dbeNOME", " ");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "A descrição do perfil é obrigatória!");
  test::FechaMensagens(*c);
  c->Type("dbeNOME", "perfil teste");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM PERMISSAO WHERE CODIGO = 40 AND UPPER(OPCAO) = 'CAD_TURNOS'"), "0");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM PERMISSAO WHERE CODIGO = 40 AND OPCAO = 'acModulo_Vel'"), "1");
  EXPECT_EQ(c->Cell("dbgLista", c->CurrentRow("dbgLista"), "NOME"), "PERFIL TESTE");
  {
    // A member of the profile then reaches exactly its ticked actions.
    test::Executa(m.dbs.main, "INSERT INTO USUARIOS (CODIGO, NOME, FLG_PERFIL, CD_PERFIL) VALUES (42, 'membro', 'N', 40)");
    auto membro = m.Abre(42);
    ASSERT_FALSE(membro->Ended()) << membro->EndMessage();
    if (membro->TopForm() == "frmEscolhe_Unidade") membro->Click("btnok");
    for (auto [acao, visivel] :
         {std::pair{"Cad_Raca", true}, {"Rel_Atend_Paciente_CIAP", true}, {"Cad_Turnos", false}, {"Cad_Pacientes", false}}) {
      bool v = !visivel;
      membro->Run([&] { v = MainForm().aclMenu.Find(acao)->Visible(); });
      EXPECT_EQ(v, visivel) << acao;
    }
  }

  // Cancelar drops unsaved ticks: the next Alterar and Salvar do not write them.
  c->Click("btnAlterar");
  c->Click("btnTodasAcoes");
  c->Click("btnCancelar");
  EXPECT_EQ(c->CellRaw("dbgPermissoes", turnos, 0).dump().find("/checked.svg"), std::string::npos);
  c->Click("btnAlterar");
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM PERMISSAO WHERE CODIGO = 40 AND UPPER(OPCAO) = 'CAD_TURNOS'"), "0");
  // "Nenhuma" clears every line; "Todas" ticks every line, one row per action.
  c->Click("btnAlterar");
  c->Click("btnTodasAcoes");
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM PERMISSAO WHERE CODIGO = 40 AND OPCAO = 'Rel_Atend_Paciente_CIAP'"), "1");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM PERMISSAO WHERE CODIGO = 40 AND MODULO = 'VEL' AND INC = 'S'"),
            test::Um(m.dbs, "SELECT COUNT(DISTINCT UPPER(OPCAO)) FROM PERMISSAO WHERE CODIGO = 40 AND MODULO = 'VEL'"));
  c->Click("btnAlterar");
  c->Click("btnNenhumaAcao");
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Coluna(m.dbs.main, "SELECT OPCAO FROM PERMISSAO WHERE CODIGO = 40 AND MODULO = 'VEL'"),
            std::vector<std::string>{"acModulo_Vel"});
}
