// The collective activity record ("fichaAtividadeColetiva") of the e-SUS APS
// layout: its complex types and their elements, as rows of the dadotransporte_FAC
// unit (which adds them to its table).
#pragma once

#include <span>

#include "esus/export/u_xml_esus.h"

namespace vel::esus {

std::span<const TElementoESUS> DeclaracaoAtividadeColetiva();

}  // namespace vel::esus
