// The visit record ("fichaVisitaDomiciliarMaster") of the e-SUS APS layout, which
// the home and the territorial visit exports both write: its complex types, their
// elements and value lists, as rows of the dadotransporte_FVD unit.
#pragma once

#include <span>

#include "esus/export/u_xml_esus.h"

namespace vel::esus {

std::span<const TElementoESUS> DeclaracaoVisitaDomiciliar();

}  // namespace vel::esus
