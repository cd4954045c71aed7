// The triage screen through the test client at the family-health unit: the list,
// the guards of "Lançamentos", an entry whose blood pressure brings its procedure,
// the save of sheet and production, and a failed save that keeps what was typed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "frame/sessao_cadastros.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "reception/triage/f_triagem.h"

using namespace vel;

namespace {

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct SessaoTriagem : test::SessaoCadastros {
  TestClock relogio{EncodeDate(2025, 3, 12) + EncodeTime(10, 0, 0)};
  explicit SessaoTriagem(std::vector<std::string> antes = {})
      : SessaoCadastros(
            std::vector<std::string>{
                "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA,"
                " CD_CARATER_ATEND, CD_ESPEC, CD_MEDICO) VALUES (2, 950, '2025-03-12', '09:10', 4, 32, '001', '01', '001', '0000001')",
                "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA,"
                " CD_CARATER_ATEND, CD_ESPEC, CD_MEDICO, POSCONSULTA, FLG_CONSULTORIO) VALUES"
                " (2, 951, '2025-03-12', '09:20', 1, 66, '001', '01', '001', '0000001', 'S', 'S')",
                "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA,"
                " CD_CARATER_ATEND, CD_ESPEC, CD_MEDICO, POSCONSULTA, CD_MOTIVO_FALTA) VALUES"
                " (2, 952, '2025-03-12', '09:30', 5, 78, '001', '01', '001', '0000001', 'S', 1)",
                "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA,"
                " CD_CARATER_ATEND, CD_ESPEC, CD_MEDICO) VALUES (2, 953, '2025-03-12', '09:40', 1, 66, '001', '01', '001', '0000001')",
            } +
            antes) {
    c->Run([] { frmTriagem().ShowModal(); });
  }
  std::string Msg() {
    std::string t = c->Messages().empty() ? std::string() : c->Messages().back();
    while (c->HasMessage()) c->Answer(mrOk);
    return t;
  }
  void Sai(const char* campo) { c->Post(campo, "exit", nlohmann::json::object()); }
  void Lista(int nficha) {
    c->Type("edNFicha", std::to_string(nficha));
    Sai("edNFicha");
  }
};

}  // namespace

TEST(TriagemTela, ListGuardsEntryAutomaticRowAndSave) {
  SessaoTriagem s;
  TestClient& c = *s.c;
  EXPECT_EQ(c.TopForm(), "frmTriagem");
  c.Click("btnPesquisa");
  EXPECT_GE(c.RowCount("dbgLista"), 4);
  c.Type("edDataIni", "");
  c.Type("edDataFim", "");
  c.Click("btnPesquisa");
  EXPECT_EQ(s.Msg(), "Informe o perído para pesquisa!");

  test::Executa(s.m.dbs.main, "UPDATE FICHAATENDIMENTO SET CD_RISCO = 3 WHERE CD_UNIDADE = 2 AND NFICHA = 951");
  // A level's colour behind black text; an absence without one in grey.
  s.Lista(951);
  EXPECT_EQ(c.CellRaw("dbgLista", 0, 6).dump(), R"({"bg":"#FFFF00","fg":"#000000","t":"12/03/2025"})");
  s.Lista(952);
  EXPECT_EQ(c.CellRaw("dbgLista", 0, 6).dump(), R"({"fg":"#808080","t":"12/03/2025"})");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  c.Click("btnLancamentos");
  EXPECT_EQ(
      s.Msg(),
      "Já foi lançada Falta para este paciente. Caso o paciente NÃO tenha faltado, corrija pela tela de Pós Consulta!");
  s.Lista(951);
  c.Click("btnLancamentos");
  EXPECT_EQ(s.Msg(), "Essa ficha de atendimento já foi Concluída e não pode ser alterada!");

  s.Lista(950);
  c.Click("btnLancamentos");
  ASSERT_TRUE(c.Enabled("btnSalvar"));
  EXPECT_TRUE(c.Visible("dbcFLG_GESTANTE"));  // a woman of 32
  // The pregnancy box answers in words and stores the flag; its panel follows it.
  c.Choose("dbcFLG_GESTANTE", "Sim");
  EXPECT_EQ(c.Text("dbcFLG_GESTANTE"), "Sim");
  EXPECT_TRUE(c.Visible("pnGestacao"));
  c.Type("dbeCINTURA", "88");
  c.Type("dbeBPM", "72");
  c.Type("dbeDOR_10", "3");
  EXPECT_EQ(c.Text("dbeDOR_10_Gestacao"), "3");  // one column, two boxes
  c.Choose("dbcGLICEMIA_TIPO", "J");
  c.Choose("dbcMF_FETO", "Sim");
  c.Type("dbeALERGIA", "DIPIRONA");
  // The user is a professional: he triages in his own name.
  EXPECT_TRUE(c.ReadOnly("dbeCD_MEDICO_TRIAGEM"));
  EXPECT_EQ(c.Text("dbeCD_MEDICO_TRIAGEM"), "0000001");
  c.Type("dbeCD_ESPEC_TRIAGEM", "001");
  c.Type("dbePRESSAO1", "150");
  c.Type("dbePRESSAO2", "95");
  s.Sai("dbePRESSAO2");
  s.Msg();
  s.Sai("dbePRESSAO2");  // leaving it again brings nothing more
  s.Msg();
  int pressao = 0;
  c.Run([&] {
    TClientDataSet& e = dmVel().cdsEnf;
    for (int i = 0; i < e.RecordCount(); ++i)
      e.WithRecord(i, [&] { pressao += e.FieldByName("CD_PROCED").AsString() == "0301100039"; });
  });
  EXPECT_EQ(pressao, 1);
  c.AnswerNext(mrNo);  // the HIPERDIA question
  c.Click("btnSalvar");
  s.Msg();
  EXPECT_FALSE(c.Enabled("btnSalvar"));
  const std::string db = s.m.dbs.main;
  EXPECT_EQ(test::Um(db,
                     "SELECT FLG_TRIAGEM || '|' || PRESSAO1 || '|' || CD_MEDICO_TRIAGEM FROM FICHAATENDIMENTO "
                     "WHERE CD_UNIDADE = 2 AND NFICHA = 950"),
            "S|150|0000001");
  EXPECT_EQ(test::Um(db,
                     "SELECT FLG_GESTANTE || '|' || CINTURA || '|' || BPM || '|' || DOR_10 || '|' || GLICEMIA_TIPO || '|' "
                     "|| MF_FETO || '|' || ALERGIA FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 950"),
            "S|88.0|72|3|J|Sim|DIPIRONA");
  EXPECT_EQ(test::Um(db,
                     "SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 950 AND "
                     "HR_CONCLUIU_TRIAGEM IS NOT NULL AND HR_ABRIU_TRIAGEM IS NOT NULL"),
            "1");
  EXPECT_EQ(test::Um(db, "SELECT COUNT(*) FROM PRODUCAO WHERE CD_UNIDADE = 2 AND NFICHA = 950 AND CD_PROCED = '0301100039'"),
            "1");
}

TEST(TriagemTela, AFailedSaveKeepsTheEntryAsTyped) {
  SessaoTriagem s;
  TestClient& c = *s.c;
  s.Lista(953);
  c.Click("btnLancamentos");
  c.Type("dbeTEMPERATURA", "38,5");
  // Someone else removes the sheet meanwhile: the update finds nothing.
  test::Executa(s.m.dbs.main, "DELETE FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 953");
  c.Click("btnSalvar");
  ASSERT_TRUE(c.HasMessage());
  EXPECT_EQ(c.MessageText(), "Não foi lançado nenhum procedimento. Deseja continuar mesmo assim?");
  c.Answer(mrYes);  // no procedure: go on
  s.Msg();
  EXPECT_TRUE(c.Enabled("btnSalvar"));
  EXPECT_EQ(c.Text("dbeTEMPERATURA").substr(0, 2), "38");
  EXPECT_TRUE(c.IsShown("frmTriagem"));
}

// On a sheet opened without rows, a row typed by hand with a professional who has
// default procedures for the unit and specialty receives them; the grid's keys work
// only during the entry.
TEST(TriagemTela, AHandRowBringsTheProfessionalsDefaults) {
  SessaoTriagem s;
  TestClient& c = *s.c;
  test::Executa(s.m.dbs.main, "DELETE FROM MEDICO_PROCED WHERE CD_UNIDADE = 2 AND CD_MEDICO = '0000001'");
  test::Executa(
      s.m.dbs.main,
      "INSERT INTO MEDICO_PROCED (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_PROCED) VALUES (2, '0000001', '001', '0301100039')");
  s.Lista(950);
  int k = vk::Delete;
  bool tratou = true;
  c.Run([&] { tratou = frmTriagem().GradeProducao.Tecla(k); });
  EXPECT_FALSE(tratou);  // browse: the grid does nothing
  c.Click("btnLancamentos");
  std::vector<std::string> procs;
  c.Run([&] {
    TClientDataSet& e = dmVel().cdsEnf;
    e.Append();
    e.FieldByName("CD_MEDICO").SetAsString("0000001");
    if (e.State() == dsInsert || e.State() == dsEdit) e.Post();
    for (int i = 0; i < e.RecordCount(); ++i)
      e.WithRecord(i, [&] { procs.push_back(e.FieldByName("CD_PROCED").AsString()); });
  });
  s.Msg();
  EXPECT_EQ(procs, std::vector<std::string>{"0301100039"});
  k = vk::Delete;
  c.Run([&] { tratou = frmTriagem().GradeProducao.Tecla(k); });
  EXPECT_TRUE(tratou);
  int linhas = -1;
  c.Run([&] { linhas = dmVel().cdsEnf.RecordCount(); });
  EXPECT_EQ(linhas, 0);
  // A row appended to the empty grid and not posted is a row the keys act on: Delete drops it.
  c.Run([] { dmVel().cdsEnf.Append(); });
  k = vk::Delete;
  c.Run([&] { tratou = frmTriagem().GradeProducao.Tecla(k); });
  EXPECT_TRUE(tratou);
  TDataSetState estado = dsInactive;
  c.Run([&] { estado = dmVel().cdsEnf.State(); });
  EXPECT_EQ(estado, dsBrowse);
  EXPECT_EQ(c.RowCount("dbgProducao"), 0);
}

// Vital signs typed before the triage specialty: the automatic row refused for
// want of a specialty takes the specialty once it is typed, and the entry goes on.
TEST(TriagemTela, VitalSignsBeforeTheSpecialtyDoNotTrapTheEntry) {
  SessaoTriagem s;
  TestClient& c = *s.c;
  s.Lista(950);
  c.Click("btnLancamentos");
  ASSERT_TRUE(c.Enabled("btnSalvar"));
  c.Type("dbePRESSAO1", "130");
  c.Type("dbePRESSAO2", "85");
  const size_t antes = c.Messages().size();
  s.Sai("dbePRESSAO2");
  // The default specialty of the unit's billing is not in the register: refused once,
  // with one message.
  EXPECT_EQ(c.Messages().size(), antes + 1) << c.Messages().back();
  EXPECT_EQ(s.Msg(), "Informe a especialidade do responsável!");
  const size_t mensagens = c.Messages().size();
  c.Type("dbePESO", "70");
  c.Type("dbeESTATURA", "170");
  s.Sai("dbeESTATURA");
  c.Type("dbeCD_ESPEC_TRIAGEM", "001");
  s.Sai("dbeCD_ESPEC_TRIAGEM");
  s.Sai("dbePESO");
  EXPECT_EQ(c.Messages().size(), mensagens) << c.Messages().back();
  while (c.HasMessage()) c.Answer(mrOk);
  std::vector<std::string> linhas;
  c.Run([&] {
    TClientDataSet& e = dmVel().cdsEnf;
    EXPECT_TRUE(e.State() == dsBrowse);
    for (int i = 0; i < e.RecordCount(); ++i)
      e.WithRecord(i, [&] {
        const std::string p = e.FieldByName("CD_PROCED").AsString();
        if (p == "0301100039" || p == "0101040024") linhas.push_back(p);
        EXPECT_EQ(e.FieldByName("CD_ESPEC").AsString(), "001") << p;
      });
  });
  EXPECT_EQ(linhas, (std::vector<std::string>{"0301100039", "0101040024"}));
  c.AnswerNext(mrNo);  // the HIPERDIA question
  c.Click("btnSalvar");
  s.Msg();
  EXPECT_FALSE(c.Enabled("btnSalvar"));
  EXPECT_EQ(test::Um(s.m.dbs.main,
                     "SELECT COUNT(*) FROM PRODUCAO WHERE CD_UNIDADE = 2 AND NFICHA = 950 AND CD_ESPEC = '001' "
                     "AND CD_PROCED IN ('0301100039', '0101040024')"),
            "2");
}

// The patient's latest earlier triage (Ana's of the day before, not an older one
// nor a later sheet without triage) shows read-only under each
// measurement, on opening the sheet and on moving to another row.
TEST(TriagemTela, ThePreviousTriageShowsUnderEachMeasurement) {
  SessaoTriagem s({
      "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_CARATER_ATEND,"
      " CD_ESPEC, CD_MEDICO, FLG_TRIAGEM, PESO, PRESSAO1, PRESSAO2, ALERGIA) VALUES (2, 940, '2025-03-10', '08:00', 4, 32,"
      " '001', '01', '001', '0000001', 'S', 58.0, 110, 70, 'AAS')",
      "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_CARATER_ATEND,"
      " CD_ESPEC, CD_MEDICO, FLG_TRIAGEM, PESO, PRESSAO1) VALUES (2, 941, '2025-03-11', '08:00', 4, 32,"
      " '001', '01', '001', '0000001', 'S', 60.5, 130)",
      "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_CARATER_ATEND,"
      " CD_ESPEC, CD_MEDICO, PESO) VALUES (2, 942, '2025-03-11', '09:00', 4, 32, '001', '01', '001', '0000001', 99)",
  });
  TestClient& c = *s.c;
  s.Lista(950);
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  EXPECT_EQ(c.Text("antPESO").substr(0, 4), "60,5");
  EXPECT_EQ(c.Text("antPRESSAO1"), "130");
  EXPECT_EQ(c.Text("antPRESSAO2"), "");
  EXPECT_TRUE(c.ReadOnly("antPESO"));
  c.Click("btnLancamentos");
  EXPECT_TRUE(c.ReadOnly("antPESO"));
  EXPECT_EQ(c.Text("antPRESSAO1"), "130");
  c.Click("btnCancelar");
  // Another patient's row shows his own latest triage.
  s.Lista(953);
  EXPECT_EQ(c.Text("antPRESSAO1"),
            test::Um(s.m.dbs.main,
                     "SELECT FIRST 1 COALESCE(PRESSAO1, '') FROM FICHAATENDIMENTO WHERE NMATRICULA = 1 AND "
                     "FLG_TRIAGEM = 'S' AND DATA <= '2025-03-12' AND NFICHA <> 953 ORDER BY DATA DESC, HORA DESC"));
  EXPECT_NE(c.Text("antPRESSAO1"), "130");
}

// The patient's alert goes with the triage's save: refused, nothing of the sheet
// is stored and the entry stays; accepted, it is the patient's.
TEST(TriagemTela, TheAlertIsSavedWithTheTriage) {
  for (bool recusa : {true, false}) {
    SCOPED_TRACE(recusa);
    std::vector<std::string> antes;
    if (recusa)
      antes = {"CREATE EXCEPTION E_RECUSA 'Cadastro bloqueado para alteração'",
               "CREATE TRIGGER T_RECUSA FOR CADSOCIAL BEFORE UPDATE AS BEGIN EXCEPTION E_RECUSA; END"};
    SessaoTriagem s(antes);
    TestClient& c = *s.c;
    s.Lista(953);
    c.Click("btnLancamentos");
    c.Type("dbeTEMPERATURA", "37,2");
    s.Run([] { dmVel().cdsTri.FieldByName("ALERTA").SetAsString("Diabético"); });
    c.AnswerNext(mrYes);  // no procedure: go on
    c.Click("btnSalvar");
    const std::string msg = s.Msg();
    const std::string db = s.m.dbs.main;
    if (recusa) {
      EXPECT_EQ(msg.rfind("Ocorreram Problemas", 0), 0u) << msg;
      EXPECT_TRUE(c.Enabled("btnSalvar"));
      EXPECT_EQ(test::Um(db,
                         "SELECT COALESCE(CAST(TEMPERATURA AS VARCHAR(10)), '-') || COALESCE(FLG_TRIAGEM, '-') "
                         "FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 953"),
                "--");
      EXPECT_EQ(test::Um(db, "SELECT COALESCE(ALERTA, '-') FROM CADSOCIAL WHERE NMATRICULA = 1"), "-");
    } else {
      EXPECT_FALSE(c.Enabled("btnSalvar"));
      EXPECT_EQ(test::Um(db, "SELECT FLG_TRIAGEM FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 953"), "S");
      EXPECT_EQ(test::Um(db, "SELECT ALERTA FROM CADSOCIAL WHERE NMATRICULA = 1"), "Diabético");
      EXPECT_NE(test::Um(s.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'CADSOCIAL'"), "0");
    }
  }
}

// "Lançamentos" with another sheet number typed and not yet searched searches it
// first and enters that sheet; after a save with a raised pressure, "Sim" opens the
// HIPERDIA complement with the saved sheet found in the list, then the list is the
// day's again.
TEST(TriagemTela, TypedSheetFirstAndTheHiperdiaPath) {
  SessaoTriagem s;
  TestClient& c = *s.c;
  s.Lista(950);
  c.Type("edNFicha", "953");
  c.Click("btnLancamentos");
  ASSERT_TRUE(c.Enabled("btnSalvar"));
  EXPECT_EQ(c.Text("lbFichaInfo").rfind("Ficha: 953", 0), 0u) << c.Text("lbFichaInfo");
  std::string aberta, listada;
  RegistraTela("frmHiperdia", [&](TPedidoTela& p) {
    aberta = p.Valor("NFICHA").AsString();
    listada =
        frmTriagem().cdsLista.FieldByName("NFICHA").AsString() + "/" + std::to_string(frmTriagem().cdsLista.RecordCount());
  });
  c.Type("dbeCD_ESPEC_TRIAGEM", "001");
  c.Type("dbePRESSAO1", "150");
  c.Type("dbePRESSAO2", "95");
  s.Sai("dbePRESSAO2");
  s.Msg();
  c.AnswerNext(mrYes);  // the HIPERDIA question
  c.Click("btnSalvar");
  s.Msg();
  EXPECT_EQ(aberta, "953");
  EXPECT_EQ(listada, "953/1");
  EXPECT_EQ(c.Text("edNFicha"), "");
  EXPECT_EQ(c.Text("edDataIni"), "12/03/2025");
  EXPECT_EQ(c.Text("edDataFim"), "12/03/2025");
  EXPECT_GE(c.RowCount("dbgLista"), 4);
  RegistraTela("frmHiperdia", {});
}

// [F8] of the production grid: the picker gets the row's specialty too, and the
// row's classification goes only when a pair is chosen.
TEST(TriagemTela, TheServicePickerTakesTheRowsSpecialtyAndKeepsThePairUntilAChoice) {
  SessaoTriagem s;
  TestClient& c = *s.c;
  s.Lista(950);
  c.Click("btnLancamentos");
  ASSERT_TRUE(c.Enabled("btnSalvar"));
  c.Run([] {
    TClientDataSet& e = dmVel().cdsEnf;
    e.Append();
    e.FieldByName("CD_MEDICO").SetAsString("0000001");
    e.FieldByName("CD_ESPEC").SetAsString("001");
    e.FieldByName("CD_SERVICO").SetAsString("114");
    e.FieldByName("CD_CLASS").SetAsString("002");
  });
  s.Msg();
  struct Caso {
    int resultado;
    const char* par;  // CD_SERVICO/CD_CLASS of the row afterwards
  };
  for (const Caso& k : {Caso{mrCancel, "114/002"}, Caso{mrOk, "115/003"}}) {
    std::string especialidade;
    RegistraTela("frmPesq_Servico_Classificacao", [&](TPedidoTela& p) {
      especialidade = p.Valor("ESPECIALIDADE").AsString();
      p.Resultado.ModalResult = k.resultado;
      p.Devolve("CD_SERVICO", Variant("115"));
      p.Devolve("CD_CLASS", Variant("003"));
    });
    c.Click("btnServProd");
    s.Msg();
    EXPECT_EQ(especialidade, "001");
    std::string par;
    c.Run([&] {
      TClientDataSet& e = dmVel().cdsEnf;
      par = e.FieldByName("CD_SERVICO").AsString() + "/" + e.FieldByName("CD_CLASS").AsString();
    });
    EXPECT_EQ(par, k.par) << k.resultado;
  }
  RegistraTela("frmPesq_Servico_Classificacao", {});
}

// A specialty the professional is not posted to refuses the automatic row once; the
// screen stays usable: later boxes wait quietly, the next valid specialty takes the
// row and the entry saves with it.
TEST(TriagemTela, ARefusedSpecialtyGivesWayToTheNextValidOne) {
  SessaoTriagem s;
  TestClient& c = *s.c;
  s.Lista(950);
  c.Click("btnLancamentos");
  ASSERT_TRUE(c.Enabled("btnSalvar"));
  const size_t antes = c.Messages().size();
  c.Type("dbeCD_ESPEC_TRIAGEM", "002");  // ENFERMAGEM: Dr. Marina is posted as a general practitioner
  s.Sai("dbeCD_ESPEC_TRIAGEM");          // the initial listening's row is refused
  ASSERT_EQ(c.Messages().size(), antes + 1);
  EXPECT_EQ(s.Msg().rfind("Profissional não está habilitado para esta ESPECIALIDADE!", 0), 0u);
  c.Type("dbePRESSAO1", "130");
  c.Type("dbePRESSAO2", "85");
  s.Sai("dbePRESSAO2");
  c.Type("dbePESO", "70");
  s.Sai("dbePESO");
  EXPECT_EQ(c.Messages().size(), antes + 1) << c.Messages().back();
  c.Type("dbeCD_ESPEC_TRIAGEM", "001");
  s.Sai("dbeCD_ESPEC_TRIAGEM");
  s.Sai("dbePRESSAO2");
  c.Type("dbeESTATURA", "170");
  s.Sai("dbeESTATURA");
  EXPECT_EQ(c.Messages().size(), antes + 1) << c.Messages().back();
  c.Click("btnSalvar");
  EXPECT_EQ(c.Messages().size(), antes + 1) << c.Messages().back();
  EXPECT_FALSE(c.Enabled("btnSalvar"));
  const std::string db = s.m.dbs.main;
  EXPECT_EQ(test::Um(db, "SELECT COUNT(*) FROM PRODUCAO WHERE CD_UNIDADE = 2 AND NFICHA = 950 AND CD_ESPEC <> '001'"), "0");
  EXPECT_EQ(test::Um(db,
                     "SELECT COUNT(*) FROM PRODUCAO WHERE CD_UNIDADE = 2 AND NFICHA = 950 AND CD_PROCED IN "
                     "('0301040079', '0301100039')"),
            "2");
  EXPECT_EQ(test::Um(db, "SELECT CD_ESPEC_TRIAGEM FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 950"), "001");
}
