// The vaccination control and scheduling screens: the control list as a table on
// a small fixture (scheduled, control number, unit, period, sheet lines mapped to
// the module's vaccines or not), the next dose's default, the checks at post and
// the professional alerts, each mode through the test client (preset, closed after
// a save, left open after a refused one), the grid's keys, and the scheduling
// screen's search, checks and group choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "data/u_executa_sql.h"
#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/actions.h"
#include "platform/ui/types.h"
#include "support_sessao/leituras_evento.h"
#include "support_sessao/sessao.h"
#include "vaccination/u_consultas_vacinacao.h"

using namespace vel;

namespace {

// March 2001, away from the demo's own doses: patient 106 at both units, a
// scheduled dose, a dose mirrored from a sheet, another month; two sheets with a
// line of the pentavalent (mapped to vaccine 4 and its first dose) and one of the
// inactivated polio (no vaccine of the module maps to it).
constexpr const char* kFixture[] = {
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) VALUES "
    "(9001, 106, 1, '2001-03-10', 4, 1, 'S')",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) VALUES "
    "(9002, 106, 2, '2001-03-11', 4, 2, 'S')",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) VALUES "
    "(9003, 106, 1, '2001-03-12', 4, 3, 'N')",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK, NFICHA) VALUES "
    "(9004, 106, 1, '2001-03-13', 6, 1, 'S', 88001)",
    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) VALUES "
    "(9005, 110, 1, '2001-04-20', 4, 1, 'S')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, NMATRICULA, DATA) VALUES (1, 88001, 106, '2001-03-15')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, NMATRICULA, DATA) VALUES (2, 88002, 106, '2001-03-16')",
    "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, DE_LOTE) VALUES "
    "(1, 88001, 42, 1, 1, 'L1')",
    "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE) VALUES (1, 88001, 22, 1, 1)",
    "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE) VALUES (2, 88002, 42, 1, 2)",
};

// The day the demo was made: the seed dates its doses from it.
TDateTime DiaDoDemo(test::Modulo& m) {
  // EXTRACT yields plain numbers, so the text carries no leading zeros, as in 2026-3-7. The sscanf
  // below reads it either way because %d does not depend on the width.
  const std::string t = test::Um(m.dbs,
                                 "SELECT EXTRACT(YEAR FROM DATA) || '-' || EXTRACT(MONTH FROM DATA) || '-' || "
                                 "EXTRACT(DAY FROM DATA) FROM VACINA WHERE CONTROLE = 38");
  int a = 0, me = 0, d = 0;
  std::sscanf(t.c_str(), "%d-%d-%d", &a, &me, &d);
  // A TDateTime counts days, so 10.0 / 24 adds ten hours and puts the clock at ten in the morning
  // of that day.
  return EncodeDate(a, me, d) + 10.0 / 24;
}

// The answer comes back as text, which is why counts and day differences are compared with strings
// such as "1" and "60" throughout.
std::string Sql(test::Modulo& m, const std::string& sql) { return test::Um(m.dbs, sql); }

// Runs the list's own query without the screen and turns each row into one string: origin letter,
// control number, unit, vaccine and dose label, as in "V9001:1:PENTAVALENTE:1ª DOSE". Being a set,
// the result hides both the order and any repeated row; the test of the list's order collects into
// a vector for that reason.
std::set<std::string> Linhas(TestClient& c, const TFiltrosVacinacao& f) {
  std::set<std::string> r;
  c.Run([&] {
    const TComandoCadastro q = PesquisaControleVacinacao(f);
    TClientDataSet ds{nullptr, "cdsTesteLista"};
    ds.SetData(RetornaDadosSQL(q.SQL, q.Params));
    // Active is tested along with Eof, so a data set that did not open gives an empty set of
    // lines. The case that expects no line at all relies on an empty set being a normal result.
    for (ds.First(); ds.Active() && !ds.Eof(); ds.Next())
      r.insert(ds.FieldByName("FLG_ORIGEM").AsString() + ds.FieldByName("CONTROLE").AsString() + ":" +
               ds.FieldByName("CD_UNIDADE").AsString() + ":" + ds.FieldByName("DE_VACINA").AsString() + ":" +
               ds.FieldByName("ROTULO").AsString());
  });
  return r;
}

// Opens the screen through its menu action, as a user would. A session that has already ended is
// handed back untouched, so the caller must check TopForm before using any control; the ASSERT on
// the form's name then stops the test.
std::unique_ptr<TestClient> AbreControle(test::Modulo& m, const char* unidade = "1") {
  auto c = test::SessaoNaUnidade(m, unidade);
  if (c->Ended()) return c;
  c->Run([] { MainForm().aclMenu.Find("Ate_Controle_Vacinacao")->Execute(); });
  return c;
}

}  // namespace

// Checks the query builder by itself, with no screen open: each case sets the filters by hand and
// compares the complete set of rows, so an extra row fails a case just as a missing one does.
TEST(ControleVacinacao, ListOfLocalDosesAndSheetLinesByFilter) {
  test::Modulo m;
  for (const char* s : kFixture) test::Executa(m.dbs.main, s);
  auto c = test::SessaoNaUnidade(m, "1");
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  // A sheet's line uses the sheet number where a local dose has its control number, hence E88001
  // twice. The three asterisks mark a national name, shown when no vaccine or dose of the module
  // maps to the line.
  const std::string v1 = "V9001:1:PENTAVALENTE:1ª DOSE", v2 = "V9002:2:PENTAVALENTE:2ª DOSE",
                    v3 = "V9003:1:PENTAVALENTE:3ª DOSE", e1 = "E88001:1:PENTAVALENTE:1ª DOSE",
                    vip = "E88001:1:VACINA POLIOMIELITE INATIVADA***:1ª DOSE***", e2 = "E88002:2:PENTAVALENTE:2ª DOSE";
  // Here periodo tells whether the month of March 2001 is applied, and linhas is the exact result.
  // The text filters are left empty when a case does not use them.
  struct Caso {
    const char* nome;
    bool agendadas, unidade;
    const char *controle, *paciente, *vacina;
    bool periodo;
    std::set<std::string> linhas;
  };
  // Dose 9003 has FLG_OK 'N', so it is absent from the first case, comes in with agendadas, and is
  // also found by its number with agendadas off. Dose 9004 has an NFICHA and does not appear even
  // when asked for by number. Filtering by vaccine 4 also brings the sheet lines with national
  // code 42, and drops the polio line, which has no local vaccine.
  const Caso casos[] = {
      {"applied and every sheet line", false, false, "", "", "", true, {v1, v2, e1, vip, e2}},
      {"scheduled too", true, false, "", "", "", true, {v1, v2, v3, e1, vip, e2}},
      {"the current unit", true, true, "", "", "", true, {v1, v3, e1, vip}},
      {"a control number alone, whatever the period", false, false, "9003", "", "", true, {v3}},
      {"a dose mirrored from a sheet is the sheet's line", false, false, "9004", "", "", false, {}},
      {"the mapped vaccine", false, false, "", "106", "4", true, {v1, v2, e1, e2}},
      {"another patient and month", false, false, "", "110", "", false, {"V9005:1:PENTAVALENTE:1ª DOSE"}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    TFiltrosVacinacao f;
    // Without a period the two dates keep their defaults, and the query also reaches the demo's
    // own doses.
    if (k.periodo) {
      f.De = EncodeDate(2001, 3, 1);
      f.Ate = EncodeDate(2001, 3, 31);
    }
    f.Agendadas = k.agendadas;
    // The unit is filled in for every case, but it narrows the list only when SomenteUnidade is
    // set: the first case still expects the rows of unit 2.
    f.SomenteUnidade = k.unidade;
    f.Unidade = Variant(1);
    f.Controle = k.controle;
    f.Paciente = k.paciente;
    f.Vacina = k.vacina;
    std::set<std::string> r = Linhas(*c, f);
    // Patient 110 is searched without a period, so doses from the seed may come back too. The loop
    // keeps only the strings that begin with V9005; it moves on with the iterator returned by
    // erase, because the erased one is no longer valid.
    if (!k.periodo && std::string(k.paciente) == "110")
      for (auto it = r.begin(); it != r.end();) it = it->rfind("V9005", 0) == 0 ? std::next(it) : r.erase(it);
    EXPECT_EQ(r, k.linhas);
  }
  // Only digits reach the parameters.
  EXPECT_TRUE(FiltroNumerico(" 123 "));
  // An empty filter is accepted, since it means that nothing was typed; blanks around a number do
  // not spoil it either.
  EXPECT_TRUE(FiltroNumerico(""));
  EXPECT_FALSE(FiltroNumerico("1 OR 1=1"));
  EXPECT_FALSE(FiltroNumerico("12a"));
}

// The list's order is that of its columns, sheets ('E') before local doses ('V'):
// the same sheet number at two units by patient (none first) and then unit, the
// lines of a sheet by their vaccine (the unmapped ones first, by their national
// name), lot and dose; a line equal to another of its sheet (another strategy of the
// same dose) once. A second local vaccine and dose on the same national codes do not
// take the line from the first ones; a national dose that the vaccine lacks shows
// its national name.
TEST(ControleVacinacao, ListInTheOrderOfItsColumnsWithEqualSheetLinesOnce) {
  test::Modulo m;
  // The rows go in out of the expected order: 9101 before 9100, sheet 77001 before 77000, lot L1
  // before L0. A query that merely returned them as inserted would fail. Vaccine 90 repeats
  // national code 42 and dose 8 repeats national dose 1, to compete with vaccine 4 and its first
  // dose.
  for (const char* s : {
           "INSERT INTO CADVACINA (CD_VACINA, DE_VACINA, QTD_DOSES, CD_PNI_VACINA) VALUES (90, 'PENTA OUTRA', 1, 42)",
           "INSERT INTO CADVACINA_DOSES (CD_VACINA, DOSE, ROTULO, INTERVALO, CD_PNI_DOSE, ATIVO) VALUES "
           "(4, 8, 'DOSE EXTRA', 0, 1, 'S')",
           "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) VALUES "
           "(9101, 106, 1, '2002-04-02', 4, 1, 'S')",
           "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) VALUES "
           "(9100, 110, 2, '2002-04-03', 4, 2, 'S')",
           "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, NMATRICULA, DATA) VALUES (1, 77001, 106, '2002-04-05')",
           "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, NMATRICULA, DATA) VALUES (2, 77001, NULL, '2002-04-06')",
           "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, NMATRICULA, DATA) VALUES (1, 77000, 110, '2002-04-07')",
           "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, DE_LOTE) VALUES "
           "(1, 77001, 42, 1, 1, 'L1')",
           "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, DE_LOTE) VALUES "
           "(1, 77001, 42, 2, 1, 'L1')",
           "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, DE_LOTE) VALUES "
           "(1, 77001, 42, 1, 9, 'L0')",
           "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE) VALUES "
           "(1, 77001, 22, 1, 1)",
           "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE) VALUES "
           "(1, 77001, 86, 1, 1)",
           "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE) VALUES "
           "(2, 77001, 42, 1, 2)",
           "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE) VALUES "
           "(1, 77000, 42, 1, 3)",
       })
    test::Executa(m.dbs.main, s);
  auto c = test::SessaoNaUnidade(m, "1");
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  // Only the period is set. All the doses inserted here are applied ones, so the scheduled filter
  // can stay at its default.
  TFiltrosVacinacao f;
  f.De = EncodeDate(2002, 4, 1);
  f.Ate = EncodeDate(2002, 4, 30);
  // A vector, unlike the set used by Linhas, keeps the order and would show a repeated line.
  std::vector<std::string> linhas;
  c->Run([&] {
    const TComandoCadastro q = PesquisaControleVacinacao(f);
    TClientDataSet ds{nullptr, "cdsTesteOrdem"};
    ds.SetData(RetornaDadosSQL(q.SQL, q.Params));
    for (ds.First(); ds.Active() && !ds.Eof(); ds.Next()) {
      std::string l;
      // The columns are joined by colons in this order, and an empty one leaves its place visible:
      // "E:77001:2::4" is a sheet at unit 2 with no patient, and the closing colon of the 'V' rows
      // is their empty NFICHA.
      for (const char* campo : {"FLG_ORIGEM", "CONTROLE", "CD_UNIDADE", "NMATRICULA", "CD_VACINA", "DE_VACINA", "LOTE",
                                "DOSE", "ROTULO", "NFICHA"})
        l += (l.empty() ? "" : ":") + ds.FieldByName(campo).AsString();
      linhas.push_back(l);
    }
  });
  // Seven sheet lines were inserted and six are expected, because strategies 1 and 2 of lot L1
  // merge into one. Sheet 77001 of unit 2 comes before that of unit 1 since its patient is null.
  // Dates play no part: 77000 is first although it is the latest sheet. In the L0 line national
  // dose 9 has no match in vaccine 4, so the dose number is empty and the label is the national
  // one.
  const std::vector<std::string> esperadas = {
      "E:77000:1:110:4:PENTAVALENTE::3:3ª DOSE:77000",
      "E:77001:2::4:PENTAVALENTE::2:2ª DOSE:77001",
      "E:77001:1:106::IMUNOGLOBULINA ANTI-HEPATITE B***:::1ª DOSE***:77001",
      "E:77001:1:106::VACINA POLIOMIELITE INATIVADA***:::1ª DOSE***:77001",
      "E:77001:1:106:4:PENTAVALENTE:L0::REFORÇO***:77001",
      "E:77001:1:106:4:PENTAVALENTE:L1:1:1ª DOSE:77001",
      "V:9100:2:110:4:PENTAVALENTE::2:2ª DOSE:",
      "V:9101:1:106:4:PENTAVALENTE::1:1ª DOSE:",
  };
  EXPECT_EQ(linhas, esperadas);
}

// ProximaDose is a pure calculation, so it is tested with plain values and needs neither a
// database nor a session.
TEST(ControleVacinacao, NextDoseDefault) {
  const TDateTime d = EncodeDate(2026, 1, 10);
  // A digitada of 0 stands for a date the user has not typed. When nothing is to be scheduled the
  // expected date is 0 as well, so no leftover date may come back with a false Agendar.
  struct Caso {
    const char* nome;
    int dose, qtd, intervalo;
    TDateTime digitada;
    TProximaDose esperado;
  };
  // From 10 January 2026, dose 1 of 3 with 30 days gives 9 February. Dose 2 with 60 days would
  // give 11 March, but the typed 1 February wins. Dose 3 of 3 has nothing after it, and an
  // interval of 0 proposes no date.
  const Caso casos[] = {
      {"a dose below the count with an interval", 1, 3, 30, 0, {true, d + 30}},
      {"the last dose", 3, 3, 30, 0, {false, 0}},
      {"no interval", 1, 3, 0, 0, {false, 0}},
      {"a typed date kept", 2, 3, 60, EncodeDate(2026, 2, 1), {true, EncodeDate(2026, 2, 1)}},
      {"no dose", 0, 3, 30, 0, {false, 0}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    const TProximaDose p = ProximaDose(k.dose, k.qtd, k.intervalo, d, k.digitada);
    EXPECT_EQ(p.Agendar, k.esperado.Agendar);
    EXPECT_EQ(p.Data, k.esperado.Data);
  }
}

// Follows one record from an empty form to a saved dose, then tries to repeat it. The steps depend
// on one another: the repeat is refused only because the first save went through.
TEST(ControleVacinacao, OneDoseSavedItsChecksAndTheProfessionalAlerts) {
  test::Modulo m;
  // The clock is set before the session opens, so that the dates the screen proposes fall on the
  // day of the seeded doses. It must stay in scope until the end of the test.
  TestClock relogio(DiaDoDemo(m));
  auto c = AbreControle(m);
  ASSERT_EQ(c->TopForm(), "frmControle_Vacinacao");
  EXPECT_EQ(c->Text("frmControle_Vacinacao"), ".: Controle de Vacinação");
  // The screen opens with an empty list; nothing is read until the search button is pressed.
  EXPECT_EQ(c->RowCount("dbgLista"), 0);
  c->Click("btnPesquisa");
  std::vector<std::string> controles;
  for (int i = 0; i < c->RowCount("dbgLista"); ++i) controles.push_back(c->Cell("dbgLista", i, "CONTROLE"));
  // Dose 38 is the one that DiaDoDemo takes its date from, so the screen's default period is sure
  // to meet a seeded dose under this clock.
  EXPECT_NE(std::find(controles.begin(), controles.end(), "38"), controles.end());
  // Scheduled doses only with "Agendadas".
  EXPECT_EQ(std::find(controles.begin(), controles.end(), "32"), controles.end());

  // One dose on the record tab: the first of three with 60 days to the next.
  c->AnswerNext(mrNo);
  // The answer has to be queued before the click, because the question comes up while the click is
  // being handled. No leads to the record tab and Yes to the grid of several doses.
  c->Click("btnIncluir");
  ASSERT_FALSE(c->Messages().empty());
  EXPECT_EQ(c->Messages().back(), "Deseja lançar várias vacinas para o mesmo paciente?");
  EXPECT_TRUE(c->Visible("dbeDATA"));
  // The save reports one missing field at a time, in the order patient, vaccine, dose. Each step
  // below fills in just the field that was asked for, so a change in the order of the checks shows
  // up here.
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "O paciente é obrigatório!");
  test::FechaMensagens(*c);
  c->Type("dbeNMATRICULA", "113");
  EXPECT_EQ(c->Text("dbePACIENTE"), "MARIA FRANCISCA PINTO SILVA");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "A vacina é obrigatória!");
  test::FechaMensagens(*c);
  // An unknown code is reported as soon as it is typed, without waiting for the save.
  c->Type("dbeCD_VACINA", "99");
  EXPECT_EQ(c->MessageText(), "Código da vacina não encontrado!");
  test::FechaMensagens(*c);
  c->Type("dbeCD_VACINA", "4");
  EXPECT_EQ(c->Text("dbeDE_VACINA"), "PENTAVALENTE");
  EXPECT_TRUE(c->Visible("dblDOSE"));
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "A dose é obrigatória!");
  test::FechaMensagens(*c);
  c->Choose("dblDOSE", "1ª DOSE");
  // The professionals who may not record here: the code stays.
  c->Type("dbeCD_MEDICO", "0000005");
  EXPECT_EQ(c->MessageText(), "Este Profissional está inativo!\nNão é permitido realizar lançamentos para ele!");
  test::FechaMensagens(*c);
  // The alert does not clear the field. The refusal at save for such a professional is covered by
  // the test of the checks at post.
  EXPECT_EQ(c->Text("dbeCD_MEDICO"), "0000005");
  c->Type("dbeCD_MEDICO", "0000003");
  EXPECT_EQ(c->MessageText(),
            "Este Profissional não está vinculado à unidade atual!\nNão é permitido realizar lançamentos para ele!");
  test::FechaMensagens(*c);
  EXPECT_EQ(c->Text("dbeCD_MEDICO"), "0000003");
  // Replacing the code with an accepted professional raises no message, and the save below can go
  // on.
  c->Type("dbeCD_MEDICO", "0000002");
  EXPECT_FALSE(c->HasMessage());
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(Sql(m,
                "SELECT COUNT(*) FROM VACINA WHERE NMATRICULA = 113 AND CD_VACINA = 4 AND DOSE = 1 AND FLG_OK = 'S' "
                "AND CD_UNIDADE = 1 AND CD_MEDICO = '0000002'"),
            "1");
  // The provider's scheduled second dose, 60 days later.
  EXPECT_EQ(Sql(m,
                "SELECT DATEDIFF(DAY FROM A.DATA TO B.DATA) FROM VACINA A JOIN VACINA B ON B.NMATRICULA = A.NMATRICULA "
                "AND B.CD_VACINA = A.CD_VACINA AND B.DOSE = 2 AND B.FLG_OK = 'N' WHERE A.NMATRICULA = 113 AND "
                "A.CD_VACINA = 4 AND A.DOSE = 1"),
            "60");

  // The same dose again: refused with the first one's date, the input kept.
  const std::string antes = Sql(m, "SELECT COUNT(*) FROM VACINA");
  c->AnswerNext(mrNo);
  c->Click("btnIncluir");
  test::FechaMensagens(*c);
  c->Type("dbeNMATRICULA", "113");
  c->Type("dbeCD_VACINA", "4");
  c->Choose("dblDOSE", "1ª DOSE");
  c->Click("btnSalvar");
  // Under the fixed clock the new record proposes the same day on which the first dose was saved,
  // so its own date field gives the date the message must quote.
  const std::string hoje = c->Text("dbeDATA");
  EXPECT_EQ(c->MessageText(), "O paciente já tomou essa dose da vacina em " + hoje);
  test::FechaMensagens(*c);
  EXPECT_EQ(c->Text("dbeCD_VACINA"), "4");
  // The count was taken after the first save, so it already includes the applied dose and its
  // scheduled second one. An equal count shows that the refusal left behind neither a repeated
  // dose nor another follow-up.
  EXPECT_EQ(Sql(m, "SELECT COUNT(*) FROM VACINA"), antes);
  // Leaves the refused record, so that the next inclusion starts from a fresh one.
  c->Click("btnCancelar");

  // An inactive patient: refused when the field is left.
  test::Executa(m.dbs.main, "UPDATE CADSOCIAL SET ATIVO = 'F' WHERE NMATRICULA = 106");
  c->AnswerNext(mrNo);
  c->Click("btnIncluir");
  test::FechaMensagens(*c);
  c->Type("dbeNMATRICULA", "106");
  // Typing alone does not trigger this check; the exit event is posted by hand to stand for the
  // user leaving the field.
  c->Post("dbeNMATRICULA", "exit", Json::object());
  EXPECT_EQ(c->MessageText(), "Paciente INATIVO !!! Impossível realizar lançamento.");
  test::FechaMensagens(*c);
  EXPECT_EQ(Sql(m, "SELECT COUNT(*) FROM VACINA"), antes);
}

// The session is at unit 2, which makes dose 17 of unit 1 a foreign one. Sheet lines and doses of
// another unit are refused with different messages, so both kinds of row are tried with both
// buttons.
TEST(ControleVacinacao, RowsOfSheetsAndOtherUnitsAreNotChangedHere) {
  test::Modulo m;
  TestClock relogio(DiaDoDemo(m));
  // A local dose whose control number is the sheet's: the sheet's line shows no record.
  test::Executa(m.dbs.main,
                "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) VALUES "
                "(2321, 113, 1, '2001-03-10', 4, 1, 'S')");
  auto c = AbreControle(m, "2");
  ASSERT_EQ(c->TopForm(), "frmControle_Vacinacao");
  // An early start date widens the period to take in the older rows, among them the local dose of
  // March 2001 inserted above.
  c->Type("edData1", "01/01/2000");
  c->Click("btnPesquisa");
  // Both stay at -1 until their row is found, and the assertions after the loop stop the test
  // before a missing row could be selected.
  int esus = -1, outra = -1;
  for (int i = 0; i < c->RowCount("dbgLista"); ++i) {
    // Two rows carry number 2321. Sheets are listed before local doses, so the first match is the
    // sheet's line, and the test on esus keeps the later local dose from replacing it.
    if (c->Cell("dbgLista", i, "CONTROLE") == "2321" && esus < 0) esus = i;  // a sheet's line
    if (c->Cell("dbgLista", i, "CONTROLE") == "17") outra = i;               // applied at the health centre
  }
  ASSERT_GE(esus, 0);
  ASSERT_GE(outra, 0);
  c->SelectRow("dbgLista", esus);
  EXPECT_TRUE(c->Visible("lblFichaESUS"));
  // The local dose 2321 belongs to patient 113. If the screen looked up the record by number
  // alone, 113 would appear here.
  EXPECT_EQ(c->Text("dbeNMATRICULA"), "");
  // Searching again on that line reads the list alone: its empty record stays; a
  // local dose's row reads its record.
  EXPECT_EQ(test::LidoNoEvento(*c, m.dbs.main, [&] { c->Click("btnPesquisa"); }).Cursores, 1);
  EXPECT_TRUE(c->Visible("lblFichaESUS"));
  c->SelectRow("dbgLista", outra);
  EXPECT_EQ(c->Text("dbeNMATRICULA"), Sql(m, "SELECT NMATRICULA FROM VACINA WHERE CONTROLE = 17"));
  // Going back to the sheet's line after a real record proves that the fields are emptied, not
  // merely left unfilled the first time.
  c->SelectRow("dbgLista", esus);
  EXPECT_EQ(c->Text("dbeNMATRICULA"), "");
  c->Click("btnAlterar");
  EXPECT_EQ(c->MessageText(), "Essa aplicação foi registrada via complemento ESUS e não pode ser Alterada por aqui..");
  test::FechaMensagens(*c);
  c->Click("btnExcluir");
  EXPECT_EQ(c->MessageText(),
            "Este lançamento está vinculado a uma ficha de atendimento e não pode ser excluído!\n\nSe necessário, excluir "
            "pela tela \"Pós Consulta\" ou \"Fichas de Atendimento (ESUS)\"");
  test::FechaMensagens(*c);
  c->SelectRow("dbgLista", outra);
  c->Click("btnAlterar");
  EXPECT_EQ(c->MessageText(), "Essa aplicação foi realizada em outra unidade! Alteração não permitida na unidade atual...");
  test::FechaMensagens(*c);
  c->Click("btnExcluir");
  EXPECT_EQ(c->MessageText(), "Essa Aplicação foi realizada em outra Unidade! Exclusão não permitida na Unidade Atual...");
  test::FechaMensagens(*c);
  EXPECT_EQ(Sql(m, "SELECT COUNT(*) FROM VACINA WHERE CONTROLE = 17"), "1");
  // The four boxes are kept when the screen closes.
  c->Check("chAgendadas", true);
  // The box is ticked just before leaving because the preference is written on closing; it is
  // stored as the text TRUE under the screen's own name.
  c->Click("btnSair");
  EXPECT_EQ(Sql(m, "SELECT VALOR FROM USUARIO_PREFERENCIA WHERE TELA = 'VACINACAO' AND OPCAO = 'AGENDADAS'"), "TRUE");
}

// Opens the control screen the way other screens do, with a tag that selects the mode and named
// values that preset it. The modes share one database and run in sequence, so records saved by one
// are there for the next.
TEST(ControleVacinacao, ModesPresetCloseAfterASaveAndStayAfterARefusal) {
  test::Modulo m;
  TestClock relogio(DiaDoDemo(m));
  auto c = test::SessaoNaUnidade(m, "1");
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  // The result is written by reference from inside the opening lambda, so it has to outlive every
  // screen opened below. Read ModalResult only after the screen has closed.
  TResultadoTela r;
  auto abre = [&](int tag, TValoresTela valores) {
    c->Run([&, tag, valores] {
      TPedidoTela p{"", "frmControle_Vacinacao", tag};
      p.Valores = valores;
      r = AbreTela(std::move(p));
    });
  };

  // 30: a scheduled dose applied; the patient and the vaccine fixed.
  abre(30, {{"CONTROLE", Variant(33)}});
  ASSERT_EQ(c->TopForm(), "frmControle_Vacinacao");
  // The box is already ticked although the stored flag changes to 'S' only with the save, which
  // the query after it confirms.
  EXPECT_TRUE(c->Checked("dbxFLG_OK"));
  EXPECT_FALSE(c->Enabled("dbeNMATRICULA"));
  EXPECT_FALSE(c->Enabled("dbeCD_VACINA"));
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  EXPECT_NE(c->TopForm(), "frmControle_Vacinacao");
  // The caller learns from mrOk that the dose was recorded; the scheduling screen's test checks
  // the same result for its own mode 20.
  EXPECT_EQ(r.ModalResult, mrOk);
  EXPECT_EQ(Sql(m, "SELECT FLG_OK FROM VACINA WHERE CONTROLE = 33"), "S");

  // 31: a schedule whose dose the patient already has stays open after the refusal.
  test::Executa(m.dbs.main,
                "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) "
                "VALUES (9100, 110, 1, CURRENT_DATE, 2, 1, 'N')");
  abre(31, {{"CONTROLE", Variant(9100)}});
  ASSERT_EQ(c->TopForm(), "frmControle_Vacinacao");
  c->Click("btnSalvar");
  // The message ends with a date, so only its beginning is compared. Calling rfind with position 0
  // matches at the start of the text and nowhere else.
  EXPECT_EQ(c->MessageText().rfind("O paciente já tomou essa dose da vacina em ", 0), 0u) << c->MessageText();
  test::FechaMensagens(*c);
  EXPECT_EQ(c->TopForm(), "frmControle_Vacinacao");
  c->Click("btnCancelar");
  EXPECT_NE(c->TopForm(), "frmControle_Vacinacao");
  // Cancelling after the refusal must leave the schedule pending: the ticked box on the screen
  // never reached the database.
  EXPECT_EQ(Sql(m, "SELECT FLG_OK FROM VACINA WHERE CONTROLE = 9100"), "N");

  // 21: the card's vaccine and dose as two numbers (vaccine 10, its third dose).
  abre(21, {{"NMATRICULA", Variant(113)}, {"CD_VACINA", Variant(10)}, {"DOSE", Variant(3)}});
  ASSERT_EQ(c->TopForm(), "frmControle_Vacinacao");
  EXPECT_EQ(c->Text("dbeNMATRICULA"), "113");
  EXPECT_EQ(c->Text("dbeCD_VACINA"), "10");
  // The list shows the label of the dose, not its number: the third dose of vaccine 10 is called
  // "DIA 7".
  EXPECT_EQ(c->Text("dblDOSE"), "DIA 7");
  c->Click("btnCancelar");
  EXPECT_NE(c->TopForm(), "frmControle_Vacinacao");

  // 20: several doses of the caller's patient, the vaccine given.
  abre(20, {{"NMATRICULA", Variant(113)}, {"CD_VACINA", Variant(6)}});
  ASSERT_EQ(c->TopForm(), "frmControle_Vacinacao");
  EXPECT_TRUE(c->Visible("dbgVarias"));
  // The grid of several doses has a patient field of its own, apart from the one on the record
  // tab.
  EXPECT_EQ(c->Text("dbeNMATRICULA2"), "113");
  EXPECT_EQ(c->Cell("dbgVarias", 0, "CD_VACINA"), "6");
  // Column 6 holds the dose. A typed number is turned into its label, so "1" becomes "1ª DOSE";
  // the grid test shows that the label itself is accepted too.
  c->Post("dbgVarias", "edit", {{"row", 0}, {"col", 6}, {"text", "1"}});
  EXPECT_EQ(c->Cell("dbgVarias", 0, "ROTULO"), "1ª DOSE");
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  EXPECT_NE(c->TopForm(), "frmControle_Vacinacao");
  EXPECT_EQ(Sql(m, "SELECT COUNT(*) FROM VACINA WHERE NMATRICULA = 113 AND CD_VACINA = 6 AND DOSE = 1 AND FLG_OK = 'S'"),
            "1");

  // 12: one record by its number, for changing.
  abre(12, {{"CONTROLE", Variant(38)}});
  ASSERT_EQ(c->TopForm(), "frmControle_Vacinacao");
  EXPECT_EQ(c->Text("dbeCD_VACINA"), "7");
  EXPECT_TRUE(c->Visible("pnSituacao"));
  c->Click("btnCancelar");
  EXPECT_NE(c->TopForm(), "frmControle_Vacinacao");
}

// The checks at post, through a record opened by its number (mode 12) or a new one
// of the card (21): a record's procedure passes the billing rules with the
// specialty's CBO, the age and the sex; a professional who may not record here is
// refused when entered or changed, while a stored dose of one who has since left
// can still be corrected. A refusal keeps the screen and the database as they were.
TEST(ControleVacinacao, ChecksAtPostOfTheProceduresRulesAndTheProfessional) {
  test::Modulo m;
  TestClock relogio(DiaDoDemo(m));
  // Procedure 99 is inactive, 98 is for the other sex, and 97 and 96 each allow a single CBO.
  // Specialty 002 passes with 96 and is refused with 97, so the two differ only in the CBO they
  // accept.
  for (const char* sql : {
           "INSERT INTO CADPROCED (CD_PROCED, NOME, ATIVO, VALIDA_IDADE, SEXO) VALUES ('0101010099', 'INATIVO', 'N', "
           "'N', 'NAO SE APLICA')",
           "INSERT INTO CADPROCED (CD_PROCED, NOME, ATIVO, VALIDA_IDADE, SEXO) VALUES ('0101010098', 'SO MULHERES', 'S', "
           "'N', 'F')",
           "INSERT INTO PM (CD_PROCED, CD_MODALIDADE) VALUES ('0101010098', '01')",
           "INSERT INTO CADPROCED (CD_PROCED, NOME, ATIVO, VALIDA_IDADE, SEXO) VALUES ('0101010097', 'DO MEDICO', 'S', "
           "'N', 'NAO SE APLICA')",
           "INSERT INTO PM (CD_PROCED, CD_MODALIDADE) VALUES ('0101010097', '01')",
           "INSERT INTO PCBO (CD_PROCED, CD_CBO) VALUES ('0101010097', '225125')",
           "INSERT INTO CADPROCED (CD_PROCED, NOME, ATIVO, VALIDA_IDADE, SEXO) VALUES ('0101010096', 'DA ENFERMAGEM', 'S', "
           "'N', 'NAO SE APLICA')",
           "INSERT INTO PM (CD_PROCED, CD_MODALIDADE) VALUES ('0101010096', '01')",
           "INSERT INTO PCBO (CD_PROCED, CD_CBO) VALUES ('0101010096', '223505')",
       })
    test::Executa(m.dbs.main, sql);
  auto c = test::SessaoNaUnidade(m, "1");
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  const std::string inativo = "Este Profissional está inativo!\nNão é permitido realizar lançamentos para ele!";
  const std::string outraUnidade =
      "Este Profissional não está vinculado à unidade atual!\nNão é permitido realizar lançamentos para ele!";
  // A null pointer means that the column is stored as NULL, or that no professional is typed. It
  // is kept apart from an empty string, which in recusa means that the save succeeds.
  struct Caso {
    const char* nome;
    int tag;                              // 12: the stored dose below; 21: a new dose of patient 1
    const char *espec, *proced, *medico;  // of the stored dose
    const char* digitado;                 // the professional typed, nullptr: none
    std::string recusa;                   // empty: saved
  };
  // Professional 0000005 appears with both outcomes: kept on a stored dose the save passes, while
  // typed over 0000002 it is refused. What counts is whether the code was changed, not only
  // whether the professional is active.
  const Caso casos[] = {
      {"a procedure of the specialty's CBO", 12, "002", "0101010096", "0000002", nullptr, ""},
      {"a procedure of another CBO", 12, "002", "0101010097", "0000002", nullptr,
       "Procedimento não é compatível com o CBO da Especialidade do Lançamento!"},
      {"an inactive procedure", 12, "002", "0101010099", "0000002", nullptr, "Este procedimento está inativo!"},
      {"a procedure of the other sex", 12, "002", "0101010098", "0000002", nullptr,
       "Procedimento não é compatível com o sexo do paciente!"},
      {"a stored professional since inactive, kept", 12, "002", nullptr, "0000005", nullptr, ""},
      {"changed to an inactive professional", 12, "002", nullptr, "0000002", "0000005", inativo},
      {"changed to one of another unit", 12, "002", nullptr, "0000002", "0000003", outraUnidade},
      {"entered on a stored dose", 12, "002", nullptr, nullptr, "0000002", ""},
      {"an inactive professional on a new dose", 21, nullptr, nullptr, nullptr, "0000005", inativo},
  };
  // Each case gets a number of its own, starting at 9401, so a query by control number can only
  // find the record of that case.
  int controle = 9400;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    ++controle;
    // Counted before any insert and compared only in the refused case of a new dose, where the
    // test itself adds no row.
    const std::string antes = Sql(m, "SELECT COUNT(*) FROM VACINA");
    if (k.tag == 12) {
      // Quotes a value for the SQL text, and writes NULL without quotes for a null pointer, so a
      // missing professional does not become the word NULL.
      auto texto = [](const char* v) { return v ? "'" + std::string(v) + "'" : std::string("NULL"); };
      test::Executa(m.dbs.main,
                    "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK, CD_ESPEC, "
                    "CD_PROCED, CD_MEDICO) VALUES (" +
                        std::to_string(controle) + ", 1, 1, CURRENT_DATE - 5, 7, 1, 'S', " + texto(k.espec) + ", " +
                        texto(k.proced) + ", " + texto(k.medico) + ")");
    }
    c->Run([&] {
      TPedidoTela p{"", "frmControle_Vacinacao", k.tag};
      if (k.tag == 12) p.Com("CONTROLE", Variant(controle));
      else p.Com("NMATRICULA", Variant(1)).Com("CD_VACINA", Variant(8)).Com("DOSE", Variant(1));
      AbreTela(std::move(p));
    });
    ASSERT_EQ(c->TopForm(), "frmControle_Vacinacao");
    // The note is the marker of each case: after an accepted save the record must hold CORRIGIDA,
    // and after a refused one it must still have no note while the screen keeps the text.
    c->Type("dbeOBSERVACAO", "CORRIGIDA");
    if (k.digitado) {
      c->Type("dbeCD_MEDICO", k.digitado);
      // A refused professional is announced at once when typed. That alert must be closed here, or
      // the check after the save could read it in place of the save's own message.
      test::FechaMensagens(*c);  // the field's own alert
    }
    c->Click("btnSalvar");
    if (k.recusa.empty()) {
      EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
      test::FechaMensagens(*c);
      EXPECT_NE(c->TopForm(), "frmControle_Vacinacao");
      if (k.tag == 12) {
        // The first case gives "CORRIGIDA/0000002". The typed code has precedence over the stored
        // one, and a case that saves must name at least one of them, since a null pointer cannot
        // be added to the string.
        EXPECT_EQ(Sql(m, "SELECT OBSERVACAO || '/' || COALESCE(CD_MEDICO, '-') FROM VACINA WHERE CONTROLE = " +
                             std::to_string(controle)),
                  std::string("CORRIGIDA/") + (k.digitado ? k.digitado : k.medico));
      }
      // The cases reuse patient 1, vaccine 7 and dose 1. Without this delete the next save could
      // be refused as a dose already taken, which would hide the rule under test.
      test::Executa(m.dbs.main, "DELETE FROM VACINA WHERE NMATRICULA = 1 AND CD_VACINA = 7");
      continue;
    }
    EXPECT_EQ(c->MessageText(), k.recusa);
    test::FechaMensagens(*c);
    EXPECT_EQ(c->TopForm(), "frmControle_Vacinacao");
    EXPECT_EQ(c->Text("dbeOBSERVACAO"), "CORRIGIDA");
    if (k.tag == 12) {
      // The stored dose was inserted without a note, so '-' shows that the refused save changed
      // nothing in it.
      EXPECT_EQ(Sql(m, "SELECT COALESCE(OBSERVACAO, '-') FROM VACINA WHERE CONTROLE = " + std::to_string(controle)), "-");
    } else {
      EXPECT_EQ(Sql(m, "SELECT COUNT(*) FROM VACINA"), antes);
    }
    c->Click("btnCancelar");
    test::FechaMensagens(*c);
    EXPECT_NE(c->TopForm(), "frmControle_Vacinacao");
    // A refused case leaves its inserted dose behind as well, so it is cleared away here for the
    // same reason as after a save.
    test::Executa(m.dbs.main, "DELETE FROM VACINA WHERE NMATRICULA = 1 AND CD_VACINA = 7");
  }
}

// Drives the grid by posted events: column 1 is the vaccine, 3 the "Fora?" mark and 6 the dose.
// The keys act on the current row, so the order of edits and key presses matters.
TEST(ControleVacinacao, GridKeysOfSeveralDoses) {
  test::Modulo m;
  TestClock relogio(DiaDoDemo(m));
  auto c = AbreControle(m);
  ASSERT_EQ(c->TopForm(), "frmControle_Vacinacao");
  c->AnswerNext(mrYes);
  c->Click("btnIncluir");
  test::FechaMensagens(*c);
  ASSERT_TRUE(c->Visible("dbgVarias"));
  c->Type("dbeNMATRICULA2", "126");
  c->Post("dbgVarias", "edit", {{"row", 0}, {"col", 1}, {"text", "4"}});
  EXPECT_EQ(c->Cell("dbgVarias", 0, "DE_VACINA"), "PENTAVALENTE");
  // Delete on the only row empties it and keeps the patient.
  c->Key("dbgVarias", vk::Delete);
  ASSERT_EQ(c->RowCount("dbgVarias"), 1);
  EXPECT_EQ(c->Cell("dbgVarias", 0, "CD_VACINA"), "");
  EXPECT_EQ(c->Text("dbeNMATRICULA2"), "126");
  c->Post("dbgVarias", "edit", {{"row", 0}, {"col", 1}, {"text", "7"}});
  // The dose is given by its label here and by its number in the next row; both must be
  // understood.
  c->Post("dbgVarias", "edit", {{"row", 0}, {"col", 6}, {"text", "DOSE ÚNICA"}});
  c->Key("dbgVarias", vk::Insert);
  ASSERT_EQ(c->RowCount("dbgVarias"), 2);
  c->Post("dbgVarias", "edit", {{"row", 1}, {"col", 1}, {"text", "10"}});
  c->Post("dbgVarias", "edit", {{"row", 1}, {"col", 6}, {"text", "1"}});
  EXPECT_EQ(c->Cell("dbgVarias", 1, "ROTULO"), "DIA 0");
  // The first dose of vaccine 10 has another after it, so choosing the dose fills in the date of
  // the next one without anything being typed.
  EXPECT_FALSE(c->Cell("dbgVarias", 1, "PROXIMA_DOSE").empty());
  // "Fora?" switches with a click.
  c->Post("dbgVarias", "cellclick", Json{{"row", 1}, {"col", 3}});
  // Adds a third, empty row and removes it again. With more than one row Delete takes the row
  // away, whereas on a single row it only clears it.
  c->Key("dbgVarias", vk::Insert);
  ASSERT_EQ(c->RowCount("dbgVarias"), 3);
  c->Key("dbgVarias", vk::Delete);
  ASSERT_EQ(c->RowCount("dbgVarias"), 2);
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  // The inner query sorts by vaccine so that LIST gives a steady text. Row 0 was never clicked and
  // is stored as 'N', row 1 was clicked once and is 'S'; a '-' would mean that the flag had been
  // left null.
  EXPECT_EQ(Sql(m,
                "SELECT LIST(CD_VACINA || '/' || COALESCE(FLG_FORA, '-'), ',') FROM (SELECT CD_VACINA, FLG_FORA FROM "
                "VACINA WHERE NMATRICULA = 126 AND FLG_OK = 'S' ORDER BY CD_VACINA)"),
            "7/N,10/S");
  // The next dose of the rabies vaccine, three days later, scheduled by the save.
  EXPECT_EQ(Sql(m, "SELECT COUNT(*) FROM VACINA WHERE NMATRICULA = 126 AND CD_VACINA = 10 AND DOSE = 2 AND FLG_OK = 'N'"),
            "1");
}

// Goes through the scheduling screen in the order a user would: search, a new schedule, its
// application through the control screen, and last an opening by another screen. Later counts rely
// on the filters left by earlier steps.
TEST(AgendamentoVacinacao, SearchChecksGroupAndApplication) {
  test::Modulo m;
  TestClock relogio(DiaDoDemo(m));
  auto c = test::SessaoNaUnidade(m, "1");
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Ate_Agendamento_Vacinacao")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmAgendamento_Vacinacao");
  EXPECT_EQ(c->Text("frmAgendamento_Vacinacao"), ".: Agendamento de Vacinas");
  EXPECT_EQ(c->RowCount("dbgLista"), 0);
  // Today's pending schedules, of both units until "Somente unidade atual".
  c->Click("btnPesquisa");
  std::set<std::string> hoje;
  for (int i = 0; i < c->RowCount("dbgLista"); ++i) hoje.insert(c->Cell("dbgLista", i, "CONTROLE"));
  EXPECT_EQ(hoje, (std::set<std::string>{"32", "33", "34"}));
  c->Check("chUnidadeAtual", true);
  c->Click("btnPesquisa");
  // Of the three schedules found before, two belong to unit 1.
  EXPECT_EQ(c->RowCount("dbgLista"), 2);
  // A control number wins over the period; letters are refused.
  c->Type("edControle", "36");
  c->Click("btnPesquisa");
  // The control number overrides the period but not the unit box. With the box cleared, schedule
  // 36 is found although it was not among today's.
  EXPECT_EQ(c->RowCount("dbgLista"), 0);  // of the other unit
  c->Check("chUnidadeAtual", false);
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  c->Click("btnAlterar");
  EXPECT_EQ(c->MessageText(), "Essa aplicação foi realizada em outra unidade! Alteração não permitida na unidade atual...");
  test::FechaMensagens(*c);
  c->Type("edControle", "3x");
  c->Click("btnPesquisa");
  EXPECT_EQ(c->MessageText(), "O filtro \"Controle\" aceita somente números!");
  test::FechaMensagens(*c);
  // The refused text would stop any later search, so the field is emptied before going on.
  c->Type("edControle", "");

  // A new schedule of the influenza vaccine shows the group served.
  c->Click("btnIncluir");
  EXPECT_FALSE(c->Visible("dblCD_GRUPO"));
  c->Type("dbeNMATRICULA", "121");
  c->Type("dbeCD_VACINA", "8");
  // Leaving the field is posted explicitly, so the group list can appear for vaccine 8; it was
  // hidden while no vaccine had been chosen.
  c->Post("dbeCD_VACINA", "exit", Json::object());
  EXPECT_TRUE(c->Visible("dblCD_GRUPO"));
  EXPECT_TRUE(c->Visible("lblCD_GRUPO"));
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "A dose é obrigatória!");
  test::FechaMensagens(*c);
  c->Choose("dblDOSE", "DOSE ANUAL");
  c->Choose("dblCD_GRUPO", "TRABALHADORES DA SAÚDE");
  // The screen proposes a date by itself, so it has to be emptied to reach the check for a missing
  // one.
  c->Type("dbeDATA", "");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "A data do lançamento é obrigatória!");
  test::FechaMensagens(*c);
  // Ten days after the demo's day, written by the module's own date function so that the field can
  // read it back.
  const std::string prevista = DataTextoVacinacao(DiaDoDemo(m) + 10);
  c->Type("dbeDATA", prevista);
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  // The text reads flag, group, dose and unit: still pending, group 3, dose 1, unit 1.
  EXPECT_EQ(Sql(m,
                "SELECT FLG_OK || '/' || CD_GRUPO || '/' || DOSE || '/' || CD_UNIDADE FROM VACINA WHERE NMATRICULA = 121 "
                "AND CD_VACINA = 8 AND DOSE = 1"),
            "N/3/1/1");

  // "Aplicações": the control screen records the current schedule as applied.
  c->Type("edControle", "32");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  c->Click("btnAplicacoes");
  ASSERT_EQ(c->TopForm(), "frmControle_Vacinacao");
  // The schedule's own flag is still 'N' at this point; the box arrives ticked, as in mode 30 of
  // the control screen.
  EXPECT_TRUE(c->Checked("dbxFLG_OK"));
  EXPECT_EQ(c->Text("dbeCD_VACINA"), "8");
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  EXPECT_EQ(c->TopForm(), "frmAgendamento_Vacinacao");
  EXPECT_EQ(Sql(m, "SELECT FLG_OK FROM VACINA WHERE CONTROLE = 32"), "S");
  EXPECT_EQ(c->RowCount("dbgLista"), 0);  // searched again: no longer pending
  c->Click("btnSair");
  // The unit box was cleared earlier in the test, and that last state is what closing stores.
  EXPECT_EQ(Sql(m, "SELECT VALOR FROM USUARIO_PREFERENCIA WHERE TELA = 'AGENDA_VACINA' AND OPCAO = 'UNIDADE_ATUAL'"),
            "FALSE");

  // Tag 20: one schedule of the caller's patient and vaccine; a refused save stays.
  TResultadoTela r;
  c->Run([&] {
    TPedidoTela p{"", "frmAgendamento_Vacinacao", 20};
    r = AbreTela(p.Com("NMATRICULA", Variant(110)).Com("CD_VACINA", Variant(2)));
  });
  ASSERT_EQ(c->TopForm(), "frmAgendamento_Vacinacao");
  EXPECT_EQ(c->Text("dbeNMATRICULA"), "110");
  // Patient 110 already has the first dose of vaccine 2, which brings the refusal. The same screen
  // then accepts the third dose, showing that a refused save leaves the record ready to be
  // corrected.
  c->Choose("dblDOSE", "1ª DOSE");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText().rfind("O paciente já tomou essa dose da vacina em ", 0), 0u) << c->MessageText();
  test::FechaMensagens(*c);
  EXPECT_EQ(c->TopForm(), "frmAgendamento_Vacinacao");
  c->Choose("dblDOSE", "3ª DOSE");
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  EXPECT_NE(c->TopForm(), "frmAgendamento_Vacinacao");
  EXPECT_EQ(r.ModalResult, mrOk);
  // A dose saved from this screen is a schedule, so it is stored with 'N' and not as applied.
  EXPECT_EQ(Sql(m, "SELECT COUNT(*) FROM VACINA WHERE NMATRICULA = 110 AND CD_VACINA = 2 AND DOSE = 3 AND FLG_OK = 'N'"),
            "1");
}
