// The national lots' register (opened by its action: active or all lots, the
// vaccine's description or abbreviation, the lot zero-filled, the manufacturer
// required, the former manufacturer cleared on save) and the e-SUS lot picker
// (active lots not expired before the sheet's date, the caller's vaccine while
// its box is ticked, "Novo" through the insert-only register).
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/actions.h"
#include "support_sessao/sessao.h"
#include "vaccination/f_vacina_lotes_esus.h"

using namespace vel;

namespace {

std::vector<std::string> LotesLista(TestClient& c, const char* grade = "dbgLista") {
  std::vector<std::string> r;
  for (int i = 0; i < c.RowCount(grade); ++i) r.push_back(c.Cell(grade, i, "CD_VACINA") + "/" + c.Cell(grade, i, "LOTE"));
  std::sort(r.begin(), r.end());
  return r;
}

}  // namespace

TEST(LotesEsus, ListFilterByDescriptionOrAbbreviationIsBound) {
  TComandoCadastro q = TfrmVacina_Lotes_ESUS::Pesquisa(" hb' ", true);
  EXPECT_NE(
      q.SQL.find(
          "AND (V.DE_VACINA LIKE '%' || :VACINA || '%' OR UPPER(V.SG_VACINA) LIKE '%' || CAST(:VACINA AS VARCHAR(250)) || "
          "'%')"),
      std::string::npos)
      << q.SQL;
  EXPECT_EQ(q.Params.ParamByName("VACINA").AsString(), "HB'");
  q = TfrmVacina_Lotes_ESUS::Pesquisa("", false);
  EXPECT_EQ(q.SQL.find("WHERE"), std::string::npos) << q.SQL;
}

TEST(LotesEsus, RegisterListsInsertsAndChecks) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Vac_Lotes")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmVacina_Lotes_ESUS");
  EXPECT_EQ(c->Text("frmVacina_Lotes_ESUS"), ".: Cadastro dos Lotes de Vacinas");
  // Active: an empty flag counts; all: the inactive one too.
  c->Click("btnPesquisa");
  const auto ativos = LotesLista(*c);
  EXPECT_EQ(std::count(ativos.begin(), ativos.end(), "42/00PENTA24088"), 1);
  EXPECT_EQ(std::count(ativos.begin(), ativos.end(), "46/0000FA221207"), 0);
  c->Choose("cmbMostrar", "Todos os Lotes");
  c->Click("btnPesquisa");
  EXPECT_EQ(LotesLista(*c).size(), ativos.size() + 1);
  c->Type("edNome", "hb");
  c->Click("btnPesquisa");
  EXPECT_EQ(LotesLista(*c), (std::vector<std::string>{"9/00000HB23117"}));

  // A new lot: the manufacturer required; A12 stored as 000000000A12.
  c->Click("btnIncluir");
  EXPECT_EQ(c->Text("lblStatus"), "Incluindo lote");
  c->Type("dbeCD_VACINA", "9");
  EXPECT_EQ(c->Text("dbeDE_PNI_VACINA"), "VACINA HEPATITE B RECOMBINANTE");
  c->Type("dbeLOTE", "a12");
  c->Type("dbeVALIDADE", "31/12/2027");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "O fabricante é obrigatório !");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM PNI_LOTE WHERE LOTE LIKE '%A12'"), "0");
  c->Type("dbeCD_FABRICANTE", "2");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT LOTE || '|' || CD_UNIDADE || '|' || FLG_ATIVO || '|' || CD_FABRICANTE FROM PNI_LOTE "
                     "WHERE CD_VACINA = 9 AND LOTE LIKE '%A12'"),
            "000000000A12|2|S|2");

  // Altering keeps the key; the former manufacturer text goes with the save.
  c->Type("edNome", "influenza");
  c->Choose("cmbMostrar", "Somente Lotes Ativos");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  EXPECT_EQ(c->Text("dbeDE_FABRICANTE_ANTERIOR"), "LAB. BIOLOGICO NAC.");
  c->Click("btnAlterar");
  EXPECT_EQ(c->Text("lblStatus"), "Alterando lote");
  EXPECT_FALSE(c->Enabled("dbeLOTE"));
  EXPECT_FALSE(c->Enabled("dbeCD_VACINA"));
  c->Type("dbeVALIDADE", "01/02/2028");
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT COALESCE(DE_FABRICANTE_ANTERIOR, '-') || '|' || VALIDADE FROM PNI_LOTE WHERE "
                     "CD_VACINA = 33"),
            "-|2028-02-01");

  // The delete question shows the stored lot.
  c->Type("edNome", "hepatite");
  c->Click("btnPesquisa");
  for (int i = 0; i < c->RowCount("dbgLista"); ++i)
    if (c->Cell("dbgLista", i, "LOTE") == "000000000A12") c->SelectRow("dbgLista", i);
  c->AnswerNext(mrNo);
  c->Click("btnExcluir");
  ASSERT_FALSE(c->Messages().empty());
  EXPECT_EQ(c->Messages().back(), "Deseja realmente excluir este lote 000000000A12 ?");
}

TEST(LotesEsus, PickerTakesTheSheetsDateTheVaccineAndNovo) {
  test::Modulo m;
  for (const char* sql :
       {"DELETE FROM PNI_LOTE",
        "INSERT INTO PNI_LOTE (CD_VACINA, LOTE, VALIDADE, FLG_ATIVO, CD_UNIDADE) VALUES (9, '0000000HBDIA', "
        "'2026-06-30', 'S', 2)",
        "INSERT INTO PNI_LOTE (CD_VACINA, LOTE, VALIDADE, FLG_ATIVO, CD_UNIDADE) VALUES (9, '0000000HBVEN', "
        "'2026-06-29', 'S', 2)",
        "INSERT INTO PNI_LOTE (CD_VACINA, LOTE, VALIDADE, FLG_ATIVO, CD_UNIDADE) VALUES (9, '0000000HBSEM', "
        "'2027-01-01', NULL, 1)",
        "INSERT INTO PNI_LOTE (CD_VACINA, LOTE, VALIDADE, FLG_ATIVO, CD_UNIDADE) VALUES (9, '0000000HBOFF', "
        "'2027-01-01', 'N', 1)",
        "INSERT INTO PNI_LOTE (CD_VACINA, LOTE, VALIDADE, FLG_ATIVO, CD_UNIDADE) VALUES (15, '000000BCG001', "
        "'2027-01-01', 'S', 1)"})
    test::Executa(m.dbs.main, sql);
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  TResultadoTela r;
  c->Run([&] {
    r = AbreTela(
        TPedidoTela{"", "frmPesq_Lote_Vacina_Esus", 0}.Com("VACINA", Variant("9")).Com("DATA", Variant("30/06/2026")));
  });
  ASSERT_EQ(c->TopForm(), "frmPesq_Lote_Vacina_Esus");
  EXPECT_EQ(c->Text("chFiltro"), "Mostrar somente Lotes da Vacina: VACINA HEPATITE B RECOMBINANTE");
  // Expiring on the sheet's date is listed; the day before, or inactive, not.
  EXPECT_EQ(LotesLista(*c), (std::vector<std::string>{"9/0000000HBDIA", "9/0000000HBSEM"}));
  c->Check("chFiltro", false);
  c->Click("btnPesquisa");
  EXPECT_EQ(LotesLista(*c), (std::vector<std::string>{"15/000000BCG001", "9/0000000HBDIA", "9/0000000HBSEM"}));
  c->Choose("cmbOpcao", "Contendo");
  c->Type("edConteudo", "BCG' OR '1'='1");
  c->Click("btnPesquisa");
  EXPECT_EQ(c->RowCount("dbgLista"), 0);
  c->Type("edConteudo", "bcg");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  c->Click("btnok");
  EXPECT_EQ(r.ModalResult, mrOk);
  EXPECT_EQ(r.Valor("LOTE").AsString(), "000000BCG001");
  EXPECT_EQ(r.Valor("DE_FABRICANTE").IsNull(), true);

  // No lot of the vaccine: empty, unticked, Ok disabled; "Novo" opens the register
  // on a new lot and the list is searched again after it closes.
  c->Run([&] {
    r = AbreTela(
        TPedidoTela{"", "frmPesq_Lote_Vacina_Esus", 0}.Com("VACINA", Variant("22")).Com("DATA", Variant("30/06/2026")));
  });
  EXPECT_EQ(c->RowCount("dbgLista"), 0);
  EXPECT_FALSE(c->Checked("chFiltro"));
  EXPECT_FALSE(c->Enabled("btnok"));
  c->Click("btnnovo");
  ASSERT_EQ(c->TopForm(), "frmVacina_Lotes_ESUS");
  c->Type("dbeCD_VACINA", "22");
  c->Type("dbeLOTE", "VIP9");
  c->Type("dbeCD_FABRICANTE", "1");
  c->Type("dbeVALIDADE", "31/12/2027");
  c->Click("btnSalvar");
  EXPECT_EQ(c->Messages().back(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  ASSERT_EQ(c->TopForm(), "frmPesq_Lote_Vacina_Esus");
  c->Check("chFiltro", true);
  c->Click("btnPesquisa");
  EXPECT_EQ(LotesLista(*c), (std::vector<std::string>{"22/00000000VIP9"}));
  c->Click("btncancel");
}
