// The attendance listings over one three-source fixture of May 2025 at unit 1: a sheet
// with two procedures, an absent sheet, a sheet without procedures (post-consultation
// entered), production of 3 linked to a plan-2 sheet and one without a sheet, an SADT
// of two lines, homonyms and a patient of two professionals: per form the options and
// filters against rows and totals, and the persons counted apart from names and order;
// the demo's manager, whose reports take the whole unit.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "reports/care/f_rel_atendimentos_analitico.h"
#include "linhas_rel.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "platform/ui/actions.h"
#include "reports/care/f_rel_pacientes_espec_cbo.h"
#include "reports/care/f_rel_pacientes_profissional.h"
#include "reports/care/f_rel_pacientes_profissional_municipio.h"
#include "reports/care/f_rel_pos_situacao.h"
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

// Shared start of the listing tests: the clock stands at 2 June 2025, just after the fixture's
// month. May is emptied before the fixture is written, so expected rows and totals can be exact.
struct SessaoListagens {
  TestClock relogio{EncodeDate(2025, 6, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  SessaoListagens() {
    // Procedures go first: the subquery finds them through the sheets' dates, and once the sheets
    // are deleted it would match nothing.
    test::Executa(m.dbs.main,
                  "DELETE FROM PROCEDFICHA WHERE NFICHA IN (SELECT NFICHA FROM FICHAATENDIMENTO WHERE "
                  "CD_UNIDADE = 1 AND DATA BETWEEN '2025-05-01' AND '2025-05-31') AND CD_UNIDADE = 1");
    for (const char* t : {"FICHAATENDIMENTO", "PRODUCAO", "SADT"})
      test::Executa(m.dbs.main, std::string("DELETE FROM ") + t + " WHERE DATA BETWEEN '2025-05-01' AND '2025-05-31'");
    // The order of the array matters to a reader adding rows: patients come before their sheets,
    // and sheet 9904 before production 99001, which refers to it.
    for (const char* sql : kLancamentos) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
  }
  // Opens a form with the period edData1 and edData2 set to the whole of May. The screen name and
  // the accessor must belong to the same form, since the name drives the typing and the accessor
  // gives the returned reference. Forms whose date edits have other names cannot use it.
  template <typename F>
  F& Abre(const char* tela, F& (*form)()) {
    c->Run([tela] { AbreTela({"", tela, 0}); });
    F* f = nullptr;
    // The accessor is called inside Run so that it finds the form of this client's session.
    c->Run([&] { f = &form(); });
    c->Type(std::string(tela) + ".edData1", "2025-05-01");
    c->Type(std::string(tela) + ".edData2", "2025-05-31");
    return *f;
  }
};

// "kind+number:procedure(quantity)".
std::string Lancamento(TClientDataSet& d) {
  // For production, NFICHA holds the production's own number: the row of 99001 reads P99001, not
  // the sheet 9904 it is linked to. A sheet without procedures still has a row, with an empty code
  // and quantity 1, as in "A9903:(1)".
  return d.FieldByName("TIPO").AsString() + d.FieldByName("NFICHA").AsString() + ":" +
         d.FieldByName("CD_PROCED").AsString() + "(" + d.FieldByName("QTD").AsString() + ")";
}

}  // namespace

// Professional 0000003 has every fixture row but sheet 9904, which makes seven rows once the
// absent sheet 9902 is left out.
TEST(RelPacientesProfissional, TheThreeSourcesTheOptionsAndThePersons) {
  SessaoListagens s;
  TestClient& c = *s.c;
  const std::string p = "frmRel_Pacientes_Profissional.";
  TfrmRel_Pacientes_Profissional& f = s.Abre("frmRel_Pacientes_Profissional", &frmRel_Pacientes_Profissional);
  // The period is already filled by Abre, so the missing professional alone is enough for this
  // message.
  c.Click(p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Digite o código do profissional\ne o período do atendimento!");
  c.Type(p + "edProfissional", "0000003");
  // Two procedures, a sheet without any, production with its quantity, two SADT lines;
  // the absence never.
  const std::string todos =
      "A9901:0301010064(1) A9901:0301100039(1) A9903:(1) P99001:0301100039(3) P99002:0214010015(1) "
      "S9905:0202020380(1) S9905:0214010015(1)";
  EXPECT_EQ(test::LinhasRel(c, f, Lancamento, true), todos);
  // An empty edit means that the case tests the option alone.
  struct Caso {
    const char* tudo;
    const char* edit;
    const char* valor;
    const char* linhas;
  };
  // Only 9903 has its post-consultation entered, which is what the confirmed option keeps. The
  // procedure filter works by row: of the two rows of 9901 just one stays. Patient 9982 also has
  // the absent sheet 9902, and it stays out.
  const Caso casos[] = {
      {"Apenas FA's", "", "", "A9901:0301010064(1) A9901:0301100039(1) A9903:(1)"},
      {"Apenas FA's Confirmadas", "", "", "A9903:(1)"},
      {"Todos os Lançamentos", "edProcedimento", "0301100039", "A9901:0301100039(1) P99001:0301100039(3)"},
      {"Todos os Lançamentos", "edPaciente", "9982", "A9903:(1)"},
  };
  // The filter is emptied after each case but the option is not put back, so each case names its
  // own.
  for (const Caso& k : casos) {
    c.Choose(p + "cbTudo", k.tudo);
    if (*k.edit) c.Type(p + k.edit, k.valor);
    EXPECT_EQ(test::LinhasRel(c, f, Lancamento, true), k.linhas) << k.tudo << " " << k.edit;
    if (*k.edit) c.Type(p + k.edit, "");
  }
  // An attendance type: sheets only, the option follows.
  c.Choose(p + "cbTudo", "Todos os Lançamentos");
  // Type 002 is on sheet 9901 only; both its procedure rows stay, and production and SADT drop
  // out.
  c.Type(p + "edTipo", "002");
  EXPECT_EQ(test::LinhasRel(c, f, Lancamento, true), "A9901:0301010064(1) A9901:0301100039(1)");
  // The combo has moved by itself, and emptying the type is not relied on to move it back: the
  // test chooses the full listing again below.
  EXPECT_EQ(c.Text(p + "cbTudo"), "Apenas FA's");
  c.Type(p + "edTipo", "");
  c.Choose(p + "cbTudo", "Todos os Lançamentos");
  // Text that is no number in a code filter is refused at the print.
  c.Type(p + "edPaciente", "x");
  c.Click(p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Código inválido");
  c.Type(p + "edPaciente", "");

  // Persons: three patients, two of them namesakes, in every order.
  for (const char* ordem : {"Nome do Paciente", "Município", "Data do Atendimento", "Tipo de Atendimento"}) {
    // Patient 9981 has four of the seven rows, so counting rows would give too many persons, and
    // counting names would give two, because 9981 and 9982 share one.
    c.Choose(p + "cbOrdemImp", ordem);
    c.Click(p + "btnImprimir");
    EXPECT_EQ(test::MensagemRel(c), "") << ordem;
    const std::string pdf = test::TextoUltimaImpressao(c);
    // The count is read from the form inside the session, after the print has run.
    c.Run([&] { EXPECT_EQ(f.Pessoas(), 3) << ordem; });
    // This total counts rows, not quantities: with production of 3 the quantities would add up to
    // 9.
    EXPECT_TRUE(test::Procura(pdf, "Total de Lançamentos: +7")) << pdf;
    // In date order the form still counts three persons, but the printed page leaves that total
    // out.
    EXPECT_EQ(static_cast<bool>(test::Procura(pdf, "Total de Pessoas: +3")), std::string(ordem) != "Data do Atendimento")
        << ordem;
    if (std::string(ordem) == "Nome do Paciente") {
      EXPECT_TRUE(test::Procura(pdf, "Relatório de Atendimentos por Profissional")) << pdf;
      EXPECT_TRUE(test::Procura(pdf, "Período de: 01/05/2025 à 31/05/2025")) << pdf;
      EXPECT_TRUE(test::Procura(pdf, "Profissional: +0000003 +PAULO HENRIQUE CASTRO")) << pdf;
      // The patterns are regular expressions, where " +" allows for the variable spacing of the
      // columns. The row must show the quantity 3 after the procedure.
      EXPECT_TRUE(test::Procura(pdf, "99001 +9983 +LIA DOIS PROFISSIONAIS .*0301100039 .* 3 ")) << pdf;
    }
  }
}

// The link is set in the session before the form opens, because the form takes it over on opening.
TEST(RelPacientesProfissional, AUserLinkedToAProfessionalListsOnlyHisOwn) {
  SessaoListagens s;
  TestClient& c = *s.c;
  const std::string p = "frmRel_Pacientes_Profissional.";
  c.Run([] { uMM().Us_Usuario_medico = "0000002"; });
  TfrmRel_Pacientes_Profissional& f = s.Abre("frmRel_Pacientes_Profissional", &frmRel_Pacientes_Profissional);
  EXPECT_EQ(c.Text(p + "edProfissional"), "0000002");
  EXPECT_EQ(c.Text(p + "deProfissional"), "JOSÉ ROBERTO NUNES");
  // Both ways of changing the professional are closed: the search button is disabled and the edit
  // is read-only.
  EXPECT_FALSE(c.Enabled(p + "btnPesquisa_Medico"));
  c.Run([&] { EXPECT_TRUE(f.edProfissional.ReadOnly()); });
  // Production 99001 refers to sheet 9904 but was done by 0000003, so it does not appear for
  // 0000002: the row's own professional decides.
  EXPECT_EQ(test::LinhasRel(c, f, Lancamento, true), "A9904:(1)");
}

// Here the professional is optional, so the first lists also hold sheet 9904 of professional
// 0000002.
TEST(RelPacientesMunicipio, ByMunicipalityThePlanOfProductionAndThePeriod) {
  SessaoListagens s;
  TestClient& c = *s.c;
  const std::string p = "frmRel_Pacientes_Profissional_Municipio.";
  TfrmRel_Pacientes_Profissional_Municipio& f =
      s.Abre("frmRel_Pacientes_Profissional_Municipio", &frmRel_Pacientes_Profissional_Municipio);
  // Limits the comparison to the fixture's three patients; other rows give an empty text. The
  // municipality goes in front, so a row under the wrong one fails the comparison.
  const auto municipio = [](TClientDataSet& d) {
    const int64_t n = d.FieldByName("NMATRICULA").AsInteger();
    return n >= 9981 && n <= 9983 ? d.FieldByName("MUNICIPIO").AsString() + "/" + Lancamento(d) : std::string();
  };
  // Patient 9983 has no municipality, and her rows are kept under a label of their own instead of
  // being lost.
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
  // The namesakes live in different municipalities, so a match by name would bring in rows of 9981
  // too.
  EXPECT_EQ(test::LinhasRel(c, f, municipio, true), "BELO HORIZONTE/A9903:(1)");
  c.Type(p + "edCD_MUNICIPIO", "");
  // One missing date and two missing dates have different messages, so the second date is emptied
  // only after the first has been checked.
  c.Type(p + "edData1", "");
  c.Click(p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Data inválida!");
  c.Type(p + "edData2", "");
  c.Click(p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Digite o período do atendimento!");
  c.Type(p + "edData1", "2025-05-01");
  c.Type(p + "edData2", "2025-05-31");
  // Filtering by 0000003 takes sheet 9904 out, yet patient 9983 still counts through production
  // 99001, so the persons remain three.
  c.Type(p + "edCD_MEDICO", "0000003");
  c.Click(p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "");
  const std::string pdf = test::TextoUltimaImpressao(c);
  c.Run([&] { EXPECT_EQ(f.Pessoas(), 3); });
  EXPECT_TRUE(test::Procura(pdf, "Relatório de Pacientes por Município")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total de Pessoas: +3")) << pdf;
}

// The specialty of each row leads to its occupation code, which the rows show side by side.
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
  // Checks that specialty 002 is listed without fixing its occupation code, which comes from data
  // the fixture does not write.
  EXPECT_NE(linhas.find("002="), std::string::npos) << linhas;
  // Production without a sheet must appear too, so its specialty cannot depend on one.
  EXPECT_EQ(linhas.find("P99002:0214010015(1)") != std::string::npos, true) << linhas;
  c.Type(p + "edEspecialidade", "002");
  // Production 99001 is of specialty 003 and stays out, although its sheet 9904 is of 002.
  EXPECT_EQ(test::LinhasRel(c, f, Lancamento), "A9904:(1)");
  c.Type(p + "edEspecialidade", "");
  // With sheets only, plan 2 leaves just 9904; the production linked to that sheet is excluded by
  // the option.
  c.Choose(p + "cbTudo", "Apenas FA's");
  c.Type(p + "edConvenio", "2");
  EXPECT_EQ(test::LinhasRel(c, f, Lancamento), "A9904:(1)");
  c.Type(p + "edConvenio", "");
  c.Click(p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "");
  test::TextoUltimaImpressao(c);
  // The period of the last use stays at the next opening.
  c.Click(p + "btnCancelar");
  // Opened directly and not through Abre, which would type the period again and hide whether the
  // form had kept it.
  c.Run([] { AbreTela({"", "frmRel_Pacientes_Espec_CBO", 0}); });
  ASSERT_EQ(c.TopForm(), "frmRel_Pacientes_Espec_CBO");
  EXPECT_EQ(c.Text(p + "edData1"), "01/05/2025");
}

// The fixture is completed before the form opens. The appointment of 9901 is dated 30/04, outside
// the period, so finding it shows that the link goes by sheet number and not by the appointment's
// date.
TEST(RelPosSituacao, SituationsComplementsAndTheTitle) {
  SessaoListagens s;
  TestClient& c = *s.c;
  for (const char* sql : {"UPDATE FICHAATENDIMENTO SET FLG_ESUS = 'S', IDADE = 45 WHERE CD_UNIDADE = 1 AND NFICHA = 9903",
                          "UPDATE FICHAATENDIMENTO SET FLG_GESTANTE = 'S' WHERE CD_UNIDADE = 1 AND NFICHA = 9904",
                          "UPDATE FICHAATENDIMENTO SET IDADE = 55 WHERE CD_UNIDADE = 1 AND NFICHA = 9901",
                          "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, NFICHA, DATAAGEND) VALUES (99991, 1, 9901, "
                          "'2025-04-30')"})
    test::Executa(s.m.dbs.main, sql);
  const std::string p = "frmRel_Pos_Situacao.";
  c.Run([] { AbreTela({"", "frmRel_Pos_Situacao", 0}); });
  TfrmRel_Pos_Situacao* f = nullptr;
  c.Run([&] { f = &frmRel_Pos_Situacao(); });
  // On first opening the period starts on the clock's current day; the last check of this test
  // depends on that being different from May.
  EXPECT_EQ(c.Text(p + "edDATA_DE"), "02/06/2025");
  c.Type(p + "edDATA_DE", "2025-05-01");
  c.Type(p + "edDATA_ATE", "2025-05-31");
  // Gives only the sheet numbers, so each expected text below is the set of sheets that passed the
  // filters.
  const auto fichas = [&] {
    return test::LinhasRel(
        c, *f, [](TClientDataSet& d) { return d.FieldByName("NFICHA").AsString(); }, true);
  };
  EXPECT_FALSE(c.Visible(p + "chGestante"));
  struct Caso {
    const char* combo;
    const char* item;
    const char* fichas;
  };
  // The order counts: "Todas" is the last of the cbLancadas cases and stays chosen, so the sex and
  // appointment cases run over all four sheets. The absent 9902 is among them, unlike in the
  // listing by professional.
  const Caso casos[] = {
      {"cbLancadas", "Não Lançadas", "9901 9902 9904"}, {"cbLancadas", "Lançadas Inclusive Faltas", "9903"},
      {"cbLancadas", "Somente Faltas", "9902"},         {"cbLancadas", "Todas", "9901 9902 9903 9904"},
      {"cbSEXO", "Masculino", "9901 9902 9903"},        {"cbSEXO", "Feminino", "9904"},
      {"cbAgendamento", "Somente Agendados", "9901"},   {"cbAgendamento", "Sem Agendamento", "9902 9903 9904"},
  };
  for (const Caso& k : casos) {
    c.Choose(p + k.combo, k.item);
    EXPECT_EQ(fichas(), k.fichas) << k.item;
    if (std::string(k.combo) != "cbLancadas") c.Choose(p + k.combo, std::string(k.combo) == "cbSEXO" ? "Ambos" : "Todos");
  }
  // Lia's sheet is the pregnant one; "Masculino" hides the box and ignores it.
  c.Choose(p + "cbSEXO", "Feminino");
  c.Check(p + "chGestante", true);
  EXPECT_EQ(fichas(), "9904");
  c.Choose(p + "cbSEXO", "Masculino");
  EXPECT_FALSE(c.Visible(p + "chGestante"));
  // The box was ticked a moment ago; had it still applied, no sheet of a man would be listed.
  EXPECT_EQ(fichas(), "9901 9902 9903");
  c.Choose(p + "cbSEXO", "Ambos");
  c.Check(p + "chESUS", true);
  // 9903 is not marked as pregnant, so the earlier tick does not filter under "Ambos" either.
  EXPECT_EQ(fichas(), "9903");
  // The two boxes are conditions that add up, not alternatives: together they leave no sheet.
  // Alone, the second takes the three sheets whose FLG_ESUS the fixture never set.
  c.Check(p + "chESUS_N", true);
  EXPECT_EQ(fichas(), "");
  c.Check(p + "chESUS", false);
  EXPECT_EQ(fichas(), "9901 9902 9904");
  c.Check(p + "chESUS_N", false);
  // 9901 is 55 and stays, 9903 is 45 and goes; 9902 and 9904, which the fixture gives no age, do
  // not pass a lower bound either.
  c.Type(p + "edIDADE_DE", "50");
  EXPECT_EQ(fichas(), "9901");
  c.Type(p + "edIDADE_DE", "x");
  c.Click(p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Código inválido");
  c.Type(p + "edIDADE_DE", "");
  c.Type(p + "edCD_CONVENIO", "2");
  EXPECT_EQ(fichas(), "9904");
  c.Type(p + "edCD_CONVENIO", "");
  // The start is now one day after the end of 31/05, the smallest inverted period.
  c.Type(p + "edDATA_DE", "2025-06-01");
  c.Click(p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "A data final deve ser maior ou igual à inicial!");
  c.Type(p + "edDATA_DE", "2025-05-01");
  c.Click(p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "");
  const std::string pdf = test::TextoUltimaImpressao(c);
  // The title carries the chosen situation; the brackets are escaped because the pattern is a
  // regular expression.
  EXPECT_TRUE(test::Procura(pdf, "Relação de Pós-Consultas \\[ Todas \\]")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Unidade: UBS CENTRO")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Período: 01/05/2025 a 31/05/2025")) << pdf;
  // The general total is the four sheets. The 3 agrees with 9901, 9902 and 9903, which share
  // professional and specialty, while 9904 has others.
  EXPECT_TRUE(test::Procura(pdf, "Total: +3")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Total geral: +4")) << pdf;
  // The period stays for the next opening.
  c.Click(p + "btnCancelar");
  c.Run([] { AbreTela({"", "frmRel_Pos_Situacao", 0}); });
  EXPECT_EQ(c.Text(p + "edDATA_DE"), "01/05/2025");
}

// Patient 9981 gets plan 2 while his sheet and SADT keep plan 1, so the plan filter shows which of
// the two each source is compared with.
TEST(RelAtendimentosAnalitico, ThreeSourcesClinicalFiltersAndThePlanPerPart) {
  SessaoListagens s;
  TestClient& c = *s.c;
  for (const char* sql : {"UPDATE FICHAATENDIMENTO SET IMC = 30 WHERE CD_UNIDADE = 1 AND NFICHA = 9901",
                          "UPDATE FICHAATENDIMENTO SET IMC = 22 WHERE CD_UNIDADE = 1 AND NFICHA = 9903",
                          "UPDATE FICHAATENDIMENTO SET FLG_GESTANTE = 'S' WHERE CD_UNIDADE = 1 AND NFICHA = 9904",
                          "UPDATE CADSOCIAL SET CD_CONVENIO = 2 WHERE NMATRICULA = 9981"})
    test::Executa(s.m.dbs.main, sql);
  const std::string p = "frmRel_Atendimentos_Analitico.";
  TfrmRel_Atendimentos_Analitico& f = s.Abre("frmRel_Atendimentos_Analitico", &frmRel_Atendimentos_Analitico);
  // One entry per attendance, without procedures: 9901 has two procedures and still appears once.
  const auto linha = [](TClientDataSet& d) { return d.FieldByName("TIPO").AsString() + d.FieldByName("NFICHA").AsString(); };
  // Sheets (the absence never), other attendances and production, one line each.
  EXPECT_EQ(test::LinhasRel(c, f, linha, true), "FA9901 FA9903 FA9904 PROD99001 PROD99002 SADT9905");
  struct Caso {
    const char* edit;
    const char* valor;
    const char* linhas;
  };
  const Caso casos[] = {
      // The plan: the sheet's and the SADT's own, the patient's for production.
      {"edConvenio", "2", "FA9904 PROD99002"},
      {"edEspecialidade", "002", "FA9904"},
      {"edEspecialidade", "002, 003", "FA9901 FA9903 FA9904 PROD99001 PROD99002 SADT9905"},
      {"edMunicipio", "3106200", "FA9903"},
  };
  for (const Caso& k : casos) {
    c.Type(p + k.edit, k.valor);
    EXPECT_EQ(test::LinhasRel(c, f, linha, true), k.linhas) << k.edit << "=" << k.valor;
    c.Type(p + k.edit, "");
    // Leaves the clinical box off after each case, which the check of the disabled edit below
    // needs.
    c.Check(p + "chFA", false);
  }
  // The clinical panel opens with its box; its values stay when the box is unticked, still
  // apply, and tick it again: only the upper IMC bound lists sheets of at most 25.
  EXPECT_FALSE(c.Enabled(p + "edTriagem"));
  c.Check(p + "chFA", true);
  c.Type(p + "edIMC_ATE", "25");
  c.Check(p + "chFA", false);
  // 9903 has an IMC of 22 and 9901 of 30; 9904 has none and fails the bound. A clinical filter
  // also drops production and SADT, which have no such data.
  EXPECT_EQ(test::LinhasRel(c, f, linha, true), "FA9903");
  EXPECT_TRUE(c.Checked(p + "chFA"));
  EXPECT_TRUE(c.Enabled(p + "edTriagem"));
  c.Type(p + "edIMC_ATE", "");
  c.Type(p + "edIMC_DE", "25");
  // With the same 25 as lower bound the result turns round, and 9904 without an IMC is again left
  // out.
  EXPECT_EQ(test::LinhasRel(c, f, linha, true), "FA9901");
  c.Type(p + "edIMC_DE", "");
  c.Check(p + "chGestante", true);
  EXPECT_EQ(test::LinhasRel(c, f, linha, true), "FA9904");
  c.Check(p + "chGestante", false);
  // The box must be off here, or the sex filter would be tried on sheets only and PROD99001 would
  // not be listed.
  c.Check(p + "chFA", false);
  c.Choose(p + "cbSEXO", "Feminino");
  EXPECT_EQ(test::LinhasRel(c, f, linha, true), "FA9904 PROD99001");
  c.Choose(p + "cbSEXO", "Ambos");
  // "Alfabética" orders the three parts together by name.
  c.Choose(p + "cbOrdem", "Alfabética");
  // The final true of the other calls is left out because the row order is what is checked. Parts
  // printed one after the other would put a LIA among the JOA rows: sheet 9904 would come before
  // the production and SADT of patient 9981.
  const std::string nomes =
      test::LinhasRel(c, f, [](TClientDataSet& d) { return d.FieldByName("NOME").AsString().substr(0, 3); });
  EXPECT_EQ(nomes, "JOA JOA JOA JOA LIA LIA") << nomes;
  // The panel is opened so that the IMC edit can be typed in. In "002,9999" the first code exists,
  // so one unknown code is enough to refuse the whole list.
  c.Check(p + "chFA", true);
  for (const auto& [edit, valor] : {std::pair{"edIDADE_DE", "x"}, {"edIMC_ATE", "abc"}, {"edEspecialidade", "002,9999"}}) {
    c.Type(p + edit, valor);
    c.Click(p + "btnImprimir");
    EXPECT_NE(test::MensagemRel(c).find("Código inválido"), std::string::npos) << edit;
    c.Type(p + edit, "");
  }
  // Back to the three sources, which the totals below need.
  c.Check(p + "chFA", false);
  c.Click(p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "");
  const std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_TRUE(test::Procura(pdf, "Relatório de Atendimento Analítico - Período: 01/05/2025 à 31/05/2025")) << pdf;
  // Six attendances, but a sum of eight procedures: 2 of sheet 9901, 3 and 1 of production, 2 of
  // the SADT. Sheets 9903 and 9904 have none and add nothing.
  EXPECT_TRUE(test::Procura(pdf, "Total Geral de Atendimentos: +6")) << pdf;
  EXPECT_TRUE(test::Procura(pdf, "Somatória Geral: +8")) << pdf;
}

// The demo's manager (user 38) has no professional of her own: the production bulletin
// and the analytic listing, her two reports, open with the professional filter empty
// and free, and the listing takes every professional of the unit; the administrator,
// whom the demo links to Dr. Marina, finds the filter fixed to her.
TEST(RelAtendimentosAnalitico, TheDemoManagerListsTheWholeUnit) {
  // Builds its own start because SessaoListagens opens a single client, while here each user needs
  // a session of his own on the same data.
  TestClock relogio{EncodeDate(2025, 6, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  for (const char* t : {"FICHAATENDIMENTO", "PRODUCAO", "SADT"})
    test::Executa(m.dbs.main, std::string("DELETE FROM ") + t + " WHERE DATA BETWEEN '2025-05-01' AND '2025-05-31'");
  for (const char* sql : kLancamentos) test::Executa(m.dbs.main, sql);
  // A sheet of Dr. Marina's beside the others, and the administrator linked to her as in the demo.
  test::Executa(m.dbs.main,
                "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, "
                "CD_TIPO_ATEND) VALUES (1, 9906, '2025-05-12', '09:00', 9981, '0000001', '001', '002')");
  // Written before either user enters, so that the session finds the link when it starts.
  test::Executa(m.dbs.main, "UPDATE USUARIOS SET CD_MEDICO = '0000001' WHERE CODIGO = 1");
  struct Caso {
    int usuario;
    const char* medico;  // the filter as the reports open
    const char* linhas;  // the professionals of the listing's lines
  };
  // An empty medico stands for a free filter and a filled one for a fixed filter. User 1 sees only
  // sheet 9906, the one sheet of 0000001; user 38 sees that sheet and the rows of the two others.
  const Caso casos[] = {{38, "", "0000001 0000002 0000003"}, {1, "0000001", "0000001"}};
  for (const Caso& k : casos) {
    auto c = m.Abre(k.usuario);
    ASSERT_FALSE(c->Ended()) << c->EndMessage();
    // The choice of unit does not have to appear; when it does, the row is found by its code and
    // not by its position.
    if (c->TopForm() == "frmEscolhe_Unidade") {
      for (int i = 0; i < c->RowCount("dbgUnidades"); ++i)
        if (c->Cell("dbgUnidades", i, "CD_UNIDADE") == "1") c->SelectRow("dbgUnidades", i);
      c->Click("btnok");
    }
    // The forms are opened through the menu's actions, the way the user reaches them. The bulletin
    // is closed after its check, while the analytic listing stays open for the steps after the
    // loop.
    for (const auto& [acao, tela, edit] : {std::tuple{"Rel_Boletim_Producao", "frmRel_BPA", "edCD_MEDICO"},
                                           {"Rel_Atend_Analitico", "frmRel_Atendimentos_Analitico", "edMedico"}}) {
      c->Run([acao] { MainForm().aclMenu.Find(acao)->Execute(); });
      ASSERT_EQ(c->TopForm(), tela) << k.usuario << " " << acao;
      const std::string e = std::string(tela) + "." + edit;
      EXPECT_EQ(c->Text(e), k.medico) << k.usuario << " " << acao;
      // Read-only exactly when the filter came filled: a free filter that could not be typed in
      // would fail as well.
      EXPECT_EQ(c->ReadOnly(e), *k.medico != '\0') << k.usuario << " " << acao;
      if (std::string(tela) == "frmRel_BPA") c->CloseForm(tela);
    }
    TfrmRel_Atendimentos_Analitico* f = nullptr;
    c->Run([&] { f = &frmRel_Atendimentos_Analitico(); });
    c->Type("frmRel_Atendimentos_Analitico.edData1", "2025-05-01");
    c->Type("frmRel_Atendimentos_Analitico.edData2", "2025-05-31");
    // The set drops repeated professionals and keeps them in ascending order, so the expected text
    // does not depend on the order of the rows. The callback is used just to collect them; its
    // empty result leaves nothing to compare.
    std::set<std::string> medicos;
    test::LinhasRel(*c, *f, [&](TClientDataSet& d) {
      medicos.insert(d.FieldByName("CD_MEDICO").AsString());
      return std::string();
    });
    std::string t;
    for (const std::string& mdc : medicos) t += (t.empty() ? "" : " ") + mdc;
    EXPECT_EQ(t, k.linhas) << k.usuario;
  }
}
