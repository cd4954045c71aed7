// The health-plan procedure picker through the test client, over a list filled as
// the eye consultation fills it (every row ticked): shown unticked, a click ticks
// and a second unticks, the search by name, marking all and none, Ok and Cancelar.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;

namespace {

struct PickerConvenio {
  Modulo m;
  std::unique_ptr<TestClient> c = SessaoNaUnidade(m);
  // Four of the professional's plan procedures, out of name order.
  void Abre() {
    c->Run([] {
      auto& q = dm().cdsGet_Data;
      q.Close();
      q.SetCommandText(
          "SELECT CAST('S' AS CHAR(1)) AS FLG_OK, CAST(C AS VARCHAR(10)) AS CD_PROCED, CAST(N AS VARCHAR(100)) AS "
          "DE_PROCED, CAST(S AS VARCHAR(10)) AS CD_PROCED_SUS FROM (SELECT '10101012' C, 'TONOMETRIA' N, '0211060259' S "
          "FROM RDB$DATABASE UNION ALL SELECT '10101039', 'CONSULTA OFTALMOLOGICA', '0301010072' FROM RDB$DATABASE "
          "UNION ALL SELECT '41301250', 'MAPEAMENTO DE RETINA', '0211060127' FROM RDB$DATABASE UNION ALL SELECT "
          "'10101020', 'CONSULTA DE RETORNO', '0301010072' FROM RDB$DATABASE)");
      q.OpenSetDataTo(dmVel().cdsProcPad);
      q.Close();
      AbreTela(TPedidoTela{"", "frmAtribui_Procedimento_Convenio", 0});
    });
  }
  // "code:mark" of every row, in the list's order.
  std::string Marcas() {
    std::string r;
    c->Run([&] {
      TClientDataSet& l = dmVel().cdsProcPad;
      TBookmark b = l.GetBookmark();
      l.SetIndexFieldNames("CD_PROCED");
      for (l.First(); !l.Eof(); l.Next())
        r += (r.empty() ? "" : " ") + l.FieldByName("CD_PROCED").AsString() + ":" + l.FieldByName("FLG_OK").AsString();
      l.GotoBookmark(b);
    });
    return r;
  }
  std::string Atual() { return c->Cell("dbgLista", c->CurrentRow("dbgLista"), "CD_PROCED"); }
};

}  // namespace

TEST(ProcedimentoConvenio, OpensUntickedTogglesFindsByNameAndOkKeepsTheTicks) {
  PickerConvenio k;
  k.Abre();
  TestClient& c = *k.c;
  ASSERT_EQ(c.TopForm(), "frmAtribui_Procedimento_Convenio");
  EXPECT_EQ(c.Text("frmAtribui_Procedimento_Convenio"), ".: Selecionando Procedimentos entre os Padrões deste Profissional");
  EXPECT_EQ(c.Columns("dbgLista"), (std::vector<std::string>{"FLG_OK", "CD_PROCED", "DE_PROCED", "CD_PROCED_SUS"}));
  EXPECT_EQ(k.Marcas(), "10101012:N 10101020:N 10101039:N 41301250:N");
  // By name: CONS finds the return consultation before the ophthalmological one.
  c.Type("edConteudo", "cons");
  EXPECT_EQ(k.Atual(), "10101020");
  c.Type("edConteudo", "   ");
  EXPECT_EQ(k.Atual(), "10101020");
  c.Click("dbgLista");
  c.Click("dbgLista");  // twice: unticked again
  EXPECT_EQ(k.Marcas(), "10101012:N 10101020:N 10101039:N 41301250:N");
  c.Type("edConteudo", "MAPEA");
  c.Click("dbgLista");
  c.Type("edConteudo", "Tono");
  c.Click("dbgLista");
  EXPECT_EQ(k.Marcas(), "10101012:S 10101020:N 10101039:N 41301250:S");
  c.Click("btnok");
  EXPECT_NE(c.TopForm(), "frmAtribui_Procedimento_Convenio");
  EXPECT_EQ(k.Marcas(), "10101012:S 10101020:N 10101039:N 41301250:S");
}

TEST(ProcedimentoConvenio, MarkAllAndNoneAndCancelarReturnsNothingTicked) {
  PickerConvenio k;
  k.Abre();
  TestClient& c = *k.c;
  c.Click("btnMarcar");
  EXPECT_EQ(k.Marcas(), "10101012:S 10101020:S 10101039:S 41301250:S");
  c.Click("btnDesmarcar");
  EXPECT_EQ(k.Marcas(), "10101012:N 10101020:N 10101039:N 41301250:N");
  c.Click("btnMarcar");
  c.Click("btncancel");
  EXPECT_NE(c.TopForm(), "frmAtribui_Procedimento_Convenio");
  EXPECT_EQ(k.Marcas(), "10101012:N 10101020:N 10101039:N 41301250:N");
  // An empty list: every action does nothing, Ok returns at once.
  c.Run([] {
    TClientDataSet& l = dmVel().cdsProcPad;
    while (!l.IsEmpty()) {
      l.First();
      l.Delete();
    }
    AbreTela(TPedidoTela{"", "frmAtribui_Procedimento_Convenio", 0});
  });
  ASSERT_EQ(c.TopForm(), "frmAtribui_Procedimento_Convenio");
  c.Click("btnMarcar");
  c.Click("dbgLista");
  c.Type("edConteudo", "X");
  EXPECT_FALSE(c.HasMessage());
  c.Click("btnok");
  EXPECT_NE(c.TopForm(), "frmAtribui_Procedimento_Convenio");
}
