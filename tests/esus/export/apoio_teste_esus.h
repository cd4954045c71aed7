// What the e-SUS export tests share: the structure check of a written file
// against its unit's declarations, and reading a batch back.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "esus/export/u_xml_esus.h"

namespace vel::esus {

// The [ESUS] settings the tests' files are written with, for its lifetime.
struct ConfiguracaoTesteESUS {
  ConfiguracaoTesteESUS();
  ~ConfiguracaoTesteESUS();
  ConfiguracaoTesteESUS(const ConfiguracaoTesteESUS&) = delete;
  ConfiguracaoTesteESUS& operator=(const ConfiguracaoTesteESUS&) = delete;
};

// What is wrong in the file's tree (empty when nothing): every element and
// attribute declared by its owner's type, once where single, with the text its
// value type writes; the root and its three namespace declarations in order. A
// leading byte-order mark is skipped.
std::vector<std::string> FaltasEstruturaESUS(const TFormatoESUS& formato, const std::string& texto);

// A file as the tests expect it written: the byte-order mark, CR LF line ends, and
// "{v}" replaced by the application's version.
std::string ArquivoTesteESUS(std::string corpo);
// Its head under the tests' settings (declaration, banner, the root with its three
// namespaces, the record's on its path) and its tail (sender and origin with the
// batch suffix, the layout version, the root closed), with "\n" line ends and "{v}".
std::string InicioTesteESUS(std::string_view caminhoRegistro);
std::string FimTesteESUS(std::string_view sufixo, int major, int minor, int revision);

// The zip's entries: name and text.
std::vector<std::pair<std::string, std::string>> Entradas(const std::string& bytes);
std::string LeArquivo(const std::filesystem::path& p);

}  // namespace vel::esus
