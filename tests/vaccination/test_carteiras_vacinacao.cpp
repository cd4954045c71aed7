// The vaccination cards: the rules of their cells as tables (slot positions, the
// state of a dose, the calendar's cells, the merge of sheets and local rows, the
// overdue bands, the abbreviation's lines), a drawn cell read by its pixels, and the
// three screens on the demo's child through the test client: the national card and
// its other vaccines, the dose chosen for the control screen, the group card's double
// clicks and the vaccines of a patient.
#include <gtest/gtest.h>

#include <cstdio>

#include "data/u_executa_sql.h"
#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/text/format.h"
#include "platform/ui/actions.h"
#include "support_sessao/leituras_evento.h"
#include "support_sessao/sessao.h"
#include "vaccination/f_carteira_nacional.h"
#include "vaccination/f_carteirinha_vacinacao.h"
#include "vaccination/u_carteira_vacinacao.h"

using namespace vel;

namespace {

// The day the demo was made: its child (6290) was born 800 days before.
TDateTime DiaDoDemoCarteira(test::Modulo& m) {
  const std::string t = test::Um(m.dbs,
                                 "SELECT EXTRACT(YEAR FROM DATANASCIMENTO + 800) || '-' || EXTRACT(MONTH FROM "
                                 "DATANASCIMENTO + 800) || '-' || EXTRACT(DAY FROM DATANASCIMENTO + 800) FROM CADSOCIAL "
                                 "WHERE NMATRICULA = 6290");
  int a = 0, me = 0, d = 0;
  std::sscanf(t.c_str(), "%d-%d-%d", &a, &me, &d);
  return EncodeDate(a, me, d) + 10.0 / 24;
}

std::string Dia(TDateTime hoje, int dias) { return DateToStr(hoje + dias); }

const TCelulaNacional* Celula(const std::vector<TCelulaNacional>& cs, int vacina, int dose) {
  for (const TCelulaNacional& c : cs)
    if (c.CdVacina == vacina && c.CdDose == dose && c.Tipo == TCelulaNacional::Dose) return &c;
  return nullptr;
}

bool TemCor(const report::Picture& p, int x1, int y1, int x2, int y2, report::Color cor) {
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x)
      if (p.PixelAt(x, y) == cor) return true;
  return false;
}

}  // namespace

TEST(CarteirasVacinacao, SlotsStatesAndPrintColumns) {
  struct Slot {
    int coluna, dose, posicao;
  };
  for (const Slot& s : {Slot{3, 2, 32}, {12, 1, 121}, {3, 0, 31}, {16, 5, 165}, {17, 1, 0}, {4, 6, 0}, {0, 1, 0}}) {
    SCOPED_TRACE(std::to_string(s.coluna) + "/" + std::to_string(s.dose));
    EXPECT_EQ(PosicaoGrupo(s.coluna, s.dose), s.posicao);
    if (s.posicao) {
      EXPECT_EQ(ColunaDoseDaPosicao(s.posicao).Coluna, s.coluna);
      EXPECT_EQ(ColunaDoseDaPosicao(s.posicao).Dose, s.dose ? s.dose : 1);
    }
  }
  const TDateTime hoje = EncodeDate(2024, 5, 10);
  struct Estado {
    const char *flg, *data;
    TSituacaoDose s;
  };
  for (const Estado& e : {Estado{"S", "01/05/2024", TSituacaoDose::Aplicada},
                          {"N", "01/05/2024", TSituacaoDose::Atrasada},
                          {"N", "10/05/2024", TSituacaoDose::Agendada},
                          {"N", "20/05/2024", TSituacaoDose::Agendada},
                          {"", "01/05/2024", TSituacaoDose::Atrasada},  // no flag is scheduled, not applied
                          {"", "20/05/2024", TSituacaoDose::Agendada},
                          {"S", "", TSituacaoDose::Nenhuma}}) {
    SCOPED_TRACE(std::string(e.flg) + " " + e.data);
    EXPECT_EQ(SituacaoDose(e.flg, e.data, hoje), e.s);
  }
  EXPECT_EQ(TextoSituacao(TSituacaoDose::Atrasada), "Atrasada");
  EXPECT_EQ(TextoSituacao(TSituacaoDose::Nenhuma), "");
}

TEST(CarteirasVacinacao, CalendarCellsMergeBandsAndAbbreviations) {
  TVacinaCalendario penta{
      42, 3, "VACINA PENTAVALENTE", "PENTA", {{1, 1, "1ª DOSE", "2 MESES", "02"}, {2, 2, "2ª DOSE", "4 MESES", "02"}}};
  TVacinaCalendario covid{87, 10, "COVID", "COVID19PFIZERPED", {}};
  for (int d = 1; d <= 6; ++d) covid.Doses.push_back({d, d, std::to_string(d) + "ª DOSE", "", ""});
  std::vector<TCelulaNacional> cs = MontaCelulasCalendario({penta, covid});
  ASSERT_EQ(cs.size(), 13u);  // header, two doses, three fillers; header and six doses
  EXPECT_EQ(cs[0].Tipo, TCelulaNacional::Cabecalho);
  EXPECT_EQ(cs[0].CdDose, -1);
  EXPECT_EQ(cs[0].Posicao, "31");
  EXPECT_EQ(cs[2].Posicao, "33");
  EXPECT_EQ(cs[3].Tipo, TCelulaNacional::Preenchimento);
  EXPECT_EQ(cs[3].OrdemDose, 99);
  EXPECT_EQ(cs[5].Posicao, "36");
  EXPECT_EQ(cs[6].Posicao, "101");
  EXPECT_EQ(cs[12].Posicao, "107");  // the sixth dose goes past the six cells of a row

  // A dose on a sheet and again as a local row: the local date and professional, the sheet's lot.
  ColocaAplicacoes(cs, {{'E', 42, 1, "01/03/2024", "S", "L1", "FAB", "DRA. SHEET", "CRM", "1", 2, 1696},
                        {'A', 42, 1, "02/03/2024", "S", "", "", "DR. LOCAL", "COREN", "2", 2, 61},
                        {'A', 42, 9, "05/03/2024", "S", "", "", "X", "", "", 2, 62}});  // not in the calendar
  const TCelulaNacional* d1 = Celula(cs, 42, 1);
  ASSERT_TRUE(d1);
  EXPECT_EQ(d1->Data, "02/03/2024");
  EXPECT_EQ(d1->FlgOrigem, "A");
  EXPECT_EQ(d1->Profissional, "DR. LOCAL");
  EXPECT_EQ(d1->NFicha, 61);
  EXPECT_EQ(d1->Lote, "L1");
  EXPECT_EQ(d1->Fabricante, "FAB");

  // Overdue: a band of two years at three years; no years, the months decide; no bound, nothing.
  const TIdadeVacinal tres = IdadeVacinal(EncodeDate(2021, 1, 1), EncodeDate(2024, 1, 2));
  EXPECT_EQ(tres.Anos, 3);
  EXPECT_EQ(tres.Meses, 36);
  struct Faixa {
    TFaixaVacinal f;
    TIdadeVacinal idade;
    bool atrasada;
  };
  for (const Faixa& k : {Faixa{{2, 0, 0}, tres, true},
                         {{3, 0, 0}, tres, false},
                         {{0, 11, 0}, {1, 12, 370}, true},
                         {{0, 11, 400}, {0, 11, 340}, false},
                         {{0, 0, 30}, {0, 1, 31}, true},
                         {{0, 0, 0}, tres, false}})
    EXPECT_EQ(PassouDaFaixa(k.idade, k.f), k.atrasada);
  MarcaAtrasadas(cs, {0, 26, 800}, {{"02", {0, 11, 0}}});
  EXPECT_EQ(Celula(cs, 42, 1)->Data, "02/03/2024");  // has a date
  EXPECT_EQ(Celula(cs, 42, 2)->Data, "ATRASADA");
  EXPECT_EQ(Celula(cs, 87, 3)->Data, "");  // no target text, no band

  struct Sigla {
    const char* sigla;
    double tamanho;
    std::vector<std::string> linhas;
  };
  for (const Sigla& s : {Sigla{"PENTA", 10, {"PENTA"}},
                         {"HEPATITE B1", 10, {"HEPATITE "}},
                         {"PNEUMOCOCICA10", 8, {"PNEUMOCOC-", "ICA10", ""}},
                         {"COVID19PFIZERPED", 8, {"COVID19PF-", "IZERPED", ""}},
                         {"VACINA PFIZER COVID INFANTIL", 8, {"VACINA PF-", "IZER CO", "VID INFAN"}},
                         {"VACINA MODERNA COVID INFANTIL", 8, {"VACINA MO-", "DERNA CO", "VID INFAN"}}}) {
    SCOPED_TRACE(s.sigla);
    const TSiglaCabecalho r = DivideSigla(s.sigla);
    EXPECT_EQ(r.Tamanho, s.tamanho);
    std::vector<std::string> linhas;
    for (const auto& l : r.Linhas) linhas.push_back(l.Texto);
    EXPECT_EQ(linhas, s.linhas);
  }
}

TEST(CarteirasVacinacao, DrawnCellsByTheirPixels) {
  const TDateTime hoje = EncodeDate(2024, 5, 10);
  const report::Color cinza{0xDB, 0xDB, 0xDB}, rosa = CorCartao(kCorCartaoFeminino), vermelho{255, 0, 0}, marinho{0, 0, 128},
                                               verde{0, 128, 0};
  // A slot with a vaccine is grey; one without is the sex's colour.
  const report::Picture vazio = FiguraSlotGrupo({}, kCorCartaoFeminino, hoje);
  EXPECT_EQ(vazio.Width(), 65);
  EXPECT_EQ(vazio.Height(), 60);
  EXPECT_EQ(vazio.PixelAt(30, 30), rosa);
  const report::Picture atrasada = FiguraSlotGrupo({"PENTAVALENTE", "01/05/2024", "L1", ""}, kCorCartaoFeminino, hoje);
  EXPECT_EQ(atrasada.PixelAt(60, 57), cinza);
  EXPECT_TRUE(TemCor(atrasada, 5, 30, 65, 44, vermelho));  // no flag, past: late
  const report::Picture agendada = FiguraSlotGrupo({"PENTAVALENTE", "20/05/2024", "", "N"}, kCorCartaoFeminino, hoje);
  EXPECT_TRUE(TemCor(agendada, 5, 30, 65, 44, marinho));
  EXPECT_FALSE(TemCor(agendada, 5, 30, 65, 44, vermelho));
  const report::Picture aplicada = FiguraSlotGrupo({"PENTAVALENTE", "01/05/2024", "", "S"}, kCorCartaoFeminino, hoje);
  EXPECT_TRUE(TemCor(aplicada, 5, 30, 65, 44, verde));
  // A national dose cell in the card's colour, its header in the button face.
  TCelulaNacional c;
  c.DeDose = "1ª DOSE";
  c.Data = "ATRASADA";
  const report::Picture dose = FiguraCelulaNacional(c, kCorCartaoMasculino, hoje);
  EXPECT_EQ(dose.Width(), 110);
  EXPECT_EQ(dose.PixelAt(100, 70), CorCartao(kCorCartaoMasculino));
  EXPECT_TRUE(TemCor(dose, 10, 55, 110, 72, vermelho));
  c.Tipo = TCelulaNacional::Cabecalho;
  EXPECT_EQ(FiguraCelulaNacional(c, kCorCartaoMasculino, hoje).PixelAt(100, 70), (report::Color{0xF0, 0xF0, 0xF0}));
  // The dose card: red for a scheduled dose, green for an applied one.
  EXPECT_TRUE(TemCor(FiguraCartaoDose({"1ª DOSE", "01/05/2024", "0", "", "", "", true}), 5, 2, 120, 16, vermelho));
  EXPECT_TRUE(TemCor(FiguraCartaoDose({"1ª DOSE", "01/05/2024", "0", "", "", "", false}), 5, 2, 120, 16, verde));
  EXPECT_EQ(UrlFigura(vazio).rfind("data:image/png;base64,", 0), 0u);
}

TEST(CarteirasVacinacao, NationalCardOfTheDemoChild) {
  test::Modulo m;
  const TDateTime hoje = DiaDoDemoCarteira(m);
  TestClock relogio(hoje);
  auto c = test::SessaoNaUnidade(m, "2");
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Ate_Carteira_Vacina")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmCarteira_Nacional");
  EXPECT_TRUE(c->Visible("btnRegistrar"));
  EXPECT_FALSE(c->Visible("btnSalvar"));

  c->Type("edPaciente", "99999999");
  c->Post("edPaciente", "exit", Json::object());
  EXPECT_EQ(c->MessageText(), "Número de matrícula inválido!");
  test::FechaMensagens(*c);
  EXPECT_EQ(c->RowCount("dbgCarteira"), 0);

  c->Type("edPaciente", "6290");
  c->Post("edPaciente", "exit", Json::object());
  ASSERT_FALSE(c->HasMessage()) << c->MessageText();
  const TfrmCarteira_Nacional* f = nullptr;
  c->Run([&] { f = &frmCarteira_Nacional(); });
  const std::vector<TCelulaNacional>& cs = f->Celulas();
  // Sixteen calendar rows, all of them in the grid as in the print: the influenza of
  // row 7 and the dTpa of row 16 too.
  EXPECT_EQ(c->RowCount("dbgCarteira"), 16);
  EXPECT_EQ(c->Cell("dbgCarteira", 6, "COL1"), "71");
  EXPECT_EQ(c->Cell("dbgCarteira", 15, "COL1"), "161");
  EXPECT_EQ(c->CellRaw("dbgCarteira", 0, 0).value("pic", false), true);
  // The first pentavalent on a sheet and as a local row.
  const TCelulaNacional* penta = Celula(cs, 42, 1);
  ASSERT_TRUE(penta);
  EXPECT_EQ(penta->Data, Dia(hoje, -739));
  EXPECT_EQ(penta->FlgOrigem, "A");
  EXPECT_EQ(penta->NFicha, 61);
  EXPECT_EQ(penta->Lote, "00PENTA24088");
  EXPECT_EQ(penta->Fabricante, "FUNDAÇÃO DE VACINAS DO PLANALTO");
  EXPECT_EQ(Celula(cs, 15, 8)->Data, Dia(hoje, -798));
  EXPECT_EQ(Celula(cs, 15, 8)->FlgOrigem, "E");
  EXPECT_EQ(Celula(cs, 24, 1)->Data, Dia(hoje, -350));
  // Past their bands at 26 months: the rotavirus (up to 7 months); not the triple viral's second (1 to 4 years).
  EXPECT_EQ(Celula(cs, 61, 1)->Data, "ATRASADA");
  EXPECT_EQ(Celula(cs, 42, 3)->Data, "ATRASADA");
  EXPECT_EQ(Celula(cs, 24, 2)->Data, "");
  EXPECT_EQ(Celula(cs, 67, 1)->DeObser, "MENINAS 9 A 14 ANOS");
  // Other vaccines: the rabies dose (no national code) and the sheet's immunoglobulin.
  ASSERT_EQ(c->RowCount("dbgLista"), 2);
  std::set<std::string> outras{c->Cell("dbgLista", 0, "DE_VACINA"), c->Cell("dbgLista", 1, "DE_VACINA")};
  EXPECT_EQ(outras, (std::set<std::string>{"ANTIRRÁBICA HUMANA", "IMUNOGLOBULINA ANTI-HEPATITE B"}));

  // The print: every calendar row, the dates and the overdue marks.
  c->Click("btnImprimir");
  test::FechaMensagens(*c);
  const std::string pdf = test::TextoUltimaImpressao(*c);
  for (const char* t : {"LARISSA MOREIRA BETTENCOURT", "PENTA", "INF", "dTpa", "ATRASADA", "MENINAS 9 A 14 ANOS"})
    EXPECT_NE(pdf.find(t), std::string::npos) << t;
  EXPECT_NE(pdf.find(Dia(hoje, -739)), std::string::npos);

  // A male patient's card hides code 57, the dTpa the calendar keeps for pregnant
  // women (its last row): the meningococcal C, given to both sexes, shows on his card
  // as on its print.
  test::Executa(m.dbs.main, "UPDATE CADSOCIAL SET SEXO = 'M' WHERE NMATRICULA = 6290");
  c->Type("edPaciente", "6290");
  c->Post("edPaciente", "exit", Json::object());
  EXPECT_EQ(c->RowCount("dbgCarteira"), 15);
  EXPECT_EQ(c->Cell("dbgCarteira", 5, "COL1"), "61");
  c->Post("dbgCarteira", "cellclick", {{"row", 5}, {"col", 0}});
  ASSERT_TRUE(f->CelulaAtual());
  EXPECT_EQ(f->CelulaAtual()->SgVacina, "MENC");
  c->Post("dbgCarteira", "cellclick", {{"row", 5}, {"col", 1}});
  ASSERT_TRUE(f->CelulaAtual());
  EXPECT_EQ(f->CelulaAtual()->DeObser, "3 MESES");
  const TCelulaNacional* dtpa = Celula(f->Celulas(), 57, 8);
  ASSERT_TRUE(dtpa);
  EXPECT_EQ(dtpa->OrdemVacina, 16);
  EXPECT_EQ(dtpa->DeObser, "");  // no target of his sex
}

// A man of 68 years: the influenza just applied to him shows on the card's row 7 as
// on its print; the dT booster of every ten years is not late for him; a childhood
// dose missed is late past its band, as the calendar's rule says.
TEST(CarteirasVacinacao, AnOlderMansCardShowsTheDoseJustApplied) {
  test::Modulo m;
  TestClock relogio(DiaDoDemoCarteira(m));
  test::Executa(m.dbs.main,
                "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, LOTE, FLG_OK) VALUES (9700, "
                "1, 1, CURRENT_DATE, 8, 1, '000FLU250310', 'S')");
  auto c = test::SessaoNaUnidade(m, "1");
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Ate_Carteira_Vacina")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmCarteira_Nacional");
  c->Type("edPaciente", "1");
  c->Post("edPaciente", "exit", Json::object());
  ASSERT_FALSE(c->HasMessage()) << c->MessageText();
  const TfrmCarteira_Nacional* f = nullptr;
  c->Run([&] { f = &frmCarteira_Nacional(); });
  ASSERT_EQ(c->Cell("dbgCarteira", 6, "COL2"), "72");
  c->Post("dbgCarteira", "cellclick", {{"row", 6}, {"col", 1}});
  const TCelulaNacional* gripe = f->CelulaAtual();
  ASSERT_TRUE(gripe);
  EXPECT_EQ(gripe->CdVacina, 33);
  EXPECT_EQ(gripe->Data, test::Um(m.dbs,
                                  "SELECT LPAD(EXTRACT(DAY FROM CURRENT_DATE), 2, '0') || '/' || "
                                  "LPAD(EXTRACT(MONTH FROM CURRENT_DATE), 2, '0') || '/' || "
                                  "EXTRACT(YEAR FROM CURRENT_DATE) FROM RDB$DATABASE"));
  EXPECT_EQ(gripe->FlgOk, "S");
  EXPECT_EQ(Celula(f->Celulas(), 39, 9)->Data, "");
  EXPECT_EQ(Celula(f->Celulas(), 15, 8)->Data, "ATRASADA");
}

// The small reads of one event (the national card of a patient, the vaccines of a
// patient, the control list of a patient with the record of its first row) share one
// attachment: the session's connection attaches once for them, and nothing is held
// once the event has ended.
TEST(CarteirasVacinacao, AnEventsReadsAttachOnceAndHoldNothingAfter) {
  test::Modulo m;
  TestClock relogio(DiaDoDemoCarteira(m));
  const struct {
    const char* nome;
    const char* acao;  // the menu item, or empty for the screen opened by name
    const char* tela;
    std::function<void(TestClient&)> evento;
  } casos[] = {
      {"national card", "Ate_Carteira_Vacina", "",
       [](TestClient& c) {
         c.Type("edPaciente", "6290");
         c.Post("edPaciente", "exit", Json::object());
       }},
      {"vaccines of a patient", "", "frmVacina_Paciente",
       [](TestClient& c) {
         c.Type("edPaciente", "6290");
         c.Post("edPaciente", "exit", Json::object());
       }},
      {"control list", "Ate_Controle_Vacinacao", "",
       [](TestClient& c) {
         c.Type("edData1", "");
         c.Type("edData2", "");
         c.Type("edPaciente", "6290");
         c.Click("btnPesquisa");
       }},
  };
  for (const auto& caso : casos) {
    auto c = test::SessaoNaUnidade(m, "2");
    ASSERT_FALSE(c->Ended()) << c->EndMessage();
    c->Run([&] {
      if (*caso.acao) MainForm().aclMenu.Find(caso.acao)->Execute();
      else AbreTela({"", caso.tela, 0}, "");
    });
    const test::TLidoNoEvento lido = test::LidoNoEvento(*c, m.dbs.main, [&] { caso.evento(*c); });
    EXPECT_FALSE(c->HasMessage()) << caso.nome << ": " << c->MessageText();
    EXPECT_GE(lido.Cursores, 2) << caso.nome;
    EXPECT_EQ(lido.Conexoes, 1) << caso.nome;
    EXPECT_EQ(lido.AnexosPresos, 0) << caso.nome;
  }
}

TEST(CarteirasVacinacao, DoseChosenOnTheNationalCardForTheControlScreen) {
  test::Modulo m;
  TestClock relogio(DiaDoDemoCarteira(m));
  auto c = test::SessaoNaUnidade(m, "2");
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  TResultadoTela r;
  c->Run([&] {
    TPedidoTela p{"", "frmControle_Vacinacao", 20};
    p.Com("NMATRICULA", Variant(6290));
    r = AbreTela(std::move(p));
  });
  ASSERT_EQ(c->TopForm(), "frmControle_Vacinacao");
  c->Click("btnCarteira");
  ASSERT_EQ(c->TopForm(), "frmCarteira_Nacional");
  EXPECT_TRUE(c->Visible("btnSalvar"));
  EXPECT_FALSE(c->Enabled("edPaciente"));
  // A filler gives nothing back.
  c->Post("dbgCarteira", "cellclick", {{"row", 2}, {"col", 5}});
  c->Click("btnSalvar");
  ASSERT_EQ(c->TopForm(), "frmControle_Vacinacao");
  EXPECT_EQ(c->Cell("dbgVarias", 0, "CD_VACINA"), "");
  // The pentavalent's third dose: the module's vaccine 4 and its dose 3.
  c->Click("btnCarteira");
  ASSERT_EQ(c->TopForm(), "frmCarteira_Nacional");
  c->Post("dbgCarteira", "cellclick", {{"row", 2}, {"col", 3}});
  c->Click("btnSalvar");
  ASSERT_EQ(c->TopForm(), "frmControle_Vacinacao");
  EXPECT_EQ(c->Cell("dbgVarias", 0, "CD_VACINA"), "4");
  EXPECT_EQ(c->Cell("dbgVarias", 0, "ROTULO"), "3ª DOSE");
  c->Click("btnCancelar");
  test::FechaMensagens(*c);
}

TEST(CarteirasVacinacao, GroupCardSlotsAndTheirDoubleClicks) {
  test::Modulo m;
  TestClock relogio(DiaDoDemoCarteira(m));
  auto c = test::SessaoNaUnidade(m, "2");
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([&] {
    TPedidoTela p{"", "frmCarteirinha_Vacinacao", 0};
    p.Com("NMATRICULA", Variant(6290));
    AbreTela(std::move(p));
  });
  ASSERT_EQ(c->TopForm(), "frmCarteirinha_Vacinacao");
  const std::vector<std::string> grupos = c->Items("cbGRUPO_VACINA");
  ASSERT_GE(grupos.size(), 2u);
  EXPECT_EQ(grupos[0], "GERAL");  // the rabies vaccine has no group
  c->Choose("cbGRUPO_VACINA", "CRIANÇA");
  const TfrmCarteirinha_Vacinacao* f = nullptr;
  c->Run([&] { f = &frmCarteirinha_Vacinacao(); });
  auto slot = [&](int pos) {
    for (const auto& s : f->Slots())
      if (s.Posicao == pos) return s;
    return TfrmCarteirinha_Vacinacao::TSlot{};
  };
  EXPECT_EQ(slot(41).Vacina, "PENTAVALENTE");
  EXPECT_EQ(slot(41).FlgOk, "S");
  EXPECT_EQ(slot(43).FlgOk, "N");
  EXPECT_EQ(slot(51).Controle, 64);
  EXPECT_TRUE(c->Visible("dbgCarteira"));
  EXPECT_EQ(c->CellRaw("dbgCarteira", 0, 3).value("pic", false), true);

  // The print: a row per dose, its states.
  c->Click("btnImprimir");
  test::FechaMensagens(*c);
  const std::string pdf = test::TextoUltimaImpressao(*c);
  for (const char* t : {"1ª Dose", "2º Reforço", "PENTAVALEN", "Aplicada", "Agendada", "Atrasada", "00PENTA24088"})
    EXPECT_NE(pdf.find(t), std::string::npos) << t;

  // An applied dose: nothing; a dose without flag is scheduled: its application (31).
  c->Post("dbgCarteira", "cellclick", {{"row", 0}, {"col", 3}});
  c->DblClick("dbgCarteira");
  EXPECT_EQ(c->TopForm(), "frmCarteirinha_Vacinacao");
  c->Post("dbgCarteira", "cellclick", {{"row", 0}, {"col", 4}});
  c->DblClick("dbgCarteira");
  ASSERT_EQ(c->TopForm(), "frmControle_Vacinacao");
  EXPECT_TRUE(c->Checked("dbxFLG_OK"));
  EXPECT_EQ(c->Text("dbeCD_VACINA"), "5");
  c->Click("btnCancelar");
  test::FechaMensagens(*c);
  ASSERT_EQ(c->TopForm(), "frmCarteirinha_Vacinacao");
  // An empty slot: a new dose of that vaccine and dose, as two numbers (62: triple viral, 2nd).
  c->Post("dbgCarteira", "cellclick", {{"row", 1}, {"col", 5}});
  c->DblClick("dbgCarteira");
  ASSERT_EQ(c->TopForm(), "frmControle_Vacinacao");
  EXPECT_EQ(c->Text("dbeCD_VACINA"), "6");
  EXPECT_EQ(c->Text("dblDOSE"), "2ª DOSE");
  c->Click("btnCancelar");
  test::FechaMensagens(*c);
  EXPECT_EQ(c->TopForm(), "frmCarteirinha_Vacinacao");
}

TEST(CarteirasVacinacao, VaccinesOfAPatient) {
  test::Modulo m;
  TestClock relogio(DiaDoDemoCarteira(m));
  auto c = test::SessaoNaUnidade(m, "2");
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  auto abre = [&](TValoresTela v) {
    c->Run([&, v] {
      TPedidoTela p{"", "frmVacina_Paciente", 0};
      p.Valores = v;
      AbreTela(std::move(p));
    });
  };
  // Without a patient the search opens by itself.
  abre({});
  ASSERT_EQ(c->TopForm(), "frmVacina_Paciente");
  c->Post("tmVazio", "timer", Json::object());
  EXPECT_EQ(c->TopForm(), "frmPesq_Paciente");
  c->Click("btncancel");
  ASSERT_EQ(c->TopForm(), "frmVacina_Paciente");
  c->Click("btnCancelar");

  abre({{"vNMatricula", Variant(6290)}});
  ASSERT_EQ(c->TopForm(), "frmVacina_Paciente");
  EXPECT_TRUE(c->Visible("btnNovaAplicacao"));
  ASSERT_EQ(c->RowCount("dbgVacinas"), 4);
  int penta = -1, menc = -1;
  for (int i = 0; i < 4; ++i) {
    if (c->Cell("dbgVacinas", i, "CD_VACINA") == "4") penta = i;
    if (c->Cell("dbgVacinas", i, "CD_VACINA") == "5") menc = i;
  }
  c->SelectRow("dbgVacinas", penta);
  ASSERT_EQ(c->RowCount("dbgDoses"), 3);
  EXPECT_EQ(c->CellRaw("dbgDoses", 0, 0).value("pic", false), true);
  // An applied dose does nothing; the scheduled third is applied (30).
  c->SelectRow("dbgDoses", 0);
  c->DblClick("dbgDoses");
  EXPECT_EQ(c->TopForm(), "frmVacina_Paciente");
  c->SelectRow("dbgDoses", 2);
  c->DblClick("dbgDoses");
  ASSERT_EQ(c->TopForm(), "frmControle_Vacinacao");
  EXPECT_TRUE(c->Checked("dbxFLG_OK"));
  c->Click("btnCancelar");
  test::FechaMensagens(*c);
  ASSERT_EQ(c->TopForm(), "frmVacina_Paciente");
  // A dose without flag counts as scheduled.
  c->SelectRow("dbgVacinas", menc);
  ASSERT_EQ(c->RowCount("dbgDoses"), 1);
  c->DblClick("dbgDoses");
  EXPECT_EQ(c->TopForm(), "frmControle_Vacinacao");
  c->Click("btnCancelar");
  test::FechaMensagens(*c);
  c->Click("btnCancelar");

  // From the control screen the two buttons are hidden.
  abre({{"vNMatricula", Variant(6290)}, {"vControle_Vacinacao", Variant("S")}});
  EXPECT_FALSE(c->Visible("btnNovaAplicacao"));
  EXPECT_FALSE(c->Visible("btnNovoAgendamento"));
  c->Click("btnCancelar");

  // Opened by the control screen's "Vacinas", a scheduled dose is applied there, not
  // by a second control screen over the first: the double click leaves it alone.
  c->Run([] { MainForm().aclMenu.Find("Ate_Controle_Vacinacao")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmControle_Vacinacao");
  c->Type("edData1", "");
  c->Type("edData2", "");
  c->Type("edPaciente", "6290");
  c->Click("btnPesquisa");
  ASSERT_GT(c->RowCount("dbgLista"), 0);
  c->Click("btnVacinas");
  ASSERT_EQ(c->TopForm(), "frmVacina_Paciente");
  EXPECT_FALSE(c->Visible("lblDuplo"));
  c->SelectRow("dbgVacinas", penta);
  c->SelectRow("dbgDoses", 2);
  c->DblClick("dbgDoses");
  EXPECT_FALSE(c->HasMessage()) << c->MessageText();
  EXPECT_EQ(c->TopForm(), "frmVacina_Paciente");
  c->Click("btnCancelar");
  EXPECT_EQ(c->TopForm(), "frmControle_Vacinacao");
}
