// The odontogram tabs of the dental screens as Dr. Camila sees them: Cecília's
// patient chart on the first screen (the tooth menu, its steps, the switches, a
// refused choice told), and Ana Clara's dated odontograms on the second (a tooth's
// conditions, faces and code, history read-only, the header's switches, duplication,
// the pending tooth stored with the attendance).
#include <gtest/gtest.h>

#include "consultation/dental/sessao_odonto.h"
#include "consultation/dental/u_figura_odontograma.h"

using namespace vel;

namespace {

struct SessaoAba : test::SessaoOdonto {
  using test::SessaoOdonto::SessaoOdonto;
  void Abre2(int nficha) {
    c->Run([nficha] {
      TPedidoTela p{"", "frmConsulta_Odonto2", 0};
      AbreTela(p.Com("NFICHA", Variant(nficha)).Com("btnSair.Visible", Variant(true)));
    });
  }
  std::string Carac(int dente) {
    return Um(
        "SELECT COALESCE(CD_CARACTERISTICA, '-') || '/' || COALESCE(CD_CARAC_ANTERIOR, '-') FROM "
        "CADSOCIAL_ODONTOGRAMA WHERE NMATRICULA = 12 AND CD_DENTE = " +
        std::to_string(dente));
  }
  std::vector<std::string> Menu() {
    std::vector<std::string> r;
    for (auto& i : c->PopupItems("dbgOdontograma")) r.push_back((i.checked ? "[x] " : "") + i.caption);
    return r;
  }
  std::string Dente(int odontograma, int dente, const std::string& colunas) {
    return Um("SELECT " + colunas + " FROM ODONTOGRAMA_DENTE WHERE CD_ODONTOGRAMA = " + std::to_string(odontograma) +
              " AND CD_DENTE = " + std::to_string(dente));
  }
  std::string Img(int row, int col) { return c->CellRaw("dbgOdontograma", row, col).value("img", ""); }
};

// The cell as the dated chart draws it: the tooth and its code.
std::string Celula(int dente, int registro, int coluna, const std::string& codigo) {
  TCelulaDente c;
  c.Dente = dente;
  c.Registro = registro;
  c.Coluna = coluna;
  c.Codigo = codigo;
  return UrlCelulaDente(c);
}

}  // namespace

TEST(AbaOdontograma, ThePatientChartsMenuStoresEachChoiceAtOnce) {
  SessaoAba s;
  s.Abre(3402);
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmConsulta_Odonto");
  ASSERT_EQ(c.RowCount("dbgOdontograma"), 4);
  EXPECT_EQ(c.Cell("dbgOdontograma", 3, 13), "36");
  EXPECT_EQ(c.Cell("dbgOdontograma", 1, 0), "");
  EXPECT_TRUE(c.CellRaw("dbgOdontograma", 0, 0).value("pic", false));
  EXPECT_EQ(c.Text("edDenteSelecionado"), "18");

  // 36: the permanent dentition's characteristics, her restoration checked.
  c.ContextClick("dbgOdontograma", 3, 13);
  EXPECT_EQ(s.Menu(), (std::vector<std::string>{"\"\" - NENHUMA", "PT - PRÓTESE TOTAL", "A - AUSENTE", "C - CARIADO",
                                                "[x] R - RESTAURADO", "E - EXTRAÇÃO INDICADA", "Ip - IMPLANTE", "Co - COROA",
                                                "S - SELANTE", "Rr - RESTO RADICULAR"}));
  // 55, deciduous: its own; an empty cell none.
  c.ContextClick("dbgOdontograma", 1, 3);
  auto deciduo = s.Menu();
  EXPECT_NE(std::find(deciduo.begin(), deciduo.end(), "Ed - ESFOLIAÇÃO DECÍDUO"), deciduo.end());
  EXPECT_EQ(std::find(deciduo.begin(), deciduo.end(), "Ip - IMPLANTE"), deciduo.end());
  c.ContextClick("dbgOdontograma", 1, 0);
  EXPECT_TRUE(c.PopupItems("dbgOdontograma").empty());

  // 16: set, changed, drawn; "NENHUMA" steps back one at a time.
  const std::string antes = s.Img(0, 2);
  c.ContextClick("dbgOdontograma", 0, 2);
  EXPECT_EQ(s.Menu().front(), "[x] \"\" - NENHUMA");  // no characteristic yet
  c.ChoosePopup("dbgOdontograma", "C - CARIADO");
  EXPECT_EQ(s.Carac(16), "4/-");
  EXPECT_NE(s.Img(0, 2), antes);
  c.ContextClick("dbgOdontograma", 0, 2);
  c.ChoosePopup("dbgOdontograma", "R - RESTAURADO");
  EXPECT_EQ(s.Carac(16), "5/4");
  c.ContextClick("dbgOdontograma", 0, 2);
  EXPECT_EQ(s.Menu()[4], "[x] R - RESTAURADO");
  c.ChoosePopup("dbgOdontograma", "\"\" - NENHUMA");
  EXPECT_EQ(s.Carac(16), "4/-");
  c.ContextClick("dbgOdontograma", 0, 2);
  c.ChoosePopup("dbgOdontograma", "\"\" - NENHUMA");
  EXPECT_EQ(s.Carac(16), "-/-");
  EXPECT_EQ(s.Img(0, 2), antes);
  c.ContextClick("dbgOdontograma", 0, 2);
  EXPECT_EQ(s.Menu().front(), "[x] \"\" - NENHUMA");

  // A refused choice is told and changes nothing.
  test::Executa(s.m.dbs.main,
                "ALTER TABLE CADSOCIAL_ODONTOGRAMA ADD CONSTRAINT CK_TESTE_CARAC CHECK (CD_CARACTERISTICA <> 9)");
  c.ContextClick("dbgOdontograma", 3, 13);
  c.ChoosePopup("dbgOdontograma", "S - SELANTE");
  EXPECT_NE(s.Msg().find("Não foi possível gravar a característica do dente!"), std::string::npos);
  EXPECT_EQ(s.Carac(36), "5/4");

  // A tooth clicked lists its procedures (36 restored a month ago).
  c.CellClick("dbgOdontograma", 3, 13);
  EXPECT_EQ(c.Text("edDenteSelecionado"), "36");
  ASSERT_TRUE(c.Visible("UniDBGrid1"));
  EXPECT_EQ(c.Cell("UniDBGrid1", 0, "ORDEM"), "0");
  c.CellClick("dbgOdontograma", 1, 0);
  EXPECT_EQ(c.Text("edDenteSelecionado"), "");
  EXPECT_FALSE(c.Visible("UniDBGrid1"));
}

TEST(AbaOdontograma, TheWholeMouthSwitchesGoOnAndBackTooth_by_tooth) {
  SessaoAba s(
      {"UPDATE CADSOCIAL_ODONTOGRAMA SET CD_CARACTERISTICA = 4, CD_CARAC_ANTERIOR = NULL WHERE NMATRICULA = 12 "
       "AND CD_DENTE = 36",
       "INSERT INTO CADSOCIAL_ODONTOGRAMA (NMATRICULA, CD_DENTE, CD_CARACTERISTICA) VALUES (12, 55, 11)"});
  s.Abre(3402);
  TestClient& c = *s.c;
  const std::string c55 = s.Img(1, 3);
  c.Check("cxPermanente", true);
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM CADSOCIAL_ODONTOGRAMA WHERE NMATRICULA = 12 AND CD_CARACTERISTICA = 1"), "20");
  EXPECT_EQ(s.Carac(55), "1/11");
  EXPECT_NE(s.Img(1, 3), c55);
  c.Check("cxPermanente", false);
  EXPECT_EQ(s.Carac(55), "11/-");
  EXPECT_EQ(s.Carac(51), "-/-");
  EXPECT_EQ(s.Img(1, 3), c55);
  c.Check("cxProteseInferior", true);
  EXPECT_EQ(s.Carac(36), "2/4");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM CADSOCIAL_ODONTOGRAMA WHERE NMATRICULA = 12 AND CD_CARACTERISTICA = 2"), "16");
  c.Check("cxProteseInferior", false);
  EXPECT_EQ(s.Carac(36), "4/-");
  EXPECT_EQ(s.Carac(48), "3/-");  // the missing tooth as it was
  // A switch refused on one tooth stores none and shows what is stored.
  test::Executa(s.m.dbs.main, "ALTER TABLE CADSOCIAL_ODONTOGRAMA ADD CONSTRAINT CK_TESTE_55 CHECK (CD_DENTE <> 85)");
  c.Check("cxPermanente", true);
  EXPECT_NE(s.Msg().find("Não foi possível gravar o odontograma do paciente!"), std::string::npos);
  EXPECT_FALSE(c.Checked("cxPermanente"));
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM CADSOCIAL_ODONTOGRAMA WHERE NMATRICULA = 12 AND CD_CARACTERISTICA = 1"), "0");
}

TEST(AbaOdontograma, ADatedToothTakesConditionsFacesAndItsCode) {
  SessaoAba s;
  s.Abre2(3403);
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmConsulta_Odonto2");
  ASSERT_EQ(c.Items("cbData").size(), 2u);
  EXPECT_EQ(c.Items("cbData")[0],
            s.Um("SELECT LPAD(EXTRACT(DAY FROM DATA), 2, '0') || '/' || LPAD(EXTRACT(MONTH FROM DATA), "
                 "2, '0') || '/' || EXTRACT(YEAR FROM DATA) FROM ODONTOGRAMA WHERE CD_ODONTOGRAMA = 3432"));
  // The newest one's codes: 16 restored, 36 restored with caries, 55 extracted.
  EXPECT_EQ(s.Img(0, 2), Celula(16, 1, 3, "R"));
  EXPECT_EQ(s.Img(1, 3), Celula(55, 2, 4, "E"));
  EXPECT_EQ(s.Img(3, 2), Celula(46, 4, 3, ""));
  EXPECT_FALSE(c.Enabled("dbxFLG_CARIADO"));  // no tooth yet

  // 46: a new row; "Cariado (C)" leaves only the findings, the prostheses and X and PT.
  c.CellClick("dbgOdontograma", 3, 2);
  EXPECT_EQ(c.Text("edDenteDesc"), "46 - DENTE 46");
  c.Check("dbxFLG_CARIADO", true);
  EXPECT_FALSE(c.Enabled("dbxFLG_AUSENTE"));
  EXPECT_TRUE(c.Enabled("dbxFLG_RESTAURADO"));
  EXPECT_TRUE(c.Enabled("dbxFLG_COROA"));
  EXPECT_TRUE(c.Enabled("dbxFLG_PROT_TOTAL"));
  c.Click("btnO");
  EXPECT_TRUE(c.Down("btnO"));
  c.Click("btnO");
  c.Click("btnM");
  c.Click("btnV");
  c.Click("btnV");
  c.Click("btnV");
  EXPECT_FALSE(c.Down("btnV"));
  EXPECT_EQ(c.Get("btnO").props["img"], UrlFaceDente('O', 2));
  // Another tooth stores it; the chart draws its code.
  c.CellClick("dbgOdontograma", 0, 2);
  EXPECT_EQ(s.Dente(3432, 46, "FLG_CARIADO || '/' || FACES"), "S/Mo");
  EXPECT_EQ(s.Img(3, 2), Celula(46, 4, 3, "C"));
  EXPECT_EQ(c.Text("dbmOBSERVACAO"), "Restaurado em resina.");
  EXPECT_TRUE(c.Down("btnO"));  // 16's "O"
  EXPECT_TRUE(c.Checked("dbxFLG_RESTAURADO"));
  EXPECT_FALSE(c.Enabled("dbxFLG_AUSENTE"));  // a finding excludes the whole-tooth states
  // 17: "Ausente (A)" clears the faces and leaves its box, the prostheses, X and PT.
  c.CellClick("dbgOdontograma", 0, 1);
  EXPECT_TRUE(c.Enabled("dbxFLG_RESTAURADO"));
  c.Click("btnD");
  EXPECT_TRUE(c.Down("btnD"));
  c.Check("dbxFLG_AUSENTE", true);
  EXPECT_FALSE(c.Down("btnD"));
  EXPECT_FALSE(c.Enabled("dbxFLG_RESTAURADO"));
  EXPECT_TRUE(c.Enabled("dbxFLG_AUSENTE"));
  EXPECT_TRUE(c.Enabled("dbxFLG_IMPLANTE"));
  EXPECT_FALSE(c.Enabled("btnO"));
  c.Check("dbxFLG_CONTENCAO", true);  // a header change goes with the next tooth's save
  // A deciduous tooth never takes the prostheses; its own rules set the faces again.
  c.CellClick("dbgOdontograma", 1, 3);
  EXPECT_EQ(s.Um("SELECT FLG_CONTENCAO FROM ODONTOGRAMA WHERE CD_ODONTOGRAMA = 3432"), "S");
  EXPECT_EQ(s.Dente(3432, 17, "FLG_AUSENTE || '/' || COALESCE(FACES, '')"), "S/");
  EXPECT_FALSE(c.Enabled("dbxFLG_IMPLANTE"));
  EXPECT_TRUE(c.Checked("dbxFLG_EXTRAIDO"));
  EXPECT_FALSE(c.Enabled("btnO"));  // 55 extracted
  c.CellClick("dbgOdontograma", 0, 0);
  EXPECT_TRUE(c.Enabled("btnO"));  // 18: nothing marked, the faces open again
  // An empty cell stores nothing new and leaves the panel.
  c.CellClick("dbgOdontograma", 1, 0);
  EXPECT_EQ(c.Text("edDenteDesc"), "18 - DENTE 18");

  // The older one: history, read-only.
  c.Choose("cbData", c.Items("cbData")[1]);
  EXPECT_FALSE(c.Enabled("pnFixo"));
  EXPECT_FALSE(c.Visible("btnAtualizarOdontograma"));
  EXPECT_EQ(s.Img(0, 2), Celula(16, 1, 3, "C"));
  c.CellClick("dbgOdontograma", 0, 2);
  EXPECT_FALSE(c.Enabled("pnDente"));
  EXPECT_THROW(c.Click("btnO"), TestClientError);
  EXPECT_EQ(s.Dente(3431, 16, "FACES"), "o");
  c.Choose("cbData", c.Items("cbData")[0]);
  EXPECT_TRUE(c.Enabled("pnFixo"));
  EXPECT_EQ(c.Text("edDenteDesc"), "16 - DENTE 16");
  EXPECT_FALSE(c.Enabled("pnDente"));  // 16's row of the older one is not this one's
}

TEST(AbaOdontograma, NoBoxWritesBeforeAToothIsClicked) {
  SessaoAba s;
  s.Abre2(3403);
  TestClient& c = *s.c;
  EXPECT_FALSE(c.Enabled("pnDente"));
  // Another date and back: still no tooth row, still closed.
  c.Choose("cbData", c.Items("cbData")[1]);
  c.Choose("cbData", c.Items("cbData")[0]);
  EXPECT_FALSE(c.Enabled("pnDente"));
  EXPECT_THROW(c.Check("dbxFLG_CARIADO", true), TestClientError);
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ODONTOGRAMA_DENTE WHERE CD_ODONTOGRAMA = 3432"), "4");
}

TEST(AbaOdontograma, TheHeadersSwitchesAndADuplicateForTheAttendance) {
  SessaoAba s;
  s.Abre2(3403);
  TestClient& c = *s.c;
  // The upper prosthesis and the permanent dentition written on their teeth, rows made.
  c.Check("dbxFLG_PROT_TOT_SUPERIOR", true);
  c.Check("dbxFLG_PERMANENTE", true);
  c.Click("btnAtualizarOdontograma");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ODONTOGRAMA_DENTE WHERE CD_ODONTOGRAMA = 3432 AND FLG_PROT_TOTAL = 'S'"), "16");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ODONTOGRAMA_DENTE WHERE CD_ODONTOGRAMA = 3432 AND FLG_PERMANENTE = 'S'"), "20");
  EXPECT_EQ(s.Um("SELECT FLG_PROT_TOT_SUPERIOR FROM ODONTOGRAMA WHERE CD_ODONTOGRAMA = 3432"), "S");
  EXPECT_EQ(s.Img(0, 2), Celula(16, 1, 3, "PT"));
  EXPECT_EQ(s.Img(1, 3), Celula(55, 2, 4, "X"));
  c.Check("dbxFLG_PROT_TOT_SUPERIOR", false);
  c.Click("btnAtualizarOdontograma");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ODONTOGRAMA_DENTE WHERE CD_ODONTOGRAMA = 3432 AND FLG_PROT_TOTAL = 'N'"), "32");
  EXPECT_EQ(s.Img(0, 2), Celula(16, 1, 3, "R"));

  // The tooth being edited goes first into the duplicate.
  c.CellClick("dbgOdontograma", 3, 2);
  c.Type("dbmOBSERVACAO", "Sensível ao frio.");
  c.Click("btnDuplicarOdontograma");
  ASSERT_EQ(c.Items("cbData").size(), 3u);
  const std::string novo = s.Um("SELECT MAX(CD_ODONTOGRAMA) FROM ODONTOGRAMA WHERE NMATRICULA = 8");
  EXPECT_EQ(s.Um("SELECT FLG_APARELHO || FLG_PERMANENTE FROM ODONTOGRAMA WHERE CD_ODONTOGRAMA = " + novo), "SS");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ODONTOGRAMA_DENTE WHERE CD_ODONTOGRAMA = " + novo),
            s.Um("SELECT COUNT(*) FROM ODONTOGRAMA_DENTE WHERE CD_ODONTOGRAMA = 3432"));
  EXPECT_EQ(
      s.Um("SELECT COUNT(*) FROM ODONTOGRAMA_DENTE WHERE CD_ODONTOGRAMA = " + novo + " AND FLG_PERMANENTE IS NOT NULL"),
      "0");
  EXPECT_EQ(s.Dente(std::stoi(novo), 46, "OBSERVACAO"), "Sensível ao frio.");
  EXPECT_EQ(s.Dente(std::stoi(novo), 36, "FLG_REST_CARIADO || FACES"), "SOm");
  EXPECT_TRUE(c.Enabled("pnFixo"));  // the new one is the newest
  c.Click("btnDuplicarOdontograma");
  EXPECT_EQ(s.Msg(), "Odontograma já criado anteriormente!");
  EXPECT_EQ(c.Items("cbData").size(), 3u);
}

TEST(AbaOdontograma, ARefusedDuplicateStoresNothingAndAnOlderAttendanceGetsNone) {
  {
    SessaoAba s({"ALTER TABLE ODONTOGRAMA ADD CONSTRAINT CK_TESTE_CAB CHECK (FLG_APARELHO <> 'S' OR DATA < CURRENT_DATE)"});
    s.Abre2(3403);
    TestClient& c = *s.c;
    c.Click("btnDuplicarOdontograma");
    EXPECT_FALSE(s.Msg().empty());
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ODONTOGRAMA WHERE NMATRICULA = 8"), "2");
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ODONTOGRAMA_DENTE WHERE CD_ODONTOGRAMA NOT IN (3431, 3432)"), "0");
    EXPECT_EQ(c.Items("cbData").size(), 2u);
  }
  // An odontogram newer than the attendance: its copy could never be edited.
  SessaoAba s({"UPDATE ODONTOGRAMA SET DATA = CURRENT_DATE + 5 WHERE CD_ODONTOGRAMA = 3432"});
  s.Abre2(3403);
  s.c->Click("btnDuplicarOdontograma");
  EXPECT_NE(s.Msg().find("anterior ao odontograma mais recente"), std::string::npos);
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ODONTOGRAMA WHERE NMATRICULA = 8"), "2");
}

TEST(AbaOdontograma, TheFirstOpeningStoresAnEmptyOdontogramAndTheSaveTakesThePendingTooth) {
  SessaoAba s;
  // Cecília has none: the second screen makes one dated with the attendance.
  s.Abre2(3402);
  TestClient& c = *s.c;
  ASSERT_EQ(c.Items("cbData").size(), 1u);
  const std::string o = s.Um("SELECT CD_ODONTOGRAMA FROM ODONTOGRAMA WHERE NMATRICULA = 12");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ODONTOGRAMA WHERE NMATRICULA = 12 AND DATA = (SELECT DATA FROM FICHAATENDIMENTO "
                 "WHERE CD_UNIDADE = 1 AND NFICHA = 3402)"),
            "1");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ODONTOGRAMA_DENTE WHERE CD_ODONTOGRAMA = " + o), "0");
  // The last tooth edited goes with the attendance's own save.
  c.CellClick("dbgOdontograma", 3, 13);
  c.Check("dbxFLG_CARIE_RAIZ", true);
  c.Click("btnSalvar");
  s.Msg();
  EXPECT_EQ(s.Dente(std::stoi(o), 36, "FLG_CARIE_RAIZ"), "S");
  EXPECT_EQ(s.Img(3, 13), Celula(36, 4, 14, "Cr"));
}
