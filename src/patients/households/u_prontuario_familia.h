// The built-in "PRONTUÁRIO DA FAMÍLIA" template: the household (pipeline "Familia")
// with its identification, its members (pipeline "Membros", one line each), the
// dwelling and sanitation conditions and the risk classification. Printed by the
// family maintenance screen and the household sheet, both with origin
// "PRONT_FAMILIA" for stored layouts.
#pragma once

#include <string>

namespace vel {

std::string TemplateProntuarioFamilia();

}  // namespace vel
