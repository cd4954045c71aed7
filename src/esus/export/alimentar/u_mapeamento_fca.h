// A food-consumption marker sheet's row turned into the food-consumption record:
// the professional's header, the citizen, and the questions of the child's age band
// with the answer codes, in the order the file holds them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "esus/export/u_atendimento_esus.h"

namespace vel::esus {

inline constexpr std::string_view kFichasFCA[] = {"MCA"};

enum class TFaixaFCA { Menos6, De6a23, Mais2 };

// IDADE_MESES when typed, else the whole months of 30.4375 days between the
// attendance and the birth (0 without either); a negative age is the first band.
int64_t IdadeMesesFCA(const TLeitorAtendimentoESUS& c, TDateTime data, TDateTime nascimento);
TFaixaFCA FaixaFCA(int64_t meses);

// The answer codes of a stored answer: empty when none (null or empty text, not
// trimmed), else the kind's code, "NAO_SABE" for anything it does not know.
std::string RespostaSimNaoFCA(std::string_view v);
std::string RespostaVezesFCA(std::string_view v);
std::string RespostaFormaFCA(std::string_view v);

// "pergunta=resposta" of the band's questions as written (the meals question as
// "pergunta=meal,meal"), in the band's order.
std::vector<std::string> PerguntasFCA(const TLeitorAtendimentoESUS& c, TFaixaFCA faixa);

// Fills "fichaConsumoAlimentar" under the envelope. Throws Exception, leaving the
// sheet out and writing nothing, for a missing sheet or birth date and a place or an
// age that is not a whole number.
void PreencheConsumoAlimentar(TNoESUS envelope, const TLinhaAtendimentoESUS& linha, const TUnidadeAtendimentoESUS& unidade,
                              bool prefereCPF);

}  // namespace vel::esus
