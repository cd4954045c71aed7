// The permission routines: menus without a visible entry, and the
// include/change/delete buttons of a screen by the row of its action.
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "model/u_permissoes.h"
#include "platform/ui/actions.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/session.h"
#include "platform/ui/treeview.h"
#include "support_sessao/sessao.h"

using namespace vel;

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
  test::PreparaPerfis(m.dbs);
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
