// A typed text code held to the length of the text column it is compared with: a
// longer one stops the statement with the engine's "string right truncation", and
// no row can hold it, so a screen refuses it as it refuses a code nobody has.
#pragma once

#include <cstddef>
#include <string_view>

namespace vel {

// Whether the text, trimmed, fits a text column of `tamanho` characters.
bool TextoNaColuna(std::string_view texto, size_t tamanho);

// The declared length of a CHAR or VARCHAR column of the main database, read from
// its catalogue once per process; 0 for a column of another type or a name the
// catalogue lacks (an expression).
size_t TamanhoColunaTexto(std::string_view Tabela, std::string_view Coluna);

}  // namespace vel
