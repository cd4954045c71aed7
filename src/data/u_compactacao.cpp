#include "data/u_compactacao.h"

#include "data/u_log_servidor.h"
#include "platform/core/settings.h"

namespace vel {

std::string SenhaCompactacao() {
  std::string s = Settings::Process().Get("Compactacao", "Senha");
  if (s.empty()) throw Exception("Senha dos arquivos compactados não configurada (seção [Compactacao] das configurações).");
  return s;
}

bool CompactaArquivos7z(const std::vector<std::string>& Arquivos, const std::string& Arquivo7z, bool Protegido) {
  try {
    archive::Pack7z(Arquivos, Arquivo7z, Protegido ? SenhaCompactacao() : std::string());
    return true;
  } catch (const std::exception& e) {
    LogServidor(std::string("Compactação de ") + Arquivo7z + ": " + e.what());
    return false;
  }
}

bool DescompactaArquivo7z(const std::string& Arquivo7z, const std::string& Pasta, bool Protegido, std::string* Erro) {
  try {
    archive::Unpack7z(Arquivo7z, Pasta, Protegido ? SenhaCompactacao() : std::string());
    return true;
  } catch (const std::exception& e) {
    if (Erro) *Erro = e.what();
    LogServidor(std::string("Descompactação de ") + Arquivo7z + ": " + e.what());
    return false;
  }
}

}  // namespace vel
