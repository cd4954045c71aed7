// The older eye consultation through the test client at the regional eye clinic
// (unit 176745), as the administrator: the return visit, the conclusion by
// "Liberado" and by absence, a plan sheet without procedures, the save of an empty
// plan, the two history sections, the absences of the specialty, the lists of the
// patient-record page read once per opening, and the attachments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "consultation/clinical/u_repeticao_consulta.h"
#include "consultation/eye/f_consulta_oftalmo.h"
#include "consultation/eye/u_regras_exame_oftalmo.h"
#include "consultation/u_dm_consulta.h"
#include "frame/f_pesq_cid.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "patients/attachments/f_anexar_documento.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "consultation/eye/sessao_oftalmo.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;

namespace {

constexpr const char* kTelaAntiga = "frmConsulta_Oftalmo";

struct ConsultaAntiga : SessaoOftalmo {
  ConsultaAntiga() : SessaoOftalmo(kTelaAntiga, "176745") {}

  // Geraldo's sheet of the demo's day would be a later sheet of every fixture's.
  void SemFichaDoDia() { Executa(m.dbs.main, "DELETE FROM FICHAATENDIMENTO WHERE NMATRICULA = 17675"); }

  // An eye sheet of the clinic (Geraldo, 17675, by default), its ophthalmologist's; a
  // sheet of another specialty is Dr. Marina's.
  void Ficha(int nficha, const std::string& data, const std::string& espec = "030", int paciente = 17675,
             const std::string& posconsulta = "N", const std::string& convenio = "NULL") {
    Executa(m.dbs.main,
            "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, "
            "CD_CARATER_ATEND, CD_ESPEC, CD_MEDICO, CD_CONVENIO, POSCONSULTA, FLG_CONSULTORIO) VALUES (176745, " +
                std::to_string(nficha) + ", '" + data + "', '09:00', " + std::to_string(paciente) + ", 75, '030', '01', '" +
                espec + "', '" + (espec == "030" ? "0000048" : "0000001") + "', " + convenio + ", '" + posconsulta +
                "', 'N')");
  }
  void Fecha() {
    c->Run([] { frmConsulta_Oftalmo().Close(); });
  }
  std::string DaFicha(int nficha, const std::string& colunas) {
    return Um("SELECT " + colunas +
              " FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 176745 AND NFICHA = " + std::to_string(nficha));
  }
  // A column of the eye record or the sheet on screen.
  std::string Campo(bool oftalmo, const char* campo) {
    std::string r;
    c->Run([&] {
      TClientDataSet& d = oftalmo ? dmVel().cdsOftalmo : dmVel().cdsPos;
      TField& f = d.FieldByName(campo);
      r = f.IsNull() ? "<null>" : f.AsString();
    });
    return r;
  }
  std::string Lista(TClientDataSet& (*lista)(), const char* campo) {
    std::string r;
    c->Run([&] {
      TClientDataSet& l = lista();
      if (!l.Active()) return;
      for (l.First(); !l.Eof(); l.Next()) r += (r.empty() ? "" : ",") + l.FieldByName(campo).AsString();
    });
    return r;
  }
};

TClientDataSet& LinhasProFicAntiga() { return dmVel().cdsProFic; }
TClientDataSet& LinhasCIDFicAntiga() { return dmVel().cdsCIDFic; }

}  // namespace

TEST(ConsultaOftalmoAntiga, OpensAsTheOlderScreenWithTheReturnVisitOfTheSeed) {
  ConsultaAntiga s;
  TestClient& c = *s.c;
  // Terezinha's sheet of today; she was seen 20 days ago.
  s.Abre(7403);
  ASSERT_EQ(c.TopForm(), kTelaAntiga) << (c.Messages().empty() ? "" : c.Messages().back());
  EXPECT_EQ(c.Text(kTelaAntiga), ".: Consultório Oftalmológico");
  EXPECT_EQ(s.Msg(), "");
  const std::string antes = s.Um(
      "SELECT LPAD(EXTRACT(DAY FROM DATA), 2, '0') || '/' || LPAD(EXTRACT(MONTH FROM DATA), 2, "
      "'0') || '/' || EXTRACT(YEAR FROM DATA) FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 176745 "
      "AND NFICHA = 7402");
  EXPECT_EQ(c.Text("lblRETORNO"), "RETORNO - " + antes);
  // A return visit: the professional's default stays out.
  EXPECT_EQ(c.RowCount("dbgProcedimentos"), 0);
  EXPECT_TRUE(c.Checked("chLiberado"));
  for (const char* fora : {"pnAlertas", "pnSubjetivo", "pnObjetivo", "btnESUS", "chImprimir", "dbgProcedimentos_Convenio",
                           "dbeREC_OBS", "sbHist_Consulta_Desfazer"})
    EXPECT_FALSE(c.Visible(fora)) << fora;
  for (const char* dentro : {"sbHist_Consulta_Historico", "sbHist_Complemento_Limpar", "dbmCONDUTA_EXTENSAO", "pnOculos"})
    EXPECT_TRUE(c.Visible(dentro)) << dentro;
  // No current glasses: the panel keeps its title bar only.
  int altura = 0;
  c.Run([&] { altura = frmConsulta_Oftalmo().pnOculos.Height(); });
  EXPECT_EQ(altura, 28);
  EXPECT_FALSE(c.Visible("btnOculos"));
  EXPECT_EQ(c.Text("btnImprimir"), "3 - Imprimir");
  // Seven document tabs: the glasses and six kinds, no orientation.
  std::string abas;
  c.Run([&] {
    TPageControl& p = frmConsulta_Oftalmo().pgcPlano;
    for (int i = 0; i < p.PageCount(); ++i)
      if (p.Pages(i)->TabVisible()) abas += (abas.empty() ? "" : ",") + p.Pages(i)->Name();
  });
  EXPECT_EQ(abas, "tsPOculos,tsPAtestados,tsPPrescricoes,tsPReceitas,tsPLMEs,tsPSADTs,tsPGuias");
  // The diagnosis search: her sex, the eye chapter.
  std::string busca;
  c.Run([&] {
    TfrmPesq_CID& p = frmPesq_CID();
    p.Sexo.clear();
    p.Consultorio = coClinica;
  });
  c.Click("sbDiag_Cid");
  ASSERT_EQ(c.TopForm(), "frmPesq_CID");
  c.Run([&] { busca = frmPesq_CID().Sexo + (frmPesq_CID().Consultorio == coOftalmo ? "|olhos" : "|outro"); });
  EXPECT_EQ(busca, "F|olhos");
  c.Click("frmPesq_CID.btncancel");
  // The boxes of the screen are the user's preferences, shared with the standard screen.
  c.Check("chFixarPlano", true);
  c.Check("cbDireto_FA", true);
  s.Fecha();
  EXPECT_EQ(s.Um("SELECT LIST(OPCAO || '=' || VALOR, ',') FROM (SELECT OPCAO, VALOR FROM USUARIO_PREFERENCIA WHERE "
                 "TELA = 'CONSULTA_OFTALMO' AND OPCAO IN ('DIRETO_FA', 'PLANO_MINIMIZADO') ORDER BY OPCAO)"),
            "DIRETO_FA=TRUE,PLANO_MINIMIZADO=TRUE");
  s.Abre(7404);
  int plano = 0;
  c.Run([&] { plano = frmConsulta_Oftalmo().pnPlano.Height(); });
  EXPECT_EQ(plano, 30);
  EXPECT_TRUE(c.Checked("cbDireto_FA"));
  s.Fecha();
}

// The window of the return visit: an earlier (or later) sheet of the patient in the
// specialty from 30 days before, at any unit; its defaults stay out.
TEST(ConsultaOftalmoAntiga, TheReturnVisitWindow) {
  ConsultaAntiga s;
  s.SemFichaDoDia();
  struct Caso {
    const char* data;
    const char* espec;
    bool retorno;
  };
  const Caso casos[] = {
      {"2025-02-10", "030", true},   // 30 days before
      {"2025-02-09", "030", false},  // 31
      {"2025-03-07", "001", false},  // another specialty
      {"2025-03-15", "030", true},   // a later sheet
  };
  int n = 9801;
  for (const Caso& k : casos) {
    Executa(s.m.dbs.main, "DELETE FROM FICHAATENDIMENTO WHERE NMATRICULA = 17675 AND NFICHA > 9800");
    s.Ficha(n + 50, k.data, k.espec, 17675, "S");
    s.Ficha(n, "2025-03-12");
    s.Abre(n);
    ASSERT_EQ(s.c->TopForm(), kTelaAntiga) << k.data;
    EXPECT_EQ(s.c->Text("lblRETORNO"), k.retorno
                                           ? "RETORNO - " + std::string(k.data).substr(8, 2) + "/" +
                                                 std::string(k.data).substr(5, 2) + "/" + std::string(k.data).substr(0, 4)
                                           : std::string())
        << k.data;
    EXPECT_EQ(s.Lista(LinhasProFicAntiga, "CD_PROCED"), k.retorno ? "" : "0301010072") << k.data;
    s.Fecha();
    ++n;
  }
}

// Attended conclusions write POSCONSULTA by "Liberado" and always the time of this
// conclusion; the absence gives the sheet back with both times cleared; a plan
// sheet concludes without a procedure; "Liberado" is ticked again at every opening.
TEST(ConsultaOftalmoAntiga, TheConclusionColumns) {
  ConsultaAntiga s;
  s.SemFichaDoDia();
  TestClient& c = *s.c;
  struct Caso {
    bool liberado, faltou;
    const char* convenio;
    const char* esperado;  // POSCONSULTA|FLG_CONSULTORIO|opened|concluded
  };
  const Caso casos[] = {
      {true, false, "NULL", "S|S|a|c"},
      {false, false, "NULL", "N|S|a|c"},
      {true, true, "NULL", "N|N|-|-"},
      {true, false, "2", "S|S|a|c"},
  };
  int n = 9701;
  for (const Caso& k : casos) {
    s.Ficha(n, "2025-03-12", "030", 17675, "N", k.convenio);
    // The sheets of the same day are return visits of each other: no default comes in.
    if (std::string(k.convenio) == "NULL")
      Executa(s.m.dbs.main, "INSERT INTO PROCEDFICHA (CODIGO, CD_UNIDADE, NFICHA, CD_PROCED) VALUES (" +
                                std::to_string(90000 + n) + ", 176745, " + std::to_string(n) + ", '0301010072')");
    s.Abre(n);
    ASSERT_EQ(c.TopForm(), kTelaAntiga);
    EXPECT_TRUE(c.Checked("chLiberado"));
    if (!k.liberado) c.Check("chLiberado", false);
    if (k.faltou) c.Click("btnSair");
    else c.Click("btnConcluir");
    EXPECT_EQ(s.Msg(), "") << n;
    EXPECT_FALSE(c.IsShown(kTelaAntiga)) << n;
    EXPECT_EQ(s.DaFicha(n,
                        "POSCONSULTA || '|' || FLG_CONSULTORIO || '|' || IIF(HR_ABRIU_CONSULTA IS NULL, '-', 'a') || "
                        "'|' || IIF(HR_CONCLUIU_CONSULTA IS NULL, '-', 'c')"),
              k.esperado)
        << n;
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM PROCEDFICHA WHERE CD_UNIDADE = 176745 AND NFICHA = " + std::to_string(n)),
              k.faltou || std::string(k.convenio) != "NULL" ? "0" : "1")
        << n;
    ++n;
  }
  // Concluding again later writes the time of the new conclusion.
  s.relogio.Set(EncodeDate(2025, 3, 12) + EncodeTime(11, 30, 0));
  s.Abre(9701);
  c.Click("btnConcluir");
  EXPECT_EQ(s.DaFicha(9701, "EXTRACT(HOUR FROM HR_CONCLUIU_CONSULTA) || ':' || EXTRACT(MINUTE FROM HR_CONCLUIU_CONSULTA)"),
            "11:30");
  // An attended SUS sheet needs its procedure.
  s.Ficha(9710, "2025-03-12");
  s.Abre(9710);
  c.Click("sbProc_Excluir");
  c.Click("btnConcluir");
  EXPECT_EQ(s.Msg(), "Se o paciente compareceu, é obrigatório o lançamento de pelo menos 1 PROCEDIMENTO!");
  EXPECT_TRUE(c.IsShown(kTelaAntiga));
  EXPECT_EQ(s.DaFicha(9710, "POSCONSULTA || IIF(HR_CONCLUIU_CONSULTA IS NULL, '-', '+')"), "N-");
  s.Fecha();
}

// A conclusion the database refuses in part stores nothing and keeps the screen
// with what was typed; corrected, it goes through and closes.
TEST(ConsultaOftalmoAntiga, ARefusedConclusionStoresNothingAndKeepsTheScreen) {
  ConsultaAntiga s;
  TestClient& c = *s.c;
  s.SemFichaDoDia();
  Executa(s.m.dbs.main, "CREATE EXCEPTION E_RECUSA 'Diagnóstico recusado'");
  Executa(s.m.dbs.main,
          "CREATE TRIGGER T_RECUSA FOR CIDFICHA BEFORE INSERT AS BEGIN IF (NEW.CD_CID = 'E11.9') THEN EXCEPTION "
          "E_RECUSA; END");
  s.Ficha(9650, "2025-03-12");
  s.Abre(9650);
  c.Type("dbmCONDUTA_EXTENSAO", "Retorno em seis meses.");
  c.Run([] {
    TClientDataSet& cid = dmVel().cdsCIDFic;
    cid.Append();
    cid.FieldByName("CD_CID").SetAsString("E11.9");
    cid.Post();
  });
  c.Click("btnConcluir");
  EXPECT_EQ(s.Msg().rfind("Ocorreram Problemas", 0), 0u);
  EXPECT_TRUE(c.IsShown(kTelaAntiga));
  const std::string linhas =
      "SELECT (SELECT COUNT(*) FROM PROCEDFICHA WHERE CD_UNIDADE = 176745 AND NFICHA = 9650) || (SELECT COUNT(*) FROM "
      "CIDFICHA WHERE CD_UNIDADE = 176745 AND NFICHA = 9650) FROM RDB$DATABASE";
  EXPECT_EQ(s.Um(linhas), "00");
  EXPECT_EQ(s.DaFicha(9650, "COALESCE(CONDUTA_EXTENSAO, '-') || POSCONSULTA || IIF(HR_CONCLUIU_CONSULTA IS NULL, '-', '+')"),
            "-N-");
  EXPECT_EQ(c.Text("dbmCONDUTA_EXTENSAO"), "Retorno em seis meses.");
  c.Run([] {
    TClientDataSet& cid = dmVel().cdsCIDFic;
    cid.Edit();
    cid.FieldByName("CD_CID").SetAsString("H52.1");
    cid.Post();
  });
  const size_t mensagens = c.Messages().size();
  c.Click("btnConcluir");
  EXPECT_EQ(c.Messages().size(), mensagens) << s.Msg();
  EXPECT_FALSE(c.IsShown(kTelaAntiga));
  EXPECT_EQ(s.DaFicha(9650, "CONDUTA_EXTENSAO || POSCONSULTA"), "Retorno em seis meses.S");
  EXPECT_EQ(s.Um(linhas), "11");
}

// "Salvar" stores the summary of the documents as the empty plan; a load error
// leaves the screen shown, writing nothing; an unknown reduced code is refused.
TEST(ConsultaOftalmoAntiga, SaveLoadErrorAndTheReducedCode) {
  ConsultaAntiga s;
  s.SemFichaDoDia();
  TestClient& c = *s.c;
  s.Ficha(9601, "2025-03-12");
  Executa(s.m.dbs.main,
          "INSERT INTO OCULOS (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, NFICHA, VALIDADE, L_OD_ESF, L_OE_ESF, DATA) "
          "VALUES (176745, 2025, 1, 9601, '2026-03-12', '+1,00', '+1,25', '2025-03-12')");
  s.Abre(9601);
  std::string resumo;
  c.Run([&] { resumo = frmConsulta_Oftalmo().mmCondutaAuto.Text(); });
  ASSERT_FALSE(resumo.empty());
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "");
  EXPECT_TRUE(c.IsShown(kTelaAntiga));
  EXPECT_EQ(s.DaFicha(9601, "CONDUTA"), resumo);
  EXPECT_EQ(s.DaFicha(9601, "POSCONSULTA || FLG_CONSULTORIO"), "SS");

  c.Run([] {
    TClientDataSet& p = dmVel().cdsProFic;
    p.Edit();
    p.FieldByName("ID_PROCED").SetAsInteger(987654);
  });
  EXPECT_EQ(s.Msg(), "Código do procedimento não encontrado !");
  c.Run([] { dmVel().cdsProFic.Cancel(); });
  // A known reduced code gives its SUS code.
  std::string codigo;
  c.Run([&] {
    TClientDataSet& p = dmVel().cdsProFic;
    p.Edit();
    p.FieldByName("ID_PROCED").SetAsInteger(1);
    codigo = p.FieldByName("CD_PROCED").AsString();
    p.Cancel();
  });
  EXPECT_EQ(codigo, "0301010064");
  s.Fecha();

  s.Abre(99999);
  const std::string erro = s.Msg();
  EXPECT_EQ(erro, "Impossível abrir consulta!\n\nFicha de atendimento 99999 não encontrada.");
  EXPECT_EQ(c.TopForm(), kTelaAntiga);
  c.Click("btnSair");
  EXPECT_FALSE(c.IsShown(kTelaAntiga));
}

// "3 - Imprimir" saves and prints the sheet; a plan sheet settles without rows and
// then has the SUS list read, as every sheet after a print.
TEST(ConsultaOftalmoAntiga, ThePrintSavesAndReadsTheSUSList) {
  ConsultaAntiga s;
  s.SemFichaDoDia();
  TestClient& c = *s.c;
  s.Ficha(9603, "2025-03-12", "030", 17675, "N", "2");
  s.Abre(9603);
  bool aberta = true;
  c.Run([&] { aberta = dmVel().cdsProFic.Active(); });
  EXPECT_FALSE(aberta);
  c.Type("dbmCONDUTA_EXTENSAO", "Lentes novas.");
  const size_t mensagens = c.Messages().size();
  c.Click("btnImprimir");
  EXPECT_EQ(c.Messages().size(), mensagens) << s.Msg();
  EXPECT_NE(test::TextoUltimaImpressao(c), "");
  EXPECT_EQ(s.DaFicha(9603, "CONDUTA_EXTENSAO || POSCONSULTA || FLG_CONSULTORIO"), "Lentes novas.NS");
  c.Run([&] { aberta = dmVel().cdsProFic.Active(); });
  EXPECT_TRUE(aberta);
  EXPECT_TRUE(c.IsShown(kTelaAntiga));
  s.Fecha();
  // A SUS sheet with the professional's default is billed (the plan sheet gone, it
  // is no return visit).
  s.SemFichaDoDia();
  s.Ficha(9604, "2025-03-12");
  s.Abre(9604);
  c.Click("btnImprimir");
  EXPECT_EQ(s.DaFicha(9604, "POSCONSULTA || FLG_CONSULTORIO"), "SS");
  EXPECT_EQ(s.Um("SELECT LIST(CD_PROCED) FROM PROCEDFICHA WHERE CD_UNIDADE = 176745 AND NFICHA = 9604"), "0301010072");
  s.Fecha();
}

// The exam rules of the standard table apply: Schirmer bills the test's own code,
// microscopy its own, once.
TEST(ConsultaOftalmoAntiga, TheExamRulesOfSchirmerAndMicroscopy) {
  const auto cheio = [](std::string_view) { return std::string("12"); };
  using A = TAcaoExame;
  EXPECT_EQ(RegraSaidaExame("SHIR_OD", cheio), (std::vector<A>{{A::Lanca, "0211060216", "N"}}));
  EXPECT_EQ(RegraSaidaExame("SHIR_OE", cheio), (std::vector<A>{{A::Lanca, "0211060216", "N"}}));
  EXPECT_EQ(RegraSaidaExame("MICRO_OD", cheio), (std::vector<A>{{A::Lanca, "0211060143", "D"}}));
  // A plan sheet has no procedure list: leaving a filled exam adds nothing.
  ConsultaAntiga s;
  s.SemFichaDoDia();
  s.Ficha(9602, "2025-03-12", "030", 17675, "N", "2");
  s.Abre(9602);
  s.c->Run([] {
    TClientDataSet& o = dmVel().cdsOftalmo;
    o.FieldByName("SHIR_OD").SetAsString("12");
    frmConsulta_Oftalmo().SaiExame("SHIR_OD");
  });
  EXPECT_EQ(s.Msg(), "");
  EXPECT_EQ(s.Lista(LinhasProFicAntiga, "CD_PROCED"), "");
  s.Fecha();
}

TEST(ConsultaOftalmoAntiga, TheHistorySectionsCopyAndClear) {
  ConsultaAntiga s;
  TestClient& c = *s.c;
  // A consultation of another specialty and an unconcluded one are never listed.
  s.Ficha(9501, "2025-03-01", "001", 17674, "S");
  s.Ficha(9502, "2025-03-02", "030", 17674, "N");
  s.Abre(7403);
  c.Run([] { LinhasCIDFicAntiga().Append(); });
  c.Run([] {
    LinhasCIDFicAntiga().FieldByName("CD_CID").SetAsString("H52.1");
    LinhasCIDFicAntiga().Post();
  });
  // Section 1, collapsed first: "Visualizar" unfolds it and copies the newest.
  c.Click("btnAvaliacao");
  c.Click("sbHist_Consulta_Historico");
  EXPECT_EQ(s.Msg(), "");
  int altura = 0;
  c.Run([&] { altura = frmConsulta_Oftalmo().pnAvaliacao.Height(); });
  EXPECT_EQ(altura, 600);
  EXPECT_TRUE(c.Visible("pnHist_Consulta_Historico"));
  EXPECT_EQ(c.Text("lblHist_Consulta_Registro"), "2/2");
  EXPECT_FALSE(c.Enabled("gbExames"));
  // The history text, the conduct, the mapping and the diagnoses stay open.
  for (const char* aberto : {"dbmDESCEXCLI", "dbmCONDUTA_EXTENSAO", "dbmMAPEA_OD_OBS", "dbgCIDs", "gbBiometria"})
    EXPECT_TRUE(c.Enabled(aberto)) << aberto;
  EXPECT_EQ(s.Campo(false, "DESCEXCLI"), "Miopia; retinopatia diabética não proliferativa moderada; catarata incipiente.");
  EXPECT_EQ(s.Campo(false, "CONDUTA_EXTENSAO"), "Encaminhada à retina; orientada sobre a glicemia.");
  EXPECT_EQ(s.Campo(true, "CERAT_OD_EIXO1"), "90");
  EXPECT_EQ(s.Campo(true, "REC_OD_AD"), "+2,75");
  EXPECT_EQ(s.Campo(true, "MAPEA_OD_OBS"), "Hemorragias em chama de vela no polo posterior.");
  EXPECT_EQ(s.Campo(true, "BIO_OD_IOL"), "<null>");  // the complements are section 2's
  EXPECT_EQ(s.Lista(LinhasCIDFicAntiga, "CD_CID"), "H52.1");
  // The older one has no diagnosis: those on screen stay; the rest is copied as it is.
  c.Click("sbHist_Consulta_Anterior");
  EXPECT_EQ(c.Text("lblHist_Consulta_Registro"), "1/2");
  EXPECT_EQ(s.Campo(true, "CERAT_OD_EIXO1"), "<null>");
  EXPECT_EQ(s.Campo(true, "AV_OD_SC"), "20/80");
  EXPECT_EQ(s.Lista(LinhasCIDFicAntiga, "CD_CID"), "H52.1");
  c.Click("sbHist_Consulta_Proximo");
  // Hidden: the values stay, the exams open again.
  c.Click("sbHist_Consulta_Ok");
  EXPECT_FALSE(c.Visible("pnHist_Consulta_Historico"));
  EXPECT_TRUE(c.Enabled("gbExames"));
  EXPECT_EQ(s.Campo(true, "CERAT_OD_EIXO1"), "90");

  // Section 2 takes the complements and the HRT from the same list.
  c.Click("sbHist_Complemento_Historico");
  EXPECT_EQ(c.Text("lblHist_Complemento_Registro"), "2/2");
  EXPECT_FALSE(c.Enabled("gbBiometria"));
  EXPECT_EQ(s.Campo(true, "BIO_OD_IOL"), "23,10");
  EXPECT_EQ(s.Campo(true, "PAQUI_OE_MICRA"), "552");
  EXPECT_EQ(s.Campo(true, "HRT_OD_DISC"), "1,92");
  // Folding the panel ends the browse as its hide button does.
  c.Click("btnComplementos");
  EXPECT_FALSE(c.Visible("pnHist_Complemento_Historico"));
  EXPECT_TRUE(c.Enabled("gbBiometria"));
  c.Click("btnComplementos");
  EXPECT_EQ(s.Campo(true, "BIO_OD_IOL"), "23,10");
  c.Run([] { dmVel().cdsOftalmo.FieldByName("CORES_FLG_RESULTADO").SetAsString("N"); });
  c.Click("sbHist_Complemento_Limpar");
  for (const char* campo : {"BIO_OD_IOL", "PAQUI_OE_MICRA", "HRT_OD_DISC", "CORES_FLG_RESULTADO"})
    EXPECT_EQ(s.Campo(true, campo), "<null>") << campo;
  // The colour vision has its own column: the tonometry type stays.
  EXPECT_EQ(s.Campo(true, "TONO_FGL_TIPO"), "P");
  EXPECT_EQ(s.Campo(true, "CERAT_OD_EIXO1"), "90");

  // "Limpar" of section 1 keeps the mapping and deletes every diagnosis.
  c.Click("sbHist_Consulta_Limpar");
  for (const char* campo : {"CERAT_OD_EIXO1", "REC_OD_AD", "TONO_FGL_TIPO", "AV_OD_SC"})
    EXPECT_EQ(s.Campo(true, campo), "<null>") << campo;
  EXPECT_EQ(s.Campo(false, "DESCEXCLI"), "<null>");
  EXPECT_EQ(s.Campo(false, "CONDUTA_EXTENSAO"), "<null>");
  EXPECT_EQ(s.Campo(true, "MAPEA_OD_OBS"), "Hemorragias em chama de vela no polo posterior.");
  EXPECT_EQ(s.Lista(LinhasCIDFicAntiga, "CD_CID"), "");

  // Another professional's earlier consultations leave "Somente Meus" empty: the
  // section stays open to typing, its bar hidden.
  Executa(s.m.dbs.main,
          "UPDATE FICHAATENDIMENTO SET CD_MEDICO = '0000002' WHERE CD_UNIDADE = 176745 AND NFICHA IN "
          "(7401, 7402)");
  c.Click("sbHist_Consulta_Historico");
  c.Check("chHist_Consulta_Meus", true);
  EXPECT_FALSE(c.Visible("pnHist_Consulta_Historico"));
  EXPECT_TRUE(c.Enabled("gbExames"));
  s.Fecha();
}

// The record page: the absences of the specialty, each list read once per opening
// and again for the next patient, and the attachments one at a time.
TEST(ConsultaOftalmoAntiga, TheRecordPageListsAndAttachments) {
  ConsultaAntiga s;
  TestClient& c = *s.c;
  // An absence of hers in another specialty is not listed; an empty PDF.
  Executa(s.m.dbs.main,
          "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, "
          "CD_CARATER_ATEND, CD_ESPEC, CD_MEDICO, POSCONSULTA, CD_MOTIVO_FALTA) VALUES (176745, 9401, CURRENT_DATE - 5, "
          "'10:00', 17674, 73, '001', '01', '001', '0000001', 'N', 3)");
  Executa(s.m.dbs.main,
          "INSERT INTO DOCUMENTO_ANEXO (ID_ANEXO, NMATRICULA, DT_ANEXOU, ID_TIPO_ANEXO, OBSERVACAO, FLAG_DIGITAL) "
          "VALUES (1676, 17674, CURRENT_DATE - 30, 5, 'LAUDO VAZIO', 'P')");
  Executa(s.m.dbs.fotos, "INSERT INTO ANEXOS (ID_ANEXO, ANEXO) VALUES (1676, NULL)");
  s.Abre(7403);
  EXPECT_EQ(c.Text("lblAnexo"), "0/0");
  c.Click("btnHistorico");
  EXPECT_EQ(s.Msg(), "");
  EXPECT_FALSE(c.Enabled("btnHistorico"));
  EXPECT_FALSE(c.Enabled("btnSalvar"));
  EXPECT_FALSE(c.Enabled("btnImprimir"));
  EXPECT_TRUE(c.Enabled("btnConsulta"));
  EXPECT_EQ(c.Text("lbTituloProntuario"), ".: PRONTUÁRIO DO PACIENTE - HISTÓRICO");
  // The history of the specialty in the attendances' viewer; the registration sheet
  // printed again at every activation of its page.
  std::string historico, ficha1, ficha2, atual;
  c.Run([&] {
    TfrmConsulta_Oftalmo& t = frmConsulta_Oftalmo();
    historico = t.fmeHistorico.URL();
    atual = t.pgcArquivo.ActivePage()->Name();
    t.AtivaPagina(&t.tsPInformacoes);
    ficha1 = t.fmeInformacoes.URL();
    t.AtivaPagina(&t.tsPInformacoes);
    ficha2 = t.fmeInformacoes.URL();
  });
  EXPECT_NE(historico.find(".pdf"), std::string::npos) << historico;
  EXPECT_EQ(atual, "tsPAtendimentos");
  EXPECT_NE(ficha1.find(".pdf"), std::string::npos) << ficha1;
  EXPECT_NE(ficha2, ficha1);
  // The programmes of her row, read-only.
  EXPECT_TRUE(c.Checked("dbkDEF_VISUAL"));
  EXPECT_TRUE(c.Checked("dbkHIPERTENSO"));
  EXPECT_FALSE(c.Checked("dbkFUMANTE"));
  EXPECT_FALSE(c.Enabled("gbRiscos"));

  TfrmConsulta_Oftalmo* f = nullptr;
  c.Run([&] {
    f = &frmConsulta_Oftalmo();
    f->AtivaPagina(&f->tsFaltas);
    f->AtivaPagina(&f->tsFaltas);
  });
  ASSERT_EQ(c.RowCount("dbgListaFaltas"), 1);
  EXPECT_EQ(c.Cell("dbgListaFaltas", 0, "DE_MOTIVO_FALTA"), "FALTA DE TRANSPORTE");
  EXPECT_EQ(c.Cell("dbgListaFaltas", 0, "ESPECIALIDADE"), "OFTALMOLOGIA");
  EXPECT_EQ(c.Cell("dbgListaFaltas", 0, "UNIDADE"), "UNIDADE REGIONAL DE OFTALMOLOGIA");
  int lidas = 0;
  c.Run([&] { lidas = f->Leituras(f->tsFaltas); });
  EXPECT_EQ(lidas, 1);

  // "  Dados Sintéticos  " shows the attachments first: newest first, the PDF.
  c.Run([&] { f->AtivaPagina(&f->tsPSinteticos); });
  EXPECT_EQ(c.Text("lblAnexo"), "1/3");
  EXPECT_EQ(c.Text("dbeDE_TIPO_ANEXO"), "RESULTADO DE EXAME");
  EXPECT_EQ(c.Text("dbeOBSERVACAO_ANEXO"), "LAUDO DE CAMPIMETRIA");
  std::string pdf, imagem, pagina;
  c.Run([&] {
    pdf = f->fmeAnexo.URL();
    pagina = f->pgcAnexo.ActivePage()->Name();
  });
  EXPECT_NE(pdf.find(".pdf"), std::string::npos);
  EXPECT_EQ(pagina, "tsAnexoPDF");
  c.Click("btnAnexo_Proximo");
  c.Run([&] {
    imagem = f->imgAnexo.Url();
    pagina = f->pgcAnexo.ActivePage()->Name();
  });
  EXPECT_EQ(c.Text("lblAnexo"), "2/3");
  EXPECT_NE(imagem.find(".jpg"), std::string::npos);
  EXPECT_EQ(pagina, "tsAnexoImagem");
  // The empty PDF leaves the viewers as they were.
  c.Click("btnAnexo_Ultimo");
  EXPECT_EQ(c.Text("lblAnexo"), "3/3");
  std::string depois;
  c.Run([&] {
    depois = f->imgAnexo.Url();
    pagina = f->pgcAnexo.ActivePage()->Name();
  });
  EXPECT_EQ(depois, imagem);
  EXPECT_EQ(pagina, "tsAnexoImagem");

  // "2 - Consulta" leads back; the next consultation reads the lists for its patient.
  c.Click("btnConsulta");
  EXPECT_TRUE(c.Enabled("btnSalvar"));
  s.Fecha();
  s.Abre(7404);
  c.Click("btnHistorico");
  c.Run([&] { f->AtivaPagina(&f->tsFaltas); });
  EXPECT_EQ(c.RowCount("dbgListaFaltas"), 0);
  c.Run([&] {
    f->AtivaPagina(&f->tsPSinteticos);
    lidas = f->Leituras(f->tsFaltas);
  });
  EXPECT_EQ(lidas, 1);
  EXPECT_EQ(c.Text("lblAnexo"), "0/0");
  s.Fecha();
}

// The referrals and exam requests of the patient on screen, one row per procedure,
// read once per opening; "+" attaches through the attachment dialog (Tag 1) and
// reads the documents again.
TEST(ConsultaOftalmoAntiga, TheRecordPageReferralsAndANewAttachment) {
  ConsultaAntiga s;
  TestClient& c = *s.c;
  // Hers are the demo's: the scheduled cardiology and three laboratory exams;
  // Geraldo's: a cardiology referral.
  Executa(s.m.dbs.main,
          "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, ID_ENCA_STATUS, CD_UNIDADE, "
          "NFICHA, CD_MEDICO) VALUES (97403, 17675, 160, CURRENT_DATE - 2, 1, 176745, 7404, '0000048')");
  Executa(s.m.dbs.main, "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO, CONT) VALUES (97403, 1, 3, 1)");
  TfrmConsulta_Oftalmo* f = nullptr;
  int lidas = 0;
  // Geraldo first, then Terezinha: each sees only his or her own.
  s.Abre(7404);
  c.Click("btnHistorico");
  c.Run([&] {
    f = &frmConsulta_Oftalmo();
    f->pgcArquivo.SetActivePage(&f->tsPSinteticos);
    f->pgcSinteticos.SetActivePage(&f->tsEncaminhamentos);
    f->AtivaPagina(&f->tsEncaminhamentos);
  });
  EXPECT_EQ(c.RowCount("dbgListaEncaminhamentos"), 1);
  s.Fecha();
  s.Abre(7403);
  c.Click("btnHistorico");
  c.Run([&] {
    f->AtivaPagina(&f->tsEncaminhamentos);
    f->AtivaPagina(&f->tsSADT);
    f->AtivaPagina(&f->tsEncaminhamentos);
    lidas = f->Leituras(f->tsEncaminhamentos) * 10 + f->Leituras(f->tsSADT);
  });
  EXPECT_EQ(lidas, 11);
  ASSERT_EQ(c.RowCount("dbgListaEncaminhamentos"), 1);
  EXPECT_EQ(c.Cell("dbgListaEncaminhamentos", 0, "TIPO_ENCAMINHAMENTO"), "CONSULTA EM CARDIOLOGIA");
  EXPECT_EQ(c.Cell("dbgListaEncaminhamentos", 0, "STATUS_GUIA"), "AGENDADO");
  EXPECT_EQ(c.Cell("dbgListaEncaminhamentos", 0, "LUGAR"), "HOSPITAL REGIONAL DO VALE");
  EXPECT_EQ(c.Cell("dbgListaEncaminhamentos", 0, "MEDICO_AGENDADO"), "DR. RICARDO MENDES");
  EXPECT_EQ(c.Cell("dbgListaEncaminhamentos", 0, "DE_CBO"), s.Um("SELECT DE_CBO FROM TU_CBO WHERE CD_CBO = '225120'"));
  ASSERT_EQ(c.RowCount("dbgListaSADT"), 3);
  std::string exames;
  for (int i = 0; i < 3; ++i) exames += c.Cell("dbgListaSADT", i, "PROCEDIMENTO") + ";";
  EXPECT_EQ(exames, "GLICEMIA DE JEJUM;HEMOGRAMA COMPLETO;COLESTEROL TOTAL;");
  EXPECT_EQ(c.Cell("dbgListaSADT", 2, "TIPO_ENCAMINHAMENTO"), "EXAMES LABORATORIAIS");
  EXPECT_EQ(c.Cell("dbgListaSADT", 2, "LUGAR"), "LABORATÓRIO SÃO LUCAS");
  // Her medicine of that consultation.
  c.Run([&] { f->AtivaPagina(&f->tsReceitas); });
  ASSERT_EQ(c.RowCount("dbgListaReceitas"), 1);
  EXPECT_EQ(c.Cell("dbgListaReceitas", 0, "DISC1"), "PARACETAMOL 500 MG");
  EXPECT_EQ(c.Cell("dbgListaReceitas", 0, "ESPECIALIDADE"), "OFTALMOLOGIA");

  // A new document: the dialog for her, in insert; the list read again.
  c.Run([&] { f->AtivaPagina(&f->tsAnexos); });
  EXPECT_EQ(c.Text("lblAnexo"), "1/2");
  c.Click("btnAnexo_Novo");
  ASSERT_EQ(c.TopForm(), "frmAnexar_Documento");
  int tag = 0;
  c.Run([&] { tag = frmAnexar_Documento().Tag; });
  EXPECT_EQ(tag, 1);
  c.Choose("dblID_TIPO_ANEXO", "RESULTADO DE EXAME");
  c.Type("dbeOBSERVACAO", "TOPOGRAFIA CORNEANA");
  c.Click("btnWebCam");
  ASSERT_EQ(c.TopForm(), "frmWebCam");
  c.Post("recWebCam", "ajax",
         {{"name", "saveimg"},
          {"params",
           {{"img",
             "/9j/4AAQSkZJRgABAQEASABIAAD/2wBDAP//////////////////////////////////////////////////////////////////"
             "////////////////////wgALCAABAAEBAREA/8QAFBABAAAAAAAAAAAAAAAAAAAAAP/aAAgBAQABPxA="}}}});
  ASSERT_EQ(c.TopForm(), "frmAnexar_Documento");
  c.Click("btnSalvar");
  EXPECT_EQ(c.TopForm(), kTelaAntiga) << testing::PrintToString(c.Messages());
  EXPECT_EQ(s.Um("SELECT NMATRICULA FROM DOCUMENTO_ANEXO WHERE OBSERVACAO = 'TOPOGRAFIA CORNEANA'"), "17674");
  c.Run([&] { lidas = f->Leituras(f->tsAnexos); });
  EXPECT_EQ(lidas, 2);
  EXPECT_EQ(c.Text("lblAnexo"), "1/3");
  // Dated by the test's clock, before the demo's documents: the last.
  c.Click("btnAnexo_Ultimo");
  EXPECT_EQ(c.Text("dbeOBSERVACAO_ANEXO"), "TOPOGRAFIA CORNEANA");
  std::string pagina;
  c.Run([&] { pagina = f->pgcAnexo.ActivePage()->Name(); });
  EXPECT_EQ(pagina, "tsAnexoImagem");
  s.Fecha();
}
