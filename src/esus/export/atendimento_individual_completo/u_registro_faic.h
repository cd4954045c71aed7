// The complete individual attendance record ("fichaAtendimentoIndividualMaster")
// of the e-SUS APS layout: what it adds to the simplified record's types (the
// observation's finisher, the support list "nasfs", the medicines, referrals and
// exam results, the national network's identifier and the participation codes),
// as rows of the dadotransporte_FAIC unit, which holds the simplified rows too.
#pragma once

#include <span>

#include "esus/export/u_xml_esus.h"

namespace vel::esus {

std::span<const TElementoESUS> DeclaracaoAtendimentoIndividualCompleto();

}  // namespace vel::esus
