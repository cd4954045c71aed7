// The list print of every register member: the searched list goes to the viewer
// as a PDF under the member's print name; an empty list prints nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

using namespace vel;
namespace fs = std::filesystem;

TEST(ImpressoesCadastros, EveryMemberPrintsItsListUnderItsName) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  std::string pasta;
  // One session runs every case, so this folder is read once and keeps collecting files through
  // the whole loop.
  c->Run([&] { pasta = Session::Current().CacheFolder(); });
  // impressao is only the start of the file name, compared with case: "Pa" accepts a PDF whose
  // name begins with those two letters.
  struct Caso {
    const char *tela, *impressao;
  } casos[] = {
      {"frmMunicipios", "Listagem_municipios"},           {"frmBairros", "Listagem_bairros"},
      {"frmLogradouros", "Listagem_logradouros"},         {"frmPaises", "Pa"},
      {"frmTipo_Falta_Ficha", "tipo_motivo_falta_ficha"}, {"frmSintoma", "sintoma"},
  };
  for (const Caso& k : casos) {
    c->Run([&] { AbreTela(TPedidoTela{"", k.tela, 0}); });
    ASSERT_EQ(c->TopForm(), k.tela);
    c->Click("btnPesquisa");
    // Without a row there would be no print, and the viewer check below would fail for the wrong
    // reason.
    ASSERT_GT(c->RowCount("dbgLista"), 0) << k.tela;
    c->Click("btnImprimir");
    EXPECT_FALSE(c->HasMessage()) << k.tela << ": " << c->MessageText();
    ASSERT_EQ(c->TopForm(), "frmImpressao") << k.tela;
    int pdfs = 0;
    for (const auto& e : fs::directory_iterator(pasta)) {
      const std::string n = e.path().filename().string();
      if (!n.starts_with(k.impressao) || e.path().extension() != ".pdf") continue;
      std::ifstream in(e.path(), std::ios::binary);
      // Starts as five zero bytes, so a file shorter than the signature keeps zeros at its end and
      // fails the comparison.
      std::string inicio(5, '\0');
      in.read(inicio.data(), 5);
      EXPECT_EQ(inicio, "%PDF-") << n;
      ++pdfs;
    }
    EXPECT_GE(pdfs, 1) << k.tela;
    // Both screens close through a button of the same name: the first click must uncover the
    // register before the second closes it.
    c->Click("btnSair");
    ASSERT_EQ(c->TopForm(), k.tela);
    c->Click("btnSair");
    EXPECT_NE(c->TopForm(), k.tela);
  }
}
