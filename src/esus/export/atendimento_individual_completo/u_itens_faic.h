// The medicines and the external referrals of a complete individual attendance:
// the code lists they are read with (routes of administration, the occupations
// that may give an ICD-10 hypothesis, the CIAP-2 codes a referral may carry, the
// specialty by occupation) and one item of each written into the attendance.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "esus/export/u_atendimento_esus.h"

namespace vel::esus {

// The 28 routes, each at its code's position.
std::span<const std::string_view> ViasAdministracaoESUS();
// The CBOs whose professionals may give an ICD-10 hypothesis, joined by "-".
std::string_view ListaCboCidESUS();
// The 686 CIAP-2 codes a referral may carry, joined by "-" ("A01-A02-...-Z29").
const std::string& ListaCiapESUS();

// The route's code: the whole text in capitals, accented letters too, looked up in
// the list; 3 ("OUTROS") when it is not there.
int64_t RetornaViaAdministracao(std::string_view texto);
// The e-SUS specialty of an occupation (the trimmed text as a whole number, 0 when
// it is not one); 0 for an occupation outside the table.
int64_t RetornaEspecialidadeCBO(std::string_view cbo);
// Searches of the text inside the joined list: an empty text is never found.
bool CBOPermiteCID(std::string_view cbo);
bool CIAPValido(std::string_view ciap);

// One prescription item (a row of TReceita kind 17) as a "medicamentos" item of the
// attendance; ficha is the sheet's row (its DATA_ESUS). Throws EConvertError, with
// nothing added, for a DOSE, QTD, PERIODO or TRATAMENTO that is not a whole number.
void MedicamentoFAIC(TNoESUS atendimento, const TLinhaAtendimentoESUS& item, const TLinhaAtendimentoESUS& ficha);

// One referral (a row of TEncaminhamento kind 30) as an "encaminhamentos" item:
// its specialty, one hypothesis (its ICD-10 code when the sheet's professional may
// give one, else the sheet's first or second CIAP-2 code of the list, else "A01")
// and its risk. Throws for a specialty or risk code that is not a whole number.
void EncaminhamentoFAIC(TNoESUS atendimento, const TLinhaAtendimentoESUS& guia, const TLinhaAtendimentoESUS& ficha);

}  // namespace vel::esus
