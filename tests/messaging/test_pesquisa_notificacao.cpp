// The patient query of the messaging screen on a fixture of patients: the channel
// condition, the filters, the OR group and the advanced conditions bound as
// parameters (a value that would change the query is only a value).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "frame/f_filtro_avancado.h"
#include "messaging/u_pesquisa_notificacao.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "support/leitura.h"
#include "support/test_databases.h"

using namespace vel;

namespace {

// Builds the query from the filters, binds its values by name, runs it through the shared
// cdsGet_Data and copies the rows into a dataset of its own. It returns only the registration
// numbers, so a case checks who is selected and none of the other columns.
std::vector<int> Roda(test::Leitura& l, const TFiltrosNotificacao& f) {
  TConsultaMontada q = MontaPesquisaPacientes(f);
  l.cdsGet_Data.SetCommandText(q.sql);
  // cdsGet_Data serves all the cases in turn. Clearing first means that a parameter q.params
  // leaves out goes in empty, not with a value carried over from an earlier case.
  for (TParam& p : l.cdsGet_Data.Params) p.Clear();
  for (const auto& [n, v] : q.params) l.cdsGet_Data.Params.ParamByName(n).SetValue(v);
  TClientDataSet ds(&l, "cdsTeste");
  l.cdsGet_Data.OpenSetDataTo(ds);
  std::vector<int> r;
  for (ds.First(); !ds.Eof(); ds.Next()) r.push_back(ds.FieldByName("NMATRICULA").AsInteger());
  // Sorted so that the expected lists can be written in ascending order; the order the query
  // itself returns is therefore not checked here.
  std::sort(r.begin(), r.end());
  return r;
}

}  // namespace

TEST(PesquisaNotificacao, ConditionsAsATable) {
  test::Databases dbs = test::FreshDatabases();
  test::Leitura l(dbs.main);
  // Ages on 17/12/2026: 901 is 30, 902 is 5, 903 is 70, 904 is 45, 905 is 19.
  l.Executar(
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, CELULAR, CPF, NCARTAO, ATIVO, FLG_FLUTUANTE,"
      " MUNNASCTO, SEGMENTO, AREA, DIABETICO, INSULINA, HIPERTENSO, GESTANTE) VALUES"
      " (901, 'ANA CLARA', 'F', '1996-03-10', '31988887777', NULL, NULL, 'T', 'F', '3199999', '01', '0001', 'F', 'F', 'F', 'T');"
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, CELULAR, CPF, NCARTAO, ATIVO, FLG_FLUTUANTE,"
      " MUNNASCTO, SEGMENTO, AREA, DIABETICO, INSULINA, HIPERTENSO, GESTANTE) VALUES"
      " (902, 'BRUNO', 'M', '2021-07-01', NULL, '12345678901', NULL, NULL, NULL, '3106200', '01', '0002', 'F', 'F', 'F', 'F');"
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, CELULAR, CPF, NCARTAO, ATIVO, FLG_FLUTUANTE,"
      " MUNNASCTO, SEGMENTO, AREA, DIABETICO, INSULINA, HIPERTENSO, GESTANTE) VALUES"
      " (903, 'CARLOS', 'M', '1956-12-01', '  ', NULL, '700000000000005', 'F', 'T', NULL, '02', '0001', 'T', 'F', 'T', 'F');"
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, CELULAR, CPF, NCARTAO, ATIVO, FLG_FLUTUANTE,"
      " MUNNASCTO, SEGMENTO, AREA, DIABETICO, INSULINA, HIPERTENSO, GESTANTE) VALUES"
      " (904, 'DORA', 'F', '1981-06-20', '31977776666', NULL, NULL, 'T', 'F', '3199999', NULL, NULL, 'F', 'T', 'F', 'F');"
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, CELULAR, CPF, NCARTAO, ATIVO, FLG_FLUTUANTE,"
      " MUNNASCTO, SEGMENTO, AREA, DIABETICO, INSULINA, HIPERTENSO, GESTANTE) VALUES"
      " (905, 'O''HARA', 'M', '2007-12-18', NULL, NULL, NULL, 'T', 'F', NULL, NULL, NULL, 'F', 'F', 'F', 'F');");

  // Starting point of each case. The fixed date keeps the ages in the fixture independent of the
  // day the test runs, and the range 901 to 905 keeps the patients already in the fresh database
  // out of the results.
  auto base = [] {
    TFiltrosNotificacao f;
    f.hoje = EncodeDate(2026, 12, 17);
    f.matricula = {{901, 905}};
    return f;
  };
  // One advanced condition. The first in a list has an empty connector, and a later one says how
  // it joins, as "OR" below. The type letter goes with the value: C for text, N for a number, D
  // for a date written day first.
  auto cond = [](const char* con, const char* campo, const char* op, char tipo, const char* valor) {
    TCondicaoFiltro c;
    c.Conector = con;
    c.Campo = campo;
    c.Operador = op;
    c.Tipo = tipo;
    c.Valor = valor;
    return c;
  };
  // ajusta changes only the filters the case is about, on top of base(). The numbers in esperado
  // must be in ascending order, as Roda sorts its result.
  struct Caso {
    const char* nome;
    std::function<void(TFiltrosNotificacao&)> ajusta;
    std::vector<int> esperado;
  };
  const Caso casos[] = {
      {"todos", [](TFiltrosNotificacao&) {}, {901, 902, 903, 904, 905}},
      {"sms: celular preenchido", [](TFiltrosNotificacao& f) { f.sms = true; }, {901, 904}},
      {"app: cpf ou cns", [](TFiltrosNotificacao& f) { f.aplicativo = true; }, {902, 903}},
      {"sms e app", [](TFiltrosNotificacao& f) { f.sms = f.aplicativo = true; }, {901, 902, 903, 904}},
      {"sexo M", [](TFiltrosNotificacao& f) { f.sexo = "M"; }, {902, 903, 905}},
      {"ativos (vazio conta)", [](TFiltrosNotificacao& f) { f.situacao = "Ativos"; }, {901, 902, 904, 905}},
      {"inativos", [](TFiltrosNotificacao& f) { f.situacao = "Inativos"; }, {903}},
      {"flutuantes", [](TFiltrosNotificacao& f) { f.cadastro = "Flutuante"; }, {903}},
      {"residentes", [](TFiltrosNotificacao& f) { f.cadastro = "Residente"; }, {901, 902, 904, 905}},
      {"idade 18 a 45",
       [](TFiltrosNotificacao& f) {
         f.idade = {{18, 45}};
       },
       {901, 904, 905}},
      // Days over 365: the birthday of tomorrow already counts after enough leap years.
      {"idade 19 a 19",
       [](TFiltrosNotificacao& f) {
         // 905 was born on 18/12/2007, so by the calendar still 18 on 17/12/2026. The 6939 days
         // lived over 365 give 19.01, which counts as 19.
         f.idade = {{19, 19}};
       },
       {905}},
      {"mês 6 a 7",
       [](TFiltrosNotificacao& f) {
         // Only the month of birth counts, whatever the year, and both ends are included: 904 was
         // born in June 1981 and 902 in July 2021.
         f.mes = {{6, 7}};
       },
       {902, 904}},
      {"letra B a D",
       [](TFiltrosNotificacao& f) {
         // The upper letter takes in the names that begin with it. DORA is selected, although as a
         // whole text it sorts after "D".
         f.letra = {{"B", "D"}};
       },
       {902, 903, 904}},
      {"UF MG", [](TFiltrosNotificacao& f) { f.uf = "MG"; }, {901, 902, 904}},
      {"segmento 01",
       [](TFiltrosNotificacao& f) {
         // Patients 904 and 905 have no segment and drop out as soon as the range applies.
         f.segmento = {{"01", "01"}};
       },
       {901, 902}},
      {"segmento sem início: nada",
       [](TFiltrosNotificacao& f) {
         // A blank start switches the whole range off, even with an end given: 904 and 905, whose
         // segment is null, come back too.
         f.segmento = {{" ", "09"}};
       },
       {901, 902, 903, 904, 905}},
      {"grupo OU", [](TFiltrosNotificacao& f) { f.gestante = f.insulina = true; }, {901, 904}},
      {"grupo OU com sexo",
       [](TFiltrosNotificacao& f) {
         // The OR group alone would give 901 (pregnant) and 903 (diabetic). The sex is required on
         // top of it, so 901 drops out.
         f.gestante = f.diabetico = true;
         f.sexo = "M";
       },
       {903}},
      {"avançado texto", [&](TFiltrosNotificacao& f) { f.avancado = {cond("", "NOME", "STARTING WITH", 'C', "D")}; }, {904}},
      {"avançado OU",
       [&](TFiltrosNotificacao& f) {
         // The OR joins only the two advanced conditions to each other; the range of base() still
         // applies to both.
         f.avancado = {cond("", "NMATRICULA", "=", 'N', "901"), cond("OR", "NMATRICULA", ">=", 'N', "905")};
       },
       {901, 905}},
      {"avançado valor com aspas é só valor",
       [&](TFiltrosNotificacao& f) { f.avancado = {cond("", "NOME", "=", 'C', "X' OR '1'='1")}; },
       {}},
      {"avançado aspas de verdade",
       [&](TFiltrosNotificacao& f) { f.avancado = {cond("", "NOME", "=", 'C', "O'HARA")}; },
       {905}},
      {"avançado em branco",
       [&](TFiltrosNotificacao& f) { f.avancado = {cond("", "CPF", "IS NULL", 'C', "")}; },
       {901, 903, 904, 905}},
      {"avançado data",
       [&](TFiltrosNotificacao& f) { f.avancado = {cond("", "DATANASCIMENTO", ">", 'D', "01/01/2000")}; },
       {902, 905}},
  };
  // Each case gets a new base(), so no filter leaks into the next one. The case name is printed on
  // a mismatch, since they all share one EXPECT.
  for (const Caso& c : casos) {
    TFiltrosNotificacao f = base();
    c.ajusta(f);
    EXPECT_EQ(Roda(l, f), c.esperado) << c.nome;
  }

  // The OR group stays one condition beside the others, and the advanced part is
  // joined to the rest in its own parentheses.
  TFiltrosNotificacao f = base();
  f.gestante = f.diabetico = true;
  f.avancado = {cond("", "NOME", "=", 'C', "x")};
  const std::string sql = MontaPesquisaPacientes(f).sql;
  // AND binds tighter than OR, so without the inner parentheses a pregnant patient outside 901 to
  // 905 would match. The text also fixes the order of the group, DIABETICO before GESTANTE, and
  // shows the value x only as the parameter :FA1.
  EXPECT_NE(sql.find("WHERE (P.NMATRICULA BETWEEN :MATRICULA_DE AND :MATRICULA_ATE AND (P.DIABETICO = 'T' OR "
                     "P.GESTANTE = 'T')) AND ((P.NOME = :FA1))"),
            std::string::npos)
      << sql;

  // One bad part at a time: the field, the operator, then the value of a numeric condition. Field
  // and operator become part of the SQL text, so they can't be bound. The exception comes while
  // the query is being built, before anything runs.
  for (const TCondicaoFiltro& ruim : {cond("", "NOME; DROP TABLE X", "=", 'C', "a"), cond("", "NOME", "= 1 OR", 'C', "a"),
                                      cond("", "NMATRICULA", "=", 'N', "1 OR 1=1")}) {
    TFiltrosNotificacao g = base();
    g.avancado = {ruim};
    EXPECT_THROW(MontaPesquisaPacientes(g), Exception) << ruim.Campo << ruim.Operador << ruim.Valor;
  }
}
