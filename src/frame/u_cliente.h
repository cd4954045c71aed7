// The municipality's row (DADOSMUNICIPIOS) in the session's dm().cdsCliente, and
// its emblem in dm().cdsLogo: read when a print or an export first needs them, so
// that an idle session holds none of their columns.
#pragma once

namespace vel {

class TClientDataSet;

// Opens both when they are not open; returns cdsCliente.
TClientDataSet& AbreCliente();

}  // namespace vel
