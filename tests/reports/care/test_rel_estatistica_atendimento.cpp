// The attendance statistics over sheets of June 2019 written by the test: the nine
// statements of the attendance-count procedure against one fixture (counts per key,
// keys without a description dropped or kept, the unclassified risk, plans, patient
// kinds, unit lists), the two-step state as a table of actions, the filters shown per
// grouping, the charts as the browser gets them, the risk colours and the prints.
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/color_names.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "platform/report/chart.h"
#include "platform/report/errors.h"
#include "reports/care/f_rel_estatistica_atendimento.h"
#include "reports/framework/u_faixas_etarias.h"

using namespace vel;

namespace {

// Patients: 9601 and 9602 of SERRA DO VALE, 9603 of SANTA RITA DA SERRA, 9604 of MONTE
// CLARO DO VALE and floating, 9605 of a municipality without a register.
// Sheets: 1 (unit 1, 001, type 002, plan 1, spec 001, MARINA, risk 1, concluded);
// 2 (1, 001, 003, plan 23, 001, MARINA, unclassified); 3 (1, 002, 002, plan 24, 002,
// JOSÉ, risk 98 without colour, concluded); 4 (2, 002, 003, no plan, 002, JOSÉ,
// unclassified, concluded); 5 (2, unknown sheet type ZZZ, 002, plan 23, 001, a
// professional without register, risk 1); 6 an absence; 7 of July.
const char* const kFixture[] = {
    "INSERT INTO RISCO (CD_RISCO, DE_RISCO, COR_GRID) VALUES (98, 'SEM COR', '')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, CD_MUNICIPIO, FLG_FLUTUANTE) VALUES (9601, 'A', '3199999', 'F')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, CD_MUNICIPIO) VALUES (9602, 'B', '3199999')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, CD_MUNICIPIO, FLG_FLUTUANTE) VALUES (9603, 'C', '3199997', 'F')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, CD_MUNICIPIO, FLG_FLUTUANTE) VALUES (9604, 'D', '3199998', 'T')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, CD_MUNICIPIO, FLG_FLUTUANTE) VALUES (9605, 'E', '9999999', 'F')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_TIPOFICHA, CD_TIPO_ATEND, CD_CONVENIO, "
    "CD_ESPEC, CD_MEDICO, CD_RISCO, POSCONSULTA) VALUES (1, 96001, '2019-06-03', 9601, '001', '002', 1, '001', "
    "'0000001', 1, 'S')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_TIPOFICHA, CD_TIPO_ATEND, CD_CONVENIO, "
    "CD_ESPEC, CD_MEDICO) VALUES (1, 96002, '2019-06-04', 9602, '001', '003', 23, '001', '0000001')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_TIPOFICHA, CD_TIPO_ATEND, CD_CONVENIO, "
    "CD_ESPEC, CD_MEDICO, CD_RISCO, POSCONSULTA) VALUES (1, 96003, '2019-06-05', 9603, '002', '002', 24, '002', "
    "'0000002', 98, 'S')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_TIPOFICHA, CD_TIPO_ATEND, CD_ESPEC, "
    "CD_MEDICO, POSCONSULTA) VALUES (2, 96004, '2019-06-06', 9604, '002', '003', '002', '0000002', 'S')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_TIPOFICHA, CD_TIPO_ATEND, CD_CONVENIO, "
    "CD_ESPEC, CD_MEDICO, CD_RISCO) VALUES (2, 96005, '2019-06-07', 9605, 'ZZZ', '002', 23, '001', '0000098', 1)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_TIPOFICHA, CD_TIPO_ATEND, CD_CONVENIO, "
    "CD_ESPEC, CD_MEDICO, CD_MOTIVO_FALTA) VALUES (1, 96006, '2019-06-08', 9601, '001', '002', 1, '001', '0000001', 1)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_TIPOFICHA, CD_TIPO_ATEND, CD_CONVENIO, "
    "CD_ESPEC, CD_MEDICO) VALUES (1, 96007, '2019-07-01', 9601, '001', '002', 1, '001', '0000001')",
};

const std::string F = "frmRel_Estatistica_Atendimento.";

const char* const kItens[] = {"1) Tipos de Ficha",
                              "2) Tipos de Atendimento",
                              "3) Profissionais",
                              "4) Especialidades",
                              "5) C.I.D. e Faixa Etária",
                              "6) C.I.D.",
                              "7) Município",
                              "8) Profissional/Especialidade",
                              "9) Faixa Etária e Sexo",
                              "10) Caráter de Atendimento",
                              "11) Profissional/Especialidade/Tipo Atendimento",
                              "12) CBO e Idade",
                              "13) Convênio",
                              "14) Classificação de Risco",
                              "15) CIAP"};

struct SessaoEstat {
  TestClock relogio{EncodeDate(2019, 7, 10) + EncodeTime(9, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Estatistica_Atendimento* f = nullptr;
  explicit SessaoEstat(std::vector<std::string> extra = {}) {
    for (const char* sql : kFixture) test::Executa(m.dbs.main, sql);
    for (const std::string& sql : extra) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_Estatistica_Atendimento", 0}); });
    c->Run([&] { f = &frmRel_Estatistica_Atendimento(); });
  }
  void Junho() {
    c->Type(F + "edData1", "2019-06-01");
    c->Type(F + "edData2", "2019-06-30");
  }
  std::string Msg() {
    std::string t = c->HasMessage() ? c->MessageText() : std::string();
    test::FechaMensagens(*c);
    return t;
  }
  void Grupo(int g) { c->Choose(F + "cbRelatorio", kItens[g - 1]); }
  // "Consulta" of grouping g over June: "key:qty" per row in the dataset's order (key
  // columns joined by "/"), or "msg:" and the message shown.
  std::string Conta(int g, const std::vector<const char*>& chaves) {
    Grupo(g);
    Junho();
    return Reconta(g, chaves);
  }
  std::string Reconta(int g, const std::vector<const char*>& chaves) {
    c->Click(F + "btnConsulta");
    if (c->HasMessage()) return "msg:" + Msg();
    std::string r;
    c->Run([&] {
      TClientDataSet& d = *f->Dados(g);
      if (!d.Active()) return;
      const char* qtd = d.FindField("QUANTIDADE") ? "QUANTIDADE" : d.FindField("QTD") ? "QTD" : "cdsFxEtaTotal";
      for (d.First(); !d.Eof(); d.Next()) {
        std::string k;
        for (const char* ch : chaves) k += (k.empty() ? "" : "/") + d.FieldByName(ch).AsString();
        r += (r.empty() ? "" : " ") + k + ":" + std::to_string(d.FieldByName(qtd).AsInteger());
      }
      d.First();
    });
    return r;
  }
};

// The page shown.
std::string Pagina(SessaoEstat& s) {
  std::string r;
  s.c->Run([&] { r = s.f->pgcPrincipal.ActivePage()->Name(); });
  return r;
}

}  // namespace

TEST(RelEstatisticaAtendimento, TheNineStatementsOverOneFixture) {
  SessaoEstat s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Estatistica_Atendimento");
  c.Choose(F + "cbUnidade", "Todas");
  struct Caso {
    int g;
    std::vector<const char*> chaves;
    const char* esperado;
  };
  for (const Caso& k : std::vector<Caso>{
           // The unknown sheet type, the professional without register and the
           // municipality without register are dropped; the absence is not counted.
           {1, {"TIPOFICHA", "NOME"}, "001/CONSULTA MÉDICA:2 002/ATENDIMENTO DE ENFERMAGEM:2"},
           {2, {"CODTIPOATEND", "NOME"}, "003/CONSULTA DE RETORNO:2 002/PRIMEIRA CONSULTA:3"},
           {3, {"MEDICO", "NOME"}, "0000002/JOSÉ ROBERTO NUNES:2 0000001/MARINA ALVES PEREIRA:2"},
           {4, {"CODESP", "NOME"}, "001/CLÍNICO GERAL:3 002/ENFERMAGEM:2"},
           {7, {"MUNICIPIO", "NOME"}, "3199998/MONTE CLARO DO VALE:1 3199997/SANTA RITA DA SERRA:1 3199999/SERRA DO VALE:2"},
           {8, {"MEDICO", "ESPEC"}, "0000001/001:2 0000002/002:2"},
           // The left joins keep the professional without register, without a name.
           {11,
            {"MEDICO", "NOME", "ESPEC", "CD_TIPO_ATEND"},
            "0000098//001/002:1 0000002/JOSÉ ROBERTO NUNES/002/003:1 0000002/JOSÉ ROBERTO NUNES/002/002:1 "
            "0000001/MARINA ALVES PEREIRA/001/003:1 0000001/MARINA ALVES PEREIRA/001/002:1"},
           // A sheet without a plan counts as SUS.
           {13, {"CD_CONVENIO", "NOME"}, "23/CAIXA ASSIST. DOS SERVIDORES:2 24/COOPERATIVA SAÚDE DO VALE:1 1/SUS:2"},
           // The unknown sheet type is dropped here too; unclassified counts under 99.
           {14, {"CD_RISCO", "DE_RISCO", "COR_GRID"}, "1/EMERGÊNCIA/clRed:1 99/NAO CLASSIFICADO/CLGRAY:2 98/SEM COR/:1"},
       }) {
    EXPECT_EQ(s.Conta(k.g, k.chaves), k.esperado) << k.g;
    // Grouping 11 prints at once; close the viewer it opened.
    if (k.g == 11) {
      EXPECT_NE(test::TextoUltimaImpressao(c), "");
    }
  }
}

TEST(RelEstatisticaAtendimento, FiltersScopesAndPatientKinds) {
  SessaoEstat s;
  TestClient& c = *s.c;
  struct Caso {
    const char *unidade, *lista, *paciente;
    bool concluidas;
    int g;
    const char *edit, *texto;
    std::vector<const char*> chaves;
    const char* esperado;
  };
  for (const Caso& k : std::vector<Caso>{
           {"Unidade Atual", "", "Todos", false, 1, nullptr, nullptr, {"TIPOFICHA"}, "001:2 002:1"},
           {"Escolher", "2", "Todos", false, 1, nullptr, nullptr, {"TIPOFICHA"}, "002:1"},
           {"Escolher", " 1, 2 ", "Todos", false, 1, nullptr, nullptr, {"TIPOFICHA"}, "001:2 002:2"},
           // A blank list counts every unit, as "Todas" does; an unknown unit matches nothing.
           {"Escolher", "", "Todos", false, 1, nullptr, nullptr, {"TIPOFICHA"}, "001:2 002:2"},
           {"Escolher",
            "77",
            "Todos",
            false,
            1,
            nullptr,
            nullptr,
            {"TIPOFICHA"},
            "msg:Não há dados no período especificado!"},
           {"Escolher", "1,x2", "Todos", false, 1, nullptr, nullptr, {"TIPOFICHA"}, "msg:Código inválido: x2"},
           {"Todas", "", "Só Flutuantes", false, 1, nullptr, nullptr, {"TIPOFICHA"}, "002:1"},
           {"Todas", "", "Só Prontuários Fixos", false, 1, nullptr, nullptr, {"TIPOFICHA"}, "001:2 002:1"},
           {"Todas", "", "Todos", true, 3, nullptr, nullptr, {"MEDICO"}, "0000002:2 0000001:1"},
           // Plans by whole numbers, bound; the line of the print follows.
           {"Todas", "", "Todos", false, 4, "edConvenio", "1,23", {"CODESP"}, "001:3 002:1"},
           {"Todas", "", "Todos", false, 4, "edConvenio", "24", {"CODESP"}, "002:1"},
           {"Todas", "", "Todos", false, 4, "edConvenio", "1;3", {"CODESP"}, "msg:Código inválido: 1;3"},
           {"Todas", "", "Todos", true, 4, "edConvenio", "23", {"CODESP"}, "msg:Não há dados no período especificado"},
           // Concluded sheets of one type form one WHERE with the type.
           {"Todas", "", "Todos", true, 13, "edTipoFicha", "002", {"CD_CONVENIO"}, "24:1 1:1"},
           {"Todas", "", "Todos", false, 13, "edTipoFicha", "001,002", {"CD_CONVENIO"}, "23:1 24:1 1:2"},
           {"Todas", "", "Todos", false, 13, "edProfissional", "0000001", {"CD_CONVENIO"}, "23:1 1:1"},
           {"Todas", "", "Todos", false, 13, "edProfissional", "00000%", {"CD_CONVENIO"}, "23:2 24:1 1:2"},
           {"Todas", "", "Todos", false, 13, "edTipoFicha", "0011,002", {"CD_CONVENIO"}, "msg:Código inválido: 0011"},
           // A quote is a value like any other: it matches nothing; a value longer
           // than the code is named.
           {"Todas", "", "Todos", false, 14, "edTipoFicha", "0'", {"CD_RISCO"}, "msg:Não há dados no período especificado"},
           {"Todas",
            "",
            "Todos",
            false,
            14,
            "edTipoFicha",
            "0' OR '1'='1",
            {"CD_RISCO"},
            "msg:Código inválido: 0' OR '1'='1"},
           {"Todas", "", "Todos", false, 14, "edTipoFicha", "00%", {"CD_RISCO"}, "1:1 99:2 98:1"},
           {"Todas", "", "Todos", true, 14, "edTipoFicha", "002", {"CD_RISCO"}, "99:1 98:1"},
           {"Todas",
            "",
            "Todos",
            false,
            11,
            "edEspecialidade",
            "002",
            {"MEDICO", "CD_TIPO_ATEND"},
            "0000002/003:1 0000002/002:1"},
           {"Todas",
            "",
            "Todos",
            true,
            11,
            "edTipoAtendimento",
            "002,003",
            {"MEDICO", "CD_TIPO_ATEND"},
            "0000002/003:1 0000002/002:1 0000001/002:1"},
       }) {
    c.Choose(F + "cbUnidade", k.unidade);
    c.Run([&] { s.f->edUnidades.SetText(k.lista); });
    c.Choose(F + "cbPaciente", k.paciente);
    c.Check(F + "chPos", k.concluidas);
    s.Grupo(k.g);
    s.Junho();
    for (const char* e : {"edConvenio", "edTipoFicha", "edProfissional", "edEspecialidade", "edTipoAtendimento"})
      c.Run([&] { s.f->Find<TEdit>(e)->SetText({}); });
    if (k.edit) c.Type(F + k.edit, k.texto);
    EXPECT_EQ(s.Reconta(k.g, k.chaves), k.esperado)
        << k.unidade << " [" << k.lista << "] " << k.g << " " << (k.texto ? k.texto : "");
    if (k.g == 11) test::TextoUltimaImpressao(c);
    EXPECT_EQ(c.TopForm(), "frmRel_Estatistica_Atendimento");
  }
  // The groupings counted in the form refuse a bad unit list alike.
  c.Choose(F + "cbUnidade", "Escolher");
  c.Run([&] { s.f->edUnidades.SetText("1,x2"); });
  for (int g : {9, 10, 12}) {
    s.Grupo(g);
    s.Junho();
    EXPECT_EQ(s.Reconta(g, {}), "msg:Código inválido: x2") << g;
  }
}

TEST(RelEstatisticaAtendimento, TheFiltersShownPerGrouping) {
  SessaoEstat s;
  TestClient& c = *s.c;
  // Opening: today, the first grouping, no code filter, "Imprimir" disabled, the
  // parameter page with the only tab shown.
  EXPECT_EQ(c.Text(F + "edData1"), "10/07/2019");
  EXPECT_EQ(c.Text(F + "edData2"), "10/07/2019");
  EXPECT_EQ(c.Text(F + "cbRelatorio"), "1) Tipos de Ficha");
  EXPECT_EQ(c.Items(F + "cbRelatorio").size(), 15u);
  EXPECT_FALSE(c.Enabled(F + "btnImprimir"));
  EXPECT_TRUE(c.Checked(F + "cbGrafico"));
  EXPECT_EQ(Pagina(s), "tsPrincipal");
  EXPECT_EQ(c.Items(F + "cbUnidade"), (std::vector<std::string>{"Unidade Atual", "Todas", "Escolher"}));
  EXPECT_FALSE(c.Visible(F + "edUnidades"));
  c.Choose(F + "cbUnidade", "Escolher");
  EXPECT_TRUE(c.Visible(F + "edUnidades"));
  const char* const filtros[] = {"edLimiteQTD",       "edEspecialidade", "edProfissional",
                                 "edTipoAtendimento", "edTipoFicha",     "edCarater",
                                 "edConvenio",        "cbPaciente",      "chPos"};
  // One row per grouping: which of the filters above it shows.
  const char* const matriz[] = {
      "0000000"
      "11",
      "0000000"
      "11",
      "0000000"
      "11",
      "0000001"
      "11",
      "1000000"
      "10",
      "1000000"
      "10",
      "0000000"
      "11",
      "0000000"
      "11",
      "0111000"
      "11",
      "0000000"
      "00",
      "0111000"
      "11",
      "0000010"
      "10",
      "0010100"
      "11",
      "0000100"
      "11",
      "0000000"
      "10"};
  for (int g = 1; g <= 15; ++g) {
    s.Grupo(g);
    std::string visto;
    for (const char* n : filtros) visto += c.Visible(F + n) ? '1' : '0';
    EXPECT_EQ(visto, matriz[g - 1]) << g;
  }
  // A hidden filter keeps its text and still applies: a type typed for 13 restricts 14.
  s.Grupo(13);
  c.Type(F + "edTipoFicha", "001");
  c.Choose(F + "cbUnidade", "Todas");
  EXPECT_EQ(s.Conta(14, {"CD_RISCO"}), "1:1 99:1");
  s.Grupo(1);
  EXPECT_EQ(c.Text(F + "edTipoFicha"), "001");
}

TEST(RelEstatisticaAtendimento, TheTwoStepsAsATableOfActions) {
  SessaoEstat s;
  TestClient& c = *s.c;
  c.Choose(F + "cbUnidade", "Todas");
  struct Passo {
    const char* acao;
    bool imprimir;
    const char* pagina;
  };
  auto faz = [&](const std::string& a) {
    if (a == "consulta") {
      s.Reconta(3, {"MEDICO"});
    } else if (a == "vazia") {
      c.Type(F + "edData1", "2019-05-01");
      c.Type(F + "edData2", "2019-05-31");
      EXPECT_EQ(s.Reconta(3, {"MEDICO"}), "msg:Não há dados no período especificado");
    } else if (a == "junho") s.Junho();
    else if (a == "imprime") {
      c.Click(F + "btnImprimir");
      EXPECT_NE(test::TextoUltimaImpressao(c), "");
    } else if (a == "grupo") s.Grupo(3);
    else if (a == "de") c.Type(F + "edData1", "2019-06-02");
    else if (a == "ate") c.Type(F + "edData2", "2019-06-05");
    else if (a == "unidade") c.Choose(F + "cbUnidade", "Unidade Atual");
    else if (a == "paciente") c.Choose(F + "cbPaciente", "Só Prontuários Fixos");
    else if (a == "concluidas") c.Check(F + "chPos", true);
  };
  s.Grupo(3);
  s.Junho();
  for (const Passo& p : std::vector<Passo>{
           {"consulta", true, "tsProf"},
           {"imprime", false, "tsPrincipal"},
           {"consulta", true, "tsProf"},
           {"grupo", false, "tsPrincipal"},
           {"consulta", true, "tsProf"},
           {"de", false, "tsPrincipal"},
           {"consulta", true, "tsProf"},
           // The to-date alone also returns to ready: no print of the old counts.
           {"ate", false, "tsPrincipal"},
           {"consulta", true, "tsProf"},
           {"unidade", false, "tsPrincipal"},
           {"consulta", true, "tsProf"},
           {"paciente", false, "tsPrincipal"},
           {"consulta", true, "tsProf"},
           {"concluidas", false, "tsPrincipal"},
           // An empty count leaves the state as it was.
           {"vazia", false, "tsPrincipal"},
           {"junho", false, "tsPrincipal"},
           {"consulta", true, "tsProf"},
       }) {
    faz(p.acao);
    EXPECT_EQ(c.Enabled(F + "btnImprimir"), p.imprimir) << p.acao;
    EXPECT_EQ(Pagina(s), p.pagina) << p.acao;
  }
  // Checks of the period, with the alert, nothing queried.
  for (auto [de, ate, msg] :
       {std::tuple{"", "2019-06-30", "Informe a data inicial!"}, std::tuple{"2019-06-01", "", "Informe a data final!"},
        std::tuple{"2019-06-30", "2019-06-01", "A data final deve ser maior ou igual à inicial!"}}) {
    c.Type(F + "edData1", de);
    c.Type(F + "edData2", ate);
    c.Click(F + "btnConsulta");
    EXPECT_EQ(s.Msg(), msg);
    EXPECT_FALSE(c.Enabled(F + "btnImprimir"));
    EXPECT_EQ(c.TopForm(), "frmRel_Estatistica_Atendimento");
  }
}

TEST(RelEstatisticaAtendimento, ABlockedUserStaysOnTheCurrentUnit) {
  SessaoEstat s(
      {"INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) "
       "VALUES (1, 'Vel_Bloquear_Rel_Consolidado', 'VEL', 'N', 'N', 'N')",
       "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) "
       "VALUES (1, 'Rel_Estatistica_Atendimentos', 'VEL', 'N', 'N', 'N')"});
  TestClient& c = *s.c;
  EXPECT_FALSE(c.Enabled(F + "cbUnidade"));
  EXPECT_EQ(c.Text(F + "cbUnidade"), "Unidade Atual");
  // Whatever the combo is made to say, the count is the current unit's.
  c.Run([&] { s.f->cbUnidade.SetItemIndex(1); });
  EXPECT_EQ(s.Conta(1, {"TIPOFICHA"}), "001:2 002:1");
}

TEST(RelEstatisticaAtendimento, TheChartsAsTheBrowserGetsThem) {
  SessaoEstat s;
  TestClient& c = *s.c;
  c.Choose(F + "cbUnidade", "Todas");
  s.Conta(3, {"MEDICO"});
  EXPECT_EQ(Pagina(s), "tsProf");
  EXPECT_EQ(c.ChartTitle(F + "chtProf"), "Estatística - Pacientes por Profissional");
  EXPECT_EQ(c.ChartColors(F + "chtProf"),
            (std::vector<std::string>{"#0000FF", "#00FF00", "#FF0000", "#00FFFF", "#FFFF00", "#FF00FF"}));
  auto series = c.ChartSeries(F + "chtProf");
  ASSERT_EQ(series.size(), 1u);
  EXPECT_EQ(series[0].kind, "bar");
  EXPECT_EQ(series[0].labels, (std::vector<std::string>{"0000002", "0000001"}));
  EXPECT_EQ(series[0].values, (std::vector<double>{2, 2}));
  // Two lines over the same rows, by professional and by specialty.
  s.Conta(8, {"MEDICO"});
  series = c.ChartSeries(F + "chtProfEspec");
  ASSERT_EQ(series.size(), 2u);
  EXPECT_EQ(series[0].kind, "line");
  EXPECT_EQ(series[0].title, "Profissionais");
  EXPECT_EQ(series[1].title, "Especialidades");
  EXPECT_EQ(series[1].labels, (std::vector<std::string>{"001", "002"}));
  // The risk pie: its colours from the rows in DE_RISCO order, the empty one grey.
  s.Conta(14, {"CD_RISCO"});
  series = c.ChartSeries(F + "chtRisco");
  ASSERT_EQ(series.size(), 1u);
  EXPECT_EQ(series[0].kind, "pie");
  EXPECT_EQ(series[0].labels, (std::vector<std::string>{"EMERGÊNCIA", "NAO CLASSIFICADO", "SEM COR"}));
  EXPECT_EQ(series[0].colors, (std::vector<std::string>{"#FF0000", "#808080", "#808080"}));
  // A grouping change empties the charts.
  s.Grupo(1);
  EXPECT_TRUE(c.ChartSeries(F + "chtRisco")[0].labels.empty());
}

TEST(RelEstatisticaAtendimento, ColourTextsAsATable) {
  struct Caso {
    const char* texto;
    const char* cor;  // nullptr: not a colour
  };
  for (const Caso& k :
       {Caso{"clRed", "#FF0000"}, Caso{"CLGRAY", "#808080"}, Caso{" clLime ", "#00FF00"}, Caso{"clBlue", "#0000FF"},
        Caso{"$000080FF", "#FF8000"}, Caso{"255", "#FF0000"}, Caso{"$FF0000", "#0000FF"}, Caso{"", nullptr},
        Caso{"vermelho", nullptr}, Caso{"-16777201", nullptr}, Caso{"$1FFFFFFF", nullptr}}) {
    const std::optional<uint32_t> c = StringToColor(k.texto);
    if (!k.cor) {
      EXPECT_FALSE(c.has_value()) << k.texto;
      continue;
    }
    ASSERT_TRUE(c.has_value()) << k.texto;
    EXPECT_EQ(ColorToHex(*c), k.cor) << k.texto;
  }
  // The report's point colours: "#RRGGBB" too, empty is grey, anything else names itself.
  EXPECT_EQ(report::PointColorOf(""), (report::Color{0x80, 0x80, 0x80}));
  EXPECT_EQ(report::PointColorOf("#12AB34"), (report::Color{0x12, 0xAB, 0x34}));
  EXPECT_EQ(report::PointColorOf("clYellow"), (report::Color{0xFF, 0xFF, 0x00}));
  try {
    report::PointColorOf("azul");
    ADD_FAILURE() << "azul";
  } catch (const report::EReportError& e) {
    EXPECT_NE(std::string(e.what()).find("azul"), std::string::npos);
  }
}

TEST(RelEstatisticaAtendimento, ThePrintsWithTheirLabelsAndCharts) {
  SessaoEstat s;
  TestClient& c = *s.c;
  // The current unit, the chart printed: its title is in the PDF.
  s.Conta(1, {"TIPOFICHA"});
  c.Click(F + "btnImprimir");
  std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_NE(pdf.find("Estatística de Atendimentos por Tipo de Ficha de Atendimento"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("01/06/2019"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("30/06/2019"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("Estatística por Tipo de Ficha"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("Total de atendimentos no período:"), std::string::npos) << pdf;
  EXPECT_FALSE(c.Enabled(F + "btnImprimir"));
  EXPECT_EQ(Pagina(s), "tsPrincipal");
  // Every unit: grouping 1's own text; without the chart its title is gone.
  c.Choose(F + "cbUnidade", "Todas");
  c.Check(F + "cbGrafico", false);
  s.Reconta(1, {"TIPOFICHA"});
  c.Click(F + "btnImprimir");
  pdf = test::TextoUltimaImpressao(c);
  EXPECT_NE(pdf.find("Todas as Unidades Consolidadas"), std::string::npos) << pdf;
  EXPECT_EQ(pdf.find("Estatística por Tipo de Ficha"), std::string::npos) << pdf;
  // Grouping 4: one period label and the plans' line.
  c.Check(F + "cbGrafico", true);
  s.Grupo(4);
  c.Type(F + "edConvenio", "1,23");
  EXPECT_EQ(s.Reconta(4, {"CODESP"}), "001:3 002:1");
  c.Click(F + "btnImprimir");
  pdf = test::TextoUltimaImpressao(c);
  EXPECT_NE(pdf.find("01/06/2019 a 30/06/2019"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("Convênio(s): 1,23"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("Consolidação de Todas as Unidades"), std::string::npos) << pdf;
  // The risk report's pie takes the empty colour as grey instead of failing.
  s.Conta(14, {"CD_RISCO"});
  c.Click(F + "btnImprimir");
  EXPECT_EQ(s.Msg(), "");
  pdf = test::TextoUltimaImpressao(c);
  EXPECT_NE(pdf.find("NAO CLASSIFICADO"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("Estatística por Classificação de Risco"), std::string::npos) << pdf;
}

// The fixture's characters, ages, reasons and diagnoses, an other attendance (3
// procedures) and a production entry (2) without a sheet; the absence 96006 has its
// own character, reason, diagnosis and age.
const std::vector<std::string> kContados = {
    "UPDATE FICHAATENDIMENTO SET CD_CARATER_ATEND = '01', IDADE = 30, CD_CIAP_S = 2 WHERE NFICHA = 96001",
    "UPDATE FICHAATENDIMENTO SET CD_CARATER_ATEND = '01', IDADE = 70, CD_CIAP_S = 2 WHERE NFICHA = 96002",
    "UPDATE FICHAATENDIMENTO SET CD_CARATER_ATEND = '02', IDADE = 30, CD_CIAP_S = 1 WHERE NFICHA = 96003",
    "UPDATE FICHAATENDIMENTO SET IDADE = 8 WHERE NFICHA = 96004",
    "UPDATE FICHAATENDIMENTO SET CD_CARATER_ATEND = '01', IDADE = 30 WHERE NFICHA = 96005",
    "UPDATE FICHAATENDIMENTO SET CD_CARATER_ATEND = '02', IDADE = 70, CD_CIAP_S = 3 WHERE NFICHA = 96006",
    "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 96001, 'I10')",
    "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 96002, 'I10')",
    "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 96003, 'J06.9')",
    "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (2, 96004, 'J06.9')",
    "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 96006, 'I10')",
    "INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_ESPEC, CD_MEDICO, CD_CARATER_ATEND, IDADE) "
    "VALUES (1, 96101, '2019-06-10', 9601, '002', '0000002', '02', 40)",
    "INSERT INTO PROCEDSADT (CODIGO, CD_UNIDADE, NFICHA, QTD) VALUES (96101, 1, 96101, 3)",
    "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, QTD, IDADE, CD_ESPEC, CD_MEDICO, "
    "CD_CARATER_ATEND, CD_CID) VALUES (1, 96201, '2019-06-11', 9602, 2, 50, '001', '0000001', '01', 'I10')",
};

TEST(RelEstatisticaAtendimento, TheGroupingsCountedInTheForm) {
  SessaoEstat s(kContados);
  TestClient& c = *s.c;
  c.Choose(F + "cbUnidade", "Todas");
  // Characters in the table's order, absences, other attendances and production
  // counted one each, the characters without any left out.
  EXPECT_EQ(s.Conta(10, {"CD_CARATER_ATEND", "DE_CARATER_ATEND"}), "01/ELETIVO:4 02/URGÊNCIA:3");
  // The subjective CIAP of the sheets, absences included.
  EXPECT_EQ(s.Conta(15, {"CD_SIA"}), "A98:1 K86:2 T90:1");
  // The CBO by age of the three sources, by their quantities; the pie's totals.
  EXPECT_EQ(s.Conta(12, {"CD_CBO", "IDADE"}), "223505/8:1 223505/30:1 223505/40:3 225125/30:2 225125/50:2 225125/70:2");
  std::string cbo2;
  c.Run([&] {
    for (s.f->cdsCBO2.First(); !s.f->cdsCBO2.Eof(); s.f->cdsCBO2.Next())
      cbo2 += s.f->cdsCBO2.FieldByName("CD_CBO").AsString() + ":" + s.f->cdsCBO2.FieldByName("QTD").AsString() + " ";
  });
  EXPECT_EQ(cbo2, "223505:5 225125:6 ");
  EXPECT_EQ(c.ChartSeries(F + "chtCBO")[0].labels, (std::vector<std::string>{"223505", "225125"}));
  // Diagnoses above the threshold, the largest first (sheets without absences and
  // production without a sheet, by quantity).
  EXPECT_EQ(s.Conta(6, {"CID"}), "msg:Não há dados no período especificado");
  c.Type(F + "edLimiteQTD", "0");
  EXPECT_EQ(s.Reconta(6, {"CID"}), "I10:4 J06.9:2");
  c.Type(F + "edLimiteQTD", "3");
  EXPECT_EQ(s.Reconta(6, {"CID"}), "I10:4");
  c.Type(F + "edLimiteQTD", "1");
  EXPECT_EQ(s.Conta(5, {"CID", "CODIGO"}), "I10/04:3");
  // The current unit only: unit 2's sheet and diagnosis are left out.
  c.Choose(F + "cbUnidade", "Unidade Atual");
  c.Type(F + "edLimiteQTD", "0");
  EXPECT_EQ(s.Conta(6, {"CID"}), "I10:4 J06.9:1");
  EXPECT_EQ(s.Conta(10, {"CD_CARATER_ATEND"}), "01:3 02:3");
  // Concluded sheets only, checked while shown, still apply where the box is hidden.
  s.Grupo(14);
  c.Check(F + "chPos", true);
  EXPECT_EQ(s.Conta(15, {"CD_SIA"}), "A98:1 K86:1");
  // Each prints with its chart.
  for (int g : {10, 12, 15}) {
    s.Conta(g, {});
    c.Click(F + "btnImprimir");
    EXPECT_NE(test::TextoUltimaImpressao(c), "") << g;
  }
}

// Grouping 9's row of one sex: "band:count" for the bands not zero, and the total.
std::string LinhaSexo(SessaoEstat& s, const char* sexo) {
  std::string r;
  s.c->Run([&] {
    TClientDataSet& d = s.f->cdsFxEta;
    if (!d.Locate("cdsFxEtaSEXO", Variant(std::string(sexo)))) return;
    for (std::string_view n : TFaixasEtarias::Nomes)
      if (const int q = d.FieldByName("cdsFxEta" + std::string(n)).AsInteger(); q)
        r += std::string(n) + ":" + std::to_string(q) + " ";
    r += "=" + d.FieldByName("cdsFxEtaTotal").AsString();
  });
  return r;
}

TEST(RelEstatisticaAtendimento, AgeBandAndSexFromTheThreeSources) {
  std::vector<std::string> extra = kContados;
  for (const char* sql : {"UPDATE CADSOCIAL SET SEXO = 'M', DATANASCIMENTO = '1989-06-01' WHERE NMATRICULA = 9601",
                          "UPDATE CADSOCIAL SET SEXO = 'F', DATANASCIMENTO = '2007-01-01' WHERE NMATRICULA = 9602",
                          "UPDATE CADSOCIAL SET SEXO = 'F' WHERE NMATRICULA = 9603",
                          "UPDATE CADSOCIAL SET SEXO = '', DATANASCIMENTO = '1930-01-01' WHERE NMATRICULA = 9604",
                          "UPDATE CADSOCIAL SET SEXO = 'M', DATANASCIMENTO = '2019-01-01' WHERE NMATRICULA = 9605"})
    extra.push_back(sql);
  SessaoEstat s(extra);
  TestClient& c = *s.c;
  c.Choose(F + "cbUnidade", "Todas");
  // Sheets without absences, production without a sheet by its quantity, other
  // attendances one each; 12 years in 10-12 and 10-14, counted once in the total; no
  // birth date under 1; an empty sex "Não Informado".
  EXPECT_EQ(s.Conta(9, {"cdsFxEtaSEXO"}), "Feminino:4 Masculino:3 Não Informado:1");
  // The walk's mask counts the rows: 5 sheets of June without the absence, 1 production, 1 SADT.
  std::string recebido;
  for (const std::string& r : c.Received()) recebido += r;
  EXPECT_NE(recebido.find("Aguarde... Processando!  ( 1 de 7 )"), std::string::npos) << recebido;
  EXPECT_FALSE(c.Mask().has_value());
  EXPECT_EQ(LinhaSexo(s, "Feminino"), "Menor1ano:1 10a12:3 10a14:3 =4");
  EXPECT_EQ(LinhaSexo(s, "Masculino"), "Menor1ano:1 30a34:2 =3");
  EXPECT_EQ(LinhaSexo(s, "Não Informado"), "80oumais:1 =1");
  auto series = c.ChartSeries(F + "chtFaixaSexo");
  ASSERT_EQ(series.size(), 2u);
  EXPECT_EQ(series[0].title, "Masculino");
  ASSERT_EQ(series[0].labels.size(), 21u);
  EXPECT_EQ(series[0].labels[4], "10 à 12");
  EXPECT_EQ(series[0].labels[20], "80 ou mais");
  EXPECT_EQ(series[0].values[10], 2);
  EXPECT_EQ(series[1].values[5], 3);
  // A specialty keeps the sources; concluded sheets keep the sheets only.
  c.Type(F + "edEspecialidade", "002");
  EXPECT_EQ(s.Reconta(9, {"cdsFxEtaSEXO"}), "Feminino:1 Masculino:1 Não Informado:1");
  EXPECT_EQ(LinhaSexo(s, "Masculino"), "30a34:1 =1");
  c.Click(F + "btnImprimir");
  const std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_NE(pdf.find("Considerando somente as Especialidades: 002"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("Estatística de Atendimentos Por Faixa Etária e Sexo"), std::string::npos) << pdf;
  c.Type(F + "edEspecialidade", "");
  c.Check(F + "chPos", true);
  EXPECT_EQ(s.Reconta(9, {"cdsFxEtaSEXO"}), "Feminino:1 Masculino:1 Não Informado:1");
  EXPECT_EQ(LinhaSexo(s, "Masculino"), "30a34:1 =1");
  // A period without attendances: three rows of zeros, printable.
  c.Type(F + "edData1", "2019-05-01");
  c.Type(F + "edData2", "2019-05-31");
  EXPECT_EQ(s.Reconta(9, {"cdsFxEtaSEXO"}), "Feminino:0 Masculino:0 Não Informado:0");
  EXPECT_TRUE(c.Enabled(F + "btnImprimir"));
  c.Click(F + "btnImprimir");
  EXPECT_NE(test::TextoUltimaImpressao(c).find("Totais"), std::string::npos);
}

TEST(RelEstatisticaAtendimento, TheLayoutMenuOpensItsManagers) {
  SessaoEstat s;
  TestClient& c = *s.c;
  c.Run([&] {
    std::vector<std::string> itens;
    for (const auto& i : s.f->btnLayoutMenu.Items()) itens.push_back(i.Caption);
    EXPECT_EQ(itens,
              (std::vector<std::string>{
                  "Modelos por Tipos de Ficha", "Modelos por Tipos de Atendimento", "Modelos por Profissionais",
                  "Modelos por Especialidades", "Modelos por CID e Faixa Etária", "Modelos por CID",
                  "Modelos por Municípios", "Modelos por Profissionais e Especialidades", "Modelos por Faixa Etária e Sexo",
                  "Modelos por Caráter do Atendimento", "Modelos por Profissionais ,Especialidades e Tipo",
                  "Modelos por CBO e Idade", "Modelos por CIAP"}));
  });
  c.Run([&] { s.f->btnLayoutMenu.Items()[2].OnClick(s.f->btnLayoutMenu); });
  EXPECT_NE(c.TopForm(), "frmRel_Estatistica_Atendimento");
}
