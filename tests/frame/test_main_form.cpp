// The main form: what the start shows, the menus built from the permitted
// actions, the actions' rules, the screen registry and the refusal of actions the
// user may not run.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_acoes_menu.h"
#include "frame/u_cliente.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

// Registers recording openers for some actions while it lives.
struct Telas {
  // Requests in the order the openers received them. Tests clear this vector between cases, so a
  // count refers to the current case only.
  std::vector<TPedidoTela> pedidos;
  std::vector<std::string> acoes;
  explicit Telas(std::vector<std::string> a) : acoes(std::move(a)) {
    // Each opener keeps a pointer to this object, so a Telas must stay where it was built. It must
    // not be copied or moved while its openers are registered.
    for (const std::string& n : acoes) RegistraTela(n, [this](const TPedidoTela& p) { pedidos.push_back(p); });
  }
  ~Telas() {
    // The empty opener replaces the recording one, which would otherwise write into a destroyed
    // object when a later test runs the same action.
    for (const std::string& n : acoes) RegistraTela(n, {});
  }
};

// A session of the demo user at a unit, the message boxes closed as they come.
std::unique_ptr<TestClient> AbreMainForm(test::Modulo& m, int usuario, int unidade) {
  // The unit dialog does not come up for every user, so the choice is made only when it is shown.
  // The unit is looked up by its code in the grid, not by its row position. If no row carries the
  // code, the dialog's own selection is confirmed.
  auto c = m.Abre(usuario);
  if (c->IsShown("frmEscolhe_Unidade")) {
    for (int i = 0; i < c->RowCount("dbgUnidades"); ++i)
      if (c->Cell("dbgUnidades", i, "CD_UNIDADE") == std::to_string(unidade)) c->SelectRow("dbgUnidades", i);
    c->Click("btnok");
  }
  return c;
}

// The message boxes the call opened, closed.
std::vector<std::string> MensagensMainForm(TestClient& c, const std::function<void()>& f) {
  // Messages() keeps the boxes that were already answered, so the count taken before the call
  // marks where the new ones start. With two earlier boxes and one opened by f, only the third is
  // returned.
  size_t antes = c.Messages().size();
  f();
  while (c.HasMessage()) c.Answer(mrOk);
  return {c.Messages().begin() + static_cast<long>(antes), c.Messages().end()};
}

// Captions of one level only, in the order shown; a child level has to be passed in by itself
// through the node's "c" entry.
std::vector<std::string> Textos(const Json& nos) {
  std::vector<std::string> r;
  for (auto& n : nos) r.push_back(n.value("t", ""));
  return r;
}

// Depth-first search by caption through the nodes sent to the browser. The first match wins and
// nullptr means the item was not sent, which is how the tests tell that it is hidden. The pointer
// leads into the tree passed in and is good only as long as that tree is.
const Json* No(const Json& nos, const std::string& texto) {
  for (auto& n : nos) {
    if (n.value("t", "") == texto) return &n;
    if (n.contains("c"))
      if (const Json* f = No(n["c"], texto)) return f;
  }
  return nullptr;
}

// Searches the server's own menu tree instead of the nodes sent to the browser, so it also finds
// the ids of hidden items. The tests need these to forge clicks the browser could not make. It
// returns 0 when no caption matches, and the last match if several do.
uint32_t IdDoNo(TestClient& c, const char* menu, const std::string& texto) {
  uint32_t id = 0;
  c.Run([&] {
    TMainForm& f = MainForm();
    // Any name other than pmnTopo means the side menu.
    TMenuTree& t = std::string(menu) == "pmnTopo" ? static_cast<TMenuTree&>(f.pmnTopo) : f.menuLateral;
    std::function<void(const std::vector<std::unique_ptr<TMenuNode>>&)> busca = [&](const auto& nos) {
      for (auto& n : nos) {
        if (n->Text() == texto) id = n->Id();
        // The children are searched even after a match, as the walk has no early exit.
        busca(n->Items());
      }
    };
    busca(t.Items());
  });
  return id;
}

}  // namespace

TEST(MainForm, EveryActionHasItsPermissionKeyAndEveryMenuItemItsAction) {
  std::set<std::string> nomes;
  int chaves = 0, proprias = 0;
  for (const TDefAcao& a : AcoesMenu()) {
    // insert reports false for a name already in the set, so a repeated action name fails here and
    // is printed.
    EXPECT_TRUE(nomes.insert(std::string(a.nome)).second) << a.nome;
    if (a.regra == raChave) ++chaves;
    if (a.regra == raPropria) ++proprias;
    // An action under the standard rule has nothing but its screen name to go by, so that name may
    // not be empty.
    if (a.regra == raPadrao) {
      EXPECT_FALSE(a.tela.empty()) << a.nome;
    }
  }
  EXPECT_EQ(nomes.size(), 192u);
  EXPECT_EQ(chaves, 36);
  // Of the 192 actions, 36 are bare permission keys, which leaves 192 - 36 = 156 that do something
  // when run. Adding an action means adjusting these totals.
  EXPECT_EQ(192 - chaves, 156);  // with a handler
  EXPECT_EQ(proprias, 12);
  int comandos = 0;
  for (const TDefItemMenu& i : ItensMenu())
    if (!i.acao.empty()) {
      ++comandos;
      EXPECT_TRUE(nomes.count(std::string(i.acao))) << i.texto;
    }
  // 150 of the 180 items name an action; the other 30 name none. With two actions reached twice,
  // the 150 items cover 148 different actions.
  EXPECT_EQ(comandos, 150);  // two reports are reached from two items each
  EXPECT_EQ(ItensMenu().size(), 180u);
}

TEST(MainForm, StartShowsTheUserTheUnitAndOnlyThePermittedMenus) {
  test::Modulo m;
  // The grants must be in the database before the session opens, because the start applies them to
  // the menus.
  for (const std::string& sql : test::ConcessoesDemo()) test::Executa(m.dbs.main, sql);
  auto c = AbreMainForm(m, 2, 1);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  EXPECT_EQ(c->Text("MainForm"), "Quvo - Módulo Velantrio");
  EXPECT_EQ(c->Text("lblUsuario"), "Usuário: MARINA ALVES PEREIRA");
  EXPECT_EQ(c->Text("lblCargo"), "Cargo: MÉDICA CLÍNICA GERAL");
  EXPECT_FALSE(c->Visible("pnCabecalho_Modulo"));
  EXPECT_EQ(c->Text("lblUnidade_Atual"), "UBS CENTRO");
  EXPECT_EQ(c->Text("lblCNES"), "2765432");
  EXPECT_EQ(c->Text("lblVersion").rfind("Versão: ", 0), 0u) << c->Text("lblVersion");
  // Without an emblem in the municipality's row the image falls back to the fixed picture. The
  // test with a stored emblem checks the other branch.
  EXPECT_EQ(c->Get("imgBrasao").props.value("src", ""), "imgs/brasao.svg");  // the demo has no coat of arms
  EXPECT_FALSE(c->Visible("pgcFrame"));
  EXPECT_TRUE(c->Visible("btnMudanca_Unidade"));

  const Json& menu = c->Get("pmnTopo").props["nodes"];
  EXPECT_EQ(Textos(menu), (std::vector<std::string>{"01. Cadastros", "02. Agendamento", "03. Atendimento"}));
  // The numbers belong to the captions, so hiding 03.02 leaves a gap and does not renumber 03.03.
  EXPECT_EQ(Textos((*No(menu, "03. Atendimento"))["c"]),
            (std::vector<std::string>{"03.01. Recepção", "03.03. Consultório", "03.05. F.A. (Ficha de Atendimento)",
                                      "03.07. Pós Consulta (Atendimento)"}));
  EXPECT_EQ(No(menu, "03.02. Acolhimento"), nullptr);

  const Json& lateral = c->Get("menuLateral").props["nodes"];
  // The side menu has captions and an order of its own, with Ficha Atendimento ahead of Recepção,
  // but it obeys the same permissions.
  EXPECT_EQ(Textos(lateral), (std::vector<std::string>{"Cadastros", "Agendamento", "Atendimento"}));
  EXPECT_EQ(Textos((*No(lateral, "Atendimento"))["c"]),
            (std::vector<std::string>{"Ficha Atendimento", "Recepção", "Consultório", "Pós Consulta"}));
  EXPECT_EQ((*No(lateral, "Recepção")).value("img", ""), "imgs/menu24/11.svg");

  // These checks read session objects such as uMM() and dm(), which exist only for the current
  // session, so they run inside it through Run.
  c->Run([] {
    EXPECT_EQ(uMM().QUVO_MODULO, "VELANTRIO");
    EXPECT_EQ(dm().Usuario_Codigo, 2);  // the user's own rights are checked, not those of "no user"
    // The municipality's row is read on first need, not held by an idle session.
    EXPECT_FALSE(dm().cdsCliente.Active());
    // AbreCliente opens the dataset on demand. The check that it is still closed must therefore
    // come before this call.
    EXPECT_FALSE(AbreCliente().IsEmpty());
    EXPECT_EQ(dm().cdsCliente.FieldByName("MUNICIPIO").AsString(), "SERRA DO VALE");
    // The screens' module is made on first use, with the switches the start read.
    EXPECT_EQ(Session::Current().ExistingInstance<TdmVel>(), nullptr);
    // The first call to dmVel() creates the module, so the check for a missing instance has to
    // stand before it. Everything below reads the switches that creation filled in.
    TdmVel& v = dmVel();
    EXPECT_TRUE(v.vUsarPainel);  // the demo calls on its panel
    EXPECT_TRUE(v.vValidarLotacao);
    EXPECT_TRUE(v.vAtualizaHoraImpFA);
    EXPECT_FALSE(v.vGerarPdfFap);
    EXPECT_EQ(v.vTipoHistoricoFA, "G");
    EXPECT_EQ(v.vESUS_Vacinacao, "E");
    // Its datasets got the standard handlers at the first connection.
    EXPECT_TRUE(static_cast<bool>(v.cdsRet.OnPostError));
    EXPECT_TRUE(static_cast<bool>(v.dspRet.OnUpdateError));
  });
}

TEST(MainForm, TheBlocksMenuIsHiddenAndTheRndsItemsFollowTheMunicipality) {
  test::Modulo m;
  {
    // Each block opens a session of its own, because the start is what reads the municipality's
    // vaccination switch.
    auto c = AbreMainForm(m, 1, 1);  // the administrator sees every menu
    const Json& menu = c->Get("pmnTopo").props["nodes"];
    // Ten top entries remain. The blocks menu, number 10, is missing while an item of number 11 is
    // present, so hiding it does not cut off what follows.
    EXPECT_EQ(Textos(menu).size(), 10u);
    EXPECT_EQ(No(menu, "10. Bloqueios Diversos"), nullptr);
    EXPECT_NE(No(menu, "11.01. Faturamento Automático"), nullptr);
    EXPECT_NE(No(menu, "04.08.01. Exportar Fichas"), nullptr);
    EXPECT_EQ(No(menu, "04.08.02. Exportar Vacinas (RNDS)"), nullptr);
    EXPECT_EQ(No(menu, "04.08.03. Exportar Vacinas Campanha (RNDS)"), nullptr);
    // The block keys exist and are visible permissions, never commands.
    c->Run([] {
      TAction* a = MainForm().aclMenu.Find("Vel_Bloquear_Receita");
      ASSERT_NE(a, nullptr);
      EXPECT_TRUE(a->Visible());
      // A permission key can be visible and still has nothing to run, so Execute reports false
      // even for the administrator.
      EXPECT_FALSE(a->Execute());
    });
    // A crafted click on a hidden item is refused.
    uint32_t id = IdDoNo(*c, "pmnTopo", "10.01. Bloquear Lançamento/Alteração de Receitas");
    // The id is real, taken from the server's tree, so the refusal comes from the item being
    // hidden and not from an unknown node.
    EXPECT_TRUE(c->TryPost("pmnTopo", "node", {{"n", id}}).refused);
  }
  // Only the value R shows the two RNDS items. The demo's own value E, checked above, and NULL,
  // checked below, both keep them hidden.
  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLG_ESUS_VACINACAO = 'R'");
  {
    auto c = AbreMainForm(m, 1, 1);
    const Json& menu = c->Get("pmnTopo").props["nodes"];
    EXPECT_NE(No(menu, "04.08.02. Exportar Vacinas (RNDS)"), nullptr);
    EXPECT_NE(No(menu, "04.08.03. Exportar Vacinas Campanha (RNDS)"), nullptr);
  }
  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLG_ESUS_VACINACAO = NULL");
  {
    auto c = AbreMainForm(m, 1, 1);
    EXPECT_EQ(No(c->Get("pmnTopo").props["nodes"], "04.08.02. Exportar Vacinas (RNDS)"), nullptr);
  }
}

// The start reads the emblem and the vaccination switch with the municipal
// switches; a later change of unit reads the switch again.
TEST(MainForm, TheEmblemIsDrawnFromTheStartsReadAndAUnitChangeRereadsTheRndsSwitch) {
  test::Modulo m;
  // The length is given because the data holds a zero byte; built from the literal alone, the
  // string would end there, after 8 of its 10 bytes.
  const std::string png("\x89PNG\r\n\x1a\n\0\x01", 10);
  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET BRASAO = x'89504E470D0A1A0A0001'");
  auto c = AbreMainForm(m, 1, 1);
  std::string url, arquivo;
  c->Run([&] {
    // The cache address and folder belong to the session, so both are taken inside Run and used
    // outside it afterwards.
    url = Session::Current().CacheUrl("brasao.png");
    arquivo = Session::Current().CacheFolder() + "/brasao.png";
    // The emblem is already drawn although cdsLogo was never opened, which shows that the start
    // did not need a read through that dataset.
    EXPECT_FALSE(dm().cdsLogo.Active());
  });
  EXPECT_EQ(c->Get("imgBrasao").props.value("src", ""), url);
  // Binary mode keeps the line-end bytes inside the image as they are, so the comparison is byte
  // for byte.
  std::ifstream f(arquivo, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>()), png);
  // The item is still hidden in this session. The check after the unit change is worth something
  // only because of this one before it.
  EXPECT_EQ(No(c->Get("pmnTopo").props["nodes"], "04.08.02. Exportar Vacinas (RNDS)"), nullptr);

  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLG_ESUS_VACINACAO = 'R'");
  // The switch has changed in the database, but the open session does not know yet. Running the
  // unit selection is what makes it read again, and no new session is started here.
  c->Run([] { MainForm().actSelecionarEntidadeExecute(); });
  if (c->IsShown("frmEscolhe_Unidade")) {
    for (int i = 0; i < c->RowCount("dbgUnidades"); ++i)
      if (c->Cell("dbgUnidades", i, "CD_UNIDADE") == "2") c->SelectRow("dbgUnidades", i);
    c->Click("btnok");
  }
  EXPECT_NE(No(c->Get("pmnTopo").props["nodes"], "04.08.02. Exportar Vacinas (RNDS)"), nullptr);
  // The module's copy of the switch follows as well as the menu, so code that reads dmVel() sees
  // the new value.
  c->Run([] { EXPECT_EQ(dmVel().vESUS_Vacinacao, "R"); });
}

TEST(MainForm, SideMenuIsBuiltFromTheVisibleActions) {
  test::Modulo m;
  auto c = AbreMainForm(m, 1, 1);
  // Hides every action, shows just the named ones and rebuilds the side menu. Each call starts
  // from nothing, so the results do not depend on the order of the calls. A name must exist in the
  // action list, because the pointer from Find is used unchecked.
  auto lateral = [&](std::vector<std::string> visiveis) {
    c->Run([&] {
      TMainForm& f = MainForm();
      for (TAction* a : f.aclMenu.Actions()) a->SetVisible(false);
      for (auto& n : visiveis) f.aclMenu.Find(n)->SetVisible(true);
      // Changing the visibility by itself is not relied on here; the side menu is built again from
      // the actions' state at this moment.
      f.MontaMenuLateral();
    });
    return c->Get("menuLateral").props["nodes"];
  };
  Json todos = c->Get("menuLateral").props["nodes"];
  EXPECT_EQ(Textos(todos), (std::vector<std::string>{"Cadastros", "Agendamento", "Atendimento", "Utilitários"}));
  EXPECT_TRUE(lateral({}).empty());
  Json so = lateral({"acUsuarios_Vel"});
  // A group with no visible item is left out altogether, so a single permitted action yields
  // exactly one group with one child.
  EXPECT_EQ(Textos(so), (std::vector<std::string>{"Utilitários"}));
  EXPECT_EQ(Textos(so[0]["c"]), (std::vector<std::string>{"Usuários"}));
  Json dois = lateral({"Ate_Extensao", "Age_Agenda_Exame"});
  // The actions were named with Atendimento's first, yet Agendamento comes first: the order is the
  // menu's own and not that of the request.
  EXPECT_EQ(Textos(dois), (std::vector<std::string>{"Agendamento", "Atendimento"}));
  EXPECT_EQ(Textos(dois[1]["c"]), (std::vector<std::string>{"Extensão"}));
}

TEST(MainForm, MenusRunTheirActionsAndUnregisteredScreensSaySo) {
  test::Modulo m;
  for (const std::string& sql : test::ConcessoesDemo()) test::Executa(m.dbs.main, sql);
  // Ate_SADT is not among the demo's grants that are relied on here, so the row is added before
  // the session opens.
  test::Executa(m.dbs.main,
                "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Ate_SADT', 'VEL', 'S', 'S', 'N')");
  auto c = AbreMainForm(m, 2, 1);
  // Its screen opens from the menu; without an opener the action's title would say
  // it is not available (the registry's own test).
  c->ClickNode("pmnTopo", "03.12. Outros Atendimentos (Apoio, Diagnose, Terapia...)");
  EXPECT_EQ(c->TopForm(), "frmOutros_Atendimentos");
  c->Click("frmOutros_Atendimentos.btnSair");
  EXPECT_FALSE(c->IsShown("frmOutros_Atendimentos"));

  // The recording openers go in only now, after the real screen has been opened and closed. From
  // here on the named actions leave a request in t.pedidos and show nothing.
  Telas t({"Ate_Recepcao", "Ate_Acolhimento", "Exp_ESUS_21Fichas"});
  // A group of the side menu opens, never runs anything; a leaf runs its action.
  c->ClickNode("menuLateral", "Atendimento");
  EXPECT_TRUE(t.pedidos.empty());
  // The node's "x" entry is its expanded state. Clicking Atendimento opened it and left Cadastros
  // closed.
  EXPECT_TRUE((*No(c->Get("menuLateral").props["nodes"], "Atendimento")).value("x", false));
  EXPECT_FALSE((*No(c->Get("menuLateral").props["nodes"], "Cadastros")).value("x", false));
  // Opening a group in the browser closes the others too.
  c->Post("menuLateral", "expand", {{"n", IdDoNo(*c, "menuLateral", "Cadastros")}, {"v", true}});
  EXPECT_TRUE((*No(c->Get("menuLateral").props["nodes"], "Cadastros")).value("x", false));
  EXPECT_FALSE((*No(c->Get("menuLateral").props["nodes"], "Atendimento")).value("x", false));
  c->ClickNode("menuLateral", "Recepção");
  c->ClickNode("pmnTopo", "03.01. Recepção");
  // One request from each menu: both entries lead to the same action.
  ASSERT_EQ(t.pedidos.size(), 2u);
  EXPECT_EQ(t.pedidos[0].Acao, "Ate_Recepcao");
  EXPECT_EQ(t.pedidos[0].Tela, "frmRecepcao");

  // An action the user may not run: not shown, a crafted click refused, and not
  // run from code either.
  uint32_t id = IdDoNo(*c, "pmnTopo", "03.02. Acolhimento");
  // A nonzero id proves the item exists in the tree, so the refused click below is about
  // permission and not about a missing node.
  ASSERT_NE(id, 0u);
  EXPECT_TRUE(c->TryPost("pmnTopo", "node", {{"n", id}}).refused);
  c->Run([] { EXPECT_FALSE(MainForm().aclMenu.Find("Ate_Acolhimento")->Execute()); });
  // Still the two requests from before. Neither the forged click nor the direct Execute reached
  // the opener, although one was registered for this action.
  EXPECT_EQ(t.pedidos.size(), 2u);
}

TEST(MainForm, ActionsWithRulesOfTheirOwn) {
  test::Modulo m;
  Telas t({"Cad_Consultorio", "Ate_Locais_Vagas", "Cad_Pacientes_Familia", "ESUS_Cadastros", "Ate_Guia_Encaminhamento",
           "Enc_Guias", "Enc_Solicitacoes", "A_Usuario", "acUsuarios_Vel", "acPerfil_Vel", "Exp_ESUS_21Fichas"});
  auto c = AbreMainForm(m, 1, 1);  // the administrator may run them all
  // Linking a professional by hand gives the checks below a known start. The tests further down
  // change this field and put it back, as several rules read it.
  c->Run([] { uMM().Us_Usuario_medico = "0000001"; });
  // Runs an action by name and returns the messages it raised. An empty result together with one
  // recorded request means the screen was opened.
  auto executa = [&](const char* acao) {
    return MensagensMainForm(*c, [&] { c->Run([&] { MainForm().aclMenu.Find(acao)->Execute(); }); });
  };

  // The consulting room needs a linked professional.
  EXPECT_TRUE(executa("Cad_Consultorio").empty());
  ASSERT_EQ(t.pedidos.size(), 1u);
  // Blanks count as no linked professional, just like an empty value.
  c->Run([] { uMM().Us_Usuario_medico = "  "; });
  EXPECT_EQ(executa("Cad_Consultorio"),
            (std::vector<std::string>{"Para acessar o módulo Consultório, é necessário ter \num profissional vinculado ao "
                                      "seu usuário!\nVerifique no controle de usuários."}));
  EXPECT_EQ(t.pedidos.size(), 1u);
  // Restored, because the unit rules further down read the same field.
  c->Run([] { uMM().Us_Usuario_medico = "0000001"; });

  // The referral entries share one screen, each stating its Tag and kind of request,
  // whatever was opened before; users and profiles get this module's code.
  struct Valor {
    const char* acao;
    const char* tela;
    const char* nome;
    const char* valor;
  };
  // The three referral actions differ only in the value they pass: G, empty or S. The empty one is
  // stated too, so that a value left from an earlier opening cannot carry over.
  const Valor valores[] = {{"Enc_Guias", "frmSolicitacoes", "Somente_Guias_SADT", "G"},
                           {"Ate_Guia_Encaminhamento", "frmSolicitacoes", "Somente_Guias_SADT", ""},
                           {"Enc_Solicitacoes", "frmSolicitacoes", "Somente_Guias_SADT", "S"},
                           {"A_Usuario", "frmUsuarios", "vModulo", "VEL"},
                           {"acUsuarios_Vel", "frmUsuarios", "vModulo", "VEL"},
                           {"acPerfil_Vel", "frmPerfis", "vModulo", "VEL"}};
  for (const Valor& v : valores) {
    t.pedidos.clear();
    EXPECT_TRUE(executa(v.acao).empty()) << v.acao;
    ASSERT_EQ(t.pedidos.size(), 1u) << v.acao;
    EXPECT_EQ(t.pedidos[0].Tela, v.tela) << v.acao;
    EXPECT_EQ(t.pedidos[0].Tag, 0) << v.acao;
    // An empty text and a missing value are different things here: for Ate_Guia_Encaminhamento the
    // value must be present and empty, and only the null check tells the two apart.
    ASSERT_FALSE(t.pedidos[0].Valor(v.nome).IsNull()) << v.acao;
    EXPECT_EQ(t.pedidos[0].Valor(v.nome).AsString(), v.valor) << v.acao;
  }
  t.pedidos.clear();

  // The vacancy control by the municipal quota mode.
  struct Cota {
    const char* modo;
    const char* tela;
    int tag;
  };
  // The mode picks both the screen and its Tag. Q, U, V and A share the unit quota screen with
  // Tags 0 to 3, T and G share the vacancy screen with 0 and 1, and X has a screen of its own.
  const Cota cotas[] = {{"Q", "frmSolicitacoes_Cotas_Unidade", 0}, {"U", "frmSolicitacoes_Cotas_Unidade", 1},
                        {"V", "frmSolicitacoes_Cotas_Unidade", 2}, {"A", "frmSolicitacoes_Cotas_Unidade", 3},
                        {"T", "frmSolicitacoes_Cotas_Vaga", 0},    {"G", "frmSolicitacoes_Cotas_Vaga", 1},
                        {"X", "frmSolicitacoes_Vagas_Destino", 0}};
  for (const Cota& k : cotas) {
    // The same session stays open while the mode changes in the database, so the action has to
    // read it anew on each run. A value kept from the start would fail from the second case on.
    test::Executa(m.dbs.main, std::string("UPDATE DADOSMUNICIPIOS SET FLG_ENCA_TIPO_COTA = '") + k.modo + "'");
    t.pedidos.clear();
    EXPECT_TRUE(executa("Ate_Locais_Vagas").empty()) << k.modo;
    ASSERT_EQ(t.pedidos.size(), 1u) << k.modo;
    EXPECT_EQ(t.pedidos[0].Tela, k.tela) << k.modo;
    EXPECT_EQ(t.pedidos[0].Tag, k.tag) << k.modo;
    c->Run([&] { EXPECT_EQ(dm().Cotas_Enca, k.modo); });
  }
  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLG_ENCA_TIPO_COTA = 'N'");
  t.pedidos.clear();
  // N stands for no quota control: the user gets the message and no screen is requested.
  EXPECT_EQ(executa("Ate_Locais_Vagas"),
            (std::vector<std::string>{"Para acessar o Controle de Vagas, é necessário habilitar e definir uma opção de "
                                      "Controle nos Parâmetros de Comportamento do Quvo!\nVerifique no módulo principal."}));
  EXPECT_TRUE(t.pedidos.empty());

  // Households and the e-SUS records need the unit's covered areas: UBS CENTRO has none.
  const std::string semAreas =
      "Para uso dessa tela, será necessário vincular \nas áreas abrangidas por essa unidade no seu cadastro!\n"
      "Verifique no cadastro de Unidades de Saúde.";
  EXPECT_EQ(executa("Cad_Pacientes_Familia"), (std::vector<std::string>{semAreas}));
  EXPECT_EQ(executa("ESUS_Cadastros").size(), 1u);
  EXPECT_TRUE(t.pedidos.empty());

  // At ESF VILA NOVA the professional's posting has its micro-area.
  c->Click("btnMudanca_Unidade");
  // Row 0 of the dialog is ESF VILA NOVA; the caption is asserted right after, because everything
  // below depends on this unit.
  c->SelectRow("dbgUnidades", 0);
  c->Click("btnok");
  ASSERT_EQ(c->Text("lblUnidade_Atual"), "ESF VILA NOVA");
  EXPECT_TRUE(executa("Cad_Pacientes_Familia").empty());
  EXPECT_TRUE(executa("ESUS_Cadastros").empty());
  // The list was empty after the refusals at the first unit, so these two requests come from the
  // two calls just above.
  EXPECT_EQ(t.pedidos.size(), 2u);
  struct Prof {
    const char* medico;
    const char* mensagem;  // empty: opens
  };
  // The checks go in order: a professional without a posting gets the first message, one whose
  // posting lacks its micro-area the second. With no professional linked neither check applies and
  // the screen opens.
  const Prof profs[] = {
      {"0000005", "O profissional logado não tem lotação definida! \nVerifique no cadastro de Profissionais e Prestadores."},
      {"0000002",
       "Não foi definida a Microárea da lotação do profissional logado! \nVerifique no cadastro de Profissionais e "
       "Prestadores."},
      {"", ""},
  };
  for (const Prof& p : profs) {
    c->Run([&] { uMM().Us_Usuario_medico = p.medico; });
    t.pedidos.clear();
    auto msgs = executa("ESUS_Cadastros");
    // The first character decides: an empty text is the case that opens, and for it only the count
    // of requests is checked.
    if (*p.mensagem) {
      EXPECT_EQ(msgs, (std::vector<std::string>{p.mensagem})) << p.medico;
    }
    EXPECT_EQ(t.pedidos.size(), *p.mensagem ? 0u : 1u) << p.medico;
  }

  // The referral screen in its three modes, the users screen, the export group.
  t.pedidos.clear();
  executa("Ate_Guia_Encaminhamento");
  executa("Enc_Guias");
  ASSERT_EQ(t.pedidos.size(), 2u);
  EXPECT_EQ(t.pedidos[0].Tela, "frmSolicitacoes");
  EXPECT_EQ(t.pedidos[1].Acao, "Enc_Guias");
  executa("A_Usuario");
  // The blocks menu is hidden for the administrator as well, so this is not a matter of
  // permission.
  c->Run([] { EXPECT_FALSE(MainForm().mnBloqueios->Visible); });
}

TEST(MainForm, CallPanelOpensTheSuitesPanelBesideTheModule) {
  struct Url {
    const char* sessao;
    const char* esperado;
  };
  // The session's address is trimmed and put in lower case, and everything from the module's own
  // .dll on is replaced by the target. A host without a path keeps its port and gets the name
  // appended; an empty address leaves a path relative to the server.
  const Url urls[] = {
      {" HTTP://Saude.Serra.gov.br/Quvo/Velantrio.dll ", "http://saude.serra.gov.br/quvo/painel.dll"},
      {"http://h/quvo/velantrio.dll/x", "http://h/quvo/painel.dll"},
      {"http://h:8080", "http://h:8080/painel.dll"},
      {"", "/painel.dll"},
  };
  for (const Url& u : urls) EXPECT_EQ(TMainForm::MontaURLModulo(u.sessao, "painel.dll"), u.esperado) << u.sessao;
  EXPECT_EQ(TMainForm::ScriptPainel("http://h/velantrio.dll", "painel.dll", "A1B2"),
            "window.open(\"http://h/painel.dll/?user=A1B2\")");
  // A parameter that tries to leave the address stays inside it.
  EXPECT_EQ(TMainForm::ScriptPainel("", "painel", "x\");alert(1);//"),
            "window.open(\"/painel/?user=x%22%29%3Balert%281%29%3B%2F%2F\")");

  test::Modulo m;
  // Set before the session opens, since the module takes the panel switch from the start's read.
  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLG_USAR_PAINEL = 'N'");
  auto c = AbreMainForm(m, 1, 1);
  auto msgs = MensagensMainForm(*c, [&] { c->Run([] { MainForm().aclMenu.Find("Ate_Painel_Chamada")->Execute(); }); });
  EXPECT_EQ(msgs, (std::vector<std::string>{"Para usar esse controle, habilite em \nCadastros>Informações da Entidade na "
                                            "aba \nParâmetros de Configuração>Gerais na opção \nControle de Chamadas "
                                            "(Painel) "}));
  c->Run([] {
    // Switches the panel on in the session's copy only; the database still says N. The action
    // obeys the copy, so the script is now sent.
    dmVel().vUsarPainel = true;
    MainForm().aclMenu.Find("Ate_Painel_Chamada")->Execute();
  });
  ASSERT_FALSE(c->Scripts().empty());
  // back() takes the latest script, as the start may have sent others. The expected address has no
  // host, which matches the empty session address in the table above.
  EXPECT_EQ(c->Scripts().back(), "window.open(\"/painel/?user=" + m.ParametroUser(1) + "\")");
}

TEST(MainForm, ExitEndsTheSessionAndWritesTheLogoutRow) {
  test::Modulo m;
  auto c = AbreMainForm(m, 2, 1);
  c->Click("UniBitBtnSair");
  EXPECT_TRUE(c->Ended());
  EXPECT_EQ(c->EndMessage(), "Sessão da Web encerrada.");
  // The log database is read after the session has ended, and the logout must be its last row,
  // with the unit's code and name in it.
  EXPECT_EQ(test::LinhasUnidade(m.dbs.log).back(), "SAIU DO MÓDULO VELANTRIO (Web) -> 1-UBS CENTRO (Web)");
}
