// The units' monthly quota screen: the reference and its months, the recount
// through the saves' own routine (0 where nothing is found, the messages), the
// import from the month before (January from December, a second import adding
// nothing) and the row checks.
#include <gtest/gtest.h>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/ui/actions.h"
#include "referrals/f_solicitacoes_cotas_unidades.h"
#include "referrals/f_solicitacoes_cotas_vagas.h"
#include "referrals/f_solicitacoes_vagas_destinos.h"
#include "frame/u_registro_telas.h"
#include "referrals/u_competencia.h"
#include "support_sessao/sessao.h"

using namespace vel;

// Each text goes through the parser, and the accepted ones must come back as separate zero-padded
// year and month strings. The rest covers the month arithmetic the quota screens build on:
// stepping back across a year end, the last day of a month and repeated single steps.
TEST(Competencia, ReferenceAndTheMonthsAround) {
  struct Caso {
    const char* texto;
    // A null year marks a text the parser must turn down; the month is then null too and is never
    // compared.
    const char* ano;  // null: refused
    const char* mes;
  };
  // Blanks around the text are tolerated, but the month needs two digits from 01 to 12, the
  // separator must be a slash and the year has exactly four digits. That is why "3/2025" and
  // "03/20255" both fail.
  const Caso casos[] = {{"03/2025", "2025", "03"},     {" 12/2024 ", "2024", "12"},    {"3/2025", nullptr, nullptr},
                        {"13/2025", nullptr, nullptr}, {"00/2025", nullptr, nullptr},  {"ab/2025", nullptr, nullptr},
                        {"03-2025", nullptr, nullptr}, {"03/20255", nullptr, nullptr}, {"", nullptr, nullptr}};
  for (const Caso& c : casos) {
    const auto r = LeReferencia(c.texto);
    // The assertion stops the test on a mismatch, so the optional is not read when it is empty and
    // a null expectation never reaches the comparisons below.
    ASSERT_EQ(r.has_value(), c.ano != nullptr) << c.texto;
    if (r) {
      EXPECT_EQ(r->ano, c.ano);
      EXPECT_EQ(r->mes, c.mes);
    }
  }
  // January is the case where the year has to change as well; October checks that the result keeps
  // its leading zero, "09" and not "9".
  EXPECT_EQ(CompetenciaAnterior({"2025", "01"}).Texto(), "12/2024");
  EXPECT_EQ(CompetenciaAnterior({"2025", "10"}).Texto(), "09/2025");
  // 2024 is a leap year, so the end of February must be the 29th, not a fixed 28th.
  EXPECT_EQ(TCompetencia({"2024", "02"}).Fim(), EncodeDate(2024, 2, 29));
  // Twenty presses each way from any day of January: each month once, in order.
  TDateTime frente = EncodeDate(2025, 1, 31), tras = EncodeDate(2025, 1, 1);
  // The starting days are the two ends of January. From the 31st, plain day-preserving arithmetic
  // would meet months without that day, so the step has to land on the 1st each time. For i = 12
  // the forward date is 2025 + 1, month 1 + 0: 1 January 2026.
  for (int i = 1; i <= 20; ++i) {
    frente = MesVizinho(frente, 1);
    tras = MesVizinho(tras, -1);
    EXPECT_EQ(frente, EncodeDate(2025 + i / 12, 1 + i % 12, 1)) << i;
    // Counting months from zero keeps the division exact across year ends. For i = 1, m is 24299,
    // which gives year 2024 and remainder 11, so December 2024; for i = 12, m is 24288, which
    // gives January 2024.
    const int m = 12 * 2025 - i;  // months since year 0, January 2025 being 12 * 2025
    EXPECT_EQ(tras, EncodeDate(m / 12, 1 + m % 12, 1)) << i;
  }
}

namespace {
// Ties the fixed clock to a scope. A failed ASSERT returns from the test early, and the destructor
// still restores the clock so that later tests do not inherit the date.
struct RelogioTeste {
  explicit RelogioTeste(TDateTime d) { SetTestClock(d); }
  ~RelogioTeste() { ClearTestClock(); }
};
}  // namespace

TEST(CotasUnidade, MonthsRecountImportAndChecks) {
  // The screen takes its opening month from the clock, so the expected "01/2025" depends on this
  // date. Declared first, it is destroyed last and outlives both the database module and the
  // session.
  RelogioTeste relogio(EncodeDate(2025, 1, 15) + EncodeTime(9, 0, 0, 0));
  test::Modulo m;
  // This setting decides which screen the same menu action opens: 'Q' leads to the units' quotas
  // here, while the tests below use 'G' and 'D' to reach the other two. It must be stored before
  // the action runs.
  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLG_ENCA_TIPO_COTA = 'Q'");
  test::Executa(m.dbs.main,
                "INSERT INTO ENCA_COTAS_UNIDADE (ANO, MES, CD_UNIDADE, QTD_ESTIMADA, VLR_ESTIMADO) VALUES "
                "('2024', '12', 1, 10, 500)");
  // Unit 2 has a quantity of 0 and only a value, which lets the import show what becomes of a zero
  // limit.
  test::Executa(m.dbs.main,
                "INSERT INTO ENCA_COTAS_UNIDADE (ANO, MES, CD_UNIDADE, QTD_ESTIMADA, VLR_ESTIMADO) VALUES "
                "('2024', '12', 2, 0, 300)");
  // January's row of unit 1 counts referrals that are not there.
  test::Executa(m.dbs.main,
                "INSERT INTO ENCA_COTAS_UNIDADE (ANO, MES, CD_UNIDADE, QTD_ESTIMADA, QTD_ABERTA, VLR_ABERTO) VALUES "
                "('2025', '01', 1, 20, 7, 90)");
  // The recount is expected to give 0, which holds only if the test database has no January
  // referrals for unit 1. Checking it first separates a change in the base data from a fault in
  // the recount.
  ASSERT_EQ(test::Um(m.dbs,
                     "SELECT COUNT(*) FROM ENCAMINHAMENTO WHERE CD_UNIDADE = 1 AND DT_GUIA_ENCA BETWEEN '2025-01-01' "
                     "AND '2025-01-31'"),
            "0");
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Ate_Locais_Vagas")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmSolicitacoes_Cotas_Unidade");
  EXPECT_EQ(c->Text("edReferencia"), "01/2025");
  // The recount at show is silent and a count over nothing is 0.
  EXPECT_FALSE(c->HasMessage()) << c->MessageText();
  // Read from the table, not the grid, to prove that opening the screen stored the recounted
  // figures over the seeded 7 and 90. A NULL in either column would make the whole concatenation
  // NULL, so this also shows that real zeros were written.
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT QTD_ABERTA || '/' || VLR_ABERTO FROM ENCA_COTAS_UNIDADE WHERE ANO = '2025' AND "
                     "MES = '01' AND CD_UNIDADE = 1"),
            "0/0.00");
  ASSERT_EQ(c->RowCount("dbgCotas"), 1);
  // The limit of 20 less the recounted 0.
  EXPECT_EQ(c->Cell("dbgCotas", 0, "QTD_DISPONIVEL_S"), "20");
  // Under 'Q' the quantity columns matter: the open quantity is shown, while the scheduled
  // quantity and the value limit stay hidden.
  c->Run([] {
    TDBGrid& g = frmSolicitacoes_Cotas_Unidade().dbgCotas;
    EXPECT_TRUE(g.ColumnByField("QTD_ABERTA")->Visible);
    EXPECT_FALSE(g.ColumnByField("QTD_AGENDADA")->Visible);
    EXPECT_FALSE(g.ColumnByField("VLR_ESTIMADO")->Visible);
  });
  EXPECT_FALSE(c->Enabled("btnSalvar"));

  // "Atualizar Saldo": a stale counter is brought back, then nothing is left to do.
  test::Executa(m.dbs.main, "UPDATE ENCA_COTAS_UNIDADE SET QTD_ABERTA = 7 WHERE ANO = '2025' AND MES = '01'");
  // Opening the month again only reloads the stored row, without a recount, so the stale counter
  // shows up as 20 - 7 = 13. The refresh button is what corrects it.
  c->Click("btnAbrir");
  EXPECT_EQ(c->Cell("dbgCotas", 0, "QTD_DISPONIVEL_S"), "13");
  c->Click("btnAtualizar");
  EXPECT_EQ(c->MessageText(), "Atualização realizada com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(c->Cell("dbgCotas", 0, "QTD_DISPONIVEL_S"), "20");
  // The second press finds the stored counters already equal to the recount and must say so
  // instead of reporting success again.
  c->Click("btnAtualizar");
  EXPECT_EQ(c->MessageText(), "Não existem atualizações a serem realizadas!");
  test::FechaMensagens(*c);

  // A reference of six characters, or no month, is refused.
  for (const char* r : {"1/2025", "13/2025", ""}) {
    c->Type("edReferencia", r);
    c->Click("btnAbrir");
    EXPECT_EQ(c->MessageText(), "Informe o mês/ano de referência!") << r;
    test::FechaMensagens(*c);
  }
  // The refused texts left no usable month in the field, so January is opened again before the
  // import.
  c->Type("edReferencia", "01/2025");
  c->Click("btnAbrir");

  // January imports December; unit 1 is already there and keeps its own limit.
  const std::string conta = "SELECT COUNT(*) FROM ENCA_COTAS_UNIDADE WHERE ANO = '2025' AND MES = '01'";
  for (int vez = 0; vez < 2; ++vez) {
    // The answer has to be queued before the click, because the confirmation is raised while the
    // click is being handled.
    c->AnswerNext(mrYes);
    c->Click("btnDuplicar");
    if (vez == 0) {
      EXPECT_EQ(c->MessageText(), "Informações salvas com sucesso!");
      test::FechaMensagens(*c);
    }
    // Unit 1 was there already and unit 2 comes from December, so the count is 2 after the first
    // pass and must still be 2 after the second.
    EXPECT_EQ(test::Um(m.dbs, conta), "2") << vez;
  }
  // January's own 20 survives; an import that overwrote existing rows would leave December's 10
  // here.
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT QTD_ESTIMADA || '/' || COALESCE(QTD_ESTIMADA, -1) FROM ENCA_COTAS_UNIDADE WHERE ANO = "
                     "'2025' AND MES = '01' AND CD_UNIDADE = 1"),
            "20/20");
  // December's quantity of 0 arrives as NULL, made visible as -1 by the COALESCE, while the value
  // of 300 is copied and the scheduled counter starts at 0.
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT COALESCE(QTD_ESTIMADA, -1) || '/' || VLR_ESTIMADO || '/' || QTD_AGENDADA FROM "
                     "ENCA_COTAS_UNIDADE WHERE ANO = '2025' AND MES = '01' AND CD_UNIDADE = 2"),
            "-1/300.00/0");

  // A month with nothing before it.
  c->Type("edReferencia", "06/2024");
  // May 2024 has no quota rows, so the confirmed import has nothing to copy.
  c->Click("btnAbrir");
  c->AnswerNext(mrYes);
  c->Click("btnDuplicar");
  EXPECT_EQ(c->MessageText(), "Não existem cotas para importar!");
  test::FechaMensagens(*c);

  // The month buttons move from the base month, one at a time.
  c->Click("btnAnterior");
  // The step is counted from January 2025, not from the typed 06/2024, which would have given
  // 05/2024.
  EXPECT_EQ(c->Text("edReferencia"), "12/2024");
  EXPECT_EQ(c->RowCount("dbgCotas"), 2);
  // Twenty steps from December 2024: twelve reach December 2025 and eight more reach August 2026.
  for (int i = 0; i < 20; ++i) c->Click("btnProximo");
  EXPECT_EQ(c->Text("edReferencia"), "08/2026");

  // The row checks: a unit and one of the limits; a value alone is enough.
  c->Run([] {
    TfrmSolicitacoes_Cotas_Unidade& f = frmSolicitacoes_Cotas_Unidade();
    TClientDataSet& ds = f.cdsEncCotUni;
    ds.Append();
    // A refused post raises EAbort and leaves the row in insert state, so the fields set below go
    // on filling the same row. The first refusal is for the missing unit, the second for the
    // missing limits.
    EXPECT_THROW(ds.Post(), EAbort);
    ds.FieldByName("CD_UNIDADE").SetAsInteger(1);
    EXPECT_THROW(ds.Post(), EAbort);
    ds.FieldByName("VLR_ESTIMADO").SetAsFloat(150);
    ds.Post();
    // Nobody typed the year and month: the row receives them from the month on display, 08/2026.
    EXPECT_EQ(ds.FieldByName("ANO").AsString() + ds.FieldByName("MES").AsString(), "202608");
  });
  // Both refusals happened within one run, so their messages are the last two, in order. The size
  // test keeps the index from wrapping around when fewer were shown.
  EXPECT_EQ(c->Messages().size() >= 2 ? c->Messages()[c->Messages().size() - 2] : "",
            "Informe a unidade ou tecle ESC para cancelar o lançamento!");
  EXPECT_EQ(c->Messages().back(), "Informe o limite disponível ou tecle ESC para cancelar o lançamento!");
  test::FechaMensagens(*c);
  // Posting only changes the client dataset; this call sends the row to the database, where the
  // query below looks for it. The handler is called directly because its boolean result is checked
  // too.
  c->Run([] { EXPECT_TRUE(frmSolicitacoes_Cotas_Unidade().btnSalvarClick()); });
  EXPECT_EQ(c->MessageText(), "Informações salvas com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT COALESCE(QTD_ESTIMADA, -1) || '/' || VLR_ESTIMADO FROM ENCA_COTAS_UNIDADE WHERE ANO = "
                     "'2026' AND MES = '08' AND CD_UNIDADE = 1"),
            "-1/150.00");
}

// Covers the quotas by type of vacancy, kept as values. The referral is requested in one month and
// scheduled in the next, so the result tells which of the two dates the recount goes by.
TEST(CotasVaga, ImportRecountsTheScheduledValueAndDeleteStoresAtOnce) {
  RelogioTeste relogio(EncodeDate(2025, 1, 15) + EncodeTime(9, 0, 0, 0));
  test::Modulo m;
  for (const char* sql : {
           "UPDATE DADOSMUNICIPIOS SET FLG_ENCA_TIPO_COTA = 'G'",
           "INSERT INTO ENCA_TIPO_VAGA (CD_ENCA_TIPO_VAGA, DE_ENCA_TIPO_VAGA) VALUES ('9Q', 'COTA TESTE')",
           "INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, VALOR) VALUES (99101, 'SERVIÇO DA COTA', 40)",
           // Requested in December, scheduled in January: two items of 40.
           "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, CD_UNIDADE, DT_GUIA_ENCA, DATA_AGENDADA, "
           "CD_ENCA_TIPO_VAGA) VALUES (99501, 1, 160, 1, '2024-12-20', '2025-01-10', '9Q')",
           "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (99501, 1, 99101)",
           "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (99501, 2, 99101)",
           "INSERT INTO ENCA_COTAS_VAGA (ANO, MES, CD_ENCA_TIPO_VAGA, VLR_ESTIMADO) VALUES ('2024', '12', '9Q', 1000)",
           "INSERT INTO ENCA_COTAS_VAGA (ANO, MES, CD_ENCA_TIPO_VAGA, VLR_ESTIMADO) VALUES ('2024', '12', '01', 500)",
       })
    test::Executa(m.dbs.main, sql);
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Ate_Locais_Vagas")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmSolicitacoes_Cotas_Vaga");
  EXPECT_EQ(c->RowCount("dbgCotas"), 0);
  c->Run([] {
    TDBGrid& g = frmSolicitacoes_Cotas_Vaga().dbgCotas;
    // Under 'G' the scheduled value is on display and the open one is hidden.
    EXPECT_FALSE(g.ColumnByField("VLR_ABERTO")->Visible);
    EXPECT_TRUE(g.ColumnByField("VLR_AGENDADO")->Visible);
  });
  EXPECT_FALSE(c->Enabled("btnSalvar"));

  const std::string conta = "SELECT COUNT(*) FROM ENCA_COTAS_VAGA WHERE ANO = '2025' AND MES = '01'";
  for (int vez = 0; vez < 2; ++vez) {
    c->AnswerNext(mrYes);
    c->Click("btnDuplicar");
    // No particular text is checked here; whatever the import showed is dismissed so that it
    // cannot block the next pass.
    test::FechaMensagens(*c);
    EXPECT_EQ(test::Um(m.dbs, conta), "2") << vez;
  }
  // The silent recount after the import: January's scheduled value of the type.
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT VLR_ESTIMADO || '/' || VLR_AGENDADO FROM ENCA_COTAS_VAGA WHERE ANO = '2025' AND MES = "
                     "'01' AND CD_ENCA_TIPO_VAGA = '9Q'"),
            "1000.00/80.00");
  // The grid's row order is not assumed, so the row is looked up by its type. The index stays at
  // -1 when it is missing, and the assertion then stops the test before it is used.
  int linha = -1;
  for (int i = 0; i < c->RowCount("dbgCotas"); ++i)
    if (c->Cell("dbgCotas", i, "CD_ENCA_TIPO_VAGA") == "9Q") linha = i;
  ASSERT_GE(linha, 0);
  // 1000 less two items of 40. The grid writes the decimals with a comma, while the database text
  // above has a point.
  EXPECT_EQ(c->Cell("dbgCotas", linha, "VLR_DISPONIVEL_A"), "920,00");

  // A new row has code 0, which is no type; "Salvar" follows the editing.
  c->Run([] {
    TClientDataSet& ds = frmSolicitacoes_Cotas_Vaga().cdsEncCotVag;
    ds.Append();
    EXPECT_EQ(ds.FieldByName("CD_ENCA_TIPO_VAGA").AsString(), "0");
    EXPECT_THROW(ds.Post(), EAbort);
  });
  EXPECT_EQ(c->MessageText(), "Informe o tipo de vaga ou tecle ESC para cancelar o lançamento!");
  test::FechaMensagens(*c);
  // The refused post left the new row in editing, so there is still something to save. Cancelling
  // drops that row, and the index found earlier still points at the right one.
  EXPECT_TRUE(c->Enabled("btnSalvar"));
  c->Click("btnCancelar");
  EXPECT_FALSE(c->Enabled("btnSalvar"));

  // Deleting asks, then stores at once.
  c->SelectRow("dbgCotas", linha);
  // Refusing the question must leave both rows stored.
  c->AnswerNext(mrNo);
  c->Click("btnExcluir");
  EXPECT_EQ(test::Um(m.dbs, conta), "2");
  c->SelectRow("dbgCotas", linha);
  c->AnswerNext(mrYes);
  c->Click("btnExcluir");
  EXPECT_EQ(c->Messages().back(), "Tem certeza que deseja excluir essa cota?");
  // The count drops without "Salvar" being pressed.
  EXPECT_EQ(test::Um(m.dbs, conta), "1");
  // The type left over shows that the selected row was the one deleted, not just any row.
  EXPECT_EQ(test::Um(m.dbs, "SELECT CD_ENCA_TIPO_VAGA FROM ENCA_COTAS_VAGA WHERE ANO = '2025' AND MES = '01'"), "01");
}

// No fixed clock is needed, since the month comes in as a parameter. Totals count items, not
// referrals: one waiting referral and one scheduled referral, with two items each.
TEST(ResumoMensal, WaitingScheduledTotalsAndTheBalanceOfTheMonth) {
  test::Modulo m;
  for (const char* sql : {
           "INSERT INTO TELEFONES_UTEIS (CONT, LUGAR, VLR_COTA_MENSAL) VALUES (9901, 'CLINICA DA COTA', 1000)",
           "INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, VALOR) VALUES (99101, 'SERVIÇO DA COTA', 40)",
           "INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, VALOR) VALUES (99102, 'OUTRO SERVIÇO', 12.5)",
           // Waiting, requested in January.
           "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, CD_UNIDADE, DT_GUIA_ENCA, CD_DESTINO) "
           "VALUES (99601, 1, 160, 1, '2025-01-05', 9901)",
           "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (99601, 1, 99101)",
           "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (99601, 2, 99102)",
           // Requested in December, scheduled in January.
           "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, CD_UNIDADE, DT_GUIA_ENCA, DATA_AGENDADA, "
           "CD_DESTINO) VALUES (99602, 1, 160, 1, '2024-12-20', '2025-01-31', 9901)",
           "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (99602, 1, 99101)",
           "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (99602, 2, 99101)",
       })
    test::Executa(m.dbs.main, sql);
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] {
    TPedidoTela p{"", "frmSolicitacoes_Resumo_Mensal", 0};
    // A day in the middle of the month is passed on purpose of the range: the screen must cover
    // all of January, including the referral scheduled on the 31st.
    p.Com("pLocal", Variant(9901)).Com("pDataBase", Variant::FromDate(EncodeDate(2025, 1, 17)));
    AbreTela(std::move(p), "Resumo Mensal");
  });
  ASSERT_EQ(c->TopForm(), "frmSolicitacoes_Resumo_Mensal");
  // The labels are read anew at each call, so the same helper serves after every change of month.
  // The order is month, waiting items, scheduled items, all items, scheduled value and balance.
  auto totais = [&] {
    return c->Text("pnMes") + " " + c->Text("lblQTD_LANCADO") + " " + c->Text("lblQTD_AGENDADO") + " " +
           c->Text("lblTOT_LANCADO") + " " + c->Text("lblTOT_AGENDADO") + " " + c->Text("lblSaldoM");
  };
  EXPECT_EQ(c->Text("lblLocal"), "CLINICA DA COTA");
  EXPECT_EQ(c->Text("lblCota"), "1.000,00");
  // Two waiting plus two scheduled make 4. Only the scheduled value of 2 x 40 is taken off the
  // quota of 1000; the waiting 52.50 does not lower the balance.
  EXPECT_EQ(totais(), "01/2025 2 2 4 80,00 920,00");
  ASSERT_EQ(c->RowCount("dbgResumo"), 2);  // the hidden totals of each row come last
  // The service appears in both referrals: 3 items, 2 scheduled and 1 waiting, then the waiting
  // value of 40 and the scheduled value of 80.
  EXPECT_EQ(c->Row("dbgResumo", 0), (std::vector<std::string>{"SERVIÇO DA COTA", "40,00", "3", "2", "1", "40,00", "80,00"}));
  EXPECT_EQ(c->Row("dbgResumo", 1), (std::vector<std::string>{"OUTRO SERVIÇO", "12,50", "1", "0", "1", "12,50", "0,00"}));
  // A month without referrals leaves the whole quota.
  c->Click("btnProximo");
  EXPECT_EQ(totais(), "02/2025 0 0 0 0,00 1.000,00");
  EXPECT_EQ(c->RowCount("dbgResumo"), 0);
  // Two presses are needed, as the screen is in February: the first returns to January and the
  // second reaches December.
  c->Click("btnAnterior");
  c->Click("btnAnterior");
  // December: the scheduled referral was requested then, and waits no more.
  EXPECT_EQ(totais(), "12/2024 0 0 0 0,00 1.000,00");
  // The service requested in December is still listed, although it adds nothing to the totals; its
  // two items share one row.
  EXPECT_EQ(c->RowCount("dbgResumo"), 1);
}

// Here a quota belongs to a destination, so nothing can be listed or imported until one is chosen.
TEST(VagasDestino, ADestinationFirstThenImportOnceAndRecount) {
  RelogioTeste relogio(EncodeDate(2025, 1, 15) + EncodeTime(9, 0, 0, 0));
  test::Modulo m;
  for (const char* sql : {
           "UPDATE DADOSMUNICIPIOS SET FLG_ENCA_TIPO_COTA = 'D'",
           "INSERT INTO TELEFONES_UTEIS (CONT, LUGAR) VALUES (9901, 'CLINICA DAS VAGAS')",
           "INSERT INTO ENCA_TIPO_VAGA (CD_ENCA_TIPO_VAGA, DE_ENCA_TIPO_VAGA) VALUES ('9Q', 'VAGA TESTE')",
           "INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, VALOR) VALUES (99101, 'SERVIÇO DAS VAGAS', 40)",
           "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, CD_UNIDADE, DT_GUIA_ENCA, DATA_AGENDADA, "
           "CD_ENCA_TIPO_VAGA, CD_DESTINO) VALUES (99701, 1, 160, 1, '2024-12-20', '2025-01-10', '9Q', 9901)",
           "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (99701, 1, 99101)",
           "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (99701, 2, 99101)",
           "INSERT INTO ENCA_PROCED_VAGAS (ANO, MES, CONT, CD_SERVICO, CD_ENCA_TIPO_VAGA, QTD_VAGAS) VALUES "
           "('2024', '12', 9901, 99101, '9Q', 30)",
       })
    test::Executa(m.dbs.main, sql);
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Ate_Locais_Vagas")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmSolicitacoes_Vagas_Destino");
  EXPECT_EQ(c->RowCount("dbgCotas"), 0);
  // No destination has been entered yet, so an explicit opening is refused with a message.
  c->Click("btnAbrir");
  EXPECT_EQ(c->MessageText(), "Informe o local dos Encaminhamentos/Solicitações!");
  test::FechaMensagens(*c);
  // The month before is not listed without a destination either.
  c->Click("btnAnterior");
  // Changing the month without a destination stays silent, unlike the opening button. The next
  // press returns to January, the month the steps below rely on.
  EXPECT_FALSE(c->HasMessage());
  c->Click("btnProximo");

  c->Run([] {
    TfrmSolicitacoes_Vagas_Destino& f = frmSolicitacoes_Vagas_Destino();
    f.edCont.SetText("9901");
    // Setting the text alone does not look the destination up; the exit handler is called to find
    // its name and open the month.
    f.edContExit();
    EXPECT_EQ(f.edLocal.Text(), "CLINICA DAS VAGAS");
    // An empty month opens on a new row of the destination.
    EXPECT_EQ(f.cdsEncVagDest.State(), dsInsert);
    EXPECT_EQ(f.cdsEncVagDest.FieldByName("CONT").AsString(), "9901");
  });
  const std::string conta = "SELECT COUNT(*) FROM ENCA_PROCED_VAGAS WHERE ANO = '2025' AND MES = '01' AND CONT = 9901";
  for (int vez = 0; vez < 2; ++vez) {
    c->AnswerNext(mrYes);
    c->Click("btnDuplicar");
    test::FechaMensagens(*c);
    // December's single row is copied once; the repeated import finds it in January and adds
    // nothing.
    EXPECT_EQ(test::Um(m.dbs, conta), "1") << vez;
  }
  c->Click("btnAtualizar");
  EXPECT_EQ(c->MessageText(), "Atualização realizada com sucesso!");
  test::FechaMensagens(*c);
  // The limit of 30 comes from December. The 2 are the referral's two items, counted in January
  // because of the scheduled date, although it was requested in December.
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT QTD_VAGAS || '/' || QTD_AGENDADA FROM ENCA_PROCED_VAGAS WHERE ANO = '2025' AND MES = '01' "
                     "AND CONT = 9901"),
            "30/2");
  // 30 vacancies less the 2 scheduled.
  EXPECT_EQ(c->Cell("dbgCotas", 0, "QTD_DISPONIVEL"), "28");
  EXPECT_EQ(c->Cell("dbgCotas", 0, "PROCED"), "SERVIÇO DAS VAGAS");

  // The row checks of a new row, in their order.
  c->Run([] {
    TClientDataSet& ds = frmSolicitacoes_Vagas_Destino().cdsEncVagDest;
    // The screen may be sitting on a row it opened by itself; dropping it first makes the checks
    // start from a new, empty one.
    if (ds.State() != dsBrowse) ds.Cancel();
    ds.Append();
    // Each refusal keeps the row open, so filling one field at a time moves on to the next check:
    // service, then type, then quantity.
    EXPECT_THROW(ds.Post(), EAbort);
    ds.FieldByName("CD_SERVICO").SetAsInteger(99101);
    EXPECT_THROW(ds.Post(), EAbort);
    ds.FieldByName("CD_ENCA_TIPO_VAGA").SetAsString("9Q");
    EXPECT_THROW(ds.Post(), EAbort);
    ds.Cancel();
  });
  const auto& msgs = c->Messages();
  // The subtractions below are unsigned and would wrap around with fewer than three messages, so
  // the test stops here in that case.
  ASSERT_GE(msgs.size(), 3u);
  EXPECT_EQ(msgs[msgs.size() - 3], "Informe o serviço ou tecle ESC para cancelar o lançamento!");
  EXPECT_EQ(msgs[msgs.size() - 2], "Informe o tipo de vaga ou tecle ESC para cancelar o lançamento!");
  EXPECT_EQ(msgs.back(), "Informe a quantidade de vagas disponíveis ou tecle ESC para cancelar o lançamento!");
}
