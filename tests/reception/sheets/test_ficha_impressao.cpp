// Printing blank encounter sheets: the print module over the embedded demo with
// its stored layouts, the print dialog and the demo's stored design, read back
// from the PDFs with pdftotext.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "frame/u_registro_telas.h"
#include "platform/ui/session.h"
#include "reception/sheets/sessao_fichas.h"
#include "reports/framework/f_impressao.h"
#include "reports/framework/u_cache_layout.h"

#include "ficha_ambulatorial_template.h"

using namespace vel;
using test::SessaoFichas;
using test::Um;

namespace {

// Runs a shell command and returns what it wrote to standard output. The exit status is not
// reported: a command that cannot start, or that fails before writing, gives an empty string.
std::string ComandoFichaImpressao(const std::string& cmd) {
  // The deleter closes the pipe with pclose on every way out; unique_ptr does not call it when
  // popen returned null.
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
  std::string out;
  char buf[4096];
  size_t n;
  while (p && (n = fread(buf, 1, sizeof buf, p.get())) > 0) out.append(buf, n);
  return out;
}

// The text of the PDF in the viewer (empty when none is open); the viewer is closed.
std::string Pdf(TestClient& c) {
  // Filled inside Run, where the client's session is current. The loop has no break, so with
  // several visible viewers the last one in component order gives the path.
  std::string arquivo;
  c.Run([&] {
    for (TComponent* x : Session::Current().Root().Components())
      if (auto* f = dynamic_cast<TfrmImpressao*>(x); f && f->Visible()) arquivo = f->Arquivo;
  });
  // Without a visible viewer there is no btnSair to click, so the function ends here.
  if (arquivo.empty()) return {};
  // "-layout" keeps the page's columns, "-" sends the text to standard output. The PDF is read
  // while the viewer is still open.
  std::string texto = ComandoFichaImpressao("pdftotext -layout '" + arquivo + "' - 2>/dev/null");
  c.Click("frmImpressao.btnSair");
  return texto;
}

// Counts occurrences, overlapping ones included, since each search restarts one byte after the
// last hit: "aa" is found twice in "aaa".
int Conta(const std::string& texto, const std::string& parte) {
  int n = 0;
  for (size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
  return n;
}

// Opens the print module for the given numbers, passed on as raw text so that tests can send
// spaces or letters. DiretoImpressora is false, so the result goes to the viewer that Pdf reads.
void Imprime(TestClient& c, const std::string& fichas) {
  c.Run([&] {
    AbreTela(
        TPedidoTela{"", "dmiFichaAtendimento", 0}.Com("Fichas", Variant(fichas)).Com("DiretoImpressora", Variant(false)));
  });
}

// A small stored layout that names itself on every page.
std::string Layout(const std::string& nome, const std::string& campo = "NFICHA") {
  // Both arguments are pasted unescaped into SQL and JSON, so they must hold no quotes. The group
  // on NFICHA starts a new page per sheet, so counting "MODELO <nome>" counts the sheets printed.
  // An unknown campo makes the layout fail when it is generated.
  return "INSERT INTO RELATORIO (NOME, DESCRICAO, ORIGEM, FLG_PADRAO, LAYOUT) VALUES ('" + nome + "', '" + nome +
         "', 'FICATE', 'N', '{\"format\": \"velantrio-report\", \"version\": 1, \"pipeline\": \"FichaAtendimento\", "
         "\"groups\": [{\"name\": \"grpFicha\", \"fields\": \"NFICHA\", \"newPage\": true, \"header\": {\"height\": 0, "
         "\"items\": []}}], \"bands\": {\"detail\": {\"height\": 10, \"items\": [{\"type\": \"label\", \"text\": \"MODELO " +
         nome + "\", \"x\": 0, \"y\": 0, \"width\": 60, \"height\": 5}, {\"type\": \"text\", \"field\": \"" + campo +
         "\", \"x\": 70, \"y\": 0, \"width\": 60, \"height\": 5}]}}}')";
}

}  // namespace

TEST(ImpressaoFicha, SheetWithHistoryMedicationAndCompanionsRewritesTheHour) {
  // The companion belongs to sheet 8 of unit 2, the one printed below.
  SessaoFichas s(
      {"INSERT INTO FICHAACOMP (CD_FICHAACOMP, CD_UNIDADE, NFICHA, NM_ACOMPANHANTE, DS_PARENTESCO) "
       "VALUES (9001, 2, 8, 'JOSÉ CARLOS DA SILVA', 'FILHO')"});
  TestClient& c = *s.c;
  Imprime(c, "8");
  const std::string t = Pdf(c);
  ASSERT_FALSE(t.empty()) << s.Msg();
  EXPECT_NE(t.find("FICHA DE ATENDIMENTO CONSULTA MÉDICA"), std::string::npos) << t;
  EXPECT_NE(t.find(Um(s.m.dbs.main, "SELECT NOME FROM CADSOCIAL WHERE NMATRICULA = 1")), std::string::npos) << t;
  EXPECT_NE(t.find("JOSÉ CARLOS DA SILVA"), std::string::npos) << t;
  EXPECT_NE(t.find("1 COMPRIMIDO A CADA 6 HORAS SE DOR"), std::string::npos) << t;
  EXPECT_NE(t.find("10/03/2025"), std::string::npos) << t;  // sheet 1 of the patient, in the history
  // The marker for an empty history must be missing, as sheet 1 is listed.
  EXPECT_EQ(t.find("Nenhum atendimento anterior"), std::string::npos) << t;
  // The hour of the print is the sheet's new hour.
  EXPECT_EQ(Um(s.m.dbs.main, "SELECT HORA FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 8"), "10:00:00");
}

TEST(ImpressaoFicha, PatientWithoutHistoryOrMedicationPrintsTheEmptyMarkers) {
  SessaoFichas s;
  TestClient& c = *s.c;
  Imprime(c, "7");  // patient 14: no other sheet, nothing dispensed
  const std::string t = Pdf(c);
  EXPECT_NE(t.find("Nenhum atendimento anterior."), std::string::npos) << t;
  EXPECT_NE(t.find("Nenhum medicamento dispensado."), std::string::npos) << t;
  EXPECT_EQ(t.find("Sessões"), std::string::npos) << t;  // no earlier sheet: no sessions
}

TEST(ImpressaoFicha, AllSheetsTakeTheFirstTypesLayoutOtherUnitsAreLeftOutAndFlagNKeepsTheHour) {
  SessaoFichas s({Layout("LAY_A"), Layout("LAY_B"), "UPDATE TIPOFICHA SET LAYOUT_COMUM = 'LAY_A' WHERE CD_TIPOFICHA = '001'",
                  "UPDATE TIPOFICHA SET LAYOUT_COMUM = 'LAY_B' WHERE CD_TIPOFICHA = '002'",
                  "UPDATE FICHAATENDIMENTO SET CD_TIPOFICHA = '002' WHERE CD_UNIDADE = 2 AND NFICHA IN (5, 6)",
                  "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_TIPOFICHA) "
                  "VALUES (1, 125, '2025-03-12', '08:00', 5, '001')",
                  "UPDATE DADOSMUNICIPIOS SET FLAG_ATU_HORA_FA = 'N'"});
  TestClient& c = *s.c;
  // Sheet 4 keeps type 001 and comes first, so LAY_A also serves 5 and 6, whose own type asks for
  // LAY_B. Sheet 125 was inserted for unit 1 only. That leaves three LAY_A pages out of four
  // numbers; the uneven spacing is accepted.
  Imprime(c, "4, 5,6,125");
  const std::string t = Pdf(c);
  EXPECT_EQ(Conta(t, "MODELO LAY_A"), 3) << t;
  EXPECT_EQ(Conta(t, "MODELO LAY_B"), 0) << t;
  // These layouts print just their name and a sheet number, so "125" could appear only if that
  // sheet were printed.
  EXPECT_EQ(t.find("125"), std::string::npos) << t;
  // With FLAG_ATU_HORA_FA at 'N' the stored hour survives the print; the first test shows it
  // rewritten to 10:00:00.
  EXPECT_EQ(Um(s.m.dbs.main, "SELECT HORA FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 4"), "08:00:00");
}

TEST(ImpressaoFicha, BadNumbersABlankLayoutAndAFailingLayoutPrintNothingAndSaySo) {
  SessaoFichas s({Layout("LAY_X", "CAMPO_QUE_NAO_EXISTE"),
                  "UPDATE TIPOFICHA SET LAYOUT_COMUM = 'LAY_X' WHERE CD_TIPOFICHA = '002'",
                  "UPDATE TIPOFICHA SET LAYOUT_COMUM = NULL WHERE CD_TIPOFICHA = '001'",
                  "UPDATE FICHAATENDIMENTO SET CD_TIPOFICHA = '002' WHERE CD_UNIDADE = 2 AND NFICHA = 6"});
  TestClient& c = *s.c;
  // One bad character rejects the entry: "8a" is not read as 8, and the later check finds sheet 8
  // still at 08:40:00.
  Imprime(c, "8a");
  EXPECT_EQ(s.Msg(), "Número de ficha inválido: 8a");
  Imprime(c, "999");
  EXPECT_EQ(s.Msg(), "Não há dados para impressão!");
  EXPECT_EQ(Um(s.m.dbs.main, "SELECT HORA FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 8"), "08:40:00")
      << "letters print nothing and change nothing";
  // Sheet 8 is of type 001, whose layout was set to NULL above.
  Imprime(c, "8");
  EXPECT_EQ(s.Msg(),
            "Não foi configurado um modelo de impressão para o tipo de ficha: \n\n\"CONSULTA MÉDICA\"\n\n"
            "Configure em Cadastros>Tabelas SIA-SUS>Tipos de Ficha\n\nEssa ficha não será impressa!");
  EXPECT_TRUE(Pdf(c).empty());
  // A layout that names a missing field: the framework's message, the cached copy gone.
  Imprime(c, "6");
  // rfind from position 0 tests for a prefix, leaving the error detail after "Erro: " open.
  EXPECT_EQ(s.Msg().rfind("Não foi possível gerar a impressão do documento!\n\nErro: ", 0), 0u);
  EXPECT_TRUE(Pdf(c).empty());
  std::string cache;
  // The cache belongs to the session, so its path is asked for inside Run; the file itself can be
  // checked outside.
  c.Run([&] { cache = TCacheLayout::DaSessao().Arquivo("LAY_X"); });
  EXPECT_FALSE(std::filesystem::exists(cache)) << cache;
}

TEST(ImpressaoFicha, DialogPrintsItsSheetsAndKeepsTheDirectChoice) {
  SessaoFichas s;
  TestClient& c = *s.c;
  // Declared outside the lambda because ModalResult is read only after a later click has closed
  // the dialog.
  TResultadoTela r;
  c.Run([&] { r = AbreTela(TPedidoTela{"", "frmImprime_Ficha", 0}.Com("lbFicha", Variant("7,8"))); });
  ASSERT_EQ(c.TopForm(), "frmImprime_Ficha");
  EXPECT_EQ(c.Text("frmImprime_Ficha"), ".: Impressão de Fichas de Atendimento");
  EXPECT_FALSE(c.Checked("chDireto"));  // no choice kept yet
  c.Click("btnImprimir");
  const std::string t = Pdf(c);
  EXPECT_EQ(Conta(t, "FICHA DE ATENDIMENTO CONSULTA MÉDICA"), 2) << t;
  EXPECT_EQ(r.ModalResult, mrOk);
  EXPECT_FALSE(c.IsShown("frmImprime_Ficha"));

  c.Run([&] { r = AbreTela(TPedidoTela{"", "frmImprime_Ficha", 0}.Com("lbFicha", Variant("8"))); });
  // The tick is kept although the dialog is then cancelled: nothing prints, yet the next opening
  // shows it checked.
  c.Check("chDireto", true);
  c.Click("btnNaoImprimir");
  EXPECT_EQ(r.ModalResult, mrCancel);
  EXPECT_TRUE(Pdf(c).empty());
  // The print of "7,8" had already set this hour.
  EXPECT_EQ(Um(s.m.dbs.main, "SELECT HORA FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 8"), "10:00:00");
  c.Run([&] { AbreTela(TPedidoTela{"", "frmImprime_Ficha", 0}.Com("lbFicha", Variant("8"))); });
  EXPECT_TRUE(c.Checked("chDireto"));
}

TEST(ImpressaoFicha, TheDemoStoresTheBuiltInDesignForEverySheetType) {
  test::Databases dbs = test::FreshDatabases();
  const std::string guardado = Um(dbs.main,
                                  "SELECT CAST(LAYOUT AS BLOB SUB_TYPE TEXT CHARACTER SET UTF8) FROM RELATORIO WHERE "
                                  "NOME = 'FICHA_AMBULATORIAL' AND ORIGEM = 'FICATE'");
  // Comparing parsed JSON ignores differences in spacing and key order between the stored text and
  // the template.
  EXPECT_EQ(nlohmann::json::parse(guardado), nlohmann::json::parse(ficha_ambulatorial_template()));
  // IS DISTINCT FROM also counts types whose layout is NULL, which <> would skip, so "0" means
  // that no type lacks the design.
  EXPECT_EQ(Um(dbs.main, "SELECT COUNT(*) FROM TIPOFICHA WHERE LAYOUT_COMUM IS DISTINCT FROM 'FICHA_AMBULATORIAL'"), "0");
}
