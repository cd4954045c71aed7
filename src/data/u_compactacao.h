// The 7-Zip helpers: pack a list of files into a flat 7z archive and unpack one.
// Protected archives use the installation's archive password (setting
// [Compactacao] Senha), the same for writing and reading so that archives move
// between installations of the suite.
#pragma once

#include <string>
#include <vector>

#include "platform/archive/sevenzip.h"

namespace vel {

// The archive password; throws when the setting is empty.
std::string SenhaCompactacao();

// True when the archive was written; any error (a missing file, no program) gives false.
bool CompactaArquivos7z(const std::vector<std::string>& Arquivos, const std::string& Arquivo7z, bool Protegido);
// Extracts into Pasta, which must exist and be empty, after the checks of
// archive::Unpack7z (no absolute names, "..", links or oversized contents); false
// on any error (a wrong password, a damaged or refused archive). Erro, when
// given, gets the reason.
bool DescompactaArquivo7z(const std::string& Arquivo7z, const std::string& Pasta, bool Protegido,
                          std::string* Erro = nullptr);

}  // namespace vel
