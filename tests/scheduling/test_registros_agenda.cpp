// The scheduling registers opened from their menu actions: vacancy types (search,
// insert with the counter, the reserved type, Tag 10) and holidays (the empty
// date, the exceptions tab, the delete that takes the exceptions along).
#include <gtest/gtest.h>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/actions.h"
#include "platform/core/clock.h"
#include "scheduling/f_ausencia_profissional.h"
#include "scheduling/f_feriados.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

// Counts rows in the separate log database rather than the main one, so a test can tell that a
// save also left its audit entry. COUNT(*) yields exactly one row, which is why front() can be
// read without a check. Both arguments go into the SQL as they are, so pass plain literals without
// quotes.
int Log(test::Modulo& m, const char* tabela, const char* acao) {
  return std::stoi(test::Coluna(m.dbs.log, std::string("SELECT COUNT(*) FROM LOG WHERE TABELA = '") + tabela +
                                               "' AND ACAO = '" + acao + "'")
                       .front());
}

}  // namespace

// The steps share one session and build on each other: the type inserted first is the one later
// deleted, so they cannot be reordered.
TEST(TiposVaga, SearchInsertReservedTypeAndInsertOnly) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Age_Tipo_Vaga")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmTipo_Vaga");
  EXPECT_EQ(c->Text("frmTipo_Vaga"), ".: Cadastro de Tipos de Vaga de Agendamento");

  // "retorno" finds RETORNO and PRIMEIRO RETORNO.
  c->Type("edNome", "retorno");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 2);
  EXPECT_EQ(c->Cell("dbgLista", 0, "DE_TIPO_VAGA"), "RETORNO");
  EXPECT_EQ(c->Cell("dbgLista", 1, "DE_TIPO_VAGA"), "PRIMEIRO RETORNO");
  EXPECT_EQ(c->Text("lblRegistro"), "1/2");

  // A blank description is refused; a new type takes the counter's next code.
  c->Click("btnIncluir");
  ASSERT_FALSE(c->HasMessage()) << c->MessageText();
  // The insert itself fills this code in; nothing has been typed yet. It turns up again in the
  // stored row below.
  EXPECT_EQ(c->Text("dbeCD_TIPO_ATEND"), "002");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "A descrição do tipo de vaga é obrigatória!");
  test::FechaMensagens(*c);
  // Typed in lower case but looked up as 'ENCAIXE' below: the stored description is upper case.
  // The refused record is still open, so no second btnIncluir is needed.
  c->Type("dbeDE_TIPO_VAGA", "encaixe");
  c->Type("dbeCD_UNIDADE", "2");
  // Typing the unit code alone must bring its name in.
  EXPECT_EQ(c->Text("dbeNOMEFANTASIA"), "ESF VILA NOVA");
  c->Check("dbxFLG_WEB", true);
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  // Joining the columns lets one comparison cover four values: 6 from the counter, 002 from the
  // insert default, 2 as typed, and S for the ticked box.
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT CD_TIPO_VAGA || '|' || CD_TIPO_ATEND || '|' || CD_UNIDADE || '|' || FLG_WEB FROM "
                     "TIPO_VAGA WHERE DE_TIPO_VAGA = 'ENCAIXE'"),
            "6|002|2|S");
  EXPECT_EQ(Log(m, "TIPO_VAGA", "INCLUIU"), 1);

  // Type 1 is refused before any question.
  c->Type("edNome", "");
  // The empty name lifts the "retorno" filter so that type 1 is listed again. The ASSERT on its
  // code guards the delete that follows, which acts on the selected row.
  c->Click("btnPesquisa");
  c->SelectRow("dbgLista", 0);
  ASSERT_EQ(c->Cell("dbgLista", 0, "CD_TIPO_VAGA"), "1");
  c->Click("btnExcluir");
  ASSERT_TRUE(c->HasMessage());
  EXPECT_EQ(c->MessageText(), "Este tipo de vaga é reservado pelo sistema e não pode ser excluído!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM TIPO_VAGA WHERE CD_TIPO_VAGA = 1"), "1");
  // Another type goes after its question.
  c->Type("edNome", "encaixe");
  c->Click("btnPesquisa");
  // The answer has to be queued before the click, because the question comes up while the click is
  // being handled.
  c->AnswerNext(mrYes);
  c->Click("btnExcluir");
  EXPECT_EQ(c->Messages().back(), "Deseja excluir o tipo de vaga ENCAIXE ?");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM TIPO_VAGA WHERE DE_TIPO_VAGA = 'ENCAIXE'"), "0");
  c->Click("btnSair");

  // Tag 10: a failed save keeps the typed row open; a good one closes.
  TResultadoTela r;
  // The result is captured by reference and read only once the form has closed, so r has to live
  // outside the lambda.
  c->Run([&] { r = AbreTela(TPedidoTela{"", "frmTipo_Vaga", 10}); });
  ASSERT_EQ(c->TopForm(), "frmTipo_Vaga");
  // No btnIncluir comes first: with this Tag the form opens on a new row, and the blank
  // description makes the save fail.
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  ASSERT_EQ(c->TopForm(), "frmTipo_Vaga");
  c->Type("dbeDE_TIPO_VAGA", "grupo");
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  EXPECT_NE(c->TopForm(), "frmTipo_Vaga");
  EXPECT_EQ(r.ModalResult, mrOk);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM TIPO_VAGA WHERE DE_TIPO_VAGA = 'GRUPO'"), "1");
}

TEST(Feriados, EmptyDateExceptionsAndDeleteWithTheExceptions) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Age_Feriado")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmFeriados");
  c->Click("btnPesquisa");
  ASSERT_GE(c->RowCount("dbgLista"), 10);
  // Every-year holidays first, newest first.
  EXPECT_EQ(c->Cell("dbgLista", 0, "DT_FERIADO"), "25/12/9999");

  // A new holiday without a date is refused (its placeholder counts as empty).
  c->Click("btnIncluir");
  c->Type("dbeDE_FERIADO", "padroeira");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "A data do feriado é obrigatória!");
  test::FechaMensagens(*c);
  // Save staying enabled shows the refused record is still being edited, so the date can be added
  // without retyping the description.
  EXPECT_TRUE(c->Enabled("btnSalvar"));
  c->Type("dbeDT_FERIADO", "15/08/2031");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT DE_FERIADO FROM FERIADO WHERE DT_FERIADO = '2031-08-15'"), "PADROEIRA");

  // Its exceptions: Insert picks a unit; Down on the last row starts another.
  c->Type("edNome", "padroeira");
  c->Click("btnPesquisa");
  // A single row means the exceptions tab opens for the holiday just created and not for another
  // one.
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  c->Click("btnExcecoes");
  EXPECT_TRUE(c->Enabled("btnSalvar"));
  bool abas = false;
  c->Run([&] {
    abas = frmFeriados().tsExcecoes.TabVisible() && !frmFeriados().tsVisualizar.TabVisible() &&
           !frmFeriados().tsCadastro.TabVisible();
  });
  EXPECT_TRUE(abas);
  bool ok = false;
  // Only the unit is set here. The unit name and the holiday's date must be filled in by the
  // dataset, which ties the exception to its holiday.
  c->Run([&] {
    TClientDataSet& e = dmVel().cdsFerExc;
    e.Append();
    e.FieldByName("CD_UNIDADE").SetAsInteger(1);
    e.Post();
    ok = e.FieldByName("NOMEFANTASIA").AsString() == "UBS CENTRO" && e.FieldByName("DT_FERIADO").AsString() == "15/08/2031";
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(c->RowCount("dbgExcessoes"), 1);
  // Post only reaches the dataset; the exception is stored in the database by btnSalvar further
  // down.
  EXPECT_TRUE(c->Enabled("btnSalvar"));
  c->Key("dbgExcessoes", vk::Down);
  ASSERT_FALSE(c->HasMessage()) << c->MessageText();
  c->Run([&] { ok = dmVel().cdsFerExc.State() == dsInsert; });
  EXPECT_TRUE(ok);
  // Drops the blank row that Down opened, leaving the posted exception as the only one to save.
  c->Key("dbgExcessoes", vk::Delete);
  EXPECT_EQ(c->RowCount("dbgExcessoes"), 1);
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  c->Run([&] { abas = frmFeriados().tsExcecoes.TabVisible(); });
  EXPECT_FALSE(abas);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM FERIADO_EXCESSAO WHERE DT_FERIADO = '2031-08-15'"), "1");
  // The list shows the new count without another search.
  EXPECT_EQ(c->Cell("dbgLista", 0, "EXCESSOES"), "1");
  // Saving the exceptions with no change saves nothing and goes back.
  c->Click("btnExcecoes");
  c->Click("btnSalvar");
  EXPECT_FALSE(c->HasMessage());
  c->Run([&] { abas = frmFeriados().tsExcecoes.TabVisible(); });
  EXPECT_FALSE(abas);

  // Deleting the holiday takes its exceptions in the same save.
  c->AnswerNext(mrYes);
  c->Click("btnExcluir");
  EXPECT_EQ(c->Messages().back(), "Deseja excluir o feriado PADROEIRA ?");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM FERIADO WHERE DT_FERIADO = '2031-08-15'"), "0");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM FERIADO_EXCESSAO WHERE DT_FERIADO = '2031-08-15'"), "0");
  EXPECT_EQ(Log(m, "FERIADO", "EXCLUIU"), 1);

  // The list prints.
  c->Type("edNome", "");
  // The filter still names the deleted holiday, so it is cleared to give the report rows to print.
  c->Click("btnPesquisa");
  c->Click("btnImprimir");
  EXPECT_FALSE(c->HasMessage()) << c->MessageText();
  ASSERT_EQ(c->TopForm(), "frmImpressao");
  c->Click("btnSair");
}

// The clock is fixed before the session opens, since the form takes its default dates from it: 20
// May 2031 gives a range from 01/05/2031 to 20/05/2031.
TEST(Ausencias, DefaultsLimitOfSixtyDaysAndTheBookedQuestion) {
  TestClock relogio(EncodeDate(2031, 5, 20) + EncodeTime(10, 0, 0));
  test::Modulo m;
  // Two blocks on one day, 09:00 to 11:00 and 13:00 to 17:00, each with one booking, leave a free
  // gap from 11:00 to 13:00.
  for (const char* sql :
       {"INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, HR_FIM, QTD_VAGAS, "
        "QTD_AGENDADA) VALUES (2, '0000001', '001', 1, '2031-06-02', '09:00', '11:00', 4, 1)",
        "INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, HR_FIM, QTD_VAGAS, "
        "QTD_AGENDADA) VALUES (2, '0000001', '001', 1, '2031-06-02', '13:00', '17:00', 4, 1)",
        "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, NMATRICULA, DATARETORNO, HORA) "
        "VALUES (9901, 2, '0000001', '001', 1, 3, '2031-06-02', '09:30')",
        "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, NMATRICULA, DATARETORNO, HORA) "
        "VALUES (9902, 2, '0000001', '001', 1, 4, '2031-06-02', '14:00')"})
    test::Executa(m.dbs.main, sql);
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Age_Ausencia_Profissional")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmAusencia_Profissionais");
  EXPECT_EQ(c->Text("edInicioDe"), "01/05/2031");
  EXPECT_EQ(c->Text("edInicioAte"), "20/05/2031");
  EXPECT_EQ(c->Text("edFimDe"), "");

  // Fills in a new absence and presses Save, but leaves the resulting message or question open.
  // The caller must deal with it before the next step.
  auto nova = [&](const char* de, const char* ate, const char* hi, const char* hf) {
    c->Click("btnIncluir");
    c->Type("dbeCD_UNIDADE", "2");
    c->Type("dbeCD_MEDICO", "0000001");
    c->Type("dbeDT_INICIAL", de);
    c->Type("dbeDT_FINAL", ate);
    c->Type("dbeHR_INICIAL", hi);
    c->Type("dbeHR_FINAL", hf);
    c->Choose("dbcFLAG_MOTIVO", "3 - Férias");
    c->Click("btnSalvar");
  };
  // 60 days apart passes, 61 are refused.
  nova("01/03/2031", "01/05/2031", "08:00", "12:00");
  // From 1 March to 1 May is 31 + 30 = 61 days. Moving only the final date to 30 April makes it
  // 60, which is accepted.
  EXPECT_EQ(c->MessageText(), "O período de Ausência do Profissional não pode ser superior à 60 dias!");
  test::FechaMensagens(*c);
  c->Type("dbeDT_FINAL", "30/04/2031");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT ID_AUSENCIA || '|' || FLAG_MOTIVO || '|' || CD_UNIDADE FROM AUSENCIA_PROF WHERE "
                     "DT_FINAL = '2031-04-30'"),
            "5|3 - Férias|2");
  EXPECT_EQ(Log(m, "AUSENCIA_PROF", "INCLUIU"), 1);

  // Hours that meet a block with a booking ask; "Não" stores nothing.
  nova("02/06/2031", "02/06/2031", "08:00", "12:00");
  // 08:00 to 12:00 covers the morning block, which holds the 09:30 booking.
  ASSERT_TRUE(c->HasMessage());
  EXPECT_EQ(c->MessageText(), "Já existem agendamentos de consulta realizados nesse período. Deseja continuar?");
  // Answer replies to a question already on screen, unlike AnswerNext. After "Não" the record
  // stays open, so the next lines change just its hours.
  c->Answer(mrNo);
  EXPECT_FALSE(c->HasMessage());
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM AUSENCIA_PROF WHERE DT_INICIAL = '2031-06-02'"), "0");
  // Hours between the blocks do not ask.
  c->Type("dbeHR_INICIAL", "12:00");
  c->Type("dbeHR_FINAL", "12:45");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM AUSENCIA_PROF WHERE DT_INICIAL = '2031-06-02'"), "1");

  // The list by its filters; the print.
  c->Type("edInicioDe", "01/01/2031");
  c->Type("edInicioAte", "30/06/2031");
  c->Type("edUnidade", "2");
  c->Click("btnPesquisa");
  EXPECT_EQ(c->RowCount("dbgLista"), 2);
  c->Click("btnImprimir");
  EXPECT_FALSE(c->HasMessage()) << c->MessageText();
  EXPECT_EQ(c->TopForm(), "frmImpressao");
}

// Builds the query through a static call, with no session or database, and inspects its text and
// parameters.
TEST(Ausencias, ListFilterBindsEveryValue) {
  TfrmAusencia_Profissionais::TFiltros f;
  f.InicioDe = EncodeDate(2031, 1, 1);
  f.Profissional = "1' OR 1";  // fits CD_MEDICO, a VARCHAR(7)
  f.Unidade = "2 OR 1=1";
  TComandoCadastro q = TfrmAusencia_Profissionais::Pesquisa(f);
  // Filters left unset add no condition, so just the three filled ones appear. The double space
  // before the last AND is part of the text compared.
  EXPECT_NE(q.SQL.find(" WHERE (A.DT_INICIAL >= :INICIO_DE) AND (A.CD_MEDICO = :CD_MEDICO)  AND (A.CD_UNIDADE = "
                       ":CD_UNIDADE) "),
            std::string::npos)
      << q.SQL;
  // The first "OR" in the text must be the start of ORDER, which shows that neither typed value
  // got into the SQL.
  EXPECT_EQ(q.SQL.find("OR"), q.SQL.find("ORDER"));
  EXPECT_EQ(q.Params.ParamByName("CD_MEDICO").AsString(), "1' OR 1");
  // Unit text that is not a whole number is bound as -1, not as its leading 2.
  EXPECT_EQ(q.Params.ParamByName("CD_UNIDADE").AsInteger(), -1);
}
