// Layout archives: the 7z helpers with their checks of what users send, and the
// archive of a layout written and read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "data/u_compactacao.h"
#include "frame/u_dm.h"
#include "platform/archive/sevenzip.h"
#include "platform/core/settings.h"
#include "reports/framework/u_mm_relatorio.h"
#include "data/u_pacote_xml.h"
#include "reports/framework/u_report_class.h"
#include "reports/framework/relatorio_teste.h"
#include "support_sessao/sessao.h"

using namespace vel;
namespace fs = std::filesystem;

namespace {

// A temporary directory that lives as long as the test's variable. Paths given to Cria and Sub are
// relative to it, and everything below it goes away with it, also when an ASSERT ends the test
// early.
struct Pasta {
  fs::path p;
  Pasta() {
    std::string t = (fs::temp_directory_path() / "vel-7z-XXXXXX").string();
    // mkdtemp replaces the XXXXXX inside t itself, which is why it needs a writable string.
    p = mkdtemp(t.data());
  }
  // remove_all deletes a symbolic link and not its target, which matters for the link to
  // /etc/passwd made below.
  ~Pasta() { fs::remove_all(p); }
  std::string Cria(const std::string& rel, const std::string& conteudo) const {
    fs::path f = p / rel;
    fs::create_directories(f.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the content is on disk
    // before the path is returned.
    std::ofstream(f, std::ios::binary) << conteudo;
    return f.string();
  }
  std::string Sub(const std::string& nome) const {
    fs::create_directories(p / nome);
    return (p / nome).string();
  }
};

// 7zz run by hand, to make archives this system would never write.
void Sete(const std::string& dir, const std::string& args, const std::string& senha) {
  // The password goes in through standard input, since a bare -p in the arguments makes 7zz ask
  // for it. The cd lets the arguments use relative paths, which decide the entry names being
  // tested.
  std::string cmd =
      "cd '" + dir + "' && printf '%s\\n' '" + senha + "' | " + archive::Program7z() + " " + args + " >/dev/null 2>&1";
  // A failing ASSERT leaves only this function, so callers still have to check that the archive
  // exists.
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

// Sorted so that comparisons don't depend on the order of entries in the archive.
std::vector<std::string> Nomes(const std::vector<archive::Entry7z>& es) {
  std::vector<std::string> n;
  for (auto& e : es) n.push_back(e.path);
  std::sort(n.begin(), n.end());
  return n;
}

}  // namespace

TEST(Arquivos7z, PackedFlatWithThePasswordAndUnpackedBack) {
  Pasta t;
  // Two different subdirectories, yet the listing below expects bare names: the directories are
  // not kept in the archive.
  std::string a = t.Cria("um/A.XML", "<a/>"), b = t.Cria("dois/B.JSON", "{\"x\": 1}");
  std::string arq = (t.p / "saida.7z").string();
  archive::Pack7z({a, b}, arq, "segredo-1");
  EXPECT_EQ(Nomes(archive::List7z(arq, "segredo-1")), (std::vector<std::string>{"A.XML", "B.JSON"}));
  // The names are encrypted too: nothing is listed without the password.
  EXPECT_THROW(archive::List7z(arq, "errada"), archive::E7zError);
  std::string dest = t.Sub("dest");
  EXPECT_THROW(archive::Unpack7z(arq, dest, "errada"), archive::E7zError);
  // Besides proving that a wrong password leaves nothing behind, this is what the next call needs,
  // as it only unpacks into an empty directory.
  EXPECT_TRUE(fs::is_empty(dest));
  archive::Unpack7z(arq, dest, "segredo-1");
  std::ifstream in(dest + "/B.JSON");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"x\": 1}");
  // The destination must be empty: nothing is written over what is there.
  EXPECT_THROW(archive::Unpack7z(arq, dest, "segredo-1"), archive::E7zError);
}

TEST(Arquivos7z, ArchivesWithDangerousEntriesAreRefusedBeforeAnythingIsWritten) {
  Pasta t;
  t.Cria("src/fora.txt", "fora");
  t.Cria("src/sub/x.txt", "x");
  fs::create_symlink("/etc/passwd", t.p / "src" / "link");
  // One way out of the destination per case. -spf keeps the paths as given, absolute or with "..",
  // and -snl stores the link as a link. The link case also packs an ordinary file, so an empty
  // destination shows that the harmless entry was not written either.
  struct Caso {
    const char* nome;
    std::string pasta, args;
    const char* motivo;
  } casos[] = {
      {"absoluto", (t.p / "src").string(), "a -spf -p -y ../abs.7z " + (t.p / "src/fora.txt").string(), "absoluto"},
      {"ponto-ponto", (t.p / "src/sub").string(), "a -spf -p -y ../../dots.7z ../fora.txt", "\"..\""},
      {"link", (t.p / "src").string(), "a -snl -p -y ../link.7z link fora.txt", "link"},
  };
  // Same order as casos. Each archive lands directly in the temporary directory, which is why the
  // case run from src/sub climbs two levels.
  const char* arquivos[] = {"abs.7z", "dots.7z", "link.7z"};
  for (size_t i = 0; i < std::size(casos); ++i) {
    Sete(casos[i].pasta, casos[i].args, "segredo-1");
    std::string arq = (t.p / arquivos[i]).string();
    ASSERT_TRUE(fs::exists(arq)) << casos[i].nome;
    std::string dest = t.Sub(std::string("dest-") + casos[i].nome);
    std::string erro;
    // The same password the archives were made with, so the refusal comes from the entry and not
    // from decryption; the reason in the message confirms it.
    Settings::Process().Set("Compactacao", "Senha", "segredo-1");
    EXPECT_FALSE(DescompactaArquivo7z(arq, dest, true, &erro)) << casos[i].nome;
    EXPECT_NE(erro.find(casos[i].motivo), std::string::npos) << erro;
    EXPECT_TRUE(fs::is_empty(dest)) << casos[i].nome;
  }
  EXPECT_FALSE(fs::exists(t.p / "fora.txt.1"));
}

TEST(Arquivos7z, ContentsLargerThanTheLimitAreRefused) {
  Pasta t;
  // 200000 equal letters pack into far less than the 100000 bytes allowed below, so the refusal
  // has to come from the unpacked size. One entry against a maximum of 10 leaves only the byte
  // limit to fail.
  std::string a = t.Cria("grande.txt", std::string(200000, 'a'));
  std::string arq = (t.p / "g.7z").string();
  archive::Pack7z({a}, arq, "s");
  std::string dest = t.Sub("dest");
  EXPECT_THROW(archive::Unpack7z(arq, dest, "s", {.maxEntries = 10, .maxBytes = 100000}), archive::E7zError);
  EXPECT_TRUE(fs::is_empty(dest));
}

TEST(Arquivos7z, WithoutAPasswordSettingNothingIsPacked) {
  Pasta t;
  std::string a = t.Cria("a.txt", "a");
  // The settings belong to the whole process, so a value set by one test is still there for the
  // next; tests that depend on the password set it themselves.
  Settings::Process().Set("Compactacao", "Senha", "");
  EXPECT_THROW(SenhaCompactacao(), Exception);
  // SenhaCompactacao throws, but this helper reports the failure by returning false. The next call
  // differs only in its last argument and succeeds.
  EXPECT_FALSE(CompactaArquivos7z({a}, (t.p / "x.7z").string(), true));
  EXPECT_TRUE(CompactaArquivos7z({a}, (t.p / "x.7z").string(), false));
}

TEST(ArquivoLayout, ArchiveHoldsHeaderPipelinesStructureOnlyAndTheTemplate) {
  test::Modulo m;
  Settings::Process().Set("Compactacao", "Senha", "senha-teste");
  auto c = m.Abre(2);
  std::string arq;
  c->Run([&] {
    test::TfrmTesteLista& f = test::frmTesteLista();
    // Adds a pipeline whose dataset lives outside the form, so the archive has to cover both
    // kinds.
    f.repLista.AddPipeline(dm().ppCabUni);
    arq = REL().Rel_SalvarLayoutArquivo(f, f.repLista, "LISTA", "Lista de Pacientes");
  });
  ASSERT_EQ(c->Downloads().size(), 1u);
  EXPECT_EQ(c->Downloads()[0].name, fs::path(arq).filename().string());
  // rfind with position 0 only tries the start of the name, so this is a prefix test.
  EXPECT_EQ(c->Downloads()[0].name.rfind("Report-", 0), 0u);
  Pasta t;
  std::string dest = t.Sub("x");
  archive::Unpack7z(arq, dest, "senha-teste");
  std::vector<std::string> nomes;
  for (auto& e : fs::directory_iterator(dest)) nomes.push_back(e.path().filename().string());
  // directory_iterator gives no fixed order.
  std::sort(nomes.begin(), nomes.end());
  EXPECT_EQ(nomes,
            (std::vector<std::string>{"CABREL.XML", "CDSLISTA.XML", "CDSUA.XML", "REPLISTA.JSON", "REPLISTAPIPE.XML"}));
  TPacoteXML cab = TPacoteXML::Le(dest + "/CABREL.XML");
  ASSERT_EQ(cab.Linhas.size(), 1u);
  EXPECT_EQ(*cab.Linhas[0][cab.Coluna("FORMNAME")], "LISTA");
  EXPECT_EQ(*cab.Linhas[0][cab.Coluna("REPORTNAME")], "repLista");
  EXPECT_EQ(*cab.Linhas[0][cab.Coluna("REPORTTITLE")], "Lista de Pacientes");
  TPacoteXML pipes = TPacoteXML::Le(dest + "/REPLISTAPIPE.XML");
  std::vector<std::string> linhas;
  for (auto& l : pipes.Linhas) {
    std::string s;
    // A missing value becomes an empty one, and each value is followed by a bar. The form's own
    // dataset has nothing in the last two of its five columns, giving "LISTA|Lista|CDSLISTA|||";
    // the one from dm fills them with its owner and class.
    for (auto& v : l) s += (v ? *v : "") + "|";
    linhas.push_back(s);
  }
  std::sort(linhas.begin(), linhas.end());
  EXPECT_EQ(linhas, (std::vector<std::string>{"CABUNIDADE|CabUnidade|CDSUA|dm|TDATAMODULE|", "LISTA|Lista|CDSLISTA|||"}));
  TPacoteXML lista = TPacoteXML::Le(dest + "/CDSLISTA.XML");
  ASSERT_EQ(lista.Campos.size(), 2u);
  EXPECT_EQ(lista.Campos[0].Name, "NOME");
  EXPECT_EQ(lista.Campos[0].Size, 60);
  EXPECT_EQ(lista.Campos[1].DataType, ftInteger);
  // The form's dataset holds two people, but only the field definitions may leave the system.
  EXPECT_TRUE(lista.Linhas.empty());
  std::ifstream in(dest + "/CDSLISTA.XML");
  // Searches the raw text too, so a name left outside the parsed rows would also be found.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}).find("MARIA"), std::string::npos);
  std::ifstream tpl(dest + "/REPLISTA.JSON");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(tpl), {}), test::Modelo("MODELO PROPRIO"));
  // The work files do not stay behind.
  c->Run([&] {
    // Only directories count as leftovers here; plain files in Path are accepted.
    for (auto& e : fs::directory_iterator(REL().Path)) EXPECT_FALSE(e.is_directory()) << e.path();
  });
}

TEST(ArquivoLayout, AnArchiveReadBackGivesItsDatasetsAndTemplate) {
  test::Modulo m;
  Settings::Process().Set("Compactacao", "Senha", "senha-teste");
  auto c = m.Abre(2);
  c->Run([&] {
    test::TfrmTesteLista& f = test::frmTesteLista();
    std::string arq = REL().Rel_SalvarLayoutArquivo(f, f.repLista, "LISTA", "Lista");
    TComponent outro(nullptr, "frmOutro");
    // The report has to exist in the new owner before loading: it starts without pipelines, and
    // the load connects them to it.
    TReport& rel = outro.Create<TReport>("repLista");
    std::string tpl = REL().Rel_CarregarLayoutArquivo(outro, arq, "N");
    ASSERT_FALSE(tpl.empty());
    EXPECT_EQ(fs::path(tpl).filename(), "REPLISTA.JSON");
    // Found under the upper-case name used in the archive, not the form's cdsLista.
    auto* cds = outro.Find<TClientDataSet>("CDSLISTA");
    ASSERT_NE(cds, nullptr);
    EXPECT_TRUE(cds->Active());
    EXPECT_EQ(cds->FieldCount(), 2);
    EXPECT_NE(rel.FindPipeline("Lista"), nullptr);
    rel.LoadTemplateFile(tpl);
    // The dataset came back without rows, and the report still renders one page.
    EXPECT_EQ(rel.Render().pages.size(), 1u);
  });
}
