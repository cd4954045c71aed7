// Components built from their form-design text, as custom fields store them:
//
//   object edPeso: TUniDBNumberEdit
//     Left = 120
//     Top = 40
//     Width = 80
//     DataField = 'PESO'
//     DataSource = dsFicha
//     FieldLabel = 'Peso (kg)'
//   end
//
// Strings are quoted ('' inside, #233 for a character code, lines joined by +).
#pragma once

#include <string>

#include "platform/core/component.h"

namespace vel {

// A new control owned by `dono` (its data source is looked up there by name);
// throws EConvertError on a text it cannot read or a class it does not know.
TComponent& TextoParaComponente(const std::string& Texto, TComponent& dono);

}  // namespace vel
