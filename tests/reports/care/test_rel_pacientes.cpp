// The patient listing through the test client: its conditions and summaries, the
// questions, the duplicate models, the openers, the layout button and the PDF of the
// simple list read back with pdftotext against a hand-written page.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "platform/ui/session.h"
#include "reports/care/f_rel_pacientes.h"
#include "support/pasta_fontes.h"

using namespace vel;

namespace {

// Five patients of known birthdays, flags and territory (the clock reads 12/03/2025).
const char* const kPacientes[] = {
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, HIPERTENSO, ATIVO, OBITO, FLG_FLUTUANTE, SEGMENTO, "
    "AREA, MICROAREA, FAMILIA, NOME_FONETICO) VALUES (9201, 'MARCOS TESTE', 'M', '1950-05-10', 'T', 'T', 'F', 'F', "
    "'01', '0001', '01', '0001', 'MARKOSTESTE')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, GESTANTE, ATIVO, OBITO, FLG_FLUTUANTE, "
    "NOME_FONETICO) VALUES (9202, 'MARIANA TESTE', 'F', '1995-06-01', 'T', 'T', 'F', 'T', 'MARIANATESTE')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, ATIVO, OBITO, FLG_FLUTUANTE, NOME_FONETICO) "
    "VALUES (9203, 'BRUNO TESTE', 'M', '2010-12-20', 'F', 'F', 'F', 'BRUNOTESTE')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, DIABETICO, ATIVO, OBITO, DTOBITO, FLG_FLUTUANTE, "
    "SEGMENTO, AREA, MICROAREA, FAMILIA, NOME_FONETICO) VALUES (9204, 'CECÍLIA TESTE', 'F', '1940-02-02', 'T', 'T', "
    "'T', '2025-01-10', 'F', '02', '0003', '05', '0009', 'SESILIATESTE')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, SMENTAL, INSULINA, NOME_FONETICO) "
    "VALUES (9205, 'MARTA TESTE', 'F', '1988-06-15', 'T', 'T', 'MARTATESTE')",
};

struct SessaoListagem {
  TestClock relogio{EncodeDate(2025, 3, 12) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  SessaoListagem() {
    for (const char* sql : kPacientes) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
  }
  TfrmRel_Pacientes& F() {
    TfrmRel_Pacientes* f = nullptr;
    c->Run([&] { f = &frmRel_Pacientes(); });
    return *f;
  }
  void Abre(TPedidoTela p = {"", "frmRel_Pacientes", 0}) {
    c->Run([&] { AbreTela(std::move(p)); });
  }
  std::string Msg() {
    std::string t = c->HasMessage() ? c->MessageText() : std::string();
    test::FechaMensagens(*c);
    return t;
  }
  // The five fixture patients only.
  void SoFixture() {
    c->Check("frmRel_Pacientes.cbTODOS", false);
    c->Check("frmRel_Pacientes.cbNMATRICULA", true);
    c->Type("frmRel_Pacientes.edNMATRICULA_DE", "9201");
    c->Type("frmRel_Pacientes.edNMATRICULA_ATE", "9205");
  }
  // cdsRel's record numbers after a Tag-1 run, in its order.
  std::vector<std::string> Preenche(const char* campo = "NMATRICULA") {
    std::vector<std::string> v;
    c->Run([&] {
      TfrmRel_Pacientes& f = frmRel_Pacientes();
      f.cdsRel.Tag = 1;
      f.btnImprimirClick();
      f.cdsRel.Tag = 0;
      if (f.cdsRel.Active())
        for (f.cdsRel.First(); !f.cdsRel.Eof(); f.cdsRel.Next()) v.push_back(f.cdsRel.FieldByName(campo).AsString());
    });
    return v;
  }
  std::vector<std::string> Ordenados() {
    std::vector<std::string> v = Preenche();
    std::sort(v.begin(), v.end());
    return v;
  }
};

std::string Normaliza(const std::string& texto) {
  std::istringstream in(texto);
  std::string linha, r;
  while (std::getline(in, linha)) {
    std::istringstream l(linha);
    std::string w, s;
    while (l >> w) s += (s.empty() ? "" : " ") + w;
    if (!s.empty()) r += s + "\n";
  }
  return r;
}

}  // namespace

TEST(RelPacientes, OpensWithItsRangesCombosOrdersAndModels) {
  SessaoListagem s;
  s.Abre();
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Pacientes");
  EXPECT_EQ(c.Text("frmRel_Pacientes"), ".: Listagem de Pacientes");
  EXPECT_TRUE(c.Checked("frmRel_Pacientes.cbTODOS"));
  EXPECT_FALSE(c.Enabled("frmRel_Pacientes.cbNMATRICULA"));
  EXPECT_FALSE(c.Enabled("frmRel_Pacientes.cmbSEXO"));
  for (const char* cb : {"cmbSEXO", "cmbSITUACAO", "cmbOBITO", "cmbTIPO"})
    EXPECT_EQ(c.Text(std::string("frmRel_Pacientes.") + cb), "") << cb;
  EXPECT_EQ(c.Items("frmRel_Pacientes.cmbORDEM").size(), 7u);
  EXPECT_EQ(c.Text("frmRel_Pacientes.cmbORDEM"), "Nome do Paciente");
  EXPECT_EQ(c.Items("frmRel_Pacientes.cmbMODELO").size(), 5u);
  EXPECT_EQ(c.Text("frmRel_Pacientes.lbFiltro_Avancado"), "[...]");
  // A range box switches its controls on and, unchecked, empties them.
  c.Check("frmRel_Pacientes.cbTODOS", false);
  EXPECT_FALSE(c.Enabled("frmRel_Pacientes.edNMATRICULA_DE"));
  c.Check("frmRel_Pacientes.cbNMATRICULA", true);
  EXPECT_TRUE(c.Enabled("frmRel_Pacientes.edNMATRICULA_DE"));
  c.Type("frmRel_Pacientes.edNMATRICULA_DE", "12");
  c.Check("frmRel_Pacientes.cbNMATRICULA", false);
  EXPECT_FALSE(c.Enabled("frmRel_Pacientes.edNMATRICULA_DE"));
  EXPECT_EQ(c.Text("frmRel_Pacientes.edNMATRICULA_DE"), "");
}

TEST(RelPacientes, ConditionsAndSummariesOfTheFilters) {
  SessaoListagem s;
  s.Abre();
  TestClient& c = *s.c;
  const std::string matricula = " Matrícula entre 9201 e 9205";
  struct Caso {
    const char* nome;
    std::function<void()> filtro;
    std::vector<std::string> pacientes;
    std::vector<std::string> resumos;
    std::string condicao;  // part of the statement
  };
  auto escolhe = [&](const char* combo, const char* item) {
    return [&c, combo, item] { c.Choose(std::string("frmRel_Pacientes.") + combo, item); };
  };
  // The boxes are copied: the list's own array is gone once the case is built.
  auto marca = [&](std::initializer_list<const char*> lista) {
    return [&c, caixas = std::vector<const char*>(lista)] {
      for (const char* cx : caixas) c.Check(std::string("frmRel_Pacientes.") + cx, true);
    };
  };
  const std::vector<Caso> casos = {
      {"range only", [] {}, {"9201", "9202", "9203", "9204", "9205"}, {matricula}, "(P.NMATRICULA BETWEEN :C1 AND :C2)"},
      {"letter M to M",
       [&] {
         marca({"cbLETRA"})();
         escolhe("cmbLETRA_DE", "M")();
         escolhe("cmbLETRA_ATE", "M")();
       },
       {"9201", "9202", "9205"},
       {matricula, " Nome començando com M"},
       "(SUBSTRING(P.NOME FROM 1 FOR 1) BETWEEN :C3 AND :C4)"},
      {"hypertension or pregnancy",
       marca({"cbHIPERTENSO", "cbGESTANTE"}),
       {"9201", "9202"},
       {matricula, " Hipertensos", " Gestantes"},
       "(P.HIPERTENSO = 'T' OR P.GESTANTE = 'T')"},
      {"male", escolhe("cmbSEXO", "M"), {"9201", "9203"}, {" Pacientes do Sexo Masculino ", matricula}, "(P.SEXO = 'M')"},
      {"active (no flag is active)",
       escolhe("cmbSITUACAO", "Ativos"),
       {"9201", "9202", "9204", "9205"},
       {" Pacientes ativos ", matricula},
       "((P.ATIVO = 'T') or (P.ATIVO IS NULL))"},
      {"inactive", escolhe("cmbSITUACAO", "Inativos"), {"9203"}, {" Pacientes inativos ", matricula}, "(P.ATIVO = 'F')"},
      {"dead", escolhe("cmbOBITO", "Mortos"), {"9204"}, {" Pacientes mortos ", matricula}, "(P.OBITO = 'T')"},
      {"alive",
       escolhe("cmbOBITO", "Vivos"),
       {"9201", "9202", "9203", "9205"},
       {" Pacientes vivos ", matricula},
       "((P.OBITO = 'F') or (P.OBITO IS NULL))"},
      {"floating",
       escolhe("cmbTIPO", "Flutuante"),
       {"9202"},
       {" Pacientes flutuantes ", matricula},
       "(P.FLG_FLUTUANTE = 'T')"},
      {"age 20 to 40",
       [&] {
         marca({"cbIDADE"})();
         escolhe("cmbIDADE_DE", "20")();
         escolhe("cmbIDADE_ATE", "40")();
       },
       {"9202", "9205"},
       {matricula, " Idade entre 20 e 40"},
       "(CAST((CAST(:HOJE AS DATE) - CAST(P.DATANASCIMENTO AS DATE))/365 AS INTEGER) BETWEEN"},
      {"born in June",
       [&] {
         marca({"cbMES"})();
         escolhe("cmbMES_DE", "6")();
         escolhe("cmbMES_ATE", "6")();
       },
       {"9202", "9205"},
       {matricula, " Mês de Nascimento entre 6 e 6"},
       "(EXTRACT(MONTH FROM P.DATANASCIMENTO) BETWEEN"},
      {"segment 2, area 3 to 3",
       [&] {
         marca({"cbSETOR"})();
         for (auto [e, v] :
              {std::pair{"edSEGMENTO_DE", "2"}, {"edSEGMENTO_ATE", "2"}, {"edAREA_DE", "3"}, {"edAREA_ATE", "3"}}) {
           c.Type(std::string("frmRel_Pacientes.") + e, v);
           c.Post(std::string("frmRel_Pacientes.") + e, "exit", nlohmann::json::object());
         }
       },
       {"9204"},
       {matricula, " Segmento entre 02 e 02", " Área entre 0003 e 0003"},
       "(P.SEGMENTO BETWEEN :C3 AND :C4) AND (P.AREA BETWEEN :C5 AND :C6)"},
  };
  for (const Caso& k : casos) {
    c.CloseForm("frmRel_Pacientes");
    c.Run([] { Session::Current().FreeInstance(frmRel_Pacientes()); });
    s.Abre();
    s.SoFixture();
    k.filtro();
    EXPECT_EQ(s.Ordenados(), k.pacientes) << k.nome;
    std::string sql;
    std::vector<std::string> resumos;
    c.Run([&] {
      TCondicoesRel cond;
      frmRel_Pacientes().MontaSQL(sql, cond);
      resumos = frmRel_Pacientes().Resumos();
    });
    EXPECT_EQ(resumos, k.resumos) << k.nome;
    EXPECT_NE(sql.find(k.condicao), std::string::npos) << k.nome << "\n" << sql;
    EXPECT_EQ(sql.find("9201"), std::string::npos) << sql;
  }
}

TEST(RelPacientes, ASexChosenBeforeAllPatientsStillFiltersAndQuestionsGuardTheWholeRegister) {
  SessaoListagem s;
  s.Abre();
  TestClient& c = *s.c;
  c.Check("frmRel_Pacientes.cbTODOS", false);
  c.Choose("frmRel_Pacientes.cmbSEXO", "M");
  c.Check("frmRel_Pacientes.cbTODOS", true);
  EXPECT_FALSE(c.Enabled("frmRel_Pacientes.cmbSEXO"));
  EXPECT_EQ(c.Text("frmRel_Pacientes.cmbSEXO"), "M");
  const std::vector<std::string> sexos = s.Preenche("SEXO");
  EXPECT_GT(sexos.size(), 10u);
  EXPECT_TRUE(std::all_of(sexos.begin(), sexos.end(), [](const std::string& x) { return x == "M"; }));

  // All patients: the first question; No queries nothing.
  c.Run([&] { frmRel_Pacientes().cdsRel.Close(); });
  c.Click("frmRel_Pacientes.btnImprimir");
  ASSERT_TRUE(c.HasMessage());
  EXPECT_EQ(c.MessageText(),
            "Você optou por imprimir uma listagem com TODOS os pacientes cadastrados no sistema!\n\nEssa operação pode "
            "demorar alguns minutos.\n\nDeseja realmente continuar?");
  c.Answer(mrNo);
  EXPECT_FALSE(c.HasMessage());
  EXPECT_FALSE(s.F().cdsRel.Active());
  EXPECT_EQ(test::TextoUltimaImpressao(c), "");
  // No important filter: the second question.
  c.Check("frmRel_Pacientes.cbTODOS", false);
  c.Click("frmRel_Pacientes.btnImprimir");
  EXPECT_EQ(c.MessageText(),
            "Você não escolheu nenhum filtro importante!\n\nEssa operação pode demorar alguns minutos.\n\nDeseja "
            "continuar mesmo assim?");
  c.Answer(mrYes);
  const std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_NE(pdf.find("Pacientes do Sexo Masculino"), std::string::npos) << pdf.substr(0, 2000);
  EXPECT_FALSE(s.F().cdsRel.Active());
}

TEST(RelPacientes, ARecordBoundThatIsNotANumberStopsAndAQuoteChangesNoStatement) {
  SessaoListagem s;
  s.Abre();
  TestClient& c = *s.c;
  s.SoFixture();
  for (const char* ruim : {"12a", "1' OR '1'='1", "9%"}) {
    c.Type("frmRel_Pacientes.edNMATRICULA_ATE", ruim);
    c.Click("frmRel_Pacientes.btnImprimir");
    EXPECT_EQ(s.Msg(), "Código inválido") << ruim;
    EXPECT_EQ(c.FocusedId(), c.Get("frmRel_Pacientes.edNMATRICULA_ATE").id) << ruim;
    EXPECT_FALSE(s.F().cdsRel.Active()) << ruim;
  }
  // A territorial range with a quote never reaches the text of the statement.
  c.Type("frmRel_Pacientes.edNMATRICULA_ATE", "9205");
  c.Check("frmRel_Pacientes.cbSETOR", true);
  std::string sql1, sql2;
  c.Run([&] {
    TfrmRel_Pacientes& f = frmRel_Pacientes();
    TCondicoesRel c1, c2;
    f.edSEGMENTO_DE.SetText("0'");
    f.edSEGMENTO_ATE.SetText("%");
    f.MontaSQL(sql1, c1);
    f.edSEGMENTO_DE.SetText("01");
    f.edSEGMENTO_ATE.SetText("02");
    f.MontaSQL(sql2, c2);
  });
  EXPECT_EQ(sql1, sql2);
}

TEST(RelPacientes, DuplicateModelsGroupByThePhoneticNameAndTheSecondNeedsTheSameBirthDate) {
  SessaoListagem s;
  s.Abre();
  TestClient& c = *s.c;
  s.SoFixture();
  c.Choose("frmRel_Pacientes.cmbMODELO", "Relação de Pacientes Possivelmente Duplicados");
  EXPECT_TRUE(c.Checked("frmRel_Pacientes.cbTODOS"));
  EXPECT_FALSE(c.Enabled("frmRel_Pacientes.gbFiltros"));
  EXPECT_FALSE(c.Enabled("frmRel_Pacientes.cmbORDEM"));
  EXPECT_EQ(c.Text("frmRel_Pacientes.cmbORDEM"), "Matrícula do Paciente");
  const std::vector<std::string> possiveis = s.Preenche();
  for (const char* n : {"146", "147", "3805", "3806"})
    EXPECT_NE(std::find(possiveis.begin(), possiveis.end(), n), possiveis.end()) << n;
  EXPECT_EQ(std::find(possiveis.begin(), possiveis.end(), "9201"), possiveis.end());
  const std::vector<std::string> foneticos = s.Preenche("NOME_FONETICO");
  EXPECT_TRUE(std::is_sorted(foneticos.begin(), foneticos.end()));
  // Exactly the query's columns.
  c.Run([&] {
    TfrmRel_Pacientes& f = frmRel_Pacientes();
    f.cdsRel.Tag = 1;
    f.btnImprimirClick();
    f.cdsRel.Tag = 0;
    EXPECT_EQ(f.cdsRel.FindField("IDADE_DETALHADA"), nullptr);
    EXPECT_NE(f.cdsRel.FindField("USUARIO"), nullptr);
  });

  c.Choose("frmRel_Pacientes.cmbMODELO", "Relação de Pacientes Provavelmente Duplicados");
  const std::vector<std::string> provaveis = s.Preenche();
  for (const char* n : {"146", "147"}) EXPECT_NE(std::find(provaveis.begin(), provaveis.end(), n), provaveis.end()) << n;
  for (const char* n : {"3805", "3806"}) EXPECT_EQ(std::find(provaveis.begin(), provaveis.end(), n), provaveis.end()) << n;

  c.Click("frmRel_Pacientes.btnImprimir");
  c.Answer(mrYes);
  const std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_NE(pdf.find("Relação de Pacientes Duplicados"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("Relação de Pacientes Provavelmente Duplicados"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("JOSEFA APARECIDA MOURA"), std::string::npos) << pdf;

  // Back on model 0 the detailed age is there.
  c.Choose("frmRel_Pacientes.cmbMODELO", "Relação Simples (Matrícula, Nome, Idade, Data Nascimento, Familia)");
  EXPECT_TRUE(c.Enabled("frmRel_Pacientes.gbFiltros"));
  s.SoFixture();
  // Ordered by record number now (the duplicates set the order combo to its first item).
  EXPECT_EQ(s.Preenche("IDADE_DETALHADA").front(), "74A 10M 2D");
}

TEST(RelPacientes, TheSimpleListPrintsThePageOfItsTemplateTable) {
  SessaoListagem s;
  s.Abre();
  s.SoFixture();
  s.c->Click("frmRel_Pacientes.btnImprimir");
  EXPECT_FALSE(s.c->HasMessage());
  const std::string pdf = test::TextoUltimaImpressao(*s.c);
  std::ifstream in(std::string(test::SourceDir()) + "/tests/reports/care/rel_pacientes_1.txt");
  std::stringstream esperado;
  esperado << in.rdbuf();
  EXPECT_EQ(Normaliza(pdf), Normaliza(esperado.str()));
  EXPECT_FALSE(s.F().cdsRel.Active());
}

TEST(RelPacientes, OpenersSetTheFloatingTypeOrTheTerritoryAndLayoutFillsTheDataFirst) {
  SessaoListagem s;
  TestClient& c = *s.c;
  s.Abre(TPedidoTela{"", "frmRel_Pacientes", 0}.Com("TIPO_PACIENTE", Variant("Flutuante")));
  EXPECT_EQ(c.Text("frmRel_Pacientes.cmbTIPO"), "Flutuante");
  const std::vector<std::string> flutuantes = s.Preenche("FLG_FLUTUANTE");
  EXPECT_FALSE(flutuantes.empty());
  EXPECT_TRUE(std::all_of(flutuantes.begin(), flutuantes.end(), [](const std::string& x) { return x == "T"; }));
  c.CloseForm("frmRel_Pacientes");
  c.Run([] { Session::Current().FreeInstance(frmRel_Pacientes()); });

  s.Abre(TPedidoTela{"", "frmRel_Pacientes", 0}
             .Com("SEGMENTO", Variant("02"))
             .Com("AREA", Variant("0003"))
             .Com("MICROAREA", Variant("05")));
  EXPECT_FALSE(c.Checked("frmRel_Pacientes.cbTODOS"));
  EXPECT_TRUE(c.Checked("frmRel_Pacientes.cbSETOR"));
  for (const char* e : {"edAREA_DE", "edAREA_ATE"}) EXPECT_EQ(c.Text(std::string("frmRel_Pacientes.") + e), "0003");
  EXPECT_EQ(s.Preenche(), (std::vector<std::string>{"9204"}));

  // Layout: the data first (no question), the manager of the chosen model, then closed.
  c.Click("frmRel_Pacientes.btnLayout");
  EXPECT_FALSE(c.HasMessage());
  ASSERT_EQ(c.TopForm(), "frmRelatorios");
  c.Run([&] {
    EXPECT_TRUE(frmRel_Pacientes().cdsRel.Active());
    EXPECT_EQ(frmRel_Pacientes().cdsRel.Tag, 1);
  });
  c.Click("frmRelatorios.btnSair");
  c.Run([&] {
    EXPECT_FALSE(frmRel_Pacientes().cdsRel.Active());
    EXPECT_EQ(frmRel_Pacientes().cdsRel.Tag, 0);
  });
}
