// The referral list over guides of March 2019 written by the test: the conditions and
// filter lines as a table, the lists of types and statuses, the date choices, a guide of
// three procedures with its history, the summary's values, the visibility rules, the
// openers, and the prints of the history kind and the summary against fixtures.
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "linhas_rel.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/types.h"
#include "reports/care/f_rel_encaminhamentos_solicitacoes.h"
#include "support/expressao.h"

using namespace vel;

namespace {

// 9951 cardiology (160, a guide) for patient 6, status 1, vacancy '01', destination 1,
// three services, two history entries, booked with "Dra. Ana 50%"; 9952 ultrasound
// (161, a request) for 7 at unit 2 without status nor vacancy, regulated on 02/04,
// billed by an SADT of 25/03; 9953 laboratory (162) for 6, status 2, confirmed on
// 28/03 for unit 2, one service and an appointment booked on 03/04; 9954 of February
// with a March history entry.
const char* const kGuias[] = {
    "UPDATE CADSERVICO SET VALOR = 10.5 WHERE CD_SERVICO = 1",
    "UPDATE CADSERVICO SET VALOR = 4 WHERE CD_SERVICO = 2",
    "UPDATE CADPROCED SET VALOR = 4.11 WHERE CD_PROCED = '0202020380'",
    "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, ID_ENCA_STATUS, CD_UNIDADE, "
    "CD_MEDICO, CD_ENCA_TIPO_VAGA, CD_DESTINO, CD_CBO, CD_USUARIO, MEDICO_AGENDADO, DATA_AGENDADA, HORA_AGENDADA, "
    "HIPOTESE) VALUES (9951, 6, 160, '2019-03-10', 1, 1, '0000001', '01', 1, '225125', 1, 'DRA. ANA 50%', "
    "'2019-04-10', '08:30', 'DOR TORÁCICA')",
    "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, CD_UNIDADE, CD_MEDICO, "
    "DT_REGULADO) VALUES (9952, 7, 161, '2019-03-12', 2, '0000002', '2019-04-02')",
    "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, ID_ENCA_STATUS, CD_UNIDADE, "
    "CD_MEDICO, CD_ENCA_TIPO_VAGA, FLG_CONFIRMADO, DT_CONFIRMADO, CD_EXECUTANTE, MEDICO_AGENDADO) VALUES (9953, 6, "
    "162, '2019-03-20', 2, 1, '0000001', '02', 'S', '2019-03-28', 2, 'DRA. ANA 5')",
    "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, ID_ENCA_STATUS, CD_UNIDADE, "
    "CD_MEDICO) VALUES (9954, 7, 160, '2019-02-20', 1, 1, '0000001')",
    "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (9951, 1, 1)",
    "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (9951, 2, 2)",
    "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (9951, 3, 3)",
    "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (9952, 1, 2)",
    "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (9953, 1, 1)",
    "INSERT INTO ENCA_HISTORICO (ID_ENCA_HISTORICO, ID_GUIA_ENCA, DT_HISTORICO, HORA_HISTORICO, COMENTARIO, USUARIO) "
    "VALUES (99511, 9951, '2019-03-11', '09:15', 'PACIENTE AVISADO POR TELEFONE', 'ADMIN')",
    "INSERT INTO ENCA_HISTORICO (ID_ENCA_HISTORICO, ID_GUIA_ENCA, DT_HISTORICO, HORA_HISTORICO, COMENTARIO, USUARIO) "
    "VALUES (99512, 9951, '2019-04-05', '14:00', 'CONSULTA CONFIRMADA', 'ADMIN')",
    "INSERT INTO ENCA_HISTORICO (ID_ENCA_HISTORICO, ID_GUIA_ENCA, DT_HISTORICO, HORA_HISTORICO, COMENTARIO, USUARIO) "
    "VALUES (99541, 9954, '2019-03-15', '10:00', 'AGUARDANDO VAGA', 'ADMIN')",
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, NMATRICULA, ID_GUIA_ENCA, DATAAGEND, DATARETORNO) VALUES (99531, 1, 6, "
    "9953, '2019-04-03', '2019-04-08')",
    "INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, NMATRICULA, ID_GUIA_ENCA) VALUES (2, 99521, '2019-03-25', 7, 9952)",
};

// Each test builds its own session, so no filter or row passes from one test to another. The
// members are built in the order declared: the clock stands at 20/04/2019 before the module and
// the client exist, and it is destroyed after them. Keep it first.
struct SessaoGuias {
  TestClock relogio{EncodeDate(2019, 4, 20) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Encaminhamentos_Solicitacoes* f = nullptr;
  const std::string p = "frmRel_Encaminhamentos_Solicitacoes.";
  // The statements in antes run after the guides and before the session starts, so rows such as a
  // user's permissions are already there when he enters and the form opens.
  explicit SessaoGuias(std::initializer_list<const char*> antes = {}) {
    for (const char* sql : kGuias) test::Executa(m.dbs.main, sql);
    for (const char* sql : antes) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_Encaminhamentos_Solicitacoes", 0}); });
    c->Run([&] { f = &frmRel_Encaminhamentos_Solicitacoes(); });
    // The form opens with today's date in both edits, 20/04/2019 by the clock, and no guide was
    // requested that day. March takes in 9951, 9952 and 9953 and leaves out 9954, of 20/02.
    Periodo("2019-03-01", "2019-03-31");
    // Type 160 is a guide while 161 and 162 are requests; the lists expected by the tests start
    // from both natures together.
    c->Choose(p + "cbNatureza", "Ambas");
  }
  void Periodo(const char* de, const char* ate) {
    c->Type(p + "edDATA_DE", de);
    c->Type(p + "edDATA_ATE", ate);
  }
  // Typing alone does not run the check made on leaving the edit, so the exit event is posted as
  // well. Tests that want a bad code to reach the print use Type by itself.
  void Sai(const std::string& edit, const char* texto) {
    c->Type(p + edit, texto);
    c->Post(p + edit, "exit", nlohmann::json::object());
  }
  // The test's guides (99xx) listed, in order.
  std::string Guias() {
    // The list has a row per service of a guide, so 9951 comes three times, while 9954, which has
    // no service, still comes once. A row outside 9900 to 9999 gives an empty text, which keeps
    // other guides of the database out of the expected lists.
    return test::LinhasRel(*c, *f, [](TClientDataSet& d) {
      const int g = d.FieldByName("ID_GUIA_ENCA").AsInteger();
      return g >= 9900 && g < 10000 ? std::to_string(g) : std::string();
    });
  }
  // Each line ends with "|", so that blank lines and a missing description still show in the
  // comparison.
  std::string Linhas() {
    std::string r;
    c->Run([&] {
      for (const std::string& l : f->Linhas()) r += l + "|";
    });
    return r;
  }
};

}  // namespace

TEST(RelEncaminhamentos, TheConditionsAndTheirLines) {
  SessaoGuias s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Encaminhamentos_Solicitacoes");
  EXPECT_EQ(s.Guias(), "9951 9951 9951 9952 9953");
  EXPECT_EQ(s.Linhas(), "Período de 01/03/2019 até 31/03/2019|");
  struct Caso {
    const char *edit, *texto, *guias, *linha;
  };
  // Each case types one filter, compares the guides and looks for its line, then clears the edit
  // so that conditions do not add up. The line is searched as a part, which lets a case stop
  // before a person's name. The service condition picks rows and not whole guides: with service 2,
  // 9951 comes once instead of three times. For the agenda name, "ANA 5%" finds nothing because
  // neither name holds that exact text, whereas a wildcard would have found both.
  for (const Caso& k : std::vector<Caso>{
           {"edPaciente", "7", "9952", "Paciente: 7 - "},
           {"edTIPOS_ENCA", "160", "9951 9951 9951", "Tipo de Encaminhamento: 160 - CONSULTA EM CARDIOLOGIA"},
           {"edStatus", "2", "9953", "Status: 2 - AGENDADO"},
           {"edTIPO_VAGA", "02", "9953", "Tipo Vaga: 02 - PRIORITÁRIA"},
           {"edLOCAL", "1", "9951 9951 9951", "Local do Encaminhamento: 1 - "},
           {"edUNID_SOLIC", "2", "9952", "Unidade Solicitante: 2 - ESF VILA NOVA"},
           {"edProf_Solic", "0000002", "9952", "Médico Solicitante: 0000002 - JOSÉ ROBERTO NUNES"},
           {"edServico", "2", "9951 9952", "Serviço: 2 - GLICEMIA DE JEJUM"},
           {"edUSUARIO", "1", "9951 9951 9951", "Usuário que incluiu: 1 - "},
           {"edGRUPO_TIPO", "1", "9951 9951 9951", "Grupo de Encaminhamentos: 1 - CONSULTAS ESPECIALIZADAS"},
           {"edCBO", "225125", "9951 9951 9951", "CBO: 225125 - "},
           {"edIDADE_DE", "200", "", "Idade maior ou igual a 200"},
           // The LIKE text is escaped: "%" and "_" are no wildcards ("DRA. ANA 5" and "DRA. ANA 50%").
           {"edPROF_AGENDADO", "ANA 5%", "", "Profissional Agendado: ANA 5%"},
           {"edPROF_AGENDADO", "ANA_5", "", "Profissional Agendado: ANA_5"},
           {"edPROF_AGENDADO", "ANA 50%", "9951 9951 9951", "Profissional Agendado: ANA 50%"},
           {"edPROF_AGENDADO", "ANA 5", "9951 9951 9951 9953", "Profissional Agendado: ANA 5"},
       }) {
    s.Sai(k.edit, k.texto);
    EXPECT_EQ(test::MensagemRel(c), "") << k.edit;
    EXPECT_EQ(s.Guias(), k.guias) << k.edit << "=" << k.texto;
    EXPECT_NE(s.Linhas().find(k.linha), std::string::npos) << s.Linhas();
    s.Sai(k.edit, "");
  }
  // Lists of types and statuses, with their boxes: no exit check, the codes as typed.
  c.Check(s.p + "chMaisTipo", true);
  // The space after the comma is accepted in the condition and kept in the printed line. Type 161
  // is not in the list, so 9952 drops out.
  s.Sai("edTIPOS_ENCA", "160, 162");
  EXPECT_EQ(test::MensagemRel(c), "");
  EXPECT_EQ(s.Guias(), "9951 9951 9951 9953");
  EXPECT_NE(s.Linhas().find("Tipos de Encaminhamento: 160, 162|"), std::string::npos) << s.Linhas();
  c.Check(s.p + "chMaisTipo", false);
  s.Sai("edTIPOS_ENCA", "");
  c.Check(s.p + "chMaisStatus", true);
  s.Sai("edStatus", "1,2");
  EXPECT_EQ(s.Guias(), "9951 9951 9951 9953");
  // With several statuses no description is looked up, and the line ends right after the dash; the
  // line of types changes its label to the plural instead. 9952 has no status and so matches no
  // list.
  EXPECT_NE(s.Linhas().find("Status: 1,2 - |"), std::string::npos) << s.Linhas();
  c.Check(s.p + "chMaisStatus", false);
  s.Sai("edStatus", "");
  // Nature, sex and "Não Informado" (only while no vacancy type is typed).
  c.Choose(s.p + "cbNatureza", "Solicit. (SADT)");
  // 9951 is the one guide of March whose type, 160, is not a request.
  EXPECT_EQ(s.Guias(), "9952 9953");
  EXPECT_NE(s.Linhas().find("Natureza: Solicitações (SADT)|"), std::string::npos);
  c.Choose(s.p + "cbNatureza", "Ambas");
  c.Choose(s.p + "cbSEXO", "Masculino");
  EXPECT_EQ(s.Guias(), "9952");
  EXPECT_NE(s.Linhas().find("Sexo Masculino|"), std::string::npos);
  c.Choose(s.p + "cbSEXO", "Ambos");
  c.Check(s.p + "chNulo", true);
  // 9952 is the only one of the three March guides written without a vacancy type.
  EXPECT_EQ(s.Guias(), "9952");
  EXPECT_NE(s.Linhas().find("Tipo Vaga: Ignorado|"), std::string::npos);
  c.Check(s.p + "chNulo", false);
  // A list item or a code that is no whole number stops the print before any query.
  c.Type(s.p + "edStatus", "1,x");
  // The bad code was typed without leaving the edit, so it is the print that refuses it. The
  // message names the item "x" and not the whole "1,x": the text is split at the commas even with
  // the box for several statuses unchecked.
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Código inválido: x");
  c.Type(s.p + "edStatus", "");
  c.Type(s.p + "edUNID_SOLIC", "abc");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Código inválido: abc");
  c.Type(s.p + "edUNID_SOLIC", "");
  // An unknown code on exit clears code and description.
  s.Sai("edLOCAL", "999");
  EXPECT_EQ(test::MensagemRel(c), "Local do encaminhamento não encontrado");
  EXPECT_EQ(c.Text(s.p + "edLOCAL"), "");
  s.Sai("edSegmento", "x");
  EXPECT_EQ(test::MensagemRel(c), "Código inválido!");
  // A short number is padded with zeros on exit to the four digits of the code: "3" becomes
  // "0003".
  s.Sai("edArea", "3");
  EXPECT_EQ(c.Text(s.p + "edArea"), "0003");
  s.Sai("edArea", "");
  c.Type(s.p + "edDATA_ATE", "");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Informe o período para a emissão.");
}

TEST(RelEncaminhamentos, DateChoicesAndTheStatementsConditions) {
  SessaoGuias s;
  TestClient& c = *s.c;
  std::string sql, historico;
  // Builds the list's statement and then the history's from the same state of the form, without
  // running either. The ASSERT leaves only the inner lambda: if MontaSQL fails the test goes on,
  // with the history text of the call before.
  const auto monta = [&] {
    c.Run([&] {
      TCondicoesRel cond;
      ASSERT_TRUE(s.f->MontaSQL(sql, cond));
      historico = s.f->SQLHistorico();
    });
  };
  // "Histórico": the first condition, no period line, the rows by the request date.
  c.Choose(s.p + "cbData", "Histórico");
  c.Choose(s.p + "cbOrdem", "Data + Código");
  // 9951 has an entry of 11/03 and 9954 one of 15/03; the other two have no history. 9954 comes
  // first because the order is by request date, 20/02 before 10/03, and not by the date of the
  // entry.
  EXPECT_EQ(s.Guias(), "9954 9951 9951 9951");
  EXPECT_EQ(s.Linhas(), "  |  |");
  monta();
  // The pattern ties the condition to the word WHERE and the order to the end of the text, so an
  // extra condition or a period on the request date would fail the match.
  EXPECT_TRUE(test::Procura(sql,
                            " WHERE \\(EXISTS \\(SELECT 1 FROM ENCA_HISTORICO HH WHERE HH.ID_GUIA_ENCA = "
                            "E.ID_GUIA_ENCA AND HH.DT_HISTORICO BETWEEN :C1 AND :C2\\)\\) +ORDER BY "
                            "E.DT_GUIA_ENCA, E.ID_GUIA_ENCA$"))
      << sql;
  // The text from WHERE up to ORDER BY is cut out of the list's statement and must appear
  // unchanged in the history's, so that both choose the same guides.
  EXPECT_NE(historico.find(sql.substr(sql.find(" WHERE "), sql.find(" ORDER BY") - sql.find(" WHERE "))), std::string::npos);
  // "Liberação": the appointment's booking or the regulation in April, one OR.
  s.Periodo("2019-04-01", "2019-04-30");
  c.Choose(s.p + "cbData", "Liberação");
  c.Choose(s.p + "cbOrdem", "Código Guia/SADT");
  // 9953 enters by its appointment, booked on 03/04, and 9952 by its regulation on 02/04. The
  // period is bound twice, as C1 and C2 and again as C3 and C4, and the outer parentheses keep the
  // OR from mixing with conditions joined after it.
  EXPECT_EQ(s.Guias(), "9952 9953");
  monta();
  EXPECT_TRUE(test::Procura(sql,
                            "WHERE \\(\\(A.DATAAGEND BETWEEN :C1 AND :C2\\) OR \\(E.DT_REGULADO BETWEEN :C3 AND "
                            ":C4\\)\\) +ORDER BY E.ID_GUIA_ENCA$"))
      << sql;
  c.Choose(s.p + "cbData", "Agendamento");
  // This choice reads the date booked on the guide itself, 10/04 for 9951. The appointment of 9953
  // in the agenda does not count here.
  EXPECT_EQ(s.Guias(), "9951 9951 9951");
  s.Periodo("2019-03-01", "2019-03-31");
  c.Choose(s.p + "cbData", "Confirmação");
  EXPECT_EQ(s.Guias(), "9953");
  // The planning sheets keep their own order.
  c.Choose(s.p + "cbData", "Solicitação");
  c.Choose(s.p + "cbMODELO", "Planilha de Encaminhamento (Modelo 2 - Agr. Local + Encam.) Retrato");
  // The order chosen before, by guide code, is still in the combo; the model overrides it with
  // type, destination and guide.
  monta();
  EXPECT_TRUE(test::Procura(sql, "ORDER BY E.CD_ENCAM, E.CD_DESTINO, E.ID_GUIA_ENCA$")) << sql;
}

TEST(RelEncaminhamentos, VisibilityRulesAndTheSummary) {
  SessaoGuias s;
  TestClient& c = *s.c;
  const std::string resumo = "Resumo por Tipo e Procedimento";
  // Patient filters that would leave nothing: the summary ignores them.
  s.Sai("edIDADE_DE", "200");
  c.Choose(s.p + "cbSEXO", "Masculino");
  EXPECT_FALSE(c.Visible(s.p + "chFaturadas"));
  c.Choose(s.p + "cbMODELO", resumo);
  EXPECT_FALSE(c.Visible(s.p + "chFaturadas"));
  EXPECT_FALSE(c.Visible(s.p + "pnOrdem"));
  EXPECT_FALSE(c.Visible(s.p + "pnPacienteFiltros"));
  c.Choose(s.p + "cbNatureza", "Solicit. (SADT)");
  EXPECT_TRUE(c.Visible(s.p + "chFaturadas"));
  EXPECT_FALSE(c.Visible(s.p + "chConfirmadas"));  // only the model changes it
  // Choosing the same model again runs its change handler once more, now with the nature set to
  // requests, and that is what brings the box of confirmed ones into view.
  c.Choose(s.p + "cbMODELO", resumo);
  EXPECT_TRUE(c.Visible(s.p + "chConfirmadas"));
  c.Check(s.p + "chConfirmadas", true);
  EXPECT_TRUE(c.Visible(s.p + "pnExecutante"));
  // The executing unit still applies with its panel hidden again.
  s.Sai("edUNID_EXEC", "2");
  c.Check(s.p + "chConfirmadas", false);
  EXPECT_FALSE(c.Visible(s.p + "pnExecutante"));
  // A row of the summary as type, procedure and total: "160:0204030153x1" is one request of that
  // procedure under type 160.
  const auto linhas = [&] {
    return test::LinhasRel(c, *s.f, [](TClientDataSet& d) {
      return d.FieldByName("CD_ENCAM").AsString() + ":" + d.FieldByName("CD_PROCED").AsString() + "x" +
             d.FieldByName("TOTAL").AsString();
    });
  };
  EXPECT_EQ(linhas(), "162:0202020380x1");
  // The hidden panel does not clear its edit, so the unit is emptied on the form itself; left
  // there, it would go on restricting the counts below.
  c.Run([&] { s.f->edUNID_EXEC.SetText({}); });
  // The patient's own filters are ignored by the summary; the patient himself is not.
  c.Choose(s.p + "cbNatureza", "Ambas");
  // The age from 200 and the male sex set at the start are still in the form, yet the five
  // services of the three March guides are counted, and the filter lines show the period alone.
  EXPECT_EQ(linhas(), "160:0204030153x1 160:0202010473x1 160:0202020380x1 162:0202020380x1 161:0202010473x1");
  EXPECT_EQ(s.Linhas(), "Período de 01/03/2019 até 31/03/2019|");
  s.Sai("edPaciente", "6");
  EXPECT_EQ(linhas(), "160:0204030153x1 160:0202010473x1 160:0202020380x1 162:0202020380x1");
  s.Sai("edPaciente", "");
  // Billed requests only: the SADT's date makes the period.
  c.Choose(s.p + "cbNatureza", "Solicit. (SADT)");
  c.Check(s.p + "chFaturadas", true);
  EXPECT_EQ(linhas(), "161:0202010473x1");
  s.Periodo("2019-03-20", "2019-03-24");
  // The SADT of 9952 is dated 25/03, one day past this period. 9953 was requested on 20/03, inside
  // it, but has no SADT and is not counted either.
  EXPECT_EQ(linhas(), "");
  c.Check(s.p + "chFaturadas", false);
  // The subtotals are TOTAL times each value, in the rows printed.
  s.Periodo("2019-03-01", "2019-03-31");
  c.Choose(s.p + "cbNatureza", "Ambas");
  // With 9951 moved to type 162, its first service falls together with that of 9953, giving a row
  // with a total of 2. A total of 1 everywhere could not tell a subtotal from a plain value.
  test::Executa(s.m.dbs.main, "UPDATE ENCAMINHAMENTO SET CD_ENCAM = 162 WHERE ID_GUIA_ENCA = 9951");
  c.Click(s.p + "btnImprimir");
  ASSERT_FALSE(c.HasMessage()) << c.MessageText();
  std::string subtotais;
  c.Run([&] {
    TClientDataSet& d = s.f->cdsRel;
    for (d.First(); !d.Eof(); d.Next())
      subtotais += d.FieldByName("CD_PROCED").AsString() + ":" + d.FieldByName("TOTAL").AsString() + "=" +
                   FormatFloat("0.00", d.FieldByName("SUBTOTAL").AsFloat()) + "/" +
                   FormatFloat("0.00", d.FieldByName("SUBTOTAL_EXAME").AsFloat()) + "/" +
                   FormatFloat("0.00", d.FieldByName("SUBTOTAL_SUS").AsFloat()) + " ";
  });
  // For the row of two, 2 x 10,50 of the service gives 21,00 and 2 x 4,11 of the procedure gives
  // 8,22. The procedure 0202010473 comes twice because 9951 has it under type 162 and 9952 under
  // 161, and the summary groups by type first.
  EXPECT_EQ(subtotais,
            "0204030153:1=9,50/9,50/9,50 0202010473:1=4,00/4,00/1,85 0202020380:2=21,00/21,00/8,22 "
            "0202010473:1=4,00/4,00/1,85 ");
  const std::string pdf = test::TextoUltimaImpressao(c);
  // Both texts go through the same compaction, so the fixture need not keep the PDF's exact
  // layout.
  EXPECT_EQ(test::TextoCompacto(pdf), test::TextoCompacto(test::FixtureRel("rel_guias_resumo.txt"))) << pdf;
}

TEST(RelEncaminhamentos, AGuideOfThreeProceduresAndItsHistory) {
  SessaoGuias s;
  TestClient& c = *s.c;
  c.Choose(s.p + "cbMODELO", "Relação de Lançamentos com Histórico");
  s.Sai("edPaciente", "6");
  EXPECT_EQ(s.Guias(), "9951 9951 9951 9953");
  c.Click(s.p + "btnImprimir");
  ASSERT_FALSE(c.HasMessage()) << c.MessageText();
  const std::string pdf = test::TextoUltimaImpressao(c);
  // The print opens the history for its own use and must leave it closed afterwards.
  EXPECT_FALSE(s.f->cdsHisto.Active());
  EXPECT_EQ(test::TextoCompacto(pdf), test::TextoCompacto(test::FixtureRel("rel_guias_historico.txt"))) << pdf;
  c.Type(s.p + "edDATA_DE", "2018-01-01");
  c.Type(s.p + "edDATA_ATE", "2018-01-31");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Nada a imprimir!");
}

TEST(RelEncaminhamentos, OpenersKeepTheirCodesButTodaysPeriod) {
  SessaoGuias s;
  TestClient& c = *s.c;
  c.CloseForm("frmRel_Encaminhamentos_Solicitacoes");
  // The regulation's "Listagem": period, patient, unit and vacancy type (the
  // referral list's "Imprimir Listagem" gives the status instead).
  c.Run([] {
    // The opener hands its values over by the names of the edits. All of them are taken except the
    // two dates, which stay at the clock's day; March is sent here so that a period wrongly
    // accepted would show.
    AbreTela(TPedidoTela{"", "frmRel_Encaminhamentos_Solicitacoes", 0}
                 .Com("edDATA_DE", Variant("01/03/2019"))
                 .Com("edDATA_ATE", Variant("31/03/2019"))
                 .Com("edPaciente", Variant("6"))
                 .Com("edUNID_SOLIC", Variant("1"))
                 .Com("edTIPO_VAGA", Variant("02"))
                 .Com("edStatus", Variant("2")));
  });
  ASSERT_EQ(c.TopForm(), "frmRel_Encaminhamentos_Solicitacoes");
  c.Run([&] {
    EXPECT_EQ(DateToStr(s.f->edDATA_DE.Date()), "20/04/2019");
    EXPECT_EQ(DateToStr(s.f->edDATA_ATE.Date()), "20/04/2019");
  });
  EXPECT_EQ(c.Text(s.p + "edPaciente"), "6");
  EXPECT_EQ(c.Text(s.p + "edUNID_SOLIC"), "1");
  EXPECT_EQ(c.Text(s.p + "edTIPO_VAGA"), "02");
  EXPECT_EQ(c.Text(s.p + "edStatus"), "2");
  // A code given by the opener fills the edit without the exit check, so the patient's name is not
  // looked up.
  EXPECT_EQ(c.Text(s.p + "lblPACIENTE"), "");
  s.Periodo("2019-03-01", "2019-03-31");
  c.Choose(s.p + "cbNatureza", "Ambas");
  // Only 9953 meets all four codes: patient 6, unit 1, vacancy type 02 and status 2. 9951 shares
  // the patient and the unit but has vacancy 01 and status 1.
  EXPECT_EQ(s.Guias(), "9953");
  // Several statuses: the edit widens, no exit check, the search appends.
  c.Check(s.p + "chMaisStatus", true);
  EXPECT_FALSE(c.Visible(s.p + "lblSTATUS"));
  c.Click(s.p + "btnBusca_Status");
  ASSERT_EQ(c.TopForm(), "frmPesquisa_Simples");
  c.Type("edConteudo", "RESULTADO DISP");
  c.Click("btnPesquisa");
  // Return takes the current row of the search, so the text typed must leave a single status.
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  c.Key("dbgLista", vk::Return);
  // The status found is added after a comma to the "2" given by the opener instead of replacing
  // it.
  EXPECT_EQ(c.Text(s.p + "edStatus"), "2,3");
  s.Sai("edStatus", "2,3,77");
  EXPECT_EQ(test::MensagemRel(c), "");
  // Going back to a single status brings the description label back but does not cut the list
  // typed.
  c.Check(s.p + "chMaisStatus", false);
  EXPECT_TRUE(c.Visible(s.p + "lblSTATUS"));
  EXPECT_EQ(c.Text(s.p + "edStatus"), "2,3,77");
}

TEST(RelEncaminhamentos, EveryKindPrintsItsTitleAndFilterLines) {
  SessaoGuias s;
  TestClient& c = *s.c;
  s.Sai("edPaciente", "6");
  // The titles follow the items of the model combo by position, so a model added or moved there
  // needs the same change here and in the loop's limit of nine.
  const char* const titulos[] = {"Relação de Encaminhamentos e Solicitações", "Relação de Encaminhamentos e Solicitações",
                                 "Relação de Encaminhamentos e Solicitações", "Planilha de Encaminhamentos e Solicitações",
                                 "Relação de Encaminhamentos e Solicitações", "Relação de Encaminhamentos e Solicitações",
                                 "Planilha de Agendamento de Exames",         "Planilha de Agendamento de Consultas",
                                 "Resumo por Tipo e Procedimento Solicitado"};
  for (int k = 0; k < 9; ++k) {
    c.Run([&] {
      // The index is set from code, so the change handler is called by hand to put the form in the
      // state of the new model before the print.
      s.f->cbMODELO.SetItemIndex(k);
      s.f->cbMODELOChange();
    });
    c.Click(s.p + "btnImprimir");
    ASSERT_FALSE(c.HasMessage()) << k << ": " << c.MessageText();
    // Taking the text in each round also closes the viewer, which leaves the report on top for the
    // next click.
    const std::string pdf = test::TextoUltimaImpressao(c);
    EXPECT_TRUE(test::Procura(pdf, titulos[k])) << k << pdf;
    EXPECT_TRUE(test::Procura(pdf, "Paciente: 6 - MARIA DA CONCEIÇÃO SOUZA")) << k << pdf;
    // The kinds do not all print the same columns, so any one of the three texts is enough to show
    // that data rows came out and not just a heading.
    EXPECT_TRUE(test::Procura(pdf, "(9951|HEMOGRAMA COMPLETO|14/05/1975)")) << k << pdf;
  }
}

// A user blocked from consolidated reports lists only his unit's guides; anyone else
// every unit's (a user whose permissions hold no row included).
TEST(RelEncaminhamentos, ABlockedUserListsOnlyTheCurrentUnit) {
  struct Caso {
    const char* nome;
    std::initializer_list<const char*> permissoes;
    const char* guias;
  } casos[] = {
      {"sem linhas", {}, "9951 9951 9951 9952 9953"},
      {"com o relatório",
       {"INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, 'Rel_Guias_Encaminhamento', 'VEL', "
        "'N', 'N', 'N')"},
       "9951 9951 9951 9952 9953"},
      {"bloqueado",
       {"INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, 'Rel_Guias_Encaminhamento', 'VEL', "
        "'N', 'N', 'N')",
        "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, 'Vel_Bloquear_Rel_Consolidado', 'VEL', "
        "'N', 'N', 'N')"},
       "9951 9951 9951 9953"},
  };
  // Each case needs its own session, since the permissions have to be written before the user
  // enters. The second case is the control: the report's own permission row changes nothing, and
  // 9952, of unit 2, drops out only when the blocking row is added.
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    SessaoGuias s(k.permissoes);
    EXPECT_EQ(s.Guias(), k.guias);
  }
}
