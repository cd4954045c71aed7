// Permission decisions of the session: the button check of the session data
// module and the main form's menu actions.
#include <gtest/gtest.h>

#include <functional>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "platform/ui/actions.h"
#include "platform/ui/button.h"
#include "platform/ui/session.h"
#include "platform/ui/treeview.h"
#include "model/u_permissoes.h"
#include "support_sessao/sessao.h"

using namespace vel;

TEST(Permissoes, VerificaPermissaoBotaoByUserRowsProfileRowsAndBlocks) {
  test::Modulo m;
  test::PreparaPerfis(m.dbs);
  for (const std::string& sql : test::ConcessoesDemo()) test::Executa(m.dbs.main, sql);
  for (const char* sql : {
           "INSERT INTO USUARIOS (CODIGO, NOME, NOMECOMPLETO, FLG_PERFIL) VALUES (6, 'ivo', 'IVO', 'N')",
           "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (6, 'Cad_Turnos', 'VEL', 'S', 'S', 'S')",
           // Another module's option of the same name grants nothing here.
           "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (6, 'Ate_Recepcao', 'FAR', 'S', 'S', 'S')",
           // Paulo's own row against his profile's (S, S, S).
           "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (4, 'Cad_Turnos', 'VEL', 'N', 'S', 'N')",
       })
    test::Executa(m.dbs.main, sql);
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
      {"só a linha de outro módulo", 6, "Ate_Recepcao", false, false, false, false, false},
      {"linha do módulo", 6, "Cad_Turnos", true, true, true, true, true},
      {"linha própria antes da do perfil", 4, "Cad_Turnos", true, false, true, false, true},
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
  test::PreparaPerfis(m.dbs);
  for (const std::string& sql : test::ConcessoesDemo()) test::Executa(m.dbs.main, sql);
  struct Caso {
    int usuario;
    std::vector<std::string> visiveis;  // among the ones checked below
  };
  const std::vector<std::string> conferidas = {"Cad_Pacientes",   "Ate_Recepcao",         "Cad_Turnos",
                                               "Ate_Acolhimento", "Vel_Bloquear_Receita", "A_Usuario"};
  const Caso casos[] = {
      {1, conferidas},
      {2, {"Cad_Pacientes", "Ate_Recepcao"}},
      {4, {"Ate_Recepcao", "Cad_Turnos", "Vel_Bloquear_Receita"}},
      {5, conferidas},
  };
  // Every item of the main menu that names an action shows as its action does (the
  // start finds the items' actions by the process's table of their positions); the
  // two national-network items also follow the unit's vaccination switch.
  auto itensSeguemAcoes = [](TMainForm& f, const std::string& quem) {
    int conferidos = 0;
    std::function<void(const std::vector<std::unique_ptr<TMenuNode>>&)> confere = [&](const auto& nos) {
      for (auto& n : nos) {
        int a = n->Name.empty() ? -1 : f.aclMenu.IndexOf(n->Name);
        if (n->Name == "Exp_RNDS_Vacinas" || n->Name == "Exp_RNDS_Campanha") a = -1;
        if (a >= 0 && n->Items().empty()) {
          EXPECT_EQ(n->Visible, f.aclMenu.VisibleAt(a)) << n->Name << ", " << quem;
          ++conferidos;
        }
        confere(n->Items());
      }
    };
    confere(f.pmnTopo.Items());
    EXPECT_GE(conferidos, 148) << quem;
  };
  for (const Caso& k : casos) {
    auto c = m.Abre(k.usuario);
    ASSERT_FALSE(c->Ended()) << c->EndMessage();
    c->Run([&] {
      TMainForm& f = MainForm();
      EXPECT_EQ(f.aclMenu.Count(), 192);
      std::vector<std::string> v;
      for (const std::string& a : conferidas)
        if (f.aclMenu.Find(a)->Visible()) v.push_back(a);
      EXPECT_EQ(v, k.visiveis) << "usuário " << k.usuario;
      itensSeguemAcoes(f, "usuário " + std::to_string(k.usuario));
      // The demo has no postal codes.
      EXPECT_FALSE(dm().ImportouCEP);
    });
  }
  // Postal codes imported: the start tells the session data module, as a later
  // application of the permissions does on its own.
  test::Executa(m.dbs.main, "INSERT INTO CEP (CD_CEP, CD_MUNICIPIO) VALUES ('01001000', '3550308')");
  for (int usuario : {2, 4}) {
    auto c = m.Abre(usuario);
    c->Run([&] {
      EXPECT_TRUE(dm().ImportouCEP) << usuario;
      dm().ImportouCEP = false;
      AplicaPermissoesMenu(MainForm().pmnTopo, MainForm().aclMenu, usuario, "VEL");
      EXPECT_TRUE(dm().ImportouCEP) << usuario;
      itensSeguemAcoes(MainForm(), "de novo, usuário " + std::to_string(usuario));
    });
  }
  test::Executa(m.dbs.main, "DELETE FROM CEP");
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
