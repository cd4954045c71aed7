// The choice of the working unit: at the start of the session and from the
// change-unit button, with its audit rows.
#include <gtest/gtest.h>

#include "frame/f_escolhe_unidade.h"
#include "frame/u_dm.h"
#include "frame/sessao_main.h"
#include "support_sessao/sessao.h"

using namespace vel;
using test::LinhasUnidade;

namespace {

const char* const kEntrouCentro = "ENTROU NO MÓDULO VELANTRIO (Web) -> 1-UBS CENTRO (Web)";
const char* const kSaiuCentro = "SAIU DO MÓDULO VELANTRIO (Web) -> 1-UBS CENTRO (Web)";
const char* const kEntrouVila = "ENTROU NO MÓDULO VELANTRIO (Web) -> 2-ESF VILA NOVA (Web)";

int UnidadeAtual(TestClient& c) {
  int u = -1;
  c.Run([&] { u = dm().cdsUA.IsEmpty() ? 0 : dm().cdsUA.FieldByName("CD_UNIDADE").AsInteger(); });
  return u;
}

}  // namespace

TEST(EscolheUnidade, TwoLinkedUnitsAreOfferedSortedSearchedAndConfirmedByKeys) {
  test::Modulo m;
  auto c = m.Abre(2);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  ASSERT_EQ(c->TopForm(), "frmEscolhe_Unidade");
  EXPECT_EQ(c->Text("frmEscolhe_Unidade"), ".: Escolha uma Unidade de Saúde");
  EXPECT_TRUE(c->Visible("pnLocalizar"));
  EXPECT_EQ(c->RowCount("dbgUnidades"), 2);
  EXPECT_EQ(c->Columns("dbgUnidades"), (std::vector<std::string>{"CD_UNIDADE", "NOMEFANTASIA", "CNES"}));
  // By name, the first current.
  EXPECT_EQ(c->Cell("dbgUnidades", 0, "NOMEFANTASIA"), "ESF VILA NOVA");
  EXPECT_EQ(c->CurrentRow("dbgUnidades"), 0);

  // Part of the name in lower case finds the unit; an unmatched text leaves the row.
  c->Type("edNome", "ubs");
  EXPECT_EQ(c->CurrentRow("dbgUnidades"), 1);
  c->Type("edNome", "xyz");
  EXPECT_EQ(c->CurrentRow("dbgUnidades"), 1);
  c->Type("edCodigo", "2");
  EXPECT_EQ(c->CurrentRow("dbgUnidades"), 0);

  // A title click sorts by that column.
  c->TitleClick("dbgUnidades", "CD_UNIDADE");
  EXPECT_EQ(c->Cell("dbgUnidades", 0, "NOMEFANTASIA"), "UBS CENTRO");
  c->SelectRow("dbgUnidades", 0);

  // Nothing written before the choice; Enter in the grid confirms it.
  EXPECT_TRUE(LinhasUnidade(m.dbs.log).empty());
  c->Key("dbgUnidades", vk::Return);
  EXPECT_EQ(c->TopForm(), "MainForm");
  EXPECT_EQ(UnidadeAtual(*c), 1);
  EXPECT_EQ(c->Text("lblUnidade_Atual"), "UBS CENTRO");
  EXPECT_EQ(c->Text("lblCNES"), "2765432");
  EXPECT_EQ(c->Text("lblNomeUnidade"), "UBS CENTRO");
  EXPECT_EQ(LinhasUnidade(m.dbs.log), (std::vector<std::string>{kEntrouCentro}));
}

TEST(EscolheUnidade, ChangeOfUnitCancelKeepsTheUnitAndEscapeConfirmsTheHighlightedOne) {
  test::Modulo m;
  auto c = m.Abre(2);
  c->SelectRow("dbgUnidades", 1);
  c->DblClick("dbgUnidades");
  ASSERT_EQ(UnidadeAtual(*c), 1);

  // "Cancelar": the session keeps its unit and nothing is written.
  c->Click("btnMudanca_Unidade");
  ASSERT_EQ(c->TopForm(), "frmEscolhe_Unidade");
  EXPECT_EQ(c->CurrentRow("dbgUnidades"), 0);  // each show starts again at the first unit
  c->Click("btncancel");
  EXPECT_EQ(c->TopForm(), "MainForm");
  EXPECT_EQ(UnidadeAtual(*c), 1);
  EXPECT_EQ(c->Text("lblUnidade_Atual"), "UBS CENTRO");
  EXPECT_EQ(LinhasUnidade(m.dbs.log), (std::vector<std::string>{kEntrouCentro}));

  // Escape in the grid confirms the highlighted unit: leaving the old one, entering the new.
  c->Click("btnMudanca_Unidade");
  c->Key("dbgUnidades", vk::Escape);
  EXPECT_EQ(c->TopForm(), "MainForm");
  EXPECT_EQ(UnidadeAtual(*c), 2);
  EXPECT_EQ(c->Text("lblUnidade_Atual"), "ESF VILA NOVA");
  EXPECT_EQ(LinhasUnidade(m.dbs.log), (std::vector<std::string>{kEntrouCentro, kSaiuCentro, kEntrouVila}));

  // The end of the session leaves the unit.
  c.reset();
  auto linhas = LinhasUnidade(m.dbs.log);
  EXPECT_EQ(linhas.back(), "SAIU DO MÓDULO VELANTRIO (Web) -> 2-ESF VILA NOVA (Web)");
}

TEST(EscolheUnidade, OneLinkedUnitIsTakenAtOnceAndAudited) {
  test::Modulo m;
  test::Executa(m.dbs.main,
                "INSERT INTO USUARIOS (CODIGO, NOME, NOMECOMPLETO, DE_CARGO, FLG_PERFIL) "
                "VALUES (3, 'joana', 'JOANA LIMA', 'RECEPCIONISTA', 'N')");
  test::Executa(m.dbs.main, "INSERT INTO USUARIO_UNIDADE (CODIGO, CD_UNIDADE) VALUES (3, 2)");
  auto c = m.Abre(3);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  EXPECT_EQ(c->TopForm(), "MainForm");
  EXPECT_FALSE(c->IsShown("frmEscolhe_Unidade"));
  EXPECT_EQ(UnidadeAtual(*c), 2);
  EXPECT_EQ(c->Text("lblUnidade_Atual"), "ESF VILA NOVA");
  EXPECT_EQ(LinhasUnidade(m.dbs.log), (std::vector<std::string>{kEntrouVila}));
  // The change-unit button takes it again and writes nothing new.
  c->Click("btnMudanca_Unidade");
  EXPECT_EQ(c->TopForm(), "MainForm");
  EXPECT_EQ(LinhasUnidade(m.dbs.log).size(), 1u);
}

TEST(EscolheUnidade, WithoutLinkedUnitsEveryActiveUnitIsOfferedAndCodesMatchExactly) {
  test::Modulo m;
  test::Executa(m.dbs.main,
                "INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA, CNES, FLG_ATIVO) VALUES (12, 'POSTO DOZE', 1212, 'S')");
  test::Executa(
      m.dbs.main,
      "INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA, CNES, FLG_ATIVO) VALUES (120, 'POSTO CENTO E VINTE', 120120, 'S')");
  test::Executa(m.dbs.main,
                "INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA, CNES, FLG_ATIVO) VALUES (7, 'POSTO FECHADO', 777, 'N')");
  auto c = m.Abre(1);  // the administrator: no unit of his own
  ASSERT_EQ(c->TopForm(), "frmEscolhe_Unidade");
  EXPECT_EQ(c->RowCount("dbgUnidades"), 5);  // the seed's three and the two above
  c->Type("edCodigo", "12");
  EXPECT_EQ(c->Cell("dbgUnidades", c->CurrentRow("dbgUnidades"), "CD_UNIDADE"), "12");
  c->Type("edCodigo", "120");
  EXPECT_EQ(c->Cell("dbgUnidades", c->CurrentRow("dbgUnidades"), "CD_UNIDADE"), "120");
  c->Click("btnok");
  EXPECT_EQ(UnidadeAtual(*c), 120);
}

TEST(EscolheUnidade, NoUnitAtAllOrNoChoiceEndsTheSessionWithAMessage) {
  test::Modulo m;
  {
    // "Cancelar" at the start: there is no unit to keep.
    auto c = m.Abre(2);
    c->Click("btncancel");
    EXPECT_TRUE(c->Ended());
    EXPECT_EQ(c->EndMessage(), "Nenhuma unidade de saúde foi escolhida. Sessão da Web encerrada...");
  }
  test::Executa(m.dbs.main, "UPDATE CADUNI SET FLG_ATIVO = 'N'");
  for (int usuario : {1, 2}) {
    auto c = m.Abre(usuario);
    EXPECT_TRUE(c->Ended()) << usuario;
    EXPECT_EQ(c->EndMessage(),
              "Não há unidade de saúde ativa para o seu usuário. Verifique no controle de usuários as unidades a que "
              "ele tem acesso. Sessão da Web encerrada...");
  }
  EXPECT_TRUE(LinhasUnidade(m.dbs.log).empty());
}
