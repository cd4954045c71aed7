// The zika and microcephaly record ("fichaComplementarZikaMicrocefalia") of the
// e-SUS APS layout, as rows of the dadotransporte_FZM unit (which adds them to its
// table).
#pragma once

#include <span>

#include "esus/export/u_xml_esus.h"

namespace vel::esus {

std::span<const TElementoESUS> DeclaracaoZikaMicrocefalia();

}  // namespace vel::esus
