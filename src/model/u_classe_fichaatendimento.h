// TFichaatendimento: the encounter sheet (table FICHAATENDIMENTO, key CD_UNIDADE +
// NFICHA), its record-level texts, the patient histories and the print records.
//
// Record level (parameters in brackets):
//   0  every sheet with the joined names   1 empty structure
//   2  one sheet [CD_UNIDADE, NFICHA]      3 a patient's sheets, newest first [NMATRICULA]
//   5  a unit's attendances of a day by specialty [CD_UNIDADE, DATA]
//   6  filter clause for a query on alias F [UNIDADE, DATA, CD_MEDICO, TODOS, HORAINI, HORAFIM]
//   7  the highest sheet number of a unit [CD_UNIDADE]
//   8  the sheet search list, the screen appends AND conditions [CD_UNIDADE, 0 every unit]
//   11 a patient's HIPERDIA sheets [NMATRICULA]   12 a patient's last sheet [NMATRICULA]
//   16 the latest earlier triage [NMATRICULA, DATA, CD_UNIDADE, NFICHA: the current sheet]
//   19 a patient's sheets, short [NMATRICULA]
//   21 a sheet of the day or an open observation [CD_UNIDADE, NFICHA, DATA]
//   25 vital-sign history seen from a specialty [NMATRICULA, CD_ESPEC]
//   35 clinical texts of the last concluded consultation seen from a specialty
//      [NMATRICULA, CD_UNIDADE, NFICHA: the current sheet, CD_ESPEC]
//   37 the sheets that continue a sheet [CD_UNIDADE, NFICHA]
//   46 anthropometry history [NMATRICULA]
// Histories of a patient [NMATRICULA; CD_ESPEC where a specialty gate applies]:
//   4, 24, 34, 44  the five latest other sheets (24 same specialty [CD_ESPEC], 34 same
//      professional [CD_MEDICO], 44 both), one row per procedure and diagnosis of them
//      [NMATRICULA, CD_UNIDADE, NFICHA: the current sheet]; 10 the same columns, no row
//   14, 27, 22, 28, 45  attendances from sheets (FA), other attendances (OUTRO, SADT for
//      22), production without a sheet (PROD) and hospitalisations (INTER)
//   17, 32 absences (33 in CD_ESPEC)  99, 101 concluded attendances with their clinical data
//      (101 the first [PRIMEIRAS])
//   15, 23 procedures across sources   13 sheets with prescriptions
// Print records: 18 one sheet [CD_UNIDADE, NFICHA]; 102 a patient's sheets before a
//   date [NMATRICULA, DATA]; 26 a patient's sheets in a unit between two dates
//   [CD_UNIDADE, NMATRICULA, DATA1, DATA2]; 9 concluded consultations [NMATRICULA,
//   CD_ESPEC]; 20 one sheet with its procedures [CD_UNIDADE, NFICHA]; 29 a patient's
//   sheets with their authorisation data [NMATRICULA]; 47 the patient record
//   [NMATRICULA]; 48, 30 procedure codes for health-plan billing [CD_UNIDADE, NFICHA].
// Ages are whole years by the calendar.
//
// Column names repeated in one result (the data layer suffixes later copies with _1,
// _2 in select-list order):
//   18, 102  FE.* after F.*: CD_UNIDADE_1, NFICHA_1; FO.* (18, 102 only):
//            CD_UNIDADE_2, NFICHA_2; PNG.*: CD_GESTACAO_1 (the pregnancy's key),
//            NMATRICULA_1
//   26, 9    FE.*: CD_UNIDADE_1, NFICHA_1; PNG.*: CD_GESTACAO_1, NMATRICULA_1
//   101      the leading TIPO, CD_UNIDADE, NFICHA, DATA, HORA, then F.*: CD_UNIDADE_1,
//            NFICHA_1, DATA_1, HORA_1
//   47       the leading DATA and NFICHA, then F.* at the end: DATA_1, NFICHA_1
//   48       I.* carries the row's ID_PROCED, so the plan table's ID_PROCED comes as
//            ID_PROCED_1
//   30       I.ID_PROCED stays ID_PROCED; the mapping's own ID_PROCED is named
//            ID_PROCED_AMB so that ID_PROCED_1 to ID_PROCED_3 are the three candidates
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TFichaatendimento_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TFichaatendimento_T TFichaatendimento;

}  // namespace vel
