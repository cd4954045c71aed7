// What boarding booked patients, a trip's companions and its billing compute apart
// from their controls: the list of bookings still to board with its filters bound,
// the seats check, a person's age in years of 365.25 days, the billing factor and
// the quantity a distance gives, and the procedure codes of a billing edit.
#pragma once

#include <string>
#include <vector>

#include "platform/core/datetime.h"
#include "platform/core/variant.h"
#include "registers/f_cadastro.h"

namespace vel {

// The boarding dialog's filters as typed (dates 0: empty; times "hh:mm" or blank).
struct TFiltroEmbarque {
  TDateTime De = 0, Ate = 0;
  std::string HoraDe{}, HoraAte{}, Unidade{}, Municipio{}, Destino{};
};

// The bookings no passenger row refers to, by appointment date; false with the
// message when the period is incomplete or a time is wrong.
bool PesquisaEmbarque(const TFiltroEmbarque& Filtro, TComandoCadastro& Comando, std::string& Erro);

// True when the people ticked do not fit the seats left (Vagas 0: no limit).
inline bool VagasInsuficientes(int Vagas, int Selecionados) { return Vagas > 0 && Selecionados > Vagas; }

// Whole years from the birth date to the day, counted in years of 365.25 days.
int IdadeViagem(TDateTime Nascimento, TDateTime Dia);

// "Fator/Km": kilometres per unit; empty, no whole number or below 1 count as 50.
int FatorFaturamento(const std::string& Texto);
// The quantity of a passenger's distance: 1 at 0 km, else the units of Fator started.
int QuantidadeFaturamento(const Variant& KmOrigem, int Fator);
// The codes of a procedure edit, split at commas and blanks.
std::vector<std::string> CodigosProcedimento(const std::string& Texto);
// A companion is billed from 18 to 80 years old; one known by name only has no age.
bool AcompanhanteFaturado(const Variant& Idade);

}  // namespace vel
