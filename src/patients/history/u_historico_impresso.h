// The patient's printed record pages that the clinical records' history module
// makes: the registration sheet ("dmiHistorico_Ficha") and the attendance history
// ("dmiHistorico", by specialty, the last Primeiras attendances when above 0), as a
// PDF of the session's cache, under "Aguarde... Gerando arquivo!".
#pragma once

#include <cstdint>
#include <string>

namespace vel {

struct THistoricoImpresso {
  bool Disponivel = false;  // the module is in this version
  std::string Url;          // the PDF's address ("" when nothing was printed)
};
THistoricoImpresso ImprimeHistoricoPaciente(const char* Modulo, int64_t Paciente, const std::string& Especialidade,
                                            int Primeiras = 0);
// What a page says while the module is not in this version.
inline constexpr const char* kHistoricoIndisponivel = "O histórico impresso ainda não está disponível nesta versão.";

}  // namespace vel
