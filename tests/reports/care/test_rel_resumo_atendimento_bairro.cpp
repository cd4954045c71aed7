// Attendances by municipality and district over sheets, production and other
// attendances of March 2025 written by the test: each filter on the three parts (the
// production's plan and risk its sheet's, a risk leaving other attendances out), the
// sheets-only window, the period checks, and the two prints.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "reports/care/f_rel_resumo_atendimento_bairro.h"
#include "support/expressao.h"

using namespace vel;

namespace {

// Ana (Serra do Vale, Centro, 05-0012-01), Beto (Monte Claro do Vale, São José), Caio
// (no municipality). Sheets 9801-9807 (9806 an absence, 9807 at unit 2), production
// 9901 on sheet 9803 and 9902 on none, other attendance 9951.
const char* const kLancamentos[] = {
    "DELETE FROM FICHAATENDIMENTO WHERE DATA BETWEEN '2025-03-01' AND '2025-03-31'",
    "DELETE FROM PRODUCAO WHERE DATA BETWEEN '2025-03-01' AND '2025-03-31'",
    "DELETE FROM SADT WHERE DATA BETWEEN '2025-03-01' AND '2025-03-31'",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO, CD_MUNICIPIO, CD_BAIRRO, SEGMENTO, "
    "AREA, MICROAREA) VALUES (9801, 'ANA DO CENTRO', 'F', '1980-01-01', 'ANADOSENTRO', '3199999', '00001', '05', '0012', "
    "'01')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO, CD_MUNICIPIO, CD_BAIRRO) "
    "VALUES (9802, 'BETO DE MONTE CLARO', 'M', '1970-01-01', 'BETODEMONTEKLARO', '3199998', '00002')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO) "
    "VALUES (9803, 'CAIO SEM MUNICIPIO', 'M', '1990-01-01', 'KAIOSENMUNISIPIO')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_RISCO, "
    "CD_CONVENIO, CD_CARATER_ATEND) VALUES (1, 9801, '2025-03-10', '08:00', 9801, '0000001', '001', 3, 1, '01')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_RISCO, "
    "CD_CONVENIO) VALUES (1, 9802, '2025-03-10', '07:59', 9802, '0000001', '001', 1, 2)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_RISCO, "
    "CD_CONVENIO, CD_CARATER_ATEND) VALUES (1, 9803, '2025-03-11', '15:00', 9801, '0000001', '001', 3, 1, '02')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC) "
    "VALUES (1, 9804, '2025-03-12', '12:00', 9803, '0000002', '002')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_RISCO) "
    "VALUES (1, 9805, '2025-03-12', '12:01', 9802, '0000002', '002', 3)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_MOTIVO_FALTA) "
    "VALUES (1, 9806, '2025-03-11', '10:00', 9801, '0000001', '001', 1)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC) "
    "VALUES (2, 9807, '2025-03-11', '10:00', 9801, '0000001', '001')",
    "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, CD_MEDICO, CD_ESPEC, NFICHA) "
    "VALUES (1, 9901, '2025-03-11', 9801, '0301010072', 2, '0000001', '001', 9803)",
    "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, CD_MEDICO, CD_ESPEC) "
    "VALUES (1, 9902, '2025-03-11', 9802, '0301010072', 1, '0000002', '002')",
    "INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_CONVENIO) "
    "VALUES (1, 9951, '2025-03-11', '09:00', 9803, '0000002', '002', 1)",
};

// Opens the form at unit 1 over the rows above, with the clock set in April, after the period
// tested. As members are built in order, the clock is there before the module and the client.
struct SessaoBairro {
  TestClock relogio{EncodeDate(2025, 4, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Resumo_Atendimento_Bairro* f = nullptr;
  const std::string p = "frmRel_Resumo_Atendimento_Bairro.";
  SessaoBairro() {
    // The list starts by deleting what March 2025 already held in the three tables, so the exact
    // lists and totals expected below depend on these rows alone.
    for (const char* sql : kLancamentos) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_Resumo_Atendimento_Bairro", 0}); });
    c->Run([&] { f = &frmRel_Resumo_Atendimento_Bairro(); });
    // 10 to 12 March takes in every row written, so a row missing from a result was left out by a
    // filter and not by the period.
    c->Type(p + "edData1", "2025-03-10");
    c->Type(p + "edData2", "2025-03-12");
  }
  std::string Msg() {
    std::string t = c->HasMessage() ? c->MessageText() : std::string();
    test::FechaMensagens(*c);
    return t;
  }
  // Types and then posts the exit event, because the padding of codes and the lookup that can
  // refuse them show their effect after the field is left.
  void Sai(const std::string& edit, const char* texto) {
    c->Type(p + edit, texto);
    c->Post(p + edit, "exit", nlohmann::json::object());
  }
  // Runs the print handler directly with Tag at 1, then reads the numbers of the rows it left in
  // cdsRel. A message raised on the way stays open for Msg. An empty result can mean no rows or a
  // refused print, so a caller expecting it should look at the message too.
  std::string Lancamentos() {
    std::vector<std::string> r;
    c->Run([&] {
      f->cdsRel.Tag = 1;
      f->btnImprimirClick();
      f->cdsRel.Tag = 0;
      // A refused print leaves the dataset closed; this return leaves only the lambda, and the
      // result is the empty string.
      if (!f->cdsRel.Active()) return;
      for (f->cdsRel.First(); !f->cdsRel.Eof(); f->cdsRel.Next()) r.push_back(f->cdsRel.FieldByName("NFICHA").AsString());
      // Closed after reading, so that rows of this call cannot be taken for those of a later one
      // that is refused.
      f->cdsRel.Close();
    });
    // Sorted so that the expected lists do not depend on the report's own order. The numbers all
    // have four digits, so text order is numeric order, and a row listed twice would still show
    // twice.
    std::sort(r.begin(), r.end());
    std::string s;
    for (const std::string& x : r) s += (s.empty() ? "" : " ") + x;
    return s;
  }
};

}  // namespace

TEST(RelResumoAtendimentoBairro, EachFilterOnTheThreeParts) {
  SessaoBairro s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Resumo_Atendimento_Bairro");
  EXPECT_EQ(c.Text(s.p + "cbUnidade"), "Atual");
  EXPECT_EQ(c.Text(s.p + "cbTipoRel"), "Sintético");
  EXPECT_EQ(c.Text(s.p + "cbOpcoes"), "Todos os Lançamentos");
  EXPECT_FALSE(c.Visible(s.p + "edHora1"));
  // Absences and unit 2 out; production and other attendances in.
  EXPECT_EQ(s.Lancamentos(), "9801 9802 9803 9804 9805 9901 9902 9951");

  struct Caso {
    const char *edit, *texto, *lancamentos;
  };
  // Each case sets one filter alone. Risk 3 is on sheets 9801, 9803 and 9805; production 9901
  // follows through its sheet 9803, while 9902 has no sheet to take a risk from. Caráter 02 gives
  // 9803 alone, without the production tied to it. Segment 5 and area 12 find Ana's rows, stored
  // as '05' and '0012', because leaving the field pads the code.
  for (const Caso& k : std::vector<Caso>{
           // A risk filters production by its sheet's and leaves other attendances out.
           {"edCD_RISCO", "3", "9801 9803 9805 9901"},
           // The plan: the sheet's, the production's sheet's, the other attendance's own.
           {"edCD_CONVENIO", "1", "9801 9803 9901 9951"},
           {"edCD_MUNICIPIO", "3199998", "9802 9805 9902"},
           {"edCD_BAIRRO", "00001", "9801 9803 9901"},
           {"edCD_CARATER", "02", "9803"},
           {"edCD_ESPEC", "002", "9804 9805 9902 9951"},
           {"edCD_MEDICO", "0000002", "9804 9805 9902 9951"},
           {"edSegmento", "5", "9801 9803 9901"},
           {"edArea", "12", "9801 9803 9901"},
       }) {
    s.Sai(k.edit, k.texto);
    EXPECT_EQ(s.Msg(), "") << k.edit;
    EXPECT_EQ(s.Lancamentos(), k.lancamentos) << k.edit << "=" << k.texto;
    // Emptied again, otherwise the next case would be narrowed by this filter as well.
    s.Sai(k.edit, "");
  }
  // The padding itself: two digits for the segment, four for the area.
  s.Sai("edSegmento", "5");
  EXPECT_EQ(c.Text(s.p + "edSegmento"), "05");
  s.Sai("edSegmento", "");
  s.Sai("edArea", "12");
  EXPECT_EQ(c.Text(s.p + "edArea"), "0012");
  s.Sai("edArea", "");
  s.Sai("edCD_RISCO", "77");
  EXPECT_EQ(s.Msg(), "Risco não encontrado");
  // The unknown code is also cleared from the field, so it does not filter the list that follows.
  EXPECT_EQ(c.Text(s.p + "edCD_RISCO"), "");

  c.Choose(s.p + "cbUnidade", "Consolidado");
  // Only 9807 is added; the absence stays out with both units as well.
  EXPECT_EQ(s.Lancamentos(), "9801 9802 9803 9804 9805 9807 9901 9902 9951");
}

TEST(RelResumoAtendimentoBairro, TheSheetsWindowAndThePeriodChecks) {
  SessaoBairro s;
  TestClient& c = *s.c;
  c.Choose(s.p + "cbOpcoes", "Apenas FA's");
  EXPECT_TRUE(c.Visible(s.p + "edHora1"));
  c.Type(s.p + "edHora1", "08:00");
  c.Type(s.p + "edHora2", "12:00");
  // 10/03 from 08:00 (not 07:59), all of 11/03, 12/03 up to 12:00 (not 12:01).
  EXPECT_EQ(s.Lancamentos(), "9801 9803 9804");
  c.Type(s.p + "edData2", "2025-03-10");
  c.Type(s.p + "edHora1", "07:00");
  c.Type(s.p + "edHora2", "07:59");
  // On a single day both hours apply to it: 07:59 is in, and 9801 at 08:00 is out.
  EXPECT_EQ(s.Lancamentos(), "9802");
  c.Type(s.p + "edHora2", "27:00");
  // This call has to come before Msg, as it is the one that raises the message. The list is empty
  // because the print was refused.
  EXPECT_EQ(s.Lancamentos(), "");
  EXPECT_EQ(s.Msg(), "'27:00' não é uma hora válida");

  // The hour 27:00 is still typed, yet the message is about the date. A missing end date and a
  // wholly missing period have different messages, so the start is cleared only after the first
  // check.
  c.Type(s.p + "edData2", "");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Data inválida!");
  c.Type(s.p + "edData1", "");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Digite o período do atendimento!");
}

TEST(RelResumoAtendimentoBairro, TheSyntheticAndAnalyticPrints) {
  SessaoBairro s;
  TestClient& c = *s.c;
  c.Click(s.p + "btnImprimir");
  EXPECT_FALSE(c.HasMessage()) << c.MessageText();
  std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Relatório Sintético de Atendimentos por Bairro")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Período de: 10/03/2025 à 12/03/2025")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Município do Paciente: +3199999 +SERRA DO VALE")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Bairro: +00001 +CENTRO")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "URGENTE +3")) << pdf;
  // Caio has no municipality; his sheet 9804 and other attendance 9951 are still printed, under
  // this heading.
  EXPECT_TRUE(test::Procura(pdf, "MUNICIPIO NÃO INFORMADO")) << pdf;
  // The same eight rows as the unfiltered list: 5 sheets, 2 production rows and 1 other
  // attendance.
  EXPECT_TRUE(test::Procura(pdf, "Total de Lançamentos: +8")) << pdf;

  c.Choose(s.p + "cbTipoRel", "Analítico");
  c.Choose(s.p + "cbOpcoes", "Apenas FA's");
  // Only the first hour is typed; the blank second one is printed as 23:59:59 in the period line.
  c.Type(s.p + "edHora1", "08:00");
  c.Click(s.p + "btnImprimir");
  pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Período de: 10/03/2025 08:00:00 à 12/03/2025 23:59:59")) << pdf;
  // The fixture gives the sheet and its patient the same number, hence 9801 twice. The plan is
  // printed by name, the sheet holding only its code 1.
  EXPECT_TRUE(test::Procura(pdf, "9801 +9801 +ANA DO CENTRO +01/01/1980 +10/03/2025 +SUS")) << pdf;
  // Sheets 9801, 9803, 9804 and 9805: 9802 at 07:59 is before the first hour, and 9805 at 12:01 is
  // in because the last day now runs to its end.
  EXPECT_TRUE(test::Procura(pdf, "Total de Lançamentos: +4")) << pdf;
}
