// One generated year of a municipality, for the benchmarks of the care reports:
// 60,000 patients (names, sexes, birth dates from 1930 to 2025, flags, territory, districts; one in
// 400 shares its phonetic name with another, half of those with the same birth
// date), 300,000 encounter sheets of 2025 at the two demo units (two in three with a
// reason of encounter, three in four with a health plan, a third individual
// attendances, one in forty flagged pregnant, 80,000 with a blood pressure, one in
// five weighed and measured, one in ten with an e-SUS complement), 100,000 production
// rows, 30,000 other attendances, 100,000 vaccinations of the control and 15,000 of the
// e-SUS sheets, 20,000 households, 12,500 prescriptions with March's 40,000 administrations, 30,000 referral
// guides with their services and appointments, and March's
// 1,240 vacancies at both units, on the demo seed. Made once per program; the
// indexes' statistics as a database in use has them.
#pragma once

#include <string>

#include "support/numeros.h"
#include "support/pequeno.h"
#include "support/test_databases.h"

namespace vel::bench {

// A hundredth of each in the small run (support/pequeno.h).
inline const int kPacientesAno = Tamanho(60000), kFichasAno = Tamanho(300000), kProducaoAno = Tamanho(100000),
                 kSadtAno = Tamanho(30000), kVacinasAno = Tamanho(100000), kGuiasAno = Tamanho(30000),
                 kPrescricoesAno = Tamanho(12500), kCronogramaAno = Tamanho(40000), kDomiciliosAno = Tamanho(20000);

// The numbers 0 to 999,999 as X.I, for the statements that add rows to the year.
inline const std::string kNumerosAno = "(SELECT A.N * 1000 + B.N AS I FROM " + Milhao() + ") X";

// New databases holding the year (a minute or so to make).
test::Databases AnoMunicipio();

}  // namespace vel::bench
