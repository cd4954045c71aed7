// The absence-reason register: opened from its menu action, code 0 generated and
// any other kept, the merge of two reasons, insert-only mode closing only after a
// successful save.
#include <gtest/gtest.h>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "platform/ui/actions.h"
#include "frame/u_registro_telas.h"
#include "reception/absences/f_tipo_falta_ficha.h"
#include "support_sessao/sessao.h"

using namespace vel;

TEST(MotivosFalta, ListFilterIsBoundAndContains) {
  // The typed text is expected trimmed and upper-cased, accent included, before it is bound: "
  // não' comp " becomes "NÃO' COMP". The quote stays in the value because it travels as a
  // parameter, while the wildcards live in the statement itself.
  TComandoCadastro q = TfrmTipo_Falta_Ficha::Pesquisa("  não' comp ");
  EXPECT_EQ(q.SQL, "SELECT * FROM FICHAATENDIMENTO_MOTIVO_FALTA WHERE DE_MOTIVO_FALTA LIKE '%' || :DE_MOTIVO_FALTA || '%' ");
  EXPECT_EQ(q.Params.ParamByName("DE_MOTIVO_FALTA").AsString(), "NÃO' COMP");
  // A filter of blanks only drops the whole WHERE instead of searching for an empty text.
  EXPECT_EQ(TfrmTipo_Falta_Ficha::Pesquisa(" ").SQL, "SELECT * FROM FICHAATENDIMENTO_MOTIVO_FALTA");
}

TEST(MotivosFalta, CodeZeroIsGeneratedOthersKeptAndTwoReasonsMerge) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Cad_Motivo_Falta")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmTipo_Falta_Ficha");
  EXPECT_EQ(c->Text("frmTipo_Falta_Ficha"), ".: Cadastro de Motivos para Falta em Atendimento");

  // A typed 0 asks the save for a generated code, while 25 is stored as typed. The expected 8
  // depends on the reasons the test database starts with, so adding reasons there can change it.
  for (auto [codigo, esperado] : {std::pair{"0", "8"}, {"25", "25"}}) {
    c->Click("btnIncluir");
    EXPECT_EQ(c->Text("dbeCD_MOTIVO_FALTA"), "0");
    c->Type("dbeCD_MOTIVO_FALTA", codigo);
    // The first save lacks a description on purpose: the refusal must leave the row in edit with
    // its typed code, since only the description is added before the second save.
    c->Click("btnSalvar");
    EXPECT_EQ(c->MessageText(), "A descrição do motivo é obrigatória!");
    test::FechaMensagens(*c);
    c->Type("dbeDE_MOTIVO_FALTA", std::string("MOTIVO ") + codigo);
    c->Click("btnSalvar");
    EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
    test::FechaMensagens(*c);
    // The row is looked up by its description because the code is what is being tested; that is
    // why each pass writes a different one.
    EXPECT_EQ(
        test::Um(m.dbs,
                 std::string("SELECT CD_MOTIVO_FALTA FROM FICHAATENDIMENTO_MOTIVO_FALTA WHERE DE_MOTIVO_FALTA = 'MOTIVO ") +
                     codigo + "'"),
        esperado);
    // On the second pass the filter already holds "MOTIVO 0", so "MOTIVO 25" does not replace it.
    EXPECT_EQ(c->Text("edNome"), "MOTIVO 0");  // the first save's name went into the empty filter
  }

  // The merge: reason 1 (used by the demo's absences) goes into 2.
  test::Executa(m.dbs.main,
                "UPDATE FICHAATENDIMENTO SET CD_MOTIVO_FALTA = 1 WHERE NFICHA = (SELECT MIN(NFICHA) FROM FICHAATENDIMENTO)");
  // Counted after the update above, which gives reason 1 at least one sheet, and over both
  // reasons, so the final count of reason 2 must equal it: no sheet lost in the merge and none
  // added.
  const std::string usados = test::Um(m.dbs, "SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE CD_MOTIVO_FALTA IN (1, 2)");
  // The filter still holds "MOTIVO 0" from the saves; without clearing it the list would not show
  // the reasons to be merged.
  c->Type("edNome", "");
  c->Click("btnPesquisa");
  ASSERT_GE(c->RowCount("dbgLista"), 3);
  // One selected row is not enough for a merge, and the refusal must come before anything changes.
  c->SelectRows("dbgLista", {0});
  c->Click("btnUnificar");
  EXPECT_NE(c->MessageText().find("você precisa escolher dois registros!"), std::string::npos);
  test::FechaMensagens(*c);
  c->SelectRows("dbgLista", {0, 1});
  // Both rows stay selected while the second becomes the current one; the checks below expect
  // reason 2 to survive and reason 1 to go.
  c->SelectRow("dbgLista", 1);
  // The answer is queued before the click because the question is asked while the click is still
  // running.
  c->AnswerNext(mrYes);
  const size_t antes = c->Messages().size();
  c->Click("btnUnificar");
  ASSERT_GT(c->Messages().size(), antes);
  // The click produces the question and then the success message, and MessageText already shows
  // the latter. The question is therefore taken from the log, at the position the log had reached
  // before the click.
  const std::string pergunta = c->Messages()[antes];
  EXPECT_NE(pergunta.find("1-PACIENTE NÃO COMPARECEU com "), std::string::npos) << pergunta;
  EXPECT_NE(pergunta.find("2-PACIENTE DESISTIU DO ATENDIMENTO com 0 referência(s)"), std::string::npos) << pergunta;
  EXPECT_EQ(c->MessageText(), "Unificação realizada com sucesso!");
  test::FechaMensagens(*c);
  // The merge has two halves: the sheets move to reason 2, and the row of reason 1 is deleted.
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE CD_MOTIVO_FALTA = 2"), usados);
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM FICHAATENDIMENTO_MOTIVO_FALTA WHERE CD_MOTIVO_FALTA = 1"), "0");
}

TEST(MotivosFalta, InsertOnlyClosesOnlyWhenSaved) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] {
    // The Tag is set before ShowModal so that the screen opens in insert-only mode, with its list
    // tab hidden.
    frmTipo_Falta_Ficha().Tag = 10;
    frmTipo_Falta_Ficha().ShowModal();
  });
  ASSERT_EQ(c->TopForm(), "frmTipo_Falta_Ficha");
  // Starts as true so that the check fails if the closure never reads the tab.
  bool lista = true;
  c->Run([&] { lista = frmTipo_Falta_Ficha().tsVisualizar.TabVisible(); });
  EXPECT_FALSE(lista);
  // A code that exists: the database refuses it, the screen stays with the row.
  c->Type("dbeCD_MOTIVO_FALTA", "1");
  c->Type("dbeDE_MOTIVO_FALTA", "REPETIDO");
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  ASSERT_EQ(c->TopForm(), "frmTipo_Falta_Ficha");
  EXPECT_EQ(c->Text("dbeDE_MOTIVO_FALTA"), "REPETIDO");
  // Only the code is changed after the refused save. The description found under code 30 at the
  // end proves that the row being typed survived the database error.
  c->Type("dbeCD_MOTIVO_FALTA", "30");
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  EXPECT_NE(c->TopForm(), "frmTipo_Falta_Ficha");
  EXPECT_EQ(test::Um(m.dbs, "SELECT DE_MOTIVO_FALTA FROM FICHAATENDIMENTO_MOTIVO_FALTA WHERE CD_MOTIVO_FALTA = 30"),
            "REPETIDO");
}

TEST(FaltasPaciente, ListsAPatientsAbsencesAndRefusesLetters) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  const std::string paciente =
      test::Um(m.dbs, "SELECT FIRST 1 NMATRICULA FROM FICHAATENDIMENTO WHERE CD_MOTIVO_FALTA IS NOT NULL");
  // "<nada>" stands for a query without rows; stopping here keeps it from being pasted into the
  // next statement as a patient number.
  ASSERT_NE(paciente, "<nada>");
  const std::string faltas = test::Um(
      m.dbs, "SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE CD_MOTIVO_FALTA IS NOT NULL AND NMATRICULA = " + paciente);
  c->Run([&] { AbreTela(TPedidoTela{"", "frmFaltas_Paciente", 0}.Com("NMATRICULA", StrToInt(paciente))); });
  ASSERT_EQ(c->TopForm(), "frmFaltas_Paciente");
  EXPECT_EQ(std::to_string(c->RowCount("dbgHistorico")), faltas);
  EXPECT_NE(c->Text("dbeNOME"), "");
  c->Type("edPaciente", "12A");
  // Typing alone does not look the patient up; the exit event of the edit does.
  c->Post("edPaciente", "exit", Json::object());
  EXPECT_EQ(c->MessageText(), "Paciente não encontrado!");
  test::FechaMensagens(*c);
  // A patient without absences: an empty list and nothing to print.
  const std::string sem = test::Um(m.dbs,
                                   "SELECT FIRST 1 NMATRICULA FROM CADSOCIAL WHERE NMATRICULA NOT IN "
                                   "(SELECT NMATRICULA FROM FICHAATENDIMENTO WHERE CD_MOTIVO_FALTA IS NOT NULL)");
  // NOT IN returns no row at all when its subquery yields a NULL, so this patient is found only
  // while each sheet with an absence reason has an NMATRICULA.
  c->Type("edPaciente", sem);
  c->Post("edPaciente", "exit", Json::object());
  EXPECT_EQ(c->RowCount("dbgHistorico"), 0);
  c->Click("btnImprimir");
  EXPECT_EQ(c->MessageText(), "Não há nada para imprimir!");
  test::FechaMensagens(*c);
  c->Click("btnCancelar");
  EXPECT_NE(c->TopForm(), "frmFaltas_Paciente");
}
