// The procedure record ("fichaProcedimentoMaster") of the e-SUS APS layout, which
// the individual and the consolidated procedure exports both write: its complex
// types, their elements and value lists, as rows of the dadotransporte_FPI unit.
#pragma once

#include <span>

#include "esus/export/u_xml_esus.h"

namespace vel::esus {

std::span<const TElementoESUS> DeclaracaoProcedimentos();

}  // namespace vel::esus
