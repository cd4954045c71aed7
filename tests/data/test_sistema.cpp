#include <gtest/gtest.h>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "data/u_sistema.h"
#include "platform/core/errors.h"
#include "support/pasta_fontes.h"

using namespace vel;
namespace fs = std::filesystem;

namespace {

const std::string kFixtures = std::string(test::SourceDir()) + "/tests/data/fixtures/";

struct PastaTemp {
  fs::path p;
  PastaTemp() : p(fs::temp_directory_path() / ("vel_sistema_" + std::to_string(::getpid()))) { fs::create_directories(p); }
  ~PastaTemp() {
    std::error_code ec;
    fs::remove_all(p, ec);
  }
  std::string Grava(const std::string& nome, const std::string& conteudo) const {
    fs::create_directories((p / nome).parent_path());
    std::ofstream(p / nome, std::ios::binary) << conteudo;
    return (p / nome).string();
  }
};

// The entries of a zip file and their contents, read back with libarchive.
std::map<std::string, std::string> LeZip(const std::string& caminho) {
  std::map<std::string, std::string> r;
  archive* a = archive_read_new();
  archive_read_support_format_zip(a);
  EXPECT_EQ(archive_read_open_filename(a, caminho.c_str(), 10240), ARCHIVE_OK);
  archive_entry* e;
  while (archive_read_next_header(a, &e) == ARCHIVE_OK) {
    std::string dados;
    char buf[4096];
    la_ssize_t n;
    while ((n = archive_read_data(a, buf, sizeof buf)) > 0) dados.append(buf, static_cast<size_t>(n));
    r[archive_entry_pathname(e)] = dados;
  }
  archive_read_free(a);
  return r;
}

}  // namespace

TEST(Sistema, VersionsAndMachine) {
  const std::string v = VersaoModulo();
  ASSERT_FALSE(v.empty());
  int partes[4];
  char resto;
  EXPECT_EQ(std::sscanf(v.c_str(), "%d.%d.%d.%d%c", &partes[0], &partes[1], &partes[2], &partes[3], &resto), 4) << v;
  EXPECT_EQ(VersaoModulo("Velantrio"), "Velantrio (" + v + ")");
  EXPECT_EQ(VersaoModulo("   "), v);
  EXPECT_EQ(VersaoAplicacao(), v);

  std::string usuario = NomeUsuarioWindows();
  EXPECT_FALSE(usuario.empty());
  EXPECT_LE(usuario.size(), 19u);
  EXPECT_LE(NomeComputador().size(), 16u);
  std::string ip = EnderecoIP();
  if (!ip.empty()) {
    EXPECT_EQ(std::count(ip.begin(), ip.end(), '.'), 3) << ip;
  }
}

TEST(Sistema, CompactaArquivosZip) {
  PastaTemp t;
  std::string a = t.Grava("um/relatorio.txt", "linha 1\nlinha 2\n");
  std::string b = t.Grava("dois/dados.xml", std::string(100000, 'x') + "<fim/>");
  std::string destino = (t.p / "lote.zip").string();
  t.Grava("lote.zip", "um arquivo antigo que deve ser substituído");

  CompactaArquivosZip({a, b}, destino);

  auto entradas = LeZip(destino);
  ASSERT_EQ(entradas.size(), 2u);
  EXPECT_EQ(entradas["relatorio.txt"], "linha 1\nlinha 2\n") << "named without its folders";
  EXPECT_EQ(entradas["dados.xml"].size(), 100006u);
  EXPECT_LT(fs::file_size(destino), 5000u) << "deflated";
  std::string cmd = "unzip -tq '" + destino + "' > /dev/null 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << "unzip -t accepts the archive";

  // A missing file: an error, and the archive written before stays as it was.
  auto antes = fs::file_size(destino);
  EXPECT_THROW(CompactaArquivosZip({a, (t.p / "nao_existe.txt").string()}, destino), Exception);
  EXPECT_EQ(fs::file_size(destino), antes);
  EXPECT_EQ(LeZip(destino).size(), 2u);
}

TEST(Sistema, ImagensDeFixture) {
  TBitmap png;
  png.LoadFromFile(kFixtures + "quadrado4x4.png");
  ASSERT_EQ(png.Width(), 4);
  ASSERT_EQ(png.Height(), 4);
  // The fixture: R = 10 x (4y + x), G = 255 - R, B = 200 where x + y is odd, else 0.
  EXPECT_EQ(png.Pixel(3, 2), (TRGB{110, 145, 200}));

  TBitmap jpg;
  jpg.LoadFromFile(kFixtures + "cor8x8.jpg");  // 8 x 8 of (200, 100, 50), quality 100
  ASSERT_EQ(jpg.Width(), 8);
  EXPECT_NEAR(jpg.Pixel(4, 4).R, 200, 2);
  EXPECT_NEAR(jpg.Pixel(4, 4).G, 100, 2);
  EXPECT_NEAR(jpg.Pixel(4, 4).B, 50, 2);

  EXPECT_THROW(png.LoadFromStream("não é imagem"), Exception);
  EXPECT_EQ(png.Width(), 4) << "a failed load keeps the bitmap";

  TBitmap copia;
  copia.LoadFromStream(png.SaveToPNG());
  EXPECT_EQ(copia.Pixel(3, 2), png.Pixel(3, 2));
}

// 4 x 4 into 2 x 2: boxes of 2; the first target row and column take source 0 to 2,
// the second ones 2 to 3 (the shared border included).
//   (0,0): x,y in 0..2, sum of 4y+x = 45 -> R 450/9 = 50, G 205; 4 odd cells -> B 800/9 = 88.9 -> 89
//   (1,0): x 2..3, y 0..2, sum 39 -> R 65, G 190; 3 odd of 6 -> B 100
//   (0,1): x 0..2, y 2..3, sum 66 -> R 110, G 145; 3 odd of 6 -> B 100
//   (1,1): x 2..3, y 2..3, sum 50 -> R 125, G 130; 2 odd of 4 -> B 100
TEST(Sistema, RedimensionaBitmap) {
  TBitmap origem;
  origem.LoadFromFile(kFixtures + "quadrado4x4.png");
  TBitmap destino;
  RedimensionaBitmap(origem, destino, 2, 2);
  ASSERT_EQ(destino.Width(), 2);
  ASSERT_EQ(destino.Height(), 2);
  EXPECT_EQ(destino.Pixel(0, 0), (TRGB{50, 205, 89}));
  EXPECT_EQ(destino.Pixel(1, 0), (TRGB{65, 190, 100}));
  EXPECT_EQ(destino.Pixel(0, 1), (TRGB{110, 145, 100}));
  EXPECT_EQ(destino.Pixel(1, 1), (TRGB{125, 130, 100}));

  // Means are rounded half to even: 2.5 -> 2, 3.5 -> 4.
  TBitmap par(2, 1);
  par.Pixel(0, 0) = {0, 0, 0};
  par.Pixel(1, 0) = {5, 7, 1};
  TBitmap um;
  RedimensionaBitmap(par, um, 1, 1);
  EXPECT_EQ(um.Pixel(0, 0), (TRGB{2, 4, 0}));

  RedimensionaBitmap(origem, origem, 2, 2);  // into itself
  EXPECT_EQ(origem.Pixel(1, 1), (TRGB{125, 130, 100}));
  EXPECT_THROW(RedimensionaBitmap(origem, destino, 0, 2), Exception);
}

// The 2 x 2 result above as a 24-bit BMP (54-byte header, bottom-up rows of 6 bytes
// padded to 8: 70 bytes), encoded independently (Python's base64 of the same bytes),
// split after 76 characters by CR LF.
TEST(Sistema, BitmapParaBase64) {
  TBitmap b(2, 2);
  b.Pixel(0, 0) = {50, 205, 89};
  b.Pixel(1, 0) = {65, 190, 100};
  b.Pixel(0, 1) = {110, 145, 100};
  b.Pixel(1, 1) = {125, 130, 100};
  EXPECT_EQ(b.SaveToBMP().size(), 70u);
  EXPECT_EQ(BitmapParaBase64(b),
            "Qk1GAAAAAAAAADYAAAAoAAAAAgAAAAIAAAABABgAAAAAABAAAAAAAAAAAAAAAAAAAAAAAAAAZJFu\r\n"
            "ZIJ9AABZzTJkvkEAAA==");
  EXPECT_EQ(CodificaBase64(""), "");
  EXPECT_EQ(CodificaBase64("a"), "YQ==");
  EXPECT_EQ(CodificaBase64("ab"), "YWI=");
  EXPECT_EQ(CodificaBase64(std::string(57, 'x')).size(), 76u) << "a full line has no break after it";
}
