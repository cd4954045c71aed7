// The server log: internal and database texts that the user does not see. One line
// per entry, "yyyy-mm-dd hh:nn:ss.zzz texto" (line breaks of the text written as
// "\n"), appended by every session; thread-safe.
#pragma once

#include <string>
#include <string_view>

namespace vel {

// The file to append to; empty (the default) writes to stderr. Set at start.
void DefineArquivoLogServidor(const std::string& caminho);
void LogServidor(std::string_view texto);

}  // namespace vel
