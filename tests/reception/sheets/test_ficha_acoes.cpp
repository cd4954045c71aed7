// The sheet register's actions on a listed sheet (delete with everything that hangs
// from it, absences through the absence screen), the absence screen itself (under the
// demo's posting check too) and the labels by sheet, through the test client on the
// real database.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/session.h"
#include "reception/sheets/f_rel_etiqueta_ficha.h"
#include "reception/sheets/sessao_fichas.h"
#include "reports/framework/f_impressao.h"

using namespace vel;
using test::SessaoFichas;
using test::Um;

namespace {

// Sheet 4 of the family-health unit (open, from an appointment, followed by sheet 7)
// with one row of every kind that hangs from a sheet.
std::vector<std::string> FichaComDependentes(std::vector<std::string> mais = {}) {
  // The links run both ways: appointment 9001 names sheet 4 and the sheet names the appointment,
  // so the appointment is inserted before the update that points to it. The customised row uses
  // UPDATE OR INSERT so that it works whether or not the sheet already has one. The first
  // statement grants the right to delete.
  std::vector<std::string> v = {
      "UPDATE PERMISSAO SET INC = 'S', ALT = 'S', EXC = 'S' WHERE CODIGO = 2 AND OPCAO = 'Ate_Ficha_Atendimento'",
      "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CID) VALUES (2, 4, 'I10')",
      "INSERT INTO PROCEDESUS (CD_UNIDADE, NFICHA, CD_PROCED) VALUES (2, 4, '0301010064')",
      "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (2, 4, 9001, '0301010064')",
      "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (2, 4, 'I10')",
      "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, NFICHA) "
      "VALUES (2, 9001, '2025-03-11', 6, '0301010064', 1, 4)",
      "INSERT INTO FICHAACOMP (CD_FICHAACOMP, CD_UNIDADE, NFICHA, NM_ACOMPANHANTE) VALUES (9001, 2, 4, 'JOSÉ CARLOS')",
      "INSERT INTO CIAPFICHA (CD_UNIDADE, NFICHA, CD_CIAP) VALUES (2, 4, 2)",
      "UPDATE OR INSERT INTO FICHAATENDIMENTO_CUSTOMIZADO (CD_UNIDADE, NFICHA, CTM_FUMANTE) VALUES (2, 4, 'N') "
      "MATCHING (CD_UNIDADE, NFICHA)",
      "INSERT INTO CHAMADAS (CD_CHAMADA, CD_UNIDADE, NFICHA, SENHA) VALUES (9001, 2, 4, 12)",
      "INSERT INTO MED_FA_HIPERDIA (CD_UNIDADE, NFICHA, CD_MED_HIPERDIA, DOSE_DIARIA) VALUES (2, 4, '01', 2)",
      "INSERT INTO EXA_FA_HIPERDIA (CD_UNIDADE, NFICHA, CD_EXA_HIPERDIA, FLG_REALIZOU) VALUES (2, 4, '01', 'N')",
      "INSERT INTO FICHAATENDIMENTO_HIPERDIA (CD_UNIDADE, NFICHA, FLG_AVC) VALUES (2, 4, 'T')",
      "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, DATARETORNO, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, NFICHA, FLG_REALIZOU) "
      "VALUES (9001, 2, '2025-03-11', '08:00', 6, '0000001', '001', 4, 'S')",
      "UPDATE FICHAATENDIMENTO SET AGENDA = 9001 WHERE CD_UNIDADE = 2 AND NFICHA = 4",
      "UPDATE FICHAATENDIMENTO SET NFICHA_ANTERIOR = 4 WHERE CD_UNIDADE = 2 AND NFICHA = 7",
  };
  // Extra statements run after the rows exist, so they can alter them or put triggers on their
  // tables.
  v.insert(v.end(), mais.begin(), mais.end());
  return v;
}

// The tables a delete must empty for sheet 4, ending with the sheet itself. AGENDA is left out
// because the appointment outlives the sheet and is merely released. A new dependent table belongs
// both here and in FichaComDependentes.
constexpr const char* kDependentes[] = {"FICHAATENDIMENTO_ESUS",
                                        "PROCEDESUS",
                                        "PROCEDFICHA",
                                        "CIDFICHA",
                                        "PRODUCAO",
                                        "FICHAACOMP",
                                        "CIAPFICHA",
                                        "FICHAATENDIMENTO_CUSTOMIZADO",
                                        "CHAMADAS",
                                        "MED_FA_HIPERDIA",
                                        "EXA_FA_HIPERDIA",
                                        "FICHAATENDIMENTO_HIPERDIA",
                                        "FICHAATENDIMENTO"};

// Adds up the rows of sheet 4 over those tables. Zero proves that nothing is left; an unchanged
// total shows that a refused or failed delete kept the rows.
int Restam(SessaoFichas& s) {
  int n = 0;
  for (const char* t : kDependentes)
    n += s.Conta(std::string("SELECT COUNT(*) FROM ") + t + " WHERE CD_UNIDADE = 2 AND NFICHA = 4");
  return n;
}

// Runs a shell command and returns its standard output. The exit status is dropped, and a pipe
// that cannot be opened gives an empty string, so a tool that is missing shows up as a failed text
// search in the test.
std::string Comando(const std::string& cmd) {
  // The deleter closes the pipe on leaving the function; it is not called for a null pointer.
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
  std::string out;
  char buf[4096];
  size_t n;
  while (p && (n = fread(buf, 1, sizeof buf, p.get())) > 0) out.append(buf, n);
  return out;
}

}  // namespace

TEST(FichaAcoes, DeleteTakesTheSheetAndEverythingItHoldsInOneTransaction) {
  SessaoFichas s(FichaComDependentes());
  TestClient& c = *s.c;
  const int antes = Restam(s);
  // One row per table makes 13. The comparison is "at least" because the demo data may hold
  // further rows for the sheet.
  ASSERT_GE(antes, 13);
  s.AbreTela();
  s.Lista(4);
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  // No on the first question keeps it; the second asks because it has procedures.
  c.AnswerNext(mrNo);
  c.Click("btnExcluir");
  EXPECT_EQ(Restam(s), antes);
  // Two answers are queued before the click, in the order of the questions: the deletion itself,
  // then the warning about the post-consultation.
  c.AnswerNext(mrYes);
  c.AnswerNext(mrYes);
  c.Click("btnExcluir");
  // Both boxes are already answered here; Messages still holds their texts, and the last one is
  // the second question.
  EXPECT_EQ(c.Messages().back(), "Já foi lançada a pós consulta para essa ficha de atendimento!\nDeseja realmente excluir?");
  EXPECT_EQ(Restam(s), 0);
  // The following sheet survives with its link cleared. COALESCE turns the null into a 0 that can
  // be compared.
  EXPECT_EQ(
      Um(s.m.dbs.main, "SELECT COALESCE(NFICHA_ANTERIOR, 0) FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 7"),
      "0");
  // Both columns are null again, hence "0-": the appointment stays in the agenda, no longer tied
  // to a sheet or marked as done.
  EXPECT_EQ(Um(s.m.dbs.main, "SELECT COALESCE(NFICHA, 0) || COALESCE(FLG_REALIZOU, '-') FROM AGENDA WHERE CD_AGENDA = 9001"),
            "0-");
  EXPECT_EQ(c.RowCount("dbgLista"), 0);
  // A concluded sheet is never deleted.
  s.Lista(1);
  // No answer is queued: the refusal comes as a message instead of the confirmation question.
  c.Click("btnExcluir");
  EXPECT_EQ(s.Msg(), "Essa ficha de atendimento já foi Concluída e não pode ser excluída!");
  EXPECT_EQ(s.Conta("SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 1"), 1);
}

TEST(FichaAcoes, AFailedDeleteLeavesEverythingAsItWas) {
  // The trigger lets other sheets go and raises an exception when the row of sheet 4 is deleted.
  // Whatever the delete had already removed or unlinked by then has to be rolled back with it.
  SessaoFichas s(FichaComDependentes({"CREATE EXCEPTION FICHA_PRESA 'Ficha presa ao faturamento'",
                                      "CREATE TRIGGER FICHA_PRESA FOR FICHAATENDIMENTO BEFORE DELETE AS BEGIN "
                                      "IF (OLD.NFICHA = 4) THEN EXCEPTION FICHA_PRESA; END"}));
  TestClient& c = *s.c;
  const int antes = Restam(s);
  s.AbreTela();
  s.Lista(4);
  c.AnswerNext(mrYes);
  c.AnswerNext(mrYes);
  c.Click("btnExcluir");
  // Called to close the error box; its text is not checked.
  s.Msg();
  EXPECT_EQ(Restam(s), antes);
  // The links are compared as well as the row total, because Restam does not see a cleared column
  // in sheet 7 or in the agenda.
  EXPECT_EQ(Um(s.m.dbs.main, "SELECT NFICHA_ANTERIOR FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 7"), "4");
  EXPECT_EQ(Um(s.m.dbs.main, "SELECT NFICHA || FLG_REALIZOU FROM AGENDA WHERE CD_AGENDA = 9001"), "4S");
  // The screen shows the sheet as the database keeps it.
  EXPECT_EQ(c.Text("dbeNFICHA"), "4");
}

TEST(FichaAcoes, AbsenceSavedWithTheAppointmentByTheSwitchAndBothUndoPaths) {
  // The switch decides what happens to the appointment of an absent patient, so the whole path
  // runs once with each value on a fresh database.
  for (const char* exclui : {"S", "N"}) {
    // Sheet 4 gets appointment 9002, for the switch to act on. Sheet 7 gets production 9002 and a
    // reason for absence, for the undo from the detail.
    SessaoFichas s(
        {std::string("UPDATE DADOSMUNICIPIOS SET FLG_EXCLUIR_AGENDA_FALTA_FICHA = '") + exclui + "'",
         // The sheets' screen, and the absences' with every right.
         "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) "
         "VALUES (2, 'Ate_Ficha_Atendimento', 'VEL', 'S', 'S', 'N')",
         "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Ate_Faltas', 'VEL', 'S', 'S', 'S')",
         "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, DATARETORNO, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, NFICHA, "
         "FLG_REALIZOU) VALUES (9002, 2, '2025-03-11', '08:00', 6, '0000001', '001', 4, 'S')",
         "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, NFICHA) "
         "VALUES (2, 9002, '2025-03-12', 14, '0301010064', 1, 7)",
         "UPDATE FICHAATENDIMENTO SET CD_MOTIVO_FALTA = 2 WHERE CD_UNIDADE = 2 AND NFICHA = 7"});
    TestClient& c = *s.c;
    // From the register, for one sheet: it opens in edit and closes after saving.
    s.AbreTela();
    s.Lista(4);
    c.Click("btnFalta");
    ASSERT_EQ(c.TopForm(), "frmFalta_Ficha") << exclui;
    EXPECT_EQ(c.Text("frmFalta_Ficha"), ".: Pacientes Faltosos");
    // Saving without a reason is refused and leaves the screen open, so the same form is then
    // filled in and saved.
    c.Click("frmFalta_Ficha.btnSalvar");
    EXPECT_EQ(s.Msg(), "Informe o motivo da falta!");
    c.Choose("dblCD_MOTIVO_FALTA", "PACIENTE NÃO COMPARECEU");
    c.Type("dbmCONDUTA", "Não atendeu ao telefone.");
    c.Click("frmFalta_Ficha.btnSalvar");
    EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
    EXPECT_EQ(c.TopForm(), "frmFicha_Atendimento");
    EXPECT_EQ(Um(s.m.dbs.main, "SELECT CD_MOTIVO_FALTA FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 4"), "1");
    // The register's grid shows the new reason without being listed again by the test.
    EXPECT_EQ(c.Cell("dbgLista", 0, "DE_MOTIVO_FALTA"), "PACIENTE NÃO COMPARECEU");
    const std::string agenda = Um(s.m.dbs.main, "SELECT FLG_REALIZOU FROM AGENDA WHERE CD_AGENDA = 9002");
    // With 'S' the appointment row is gone and Um answers "<nenhum>"; with 'N' it remains, with
    // FLG_REALIZOU changed from 'S' to 'N'.
    EXPECT_EQ(agenda, std::string(exclui) == "S" ? "<nenhum>" : "N") << exclui;
    c.CloseForm("frmFicha_Atendimento");

    // From the menu: yesterday's and today's absences.
    s.AbreTela("Ate_Faltas");
    ASSERT_EQ(c.TopForm(), "frmFalta_Ficha");
    // The clock stands at 12/03/2025, so the period starts the day before.
    EXPECT_EQ(c.Text("edData1"), "11/03/2025");
    ASSERT_EQ(c.RowCount("dbgLista"), 3);  // sheets 4 and 5 of the 11th, 7 of the 12th
    // Oldest day first, each day's highest number on top.
    EXPECT_EQ(c.Cell("dbgLista", 0, "NFICHA"), "5");
    EXPECT_EQ(c.Cell("dbgLista", 1, "NFICHA"), "4");
    // "Estornar" answered No changes nothing.
    const char* faltas = "SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE CD_MOTIVO_FALTA IS NOT NULL AND CD_UNIDADE = 2";
    // Counts the absences of the whole unit, so that a No which cleared some other sheet would
    // show too.
    const auto antes = s.Conta(faltas);
    // Row 1 is sheet 4, as checked just above.
    c.SelectRow("dbgLista", 1);
    c.AnswerNext(mrNo);
    c.Click("btnExcluir");
    EXPECT_EQ(s.Conta(faltas), antes);
    EXPECT_EQ(Um(s.m.dbs.main, "SELECT CD_MOTIVO_FALTA FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 4"), "1");
    c.AnswerNext(mrYes);
    c.Click("btnExcluir");
    // Yes clears the reason and keeps the sheet: the query still finds its row, with a null read
    // as 0.
    EXPECT_EQ(
        Um(s.m.dbs.main, "SELECT COALESCE(CD_MOTIVO_FALTA, 0) FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 4"),
        "0");
    // Undo from the detail: sheet 7 keeps its post-consultation mark, as its production stays.
    int linha = -1;
    // The position of sheet 7 is looked up again because the undo took sheet 4 off the absences.
    for (int i = 0; i < c.RowCount("dbgLista"); ++i)
      if (c.Cell("dbgLista", i, "NFICHA") == "7") linha = i;
    ASSERT_GE(linha, 0);
    c.SelectRow("dbgLista", linha);
    c.Click("btnAlterar");
    ASSERT_TRUE(c.Visible("btnDesfazer"));
    c.AnswerNext(mrYes);
    c.Click("btnDesfazer");
    EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
    // "0S" joins the two columns: the reason is null again while POSCONSULTA remains 'S', because
    // production 9002 still belongs to the sheet.
    EXPECT_EQ(Um(s.m.dbs.main,
                 "SELECT COALESCE(CD_MOTIVO_FALTA, 0) || POSCONSULTA FROM FICHAATENDIMENTO "
                 "WHERE CD_UNIDADE = 2 AND NFICHA = 7"),
              "0S");
  }
}

TEST(FichaAcoes, LabelsOnePerExistingSheetOfTheRange) {
  // The evolution rows of sheet 5 go before the sheet they refer to. This leaves a hole inside the
  // range printed below.
  SessaoFichas s({"DELETE FROM FICHAATENDIMENTO_EVOLUCAO WHERE CD_UNIDADE = 2 AND NFICHA = 5",
                  "DELETE FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 5"});
  TestClient& c = *s.c;
  c.Run([] { AbreTela({"Rel_Atend_Etiqueta", "frmRel_Etiqueta_Ficha", 0}); });
  ASSERT_EQ(c.TopForm(), "frmRel_Etiqueta_Ficha");
  EXPECT_EQ(c.Text("frmRel_Etiqueta_Ficha"), ".: Emissão de Etiquetas por Ficha de Atendimento");
  c.Click("btnImprimir");
  EXPECT_EQ(s.Msg(), "Informe o código inicial!");
  c.Type("edFichaDe", "5");
  s.Sai("edFichaDe");
  // The number is checked on leaving the field, before any printing; sheet 5 was deleted above.
  EXPECT_EQ(s.Msg(), "Ficha não encontrada!");
  c.Type("edFichaDe", "3");
  s.Sai("edFichaDe");
  EXPECT_EQ(c.Text("deFichaDe"), Um(s.m.dbs.main, "SELECT NOME FROM CADSOCIAL WHERE NMATRICULA = 3"));
  c.Click("btnImprimir");
  EXPECT_EQ(s.Msg(), "Informe o código final!");
  // A range from 3 to 2 holds no sheet, so it ends in the message about missing data.
  c.Type("edFichaAte", "2");
  c.Click("btnImprimir");
  EXPECT_EQ(s.Msg(), "Não há dados para impressão!");
  // 3 to 7 without the deleted 5: four labels of 100 x 50 mm.
  c.Type("edFichaAte", "7");
  c.Click("btnImprimir");
  ASSERT_EQ(c.TopForm(), "frmImpressao");
  std::string arquivo;
  // The search runs inside Run, where Session::Current is this client's session. It takes the file
  // of the visible print form, as hidden ones may remain among the components.
  c.Run([&] {
    for (TComponent* x : Session::Current().Root().Components())
      if (auto* f = dynamic_cast<TfrmImpressao*>(x); f && f->Visible()) arquivo = f->Arquivo;
  });
  ASSERT_FALSE(arquivo.empty());
  const std::string info = Comando("pdfinfo '" + arquivo + "'");
  // Sheets 3, 4, 6 and 7 give one page each.
  EXPECT_NE(info.find("Pages:           4\n"), std::string::npos) << info;
  // PDF sizes are in points, 72 to the inch: 100 / 25.4 * 72 = 283.465 and 50 / 25.4 * 72 =
  // 141.732.
  EXPECT_NE(info.find("283.465 x 141.732 pts"), std::string::npos) << info;
  const std::string texto = Comando("pdftotext -layout '" + arquivo + "' - 2>/dev/null");
  EXPECT_NE(texto.find("Ficha: 3"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("Ficha: 5"), std::string::npos);
  c.Click("frmImpressao.btnSair");
  // "Direto na Impressora" is kept per user.
  c.Check("chDireto", true);
  // Closing and opening again makes the box load its stored value instead of showing what is still
  // on the form.
  c.CloseForm("frmRel_Etiqueta_Ficha");
  c.Run([] { AbreTela({"Rel_Atend_Etiqueta", "frmRel_Etiqueta_Ficha", 0}); });
  EXPECT_TRUE(c.Checked("chDireto"));
}

TEST(FichaAcoes, AbsenceListAndPatientHistoryPrintWithTheirBuiltInLayouts) {
  // RDB$DATABASE is Firebird's one-row system table, so this inserts a single right, and nothing
  // when the user already has it.
  SessaoFichas s(
      {"INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) "
       "SELECT 2, 'Ate_Faltas', 'VEL', 'S', 'S', 'S' FROM RDB$DATABASE WHERE NOT EXISTS "
       "(SELECT 1 FROM PERMISSAO WHERE CODIGO = 2 AND OPCAO = 'Ate_Faltas')"});
  TestClient& c = *s.c;
  // Text of the report on display, or an empty string when no print form is visible, which makes
  // the searches below fail with a clear cause.
  auto pdf = [&] {
    std::string arquivo;
    c.Run([&] {
      for (TComponent* x : Session::Current().Root().Components())
        if (auto* f = dynamic_cast<TfrmImpressao*>(x); f && f->Visible()) arquivo = f->Arquivo;
    });
    return arquivo.empty() ? std::string() : Comando("pdftotext -layout '" + arquivo + "' - 2>/dev/null");
  };
  s.AbreTela("Ate_Faltas");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);  // sheet 5 of the 11th
  c.Click("btnImprimir");
  ASSERT_EQ(c.TopForm(), "frmImpressao");
  std::string texto = pdf();
  EXPECT_NE(texto.find("Pacientes Faltosos"), std::string::npos) << texto;
  EXPECT_NE(texto.find("PACIENTE NÃO COMPARECEU"), std::string::npos) << texto;
  // Closed before the second report, so that pdf finds one visible print form and not the earlier
  // file.
  c.Click("frmImpressao.btnSair");
  c.CloseForm("frmFalta_Ficha");
  // The attendances of patient 1 across the municipality.
  c.Run([] {
    TPedidoTela p{"", "frmFichas_Paciente", 0};
    AbreTela(p.Com("NMATRICULA", Variant(1)));
  });
  ASSERT_EQ(c.TopForm(), "frmFichas_Paciente");
  // At least two rows, so the history is printed from a list and not from a single attendance.
  ASSERT_GE(c.RowCount("dbgFichas"), 2);
  c.Click("frmFichas_Paciente.btnImprimir");
  ASSERT_EQ(c.TopForm(), "frmImpressao");
  texto = pdf();
  EXPECT_NE(texto.find("Histórico de Atendimentos por paciente"), std::string::npos) << texto;
  EXPECT_NE(texto.find("JOÃO BATISTA DOS SANTOS"), std::string::npos) << texto;
  c.Click("frmImpressao.btnSair");
  // A patient number that is not one.
  c.Type("frmFichas_Paciente.edPaciente", "99999");
  // The patient number is validated on leaving the field, with the screen still open from the
  // printing.
  s.Sai("frmFichas_Paciente.edPaciente");
  EXPECT_EQ(s.Msg(), "Número de matrícula inválido!");
}

TEST(FichaAcoes, AStoredLabelLayoutSeesEachSheetsCompanions) {
  SessaoFichas s;
  TestClient& c = *s.c;
  // Stored as the default layout of origin FICETQ, so printing uses it without being asked for it.
  // The layout takes the sheet number from the main pipeline and the companion's name from Acomp.
  // The JSON sits inside an SQL string, so a single quote added to it would have to be doubled.
  test::Executa(s.m.dbs.main,
                "INSERT INTO RELATORIO (NOME, DESCRICAO, ORIGEM, FLG_PADRAO, LAYOUT) VALUES ('ETIQUETA ACOMP', "
                "'Etiqueta Ficha', 'FICETQ', 'S', '"
                R"({"format": "velantrio-report", "version": 1, "name": "repEtiqueta", "title": "Etiqueta",
  "page": {"paper": "Custom", "width": 100, "height": 50, "margins": 3}, "pipeline": "ppRel",
  "bands": {"detail": {"height": 44, "items": [
    {"type": "text", "field": "NFICHA", "x": 0, "y": 0, "width": 20, "height": 5},
    {"type": "text", "pipeline": "Acomp", "field": "NM_ACOMPANHANTE", "x": 0, "y": 8, "width": 90, "height": 5}]}}})"
                "')");
  c.Run([] { AbreTela({"Rel_Atend_Etiqueta", "frmRel_Etiqueta_Ficha", 0}); });
  c.Type("edFichaDe", "3");
  c.Type("edFichaAte", "4");
  c.Click("btnImprimir");
  ASSERT_EQ(c.TopForm(), "frmImpressao");
  std::string arquivo;
  c.Run([&] {
    for (TComponent* x : Session::Current().Root().Components())
      if (auto* f = dynamic_cast<TfrmImpressao*>(x); f && f->Visible()) arquivo = f->Arquivo;
  });
  // Each page is extracted alone, since text from the whole file would not tell which label a name
  // is on.
  const std::string primeira = Comando("pdftotext -f 1 -l 1 '" + arquivo + "' - 2>/dev/null");
  const std::string segunda = Comando("pdftotext -f 2 -l 2 '" + arquivo + "' - 2>/dev/null");
  EXPECT_NE(primeira.find("JULIANA PEREIRA DOS SANTOS"), std::string::npos) << primeira;
  // Page 1 is sheet 3 with its companion. The name must not be carried over to sheet 4: the
  // companions have to be read again for each label.
  EXPECT_EQ(segunda.find("JULIANA"), std::string::npos) << segunda;
  EXPECT_NE(segunda.find("4"), std::string::npos) << segunda;
}

// The absence of a demo sheet under the demo's posting check, recorded by the eye
// clinic's ophthalmologist (user 37, with his grants): his eye sheet of today takes it;
// sheet 8156, kept with a professional without a register, is refused, stays as it was
// and the screen open.
TEST(FichaAcoes, TheAbsenceOfADemoSheetFollowsItsProfessionalsPosting) {
  // Works on the module directly, because SessaoFichas would not open the session as user 37. The
  // assertion below makes sure the posting check is on; without it the refusal of sheet 8156 would
  // prove nothing.
  test::Modulo m;
  ASSERT_EQ(Um(m.dbs.main, "SELECT FLG_VALIDAR_LOTACAO FROM DADOSMUNICIPIOS"), "S");
  auto c = m.Abre(37);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  ASSERT_EQ(c->TopForm(), "frmEscolhe_Unidade");
  // This user is asked for a unit before the main screen. The row is found by its code, as both
  // sheets of the cases belong to unit 1.
  for (int i = 0; i < c->RowCount("dbgUnidades"); ++i)
    if (c->Cell("dbgUnidades", i, "CD_UNIDADE") == "1") c->SelectRow("dbgUnidades", i);
  c->Click("btnok");
  struct Caso {
    int nficha;
    const char* mensagem;
    const char* motivo;  // the sheet's reason afterwards
  };
  const Caso casos[] = {
      {10, "Registro salvo com sucesso!", "1"},
      {8156, "Profissional não está habilitado para esta ESPECIALIDADE! \n\nA operação será cancelada!", "-"},
  };
  for (const Caso& k : casos) {
    c->Run([&] {
      // The sheet number goes in the request, so the screen opens on that sheet without passing
      // through the register.
      TPedidoTela p{"", "frmFalta_Ficha", 2};
      AbreTela(p.Com("edNFicha", Variant(k.nficha)), "Pacientes Faltosos");
    });
    ASSERT_EQ(c->TopForm(), "frmFalta_Ficha") << k.nficha;
    c->Choose("dblCD_MOTIVO_FALTA", "PACIENTE NÃO COMPARECEU");
    c->Click("frmFalta_Ficha.btnSalvar");
    // With no box open the text is empty, so a save that says nothing fails here too.
    EXPECT_EQ(c->HasMessage() ? c->MessageText() : std::string(), k.mensagem) << k.nficha;
    test::FechaMensagens(*c);
    // A null reason is read as "-", the value expected for the refused sheet.
    EXPECT_EQ(Um(m.dbs.main,
                 "SELECT COALESCE(CD_MOTIVO_FALTA, '-') FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 1 AND "
                 "NFICHA = " +
                     std::to_string(k.nficha)),
              k.motivo);
    // The screen must still be shown when the reason stayed "-", and closed when it was saved. The
    // first character is enough to tell the two apart.
    EXPECT_EQ(c->IsShown("frmFalta_Ficha"), *k.motivo == '-') << k.nficha;
    // A refused save leaves the form in edit, so it is cancelled before the session ends; after a
    // successful one there is nothing to close.
    if (c->IsShown("frmFalta_Ficha")) c->Click("frmFalta_Ficha.btnCancelar");
  }
}
