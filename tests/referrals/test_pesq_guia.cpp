// The referral search: the query its choices build, and the searches a user runs
// with bad input.
#include <gtest/gtest.h>

#include <string>

#include "frame/sessao_regras_vel.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "referrals/f_pesq_guia.h"

using namespace vel;

namespace {

// Three referrals of 13/05/2031 (two of them scheduled), one of the day before.
const std::initializer_list<const char*> kFixturePesqGuia = {
    "INSERT INTO ENCA_STATUS (ID_ENCA_STATUS, DE_ENCA_STATUS) VALUES (9013, 'XAGENDADA TESTE')",
    "INSERT INTO ENCA_STATUS (ID_ENCA_STATUS, DE_ENCA_STATUS) VALUES (9014, 'XPENDENTE TESTE')",
    "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, DT_GUIA_ENCA, CD_UNIDADE, ID_ENCA_STATUS) VALUES (67001, 3, "
    "'2031-05-13', 2, 9013)",
    "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, DT_GUIA_ENCA, CD_UNIDADE, ID_ENCA_STATUS) VALUES (67002, 4, "
    "'2031-05-13', 1, 9013)",
    "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, DT_GUIA_ENCA, CD_UNIDADE, ID_ENCA_STATUS) VALUES (67003, 3, "
    "'2031-05-13', 2, 9014)",
    "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, DT_GUIA_ENCA, CD_UNIDADE, ID_ENCA_STATUS) VALUES (67004, 3, "
    "'2031-05-12', 2, 9013)",
};

constexpr const char* kPesqGuia = "frmPesq_Guia";

}  // namespace

TEST(PesqGuia, SearchesByTheChosenFieldTodayAndThePeriod) {
  test::SessaoUnidade s(kFixturePesqGuia);
  TestClock relogio(EncodeDate(2031, 5, 13) + EncodeTime(10, 0, 0));
  s.c->Run([] { frmPesq_Guia().ShowModal(); });
  ASSERT_EQ(s.c->TopForm(), kPesqGuia);
  EXPECT_EQ(s.c->Text("cxHoje"), "Somente solicitadas em 13/05/2031");
  EXPECT_TRUE(s.c->Checked("cxHoje"));
  EXPECT_FALSE(s.c->Visible("edData1"));
  auto guias = [&] {
    std::string t;
    for (int r = 0; r < s.c->RowCount("dbgLista"); ++r) {
      const std::string g = s.c->Cell("dbgLista", r, "ID_GUIA_ENCA");
      if (g.rfind("670", 0) == 0) t += (t.empty() ? "" : " ") + g;
    }
    return t;
  };
  struct Caso {
    const char* campo;
    const char* opcao;  // nullptr: hidden
    const char* conteudo;
    bool hoje, unidade;
    const char* periodo1;
    const char* guias;
  };
  const Caso casos[] = {
      {"Status", "Contendo", "AGENDADA TES", true, false, "", "67001 67002"},
      {"Status", "Começando", "XPEND", true, false, "", "67003"},
      {"Status", "Contendo", "AGENDADA TES", true, true, "", "67001"},
      {"Nº Guia", nullptr, "67004", false, false, "01/05/2031", "67004"},
      {"Matrícula", nullptr, "3", false, true, "12/05/2031", "67001 67003 67004"},
      {"Data", nullptr, "12/05/2031", false, false, "01/05/2031", "67004"},
      {"Data", nullptr, "31/02/2031", false, false, "13/05/2031", "67001 67002 67003"},  // no date: no condition
      {"Status", "Contendo", "", true, false, "", "67001 67002 67003"},                  // today's
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.campo) + " " + k.conteudo);
    s.c->Choose("cmbCampo", k.campo);
    EXPECT_EQ(s.c->Visible("cmbOpcao"), k.opcao != nullptr);
    if (k.opcao) s.c->Choose("cmbOpcao", k.opcao);
    if (s.c->Checked("cxHoje") != k.hoje) s.c->Check("cxHoje", k.hoje);
    if (s.c->Checked("cxSomenteUnidadeA") != k.unidade) s.c->Check("cxSomenteUnidadeA", k.unidade);
    if (!k.hoje) {
      s.c->Type("edData1", k.periodo1);
      s.c->Type("edData2", "13/05/2031");
    }
    s.c->Type("edConteudo", k.conteudo);
    s.c->Click("btnPesquisa");
    ASSERT_FALSE(s.c->HasMessage()) << s.c->MessageText();
    EXPECT_EQ(guias(), k.guias);
  }
  // Bad input: nothing to search by, a number that is not one.
  s.c->Check("cxHoje", false);
  s.c->Type("edData1", "");
  s.c->Type("edData2", "");
  s.c->Choose("cmbCampo", "Nome Paciente");
  s.c->Type("edConteudo", "");
  s.c->Click("btnPesquisa");
  ASSERT_TRUE(s.c->HasMessage());
  EXPECT_EQ(s.c->MessageText(), "Informe pelo menos parte do Conteúdo à pesquisar!");
  s.c->Answer(1);
  s.c->Choose("cmbCampo", "Nº Guia");
  s.c->Type("edConteudo", "12A");
  s.c->Click("btnPesquisa");
  ASSERT_TRUE(s.c->HasMessage());
  EXPECT_EQ(s.c->MessageText(), "Houve um problema com a pesquisa! Verifique os parâmetros informados.");
  s.c->Answer(1);
  s.c->Click("btncancel");
  EXPECT_NE(s.c->TopForm(), kPesqGuia);
}
