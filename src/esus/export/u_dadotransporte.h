// The transport envelope of the e-SUS APS files, in its binding units: the
// envelope, the installation data, the layout version and the record headers are
// declared once and shared; each unit adds its record element and the record's
// header. The record formats add their own rows to their unit's table.
#pragma once

#include <cstdint>

#include "esus/export/u_xml_esus.h"
#include "platform/core/datetime.h"

namespace vel::esus {

// The shared declarations, for the units and for reading a written tree.
std::span<const TElementoESUS> DeclaracaoEnvelope();

const TFormatoESUS& dadotransporte_CI();    // individual registration
const TFormatoESUS& dadotransporte_CDT();   // household and territorial registration
const TFormatoESUS& dadotransporte_FAI();   // individual attendance, simplified
const TFormatoESUS& dadotransporte_FAO();   // dental attendance
const TFormatoESUS& dadotransporte_FAIC();  // individual attendance, complete
const TFormatoESUS& dadotransporte_FAD();   // home attendance
const TFormatoESUS& dadotransporte_FPI();   // individual and consolidated procedures
const TFormatoESUS& dadotransporte_FVD();   // home and territorial visits
const TFormatoESUS& dadotransporte_FCA();   // food-consumption markers
const TFormatoESUS& dadotransporte_FAE();   // eligibility and admission assessment
const TFormatoESUS& dadotransporte_FV();    // vaccination
const TFormatoESUS& dadotransporte_FAC();   // collective activity
const TFormatoESUS& dadotransporte_FZM();   // zika and microcephaly

// The root "dadoTransporteTransportXml" of a new document (the existing root of a
// document that has one), written with its prefix and the declarations "xmlns:ns2"
// (installation data), "xmlns:ns3" (transport) and "xmlns:ns4" (the unit's record),
// in this order, on the host of NamespaceESUS.
TNoESUS OpenTransportEnvelope(TDocumentoESUS& doc);

// The namespace URI of a path of the layout ("/dadotransporte"): the host of the
// setting, or the layout's own when the setting is empty.
inline constexpr const char* kHostNamespaceESUS = "http://esus.ufsc.br";
std::string NamespaceESUS(std::string_view caminho);

// An e-SUS date: the whole seconds from 01/01/1970 00:00 to the value taken as a
// UTC time (negative before 1970), times 1000.
int64_t DataESUS(TDateTime data);

}  // namespace vel::esus
