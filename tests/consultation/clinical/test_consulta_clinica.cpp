// The clinical consultation through the test client at the family-health unit:
// opening loads the sheet and brings the professional's defaults, the save writes
// the sheet group and the patient's alerts in one transaction, a refused save keeps
// everything as typed, "Concluir" closes only after its save, "Sair" gives the sheet
// back, and a diagnosis both listed and on a procedure is stored once.
#include <gtest/gtest.h>

#include "esus/fr_consulta_clinica_esus.h"

#include <nlohmann/json.hpp>

#include "consultation/clinical/sessao_consulta.h"
#include "frame/sessao_cadastros.h"
#include "data/u_rotinas_dataset.h"
#include "frame/u_dm_velantrio.h"
#include "consultation/clinical/f_consulta_clinica_teste.h"
#include "consultation/clinical/f_pesq_exame_clinico.h"
#include "frame/f_pesq_cid.h"
#include "frame/f_pesq_procedimento_geral.h"
#include "frame/f_pesq_servico_classificacao.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"

using namespace vel;
using vel::test::Ficha;
using vel::test::SessaoConsulta;

TEST(ConsultaClinica, OpenWriteSaveAndConclude) {
  SessaoConsulta s({"UPDATE CADSOCIAL SET ALERTA = 'Alérgica a penicilina' WHERE NMATRICULA = 4"});
  TestClient& c = *s.c;
  s.Abre(960);
  ASSERT_EQ(c.TopForm(), "frmConsulta_Clinica_Teste");
  EXPECT_EQ(c.Text("frmConsulta_Clinica_Teste"), ".: Consultório ");
  EXPECT_EQ(c.Text("dbmALERTA"), "Alérgica a penicilina");
  EXPECT_TRUE(c.Visible("dbcFLG_GESTANTE"));  // a woman of 32
  EXPECT_FALSE(c.Visible("sbGrafico"));       // an adult: the body-mass message instead
  EXPECT_TRUE(c.Visible("btnSair"));
  EXPECT_TRUE(c.Visible("tsCID"));
  // The professional's default procedure of the unit and specialty came in.
  ASSERT_EQ(c.RowCount("dbgProcedimentos"), 1);
  EXPECT_EQ(c.Cell("dbgProcedimentos", 0, "CD_PROCED"), "0301010064");

  c.Type("dbmRECEITA", "Dor de garganta há dois dias.");
  c.Type("dbmAVALIACAO", "Faringite viral.");
  c.Type("dbmCONDUTA", "Sintomáticos.");
  c.Type("dbmALERTA", "Alérgica a penicilina e dipirona");
  // The procedure asks for its diagnosis before the save.
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "O CID é obrigatório para este procedimento!");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM PROCEDFICHA WHERE CD_UNIDADE = 2 AND NFICHA = 960"), "0");
  s.Run([] { dmVel().cdsProFic.FieldByName("CD_CID").SetAsString("I10"); });
  c.Click("btnSalvar");
  EXPECT_TRUE(c.IsShown("frmConsulta_Clinica_Teste"));  // "Salvar" stays
  EXPECT_EQ(
      s.Um("SELECT DESCEXCLI || '|' || FLG_CONSULTORIO || '|' || POSCONSULTA || '|' || "
           "IIF(HR_ABRIU_CONSULTA IS NULL, '-', 'aberta') FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 960"),
      "Faringite viral.|S|S|aberta");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM PROCEDFICHA WHERE CD_UNIDADE = 2 AND NFICHA = 960"), "1");
  EXPECT_EQ(s.Um("SELECT ALERTA FROM CADSOCIAL WHERE NMATRICULA = 4"), "Alérgica a penicilina e dipirona");
  // The patient's alerts leave their audit row with the sheet's.
  EXPECT_NE(test::Um(s.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'CADSOCIAL'"), "0");

  c.Click("btnConcluir");
  s.Msg();
  EXPECT_FALSE(c.IsShown("frmConsulta_Clinica_Teste"));
  EXPECT_EQ(s.Um("SELECT FLG_CONSULTORIO || '|' || POSCONSULTA || '|' || IIF(HR_CONCLUIU_CONSULTA IS NULL, '-', "
                 "'concluida') FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 960"),
            "S|S|concluida");
}

TEST(ConsultaClinica, ARefusedSaveStoresNothingAndKeepsWhatWasTyped) {
  // The patient's row refuses the update: the alerts go last in the transaction,
  // after the sheet and the procedures.
  SessaoConsulta s({"CREATE EXCEPTION E_RECUSA 'Cadastro bloqueado para alteração'",
                    "CREATE TRIGGER T_RECUSA FOR CADSOCIAL BEFORE UPDATE AS BEGIN EXCEPTION E_RECUSA; END"});
  TestClient& c = *s.c;
  s.Abre(960);
  c.Type("dbmAVALIACAO", "Faringite viral.");
  c.Type("dbmALERTA", "Novo alerta");
  s.Run([] {
    dmVel().cdsProFic.Edit();
    dmVel().cdsProFic.FieldByName("CD_CID").SetAsString("I10");
    dmVel().cdsProFic.Post();
  });
  c.Click("btnSalvar");
  // The shared error handling tells the refusal.
  EXPECT_EQ(s.Msg().rfind("Ocorreram Problemas", 0), 0u);
  EXPECT_EQ(s.Um("SELECT COALESCE(DESCEXCLI, '-') || '|' || COALESCE(FLG_CONSULTORIO, '-') FROM FICHAATENDIMENTO "
                 "WHERE CD_UNIDADE = 2 AND NFICHA = 960"),
            "-|-");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM PROCEDFICHA WHERE CD_UNIDADE = 2 AND NFICHA = 960"), "0");
  EXPECT_EQ(s.Um("SELECT COALESCE(ALERTA, '-') FROM CADSOCIAL WHERE NMATRICULA = 4"), "-");
  EXPECT_EQ(c.Text("dbmAVALIACAO"), "Faringite viral.");
  EXPECT_EQ(c.Text("dbmALERTA"), "Novo alerta");
  EXPECT_EQ(c.RowCount("dbgProcedimentos"), 1);
  // "Concluir" refused the same way closes nothing.
  c.Click("btnConcluir");
  EXPECT_EQ(s.Msg().rfind("Ocorreram Problemas", 0), 0u);
  EXPECT_TRUE(c.IsShown("frmConsulta_Clinica_Teste"));
  EXPECT_EQ(s.Um("SELECT COALESCE(FLG_CONSULTORIO, '-') FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 960"), "-");
  EXPECT_EQ(c.Text("dbmAVALIACAO"), "Faringite viral.");
}

namespace {

// Sheet 961, taken over from professional 3, with a procedure (its diagnosis I10)
// and a listed diagnosis.
std::vector<std::string> FichaAssumida(std::vector<std::string> mais = {}) {
  std::vector<std::string> r = {
      Ficha(961, ", CD_MEDICO_ANTERIOR, POSCONSULTA, FLG_CONSULTORIO", ", '0000003', 'N', 'S'"),
      "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, CD_CID) VALUES (2, 961, 9001, '0301010064', 'I10')",
      "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (2, 961, 'J06.9')"};
  r.insert(r.end(), mais.begin(), mais.end());
  return r;
}

}  // namespace

TEST(ConsultaClinica, SairGivesTheSheetBackToItsEarlierProfessional) {
  SessaoConsulta s(FichaAssumida());
  TestClient& c = *s.c;
  s.Abre(961);
  ASSERT_TRUE(c.Visible("btnSair"));
  c.Click("btnSair");
  s.Msg();
  EXPECT_FALSE(c.IsShown("frmConsulta_Clinica_Teste"));
  EXPECT_EQ(s.Um("SELECT CD_MEDICO || '|' || COALESCE(CD_MEDICO_ANTERIOR, '-') || '|' || FLG_CONSULTORIO || '|' || "
                 "POSCONSULTA || '|' || TRIM(IIF(HR_ABRIU_CONSULTA IS NULL, '-', 'aberta')) FROM FICHAATENDIMENTO "
                 "WHERE CD_UNIDADE = 2 AND NFICHA = 961"),
            "0000003|-|N|N|-");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM PROCEDFICHA WHERE CD_UNIDADE = 2 AND NFICHA = 961"), "0");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM CIDFICHA WHERE CD_UNIDADE = 2 AND NFICHA = 961"), "0");
}

// The give-back refused by the database: the screen stays as it was, "Faltou" is
// cleared, and the next "Concluir" concludes the sheet with its rows.
TEST(ConsultaClinica, ARefusedSairLeavesTheConsultationToConclude) {
  SessaoConsulta s(FichaAssumida({"CREATE EXCEPTION E_RECUSA 'Ficha bloqueada para devolução'",
                                  "CREATE TRIGGER T_RECUSA FOR FICHAATENDIMENTO BEFORE UPDATE AS BEGIN "
                                  "IF (NEW.FLG_CONSULTORIO = 'N') THEN EXCEPTION E_RECUSA; END"}));
  TestClient& c = *s.c;
  s.Abre(961);
  c.Click("btnSair");
  EXPECT_EQ(s.Msg().rfind("Ocorreram Problemas", 0), 0u);
  ASSERT_TRUE(c.IsShown("frmConsulta_Clinica_Teste"));
  EXPECT_FALSE(c.Checked("chFaltou"));
  EXPECT_EQ(c.RowCount("dbgProcedimentos"), 1);
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM PROCEDFICHA WHERE CD_UNIDADE = 2 AND NFICHA = 961"), "1");
  c.Type("dbmAVALIACAO", "Faringite viral.");
  c.Click("btnConcluir");
  s.Msg();
  EXPECT_FALSE(c.IsShown("frmConsulta_Clinica_Teste"));
  EXPECT_EQ(s.Um("SELECT CD_MEDICO || '|' || FLG_CONSULTORIO || '|' || POSCONSULTA || '|' || "
                 "IIF(HR_CONCLUIU_CONSULTA IS NULL, '-', 'concluida') FROM FICHAATENDIMENTO "
                 "WHERE CD_UNIDADE = 2 AND NFICHA = 961"),
            "0000001|S|S|concluida");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM PROCEDFICHA WHERE CD_UNIDADE = 2 AND NFICHA = 961"), "1");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM CIDFICHA WHERE CD_UNIDADE = 2 AND NFICHA = 961"), "1");
}

// The follow-up professional's search: the posting picker when the municipality
// checks postings, the professional picker otherwise; the chosen one is the
// sheet's CD_MEDICO_SEQ.
TEST(ConsultaClinica, TheFollowUpProfessionalsSearch) {
  for (bool lotacao : {false, true}) {
    SCOPED_TRACE(lotacao);
    SessaoConsulta s({Ficha(962, ", FLG_SEQUENCIA", ", 'S'")});
    TestClient& c = *s.c;
    s.Run([lotacao] { dmVel().vValidarLotacao = lotacao; });
    s.Abre(962);
    ASSERT_TRUE(c.Visible("btnBusca_Profissional"));
    c.Click("btnBusca_Profissional");
    const std::string d = lotacao ? "frmPesq_Lotacao" : "frmPesq_Profissional";
    ASSERT_EQ(c.TopForm(), d);
    c.Type(d + ".edConteudo", "JOSÉ ROBERTO");
    c.Click(d + ".btnPesquisa");
    ASSERT_GE(c.RowCount(d + ".dbgLista"), 1);
    c.SelectRow(d + ".dbgLista", 0);
    c.Click(d + ".btnok");
    ASSERT_EQ(c.TopForm(), "frmConsulta_Clinica_Teste");
    std::string seq;
    s.Run([&] { seq = dmVel().cdsPos.FieldByName("CD_MEDICO_SEQ").AsString(); });
    EXPECT_EQ(seq, "0000002");
  }
}

// The billing section's second page lists the other professionals' production of
// the sheet (the triage's rows) and edits it with its keys; the save stores it.
TEST(ConsultaClinica, OtherProfessionalsProductionPage) {
  SessaoConsulta s(
      {"INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_PROCED, QTD, "
       "NFICHA, FLG_ORIGEM) VALUES (2, 96001, '2025-03-12', 4, '0000004', '004', '0301100039', 1, 960, 'T')"});
  TestClient& c = *s.c;
  s.Abre(960);
  EXPECT_EQ(c.Text("tsProcedimentos_Realizados"), "Procedimentos Realizados");
  EXPECT_EQ(c.Text("tsOutros_Procedimentos"), "Outros Procedimentos (Triagem)");
  c.ChooseTab("pgcFaturamento", 1);
  ASSERT_EQ(c.RowCount("dbgProcedimentos_Outros"), 1);
  EXPECT_EQ(c.Cell("dbgProcedimentos_Outros", 0, "CD_MEDICO"), "0000004");
  EXPECT_EQ(c.Cell("dbgProcedimentos_Outros", 0, "CD_PROCED"), "0301100039");
  // F2 opens the procedure picker on the row; F4 the CID picker.
  c.Key("dbgProcedimentos_Outros", vk::F1 + 1);
  EXPECT_EQ(c.TopForm(), "frmPesq_Procedimento_SUS");
  c.Click("frmPesq_Procedimento_SUS.btncancel");
  s.Msg();
  c.Key("dbgProcedimentos_Outros", vk::F1 + 3);
  EXPECT_EQ(c.TopForm(), "frmPesq_CID");
  c.Click("frmPesq_CID.btncancel");
  s.Msg();
  s.Run([] {
    if (dmVel().cdsEnf.State() == dsEdit) dmVel().cdsEnf.Cancel();
  });
  c.Key("dbgProcedimentos_Outros", vk::Delete);
  EXPECT_EQ(c.RowCount("dbgProcedimentos_Outros"), 0);
  s.Run([] {
    dmVel().cdsProFic.Edit();
    dmVel().cdsProFic.FieldByName("CD_CID").SetAsString("I10");
    dmVel().cdsProFic.Post();
  });
  c.Type("dbmAVALIACAO", "Faringite viral.");
  c.Click("btnSalvar");
  s.Msg();
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM PRODUCAO WHERE CD_UNIDADE = 2 AND NFICHA = 960"), "0");
}

// I10 listed and then typed on the procedure row: stored once, on the procedure,
// whichever button saves.
TEST(ConsultaClinica, ADiagnosisListedAndOnAProcedureIsStoredOnce) {
  for (const char* botao : {"btnSalvar", "btnConcluir"}) {
    SessaoConsulta s;
    TestClient& c = *s.c;
    s.Abre(960);
    c.Type("dbmAVALIACAO", "IVAS.");
    s.Run([] {
      TdmVel& v = dmVel();
      v.cdsCIDFic.Append();
      v.cdsCIDFic.FieldByName("CD_CID").SetAsString("I10");
      v.cdsCIDFic.Post();
      v.cdsProFic.First();
      v.cdsProFic.Edit();
      v.cdsProFic.FieldByName("CD_CID").SetAsString("I10");
      v.cdsProFic.Post();
    });
    c.Click(botao);
    s.Msg();
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM CIDFICHA WHERE CD_UNIDADE = 2 AND NFICHA = 960 AND CD_CID = 'I10'"), "1") << botao;
    EXPECT_EQ(s.Um("SELECT CD_CID FROM PROCEDFICHA WHERE CD_UNIDADE = 2 AND NFICHA = 960"), "I10") << botao;
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM CIDFICHA WHERE CD_UNIDADE = 2 AND NFICHA = 960"), "1") << botao;
  }
}

// What the opening shows by the patient's sex and age on the sheet's date and the
// sheet type's diagnosis kind.
TEST(ConsultaClinica, OpeningShowsByAgeSexAndSheetType) {
  struct Caso {
    const char* sexo;
    const char* nascimento;  // the sheet is of 2025-03-12
    int idade;
    const char* cidCiap;
    bool gestante, grafico, ciap;
  } casos[] = {
      {"F", "2015-03-12", 10, "C", true, true, false},   // ten today
      {"F", "1970-03-12", 55, "C", true, false, false},  // fifty-five today
      {"F", "1969-03-12", 56, "P", false, false, true},
      {"M", "2006-06-01", 18, "P", false, true, true},
  };
  for (const Caso& k : casos) {
    SessaoConsulta s({std::string("UPDATE CADSOCIAL SET SEXO = '") + k.sexo + "', DATANASCIMENTO = '" + k.nascimento +
                          "' WHERE NMATRICULA = 4",
                      std::string("UPDATE TIPOFICHA SET FLG_CID_CIAP = '") + k.cidCiap + "' WHERE CD_TIPOFICHA = '001'"});
    test::Executa(s.m.dbs.main, "UPDATE FICHAATENDIMENTO SET IDADE = " + std::to_string(k.idade) +
                                    " WHERE CD_UNIDADE = 2 AND NFICHA = 960");
    TestClient& c = *s.c;
    s.Abre(960);
    const std::string caso = std::string(k.sexo) + " " + k.nascimento;
    EXPECT_EQ(c.Visible("dbcFLG_GESTANTE"), k.gestante) << caso;
    EXPECT_EQ(c.Visible("sbGrafico"), k.grafico) << caso;
    EXPECT_EQ(c.Visible("lbMSG_IMC"), !k.grafico) << caso;
    EXPECT_EQ(c.Get("tsCIAP").props.value("tv", true), k.ciap) << caso;
    EXPECT_EQ(c.Get("tsCID").props.value("tv", true), !k.ciap) << caso;
  }
}

// A health-plan sheet of the evening (20:30) brings only the professional's night
// office visit; at noon only the day one; on a Sunday only the one kept on Sundays.
// Each row shows the plan's code and the unified code PROCED_AMB links it to.
TEST(ConsultaClinica, PlanDefaultsFollowTheirTimeRule) {
  struct Caso {
    const char* data;
    const char* hora;
    std::vector<std::string> codigos;
    const char* sus;
  } casos[] = {
      {"2025-03-12", "20:30", {"00010014"}, "0301010064"},
      {"2025-03-12", "12:00", {"10101012"}, ""},
      {"2025-03-16", "12:00", {"00010014"}, "0301010064"},  // a Sunday: only the rule that holds on Sundays
  };
  for (const Caso& k : casos) {
    SessaoConsulta s({Ficha(2602, ", CD_CONVENIO", ", 2"), std::string("UPDATE FICHAATENDIMENTO SET DATA = '") + k.data +
                                                               "', HORA = '" + k.hora +
                                                               "' WHERE CD_UNIDADE = 2 AND NFICHA = 2602"});
    TestClient& c = *s.c;
    s.Abre(2602);
    ASSERT_EQ(c.RowCount("dbgProConv"), static_cast<int>(k.codigos.size())) << k.data << " " << k.hora;
    for (size_t i = 0; i < k.codigos.size(); ++i) {
      EXPECT_EQ(c.Cell("dbgProConv", static_cast<int>(i), "COD_SUS"), k.codigos[i]) << k.data << " " << k.hora;
      EXPECT_EQ(c.Cell("dbgProConv", static_cast<int>(i), "CD_PROCED"), k.sus) << k.data << " " << k.hora;
    }
    EXPECT_TRUE(c.Messages().empty()) << c.Messages().front();
    EXPECT_FALSE(c.Get("tsFaturamento_SUS").props.value("tv", true));
  }
}

// "Paciente Liberado" brings the unit's release procedure once, however often it is ticked.
TEST(ConsultaClinica, ReleaseAddsTheUnitsProcedureOnce) {
  // A setting of the unit (its code in place of a user's).
  SessaoConsulta s(
      {"INSERT INTO USUARIO_PREFERENCIA (CD_USUARIO, TELA, OPCAO, VALOR) VALUES (2, 'FAT_CONSULTAS', "
       "'PROC_ALTA_INCLUIR', '0301100039')"});
  TestClient& c = *s.c;
  s.Abre(960);
  for (int i = 0; i < 2; ++i) {
    c.Check("chLiberado", false);
    c.Check("chLiberado", true);
    s.Msg();
  }
  int vezes = 0;
  s.Run([&] {
    TClientDataSet& p = dmVel().cdsProFic;
    for (int i = 0; i < p.RecordCount(); ++i)
      p.WithRecord(i, [&] { vezes += p.FieldByName("CD_PROCED").AsString() == "0301100039"; });
  });
  EXPECT_EQ(vezes, 1);
  EXPECT_EQ(c.Cell("dbgProcedimentos", 0, "CD_PROCED"), "0301010064");
}

// A diagnosis: the list, a procedure's, or the e-SUS record's first and second
// (only both count, and they join the list).
TEST(ConsultaClinica, VerificarCIDCases) {
  struct Caso {
    const char* nome;
    std::vector<std::string> antes;
    bool tem;
    int lista;  // rows of the list afterwards
  } casos[] = {
      {"nada", {}, false, 0},
      {"na lista", {"INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (2, 960, 'J06.9')"}, true, 1},
      {"no procedimento",
       {"INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, CD_CID) VALUES (2, 960, 9100, '0301010064', "
        "'I10')"},
       true,
       0},
      {"só o primeiro do e-SUS",
       {"INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CID) VALUES (2, 960, 'J06.9')"},
       false,
       0},
      {"os dois do e-SUS",
       {"INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CID, CD_CID2) VALUES (2, 960, 'J06.9', 'I10')"},
       true,
       2},
  };
  for (const Caso& k : casos) {
    SessaoConsulta s(k.antes);
    s.Abre(960);
    bool tem = false;
    int lista = -1;
    s.Run([&] {
      // A procedure row without a diagnosis would stop the check with its rule.
      TClientDataSet& p = dmVel().cdsProFic;
      for (p.First(); !p.Eof();)
        if (p.FieldByName("CD_CID").IsNull()) p.Delete();
        else p.Next();
      tem = frmConsulta_Clinica_Teste().VerificarCID();
      lista = dmVel().cdsCIDFic.RecordCount();
    });
    EXPECT_EQ(tem, k.tem) << k.nome;
    EXPECT_EQ(lista, k.lista) << k.nome;
  }
}

// Deleting the follow-up sheet removes its rows in one transaction and leaves the
// consultation's unsaved rows on screen.
TEST(ConsultaClinica, DeletingTheFollowUpSheetKeepsTheConsultationsRows) {
  SessaoConsulta s({
      Ficha(962, ", NFICHA_ANTERIOR", ", 960"),
      "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CID) VALUES (2, 962, 'I10')",
      "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (2, 962, 'I10')",
      "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, CD_CID) VALUES (2, 962, 9200, '0301010064', 'I10')",
      "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, NFICHA) VALUES (2, 9200, "
      "'2025-03-12', 4, '0301100039', 1, 962)",
  });
  test::Executa(s.m.dbs.main,
                "UPDATE FICHAATENDIMENTO SET FLG_SEQUENCIA = 'S', CD_MEDICO_SEQ = '0000002' WHERE "
                "CD_UNIDADE = 2 AND NFICHA = 960");
  TestClient& c = *s.c;
  s.Abre(960);
  ASSERT_EQ(c.Text("lblFichaSeq"), "962");
  s.Run([] {
    TClientDataSet& cid = dmVel().cdsCIDFic;
    cid.Append();
    cid.FieldByName("CD_CID").SetAsString("J06.9");
    cid.Post();
  });
  c.AnswerNext(mrYes);  // delete it?
  c.AnswerNext(mrYes);  // it has procedures: really?
  c.Click("btnExcluir_FA");
  EXPECT_EQ(c.Messages(), (std::vector<std::string>{
                              "Deseja realmente excluir ficha de atendimento gerada?",
                              "Já foi lançada a pós consulta para essa ficha de atendimento!\nDeseja realmente excluir?",
                          }));
  s.Msg();
  for (const char* tabela : {"FICHAATENDIMENTO", "FICHAATENDIMENTO_ESUS", "CIDFICHA", "PROCEDFICHA", "PRODUCAO"})
    EXPECT_EQ(s.Um(std::string("SELECT COUNT(*) FROM ") + tabela + " WHERE CD_UNIDADE = 2 AND NFICHA = 962"), "0") << tabela;
  EXPECT_EQ(c.Text("lblFichaSeq"), "");
  EXPECT_EQ(c.RowCount("dbgCIDs"), 1);
  EXPECT_EQ(c.Cell("dbgCIDs", 0, "CD_CID"), "J06.9");
  EXPECT_EQ(c.RowCount("dbgProcedimentos"), 1);
}

// A concluded follow-up sheet stays.
TEST(ConsultaClinica, AConcludedFollowUpSheetIsNotDeleted) {
  SessaoConsulta s({Ficha(962, ", NFICHA_ANTERIOR, FLG_CONSULTORIO", ", 960, 'S'")});
  test::Executa(s.m.dbs.main,
                "UPDATE FICHAATENDIMENTO SET FLG_SEQUENCIA = 'S', CD_MEDICO_SEQ = '0000002' WHERE "
                "CD_UNIDADE = 2 AND NFICHA = 960");
  TestClient& c = *s.c;
  s.Abre(960);
  c.Click("btnExcluir_FA");
  EXPECT_EQ(s.Msg(), "Essa ficha de atendimento já foi Concluída e não pode ser excluída!");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 962"), "1");
}

// "&2 - Triagem" builds one triage frame; leaving the pressure brings its production
// row once; "3 - Consulta" closes the triage in the consultation's transaction.
TEST(ConsultaClinica, TriageTabBuildsTheFrameAndClosesTheTriage) {
  SessaoConsulta s;
  TestClient& c = *s.c;
  s.Abre(960);
  EXPECT_FALSE(c.Enabled("btnConsulta"));
  c.Click("btnTriagem");
  EXPECT_FALSE(c.Enabled("btnTriagem"));
  EXPECT_FALSE(c.Enabled("btnImprimir"));
  EXPECT_TRUE(c.Enabled("btnSalvar"));
  // Through the history tab and back: still one frame.
  c.Click("btnHistorico");
  c.Click("btnTriagem");
  int frames = 0;
  s.Run([&] {
    for (TComponent* k : frmConsulta_Clinica_Teste().Components())
      frames += dynamic_cast<TfraConsulta_Clinica_Triagem*>(k) != nullptr;
  });
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(c.Text("dbeCD_MEDICO_TRIAGEM"), "0000001");  // the user's professional
  EXPECT_TRUE(c.ReadOnly("dbeCD_MEDICO_TRIAGEM"));
  c.Type("dbePESO_Triagem", "62");
  c.Type("dbePRESSAO1_Triagem", "150");
  c.Type("dbePRESSAO2_Triagem", "95");
  c.Post("dbePRESSAO2_Triagem", "exit", nlohmann::json::object());
  c.Post("dbePRESSAO2_Triagem", "exit", nlohmann::json::object());  // again: nothing more
  EXPECT_FALSE(c.HasMessage());
  int pressao = 0;
  s.Run([&] {
    TClientDataSet& e = dmVel().cdsEnf;
    for (int i = 0; i < e.RecordCount(); ++i)
      e.WithRecord(i, [&] { pressao += e.FieldByName("CD_PROCED").AsString() == "0301100039"; });
    // The consultation's procedure has its diagnosis, so the save goes through.
    dmVel().cdsProFic.Edit();
    dmVel().cdsProFic.FieldByName("CD_CID").SetAsString("I10");
    dmVel().cdsProFic.Post();
  });
  EXPECT_EQ(pressao, 1);
  c.Click("btnConsulta");
  EXPECT_FALSE(c.HasMessage());
  EXPECT_EQ(
      s.Um(
          "SELECT IIF(HR_CONCLUIU_TRIAGEM IS NULL, '-', 'fechada') || '|' || CD_MEDICO_POS || '|' || PESO || '|' || PRESSAO1 "
          "FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 960"),
      "fechada|0000001|62.000|150");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM PRODUCAO WHERE CD_UNIDADE = 2 AND NFICHA = 960 AND CD_PROCED = '0301100039'"), "1");
  EXPECT_FALSE(c.Enabled("btnConsulta"));
  s.Run([&] { EXPECT_EQ(frmConsulta_Clinica_Teste().FRConsultaClinicaTriagem, nullptr); });
}

// A triage row refused for the triage's specialty (one the professional is not posted
// to) is told once: later boxes wait quietly, closing the triage says why it stops,
// the next valid specialty takes the row and the boxes left meanwhile bring theirs,
// and the triage closes with them, none of the refused specialty.
TEST(ConsultaClinica, ARefusedTriageRowWaitsForTheNextValidSpecialty) {
  SessaoConsulta s;
  TestClient& c = *s.c;
  s.Abre(960);
  c.Click("btnTriagem");
  s.Msg();
  auto sai = [&](const char* edit) { c.Post(edit, "exit", nlohmann::json::object()); };
  const size_t antes = c.Messages().size();
  c.Type("dbeCD_ESPEC_TRIAGEM", "002");  // ENFERMAGEM: Dr. Marina is posted as a general practitioner
  c.Type("dbePRESSAO1_Triagem", "150");
  c.Type("dbePRESSAO2_Triagem", "95");
  sai("dbePRESSAO1_Triagem");
  ASSERT_EQ(c.Messages().size(), antes + 1);
  EXPECT_EQ(s.Msg().rfind("Profissional não está habilitado para esta ESPECIALIDADE!", 0), 0u);
  c.Type("dbePESO_Triagem", "62");
  c.Type("dbeESTATURA_Triagem", "160");
  sai("dbePESO_Triagem");
  sai("dbePRESSAO2_Triagem");
  EXPECT_EQ(c.Messages().size(), antes + 1) << c.Messages().back();
  c.Click("btnConsulta");
  ASSERT_EQ(c.Messages().size(), antes + 2);
  EXPECT_EQ(s.Msg().rfind("Profissional não está habilitado para esta ESPECIALIDADE!", 0), 0u);
  EXPECT_TRUE(c.Enabled("btnConsulta"));  // still on the triage
  c.Type("dbeCD_ESPEC_TRIAGEM", "001");
  sai("dbeCD_ESPEC_TRIAGEM");
  EXPECT_EQ(c.Messages().size(), antes + 2) << c.Messages().back();
  s.Run([] {
    dmVel().cdsProFic.Edit();
    dmVel().cdsProFic.FieldByName("CD_CID").SetAsString("I10");
    dmVel().cdsProFic.Post();
  });
  c.Click("btnConsulta");
  EXPECT_EQ(c.Messages().size(), antes + 2) << c.Messages().back();
  EXPECT_FALSE(c.Enabled("btnConsulta"));
  EXPECT_EQ(s.Um("SELECT LIST(CD_PROCED || ':' || CD_ESPEC, ' ') FROM (SELECT CD_PROCED, CD_ESPEC FROM PRODUCAO WHERE "
                 "CD_UNIDADE = 2 AND NFICHA = 960 AND CD_PROCED IN ('0301100039', '0101040024') ORDER BY CD_PROCED)"),
            "0101040024:001 0301100039:001");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM PRODUCAO WHERE CD_UNIDADE = 2 AND NFICHA = 960 AND CD_ESPEC = '002'"), "0");
}

// "4 - ESUS" says the complement is not here yet and tells a new record.
TEST(ConsultaClinica, ESUSTabShowsTheFrameAndSavesItsExamList) {
  SessaoConsulta s;
  TestClient& c = *s.c;
  s.Abre(960);
  c.Click("btnESUS");
  EXPECT_EQ(c.Text("lblEstado"), "INC ");
  EXPECT_FALSE(c.Enabled("btnESUS"));
  EXPECT_TRUE(c.Visible("tsIndividual_Ficha"));
  c.Type("edCD_PROCED_FAI", "0204030153");
  c.Check("chSolicitado", true);
  c.Click("btnIncluir_Exame_ESUS");
  EXPECT_EQ(c.Messages(), std::vector<std::string>{});
  EXPECT_EQ(c.RowCount("dbgExames"), 1);
  c.Click("btnConsulta");  // leaving the tab saves the encounter, its complement and the list together
  EXPECT_TRUE(c.Enabled("btnESUS"));
  EXPECT_EQ(s.Um("SELECT CD_PROCED || FLG_SOLICITADO || FLG_AVALIADO FROM PROCEDESUS WHERE NFICHA = 960"), "0204030153SN");
  EXPECT_EQ(s.Um("SELECT ESUS_LOCAL FROM FICHAATENDIMENTO_ESUS WHERE NFICHA = 960"), "1");
  // The same frame again, now on the stored complement.
  TfraConsulta_Clinica_ESUS* antes = nullptr;
  s.Run([&] { antes = frmConsulta_Clinica_Teste().fmeESUS_Consulta; });
  c.Click("btnESUS");
  EXPECT_EQ(c.Text("lblEstado"), "ALT ");
  EXPECT_EQ(c.RowCount("dbgExames"), 1);
  s.Run([&] { EXPECT_EQ(frmConsulta_Clinica_Teste().fmeESUS_Consulta, antes); });
  EXPECT_EQ(s.Um("SELECT FLG_ESUS FROM FICHAATENDIMENTO WHERE NFICHA = 960"), "N");  // the silent check's mark
  // "Validar Informações" stops at the first gap; once complete, leaving the tab stores "S".
  const size_t vistas = c.Messages().size();
  c.AnswerNext(mrOk);
  c.Click("btnValidar_ESUS");
  ASSERT_EQ(c.Messages().size(), vistas + 1);
  EXPECT_EQ(c.Messages().back(), "Informe ao menos \"uma\" opção de \"Problema / Condição Avaliada\"!");
  s.Run([] {
    TClientDataSet& e = dmVel().cdsESUS;
    EditaRegistro(e);
    for (auto [campo, valor] :
         {std::pair{"ESUS_LOCAL", "1"}, {"FLG_TIPO_ORIGEM", "C"}, {"FLG_PROB_ASMA", "S"}, {"FLG_COND_ALTA", "S"}})
      e.FieldByName(campo).SetAsString(valor);
  });
  c.AnswerNext(mrOk);
  c.Click("btnValidar_ESUS");
  EXPECT_EQ(c.Messages().back(), "Todos os campos obrigatórios do complemento ESUS foram devidamente preenchidos!");
  c.Click("btnConsulta");
  EXPECT_EQ(s.Um("SELECT FLG_ESUS FROM FICHAATENDIMENTO WHERE NFICHA = 960"), "S");
}

// "[F3] - Escolher": the professional's defaults ticked; typing finds a name by its
// beginning, a click unticks; "Ok" brings the rows left ticked, "Cancelar" none.
TEST(ConsultaClinica, ChoosingTheDefaultProcedures) {
  for (bool ok : {true, false}) {
    SessaoConsulta s(
        {"INSERT INTO MEDICO_PROCED (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_PROCED) VALUES (2, '0000001', "
         "'001', '0301100039')"});
    TestClient& c = *s.c;
    s.Abre(960);
    ASSERT_EQ(c.RowCount("dbgProcedimentos"), 2);  // both came in at the opening
    s.Run([] {
      TClientDataSet& p = dmVel().cdsProFic;
      while (!p.IsEmpty()) p.Delete();
    });
    c.Click("sbEscolherFicha");
    ASSERT_EQ(c.TopForm(), "frmAtribui_Procedimento_Padrao");
    ASSERT_EQ(c.RowCount("dbgLista"), 2);
    c.Type("edConteudo", "afer");  // AFERIÇÃO DE PRESSÃO ARTERIAL
    int atual = c.CurrentRow("dbgLista");
    EXPECT_EQ(c.Cell("dbgLista", atual, "CD_PROCED"), "0301100039");
    c.Click("dbgLista");  // unticks the current row
    c.Click(ok ? "btnok" : "btncancel");
    EXPECT_EQ(c.TopForm(), "frmConsulta_Clinica_Teste");
    if (ok) {
      ASSERT_EQ(c.RowCount("dbgProcedimentos"), 1);
      EXPECT_EQ(c.Cell("dbgProcedimentos", 0, "CD_PROCED"), "0301010064");
    } else {
      EXPECT_EQ(c.RowCount("dbgProcedimentos"), 0);
    }
    s.Run([] { EXPECT_TRUE(frmConsulta_Clinica_Teste().Importou_Procedimento); });
  }
}

// "[F7] - Escolher Modelos": the professional's posting templates; "OK" puts the
// current one in place of the assessment. A template changed there is saved with its
// audit row; a save that fails stays in edit with what was typed.
TEST(ConsultaClinica, AssessmentTemplates) {
  SessaoConsulta s(
      {"UPDATE UNIDADE_PROF_ESPEC SET DESCEXCLI = 'Paciente em bom estado geral.' WHERE CD_UNIDADE = 2 "
       "AND CD_MEDICO = '0000001' AND CD_ESPEC = '001'"});
  TestClient& c = *s.c;
  s.Abre(960);
  c.Type("dbmAVALIACAO", "Faringite.");
  c.Key("dbmAVALIACAO", vk::F1 + 6);
  ASSERT_EQ(c.TopForm(), "frmPesq_Anamnese");
  ASSERT_GE(c.RowCount("dbgLista"), 1);
  for (int i = 0; i < c.RowCount("dbgLista"); ++i)
    if (c.Cell("dbgLista", i, "CD_ESPEC") == "001" && c.Cell("dbgLista", i, "NOMEFANTASIA") == "ESF VILA NOVA")
      c.SelectRow("dbgLista", i);
  EXPECT_EQ(c.Text("dbmDESCEXCLI"), "Paciente em bom estado geral.");
  // Changed and saved here.
  c.Click("btnAlterar");
  c.Type("dbmDESCEXCLI", "Paciente em bom estado geral, corado, hidratado.");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  EXPECT_EQ(s.Um("SELECT DESCEXCLI FROM UNIDADE_PROF_ESPEC WHERE CD_UNIDADE = 2 AND CD_MEDICO = '0000001' AND "
                 "CD_ESPEC = '001'"),
            "Paciente em bom estado geral, corado, hidratado.");
  c.Click("btnOk");
  EXPECT_EQ(c.TopForm(), "frmConsulta_Clinica_Teste");
  EXPECT_EQ(c.Text("dbmAVALIACAO"), "Paciente em bom estado geral, corado, hidratado.");
}

TEST(ConsultaClinica, TemplatesOfAProfessionalWithoutPostings) {
  SessaoConsulta s;
  TestClient& c = *s.c;
  c.Run([] {
    TPedidoTela p{"", "frmPesq_Anamnese", 0};
    AbreTela(p.Com("CD_MEDICO", Variant("9999999")));
  });
  ASSERT_EQ(c.TopForm(), "frmPesq_Anamnese");
  EXPECT_EQ(c.RowCount("dbgLista"), 0);
  EXPECT_FALSE(c.Visible("pnNavegacao"));
  c.Click("btnAlterar");
  EXPECT_EQ(s.Msg(), "Nenhum registro foi selecionado!");
}

// The exam models: a name found by its beginning; a text that matches none leaves the row.
TEST(ConsultaClinica, ExamModelsPicker) {
  SessaoConsulta s({"UPDATE ESPECIALIDADES SET DESCEXCLI = 'Ausculta cardíaca e pulmonar.' WHERE CD_ESPEC = '001'"});
  TestClient& c = *s.c;
  TResultadoTela r;
  c.Run([&] { r = AbreTela(TPedidoTela{"", "frmPesq_ExameClinico", 0}); });
  ASSERT_EQ(c.TopForm(), "frmPesq_ExameClinico");
  std::string nome001;
  s.Run([&] {
    TClientDataSet& e = frmPesq_ExameClinico().cdsEspec;
    ASSERT_TRUE(e.Locate("CD_ESPEC", Variant("001")));
    nome001 = e.FieldByName("ESPECIFICACAO").AsString();
    e.First();
  });
  c.Type("edPesquisa", nome001.substr(0, 4));
  EXPECT_EQ(c.Cell("dbgEspec", c.CurrentRow("dbgEspec"), "ESPECIFICACAO").substr(0, 4), nome001.substr(0, 4));
  const int antes = c.CurrentRow("dbgEspec");
  c.Type("edPesquisa", "ZZZZ NENHUMA");
  EXPECT_EQ(c.CurrentRow("dbgEspec"), antes);
  c.Click("btnCancelar");
  EXPECT_EQ(r.ModalResult, mrCancel);
}

// A psychosocial-care procedure (registry "AA") shows the RAAS complement with the
// patient's last admission, or the sheet's date, and "CAPS".
TEST(ConsultaClinica, RAASComplementOfAPsychosocialProcedure) {
  for (bool admitida : {false, true}) {
    std::vector<std::string> antes = {
        "UPDATE OR INSERT INTO CADPROCED (CD_PROCED, NOME, VALOR, ATIVO, TIPO_TABELA) VALUES ('0301080208', "
        "'ATENDIMENTO INDIVIDUAL DE PACIENTE EM CAPS', 0, 'S', 'UNIFICADA') MATCHING (CD_PROCED)",
        "UPDATE OR INSERT INTO PR (CD_PROCED, CD_REGISTRO) VALUES ('0301080208', 'AA') MATCHING (CD_PROCED, CD_REGISTRO)",
        "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (2, 960, 9300, '0301080208')"};
    if (admitida) antes.push_back(Ficha(963, ", DT_ADMISSAO_RAAS", ", '2025-01-20'"));
    SessaoConsulta s(antes);
    TestClient& c = *s.c;
    s.Abre(960);
    ASSERT_EQ(c.RowCount("dbgProcedimentos"), 1);
    EXPECT_TRUE(c.Visible("pnRAAS"));
    EXPECT_EQ(c.Text("dbeDT_ADMISSAO_RAAS"), admitida ? "20/01/2025" : "12/03/2025");
    EXPECT_EQ(c.Text("cbLocalRAAS"), "CAPS");
    c.Type("dbeCD_ORIGEM_RAAS", "02");
    c.Post("dbeCD_ORIGEM_RAAS", "exit", nlohmann::json::object());
    EXPECT_EQ(c.Text("edCD_ORIGEM_RAAS"), "ATENCAO BASICA");
  }
}

// "Chamar" runs the consulting room's own call (here a stand-in of its form) and
// turns green; without a consulting room open it does nothing.
TEST(ConsultaClinica, ChamarRunsTheConsultingRoomsCall) {
  SessaoConsulta s;
  TestClient& c = *s.c;
  s.Abre(4);
  c.Click("btnPainel");
  EXPECT_EQ(s.Msg(), "");
  int chamadas = 0;
  s.Run([&] {
    EXPECT_NE(frmConsulta_Clinica_Teste().btnPainel.FontColor(), clLime);
    TForm& sala = Session::Current().Root().Create<TForm>("frmConsultorio");
    sala.Create<TButton>("btnPainel", "Chamar").OnClick = [&](TComponent&) { ++chamadas; };
  });
  c.Click("btnPainel");
  EXPECT_EQ(chamadas, 1);
  s.Run([] { EXPECT_EQ(frmConsulta_Clinica_Teste().btnPainel.FontColor(), clLime); });
}

// The keys of the two procedure grids open their pickers with the row's filters: the
// professional's F2 the unified table by the sheet's CBO, F4 the diagnoses, F7 the
// service and class; the plan's F2 its own table, F4 the unified table, F7 the
// diagnoses. (The history frame holds a grid of the same name: the paths say which.)
TEST(ConsultaClinica, ProcedureGridKeysOpenTheirPickers) {
  struct Caso {
    bool convenio;
    int tecla;
    const char* tela;
  };
  const Caso casos[] = {{false, 113, "frmPesq_Procedimento_SUS"},      {false, 115, "frmPesq_CID"},
                        {false, 118, "frmPesq_Servico_Classificacao"}, {true, 113, "frmPesq_Procedimento_Geral"},
                        {true, 115, "frmPesq_Procedimento_SUS"},       {true, 118, "frmPesq_CID"}};
  for (bool convenio : {false, true}) {
    SessaoConsulta s(convenio ? std::vector<std::string>{Ficha(2610, ", CD_CONVENIO", ", 2"),
                                                         "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, "
                                                         "ID_PROCED) VALUES (2, 2610, 9400, '0301010064', 3)"}
                              : std::vector<std::string>{});
    TestClient& c = *s.c;
    s.Abre(convenio ? 2610 : 960);
    const char* grade = convenio ? "dbgProConv" : "dbgProcedimentos";
    ASSERT_GE(c.RowCount(grade), 1);
    for (const Caso& k : casos) {
      if (k.convenio != convenio) continue;
      SCOPED_TRACE(std::string(grade) + " " + std::to_string(k.tecla));
      c.Key(std::string(convenio ? "tsFaturamento_Convenio." : "tsFaturamento_SUS.") + grade, k.tecla);
      ASSERT_EQ(c.TopForm(), k.tela);
      if (k.tecla == 118 && !convenio)
        s.Run([] {
          EXPECT_EQ(frmPesq_Servico_Classificacao().Procedimento, dmVel().cdsProFic.FieldByName("CD_PROCED").AsString());
        });
      if (k.tecla == 113 && convenio) s.Run([] { EXPECT_EQ(frmPesq_Procedimento_Geral().Tabela, "CBHPM"); });
      c.Click(std::string(k.tela) + ".btncancel");
      EXPECT_EQ(c.TopForm(), "frmConsulta_Clinica_Teste");
    }
  }
}

// A plan procedure brings the unified-table code PROCED_AMB links it to; one without
// a link leaves it empty and the row is refused with the billing message.
TEST(ConsultaClinica, PlanProcedureTakesItsLinkedUnifiedCode) {
  SessaoConsulta s({Ficha(2611, ", CD_CONVENIO", ", 2")});
  TestClient& c = *s.c;
  s.Abre(2611);
  ASSERT_TRUE(c.Visible("dbgProConv"));
  struct Caso {
    int id;
    const char* sus;
    const char* codigo;
    bool posta;
  };
  for (const Caso& k : {Caso{3, "0301010064", "00010014", true}, Caso{4, "", "10101012", false}}) {
    SCOPED_TRACE(k.id);
    std::string erro;
    s.Run([&] {
      TClientDataSet& p = frmConsulta_Clinica_Teste().cdsProConv;
      p.Append();
      p.FieldByName("ID_PROCED").SetAsInteger(k.id);
      EXPECT_EQ(p.FieldByName("CD_PROCED").AsString(), k.sus);
      EXPECT_EQ(p.FieldByName("COD_SUS").AsString(), k.codigo);
      try {
        p.Post();
      } catch (const std::exception& e) {
        erro = "recusada";
      }
      EXPECT_EQ(EmEdicao(p), !k.posta);
      if (EmEdicao(p)) p.Cancel();
    });
    EXPECT_EQ(erro.empty(), k.posta);
    EXPECT_EQ(s.Msg(), k.posta ? "" : "Informe o procedimento da tabela Unificada que vai pro CIHA!");
  }
}

// The RAAS origin and destination come from their lists and show their description;
// Escape clears the admission date.
TEST(ConsultaClinica, RAASListSearchesAndDateKeys) {
  SessaoConsulta s(
      {"UPDATE OR INSERT INTO CADPROCED (CD_PROCED, NOME, VALOR, ATIVO, TIPO_TABELA) VALUES ('0301080208', "
       "'ATENDIMENTO INDIVIDUAL DE PACIENTE EM CAPS', 0, 'S', 'UNIFICADA') MATCHING (CD_PROCED)",
       "UPDATE OR INSERT INTO PR (CD_PROCED, CD_REGISTRO) VALUES ('0301080208', 'AA') MATCHING (CD_PROCED, CD_REGISTRO)",
       "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (2, 960, 9300, '0301080208')"});
  TestClient& c = *s.c;
  s.Abre(960);
  ASSERT_TRUE(c.Visible("pnRAAS"));
  struct Caso {
    const char* botao;
    const char* titulo;
    int linhas, linha;
    const char* campo;
    const char* codigo;
    const char* descricao;
  };
  for (const Caso& k :
       {Caso{"btnBusca_Origem", ".: Pesquisa Origem do Paciente", 6, 3, "dbeCD_ORIGEM_RAAS", "04", "OUTRO CAPS"},
        Caso{"btnBusca_Destino", ".: Pesquisa Destino do Paciente", 5, 3, "dbeCD_DESTINO_RAAS", "03", "ALTA"}}) {
    SCOPED_TRACE(k.botao);
    c.Click(k.botao);
    ASSERT_EQ(c.TopForm(), "frmPesq_Lista");
    EXPECT_EQ(c.Text("frmPesq_Lista"), k.titulo);
    ASSERT_EQ(c.RowCount("frmPesq_Lista.dbgLista"), k.linhas);
    c.SelectRow("frmPesq_Lista.dbgLista", k.linha);
    c.Click("frmPesq_Lista.btnok");
    EXPECT_EQ(c.TopForm(), "frmConsulta_Clinica_Teste");
    EXPECT_EQ(c.Text(k.campo), k.codigo);
    EXPECT_EQ(c.Text(std::string("ed") + (k.campo + 3)), k.descricao);
  }
  EXPECT_EQ(c.Text("dbeDT_ADMISSAO_RAAS"), "12/03/2025");
  c.Key("dbeDT_ADMISSAO_RAAS", 27);
  EXPECT_EQ(c.Text("dbeDT_ADMISSAO_RAAS"), "");
}

// The diagnosis list's buttons and keys: "[Insert] - Incluir" and Insert append a
// row and open the picker limited by the current procedure, "[F2] - CID" and F2
// search into the current row; the chosen code goes into the row.
TEST(ConsultaClinica, DiagnosisButtonsAndKeysOpenThePicker) {
  SessaoConsulta s;
  TestClient& c = *s.c;
  s.Abre(960);
  ASSERT_TRUE(c.Visible("sbCID_Incluir"));
  std::string proced;
  s.Run([&] { proced = dmVel().cdsProFic.Active() ? dmVel().cdsProFic.FieldByName("CD_PROCED").AsString() : ""; });
  const int antes = c.RowCount("dbgCIDs");
  struct Caso {
    const char* nome;
    std::function<void()> abre;
    const char* codigo;
    int linhas;
  } casos[] = {
      {"button Incluir", [&] { c.Click("sbCID_Incluir"); }, "J06.9", antes + 1},
      {"key Insert", [&] { c.Key("dbgCIDs", 45); }, "I10", antes + 2},
      {"button CID", [&] { c.Click("sbCID_Pesquisar"); }, "E11.9", antes + 2},
      {"key F2", [&] { c.Key("dbgCIDs", 113); }, "Z00.0", antes + 2},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    k.abre();
    ASSERT_EQ(c.TopForm(), "frmPesq_CID");
    s.Run([&] { EXPECT_EQ(frmPesq_CID().Procedimento, proced); });
    if (c.Checked("frmPesq_CID.chFiltro")) c.Check("frmPesq_CID.chFiltro", false);
    c.Choose("frmPesq_CID.cmbCampo", "Código");
    c.Type("frmPesq_CID.edConteudo", k.codigo);
    c.Click("frmPesq_CID.btnPesquisa");
    ASSERT_GE(c.RowCount("frmPesq_CID.dbgLista"), 1);
    c.Click("frmPesq_CID.btnok");
    EXPECT_EQ(c.TopForm(), "frmConsulta_Clinica_Teste");
    s.Msg();
    EXPECT_EQ(c.RowCount("dbgCIDs"), k.linhas);
    std::vector<std::string> codigos;
    for (int i = 0; i < c.RowCount("dbgCIDs"); ++i) codigos.push_back(c.Cell("dbgCIDs", i, "CD_CID"));
    EXPECT_NE(std::find(codigos.begin(), codigos.end(), k.codigo), codigos.end());
  }
}

// A procedure the doctor adds shows in the grid at once, before any save.
TEST(ConsultaClinica, AnAddedProcedureShowsAtOnce) {
  SessaoConsulta s;
  TestClient& c = *s.c;
  s.Abre(960);
  const int antes = c.RowCount("tsFaturamento_SUS.dbgProcedimentos");
  c.Click("sbProc_Incluir");
  ASSERT_EQ(c.TopForm(), "frmPesq_Procedimento_SUS");
  c.Click("frmPesq_Procedimento_SUS.btnPesquisa");
  ASSERT_GE(c.RowCount("frmPesq_Procedimento_SUS.dbgLista"), 1);
  const std::string codigo = c.Cell("frmPesq_Procedimento_SUS.dbgLista", 0, "CD_PROCED");
  c.Click("frmPesq_Procedimento_SUS.btnok");
  s.Msg();
  ASSERT_EQ(c.TopForm(), "frmConsulta_Clinica_Teste");
  ASSERT_EQ(c.RowCount("tsFaturamento_SUS.dbgProcedimentos"), antes + 1);
  std::vector<std::string> codigos;
  for (int i = 0; i < c.RowCount("tsFaturamento_SUS.dbgProcedimentos"); ++i)
    codigos.push_back(c.Cell("tsFaturamento_SUS.dbgProcedimentos", i, "CD_PROCED"));
  EXPECT_NE(std::find(codigos.begin(), codigos.end(), codigo), codigos.end()) << codigo;
}
