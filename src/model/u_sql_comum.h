// SQL pieces shared by the table classes of patients, encounter sheets and
// production: ages, the specialty gate of the histories, and searches by pattern.
#pragma once

#include <string>
#include <string_view>

namespace vel::sql {

// Whole years from `nascimento` to `data` by the calendar: a birthday not yet
// reached in that year does not count. Null when either is null.
std::string IdadeAnos(std::string_view nascimento, std::string_view data);

// What a consulting specialty (:CD_ESPEC) may see in a patient's histories: the rows
// whose specialty `coluna` ESPECIALIDADES_CONSULTORIO permits to it.
std::string PortaoEspec(std::string_view coluna);
// The same gate, where the code '000' sees every row.
std::string PortaoEspecTodas(std::string_view coluna);

// `coluna LIKE :param` with the pattern's literal head also given as STARTING WITH,
// so that an index on the column serves a pattern that arrives as a parameter.
std::string LikePrefixo(std::string_view coluna, std::string_view param);

// Billing rules of the outpatient production, on the billed procedure code `codigo`
// of unit `unidade`:
//   consolidated (BPA-C): registration '01'; or 'BB', 'CC', 'DD' with no billing
//     rule, with rule '0001' where the unit has none of the qualifications 0403,
//     0404, 0405, or with rule '0004' where it has no qualification 02xx or 03xx;
//   individual (BPA-I): registration '02' or '03'; or 'BB', 'CC', 'DD' with rule
//     '0001' where the unit has 0403, 0404 or 0405, or with rule '0004' where it
//     has a qualification 02xx or 03xx.
// Each is one condition, so a procedure that meets two branches is counted once.
std::string Registro(std::string_view codigo, std::string_view registros);
std::string BpaConsolidado(std::string_view codigo, std::string_view unidade);
std::string BpaIndividual(std::string_view codigo, std::string_view unidade);

}  // namespace vel::sql
