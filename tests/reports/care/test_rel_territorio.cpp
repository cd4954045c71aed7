// The territory reports over households and patients of segment 09 written by the
// test: the families report (each condition and its printed text, the range rules,
// the orders in memory, the first row of each household, the member conditions in
// both models, one line per household whatever the postings, nothing written), the
// count of patients per micro-area and age band, and the patients of a unit by its
// three meanings.
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "reports/care/f_rel_familias.h"
#include "reports/care/f_rel_paciente_microarea_faixa.h"
#include "reports/care/f_rel_pacientes_unidade.h"
#include "reports/care/u_faixas_etarias.h"
#include "support/expressao.h"
#include "linhas_rel.h"

using namespace vel;

namespace {

// Area 09-0009, covered by units 1 and 2, with two professionals posted at unit 1 for
// micro-area 01. H1 (01-0001, "12A", urban house, R02, EVFam high, 4 rooms, three
// patients, one of them moved away, its stored count stale at 9), H2 (01-0002, "9",
// rural flat, R01, low, 2 rooms, one member), H3 (02-0001, a school without members).
const char* const kTerritorio[] = {
    "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, ENDERECO, NUMERO, TP_LOCALIZACAO, TP_DOMICILIO, "
    "TP_IMOVEL, FLG_RISCO, FLG_VULNERABILIDADE, QT_COMODOS, ST_MORADIA, QT_HABITANTES) VALUES ('09', '0009', '01', "
    "'0001', 'RUA DAS FLORES', '12A', 83, 'Casa', 'Domicílio', 'R02', 'A', 4, 75, 9)",
    "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, ENDERECO, NUMERO, TP_LOCALIZACAO, TP_DOMICILIO, "
    "TP_IMOVEL, FLG_RISCO, FLG_VULNERABILIDADE, QT_COMODOS) VALUES ('09', '0009', '01', '0002', 'RUA DAS FLORES', '9', "
    "84, 'Apartamento', 'Domicílio', 'R01', 'B', 2)",
    "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, ENDERECO, NUMERO, TP_LOCALIZACAO, TP_DOMICILIO, "
    "TP_IMOVEL) VALUES ('09', '0009', '02', '0001', 'AVENIDA BRASIL', 'S/N', 83, 'Casa', 'Escola')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO, SEGMENTO, AREA, MICROAREA, FAMILIA, "
    "ESUS_RESP_FAMILIA, CD_UNIDADE_ORIGEM) VALUES (9991, 'ANA MEMBRO', 'F', '1980-02-01', 'ANAMENBRO', '09', '0009', "
    "'01', '0001', 'S', 2)",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO, SEGMENTO, AREA, MICROAREA, FAMILIA, "
    "CD_UNIDADE_ORIGEM) VALUES (9992, 'BRUNO MEMBRO', 'M', '2015-01-01', 'BRUNOMENBRO', '09', '0009', '01', '0001', 1)",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO, SEGMENTO, AREA, MICROAREA, FAMILIA, "
    "ESUS_SITUACAO) VALUES (9993, 'CARLA MUDOU', 'F', '2012-01-01', 'KARLAMUDOU', '09', '0009', '01', '0001', 'M')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, NOME_FONETICO, SEGMENTO, AREA, MICROAREA, FAMILIA) "
    "VALUES (9994, 'DAVI MEMBRO', NULL, 'DAVIMENBRO', '09', '0009', '01', '0002')",
    // Without a family; and one whose area has three digits (its key is not counted).
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO, SEGMENTO, AREA, MICROAREA, "
    "CD_UNIDADE_ORIGEM) VALUES (9995, 'EVA SEM FAMILIA', 'F', '1945-01-01', 'EVASENFAMILIA', '09', '0009', '02', 1)",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO, SEGMENTO, AREA, MICROAREA) "
    "VALUES (9996, 'FABIO AREA CURTA', 'M', '1990-01-01', 'FABIOAREAKURTA', '09', '009', '01')",
    "INSERT INTO CADUNI_PSF (CD_UNIDADE, SEGMENTO, AREA) VALUES (1, '09', '0009')",
    "INSERT INTO CADUNI_PSF (CD_UNIDADE, SEGMENTO, AREA) VALUES (2, '09', '0009')",
    "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, AREA, MICROAREA) "
    "VALUES (1, '0000005', '090', '0009', '01')",
    "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, MICROAREA) VALUES (1, '0000004', '090', '01')",
    "INSERT INTO CADSOCIAL_CADUNI (NMATRICULA, CD_UNIDADE, USOMUN) VALUES (9991, 1, 'PF-77')",
};

struct SessaoTerritorio {
  TestClock relogio{EncodeDate(2025, 6, 15) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  std::string pdf;  // the last print's text
  SessaoTerritorio() {
    for (const char* sql : kTerritorio) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
  }
  std::string Msg() { return test::MensagemRel(*c); }
  // A print (its message, if any) and cdsRel's rows in its order, as `linha` writes them.
  template <typename F>
  std::string Imprime(TClientDataSet& cds, const std::string& botao, F linha) {
    c->Click(botao);
    std::string r = Msg();
    pdf = test::TextoUltimaImpressao(*c);  // the viewer closed
    c->Run([&] {
      if (!cds.Active()) return;
      for (cds.First(); !cds.Eof(); cds.Next()) r += (r.empty() ? "" : " ") + linha(cds);
    });
    return r;
  }
};

std::string Campo(TClientDataSet& d, const char* f) { return d.FieldByName(f).AsString(); }

}  // namespace

TEST(RelFamilias, TheOpenerTheConditionsAndTheOrders) {
  SessaoTerritorio s;
  TestClient& c = *s.c;
  const std::string p = "frmRel_Familias.";
  // The registrations browser's opener: the household's territory in both edits.
  c.Run([] {
    AbreTela(TPedidoTela{"", "frmRel_Familias", 1}
                 .Com("SEGMENTO", Variant("09"))
                 .Com("AREA", Variant("0009"))
                 .Com("MICROAREA", Variant("01")));
  });
  ASSERT_EQ(c.TopForm(), "frmRel_Familias");
  TfrmRel_Familias* f = nullptr;
  c.Run([&] { f = &frmRel_Familias(); });
  EXPECT_TRUE(c.Enabled(p + "cbLOCALIZACAO"));
  EXPECT_EQ(c.Text(p + "edMICRO_ATE"), "01");
  auto setores = [&] {
    return s.Imprime(f->cdsRel, p + "btnImprimir", [](TClientDataSet& d) { return Campo(d, "SETOR"); });
  };
  EXPECT_EQ(setores(), "09-0009-01-0001 09-0009-01-0002");
  c.Type(p + "edMICRO_ATE", "02");

  struct Caso {
    const char* combo;
    const char* item;
    const char* setores;
  };
  const Caso casos[] = {
      {"cbLOCALIZACAO", "Rural", "09-0009-01-0002"}, {"cbLOCALIZACAO", "Urbana", "09-0009-01-0001 09-0009-02-0001"},
      {"cbTIPO", "Apartamento", "09-0009-01-0002"},  {"cbIMOVEL", "Escola", "09-0009-02-0001"},
      {"cbRISCO", "R02", "09-0009-01-0001"},         {"cbEVFam", "Baixo", "09-0009-01-0002"},
  };
  for (const Caso& k : casos) {
    c.Choose(p + k.combo, k.item);
    EXPECT_EQ(setores(), k.setores) << k.item;
    c.Choose(p + k.combo, "Todos");
  }
  // Every patient of the household counts, the moved one too; the stored count is not
  // rewritten.
  c.Check(p + "cbMembros", true);
  c.Choose(p + "cbMEMBROS_DE", "3");
  c.Choose(p + "cbMEMBRO_ATE", "3");
  EXPECT_EQ(setores(), "09-0009-01-0001");
  EXPECT_EQ(test::Um(s.m.dbs,
                     "SELECT QT_HABITANTES FROM DOMICILIO WHERE SEGMENTO = '09' AND FAMILIA = '0001' AND "
                     "MICROAREA = '01'"),
            "9");
  c.Check(p + "cbMembros", false);
  c.Check(p + "cbComodos", true);
  c.Choose(p + "cbCOMODOS_DE", "1");
  c.Choose(p + "cbCOMODOS_ATE", "2");
  EXPECT_EQ(setores(), "09-0009-01-0002");
  c.Check(p + "cbComodos", false);
  // A range's "from" alone selects nothing; an empty "from" adds nothing.
  c.Type(p + "edMICRO_ATE", "");
  EXPECT_EQ(setores(), "Nada a imprimir");
  c.Type(p + "edMICRO_DE", "");
  c.Type(p + "edFAMILIA_DE", "0001");
  c.Type(p + "edFAMILIA_ATE", "0001");
  EXPECT_EQ(setores(), "09-0009-01-0001 09-0009-02-0001");
  c.Type(p + "edFAMILIA_DE", "");
  c.Type(p + "edMICRO_DE", "01");
  c.Type(p + "edMICRO_ATE", "02");

  // One line per household whatever the postings: the lowest unit, its lowest agent.
  const auto unidade = [](TClientDataSet& d) { return Campo(d, "NOMEFANTASIA") + "/" + Campo(d, "AGENTE_SAUDE"); };
  EXPECT_EQ(s.Imprime(f->cdsRel, p + "btnImprimir", unidade),
            "UBS CENTRO/SIMONE APARECIDA ROCHA UBS CENTRO/SIMONE APARECIDA ROCHA UBS CENTRO/");
  // Orders: the house numbers as numbers ("9" before "12A"); the risk as the query gave it.
  const auto casa = [](TClientDataSet& d) { return Campo(d, "NUMERO") + "=" + Campo(d, "NUMERO_2"); };
  c.Choose(p + "cbOrdem", "Endereço/Número");
  EXPECT_EQ(s.Imprime(f->cdsRel, p + "btnImprimir", casa), "S/N=0 9=9 12A=12");
  c.Choose(p + "cbOrdem", "Risco");
  EXPECT_EQ(setores(), "09-0009-01-0001 09-0009-01-0002 09-0009-02-0001");
  c.Choose(p + "cbOrdem", "Setor");

  // "TODAS AS FAMÍLIAS" clears the ranges; a combo it disables still applies.
  c.Choose(p + "cbLOCALIZACAO", "Rural");
  c.Check(p + "cbTODOS", true);
  EXPECT_FALSE(c.Enabled(p + "cbLOCALIZACAO"));
  EXPECT_EQ(c.Text(p + "edMICRO_DE"), "");
  const std::string rurais = setores();
  EXPECT_NE(rurais.find("09-0009-01-0002"), std::string::npos) << rurais;
  EXPECT_EQ(rurais.find("09-0009-01-0001"), std::string::npos) << rurais;
}

TEST(RelFamilias, MembersTheirConditionAndThePrint) {
  SessaoTerritorio s;
  TestClient& c = *s.c;
  const std::string p = "frmRel_Familias.";
  c.Run([] {
    AbreTela(TPedidoTela{"", "frmRel_Familias", 1}
                 .Com("SEGMENTO", Variant("09"))
                 .Com("AREA", Variant("0009"))
                 .Com("MICROAREA", Variant("01")));
  });
  TfrmRel_Familias* f = nullptr;
  c.Run([&] { f = &frmRel_Familias(); });
  c.Type(p + "edMICRO_ATE", "02");
  c.Choose(p + "cbMODELO", "Relação com Membros");
  const auto membro = [](TClientDataSet& d) {
    return Campo(d, "FAMILIA") + ":" + Campo(d, "NOME") + ":" + Campo(d, "CONTAR_FAM") + Campo(d, "CONTAR_PAC");
  };
  // The moved member is not listed; a household without members prints once, counting 0.
  EXPECT_EQ(s.Imprime(f->cdsRel, p + "btnImprimir", membro),
            "0001:ANA MEMBRO:11 0001:BRUNO MEMBRO:01 0002:DAVI MEMBRO:11 0001::10");
  const std::string pdf = s.pdf;
  EXPECT_TRUE(test::Procura(pdf, "Relação de Famílias e Membros")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Filtro: +Segmento entre 09 e 09, +Área entre 0009 e 0009, +Microárea entre 01 e 02"))
      << pdf;
  EXPECT_TRUE(test::Procura(pdf, "09-0009-01-0001 +RUA DAS FLORES +12A")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "BRUNO MEMBRO +M +01/01/2015")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total: +4")) << pdf;

  // A condition on the members, built in the dialog: on the members joined, or, in the
  // simple model, on the household having such a member.
  c.Check(p + "cbFILTRO_AVANCADO", true);
  c.Choose("cbCampo", "[C]-NOME");
  c.Choose("cbOperador", "Começando com");
  c.Type("edValor", "BRUNO");
  c.Click("btnAdicionar");
  c.Click("btnConfirmar");
  EXPECT_NE(c.Text(p + "lbFiltro_Avancado"), "[...]");
  EXPECT_EQ(s.Imprime(f->cdsRel, p + "btnImprimir", membro), "0001:BRUNO MEMBRO:11");
  c.Choose(p + "cbMODELO", "Relação Simples");
  EXPECT_EQ(s.Imprime(f->cdsRel, p + "btnImprimir", [](TClientDataSet& d) { return Campo(d, "SETOR"); }), "09-0009-01-0001");
  c.Check(p + "cbFILTRO_AVANCADO", false);
  EXPECT_EQ(c.Text(p + "lbFiltro_Avancado"), "[...]");
}

TEST(RelFaixaMicroarea, TheBandsAndTheirCount) {
  // The bands as a table: each age's band, the sub-bands counted in 10-14 as well.
  struct Caso {
    int idade;
    std::vector<size_t> faixas;
  };
  const Caso casos[] = {{0, {0}},     {9, {3}},  {10, {4, 5}}, {12, {4, 5}}, {13, {5, 6}},
                        {14, {5, 6}}, {15, {7}}, {79, {19}},   {80, {20}},   {-1, {0}}};
  for (const Caso& k : casos) {
    TFaixasEtarias f;
    f.Conta(k.idade);
    for (size_t i = 0; i < TFaixasEtarias::kFaixas; ++i) {
      const bool esperado = std::find(k.faixas.begin(), k.faixas.end(), i) != k.faixas.end();
      EXPECT_EQ(f.Contagem[i], esperado ? 1 : 0) << k.idade << " " << TFaixasEtarias::Nomes[i];
    }
    EXPECT_EQ(f.Total(), 1) << k.idade;
  }

  SessaoTerritorio s;
  TestClient& c = *s.c;
  const std::string p = "frmRel_Faixa_Microarea.";
  c.Run([] { AbreTela({"", "frmRel_Faixa_Microarea", 0}); });
  TfrmRel_Faixa_Microarea* f = nullptr;
  c.Run([&] { f = &frmRel_Faixa_Microarea(); });
  c.Type(p + "edArea", "9");
  c.Post(p + "edArea", "exit", nlohmann::json::object());
  EXPECT_EQ(c.Text(p + "edArea"), "0009");
  c.Type(p + "edArea", "x");
  c.Post(p + "edArea", "exit", nlohmann::json::object());
  EXPECT_EQ(s.Msg(), "Código inválido!");
  EXPECT_EQ(c.Text(p + "edArea"), "");
  c.Type(p + "edSegmento", "09");
  // Segment 09: Ana 45, Bruno 10, Carla 13, Davi without a birth date, Eva 80; Fabio's
  // three-digit area is read but not counted.
  const auto linha = [](TClientDataSet& d) {
    return Campo(d, "cdsFxEtaMIC") + Campo(d, "cdsFxEtaSEXO") + ":" + Campo(d, "cdsFxEtaMenor1ano") + "," +
           Campo(d, "cdsFxEta10a12") + "," + Campo(d, "cdsFxEta10a14") + "," + Campo(d, "cdsFxEta13a14") + "," +
           Campo(d, "cdsFxEta45a49") + "," + Campo(d, "cdsFxEta80oumais") + "=" + Campo(d, "cdsFxEtaTotal");
  };
  EXPECT_EQ(s.Imprime(f->cdsRel, p + "btnImprimir", linha), "09-0009-01:1,1,2,1,1,0=4 09-0009-02:0,0,0,0,0,1=1");
  c.Run([&] { EXPECT_EQ(f->Lidos(), 6); });
  // By sex: any sex but M counts as F, and each key prints both rows.
  c.Check(p + "chSexo", true);
  EXPECT_EQ(s.Imprime(f->cdsRel, p + "btnImprimir", linha),
            "09-0009-01F:1,0,1,1,1,0=3 09-0009-01M:0,1,1,0,0,0=1 09-0009-02F:0,0,0,0,0,1=1 09-0009-02M:0,0,0,0,0,0=0");
  const std::string pdf = s.pdf;
  EXPECT_TRUE(test::Procura(pdf, "Relação de Pacientes por Segmento/Área/Microárea e Faixa Etária")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Totais( +[0-9]+)+ +5\n")) << pdf;
  c.Type(p + "edSegmento", "98");
  c.Click(p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Nada a imprimir!");
}

TEST(RelPacientesUnidade, TheThreeMeanings) {
  SessaoTerritorio s;
  TestClient& c = *s.c;
  const std::string p = "frmRel_Pacientes_Unidade.";
  c.Run([] { AbreTela({"", "frmRel_Pacientes_Unidade", 0}); });
  TfrmRel_Pacientes_Unidade* f = nullptr;
  c.Run([&] { f = &frmRel_Pacientes_Unidade(); });
  c.Click(p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "Unidade não foi informada!");
  c.Type(p + "edUnidade", "77");
  c.Post(p + "edUnidade", "exit", nlohmann::json::object());
  EXPECT_EQ(s.Msg(), "Unidade não encontrada");
  // The test's patients only (the demo's belong to the units too).
  const auto nossos = [&] {
    return test::LinhasRel(c, *f, [](TClientDataSet& d) {
      const int64_t n = d.FieldByName("NMATRICULA").AsInteger();
      return n >= 9990 && n <= 9999
                 ? Campo(d, "NMATRICULA") + ":" + Campo(d, "UNIDADE_PSF") + ":" + Campo(d, "PRONTUARIO_FISICO")
                 : std::string();
    });
  };
  struct Caso {
    const char* unidade;
    const char* sentido;
    const char* linhas;
  };
  const Caso casos[] = {
      // Registered: once each, under the lowest covering unit.
      {"2", "Unidade onde o paciente foi cadastrado", "9991:UBS CENTRO:"},
      {"1", "Unidade onde o paciente foi cadastrado", "9992:UBS CENTRO: 9995:UBS CENTRO:"},
      // The family's unit: the chosen one's coverage; no family, not listed.
      {"2", "Unidade à qual pertence sua família (PSF)",
       "9991:ESF VILA NOVA: 9992:ESF VILA NOVA: "
       "9993:ESF VILA NOVA: 9994:ESF VILA NOVA:"},
      {"1", "Unidade onde possui prontuário físico informado", "9991:UBS CENTRO:PF-77"},
  };
  for (const Caso& k : casos) {
    c.Type(p + "edUnidade", k.unidade);
    c.Choose(p + "cbUnidade", k.sentido);
    EXPECT_EQ(nossos(), k.linhas) << k.unidade << " " << k.sentido;
  }
  EXPECT_EQ(c.Text(p + "cbOrdemImp"), "Area/MArea/Familia");
  c.Run([&] {
    f->cdsRel.Tag = 1;
    f->btnImprimirClick();
    f->cdsRel.Tag = 0;
    EXPECT_EQ(f->cdsRel.IndexFieldNames(), "CD_UNIDADE_PRONTUARIO;SEGMENTO;AREA;MICROAREA;FAMILIA");
    f->cdsRel.Close();
  });
  c.Type(p + "edUnidade", "2");
  c.Choose(p + "cbUnidade", "Unidade onde o paciente foi cadastrado");
  c.Choose(p + "cbOrdemImp", "Matrícula");
  c.Click(p + "btnImprimir");
  EXPECT_EQ(s.Msg(), "");
  const std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Relação de Pacientes por Unidade")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "9991 +ANA MEMBRO +01/02/1980")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total na Unidade: +[0-9]+")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total Geral: +[0-9]+")) << pdf;
}
