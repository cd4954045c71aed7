// TEx_requisicao: laboratory requisitions (table EX_REQUISICAO, key CD_UNIDADE, the
// performing unit, + NR_REQUI), filled by the suite's laboratory service. A newborn's
// requisition (FLG_RN 'S') reads "RN DE " + the patient's (the mother's) name, with
// the requisition date as birth date. Restricted exams (EXAMES.FLAG_RESTRITO 'S')
// never show in the patient lists; with the municipal setting FLG_SOMENTE_CONFERIDO
// 'S' the lists show only released items (FLG_LIBERADO 'S').
//
// Variants (parameters in brackets; a requisition is [CD_UNIDADE, NR_REQUI]):
//   0, 9 every row   1 empty structure   2 one requisition   3 a referral request's [ID_GUIA_ENCA]
//   4 one requisition for printing   5 a patient's requisition exams, newest first [NMATRICULA]
//   6 a patient's results list with the exams done elsewhere, by state [NMATRICULA]
//   24 the same with the exam's OBSER, newest first
//   7, 8 a unit's requisitions / items of a day [CD_UNIDADE, DT_REQUER]
//   10 of one requesting unit [+ CD_UNIDADE_REQUER]   11 NR_REQUI of a referral request's
//   12 billing lines of the done items by procedure, specialty, service, class and professional
//   13 the same with the item's professional and specialty, the first diagnosis, plan and dose
//   14 the requesting professional (MEDICO_SA ... CD_CBO_SA)
//   15 the list's columns (the caller appends its filter)
//   16 the patient's latest other requisition of the exam or a similar one [NMATRICULA, NR_REQUI, CD_EXAME]
//   17, 19 a unit's items of a day for the analysers (METROLAB; LABMAX with MEDICO) [CD_UNIDADE, DT_REQUER]
//   20 every item of a unit's requisitions of a day, GRUPO the exam [CD_UNIDADE, DT_REQUER]
//   18, 25 procedures and quantities of a requisition's done items
//   21 a hospitalisation's requisitions [ID_INTERNACAO]
//   22, 23 a requisition by number and birth date / CNS [NR_REQUI, VALOR]
//   26 one requisition exam for the results report [CD_UNIDADE, NR_REQUI, CD_EXAME, CD_GRUPOEXA, DT_REQUER]
//   27 billing lines of a hospitalisation's requisitions with the plan's procedure [ID_INTERNACAO]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TEx_requisicao_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TEx_requisicao_T TEx_requisicao;

}  // namespace vel
