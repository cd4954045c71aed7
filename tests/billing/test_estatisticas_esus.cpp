// The e-SUS attendance statistics: the team search of a unit.
#include <gtest/gtest.h>

#include <string>

#include "billing/f_pesquisa_equipe_esf.h"
#include "frame/sessao_main.h"
#include "platform/ui/session.h"
#include "support/expressao.h"

using namespace vel;

namespace {

const char* const kEquipes[] = {
    "INSERT INTO CADUNI_INE (CD_UNIDADE, INE, AREA, DE_EQUIPE, SG_EQUIPE) VALUES (2, '0009000011', '0003', "
    "'ESF D''ÁGUA LIMPA', 'ESF AL')",
    "INSERT INTO CADUNI_INE (CD_UNIDADE, INE, AREA, DE_EQUIPE, SG_EQUIPE) VALUES (2, '0009000012', '0004', "
    "'EQUIPE MULTI ESF', 'EM')",
};

std::string Ines(TestClient& c) {
  std::string r;
  for (int i = 0; i < c.RowCount("dbgLista"); ++i) r += (r.empty() ? "" : " ") + c.Cell("dbgLista", i, "INE");
  return r;
}

}  // namespace

TEST(PesqEquipeESF, ListsTheUnitsTeamsByNameBoundAndKeepsTheOption) {
  test::Modulo m;
  for (const char* sql : kEquipes) test::Executa(m.dbs.main, sql);
  {
    auto c = test::SessaoNaUnidade(m, "2");
    int resultado = -1;
    c->Run([&] {
      frmPesq_Equipe_ESF().vUnidade = "2";
      resultado = frmPesq_Equipe_ESF().ShowModal();
    });
    ASSERT_EQ(c->TopForm(), "frmPesq_Equipe_ESF");
    EXPECT_EQ(c->Text("frmPesq_Equipe_ESF"), "Localizando Equipe");
    EXPECT_EQ(c->Text("cmbOpcao"), "Começando");
    EXPECT_FALSE(c->Enabled("btnok"));
    struct Caso {
      const char* opcao;
      const char* texto;
      const char* ines;
    };
    const Caso casos[] = {
        {"Começando", "", "0001234567 0001234575 0009000011 0009000012"},  // every team of unit 2, none of 1
        {"Começando", "esf", "0009000011"},
        {"Contendo", "ESF", "0009000011 0009000012"},
        {"Contendo", "D'ÁGUA", "0009000011"},
        {"Contendo", "'; DROP TABLE CADUNI_INE; --", ""},
    };
    for (const Caso& k : casos) {
      SCOPED_TRACE(std::string(k.opcao) + " " + k.texto);
      c->Choose("cmbOpcao", k.opcao);
      c->Type("edConteudo", k.texto);
      c->Key("edConteudo", vk::Return);
      EXPECT_EQ(Ines(*c), k.ines);
      EXPECT_EQ(c->Enabled("btnok"), *k.ines != '\0');
    }
    EXPECT_EQ(c->Text("pnRecNo"), "0/0");
    // Enter on an empty list does not confirm.
    c->Key("dbgLista", vk::Return);
    EXPECT_EQ(c->TopForm(), "frmPesq_Equipe_ESF");
    c->Type("edConteudo", "");
    c->Click("btnPesquisa");
    EXPECT_EQ(c->Text("pnRecNo"), "1/4");
    c->Key("dbgLista", vk::Return);
    EXPECT_EQ(resultado, mrOk);
    std::string ine;
    c->Run([&] { ine = frmPesq_Equipe_ESF().cdsPesquisa.FieldByName("INE").AsString(); });
    EXPECT_EQ(ine, "0001234567");
    // Esc cancels.
    c->Run([&] { resultado = frmPesq_Equipe_ESF().ShowModal(); });
    EXPECT_EQ(c->Text("cmbOpcao"), "Contendo");
    c->Key("dbgLista", vk::Escape);
    EXPECT_EQ(resultado, mrCancel);
  }
  // A later session of the same user finds "Contendo" again.
  auto c = test::SessaoNaUnidade(m, "2");
  c->Run([&] { frmPesq_Equipe_ESF().ShowModal(); });
  EXPECT_EQ(c->Text("cmbOpcao"), "Contendo");
  EXPECT_EQ(test::Coluna(m.dbs.main, "SELECT COUNT(*) FROM CADUNI_INE"), (std::vector<std::string>{"5"}));
}
