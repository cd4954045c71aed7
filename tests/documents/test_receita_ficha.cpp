// The prescriptions of a sheet outside the consulting room, opened by name as the
// sheet, reception and observation screens open it: an empty sheet, an include with
// the only layout chosen, saved and listed; from observation the user's professional
// is the responsible one; printing a new prescription without a layout saves it and
// asks for the layout; deleting removes items and header together.
#include <gtest/gtest.h>

#include "documents/f_receita.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;

namespace {

struct FichaReceitaFicha {
  Modulo m;
  std::unique_ptr<TestClient> c = SessaoNaUnidade(m);
  std::string u;
  FichaReceitaFicha() {
    c->Run([&] { u = dm().cdsUA.FieldByName("CD_UNIDADE").AsString(); });
    Executa(m.dbs.main,
            "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO) "
            "VALUES (" +
                u + ", 9851, '2025-03-22', '10:00', 2, '001', '0000001')");
  }
  void Abre(bool observacao) {
    c->Run([&] {
      TPedidoTela p{"", "frmReceita", 3};
      p.Com("NFICHA", 9851);
      if (observacao) p.Com("OBSERVACAO", Variant("S"));
      AbreTela(p);
    });
  }
  std::string Um(const std::string& sql) { return test::Um(m.dbs, sql); }
};

}  // namespace

TEST(ReceitaFicha, EmptySheetIncludeWithTheOnlyLayoutAndDelete) {
  FichaReceitaFicha k;
  Executa(k.m.dbs.main, "DELETE FROM RELATORIO WHERE ORIGEM = 'RECEITAS'");
  Executa(k.m.dbs.main,
          "INSERT INTO RELATORIO (NOME, DESCRICAO, ORIGEM, FLG_PADRAO) VALUES ('REC1', 'RECEITA SIMPLES', 'RECEITAS', 'N')");
  k.Abre(false);
  TestClient& c = *k.c;
  ASSERT_EQ(c.TopForm(), "frmReceita");
  EXPECT_EQ(c.Text("frmReceita"), ".: Receita de Medicamentos");
  EXPECT_EQ(c.RowCount("dbgLista"), 0);
  EXPECT_FALSE(c.Visible("pnNavegar"));
  EXPECT_FALSE(c.Visible("pnProfissional"));
  for (const char* b : {"btnAlterar", "btnExcluir"}) {
    c.Click(b);
    EXPECT_EQ(c.MessageText(), "Nenhum registro foi selecionado!") << b;
    FechaMensagens(c);
  }
  c.Click("btnIncluir");
  c.Type("dbeCADPRO", "001.001.001");
  c.Type("dbeQTD", "60");
  c.Click("btnSalvar");
  EXPECT_EQ(c.MessageText(), "Registro salvo com sucesso!");
  FechaMensagens(c);
  EXPECT_EQ(c.RowCount("dbgLista"), 1);
  EXPECT_EQ(
      k.Um("SELECT LAYOUT || '|' || CAST(DT_RECEITA AS VARCHAR(10)) || '|' || NMATRICULA FROM RECEITA WHERE NFICHA = 9851"),
      "REC1|2025-03-22|2");
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM RECEITA_ITEM I JOIN RECEITA R ON R.CD_UNIDADE = I.CD_UNIDADE AND R.ANO_RECEITA = "
                 "I.ANO_RECEITA AND R.CD_RECEITA = I.CD_RECEITA WHERE R.NFICHA = 9851"),
            "1");
  const std::string numero = k.Um("SELECT CD_RECEITA FROM RECEITA WHERE NFICHA = 9851");
  c.AnswerNext(mrYes);
  c.Click("btnExcluir");
  FechaMensagens(c);
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM RECEITA WHERE NFICHA = 9851"), "0");
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM RECEITA_ITEM WHERE ANO_RECEITA = 2025 AND CD_UNIDADE = " + k.u +
                 " AND CD_RECEITA = " + numero),
            "0");
  EXPECT_EQ(c.RowCount("dbgLista"), 0);
}

TEST(ReceitaFicha, FromObservationTheUsersProfessionalAndPrintingWithoutLayout) {
  FichaReceitaFicha k;
  Executa(k.m.dbs.main, "DELETE FROM RELATORIO WHERE ORIGEM = 'RECEITAS'");
  Executa(k.m.dbs.main, "UPDATE USUARIOS SET CD_MEDICO = '0000001' WHERE CODIGO = 1");
  k.Abre(true);
  TestClient& c = *k.c;
  ASSERT_EQ(c.TopForm(), "frmReceita");
  EXPECT_TRUE(c.Visible("pnProfissional"));
  c.Click("btnIncluir");
  EXPECT_EQ(c.Text("dbeCD_MEDICO_AVULSA"), "0000001");
  EXPECT_EQ(c.Text("dbeMEDICO_AVULSA"), "MARINA ALVES PEREIRA");
  c.Type("dbeCADPRO", "001.002.001");
  // No layout: Salvar asks for one; Imprimir saves anyway and the print module asks.
  c.Click("btnSalvar");
  EXPECT_EQ(c.MessageText(), "Informe o modelo para impressão dessa receita!");
  FechaMensagens(c);
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM RECEITA WHERE NFICHA = 9851"), "0");
  // (The button is off in edit mode; its handler is what callers reach.)
  c.Run([] { frmReceita().btnImprimirClick(); });
  std::vector<std::string> msgs = c.Messages();
  FechaMensagens(c);
  EXPECT_EQ(k.Um("SELECT CD_MEDICO_AVULSA FROM RECEITA WHERE NFICHA = 9851"), "0000001");
  EXPECT_NE(std::find(msgs.begin(), msgs.end(), "Informe o modelo de impressão dessa receita!"), msgs.end());
}
