// GeraFonetica: the phonetic key of a person's name, stored in CADSOCIAL.NOME_FONETICO
// and computed again for searches. Stored keys of the suite depend on every step:
// change nothing here without re-keying the database.
#pragma once

#include <string>
#include <string_view>

namespace vel {

// `pesquisa` true: the text is a search pattern ("%" wildcards kept) whose last
// letter may be incomplete. The result holds upper-case ASCII letters and "%".
// Never throws: any failure gives an empty key.
std::string GeraFonetica(std::string_view texto, bool pesquisa = false);

}  // namespace vel
