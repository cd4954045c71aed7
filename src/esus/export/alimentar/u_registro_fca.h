// The food-consumption marker record ("fichaConsumoAlimentar") of the e-SUS APS
// layout: its complex types (the record and the three age bands' questions), their
// elements and value lists, as rows of the dadotransporte_FCA unit.
#pragma once

#include <span>

#include "esus/export/u_xml_esus.h"

namespace vel::esus {

std::span<const TElementoESUS> DeclaracaoConsumoAlimentar();

}  // namespace vel::esus
