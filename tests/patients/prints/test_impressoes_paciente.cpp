// The patient prints (registration sheet, labels, cards) through the test client
// on the embedded demo: the PDFs read back with pdftotext, their pictures listed
// with pdfimages and the card's Code 39 read with zbarimg.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>

#include "frame/f_main.h"
#include "frame/sessao_cadastros.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/ui/session.h"
#include "reports/framework/f_impressao.h"
#include "support/leitura.h"
#include "support/expressao.h"

using namespace vel;
using test::Um;

namespace {

// Runs a shell command and collects its standard output. The exit status is dropped, so a tool
// that fails to start shows up as an empty or short text, and the test fails on the content it
// expected. A failed popen leaves the pointer null and also gives an empty string.
std::string Comando(const std::string& cmd) {
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
  std::string out;
  char buf[4096];
  size_t n;
  while (p && (n = fread(buf, 1, sizeof buf, p.get())) > 0) out.append(buf, n);
  return out;
}

// A plain PNG picture of w x h pixels.
std::string Png(int w, int h) {
  // RGB24 has no alpha channel, so the picture is fully opaque.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 0.2, 0.5, 0.8);
  cairo_paint(cr);
  cairo_destroy(cr);
  std::string out;
  // Cairo hands the PNG over in several pieces, so the callback appends each one. It captures
  // nothing because cairo wants a plain function pointer; the target string travels through the
  // closure argument.
  cairo_surface_write_to_png_stream(
      s,
      [](void* c, const unsigned char* d, unsigned int n) {
        static_cast<std::string*>(c)->append(reinterpret_cast<const char*>(d), n);
        return CAIRO_STATUS_SUCCESS;
      },
      &out);
  cairo_surface_destroy(s);
  return out;
}

// User 1 (every menu) at the first unit.
struct SessaoImpressoesPaciente {
  // Members are built in declaration order: the clock stands at 10:00 on 12/03/2025 before the
  // databases and the session are made, and it outlives both.
  TestClock relogio{EncodeDate(2025, 3, 12) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  // The statements run before the session opens, so its screens see the prepared data from the
  // start.
  explicit SessaoImpressoesPaciente(const std::vector<std::string>& antes = {}) {
    for (const std::string& sql : antes) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m);
  }
  // Takes the newest text first and then answers OK to whatever is still open, so that the next
  // click meets no message box. With no message at all it gives an empty string.
  std::string Msg() {
    std::string t = c->Messages().empty() ? std::string() : c->Messages().back();
    while (c->HasMessage()) c->Answer(mrOk);
    return t;
  }
  // Typing and leaving a field are separate steps in these tests: the name lookups and the label
  // notice are checked after this exit event.
  void Sai(const char* campo) { c->Post(campo, "exit", nlohmann::json::object()); }
  // The PDF of the viewer (empty when none opened); the viewer is closed.
  std::string Pdf() {
    std::string arquivo;
    // The search for the viewer runs inside Run so that Session::Current() is this client's
    // session.
    c->Run([&] {
      for (TComponent* x : Session::Current().Root().Components())
        if (auto* f = dynamic_cast<TfrmImpressao*>(x); f && f->Visible()) arquivo = f->Arquivo;
    });
    if (arquivo.empty()) return {};
    std::filesystem::path copia = m.dbs.dir / ("impresso-" + std::to_string(n_++) + ".pdf");
    // The PDF is copied before the viewer is closed, so the path returned does not depend on what
    // closing does to the viewer's own file.
    std::filesystem::copy_file(arquivo, copia, std::filesystem::copy_options::overwrite_existing);
    c->Click("frmImpressao.btnSair");
    return copia.string();
  }
  // Numbers the copies (impresso-0.pdf, impresso-1.pdf), so a second print in the same test does
  // not overwrite the first.
  int n_ = 0;
};

// With -layout the text keeps its place on the page, and the lone dash sends it to standard
// output, where Comando reads it.
std::string Texto(const std::string& pdf) { return Comando("pdftotext -layout '" + pdf + "' - 2>/dev/null"); }

// A plain substring count: "Matrícula: 3" would also count a "Matrícula: 30", so the records
// printed must not share a prefix. The labels test prints 3 and 4.
int ContaImpressoesPaciente(const std::string& texto, const std::string& parte) {
  int n = 0;
  for (size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
  return n;
}

// The expected names are read from the database, so the tests do not repeat the demo's data.
std::string Nome(SessaoImpressoesPaciente& s, int n) {
  return Um(s.m.dbs.main, "SELECT NOME FROM CADSOCIAL WHERE NMATRICULA = " + std::to_string(n));
}

// The sizes of the pictures of a PDF ("WxH"), in page order.
std::vector<std::string> Imagens(const std::string& pdf) {
  std::istringstream in(Comando("pdfimages -list '" + pdf + "' 2>/dev/null"));
  std::vector<std::string> v;
  std::string linha;
  // The listing starts with two heading lines, the column titles and a row of dashes; both are
  // skipped.
  std::getline(in, linha);
  std::getline(in, linha);
  while (std::getline(in, linha)) {
    std::istringstream l(linha);
    std::string pagina, num, tipo, w, h;
    l >> pagina >> num >> tipo >> w >> h;
    // Masks are listed under other types and are left out. A row starting "1 0 image 40 50" gives
    // "40x50".
    if (tipo == "image") v.push_back(w + "x" + h);
  }
  return v;
}

// Opens a print screen with its range already filled in, both the codes and the patients' names,
// through the same request type that carries the screen's name.
void AbreImpressoesPaciente(SessaoImpressoesPaciente& s, const char* tela, int de, int ate) {
  s.c->Run([&] {
    AbreTela(TPedidoTela{"", tela, 0}
                 .Com("edPacienteDe", Variant(de))
                 .Com("edPacienteAte", Variant(ate))
                 .Com("dePacienteDe", Variant(Nome(s, de)))
                 .Com("dePacienteAte", Variant(Nome(s, ate))));
  });
}

}  // namespace

TEST(ImpressoesPaciente, RegistrationSheetChecksItsRangeAndPrintsEachPatientsOwnPhoto) {
  SessaoImpressoesPaciente s;
  {
    // The photos live in a database of their own, apart from the main one. The three pictures
    // differ in size, so the size alone tells later which one was printed.
    test::Leitura f(s.m.dbs.fotos);
    TParams p;
    p.CreateParam("F1").SetValue(Variant::FromBlob(Png(30, 30)));
    p.CreateParam("F2").SetValue(Variant::FromBlob(Png(40, 50)));
    f.Conexao.Execute("INSERT INTO FOTOS (NMATRICULA, FOTO1, FOTO2) VALUES (1, :F1, :F2)", p);
    TParams q;
    q.CreateParam("F1").SetValue(Variant::FromBlob(Png(20, 24)));
    f.Conexao.Execute("INSERT INTO FOTOS (NMATRICULA, FOTO1) VALUES (2, :F1)", q);
  }
  TestClient& c = *s.c;
  c.Run([] { MainForm().aclMenu.Find("Rel_Ficha_Cadastral")->Execute(); });
  ASSERT_EQ(c.TopForm(), "frmRel_Paciente_Ficha_Cadastral");
  EXPECT_EQ(c.Text("frmRel_Paciente_Ficha_Cadastral"), ".: Emissão de Ficha Cadastral");
  c.Click("btnImprimir");
  EXPECT_EQ(s.Msg(), "Informe o código inicial!");
  c.Type("edPacienteDe", "1");
  s.Sai("edPacienteDe");
  EXPECT_EQ(c.Text("dePacienteDe"), Nome(s, 1));
  c.Click("btnImprimir");
  EXPECT_EQ(s.Msg(), "Informe o código final!");
  // A well-formed code that belongs to nobody: leaving the field reports it and empties the field.
  c.Type("edPacienteAte", "999999");
  s.Sai("edPacienteAte");
  EXPECT_EQ(s.Msg(), "Paciente não encontrado");
  EXPECT_EQ(c.Text("edPacienteAte"), "");
  // Decimal digits only: the field's lookup and the print say the same of a code.
  c.Type("edPacienteAte", "0x10");
  // Read as hexadecimal, 0x10 would be patient 16; it must be refused as a code, not reported as a
  // patient not found.
  s.Sai("edPacienteAte");
  EXPECT_EQ(s.Msg(), "Código inválido: 0x10");
  EXPECT_EQ(c.Text("edPacienteAte"), "");
  EXPECT_EQ(c.Text("dePacienteAte"), "");
  // Digits past the record column's INTEGER are no code either.
  for (const char* ruim : {"+2", "2147483648"}) {
    c.Type("edPacienteAte", ruim);
    c.Click("btnImprimir");
    EXPECT_EQ(s.Msg(), std::string("Código inválido: ") + ruim);
  }
  // Both codes are valid numbers without a patient. With no exit event to look them up, the print
  // gets as far as its query and finds it empty.
  c.Type("edPacienteDe", "900000");
  c.Type("edPacienteAte", "900001");
  c.Click("btnImprimir");
  EXPECT_EQ(s.Msg(), "Não há dados para impressão!");
  EXPECT_TRUE(s.Pdf().empty());

  c.Type("edPacienteDe", "1");
  c.Type("edPacienteAte", "2");
  c.Click("btnImprimir");
  const std::string pdf = s.Pdf();
  // The streamed message is read only when the assertion fails, and then tells why no PDF came.
  ASSERT_FALSE(pdf.empty()) << s.Msg();
  const std::string t = Texto(pdf);
  EXPECT_NE(t.find("FICHA CADASTRAL DE PACIENTE"), std::string::npos) << t;
  EXPECT_NE(t.find(Nome(s, 1)), std::string::npos) << t;
  EXPECT_NE(t.find(Nome(s, 2)), std::string::npos) << t;
  EXPECT_LT(t.find(Nome(s, 1)), t.find(Nome(s, 2)));
  // Patient 1 shows FOTO2 (40 x 50), patient 2 his only FOTO1 (20 x 24).
  EXPECT_EQ(Imagens(pdf), (std::vector<std::string>{"40x50", "20x24"}));
}

TEST(ImpressoesPaciente, LabelsCopiesBlankPositionsListOrderAndThePrintCount) {
  // NR_ORDEM holds the count of label prints: NULL for the patients not printed yet, and 2 for
  // patient 1, whose notice quotes that number.
  SessaoImpressoesPaciente s({"UPDATE CADSOCIAL SET NR_ORDEM = NULL WHERE NMATRICULA IN (3, 4, 5)",
                              "UPDATE CADSOCIAL SET NR_ORDEM = 2 WHERE NMATRICULA = 1"});
  TestClient& c = *s.c;
  AbreImpressoesPaciente(s, "frmRel_Paciente_Etiqueta", 3, 3);
  ASSERT_EQ(c.TopForm(), "frmRel_Paciente_Etiqueta");
  s.Sai("edPacienteAte");
  EXPECT_EQ(c.Text("lblAviso"), "Ainda não foram impressas etiquetas para este paciente!");
  c.Type("edPacienteDe", "1");
  c.Type("edPacienteAte", "1");
  s.Sai("edPacienteAte");
  EXPECT_EQ(c.Text("lblAviso"), "Já foram impressas 2 etiqueta(s) para este paciente!");
  // The range 1 to 4 covers more than one patient, so the notice about a single patient is
  // cleared.
  c.Type("edPacienteAte", "4");
  s.Sai("edPacienteAte");
  EXPECT_EQ(c.Text("lblAviso"), "");

  // Two patients, 3 copies, the first label on position 5: 4 blanks, then 3 + 3.
  c.Type("edPacienteDe", "3");
  c.Type("edPacienteAte", "4");
  c.Type("seCopias", "3");
  c.Type("seInicio", "5");
  c.Click("btnImprimir");
  std::string pdf = s.Pdf();
  ASSERT_FALSE(pdf.empty()) << s.Msg();
  // Raw mode keeps the order in which the text was drawn, so the position of a label in the text
  // can stand for its place in the print.
  std::string t = Comando("pdftotext -raw '" + pdf + "' - 2>/dev/null");
  EXPECT_EQ(ContaImpressoesPaciente(t, "Matrícula: 3"), 3) << t;
  EXPECT_EQ(ContaImpressoesPaciente(t, "Matrícula: 4"), 3) << t;
  EXPECT_EQ(ContaImpressoesPaciente(t, "Matrícula:"), 6) << t;  // the blank labels print no text
  // The last label of patient 3 comes before the first of patient 4: the copies of one patient
  // stay together.
  EXPECT_LT(t.rfind("Matrícula: 3"), t.find("Matrícula: 4"));
  // Labels flow down the first column of the built-in sheet: the fifth is its fifth row.
  const std::string bbox = Comando("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
  // The bounding box output lists word by word, so only the first word of the name can be searched
  // for.
  const std::string primeiro = Nome(s, 3).substr(0, Nome(s, 3).find(' '));
  auto m = test::Procura(bbox, "xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>" + primeiro + "<");
  ASSERT_TRUE(m) << bbox.substr(0, 2000);
  // The boxes are in points, 72 to the inch; times 25.4 / 72 gives millimetres. The text must
  // start 1 to 5 mm from the left edge, which is the first column.
  EXPECT_NEAR(std::stod(m[1]) * 25.4 / 72, 3, 2);
  // Four rows of 37.1 mm lie above the fifth label: 148.4 mm, plus 2 for the inner margin, with 2
  // mm of tolerance either way.
  EXPECT_NEAR(std::stod(m[2]) * 25.4 / 72, 4 * 37.1 + 2, 2);
  // Counted once per patient, after the PDF.
  EXPECT_EQ(Um(s.m.dbs.main,
               "SELECT LIST(NMATRICULA || ':' || COALESCE(NR_ORDEM, 0)) FROM CADSOCIAL WHERE NMATRICULA "
               "IN (3, 4, 5)"),
            "3:1,4:1,5:0");

  // The list tab: three numbers in any order print in record order, and count those.
  c.Type("seCopias", "1");
  // The screen is still open with the values of the first print, so the start goes back to the
  // first position.
  c.Type("seInicio", "1");
  c.ChooseTab("pgcSelecao", 1);
  c.Type("edPacientes", "");
  c.Click("btnImprimir");
  EXPECT_EQ(s.Msg(), "Informe ao menos 1 paciente!");
  // The good number 5 ahead of the bad item does not save the list, and the message names the bad
  // item without the space before it.
  for (const char* ruim : {"x", "2147483648"}) {
    c.Type("edPacientes", std::string("5, ") + ruim);
    c.Click("btnImprimir");
    EXPECT_EQ(s.Msg(), std::string("Matrícula inválida na lista: ") + ruim);
  }
  c.Type("edPacientes", "5,3, 4");
  c.Click("btnImprimir");
  pdf = s.Pdf();
  t = Comando("pdftotext -raw '" + pdf + "' - 2>/dev/null");
  // This has to be asserted first: find gives npos, the largest value, for a missing text, and the
  // comparison with patient 5 below would then pass.
  ASSERT_NE(t.find("Matrícula: 5"), std::string::npos) << t;
  EXPECT_LT(t.find("Matrícula: 3"), t.find("Matrícula: 4"));
  EXPECT_LT(t.find("Matrícula: 4"), t.find("Matrícula: 5"));
  // The second print adds to the first: 3 and 4 go from 1 to 2, and 5 from 0 to 1. The refused
  // lists in between counted nothing.
  EXPECT_EQ(Um(s.m.dbs.main,
               "SELECT LIST(NMATRICULA || ':' || COALESCE(NR_ORDEM, 0)) FROM CADSOCIAL WHERE NMATRICULA "
               "IN (3, 4, 5)"),
            "3:2,4:2,5:1");
}

TEST(ImpressoesPaciente, CardsCarryTheRecordNumberAsCode39AndTheListTab) {
  SessaoImpressoesPaciente s;
  TestClient& c = *s.c;
  c.Run([] { MainForm().aclMenu.Find("Rel_Carteirinha")->Execute(); });
  ASSERT_EQ(c.TopForm(), "frmRel_Paciente_Carteirinha");
  EXPECT_EQ(c.Text("frmRel_Paciente_Carteirinha"), ".: Emissão de Carteirinhas");
  c.Type("edPacienteDe", "7");
  c.Type("edPacienteAte", "7");
  c.Click("btnImprimir");
  const std::string pdf = s.Pdf();
  ASSERT_FALSE(pdf.empty()) << s.Msg();
  EXPECT_NE(Texto(pdf).find(Nome(s, 7)), std::string::npos);
  const std::string png = (s.m.dbs.dir / "carteirinha").string();
  // zbarimg reads pictures, so the first page is rendered to a grey PNG at 300 dpi, fine enough to
  // keep the narrow bars apart.
  Comando("pdftoppm -r 300 -gray -png -f 1 -l 1 '" + pdf + "' '" + png + "'");
  std::string arquivo;
  // pdftoppm adds the page number to the given prefix, with a varying number of digits, so the
  // file is found by its prefix.
  for (auto& e : std::filesystem::directory_iterator(s.m.dbs.dir))
    if (e.path().filename().string().rfind("carteirinha", 0) == 0) arquivo = e.path().string();
  ASSERT_FALSE(arquivo.empty());
  // Raw output is the bare content, one line per code found. The exact match means one readable
  // code on the page, holding the number without padding.
  EXPECT_EQ(Comando("zbarimg -q --raw '" + arquivo + "' 2>/dev/null"), "7\n");

  c.ChooseTab("pgcSelecao", 1);
  // Typed in reverse, the cards still come out in record order, 6 before 8.
  c.Type("edPacientes", "8,6");
  c.Click("btnImprimir");
  const std::string t = Texto(s.Pdf());
  EXPECT_LT(t.find(Nome(s, 6)), t.find(Nome(s, 8))) << t;
}

TEST(ImpressoesPaciente, ThePatientScreensPrintMenuOpensTheRangeOfTheChosenPatient) {
  SessaoImpressoesPaciente s;
  TestClient& c = *s.c;
  // The same patient at both ends makes a range of one.
  AbreImpressoesPaciente(s, "frmRel_Paciente_Etiqueta", 2, 2);
  ASSERT_EQ(c.TopForm(), "frmRel_Paciente_Etiqueta");
  EXPECT_EQ(c.Text("edPacienteDe"), "2");
  EXPECT_EQ(c.Text("dePacienteAte"), Nome(s, 2));
  c.Click("btnCancelar");
  EXPECT_NE(c.TopForm(), "frmRel_Paciente_Etiqueta");
}
