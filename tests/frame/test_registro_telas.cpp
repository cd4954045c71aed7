// The screen registry: a screen opened by name with a Tag and values, giving back
// its modal result and the values chosen; every listed form builds.
#include <gtest/gtest.h>

#include <set>

#include "frame/f_escolhe_unidade.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/component.h"
#include "platform/text/encoding.h"
#include "platform/ui/form.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/label.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

// A session of the administrator (several units) at unit 1.
std::unique_ptr<TestClient> AbreRegistroTelas(test::Modulo& m) {
  auto c = m.Abre(1);
  if (c->IsShown("frmEscolhe_Unidade")) {
    for (int i = 0; i < c->RowCount("dbgUnidades"); ++i)
      if (c->Cell("dbgUnidades", i, "CD_UNIDADE") == "1") c->SelectRow("dbgUnidades", i);
    c->Click("btnok");
  }
  return c;
}

}  // namespace

TEST(RegistroTelas, AScreenTakesTagAndValuesAndGivesBackTheChoiceAndModalResult) {
  test::Modulo m;
  auto c = AbreRegistroTelas(m);
  ASSERT_FALSE(c->IsShown("frmEscolhe_Unidade"));

  TResultadoTela r;
  bool voltou = false;
  auto abre = [&](int tag) {
    voltou = false;
    c->Run([&, tag] {
      TPedidoTela p{"", "frmEscolhe_Unidade", tag};
      r = AbreTela(p.Com("CD_USUARIO", 1));
      voltou = true;
    });
  };

  abre(7);
  ASSERT_EQ(c->TopForm(), "frmEscolhe_Unidade");
  EXPECT_FALSE(voltou);  // the opener waits on the modal form
  c->Run([] {
    EXPECT_EQ(frmEscolhe_Unidade().Tag, 7);
    EXPECT_EQ(frmEscolhe_Unidade().vUsuario_Codigo, 1);
  });
  int linha = -1;
  std::string codigo;
  for (int i = 0; i < c->RowCount("dbgUnidades") && linha < 0; ++i)
    if (c->Cell("dbgUnidades", i, "CD_UNIDADE") != "1") {
      linha = i;
      codigo = c->Cell("dbgUnidades", i, "CD_UNIDADE");
    }
  ASSERT_GE(linha, 0);
  c->SelectRow("dbgUnidades", linha);
  c->Click("btnok");
  ASSERT_TRUE(voltou);
  EXPECT_EQ(r.ModalResult, mrOk);
  EXPECT_EQ(r.Valor("CD_UNIDADE").AsString(), codigo);
  EXPECT_TRUE(r.Valor("NADA").IsNull());

  // "Cancelar": its modal result and nothing chosen.
  abre(0);
  ASSERT_EQ(c->TopForm(), "frmEscolhe_Unidade");
  c->Click("btncancel");
  ASSERT_TRUE(voltou);
  EXPECT_EQ(r.ModalResult, mrCancel);
  EXPECT_TRUE(r.Valores.empty());

  // A screen nobody registered says so and gives back nothing.
  size_t antes = c->Messages().size();
  c->Run([&] {
    TPedidoTela p{"", "frmNaoExiste", 3};
    r = AbreTela(p.Com("CD_PACIENTE", 10));
  });
  while (c->HasMessage()) c->Answer(mrOk);
  ASSERT_EQ(c->Messages().size(), antes + 1);
  EXPECT_EQ(c->Messages().back(), "A tela \"frmNaoExiste\" ainda não está disponível nesta versão.");
  EXPECT_EQ(r.ModalResult, mrNone);
  EXPECT_TRUE(r.Valores.empty());
}

TEST(RegistroTelas, AnOpenerUnderAnActionsNameComesBeforeTheFormsOne) {
  test::Modulo m;
  auto c = AbreRegistroTelas(m);
  std::vector<std::string> abertos;
  RegistraTela("Acao_Teste", [&](TPedidoTela& p) {
    abertos.push_back("acao");
    p.Resultado.ModalResult = mrYes;
  });
  RegistraTela("frmTeste", [&](TPedidoTela& p) {
    abertos.push_back("form " + p.Valor("X").AsString());
    p.Devolve("Y", p.Valor("X").AsInt() + 1);
  });
  TResultadoTela a, b;
  c->Run([&] {
    a = AbreTela({"ACAO_TESTE", "frmTeste", 0});
    TPedidoTela p{"Outra", "FRMTESTE", 0};
    b = AbreTela(p.Com("X", 41));
  });
  RegistraTela("Acao_Teste", {});
  RegistraTela("frmTeste", {});
  EXPECT_EQ(abertos, (std::vector<std::string>{"acao", "form 41"}));
  EXPECT_EQ(a.ModalResult, mrYes);
  EXPECT_EQ(b.Valor("Y").AsInt(), 42);
  EXPECT_FALSE(TelaRegistrada("frmTeste"));
}

TEST(RegistroTelas, EveryListedFormBuilds) {
  test::Modulo m;
  auto c = AbreRegistroTelas(m);
  auto forms = RegisteredForms();
  std::vector<std::string> nomes;
  for (auto& [nome, constroi] : forms) {
    nomes.push_back(nome);
    c->Run([&] {
      try {
        TForm& f = constroi();
        EXPECT_TRUE(SameText(f.Name(), nome)) << f.Name();
        // Names are found without regard to case: two members whose names differ only
        // in case would share one layout row and one lookup.
        std::set<std::string> vistos;
        for (TComponent* k : f.Components())
          if (!k->Name().empty() && !vistos.insert(Utf8Upper(k->Name())).second)
            ADD_FAILURE() << nome << ": two members named " << k->Name();
        // A list's search button keeps the place the frame gives it unless the screen
        // moves it: there it must not lie under a filter of the screen's own, which
        // hides it and takes its clicks (a caption above the filters may touch it).
        for (TComponent* k : f.Components()) {
          auto* botao = dynamic_cast<TControl*>(k);
          if (!botao || !SameText(k->Name(), "btnPesquisa") || !botao->Parent() ||
              !SameText(botao->Parent()->Name(), "pnFiltros"))
            continue;
          for (TComponent* o : f.Components()) {
            auto* c = dynamic_cast<TControl*>(o);
            if (!c || c == botao || c->Parent() != botao->Parent() || !c->Visible() || dynamic_cast<TLabel*>(c)) continue;
            if (c->Left() < botao->Left() + botao->Width() && botao->Left() < c->Left() + c->Width() &&
                c->Top() < botao->Top() + botao->Height() && botao->Top() < c->Top() + c->Height())
              ADD_FAILURE() << nome << ": btnPesquisa lies over " << c->Name();
          }
        }
      } catch (const std::exception& e) {
        ADD_FAILURE() << nome << ": " << e.what();
      }
    });
  }
  // The forms of the frame and of the report framework are listed.
  for (const char* n : {"FormDialogRunTime", "MainForm", "frmEscolhe_Unidade", "frmImpressao", "frmRelatorios"})
    EXPECT_NE(std::find(nomes.begin(), nomes.end(), n), nomes.end()) << n;
}

// A screen a menu action shows opens, from the menu or from another screen, only
// for a user who holds that action: his own row, his profile's, or every action when
// his permissions hold no row; anyone else is told so and nothing opens. A screen
// no action shows opens for all.
TEST(RegistroTelas, AScreenOfAMenuActionOpensOnlyWithItsRight) {
  struct Caso {
    const char* nome;
    std::vector<std::string> linhas;
    bool abre;
  };
  const auto permissao = [](int codigo, const char* opcao) {
    return "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (" + std::to_string(codigo) + ", '" + opcao +
           "', 'VEL', 'S', 'S', 'S')";
  };
  const Caso casos[] = {
      {"sem linhas", {}, true},
      {"com a ação", {permissao(1, "Ate_Recepcao"), permissao(1, "Age_Agenda_Exame")}, true},
      {"sem a ação", {permissao(1, "Ate_Recepcao")}, false},
      {"pelo perfil",
       {"INSERT INTO USUARIOS (CODIGO, NOME, NOMECOMPLETO, FLG_PERFIL) VALUES (90, 'AGENDA', 'PERFIL AGENDA', 'S')",
        "UPDATE USUARIOS SET CD_PERFIL = 90 WHERE CODIGO = 1", permissao(90, "Age_Agenda_Exame")},
       true},
      {"perfil sem a ação",
       {"INSERT INTO USUARIOS (CODIGO, NOME, NOMECOMPLETO, FLG_PERFIL) VALUES (90, 'RECEPCAO', 'PERFIL RECEP', 'S')",
        "UPDATE USUARIOS SET CD_PERFIL = 90 WHERE CODIGO = 1", permissao(90, "Ate_Recepcao")},
       false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    test::Modulo m;
    for (const std::string& sql : k.linhas) test::Executa(m.dbs.main, sql);
    auto c = AbreRegistroTelas(m);
    ASSERT_FALSE(c->Ended()) << c->EndMessage();
    // As another screen opens it (the reception's "Agendar › Procedimento").
    TResultadoTela r;
    bool voltou = false;
    c->Run([&] {
      r = AbreTela({"", "frmAgenda_Exames", 0}, "Agenda de Exames/Procedimentos");
      voltou = true;
    });
    if (k.abre) {
      EXPECT_EQ(c->TopForm(), "frmAgenda_Exames");
      test::FechaMensagens(*c);
      if (c->TopForm() == "frmAgenda_Exames") c->Click("frmAgenda_Exames.btnSair");
    } else {
      EXPECT_EQ(c->MessageText(), "Você não tem permissão para acessar a tela \"Agendamento de Serviços\"!");
      test::FechaMensagens(*c);
      EXPECT_TRUE(voltou);
      EXPECT_EQ(r.ModalResult, mrNone);
      EXPECT_NE(c->TopForm(), "frmAgenda_Exames");
    }
    // A picker no action shows opens whatever the rows.
    c->Run([&] { AbreTela({"", "frmEscolhe_Unidade", 0}); });
    EXPECT_EQ(c->TopForm(), "frmEscolhe_Unidade");
    c->Click("frmEscolhe_Unidade.btncancel");
  }
}
