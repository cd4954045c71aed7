// What the individual registration export turns a patient's columns into: the
// record's UUIDs, the age that keeps a patient out, the code tables of the layout
// and the flag lists. The letter of each box column is the registration sheet's
// convention (cadastro_individual::Convencoes), never restated here.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/datetime.h"

namespace vel::esus {

// NMATRICULA in at least 8 digits, "-FDCI-", ENVIO in at least 4, "-0000-000000000000".
std::string UuidRegistroCI(int64_t matricula, int64_t envio);
// The first send's UUID: "-FDCI-0000-0000-000000000000".
std::string UuidOriginadoraCI(int64_t matricula);

// A whole number in the text (trimmed); nothing for a blank or any other text.
std::optional<int64_t> NumeroCI(std::string_view texto);

// Whole years between today's date and the birth date (in either order).
int IdadeCI(TDateTime nascimento, TDateTime hoje);
inline constexpr int kIdadeMaximaCI = 130;  // older: not exported

// The layout's code tables over the sheet's answer texts (trimmed, exact).
enum class TTabelaCI { Peso, OrientacaoSexual, Parentesco, MercadoTrabalho, IdentidadeGenero, QuemCuida };
std::optional<int64_t> CodigoCI(TTabelaCI tabela, std::string_view texto);
// "statusDesejaInformarIdentidadeGenero": any answer but none and "Não quis informar".
bool DesejaInformarGeneroCI(std::string_view texto);

// "M" 0, "F" 1, anything else 4 (trimmed).
int64_t SexoCI(std::string_view sexo);
// Blank 6; 1 to 4 as they are; 5 with a blank ethnicity 6, else 5; another number 6;
// not a number: nothing.
std::optional<int64_t> RacaCI(std::string_view raca, std::string_view etnia);
// ESUS_SITUACAO "M" 136 (moved), "O" 135 (died), else 0 (not written).
int64_t MotivoSaidaCI(std::string_view situacao);

// A box column's stored text read by its convention: 'T' or 'S', trimmed, exact.
bool MarcadoCI(std::string_view coluna, std::string_view valor);

// A patient's column as stored (empty for null).
using TColunaCI = std::function<std::string(std::string_view coluna)>;
// The items of "doencaCardiaca", "doencaRespiratoria" or "doencaRins" in writing
// order; none unless the list's own box (CARDIACO, FLG_DPOC, HEMODIALISE) is ticked.
std::vector<int64_t> DoencasCI(std::string_view lista, const TColunaCI& coluna);
// The items of "deficienciasCidadao" in writing order.
std::vector<int64_t> DeficienciasCI(const TColunaCI& coluna);

}  // namespace vel::esus
