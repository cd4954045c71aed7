// Repeating earlier consultations on the demo consultation (sheet 4, MARIA DA
// CONCEIÇÃO SOUZA): the patient's concluded sheets of the specialties the
// consultation may see, each section copying from the sheet on show, stepping back,
// confirming, undoing exactly (unsaved diagnosis rows included) and clearing.
#include <gtest/gtest.h>

#include "consultation/clinical/f_consulta_clinica_teste.h"
#include "consultation/clinical/sessao_consulta.h"
#include "consultation/clinical/u_repeticao_consulta.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"

using namespace vel;
using vel::test::SessaoConsulta;

namespace {

// A later concluded sheet of another professional in a specialty the consultation's
// permits, with its diagnosis; and one not concluded, which never shows.
std::vector<std::string> Anteriores() {
  const std::string colunas =
      "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_TIPO_ATEND, "
      "CD_CARATER_ATEND, CD_ESPEC, CD_MEDICO, CD_USUARIO, FLG_TIPO_CONSULTA, CD_CIAP_S, RECEITA, CONDUTA_TRIAGEM, "
      "DESCEXCLI, CONDUTA, PESO, CINTURA, POSCONSULTA) VALUES ";
  return {colunas +
              "(2, 2391, '2025-03-10', '09:00', 6, 49, '001', '002', '01', '002', '0000002', 2, 'U', 1, "
              "'Tosse seca há três dias.', 'Orofaringe hiperemiada.', 'Infecção de vias aéreas.', "
              "'Hidratação e retorno se febre.', 71, 90, 'S')",
          "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (2, 2391, 'J06.9')",
          colunas +
              "(2, 2392, '2025-03-10', '10:00', 6, 49, '001', '002', '01', '001', '0000001', 2, 'D', NULL, "
              "'Não concluída.', NULL, NULL, NULL, 70, 80, 'N')"};
}

const char* const kFiltro =
    " FROM FICHAATENDIMENTO F WHERE F.NMATRICULA = 6 AND F.POSCONSULTA = 'S' AND F.NFICHA <> 4 AND EXISTS (SELECT * "
    "FROM ESPECIALIDADES_CONSULTORIO EC WHERE EC.CD_ESPEC = '001' AND EC.CD_ESPEC_PERMITIDA = F.CD_ESPEC)";

std::vector<std::string> CIDs(SessaoConsulta& s) {
  std::vector<std::string> r;
  s.Run([&] {
    TClientDataSet& l = dmVel().cdsCIDFic;
    for (l.First(); !l.Eof(); l.Next()) r.push_back(l.FieldByName("CD_CID").AsString());
  });
  return r;
}

std::string Campo(SessaoConsulta& s, const char* campo) {
  std::string r;
  s.Run([&] {
    TField& f = dmVel().cdsPos.FieldByName(campo);
    r = f.IsNull() ? std::string() : f.AsString();
  });
  return r;
}

}  // namespace

TEST(RepeticaoConsulta, AssessmentStepsBackAndUndoesExactly) {
  SessaoConsulta s(Anteriores());
  TestClient& c = *s.c;
  s.Abre(4);
  const std::string n = s.Um(std::string("SELECT COUNT(*)") + kFiltro);
  ASSERT_EQ(s.Um(std::string("SELECT FIRST 1 F.NFICHA") + kFiltro + " ORDER BY F.DATA DESC, F.HORA DESC"), "2391");
  c.Type("dbmAVALIACAO", "Texto de antes.");
  // A diagnosis typed and not saved yet.
  s.Run([] {
    TClientDataSet& l = dmVel().cdsCIDFic;
    l.Append();
    l.FieldByName("CD_CID").SetAsString("E11.9");
    l.Post();
  });
  const std::vector<std::string> antes = CIDs(s);
  bool leitura = false;
  s.Run([&] { leitura = frmConsulta_Clinica_Teste().dbgCIDs.ReadOnly(); });

  c.Click("btnHist_Avaliacao");
  EXPECT_TRUE(c.Visible("pnHistorico_Avaliacao"));
  EXPECT_EQ(c.Text("lbAvaliacao_Contador"), n + "/" + n);
  EXPECT_EQ(c.Text("lbAvaliacao_Data"), "10/03/2025");
  EXPECT_EQ(c.Text("dbmAVALIACAO"), "Infecção de vias aéreas.");
  EXPECT_EQ(CIDs(s), std::vector<std::string>{"J06.9"});
  EXPECT_FALSE(c.Enabled("dbmAVALIACAO"));
  s.Run([] { EXPECT_TRUE(frmConsulta_Clinica_Teste().dbgCIDs.ReadOnly()); });
  // One sheet back copies that one's assessment and diagnoses.
  c.Click("sbAvaliacao_Anterior");
  EXPECT_EQ(c.Text("lbAvaliacao_Contador"), std::to_string(std::stoi(n) - 1) + "/" + n);
  const std::string previa =
      s.Um(std::string("SELECT FIRST 1 SKIP 1 F.DESCEXCLI") + kFiltro + " ORDER BY F.DATA DESC, F.HORA DESC, F.NFICHA DESC");
  EXPECT_EQ(c.Text("dbmAVALIACAO"), previa);

  // Undo: the text and the very rows of before, the unsaved one still pending.
  c.Click("sbAvaliacao_Desfazer");
  EXPECT_FALSE(c.Visible("pnHistorico_Avaliacao"));
  EXPECT_TRUE(c.Enabled("dbmAVALIACAO"));
  EXPECT_EQ(c.Text("dbmAVALIACAO"), "Texto de antes.");
  EXPECT_EQ(CIDs(s), antes);
  s.Run([] { EXPECT_GT(dmVel().cdsCIDFic.ChangeCount(), 0); });

  // Browse again and confirm: the earlier sheet's assessment stays.
  c.Click("btnHist_Avaliacao");
  c.Click("sbAvaliacao_Ok");
  EXPECT_EQ(c.Text("dbmAVALIACAO"), "Infecção de vias aéreas.");
  s.Run([&] { EXPECT_EQ(frmConsulta_Clinica_Teste().dbgCIDs.ReadOnly(), leitura); });
  ASSERT_EQ(c.RowCount("dbgCIDs"), 1);
  EXPECT_EQ(c.Cell("dbgCIDs", 0, "CD_CID"), "J06.9");

  // Clearing the assessment takes every diagnosis row.
  c.Click("btnLimpar_Avaliacao");
  EXPECT_EQ(c.Text("dbmAVALIACAO"), "");
  EXPECT_TRUE(CIDs(s).empty());
}

// The subjective copies its values and then the triage values of the latest sheet;
// a step back copies only the subjective ones. The objective's undo puts back the
// triage values only when the subjective kept them; the plan's clearing keeps the
// risk stratification; "Somente Meus" keeps the sheet's own professional's sheets.
TEST(RepeticaoConsulta, SubjectiveWithTriageObjectiveAndPlan) {
  SessaoConsulta s(Anteriores());
  TestClient& c = *s.c;
  s.Abre(4);
  const std::string peso = Campo(s, "PESO"), cintura = Campo(s, "CINTURA");

  // The objective first: its undo leaves the triage values alone.
  c.Type("dbmCONDUTA_TRIAGEM", "Objetivo de antes.");
  c.Click("btnHist_Objetivo");
  EXPECT_EQ(c.Text("dbmCONDUTA_TRIAGEM"), "Orofaringe hiperemiada.");
  c.Check("chObjetivo_Meus", true);
  const std::string meus = s.Um(std::string("SELECT COUNT(*)") + kFiltro + " AND F.CD_MEDICO = '0000001'");
  EXPECT_EQ(c.Text("lbObjetivo_Contador"), meus + "/" + meus);
  // Unticked, the list has every permitted sheet again.
  c.Check("chObjetivo_Meus", false);
  EXPECT_EQ(c.Text("dbmCONDUTA_TRIAGEM"), "Orofaringe hiperemiada.");
  c.Click("sbObjetivo_Desfazer");
  EXPECT_EQ(c.Text("dbmCONDUTA_TRIAGEM"), "Objetivo de antes.");
  EXPECT_EQ(Campo(s, "PESO"), peso);
  EXPECT_EQ(Campo(s, "CINTURA"), cintura);

  c.Click("btnHist_Subjetivo");
  EXPECT_EQ(c.Text("dbmRECEITA"), "Tosse seca há três dias.");
  EXPECT_EQ(Campo(s, "FLG_TIPO_CONSULTA"), "U");
  EXPECT_EQ(c.Text("cbTipoConsulta"), "Urgência");
  EXPECT_EQ(Campo(s, "CD_SIA_S"), "A98");
  EXPECT_EQ(Campo(s, "CINTURA"), "90");  // a triage value, copied by the triage section
  c.Click("sbSubjetivo_Anterior");
  EXPECT_NE(c.Text("dbmRECEITA"), "Tosse seca há três dias.");
  EXPECT_EQ(Campo(s, "CINTURA"), "90");  // the step copies the subjective only
  c.Click("sbSubjetivo_Ok");
  EXPECT_TRUE(c.Enabled("dbmRECEITA"));
  // Now the objective's undo also puts back the triage values kept.
  c.Click("btnHist_Objetivo");
  c.Click("sbObjetivo_Desfazer");
  EXPECT_EQ(Campo(s, "CINTURA"), cintura);
  EXPECT_EQ(Campo(s, "PESO"), peso);

  // The plan's clearing leaves the risk stratification.
  s.Run([] {
    TClientDataSet& p = dmVel().cdsPos;
    p.FieldByName("ALERTA_RISCO").SetAsString("ALTO");
    p.FieldByName("CONDUTA").SetAsString("Plano de antes.");
  });
  c.Click("btnLimpar_Plano");
  EXPECT_EQ(Campo(s, "CONDUTA"), "");
  EXPECT_EQ(Campo(s, "ALERTA_RISCO"), "ALTO");
}

// Which of the patient's sheets the history lists for sheet 960 at unit 2: the
// concluded ones of the specialties the consultation may see, the same number at
// another unit included, the professional's own alone with "Somente Meus".
TEST(RepeticaoConsulta, TheHistoryListsConcludedSheetsOfAllowedSpecialtiesByUnitAndNumber) {
  const std::string colunas =
      "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_CARATER_ATEND, "
      "CD_ESPEC, CD_MEDICO, POSCONSULTA) VALUES ";
  SessaoConsulta s({
      colunas + "(1, 960, '2025-02-10', '09:00', 4, 32, '001', '01', '001', '0000001', 'S')",  // another unit
      colunas + "(2, 961, '2025-02-11', '09:00', 4, 32, '001', '01', '001', '0000001', 'N')",  // not concluded
      colunas + "(2, 962, '2025-02-12', '09:00', 4, 32, '030', '01', '030', '0000001', 'S')",  // eye clinic
      colunas + "(2, 963, '2025-02-13', '09:00', 4, 32, '001', '01', '001', '0000002', 'S')",  // another professional
  });
  vel::test::Executa(s.m.dbs.main, "UPDATE FICHAATENDIMENTO SET POSCONSULTA = 'S' WHERE CD_UNIDADE = 2 AND NFICHA = 960");
  const struct {
    bool meus;
    std::string esperado;
  } casos[] = {{false, "1/960,2/963"}, {true, "1/960"}};
  // The eye screen's list is the same, its rows with their eye exams.
  vel::test::Executa(s.m.dbs.main,
                     "INSERT INTO FICHAATENDIMENTO_OFTALMO (CD_UNIDADE, NFICHA, AV_OD_SC) VALUES (1, 960, '20/30')");
  for (const bool oftalmo : {false, true})
    for (const auto& k : casos) {
      std::string r;
      s.Run([&] {
        TClientDataSet d(nullptr, "cdsTeste");
        CopiaConsulta(
            d, SQLConsultasAnteriores(k.meus, oftalmo),
            {{"NMATRICULA", 4}, {"CD_UNIDADE", 2}, {"NFICHA", 960}, {"CD_ESPEC", "001"}, {"CD_MEDICO", "0000001"}});
        for (d.First(); !d.Eof(); d.Next()) {
          const int n = d.FieldByName("NFICHA").AsInteger();
          if (n >= 960 && n <= 963)
            r += (r.empty() ? "" : ",") + d.FieldByName("CD_UNIDADE").AsString() + "/" + std::to_string(n);
          if (oftalmo && n == 960) {
            EXPECT_EQ(d.FieldByName("O_AV_OD_SC").AsString(), "20/30");
          }
        }
      });
      EXPECT_EQ(r, k.esperado) << k.meus << oftalmo;
    }
}
