// The layout datasets of the session data module: cdsLayout (one RELATORIO row,
// fields from TRelatorio) and the manager's list cdsRelatorio with its provider.
// Wired on first use by the report framework; every record the provider applies
// invalidates that layout's cache file.
#pragma once

namespace vel {

class Tdm;
void PreparaDatasetsRelatorio(Tdm& d);

}  // namespace vel
