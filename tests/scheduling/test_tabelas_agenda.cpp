// The scheduling table classes on a small fixture: each query's bounds and filters
// as a table of cases, and the provider flags that need the joined columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model_teste.h"
#include "model/u_classe_agenda.h"
#include "model/u_classe_agenda_vagas.h"
#include "model/u_classe_agendaserv.h"
#include "model/u_classe_agendaserv_vagas.h"
#include "model/u_classe_ausencia_prof.h"
#include "model/u_classe_espera.h"
#include "model/u_classe_feriado.h"
#include "model/u_classe_feriado_excessao.h"
#include "model/u_classe_tipo_vaga.h"
#include "platform/core/errors.h"
#include "platform/db/params.h"

#include <algorithm>

using namespace vel;
using namespace vel::test;

namespace {

// Seconds and milliseconds are zero, so a bound built here equals a stored time such as '10:00'
// exactly. The cases that test an inclusive end depend on that equality; one stray second would
// push 10:00 past the end of the morning block.
Variant HoraTabelasAgenda(int h, int m) { return Variant::FromTime(EncodeTime(h, m, 0, 0)); }

// One query to run and the rows it must give. A row is a single string holding the values of
// `colunas` in that order, joined by '|': with QTD_VAGAS and QTD_AGENDADA, the full afternoon
// block reads "2|2". Changing the order of `colunas` therefore means changing `esperado` too, and
// an empty `esperado` says that the query must find nothing.
struct Caso {
  const char* nome;
  // Points at one of the global table objects and does not own it.
  const TClasse_Base* classe;
  // The number handed to Get_SQL, which picks one of the class's query texts.
  int variante;
  Parametros params;
  std::vector<std::string> colunas;
  std::vector<std::string> esperado;
};

// Blocks of one professional, appointments of one patient, every-year and dated
// holidays with an exception, and absences around the 10th to the 20th of May.
constexpr const char* kFixture =
    "INSERT INTO ESPECIALIDADES (CD_ESPEC, ESPECIFICACAO, VIGENCIA) VALUES ('001', 'CLINICO', 30);"
    "INSERT INTO ESPECIALIDADES (CD_ESPEC, ESPECIFICACAO) VALUES ('002', 'SEM VIGENCIA');"
    "INSERT INTO TIPO_VAGA (CD_TIPO_VAGA, DE_TIPO_VAGA, FLG_WEB) VALUES (1, 'CONSULTA', 'S');"
    "INSERT INTO TIPO_VAGA (CD_TIPO_VAGA, DE_TIPO_VAGA) VALUES (2, 'RETORNO');"
    "INSERT INTO TIPO_VAGA (CD_TIPO_VAGA, DE_TIPO_VAGA) VALUES (3, 'PRIMEIRO RETORNO');"
    "INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, HR_FIM, QTD_VAGAS, QTD_AGENDADA)"
    " VALUES (2, 'M1', '001', 1, '2031-05-12', '08:00', '10:00', 4, 1);"
    "INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, HR_FIM, QTD_VAGAS, QTD_AGENDADA)"
    " VALUES (2, 'M1', '001', 1, '2031-05-12', '13:00', '15:00', 2, 2);"
    "INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, HR_FIM, QTD_VAGAS)"
    " VALUES (2, 'M1', '001', 1, '2031-05-14', '08:00', '12:00', 3);"
    "INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, HR_FIM, QTD_VAGAS, QTD_AGENDADA)"
    " VALUES (2, 'M1', '001', 2, '2031-05-12', '08:00', '10:00', 2, 0);"
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, NMATRICULA, DATARETORNO, HORA)"
    " VALUES (1, 2, 'M1', '001', 1, 7, '2031-05-12', '08:00');"
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, NMATRICULA, DATARETORNO, HORA, FLG_REALIZOU)"
    " VALUES (2, 2, 'M1', '001', 1, 7, '2031-05-12', '09:00', 'S');"
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, NMATRICULA, DATARETORNO, HORA, FLG_REALIZOU)"
    " VALUES (3, 2, 'M1', '001', 1, 7, '2031-05-12', '10:00', 'N');"
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, NMATRICULA, DATARETORNO, HORA, FLG_REALIZOU)"
    " VALUES (4, 2, 'M1', '001', 1, 7, '2031-04-20', '08:00', 'N');"
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, NMATRICULA, DATARETORNO, HORA, FLG_REALIZOU)"
    " VALUES (5, 2, 'M1', '001', 1, 7, '2031-03-30', '08:00', 'N');"
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, NMATRICULA, DATARETORNO, HORA, FLG_REALIZOU)"
    " VALUES (6, 2, 'M1', '002', 1, 7, '2031-05-12', '08:00', 'N');"
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, NMATRICULA, DATARETORNO, HORA, FLG_REALIZOU)"
    " VALUES (7, 2, 'M1', '002', 1, 7, '2031-05-11', '08:00', 'N');"
    "INSERT INTO FERIADO (DT_FERIADO, DE_FERIADO) VALUES ('9999-09-07', 'INDEPENDENCIA');"
    "INSERT INTO FERIADO (DT_FERIADO, DE_FERIADO) VALUES ('9999-12-25', 'NATAL');"
    "INSERT INTO FERIADO (DT_FERIADO, DE_FERIADO) VALUES ('2031-09-15', 'MUNICIPIO');"
    "INSERT INTO FERIADO (DT_FERIADO, DE_FERIADO) VALUES ('2030-09-20', 'OUTRO ANO');"
    "INSERT INTO FERIADO_EXCESSAO (CD_UNIDADE, DT_FERIADO) VALUES (5, '9999-12-25');"
    "INSERT INTO FERIADO_EXCESSAO (CD_UNIDADE, DT_FERIADO) VALUES (5, '2031-09-15');"
    "INSERT INTO AUSENCIA_PROF (ID_AUSENCIA, CD_UNIDADE, CD_MEDICO, DT_INICIAL, DT_FINAL, HR_INICIAL, HR_FINAL)"
    " VALUES (1, 2, 'M1', '2031-05-01', '2031-05-31', '08:00', '09:00');"
    "INSERT INTO AUSENCIA_PROF (ID_AUSENCIA, CD_UNIDADE, CD_MEDICO, DT_INICIAL, DT_FINAL, HR_INICIAL, HR_FINAL)"
    " VALUES (2, 2, 'M1', '2031-05-05', '2031-05-10', '13:00', '14:00');"
    "INSERT INTO AUSENCIA_PROF (ID_AUSENCIA, CD_UNIDADE, CD_MEDICO, DT_INICIAL, DT_FINAL, HR_INICIAL, HR_FINAL)"
    " VALUES (3, 2, 'M1', '2031-05-20', '2031-05-25', '13:00', '14:00');"
    "INSERT INTO AUSENCIA_PROF (ID_AUSENCIA, CD_UNIDADE, CD_MEDICO, DT_INICIAL, DT_FINAL, HR_INICIAL, HR_FINAL)"
    " VALUES (4, 2, 'M1', '2031-05-01', '2031-05-09', '13:00', '14:00');"
    "INSERT INTO ESPERA (ID_ESPERA, NMATRICULA, CD_UNIDADE) VALUES (1, 7, 2);"
    "INSERT INTO ESPERA (ID_ESPERA, NMATRICULA, CD_UNIDADE, FLG_AGENDOU) VALUES (2, 7, 2, 'S');";

// Adds a case's own parameters to the four that identify the fixture's main blocks. Names are
// appended without a check for repeats, so `mais` should not carry one of the four again. The type
// matters in the results: on 12 May there is also a type 2 block from 08:00 to 10:00, and "vagas
// 4" expects only the two of type 1.
Parametros Bloco(Parametros mais) {
  Parametros p = {{"CD_UNIDADE", 2}, {"CD_MEDICO", "M1"}, {"CD_ESPEC", "001"}, {"CD_TIPO_VAGA", 1}};
  p.insert(p.end(), mais.begin(), mais.end());
  return p;
}

// The fixture's busiest day: two blocks of type 1, one of type 2, and four appointments, three of
// them in specialty 001. Absence 1, from 1 to 31 May, covers it as well.
const Variant d12 = Data(2031, 5, 12);

}  // namespace

// The cases share one loaded fixture and only open queries on it, so their order does not matter.
// A new fixture row can change the answer of several cases at once, because many of them look at
// the same unit, professional and patient.
TEST(TabelasAgenda, VariantsAnswerAsTheirTablesSay) {
  // Locals are destroyed in reverse order, so the databases declared here outlive `dm` and the
  // datasets opened through it.
  auto dbs = FreshDatabases(false);
  Leitura dm(dbs.main);
  // The adjacent literals join into one string of many statements, so each must keep its closing
  // semicolon.
  dm.Executar(kFixture);
  // The period holds the dates of all the blocks, which leaves the hour to decide. At 12:30
  // nothing matches: the 14 May block ended at 12:00 and the afternoon one of 12 May starts at
  // 13:00.
  const Variant periodo1 = Data(2031, 5, 1), periodo2 = Data(2031, 5, 31);
  // Some results depend on rows that must stay out or be counted. "agenda 11" totals 3 because the
  // missed 10:00 appointment counts and the block's end is included, while the 08:00 one of
  // specialty 002 does not. "feriado 5" drops OUTRO ANO, dated 2030, when asked for 2031. "feriado
  // 7" expects the latest stored date first, so the 9999 rows lead, each with its number of
  // exceptions. "web 13" expects 001 once, though more than one of its blocks has free places.
  const std::vector<Caso> casos = {
      // BETWEEN holds both ends: 10:00 is the end of the morning block, 15:00 of the afternoon.
      {"vagas 3 fim do bloco",
       &TAgenda_vagas,
       3,
       Bloco({{"DATA1", periodo1}, {"DATA2", periodo2}, {"HORA", HoraTabelasAgenda(10, 0)}}),
       {"DATA"},
       {"12/05/2031", "14/05/2031"}},
      {"vagas 3 fora",
       &TAgenda_vagas,
       3,
       Bloco({{"DATA1", periodo1}, {"DATA2", periodo2}, {"HORA", HoraTabelasAgenda(12, 30)}}),
       {"DATA"},
       {}},
      {"vagas 5 na hora final",
       &TAgenda_vagas,
       5,
       Bloco({{"DATA", d12}, {"HORA", HoraTabelasAgenda(15, 0)}}),
       {"QTD_VAGAS", "QTD_AGENDADA"},
       {"2|2"}},
      {"vagas 4",
       &TAgenda_vagas,
       4,
       Bloco({{"DATA", d12}}),
       {"HR_INI", "HR_FIM"},
       {"08:00:00|10:00:00", "13:00:00|15:00:00"}},
      {"vagas 7 inicio entre",
       &TAgenda_vagas,
       7,
       Bloco({{"DATA1", periodo1},
              {"DATA2", periodo2},
              {"HORA1", HoraTabelasAgenda(8, 0)},
              {"HORA2", HoraTabelasAgenda(9, 0)}}),
       {"DATA"},
       {"12/05/2031", "14/05/2031"}},
      {"vagas 8 fim entre",
       &TAgenda_vagas,
       8,
       Bloco({{"DATA1", periodo1},
              {"DATA2", periodo2},
              {"HORA1", HoraTabelasAgenda(14, 0)},
              {"HORA2", HoraTabelasAgenda(15, 0)}}),
       {"DATA"},
       {"12/05/2031"}},
      {"agenda 11 no bloco",
       &TAgenda,
       11,
       Bloco({{"DATARETORNO", d12}, {"HR_INI", HoraTabelasAgenda(8, 0)}, {"HR_FIM", HoraTabelasAgenda(10, 0)}}),
       {"TOTAL"},
       {"3"}},
      // The same day and specialty: the missed one is left out.
      {"agenda 7 ignora N",
       &TAgenda,
       7,
       {{"CD_UNIDADE", 2}, {"DATARETORNO", d12}, {"NMATRICULA", 7}, {"CD_ESPEC", "001"}},
       {"HORA", "VIGENCIA"},
       {"08:00:00|30", "09:00:00|30"}},
      // Missed inside the specialty's 30 days (the 20 April one), not 43 days before.
      {"agenda 10 vigencia",
       &TAgenda,
       10,
       {{"DATARETORNO", d12}, {"NMATRICULA", 7}, {"CD_ESPEC", "001"}},
       {"DATARETORNO"},
       {"20/04/2031", "12/05/2031"}},
      // No validity: only the day itself.
      {"agenda 10 sem vigencia",
       &TAgenda,
       10,
       {{"DATARETORNO", d12}, {"NMATRICULA", 7}, {"CD_ESPEC", "002"}},
       {"DATARETORNO"},
       {"12/05/2031"}},
      {"agenda 13", &TAgenda, 13, Bloco({{"NMATRICULA", 7}, {"DATARETORNO", d12}}), {"CD_AGENDA"}, {"1", "2", "3"}},
      // An every-year holiday by day and month, not by the exact date; the exception
      // of a unit takes it away there.
      {"feriado 6 todo ano",
       &TFeriado,
       6,
       {{"DT_FERIADO", Data(2031, 9, 7)}, {"CD_UNIDADE", 2}},
       {"DE_FERIADO"},
       {"INDEPENDENCIA"}},
      {"feriado 2 exato", &TFeriado, 2, {{"DT_FERIADO", Data(2031, 9, 7)}}, {"DE_FERIADO"}, {}},
      {"feriado 6 excecao", &TFeriado, 6, {{"DT_FERIADO", Data(2031, 12, 25)}, {"CD_UNIDADE", 5}}, {"DE_FERIADO"}, {}},
      {"feriado 6 outra unidade",
       &TFeriado,
       6,
       {{"DT_FERIADO", Data(2031, 12, 25)}, {"CD_UNIDADE", 2}},
       {"DE_FERIADO"},
       {"NATAL"}},
      {"feriado 5 mes",
       &TFeriado,
       5,
       {{"MES", 9}, {"ANO", 2031}, {"CD_UNIDADE", 2}},
       {"DE_FERIADO"},
       {"INDEPENDENCIA", "MUNICIPIO"}},
      {"feriado 5 excecao datada",
       &TFeriado,
       5,
       {{"MES", 9}, {"ANO", 2031}, {"CD_UNIDADE", 5}},
       {"DE_FERIADO"},
       {"INDEPENDENCIA"}},
      {"feriado 7 lista",
       &TFeriado,
       7,
       {},
       {"DE_FERIADO", "EXCESSOES"},
       {"NATAL|1", "INDEPENDENCIA|0", "MUNICIPIO|1", "OUTRO ANO|0"}},
      {"excecoes 2", &TFeriado_excessao, 2, {{"DT_FERIADO", Data(9999, 12, 25)}}, {"CD_UNIDADE"}, {"5"}},
      // An absence that spans the period, one that ends on its first day, one that
      // starts on its last day; not the one that ends the day before.
      {"ausencia 5",
       &TAusencia_prof,
       5,
       {{"CD_UNIDADE", 2}, {"CD_MEDICO", "M1"}, {"DT_INICIAL", Data(2031, 5, 10)}, {"DT_FINAL", Data(2031, 5, 20)}},
       {"DT_INICIAL", "DT_FINAL"},
       {"01/05/2031|31/05/2031", "05/05/2031|10/05/2031", "20/05/2031|25/05/2031"}},
      {"ausencia 4 hora final",
       &TAusencia_prof,
       4,
       {{"CD_UNIDADE", 2}, {"CD_MEDICO", "M1"}, {"DATA", d12}, {"HORA", HoraTabelasAgenda(9, 0)}},
       {"ID_AUSENCIA"},
       {"1"}},
      {"tipo 4 busca", &TTipo_vaga, 4, {{"DE_TIPO_VAGA", "RETORNO"}}, {"CD_TIPO_VAGA"}, {"2", "3"}},
      {"tipo 3 contagem", &TTipo_vaga, 3, {}, {"CD_TIPO_VAGA", "QTD"}, {"1|0", "2|0", "3|0"}},
      {"espera so aguardando", &TEspera, 3, {{"NMATRICULA", 7}}, {"ID_ESPERA"}, {"1"}},
      {"espera 2 agendada some", &TEspera, 2, {{"ID_ESPERA", 2}}, {"ID_ESPERA"}, {}},
      {"web 13 especialidades livres", &TAgenda_vagas, 13, {}, {"CD_ESPEC"}, {"001"}},
  };
  for (const Caso& c : casos) {
    // All cases fail at the same EXPECT_EQ, so the name in the trace is what tells them apart.
    SCOPED_TRACE(c.nome);
    auto cds = Abrir(dm, c.classe->Get_SQL(c.variante), c.params);
    // `esperado` is copied because the case is const and the list may be sorted below.
    std::vector<std::string> linhas = Linhas(*cds, c.colunas), esperado = c.esperado;
    // Only the texts with an ORDER BY promise an order.
    if (c.classe->Get_SQL(c.variante).find("ORDER BY") == std::string::npos) {
      // Both sides are sorted as text, not as dates or numbers. For "20/04/2031" and "12/05/2031"
      // that puts May first, which is harmless since both lists get the same order. Repeated rows
      // are kept, so a duplicate still fails the comparison.
      std::sort(linhas.begin(), linhas.end());
      std::sort(esperado.begin(), esperado.end());
    }
    EXPECT_EQ(linhas, esperado);
  }
}

// The provider flags name the joined columns: a dataset opened with a receipt
// variant lacks some of them and is refused; the base query is flagged.
TEST(TabelasAgenda, ProviderFlagsNeedTheJoinedColumns) {
  auto dbs = FreshDatabases(false);
  Leitura dm(dbs.main);
  dm.Executar(kFixture);
  auto base = Abrir(dm, TAgenda.Get_SQL(2), {{"CD_AGENDA", 1}});
  TAgenda.SetProviderFlags(*base);
  // Exact equality, so an extra flag fails as well. CD_AGENDA is the key and goes into the WHERE
  // of an update, while HORA below may be written but does not help to find the row.
  EXPECT_EQ(base->FieldByName("CD_AGENDA").ProviderFlags(), pfInUpdate | pfInWhere | pfInKey);
  // The patient's name comes from a join, so with no flags it is neither written back nor used to
  // locate the appointment.
  EXPECT_EQ(base->FieldByName("PACIENTE").ProviderFlags(), 0);
  EXPECT_EQ(base->FieldByName("HORA").ProviderFlags(), pfInUpdate);
  for (int v : {6, 12}) {
    // Variant 6 takes the appointment's number and variant 12 is opened without parameters, hence
    // the two calls.
    auto recibo = v == 6 ? Abrir(dm, TAgenda.Get_SQL(v), {{"CD_AGENDA", 1}}) : Abrir(dm, TAgenda.Get_SQL(v));
    EXPECT_THROW(TAgenda.SetProviderFlags(*recibo), std::exception) << v;
  }
  // A class with the variant whose columns SetProviderFlags accepts and one it must refuse; -1 in
  // `outra` means there is no second one to try.
  struct Par {
    const TClasse_Base* classe;
    int base, outra;
  };
  for (Par p : {Par{&TAgenda_vagas, 1, 4}, Par{&TAgendaServ_vagas, 1, 4}, Par{&TAgendaServ, 1, 3}, Par{&TEspera, 1, -1},
                Par{&TAusencia_prof, 1, 5}, Par{&TFeriado_excessao, 1, -1}, Par{&TTipo_vaga, 1, 3}}) {
    auto cds = Abrir(dm, p.classe->Get_SQL(p.base));
    EXPECT_NO_THROW(p.classe->SetProviderFlags(*cds));
    if (p.outra < 0) continue;
    Parametros nulos;
    // The query has to open only so that its columns exist; its rows are of no interest. Binding
    // Null to each distinct name taken from the text avoids a list of parameters per class, and a
    // text without parameters, such as variant 3 of TTipo_vaga, just gives an empty list.
    for (const std::string& n : ParseParams(p.classe->Get_SQL(p.outra)).unique) nulos.emplace_back(n, Variant::Null());
    auto outra = Abrir(dm, p.classe->Get_SQL(p.outra), nulos);
    EXPECT_THROW(p.classe->SetProviderFlags(*outra), std::exception);
  }
  // The receipt's age is whole years of 365 days on the appointment date.
  dm.Executa("INSERT INTO CADSOCIAL (NMATRICULA, NOME, DATANASCIMENTO) VALUES (7, 'FULANO', '2001-05-13')");
  // Opened after the insert above, since the name and birth date come from that row, reached
  // through patient 7 of appointment 1.
  auto recibo = Abrir(dm, TAgenda.Get_SQL(6), {{"CD_AGENDA", 1}});
  // From 13/05/2001 to 12/05/2031 there are 30 × 365 + 7 leap days − 1 = 10956 days, and 10956 /
  // 365 gives 30 whole years one day before the birthday.
  EXPECT_EQ(recibo->FieldByName("IDADE").AsInteger(), 30);  // the calendar age is 29
  EXPECT_EQ(recibo->FieldByName("PACIENTE").AsString(), "FULANO");
}
