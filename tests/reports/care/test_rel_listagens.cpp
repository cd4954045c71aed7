// The attendance listings over one three-source fixture of May 2025 at unit 1: a sheet
// with two procedures, an absent sheet, a sheet without procedures (post-consultation
// entered), production of 3 linked to a plan-2 sheet and one without a sheet, an SADT
// of two lines, homonyms and a patient of two professionals: per form the options and
// filters against rows and totals, and the persons counted apart from names and order.
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "linhas_rel.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "reports/care/f_rel_pacientes_espec_cbo.h"
#include "reports/care/f_rel_pacientes_profissional.h"
#include "reports/care/f_rel_pacientes_profissional_municipio.h"
#include "support/expressao.h"

using namespace vel;

namespace {

// João (9981, of Serra do Vale) and his homonym (9982, of Belo Horizonte); Lia (9983, no
// municipality) is seen by 0000002 on sheet 9904 (plan 2) and by 0000003 in production.
const char* const kLancamentos[] = {
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO, CD_MUNICIPIO) "
    "VALUES (9981, 'JOAO HOMONIMO', 'M', '1970-01-01', 'JOAOOMONIMO', '3199999')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO, CD_MUNICIPIO) "
    "VALUES (9982, 'JOAO HOMONIMO', 'M', '1980-01-01', 'JOAOOMONIMO', '3106200')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO) "
    "VALUES (9983, 'LIA DOIS PROFISSIONAIS', 'F', '1990-01-01', 'LIADOISPROFISIONAIS')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPO_ATEND, "
    "CD_CONVENIO) VALUES (1, 9901, '2025-05-05', '09:00', 9981, '0000003', '003', '002', 1)",
    "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (1, 9901, 1, '0301010064')",
    "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (1, 9901, 2, '0301100039')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_MOTIVO_FALTA) "
    "VALUES (1, 9902, '2025-05-06', '09:00', 9982, '0000003', '003', 1)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPO_ATEND, "
    "POSCONSULTA) VALUES (1, 9903, '2025-05-07', '10:00', 9982, '0000003', '003', '003', 'S')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_CONVENIO) "
    "VALUES (1, 9904, '2025-05-08', '11:00', 9983, '0000002', '002', 2)",
    "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, CD_ESPEC, CD_MEDICO, NFICHA) "
    "VALUES (1, 99001, '2025-05-08', 9983, '0301100039', 3, '003', '0000003', 9904)",
    "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, CD_ESPEC, CD_MEDICO) "
    "VALUES (1, 99002, '2025-05-09', 9981, '0214010015', 1, '003', '0000003')",
    "INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_CONVENIO) "
    "VALUES (1, 9905, '2025-05-10', '08:00', 9981, '0000003', '003', 1)",
    "INSERT INTO PROCEDSADT (CODIGO, CD_UNIDADE, NFICHA, CD_PROCED) VALUES (99901, 1, 9905, '0202020380')",
    "INSERT INTO PROCEDSADT (CODIGO, CD_UNIDADE, NFICHA, CD_PROCED) VALUES (99902, 1, 9905, '0214010015')",
};

struct SessaoListagens {
  TestClock relogio{EncodeDate(2025, 6, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  SessaoListagens() {
    test::Executa(m.dbs.main,
                  "DELETE FROM PROCEDFICHA WHERE NFICHA IN (SELECT NFICHA FROM FICHAATENDIMENTO WHERE "
                  "CD_UNIDADE = 1 AND DATA BETWEEN '2025-05-01' AND '2025-05-31') AND CD_UNIDADE = 1");
    for (const char* t : {"FICHAATENDIMENTO", "PRODUCAO", "SADT"})
      test::Executa(m.dbs.main, std::string("DELETE FROM ") + t + " WHERE DATA BETWEEN '2025-05-01' AND '2025-05-31'");
    for (const char* sql : kLancamentos) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
  }
  template <typename F>
  F& Abre(const char* tela, F& (*form)()) {
    c->Run([tela] { AbreTela({"", tela, 0}); });
    F* f = nullptr;
    c->Run([&] { f = &form(); });
    c->Type(std::string(tela) + ".edData1", "2025-05-01");
    c->Type(std::string(tela) + ".edData2", "2025-05-31");
    return *f;
  }
};

// "kind+number:procedure(quantity)".
std::string Lancamento(TClientDataSet& d) {
  return d.FieldByName("TIPO").AsString() + d.FieldByName("NFICHA").AsString() + ":" +
         d.FieldByName("CD_PROCED").AsString() + "(" + d.FieldByName("QTD").AsString() + ")";
}

}  // namespace

TEST(RelPacientesProfissional, TheThreeSourcesTheOptionsAndThePersons) {
  SessaoListagens s;
  TestClient& c = *s.c;
  const std::string p = "frmRel_Pacientes_Profissional.";
  TfrmRel_Pacientes_Profissional& f = s.Abre("frmRel_Pacientes_Profissional", &frmRel_Pacientes_Profissional);
  c.Click(p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Digite o código do profissional\ne o período do atendimento!");
  c.Type(p + "edProfissional", "0000003");
  // Two procedures, a sheet without any, production with its quantity, two SADT lines;
  // the absence never.
  const std::string todos =
      "A9901:0301010064(1) A9901:0301100039(1) A9903:(1) P99001:0301100039(3) P99002:0214010015(1) "
      "S9905:0202020380(1) S9905:0214010015(1)";
  EXPECT_EQ(test::LinhasRel(c, f, Lancamento, true), todos);
  struct Caso {
    const char* tudo;
    const char* edit;
    const char* valor;
    const char* linhas;
  };
  const Caso casos[] = {
      {"Apenas FA's", "", "", "A9901:0301010064(1) A9901:0301100039(1) A9903:(1)"},
      {"Apenas FA's Confirmadas", "", "", "A9903:(1)"},
      {"Todos os Lançamentos", "edProcedimento", "0301100039", "A9901:0301100039(1) P99001:0301100039(3)"},
      {"Todos os Lançamentos", "edPaciente", "9982", "A9903:(1)"},
  };
  for (const Caso& k : casos) {
    c.Choose(p + "cbTudo", k.tudo);
    if (*k.edit) c.Type(p + k.edit, k.valor);
    EXPECT_EQ(test::LinhasRel(c, f, Lancamento, true), k.linhas) << k.tudo << " " << k.edit;
    if (*k.edit) c.Type(p + k.edit, "");
  }
  // An attendance type: sheets only, the option follows.
  c.Choose(p + "cbTudo", "Todos os Lançamentos");
  c.Type(p + "edTipo", "002");
  EXPECT_EQ(test::LinhasRel(c, f, Lancamento, true), "A9901:0301010064(1) A9901:0301100039(1)");
  EXPECT_EQ(c.Text(p + "cbTudo"), "Apenas FA's");
  c.Type(p + "edTipo", "");
  c.Choose(p + "cbTudo", "Todos os Lançamentos");
  c.Type(p + "edPaciente", "x");
  c.Click(p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Código inválido");
  c.Type(p + "edPaciente", "");

  // Persons: three patients, two of them namesakes, in every order.
  for (const char* ordem : {"Nome do Paciente", "Município", "Data do Atendimento", "Tipo de Atendimento"}) {
    c.Choose(p + "cbOrdemImp", ordem);
    c.Click(p + "btnImprimir");
    EXPECT_EQ(test::MensagemRel(c), "") << ordem;
    const std::string pdf = test::TextoUltimaImpressao(c);
    c.Run([&] { EXPECT_EQ(f.Pessoas(), 3) << ordem; });
    EXPECT_TRUE(test::Procura(pdf, "Total de Lançamentos: +7")) << pdf;
    EXPECT_EQ(static_cast<bool>(test::Procura(pdf, "Total de Pessoas: +3")), std::string(ordem) != "Data do Atendimento")
        << ordem;
    if (std::string(ordem) == "Nome do Paciente") {
      EXPECT_TRUE(test::Procura(pdf, "Relatório de Atendimentos por Profissional")) << pdf;
      EXPECT_TRUE(test::Procura(pdf, "Período de: 01/05/2025 à 31/05/2025")) << pdf;
      EXPECT_TRUE(test::Procura(pdf, "Profissional: +0000003 +PAULO HENRIQUE CASTRO")) << pdf;
      EXPECT_TRUE(test::Procura(pdf, "99001 +9983 +LIA DOIS PROFISSIONAIS .*0301100039 .* 3 ")) << pdf;
    }
  }
}

TEST(RelPacientesMunicipio, ByMunicipalityThePlanOfProductionAndThePeriod) {
  SessaoListagens s;
  TestClient& c = *s.c;
  const std::string p = "frmRel_Pacientes_Profissional_Municipio.";
  TfrmRel_Pacientes_Profissional_Municipio& f =
      s.Abre("frmRel_Pacientes_Profissional_Municipio", &frmRel_Pacientes_Profissional_Municipio);
  const auto municipio = [](TClientDataSet& d) {
    const int64_t n = d.FieldByName("NMATRICULA").AsInteger();
    return n >= 9981 && n <= 9983 ? d.FieldByName("MUNICIPIO").AsString() + "/" + Lancamento(d) : std::string();
  };
  EXPECT_EQ(test::LinhasRel(c, f, municipio, true),
            "BELO HORIZONTE/A9903:(1) MUNICIPIO NÃO INFORMADO/A9904:(1) MUNICIPIO NÃO INFORMADO/P99001:0301100039(3) "
            "SERRA DO VALE/A9901:0301010064(1) SERRA DO VALE/A9901:0301100039(1) SERRA DO VALE/P99002:0214010015(1) "
            "SERRA DO VALE/S9905:0202020380(1) SERRA DO VALE/S9905:0214010015(1)");
  // Plan 2: the sheet of that plan and the production of its sheet; production without a
  // sheet out.
  c.Type(p + "edCD_CONVENIO", "2");
  EXPECT_EQ(test::LinhasRel(c, f, municipio, true),
            "MUNICIPIO NÃO INFORMADO/A9904:(1) MUNICIPIO NÃO INFORMADO/P99001:0301100039(3)");
  c.Type(p + "edCD_CONVENIO", "");
  c.Type(p + "edCD_MUNICIPIO", "3106200");
  EXPECT_EQ(test::LinhasRel(c, f, municipio, true), "BELO HORIZONTE/A9903:(1)");
  c.Type(p + "edCD_MUNICIPIO", "");
  c.Type(p + "edData1", "");
  c.Click(p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Data inválida!");
  c.Type(p + "edData2", "");
  c.Click(p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Digite o período do atendimento!");
  c.Type(p + "edData1", "2025-05-01");
  c.Type(p + "edData2", "2025-05-31");
  c.Type(p + "edCD_MEDICO", "0000003");
  c.Click(p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "");
  const std::string pdf = test::TextoUltimaImpressao(c);
  c.Run([&] { EXPECT_EQ(f.Pessoas(), 3); });
  EXPECT_TRUE(test::Procura(pdf, "Relatório de Pacientes por Município")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total de Pessoas: +3")) << pdf;
}

TEST(RelPacientesEspecCBO, ByTheSpecialtysOccupationAndThePeriodKept) {
  SessaoListagens s;
  TestClient& c = *s.c;
  const std::string p = "frmRel_Pacientes_Espec_CBO.";
  TfrmRel_Pacientes_Espec_CBO& f = s.Abre("frmRel_Pacientes_Espec_CBO", &frmRel_Pacientes_Espec_CBO);
  const auto cbo = [](TClientDataSet& d) {
    const int64_t n = d.FieldByName("NMATRICULA").AsInteger();
    return n >= 9981 && n <= 9983
               ? d.FieldByName("CD_ESPEC").AsString() + "=" + d.FieldByName("CD_CBO").AsString() + "/" + Lancamento(d)
               : std::string();
  };
  const std::string linhas = test::LinhasRel(c, f, cbo, true);
  EXPECT_NE(linhas.find("002="), std::string::npos) << linhas;
  EXPECT_EQ(linhas.find("P99002:0214010015(1)") != std::string::npos, true) << linhas;
  c.Type(p + "edEspecialidade", "002");
  EXPECT_EQ(test::LinhasRel(c, f, Lancamento), "A9904:(1)");
  c.Type(p + "edEspecialidade", "");
  c.Choose(p + "cbTudo", "Apenas FA's");
  c.Type(p + "edConvenio", "2");
  EXPECT_EQ(test::LinhasRel(c, f, Lancamento), "A9904:(1)");
  c.Type(p + "edConvenio", "");
  c.Click(p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "");
  test::TextoUltimaImpressao(c);
  // The period of the last use stays at the next opening.
  c.Click(p + "btnCancelar");
  c.Run([] { AbreTela({"", "frmRel_Pacientes_Espec_CBO", 0}); });
  ASSERT_EQ(c.TopForm(), "frmRel_Pacientes_Espec_CBO");
  EXPECT_EQ(c.Text(p + "edData1"), "01/05/2025");
}
