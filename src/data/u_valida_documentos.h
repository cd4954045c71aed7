// Check digits of the national numbers of patients and professionals: CNS (health
// card, 15 digits), CPF (taxpayer, 11 digits) and PIS/NIS (11 digits).
#pragma once

#include <string_view>

namespace vel {

// With `mostraMensagem` an invalid number shows "Número cartão SUS inválido.".
bool ValidaCNS(std::string_view numero, bool mostraMensagem);
bool ValidaCPF(std::string_view numero);
// A company number (14 digits) by its two check digits.
bool ValidaCNPJ(std::string_view numero);
// Throws EConvertError when one of the first 11 characters is not a digit.
bool ValidaPIS(std::string_view numero);

}  // namespace vel
