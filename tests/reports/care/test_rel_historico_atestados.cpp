// The certificate history over sheets of March 2025 written by the test: the windows of
// dates and times (a shift across days, one day, a week, blank times), the kinds as one
// OR group, the professional of the certificate else of its sheet, the unit, the titles
// and the print grouped by professional.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "reports/care/f_rel_historico_atestados.h"
#include "support/expressao.h"

using namespace vel;

namespace {

// Types and professionals go into the INSERT as raw SQL, so tipo and medico carry their own quotes
// and medico can be NULL. The other text fields hold bare text and get their quotes in the
// constructor.
struct Atestado {
  int unidade, ficha;
  const char *data, *hora, *medicoFicha, *tipo, *medico;
};

// 9603's certificate has no professional of its own: it is the sheet's (0000002).
const Atestado kAtestados[] = {
    {1, 9601, "2025-03-10", "07:59:59", "0000001", "'C'", "NULL"},
    {1, 9602, "2025-03-10", "08:00:00", "0000001", "'A'", "'0000002'"},
    {1, 9603, "2025-03-10", "18:30:00", "0000002", "'P'", "NULL"},
    {1, 9604, "2025-03-11", "03:00:00", "0000001", "'L'", "'0000001'"},
    {1, 9605, "2025-03-11", "06:00:00", "0000001", "'C'", "'0000001'"},
    {1, 9606, "2025-03-11", "06:01:00", "0000001", "'C'", "'0000001'"},
    {1, 9607, "2025-03-12", "12:00:00", "0000001", "'A'", "'0000001'"},
    {1, 9608, "2025-03-12", "12:00:01", "0000001", "'X'", "'0000001'"},
    {1, 9609, "2025-03-14", "10:00:00", "0000001", "'C'", "'0000001'"},
    {2, 9610, "2025-03-11", "10:00:00", "0000001", "'C'", "'0000001'"},
};

// Members are destroyed in reverse order, so the client c goes before the database module m and
// the clock it was set up after. The pointer f is filled only once the form has been opened.
struct SessaoAtestados {
  TestClock relogio{EncodeDate(2025, 4, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Historico_Atestados* f = nullptr;
  const std::string p = "frmRel_Historico_Atestados.";
  SessaoAtestados() {
    // March 2025 is emptied of sheets and the certificate table is cleared whole, so the lists
    // expected below can hold nothing but the rows of kAtestados.
    test::Executa(m.dbs.main, "DELETE FROM FICHAATENDIMENTO WHERE DATA BETWEEN '2025-03-01' AND '2025-03-31'");
    test::Executa(m.dbs.main, "DELETE FROM FICHAATENDIMENTO_ATESTADO");
    // The sheet number doubles as the certificate number. Every sheet belongs to patient 6, which
    // the patient filter test relies on.
    for (const Atestado& a : kAtestados) {
      const std::string u = std::to_string(a.unidade), n = std::to_string(a.ficha);
      test::Executa(m.dbs.main,
                    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO) VALUES (" + u +
                        ", " + n + ", '" + a.data + "', '" + a.hora + "', 6, '" + a.medicoFicha + "')");
      test::Executa(m.dbs.main,
                    "INSERT INTO FICHAATENDIMENTO_ATESTADO (CD_UNIDADE, NFICHA, CD_ATESTADO, FLG_TIPO, CD_CID, QT_DIAS, "
                    "CD_MEDICO) VALUES (" +
                        u + ", " + n + ", " + n + ", " + a.tipo + ", 'I10', 2, " + a.medico + ")");
    }
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_Historico_Atestados", 0}); });
    c->Run([&] { f = &frmRel_Historico_Atestados(); });
  }
  // Reads the text before closing the message; an empty string means none was showing.
  std::string Msg() {
    std::string t = c->HasMessage() ? c->MessageText() : std::string();
    test::FechaMensagens(*c);
    return t;
  }
  void Janela(const char* d1, const char* h1, const char* d2, const char* h2) {
    c->Type(p + "edData1", d1);
    c->Type(p + "edHora1", h1);
    c->Type(p + "edData2", d2);
    c->Type(p + "edHora2", h2);
  }
  // The sheets listed, by number, and the kind of the last one.
  std::string Fichas(std::string* tipos = nullptr) {
    std::vector<std::string> r;
    c->Run([&] {
      // Tag is 1 only while the handler runs, and the loop below then reads the rows from cdsRel
      // itself. It goes back to 0 before any later click on btnImprimir.
      f->cdsRel.Tag = 1;
      f->btnImprimirClick();
      f->cdsRel.Tag = 0;
      // A refused period ends here with an empty list, the same result as a period without rows;
      // the tests tell them apart with Msg().
      if (!f->cdsRel.Active()) return;
      for (f->cdsRel.First(); !f->cdsRel.Eof(); f->cdsRel.Next()) {
        r.push_back(f->cdsRel.FieldByName("NFICHA").AsString());
        // Appends a pair such as "9608=Livre " for each row, in the dataset's order, without
        // clearing the string first.
        if (tipos)
          *tipos += f->cdsRel.FieldByName("NFICHA").AsString() + "=" + f->cdsRel.FieldByName("TIPO").AsString() + " ";
      }
      f->cdsRel.Close();
    });
    // Sorting as text is enough because all the numbers have four digits; the report's own order
    // is therefore not checked.
    std::sort(r.begin(), r.end());
    std::string s;
    for (const std::string& x : r) s += (s.empty() ? "" : " ") + x;
    return s;
  }
};

}  // namespace

TEST(RelHistoricoAtestados, TheWindowsOfDatesAndTimes) {
  SessaoAtestados s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Historico_Atestados");
  EXPECT_EQ(c.Text(s.p + "cbUnidade"), "Atual");
  struct Caso {
    const char *d1, *h1, *d2, *h2, *fichas;
  };
  // The times bound only the two ends of the period, both inclusive. In the first case 9601
  // (07:59:59) is out and 9602 (08:00:00) is in, 9604 stays although 03:00 is before 08:00, and
  // 9607 (12:00:00) is the last. In the third, 9605 at 06:00:00 is in and 9606 at 06:01:00 is out.
  // Blank times take the whole day.
  for (const Caso& k : std::vector<Caso>{
           {"2025-03-10", "08:00", "2025-03-12", "12:00", "9602 9603 9604 9605 9606 9607"},
           {"2025-03-10", "08:00", "2025-03-10", "18:00", "9602"},
           {"2025-03-10", "18:00", "2025-03-11", "06:00", "9603 9604 9605"},
           {"2025-03-10", "09:00", "2025-03-16", "09:00", "9603 9604 9605 9606 9607 9609"},
           {"2025-03-10", "", "2025-03-10", "", "9601 9602 9603"},
       }) {
    s.Janela(k.d1, k.h1, k.d2, k.h2);
    EXPECT_EQ(s.Fichas(), k.fichas) << k.d1 << " " << k.h1 << " - " << k.d2 << " " << k.h2;
  }
  s.Janela("2025-03-10", "25:99", "2025-03-10", "");
  EXPECT_EQ(s.Fichas(), "");
  EXPECT_EQ(s.Msg(), "'25:99' não é uma hora válida");
  s.Janela("2025-03-12", "", "2025-03-10", "");
  EXPECT_EQ(s.Fichas(), "");
  EXPECT_EQ(s.Msg(), "A data final deve ser maior ou igual à inicial!");
}

TEST(RelHistoricoAtestados, KindsProfessionalAndUnit) {
  SessaoAtestados s;
  TestClient& c = *s.c;
  s.Janela("2025-03-10", "", "2025-03-14", "");
  // Every box ticked: the four kinds, not the unknown 'X'.
  EXPECT_EQ(s.Fichas(), "9601 9602 9603 9604 9605 9606 9607 9609");
  // With no box ticked the kind is not filtered at all, so 9608 appears, and its unknown 'X' is
  // shown as "Livre".
  for (const char* b : {"chComparecimento", "chAfastamento", "chAcompanhante", "chLivre"}) c.Check(s.p + b, false);
  std::string tipos;
  EXPECT_EQ(s.Fichas(&tipos), "9601 9602 9603 9604 9605 9606 9607 9608 9609");
  EXPECT_NE(tipos.find("9608=Livre"), std::string::npos) << tipos;
  // The box filters by the stored kind, not by the text shown: 9608 is left out here.
  c.Check(s.p + "chLivre", true);
  EXPECT_EQ(s.Fichas(), "9604");
  c.Check(s.p + "chAcompanhante", true);
  EXPECT_EQ(s.Fichas(), "9603 9604");
  c.Check(s.p + "chComparecimento", true);
  c.Check(s.p + "chAfastamento", true);

  // The certificate's professional, else its sheet's.
  c.Type(s.p + "edProfissional", "0000002");
  c.Post(s.p + "edProfissional", "exit", nlohmann::json::object());
  // 9602 matches by its own professional although its sheet has 0000001; 9603 has none and matches
  // through its sheet.
  EXPECT_EQ(s.Fichas(), "9602 9603");
  c.Type(s.p + "edProfissional", "");
  c.Type(s.p + "edPaciente", "7");
  EXPECT_EQ(s.Fichas(), "");
  c.Type(s.p + "edPaciente", "");
  // Consolidating the units adds 9610, the only sheet of unit 2.
  c.Choose(s.p + "cbUnidade", "Consolidado");
  EXPECT_EQ(s.Fichas(), "9601 9602 9603 9604 9605 9606 9607 9609 9610");
}

TEST(RelHistoricoAtestados, TitlesAndThePrintByProfessional) {
  SessaoAtestados s;
  TestClient& c = *s.c;
  s.Janela("2025-04-01", "", "2025-04-01", "");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Nada a imprimir");
  // On this day 0000001 has only 9601 and 0000002 has 9602 and 9603, hence the totals of 1 and 2
  // below.
  s.Janela("2025-03-10", "", "2025-03-10", "");
  c.Click(s.p + "btnImprimir");
  std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Dia: 10/03/2025 das +00:00:00 às 23:59:59")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Profissional: +0000001 +MARINA ALVES PEREIRA")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Profissional: +0000002 +JOSÉ ROBERTO NUNES")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "6 +MARIA DA CONCEIÇÃO SOUZA +I10 +10/03/2025 +2 +Comparecimento")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total de Atestados: +1")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total de Atestados: +2")) << pdf;
  s.Janela("2025-03-10", "18:00", "2025-03-11", "06:00");
  c.Click(s.p + "btnImprimir");
  pdf = test::TextoUltimaImpressao(c);
  EXPECT_NE(pdf.find("Período: 10/03/2025 18:00:00 - até 11/03/2025 06:00:00"), std::string::npos) << pdf;
}
