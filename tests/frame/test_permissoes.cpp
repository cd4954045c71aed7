// Permission decisions: the button check of the session data module, the menu
// actions and the include/change/delete buttons of a screen.
#include <gtest/gtest.h>

#include "data/u_permissoes.h"
#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "platform/ui/actions.h"
#include "platform/ui/button.h"
#include "platform/ui/session.h"
#include "platform/ui/treeview.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

// A profile (10) with two rows, a user of that profile (4) who also keeps a
// personal row, and a user (5) whose only rows belong to another module.
void PreparaPerfis(const test::Databases& dbs) {
  for (const char* sql : {
           "INSERT INTO USUARIOS (CODIGO, NOME, NOMECOMPLETO, FLG_PERFIL) VALUES (10, 'RECEPCAO', 'PERFIL RECEPÇÃO', 'S')",
           "INSERT INTO USUARIOS (CODIGO, NOME, NOMECOMPLETO, DE_CARGO, FLG_PERFIL, CD_PERFIL) "
           "VALUES (4, 'paulo', 'PAULO SOUZA', 'RECEPCIONISTA', 'N', 10)",
           "INSERT INTO USUARIOS (CODIGO, NOME, NOMECOMPLETO, DE_CARGO, FLG_PERFIL) VALUES (5, 'rita', 'RITA', 'X', 'N')",
           "INSERT INTO USUARIO_UNIDADE (CODIGO, CD_UNIDADE) VALUES (4, 1)",
           "INSERT INTO USUARIO_UNIDADE (CODIGO, CD_UNIDADE) VALUES (5, 1)",
           "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (10, 'Ate_Recepcao', 'VEL', 'S', 'N', 'N')",
           "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (10, 'Vel_Bloquear_Receita', 'VEL', 'N', 'N', 'N')",
           "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (10, 'Cad_Turnos', 'VEL', 'S', 'S', 'S')",
           "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (5, 'Ate_Recepcao', 'FAR', 'N', 'N', 'N')",
       })
    test::Executa(dbs.main, sql);
}

}  // namespace

TEST(Permissoes, VerificaPermissaoBotaoByUserRowsProfileRowsAndBlocks) {
  test::Modulo m;
  PreparaPerfis(m.dbs);
  auto c = m.Abre(2);
  struct Caso {
    const char* quem;
    int usuario;
    const char* opcao;
    bool vis, inc, alt, exc, blq;
  };
  const Caso casos[] = {
      {"usuário 0", 0, "Ate_Acolhimento", true, true, true, true, false},
      {"sem linhas no módulo", 1, "Ate_Acolhimento", true, true, true, true, false},
      {"linhas só de outro módulo", 5, "Ate_Recepcao", true, true, true, true, false},
      {"linha própria", 2, "Cad_Pacientes", true, true, true, false, true},
      {"linha própria, maiúsculas", 2, "CAD_PACIENTES", true, true, true, false, true},
      {"sem linha da opção", 2, "Ate_Acolhimento", false, false, false, false, false},
      {"linha do perfil", 4, "Ate_Recepcao", true, true, false, false, true},
      {"bloqueio do perfil", 4, "Vel_Bloquear_Receita", true, false, false, false, true},
      {"bloqueio que o perfil não tem", 4, "Vel_Bloquear_Historico", false, false, false, false, false},
  };
  c->Run([&] {
    uMM().QUVO_MODULO = "VELANTRIO";
    Tdm& d = dm();
    for (const Caso& k : casos) {
      EXPECT_EQ(d.VerificaPermissaoBotao(k.opcao, k.usuario, "VIS"), k.vis) << k.quem;
      EXPECT_EQ(d.VerificaPermissaoBotao(k.opcao, k.usuario, "INC"), k.inc) << k.quem;
      EXPECT_EQ(d.VerificaPermissaoBotao(k.opcao, k.usuario, "alt"), k.alt) << k.quem;
      EXPECT_EQ(d.VerificaPermissaoBotao(k.opcao, k.usuario, "EXC"), k.exc) << k.quem;
      EXPECT_EQ(d.VerificaPermissaoBotao(k.opcao, k.usuario, "BLQ"), k.blq) << k.quem;
    }
    // A kind that is no permission column is refused, whatever the rows say.
    EXPECT_FALSE(d.VerificaPermissaoBotao("Cad_Pacientes", 2, "OPCAO"));
    EXPECT_EQ(Tdm::ModuloDaSessao("Velantrio"), "VEL");
    EXPECT_EQ(Tdm::ModuloDaSessao("OUTRO"), "");
  });
}

TEST(Permissoes, MenuActionsFollowTheRowsOfTheUserOrHisProfile) {
  test::Modulo m;
  PreparaPerfis(m.dbs);
  struct Caso {
    int usuario;
    std::vector<std::string> visiveis;  // among the ones checked below
  };
  const std::vector<std::string> conferidas = {"Cad_Pacientes", "Ate_Recepcao", "Cad_Turnos", "Ate_Acolhimento",
                                               "Vel_Bloquear_Receita", "A_Usuario"};
  const Caso casos[] = {
      {1, conferidas},
      {2, {"Cad_Pacientes", "Ate_Recepcao"}},
      {4, {"Ate_Recepcao", "Cad_Turnos", "Vel_Bloquear_Receita"}},
      {5, conferidas},
  };
  for (const Caso& k : casos) {
    auto c = m.Abre(k.usuario);
    ASSERT_FALSE(c->Ended()) << c->EndMessage();
    c->Run([&] {
      TMainForm& f = MainForm();
      EXPECT_EQ(f.aclMenu.Count(), 191);
      std::vector<std::string> v;
      for (const std::string& a : conferidas)
        if (f.aclMenu.Find(a)->Visible()) v.push_back(a);
      EXPECT_EQ(v, k.visiveis) << "usuário " << k.usuario;
    });
  }
  // An action with Tag 2 stays hidden even when a row names it.
  auto c = m.Abre(2);
  c->Run([] {
    TMainForm& f = MainForm();
    f.aclMenu.Find("Cad_Pacientes")->Tag = 2;
    AplicaPermissoesMenu(f.pmnTopo, f.aclMenu, 2, "VEL");
    EXPECT_FALSE(f.aclMenu.Find("Cad_Pacientes")->Visible());
    EXPECT_TRUE(f.aclMenu.Find("Ate_Recepcao")->Visible());
    AplicaPermissoesMenu(f.pmnTopo, f.aclMenu, 0, "VEL");  // user 0: everything
    EXPECT_TRUE(f.aclMenu.Find("Cad_Pacientes")->Visible());
  });
}

TEST(Permissoes, MenusWithoutAVisibleEntryAreHidden) {
  TMenuBar menu(nullptr, "pmn");
  TActionList acoes(nullptr, "acl");
  acoes.Add("A1");
  acoes.Add("A2").SetVisible(false);
  auto& m1 = menu.Add(nullptr, "01. Um");
  auto& g1 = menu.Add(&m1, "01.01. Grupo");
  menu.Add(&g1, "01.01.01. A1").Name = "A1";
  auto& m2 = menu.Add(nullptr, "02. Dois");
  menu.Add(&m2, "-");
  auto& g2 = menu.Add(&m2, "02.01. Grupo");
  menu.Add(&g2, "-");
  menu.Add(&g2, "02.01.01. A2").Name = "A2";
  auto& m3 = menu.Add(nullptr, "03. Três");
  menu.Add(&m3, "03.01. A1").Name = "A1";
  MostraTodosMenus(menu);
  SincronizaMenuAcoes(menu, acoes);
  RecalculaMenu(menu);
  EXPECT_TRUE(m1.Visible);
  EXPECT_TRUE(g1.Visible);
  EXPECT_FALSE(m2.Visible);  // only separators and a hidden action
  EXPECT_FALSE(g2.Visible);
  EXPECT_TRUE(m3.Visible);
}

TEST(Permissoes, ButtonsOfAScreenFollowTheRowOfItsAction) {
  test::Modulo m;
  PreparaPerfis(m.dbs);
  auto c = m.Abre(4);  // the profile's rows apply
  c->Run([] {
    TForm tela(&Session::Current().Root(), "frmTeste");
    TButton inc(&tela, "btnIncluir"), alt(&tela, "btnAlterar"), exc(&tela, "btnExcluir");
    AplicaPermissaoBotoes(tela, "Ate_Recepcao");
    EXPECT_TRUE(inc.Visible());
    EXPECT_FALSE(alt.Visible());
    EXPECT_FALSE(exc.Visible());
    // Without a row for the option the buttons stay as the screen made them.
    alt.SetVisible(true);
    AplicaPermissaoBotoes(tela, "Ate_Acolhimento");
    EXPECT_TRUE(alt.Visible());
    // Text that would change the statement is only a value.
    AplicaPermissaoBotoes(tela, "X' OR '1'='1");
    EXPECT_TRUE(alt.Visible());
  });
}
