// The embracement screen through the test client at the family-health unit: what
// the patient's sex and age show, the loading mark, the body-mass index, the checks
// of "Salvar" in order, a failed save that keeps every edit and the screen open,
// the repetition of a block from an earlier concluded sheet (and its undo), and
// "Concluir" and "Sair".
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "frame/sessao_cadastros.h"
#include "frame/u_dm_velantrio.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "reception/embracement/f_consulta_triagem.h"
#include "consultation/clinical/f_triagem_fetos.h"
#include "programmes/growth/f_crescimento.h"
#include "programmes/pregnancy/f_pesquisa_gestacao.h"
#include "reception/sheets/u_questionarios_ficha.h"
#include "reception/embracement/u_regras_acolhimento.h"
#include "platform/ui/misc_controls.h"

using namespace vel;

namespace {

TEST(AcolhimentoRegras, WhoSeesThePregnancyBoxAndTheChart) {
  const TDateTime data = EncodeDate(2025, 3, 12);
  struct Caso {
    const char* sexo;
    TDateTime nascimento;
    bool gestante;
  };
  const Caso casos[] = {
      {"F", EncodeDate(2015, 9, 1), false},  // 9
      {"F", EncodeDate(2014, 9, 1), true},   // 10
      {"F", EncodeDate(1969, 9, 1), true},   // 55
      {"F", EncodeDate(1968, 9, 1), false},  // 56
      {"M", EncodeDate(1990, 1, 1), false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(GestanteVisivel(c.sexo, AnosAcolhimento(c.nascimento, data)), c.gestante) << c.sexo << " " << c.nascimento;
  // Years of 365.25 days: the tenth birthday after three leap days counts, the day before does not.
  EXPECT_EQ(AnosAcolhimento(EncodeDate(2015, 3, 12), data), 10);
  EXPECT_EQ(AnosAcolhimento(EncodeDate(2015, 3, 14), data), 9);
  EXPECT_TRUE(GraficoVisivel(18));
  EXPECT_FALSE(GraficoVisivel(19));
  EXPECT_EQ(SemanasGestacao(data - 20, data), 2);
  EXPECT_EQ(SemanasGestacao(data - 6, data), 0);
}

TEST(AcolhimentoRegras, TheBlocksColumns) {
  const auto& b2 = ColunasBloco(2);
  EXPECT_EQ(b2.size(), 30u);
  for (const char* fora : {"PER_TORAXICO", "GLASGOW_15", "QTD_FETO", "APRESENTACAO2"})
    EXPECT_EQ(std::count(b2.begin(), b2.end(), fora), 0) << fora;
  const auto limpa = ColunasLimpaBloco(2);
  EXPECT_EQ(limpa.size(), 31u);
  EXPECT_EQ(limpa.back(), "PER_TORAXICO");
  EXPECT_EQ(ColunaOrigemBloco(1, "CD_MEDICO_TRIAGEM"), "CD_MEDICO");
  EXPECT_EQ(ColunaOrigemBloco(1, "CD_SIA_S"), "CD_SIA");
  EXPECT_EQ(ColunaOrigemBloco(2, "PESO"), "PESO");
  EXPECT_EQ(ColunasBloco(3), (std::vector<std::string>{"CONDUTA_TRIAGEM", "CD_RISCO"}));
}

// Sheet 960 of patient 4 (a woman) waits; 961 is her earlier concluded sheet by
// another professional, of the same specialty.
struct SessaoAcolhimento : test::SessaoCadastros {
  TestClock relogio{EncodeDate(2025, 3, 12) + EncodeTime(10, 0, 0)};
  SessaoAcolhimento(std::vector<std::string> antes = {}) : SessaoCadastros(Junta(std::move(antes))) {}
  static std::vector<std::string> Junta(std::vector<std::string> antes) {
    std::vector<std::string> r = {
        "UPDATE CADSOCIAL SET SEXO = 'F', DATANASCIMENTO = '1992-06-01' WHERE NMATRICULA = 4",
        "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA,"
        " CD_CARATER_ATEND, CD_ESPEC, CD_MEDICO) VALUES (2, 960, '2025-03-12', '09:10', 4, 32, '001', '01', '001', '0000001')",
        "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA,"
        " CD_CARATER_ATEND, CD_ESPEC, CD_MEDICO, POSCONSULTA, PESO, ESTATURA, PER_TORAXICO, PRESSAO1, PRESSAO2,"
        " RECEITA, CONDUTA_TRIAGEM) VALUES (2, 961, '2025-03-11', '08:00', 4, 32, '001', '01', '001', '0000002', 'S',"
        " 80, 165, 60, 120, 80, 'DOR DE CABEÇA', 'REPOUSO')",
    };
    for (auto& s : antes) r.push_back(std::move(s));
    return r;
  }
  void Abre(int nficha = 960) {
    c->Run([nficha] {
      frmConsulta_Triagem().NFICHA = nficha;
      frmConsulta_Triagem().ShowModal();
    });
  }
  std::string Msg() {
    std::string t = c->Messages().empty() ? std::string() : c->Messages().back();
    while (c->HasMessage()) c->Answer(mrOk);
    return t;
  }
  void Sai(const char* campo) { c->Post(campo, "exit", nlohmann::json::object()); }
  std::string Db(const std::string& sql) { return test::Um(m.dbs.main, sql); }
};

TEST(AcolhimentoTela, LoadingShowsThePatientAndMarksTheTriage) {
  SessaoAcolhimento s;
  TestClient& c = *s.c;
  s.Abre();
  ASSERT_EQ(c.TopForm(), "frmConsulta_Triagem");
  s.Msg();
  EXPECT_EQ(c.Text("lbFicha"), ".: Ficha: 960");
  EXPECT_TRUE(c.Visible("dbcFLG_GESTANTE"));  // a woman of 32
  EXPECT_FALSE(c.Visible("btnGrafico"));
  // Her active pregnancy of the demo is her one risk factor.
  EXPECT_TRUE(c.Visible("chkGESTANTE"));
  EXPECT_FALSE(c.Visible("lbSemFatores"));
  EXPECT_FALSE(c.Visible("chkHIPERTENSO"));
  EXPECT_TRUE(c.Visible("btnVerHistorico1"));  // sheet 961 is of an allowed specialty
  // The user is a professional: he triages in his own name, with his only specialty.
  EXPECT_TRUE(c.ReadOnly("dbeCD_MEDICO_TRIAGEM"));
  EXPECT_EQ(c.Text("dbeCD_MEDICO_TRIAGEM"), "0000001");
  EXPECT_TRUE(c.Visible("dbeCD_ESPEC_TRIAGEM"));
  EXPECT_EQ(c.Text("dbeCD_ESPEC_TRIAGEM"), "001");
  EXPECT_TRUE(c.Checked("dbkFLG_TRIAGEM"));
  // "Chamar" calls the patient again, as the triage queue does.
  c.Click("btnPainel");
  EXPECT_EQ(s.Msg(), "");
  EXPECT_EQ(s.Db("SELECT COUNT(*) FROM CHAMADAS WHERE CD_UNIDADE = 2 AND NFICHA = 960"), "1");
  // (the shared sender stamps the database's time)
  EXPECT_EQ(s.Db("SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 960 AND HR_CHAMOU_TRIAGEM IS NOT "
                 "NULL"),
            "1");
  // Going to the history page saves the mark first.
  c.Click("btnHistorico");
  s.Msg();
  EXPECT_EQ(
      s.Db("SELECT FLG_TRIAGEM || '|' || HR_ABRIU_TRIAGEM FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 960"),
      "S|10:00:00.0000");
  EXPECT_FALSE(c.Enabled("btnSalvar"));
  c.Click("btnTriagem");
  EXPECT_TRUE(c.Enabled("btnSalvar"));

  // The index from weight and height, in centimetres or metres.
  c.Type("dbePESO", "70");
  c.Type("dbeESTATURA", "170");
  EXPECT_EQ(c.Text("dbeIMC"), "24,22");
  EXPECT_EQ(c.Text("dbeMSG_IMC"), "PESO IDEAL");
  c.Type("dbeESTATURA", "1,70");
  EXPECT_EQ(c.Text("dbeIMC"), "24,22");
  c.Type("dbePESO", "0");
  EXPECT_EQ(c.Text("dbeIMC"), "");
  c.Click("btnSair");
  s.Msg();
  EXPECT_FALSE(c.IsShown("frmConsulta_Triagem"));
  // Leaving drops what was typed after the last save.
  EXPECT_EQ(s.Db("SELECT COALESCE(PESO, 0) FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 960"), "0");
}

TEST(AcolhimentoTela, WhatSexAgeAndSheetTypeShow) {
  SessaoAcolhimento s({"UPDATE TIPOFICHA SET FLG_FICHA_ESUS = 'X' WHERE CD_TIPOFICHA = '001'"});
  TestClient& c = *s.c;
  struct Caso {
    const char* sexo;
    const char* nascimento;
    int idade;
    bool gestante, grafico;
  };
  const Caso casos[] = {
      {"F", "1968-09-01", 56, false, false},
      {"M", "1992-06-01", 32, false, false},
      {"F", "2006-06-01", 18, true, true},
  };
  for (const Caso& k : casos) {
    test::Executa(s.m.dbs.main, std::string("UPDATE CADSOCIAL SET SEXO = '") + k.sexo + "', DATANASCIMENTO = '" +
                                    k.nascimento + "' WHERE NMATRICULA = 4");
    test::Executa(s.m.dbs.main, "UPDATE FICHAATENDIMENTO SET IDADE = " + std::to_string(k.idade) +
                                    " WHERE CD_UNIDADE = 2 AND NFICHA = 960");
    s.Abre();
    s.Msg();
    EXPECT_EQ(c.Visible("dbcFLG_GESTANTE"), k.gestante) << k.nascimento;
    EXPECT_EQ(c.Visible("btnGrafico"), k.grafico) << k.nascimento;
    EXPECT_EQ(c.Visible("dbeMSG_IMC"), !k.grafico) << k.nascimento;
    EXPECT_FALSE(c.Visible("btnESUS"));
    c.Click("btnSair");
    s.Msg();
  }
  // A type that needs no e-SUS at the triage says so.
  test::Executa(s.m.dbs.main, "UPDATE TIPOFICHA SET FLG_FICHA_ESUS = 'AOI' WHERE CD_TIPOFICHA = '001'");
  s.Abre();
  s.Msg();
  ASSERT_TRUE(c.Visible("btnESUS"));
  c.Click("btnESUS");
  EXPECT_EQ(s.Msg(), "O tipo dessa ficha não exige ESUS na Triagem!");
  c.Click("btnSair");
}

TEST(AcolhimentoTela, SaveChecksInOrderAndAFailedSaveKeepsTheEdits) {
  SessaoAcolhimento s;
  TestClient& c = *s.c;
  s.Abre();
  s.Msg();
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

  // Forwarding without a professional, then without a generated sheet.
  c.Check("dbkFLG_SEQUENCIA", true);
  EXPECT_TRUE(c.Visible("pnEncaminhar"));
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Informe o profissional pra quem o paciente será encaminhado!");
  c.Choose("dblCD_MEDICO_SEQ", "JOSÉ ROBERTO NUNES");
  c.Click("btnConcluir");
  EXPECT_EQ(s.Msg(), "Gere uma FA para o profissional para quem o paciente será encaminhado !");
  EXPECT_TRUE(c.IsShown("frmConsulta_Triagem"));
  c.Check("dbkFLG_SEQUENCIA", false);

  // Someone else removes the sheet meanwhile: the save fails, nothing is lost.
  c.Type("dbeTEMPERATURA", "38,5");
  test::Executa(s.m.dbs.main, "UPDATE CADSOCIAL SET ALERTA = 'ANTES' WHERE NMATRICULA = 4");
  c.Type("dbmALERTA", "ALÉRGICA A DIPIRONA");
  test::Executa(s.m.dbs.main, "DELETE FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 960");
  c.Click("btnConcluir");
  s.Msg();
  EXPECT_TRUE(c.IsShown("frmConsulta_Triagem"));
  EXPECT_EQ(c.Text("dbeTEMPERATURA").substr(0, 2), "38");
  EXPECT_EQ(c.Text("dbmALERTA"), "ALÉRGICA A DIPIRONA");
  EXPECT_EQ(s.Db("SELECT ALERTA FROM CADSOCIAL WHERE NMATRICULA = 4"), "ANTES");
  EXPECT_EQ(s.Db("SELECT COUNT(*) FROM PRODUCAO WHERE CD_UNIDADE = 2 AND NFICHA = 960"), "0");
  c.Click("btnSair");
}

TEST(AcolhimentoTela, SaveThenConcludeStoresTheTriage) {
  SessaoAcolhimento s;
  TestClient& c = *s.c;
  s.Abre();
  s.Msg();
  c.Type("dbePESO", "70");
  c.Type("dbmALERTA", "ALÉRGICA A DIPIRONA");
  c.Click("btnSalvar");
  s.Msg();
  EXPECT_TRUE(c.IsShown("frmConsulta_Triagem"));
  EXPECT_EQ(s.Db("SELECT PESO FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 960"), "70");
  EXPECT_EQ(s.Db("SELECT ALERTA FROM CADSOCIAL WHERE NMATRICULA = 4"), "ALÉRGICA A DIPIRONA");
  c.Type("dbeTEMPERATURA", "37");
  c.Click("btnConcluir");
  s.Msg();
  EXPECT_FALSE(c.IsShown("frmConsulta_Triagem"));
  EXPECT_EQ(s.Db("SELECT TEMPERATURA || '|' || HR_CONCLUIU_TRIAGEM FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND "
                 "NFICHA = 960"),
            "37.0|10:00:00.0000");
}

// An automatic row refused for the triage's specialty (one the professional is not
// posted to, or none at all while the unit's default is not in the register) is told
// once; later boxes wait quietly, a save says why it stops, the next valid specialty
// takes the row, the boxes left meanwhile bring theirs, and the sheet saves with them.
TEST(AcolhimentoTela, ARefusedAutomaticRowWaitsForTheNextValidSpecialty) {
  struct Caso {
    const char* especialidade;  // typed before the blood pressure
    const char* recusa;         // how the one message starts
  };
  const Caso casos[] = {
      {"002", "Profissional não está habilitado para esta ESPECIALIDADE!"},  // ENFERMAGEM
      {"", "Informe a especialidade do responsável!"},
  };
  for (const Caso& k : casos) {
    SessaoAcolhimento s;
    TestClient& c = *s.c;
    s.Abre();
    s.Msg();
    const size_t antes = c.Messages().size();
    c.Type("dbeCD_ESPEC_TRIAGEM", k.especialidade);
    s.Sai("dbeCD_ESPEC_TRIAGEM");
    c.Type("dbePRESSAO1", "130");
    c.Type("dbePRESSAO2", "85");
    s.Sai("dbePRESSAO2");
    ASSERT_EQ(c.Messages().size(), antes + 1) << k.especialidade << ": " << c.Messages().back();
    EXPECT_EQ(s.Msg().rfind(k.recusa, 0), 0u) << k.especialidade;
    c.Type("dbePESO", "70");
    s.Sai("dbePESO");
    c.Type("dbeESTATURA", "165");
    s.Sai("dbeESTATURA");
    EXPECT_EQ(c.Messages().size(), antes + 1) << k.especialidade << ": " << c.Messages().back();
    // A save meanwhile says why it stops, once, and the entry goes on.
    c.Click("btnSalvar");
    ASSERT_EQ(c.Messages().size(), antes + 2) << k.especialidade;
    EXPECT_EQ(s.Msg().rfind(k.recusa, 0), 0u) << k.especialidade;
    EXPECT_EQ(s.Db("SELECT COUNT(*) FROM PRODUCAO WHERE CD_UNIDADE = 2 AND NFICHA = 960 AND CD_PROCED = '0301100039'"), "0");
    c.Type("dbeCD_ESPEC_TRIAGEM", "001");
    s.Sai("dbeCD_ESPEC_TRIAGEM");
    s.Sai("dbePRESSAO2");
    c.Click("btnSalvar");
    EXPECT_EQ(c.Messages().size(), antes + 2) << k.especialidade << ": " << c.Messages().back();
    EXPECT_EQ(s.Db("SELECT COUNT(*) FROM PRODUCAO WHERE CD_UNIDADE = 2 AND NFICHA = 960 AND CD_ESPEC <> '001'"), "0");
    // The weight and height left while it waited bring their row too.
    for (const char* proc : {"0301100039", "0101040024"})
      EXPECT_EQ(s.Db(std::string("SELECT COUNT(*) FROM PRODUCAO WHERE CD_UNIDADE = 2 AND NFICHA = 960 AND CD_PROCED = '") +
                     proc + "'"),
                "1")
          << k.especialidade << " " << proc;
    EXPECT_EQ(s.Db("SELECT CD_ESPEC_TRIAGEM || '|' || PESO FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 960"),
              "001|70.000")
        << k.especialidade;
    c.Click("btnSair");
    s.Msg();
  }
}

// The patient's alert refused by the database fails the embracement's save: the
// sheet keeps nothing and the screen everything typed.
TEST(AcolhimentoTela, ARefusedAlertFailsTheSave) {
  SessaoAcolhimento s({"CREATE EXCEPTION E_RECUSA 'Cadastro bloqueado para alteração'",
                       "CREATE TRIGGER T_RECUSA FOR CADSOCIAL BEFORE UPDATE AS BEGIN EXCEPTION E_RECUSA; END"});
  TestClient& c = *s.c;
  s.Abre();
  s.Msg();
  c.Type("dbePESO", "70");
  c.Type("dbmALERTA", "ALÉRGICA A DIPIRONA");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg().rfind("Ocorreram Problemas", 0), 0u);
  EXPECT_TRUE(c.IsShown("frmConsulta_Triagem"));
  EXPECT_EQ(
      s.Db("SELECT COALESCE(CAST(PESO AS VARCHAR(10)), '-') FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 960"),
      "-");
  EXPECT_EQ(s.Db("SELECT COALESCE(ALERTA, '-') FROM CADSOCIAL WHERE NMATRICULA = 4"), "-");
  EXPECT_EQ(c.Text("dbmALERTA"), "ALÉRGICA A DIPIRONA");
  c.Click("btnSair");
  s.Msg();
}

// A production row of the embracement without its professional is refused with the
// embracement's own words.
TEST(AcolhimentoTela, AProductionRowNeedsItsProfessional) {
  SessaoAcolhimento s;
  TestClient& c = *s.c;
  s.Abre();
  s.Msg();
  s.Run([] {
    TClientDataSet& e = dmVel().cdsEnf;
    e.Append();
    e.FieldByName("CD_MEDICO").Clear();
    try {
      e.Post();
    } catch (const EAbort&) {
    }
    if (e.State() == dsInsert) e.Cancel();
  });
  EXPECT_EQ(s.Msg(), "Informe o profissional responsável pelo procedimento!");
  c.Click("btnSair");
  s.Msg();
}

TEST(AcolhimentoTela, RepeatingABlockFromAnEarlierSheetAndUndoingIt) {
  SessaoAcolhimento s;
  TestClient& c = *s.c;
  s.Abre();
  s.Msg();
  c.Type("dbePESO", "70");
  c.Type("dbePER_TORAXICO", "50");
  c.Click("btnVerHistorico2");
  s.Msg();
  EXPECT_TRUE(c.Visible("pnHistorico2"));
  // The latest first: 961, after the demo's sheet 2 of 10/03.
  EXPECT_EQ(c.Text("lbPosicao2"), "2/2");
  EXPECT_EQ(c.Text("dbePESO"), "80");
  EXPECT_EQ(c.Text("dbePRESSAO1"), "120");
  EXPECT_EQ(c.Text("dbePER_TORAXICO"), "50");  // never copied
  EXPECT_FALSE(c.Enabled("dbePESO"));
  c.Click("btnAnterior2");
  EXPECT_EQ(c.Text("lbPosicao2"), "1/2");
  EXPECT_EQ(c.Text("dbePESO"), "64,2");
  // Only this sheet's professional's: sheet 2.
  c.Check("chkSomenteMeus2", true);
  EXPECT_EQ(c.Text("lbPosicao2"), "1/1");
  EXPECT_EQ(c.Text("dbePRESSAO1"), "110");
  c.Click("btnVoltar2");
  EXPECT_EQ(c.Text("dbePESO"), "70");
  EXPECT_EQ(c.Text("dbePRESSAO1"), "");
  EXPECT_TRUE(c.Enabled("dbePESO"));
  EXPECT_FALSE(c.Visible("pnHistorico2"));

  // Block 1 reuses the rows read (sheet 2 only): the reason comes, the logged
  // professional stays his own.
  c.Click("btnVerHistorico1");
  s.Msg();
  EXPECT_EQ(c.Text("lbPosicao1"), "1/1");
  EXPECT_EQ(c.Text("dbmRECEITA"), "Gestante, 20 semanas, sem queixas.");
  EXPECT_EQ(c.Text("dbeCD_MEDICO_TRIAGEM"), "0000001");
  c.Click("btnConfirmar1");
  c.Click("btnLimpar3");
  c.Click("btnVerHistorico3");
  EXPECT_EQ(c.Text("dbmCONDUTA_TRIAGEM"), "Altura uterina compatível, BCF presentes.");
  c.Click("btnConfirmar3");
  c.Click("btnSalvar");
  s.Msg();
  EXPECT_EQ(s.Db("SELECT RECEITA || '|' || CONDUTA_TRIAGEM || '|' || CD_MEDICO_TRIAGEM FROM FICHAATENDIMENTO WHERE "
                 "CD_UNIDADE = 2 AND NFICHA = 960"),
            "Gestante, 20 semanas, sem queixas.|Altura uterina compatível, BCF presentes.|0000001");
  c.Click("btnSair");
}

}  // namespace

namespace {

// Sheet 970 was forwarded to Dr. José: his sheet 971 came from it, with a
// production row, a companion and, later, a procedure.
TEST(AcolhimentoTela, TheForwardedSheetAndItsDeletion) {
  SessaoAcolhimento s({
      "UPDATE FICHAATENDIMENTO SET FLG_SEQUENCIA = 'S', CD_MEDICO_SEQ = '0000002', CD_RISCO = 2 "
      "WHERE CD_UNIDADE = 2 AND NFICHA = 960",
      "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_CARATER_ATEND,"
      " CD_ESPEC, CD_MEDICO, NFICHA_ANTERIOR, FLG_CONSULTORIO) VALUES (2, 971, '2025-03-12', '09:30', 4, 32, '001', '01',"
      " '002', '0000002', 960, 'S')",
      "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, NFICHA) VALUES"
      " (2, 97101, '2025-03-12', 4, '0301100039', 1, 971)",
      "INSERT INTO FICHAACOMP (CD_FICHAACOMP, CD_UNIDADE, NFICHA, NM_ACOMPANHANTE) VALUES (97101, 2, 971, 'ANA')",
      // The HIPERDIA rows have no foreign key to the sheet: the deletion names them.
      "INSERT INTO EXA_FA_HIPERDIA (CD_UNIDADE, NFICHA, CD_EXA_HIPERDIA, FLG_REALIZOU) VALUES (2, 971, '01', 'S')",
      "INSERT INTO MED_FA_HIPERDIA (CD_UNIDADE, NFICHA, CD_MED_HIPERDIA, DOSE_DIARIA) VALUES (2, 971, '01', 1)",
      "INSERT INTO PROCEDESUS (CD_UNIDADE, NFICHA, CD_PROCED) VALUES (2, 971, '0301100039')",
      "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA) VALUES (2, 971)",
      "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (2, 971, 'J06.9')",
  });
  TestClient& c = *s.c;
  s.Abre();
  s.Msg();
  EXPECT_EQ(c.Text("lblFichaSeq"), "971");
  EXPECT_FALSE(c.Visible("pnEncaminhar"));  // hidden on opening, also when forwarded
  // Unticking the box while the generated sheet exists is refused.
  c.Check("dbkFLG_SEQUENCIA", false);
  EXPECT_EQ(s.Msg(),
            "Já foi gerada uma FA para o profissional JOSÉ ROBERTO NUNES!\nCaso queira cancelar o encaminhamento, antes "
            "exclua a FA gerada.");
  EXPECT_TRUE(c.Checked("dbkFLG_SEQUENCIA"));
  EXPECT_TRUE(c.Visible("btnExcluir_FA"));
  // A save copies the risk to the generated sheet.
  c.Click("btnSalvar");
  s.Msg();
  EXPECT_EQ(s.Db("SELECT CD_RISCO FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 971"), "2");

  // Concluded in the consulting room: it stays.
  c.Click("btnExcluir_FA");
  EXPECT_EQ(s.Msg(), "Essa ficha de atendimento já foi Concluída e não pode ser excluída!");
  test::Executa(s.m.dbs.main, "UPDATE FICHAATENDIMENTO SET FLG_CONSULTORIO = 'N' WHERE CD_UNIDADE = 2 AND NFICHA = 971");
  test::Executa(s.m.dbs.main,
                "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (2, 971, 1, '0301010064')");
  // With procedures it asks again; "Não" keeps everything.
  c.AnswerNext(mrYes);
  c.AnswerNext(mrNo);
  c.Click("btnExcluir_FA");
  s.Msg();
  EXPECT_EQ(s.Db("SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 971"), "1");
  c.AnswerNext(mrYes);
  c.AnswerNext(mrYes);
  c.Click("btnExcluir_FA");
  s.Msg();
  for (const char* t : {"EXA_FA_HIPERDIA", "MED_FA_HIPERDIA", "PROCEDESUS", "FICHAATENDIMENTO_ESUS", "FICHAACOMP",
                        "PRODUCAO", "CIDFICHA", "PROCEDFICHA", "FICHAATENDIMENTO"})
    EXPECT_EQ(s.Db(std::string("SELECT COUNT(*) FROM ") + t + " WHERE CD_UNIDADE = 2 AND NFICHA = 971"), "0") << t;
  EXPECT_EQ(c.Text("lblFichaSeq"), "");
  c.Check("dbkFLG_SEQUENCIA", false);
  c.Click("btnSalvar");
  s.Msg();
  EXPECT_EQ(s.Db("SELECT FLG_SEQUENCIA || '|' || COALESCE(CD_MEDICO_SEQ, '-') FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 "
                 "AND NFICHA = 960"),
            "N|-");
  c.Click("btnSair");
}

}  // namespace

namespace {

TEST(AcolhimentoRegras, TheAnswersSummary) {
  const std::vector<TCampoResumo> campos = {
      {1, "TABAGISMO", "CTM_FUMANTE", "FUMANTE", "C"},
      {1, "TABAGISMO", "", "Orientar sobre o programa", "L"},
      {1, "TABAGISMO", "CTM_SUMIU", "COLUNA REMOVIDA", "E"},
      {7, "ALCOOLISMO", "CTM_DOSES", "DOSES", "E"},
  };
  auto resposta = [](const std::string& c) -> std::optional<std::string> {
    if (c == "CTM_FUMANTE") return std::string("S");
    if (c == "CTM_DOSES") return std::string("");
    return std::nullopt;
  };
  EXPECT_EQ(ResumoQuestionarios(campos, resposta),
            "TABAGISMO\nFUMANTE: S\nOrientar sobre o programa\n\nALCOOLISMO\nDOSES: ");
  EXPECT_EQ(ResumoQuestionarios({}, resposta), "");
}

// The demo's smoking questionnaire, offered at the triage of the sheet's
// specialty, answered on sheet 960.
TEST(AcolhimentoTela, QuestionnairesAnsweredSummarisedCopiedAndCleared) {
  SessaoAcolhimento s({
      "INSERT INTO FICHAATENDIMENTO_CUSTOMIZADO (CD_UNIDADE, NFICHA, CTM_FUMANTE, CTM_CIGARROS) VALUES (2, 960, 'S', 10)",
      "INSERT INTO FICHAATENDIMENTO_QUESTIONARIO (CD_UNIDADE, NFICHA, CD_QUESTIONARIO, QTD_RESPOSTAS) VALUES (2, 960, 1, 2)",
  });
  TestClient& c = *s.c;
  s.Abre();
  s.Msg();
  ASSERT_TRUE(c.Visible("pnQuestionarios"));
  EXPECT_EQ(c.Cell("dbgQuestionarios", 0, "DE_QUESTIONARIO"), "TABAGISMO");
  EXPECT_NE(c.CellRaw("dbgQuestionarios", 0, 0).dump().find("/checked.svg"), std::string::npos);
  const std::string resumo = "TABAGISMO\nFUMANTE: S\nCIGARROS POR DIA: 10\nOrientar sobre o programa de cessação";
  EXPECT_EQ(c.Text("mmResumo"), resumo);
  // No print layout: the questionnaire names itself.
  c.Key("dbgQuestionarios", vk::F1 + 3);
  EXPECT_EQ(s.Msg(),
            "Não foi configurado um modelo de impressão para o questionário: \"TABAGISMO\"\n\nConfigure em "
            "Cadastros>Tabelas Auxiliares>Questionários\n\nEste questionário não será impresso!");
  c.Type("dbmCONDUTA_TRIAGEM", "ORIENTADO");
  c.Key("mmResumo", vk::F1 + 5);
  EXPECT_EQ(c.Text("dbmCONDUTA_TRIAGEM"), "ORIENTADO\r\n\r\n" + resumo);
  // F8: the answers and the count go together; the summary empties.
  c.Key("dbgQuestionarios", vk::F1 + 7);
  s.Msg();
  EXPECT_EQ(s.Db("SELECT COALESCE(CTM_FUMANTE, '-') || COALESCE(CTM_CIGARROS, -1) FROM FICHAATENDIMENTO_CUSTOMIZADO "
                 "WHERE CD_UNIDADE = 2 AND NFICHA = 960"),
            "--1");
  EXPECT_EQ(s.Db("SELECT QTD_RESPOSTAS FROM FICHAATENDIMENTO_QUESTIONARIO WHERE CD_UNIDADE = 2 AND NFICHA = 960"), "0");
  EXPECT_EQ(c.Text("mmResumo"), "");
  EXPECT_NE(c.CellRaw("dbgQuestionarios", 0, 0).dump().find("/unchecked.svg"), std::string::npos);
  c.Click("btnSair");
}

// A specialty without questionnaires, and one that is not a number ("1a" was read
// as specialty 1, whose questionnaire it then offered).
TEST(AcolhimentoTela, NoQuestionnaireOfTheSpecialtyNoSection) {
  for (const char* sql : {"DELETE FROM ESPECIALIDADES_QUESTIONARIO WHERE CD_ESPEC = 1",
                          "UPDATE FICHAATENDIMENTO SET CD_ESPEC = '1a' WHERE CD_UNIDADE = 2 AND NFICHA = 960"}) {
    SCOPED_TRACE(sql);
    SessaoAcolhimento s({sql});
    TestClient& c = *s.c;
    s.Abre();
    s.Msg();
    EXPECT_FALSE(c.Visible("pnQuestionarios"));
    c.Click("btnSair");
  }
}

// Patient 80 of the demo has a picture and a PDF attached.
// Ana's referral guides, exam requests, laboratory requisitions with the results of
// the chosen one, X-ray items with their report, and her attachments with the one
// linked through the X-ray request.
TEST(AcolhimentoTela, TheHistoryPagesGuidesRequestsExamsAndXRays) {
  SessaoAcolhimento s(
      {"INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA,"
       " CD_CARATER_ATEND, CD_ESPEC, CD_MEDICO) VALUES (2, 963, '2025-03-12', '10:00', 6, 49, '001', '01',"
       " '001', '0000001')"});
  TestClient& c = *s.c;
  s.Abre(963);
  s.Msg();
  c.Click("btnHistorico");
  s.Msg();
  c.ChooseTab("pgcHistorico", 2);
  const std::pair<int, const char*> abas[] = {{4, "dbgEnca"}, {5, "dbgSADT"}, {6, "dbgReqExa"}, {7, "dbgRX"}};
  for (auto [aba, grade] : abas) {
    c.ChooseTab("pgcSinteticos", aba);
    EXPECT_GE(c.RowCount(grade), 1) << grade;
  }
  c.ChooseTab("pgcSinteticos", 6);
  EXPECT_EQ(c.RowCount("dbgReqExa"), 3);
  const int resultados = c.RowCount("dbgReqRes");
  EXPECT_GE(resultados, 1);
  c.ChooseTab("pgcSinteticos", 7);
  EXPECT_EQ(c.RowCount("dbgRX"), 1);
  c.ChooseTab("pgcSinteticos", 8);
  // The X-ray request's image is listed among her documents, typed "RADIOLOGIA".
  std::vector<std::string> tipos;
  for (int i = 0; i < c.RowCount("dbgDoc"); ++i) tipos.push_back(c.Cell("dbgDoc", i, "DE_TIPO_ANEXO"));
  EXPECT_EQ(tipos, (std::vector<std::string>{"RESULTADO DE EXAME", "RADIOLOGIA", "RESULTADO DE EXAME"}));
  c.Click("btnTriagem");
  c.Click("btnSair");
}

TEST(AcolhimentoTela, TheHistoryPageLoadsEachTabOnItsFirstShowing) {
  SessaoAcolhimento s(
      {"INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA,"
       " CD_CARATER_ATEND, CD_ESPEC, CD_MEDICO) VALUES (2, 962, '2025-03-12', '09:50', 80, 40, '001', '01',"
       " '001', '0000001')"});
  TestClient& c = *s.c;
  s.Abre(962);
  s.Msg();
  c.Click("btnHistorico");
  s.Msg();
  EXPECT_EQ(c.Text("lbAtendimentos"), "");
  std::string historico;
  c.Run([&] { historico = frmConsulta_Triagem().Find<TURLFrame>("fmeAtendimentos")->URL(); });
  EXPECT_NE(historico.find("Historico-"), std::string::npos);  // the printed history
  c.ChooseTab("pgcHistorico", 2);
  EXPECT_EQ(c.Text("lbTituloHistorico"), ".: PRONTUÁRIO DO PACIENTE - HISTÓRICO");
  c.ChooseTab("pgcSinteticos", 8);
  EXPECT_EQ(c.RowCount("dbgDoc"), 2);
  EXPECT_EQ(c.Text("lbPosicaoAnexo"), "1/2");
  std::string pdf, imagem;
  c.Run([&] { pdf = frmConsulta_Triagem().Find<TURLFrame>("fmeAnexoHist")->URL(); });
  EXPECT_NE(pdf.find("Anexo-"), std::string::npos);  // the latest: the PDF
  c.Click("btnProximoAnexo");
  EXPECT_EQ(c.Text("lbPosicaoAnexo"), "2/2");
  c.Run([&] { imagem = frmConsulta_Triagem().Find<TImage>("imgAnexoHist")->Url(); });
  EXPECT_NE(imagem.find("Anexo-"), std::string::npos);
  // A tab shown once is not read again while the screen stays open.
  test::Executa(s.m.dbs.main, "DELETE FROM DOCUMENTO_ANEXO WHERE NMATRICULA = 80");
  c.ChooseTab("pgcSinteticos", 0);
  c.ChooseTab("pgcSinteticos", 8);
  EXPECT_EQ(c.RowCount("dbgDoc"), 2);
  c.Click("btnTriagem");
  c.Click("btnSair");
  s.Msg();
  // The next opening reads it afresh.
  s.Abre(962);
  s.Msg();
  c.Click("btnHistorico");
  s.Msg();
  c.ChooseTab("pgcHistorico", 2);
  c.ChooseTab("pgcSinteticos", 8);
  EXPECT_EQ(c.RowCount("dbgDoc"), 0);
  c.Click("btnTriagem");
  c.Click("btnSair");
}

}  // namespace

namespace {

// A sheet of the unit's generic professional, of an e-SUS type: released by the
// triage it becomes the triage professional's; concluded from the e-SUS page it
// gets him as the consultation's professional too.
TEST(AcolhimentoTela, GenericProfessionalAndConcludingFromTheESUSPage) {
  SessaoAcolhimento s({
      "INSERT INTO CADMEDICO (CD_MEDICO, NOME, FLG_GENERICO) VALUES ('0000099', 'PLANTÃO', 'S')",
      "UPDATE FICHAATENDIMENTO SET CD_MEDICO = '0000099' WHERE CD_UNIDADE = 2 AND NFICHA = 960",
      "UPDATE TIPOFICHA SET FLG_FICHA_ESUS = 'AI' WHERE CD_TIPOFICHA = '001'",
  });
  TestClient& c = *s.c;
  s.Abre();
  s.Msg();
  ASSERT_TRUE(c.Enabled("dbkPOSCONSULTA"));
  c.Check("dbkPOSCONSULTA", true);
  c.Click("btnSalvar");
  s.Msg();
  EXPECT_EQ(s.Db("SELECT CD_MEDICO || '|' || CD_ESPEC || '|' || POSCONSULTA || '|' || COALESCE(CD_MEDICO_POS, '-') FROM "
                 "FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 960"),
            "0000001|001|S|-");
  c.Click("btnESUS");
  s.Msg();
  EXPECT_FALSE(c.Enabled("btnESUS"));
  c.Click("btnConcluir");
  s.Msg();
  EXPECT_FALSE(c.IsShown("frmConsulta_Triagem"));
  EXPECT_EQ(s.Db("SELECT CD_MEDICO_POS || '|' || CD_ESPEC_POS FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 960"),
            "0000001|001");
}

// "3 - ESUS" of an individual sheet: the e-SUS frame made once in the tab, and
// "Salvar" there writing the sheet, its complement and its exam list together.
TEST(AcolhimentoTela, TheESUSPageShowsTheFrameAndSavesTheComplementWithTheSheet) {
  SessaoAcolhimento s({"UPDATE TIPOFICHA SET FLG_FICHA_ESUS = 'AI' WHERE CD_TIPOFICHA = '001'"});
  TestClient& c = *s.c;
  s.Abre();
  s.Msg();
  c.Click("btnESUS");
  EXPECT_EQ(s.Msg(), "");
  EXPECT_EQ(c.Text("lblEstado"), "INC ");
  ASSERT_TRUE(c.Visible("edCD_PROCED_FAI"));
  c.Type("edCD_PROCED_FAI", "0204030153");
  c.Check("chAvaliado", true);
  c.Click("btnIncluir_Exame_ESUS");
  EXPECT_EQ(s.Msg(), "");
  c.Type("dbeESUS_SEM_GESTACAO", "12");
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "");
  EXPECT_EQ(s.Db("SELECT CD_PROCED || FLG_SOLICITADO || FLG_AVALIADO FROM PROCEDESUS WHERE CD_UNIDADE = 2 AND NFICHA = 960"),
            "0204030153NS");
  EXPECT_EQ(
      s.Db("SELECT ESUS_LOCAL || '|' || ESUS_SEM_GESTACAO FROM FICHAATENDIMENTO_ESUS WHERE CD_UNIDADE = 2 AND NFICHA = 960"),
      "1|12");
  c.Click("btnTriagem");
  s.Msg();
  c.Click("btnESUS");
  EXPECT_EQ(c.Text("lblEstado"), "ALT ");
  EXPECT_EQ(c.RowCount("dbgExames"), 1);
}

// "2 - Triagem" from the e-SUS page stores what was entered there with the mark of
// the silent check; the sheet's own complement is read at the opening, and a save
// appends a new one that the next save writes, also when the page was never opened.
TEST(AcolhimentoTela, LeavingTheESUSPageSavesItAndEverySaveKeepsAComplement) {
  SessaoAcolhimento s({"UPDATE TIPOFICHA SET FLG_FICHA_ESUS = 'AI' WHERE CD_TIPOFICHA = '001'",
                       "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, "
                       "CD_CARATER_ATEND, CD_ESPEC, CD_MEDICO) VALUES (2, 962, '2025-03-12', '09:30', 4, 32, '001', '01', "
                       "'001', '0000001')",
                       "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL) VALUES (2, 961, '3')"});
  TestClient& c = *s.c;
  // Another sheet's complement left open in the session, changed.
  c.Run([] {
    TClientDataSet& e = dmVel().cdsESUS;
    dmVel().AbreESUS(2, 961);
    e.FieldByName("ESUS_LOCAL").SetAsString("5");
  });
  s.Abre();
  s.Msg();
  c.Click("btnESUS");
  s.Msg();
  c.Type("dbeESUS_SEM_GESTACAO", "12");
  c.Click("btnTriagem");
  EXPECT_EQ(s.Msg(), "");
  EXPECT_EQ(s.Db("SELECT ESUS_SEM_GESTACAO FROM FICHAATENDIMENTO_ESUS WHERE CD_UNIDADE = 2 AND NFICHA = 960"), "12");
  EXPECT_EQ(s.Db("SELECT FLG_ESUS FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 960"), "N");
  EXPECT_EQ(s.Db("SELECT ESUS_LOCAL FROM FICHAATENDIMENTO_ESUS WHERE CD_UNIDADE = 2 AND NFICHA = 961"), "3");
  c.Click("btnSair");

  // The page never opened: the first save reads none, the next writes the new one.
  s.Abre(962);
  s.Msg();
  c.Click("btnSalvar");
  EXPECT_EQ(s.Db("SELECT COUNT(*) FROM FICHAATENDIMENTO_ESUS WHERE CD_UNIDADE = 2 AND NFICHA = 962"), "0");
  c.Click("btnConcluir");
  s.Msg();
  EXPECT_FALSE(c.IsShown("frmConsulta_Triagem"));
  EXPECT_EQ(s.Db("SELECT COUNT(*) FROM FICHAATENDIMENTO_ESUS WHERE CD_UNIDADE = 2 AND NFICHA = 962"), "1");
  EXPECT_EQ(s.Db("SELECT ESUS_LOCAL FROM FICHAATENDIMENTO_ESUS WHERE CD_UNIDADE = 2 AND NFICHA = 961"), "3");
}

// "4 - Imprimir": its two checks in order, then the sheet saved whether or not it
// changed and the filled sheet printed.
TEST(AcolhimentoTela, PrintChecksThenSavesAndPrints) {
  SessaoAcolhimento s;
  TestClient& c = *s.c;
  s.Abre();
  s.Msg();
  c.Check("dbkFLG_SEQUENCIA", true);
  c.Click("btnImprimir");
  EXPECT_EQ(s.Msg(), "Informe o profissional pra quem o paciente será encaminhado!");
  c.Check("dbkFLG_SEQUENCIA", false);
  c.Click("btnImprimir");
  s.Msg();  // the print module is not in the module yet: it says so
  EXPECT_EQ(s.Db("SELECT FLG_TRIAGEM || '|' || HR_CONCLUIU_TRIAGEM FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = "
                 "960"),
            "S|10:00:00.0000");
  EXPECT_TRUE(c.IsShown("frmConsulta_Triagem"));
  c.Click("btnSair");
}

}  // namespace

namespace {

// The reason by its description (three letters at least, anywhere in it, without
// accents) shown beside its code, and the gestational age from the last period,
// which a SisPreNatal code takes over.
TEST(AcolhimentoTela, ReasonTypeAheadAndGestationalAge) {
  SessaoAcolhimento s(
      {"UPDATE FICHAATENDIMENTO SET FLG_GESTANTE = 'S' WHERE CD_UNIDADE = 2 AND NFICHA = 960",
       "INSERT INTO SPN_GESTACAO (CD_GESTACAO, NMATRICULA, FLG_SITUACAO, DT_ULTIMA_MENSTRUACAO) VALUES ('77', 4, 'A', '2025-01-01')"});
  TestClient& c = *s.c;
  s.Abre();
  s.Msg();
  // The matches come as the user types, searched on the server: none before three letters.
  c.Query("dblCIAP", "hi");
  EXPECT_TRUE(c.Items("dblCIAP").empty());
  c.Query("dblCIAP", "tensa");
  ASSERT_EQ(c.Items("dblCIAP"), (std::vector<std::string>{"HIPERTENSÃO SEM COMPLICAÇÕES"}));
  c.Choose("dblCIAP", "HIPERTENSÃO SEM COMPLICAÇÕES");
  EXPECT_EQ(c.Text("dbeCD_SIA_S"), "K86");
  EXPECT_EQ(c.Text("dblCIAP"), "HIPERTENSÃO SEM COMPLICAÇÕES");
  // The description follows a code typed.
  c.Type("dbeCD_SIA_S", "T90");
  EXPECT_EQ(c.Text("dblCIAP"), "DIABETES NÃO INSULINO-DEPENDENTE");
  c.Query("dblCIAP", "  e ");
  EXPECT_TRUE(c.Items("dblCIAP").empty());

  ASSERT_TRUE(c.Visible("pnGestacao"));
  c.Type("dbeDT_ULTIMA_MENSTRUACAO", "20/02/2025");  // 20 days before the sheet
  s.Sai("dbeDT_ULTIMA_MENSTRUACAO");
  EXPECT_EQ(c.Text("dbeIDADE_GESTACIONAL"), "2");
  // The pregnancy's own date, 70 days before: 10 weeks; a date typed then changes nothing.
  c.Type("dbeCD_GESTACAO", "77");
  s.Sai("dbeCD_GESTACAO");
  EXPECT_EQ(c.Text("dbeDT_ULTIMA_MENSTRUACAO"), "01/01/2025");
  EXPECT_EQ(c.Text("dbeIDADE_GESTACIONAL"), "10");
  c.Type("dbeDT_ULTIMA_MENSTRUACAO", "20/02/2025");
  s.Sai("dbeDT_ULTIMA_MENSTRUACAO");
  EXPECT_EQ(c.Text("dbeIDADE_GESTACIONAL"), "10");
  // "2" fetuses hide the single-fetus boxes.
  c.Choose("dbcQTD_FETO", "2");
  EXPECT_FALSE(c.Visible("dbeBPM_FETO"));
  c.Click("btnSair");
}

}  // namespace

namespace {

// A sheet that cannot be loaded is never left half loaded to be saved: the error
// is told and the screen goes.
TEST(AcolhimentoTela, ALoadErrorTellsWhyAndCloses) {
  SessaoAcolhimento s;
  TestClient& c = *s.c;
  s.Abre(999);
  EXPECT_EQ(s.Msg(),
            "Não foi possível carregar a ficha de atendimento!\nFicha de atendimento 999 não encontrada nesta unidade!");
  EXPECT_FALSE(c.IsShown("frmConsulta_Triagem"));
  // The next sheet opens as usual.
  s.Abre(960);
  s.Msg();
  EXPECT_TRUE(c.IsShown("frmConsulta_Triagem"));
  EXPECT_EQ(c.Text("lbFicha"), ".: Ficha: 960");
  c.Click("btnSair");
}

}  // namespace

namespace {

// The neighbours opened by name get the sheet's values and give theirs back: the
// growth chart the patient and the measures (the weight typed there comes back),
// the pregnancy search the patient as its Tag, the fetal measurements the chosen
// fetus and the previous triage, the questionnaire the sheet.
TEST(AcolhimentoTela, NeighboursOpenWithTheSheetsValues) {
  SessaoAcolhimento s(
      {"UPDATE CADSOCIAL SET DATANASCIMENTO = '2012-01-01' WHERE NMATRICULA = 4",
       "UPDATE FICHAATENDIMENTO SET IDADE = 13, PESO = 41, ESTATURA = 150, FLG_GESTANTE = 'S' WHERE CD_UNIDADE = 2 AND NFICHA = 960"});
  TestClient& c = *s.c;
  s.Abre();
  s.Msg();
  ASSERT_TRUE(c.Visible("btnGrafico"));
  c.Click("btnGrafico");
  ASSERT_EQ(c.TopForm(), "frmCrescimento");
  s.Run([] {
    EXPECT_EQ(frmCrescimento().Matricula, 4);
    EXPECT_EQ(frmCrescimento().NFICHA, 960);
    EXPECT_EQ(frmCrescimento().edNascimento.Text(), "01/01/2012");
    EXPECT_EQ(frmCrescimento().edAltura.Text(), "150");
  });
  c.Type("frmCrescimento.edPeso", "43");
  c.Click("frmCrescimento.btnSair");
  EXPECT_EQ(c.TopForm(), "frmConsulta_Triagem");
  s.Run([] { EXPECT_EQ(dmVel().cdsTri.FieldByName("PESO").AsFloat(), 43); });

  c.Click("btnPesqGestacao");
  ASSERT_EQ(c.TopForm(), "frmPesq_Gestacao");
  s.Run([] { EXPECT_EQ(frmPesq_Gestacao().Tag, 4); });
  c.Click("frmPesq_Gestacao.btncancel");
  EXPECT_EQ(c.TopForm(), "frmConsulta_Triagem");

  c.Click("btnMedicoesFetais");
  ASSERT_EQ(c.TopForm(), "frmFetos");
  s.Run([] {
    EXPECT_EQ(frmFetos().Tag, 0);
    ASSERT_TRUE(frmFetos().cdsAnterior.Active());
    TClientDataSet& anterior = frmConsulta_Triagem().cdsAnterior;  // the previous triage of the screen
    ASSERT_TRUE(anterior.Active() && !anterior.IsEmpty());
    EXPECT_EQ(frmFetos().cdsAnterior.FieldByName("NFICHA").AsInteger(), anterior.FieldByName("NFICHA").AsInteger());
    EXPECT_EQ(frmFetos().cdsAnterior.FieldByName("PESO").AsString(), anterior.FieldByName("PESO").AsString());
  });
  c.CloseForm("frmFetos");
  EXPECT_EQ(c.TopForm(), "frmConsulta_Triagem");
  c.Click("btnSair");
}

}  // namespace
