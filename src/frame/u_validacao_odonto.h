// The dental rules of a procedure (its PREG_ODONTO row) against the place a row
// names, and a code's sex rule against the patient's sex: the cores of TdmVel's
// Validar_Proc_* and Validar_Sexo_*, which show the refusal these return.
#pragma once

#include <optional>
#include <string>

namespace vel {

// The flags of a procedure's PREG_ODONTO row ('S' set).
struct TRegraOdonto {
  bool Permanente = false, Deciduo = false, Sextante = false, Arcada = false, Boca = false;
};

// The place a procedure row refers to; a tooth by its dentition.
enum class TLugarOdonto { Permanente, Deciduo, Sextante, Arcada, Boca };

struct TRecusaOdonto {
  std::string Mensagem;
  int Tipo = 2;  // Mensagem's kind: 2 information, 0 alert
};

// Whether a tooth code is deciduous: its first digit 5 or above.
bool DenteDeciduo(const std::string& Dente);
// The refusal of a procedure with that rule (none: no PREG_ODONTO row) for the
// place; nothing when it is accepted.
std::optional<TRecusaOdonto> RecusaOdonto(const std::optional<TRegraOdonto>& Regra, TLugarOdonto Lugar);
// A code's rule ('A' and '-' everybody, 'F' or 'M' that sex; blank, a code with no
// rule of its own, both) accepts the sex; a code the table lacks (nullopt) nobody.
bool SexoAceito(const std::optional<std::string>& Regra, const std::string& Sexo);

}  // namespace vel
