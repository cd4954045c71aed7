// The triage list on a fixture of sheets in the embedded database: each filter, the
// sheet number that overrides the rest, the situations and the six orders (risk by
// priority, sheets without a level first); and the colour texts of the levels.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/ui/types.h"
#include "frame/u_cores_ficha.h"
#include "reception/triage/u_pesquisa_triagem.h"
#include "support/leitura.h"
#include "support/test_databases.h"

using namespace vel;

namespace {

// Runs the built query and returns the sheet numbers in the order the rows arrive, so comparing
// the vectors checks the sorting as well as the filtering.
std::vector<int> Roda(test::Leitura& l, const TFiltrosTriagem& f) {
  TConsultaTriagem q = MontaPesquisaTriagem(f);
  l.cdsGet_Data.SetCommandText(q.sql);
  // The parameters belong to the command text just set. They are cleared before binding, so one
  // that the query names but q.params does not supply goes in as null and not with a value from an
  // earlier case.
  for (TParam& p : l.cdsGet_Data.Params) p.Clear();
  for (const auto& [n, v] : q.params) l.cdsGet_Data.Params.ParamByName(n).SetValue(v);
  TClientDataSet ds(&l, "cdsTeste");
  l.cdsGet_Data.OpenSetDataTo(ds);
  std::vector<int> r;
  for (ds.First(); !ds.Eof(); ds.Next()) r.push_back(ds.FieldByName("NFICHA").AsInteger());
  return r;
}

}  // namespace

TEST(PesquisaTriagem, FiltersSituationsAndOrdersAsATable) {
  test::Databases dbs = test::FreshDatabases();
  test::Leitura l(dbs.main);
  // Unit 2 on a day of its own. 901 open, no level; 902 triaged, level 3 (priority 3);
  // 903 concluded, level 1; 904 absent; 905 the next day, level 5, plan 1.
  const char* insere =
      "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA,"
      " CD_CARATER_ATEND, CD_CONVENIO, CD_RISCO, FLG_TRIAGEM, POSCONSULTA, CD_MOTIVO_FALTA) VALUES ";
  // The rows differ so that each filter can single out its own: for instance only 902 has
  // professional 0000002 and only 903 has sheet type 002. Changing a value here can alter several
  // expected lists below.
  l.Executar(std::string(insere) +
             "(2, 901, '2030-01-15', '07:10', 2, '0000001', '001', '001', '01', NULL, NULL, NULL, NULL, NULL);" + insere +
             "(2, 902, '2030-01-15', '09:30', 1, '0000002', '002', '001', '02', NULL, 3, 'S', 'N', NULL);" + insere +
             "(2, 903, '2030-01-15', '08:00', 5, '0000001', '001', '002', '01', NULL, 1, 'S', 'S', NULL);" + insere +
             "(2, 904, '2030-01-15', '10:00', 4, '0000001', '001', '001', '01', NULL, NULL, NULL, 'S', 1);" + insere +
             "(2, 905, '2030-01-16', '07:00', 3, '0000001', '001', '001', '01', 1, 5, 'S', NULL, NULL);" +
             // Another unit's sheet on the same day is never listed.
             insere + "(1, 906, '2030-01-15', '07:00', 3, '0000001', '001', '001', '01', NULL, NULL, NULL, NULL, NULL);");
  // Each case starts from a new copy of this filter, unit 2 over both days, so no adjustment leaks
  // into the next case.
  auto base = [] {
    TFiltrosTriagem f;
    f.unidade = 2;
    f.periodo = {{EncodeDate(2030, 1, 15), EncodeDate(2030, 1, 16)}};
    return f;
  };
  struct Caso {
    const char* nome;
    std::function<void(TFiltrosTriagem&)> ajusta;
    std::vector<int> fichas;
  };
  // The day comes first and ascending, whatever the direction of the order. Descending time gives
  // 904 (10:00), 902 (09:30), 903 (08:00), 901 (07:10) and only then 905, which belongs to the
  // next day.
  const Caso casos[] = {
      {"período, ficha decrescente por dia", [](TFiltrosTriagem&) {}, {904, 903, 902, 901, 905}},
      {"ficha crescente", [](TFiltrosTriagem& f) { f.ordem = TOrdemTriagem::FichaCrescente; }, {901, 902, 903, 904, 905}},
      {"horário decrescente",
       [](TFiltrosTriagem& f) { f.ordem = TOrdemTriagem::HorarioDecrescente; },
       {904, 902, 903, 901, 905}},
      {"horário crescente",
       [](TFiltrosTriagem& f) { f.ordem = TOrdemTriagem::HorarioCrescente; },
       {901, 903, 902, 904, 905}},
      {"risco: sem nível primeiro",
       [](TFiltrosTriagem& f) {
         f.ordem = TOrdemTriagem::Risco;
         // Narrowed to the first day to leave 905 out, so the list shows just the point at issue:
         // 901 without a level comes before 902 with level 3.
         f.periodo = {{EncodeDate(2030, 1, 15), EncodeDate(2030, 1, 15)}};
         f.situacao = TSituacaoTriagem::Abertas;
       },
       {901, 902}},
      {"risco por prioridade",
       [](TFiltrosTriagem& f) {
         f.ordem = TOrdemTriagem::Risco;
         // Triaged sheets are those with FLG_TRIAGEM 'S', even when already concluded like 903.
         // Their levels 1, 3 and 5 give 903, 902, 905.
         f.situacao = TSituacaoTriagem::Triadas;
       },
       {903, 902, 905}},
      {"abertas",
       [](TFiltrosTriagem& f) {
         // Open means POSCONSULTA is not 'S': 902 has 'N' while 901 and 905 have NULL, and all
         // three must appear. A comparison with 'N' alone would lose the NULL ones.
         f.situacao = TSituacaoTriagem::Abertas;
         f.ordem = TOrdemTriagem::FichaCrescente;
       },
       {901, 902, 905}},
      {"concluídas",
       [](TFiltrosTriagem& f) {
         // 904 is both concluded and absent, so it is listed here and again under the absences;
         // the situations are not exclusive.
         f.situacao = TSituacaoTriagem::Concluidas;
         f.ordem = TOrdemTriagem::FichaCrescente;
       },
       {903, 904}},
      {"faltas", [](TFiltrosTriagem& f) { f.situacao = TSituacaoTriagem::Faltas; }, {904}},
      {"paciente", [](TFiltrosTriagem& f) { f.paciente = 1; }, {902}},
      {"profissional", [](TFiltrosTriagem& f) { f.medico = "0000002"; }, {902}},
      {"especialidade", [](TFiltrosTriagem& f) { f.especialidade = "002"; }, {902}},
      {"tipo de ficha", [](TFiltrosTriagem& f) { f.tipoFicha = "002"; }, {903}},
      {"convênio", [](TFiltrosTriagem& f) { f.convenio = 1; }, {905}},
      {"caráter", [](TFiltrosTriagem& f) { f.carater = "02"; }, {902}},
      {"horário de/até",
       [](TFiltrosTriagem& f) {
         // Both limits are inclusive: 903 at 08:00 and 902 at 09:30 sit exactly on them, while 901
         // at 07:10 and 904 at 10:00 fall outside.
         f.horaDe = EncodeTime(8, 0, 0);
         f.horaAte = EncodeTime(9, 30, 0);
         f.ordem = TOrdemTriagem::FichaCrescente;
       },
       {902, 903}},
      // The number alone: the other filters and the order do not count.
      {"número da ficha",
       [](TFiltrosTriagem& f) {
         // Each of the other filters would exclude 905 by itself: the period is in 2031, the
         // professional is that of 902, and 905 has no absence reason. The unit still counts, as
         // the next case shows with 906.
         f.ficha = 905;
         f.periodo = {{EncodeDate(2031, 1, 1), EncodeDate(2031, 1, 1)}};
         f.medico = "0000002";
         f.situacao = TSituacaoTriagem::Faltas;
       },
       {905}},
      {"número de outra unidade", [](TFiltrosTriagem& f) { f.ficha = 906; }, {}},
  };
  for (const Caso& c : casos) {
    TFiltrosTriagem f = base();
    c.ajusta(f);
    EXPECT_EQ(Roda(l, f), c.fichas) << c.nome;
  }
  // With a sheet number the statement carries no ORDER BY at all.
  EXPECT_EQ(MontaPesquisaTriagem([] {
              TFiltrosTriagem f;
              f.ficha = 1;
              return f;
            }())
                .sql.find("ORDER BY"),
            std::string::npos);

  // Every typed text is a value: a quote is no part of the query.
  TFiltrosTriagem f = base();
  // Joined into the statement, this text would close the literal and make the condition true for
  // other sheets. Bound as a value it is merely a code that no sheet has.
  f.medico = "0000001' OR '1'='1";
  EXPECT_EQ(Roda(l, f), std::vector<int>{});
}

TEST(PesquisaTriagem, TypedTimes) {
  // An untouched mask and an empty text both mean that no time was given, which is different from
  // midnight.
  EXPECT_FALSE(HoraDigitada("__:__").has_value());
  EXPECT_FALSE(HoraDigitada("").has_value());
  EXPECT_EQ(*HoraDigitada("07:30"), EncodeTime(7, 30, 0));
  // A malformed time must throw and not pass for an absent one, or the search would silently
  // ignore the limit. "1230" is refused for lack of the separator.
  for (const char* ruim : {"25:00", "12:61", "ab:cd", "1230"}) EXPECT_THROW(HoraDigitada(ruim), EConvertError) << ruim;
}

TEST(CoresRisco, ColourTextsAsATable) {
  struct Caso {
    const char* texto;
    const char* css;  // "" the default colour
  };
  // In "$00FF8000" the last six digits read blue FF, green 80, red 00, hence "#0080FF". Names are
  // matched without regard to case or surrounding blanks. Unknown names, digits that are not
  // hexadecimal and numbers that are too long give no colour and raise no error.
  const Caso casos[] = {
      {"clWindow", ""},
      {"$00FF8000", "#0080FF"},  // blue, green, red order
      {"clRed", "#FF0000"},
      {"$000080FF", "#FF8000"},
      {"clYellow", "#FFFF00"},
      {"clLime", "#00FF00"},
      {"clAqua", "#00FFFF"},
      {"  clred ", "#FF0000"},
      {"", ""},
      {"azul", ""},
      {"$GG0000", ""},
      {"$0000000000FF", ""},
  };
  for (const Caso& c : casos) {
    std::optional<TColor> cor = CorDoTexto(c.texto);
    // An absent colour and one whose CSS text is empty both compare equal to "", so the table does
    // not tell them apart.
    EXPECT_EQ(cor ? ColorToCss(*cor) : std::string(), c.css) << c.texto;
  }
}
