// The specialty that goes with a professional typed into a record, as the screens
// of the clinical subsystems take it on leaving a professional-code field.
#pragma once

#include <functional>
#include <string>

#include "platform/core/variant.h"

namespace vel {

class TClientDataSet;
class TField;
class TUniClientDataSet;

enum class TEscolhaEspecialidade { Nenhuma, Unica, Escolhida, Cancelada };

// Reads the professional's postings at the unit into Lista and then: one posting
// puts its CD_ESPEC into the field at once; several go to Escolher (the specialty
// picker, which returns true when it closed with OK, with Lista on the chosen row);
// none puts back Anterior, the specialty the record had before the professional
// was typed. The field's dataset must be in edit or insert state.
TEscolhaEspecialidade EspecialidadeDoProfissional(TUniClientDataSet& cdsGet_Data, TClientDataSet& Lista, int Unidade,
                                                  const std::string& Medico, TField& Especialidade, const Variant& Anterior,
                                                  const std::function<bool(TClientDataSet& Lista)>& Escolher);

}  // namespace vel
