// The dental consultation screen through the test client as Dr. Camila at UBS
// CENTRO on the demo's sheets of Cecília: opening, the sheet's states through
// saving, concluding twice and undoing, a refused save that leaves database and
// screen as they were, an earlier assessment brought back and undone, and the
// triage that must name its professional.
#include <gtest/gtest.h>

#include <algorithm>

#include "consultation/dental/f_consulta_odonto.h"
#include "consultation/dental/sessao_odonto.h"
#include "consultation/clinical/fr_consulta_clinica_triagem.h"
#include "consultation/clinical/u_repeticao_consulta.h"
#include "esus/fr_consulta_clinica_esus.h"
#include "data/u_rotinas_dataset.h"
#include "documents/sheet/u_dm_ficha_preenchida.h"
#include "frame/sessao_cadastros.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/text/format.h"

using namespace vel;

namespace {

using test::SessaoOdonto;

const char* const kEstadoOdonto =
    "COALESCE(POSCONSULTA, '-') || '|' || COALESCE(FLG_CONSULTORIO, '-') || '|' || "
    "TRIM(IIF(HR_ABRIU_CONSULTA IS NULL, '-', 'aberta')) || '|' || "
    "COALESCE(CAST(HR_CONCLUIU_CONSULTA AS VARCHAR(24)), '-')";
const char* const kProcedimentosOdonto = "SELECT COUNT(*) FROM PROCEDFICHA WHERE CD_UNIDADE = 1 AND NFICHA = 3402";

// Cecília's sheet opened with a plan and concluded at once: the message it stops with.
std::string ConcluiComPlano(SessaoOdonto& s) {
  s.Abre(3402);
  s.c->Type("dbmPLANO", "Reavaliar em 6 meses.");
  s.c->Click("btnConcluir");
  return s.Msg();
}

}  // namespace

// Opened, saved, concluded, concluded again on a later opening, then undone.
TEST(ConsultaOdonto, StatesOfTheSheet) {
  SessaoOdonto s;
  TestClient& c = *s.c;
  s.Abre(3402);
  ASSERT_EQ(c.TopForm(), "frmConsulta_Odonto");
  EXPECT_TRUE(c.Visible("dbcFLG_GESTANTE"));  // Cecília, 27
  EXPECT_FALSE(c.Visible("sbGrafico_"));
  EXPECT_TRUE(c.Visible("btnESUS"));
  EXPECT_TRUE(c.Visible("sbAvaliacao_Historico"));  // her sheet of a month ago
  // The dentist's default procedure lands on the whole mouth, and the posting's
  // default assessment in the empty assessment.
  EXPECT_EQ(c.Text("tsOutros"), "Outros (1)");
  EXPECT_EQ(c.Text("tsDente"), "por Dente (0)");
  EXPECT_EQ(c.Cell("dbgProcBoca", 0, "CD_PROCED"), "0301010153");
  EXPECT_EQ(c.Text("dbmAVALIACAO"), "Exame clínico intraoral e extraoral.");
  s.Run([] {
    TfrmConsulta_Odonto& f = frmConsulta_Odonto();
    const bool algum = f.dbkDEF_MENTAL.Visible() || f.dbkSMENTAL.Visible() || f.dbkHIPERTENSO.Visible() ||
                       f.dbkINSULINA.Visible() || f.dbkDIABETICO.Visible() || f.dbkDEF_AUDITIVA.Visible() ||
                       f.dbkGESTANTE.Visible() || f.dbkAUTISTA.Visible() || f.dbkESUS_MORADOR_RUA.Visible();
    EXPECT_EQ(f.gbFatores.Caption(), algum ? "" : "Nenhum");
  });
  // Opened: nothing stored yet.
  EXPECT_EQ(s.Ficha(kEstadoOdonto), "-|-|-|-");

  c.Type("dbmPLANO", "Reavaliar em 6 meses.");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "");
  EXPECT_EQ(s.Ficha(kEstadoOdonto), "S|S|aberta|-");
  EXPECT_EQ(s.Um(kProcedimentosOdonto), "1");

  c.Click("btnConcluir");
  EXPECT_EQ(s.Msg(), "");
  EXPECT_FALSE(c.IsShown("frmConsulta_Odonto"));
  const std::string concluida = s.Ficha(kEstadoOdonto);
  EXPECT_EQ(concluida.substr(0, 13), "S|S|aberta|20");

  // A later opening of the concluded sheet: "Sair" hidden, the first conclusion kept.
  s.relogio.Set(EncodeDate(2025, 3, 12) + EncodeTime(11, 30, 0));
  s.Abre(3402, false);
  EXPECT_FALSE(c.Visible("btnSair"));
  EXPECT_EQ(c.Text("tsOutros"), "Outros (1)");  // stored, not brought again
  c.Click("btnConcluir");
  EXPECT_EQ(s.Msg(), "");
  EXPECT_EQ(s.Ficha(kEstadoOdonto), concluida);
  EXPECT_EQ(s.Ficha("CAST(HR_ABRIU_CONSULTA AS VARCHAR(24))").substr(11, 5), "11:30");

  // Undone: procedures and diagnoses go, the times are cleared.
  s.Abre(3402, true);
  s.Run([] { dmVel().cdsCIDFic.Append(); });
  s.Run([] {
    dmVel().cdsCIDFic.FieldByName("CD_CID").SetAsString("K02.1");
    dmVel().cdsCIDFic.Post();
  });
  c.Click("btnSalvar");
  s.Msg();
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM CIDFICHA WHERE CD_UNIDADE = 1 AND NFICHA = 3402"), "1");
  c.Click("btnSair");
  EXPECT_EQ(s.Msg(), "");
  EXPECT_FALSE(c.IsShown("frmConsulta_Odonto"));
  EXPECT_EQ(s.Ficha(kEstadoOdonto), "N|N|-|-");
  EXPECT_EQ(s.Um(kProcedimentosOdonto), "0");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM CIDFICHA WHERE CD_UNIDADE = 1 AND NFICHA = 3402"), "0");
  EXPECT_EQ(s.Ficha("CD_MEDICO"), "0000006");
}

// The patient's row refuses the alerts, the last dataset of the save: nothing of
// the sheet, its procedures or diagnoses is stored and the screen keeps it all.
TEST(ConsultaOdonto, ARefusedSaveLeavesDatabaseAndScreenAsTheyWere) {
  SessaoOdonto s({"CREATE EXCEPTION E_RECUSA 'Cadastro bloqueado para alteração'",
                  "CREATE TRIGGER T_RECUSA FOR CADSOCIAL BEFORE UPDATE AS BEGIN IF (NEW.ALERTA LIKE '%#recusa%') THEN "
                  "EXCEPTION E_RECUSA; END"});
  TestClient& c = *s.c;
  s.Abre(3402);
  const std::string antes =
      s.Ficha("COALESCE(DESCEXCLI, '-') || '|' || COALESCE(CONDUTA, '-') || '|' || " + std::string(kEstadoOdonto));
  c.Type("dbmPLANO", "Reavaliar em 6 meses.");
  c.Type("dbeALERTA", "Alérgica a látex #recusa");
  c.Click("btnConcluir");
  EXPECT_EQ(s.Msg().rfind("Ocorreram Problemas", 0), 0u);
  EXPECT_TRUE(c.IsShown("frmConsulta_Odonto"));
  EXPECT_EQ(s.Ficha("COALESCE(DESCEXCLI, '-') || '|' || COALESCE(CONDUTA, '-') || '|' || " + std::string(kEstadoOdonto)),
            antes);
  EXPECT_EQ(s.Um(kProcedimentosOdonto), "0");
  EXPECT_EQ(c.Text("dbmPLANO"), "Reavaliar em 6 meses.");
  EXPECT_EQ(c.Text("dbeALERTA"), "Alérgica a látex #recusa");
  EXPECT_EQ(c.RowCount("dbgProcBoca"), 1);
  // Once the patient's row takes it, the same button concludes.
  c.Type("dbeALERTA", "Alérgica a látex");
  c.Click("btnConcluir");
  EXPECT_FALSE(c.HasMessage());
  EXPECT_FALSE(c.IsShown("frmConsulta_Odonto"));
  EXPECT_EQ(s.Um(kProcedimentosOdonto), "1");
  EXPECT_EQ(s.Um("SELECT ALERTA FROM CADSOCIAL WHERE NMATRICULA = 12"), "Alérgica a látex");
}

// "Ver histórico" of the assessment brings the caries of a month ago with its
// diagnosis; "Voltar dados de antes da pesquisa" puts back the text and the list.
TEST(ConsultaOdonto, AnEarlierAssessmentBroughtBackAndUndone) {
  SessaoOdonto s(
      {"INSERT INTO CID (CD_CID, DESCRICAO, CATEGORIA, SUBCATEGORIA, RESTRICAO, AGRAVO, FLG_ATIVO) "
       "VALUES ('K05.1', 'GENGIVITE CRÔNICA', 'N', 'S', 'N', 'N', 'S')"});
  TestClient& c = *s.c;
  s.Abre(3402);
  c.Click("sbCID_Incluir");
  s.Run([] {
    dmVel().cdsCIDFic.FieldByName("CD_CID").SetAsString("K05.1");
    dmVel().cdsCIDFic.Post();
  });
  s.Msg();
  c.Click("sbAvaliacao_Historico");
  EXPECT_TRUE(c.Visible("pnAvaliacao_Historico"));
  EXPECT_EQ(c.Text("dbmAVALIACAO"), "Cárie de dentina no dente 36.");
  EXPECT_EQ(c.Text("lblAvaliacao_Registro"), "1/1");
  ASSERT_EQ(c.RowCount("dbgCIDs"), 1);
  EXPECT_EQ(c.Cell("dbgCIDs", 0, "CD_CID"), "K02.1");
  // The objective brings the e-SUS surveillance mark of that sheet.
  c.Click("sbObjetivo_Historico");
  s.Run([] { EXPECT_EQ(dmVel().cdsESUS.FieldByName("FLG_VB_DOR").AsString(), "S"); });
  c.Click("sbObjetivo_Desfazer");
  s.Run([] { EXPECT_TRUE(dmVel().cdsESUS.FieldByName("FLG_VB_DOR").IsNull()); });
  c.Click("abAvaliacao_Desfazer");
  EXPECT_FALSE(c.Visible("pnAvaliacao_Historico"));
  EXPECT_EQ(c.Text("dbmAVALIACAO"), "Exame clínico intraoral e extraoral.");
  ASSERT_EQ(c.RowCount("dbgCIDs"), 1);
  EXPECT_EQ(c.Cell("dbgCIDs", 0, "CD_CID"), "K05.1");
}

// A triage tab whose copy names nobody stops the conclusion (which would close the
// screen without it); the sheet is not concluded, and a save of the sheet keeps the
// triage values being typed.
TEST(ConsultaOdonto, TheConclusionAsksForTheTriageProfessional) {
  // A dentist's user without a professional link keeps the sheet's stored one: none.
  SessaoOdonto s({"UPDATE FICHAATENDIMENTO SET CD_MEDICO_TRIAGEM = NULL WHERE CD_UNIDADE = 1 AND NFICHA = 3402",
                  "UPDATE USUARIOS SET CD_MEDICO = NULL WHERE CODIGO = 23"});
  TestClient& c = *s.c;
  s.Abre(3402);
  EXPECT_EQ(s.Ficha("CD_MEDICO"), "0000006");
  c.Click("btnTriagem");
  s.Msg();
  s.DigitaTriagem("PESO", 58.5);
  c.Click("btnConcluir");
  EXPECT_EQ(s.Msg(), "Informe o profissional responsável pela triagem!");
  EXPECT_TRUE(c.IsShown("frmConsulta_Odonto"));
  EXPECT_EQ(s.Ficha(kEstadoOdonto), "-|-|aberta|-");  // saved by the triage tab, not concluded
  // The sheet keeps its professional: the user has no link to replace it with.
  c.Click("btnSalvar");
  s.Msg();
  EXPECT_EQ(s.Ficha("CD_MEDICO"), "0000006");
  // The weight typed before that save is still there: named, the triage is saved on
  // leaving its tab for the consultation, whose "FA Preenchida" is usable again.
  s.Run([] { dmVel().cdsTri.FieldByName("CD_MEDICO_TRIAGEM").SetAsString("0000006"); });
  c.Click("btnConsulta");
  EXPECT_FALSE(c.HasMessage());
  EXPECT_TRUE(c.Visible("dbmPLANO"));
  EXPECT_TRUE(c.Enabled("btnImprimir_FA"));
  EXPECT_EQ(s.Ficha("CD_MEDICO_TRIAGEM || '|' || CD_MEDICO_POS || '|' || CAST(PESO * 10 AS INTEGER) || '|' || "
                    "IIF(HR_CONCLUIU_TRIAGEM IS NULL, '-', 'concluída')"),
            "0000006|0000006|585|concluída");
}

// Triage values typed on a sheet of a health plan are stored, under the triage's
// rules, by "Salvar" (the conclusion time, the performing professional) and by
// "Concluir" alike; none is dropped.
TEST(ConsultaOdonto, ThePlanSheetsTriageValuesAreStoredByEverySave) {
  SessaoOdonto s(
      {"UPDATE FICHAATENDIMENTO SET CD_CONVENIO = 23, CD_MEDICO_POS = NULL WHERE CD_UNIDADE = 1 AND "
       "NFICHA = 3402",
       "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, FLG_BOCA) VALUES (1, 3402, 99001, "
       "'0301010153', 'S')"});
  TestClient& c = *s.c;
  s.Abre(3402);
  ASSERT_EQ(c.Text("tsOutros"), "Outros (1)");
  c.Click("btnTriagem");
  s.Msg();
  s.DigitaTriagem("PESO", 61.5);
  c.Click("btnSalvar");
  EXPECT_FALSE(c.HasMessage()) << c.MessageText();
  EXPECT_EQ(s.Ficha("CAST(PESO * 10 AS INTEGER) || '|' || CD_MEDICO_POS || '|' || IIF(HR_CONCLUIU_TRIAGEM IS NULL, '-', "
                    "'concluída')"),
            "615|0000006|concluída");
  s.DigitaTriagem("TEMPERATURA", 37.8);
  c.Click("btnConcluir");
  s.Msg();
  EXPECT_FALSE(c.IsShown("frmConsulta_Odonto"));
  EXPECT_EQ(s.Ficha("CAST(TEMPERATURA * 10 AS INTEGER) || '|' || POSCONSULTA"), "378|S");
}

// The dentist's defaults by their dental rules, all on one opening: a tooth rule
// wins over the others, a sextant over an arch and the mouth, an arch over the
// mouth, and a procedure without a rule goes to the whole mouth. A sheet with a
// health plan gets none of them.
TEST(ConsultaOdonto, DefaultProceduresByTheirDentalRule) {
  SessaoOdonto s({"UPDATE PREG_ODONTO SET FLG_DECIDUO = 'S' WHERE CD_PROCED = '0307020070'",
                  "UPDATE PREG_ODONTO SET FLG_ARCADA = 'S' WHERE CD_PROCED = '0307030040'",
                  "DELETE FROM PREG_ODONTO WHERE CD_PROCED = '0301010153'",
                  "INSERT INTO MEDICO_PROCED (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_PROCED) "
                  "SELECT 1, '0000006', '005', CD_PROCED FROM PREG_ODONTO WHERE CD_PROCED IN "
                  "('0307010031', '0101020058', '0307020070', '0307030040')"});
  TestClient& c = *s.c;
  s.Abre(3402);
  // Put by the screen itself (Tag 1): each row on a tooth, sextant or arch says once
  // that its place is missing and stays, without the other checks.
  std::vector<std::string> avisos;
  while (c.HasMessage()) {
    avisos.push_back(c.MessageText());
    c.Answer(mrOk);
  }
  std::sort(avisos.begin(), avisos.end());  // the last one shown is on top
  EXPECT_EQ(avisos, (std::vector<std::string>{"É obrigatório informar um dente!", "É obrigatório informar um dente!",
                                              "É obrigatório informar um sextante!", "É obrigatório informar uma arcada!"}));
  ASSERT_EQ(c.TopForm(), "frmConsulta_Odonto");
  EXPECT_EQ(c.Cell("dbgProcDente", 0, "CD_DENTE"), "");
  // permanent tooth 0307010031 and deciduous-and-sextant 0307020070 on teeth;
  // sextant-and-mouth 0101020058; arch-and-mouth 0307030040; no rule 0301010153.
  EXPECT_EQ(c.Text("tsDente"), "por Dente (2)");
  EXPECT_EQ(c.Text("tsSextante"), "por Sextante (1)");
  EXPECT_EQ(c.Text("tsArcada"), "por Arcada (1)");
  EXPECT_EQ(c.Text("tsOutros"), "Outros (1)");
  EXPECT_EQ(c.Cell("dbgProcSextante", 0, "CD_PROCED"), "0101020058");
  EXPECT_EQ(c.Cell("dbgProcArcada", 0, "CD_PROCED"), "0307030040");
  EXPECT_EQ(c.Cell("dbgProcBoca", 0, "CD_PROCED"), "0301010153");
  s.Run([] { frmConsulta_Odonto().Close(); });

  test::Executa(s.m.dbs.main, "UPDATE FICHAATENDIMENTO SET CD_CONVENIO = 23 WHERE CD_UNIDADE = 1 AND NFICHA = 3402");
  s.Abre(3402);
  for (const char* aba : {"tsDente", "tsSextante", "tsArcada", "tsOutros"})
    EXPECT_EQ(c.Text(aba).substr(c.Text(aba).size() - 3), "(0)") << aba;
}

// With the diagnosis required, a conclusion without any stops on the CID grid and
// writes nothing; a diagnosis carried by a stored procedure row is enough (and such
// a sheet gets no default procedure). A sheet that cannot be read says so and
// stays open, with nothing to save.
TEST(ConsultaOdonto, TheRequiredDiagnosisAndABadSheet) {
  SessaoOdonto s({"UPDATE DADOSMUNICIPIOS SET FLG_CODO_FORCA_CID = 'S' WHERE CONT = 1"});
  TestClient& c = *s.c;
  EXPECT_EQ(ConcluiComPlano(s), "Informe ao menos um \"CID\" (Hipótese Diagnóstica). É obrigatório!");
  EXPECT_TRUE(c.IsShown("frmConsulta_Odonto"));
  EXPECT_EQ(c.FocusedId(), c.Get("dbgCIDs").id);
  EXPECT_EQ(s.Ficha(kEstadoOdonto), "-|-|-|-");
  EXPECT_EQ(s.Um(kProcedimentosOdonto), "0");
  s.Run([] { frmConsulta_Odonto().Close(); });

  test::Executa(s.m.dbs.main,
                "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, CD_CID, CD_DENTE, VALOR) "
                "VALUES (1, 3402, 34021, '0307010031', 'K02.1', 36, 0)");
  s.Abre(3402);
  EXPECT_EQ(c.Text("tsDente"), "por Dente (1)");
  EXPECT_EQ(c.Text("tsOutros"), "Outros (0)");
  EXPECT_EQ(c.RowCount("dbgCIDs"), 0);
  c.Click("btnConcluir");
  EXPECT_FALSE(c.HasMessage());
  EXPECT_FALSE(c.IsShown("frmConsulta_Odonto"));
  EXPECT_EQ(s.Ficha(kEstadoOdonto).substr(0, 13), "S|S|aberta|20");

  s.Abre(999999);
  EXPECT_EQ(s.Msg(), "Impossível abrir consulta!\n\nFicha de atendimento 999999 não encontrada.");
  EXPECT_TRUE(c.IsShown("frmConsulta_Odonto"));
  EXPECT_FALSE(c.Enabled("btnSalvar"));
  EXPECT_FALSE(c.Enabled("btnConcluir"));
}

// The triage tab opened again by way of the history and the e-SUS tab keeps one
// triage frame and the time it was first opened.
TEST(ConsultaOdonto, TheTriageTabOpenedAgainKeepsOneFrameAndItsFirstTime) {
  SessaoOdonto s;
  TestClient& c = *s.c;
  s.Abre(3402);
  c.Click("btnTriagem");
  s.Msg();
  s.relogio.Set(EncodeDate(2025, 3, 12) + EncodeTime(10, 20, 0));
  c.Click("btnHistorico");  // keeps the triage frame and leaves "2 - Triagem" off
  EXPECT_FALSE(c.Enabled("btnTriagem"));
  c.Click("btnESUS");
  c.Click("btnTriagem");
  s.Msg();
  s.Run([] {
    TfrmConsulta_Odonto& f = frmConsulta_Odonto();
    int quadros = 0;
    for (TComponent* k : f.Components()) quadros += dynamic_cast<TfraConsulta_Clinica_Triagem*>(k) != nullptr;
    EXPECT_EQ(quadros, 1);
    EXPECT_EQ(f.FRConsultaClinicaTriagem_ODT->Parent(), &f.tsTriagem);
    EXPECT_EQ(FormatDateTime("hh:nn", dmVel().cdsTri.FieldByName("HR_ABRIU_TRIAGEM").AsDateTime()), "10:00");
  });
}

// The second screen on Ana Clara's dated-odontogram sheet: a girl of fourteen is
// asked about pregnancy and has the growth chart, and only this screen takes the
// user's preference to print the sheet at the conclusion, in any case of letters.
TEST(ConsultaOdonto, TheSecondScreenTakesThePrintAtTheConclusionPreference) {
  SessaoOdonto s(
      {"INSERT INTO USUARIO_PREFERENCIA (CD_USUARIO, TELA, OPCAO, VALOR) "
       "VALUES (23, 'CONSULTA', 'IMPRIMIR_FA', 'true')"});
  TestClient& c = *s.c;
  c.Run([] {
    TPedidoTela p{"", "frmConsulta_Odonto2", 0};
    AbreTela(p.Com("NFICHA", Variant(3403)));
  });
  ASSERT_EQ(c.TopForm(), "frmConsulta_Odonto2");
  EXPECT_EQ(c.Text("lbFicha"), ".: Ficha: 3403");
  EXPECT_TRUE(c.Checked("cbImprimir"));
  EXPECT_TRUE(c.Visible("sbGrafico_"));
  EXPECT_TRUE(c.Visible("dbcFLG_GESTANTE"));
  s.Run([] { frmConsulta_Odonto2().Close(); });
  s.Abre(3402);
  ASSERT_EQ(c.TopForm(), "frmConsulta_Odonto");
  EXPECT_FALSE(c.Checked("cbImprimir"));
}

// "FA Preenchida" prints only what was saved: refused by the database, nothing is
// printed; saved, the sheet is printed and the diagnosis list keeps only the
// diagnoses that no procedure row of the sheet carries.
TEST(ConsultaOdonto, TheFilledSheetIsPrintedOnlyAfterItsSave) {
  SessaoOdonto s({"CREATE EXCEPTION E_RECUSA 'Cadastro bloqueado para alteração'",
                  "CREATE TRIGGER T_RECUSA FOR CADSOCIAL BEFORE UPDATE AS BEGIN IF (NEW.ALERTA LIKE '%#recusa%') THEN "
                  "EXCEPTION E_RECUSA; END",
                  "INSERT INTO CID (CD_CID, DESCRICAO, CATEGORIA, SUBCATEGORIA, RESTRICAO, AGRAVO, FLG_ATIVO) "
                  "VALUES ('K05.1', 'GENGIVITE CRÔNICA', 'N', 'S', 'N', 'N', 'S')",
                  "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, CD_CID, CD_DENTE, VALOR) "
                  "VALUES (1, 3402, 34021, '0307010031', 'K02.1', 36, 0)",
                  "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 3402, 'K02.1')",
                  "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 3402, 'K05.1')"});
  TestClient& c = *s.c;
  s.Abre(3402);
  ASSERT_EQ(c.RowCount("dbgCIDs"), 2);
  c.Type("dbeALERTA", "Alérgica a látex #recusa");
  c.Click("btnImprimir_FA");
  EXPECT_EQ(s.Msg().rfind("Ocorreram Problemas", 0), 0u);
  s.Run([] { EXPECT_EQ(dmiFichaPreenchida().Ficha, 0); });
  EXPECT_EQ(s.Ficha(kEstadoOdonto), "-|-|-|-");
  c.Type("dbeALERTA", "Alérgica a látex");
  c.Click("btnImprimir_FA");
  s.Msg();
  s.Run([] { EXPECT_EQ(dmiFichaPreenchida().Ficha, 3402); });
  EXPECT_EQ(s.Ficha(kEstadoOdonto), "S|S|aberta|-");
  ASSERT_EQ(c.RowCount("dbgCIDs"), 1);
  EXPECT_EQ(c.Cell("dbgCIDs", 0, "CD_CID"), "K05.1");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM CIDFICHA WHERE CD_UNIDADE = 1 AND NFICHA = 3402"), "2");
}

// With the municipality asking for the complement: the conclusion on another tab
// opens the e-SUS tab and stops; on that tab it runs the frame's check, which stops
// at the first gap; once complete the conclusion goes through with the mark "S".
TEST(ConsultaOdonto, TheConclusionAsksForTheESUSComplement) {
  SessaoOdonto s({"UPDATE DADOSMUNICIPIOS SET FLG_CGER_ESUS = 'S' WHERE CONT = 1"});
  TestClient& c = *s.c;
  EXPECT_EQ(ConcluiComPlano(s), "Informe a \"Complemento ESUS desse atendimento!");
  EXPECT_TRUE(c.IsShown("frmConsulta_Odonto"));
  s.Run([] {
    TfrmConsulta_Odonto& f = frmConsulta_Odonto();
    EXPECT_EQ(f.pgcConsulta.ActivePage(), &f.tsESUS);
    ASSERT_NE(f.fmeESUS_Consulta, nullptr);
  });
  EXPECT_EQ(s.Ficha(kEstadoOdonto), "-|-|-|-");

  // The frame's own check, by its button and by the conclusion on its tab.
  const size_t vistas = c.Messages().size();
  c.Click("btnValidar_ESUS");
  s.Msg();
  ASSERT_EQ(c.Messages().size(), vistas + 1);
  EXPECT_EQ(c.Messages().back(), "Informe ao menos \"uma\" opção de \"Vigilância em Saúde Bucal\"!");
  s.Run([] {
    TClientDataSet& e = dmVel().cdsESUS;
    EditaRegistro(e);
    e.FieldByName("FLG_VB_DOR").SetAsString("S");
  });
  c.Click("btnConcluir");
  EXPECT_EQ(s.Msg(), "Informe ao menos \"uma\" opção de \"Conduta / Encaminhamento\"!");
  EXPECT_TRUE(c.IsShown("frmConsulta_Odonto"));
  EXPECT_EQ(s.Ficha(kEstadoOdonto), "-|-|-|-");
  c.Check("dbxFLG_COND_AGEN_RET", true);  // where the check put the focus
  const size_t antes = c.Messages().size();
  c.Click("btnConcluir");  // complete: the silent check's mark lets it through at once
  EXPECT_EQ(c.Messages().size(), antes);
  EXPECT_FALSE(c.IsShown("frmConsulta_Odonto"));
  EXPECT_EQ(s.Ficha("FLG_ESUS || '|' || " + std::string(kEstadoOdonto)).substr(0, 15), "S|S|S|aberta|20");
  EXPECT_EQ(s.Um("SELECT FLG_VB_DOR || FLG_COND_AGEN_RET FROM FICHAATENDIMENTO_ESUS WHERE CD_UNIDADE = 1 AND NFICHA = 3402"),
            "SS");
}

// The silent check marks the sheet as the complement stands when "Salvar" stores it.
TEST(ConsultaOdonto, TheSaveMarksTheComplementSilently) {
  SessaoOdonto s;
  TestClient& c = *s.c;
  s.Abre(3402);
  c.Click("btnESUS");
  c.Click("btnConsulta");  // leaving the tab stores the mark of what is there
  EXPECT_EQ(s.Ficha("FLG_ESUS"), "N");
  s.Run([] {
    TClientDataSet& e = dmVel().cdsESUS;
    EditaRegistro(e);
    for (const char* campo : {"FLG_VB_DOR", "FLG_COND_AGEN_RET"}) e.FieldByName(campo).SetAsString("S");
  });
  c.Type("dbmPLANO", "Reavaliar em 6 meses.");
  c.Click("btnSalvar");
  EXPECT_FALSE(c.HasMessage());
  EXPECT_EQ(s.Ficha("FLG_ESUS"), "S");
}

// The e-SUS tab counts the procedures the screen holds, saved or not: a whole-mouth
// row not saved yet at the first visit, the rows added after it at the next, and, the
// sheet opened again, on from its stored count; a quantity typed over the count
// keeps it.
TEST(ConsultaOdonto, TheESUSTabCountsWhatTheScreenHolds) {
  SessaoOdonto s;
  TestClient& c = *s.c;
  // A whole-mouth row as the screen posts those it brings (Tag 1).
  auto mais = [&](const char* proced) {
    s.Run([&] {
      TClientDataSet& l = frmConsulta_Odonto().cdsProBoca;
      l.Tag = 1;
      l.Append();
      l.FieldByName("CD_PROCED").SetAsString(proced);
      l.Post();
      l.Tag = 0;
    });
  };
  // The quantities of prophylaxis and cariostatic, and the list's codes.
  auto folha = [&] {
    std::string r;
    s.Run([&] {
      r = TextoCampo(dmVel().cdsESUS, "FAO_Q_PROFILAX") + "|" + TextoCampo(dmVel().cdsESUS, "FAO_Q_CARIOSTA") + "|";
      TClientDataSet& l = frmConsulta_Odonto().fmeESUS_Consulta->cdsProcESUS;
      for (int i = 0; i < l.RecordCount(); ++i)
        l.WithRecord(i, [&] { r += TextoCampo(l, "CD_PROCED") + "x" + TextoCampo(l, "QTD_PROCED") + " "; });
    });
    return r;
  };
  auto visita = [&] {
    c.Click("btnESUS");
    EXPECT_FALSE(c.HasMessage()) << c.MessageText();
    const std::string r = folha();
    c.Click("btnConsulta");  // leaving the tab stores the sheet
    EXPECT_FALSE(c.HasMessage()) << c.MessageText();
    return r;
  };
  s.Abre(3402);  // the dentist's default consultation on the whole mouth, not saved yet
  mais("0307030040");
  EXPECT_EQ(visita(), "1||0301010153x1 ");
  mais("0307030040");
  mais("0101020058");
  EXPECT_EQ(visita(), "2|1|0301010153x1 ");
  s.Run([] { frmConsulta_Odonto().Close(); });
  s.Abre(3402);
  mais("0307030040");
  EXPECT_EQ(visita(), "3|1|0301010153x1 ");
  s.Run([] {
    TClientDataSet& e = dmVel().cdsESUS;
    EditaRegistro(e);
    e.FieldByName("FAO_Q_PROFILAX").SetAsInteger(5);
  });
  mais("0101020058");
  EXPECT_EQ(visita(), "5|1|0301010153x1 ");
  EXPECT_EQ(s.Um("SELECT FAO_Q_PROFILAX || '|' || FAO_Q_CARIOSTA FROM FICHAATENDIMENTO_ESUS WHERE CD_UNIDADE = 1 AND "
                 "NFICHA = 3402"),
            "5|1");
}

// The screen lives for the session: a later sheet starts without the e-SUS frame of
// the one before, and its save, its e-SUS tab never opened, keeps the sheet's mark.
TEST(ConsultaOdonto, ALaterSheetSavedWithoutItsESUSTabKeepsItsMark) {
  SessaoOdonto s({"UPDATE FICHAATENDIMENTO SET FLG_ESUS = 'S' WHERE CD_UNIDADE = 1 AND NFICHA = 3403"});
  TestClient& c = *s.c;
  s.Abre(3402);
  c.Click("btnESUS");
  c.Click("btnConsulta");  // leaving the tab stores the mark of what is there
  EXPECT_EQ(s.Ficha("FLG_ESUS"), "N");
  c.Click("btnSair");
  s.Msg();
  ASSERT_FALSE(c.IsShown("frmConsulta_Odonto"));
  s.Abre(3403);
  s.Msg();
  EXPECT_EQ(c.Find("fmeESUS_Consulta"), nullptr);
  EXPECT_TRUE(c.Enabled("btnESUS"));
  c.Type("dbmPLANO", "Orientação de higiene bucal.");
  c.Click("btnSalvar");
  EXPECT_FALSE(c.HasMessage()) << c.Messages().back();
  EXPECT_EQ(s.Um("SELECT CONDUTA || '|' || FLG_ESUS FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 1 AND NFICHA = 3403"),
            "Orientação de higiene bucal.|S");
}
