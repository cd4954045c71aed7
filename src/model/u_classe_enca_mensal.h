// The texts the monthly quota and vacancy classes share: each table's rows belong
// to a month given by the texts ANO ("YYYY") and MES ("MM").
#pragma once

#include <string>
#include <string_view>

namespace vel {

// Kinds 0 and 9 the base, 1 empty, 2 one month, 3 one month of one key (Chave,
// "CD_UNIDADE" or ...); any other kind gives no text.
std::string TextoMensal(int TipoSQL, std::string_view Base, std::string_view Alias, std::string_view Chave);
// Kind 1 and 2 of the destination tables (2 is one destination's month); 3 is
// the class's own availability query.
std::string TextoMensalDestino(int TipoSQL, std::string_view Base, std::string_view Disponivel);

}  // namespace vel
