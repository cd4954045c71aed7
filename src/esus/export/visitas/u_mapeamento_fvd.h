// The visit record's rows: a home-visit sheet (its e-SUS complement's answers and
// its triage values) and a territorial visit of the visit register, each turned
// into one visit under the professional's header, in the order the file holds them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "esus/export/u_atendimento_esus.h"

namespace vel::esus {

inline constexpr std::string_view kFichasFVD[] = {"VD"};

// The measurements as written, none outside its range (zero and null included):
// the weight to the nearest whole (half to even), above 1000 grams given in
// kilograms; the height from 25 to 250; the pressures to 999; the temperature to
// 50, one decimal; the glycaemia to 800.
std::optional<double> PesoFVD(double v);
std::optional<double> AlturaFVD(double v);
std::optional<int64_t> PressaoFVD(double v);
std::optional<double> TemperaturaFVD(double v);
std::optional<int64_t> GlicemiaFVD(double v);
// GLICEMIA_TIPO trimmed: "J" 0, "P" 1, "R" 2, anything else 3.
int64_t TipoGlicemiaFVD(std::string_view tipo);

// The reasons of the complement's 'S' flags, in the layout's table order (not the
// codes' order); none for an outcome from 2 on.
std::vector<int64_t> MotivosFVD(const TLeitorAtendimentoESUS& c, int64_t desfecho);
// The territorial visit's: 28, 29 (a home, property '01', only), 34 to 37.
std::vector<int64_t> MotivosFVT(const TLeitorAtendimentoESUS& c, int64_t desfecho);

// Fills "fichaVisitaDomiciliarMaster" under the envelope from a home-visit sheet.
// Throws Exception, leaving the sheet out and writing nothing, for a missing sheet
// or birth date, an hour that does not begin with a number, and an outcome, a
// property or a patient code that is not a whole number.
void PreencheVisitaDomiciliar(TNoESUS envelope, const TLinhaAtendimentoESUS& linha, const TUnidadeAtendimentoESUS& unidade,
                              bool prefereCPF);
// The same from a territorial visit: no citizen and no measurement.
void PreencheVisitaTerritorial(TNoESUS envelope, const TLinhaAtendimentoESUS& linha, const TUnidadeAtendimentoESUS& unidade);

}  // namespace vel::esus
