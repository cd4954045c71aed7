// The attendance analysis by professional over June 2019 written by the test:
// professional 9900001 (Z01, unit 1) on 03/06 a sheet done, a return visit done, one
// without post-consultation flag, one open and one absence, 2 bookings; on 04/06 one
// done and sent on, 5 bookings. Professional 9900002 (Z02, unit 2) one sheet done on 05/06,
// and a return visit without specialty that day.
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "reports/care/f_rel_analise_atendimento_profissional.h"

using namespace vel;

namespace {

const std::string FA = "frmRel_Analise_Atendimento_Profissional.";

std::vector<std::string> FixtureAnalise() {
  std::vector<std::string> v = {
      "INSERT INTO CADMEDICO (CD_MEDICO, NOME, TIPCODIGO, NUMEROCR, UFCR) VALUES ('9900001', 'ANALISE UM', 'CRM', "
      "'1234', 'MG')",
      "INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES ('9900002', 'ANALISE DOIS')",
      "INSERT INTO ESPECIALIDADES (CD_ESPEC, ESPECIFICACAO) VALUES ('Z01', 'CLINICA ANALISE')",
      "INSERT INTO ESPECIALIDADES (CD_ESPEC, ESPECIFICACAO) VALUES ('Z02', 'PEDIATRIA ANALISE')",
  };
  int n = 99000;
  auto ficha = [&](int unidade, const char* medico, const char* espec, const char* dia, const char* pos, const char* tipo,
                   const char* falta, const char* encam) {
    v.push_back(std::string("INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, CD_MEDICO, CD_ESPEC, POSCONSULTA, "
                            "CD_TIPO_ATEND, CD_MOTIVO_FALTA, CD_ENCAM) VALUES (") +
                std::to_string(unidade) + ", " + std::to_string(++n) + ", '" + dia + "', '" + medico + "', '" + espec +
                "', " + pos + ", '" + tipo + "', " + falta + ", " + encam + ")");
  };
  ficha(1, "9900001", "Z01", "2019-06-03", "'S'", "002", "NULL", "NULL");
  ficha(1, "9900001", "Z01", "2019-06-03", "'S'", "003", "NULL", "NULL");
  ficha(1, "9900001", "Z01", "2019-06-03", "NULL", "002", "NULL", "NULL");
  ficha(1, "9900001", "Z01", "2019-06-03", "'N'", "002", "NULL", "NULL");
  ficha(1, "9900001", "Z01", "2019-06-03", "'S'", "002", "1", "NULL");
  ficha(1, "9900001", "Z01", "2019-06-04", "'S'", "002", "NULL", "5");
  ficha(2, "9900002", "Z02", "2019-06-05", "'S'", "002", "NULL", "NULL");
  // A sheet without specialty is a row of its own that no count matches.
  v.push_back(
      "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, CD_MEDICO, POSCONSULTA, CD_TIPO_ATEND) "
      "VALUES (2, 99100, '2019-06-05', '9900002', 'S', '003')");
  int a = 99000;
  auto agenda = [&](const char* dia, int quantas) {
    for (int i = 0; i < quantas; ++i)
      v.push_back("INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, DATARETORNO, CD_MEDICO, CD_ESPEC) VALUES (" +
                  std::to_string(++a) + ", 1, '" + dia + "', '9900001', 'Z01')");
  };
  agenda("2019-06-03", 2);
  agenda("2019-06-04", 5);
  return v;
}

struct SessaoAnalise {
  TestClock relogio{EncodeDate(2019, 7, 10) + EncodeTime(9, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Analise_Atendimento_Profissional* f = nullptr;
  explicit SessaoAnalise(std::vector<std::string> extra = {}) {
    for (const std::string& sql : FixtureAnalise()) test::Executa(m.dbs.main, sql);
    for (const std::string& sql : extra) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_Analise_Atendimento_Profissional", 0}); });
    c->Run([&] { f = &frmRel_Analise_Atendimento_Profissional(); });
    c->Type(FA + "edData1", "2019-06-01");
    c->Type(FA + "edData2", "2019-06-30");
  }
  std::string Msg() {
    std::string t = c->HasMessage() ? c->MessageText() : std::string();
    test::FechaMensagens(*c);
    return t;
  }
  // Prints; "msg:" and the message, else the rows of the professionals of the test
  // as "professional/specialty[/day]: the counts".
  std::string Imprime() {
    c->Click(FA + "btnImprimir");
    if (c->HasMessage()) return "msg:" + Msg();
    std::string r;
    c->Run([&] {
      TClientDataSet& d = f->cdsRel;
      const bool dia = d.FindField("DATA") != nullptr;
      for (d.First(); !d.Eof(); d.Next()) {
        if (d.FieldByName("CD_MEDICO").AsString().rfind("99", 0) != 0) continue;
        r += (r.empty() ? "" : " | ") + d.FieldByName("CD_MEDICO").AsString() + "/" + d.FieldByName("CD_ESPEC").AsString();
        if (dia) r += "/" + d.FieldByName("DATA").AsString().substr(0, 5);
        r += ":";
        for (const char* campo :
             {"DIAS_TRABALHADOS", "TOTAL_ATENDIMENTOS", "TOTAL_ENCAMINHAMENTOS", "TOTAL_AGENDAMENTOS", "TOTAL_ABERTO",
              "TOTAL_REALIZADOS", "TOTAL_FALTOSOS", "TOTAL_RETORNOS", "TOTAL_SEM_RETORNO", "TOTAL_NAO_ATENDIDOS"})
          r += " " + d.FieldByName(campo).AsString();
      }
      d.First();
    });
    return r;
  }
};

}  // namespace

TEST(RelAnaliseProfissional, TheCountsPerDayAndPerPeriodWithTheUnitAndFilters) {
  SessaoAnalise s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Analise_Atendimento_Profissional");
  EXPECT_TRUE(c.Checked(FA + "chDia"));
  EXPECT_TRUE(c.Checked(FA + "chUnidadeAtual"));
  // Per day: the empty post-consultation flag counts nowhere; bookings below the
  // attendances give 0 not attended.
  EXPECT_EQ(s.Imprime(), "9900001/Z01/03/06: 1 4 0 2 1 2 1 1 1 0 | 9900001/Z01/04/06: 1 1 1 5 0 1 0 0 1 4");
  std::string pdf = test::TextoUltimaImpressao(c);
  for (const char* want :
       {"Análise de Produção por Profissional", "Período de: 01/06/2019 à 30/06/2019", "Profissional:", "ANALISE UM",
        "Dias Trabalhados", "Data", "Especialidade", "CLINICA ANALISE", "03/06/2019", "Totais:"})
    EXPECT_NE(pdf.find(want), std::string::npos) << want << "\n" << pdf;
  // Per period, every unit; then one professional only.
  c.Check(FA + "chDia", false);
  c.Check(FA + "chUnidadeAtual", false);
  EXPECT_EQ(s.Imprime(),
            "9900001/Z01: 2 5 1 7 1 3 1 1 2 2 | 9900002/: 1 1 0 0 0 0 0 0 0 0 | 9900002/Z02: 1 1 0 0 0 1 0 0 1 0");
  pdf = test::TextoUltimaImpressao(c);
  for (const char* want : {"Análise de Produção por Profissional", "Período de: 01/06/2019 à 30/06/2019",
                           "Especialidades:", "ANALISE DOIS", "PEDIATRIA ANALISE"})
    EXPECT_NE(pdf.find(want), std::string::npos) << want << "\n" << pdf;
  c.Type(FA + "edProfissional", "9900002");
  c.Post(FA + "edProfissional", "exit", nlohmann::json::object());
  EXPECT_EQ(c.Text(FA + "deProfissional"), "ANALISE DOIS");
  EXPECT_EQ(s.Imprime(), "9900002/: 1 1 0 0 0 0 0 0 0 0 | 9900002/Z02: 1 1 0 0 0 1 0 0 1 0");
  (void)test::TextoUltimaImpressao(c);
  // An empty period and an inverted one.
  c.Type(FA + "edData1", "2019-05-01");
  c.Type(FA + "edData2", "2019-05-31");
  EXPECT_EQ(s.Imprime(), "msg:Nada a imprimir!");
  c.Type(FA + "edData1", "2019-06-30");
  c.Type(FA + "edData2", "2019-06-01");
  EXPECT_EQ(s.Imprime(), "msg:A data final deve ser maior ou igual à inicial!");
}

TEST(RelAnaliseProfissional, ABlockedUserStaysOnTheCurrentUnitAndAFailingQueryIsShown) {
  {
    SessaoAnalise s(
        {"INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) "
         "VALUES (1, 'Vel_Bloquear_Rel_Consolidado', 'VEL', 'N', 'N', 'N')",
         "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) "
         "VALUES (1, 'Rel_Analise_Atendimento', 'VEL', 'N', 'N', 'N')"});
    EXPECT_FALSE(s.c->Enabled(FA + "chUnidadeAtual"));
    s.c->Check(FA + "chDia", false);
    s.c->Run([&] { s.f->chUnidadeAtual.SetChecked(false); });
    EXPECT_EQ(s.Imprime(), "9900001/Z01: 2 5 1 7 1 3 1 1 2 2");
  }
  {
    // The installation lacks the procedure: the error is shown, nothing prints.
    SessaoAnalise s({"DROP PROCEDURE R_PROF_DIAS_TRAB"});
    s.c->Check(FA + "chDia", false);
    const std::string msg = s.Imprime();
    EXPECT_NE(msg.find("msg:Ocorreu o seguinte erro"), std::string::npos) << msg;
    EXPECT_EQ(test::TextoUltimaImpressao(*s.c), "");
  }
}
