// The eye consultation through the test client at the demo's downtown unit (1), on
// sheets of its ophthalmologist (Dr. Eduardo, 0000048): the load (eye record appended, the patient's glasses, the billing
// mode), the professional's defaults by day and time, the grids' rules, the save of
// everything in one transaction (also a change to the eye record alone), the
// patient's glasses from the refraction, the conclusion, the absence, a refused
// save and a load error.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "consultation/clinical/fr_consulta_clinica_historico.h"
#include "consultation/eye/f_consulta_oftalmo_padrao.h"
#include "consultation/u_dm_consulta.h"
#include "esus/export/atendimento_individual/f_esus_xml_fa_individual.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "consultation/eye/sessao_oftalmo.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;

namespace {

constexpr const char* kTela = "frmConsulta_Oftalmo_Padrao";

struct ConsultaOftalmo : SessaoOftalmo {
  ConsultaOftalmo() : SessaoOftalmo(kTela, "1") {}

  // A sheet of the eye specialty at unit 1 (patient 5 wears glasses, 4 does not).
  void Ficha(int nficha, const std::string& data, const std::string& hora, int paciente = 5,
             const std::string& convenio = "NULL", const std::string& medico = "0000048",
             const std::string& anterior = "NULL") {
    Executa(m.dbs.main,
            "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, "
            "CD_CARATER_ATEND, CD_ESPEC, CD_MEDICO, CD_CONVENIO, CD_MEDICO_ANTERIOR, POSCONSULTA, FLG_CONSULTORIO) "
            "VALUES (1, " +
                std::to_string(nficha) + ", '" + data + "', '" + hora + "', " + std::to_string(paciente) +
                ", 60, '030', '01', '030', '" + medico + "', " + convenio + ", " + anterior + ", 'N', 'S')");
  }
  void Fecha() {
    c->Run([] { frmConsulta_Oftalmo_Padrao().Close(); });
  }
  // The database refuses the diagnosis E11.9.
  void RecusaDiagnostico() {
    Executa(m.dbs.main, "CREATE EXCEPTION E_RECUSA 'Diagnóstico recusado'");
    Executa(m.dbs.main,
            "CREATE TRIGGER T_RECUSA FOR CIDFICHA BEFORE INSERT AS BEGIN IF (NEW.CD_CID = 'E11.9') THEN EXCEPTION "
            "E_RECUSA; END");
  }
  std::string DaFicha(int nficha, const std::string& colunas) {
    return Um("SELECT " + colunas + " FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 1 AND NFICHA = " + std::to_string(nficha));
  }
  std::string Conta(const std::string& tabela, int nficha) {
    return Um("SELECT COUNT(*) FROM " + tabela + " WHERE CD_UNIDADE = 1 AND NFICHA = " + std::to_string(nficha));
  }
  // The plan rows' procedures, in order.
  std::string Convenio() {
    return Coluna([]() -> TClientDataSet& { return frmConsulta_Oftalmo_Padrao().cdsProConv; }, "ID_PROCED");
  }
  // A list's column, row by row.
  std::string Coluna(const std::function<TClientDataSet&()>& lista, const char* campo) {
    std::string r;
    c->Run([&] {
      TClientDataSet& l = lista();
      if (!l.Active()) return;
      for (l.First(); !l.Eof(); l.Next()) r += (r.empty() ? "" : ",") + l.FieldByName(campo).AsString();
    });
    return r;
  }
};

}  // namespace

TEST(ConsultaOftalmo, OpensSavesTheEyeRecordAloneAndConcludes) {
  ConsultaOftalmo s;
  TestClient& c = *s.c;
  s.Ficha(9901, "2025-03-12", "09:40");
  s.Abre(9901);
  ASSERT_EQ(c.TopForm(), kTela);
  EXPECT_EQ(c.Text(kTela), ".: Consultório Oftalmológico");
  EXPECT_EQ(c.Text("lbFicha"), ".: Ficha: 9901");
  EXPECT_TRUE(c.Visible("btnESUS"));
  // Raimundo wears glasses: the panel shows them.
  EXPECT_TRUE(c.Visible("pnOculos"));
  EXPECT_EQ(c.Text("dbeOCULOS_OD_ESF"), "-1,25");
  // A SUS sheet: the professional's default came in, the plan list is hidden.
  EXPECT_TRUE(c.Visible("dbgProcedimentos"));
  EXPECT_FALSE(c.Visible("dbgProcedimentos_Convenio"));
  ASSERT_EQ(c.RowCount("dbgProcedimentos"), 1);
  EXPECT_EQ(c.Cell("dbgProcedimentos", 0, "CD_PROCED"), "0301010072");
  // No eye record yet: one is appended with its two kinds before anything is typed.
  std::string estado;
  c.Run([&] {
    TClientDataSet& o = dmVel().cdsOftalmo;
    estado = std::string(o.State() == dsInsert ? "novo" : "outro") + "|" + o.FieldByName("TONO_FGL_TIPO").AsString() + "|" +
             o.FieldByName("TLPL_FLG_TIPO").AsString();
  });
  EXPECT_EQ(estado, "novo|P|E");

  c.Type("dbmDESCEXCLI", "Presbiopia progressiva.");
  // The refraction to prescribe has no editor of its own: the far and near values
  // typed are copied into it.
  for (const char* campo : {"dbeREC_OD_ESF", "dbeREC_OE_CIL", "dbeREC_OD_EIXO", "dbeREC_OE_AD"})
    EXPECT_EQ(c.Find(campo), nullptr) << campo;
  c.Type("dbeTLPL_OD_ESF", "-1,50");
  c.Post("dbeTLPL_OD_ESF", "exit", nlohmann::json::object());
  c.Type("dbeTLPP_OD_AD", "+2,75");
  c.Post("dbeTLPP_OD_AD", "exit", nlohmann::json::object());
  c.Choose("dbcCORES_FLG_RESULTADO", "Daltônico");
  c.Click("btnSalvar");
  EXPECT_TRUE(c.IsShown(kTela));
  EXPECT_EQ(s.Msg(), "");
  EXPECT_EQ(s.DaFicha(9901,
                      "DESCEXCLI || '|' || POSCONSULTA || '|' || FLG_CONSULTORIO || '|' || "
                      "IIF(HR_ABRIU_CONSULTA IS NULL, '-', 'a') || '|' || IIF(HR_CONCLUIU_CONSULTA IS NULL, '-', 'c')"),
            "Presbiopia progressiva.|S|S|a|-");
  EXPECT_EQ(s.Um("SELECT TONO_FGL_TIPO || '|' || TLPL_FLG_TIPO || '|' || CORES_FLG_RESULTADO || '|' || REC_OD_ESF FROM "
                 "FICHAATENDIMENTO_OFTALMO WHERE CD_UNIDADE = 1 AND NFICHA = 9901"),
            "P|E|P|-1,50");
  EXPECT_EQ(s.Conta("PROCEDFICHA", 9901), "1");
  // The refraction typed becomes the glasses worn; what was not typed stays; the day
  // of the consultation is the glasses' date.
  EXPECT_EQ(s.Um("SELECT OCULOS_OD_ESF || '|' || OCULOS_OD_AD || '|' || OCULOS_OE_ESF || '|' || OCULOS_DATA FROM "
                 "CADSOCIAL WHERE NMATRICULA = 5"),
            "-1,50|+2,75|-1,00|2025-03-12");
  EXPECT_EQ(Coluna(s.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'FICHAATENDIMENTO_OFTALMO'"),
            std::vector<std::string>{"1"});

  // A change to the eye record alone is written by the next "Salvar".
  c.Type("dbmFUNDO_OBS", "Escavação 0,4.");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Um("SELECT FUNDO_OBS FROM FICHAATENDIMENTO_OFTALMO WHERE CD_UNIDADE = 1 AND NFICHA = 9901"), "Escavação 0,4.");

  c.Click("btnConcluir");
  s.Msg();
  EXPECT_FALSE(c.IsShown(kTela));
  EXPECT_EQ(s.DaFicha(9901,
                      "POSCONSULTA || '|' || FLG_CONSULTORIO || '|' || IIF(HR_CONCLUIU_CONSULTA IS NULL, '-', "
                      "'concluida')"),
            "S|S|concluida");
}

TEST(ConsultaOftalmo, APatientWithoutGlassesAndAPlanSheet) {
  ConsultaOftalmo s;
  TestClient& c = *s.c;
  s.Ficha(9902, "2025-03-12", "09:40", 4, "2");
  s.Abre(9902);
  ASSERT_EQ(c.TopForm(), kTela);
  EXPECT_FALSE(c.Visible("pnOculos"));
  EXPECT_FALSE(c.Visible("btnOculos"));
  EXPECT_FALSE(c.Visible("dbgProcedimentos"));
  EXPECT_TRUE(c.Visible("dbgProcedimentos_Convenio"));
  // The day visit of the plan, with the unified code its plan procedure links to.
  EXPECT_EQ(s.Convenio(), "2");
  // The exam rule adds nothing on a plan sheet.
  c.Run([] { frmConsulta_Oftalmo_Padrao().LancaProcedimentoExame("0211060259", "D"); });
  EXPECT_EQ(s.Convenio(), "2");
  // A plan row needs its procedure and its unified code.
  c.Run([] {
    TClientDataSet& l = frmConsulta_Oftalmo_Padrao().cdsProConv;
    l.Append();
    try {
      l.Post();
    } catch (const EAbort&) {
    }
  });
  EXPECT_EQ(s.Msg(), "É obrigatório informar um procedimento!");
  s.Fecha();
}

// The health plan's defaults of the professional at unit 1 for the sheet's day and
// time: 2 in the day (07:00 to 19:00, not on holidays or Sundays), 3 at night (also
// on holidays and Sundays), 1 from 22:00 to 06:00 on Sundays but not holidays, 4
// without a window.
TEST(ConsultaOftalmo, ThePlanDefaultsFollowTheDayAndTheTime) {
  ConsultaOftalmo s;
  Executa(s.m.dbs.main,
          "INSERT INTO PREG_HORARIO (ID_PROCED, HR_INI, HR_FIM, FLG_FERIADO, FLG_DOMINGO) VALUES (1, "
          "'22:00', '06:00', 'N', 'S')");
  for (int id : {1, 4})
    Executa(s.m.dbs.main,
            "INSERT INTO MEDICO_PROCED_CONVENIO (CD_MEDICO, CD_PROCED, CD_CONVENIO, VALOR, ID_PROCED, CD_UNIDADE, "
            "CD_ESPEC) VALUES ('0000048', NULL, 2, 0, " +
                std::to_string(id) + ", 1, '030')");
  struct Caso {
    const char* dia;
    const char* hora;
    const char* esperado;
  };
  const Caso casos[] = {
      {"2025-03-12", "12:00", "2,4"},                                      // a Wednesday at noon
      {"2025-03-12", "23:30", "1,3,4"},                                    // across midnight
      {"2025-03-12", "05:00", "1,3,4"}, {"2025-03-16", "12:00", "1,3,4"},  // a Sunday: the Sunday flags
      {"2025-04-21", "12:00", "3,4"},                                      // a yearly holiday on a Monday
      {"2025-09-07", "12:00", "3,4"},                                      // a Sunday that is a holiday: the holiday flags
  };
  int n = 9910;
  for (const Caso& k : casos) {
    s.Ficha(n, k.dia, k.hora, 4, "2");
    s.Abre(n);
    EXPECT_EQ(s.Convenio(), k.esperado) << k.dia << " " << k.hora;
    s.Fecha();
    ++n;
  }
}

TEST(ConsultaOftalmo, AProfessionalWhoChoosesGetsOnlyTheHintAndF6ThePicker) {
  ConsultaOftalmo s;
  TestClient& c = *s.c;
  Executa(s.m.dbs.main, "UPDATE CADMEDICO SET FLG_ESCOLHER_PROC_PAD = 'S' WHERE CD_MEDICO = '0000048'");
  s.Ficha(9920, "2025-03-12", "09:40", 4, "2");
  s.Abre(9920);
  EXPECT_EQ(s.Convenio(), "");
  std::string titulo;
  c.Run([&] { titulo = frmConsulta_Oftalmo_Padrao().dbgProcedimentos_Convenio.Columns(2).Title.Caption; });
  EXPECT_EQ(titulo, " Descrição                          F6 - Escolher");
  c.Key("dbgProcedimentos_Convenio", vk::F1 + 5);
  ASSERT_EQ(c.TopForm(), "frmAtribui_Procedimento_Convenio");
  EXPECT_EQ(c.RowCount("frmAtribui_Procedimento_Convenio.dbgLista"), 2);
  c.Click("frmAtribui_Procedimento_Convenio.btnok");
  // Nothing was marked: nothing comes in.
  EXPECT_EQ(s.Convenio(), "");
  s.Fecha();
}

TEST(ConsultaOftalmo, TheExamRuleAddsEachEyesProcedureOnce) {
  ConsultaOftalmo s;
  TestClient& c = *s.c;
  s.Ficha(9930, "2025-03-12", "09:40");
  s.Abre(9930);
  std::vector<std::string> linhas;
  c.Run([&] {
    TfrmConsulta_Oftalmo_Padrao& f = frmConsulta_Oftalmo_Padrao();
    f.LancaProcedimentoExame("0211060259", "d");
    f.LancaProcedimentoExame("0211060259", "D");
    f.LancaProcedimentoExame("0211060259", "E");
    f.RetiraProcedimentoExame("0301010072", "");
    TClientDataSet& p = dmVel().cdsProFic;
    for (p.First(); !p.Eof(); p.Next())
      linhas.push_back(p.FieldByName("CD_PROCED").AsString() + "/" + p.FieldByName("VALOR").AsString());
  });
  EXPECT_EQ(linhas, (std::vector<std::string>{"0211060259/1", "0211060259/2"}));
  s.Fecha();
}

// A diagnosis a procedure also carries is stored once (through the procedure); a
// blank row is dropped; the first two go to the e-SUS record.
TEST(ConsultaOftalmo, DiagnosesOnTheListTheProceduresAndTheESUSRecord) {
  ConsultaOftalmo s;
  TestClient& c = *s.c;
  s.Ficha(9940, "2025-03-12", "09:40");
  s.Abre(9940);
  bool antes = true, depois = false;
  std::string esus;
  c.Run([&] {
    TfrmConsulta_Oftalmo_Padrao& f = frmConsulta_Oftalmo_Padrao();
    TClientDataSet& cid = dmVel().cdsCIDFic;
    antes = f.TemDiagnostico();
    cid.Append();
    try {
      cid.Post();
    } catch (const EAbort&) {
    }
    TClientDataSet& p = dmVel().cdsProFic;
    p.Edit();
    p.FieldByName("CD_CID").SetAsString("H52.1");
    p.Post();
    depois = f.TemDiagnostico();
    for (const char* codigo : {"H52.1", "E11.9"}) {
      cid.Append();
      cid.FieldByName("CD_CID").SetAsString(codigo);
      cid.Post();
    }
    f.PreencheCIDsESUS();
    TClientDataSet& e = dmVel().cdsESUS;
    esus = e.FieldByName("CD_CID").AsString() + "|" + e.FieldByName("CD_CID2").AsString();
  });
  EXPECT_FALSE(antes);
  EXPECT_TRUE(depois);
  EXPECT_EQ(esus, "H52.1|E11.9");
  EXPECT_TRUE(c.Messages().empty());  // the blank row went without a word
  c.Click("btnSalvar");
  EXPECT_EQ(s.Um("SELECT LIST(CD_CID, ',') FROM (SELECT CD_CID FROM CIDFICHA WHERE CD_UNIDADE = 1 AND NFICHA = 9940 "
                 "ORDER BY CD_CID)"),
            "E11.9,H52.1");
  ASSERT_EQ(c.RowCount("dbgCIDs"), 1);
  EXPECT_EQ(c.Cell("dbgCIDs", 0, "CD_CID"), "E11.9");
  s.Fecha();
}

TEST(ConsultaOftalmo, ConclusionNeedsAProcedureAndTheAbsenceGivesTheSheetBack) {
  ConsultaOftalmo s;
  TestClient& c = *s.c;
  // Taken over from professional 2.
  s.Ficha(9950, "2025-03-12", "09:40", 5, "NULL", "0000048", "'0000002'");
  Executa(s.m.dbs.main, "INSERT INTO FICHAATENDIMENTO_OFTALMO (CD_UNIDADE, NFICHA, AV_OD_SC) VALUES (1, 9950, '20/40')");
  s.Abre(9950);
  ASSERT_EQ(c.RowCount("dbgProcedimentos"), 1);
  c.Click("sbProc_Excluir");
  ASSERT_EQ(c.RowCount("dbgProcedimentos"), 0);
  c.Click("btnConcluir");
  EXPECT_EQ(s.Msg(), "Se o paciente compareceu, é obrigatório o lançamento de pelo menos 1 PROCEDIMENTO!");
  EXPECT_TRUE(c.IsShown(kTela));
  EXPECT_EQ(s.DaFicha(9950, "POSCONSULTA || IIF(HR_ABRIU_CONSULTA IS NULL, '-', '+')"), "N-");
  // Rows stored by an earlier save go with the absence.
  c.Run([] {
    TClientDataSet& p = dmVel().cdsProFic;
    p.Append();
    p.FieldByName("CD_PROCED").SetAsString("0301010072");
    p.Post();
    TClientDataSet& cid = dmVel().cdsCIDFic;
    cid.Append();
    cid.FieldByName("CD_CID").SetAsString("E11.9");
    cid.Post();
  });
  c.Click("btnSalvar");
  EXPECT_EQ(s.Conta("PROCEDFICHA", 9950), "1");
  EXPECT_EQ(s.Conta("CIDFICHA", 9950), "1");
  c.Click("btnSair");
  EXPECT_FALSE(c.IsShown(kTela));

  EXPECT_EQ(s.Conta("PROCEDFICHA", 9950) + s.Conta("CIDFICHA", 9950) + s.Conta("FICHAATENDIMENTO_OFTALMO", 9950), "000");
  EXPECT_EQ(s.DaFicha(9950,
                      "POSCONSULTA || '|' || FLG_CONSULTORIO || '|' || CD_MEDICO || '|' || "
                      "COALESCE(CD_MEDICO_ANTERIOR, '-') || '|' || IIF(HR_ABRIU_CONSULTA IS NULL AND "
                      "HR_CONCLUIU_CONSULTA IS NULL, 'sem horas', 'horas')"),
            "N|N|0000002|-|sem horas");
}

// The diagnoses go after the procedures in the one transaction: a diagnosis the
// database refuses leaves nothing stored and everything on the screen.
TEST(ConsultaOftalmo, ARefusedConclusionStoresNothingAndKeepsTheScreen) {
  ConsultaOftalmo s;
  TestClient& c = *s.c;
  s.RecusaDiagnostico();
  s.Ficha(9960, "2025-03-12", "09:40");
  const std::string paciente = s.Um("SELECT COALESCE(OCULOS_DATA, '-') FROM CADSOCIAL WHERE NMATRICULA = 5");
  s.Abre(9960);
  c.Type("dbmDESCEXCLI", "Suspeita de glaucoma.");
  c.Type("dbeTONO_OD_ESF", "24");
  c.Run([] {
    TClientDataSet& cid = dmVel().cdsCIDFic;
    cid.Append();
    cid.FieldByName("CD_CID").SetAsString("E11.9");
    cid.Post();
  });
  c.Click("btnConcluir");
  EXPECT_EQ(s.Msg().rfind("Ocorreram Problemas", 0), 0u);
  EXPECT_TRUE(c.IsShown(kTela));
  EXPECT_EQ(s.Conta("PROCEDFICHA", 9960) + s.Conta("CIDFICHA", 9960) + s.Conta("FICHAATENDIMENTO_OFTALMO", 9960), "000");
  EXPECT_EQ(s.DaFicha(9960, "COALESCE(DESCEXCLI, '-') || POSCONSULTA"), "-N");
  EXPECT_EQ(s.Um("SELECT COALESCE(OCULOS_DATA, '-') FROM CADSOCIAL WHERE NMATRICULA = 5"), paciente);
  EXPECT_EQ(c.Text("dbmDESCEXCLI"), "Suspeita de glaucoma.");
  EXPECT_EQ(c.Text("dbeTONO_OD_ESF"), "24");
  EXPECT_EQ(c.RowCount("dbgProcedimentos"), 1);
  EXPECT_EQ(c.RowCount("dbgCIDs"), 1);
  // Corrected, the same conclusion goes through.
  c.Run([] {
    TClientDataSet& cid = dmVel().cdsCIDFic;
    cid.Edit();
    cid.FieldByName("CD_CID").SetAsString("H52.1");
    cid.Post();
  });
  c.Click("btnConcluir");
  s.Msg();
  EXPECT_FALSE(c.IsShown(kTela));
  EXPECT_EQ(s.Conta("PROCEDFICHA", 9960) + s.Conta("CIDFICHA", 9960) + s.Conta("FICHAATENDIMENTO_OFTALMO", 9960), "111");
  EXPECT_EQ(s.DaFicha(9960, "POSCONSULTA"), "S");
}

TEST(ConsultaOftalmo, ALoadErrorClosesTheScreenWithoutWriting) {
  ConsultaOftalmo s;
  TestClient& c = *s.c;
  s.Abre(9999);
  EXPECT_EQ(s.Msg(), "Impossível abrir consulta!\n\nFicha de atendimento 9999 não encontrada.");
  EXPECT_FALSE(c.IsShown(kTela));
}

// The four boxes of the screen are kept for the user at the close.
TEST(ConsultaOftalmo, TheBoxesAreKeptForTheNextOpening) {
  ConsultaOftalmo s;
  TestClient& c = *s.c;
  s.Ficha(9970, "2025-03-12", "09:40");
  s.Abre(9970);
  c.Check("chImprimir", true);
  c.Check("chFixarObjetivo", true);
  s.Fecha();
  s.Abre(9970);
  EXPECT_TRUE(c.Checked("chImprimir"));
  EXPECT_TRUE(c.Checked("chFixarObjetivo"));
  EXPECT_FALSE(c.Checked("cbDireto_FA"));
  s.Fecha();
}

// The four switches are off unless a unit turns them on; on, each stops its action
// with its message, and nothing is stored.
TEST(ConsultaOftalmo, TheSwitchesStopSavingAndConcluding) {
  ConsultaOftalmo s;
  TestClient& c = *s.c;
  s.Ficha(9980, "2025-03-12", "09:40");
  s.Abre(9980);
  bool desligadas = false;
  c.Run([&] {
    const TfrmConsulta_Oftalmo_Padrao& f = frmConsulta_Oftalmo_Padrao();
    desligadas = !f.Bloquear_Anamnese && !f.Bloquear_Conduta && !f.Bloquear_CID && !f.Bloquear_ESUS;
  });
  EXPECT_TRUE(desligadas);
  struct Caso {
    const char* botao;
    const char* avaliacao;
    const char* plano;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"btnSalvar", "", "", "Informe a \"Descrição da Avaliação\". É obrigatório!"},
      {"btnSalvar", "Catarata.", "", "Informe a \"Descrição do Plano\". É obrigatório!"},
      {"btnConcluir", "", "", "Informe a \"Avaliação\". É obrigatório!"},
      {"btnConcluir", "Catarata.", "", "Informe o \"Plano\". É obrigatório!"},
      {"btnConcluir", "Catarata.", "Cirurgia.", "Informe ao menos um \"CID\" (Hipótese Diagnóstica). É obrigatório!"},
  };
  c.Run([] {
    TfrmConsulta_Oftalmo_Padrao& f = frmConsulta_Oftalmo_Padrao();
    f.Bloquear_Anamnese = f.Bloquear_Conduta = f.Bloquear_CID = f.Bloquear_ESUS = true;
  });
  for (const Caso& k : casos) {
    c.Type("dbmDESCEXCLI", k.avaliacao);
    c.Type("dbmCONDUTA", k.plano);
    c.Click(k.botao);
    EXPECT_EQ(s.Msg(), k.mensagem) << k.botao;
    EXPECT_TRUE(c.IsShown(kTela));
    EXPECT_EQ(s.DaFicha(9980, "COALESCE(DESCEXCLI, '-') || POSCONSULTA"), "-N");
  }
  // With a diagnosis, the e-SUS complement not yet validated opens its page.
  c.Run([] {
    TClientDataSet& cid = dmVel().cdsCIDFic;
    cid.Append();
    cid.FieldByName("CD_CID").SetAsString("H52.1");
    cid.Post();
  });
  c.Click("btnConcluir");
  EXPECT_EQ(s.Msg(), "Informe a \"Complemento ESUS desse atendimento!");
  EXPECT_TRUE(c.IsShown(kTela));
  EXPECT_TRUE(c.Visible("fmeESUS_Consulta"));
  EXPECT_EQ(c.Text("lblEstado"), "INC ");
  EXPECT_EQ(s.Conta("CIDFICHA", 9980), "0");
  s.Fecha();
}

// Leaving an exam editor bills its exam once per eye on a SUS sheet (a plan sheet
// gets nothing), the topography takes the keratometry's place, the final
// refraction is the prescription, emptied values too.
TEST(ConsultaOftalmo, LeavingAnExamFieldBillsItsExamAndCopiesTheRefraction) {
  ConsultaOftalmo s;
  TestClient& c = *s.c;
  struct Passo {
    const char* editor;
    const char* valor;  // nullptr: only left
  };
  struct Caso {
    const char* nome;
    const char* convenio;
    std::vector<Passo> passos;
    std::string esperado;  // the exam rows, code/VALOR, in order
  };
  const std::vector<Caso> casos = {
      {"tonometria duas vezes",
       "NULL",
       {{"dbeTONO_OD_ESF", "15"}, {"dbeTONO_OD_ESF", nullptr}, {"dbeTONO_OE_ESF", "16"}},
       "0211060259/0"},
      {"campo só com espaços", "NULL", {{"dbeTONO_OD_ESF", "   "}}, ""},
      {"biometria dos dois olhos",
       "NULL",
       {{"dbeBIO_OD_IOL", "23,5"}, {"dbeBIO_OD_GALILEI", "23,6"}, {"dbeBIO_OE_ULTRASSON", "23,4"}},
       "0211060011/1,0211060011/2"},
      {"topografia depois da ceratometria, e a ceratometria de novo",
       "NULL",
       {{"dbeCERAT_OD_DIOP1", "43,25"}, {"dbmTOPOG_OBS", "Astigmatismo regular."}, {"dbeCERAT_OD_DIOP2", nullptr}},
       "0211060267/0,0211060054/0"},
      {"observação da campimetria sozinha",
       "NULL",
       {{"dbeCAMP_OD_OBS", "Sem defeitos."}, {"dbeCAMP_OE_VFI", "98"}, {"dbeCAMP_OE_OBS", nullptr}},
       "0211060038/2"},
      {"resultados escolhidos",
       "NULL",
       {{"dbcCURVA_FLG_TIPO", "Tensional"},
        {"dbcGMT_OD_FLG_RESULTADO", "Boderline"},
        {"dbcCORES_FLG_RESULTADO", "Normal"},
        {"dbcCURVA_FLG_TIPO", "TSH"}},
       "0211060062/0,0211060038/1,0211060224/0,0211060208/0"},
      {"um de cada olho e os sem olho",
       "NULL",
       {{"dbePAQUI_OE_MICRA", "540"},
        {"dbeMICRO_OD", "2500"},
        {"dbmMAPEA_OD_OBS", "Retina aplicada."},
        {"dbmRETIN_COLOR_OBS", "Normal."},
        {"dbmRETIN_FLUOR_OBS", "Normal."},
        {"dbmORTOP_OBS", "Ortoforia."},
        {"dbeSHIR_OE", "12"},
        {"dbeTLC_OE_BIO", "Boa"},
        {"dbmGONIO_OBS", "Ângulo aberto."}},
       "0205020020/2,0211060143/1,0211060127/1,0211060178/0,0211060186/0,0211060232/0,0211060216/0,0211060240/0"},
      {"ficha de convênio", "2", {{"dbeTONO_OD_ESF", "15"}, {"dbeBIO_OD_IOL", "23,5"}, {"dbmTOPOG_OBS", "Normal."}}, ""},
  };
  int n = 9960;
  for (const Caso& k : casos) {
    s.Ficha(n, "2025-03-12", "09:40", 4, k.convenio);
    s.Abre(n);
    ASSERT_EQ(c.TopForm(), kTela) << k.nome;
    for (const Passo& p : k.passos) {
      if (p.valor && std::string(p.editor).starts_with("dbc")) c.Choose(p.editor, p.valor);
      else if (p.valor) c.Type(p.editor, p.valor);
      c.Post(p.editor, "exit", nlohmann::json::object());
    }
    EXPECT_EQ(s.Msg(), "") << k.nome;
    std::string linhas;
    c.Run([&] {
      TClientDataSet& l = dmVel().cdsProFic;
      if (!l.Active()) return;
      for (l.First(); !l.Eof(); l.Next()) {
        const std::string cod = l.FieldByName("CD_PROCED").AsString();
        if (cod == "0301010072") continue;  // the professional's default consultation
        linhas += (linhas.empty() ? "" : ",") + cod + "/" + l.FieldByName("VALOR").AsString();
      }
    });
    EXPECT_EQ(linhas, k.esperado) << k.nome;
    s.Fecha();
    ++n;
  }

  // The far and near refraction become the prescription; an emptied value empties
  // it, so the save leaves the patient's glasses as they were.
  s.Ficha(n, "2025-03-12", "09:40");
  s.Abre(n);
  c.Type("dbeTLPL_OD_ESF", "-2,00");
  c.Post("dbeTLPL_OD_ESF", "exit", nlohmann::json::object());
  c.Type("dbeTLPP_OE_AD", "+2,50");
  c.Post("dbeTLPP_OE_AD", "exit", nlohmann::json::object());
  auto prescrita = [&](const char* campo) {
    std::string r;
    c.Run([&] { r = dmVel().cdsOftalmo.FieldByName(campo).AsString(); });
    return r;
  };
  EXPECT_EQ(prescrita("REC_OD_ESF"), "-2,00");
  EXPECT_EQ(prescrita("REC_OE_AD"), "+2,50");
  c.Type("dbeTLPL_OD_ESF", "");
  c.Post("dbeTLPL_OD_ESF", "exit", nlohmann::json::object());
  EXPECT_EQ(prescrita("REC_OD_ESF"), "");
  // The last editor of a group hands on the focus.
  c.Post("dbeTONO_OE_ESF", "exit", nlohmann::json::object());
  EXPECT_EQ(c.FocusedId(), c.Get("dbmBIO_OBS").id);
  c.Post("dbeTLPL_OE_AV", "exit", nlohmann::json::object());
  EXPECT_EQ(c.FocusedId(), c.Get("dbeTLPP_OD_AD").id);
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "");
  EXPECT_EQ(
      s.Um(
          "SELECT COALESCE(NULLIF(REC_OD_ESF, ''), '-') || '|' || REC_OE_AD || '|' || COALESCE(NULLIF(TLPL_OD_ESF, ''), '-') FROM FICHAATENDIMENTO_OFTALMO "
          "WHERE CD_UNIDADE = 1 AND NFICHA = " +
          std::to_string(n)),
      "-|+2,50|-");
  EXPECT_EQ(s.Um("SELECT OCULOS_OD_ESF || '|' || OCULOS_OE_AD FROM CADSOCIAL WHERE NMATRICULA = 5"), "-1,25|+2,50");
}

// The glasses tab: its count, the summary's line, the question before a deletion, a
// refused deletion that keeps the prescription listed, and the current glasses
// folding to their caption.
TEST(ConsultaOftalmo, TheGlassesTabCountsDeletesInOneGoAndTheCurrentGlassesFold) {
  ConsultaOftalmo s;
  TestClient& c = *s.c;
  s.Ficha(9990, "2025-03-12", "09:40");
  Executa(s.m.dbs.main,
          "INSERT INTO OCULOS (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, NFICHA, VALIDADE, L_OD_ESF, L_OE_ESF, DATA) VALUES "
          "(1, 2025, 7, 9990, '2025-09-12', '-1,75', '-1,50', '2025-03-12')");
  Executa(s.m.dbs.main, "CREATE EXCEPTION E_RECUSA 'Recusada.'");
  Executa(s.m.dbs.main, "CREATE TRIGGER T_RECUSA FOR OCULOS BEFORE DELETE AS BEGIN EXCEPTION E_RECUSA; END");
  s.Abre(9990);
  ASSERT_EQ(c.TopForm(), kTela);
  EXPECT_EQ(c.Text("tsPOculos"), "Óculos (1)");
  EXPECT_TRUE(c.Enabled("btnOculos_Excluir"));
  EXPECT_EQ(c.Text("mmCondutaAuto"), "Receitei Óculos\r\n");
  // A double click alters the chosen prescription.
  c.DblClick("dbgOculos");
  EXPECT_EQ(c.TopForm(), "frmConsulta_Oculos");
  c.Click("frmConsulta_Oculos.btnCancelar");
  s.Msg();
  ASSERT_EQ(c.TopForm(), kTela);
  // The summary's three buttons fill the plan.
  c.Type("dbmCONDUTA", "Retorno em um ano.");
  c.Click("btnCondutaCompletarAbaixo");
  EXPECT_EQ(c.Text("dbmCONDUTA"), "Retorno em um ano.\r\n\r\nReceitei Óculos\r\n");
  c.Type("dbmCONDUTA", "Retorno em um ano.");
  c.Click("btnCondutaCompletarAcima");
  EXPECT_EQ(c.Text("dbmCONDUTA"), "Receitei Óculos\r\n\r\n\r\nRetorno em um ano.");
  c.Click("btnCondutaAtribuir");
  EXPECT_EQ(c.Text("dbmCONDUTA"), "Receitei Óculos\r\n");

  // "No" keeps it; a refused deletion is told and keeps it listed.
  c.AnswerNext(mrNo);
  c.Click("btnOculos_Excluir");
  EXPECT_EQ(c.Messages().back(), "Deseja realmente excluir esta receita de óculos?");
  EXPECT_EQ(c.Text("tsPOculos"), "Óculos (1)");
  c.AnswerNext(mrYes);
  c.Click("btnOculos_Excluir");
  EXPECT_NE(s.Msg(), "");
  EXPECT_EQ(s.Conta("OCULOS", 9990), "1");
  EXPECT_EQ(c.Text("tsPOculos"), "Óculos (1)");

  Executa(s.m.dbs.main, "DROP TRIGGER T_RECUSA");
  c.AnswerNext(mrYes);
  c.Click("btnOculos_Excluir");
  EXPECT_EQ(s.Msg(), "Deseja realmente excluir esta receita de óculos?");
  EXPECT_EQ(s.Conta("OCULOS", 9990), "0");
  EXPECT_EQ(c.Text("tsPOculos"), "Óculos (0)");
  EXPECT_FALSE(c.Enabled("btnOculos_Excluir"));
  EXPECT_FALSE(c.Enabled("btnOculos_Imprimir"));
  EXPECT_EQ(c.Text("mmCondutaAuto"), "");
  // An empty list's buttons do nothing.
  c.Run([] { frmConsulta_Oftalmo_Padrao().btnOculos_Excluir.Click(); });
  EXPECT_FALSE(c.HasMessage());

  // Raimundo's glasses fold to the caption and unfold.
  auto altura = [&] {
    int h = 0;
    c.Run([&] { h = frmConsulta_Oftalmo_Padrao().pnOculos.Height(); });
    return h;
  };
  EXPECT_EQ(altura(), 130);
  c.Click("btnOculos");
  EXPECT_EQ(altura(), 30);
  c.Click("btnOculos");
  EXPECT_EQ(altura(), 130);
}

// "4 - Imprimir" prints only what was saved: a failed row check or a refused save
// prints nothing; saved, the sheet is settled and printed.
TEST(ConsultaOftalmo, ThePrintSavesFirstAndPrintsNothingAfterARefusal) {
  ConsultaOftalmo s;
  TestClient& c = *s.c;
  s.RecusaDiagnostico();
  s.Ficha(9995, "2025-03-12", "09:40");
  s.Abre(9995);
  c.Type("dbmDESCEXCLI", "Glaucoma suspeito.");
  // A SUS row without its procedure stops the print with the row's message.
  c.Run([] {
    TClientDataSet& p = dmVel().cdsProFic;
    p.Append();
  });
  c.Click("btnImprimir");
  EXPECT_EQ(s.Msg(), "É obrigatório informar um procedimento!");
  EXPECT_EQ(test::TextoUltimaImpressao(c), "");
  EXPECT_EQ(s.DaFicha(9995, "COALESCE(DESCEXCLI, '-') || POSCONSULTA"), "-N");
  c.Run([] {
    TClientDataSet& p = dmVel().cdsProFic;
    p.Cancel();
    TClientDataSet& cid = dmVel().cdsCIDFic;
    cid.Append();
    cid.FieldByName("CD_CID").SetAsString("E11.9");
    cid.Post();
  });
  // The refused save: told, nothing stored, nothing printed.
  c.Click("btnImprimir");
  EXPECT_EQ(s.Msg().rfind("Ocorreram Problemas", 0), 0u);
  EXPECT_EQ(test::TextoUltimaImpressao(c), "");
  EXPECT_EQ(s.DaFicha(9995, "COALESCE(DESCEXCLI, '-') || POSCONSULTA"), "-N");
  EXPECT_EQ(s.Conta("PROCEDFICHA", 9995), "0");
  c.Run([] { dmVel().cdsCIDFic.Delete(); });
  c.Click("btnImprimir");
  s.Msg();
  EXPECT_EQ(s.DaFicha(9995, "DESCEXCLI || POSCONSULTA || FLG_CONSULTORIO"), "Glaucoma suspeito.SS");
  EXPECT_NE(test::TextoUltimaImpressao(c), "");
  EXPECT_EQ(s.Conta("PROCEDFICHA", 9995), "1");
  EXPECT_EQ(c.RowCount("dbgProcedimentos"), 1);
}

namespace {

// Raimundo's latest concluded eye consultation, at the Vila Nova unit with the
// number of the sheet in consultation at downtown, of another professional: its
// assessment with a diagnosis, its exams and its complementary exams.
void ConsultaAnteriorOutraUnidade(ConsultaOftalmo& s, int nficha) {
  const std::string n = std::to_string(nficha);
  Executa(s.m.dbs.main,
          "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, "
          "CD_CARATER_ATEND, CD_ESPEC, CD_MEDICO, POSCONSULTA, FLG_CONSULTORIO, FLG_TIPO_CONSULTA, RECEITA, DESCEXCLI, "
          "CONDUTA) VALUES (2, " +
              n +
              ", CURRENT_DATE - 1, '08:00', 5, 78, '030', '01', '030', '0000002', 'S', 'S', 'U', 'Ardência.', "
              "'Catarata inicial.', 'Retorno em seis meses.')");
  Executa(s.m.dbs.main,
          "INSERT INTO FICHAATENDIMENTO_OFTALMO (CD_UNIDADE, NFICHA, AV_OD_SC, TONO_FGL_TIPO, REC_OD_ESF, BIO_OD_IOL, "
          "CORES_FLG_RESULTADO) VALUES (2, " +
              n + ", '20/40', 'R', '-2,00', '23,5', 'P')");
  Executa(s.m.dbs.main, "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (2, " + n + ", 'H52.1')");
}

std::string DoRegistro(TestClient& c, const char* campo) {
  std::string r;
  c.Run([&] {
    TField& f = dmVel().cdsOftalmo.FieldByName(campo);
    r = f.IsNull() ? "-" : f.AsString();
  });
  return r;
}
void NoRegistro(TestClient& c, const char* campo, const std::string& valor) {
  c.Run([&] { dmVel().cdsOftalmo.FieldByName(campo).SetAsString(valor); });
}

}  // namespace

// The assessment panel browses the earlier consultations (the same number at another
// unit among them), locked meanwhile; the undo gives back its text, its exams, the
// refraction and the very diagnoses of before, one not saved yet; confirmed, the copy
// stays; cleared, the exams and every diagnosis go, the refraction stays.
TEST(ConsultaOftalmo, TheAssessmentBrowsesUndoesExactlyAndClears) {
  ConsultaOftalmo s;
  TestClient& c = *s.c;
  s.Ficha(9981, "2025-03-12", "09:40");
  ConsultaAnteriorOutraUnidade(s, 9981);
  const std::string n = s.Um(
      "SELECT COUNT(*) FROM FICHAATENDIMENTO F WHERE F.NMATRICULA = 5 AND F.POSCONSULTA = 'S' AND NOT (F.CD_UNIDADE = 1 "
      "AND F.NFICHA = 9981) AND EXISTS (SELECT * FROM ESPECIALIDADES_CONSULTORIO EC WHERE EC.CD_ESPEC = '030' AND "
      "EC.CD_ESPEC_PERMITIDA = F.CD_ESPEC)");
  s.Abre(9981);
  ASSERT_EQ(c.TopForm(), kTela);
  EXPECT_TRUE(c.Visible("sbAvaliacao_Historico"));
  EXPECT_FALSE(c.Visible("pnAvaliacao_Historico"));
  // A folded panel hides its history buttons.
  c.Click("btnAvaliacao");
  EXPECT_FALSE(c.Visible("sbAvaliacao_Historico"));
  c.Click("btnAvaliacao");
  EXPECT_TRUE(c.Visible("sbAvaliacao_Limpar"));

  c.Type("dbmDESCEXCLI", "Texto de antes.");
  NoRegistro(c, "AV_OD_SC", "20/20");
  NoRegistro(c, "REC_OD_ESF", "-1,00");
  c.Run([] {
    TClientDataSet& l = dmVel().cdsCIDFic;
    l.Append();
    l.FieldByName("CD_CID").SetAsString("E11.9");  // still in insert: the browse posts it first
  });
  const std::string antes = "E11.9";

  c.Click("sbAvaliacao_Historico");
  EXPECT_TRUE(c.Visible("pnAvaliacao_Historico"));
  EXPECT_EQ(c.Text("lblAvaliacao_Registro"), n + "/" + n);
  EXPECT_EQ(c.Text("lblComplemento_Registro"), n + "/" + n);
  EXPECT_EQ(c.Text("dbmDESCEXCLI"), "Catarata inicial.");
  EXPECT_EQ(DoRegistro(c, "AV_OD_SC"), "20/40");
  EXPECT_EQ(DoRegistro(c, "REC_OD_ESF"), "-2,00");
  EXPECT_EQ(DoRegistro(c, "BIO_OD_IOL"), "-");  // the complements are not the assessment's
  ASSERT_EQ(c.RowCount("dbgCIDs"), 1);
  EXPECT_EQ(c.Cell("dbgCIDs", 0, "CD_CID"), "H52.1");
  EXPECT_FALSE(c.Enabled("dbmDESCEXCLI"));
  EXPECT_FALSE(c.Enabled("dbeAV_OD_SC"));
  EXPECT_FALSE(c.Enabled("sbDiag_Incluir"));
  EXPECT_TRUE(c.Enabled("dbmRECEITA"));
  // One back: the consultation before it.
  c.Click("sbAvaliacao_Anterior");
  EXPECT_EQ(c.Text("lblAvaliacao_Registro"), std::to_string(std::stoi(n) - 1) + "/" + n);
  EXPECT_EQ(c.Text("dbmDESCEXCLI"),
            s.Um("SELECT FIRST 1 SKIP 1 COALESCE(DESCEXCLI, '') FROM FICHAATENDIMENTO F WHERE F.NMATRICULA = 5 AND "
                 "F.POSCONSULTA = 'S' AND F.CD_ESPEC = '030' ORDER BY F.DATA DESC, F.HORA DESC"));

  c.Click("sbAvaliacao_Desfazer");
  EXPECT_FALSE(c.Visible("pnAvaliacao_Historico"));
  EXPECT_TRUE(c.Enabled("dbmDESCEXCLI"));
  EXPECT_TRUE(c.Enabled("dbeAV_OD_SC"));
  EXPECT_EQ(c.Text("dbmDESCEXCLI"), "Texto de antes.");
  EXPECT_EQ(DoRegistro(c, "AV_OD_SC"), "20/20");
  EXPECT_EQ(DoRegistro(c, "REC_OD_ESF"), "-1,00");
  EXPECT_EQ(s.Coluna([]() -> TClientDataSet& { return dmVel().cdsCIDFic; }, "CD_CID"), antes);
  c.Run([] { EXPECT_GT(dmVel().cdsCIDFic.ChangeCount(), 0); });

  // Confirmed, the newest stays; cleared, the refraction stays.
  c.Click("sbAvaliacao_Historico");
  c.Click("sbAvaliacao_Ok");
  EXPECT_TRUE(c.Enabled("dbmDESCEXCLI"));
  EXPECT_EQ(c.Text("dbmDESCEXCLI"), "Catarata inicial.");
  c.Click("sbAvaliacao_Limpar");
  EXPECT_EQ(c.Text("dbmDESCEXCLI"), "");
  EXPECT_EQ(DoRegistro(c, "AV_OD_SC"), "-");
  EXPECT_EQ(DoRegistro(c, "TONO_FGL_TIPO"), "-");
  EXPECT_EQ(DoRegistro(c, "REC_OD_ESF"), "-2,00");
  EXPECT_EQ(c.RowCount("dbgCIDs"), 0);
  // Saved, the diagnoses are gone from the sheet.
  c.Click("btnSalvar");
  s.Msg();
  EXPECT_EQ(s.Conta("CIDFICHA", 9981), "0");
  EXPECT_EQ(s.Um("SELECT COALESCE(AV_OD_SC, '-') || REC_OD_ESF FROM FICHAATENDIMENTO_OFTALMO WHERE CD_UNIDADE = 1 AND "
                 "NFICHA = 9981"),
            "--2,00");
}

// The subjective takes its type, reason and text, the plan its text. The complements
// take the colour-vision result from its own column: their copy and their clearing
// leave the tonometry type. "Somente Meus" reads the professional's own; none, the
// panel is open to typing without its strip, and so is the next panel browsed on
// that list.
TEST(ConsultaOftalmo, TheComplementsSubjectiveAndPlanAndOnlyMine) {
  ConsultaOftalmo s;
  TestClient& c = *s.c;
  s.Ficha(9982, "2025-03-12", "09:40", 5, "NULL", "0000003");
  ConsultaAnteriorOutraUnidade(s, 9982);
  s.Abre(9982);
  ASSERT_EQ(c.TopForm(), kTela);
  // The subjective takes its type, reason and text; the plan its text.
  c.Type("dbmRECEITA", "Queixa de antes.");
  c.Click("sbSubjetivo_Historico");
  EXPECT_TRUE(c.Visible("pnSubjetivo_Historico"));
  EXPECT_EQ(c.Text("dbmRECEITA"), "Ardência.");
  EXPECT_EQ(c.Text("dbcFLG_TIPO_CONSULTA"), "Urgência");
  EXPECT_FALSE(c.Enabled("dbcFLG_TIPO_CONSULTA"));
  c.Click("sbSubjetivo_Desfazer");
  EXPECT_EQ(c.Text("dbmRECEITA"), "Queixa de antes.");
  EXPECT_EQ(c.Text("dbcFLG_TIPO_CONSULTA"), "Consulta no Dia");
  c.Click("sbPlano_Historico");
  EXPECT_EQ(c.Text("dbmCONDUTA"), "Retorno em seis meses.");
  EXPECT_FALSE(c.Enabled("dbmCONDUTA"));
  c.Click("sbPlano_Ok");
  EXPECT_TRUE(c.Enabled("dbmCONDUTA"));
  c.Click("sbPlano_Limpar");
  EXPECT_EQ(c.Text("dbmCONDUTA"), "");
  NoRegistro(c, "TONO_FGL_TIPO", "P");
  NoRegistro(c, "BIO_OD_IOL", "22,0");
  c.Click("sbComplemento_Historico");
  EXPECT_EQ(DoRegistro(c, "BIO_OD_IOL"), "23,5");
  EXPECT_EQ(DoRegistro(c, "CORES_FLG_RESULTADO"), "P");
  EXPECT_EQ(DoRegistro(c, "TONO_FGL_TIPO"), "P");
  EXPECT_FALSE(c.Enabled("dbeBIO_OD_IOL"));
  EXPECT_FALSE(c.Enabled("dbcCORES_FLG_RESULTADO"));
  EXPECT_TRUE(c.Enabled("dbcTONO_FGL_TIPO"));
  // Only the sheet's professional's: he has none, the panel opens to typing.
  c.Check("chComplemento_Meus", true);
  EXPECT_FALSE(c.Visible("pnComplemento_Historico"));
  EXPECT_TRUE(c.Enabled("dbeBIO_OD_IOL"));
  EXPECT_EQ(DoRegistro(c, "BIO_OD_IOL"), "23,5");  // the values of the last one browsed
  c.Click("sbComplemento_Limpar");
  EXPECT_EQ(DoRegistro(c, "BIO_OD_IOL"), "-");
  EXPECT_EQ(DoRegistro(c, "CORES_FLG_RESULTADO"), "-");
  EXPECT_EQ(DoRegistro(c, "TONO_FGL_TIPO"), "P");

  // The list stays as last read, filtered: the subjective finds none and stays open
  // to typing without its strip.
  c.Click("sbSubjetivo_Historico");
  EXPECT_FALSE(c.Visible("pnSubjetivo_Historico"));
  EXPECT_TRUE(c.Enabled("dbmRECEITA"));
}

// A patient without earlier consultations is offered no history.
TEST(ConsultaOftalmo, NoEarlierConsultationNoHistoryButtons) {
  ConsultaOftalmo s;
  TestClient& c = *s.c;
  s.Ficha(9983, "2025-03-12", "09:40", 4);
  s.Abre(9983);
  ASSERT_EQ(c.TopForm(), kTela);
  for (const char* p : {"Subjetivo", "Objetivo", "Avaliacao", "Plano", "Complemento"}) {
    EXPECT_FALSE(c.Visible(std::string("sb") + p + "_Historico")) << p;
    EXPECT_FALSE(c.Visible(std::string("sb") + p + "_Limpar")) << p;
  }
  EXPECT_FALSE(c.Visible("btnOculos_Layout"));
  EXPECT_FALSE(c.Visible("btnAtestado_Layout"));
}

// "&1 - Histórico": one history frame of the eye kind for the patient, with the
// printed history; "2 - Consulta" leads back.
TEST(ConsultaOftalmo, TheHistoryTabShowsTheEyeHistoryFrame) {
  ConsultaOftalmo s;
  TestClient& c = *s.c;
  s.Ficha(9984, "2025-03-12", "09:40");
  s.Abre(9984);
  ASSERT_EQ(c.TopForm(), kTela);
  c.Click("btnHistorico");
  c.Click("btnConsulta");
  c.Click("btnHistorico");
  c.Run([] {
    TfrmConsulta_Oftalmo_Padrao& f = frmConsulta_Oftalmo_Padrao();
    int frames = 0;
    for (TComponent* k : f.Components()) frames += dynamic_cast<TfraConsulta_Clinica_Historico*>(k) != nullptr;
    EXPECT_EQ(frames, 1);
    ASSERT_NE(f.fmeHistorico_Consulta, nullptr);
    EXPECT_EQ(f.fmeHistorico_Consulta->vNMatricula, 5);
    EXPECT_EQ(f.fmeHistorico_Consulta->vChamada, "Oftalmo");
    EXPECT_NE(f.fmeHistorico_Consulta->fmeHistorico.URL().find("Historico-"), std::string::npos);
    EXPECT_EQ(f.pgcConsulta.ActivePage(), &f.tsHistorico);
  });
  EXPECT_FALSE(c.Enabled("btnHistorico"));
  EXPECT_FALSE(c.Enabled("btnImprimir"));
  EXPECT_FALSE(c.Enabled("btnSalvar"));
  EXPECT_TRUE(c.Enabled("btnConsulta"));
  EXPECT_TRUE(c.Enabled("btnESUS"));
}

// The demo's sheet of Sebastião André with a document of every kind: each tab counts
// its rows, the summary lists them, and a deletion the database refuses keeps the
// document with all its rows. His eye history leaves out his clinical consultation
// and lists the Vila Nova one of the same number.
TEST(ConsultaOftalmo, EveryKindOfDocumentCountedSummedAndKeptWhenItsDeletionIsRefused) {
  ConsultaOftalmo s;
  TestClient& c = *s.c;
  s.Abre(2398);
  ASSERT_EQ(c.TopForm(), kTela);
  const struct {
    const char *aba, *legenda, *botao, *tabela;
  } tipos[] = {
      {"tsPOculos", "Óculos (1)", "btnOculos_Excluir", "OCULOS"},
      {"tsPAtestados", "Atestados (1)", "btnAtestado_Excluir", "FICHAATENDIMENTO_ATESTADO"},
      {"tsPPrescricoes", "Prescrições (1)", "btnPrescricao_Excluir", "FICHAATENDIMENTO_PRESCRICAO"},
      {"tsPReceitas", "Receitas (2)", "btnReceita_Excluir", "RECEITA"},
      {"tsPLMEs", "LME's (1)", "btnLME_Excluir", "AUTO_CUSTO"},
      {"tsPSADTs", "SADT's (2)", "btnSADT_Excluir", "ENCAMINHAMENTO"},
      {"tsPGuias", "Guias (1)", "btnGuia_Excluir", "ENCAMINHAMENTO"},
      {"tsOrientacao", "Orientações (1)", "btnOrientacao_Excluir", "FICHAATENDIMENTO_ORIENTACAO"},
  };
  for (const auto& t : tipos) EXPECT_EQ(c.Text(t.aba), t.legenda);
  // In that order.
  c.Run([&] {
    TPageControl& p = frmConsulta_Oftalmo_Padrao().pgcPlano;
    ASSERT_EQ(p.PageCount(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(p.Pages(i)->Name(), tipos[i].aba);
  });
  c.ChooseTab("pgcPlano", 1);
  const std::string resumo = c.Text("mmCondutaAuto");
  for (const char* secao : {"Receitei Óculos\r\n", "Receitei:\r\n", "Prescrevi: \r\n", "Concedi atestado: \r\n",
                            "AFASTAMENTO   (3 DIAS)\r\n", "Solicitei:\r\n", "Encaminhei:\r\n", "Orientações: \r\n"})
    EXPECT_NE(resumo.find(secao), std::string::npos) << secao << "\n" << resumo;
  EXPECT_EQ(resumo.find("Receitei Óculos"), 0u);
  // A double click alters the certificate.
  c.DblClick("dbgAtestados");
  EXPECT_EQ(c.TopForm(), "frmConsulta_Atestado");
  c.Click("frmConsulta_Atestado.btnCancelar");
  s.Msg();
  ASSERT_EQ(c.TopForm(), kTela);
  // His one earlier eye consultation: the same number at Vila Nova.
  c.Click("sbAvaliacao_Historico");
  EXPECT_EQ(c.Text("lblAvaliacao_Registro"), "1/1");
  EXPECT_EQ(c.Text("dbmDESCEXCLI"), "Conjuntivite aguda em OE; miopia leve.");
  c.Click("sbAvaliacao_Desfazer");

  // Every row of the sheet's documents, to compare after each refusal.
  auto linhas = [&] {
    return s.Um(
        "SELECT (SELECT COUNT(*) FROM OCULOS WHERE CD_UNIDADE = 1 AND NFICHA = 2398) || '/' || (SELECT COUNT(*) FROM "
        "FICHAATENDIMENTO_ATESTADO WHERE CD_UNIDADE = 1 AND NFICHA = 2398) || '/' || (SELECT COUNT(*) FROM "
        "FICHAATENDIMENTO_CRONOGRAMA C JOIN FICHAATENDIMENTO_PRESCRICAO P ON P.ID_PRESCRICAO = C.ID_PRESCRICAO WHERE "
        "P.CD_UNIDADE = 1 AND P.NFICHA = 2398) || '/' || (SELECT COUNT(*) FROM RECEITA_ITEM I JOIN RECEITA R ON "
        "R.CD_UNIDADE = I.CD_UNIDADE AND R.ANO_RECEITA = I.ANO_RECEITA AND R.CD_RECEITA = I.CD_RECEITA WHERE "
        "R.CD_UNIDADE = 1 AND R.NFICHA = 2398) || '/' || (SELECT COUNT(*) FROM AUTO_CUSTO_ITEM I JOIN AUTO_CUSTO A ON "
        "A.ID_AUTO_CUSTO = I.ID_AUTO_CUSTO WHERE A.CD_UNI_SOL = 1 AND A.NFICHA = 2398) || '/' || (SELECT COUNT(*) FROM "
        "ENCA_PROCED P JOIN ENCAMINHAMENTO E ON E.ID_GUIA_ENCA = P.ID_GUIA_ENCA JOIN ENCAMINHAMENTO_BLOB B ON "
        "B.ID_GUIA_ENCA = E.ID_GUIA_ENCA WHERE E.CD_UNIDADE = 1 AND E.NFICHA = 2398) || '/' || (SELECT COUNT(*) FROM "
        "FICHAATENDIMENTO_ORIENTACAO WHERE CD_UNIDADE = 1 AND NFICHA = 2398) FROM RDB$DATABASE");
  };
  const std::string todas = linhas();
  EXPECT_EQ(todas, "1/1/1/2/1/3/1");
  Executa(s.m.dbs.main, "CREATE EXCEPTION E_RECUSA 'Documento preso.'");
  for (const auto& t : tipos) {
    Executa(s.m.dbs.main,
            std::string("CREATE TRIGGER T_RECUSA FOR ") + t.tabela + " BEFORE DELETE AS BEGIN EXCEPTION E_RECUSA; END");
    c.AnswerNext(mrYes);
    c.Click(t.botao);
    EXPECT_NE(s.Msg(), "") << t.botao;
    EXPECT_EQ(linhas(), todas) << t.botao;
    EXPECT_EQ(c.Text(t.aba), t.legenda) << t.botao;
    Executa(s.m.dbs.main, "DROP TRIGGER T_RECUSA");
  }
}

// "Limpar dados" of each panel clears its own columns only: the final refraction is
// in none, the tonometry type is the assessment's, the colour-vision result the
// complements'.
TEST(ConsultaOftalmo, EachPanelClearsItsOwnColumns) {
  ConsultaOftalmo s;
  TestClient& c = *s.c;
  s.Ficha(9985, "2025-03-12", "09:40");
  s.Abre(9985);
  ASSERT_EQ(c.TopForm(), kTela);
  // Sheet columns are FICHA's, the others the eye record's.
  const std::vector<std::string> todas = {
      "FLG_TIPO_CONSULTA", "RECEITA",       "CONDUTA_TRIAGEM",     "DESCEXCLI",  "CONDUTA",
      "AV_OD_SC",          "TONO_FGL_TIPO", "MAPEA_OE_OBS",        "REC_OD_ESF", "REC_OBS",
      "BIO_OD_IOL",        "TLC_OE_BIO",    "CORES_FLG_RESULTADO", "TOPOG_OBS"};
  const std::vector<std::string> daFicha = {"FLG_TIPO_CONSULTA", "RECEITA", "CONDUTA_TRIAGEM", "DESCEXCLI", "CONDUTA"};
  auto daFichaE = [&](const std::string& x) { return std::find(daFicha.begin(), daFicha.end(), x) != daFicha.end(); };
  const struct {
    const char* painel;
    std::vector<std::string> limpas;
  } casos[] = {
      {"Subjetivo", {"FLG_TIPO_CONSULTA", "RECEITA"}},
      {"Objetivo", {"CONDUTA_TRIAGEM"}},
      {"Avaliacao", {"DESCEXCLI", "AV_OD_SC", "TONO_FGL_TIPO", "MAPEA_OE_OBS"}},
      {"Plano", {"CONDUTA"}},
      {"Complemento", {"BIO_OD_IOL", "TLC_OE_BIO", "CORES_FLG_RESULTADO", "TOPOG_OBS"}},
  };
  for (const auto& k : casos) {
    c.Run([&] {
      for (const std::string& x : todas) {
        const std::string v = x == "FLG_TIPO_CONSULTA" ? "U" : (x.find("FLG") != std::string::npos ? "R" : "9");
        (daFichaE(x) ? dmVel().cdsPos : dmVel().cdsOftalmo).FieldByName(x).SetAsString(v);
      }
    });
    c.Click(std::string("sb") + k.painel + "_Limpar");
    c.Run([&] {
      for (const std::string& x : todas) {
        TField& f = (daFichaE(x) ? dmVel().cdsPos : dmVel().cdsOftalmo).FieldByName(x);
        const bool limpa = std::find(k.limpas.begin(), k.limpas.end(), x) != k.limpas.end();
        EXPECT_EQ(f.IsNull(), limpa) << k.painel << " " << x;
      }
    });
  }
}

// "4 - Imprimir" settles the sheet by its billing rows: none, not billed ('N'); with
// one, billed ('S').
TEST(ConsultaOftalmo, ThePrintMarksTheSheetBilledByItsRows) {
  ConsultaOftalmo s;
  TestClient& c = *s.c;
  s.Ficha(9986, "2025-03-12", "09:40", 5, "NULL", "0000003");  // a professional without defaults
  s.Abre(9986);
  ASSERT_EQ(c.TopForm(), kTela);
  ASSERT_EQ(c.RowCount("dbgProcedimentos"), 0);
  c.Click("btnImprimir");
  s.Msg();
  EXPECT_EQ(s.DaFicha(9986, "POSCONSULTA || FLG_CONSULTORIO"), "NS");
  EXPECT_NE(test::TextoUltimaImpressao(c), "");
  c.Run([] {
    TClientDataSet& p = dmVel().cdsProFic;
    p.Append();
    p.FieldByName("CD_PROCED").SetAsString("0301010072");
    p.Post();
  });
  c.Click("btnImprimir");
  s.Msg();
  EXPECT_EQ(s.DaFicha(9986, "POSCONSULTA"), "S");
  EXPECT_EQ(s.Conta("PROCEDFICHA", 9986), "1");
}

// The e-SUS page's "Validar Informações" shows the complement's first gap where it
// is; "Salvar" marks the complement by the silent check (incomplete, then
// complete), and the individual attendance export lists the sheet as complete.
// With the e-SUS switch on, the conclusion from that page runs the same check:
// a gap stops it, a complete complement lets it close the sheet.
TEST(ConsultaOftalmo, TheESUSPageChecksTheComplementAndTheSaveMarksIt) {
  ConsultaOftalmo s;
  TestClient& c = *s.c;
  s.Ficha(9990, "2025-03-12", "09:40");
  s.Ficha(9991, "2025-03-12", "09:50");
  Executa(s.m.dbs.main, "UPDATE FICHAATENDIMENTO SET CD_TIPOFICHA = '017' WHERE CD_UNIDADE = 1 AND NFICHA IN (9990, 9991)");
  s.Abre(9990);
  c.Click("btnESUS");
  ASSERT_TRUE(c.Visible("btnValidar_ESUS"));
  c.Click("btnValidar_ESUS");
  EXPECT_EQ(s.Msg(), "Informe ao menos \"uma\" opção de \"Problema / Condição Avaliada\"!");
  EXPECT_EQ(c.FocusedId(), c.Get("dbxFLG_PROB_ASMA").id);
  c.Check("dbxFLG_PROB_ASMA", true);
  c.Click("btnSalvar");
  EXPECT_FALSE(c.HasMessage());
  EXPECT_EQ(s.DaFicha(9990, "FLG_ESUS"), "N");  // no conduct yet
  c.Check("dbxFLG_COND_RET_AGENDADO", true);
  c.Click("btnSalvar");
  EXPECT_EQ(s.DaFicha(9990, "FLG_ESUS"), "S");
  EXPECT_EQ(s.Um("SELECT FLG_PROB_ASMA || FLG_COND_RET_AGENDADO FROM FICHAATENDIMENTO_ESUS WHERE CD_UNIDADE = 1 AND "
                 "NFICHA = 9990"),
            "SS");
  s.Fecha();
  c.Run([] {
    esus::TfrmESUS_XML_FA_Individual& f = esus::frmESUS_XML_FA_Individual();
    f.RecebeFiltros({EncodeDate(2025, 3, 12), EncodeDate(2025, 3, 12), "", true, true});
    f.ShowModal();
  });
  EXPECT_TRUE(c.Checked("cbSomenteOk"));
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);  // complete ones only: the other sheet is not
  EXPECT_EQ(c.Cell("dbgLista", 0, "NFICHA"), "9990");
  c.Run([] { esus::frmESUS_XML_FA_Individual().Close(); });

  // The next sheet starts on its consultation page, without the frame of the one
  // before; the switch on, concluding from the e-SUS page validates first.
  s.Abre(9991);
  EXPECT_TRUE(c.Enabled("btnESUS"));
  EXPECT_EQ(c.Find("fmeESUS_Consulta"), nullptr);
  c.Run([] { frmConsulta_Oftalmo_Padrao().Bloquear_ESUS = true; });
  c.Click("btnESUS");
  c.Check("dbxFLG_PROB_ASMA", true);
  c.Click("btnConcluir");
  EXPECT_EQ(s.Msg(), "Informe ao menos \"uma\" opção de \"Conduta\"!");
  EXPECT_TRUE(c.IsShown(kTela));
  EXPECT_EQ(c.FocusedId(), c.Get("dbxFLG_COND_RET_AGENDADO").id);
  EXPECT_EQ(s.DaFicha(9991, "POSCONSULTA || COALESCE(FLG_ESUS, '-')"), "N-");
  c.Check("dbxFLG_COND_RET_AGENDADO", true);
  c.Click("btnConcluir");
  EXPECT_EQ(s.Msg(), "Todos os campos obrigatórios do complemento ESUS foram devidamente preenchidos!");
  EXPECT_FALSE(c.IsShown(kTela));
  EXPECT_EQ(s.DaFicha(9991, "POSCONSULTA || FLG_ESUS"), "SS");
}
