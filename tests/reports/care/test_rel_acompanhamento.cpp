// The follow-up reports over sheets of March 2025 written by the test: the
// measurements patient by patient (each box, sex, the age recorded on the sheet,
// the unit, the territory padding, F3, the body-mass classes, a page per patient)
// and the pregnant women of the e-SUS complement (the flag, each criterion widening
// the choice, other sheet types and absences never).
#include <gtest/gtest.h>

#include "data/utf8.h"
#include "frame/sessao_main.h"
#include "frame/u_listas_indicadores.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/types.h"
#include "reports/care/f_rel_acomp_pressao_arterial.h"
#include "reports/care/f_rel_esus_gestante.h"
#include "support/expressao.h"

using namespace vel;

namespace {

// Ana (diabetic, cash transfer) 9301, 9302 and 9307 at unit 2; Bruno (hypertensive on
// insulin) 9303 without pressure, 9304; Clara (01-0003-02) 9305, 9306, 9309; 9308 an
// absence. F.IDADE is the age typed on the sheet; the IMC runs through the classes.
const char* const kFichasAcomp[] = {
    "DELETE FROM FICHAATENDIMENTO WHERE DATA BETWEEN '2025-03-01' AND '2025-03-31'",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO, DIABETICO, BOLSAALIM, SEGMENTO, "
    "AREA, MICROAREA, FAMILIA) VALUES (9501, 'ANA ACOMPANHADA', 'F', '1975-05-10', 'ANAAKOMPANADA', 'T', 'S', '01', "
    "'0001', '01', '0011')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO, HIPERTENSO, INSULINA) "
    "VALUES (9502, 'BRUNO ACOMPANHADO', 'M', '1960-01-20', 'BRUNOAKOMPANADO', 'T', 'T')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO, BOLSAALIM, SEGMENTO, AREA, "
    "MICROAREA) VALUES (9503, 'CLARA ACOMPANHADA', 'F', '1985-03-15', 'KLARAAKOMPANADA', 'N', '01', '0003', '02')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, IDADE, PRESSAO1, PRESSAO2, "
    "PESO, ESTATURA, IMC) VALUES (1, 9301, '2025-03-05', '08:00', 9501, '0000001', 40, 120, 80, 70, 1.60, 18.4)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, IDADE, PRESSAO1, PRESSAO2, "
    "PESO, HEMOGLOBINA_GLIC, IMC) VALUES (1, 9302, '2025-03-10', '08:00', 9501, '0000001', 60, 130, 85, 71, 7.2, 18.5)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, IDADE, PESO, IMC) "
    "VALUES (1, 9303, '2025-03-12', '08:00', 9502, '0000001', 61, 80, 25)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, IDADE, PRESSAO1, PRESSAO2, "
    "ESTATURA, IMC) VALUES (1, 9304, '2025-03-15', '08:00', 9502, '0000002', 60, 150, 95, 1.75, 30)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, IDADE, PRESSAO1, PRESSAO2, "
    "IMC) VALUES (1, 9305, '2025-03-18', '08:00', 9503, '0000002', 39, 110, 70, 35)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, IDADE, PRESSAO1, PRESSAO2, "
    "PESO, IMC) VALUES (1, 9306, '2025-03-20', '08:00', 9503, '0000002', 40, 115, 75, 60, 40)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, IDADE, PRESSAO1, PRESSAO2) "
    "VALUES (2, 9307, '2025-03-11', '08:00', 9501, '0000001', 49, 125, 80)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, IDADE, PRESSAO1, PRESSAO2, "
    "CD_MOTIVO_FALTA) VALUES (1, 9308, '2025-03-21', '08:00', 9501, '0000001', 49, 140, 90, 1)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, IDADE, PRESSAO1, PRESSAO2) "
    "VALUES (1, 9309, '2025-03-25', '08:00', 9503, '0000002', 40, 100, 60)",
};

// An open follow-up form over the fixture, with the clock set to 02/04/2025 10:00. The order of
// the members matters: the clock is set before the databases and the client exist, and destruction
// runs the other way, so the client goes before the databases it works on.
struct SessaoAcomp {
  TestClock relogio{EncodeDate(2025, 4, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Acomp_Pressao* f = nullptr;
  const std::string p = "frmRel_Acomp_Pressao.";
  SessaoAcomp() {
    // The sheets go in before the session opens. The first statement empties March 2025, so the
    // lists expected below hold nothing but the fixture's own sheets.
    for (const char* sql : kFichasAcomp) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_Acomp_Pressao", 0}); });
    // The form is reached inside Run, in the context of the session. `f` does not own it and is
    // used by Fichas, again inside Run.
    c->Run([&] { f = &frmRel_Acomp_Pressao(); });
    c->Type(p + "edData1", "2025-03-01");
    c->Type(p + "edData2", "2025-03-31");
  }
  // The text must be taken before the messages are closed. Without a message the result is empty,
  // so a comparison with the expected text fails instead of stopping the test.
  std::string Msg() {
    std::string t = c->HasMessage() ? c->MessageText() : std::string();
    test::FechaMensagens(*c);
    return t;
  }
  // Types and then sends the exit event, after which the tests expect the padding of a territory
  // code, the patient lookup and the refusal of a bad code. Plain Type is used where the raw text
  // has to reach the print button.
  void Sai(const std::string& edit, const char* texto) {
    c->Type(p + edit, texto);
    c->Post(p + edit, "exit", nlohmann::json::object());
  }
  // The sheets the print would list, in its order, with the named column after ':'.
  std::string Fichas(const char* coluna = nullptr) {
    std::string r;
    c->Run([&] {
      // Tag 1 makes the click only prepare the rows. It goes back to 0 at once, since the form is
      // the same one on which a later test step really prints.
      f->cdsRel.Tag = 1;
      f->btnImprimirClick();
      f->cdsRel.Tag = 0;
      // A print that stops before opening the rows gives an empty list, the same as one that finds
      // no sheet.
      if (!f->cdsRel.Active()) return;
      for (f->cdsRel.First(); !f->cdsRel.Eof(); f->cdsRel.Next()) {
        // The patient is shortened by subtracting 9500 and the date is cut to its day: 9501 on
        // 05/03/2025 becomes "1/05".
        r += (r.empty() ? "" : " ") + std::to_string(f->cdsRel.FieldByName("NMATRICULA").AsInteger() - 9500) + "/" +
             DateToStr(f->cdsRel.FieldByName("DATA").AsDateTime()).substr(0, 2);
        // The colon is written even when the column is empty, so a sheet without a class still
        // shows, as "1/11:".
        if (coluna) r += ":" + Trim(f->cdsRel.FieldByName(coluna).AsString());
      }
      // Closed so that the next call, if its print prepares nothing, meets an inactive dataset and
      // not the rows of this one.
      f->cdsRel.Close();
    });
    return r;
  }
};

}  // namespace

// Each filter from the form's start (pressure ticked, the current unit), as
// patient/day of March.
TEST(RelAcompPressao, TheConditionsOfEachFilter) {
  // The filters are tried on one form, one after another, so each block must undo its choices
  // before the next begins. A filter left on would narrow the later lists.
  SessaoAcomp s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Acomp_Pressao");
  EXPECT_EQ(c.Text(s.p + "cbUnidade"), "Somente Atual");
  EXPECT_EQ(c.Text(s.p + "cbSEXO"), "Ambos");
  EXPECT_TRUE(c.Checked(s.p + "cbPressao"));
  EXPECT_FALSE(c.Checked(s.p + "cbPeso"));
  // No pressure (9303), another unit (9307) and an absence (9308) are out.
  const std::string todas = "1/05 1/10 2/15 3/18 3/20 3/25";
  // The starting list is the reference for the whole test: the boxes below narrow it, or widen it
  // in the case of pressure.
  EXPECT_EQ(s.Fichas(), todas);

  struct Caixa {
    const char* caixa;
    const char* fichas;
  };
  // Apart from the last one, the boxes act together with the ticked pressure box: insulin gives
  // 2/15 but not 2/12, because Bruno's sheet 9303 has no pressure. Diabetes, insulin, hypertension
  // and cash transfer come from the patient's record, the measurements from the sheet.
  for (const Caixa& k : std::vector<Caixa>{{"cbPeso", "1/05 1/10 3/20"},
                                           {"cbAltura", "1/05 2/15"},
                                           {"cbHemoglobina", "1/10"},
                                           {"cbDIABETICO", "1/05 1/10"},
                                           {"cbINSULINA", "2/15"},
                                           {"cbHIPERTENSO", "2/15"},
                                           {"cbBOLSA", "1/05 1/10"},
                                           {"cbPressao", "1/05 1/10 2/12 2/15 3/18 3/20 3/25"}}) {
    // The box is flipped, not set, because cbPressao starts ticked: flipping it takes its
    // condition away and lets 2/12 in.
    c.Check(s.p + k.caixa, !c.Checked(s.p + k.caixa));
    EXPECT_EQ(s.Fichas(), k.fichas) << k.caixa;
    // Flipped back, so that the next box is tried from the form's starting state.
    c.Check(s.p + k.caixa, !c.Checked(s.p + k.caixa));
  }
  EXPECT_EQ(s.Fichas(), todas);

  // Women whose age on the sheet lies between 40 and 60, both ends in.
  s.Sai("edIDADE_DE", "40");
  s.Sai("edIDADE_ATE", "60");
  c.Choose(s.p + "cbSEXO", "Feminino");
  // Clara's sheet of 18/03 records 39, so it stays out although by her birth date (15/03/1985) she
  // was already 40. Ana's two sheets record 40 and 60 and so sit on the two ends of the range.
  EXPECT_EQ(s.Fichas(), "1/05 1/10 3/20 3/25");
  c.Choose(s.p + "cbSEXO", "Masculino");
  // Bruno's sheet 9304 records 60, the upper end. His other one records 61 and has no pressure
  // either.
  EXPECT_EQ(s.Fichas(), "2/15");
  c.Choose(s.p + "cbSEXO", "Ambos");
  // Both ages are emptied, which removes the condition: the patient filter below must bring back
  // 3/18, recorded at 39.
  s.Sai("edIDADE_DE", "");
  s.Sai("edIDADE_ATE", "");

  // One patient; then a territory typed short and padded.
  s.Sai("edPaciente", "9503");
  EXPECT_EQ(c.Text(s.p + "dePaciente"), "CLARA ACOMPANHADA");
  EXPECT_EQ(s.Fichas(), "3/18 3/20 3/25");
  // The patient is cleared first, so that the same three sheets now come from the area alone.
  s.Sai("edPaciente", "");
  s.Sai("edArea", "3");
  // An area is padded to four digits and a segment to two, the widths in which the fixture stores
  // them.
  EXPECT_EQ(c.Text(s.p + "edArea"), "0003");
  EXPECT_EQ(s.Fichas(), "3/18 3/20 3/25");
  s.Sai("edSegmento", "7");
  EXPECT_EQ(c.Text(s.p + "edSegmento"), "07");
  // The territory parts add up: area 0003 is still set, and no patient of the fixture in it has
  // segment 07.
  EXPECT_EQ(s.Fichas(), "");
  // A code with a letter is refused on leaving the edit and the edit is emptied, so only the area
  // is left to clear.
  s.Sai("edSegmento", "A1");
  EXPECT_EQ(s.Msg(), "Código inválido!");
  EXPECT_EQ(c.Text(s.p + "edSegmento"), "");
  s.Sai("edArea", "");

  c.Choose(s.p + "cbUnidade", "Todas");
  // Without the unit condition sheet 9307 of unit 2 comes in as 1/11. It lands between Ana's own
  // sheets, as the list goes by patient and then by date.
  EXPECT_EQ(s.Fichas(), "1/05 1/10 1/11 2/15 3/18 3/20 3/25");
}

// Covers the refusals of the form, then the search key, then the classes. Each bad value is
// cleared before the next one is typed, so each message can come from one edit only.
TEST(RelAcompPressao, BadInputThePatientSearchAndTheBodyMassClasses) {
  SessaoAcomp s;
  TestClient& c = *s.c;
  // An unknown record number clears both edits; a number or age that is no whole
  // number stops before any statement.
  s.Sai("edPaciente", "9999");
  EXPECT_EQ(s.Msg(), "Paciente não encontrado");
  EXPECT_EQ(c.Text(s.p + "edPaciente"), "");
  // Typed without the exit event, so the bad text is still in the edit when the print button
  // checks it.
  c.Type(s.p + "edPaciente", "95x");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Prontuário inválido: 95x");
  c.Type(s.p + "edPaciente", "");
  // A decimal comma is enough for a refusal: the age must be a whole number, and the message
  // repeats the text as typed.
  c.Type(s.p + "edIDADE_ATE", "4,5");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Idade inválida: 4,5");
  c.Type(s.p + "edIDADE_ATE", "");

  // F3 in the record number opens the patient search; its choice fills both edits.
  int buscas = 0;
  // The registered screen answers at once with Bruno's number and name and counts its openings.
  // The handler holds a reference to `buscas`, so it must not run after this test has ended.
  RegistraTela("frmPesq_Paciente", [&](TPedidoTela& p) {
    ++buscas;
    p.Resultado.ModalResult = 1;
    p.Devolve("NMATRICULA", Variant(9502));
    p.Devolve("NOME", Variant("BRUNO ACOMPANHADO"));
  });
  // The function keys have consecutive codes, so F1 + 2 is F3.
  c.Key(s.p + "edPaciente", vk::F1 + 2);
  EXPECT_EQ(buscas, 1);
  EXPECT_EQ(c.Text(s.p + "edPaciente"), "9502");
  EXPECT_EQ(c.Text(s.p + "dePaciente"), "BRUNO ACOMPANHADO");
  // F4, the next key, must not open the search: the count stays at 1.
  c.Key(s.p + "edPaciente", vk::F1 + 3);
  EXPECT_EQ(buscas, 1);
  s.Sai("edPaciente", "");

  // The classes at their bounds; a sheet without IMC has none.
  c.Check(s.p + "cbPressao", false);
  c.Choose(s.p + "cbUnidade", "Todas");
  // Each class begins at its lower bound: 18.4 is still below weight, 18.5 is ideal, 25
  // overweight, and 30, 35 and 40 open the three degrees of obesity. Sheets 9307 and 9309 have no
  // IMC and end at the colon.
  EXPECT_EQ(s.Fichas("IMC_RESULTADO"),
            "1/05:ABAIXO DO PESO 1/10:PESO IDEAL 1/11: 2/12:SOBREPESO 2/15:OBESIDADE I 3/18:OBESIDADE II "
            "3/20:OBESIDADE III 3/25:");
}

// Two periods are refused with a message before the good one prints. The pages are then checked
// for heading, patient, sheet line and counts.
TEST(RelAcompPressao, EachPatientOnItsOwnPageWithItsCount) {
  SessaoAcomp s;
  TestClient& c = *s.c;
  // The end comes before the start, which this form refuses by itself, before looking for sheets.
  c.Type(s.p + "edData1", "2025-03-31");
  c.Type(s.p + "edData2", "2025-03-01");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "A data final deve ser maior ou igual à inicial!");
  c.Type(s.p + "edData1", "2025-02-01");
  c.Type(s.p + "edData2", "2025-02-28");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Nada a imprimir!");
  c.Type(s.p + "edData1", "2025-03-01");
  c.Type(s.p + "edData2", "2025-03-31");
  c.Click(s.p + "btnImprimir");
  EXPECT_FALSE(c.HasMessage());
  const std::string pdf = test::TextoUltimaImpressao(c);
  std::vector<std::string> paginas;
  // Pages are parted by form feeds. Without a further feed the rest of the text is the last page,
  // and `i` then passes the end and stops the loop.
  for (size_t i = 0, j; i < pdf.size(); i = j + 1) {
    j = pdf.find('\f', i);
    if (j == std::string::npos) j = pdf.size();
    // A page of blanks and line breaks alone is dropped, such as the empty rest after a final form
    // feed, which would otherwise count as a fourth page.
    if (pdf.find_first_not_of(" \n", i) < j) paginas.push_back(pdf.substr(i, j - i));
  }
  // Must stop the test on failure, because the checks below index the pages 0 to 2.
  ASSERT_EQ(paginas.size(), 3u) << pdf;
  EXPECT_NE(paginas[0].find("Ficha de Acompanhamento de Pressão Arterial por Paciente - Período: 01/03/2025 à 31/03/2025"),
            std::string::npos)
      << paginas[0];
  // The " +" in the patterns accepts any run of blanks, so the column spacing of the extracted
  // text does not matter.
  EXPECT_TRUE(test::Procura(paginas[0], "Paciente: +9501 +ANA ACOMPANHADA")) << paginas[0];
  EXPECT_TRUE(test::Procura(paginas[0], "SEG\\./A\\./M\\.A\\./FA\\.: +01 +0001 +01 +0011")) << paginas[0];
  // The age in calendar years at the sheet: 49 on 05/03/2025 (born 10/05/1975).
  EXPECT_TRUE(test::Procura(paginas[0], "05/03/2025 +08:00 +120 +x +80 +49 +70,0 +1,60 +")) << paginas[0];
  // Ana has two sheets here, as 9307 belongs to unit 2 and 9308 is an absence.
  EXPECT_TRUE(test::Procura(paginas[0], "Total de Atendimentos: +2")) << paginas[0];
  EXPECT_TRUE(test::Procura(paginas[1], "Paciente: +9502 +BRUNO ACOMPANHADO")) << paginas[1];
  EXPECT_TRUE(test::Procura(paginas[1], "Total de Atendimentos: +1")) << paginas[1];
  EXPECT_TRUE(test::Procura(paginas[2], "Total de Atendimentos: +3")) << paginas[2];
  // The grand total closes the last patient's page: 2 + 1 + 3 = 6.
  EXPECT_TRUE(test::Procura(paginas[2], "Total Geral de Atendimentos: +6")) << paginas[2];
}

namespace {

// Pregnancy sheets of March 2025 at unit 1 (type 003 is 'AI'): 9401 flagged, with
// DUM; 9402 unflagged with DUM; 9403 unflagged, prenatal; 9404 unflagged, W78;
// 9405 unflagged, CID O24.4; 9406 flagged, of type 001; 9407 flagged, an absence;
// 9408 flagged at unit 2; 9409 unflagged, puerperium.
const char* const kFichasGestantes[] = {
    "DELETE FROM FICHAATENDIMENTO WHERE DATA BETWEEN '2025-03-01' AND '2025-03-31'",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO) "
    "VALUES (9511, 'DORA GESTANTE', 'F', '1995-06-01', 'DORAJESTANTE')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO) "
    "VALUES (9512, 'EVA GESTANTE', 'F', '1999-02-01', 'EVAJESTANTE')",
};

// One sheet and its complement. The texts from `gestante` on go into the SQL as they stand, so
// they carry their own quotes or the word NULL; `data` and `tipo` are plain and get their quotes
// in the INSERT.
struct FichaGestante {
  int unidade, ficha, paciente;
  const char *data, *tipo, *gestante, *falta, *dum, *prenatal, *puerperio, *ciap, *cid;
};

// The unflagged rows meet exactly one criterion each, so ticking a box brings in one known sheet.
// Sheet 9406 is flagged and meets two criteria, yet its type keeps it out.
const FichaGestante kGestantes[] = {
    {1, 9401, 9511, "2025-03-03", "003", "'S'", "NULL", "'2025-01-10'", "NULL", "NULL", "NULL", "NULL"},
    {1, 9402, 9511, "2025-03-10", "003", "NULL", "NULL", "'2025-01-10'", "NULL", "NULL", "NULL", "NULL"},
    {1, 9403, 9512, "2025-03-04", "012", "NULL", "NULL", "NULL", "'S'", "NULL", "NULL", "NULL"},
    {1, 9404, 9512, "2025-03-05", "013", "NULL", "NULL", "NULL", "NULL", "NULL", "5", "NULL"},
    {1, 9405, 9512, "2025-03-06", "003", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "'O24.4'"},
    {1, 9406, 9512, "2025-03-07", "001", "'S'", "NULL", "NULL", "'S'", "NULL", "5", "NULL"},
    {1, 9407, 9512, "2025-03-08", "003", "'S'", "1", "'2025-01-10'", "NULL", "NULL", "NULL", "NULL"},
    {2, 9408, 9512, "2025-03-09", "003", "'S'", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL"},
    {1, 9409, 9512, "2025-03-12", "003", "NULL", "NULL", "NULL", "NULL", "'S'", "NULL", "NULL"},
};

// Same order of members as in SessaoAcomp, for the same reason: clock, databases, client.
struct SessaoGestantes {
  TestClock relogio{EncodeDate(2025, 4, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_ESUS_Gestantes* f = nullptr;
  const std::string p = "frmRel_ESUS_Gestantes.";
  SessaoGestantes() {
    for (const char* sql : kFichasGestantes) test::Executa(m.dbs.main, sql);
    // Every sheet takes two inserts tied by unit and number: the sheet itself with flag and
    // absence, then its complement with the criteria. The patients are already there from the
    // statements above.
    for (const FichaGestante& g : kGestantes) {
      const std::string u = std::to_string(g.unidade), n = std::to_string(g.ficha);
      test::Executa(m.dbs.main,
                    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, "
                    "CD_ESPEC, CD_TIPOFICHA, FLG_GESTANTE, CD_MOTIVO_FALTA) VALUES (" +
                        u + ", " + n + ", '" + g.data + "', '09:00', " + std::to_string(g.paciente) +
                        ", '0000002', '002', '" + g.tipo + "', " + g.gestante + ", " + g.falta + ")");
      test::Executa(m.dbs.main,
                    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_DUM, FLG_PROB_PRENATAL, "
                    "FLG_PROB_PUERPERIO, CD_CIAP1, CD_CID) VALUES (" +
                        u + ", " + n + ", " + g.dum + ", " + g.prenatal + ", " + g.puerperio + ", " + g.ciap + ", " + g.cid +
                        ")");
    }
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_ESUS_Gestantes", 0}); });
    c->Run([&] { f = &frmRel_ESUS_Gestantes(); });
  }
  std::string Msg() {
    std::string t = c->HasMessage() ? c->MessageText() : std::string();
    test::FechaMensagens(*c);
    return t;
  }
  std::string Fichas() {
    std::string r;
    c->Run([&] {
      // The rows are prepared without printing, and the Tag is reset right after the click so that
      // btnImprimir prints normally later on.
      f->cdsRel.Tag = 1;
      f->btnImprimirClick();
      f->cdsRel.Tag = 0;
      if (!f->cdsRel.Active()) return;
      for (f->cdsRel.First(); !f->cdsRel.Eof(); f->cdsRel.Next())
        r += (r.empty() ? "" : " ") + f->cdsRel.FieldByName("NFICHA").AsString();
      f->cdsRel.Close();
    });
    return r;
  }
};

}  // namespace

// The flag is the base of the choice and the boxes are alternatives to it, so a ticked box adds
// sheets and never takes 9401 away.
TEST(RelEsusGestantes, FlaggedSheetsWidenedByEachCriterion) {
  SessaoGestantes s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_ESUS_Gestantes");
  // The period starts empty and must be typed; no order check.
  EXPECT_EQ(c.Text(s.p + "edDataDe"), "");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Digite o período do atendimento!");
  c.Type(s.p + "edDataDe", "2025-03-31");
  c.Type(s.p + "edDataAte", "2025-03-01");
  c.Click(s.p + "btnImprimir");
  // A reversed period passes here and simply finds no sheet, unlike in the blood pressure form,
  // which refuses it. The focus goes back to the first date.
  EXPECT_EQ(s.Msg(), "Nada a imprimir");
  EXPECT_EQ(c.FocusedId(), c.Get(s.p + "edDataDe").id);
  c.Type(s.p + "edDataDe", "2025-03-01");
  c.Type(s.p + "edDataAte", "2025-03-31");
  EXPECT_TRUE(c.Checked(s.p + "cbUnidadeAtual"));

  // No box: flagged only (never another sheet type, an absence or unit 2).
  EXPECT_EQ(s.Fichas(), "9401");
  struct Caso {
    const char* caixa;
    const char* fichas;
  };
  for (const Caso& k : std::vector<Caso>{{"chDUM", "9401 9402"},
                                         {"chPrenatal", "9401 9403"},
                                         {"chPuerperio", "9401 9409"},
                                         {"chCIAP", "9401 9404"},
                                         {"chCID", "9401 9405"}}) {
    // Flipped before and after the check, so each criterion is tried alone.
    c.Check(s.p + k.caixa, !c.Checked(s.p + k.caixa));
    EXPECT_EQ(s.Fichas(), k.fichas) << k.caixa;
    c.Check(s.p + k.caixa, !c.Checked(s.p + k.caixa));
  }
  c.Check(s.p + "chDUM", true);
  c.Check(s.p + "chCIAP", true);
  // Two boxes give the union of their sheets. Those of DORA come before those of EVA because the
  // list goes by patient name.
  EXPECT_EQ(s.Fichas(), "9401 9402 9404");
  c.Check(s.p + "cbUnidadeAtual", false);
  // Only the unit condition is lifted: 9408 comes in, while the absence 9407 and the type 001
  // sheet 9406 stay out.
  EXPECT_EQ(s.Fichas(), "9401 9402 9404 9408");
}

TEST(RelEsusGestantes, TheIcdCriterionIsTheSharedListAndThePrintGroupsByPatient) {
  SessaoGestantes s;
  TestClient& c = *s.c;
  c.Type(s.p + "edDataDe", "2025-03-01");
  c.Type(s.p + "edDataAte", "2025-03-31");
  c.Check(s.p + "chCID", true);
  std::string sql;
  // The statement is built without running it, from the boxes as they stand, so chCID must be
  // ticked before this call.
  c.Run([&] {
    TCondicoesRel cond;
    s.f->MontaSQL(sql, cond);
  });
  // The expected text uses the shared constant itself, so the list may change without touching
  // this test, while a separate copy in the form would fail it.
  EXPECT_NE(sql.find(std::string("FE.CD_CID IN (") + CID_GESTACAO + ")"), std::string::npos) << sql;
  // The print groups by patient, so a patient's sheets must come one after another. The record
  // number after the name keeps two patients of the same name apart.
  EXPECT_NE(sql.find(" ORDER BY P.NOME, F.NMATRICULA, F.DATA "), std::string::npos) << sql;

  // With both boxes ticked the print holds 9401 and 9402 for Dora and 9405 for Eva, which gives
  // the counts 2, 1 and 3 checked below.
  c.Check(s.p + "chDUM", true);
  c.Click(s.p + "btnImprimir");
  EXPECT_FALSE(c.HasMessage()) << c.MessageText();
  const std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Acompanhamento de Gestantes - ESUS")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "01/03/2025 à 31/03/2025")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "9511 +DORA GESTANTE +F +01/06/1995")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "9401 +03/03/2025 +10/01/2025 +S")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "2 +Ficha\\(s\\)")) << pdf;
  // The ".*" skips the columns between the date and the code, and the escaped dot asks for a real
  // dot in O24.4.
  EXPECT_TRUE(test::Procura(pdf, "9405 +06/03/2025 .*O24\\.4")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "1 +Ficha\\(s\\)")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total geral: +3")) << pdf;
}
