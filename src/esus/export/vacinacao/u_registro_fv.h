// The vaccination record ("fichaVacinacaoMaster") of the e-SUS APS layout: its
// complex types, their elements and value lists, as rows of the dadotransporte_FV
// unit (which adds them to its table).
#pragma once

#include <span>

#include "esus/export/u_xml_esus.h"

namespace vel::esus {

std::span<const TElementoESUS> DeclaracaoVacinacao();

}  // namespace vel::esus
