// The HIPERDIA follow-up: its registers (two-digit codes, a code in use kept) and
// the entry of one sheet (the checks, the checklists mirrored into the sheet's
// rows, one save of the sheet, the patient, the complications, the medicines and
// the exams that stands or falls whole).
#include <gtest/gtest.h>

#include <functional>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/actions.h"
#include "programmes/hiperdia/f_hd_cadastro.h"
#include "programmes/hiperdia/f_hiperdia.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

// Both registers must answer alike, so each pair runs through both functions. Blanks around the
// number are dropped and one digit gets a leading zero (" 7 " gives "07"), while text that is not
// a whole number from 0 to 99 gives the empty string, which is the refusal: "100" and "1,5" both
// end as "".
TEST(Hiperdia, RegisterCodesAreTwoDigitsFrom0To99) {
  const std::pair<const char*, const char*> casos[] = {
      {"5", "05"}, {" 7 ", "07"}, {"0", "00"}, {"99", "99"}, {"07", "07"},
      {"A1", ""},  {"100", ""},   {"-5", ""},  {"", ""},     {"1,5", ""},
  };
  for (auto [texto, codigo] : casos) {
    EXPECT_EQ(TfrmHD_Exames::CodigoNormalizado(texto), codigo) << texto;
    EXPECT_EQ(TfrmHD_Medicamentos::CodigoNormalizado(texto), codigo) << texto;
  }
}

// One session walks through a refused deletion, a refused code, a stored entry and a duplicate.
// Each message has to be closed before the next step, or the later MessageText checks would read
// the old one.
TEST(Hiperdia, RegisterKeepsCodesInUseAndStoresNewOnesInTwoDigits) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { AbreTela({"", "frmHD_Medicamentos", 0}, "Medicamentos"); });
  ASSERT_EQ(c->TopForm(), "frmHD_Medicamentos");
  EXPECT_EQ(c->Text("frmHD_Medicamentos"), ".: Cadastro de Medicamentos (Hiperdia)");
  c->Type("edPesquisa", "losartana");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  // A code that a stored encounter names stays, with the reason.
  c->Click("btnExcluir");
  EXPECT_EQ(c->MessageText(), "Este medicamento está lançado em 1 atendimento(s) e não pode ser excluído!");
  test::FechaMensagens(*c);
  // The refusal is checked in the table as well: '03' is the code of the row the search found.
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM MED_HIPERDIA WHERE CD_MED_HIPERDIA = '03'"), "1");

  c->Click("btnIncluir");
  c->Type("dbeCodigo", "A1");
  // Typing alone is not relied on here: the exit event is posted so that the field's own rule
  // runs, which reports "A1" and empties the field before any save.
  c->Post("dbeCodigo", "exit", Json::object());
  EXPECT_EQ(c->MessageText(), "Código inválido para medicamento!");
  test::FechaMensagens(*c);
  EXPECT_EQ(c->Text("dbeCodigo"), "");
  // A single digit is typed and no exit is posted, yet the row is looked up below as '08', so the
  // padding must have happened by the time of the save. The description also goes in as small
  // letters and is stored in capitals.
  c->Type("dbeCodigo", "8");
  c->Type("dbeDescricao", "anlodipino 5 mg");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs, "SELECT DE_MED_HIPERDIA FROM MED_HIPERDIA WHERE CD_MED_HIPERDIA = '08'"), "ANLODIPINO 5 MG");
  // The log is a database of its own, so it is read through m.dbs.log. The count of 1 shows that
  // the refused "A1" left no trace there.
  EXPECT_EQ(test::Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'MED_HIPERDIA' AND ACAO = 'INCLUIU'").front(),
            "1");
  // The same code again: refused by the database, the entry kept.
  c->Click("btnIncluir");
  c->Type("dbeCodigo", "08");
  c->Type("dbeDescricao", "OUTRO");
  c->Click("btnSalvar");
  // Only the presence of a message is checked, not its wording. The button still enabled
  // afterwards is the sign that the entry was not closed by the failure.
  EXPECT_TRUE(c->HasMessage());
  test::FechaMensagens(*c);
  EXPECT_TRUE(c->Enabled("btnSalvar"));
}

// The unit of the session and a sheet of it with a patient and no HIPERDIA rows.
struct FichaHiperdia {
  // Kept as a number to be passed as a parameter; the other two stay texts, as test::Um returns
  // them, ready to be joined into SQL.
  int unidade = 0;
  std::string nficha, matricula;
};
// Asks the session for its unit, then the database for the highest sheet number of that unit that
// fits, and last for that sheet's patient. If sheets 2, 5 and 7 fit, 7 is taken.
FichaHiperdia FichaSemHiperdia(test::Modulo& m, TestClient& c) {
  FichaHiperdia f;
  c.Run([&] { f.unidade = dm().cdsUA.FieldByName("CD_UNIDADE").AsInteger(); });
  const std::string u = std::to_string(f.unidade);
  // COALESCE matters: a sheet never flagged holds NULL, and NULL <> 'S' is not true in SQL, so
  // without it those sheets would be left out.
  f.nficha =
      test::Um(m.dbs, "SELECT FIRST 1 F.NFICHA FROM FICHAATENDIMENTO F WHERE F.CD_UNIDADE = " + u +
                          " AND F.NMATRICULA IS NOT NULL AND COALESCE(F.FLG_HIPERDIA, 'N') <> 'S' AND NOT EXISTS "
                          "(SELECT 1 FROM MED_FA_HIPERDIA H WHERE H.CD_UNIDADE = F.CD_UNIDADE AND H.NFICHA = F.NFICHA) "
                          "ORDER BY F.NFICHA DESC");
  f.matricula =
      test::Um(m.dbs, "SELECT NMATRICULA FROM FICHAATENDIMENTO WHERE CD_UNIDADE = " + u + " AND NFICHA = " + f.nficha);
  return f;
}

// Opens the entry of one given sheet, by the value 20 and the NFICHA parameter. Opened with 0 and
// no parameter, as in the failed read test, the same form is used through its list and search
// button.
void AbreLancamento(TestClient& c, const FichaHiperdia& f) {
  c.Run([&] {
    TPedidoTela p{"", "frmHiperdia", 20};
    AbreTela(p.Com("NFICHA", Variant(f.nficha)), "Hiperdia");
  });
}

// A list read that fails (a sheet number past the column's range) is told, and the
// rows that come to the list afterwards still load their sheet.
TEST(Hiperdia, AFailedListReadLeavesTheRowsThatFollowLoadingTheirSheet) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  const FichaHiperdia f = FichaSemHiperdia(m, *c);
  c->Run([] { AbreTela({"", "frmHiperdia", 0}, "Hiperdia"); });
  ASSERT_EQ(c->TopForm(), "frmHiperdia");
  c->Type("edNFicha", "99999999999");
  c->Click("btnPesquisa");
  ASSERT_TRUE(c->HasMessage());
  test::FechaMensagens(*c);
  // The rows as the screen's query gives them.
  c->Run([&] {
    // The rows are put straight into the screen's cdsLista without the search button, so the label
    // checked below can change only if the screen still reacts to its list after the failed read.
    dm().cdsGet_Data.OpenSetDataTo(
        "SELECT F.CD_UNIDADE, F.NFICHA, F.DATA, F.HORA, F.NMATRICULA, F.CD_MEDICO, F.FLG_HIPERDIA, C.NOME, "
        "C.DATANASCIMENTO, C.USOMUN, M.NOME AS MEDICO FROM FICHAATENDIMENTO F LEFT JOIN CADSOCIAL C ON C.NMATRICULA = "
        "F.NMATRICULA LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO WHERE F.CD_UNIDADE = :CD_UNIDADE AND "
        "F.NFICHA = :NFICHA",
        std::vector<std::pair<std::string, Variant>>{{"CD_UNIDADE", Variant(f.unidade)}, {"NFICHA", Variant(f.nficha)}},
        frmHiperdia().cdsLista);
  });
  // rfind from position 0 is a test of the beginning only. The blank after the number keeps sheet
  // 12 from being taken for 123.
  EXPECT_EQ(c->Text("lblFicha").rfind("Ficha: " + f.nficha + " ", 0), 0u) << c->Text("lblFicha");
}

TEST(Hiperdia, EntryChecksThenSavesTheSheetPatientAndChecklistsInOneTransaction) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  const FichaHiperdia f = FichaSemHiperdia(m, *c);
  // Every later query is built from this number, so the test stops here when no sheet fits.
  ASSERT_NE(f.nficha, "<nada>");
  const std::string chave = " WHERE CD_UNIDADE = " + std::to_string(f.unidade) + " AND NFICHA = " + f.nficha;
  // The three flags are set to 'F' so that the refusals below do not depend on what the demo's
  // patient holds.
  test::Executa(m.dbs.main,
                "UPDATE CADSOCIAL SET DIABETICO = 'F', INSULINA = 'F', HIPERTENSO = 'F' WHERE NMATRICULA = " + f.matricula);
  AbreLancamento(*c, f);
  ASSERT_EQ(c->TopForm(), "frmHiperdia");
  ASSERT_TRUE(c->Enabled("btnSalvar"));
  // The entry's state: only saving and cancelling.
  EXPECT_TRUE(c->Enabled("btnCancelar"));
  EXPECT_FALSE(c->Enabled("btnLancamentos"));
  EXPECT_FALSE(c->Enabled("btnSair"));
  // The medicine checklist leaves "00" out; the exam one lists every exam.
  EXPECT_EQ(c->RowCount("dbgMedicamentos"), std::stoi(test::Um(m.dbs, "SELECT COUNT(*) - 1 FROM MED_HIPERDIA")));
  EXPECT_EQ(c->RowCount("dbgExames"), std::stoi(test::Um(m.dbs, "SELECT COUNT(*) FROM EXA_HIPERDIA")));
  EXPECT_EQ(c->Text("cbGLICEMIA_TIPO"), "em Jejum");

  // The checks, in their order; a 0 is a value.
  c->Type("dbePRESSAO1", "");
  c->Type("dbePRESSAO2", "0");
  c->Type("dbePESO", "81,5");
  c->Type("dbeESTATURA", "170");
  // Each refusal, then what mends it.
  struct Passo {
    const char* mensagem;
    std::function<void()> corrige;
  };
  // The order of the steps is the order of the checks. The second fix ticks both diabetes boxes on
  // purpose, to bring on the third refusal; the third unticks INSULINA and leaves the patient
  // diabetic and hypertensive. PRESSAO2 stays at "0" throughout and is never refused.
  const Passo passos[] = {
      {"Informe o valor da pressão sistólica!", [&] { c->Type("dbePRESSAO1", "150"); }},
      {"Para participar do Hiperdia o paciente deve ser Diabético e/ou Hipertenso. Verifique!",
       [&] {
         c->Check("dbkINSULINA", true);
         c->Check("dbkDIABETICO", true);
       }},
      {"O paciente só pode ser diabético do tipo 1 ou 2, nunca ambos. Verifique!",
       [&] {
         c->Check("dbkINSULINA", false);
         c->Check("dbkHIPERTENSO", true);
       }},
  };
  for (const Passo& p : passos) {
    c->Click("btnSalvar");
    ASSERT_TRUE(c->HasMessage()) << p.mensagem;
    EXPECT_EQ(c->MessageText(), p.mensagem);
    test::FechaMensagens(*c);
    p.corrige();
  }
  // Three refused saves have written nothing: the flag is still NULL, shown as "-".
  EXPECT_EQ(test::Um(m.dbs, "SELECT COALESCE(FLG_HIPERDIA, '-') FROM FICHAATENDIMENTO" + chave), "-");

  // Doses and an exam typed in the checklists; another row posts the one edited.
  c->Post("dbgMedicamentos", "edit", {{"row", 0}, {"col", 1}, {"text", "2"}});
  c->Post("dbgExames", "edit", {{"row", 0}, {"col", 1}, {"text", "02/12/2026"}});
  c->Post("dbgExames", "edit", {{"row", 0}, {"col", 2}, {"text", "110 MG/DL"}});
  // This exam gets a result but no date, which is stored as not done: "02N-PENDENTE" below is code
  // 02, flag N, no date and the result. The first exam, with a date, gets S.
  c->Post("dbgExames", "edit", {{"row", 1}, {"col", 2}, {"text", "PENDENTE"}});
  c->Choose("cbRISCO_HIPERDIA", "Médio");
  c->Click("btnSalvar");
  EXPECT_FALSE(c->HasMessage()) << c->MessageText();
  EXPECT_FALSE(c->IsShown("frmHiperdia")) << "the embedded screen closes after its save";

  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT FLG_HIPERDIA || '|' || PRESSAO1 || '|' || PRESSAO2 || '|' || GLICEMIA_TIPO "
                     "FROM FICHAATENDIMENTO" +
                         chave),
            "S|150|0|J");
  // Read as T, F, T and then RM: diabetic, no insulin, hypertensive, and the code stored for the
  // risk "Médio".
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT DIABETICO || INSULINA || HIPERTENSO || RISCO_HIPERDIA FROM CADSOCIAL "
                     "WHERE NMATRICULA = " +
                         f.matricula),
            "TFTRM");
  // No box ticked: no complications' row.
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM FICHAATENDIMENTO_HIPERDIA" + chave), "0");
  // Only the medicine given a dose has a row; those left untouched on the checklist are not
  // stored.
  EXPECT_EQ(test::Coluna(m.dbs.main, "SELECT CD_MED_HIPERDIA || '=' || CAST(DOSE_DIARIA AS INTEGER) FROM MED_FA_HIPERDIA" +
                                         chave + " ORDER BY 1"),
            (std::vector<std::string>{"01=2"}));
  EXPECT_EQ(test::Coluna(m.dbs.main,
                         "SELECT CD_EXA_HIPERDIA || FLG_REALIZOU || COALESCE(DT_REALIZOU, '-') || "
                         "RESULTADO FROM EXA_FA_HIPERDIA" +
                             chave + " ORDER BY 1"),
            (std::vector<std::string>{"01S2026-12-02110 MG/DL", "02N-PENDENTE"}));
  // One medicine and two exams make the three log rows.
  EXPECT_EQ(
      test::Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA IN ('MED_FA_HIPERDIA', 'EXA_FA_HIPERDIA')").front(),
      "3");

  // Opened again: the stored values are on the checklists; a dose set back to 0
  // keeps its row.
  AbreLancamento(*c, f);
  ASSERT_EQ(c->TopForm(), "frmHiperdia");
  EXPECT_EQ(c->Cell("dbgMedicamentos", 0, "DOSE"), "2");
  EXPECT_EQ(c->Cell("dbgExames", 1, "RESULTADO"), "PENDENTE");
  // A 0 here differs from a dose never typed: the row already exists, so it is updated to 0 and
  // not removed. The box ticked next creates the complications' row that the first save did
  // without.
  c->Post("dbgMedicamentos", "edit", {{"row", 0}, {"col", 1}, {"text", "0"}});
  c->Check("dbkFLG_AVC", true);
  c->Click("btnSalvar");
  EXPECT_FALSE(c->HasMessage()) << c->MessageText();
  EXPECT_EQ(
      test::Um(m.dbs, "SELECT CAST(DOSE_DIARIA AS INTEGER) FROM MED_FA_HIPERDIA" + chave + " AND CD_MED_HIPERDIA = '01'"),
      "0");
  EXPECT_EQ(test::Um(m.dbs, "SELECT FLG_AVC FROM FICHAATENDIMENTO_HIPERDIA" + chave), "T");
}

// Fills something for each table the save writes, makes one exam row impossible to store, and
// checks that no table kept its part. The same entry is then saved without retyping, so the failed
// save must also leave the screen's pending changes intact.
TEST(Hiperdia, AFailureInTheLastRowsLeavesEverythingAsItWasAndTheEntryOpen) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  const FichaHiperdia f = FichaSemHiperdia(m, *c);
  const std::string chave = " WHERE CD_UNIDADE = " + std::to_string(f.unidade) + " AND NFICHA = " + f.nficha;
  const std::string paciente = "SELECT COALESCE(HIPERTENSO, '-') FROM CADSOCIAL WHERE NMATRICULA = " + f.matricula;
  // Starting from 'F' makes the two outcomes distinct: still 'F' after the failed save, 'T' after
  // the good one.
  test::Executa(m.dbs.main, "UPDATE CADSOCIAL SET HIPERTENSO = 'F' WHERE NMATRICULA = " + f.matricula);
  AbreLancamento(*c, f);
  ASSERT_EQ(c->TopForm(), "frmHiperdia");
  c->Type("dbePRESSAO1", "140");
  c->Type("dbePRESSAO2", "90");
  c->Type("dbePESO", "70");
  c->Type("dbeESTATURA", "160");
  c->Check("dbkHIPERTENSO", true);
  c->Check("dbkFLG_ANGINA", true);
  c->Post("dbgMedicamentos", "edit", {{"row", 0}, {"col", 1}, {"text", "1"}});
  // The last exam leaves the register while the entry is open: its row is refused.
  const int ultimo = c->RowCount("dbgExames") - 1;
  // The row edited is the last of the checklist and the code removed is the highest, so the
  // checklist has to be in code order for the two to be the same exam.
  const std::string codigo = test::Um(m.dbs, "SELECT MAX(CD_EXA_HIPERDIA) FROM EXA_HIPERDIA");
  c->Post("dbgExames", "edit", {{"row", ultimo}, {"col", 2}, {"text", "NORMAL"}});
  // Deleted directly in the database, so the open checklist still shows the exam and the refusal
  // comes only at the save.
  test::Executa(m.dbs.main, "DELETE FROM EXA_HIPERDIA WHERE CD_EXA_HIPERDIA = '" + codigo + "'");
  c->Click("btnSalvar");
  EXPECT_TRUE(c->HasMessage());
  test::FechaMensagens(*c);
  EXPECT_TRUE(c->IsShown("frmHiperdia")) << "a failed save keeps the embedded entry open";
  EXPECT_TRUE(c->Enabled("btnSalvar"));
  // The sheet, the patient and the three detail tables are each read back, since a save split into
  // several transactions could leave just one of them changed.
  EXPECT_EQ(test::Um(m.dbs, "SELECT COALESCE(FLG_HIPERDIA, '-') FROM FICHAATENDIMENTO" + chave), "-");
  EXPECT_EQ(test::Um(m.dbs, paciente), "F");
  for (const char* t : {"FICHAATENDIMENTO_HIPERDIA", "MED_FA_HIPERDIA", "EXA_FA_HIPERDIA"})
    EXPECT_EQ(test::Um(m.dbs, std::string("SELECT COUNT(*) FROM ") + t + chave), "0") << t;
  // The exam back in the register: the same entry saves.
  test::Executa(m.dbs.main, "INSERT INTO EXA_HIPERDIA (CD_EXA_HIPERDIA, DE_EXA_HIPERDIA) VALUES ('" + codigo + "', 'X')");
  c->Click("btnSalvar");
  EXPECT_FALSE(c->HasMessage()) << c->MessageText();
  EXPECT_EQ(test::Um(m.dbs, paciente), "T");
  // A single row, for the one exam that was edited: the failed attempt has left no duplicate
  // behind.
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM EXA_FA_HIPERDIA" + chave), "1");
  EXPECT_EQ(test::Um(m.dbs, "SELECT FLG_ANGINA FROM FICHAATENDIMENTO_HIPERDIA" + chave), "T");
}

}  // namespace
