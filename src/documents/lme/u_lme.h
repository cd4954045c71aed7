// The rules of the LME (the request of high-cost medicines) that hold no screen:
// the validity's end date, the marks the official form prints from the request's
// data and the monthly quantities' text.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/datetime.h"

namespace vel::lme {

// The five medicine rows of the official form.
inline constexpr int kLinhasFormulario = 5;
inline constexpr const char* kMensagemSextoMedicamento =
    "O formulário da LME tem lugar para cinco medicamentos: para outros, faça uma nova solicitação.";

// The end of the treatment: 180 days after the start for a six-month validity
// ("6"), 90 for any other.
TDateTime FimVigencia(TDateTime Inicio, std::string_view Vigencia);

// Field 12: earlier or current treatments reported or not.
struct TMarcasTratamento {
  std::string Sim, Nao;
};
TMarcasTratamento MarcaTratamentos(std::string_view Tratamentos);

// Field 13: "Paciente Incapaz" ticked stores FLG_CAPAZ "S": the patient is
// incapable, so the form answers "Sim".
std::string MarcaCapacidade(std::string_view FlgCapaz);

// Fields 16 and 21: the national health card first, then the CPF.
struct TMarcaDocumento {
  std::string Marcas, Numero;
};
TMarcaDocumento MarcaDocumento(std::string_view Cns, std::string_view Cpf);

// Field 19: the six boxes, unmarked, and which of them the patient's race code marks
// (empty, 0, 6 or 9: "Sem informação"; 3 Amarela, 4 Parda); -1 when none is marked.
inline constexpr const char* kCaixasRaca[] = {
    "Branca", "Preta", "Parda", "Amarela", "Indígena. Informar Etnia:", "Sem informação"};
int CaixaRaca(std::string_view CdRaca);
// The box's text, "[x ] ..." when marked, "[  ] ..." otherwise.
std::string CaixaTexto(int Caixa, bool Marcada);

// A monthly quantity as the form prints it: "#,0.####" in the process's format;
// blank when there is none.
std::string Quantidade(double Valor);

}  // namespace vel::lme
