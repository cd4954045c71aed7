// The orientation rules that hold no screen: a model's tags replaced by the data of
// the encounter, and the size an orientation's text may have.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/datetime.h"

namespace vel {
class TDataSet;
}

namespace vel::orientacao {

// The characters DE_TEXTO of an orientation holds.
inline constexpr size_t kTamanhoTexto = 1024;

// What the tags are replaced by, as texts ("dd/mm/yyyy", "HH:MM").
struct TDadosTags {
  std::string Data, Hora, Paciente, Sexo, Cns, Cpf, Unidade, Abertura, Conclusao, Agora, Hoje;
};

// Each tag wherever it occurs, case-sensitive, in the order [DATA], [HORA],
// [PACIENTE], [SEXO], [CNS], [CPF], [UNIDADE], [ABERTURA], [CONCLUSAO], [AGORA],
// [HOJE]: a value holding a later tag has it replaced too.
std::string AplicaTags(std::string Texto, const TDadosTags& Dados);

// The data of the sheet (the consultation's cdsPos), the unit's name and the
// platform's clock. Columns the sheet lacks give empty texts.
TDadosTags DadosDaFicha(TDataSet& Ficha, const std::string& Unidade, TDateTime Agora);

// The message for a text longer than an orientation takes; empty when it fits.
std::string TextoLongo(std::string_view Texto);

}  // namespace vel::orientacao
