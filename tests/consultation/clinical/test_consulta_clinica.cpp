// The clinical consultation through the test client at the family-health unit:
// opening loads the sheet and brings the professional's defaults, the save writes
// the sheet group and the patient's alerts in one transaction, a refused save keeps
// everything as typed, "Concluir" closes only after its save, "Sair" gives the sheet
// back, and a diagnosis both listed and on a procedure is stored once.
#include <gtest/gtest.h>

#include "frame/sessao_cadastros.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"

using namespace vel;

namespace {

// Sheets of Ana (patient 4, a woman of 32) at unit 2 with the user's professional.
std::string Ficha(int nficha, const std::string& extra_col = "", const std::string& extra_val = "") {
  return "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, "
         "CD_CARATER_ATEND, CD_ESPEC, CD_MEDICO, FLG_TRIAGEM, PESO" +
         extra_col + ") VALUES (2, " + std::to_string(nficha) +
         ", '2025-03-12', '09:10', 4, 32, '001', '01', '001', '0000001', 'S', 61.5" + extra_val + ")";
}

struct SessaoConsulta : test::SessaoCadastros {
  TestClock relogio{EncodeDate(2025, 3, 12) + EncodeTime(10, 0, 0)};
  explicit SessaoConsulta(std::vector<std::string> antes = {})
      : SessaoCadastros([&] {
          antes.push_back(Ficha(960));
          return antes;
        }()) {}
  void Abre(int nficha) {
    c->Run([nficha] {
      TPedidoTela p{"", "frmConsulta_Clinica_Teste", 0};
      AbreTela(p.Com("NFICHA", Variant(nficha)));
    });
  }
  std::string Msg() {
    std::string t = c->Messages().empty() ? std::string() : c->Messages().back();
    while (c->HasMessage()) c->Answer(mrOk);
    return t;
  }
  std::string Um(const std::string& sql) { return test::Um(m.dbs.main, sql); }
};

}  // namespace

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
  EXPECT_EQ(s.Msg(), "O CID é obrigatório para este procedimento");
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

TEST(ConsultaClinica, SairGivesTheSheetBackToItsEarlierProfessional) {
  SessaoConsulta s({Ficha(961, ", CD_MEDICO_ANTERIOR, POSCONSULTA, FLG_CONSULTORIO", ", '0000003', 'N', 'S'"),
                    "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (2, 961, 9001, '0301010064')",
                    "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (2, 961, 'J06.9')"});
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
