// The administration schedule prints: the consultation's print module as a user reads
// its PDF (all, services only, the filter kept), the sheet form's two prints, and the
// report dialog's rows by period, type, state, professional and the selected row, its
// orders, STATUS and the day's doses on one line, with its refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "data/u_faixa_texto.h"
#include "documents/administration/f_prescricao_imprimir.h"
#include "documents/administration/u_dm_prescricao.h"
#include "documents/administration/u_dm_prescricao_ficha.h"
#include "frame/sessao_faixa.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "model/model_teste.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_cronograma.h"
#include "platform/core/clock.h"
#include "platform/ui/session.h"
#include "reports/framework/f_impressao.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;

namespace {

// Reads the output of pdftotext through a pipe that pclose ends. Its errors are discarded, so a
// missing tool or an unreadable file gives an empty text, and the checks for expected words then
// fail. The path goes between single quotes and must not contain one.
std::string TextoPdf(const std::string& pdf) {
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r"), pclose);
  std::string out;
  char buf[4096];
  size_t n;
  while (p && (n = fread(buf, 1, sizeof buf, p.get())) > 0) out.append(buf, n);
  return out;
}

// Must run inside the client's Run, as it walks the forms of Session::Current(). With several
// visible viewers the last one in the component list wins; with none the result is null.
TfrmImpressao* ViewerAberto() {
  TfrmImpressao* v = nullptr;
  for (TComponent* c : Session::Current().Root().Components())
    if (auto* f = dynamic_cast<TfrmImpressao*>(c); f && f->Visible()) v = f;
  return v;
}

// Sheet 9831 of João (patient 1): 9811 paracetamol 3 x 24 h from 10/05 07:00 (given,
// pending, suspended) by 0000001; 9812 a blood count on 11/05 23:00 by nobody; 9813
// ibuprofen conditional on 12/05 (pending, no planned moment).
struct Impressao {
  // The issue time in the printout, 12/05/2026 19:00, comes from this clock.
  TestClock relogio{EncodeDate(2026, 5, 12) + EncodeTime(19, 0, 0)};
  Modulo m;
  std::unique_ptr<TestClient> c = SessaoNaUnidade(m);
  std::string u;
  Impressao() {
    c->Run([&] { u = dm().cdsUA.FieldByName("CD_UNIDADE").AsString(); });
    // Parents come first: the sheet, its items, then their doses. FLG_OK is 'S' for a given dose,
    // 'X' for a suspended one and null for a pending one. Dose 5106 puts a second time, 19:00, on
    // 10/05 for item 9811, which the one-line list of a day's doses needs.
    const std::vector<std::string> linhas = {
        "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO) VALUES (" + u +
            ", 9831, '2026-05-10', '06:30', 1, '001', '0000001')",
        "INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, CD_UNIDADE, NFICHA, FLG_TIPO, "
        "CADPRO, QUAN_DOSE, UNIDADE, REPETIR, INTERVALO, TIPO_INTERVALO, CD_MEDICO, DT_PRESCRICAO, HR_PRESCRICAO) VALUES "
        "(9811, 700, " +
            u + ", 9831, 'M', '001.002.001', 1, 'CP', 3, 24, 'H', '0000001', '2026-05-10', '06:50')",
        "INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, CD_UNIDADE, NFICHA, FLG_TIPO, "
        "CD_SERVICO, QUAN_DOSE, REPETIR, TIPO_INTERVALO, DT_PRESCRICAO, HR_PRESCRICAO) VALUES (9812, 700, " +
            u + ", 9831, 'S', 1, 1, 1, 'H', '2026-05-09', '23:10')",
        "INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, CD_UNIDADE, NFICHA, FLG_TIPO, CADPRO, QUAN_DOSE, "
        "REPETIR, TIPO_INTERVALO, CD_MEDICO, DT_PRESCRICAO, HR_PRESCRICAO) VALUES (9813, " +
            u + ", 9831, 'M', '001.002.002', 1, 1, 'H', '0000001', '2026-05-12', '08:00')",
        "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, DATA, HORA, CADPRO, "
        "QUAN_DOSE, UNIDADE, FLG_OK, OBSERVACAO) VALUES (5101, 9811, 700, '2026-05-10', '07:00', '001.002.001', 1, "
        "'CP', 'S', 'APOS O CAFE')",
        "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, DATA, HORA, CADPRO, "
        "QUAN_DOSE, UNIDADE) VALUES (5102, 9811, 700, '2026-05-11', '07:00', '001.002.001', 1, 'CP')",
        "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, DATA, HORA, CADPRO, "
        "QUAN_DOSE, UNIDADE, FLG_OK) VALUES (5103, 9811, 700, '2026-05-12', '07:00', '001.002.001', 1, 'CP', 'X')",
        "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, DATA, HORA, "
        "CD_SERVICO, QUAN_DOSE) VALUES (5104, 9812, 700, '2026-05-11', '23:00', 1, 1)",
        "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CADPRO, QUAN_DOSE, "
        "FLG_CONDICIONAL, CONDICAO) VALUES (5105, 9813, '2026-05-12', '00:00', '001.002.002', 1, 'S', 'SE DOR')",
        "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, DATA, HORA, CADPRO, "
        "QUAN_DOSE, UNIDADE) VALUES (5106, 9811, 700, '2026-05-10', '19:00', '001.002.001', 1, 'CP')",
    };
    for (const std::string& l : linhas) Executa(m.dbs.main, l);
  }
  // The PDF the viewer shows, as text; the viewer is closed.
  std::string Visto() {
    // The path is copied out while the viewer is still open, and the file is read after it closes.
    // Without a viewer the result is an empty text.
    std::string arquivo;
    c->Run([&] {
      if (TfrmImpressao* v = ViewerAberto()) arquivo = v->Arquivo;
    });
    if (c->TopForm() == "frmImpressao") c->Click("frmImpressao.btnSair");
    return arquivo.empty() ? std::string() : TextoPdf(arquivo);
  }
  // The dialog's rows for the choices set by `escolhe`, as ID_CRONOGRAMA in the result's order.
  std::vector<std::string> Linhas(const std::function<void(TfrmPrescricao_Imprimir&)>& escolhe,
                                  const std::vector<std::string>& colunas = {"ID_PRESCRICAO_GRUPO"}) {
    std::vector<std::string> r;
    // Each call first puts the dialog's choices back to blank, so that one case's filters don't
    // leak into the next; escolhe then sets only what its case is about. A blank date is 0 and a
    // blank time -1.
    c->Run([&] {
      TfrmPrescricao_Imprimir& f = frmPrescricao_Imprimir();
      f.Nficha = 9831;
      f.edData1.SetDate(0);
      f.edData2.SetDate(0);
      f.edHora1.SetTime(-1);
      f.edHora2.SetTime(-1);
      f.chSelecionada.SetChecked(false);
      for (TComboBox* cb : {&f.cbOrdem, &f.cbTipo, &f.cbSituacao}) cb->SetItemIndex(0);
      f.edCD_MEDICO.SetText("");
      escolhe(f);
      const TConsultaPrescricaoImprimir q = f.Consulta();
      // A dialog that builds no query gives an empty list, which looks the same as a query that
      // found no rows.
      if (q.SQL.empty()) return;
      Tdm& d = dm();
      d.cdsGet_Data.Close();
      d.cdsGet_Data.SetCommandText(q.SQL);
      for (const auto& [nome, valor] : q.Parametros) d.cdsGet_Data.Params.ParamByName(nome).SetValue(valor);
      TClientDataSet l(nullptr, "l");
      // The rows are copied to a local dataset so that the shared cdsGet_Data can be closed at
      // once.
      d.cdsGet_Data.OpenSetDataTo(l);
      d.cdsGet_Data.Close();
      r = test::Linhas(l, colunas);
    });
    return r;
  }
};

// Lets the filter cases compare which rows came back, whatever their order. The expected lists
// must be written in sorted order.
std::vector<std::string> Ordenadas(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

}  // namespace

TEST(ImpressaoPrescricao, TheConsultationPrintReadsAsItsDesignAndKeepsItsFilter) {
  Impressao k;
  // A null filtro leaves Filtro as the previous print set it, while "" clears it. DiretoImpressora
  // must be false for the print to open the viewer that Visto reads.
  auto imprime = [&](const char* filtro) {
    k.c->Run([&] {
      TdmiPrescricao& d = dmiPrescricao();
      d.Ficha = 9831;
      if (filtro) d.Filtro = filtro;
      d.DiretoImpressora = false;
      d.Imprimir();
    });
    return k.Visto();
  };
  const std::string todos = imprime("");
  for (const char* s :
       {"CRONOGRAMA", "Nº Ficha:", "9831", "JOÃO BATISTA DOS SANTOS", "PARACETAMOL 500 MG", "HEMOGRAMA COMPLETO",
        "IBUPROFENO 600 MG", "MARINA ALVES PEREIRA", "Profissional que prescreveu", "Emitido em 12/05/2026 19:00"})
    EXPECT_NE(todos.find(s), std::string::npos) << s << "\n" << todos;
  const std::string servicos = imprime("S");
  EXPECT_NE(servicos.find("HEMOGRAMA COMPLETO"), std::string::npos) << servicos;
  // Absence is checked as well as presence, since an ignored filter would still print the blood
  // count.
  EXPECT_EQ(servicos.find("PARACETAMOL"), std::string::npos) << servicos;
  // The filter stays until the caller changes it.
  EXPECT_EQ(imprime(nullptr).find("PARACETAMOL"), std::string::npos);
  EXPECT_NE(imprime("M").find("PARACETAMOL"), std::string::npos);
}

TEST(ImpressaoPrescricao, TheSheetFormPrintsItsScheduleAndItsHistory) {
  Impressao k;
  for (const char* aba : {"tsCronograma", "tsHistorico"}) {
    k.c->Run([&] {
      TdmiPrescricaoFicha& d = dmiPrescricaoFicha();
      Tdm& m = dm();
      // All three datasets are filled through the one cdsGet_Data, so it is closed and given its
      // new SQL before each use. Every query passed here must have both the CD_UNIDADE and NFICHA
      // parameters.
      auto abre = [&](TClientDataSet& cds, const std::string& sql) {
        m.cdsGet_Data.Close();
        m.cdsGet_Data.SetCommandText(sql);
        m.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetAsString(k.u);
        m.cdsGet_Data.Params.ParamByName("NFICHA").SetAsInteger(9831);
        cds.Close();
        m.cdsGet_Data.OpenSetDataTo(cds);
      };
      abre(d.cdsPos, TFichaatendimento.Get_SQL(18));
      abre(d.cdsImp, TFichaatendimento_cronograma.Get_SQL(27));
      abre(d.cdsLisPres, TFichaatendimento_cronograma.Get_SQL(3));
      // The name of the selected tab decides which of the two prints Imprimir makes.
      d.tabSelecionada = aba;
      d.Imprimir();
    });
    const std::string t = k.Visto();
    EXPECT_NE(t.find("JOÃO BATISTA DOS SANTOS"), std::string::npos) << aba << "\n" << t;
    if (std::string(aba) == "tsHistorico") {
      EXPECT_NE(t.find("PRESCRIÇÕES"), std::string::npos) << t;
      EXPECT_NE(t.find("MARINA ALVES PEREIRA prescreveu:"), std::string::npos) << t;
      // Group 700 holds items prescribed on 10/05 at 06:50 and on 09/05 at 23:10; the heading
      // carries the earlier one.
      EXPECT_NE(t.find("09/05/2026"), std::string::npos) << "the group's earliest moment\n" << t;
    } else {
      EXPECT_NE(t.find("CRONOGRAMA"), std::string::npos) << t;
      EXPECT_NE(t.find("HEMOGRAMA COMPLETO"), std::string::npos) << t;
    }
  }
}

TEST(ImpressaoPrescricao, TheDialogFiltersByPeriodTypeStateAndProfessionalWithBoundValues) {
  Impressao k;
  // Blank can't be 0, because 0 is midnight, a time a user may well choose.
  const TDateTime vazia = -1;
  auto d = [](int dia) { return EncodeDate(2026, 5, dia); };
  auto h = [](int hora) { return EncodeTime(hora, 0, 0); };
  struct Caso {
    const char* nome;
    std::function<void(TfrmPrescricao_Imprimir&)> escolhe;
    std::vector<std::string> ids;
  };
  auto periodo = [&](TDateTime d1, TDateTime h1, TDateTime d2, TDateTime h2) {
    // Captured by value: the returned function runs later, when the parameters of periodo are
    // gone.
    return [=](TfrmPrescricao_Imprimir& f) {
      f.edData1.SetDate(d1);
      f.edHora1.SetTime(h1);
      f.edData2.SetDate(d2);
      f.edHora2.SetTime(h2);
    };
  };
  const std::vector<std::string> colunas{"ID_PRESCRICAO", "DATA", "HORA"};
  // Shortens each row to the item, day and hour: a date 10/05/2026 at 19:00 for item 9811 becomes
  // "9811@10/05@19".
  auto id = [&](std::vector<std::string> linhas) {
    for (std::string& l : linhas)
      l = l.substr(0, l.find('|')) + "@" + l.substr(l.find('|') + 1, 5) + "@" + l.substr(l.rfind('|') + 1, 2);
    return Ordenadas(linhas);
  };
  // The times bound the period's two ends, not each day: from 10/05 08:00 to 12/05 18:00 the doses
  // of 11/05 at 07:00 and 23:00 count, and only 10/05 at 07:00 falls out. The professional's text
  // with quotes and OR is compared as one value, so it matches no code.
  const Caso casos[] = {
      {"10/05 08:00 to 12/05 18:00",
       periodo(d(10), h(8), d(12), h(18)),
       {"9811@10/05@19", "9811@11/05@07", "9811@12/05@07", "9812@11/05@23", "9813@12/05@00"}},
      {"10/05 to 11/05 with blank times: both days whole",
       periodo(d(10), vazia, d(11), vazia),
       {"9811@10/05@07", "9811@10/05@19", "9811@11/05@07", "9812@11/05@23"}},
      {"one day between 07:00 and 13:00", periodo(d(12), h(6), d(12), h(13)), {"9811@12/05@07"}},
      {"one day with blank times: the whole day", periodo(d(12), vazia, d(12), vazia), {"9811@12/05@07", "9813@12/05@00"}},
      {"services only", [](TfrmPrescricao_Imprimir& f) { f.cbTipo.SetItemIndex(2); }, {"9812@11/05@23"}},
      {"given only", [](TfrmPrescricao_Imprimir& f) { f.cbSituacao.SetItemIndex(2); }, {"9811@10/05@07"}},
      {"suspended only", [](TfrmPrescricao_Imprimir& f) { f.cbSituacao.SetItemIndex(3); }, {"9811@12/05@07"}},
      {"pending medicines",
       [](TfrmPrescricao_Imprimir& f) {
         // The two filters add up: pending alone would also list the blood count, and medicines
         // alone the given and suspended doses.
         f.cbSituacao.SetItemIndex(1);
         f.cbTipo.SetItemIndex(1);
       },
       {"9811@10/05@19", "9811@11/05@07", "9813@12/05@00"}},
      {"the professional", [](TfrmPrescricao_Imprimir& f) { f.edCD_MEDICO.SetText("0000001' OR '1'='1"); }, {}},
      {"only the selected row, whatever the rest",
       [&](TfrmPrescricao_Imprimir& f) {
         // These choices would shut dose 5102 out twice, being a medicine on 11/05. It is listed
         // all the same, so the selected row overrides the period and the type.
         periodo(d(12), h(6), d(12), h(13))(f);
         f.cbTipo.SetItemIndex(2);
         f.chSelecionada.SetChecked(true);
         f.Cronograma = 5102;
       },
       {"9811@11/05@07"}},
  };
  for (const Caso& c : casos) EXPECT_EQ(id(k.Linhas(c.escolhe, colunas)), c.ids) << c.nome;
  // The selected row lists every dose of its prescription that day; STATUS names the state.
  const auto linha = k.Linhas(
      [](TfrmPrescricao_Imprimir& f) {
        f.chSelecionada.SetChecked(true);
        f.Cronograma = 5101;
      },
      {"STATUS", "CRONOGRAMA_LINEAR", "DT_PRESCRICAO", "HR_PRESCRICAO", "DESCRICAO_OBSERVACAO"});
  ASSERT_EQ(linha.size(), 1u);
  // Doses 5101 and 5106 share the day, one marked [S] and the pending one with empty brackets. The
  // prescription moment is the group's earliest, 09/05 23:10, not the item's own 10/05 06:50.
  EXPECT_EQ(linha[0], "ADMINISTRADO|[S]: 07:00   []: 19:00|09/05/2026|23:10:00|PARACETAMOL 500 MG APOS O CAFE");
  // The orders: by prescription moment, by administration, linear.
  EXPECT_EQ(k.Linhas([](TfrmPrescricao_Imprimir& f) { f.cbOrdem.SetItemIndex(2); }, {"ID_CRONOGRAMA"}).front(), "5101");
  // Orders 2 and 3 run opposite ways over the administration moment: 5101 is the earliest dose,
  // 10/05 07:00, and 5103 the latest, 12/05 07:00. Order 1 starts with the item prescribed last,
  // 9813.
  EXPECT_EQ(k.Linhas([](TfrmPrescricao_Imprimir& f) { f.cbOrdem.SetItemIndex(3); }, {"ID_CRONOGRAMA"}).front(), "5103");
  EXPECT_EQ(k.Linhas([](TfrmPrescricao_Imprimir& f) { f.cbOrdem.SetItemIndex(1); }, {"ID_PRESCRICAO"}).front(), "9813");
  // On 11/05 the blood count at 23:00 comes before paracetamol at 07:00, because the text ranks
  // above the time. On 12/05 ibuprofen precedes paracetamol in the same way.
  EXPECT_EQ(k.Linhas([](TfrmPrescricao_Imprimir& f) { f.cbOrdem.SetItemIndex(5); }, {"ID_CRONOGRAMA"}),
            // day, then the text with its note (the bare name first), prescription, time
            (std::vector<std::string>{"5106", "5101", "5104", "5102", "5105", "5103"}));
}

// A professional code longer than its column is nobody's: the dialog lists nothing,
// where the engine stopped the list with its truncation error past the cast's 50
// characters.
TEST(ImpressaoPrescricao, AProfessionalPastItsColumnListsNothing) {
  Impressao k;
  test::ConfereTamanhoTexto(
      [&](const std::string& v) {
        // q lives outside the lambda because the query is built in the session but executed after
        // Run returns.
        TConsultaPrescricaoImprimir q;
        k.c->Run([&] {
          TfrmPrescricao_Imprimir& f = frmPrescricao_Imprimir();
          f.Nficha = 9831;
          f.chSelecionada.SetChecked(false);
          f.edCD_MEDICO.SetText(v);
          q = f.Consulta();
          // Cleared once the query is built, so the tried text doesn't stay in the dialog for the
          // next one.
          f.edCD_MEDICO.SetText("");
        });
        return test::Executa(*k.c, q.SQL, q.Parametros);
      },
      kTamMedico);
}

TEST(ImpressaoPrescricao, TheDialogTellsWhatItCannotPrint) {
  Impressao k;
  TestClient& c = *k.c;
  c.Run([] {
    TPedidoTela p{"", "frmPrescricao_Imprimir"};
    AbreTela(p.Com("NFICHA", Variant(9831)));
  });
  ASSERT_EQ(c.TopForm(), "frmPrescricao_Imprimir");
  c.Type("edCD_MEDICO", "9999999");
  // The lookup hangs on leaving the field, so the exit event is posted after typing. An unknown
  // code is wiped; a known one fills in the name.
  c.Post("edCD_MEDICO", "exit", Json::object());
  EXPECT_EQ(c.MessageText(), "Profissional não encontrado");
  FechaMensagens(c);
  EXPECT_EQ(c.Text("edCD_MEDICO"), "");
  c.Type("edCD_MEDICO", "0000001");
  c.Post("edCD_MEDICO", "exit", Json::object());
  EXPECT_EQ(c.Text("edMEDICO"), "MARINA ALVES PEREIRA");
  c.Type("edData1", "12/05/2026");
  c.Type("edData2", "10/05/2026");
  c.Click("btnImprimir");
  EXPECT_EQ(c.MessageText(), "O período informado é inválido: o fim é anterior ao início!");
  FechaMensagens(c);
  // A valid period with no dose in it: the query runs, finds nothing and gives a message instead
  // of an empty report.
  c.Type("edData1", "01/04/2026");
  c.Type("edData2", "02/04/2026");
  c.Click("btnImprimir");
  EXPECT_EQ(c.MessageText(), "Nada a Imprimir");
  FechaMensagens(c);
  // Only the end changes, so the period now runs from 01/04 to 30/05 and takes in all the
  // fixture's doses. The professional typed above is still in the field.
  c.Type("edData2", "30/05/2026");
  c.Click("btnImprimir");
  ASSERT_EQ(c.TopForm(), "frmImpressao");
  const std::string t = k.Visto();
  for (const char* s : {"RELATÓRIO DE PRESCRIÇÕES MÉDICAS", "PRESCRIÇÕES", "PARACETAMOL 500 MG APOS O CAFE", "ADMINISTRADO",
                        "SUSPENSO", "[S]: 07:00"})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
}
