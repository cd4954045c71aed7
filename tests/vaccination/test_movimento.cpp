// The lots' monthly movement, opened by its action: the balance rules and the
// save's checks (the worked example, a negative closing kept as entered, one
// movement a lot and month), a lot of another unit shown through the unit that
// owns it, "Duplicar" of a December into January, and the list's filters.
#include <gtest/gtest.h>

#include "data/u_faixa_texto.h"
#include "frame/f_main.h"
#include "frame/sessao_faixa.h"
#include "frame/sessao_main.h"
#include "platform/ui/actions.h"
#include "frame/u_dm_velantrio.h"
#include "support_sessao/sessao.h"
#include "vaccination/f_vacina_movimento.h"

using namespace vel;

namespace {

std::unique_ptr<TestClient> AbreMovimento(test::Modulo& m) {
  auto c = test::SessaoNaUnidade(m);
  if (c->Ended()) return c;
  c->Run([] { MainForm().aclMenu.Find("Vac_Movimento")->Execute(); });
  return c;
}

void Digita(TestClient& c, std::initializer_list<std::pair<const char*, const char*>> valores) {
  for (auto [campo, valor] : valores) c.Type(std::string("dbe") + campo, valor);
}

// Picks the lot of the description at unit 1 in the lot picker.
void EscolheLote(TestClient& c, const char* lote) {
  c.Click("btnBusca_Vacina");
  ASSERT_EQ(c.TopForm(), "frmPesq_Lote_Vacina");
  c.Click("btnPesquisa");
  for (int i = 0; i < c.RowCount("dbgLista"); ++i)
    if (c.Cell("dbgLista", i, "LOTE") == lote) c.SelectRow("dbgLista", i);
  c.Click("btnok");
}

}  // namespace

TEST(MovimentoVacinas, ListQueryOfTheUnitWithItsFiltersBound) {
  TComandoCadastro q = TfrmVacina_Movimento::Pesquisa(Variant(2), "03/2025", " 4 ", "00PENT2' --");
  EXPECT_NE(q.SQL.find("M.CD_UNIDADE = :CD_UNIDADE AND M.MES = :MES AND M.ANO = :ANO AND M.CD_VACINA = :CD_VACINA AND "
                       "M.LOTE = :LOTE"),
            std::string::npos)
      << q.SQL;
  EXPECT_EQ(q.Params.ParamByName("MES").AsInteger(), 3);
  EXPECT_EQ(q.Params.ParamByName("ANO").AsInteger(), 2025);
  EXPECT_EQ(q.Params.ParamByName("LOTE").AsString(), "00PENT2' --");
  q = TfrmVacina_Movimento::Pesquisa(Variant(2), "  /    ", "", "");
  EXPECT_EQ(q.SQL.find("M.MES = :MES"), std::string::npos) << q.SQL;
}

// A lot longer than its column finds nothing, as a lot nobody has, where the engine
// stopped the list with its truncation error.
TEST(MovimentoVacinas, ALotPastItsColumnFindsNothing) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  test::ConfereTamanhoTexto(
      [&](const std::string& v) {
        const TComandoCadastro q = TfrmVacina_Movimento::Pesquisa(Variant(1), "", "", v);
        return test::Executa(*c, q.SQL, q.Params);
      },
      kTamLoteVacina);
}

TEST(MovimentoVacinas, BalanceRulesChecksAndAnotherUnitsLot) {
  test::Modulo m;
  auto c = AbreMovimento(m);
  ASSERT_EQ(c->TopForm(), "frmVacina_Movimento");
  EXPECT_EQ(c->Text("frmVacina_Movimento"), ".: Movimentação de Lotes de Vacina");
  c->Click("btnIncluir");
  Digita(*c, {{"MES", "3"}, {"ANO", "2025"}});
  EXPECT_EQ(c->Text("dbeMES"), "3");
  EscolheLote(*c, "0000BCG24051");  // the health centre's lot
  ASSERT_EQ(c->TopForm(), "frmVacina_Movimento");
  EXPECT_EQ(c->Text("dbeDE_VACINA"), "BCG");
  Digita(*c, {{"QT_A_TOTAL", "100"},
              {"QT_A_DISPONIVEL", "80"},
              {"QT_E_RECEBIDOS", "50"},
              {"QT_S_UTILIZADOS", "30"},
              {"QT_S_TRANSFERIDOS", "10"},
              {"QT_P_QUEBRA", "2"},
              {"QT_P_VALIDADE", "3"}});
  EXPECT_EQ(c->Text("dbeQT_A_INDISPONIVEL"), "20");
  EXPECT_EQ(c->Text("dbeQT_F_TOTAL"), "105");
  Digita(*c, {{"QT_F_DISPONIVEL", "100"}});
  EXPECT_EQ(c->Text("dbeQT_F_INDISPONIVEL"), "5");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT CD_UNIDADE || '|' || CD_UNIDADE_LOTE || '|' || QT_F_TOTAL || '|' || QT_F_INDISPONIVEL "
                     "FROM PNI_MOVIMENTO WHERE LOTE = '0000BCG24051' AND MES = 3"),
            "2|1|105|5");
  // Listed with the lot's vaccine and expiry, read in the unit that owns the lot.
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  EXPECT_EQ(c->Cell("dbgLista", 0, "DE_VACINA"), "BCG");
  EXPECT_EQ(c->Cell("dbgLista", 0, "COMPETENCIA"), "03/2025");

  // More used: the closing total follows and the save stops until the available
  // part is entered again.
  c->Click("btnAlterar");
  EXPECT_FALSE(c->Enabled("dbeMES"));
  Digita(*c, {{"QT_S_UTILIZADOS", "40"}});
  EXPECT_EQ(c->Text("dbeQT_F_TOTAL"), "95");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Saldo disponível incoerente. Verifique!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT QT_S_UTILIZADOS FROM PNI_MOVIMENTO WHERE LOTE = '0000BCG24051'"), "30");
  // Exits above the stock: a negative closing, stored as entered.
  Digita(*c, {{"QT_S_UTILIZADOS", "400"}, {"QT_F_DISPONIVEL", "-265"}});
  EXPECT_EQ(c->Text("dbeQT_F_TOTAL"), "-265");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT QT_F_TOTAL || '|' || QT_F_DISPONIVEL || '|' || QT_F_INDISPONIVEL FROM PNI_MOVIMENTO "
                     "WHERE LOTE = '0000BCG24051'"),
            "-265|-265|0");

  // A second movement of the lot in the month is refused with both sentences.
  c->Click("btnIncluir");
  Digita(*c, {{"MES", "3"}, {"ANO", "2025"}});
  EscolheLote(*c, "0000BCG24051");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(),
            "Já foi lançado movimento para a mesma vacina e lote na competência informada!\n\nSe a competência estiver "
            "correta, será necessário alterar o lançamento anterior.");
  test::FechaMensagens(*c);
  c->Click("btnCancelar");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM PNI_MOVIMENTO WHERE LOTE = '0000BCG24051'"), "1");
}

TEST(MovimentoVacinas, DuplicarCarriesDecemberIntoJanuaryAndFiltersFindTheMonth) {
  test::Modulo m;
  for (const char* sql :
       {"DELETE FROM PNI_MOVIMENTO",
        "INSERT INTO PNI_MOVIMENTO (CD_MOVIMENTO, CD_VACINA, CD_UNIDADE, LOTE, MES, ANO, QT_A_TOTAL, QT_E_RECEBIDOS, "
        "QT_S_UTILIZADOS, QT_F_TOTAL, QT_F_DISPONIVEL, QT_F_INDISPONIVEL) VALUES (700, 4, 2, '00PENTA24088', 12, 2024, "
        "20, 10, 5, 25, 22, 3)",
        "INSERT INTO PNI_MOVIMENTO (CD_MOVIMENTO, CD_VACINA, CD_UNIDADE, LOTE, MES, ANO, QT_F_TOTAL, QT_F_DISPONIVEL, "
        "QT_F_INDISPONIVEL) VALUES (701, 4, 2, '00PENTA24088', 3, 2025, 1, 1, 0)",
        "INSERT INTO PNI_MOVIMENTO (CD_MOVIMENTO, CD_VACINA, CD_UNIDADE, LOTE, MES, ANO, QT_F_TOTAL, QT_F_DISPONIVEL, "
        "QT_F_INDISPONIVEL) VALUES (702, 4, 1, '00PENTA24088', 3, 2025, 1, 1, 0)",
        "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('PNI_MOVIMENTO', 710) MATCHING (TABELA)"})
    test::Executa(m.dbs.main, sql);
  auto c = AbreMovimento(m);
  ASSERT_EQ(c->TopForm(), "frmVacina_Movimento");
  // Nothing listed yet: Duplicar does nothing and says nothing.
  c->Click("btnDuplicar");
  EXPECT_FALSE(c->HasMessage());
  EXPECT_FALSE(c->Enabled("btnSalvar"));

  c->Type("edCompetencia", "03/2025");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 1);  // the unit's own, of March only
  EXPECT_EQ(c->Cell("dbgLista", 0, "CD_MOVIMENTO"), "701");
  c->Type("edCompetencia", "");
  c->Type("edLote", "PENTA24088");  // the lot as typed, without its zeros: nothing
  c->Click("btnPesquisa");
  EXPECT_EQ(c->RowCount("dbgLista"), 0);
  c->Type("edLote", "00PENTA24088");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 2);
  for (int i = 0; i < 2; ++i)
    if (c->Cell("dbgLista", i, "CD_MOVIMENTO") == "700") c->SelectRow("dbgLista", i);
  c->Click("btnDuplicar");
  EXPECT_EQ(c->Text("dbeMES"), "1");
  EXPECT_EQ(c->Text("dbeANO"), "2025");
  EXPECT_EQ(c->Text("dbeQT_A_TOTAL"), "25");
  EXPECT_EQ(c->Text("dbeQT_E_RECEBIDOS"), "");
  EXPECT_EQ(c->Text("dbeDE_VACINA"), "PENTAVALENTE");
  Digita(*c, {{"QT_S_UTILIZADOS", "5"}, {"QT_F_DISPONIVEL", "17"}});
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT CD_MOVIMENTO || '|' || CD_MOVIMENTO_ANTERIOR || '|' || QT_A_TOTAL || '|' || "
                     "QT_A_DISPONIVEL || '|' || QT_A_INDISPONIVEL || '|' || COALESCE(QT_E_RECEBIDOS, -1) || '|' || "
                     "QT_F_TOTAL || '|' || QT_F_INDISPONIVEL FROM PNI_MOVIMENTO WHERE MES = 1 AND ANO = 2025"),
            "711|700|25|22|3|-1|20|3");
  // Excluir asks by the code.
  for (int i = 0; i < c->RowCount("dbgLista"); ++i)
    if (c->Cell("dbgLista", i, "CD_MOVIMENTO") == "711") c->SelectRow("dbgLista", i);
  c->AnswerNext(mrYes);
  c->Click("btnExcluir");
  EXPECT_EQ(c->Messages().back(), "Deseja excluir o movimento 711 ?");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM PNI_MOVIMENTO WHERE CD_MOVIMENTO = 711"), "0");
  c->Click("btnImprimir");
  EXPECT_EQ(c->TopForm(), "frmImpressao");
}
