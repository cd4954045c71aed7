// What the value fixers make of a typed text, apart from the fields they write:
// telephone numbers, diagnosis codes, zero-padded codes, upper case, yes/no
// letters and the body-mass index. An empty optional means "clear the field".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vel {

// The empty mask clears; 8 to 11 digits become "(AA) BBBB-CCCC" and its kin (area
// code 00 when missing); any other count keeps the text as typed.
std::optional<std::string> CorrigeTelefoneTexto(std::string_view texto);
// "a09" -> "A09."; "j450" -> "J45.0"; anything else as typed, in upper case.
std::optional<std::string> CorrigeCIDTexto(std::string_view texto);
// A whole number padded with zeros to `digitos` ("7" -> "007"); not a number clears.
std::optional<std::string> CorrigeZerosTexto(std::string_view texto, int digitos);
// Upper case, not trimmed; blank clears.
std::optional<std::string> MaiusculoTexto(std::string_view texto);

enum class TRespostaSN { Limpa, Aceita, Recusa };
// S, N or SN (any case) are accepted; blank clears; anything else is refused.
TRespostaSN VerificaSNTexto(std::string_view texto);

// The index of a weight (kg) and a height, as "0.00" in the process's format (the
// decimal comma); a height written without a decimal comma is in centimetres.
// Empty texts count as 0. An empty result: weight or height not above 0 (the
// index is cleared); none: a text that is not a number (nothing changes).
std::optional<std::string> CalculaIMCTexto(std::string_view peso, std::string_view altura);
// The class of an index: "ABAIXO DO PESO" below 18.5 ... "OBESIDADE III" from 40.
std::string ClassificaIMC(double imc);

}  // namespace vel
