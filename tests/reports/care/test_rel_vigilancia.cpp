// The surveillance reports over records of March 2019 written by the test: Ana (alive,
// isolated 05 to 12), Bruno (died on the 20th after his notification, no district of
// his own on the record), Caio (no birth date, isolated 12 to 15), Dora (no sex, aged
// 11) and Ana again at unit 2.
#include <gtest/gtest.h>

#include <functional>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "reports/care/f_rel_epidemias.h"
#include "reports/care/f_rel_epidemias_fichas.h"
#include "reports/care/f_rel_estatistica_epidemia.h"
#include "reports/care/linhas_rel.h"
#include "support/expressao.h"

using namespace vel;

namespace {

// The persons go in before the records that point at them by NMATRICULA. Each row is shaped to
// decide a filter: the record of Bruno leaves CD_BAIRRO out while his registration has 00002, his
// sample was collected on the 11th and he died on the 20th, and Dora is the one person of
// municipality 3199998. Records 9701 and 9705 share a person but differ in unit, doctor and
// written name, so a changed value here moves the expected lists of several tests.
const char* const kVigilancia[] = {
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, CD_BAIRRO, CD_MUNICIPIO, MAE, RG, NCARTAO) "
    "VALUES (9701, 'ANA VIVA', 'F', '1980-01-01', '00001', '3199999', 'MARIA VIVA', 'MG123', '700000000000001')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, CD_BAIRRO, CD_MUNICIPIO, DTOBITO) "
    "VALUES (9702, 'BRUNO FALECIDO', 'M', '1970-01-01', '00002', '3199999', '2019-03-20')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, CD_BAIRRO, CD_MUNICIPIO) "
    "VALUES (9703, 'CAIO SEM DATA', 'M', '00003', '3199999')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, DATANASCIMENTO, CD_BAIRRO, CD_MUNICIPIO) "
    "VALUES (9704, 'DORA SEM SEXO', '2008-01-10', '00019', '3199998')",
    "INSERT INTO VIG_EPIDEMIOLOGICA (ID_VIG_EPIDEMIOLOGICA, CD_UNIDADE, NMATRICULA, NOME, DATA_LANCTO, CD_CID, CD_MEDICO, "
    "CD_VIG_TIPO, FLG_RESULTADO, DT_COLETA, DT_INICIO_ISOLAMENTO, DT_FIM_ISOLAMENTO, CD_BAIRRO, DT_INICIO_SINTOMA) "
    "VALUES (9701, 1, 9701, 'ANA VIVA', '2019-03-05', 'A90', '0000001', '01', 'PS', '2019-03-05', '2019-03-05', "
    "'2019-03-12', '00001', '2019-03-02')",
    "INSERT INTO VIG_EPIDEMIOLOGICA (ID_VIG_EPIDEMIOLOGICA, CD_UNIDADE, NMATRICULA, NOME, DATA_LANCTO, CD_CID, CD_MEDICO, "
    "CD_VIG_TIPO, FLG_RESULTADO, DT_COLETA) "
    "VALUES (9702, 1, 9702, 'BRUNO FALECIDO', '2019-03-10', 'A90', '0000002', '01', 'NG', '2019-03-11')",
    "INSERT INTO VIG_EPIDEMIOLOGICA (ID_VIG_EPIDEMIOLOGICA, CD_UNIDADE, NMATRICULA, NOME, DATA_LANCTO, CD_CID, CD_MEDICO, "
    "CD_VIG_TIPO, FLG_RESULTADO, DT_INICIO_ISOLAMENTO, DT_FIM_ISOLAMENTO, CD_BAIRRO) "
    "VALUES (9703, 1, 9703, 'CAIO SEM DATA', '2019-03-12', 'J06.9', '0000001', '02', 'IC', '2019-03-12', '2019-03-15', "
    "'00003')",
    "INSERT INTO VIG_EPIDEMIOLOGICA (ID_VIG_EPIDEMIOLOGICA, CD_UNIDADE, NMATRICULA, NOME, DATA_LANCTO, CD_CID, CD_MEDICO, "
    "CD_VIG_TIPO, FLG_RESULTADO, CD_BAIRRO) "
    "VALUES (9704, 1, 9704, 'DORA SEM SEXO', '2019-03-15', 'B33.8', '0000001', '03', 'NR', '00019')",
    "INSERT INTO VIG_EPIDEMIOLOGICA (ID_VIG_EPIDEMIOLOGICA, CD_UNIDADE, NMATRICULA, NOME, DATA_LANCTO, CD_CID, CD_MEDICO, "
    "CD_VIG_TIPO, FLG_RESULTADO, CD_BAIRRO) "
    "VALUES (9705, 2, 9701, 'ANA VIVA DA SILVA', '2019-03-16', 'A90', '0000002', '01', 'PS', '00001')",
};

// Common start of the sessions below: the rows are inserted before the session opens at unit 1,
// then the screen named by `tela` is opened. Members are built in the order declared and destroyed
// in reverse, so the fixed clock is there before the module and the session, and the client goes
// before the module it runs on.
struct SessaoVig {
  // 2 April lies outside the month of the records, so a screen left on its opening dates does not
  // cover them; the tests type March themselves.
  TestClock relogio{EncodeDate(2019, 4, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  std::string p;
  SessaoVig(const char* tela) : p(std::string(tela) + ".") {
    for (const char* sql : kVigilancia) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([&] { AbreTela({"", tela, 0}); });
  }
  // Leaves a field the way a user does. The exit event is posted apart from the typing because it
  // runs the field's lookup, which fills the description beside a code or reports an unknown one.
  void Sai(const std::string& edit, const std::string& texto) {
    c->Type(p + edit, texto);
    c->Post(p + edit, "exit", nlohmann::json::object());
  }
};

// Adds the form pointer, taken inside Run like the direct reads of the form in the tests, and the
// March period, so each test begins with valid dates and no other filter.
struct SessaoEpidemias : SessaoVig {
  TfrmRel_Epidemias* f = nullptr;
  SessaoEpidemias() : SessaoVig("frmRel_Epidemias") {
    c->Run([&] { f = &frmRel_Epidemias(); });
    c->Type(p + "edData1", "2019-03-01");
    c->Type(p + "edData2", "2019-03-31");
  }
  // The ids come in the order the report would print them, so one comparison checks both the
  // filter and the sort. A refused or empty report gives an empty string, and its message is left
  // for the test to read.
  std::string Registros() {
    return test::LinhasRel(*c, *f, [](TDataSet& d) { return d.FieldByName("ID_VIG_EPIDEMIOLOGICA").AsString(); });
  }
  // One "CID=count" for each row, as in "A90=3"; the tests read it after choosing "Sintético",
  // whose rows are counts and not records.
  std::string Totais() {
    return test::LinhasRel(
        *c, *f, [](TDataSet& d) { return d.FieldByName("CD_CID").AsString() + "=" + d.FieldByName("TOTAL").AsString(); },
        true);
  }
};

}  // namespace

// Each case applies one filter to an otherwise unfiltered form, compares the rows and the title,
// and undoes the filter. Records of both units are expected here: 9705 belongs to unit 2 and is
// still listed.
TEST(RelEpidemias, EachFilterItsConditionAndTitlePart) {
  SessaoEpidemias s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Epidemias");
  EXPECT_EQ(c.Text(s.p + "cbResultado"), "Todos");
  EXPECT_EQ(c.Text(s.p + "cbSituacao"), "Todos");
  EXPECT_EQ(c.Text(s.p + "cbIsolamento"), "Todos");
  EXPECT_EQ(c.Text(s.p + "cbTipo"), "Analítico");
  EXPECT_EQ(c.Text(s.p + "cbOrdem"), "Paciente e Data");
  EXPECT_FALSE(c.Visible(s.p + "dtIsolado"));
  // The combo is 415 wide while the date is hidden and 310 once "Estava isolado em" shows it, so
  // width and visibility have to change together.
  c.Run([&] { EXPECT_EQ(s.f->cbIsolamento.Width(), 415); });

  const std::string periodo = "Relação de Epidemias - Período: 01/03/2019 à 31/03/2019";
  // `filtro` applies the filter and `volta` takes it back; `titulo` is just the part added after
  // the period. An empty `registros` means that no row is expected, and the title is then not
  // compared.
  struct Caso {
    std::function<void()> filtro, volta;
    const char* registros;
    const char* titulo;
  };
  const auto escolhe = [&](const char* combo, const char* item) {
    return Caso{[&c, &s, combo, item] { c.Choose(s.p + combo, item); }, [&c, &s, combo] { c.Choose(s.p + combo, "Todos"); },
                nullptr, nullptr};
  };
  const auto digita = [&](const char* edit, const char* texto) {
    return Caso{[&s, edit, texto] { s.Sai(edit, texto); }, [&s, edit] { s.Sai(edit, ""); }, nullptr, nullptr};
  };
  // Takes the case by value and fills in the two expectations that the builders above leave null;
  // a case used without it would stream and compare null pointers.
  const auto com = [](Caso k, const char* registros, const char* titulo) {
    k.registros = registros;
    k.titulo = titulo;
    return k;
  };
  // The first case is the unfiltered list, by patient and then date. The type adds nothing to the
  // analytic title, unlike the synthetic one. Bruno answers both "após notificação" (10th) and
  // "após exame" (11th), having died on the 20th, but not "durante isolamento", since his record
  // has no isolation dates.
  const Caso casos[] = {
      com({[] {}, [] {}, nullptr, nullptr}, "9701 9705 9702 9703 9704", ""),
      com(digita("edCID", "A90"), "9701 9705 9702", " | CID:  A90"),
      com(digita("edProfissional", "0000002"), "9705 9702", " | Profissional:  0000002"),
      com(digita("edTipo", "02"), "9703", ""),
      com(escolhe("cbResultado", "Positivo"), "9701 9705", " | Resultado:  Positivo"),
      com(escolhe("cbResultado", "Não Realizado"), "9704", " | Resultado:  Não Realizado"),
      com(escolhe("cbIsolamento", "Ficou isolado"), "9701 9703", " | Ficou Isolado "),
      com(escolhe("cbSituacao", "Pacientes Vivos"), "9701 9705 9703 9704", " | Situação: Pacientes Vivos"),
      com(escolhe("cbSituacao", "Óbito após notificação"), "9702", " | Situação: Óbito após notificação"),
      com(escolhe("cbSituacao", "Óbito após exame"), "9702", " | Situação: Óbito após exame"),
      com(escolhe("cbSituacao", "Óbito durante isolamento"), "", ""),
  };
  for (const Caso& k : casos) {
    k.filtro();
    EXPECT_EQ(s.Registros(), k.registros) << k.titulo;
    EXPECT_EQ(test::MensagemRel(c), "") << k.titulo;
    if (*k.registros) c.Run([&] { EXPECT_EQ(s.f->Titulo(), periodo + k.titulo); });
    // Without this the filters would add up: "02" left in the type would reduce the next case,
    // "Positivo", from 9701 and 9705 to nothing.
    k.volta();
  }
  // Emptying the CID and leaving the field has to clear the disease name as well.
  EXPECT_EQ(c.Text(s.p + "deDoenca"), "");

  // Isolated on a day: the records whose isolation holds it; the date is asked for.
  c.Choose(s.p + "cbIsolamento", "Estava isolado em");
  EXPECT_TRUE(c.Visible(s.p + "dtIsolado"));
  c.Run([&] {
    EXPECT_EQ(s.f->cbIsolamento.Width(), 310);
    // The date is emptied on purpose to reach the message; the refusal must also leave no rows.
    s.f->dtIsolado.SetDate(0);
  });
  EXPECT_EQ(s.Registros(), "");
  EXPECT_EQ(test::MensagemRel(c), "Para o filtro informado será necessário informar uma data!");
  // Both ends of an isolation count. On the 12th Ana (05 to 12) is on her last day and Caio (12 to
  // 15) on his first, so both are listed; on the 13th only Caio is left.
  for (const auto& [dia, registros] : {std::pair{"2019-03-12", "9701 9703"}, std::pair{"2019-03-13", "9703"}}) {
    c.Type(s.p + "dtIsolado", dia);
    EXPECT_EQ(s.Registros(), registros) << dia;
  }
  c.Run([&] { EXPECT_EQ(s.f->Titulo(), periodo + " | Estava Isolado em: 13/03/2019"); });
  c.Choose(s.p + "cbIsolamento", "Todos");
  EXPECT_FALSE(c.Visible(s.p + "dtIsolado"));

  // The orders.
  for (const auto& [ordem, registros] :
       {std::pair{"Data e Paciente", "9701 9702 9703 9704 9705"}, std::pair{"CID e Paciente", "9701 9705 9702 9704 9703"}}) {
    c.Choose(s.p + "cbOrdem", ordem);
    EXPECT_EQ(s.Registros(), registros) << ordem;
  }

  // A quote is a value like any other: nothing matches.
  c.Type(s.p + "edCID", "A9'0");
  EXPECT_EQ(s.Registros(), "");

  // The period's checks.
  c.Type(s.p + "edCID", "");
  // The checks run one at a time, with the dates refilled between them: no start, a start after
  // the end, no end. Each refusal yields no rows and its own message.
  c.Type(s.p + "edData1", "");
  EXPECT_EQ(s.Registros(), "");
  EXPECT_EQ(test::MensagemRel(c), "Informe a data inicial!");
  c.Type(s.p + "edData1", "2019-04-01");
  EXPECT_EQ(s.Registros(), "");
  EXPECT_EQ(test::MensagemRel(c), "A data final deve ser maior ou igual à inicial!");
  c.Type(s.p + "edData1", "2019-03-01");
  c.Type(s.p + "edData2", "");
  EXPECT_EQ(s.Registros(), "");
  EXPECT_EQ(test::MensagemRel(c), "Informe a data final!");
}

// The professional 0000002 signs two of the three A90 records, so a count of 2 in the first check
// would mean that the filter had been applied. The filters are then added one on another and kept
// until the print.
TEST(RelEpidemias, TheSyntheticCountsPerCidIgnoringTheProfessional) {
  SessaoEpidemias s;
  TestClient& c = *s.c;
  c.Choose(s.p + "cbTipo", "Sintético");
  s.Sai("edProfissional", "0000002");
  EXPECT_EQ(s.Totais(), "A90=3 B33.8=1 J06.9=1");
  c.Run([&] {
    EXPECT_EQ(s.f->Titulo(), "Relação de Epidemias - Período: 01/03/2019 à 31/03/2019");
    EXPECT_EQ(s.f->CabecalhoCID(), "CID");
  });
  // A type: its code and name instead of the period, the later parts after it.
  s.Sai("edTipo", "01");
  EXPECT_EQ(c.Text(s.p + "edTipoNome"), "DENGUE");
  // Leaving out Bruno, who died, takes A90 from 3 to 2. The professional is still typed: were it
  // applied, only 9705 would remain and the count would be 1.
  c.Choose(s.p + "cbSituacao", "Pacientes Vivos");
  EXPECT_EQ(s.Totais(), "A90=2");
  c.Run([&] { EXPECT_EQ(s.f->Titulo(), "01 - DENGUE | Situação:  Pacientes Vivos"); });
  s.Sai("edCID", "A90");
  EXPECT_EQ(s.Totais(), "A90=2");
  c.Run([&] {
    EXPECT_EQ(s.f->Titulo(), "01 - DENGUE | CID:  A90 | Situação:  Pacientes Vivos");
    // With one CID chosen the column heading carries its code and names; without one it is just
    // "CID", as checked above.
    EXPECT_EQ(s.f->CabecalhoCID(), "A90 - DENGUE [DENGUE CLÁSSICO]");
  });

  c.Click(s.p + "btnImprimir");
  EXPECT_FALSE(c.HasMessage()) << c.MessageText();
  const std::string pdf = test::TextoUltimaImpressao(c);
  // The patterns are regular expressions: the bar and the brackets are escaped, and " +" accepts
  // however many blanks the text extraction leaves between two pieces.
  EXPECT_TRUE(test::Procura(pdf, "01 - DENGUE \\| CID: +A90 \\| Situação: +Pacientes Vivos")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "A90 - DENGUE \\[DENGUE CLÁSSICO\\] +Total")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total de Casos: +2")) << pdf;

  // Type 01 and CID A90 are still in force, and neither Ana, who is alive, nor Bruno, who was
  // never isolated, fits a death after isolation.
  c.Choose(s.p + "cbSituacao", "Óbito após isolamento");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Nada a imprimir!");
}

TEST(RelEpidemias, TheAnalyticPrintAndTheLayoutMenu) {
  SessaoEpidemias s;
  TestClient& c = *s.c;
  c.Click(s.p + "btnImprimir");
  EXPECT_FALSE(c.HasMessage()) << c.MessageText();
  const std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Relação de Epidemias - Período: 01/03/2019 à 31/03/2019")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "9702 +10/03/2019 +BRUNO FALECIDO +A90 +DENGUE")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total de Casos: +5")) << pdf;

  c.Run([&] {
    std::vector<std::string> itens;
    for (const auto& i : s.f->btnLayoutMenu.Items()) itens.push_back(i.Caption);
    EXPECT_EQ(itens, (std::vector<std::string>{"Modelos Analíticos", "Modelos Sintéticos"}));
  });
  // The handler of the second entry, "Modelos Sintéticos", is called directly with the menu as its
  // sender. It must open another form over this one and also switch the type combo, so that the
  // layout and the report agree.
  c.Run([&] { s.f->btnLayoutMenu.Items()[1].OnClick(s.f->btnLayoutMenu); });
  EXPECT_NE(c.TopForm(), "frmRel_Epidemias");
  c.Run([&] { EXPECT_EQ(s.f->cbTipo.Text(), "Sintético"); });
}

namespace {

struct SessaoEstatEpidemia : SessaoVig {
  TfrmRel_Estatistica_Epidemia* f = nullptr;
  SessaoEstatEpidemia() : SessaoVig("frmRel_Estatistica_Epidemia") {
    c->Run([&] { f = &frmRel_Estatistica_Epidemia(); });
    // Checked before the period is typed over: the end date opens on the day of the test clock.
    EXPECT_EQ(c->Text(p + "edData2"), "02/04/2019");
    c->Type(p + "edData1", "2019-03-01");
    c->Type(p + "edData2", "2019-03-31");
  }
  // "label=value ..." of each series of the statistic's chart after "Consultar".
  std::string Consulta(const char* estatistica) {
    c->Choose(p + "cbRelatorio", estatistica);
    c->Click(p + "btnConsulta");
    std::string r;
    c->Run([&] {
      // The charts stand in the order of the index that Estatistica() returns, CID, district, type
      // and age band; a new statistic needs its chart at the same position.
      const TChartView* const g[] = {&f->grfCID, &f->grfBairro, &f->grfTipo, &f->grfFaixa};
      for (const TChartSeries& s : g[f->Estatistica()]->Series()) {
        // Series titles are written only when there are several, as for the sexes. Points of value
        // zero are skipped and each remaining one is preceded by a blank, which is why the
        // expected texts of a single series begin with one.
        if (g[f->Estatistica()]->Series().size() > 1) r += (r.empty() ? "" : "; ") + s.Title + ":";
        for (size_t i = 0; i < s.Labels.size(); ++i)
          if (s.Values[i] != 0) r += " " + s.Labels[i] + "=" + std::to_string(static_cast<int>(s.Values[i]));
      }
    });
    return r;
  }
  // True when the page control shows a page other than tsPrincipal, the one a consultation without
  // data stays on.
  bool NoResultado() {
    bool r = false;
    c->Run([&] { r = f->pgcPrincipal.ActivePage() != &f->tsPrincipal; });
    return r;
  }
};

}  // namespace

// One session runs through all the checks, so a filter stays in force until it is emptied or
// changed; the order of the blocks matters.
TEST(RelEstatisticaEpidemia, EachStatisticCountsItsRecordsWithTheLists) {
  SessaoEstatEpidemia s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Estatistica_Epidemia");
  EXPECT_EQ(c.Text(s.p + "cbRelatorio"), "CID");
  EXPECT_EQ(c.Text(s.p + "dtIsolado"), "02/04/2019");
  EXPECT_FALSE(c.Enabled(s.p + "btnImprimir"));
  EXPECT_FALSE(c.Visible(s.p + "edMunicipios"));
  EXPECT_EQ(s.Consulta("CID"), " A90=3 B33.8=1 J06.9=1");
  EXPECT_TRUE(s.NoResultado());
  EXPECT_EQ(c.Text(s.p + "edFiltro"), "Período: 01/03/2019 à 31/03/2019");
  // The two CENTRO entries are districts of the same name in different municipalities and must not
  // be merged. The counts add up to five because Bruno, without a district on his record, is
  // counted by the one in his registration.
  EXPECT_EQ(s.Consulta("Bairro"), " CENTRO=2 SÃO JOSÉ=1 VILA NOVA=1 CENTRO=1");
  EXPECT_TRUE(c.Visible(s.p + "edMunicipios"));
  EXPECT_EQ(s.Consulta("Tipo de Notificação"), " DENGUE=3 SÍNDROME GRIPAL=1 TUBERCULOSE=1");
  // Bruno 49 and Caio without birth date, Ana twice at 39, Dora (no sex) 11 in both bands.
  EXPECT_EQ(s.Consulta("Faixa Etária por Sexo"), "Masculino: Menos de 1=1 45 à 49=1; Feminino: 35 à 39=2");
  std::string faixa;
  c.Run([&] {
    TClientDataSet& d = s.f->cdsFaixa;
    for (d.First(); !d.Eof(); d.Next())
      faixa += d.FieldByName("cdsFxEtaSEXO").AsString() + ":" + d.FieldByName("cdsFxEtaMenor1ano").AsString() + "," +
               d.FieldByName("cdsFxEta10a12").AsString() + "," + d.FieldByName("cdsFxEta10a14").AsString() + "," +
               d.FieldByName("cdsFxEtaTotal").AsString() + " ";
  });
  // The figures are under 1 year, 10 to 12, 10 to 14 and the total. Dora, aged 11, falls in both
  // overlapping bands but counts once in her total, and her row "Ignorado" exists here although
  // the chart has no series for it.
  EXPECT_EQ(faixa, "Feminino:0,0,0,2 Ignorado:0,1,1,1 Masculino:1,0,0,2 ");

  // Two types: only theirs, in every statistic.
  c.Type(s.p + "edTipos", "01, 02");
  EXPECT_EQ(s.Consulta("CID"), " A90=3 J06.9=1");
  EXPECT_EQ(c.Text(s.p + "edFiltro"), "Período: 01/03/2019 à 31/03/2019 | Tipos: 01, 02");
  EXPECT_EQ(s.Consulta("Bairro"), " CENTRO=2 SÃO JOSÉ=1 VILA NOVA=1");
  EXPECT_EQ(s.Consulta("Tipo de Notificação"), " DENGUE=3 SÍNDROME GRIPAL=1");
  EXPECT_EQ(s.Consulta("Faixa Etária por Sexo"), "Masculino: Menos de 1=1 45 à 49=1; Feminino: 35 à 39=2");
  c.Type(s.p + "edTipos", "03");
  // Type 03 is Dora alone, so both series are empty, yet the consultation did find a record:
  // printing stays enabled, unlike the case without data below.
  EXPECT_EQ(s.Consulta("Faixa Etária por Sexo"), "Masculino:; Feminino:");
  EXPECT_EQ(c.Text(s.p + "edFiltro"), "Período: 01/03/2019 à 31/03/2019 | Tipo: 03");
  EXPECT_TRUE(c.Enabled(s.p + "btnImprimir"));
  // A quote or a blank item is a code like another: it matches nothing.
  c.Type(s.p + "edTipos", "01,'");
  // The item 01 still counts its three records; the quote beside it neither breaks the statement
  // nor widens the result.
  EXPECT_EQ(s.Consulta("Tipo de Notificação"), " DENGUE=3");
  c.Type(s.p + "edTipos", "',");
  EXPECT_EQ(s.Consulta("CID"), "");
  EXPECT_EQ(test::MensagemRel(c), "Não há dados no período especificado");
  EXPECT_FALSE(c.Enabled(s.p + "btnImprimir"));
  EXPECT_FALSE(s.NoResultado());
  c.Type(s.p + "edTipos", "");

  // Municipalities, for the districts only.
  c.Choose(s.p + "cbRelatorio", "Bairro");
  c.Type(s.p + "edMunicipios", "3199998");
  EXPECT_EQ(s.Consulta("Bairro"), " CENTRO=1");
  // The municipality is still typed and must not reduce this statistic; with it applied only
  // B33.8=1 would be left.
  EXPECT_EQ(s.Consulta("CID"), " A90=3 B33.8=1 J06.9=1");
  c.Choose(s.p + "cbRelatorio", "Bairro");
  c.Type(s.p + "edMunicipios", "3199998,3199999");
  EXPECT_EQ(s.Consulta("Bairro"), " CENTRO=2 SÃO JOSÉ=1 VILA NOVA=1 CENTRO=1");

  // The other filters, with blanks around the equals sign or not.
  c.Choose(s.p + "cbResultado", "Positivo");
  c.Choose(s.p + "cbSituacao", "Pacientes Vivos");
  // Positive and alive leaves the two records of Ana, 9701 and 9705.
  EXPECT_EQ(s.Consulta("Tipo de Notificação"), " DENGUE=2");
  EXPECT_EQ(s.Consulta("CID"), " A90=2");
  EXPECT_EQ(c.Text(s.p + "edFiltro"), "Período: 01/03/2019 à 31/03/2019 | Resultado: Positivo | Situação: Pacientes Vivos");
  c.Choose(s.p + "cbIsolamento", "Estava isolado em");
  c.Run([&] { s.f->dtIsolado.SetDate(0); });
  c.Click(s.p + "btnConsulta");
  EXPECT_EQ(test::MensagemRel(c), "Para o filtro informado será necessário informar uma data!");
  c.Type(s.p + "dtIsolado", "2019-03-12");
  // Of those two only 9701 has isolation dates, and the 12th is its last day, hence a single case.
  // The summary below keeps its own order: the isolation comes before the situation although it
  // was chosen later.
  EXPECT_EQ(s.Consulta("Faixa Etária por Sexo"), "Masculino:; Feminino: 35 à 39=1");
  EXPECT_EQ(c.Text(s.p + "edFiltro"),
            "Período: 01/03/2019 à 31/03/2019 | Resultado: Positivo | Estava Isolado em: "
            "12/03/2019 | Situação: Pacientes Vivos");
}

// Printing is open only while the result on screen matches the choices checked here; the steps are
// run in sequence, each starting from the state the one before left.
TEST(RelEstatisticaEpidemia, PrintFollowsTheLastConsultation) {
  SessaoEstatEpidemia s;
  TestClient& c = *s.c;
  const std::string imprimir = s.p + "btnImprimir";
  std::string pdf;
  // `habilitado` is the expected state of the print button and also of the result page: in each
  // step the two must agree.
  struct Passo {
    const char* acao;
    std::function<void()> faz;
    bool habilitado;
  };
  const Passo passos[] = {
      {"consultar", [&] { c.Click(s.p + "btnConsulta"); }, true},
      {"trocar a estatística", [&] { c.Choose(s.p + "cbRelatorio", "Bairro"); }, false},
      {"consultar de novo", [&] { c.Click(s.p + "btnConsulta"); }, true},
      {"mudar a data inicial", [&] { c.Type(s.p + "edData1", "2019-03-02"); }, false},
      {"consultar outra vez", [&] { c.Click(s.p + "btnConsulta"); }, true},
      {"imprimir",
       [&] {
         // Printing itself ends the consultation: afterwards the button is disabled and the filter
         // page is back. The text is kept for the check after the loop.
         c.Click(imprimir);
         pdf = test::TextoUltimaImpressao(c);
       },
       false},
      {"consultar sem dados",
       [&] {
         c.Type(s.p + "edData1", "2018-01-01");
         c.Type(s.p + "edData2", "2018-01-31");
         c.Click(s.p + "btnConsulta");
         // Takes the no-data message away, so that the later check for messages sees only those of
         // its own print.
         test::MensagemRel(c);
       },
       false},
  };
  for (const Passo& p : passos) {
    p.faz();
    EXPECT_EQ(c.Enabled(imprimir), p.habilitado) << p.acao;
    EXPECT_EQ(s.NoResultado(), p.habilitado) << p.acao;
  }
  // The title is that of the districts, the statistic consulted last before the print, not the CID
  // one the screen opened on.
  EXPECT_TRUE(test::Procura(pdf, "Estatística de Epidemias por Bairro")) << pdf;

  // The CID statistic with its chart, the summary of its consultation.
  c.Type(s.p + "edData1", "2019-03-01");
  c.Type(s.p + "edData2", "2019-03-31");
  c.Choose(s.p + "cbRelatorio", "CID");
  c.Type(s.p + "edTipos", "01,02");
  c.Click(s.p + "btnConsulta");
  // The types are emptied between the consultation and the print. The sheet must still show
  // "Tipos: 01,02" and a total of 4 (three A90 and one J06.9); a print that read the fields again
  // would give 5.
  c.Type(s.p + "edTipos", "");
  c.Click(imprimir);
  EXPECT_FALSE(c.HasMessage()) << c.MessageText();
  pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Estatística por Epidemias - C.I.D. 10")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Período: 01/03/2019 à 31/03/2019 \\| Tipos: 01,02")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "A90 +DENGUE \\[DENGUE CLÁSSICO\\] +3")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total de epidemias no período: +4")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Estatística por Doenças - C.I.D 10")) << pdf;
  // Without the chart.
  c.Choose(s.p + "cbRelatorio", "Faixa Etária por Sexo");
  c.Click(s.p + "btnConsulta");
  c.Check(s.p + "cbGrafico", false);
  c.Click(imprimir);
  pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Estatística de Epidemias Faixa Etária e Sexo")) << pdf;
  // All five records, Dora included: the total of the table covers the row without a sex.
  EXPECT_TRUE(test::Procura(pdf, "Totais +5")) << pdf;
  EXPECT_FALSE(test::Procura(pdf, "Atendimentos por Sexo")) << pdf;

  c.Run([&] {
    std::vector<std::string> itens;
    for (const auto& i : s.f->btnLayoutMenu.Items()) itens.push_back(i.Caption);
    // The captions follow the order of the four statistics.
    EXPECT_EQ(itens, (std::vector<std::string>{"Modelos por CID", "Modelos por Bairro", "Modelos por Tipo",
                                               "Modelos por Faixa Etária"}));
  });
}

namespace {

struct SessaoFichas : SessaoVig {
  TfrmRel_Epidemias_Fichas* f = nullptr;
  SessaoFichas() : SessaoVig("frmRel_Epidemias_Fichas") {
    c->Run([&] { f = &frmRel_Epidemias_Fichas(); });
  }
  // The records a print would take (the test's own, 9701 to 9705).
  std::string Fichas() {
    // The unit may hold other records, and with the filters empty a print would take them too. An
    // id that is not four characters beginning with "97" becomes an empty string, so the expected
    // lists name just the rows of the test.
    return test::LinhasRel(*c, *f, [](TDataSet& d) {
      const std::string id = d.FieldByName("ID_VIG_EPIDEMIOLOGICA").AsString();
      return id.rfind("97", 0) == 0 && id.size() == 4 ? id : std::string();
    });
  }
};

}  // namespace

TEST(RelEpidemiasFichas, TheRangesAndOnlyTheCurrentUnit) {
  SessaoFichas s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Epidemias_Fichas");
  EXPECT_EQ(c.Text(s.p + "edDataDe"), "");
  EXPECT_FALSE(c.Visible(s.p + "btnLayout"));
  // Every filter empty: every record of unit 1, never 9705 of unit 2.
  EXPECT_EQ(s.Fichas(), "9701 9702 9703 9704");
  struct Caso {
    const char *de, *ate, *fichaDe, *fichaAte, *tipo, *cid;
    const char* fichas;
    const char* mensagem;
  };
  // Both ends of a range are required once one is given, and both are included. Record 9705 fits
  // the dates 10 to 16 and the numbers 9702 to 9705 but is left out for its unit. The pair 9703
  // and 971 shows that sheet numbers are compared as numbers: as text "971" would come after
  // "9703" and pass.
  const Caso casos[] = {
      {"2019-03-10", "2019-03-16", "", "", "", "", "9702 9703 9704", ""},
      {"2019-03-10", "", "", "", "", "", "", "Informe a data final!"},
      {"", "2019-03-10", "", "", "", "", "", "Informe a data inicial!"},
      {"2019-03-16", "2019-03-10", "", "", "", "", "", "A data final deve ser maior ou igual à inicial"},
      {"", "", "9702", "9705", "", "", "9702 9703 9704", ""},
      {"", "", "9702", "", "", "", "", "Informe a ficha final!"},
      {"", "", "", "9702", "", "", "", "Informe a ficha inicial!"},
      {"", "", "9703", "971", "", "", "", "A ficha final deve ser maior ou igual à inicial"},
      {"", "", "97x", "9703", "", "", "", "Número da ficha inválido: 97x"},
      {"", "", "", "", "01", "", "9701 9702", ""},
      {"", "", "", "", "", "J06.9", "9703", ""},
      {"", "", "9701", "9710", "01", "A90", "9701 9702", ""},
  };
  for (const Caso& k : casos) {
    // All six fields are written in each case, the empty ones too, so nothing carries over from
    // the case before.
    c.Type(s.p + "edDataDe", k.de);
    c.Type(s.p + "edDataAte", k.ate);
    c.Type(s.p + "edContasDe", k.fichaDe);
    c.Type(s.p + "edContasAte", k.fichaAte);
    s.Sai("edTipo", k.tipo);
    s.Sai("edCID", k.cid);
    EXPECT_EQ(s.Fichas(), k.fichas) << k.de << k.ate << k.fichaDe << k.fichaAte << k.tipo << k.cid;
    EXPECT_EQ(test::MensagemRel(c), k.mensagem) << k.de << k.ate << k.fichaDe << k.fichaAte;
  }
  // An unknown type is reported on leaving the field, before any print is asked for.
  s.Sai("edTipo", "9");
  EXPECT_EQ(test::MensagemRel(c), "Tipo não encontrado!");
}

TEST(RelEpidemiasFichas, OneSheetPerRecord) {
  SessaoFichas s;
  TestClient& c = *s.c;
  c.Type(s.p + "edContasDe", "9701");
  c.Type(s.p + "edContasAte", "9702");
  c.Click(s.p + "btnImprimir");
  EXPECT_FALSE(c.HasMessage()) << c.MessageText();
  const std::string pdf = test::TextoUltimaImpressao(c);
  // pdftotext ends each page with a form feed.
  const size_t quebra = pdf.find('\f');
  ASSERT_NE(quebra, std::string::npos) << pdf;
  const std::string primeira = pdf.substr(0, quebra), segunda = pdf.substr(quebra + 1);
  // Nothing but blanks and page ends may follow the second form feed. Were there no second one,
  // npos + 1 would wrap to 0, the search would start at the top of the page, find its text and
  // fail the check.
  EXPECT_EQ(segunda.find_first_not_of(" \n\f", segunda.find('\f') + 1), std::string::npos) << "two pages";
  for (const char* t :
       {"FICHA DE NOTIFICAÇÃO", "DETALHES DA NOTIFICAÇÃO", "IDENTIFICAÇÃO DO PACIENTE", "Assinatura do Paciente"}) {
    EXPECT_TRUE(test::Procura(primeira, t)) << t;
    EXPECT_TRUE(test::Procura(segunda, t)) << t;
  }
  EXPECT_TRUE(test::Procura(primeira, "Ficha: +9701")) << primeira;
  EXPECT_TRUE(test::Procura(primeira, "Nome: +ANA VIVA")) << primeira;
  EXPECT_TRUE(test::Procura(primeira, "CNS: +700000000000001")) << primeira;
  EXPECT_TRUE(test::Procura(primeira, "Mãe: +MARIA VIVA")) << primeira;
  EXPECT_TRUE(test::Procura(primeira, "Início dos Sintomas: +02/03/2019")) << primeira;
  EXPECT_TRUE(test::Procura(primeira, "MARINA ALVES PEREIRA")) << primeira;
  EXPECT_TRUE(test::Procura(segunda, "Ficha: +9702")) << segunda;
  EXPECT_TRUE(test::Procura(segunda, "BRUNO FALECIDO")) << segunda;
  EXPECT_TRUE(test::Procura(segunda, "JOSÉ ROBERTO NUNES")) << segunda;

  // Asking for 9705 by its number does not get round the unit: the range is valid, but no sheet
  // belongs to unit 1.
  c.Type(s.p + "edContasDe", "9705");
  c.Type(s.p + "edContasAte", "9705");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Nada a imprimir!");
}
