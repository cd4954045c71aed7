// The e-SUS sheet kinds (TIPOFICHA.FLG_FICHA_ESUS): the title of each kind and the
// occupations (CBO) allowed to fill it, as the sheet register's save checks them.
#pragma once

#include <string>

namespace vel {

// The kind's title; empty for a kind without one ("AIS", "AIT", any other code).
// Codes are compared as they stand (case-sensitive).
void Titulo_Ficha_ESUS(const std::string& Tipo, std::string& Titulo);
std::string Titulo_Ficha_ESUS(const std::string& Tipo);

// True when the CBO may fill the kind: a kind without a list allows every CBO; a
// kind with one needs one of its whole six-character codes (a piece of a code, an
// empty or a longer text is refused). Letters in a code compare without case.
bool CBO_Compativel_Ficha_ESUS(const std::string& Cbo, const std::string& Tipo);

}  // namespace vel
