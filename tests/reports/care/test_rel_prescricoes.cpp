// The prescriptions report over a sheet of March 2025 written by the test: the
// timetable rows of the unit (conditional ones never), each filter, the situations and
// kinds, the prescriber read from the prescription, the bare medicine mask, the
// optional period, bad input and the print.
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "reports/care/f_rel_prescricoes.h"
#include "support/expressao.h"
#include "linhas_rel.h"

using namespace vel;

namespace {

// Elisa's sheet 9981 (by professional 0000002) holds LOSARTANA prescribed by 0000003: a dose
// waiting, one given by 0000004, one suspended and a conditional one; and a blood count
// (service 1) prescribed by 0000002; a dose of April; a prescription at unit 2.
const char* const kPrescricoes[] = {
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO, SEGMENTO, AREA, MICROAREA) "
    "VALUES (9973, 'ELISA PRESCRITA', 'F', '1980-01-01', 'ELISAPRESKRITA', '01', '0003', '02')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO) "
    "VALUES (1, 9981, '2025-03-10', '07:30', 9973, '0000002')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO) "
    "VALUES (2, 9982, '2025-03-10', '07:30', 9973, '0000002')",
    "INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, CD_UNIDADE, NFICHA, FLG_TIPO, CADPRO, CD_MEDICO) "
    "VALUES (9901, 1, 9981, 'M', '001.001.001', '0000003')",
    "INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, CD_UNIDADE, NFICHA, FLG_TIPO, CD_SERVICO, CD_MEDICO) "
    "VALUES (9902, 1, 9981, 'S', 1, '0000002')",
    "INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, CD_UNIDADE, NFICHA, FLG_TIPO, CADPRO, CD_MEDICO) "
    "VALUES (9903, 2, 9982, 'M', '001.001.001', '0000003')",
    "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CADPRO, "
    "QUAN_DOSE, CD_APLICACAO) VALUES (9901, 9901, '2025-03-10', '08:00', '001.001.001', 1, 1)",
    "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CADPRO, "
    "QUAN_DOSE, CD_APLICACAO, FLG_OK, HORA_OK, CD_MEDICO_OK) "
    "VALUES (9902, 9901, '2025-03-10', '14:00', '001.001.001', 1, 1, 'S', '14:05', '0000004')",
    "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CADPRO, "
    "QUAN_DOSE, CD_APLICACAO, FLG_OK, HORA_SUSP, CD_MEDICO_SUSP) "
    "VALUES (9903, 9901, '2025-03-11', '08:00', '001.001.001', 1, 1, 'X', '07:40', '0000002')",
    "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CADPRO, "
    "QUAN_DOSE, CD_APLICACAO, FLG_CONDICIONAL, CONDICAO) "
    "VALUES (9904, 9901, '2025-03-11', '20:00', '001.001.001', 1, 1, 'S', 'SE PA ACIMA DE 16X10')",
    "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CD_SERVICO, "
    "QUAN_DOSE) VALUES (9905, 9902, '2025-03-12', '09:00', 1, 1)",
    "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CADPRO, "
    "QUAN_DOSE, CD_APLICACAO) VALUES (9906, 9903, '2025-03-10', '08:00', '001.001.001', 1, 1)",
    "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CADPRO, "
    "QUAN_DOSE, CD_APLICACAO) VALUES (9907, 9901, '2025-04-05', '08:00', '001.001.001', 1, 1)",
};

// Each test builds its own session: the rows go in first, then a client at unit 1 opens the form
// with the period set to March 2025. Members are destroyed in reverse order of declaration, so the
// client goes before the module and the module before the clock; keep that order when adding
// fields.
struct SessaoPrescricoes {
  // Today is fixed at 2 April 2025, 10:00, after the doses of March but before the one of 5 April.
  TestClock relogio{EncodeDate(2025, 4, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  // Not owned: it points at the session's form and is filled inside Run by the constructor.
  TfrmRel_Prescricoes* f = nullptr;
  const std::string p = "frmRel_Prescricoes.";
  SessaoPrescricoes() {
    for (const char* sql : kPrescricoes) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_Prescricoes", 0}); });
    c->Run([&] { f = &frmRel_Prescricoes(); });
    c->Type(p + "edData1", "2025-03-01");
    c->Type(p + "edData2", "2025-03-31");
  }
  std::string Msg() { return test::MensagemRel(*c); }
  // Types the text and then posts the exit event, for fields whose handler runs when they are
  // left, such as the medicine code that looks up its name. Plain Type is enough where only the
  // value at print time matters.
  void Sai(const std::string& edit, const std::string& texto) {
    c->Type(p + edit, texto);
    c->Post(p + edit, "exit", nlohmann::json::object());
  }
  // The timetable rows listed, in the query's order.
  std::string Linhas() {
    // The identifiers come back separated by a space, and an empty list gives "", which is what
    // the filter on area 0004 expects.
    return test::LinhasRel(*c, *f, [](TClientDataSet& d) { return d.FieldByName("ID_CRONOGRAMA").AsString(); });
  }
};

}  // namespace

// One form stays open for the whole test, so each step has to undo its own filter or order before
// the next; a leftover value would narrow the later lists.
TEST(RelPrescricoes, TheUnitsTimetableAndEachFilter) {
  SessaoPrescricoes s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Prescricoes");
  EXPECT_EQ(c.Text(s.p + "cbFiltro"), "Todas as Prescrições");
  EXPECT_EQ(c.Text(s.p + "cbSituacao"), "Todas as Prescrições");
  // Unit 1's rows of March; the conditional dose, unit 2's and April's never.
  EXPECT_EQ(s.Linhas(), "9901 9902 9903 9905");

  struct Caso {
    const char* combo;
    const char* item;
    const char* linhas;
  };
  // The three situations split the four rows without overlap (9901 and 9905 waiting, 9902 given,
  // 9903 suspended), and so do the two kinds (three doses of medicine, one exam).
  const Caso combos[] = {
      {"cbSituacao", "Aguardando", "9901 9905"},
      {"cbSituacao", "Confirmadas", "9902"},
      {"cbSituacao", "Suspensas", "9903"},
      {"cbFiltro", "Somente Prescrições de Medicamentos", "9901 9902 9903"},
      {"cbFiltro", "Somente Prescrições de Serviços", "9905"},
  };
  for (const Caso& k : combos) {
    c.Choose(s.p + k.combo, k.item);
    EXPECT_EQ(s.Linhas(), k.linhas) << k.item;
    // Both combos have the same text for no filter, so this one reset serves either of them.
    c.Choose(s.p + k.combo, "Todas as Prescrições");
  }
  // The name now comes before the date: HEMOGRAMA COMPLETO sorts before LOSARTANA, so 9905 leads
  // although its date, 12 March, is the latest of the four.
  c.Choose(s.p + "cbOrdem", "Medicamento/Serviço, Data, Horário");
  EXPECT_EQ(s.Linhas(), "9905 9901 9902 9903");
  // Back to the order by patient and date, which the expected lists below rely on.
  c.Choose(s.p + "cbOrdem", "Paciente, Data, Horário");

  struct Filtro {
    const char* edit;
    const char* valor;
    const char* linhas;
  };
  // edCD_MEDICOA matches who gave the dose: 0000004 appears only in CD_MEDICO_OK of 9902.
  // Professional 0000002 also suspended 9903, yet as prescriber brings only 9905. The area is the
  // one on the patient's own record, 0003.
  const Filtro filtros[] = {
      // The prescriber is the prescription's: the sheet's professional prescribed only the exam.
      {"edCD_MEDICO", "0000003", "9901 9902 9903"},
      {"edCD_MEDICO", "0000002", "9905"},
      {"edCD_MEDICOA", "0000004", "9902"},
      {"edCD_APLICACAO", "1", "9901 9902 9903"},
      {"edCADPRO", "001.001.001", "9901 9902 9903"},
      {"edCADPRO", "   .   .   ", "9901 9902 9903 9905"},  // the bare mask filters nothing
      {"edCD_SERVICO", "1", "9905"},
      {"edNMATRICULA", "9973", "9901 9902 9903 9905"},
      {"edAREA", "0004", ""},
      {"edAREA", "0003", "9901 9902 9903 9905"},
  };
  for (const Filtro& k : filtros) {
    s.Sai(k.edit, k.valor);
    EXPECT_EQ(s.Msg(), "") << k.edit;
    EXPECT_EQ(s.Linhas(), k.linhas) << k.edit << "=" << k.valor;
    s.Sai(k.edit, "");
  }
  s.Sai("edCADPRO", "001.001.001");
  EXPECT_EQ(c.Text(s.p + "edNomeMedicamento"), "LOSARTANA POTÁSSICA 50 MG");
  s.Sai("edCADPRO", "");
  // With Tag at 1 the click leaves cdsRel open, so its rows can be read here. Tag returns to 0 at
  // once and the dataset is closed at the end, before the ordinary clicks that follow.
  c.Run([&] {
    s.f->cdsRel.Tag = 1;
    s.f->btnImprimirClick();
    s.f->cdsRel.Tag = 0;
    ASSERT_TRUE(s.f->cdsRel.Locate("ID_CRONOGRAMA", Variant(int64_t{9905})));
    EXPECT_EQ(s.f->cdsRel.FieldByName("DISC1").AsString(), "HEMOGRAMA COMPLETO");
    // The exam has a service and no medicine code, and its unit is null rather than an empty text.
    EXPECT_TRUE(s.f->cdsRel.FieldByName("UNID1").IsNull());
    ASSERT_TRUE(s.f->cdsRel.Locate("ID_CRONOGRAMA", Variant(int64_t{9901})));
    EXPECT_EQ(s.f->cdsRel.FieldByName("MEDICO").AsString(), "PAULO HENRIQUE CASTRO");
    s.f->cdsRel.Close();
  });

  // Without a period every row of the unit; one date alone is refused.
  s.Sai("edNMATRICULA", "9973");
  // The patient filter set just above keeps the list to Elisa's rows while the period is open. The
  // April dose 9907 now joins; 9906 stays out because it belongs to unit 2, and 9904 because it is
  // conditional.
  c.Type(s.p + "edData1", "");
  c.Type(s.p + "edData2", "");
  EXPECT_EQ(s.Linhas(), "9901 9902 9903 9905 9907");
  c.Type(s.p + "edData2", "2025-03-31");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Informe a data inicial!");
  c.Type(s.p + "edData1", "2025-03-01");
  c.Type(s.p + "edData2", "");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Informe a data final!");
  c.Type(s.p + "edData2", "2025-03-31");

  // An unknown medicine offers the search; No goes back to the code.
  s.Sai("edCADPRO", "999.999.999");
  // The question comes up on leaving the field, before any print, and has to be answered before
  // the test can go on.
  ASSERT_TRUE(c.HasMessage());
  EXPECT_EQ(c.MessageText(), "Medicamento não encontado!\nDeseja consultar?");
  c.Answer(mrNo);
  EXPECT_EQ(c.FocusedId(), c.Get(s.p + "edCADPRO").id);
  s.Sai("edCADPRO", "");
  // These are typed without the exit event, so it is the print click that refuses the text.
  // Clearing each field also drops the patient filter left from the open period.
  for (const char* edit : {"edNMATRICULA", "edCD_SERVICO", "edCD_APLICACAO"}) {
    c.Type(s.p + edit, "x");
    c.Click(s.p + "btnImprimir");
    EXPECT_EQ(s.Msg(), "Código inválido") << edit;
    c.Type(s.p + edit, "");
  }
  c.Type(s.p + "edData1", "2025-06-01");
  c.Type(s.p + "edData2", "2025-06-30");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Nada a imprimir!");
}

// Here the click runs with Tag untouched, over the constructor's period and no other filter, and
// the text of the resulting print is checked.
TEST(RelPrescricoes, ThePrint) {
  SessaoPrescricoes s;
  TestClient& c = *s.c;
  c.Click(s.p + "btnImprimir");
  EXPECT_FALSE(c.HasMessage()) << c.MessageText();
  const std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Prescrições +- Período: 01/03/2025 à 31/03/2025")) << pdf;
  // The time printed is the scheduled 14:00, not the 14:05 at which the dose was given. In the
  // patterns " +" accepts one or more spaces between columns.
  EXPECT_TRUE(test::Procura(pdf, "10/03/2025 +14:00 +LOSARTANA POTÁSSICA 50 MG")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "HEMOGRAMA COMPLETO")) << pdf;
  // The total counts the rows listed, 9901, 9902, 9903 and 9905, so a suspended dose counts and a
  // conditional one does not.
  EXPECT_TRUE(test::Procura(pdf, "Total Geral de Atendimentos: +4")) << pdf;
}
