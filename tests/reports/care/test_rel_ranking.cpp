// The attendance ranking over sheets of June 2019 written by the test: patient 9801
// with 21 sheets of specialty Z01 at unit 1, 9802 with 20 of Z02 and one absence at
// unit 1, 9803 with 3 of Z03 at unit 2; 35 diagnoses recorded on 9801's first sheet,
// the first of them on his second too.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "reports/care/f_rel_ranking_atendimentos.h"
#include "support/expressao.h"

using namespace vel;

namespace {

// Prefix of the form's control names, joined to a field or button name for calls on the client.
const std::string FR = "frmRel_Ranking_Velantrio.";

std::vector<std::string> FixtureRanking() {
  std::vector<std::string> v = {
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME) VALUES (9801, 'PACIENTE VINTE E UM')",
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME) VALUES (9802, 'PACIENTE VINTE')",
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME) VALUES (9803, 'PACIENTE TRES')",
  };
  // The counter is raised before use, so the first sheet is 98001. The diagnosis rows below name
  // 98001 and 98002 outright, so 9801's sheets must be written first and this start must not move.
  int n = 98000;
  // Appends one sheet to v and takes the next number from n, both held by reference. The day is
  // padded by hand, 5 giving '2019-06-05', and an absence is a sheet whose CD_MOTIVO_FALTA is 1
  // instead of NULL.
  auto ficha = [&](int unidade, int paciente, const char* espec, int dia, bool falta) {
    v.push_back(
        "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_ESPEC, CD_MEDICO, CD_MOTIVO_FALTA) "
        "VALUES (" +
        std::to_string(unidade) + ", " + std::to_string(++n) + ", '2019-06-" + (dia < 10 ? "0" : "") + std::to_string(dia) +
        "', " + std::to_string(paciente) + ", '" + espec + "', '0000001', " + (falta ? "1" : "NULL") + ")");
  };
  for (int i = 0; i < 21; ++i) ficha(1, 9801, "Z01", 1 + i % 28, false);
  for (int i = 0; i < 20; ++i) ficha(1, 9802, "Z02", 1 + i % 28, false);
  ficha(1, 9802, "Z02", 25, true);
  for (int i = 0; i < 3; ++i) ficha(2, 9803, "Z03", 2 + i, false);
  // Codes Q8000 to Q8034, the padding keeping them all at five characters.
  for (int i = 0; i < 35; ++i)
    v.push_back("INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 98001, 'Q8" +
                std::string(i < 10 ? "00" : "0") + std::to_string(i) + "')");
  // Raises Q8000 to two, so one code leads the ranking and the 35 codes add up to 36 diagnoses.
  v.push_back("INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 98002, 'Q8000')");
  return v;
}

// The clock comes first among the members, so it exists before the module and the session and is
// destroyed after them. f is not owned; Abre sets it.
struct SessaoRanking {
  TestClock relogio{EncodeDate(2019, 7, 10) + EncodeTime(9, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Ranking_Velantrio* f = nullptr;
  explicit SessaoRanking(std::vector<std::string> extra = {}) {
    for (const std::string& sql : FixtureRanking()) test::Executa(m.dbs.main, sql);
    for (const std::string& sql : extra) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    Abre();
  }
  // Opens the form and types a period that holds every sheet of the fixture. It can be called
  // again after the form is closed, and fetches f anew so that no pointer to the earlier form is
  // used.
  void Abre() {
    c->Run([] { AbreTela({"", "frmRel_Ranking_Velantrio", 0}); });
    c->Run([&] { f = &frmRel_Ranking_Velantrio(); });
    c->Type(FR + "edData1", "2019-06-01");
    c->Type(FR + "edData2", "2019-06-30");
  }
  // The text is read before the messages are closed; without a message the result is empty.
  std::string Msg() {
    std::string t = c->HasMessage() ? c->MessageText() : std::string();
    test::FechaMensagens(*c);
    return t;
  }
  // Sets the limit on the control itself, since edQTD is not visible on the form and a user could
  // not type in it.
  void Limite(const char* n) {
    c->Run([&] { f->edQTD.SetText(n); });
  }
  // Prints; "msg:" and the message, else the ranked rows as "code:qty".
  std::string Imprime() {
    c->Click(FR + "btnImprimir");
    if (c->HasMessage()) return "msg:" + Msg();
    std::string r;
    c->Run([&] {
      for (f->cdsRel.First(); !f->cdsRel.Eof(); f->cdsRel.Next())
        r += (r.empty() ? "" : " ") + f->cdsRel.FieldByName("CODIGO").AsString() + ":" +
             f->cdsRel.FieldByName("QTD").AsString();
      // The loop leaves the cursor at the end, so it goes back to the first row.
      f->cdsRel.First();
    });
    return r;
  }
  // Gives -1 for a closed chart dataset, so that 0 can only mean an open one without rows.
  int Fatias() {
    int n = 0;
    c->Run([&] { n = f->cdsGraf.Active() ? f->cdsGraf.RecordCount() : -1; });
    return n;
  }
};

}  // namespace

TEST(RelRanking, ThresholdAbsencesSpecialtiesAndUnits) {
  SessaoRanking s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Ranking_Velantrio");
  EXPECT_EQ(c.Text(FR + "cbRelatorio"), "1) Fichas por Paciente");
  EXPECT_FALSE(c.Visible(FR + "edQTD"));
  EXPECT_TRUE(c.Visible(FR + "lblEspecialidade"));
  // 21 sheets are above the threshold of 20, 20 are not (the absence is no sheet).
  EXPECT_EQ(s.Imprime(), "9801:21");
  (void)test::TextoUltimaImpressao(c);
  // With the limit at 0 the patients with 20 and 3 sheets come in too; 9803 also needs both units,
  // its sheets being at unit 2.
  s.Limite("0");
  c.Choose(FR + "cbUnidade", "Consolidado");
  EXPECT_EQ(s.Imprime(), "9801:21 9802:20 9803:3");
  (void)test::TextoUltimaImpressao(c);
  c.Choose(FR + "cbUnidade", "Unidade Atual");
  EXPECT_EQ(s.Imprime(), "9801:21 9802:20");
  (void)test::TextoUltimaImpressao(c);
  // The specialty list: each code trimmed and bound; a text that is no code is named.
  c.Choose(FR + "cbUnidade", "Consolidado");
  c.Type(FR + "edEspecialidade", " Z02 , Z03");
  EXPECT_EQ(s.Imprime(), "9802:20 9803:3");
  (void)test::TextoUltimaImpressao(c);
  // The comma splits the text in two: Z02 passes, and only the second piece is named in the
  // message.
  c.Type(FR + "edEspecialidade", "Z02,Z03') OR (1=1");
  EXPECT_EQ(s.Imprime(), "msg:Código inválido: Z03') OR (1=1");
  // The other rankings hide the specialties and ignore them.
  c.Choose(FR + "cbRelatorio", "2) Fichas por Profissional");
  EXPECT_FALSE(c.Visible(FR + "edEspecialidade"));
  EXPECT_FALSE(c.Visible(FR + "lblEspecialidade"));
  // 21 + 20 + 3 sheets, all under one professional, without the absence. The refused text is still
  // in the hidden specialty field and raises no message here.
  EXPECT_EQ(s.Imprime(), "0000001:44");
  (void)test::TextoUltimaImpressao(c);
  // An empty period and an inverted one.
  c.Type(FR + "edData1", "2019-05-01");
  c.Type(FR + "edData2", "2019-05-31");
  EXPECT_EQ(s.Imprime(), "msg:Nada a Imprimir no Período Informado!");
  c.Type(FR + "edData1", "2019-06-30");
  c.Type(FR + "edData2", "2019-06-01");
  EXPECT_EQ(s.Imprime(), "msg:A data final deve ser maior ou igual à inicial!");
}

TEST(RelRanking, ThirtyFiveDiagnosesGiveTwentySlicesAndThePrint) {
  SessaoRanking s;
  TestClient& c = *s.c;
  s.Limite("0");
  c.Choose(FR + "cbRelatorio", "4) CIDs Diagnosticados");
  c.Choose(FR + "cbUnidade", "Consolidado");
  const std::string r = s.Imprime();
  // Two whole rows of eight characters and the start of a third: the code counted twice leads, and
  // the first of those counted once follows.
  EXPECT_EQ(r.substr(0, 20), "Q8000:2 Q8001:1 Q800") << r;
  // Each row holds one colon, so this counts the rows: all 35 are ranked, though the chart takes
  // 20.
  EXPECT_EQ(std::count(r.begin(), r.end(), ':'), 35) << r;
  EXPECT_EQ(s.Fatias(), 20);
  const std::string pdf = test::TextoUltimaImpressao(c);
  // The 9,5% is a share of the slices and not of the period: the 20 slices hold 2 + 19 = 21
  // diagnoses and 2/21 is 9.5%, while 2/36 would be 5.6%.
  for (const char* want :
       {"TODAS AS UNIDADES", "RANKING DE CIDs DIAGNOSTICADOS", "C.I.D.", "Posição", "Quantidade", "01/06/2019", "30/06/2019",
        "1º", "35º", "Total no período:", "Gráfico Demonstrativo das 20 Primeiras Posições no Ranking", "Q8000: 9,5%"})
    EXPECT_NE(pdf.find(want), std::string::npos) << want << "\n" << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total no período:\\s+36")) << pdf;
  // Without the chart no slices and no chart; the form opened again prints as before.
  c.Check(FR + "cbGrafico", false);
  s.Imprime();
  // 0 and not -1: the chart dataset is open but empty.
  EXPECT_EQ(s.Fatias(), 0);
  EXPECT_EQ(test::TextoUltimaImpressao(c).find("Gráfico Demonstrativo"), std::string::npos);
  c.Click(FR + "btnCancelar");
  s.Abre();
  c.Check(FR + "cbGrafico", true);
  c.Choose(FR + "cbRelatorio", "4) CIDs Diagnosticados");
  c.Choose(FR + "cbUnidade", "Consolidado");
  // Has to follow Abre, as it writes through the f fetched there.
  s.Limite("0");
  s.Imprime();
  EXPECT_EQ(s.Fatias(), 20);
  EXPECT_NE(test::TextoUltimaImpressao(c).find("Gráfico Demonstrativo"), std::string::npos);
}
