/*
 * Keeps layout texts as files, one per name, with a generation per name in memory. A reader takes
 * Geracao, reads the database and passes that number to Grava, which refuses the text if Invalida
 * ran in between. Both hold mu_, so no removal falls between the check and the write.
 */
#include "reports/framework/u_cache_layout.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/core/files.h"
#include "platform/ui/application.h"
#include "platform/ui/session.h"

namespace vel {

namespace fs = std::filesystem;

TCacheLayout& TCacheLayout::DaPasta(const std::string& pasta) {
  static std::mutex mu;
  static std::map<std::string, std::unique_ptr<TCacheLayout>> caches;
  std::string chave = fs::absolute(pasta).lexically_normal().string();
  std::lock_guard lock(mu);
  // One object per normalised folder, so that its users share the same generations.
  auto& c = caches[chave];
  if (!c) c = std::make_unique<TCacheLayout>(chave);
  return *c;
}

TCacheLayout& TCacheLayout::DaSessao() {
  return DaPasta((fs::path(Session::Current().Application().TempFolder) / "layouts").string());
}

TCacheLayout::TCacheLayout(std::string pasta) : pasta_(std::move(pasta)) {}

// Other bytes become % and two hex digits, "%" too, so different names give different files: "A B"
// is "A%20B.lay".
std::string TCacheLayout::Arquivo(std::string_view nome) const {
  static const char* hex = "0123456789ABCDEF";
  std::string f;
  for (unsigned char ch : nome) {
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-') {
      f += static_cast<char>(ch);
    } else {
      f += '%';
      f += hex[ch >> 4];
      f += hex[ch & 15];
    }
  }
  return (fs::path(pasta_) / (f + ".lay")).string();
}

std::optional<std::string> TCacheLayout::Le(std::string_view nome) const {
  std::ifstream in(Arquivo(nome), std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

uint64_t TCacheLayout::Geracao(std::string_view nome) const {
  std::lock_guard lock(mu_);
  auto it = geracoes_.find(nome);
  return it == geracoes_.end() ? 0 : it->second;
}

bool TCacheLayout::Grava(std::string_view nome, std::string_view texto, uint64_t geracao) {
  std::lock_guard lock(mu_);
  auto it = geracoes_.find(nome);
  // A name never invalidated counts as 0, as in Geracao.
  if ((it == geracoes_.end() ? 0 : it->second) != geracao) return false;
  std::error_code ec;
  fs::create_directories(pasta_, ec);
  try {
    WriteFileAtomically(Arquivo(nome), texto);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void TCacheLayout::Invalida(std::string_view nome) {
  std::lock_guard lock(mu_);
  // The counter is shared by all names and only grows, so an older number never matches again.
  geracoes_[std::string(nome)] = ++proxima_;
  std::error_code ec;
  fs::remove(Arquivo(nome), ec);
}

}  // namespace vel
