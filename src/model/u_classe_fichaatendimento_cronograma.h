// TFichaatendimento_cronograma: the administration schedule of the prescriptions of an
// encounter sheet (table FICHAATENDIMENTO_CRONOGRAMA; provider key ID_CRONOGRAMA, DATA,
// HORA, ID_PRESCRICAO). FLG_OK null pending, 'S' administered, 'X' suspended; a row with
// FLG_CONDICIONAL 'S' has no planned moment (DATA_PREV and HORA_PREV null).
//
// Variants (a sheet is [CD_UNIDADE, NFICHA] on the prescription, a unit's day is
// [CD_UNIDADE, DATA]):
//   0 every row   1 empty structure   2 one prescription [ID_PRESCRICAO]
//   3 a sheet's history: a heading per group, then its rows   4, 9 a sheet, by moment
//   5 one row [ID_PRESCRICAO, DATA, HORA, ID_CRONOGRAMA]   6 a unit's day as a history
//   7 a unit's day for the monitor, no conditional rows (10 medicines, 11 services)
//   8 a unit's day of medicines with their dispensing   12 a sheet, plain
//   13 a unit's day of medicines with the hospitalisation schedule's
//   14 the administered rows of a patient [NMATRICULA]
//   15 medicines of every unit in a period [DATA1, DATA2, IGNORAR] (16 with [CD_UNIDADE])
//   17 a sheet's medicines, 18 its services   19 every row of a group [ID_PRESCRICAO]
//   20 a unit's day of sheets not discharged   23 a unit's observation day (24 services, 25 medicines)
//   26 a unit's day outside observation, conditional rows too   27 the sheet screen's list
//   30 a sheet's last 27 hours [CD_UNIDADE, NFICHA, MOMENTO]   31 its last week [.., MOMENTO]
//   32, 33 the same for a patient [NMATRICULA, MOMENTO]   34 a patient's 20 newest rows
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TFichaatendimento_cronograma_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TFichaatendimento_cronograma_T TFichaatendimento_cronograma;

// The repeat list's columns (kind 30's) for a sheet [CD_UNIDADE, NFICHA] and a kind of
// prescription [FLG_TIPO], with a condition of the caller's appended (its values bound).
std::string CronogramaRepeticaoFicha(const std::string& Condicao);

// The monitor's day (kinds 7, 10, 11, 26) without its ORDER BY FC.DATA, FC.HORA: the
// monitor orders it in its own dataset (IndexFieldNames "DATA;HORA"), which sorts the
// day's wide rows faster than the engine does.
std::string CronogramaDiaSemOrdem(int TipoSQL);

}  // namespace vel
