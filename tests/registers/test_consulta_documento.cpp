// The documents of an encounter sheet: the sheet's custom fields drawn from the
// stored layout and bound to the sheet, the default documents preselected, the
// save of the sheet before the chosen documents are printed in list order, and
// no print after a failed save.
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "registers/fields/f_consulta_documento.h"
#include "support_sessao/sessao.h"

using namespace vel;

TEST(DocumentosFicha, CustomFieldsSavedThenChosenDocumentsPrinted) {
  test::Modulo m;
  const test::Databases& db = m.dbs;
  test::Executa(db.main,
                "INSERT INTO RELATORIO (NOME, DESCRICAO, ORIGEM, LAYOUT, FLG_PADRAO, ID_RELATORIO) "
                "SELECT 'DOC_ATESTADO', 'ATESTADO SIMPLES', ORIGEM, LAYOUT, NULL, 1802 FROM RELATORIO "
                "WHERE NOME = 'DOC_COMPARECIMENTO'");
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  const std::string unidade = test::Um(db, "SELECT FIRST 1 CD_UNIDADE FROM FICHAATENDIMENTO ORDER BY NFICHA");
  const std::string ficha = test::Um(db, "SELECT FIRST 1 NFICHA FROM FICHAATENDIMENTO ORDER BY NFICHA");
  auto abre = [&] {
    c->Run([&] {
      AbreTela(
          TPedidoTela{"", "frmConsulta_Documento", 0}.Com("CD_UNIDADE", StrToInt(unidade)).Com("NFICHA", StrToInt(ficha)));
    });
  };
  abre();
  ASSERT_EQ(c->TopForm(), "frmConsulta_Documento");
  EXPECT_EQ(c->Text("lblCTM_ACOMPANHANTE"), "ACOMPANHANTE");
  ASSERT_TRUE(c->Find("edtCTM_ACOMPANHANTE"));
  ASSERT_TRUE(c->Find("chkCTM_RETORNO"));
  EXPECT_FALSE(c->Visible("btnCustomizar"));  // user 1 is not the administrator
  // By description: the attestation first, only the default document ticked.
  ASSERT_EQ(c->RowCount("dbgDocumentos"), 2);
  auto marcado = [&](int row) {
    return c->CellRaw("dbgDocumentos", row, 0).dump().find("/checked.svg") != std::string::npos;
  };
  EXPECT_EQ(c->Cell("dbgDocumentos", 0, "DESCRICAO"), "ATESTADO SIMPLES");
  EXPECT_FALSE(marcado(0));
  EXPECT_TRUE(marcado(1));
  c->SelectRow("dbgDocumentos", 0);
  c->DblClick("dbgDocumentos");
  EXPECT_TRUE(marcado(0));

  // A failed save of the sheet prints nothing and stores nothing.
  test::Executa(
      db.main, "ALTER TABLE FICHAATENDIMENTO ADD CONSTRAINT CK_TESTE_DOC CHECK (CTM_ACOMPANHANTE IS DISTINCT FROM 'FALHA')");
  c->Type("edtCTM_ACOMPANHANTE", "FALHA");
  c->Click("btnImprimir");
  EXPECT_TRUE(c->HasMessage());
  test::FechaMensagens(*c);
  EXPECT_EQ(c->TopForm(), "frmConsulta_Documento");
  std::vector<std::string> impressos;
  c->Run([&] { impressos = frmConsulta_Documento().Impressos(); });
  EXPECT_TRUE(impressos.empty());
  EXPECT_EQ(test::Um(db, "SELECT COALESCE(CTM_ACOMPANHANTE, '-') FROM FICHAATENDIMENTO WHERE NFICHA = " + ficha +
                             " AND CD_UNIDADE = " + unidade),
            "-");

  // Saved, then the two chosen documents print in list order.
  c->Type("edtCTM_ACOMPANHANTE", "MARIA DA SILVA");
  c->Check("chkCTM_RETORNO", true);
  c->Click("btnImprimir");
  EXPECT_EQ(test::Um(db, "SELECT CTM_ACOMPANHANTE || '/' || CTM_RETORNO FROM FICHAATENDIMENTO WHERE NFICHA = " + ficha +
                             " AND CD_UNIDADE = " + unidade),
            "MARIA DA SILVA/S");
  for (int i = 0; i < 2 && c->TopForm() == "frmImpressao"; ++i) c->Click("btnSair");
  ASSERT_EQ(c->TopForm(), "frmConsulta_Documento");
  c->Run([&] { impressos = frmConsulta_Documento().Impressos(); });
  EXPECT_EQ(impressos, (std::vector<std::string>{"DOC_ATESTADO", "DOC_COMPARECIMENTO"}));

  // The marks last for the session; the fields show the sheet as stored.
  c->Click("btnCancelar");
  abre();
  EXPECT_TRUE(marcado(0));
  EXPECT_EQ(c->Text("edtCTM_ACOMPANHANTE"), "MARIA DA SILVA");
}
