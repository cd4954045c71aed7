/*
 * Reads facts about the process and host, packs files into a zip through libarchive, and turns
 * bitmaps into Base64 or another size. The routines share no state and can be called in any order.
 * The host queries report failure through their return value, while packing and resizing throw.
 * The zip code holds its library objects in owning pointers, so that an exception at any step
 * releases them.
 */
#include "data/u_sistema.h"

#include <archive.h>
#include <archive_entry.h>
#include <arpa/inet.h>
#include <netdb.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/core/errors.h"
#include "platform/core/files.h"

#ifndef VEL_VERSAO
#define VEL_VERSAO ""
#endif

namespace vel {

std::string VersaoModulo(std::string_view texto) {
  std::string v = VEL_VERSAO;
  std::string label(texto);
  bool vazio = label.find_first_not_of(" \t\r\n") == std::string::npos;
  if (vazio) return v;
  return v.empty() ? label : label + " (" + v + ")";
}

std::string VersaoAplicacao() { return VEL_VERSAO; }

std::string NomeUsuarioWindows() {
  char buf[1024];
  passwd pw;
  passwd* r = nullptr;
  // Uses the effective user id, the one the process acts under. A missing entry is reported
  // through r staying null, with a return value of 0, so both are tested.
  if (getpwuid_r(geteuid(), &pw, buf, sizeof buf, &r) != 0 || !r || !r->pw_name) return "Unknown";
  std::string nome = r->pw_name;
  // Room for 20 characters with the terminator, as the suite's other modules report it.
  return nome.empty() || nome.size() > 19 ? "Unknown" : nome;
}

std::string NomeComputador() {
  char buf[256] = {};
  // One byte less than the zero-filled buffer is offered, because gethostname need not terminate a
  // name it cuts short.
  if (gethostname(buf, sizeof buf - 1) != 0) return {};
  std::string nome = buf;
  return nome.substr(0, 16);
}

std::string EnderecoIP() {
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) != 0) return {};
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* res = nullptr;
  if (getaddrinfo(host, nullptr, &hints, &res) != 0 || !res) return {};
  // Frees the whole address list on leaving, even if building the string throws.
  std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> guard(res, freeaddrinfo);
  std::string ultimo;
  for (addrinfo* p = res; p; p = p->ai_next) {
    char txt[INET_ADDRSTRLEN];
    auto* sa = reinterpret_cast<sockaddr_in*>(p->ai_addr);
    // Overwritten on each pass, which is why the last address wins.
    if (inet_ntop(AF_INET, &sa->sin_addr, txt, sizeof txt)) ultimo = txt;
  }
  return ultimo;
}

namespace {

struct ArchiveFree {
  // Also closes an archive still open, so it serves the failure paths too.
  void operator()(archive* a) const { archive_write_free(a); }
};
struct EntryFree {
  void operator()(archive_entry* e) const { archive_entry_free(e); }
};

[[noreturn]] void FalhaZip(archive* a, const std::string& destino) {
  std::string msg = "Não foi possível criar o arquivo " + destino;
  // Reads the library's message while the archive still exists. The pointer is null when creating
  // the archive itself failed.
  if (a && archive_error_string(a)) msg += ": " + std::string(archive_error_string(a));
  throw Exception(msg);
}

}  // namespace

void CompactaArquivosZip(const std::vector<std::string>& arquivos, const std::string& destino) {
  namespace fs = std::filesystem;
  // All names are checked before any writing begins, so a missing file is found without packing
  // the ones before it.
  for (const std::string& f : arquivos)
    if (!fs::is_regular_file(f)) throw Exception("Arquivo não encontrado: " + f);

  // Written beside the destination and renamed over it at the end.
  WriteFileAtomically(destino, [&](const std::string& temp) {
    std::unique_ptr<archive, ArchiveFree> a(archive_write_new());
    // The option setting tolerates a warning, which libarchive ranks just below OK; the other
    // steps must return OK.
    if (!a || archive_write_set_format_zip(a.get()) != ARCHIVE_OK ||
        archive_write_zip_set_compression_deflate(a.get()) != ARCHIVE_OK ||
        archive_write_set_options(a.get(), "zip:hdrcharset=UTF-8") < ARCHIVE_WARN ||
        archive_write_open_filename(a.get(), temp.c_str()) != ARCHIVE_OK)
      FalhaZip(a.get(), destino);
    for (const std::string& f : arquivos) {
      std::ifstream in(f, std::ios::binary);
      if (!in) throw Exception("Não foi possível ler o arquivo " + f);
      struct stat st {};
      ::stat(f.c_str(), &st);
      std::unique_ptr<archive_entry, EntryFree> e(archive_entry_new());
      // Only the last path component is stored: files of the same name from different folders give
      // entries with equal names.
      archive_entry_set_pathname_utf8(e.get(), fs::path(f).filename().string().c_str());
      // Size and type must be set before the header is written, as the header goes out ahead of
      // the data.
      archive_entry_set_size(e.get(), static_cast<la_int64_t>(fs::file_size(f)));
      archive_entry_set_filetype(e.get(), AE_IFREG);
      archive_entry_set_perm(e.get(), 0644);
      archive_entry_set_mtime(e.get(), st.st_mtime, 0);
      if (archive_write_header(a.get(), e.get()) != ARCHIVE_OK) FalhaZip(a.get(), destino);
      char buf[65536];
      while (in) {
        in.read(buf, sizeof buf);
        // The last read usually fails for lack of bytes yet still delivers some, so the count is
        // used and not the stream's state.
        std::streamsize n = in.gcount();
        if (n > 0 && archive_write_data(a.get(), buf, static_cast<size_t>(n)) < 0) FalhaZip(a.get(), destino);
      }
    }
    // Closed explicitly because the zip's directory is written here and can fail; the deleter
    // would ignore that result.
    if (archive_write_close(a.get()) != ARCHIVE_OK) FalhaZip(a.get(), destino);
  });
}

std::string CodificaBase64(std::string_view bytes) {
  static const char kAlfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string r;
  int coluna = 0;
  auto put = [&](char c) {
    // Breaks before the 77th character, not after the 76th, so the text never ends in a line
    // break. 57 input bytes give exactly one full line.
    if (coluna == 76) {
      r += "\r\n";
      coluna = 0;
    }
    r += c;
    ++coluna;
  };
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // Three bytes form 24 bits, cut into four groups of six: "Man" is 0x4D616E, giving 19, 22, 5,
    // 46, hence "TWFu".
    uint32_t v = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8) | uint8_t(bytes[i + 2]);
    put(kAlfabeto[v >> 18]);
    put(kAlfabeto[(v >> 12) & 63]);
    put(kAlfabeto[(v >> 6) & 63]);
    put(kAlfabeto[v & 63]);
  }
  size_t resto = bytes.size() - i;
  // The missing bytes count as zero bits and the padding fills the group: "M" gives "TQ==", "Ma"
  // gives "TWE=".
  if (resto > 0) {
    uint32_t v = uint8_t(bytes[i]) << 16;
    if (resto == 2) v |= uint8_t(bytes[i + 1]) << 8;
    put(kAlfabeto[v >> 18]);
    put(kAlfabeto[(v >> 12) & 63]);
    put(resto == 2 ? kAlfabeto[(v >> 6) & 63] : '=');
    put('=');
  }
  return r;
}

std::string BitmapParaBase64(const TBitmap& bitmap) { return CodificaBase64(bitmap.SaveToBMP()); }

void RedimensionaBitmap(const TBitmap& origem, TBitmap& destino, int largura, int altura) {
  if (largura <= 0 || altura <= 0) throw Exception("Tamanho de imagem inválido");
  // Built apart from destino, since origem may be the same object and is read until the end.
  TBitmap r(largura, altura);
  const int W = origem.Width(), H = origem.Height();
  if (W > 0 && H > 0) {
    const double caixaY = static_cast<double>(H) / altura, caixaX = static_cast<double>(W) / largura;
    // Ends rounded half to even (the default rounding mode); both ends included.
    auto arredonda = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    double y0 = 0;
    for (int i = 0; i < altura; ++i) {
      // Held at the last row so that the inclusive end stays inside the image.
      double y1 = std::min(y0 + caixaY, static_cast<double>(H - 1));
      double x0 = 0;
      for (int j = 0; j < largura; ++j) {
        // Neighbouring boxes share their edge pixel: 4 columns reduced to 2 average columns 0 to 2
        // and then 2 to 3.
        double x1 = std::min(x0 + caixaX, static_cast<double>(W - 1));
        long sr = 0, sg = 0, sb = 0, n = 0;
        for (int y = arredonda(y0); y <= arredonda(y1); ++y)
          for (int x = arredonda(x0); x <= arredonda(x1); ++x) {
            const TRGB& p = origem.Pixel(x, y);
            sr += p.R;
            sg += p.G;
            sb += p.B;
            ++n;
          }
        if (n > 0) {
          auto media = [&](long s) { return static_cast<uint8_t>(std::nearbyint(static_cast<double>(s) / n)); };
          r.Pixel(j, i) = TRGB{media(sr), media(sg), media(sb)};
        }
        x0 = x1;
      }
      y0 = y1;
    }
  }
  // A source without pixels skips the averaging and still gives a bitmap of the requested size.
  destino = std::move(r);
}

}  // namespace vel
