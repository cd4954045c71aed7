// A patient's histories: previous attendances, attendances across sources, absences,
// concluded attendances, procedures and diagnoses across sources, prescriptions and
// the print records, on one fixture patient.
#include <gtest/gtest.h>

#include "model/u_classe_cidficha.h"
#include "model/u_classe_fichaatendimento.h"
#include "model_teste.h"

using namespace vel;
using namespace vel::test;

namespace {

using V = std::vector<std::string>;

// Patient 70, born 1990-02-15, seen at both units by two professionals. The current
// sheet is 910 of unit 1; unit 2 has a sheet with the same number. Specialty 093
// is restricted; 001 sees 001 and 002, 002 sees only 002 (demo grants).
const char* kFixtureHistorico = R"(
INSERT INTO ESPECIALIDADES (CD_ESPEC, ESPECIFICACAO, CD_CBO, FLG_RESTRITA) VALUES ('093', 'PSICOLOGIA', '251510', 'S');
INSERT INTO CADMEDICO (CD_MEDICO, NOME, CNS, FLG_ATIVO) VALUES ('0000092', 'PAULO MENDES', '700500000000001', 'T');
INSERT INTO CADSOCIAL (NMATRICULA, NOME, NOME_FONETICO, SEXO, DATANASCIMENTO) VALUES (70, 'HELENA PRADO', 'ELENAPRADO', 'F', '1990-02-15');
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO, POSCONSULTA, FLG_TRIAGEM, PESO, RECEITA)
  VALUES (1, 901, '2025-01-10', '08:00', 70, '001', '0000001', 'S', 'N', 60, 'primeira');
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO, POSCONSULTA, RECEITA)
  VALUES (1, 902, '2025-01-20', '08:00', 70, '001', '0000001', 'S', 'segunda');
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO, FLG_TRIAGEM, FLG_SEQUENCIA, PESO)
  VALUES (2, 903, '2025-02-01', '08:00', 70, '002', '0000001', 'S', 'S', 61);
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO, POSCONSULTA, PESO)
  VALUES (1, 904, '2025-02-10', '08:00', 70, '093', '0000001', 'S', 62);
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO, CD_MOTIVO_FALTA, CONDUTA)
  VALUES (1, 905, '2025-02-15', '08:00', 70, '001', '0000001', 1, 'remarcar');
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO, FLG_ESUS)
  VALUES (2, 906, '2025-02-20', '08:00', 70, '001', '0000092', 'S');
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO, FLG_TRIAGEM)
  VALUES (2, 907, '2025-02-25', '08:00', 70, '002', '0000001', 'S');
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO, POSCONSULTA, FLG_TRIAGEM, RECEITA)
  VALUES (2, 910, '2025-03-01', '08:00', 70, '001', '0000001', 'S', 'S', 'outra unidade');
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO)
  VALUES (1, 910, '2025-03-05', '08:00', 70, '001', '0000001');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (1, 901, 9001, '0301010064');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (1, 901, 9002, '0214010015');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (1, 902, 9003, '0301010064');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (2, 910, 9004, '0301010064');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (2, 910, 9005, '0301100039');
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (1, 904, 9006, '0301010030');
INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 901, 'I10');
INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 901, 'E11.9');
INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (2, 903, 'J06.9');
INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 904, 'F41');
INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (2, 910, 'I10');
INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (2, 910, 'J06.9');
INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_MEDICO, CD_ESPEC) VALUES (1, 950, '2025-02-05', 70, '0000001', '001');
INSERT INTO PROCEDSADT (CODIGO, CD_UNIDADE, NFICHA, CD_PROCED, CD_CID, QTD) VALUES (9501, 1, 950, '0214010015', 'E11.9', 1);
INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, CD_ESPEC, CD_MEDICO, CD_CID)
  VALUES (1, 960, '2025-02-12', 70, '0101040024', '001', '0000001', 'Z00.0');
INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, CD_ESPEC, CD_MEDICO, NFICHA)
  VALUES (1, 961, '2025-01-20', 70, '0301100039', '001', '0000092', 902);
INSERT INTO INTERNACAO (CD_INTERNACAO, CD_UNIDADE, NMATRICULA, DT_INTERNA, DT_SAIDA, CD_CLINICA, CD_MEDICO_RESPONSAVEL)
  VALUES (970, 1, 70, '2024-12-01', '2024-12-04', 2, '0000092');
INSERT INTO INTER_PROCED_REALIZADO (ID, CD_INTERNACAO, ID_PROCED, CD_MEDICO, DATA) VALUES (971, 970, 1, '0000092', '2024-12-02');
INSERT INTO CONTAS (CD_CONTA, CD_INTERNACAO) VALUES (972, 970);
INSERT INTO CONTAS_LANCTOS (ID_LANCTO, CD_CONTA, ID_PROCED, CD_MEDICO, DATA) VALUES (973, 972, 2, '0000092', '2024-12-01');
INSERT INTO RECEITA (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, NFICHA, NMATRICULA) VALUES (1, 2025, 90, 902, 70);
INSERT INTO RECEITA_ITEM (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, CD_ITEM, DESCRICAO) VALUES (1, 2025, 90, 1, 'DIPIRONA');
INSERT INTO RECEITA_ITEM (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, CD_ITEM, DESCRICAO) VALUES (1, 2025, 90, 2, 'LOSARTANA');
INSERT INTO VIG_EPIDEMIOLOGICA (ID_VIG_EPIDEMIOLOGICA, CD_UNIDADE, NMATRICULA, CD_CID, DATA_LANCTO) VALUES (980, 1, 70, 'A90', '2025-02-07');
INSERT INTO REQUISICAO (CD_UNIDADE, NR_REQUI, CD_UNIDADE_FA, NFICHA, NMATRICULA) VALUES (1, 'R1', 1, 901, 70);
INSERT INTO REQUISICAO (CD_UNIDADE, NR_REQUI, CD_UNIDADE_FA, NFICHA, NMATRICULA) VALUES (1, 'R2', 1, 901, 70);
INSERT INTO REQUISICAO (CD_UNIDADE, NR_REQUI, CD_UNIDADE_FA, NFICHA, NMATRICULA) VALUES (2, 'R3', 2, 901, 70);
)";

// Every test gets its own fixture object, hence its own databases, with patient 70 added to the
// demo data. Rows that a test inserts for itself, as the absences test does, never reach another
// one.
class Historico : public ::testing::Test {
 protected:
  void SetUp() override { dm.Executar(kFixtureHistorico); }
  // Takes the SQL text of the given kind from the class, opens it with the parameters and turns
  // each row into one string, the columns joined by a bar and a null shown as "-". Rows stay in
  // query order, so comparing the result directly also checks the ORDER BY; tests that don't want
  // that sort first.
  V Ler(const TClasse_Base& c, int tipo, const Parametros& ps, const std::vector<std::string>& colunas) {
    auto cds = Abrir(dm, c.Get_SQL(tipo), ps);
    return Linhas(*cds, colunas);
  }
  Databases dbs = FreshDatabases();
  // Initialised from dbs.main, so it must stay declared after dbs: members are constructed in
  // declaration order.
  Leitura dm{dbs.main};
};

// The distinct sheets of a result, in order of first appearance.
V Fichas(const V& linhas) {
  // Collapses the repeated rows that joins produce without disturbing the order: the four "2|910"
  // rows of kind 4 become one entry, still in first place. The search is linear, which is enough
  // for a handful of sheets.
  V out;
  for (const std::string& l : linhas)
    if (std::find(out.begin(), out.end(), l) == out.end()) out.push_back(l);
  return out;
}

}  // namespace

TEST_F(Historico, PreviousAttendancesAreTheFiveLatestOtherSheets) {
  // Unit and number together identify the current sheet. Excluding by number alone would also drop
  // sheet 910 of unit 2.
  const Parametros atual = {{"NMATRICULA", 70}, {"CD_UNIDADE", 1}, {"NFICHA", 910}};
  // Works on a copy of the base parameters, so one case's specialty or professional doesn't leak
  // into the next.
  auto com = [&](Parametros extra) {
    Parametros p = atual;
    p.insert(p.end(), extra.begin(), extra.end());
    return p;
  };
  struct Caso {
    int tipo;
    Parametros ps;
    V fichas;
  };
  // Sheet 910 of unit 2 has two procedures and two diagnoses (four joined rows) and
  // bears the current sheet's number: it is still one of the five, and it is shown.
  const Caso casos[] = {
      {4, atual, {"2|910", "2|907", "2|906", "1|905", "1|904"}},
      {24, com({{"CD_ESPEC", "001"}}), {"2|910", "2|906", "1|905", "1|902", "1|901"}},
      {34, com({{"CD_MEDICO", "0000001"}}), {"2|910", "2|907", "1|905", "1|904", "2|903"}},
      {44, com({{"CD_ESPEC", "001"}, {"CD_MEDICO", "0000001"}}), {"2|910", "1|905", "1|902", "1|901"}},
      {10, {}, {}},
  };
  // Each filter applies before the limit of five. Kind 4 stops at 904 and leaves 903 out; kind 34
  // drops 906, which belongs to the other professional, and so reaches 903. With specialty and
  // professional both fixed only four sheets qualify, and four are returned.
  for (const Caso& c : casos) {
    V linhas = Ler(TFichaatendimento, c.tipo, c.ps, {"CD_UNIDADE", "NFICHA"});
    EXPECT_EQ(Fichas(linhas), c.fichas) << c.tipo;
  }
  V sete = Ler(TFichaatendimento, 4, atual, {"CD_UNIDADE", "NFICHA", "CD_PROCED", "CD_CID"});
  // Four joined rows for sheet 910 (two procedures by two diagnoses) plus one each for 907, 906,
  // 905 and 904 make eight. A limit on joined rows instead of sheets would spend four of its five
  // places on 910.
  EXPECT_EQ(sete.size(), 8u);
  // The first and last of the four rows of 910 pin the order inside a sheet: procedure 0301010064
  // with I10 comes first, 0301100039 with J06.9 last.
  EXPECT_EQ(sete[0], "2|910|0301010064|I10");
  EXPECT_EQ(sete[3], "2|910|0301100039|J06.9");
  // The empty variant has the same columns.
  auto vazio = Abrir(dm, TFichaatendimento.Get_SQL(10));
  auto cheio = Abrir(dm, TFichaatendimento.Get_SQL(4), atual);
  // An ASSERT, because the loop below indexes both field lists with the same counter and would run
  // past the shorter one.
  ASSERT_EQ(vazio->FieldCount(), cheio->FieldCount());
  // Names are compared position by position, so a column moved in only one of the two texts fails
  // here as well as a missing one.
  for (int i = 0; i < vazio->FieldCount(); ++i) EXPECT_EQ(vazio->Fields()[i]->FieldName(), cheio->Fields()[i]->FieldName());
  EXPECT_EQ(cheio->FieldCount(), 25);
}

// Kind 35 looks for the latest sheet with POSCONSULTA 'S' in the specialties that the given one
// may see. The fixture stores "outra unidade" in RECEITA and the query returns it as SUBJETIVO.
// The two sheets of specialty 002, 903 and 907, have no POSCONSULTA, hence the empty result.
TEST_F(Historico, LastConsultationAndTriageSkipOnlyTheCurrentSheet) {
  // The concluded consultation of the other unit's sheet 910 is the latest one.
  EXPECT_EQ(Ler(TFichaatendimento, 35, {{"NMATRICULA", 70}, {"CD_UNIDADE", 1}, {"NFICHA", 910}, {"CD_ESPEC", "001"}},
                {"CD_UNIDADE", "NFICHA", "SUBJETIVO"}),
            V{"2|910|outra unidade"});
  // Seen from specialty 002 only its own sheets count: none was concluded.
  EXPECT_EQ(
      Ler(TFichaatendimento, 35, {{"NMATRICULA", 70}, {"CD_UNIDADE", 1}, {"NFICHA", 910}, {"CD_ESPEC", "002"}}, {"NFICHA"}),
      V{});
  // Three sheets of the patient carry FLG_TRIAGEM 'S': 903, 907 and 910 of unit 2. Only the latest
  // that isn't the current sheet comes back, so changing the unit in the parameters moves the
  // answer from 910 to 907.
  EXPECT_EQ(Ler(TFichaatendimento, 16, {{"NMATRICULA", 70}, {"DATA", Data(2025, 3, 5)}, {"CD_UNIDADE", 1}, {"NFICHA", 910}},
                {"CD_UNIDADE", "NFICHA"}),
            V{"2|910"});
  // Seen from sheet 910 of unit 2 itself, the triage before it is 907.
  EXPECT_EQ(Ler(TFichaatendimento, 16, {{"NMATRICULA", 70}, {"DATA", Data(2025, 3, 5)}, {"CD_UNIDADE", 2}, {"NFICHA", 910}},
                {"CD_UNIDADE", "NFICHA"}),
            V{"2|907"});
}

TEST_F(Historico, AttendancesAcrossSources) {
  const Parametros p = {{"NMATRICULA", 70}};
  auto gate = [](const char* espec) { return Parametros{{"NMATRICULA", 70}, {"CD_ESPEC", espec}}; };
  const std::vector<std::string> cols = {"TIPO", "CD_UNIDADE", "NFICHA", "MOTIVO_FALTA"};
  struct Caso {
    int tipo;
    Parametros ps;
    V linhas;
  };
  // The lists follow the dates, newest first, across all sources: production 960 of 12 February
  // stands between sheets 906 and 903. Production 961 is in none of them, as it is tied to sheet
  // 902, which is listed itself. From specialty 002 only its own sheets remain, because the
  // production and the other attendance belong to 001.
  const Caso casos[] = {
      // without absences, restricted specialty hidden, every source
      {14,
       p,
       {"FA|1|910|-", "FA|2|910|-", "FA|2|907|-", "FA|2|906|-", "PROD|1|960|-", "OUTRO|1|950|-", "FA|2|903|-", "FA|1|902|-",
        "FA|1|901|-", "INTER|1|970|-"}},
      // absences with their reason, the restricted specialty shown
      {27,
       p,
       {"FA|1|910|-", "FA|2|910|-", "FA|2|907|-", "FA|2|906|-", "FA|1|905|PACIENTE NÃO COMPARECEU", "PROD|1|960|-",
        "FA|1|904|-", "OUTRO|1|950|-", "FA|2|903|-", "FA|1|902|-", "FA|1|901|-", "INTER|1|970|-"}},
      // behind the specialty gate, no hospitalisation
      {22,
       gate("001"),
       {"FA|1|910|-", "FA|2|910|-", "FA|2|907|-", "FA|2|906|-", "PROD|1|960|-", "OUTRO|1|950|-", "FA|2|903|-", "FA|1|902|-",
        "FA|1|901|-"}},
      {22, gate("002"), {"FA|2|907|-", "FA|2|903|-"}},
      {28, gate("002"), {"FA|2|907|-", "FA|2|903|-"}},
  };
  // The rows aren't sorted before comparing: the dates in the fixture all differ for these
  // sources, so the expected order is unambiguous.
  for (const Caso& c : casos) EXPECT_EQ(Ler(TFichaatendimento, c.tipo, c.ps, cols), c.linhas) << c.tipo;
  // The hospitalisation's clinic stands as its specialty.
  V inter = Ler(TFichaatendimento, 14, p, {"TIPO", "CD_ESPEC", "ESPECIALIDADE", "MEDICO", "DATA"});
  // It is the oldest row, so it comes last. The date is the admission, 1 December, not the
  // discharge on the 4th, and the professional is the one responsible for the stay.
  EXPECT_EQ(inter.back(), "INTER|2|PEDIATRIA|PAULO MENDES|01/12/2024");
  // 45: the sheet's POSCONSULTA, 'S' for the other sources, and a PDF column.
  EXPECT_EQ(Ler(TFichaatendimento, 45, p, {"TIPO", "POSCONSULTA", "NFICHA", "PDF"}),
            (V{"FA|-|910|0", "FA|S|910|0", "FA|-|907|0", "FA|-|906|0", "PROD|S|960|0", "OUTRO|S|950|0", "FA|-|903|0",
               "FA|S|902|0", "FA|S|901|0"}));
}

TEST_F(Historico, AbsencesAndConcludedAttendances) {
  // Sheet 905 is the only one in the shared fixture with CD_MOTIVO_FALTA, so both absence kinds
  // return just that row.
  EXPECT_EQ(Ler(TFichaatendimento, 17, {{"NMATRICULA", 70}}, {"NFICHA", "MOTIVO_FALTA"}), V{"905|PACIENTE NÃO COMPARECEU"});
  EXPECT_EQ(Ler(TFichaatendimento, 32, {{"NMATRICULA", 70}}, {"NFICHA", "DE_MOTIVO_FALTA", "CONDUTA"}),
            V{"905|PACIENTE NÃO COMPARECEU|remarcar"});
  // Concluded consultations, e-SUS sheets and triages in sequence; the age at the
  // attendance in whole years (the birthday is on 15 February).
  const std::vector<std::string> cols = {"CD_UNIDADE", "NFICHA", "IDADE"};
  // Specialty '000' lets sheets of both 001 and 002 through, but not the restricted 904. Sheet 907
  // is a triage without FLG_SEQUENCIA and stays out, while 903 has the flag and is listed. For the
  // age, 1 February 2025 falls before the birthday and gives 34; 20 February falls after it and
  // gives 35.
  EXPECT_EQ(Ler(TFichaatendimento, 99, {{"NMATRICULA", 70}, {"CD_ESPEC", "000"}}, cols),
            (V{"2|910|35", "2|906|35", "2|903|34", "1|902|34", "1|901|34"}));
  EXPECT_EQ(Ler(TFichaatendimento, 99, {{"NMATRICULA", 70}, {"CD_ESPEC", "002"}}, cols), V{"2|903|34"});
  // 101 shows the restricted specialty and stops after PRIMEIRAS rows.
  EXPECT_EQ(
      Ler(TFichaatendimento, 101, {{"NMATRICULA", 70}, {"CD_ESPEC", "000"}, {"PRIMEIRAS", 10}}, {"CD_UNIDADE", "NFICHA"}),
      (V{"2|910", "2|906", "1|904", "2|903", "1|902", "1|901"}));
  // Two of the six rows above survive the limit, and they are the newest. The names ending in _1
  // reach the second column of the same name in the result; sheet 906 has no RECEITA and shows
  // "-".
  auto dois = Abrir(dm, TFichaatendimento.Get_SQL(101), {{"NMATRICULA", 70}, {"CD_ESPEC", "000"}, {"PRIMEIRAS", 2}});
  EXPECT_EQ(Linhas(*dois, {"NFICHA", "NFICHA_1", "DATA_1", "RECEITA"}),
            (V{"910|910|01/03/2025|outra unidade", "906|906|20/02/2025|-"}));
}

// 33: the absences of one specialty, newest first, at any unit and by any
// professional; a sheet without a reason is no absence.
TEST_F(Historico, AbsencesOfOneSpecialty) {
  // Each sheet tests one condition: 920 has another unit and professional and must be listed, 921
  // has another specialty, and 922 belongs to patient 71.
  dm.Executar(R"(
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO, CD_MOTIVO_FALTA)
  VALUES (2, 920, '2025-01-05', '08:00', 70, '001', '0000092', 1);
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO, CD_MOTIVO_FALTA)
  VALUES (2, 921, '2025-02-26', '08:00', 70, '002', '0000001', 1);
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO, CD_MOTIVO_FALTA)
  VALUES (1, 922, '2025-03-01', '08:00', 71, '001', '0000001', 1);
)");
  const std::vector<std::string> cols = {"NFICHA", "DATA", "DE_MOTIVO_FALTA", "ESPECIALIDADE", "MEDICO", "UNIDADE"};
  // The specialty is matched exactly here. Although 001 may see 002 in the gated histories,
  // absence 921 of 002 isn't in this list.
  const V de001 = Ler(TFichaatendimento, 33, {{"NMATRICULA", 70}, {"CD_ESPEC", "001"}}, cols);
  ASSERT_EQ(de001.size(), 2u);
  // Fifteen characters cover "905|15/02/2025|", enough to show that the newer absence comes first.
  EXPECT_EQ(de001[0].substr(0, 15), "905|15/02/2025|");
  EXPECT_EQ(de001[1], "920|05/01/2025|PACIENTE NÃO COMPARECEU|CLÍNICO GERAL|PAULO MENDES|ESF VILA NOVA");
  EXPECT_EQ(Ler(TFichaatendimento, 33, {{"NMATRICULA", 70}, {"CD_ESPEC", "002"}}, {"NFICHA"}), V{"921"});
  // The patient does have a sheet of specialty 093, number 904, but it has no absence reason.
  EXPECT_EQ(Ler(TFichaatendimento, 33, {{"NMATRICULA", 70}, {"CD_ESPEC", "093"}}, {"NFICHA"}), V{});
  // Kind 32 keeps every specialty.
  EXPECT_EQ(Ler(TFichaatendimento, 32, {{"NMATRICULA", 70}}, {"NFICHA"}), (V{"921", "905", "920"}));
}

TEST_F(Historico, ProceduresDiagnosesAndPrescriptions) {
  const std::vector<std::string> cols = {"CD_UNIDADE", "DATA", "CD_PROCED", "MEDICO"};
  V todos = Ler(TFichaatendimento, 15, {{"NMATRICULA", 70}}, cols);
  // Sorting makes the comparison independent of the query's order. It is a sort of text, by unit
  // and then by day of the month, so the expected list isn't chronological.
  std::sort(todos.begin(), todos.end());
  // Sheets, the other attendance, production without a sheet, the hospitalisation's
  // procedure and its bill's entry; the production of sheet 902 is left out.
  EXPECT_EQ(todos, (V{"1|01/12/2024|10101012|PAULO MENDES", "1|02/12/2024|0301010064|PAULO MENDES",
                      "1|05/02/2025|0214010015|MARINA ALVES PEREIRA", "1|10/01/2025|0214010015|MARINA ALVES PEREIRA",
                      "1|10/01/2025|0301010064|MARINA ALVES PEREIRA", "1|10/02/2025|0301010030|MARINA ALVES PEREIRA",
                      "1|12/02/2025|0101040024|MARINA ALVES PEREIRA", "1|20/01/2025|0301010064|MARINA ALVES PEREIRA",
                      "2|01/03/2025|0301010064|MARINA ALVES PEREIRA", "2|01/03/2025|0301100039|MARINA ALVES PEREIRA"}));
  // Seen from specialty 001: every production, the restricted sheet left out.
  V espec = Ler(TFichaatendimento, 23, {{"NMATRICULA", 70}, {"CD_ESPEC", "001"}}, {"DATA", "CD_PROCED", "CD_ESPEC"});
  std::sort(espec.begin(), espec.end());
  // Eight rows: five from sheets 901, 902 and 910, one from the other attendance and two
  // productions. Production 961 of sheet 902 counts here, unlike in kind 15, and the
  // hospitalisation's procedures are absent.
  EXPECT_EQ(espec, (V{"01/03/2025|0301010064|001", "01/03/2025|0301100039|001", "05/02/2025|0214010015|001",
                      "10/01/2025|0214010015|001", "10/01/2025|0301010064|001", "12/02/2025|0101040024|001",
                      "20/01/2025|0301010064|001", "20/01/2025|0301100039|001"}));
  // The prescription of sheet 902 has two items but gives a single row.
  EXPECT_EQ(Ler(TFichaatendimento, 13, {{"NMATRICULA", 70}}, {"CD_UNIDADE", "NFICHA"}), V{"1|902"});

  // Every source, newest first; rows of one day in any order.
  V cid = Ler(TCidficha, 4, {{"NMATRICULA", 70}}, {"DATA", "TIPO", "CD_CID", "UNIDADE"});
  // Six diagnoses from sheets and one each from the other attendance, the production and the
  // surveillance record; production 961 has no diagnosis and adds nothing.
  ASSERT_EQ(cid.size(), 9u);
  // Checked before the sort below destroys the query's order. The two diagnoses of 1 March take
  // places 0 and 1 in either order, so index 2 is the first position with a certain value.
  EXPECT_EQ(cid[2], "12/02/2025|PROD|Z00.0|UBS CENTRO");
  std::sort(cid.begin(), cid.end());
  EXPECT_EQ(cid,
            (V{"01/02/2025|FA|J06.9|ESF VILA NOVA", "01/03/2025|FA|I10|ESF VILA NOVA", "01/03/2025|FA|J06.9|ESF VILA NOVA",
               "05/02/2025|OUTRO|E11.9|UBS CENTRO", "07/02/2025|VIGE|A90|UBS CENTRO", "10/01/2025|FA|E11.9|UBS CENTRO",
               "10/01/2025|FA|I10|UBS CENTRO", "10/02/2025|FA|F41|UBS CENTRO", "12/02/2025|PROD|Z00.0|UBS CENTRO"}));
  EXPECT_EQ(Ler(TCidficha, 6, {{"NMATRICULA", 70}, {"CD_ESPEC", "002"}}, {"TIPO", "CD_CID"}), V{"FA|J06.9"});
  V sadt = Ler(TCidficha, 6, {{"NMATRICULA", 70}, {"CD_ESPEC", "001"}}, {"TIPO", "CD_CID"});
  // This kind labels the other attendance SADT, where kind 4 says OUTRO. Only the presence of that
  // row and the absence of the restricted F41 are checked, not the whole list.
  EXPECT_NE(std::find(sadt.begin(), sadt.end(), "SADT|E11.9"), sadt.end());
  EXPECT_EQ(std::find(sadt.begin(), sadt.end(), "FA|F41"), sadt.end());
}

TEST_F(Historico, RecordLevelVariantsOfThePatient) {
  struct Caso {
    int tipo;
    Parametros ps;
    std::vector<std::string> cols;
    V linhas;
  };
  // Kind 25 lists sheets with a weight and leaves out restricted 904 despite its 62 kg. Kind 46
  // includes 904, and also triage 907, which has no FLG_SEQUENCIA. In kind 26 both dates belong to
  // the period: 903 falls on the first day and 907 on the last.
  const Caso casos[] = {
      {25, {{"NMATRICULA", 70}, {"CD_ESPEC", "001"}}, {"NFICHA", "PESO"}, {"903|61", "901|60"}},
      {46, {{"NMATRICULA", 70}}, {"CD_UNIDADE", "NFICHA"}, {"2|910", "2|907", "1|904", "2|903", "1|902", "1|901"}},
      {102, {{"NMATRICULA", 70}, {"DATA", Data(2025, 2, 10)}}, {"NFICHA", "CD_UNIDADE_1"}, {"903|-", "902|-", "901|-"}},
      {12, {{"NMATRICULA", 70}}, {"CD_UNIDADE", "NFICHA", "ESPECIALIDADE"}, {"1|910|CLÍNICO GERAL"}},
      {26,
       {{"CD_UNIDADE", 2}, {"NMATRICULA", 70}, {"DATA1", Data(2025, 2, 1)}, {"DATA2", Data(2025, 2, 25)}},
       {"NFICHA"},
       {"903", "906", "907"}},
  };
  for (const Caso& c : casos) {
    V l = Ler(TFichaatendimento, c.tipo, c.ps, c.cols);
    // Only kind 26 is sorted, so its order is left open; the other kinds must return their rows
    // exactly as listed.
    if (c.tipo == 26) std::sort(l.begin(), l.end());
    EXPECT_EQ(l, c.linhas) << c.tipo;
  }
  // The search list counts the requisitions of the sheet of its own unit.
  auto lista = Abrir(dm, TFichaatendimento.Get_SQL(8) + "AND (F.NMATRICULA = :NMATRICULA) ORDER BY F.CD_UNIDADE, F.NFICHA",
                     {{"CD_UNIDADE", 1}, {"NMATRICULA", 70}});
  // Sheet 901 has requisitions R1 and R2 in unit 1, while R3 names sheet 901 of unit 2. The count
  // must match on unit and number to give 2 and not 3, and a sheet without requisitions still
  // appears, with 0.
  EXPECT_EQ(Linhas(*lista, {"NFICHA", "QTD_REQ", "DE_MOTIVO_FALTA"}),
            (V{"901|2|-", "902|0|-", "904|0|-", "905|0|PACIENTE NÃO COMPARECEU", "910|0|-"}));
  // The patient record lists the sheet's procedures and the production recorded
  // against it, each with the professional who performed it.
  V prontuario =
      Ler(TFichaatendimento, 47, {{"NMATRICULA", 70}}, {"NFICHA", "ORDEM", "CD_PROCED", "MEDICO_PROCED", "NFICHA_1"});
  // ORDEM tells the two sources apart: 0 for a procedure of the sheet, 1 for production tied to
  // it.
  EXPECT_NE(std::find(prontuario.begin(), prontuario.end(), "902|0|0301010064|MARINA ALVES PEREIRA|902"), prontuario.end());
  // Production 961 was done by another professional than the one of sheet 902, so this row shows
  // that the name comes from the production record and not from the sheet.
  EXPECT_NE(std::find(prontuario.begin(), prontuario.end(), "902|1|0301100039|PAULO MENDES|902"), prontuario.end());
}
