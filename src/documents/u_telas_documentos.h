// The prescription area's screens: posologies and other medicines (main menu), the
// posology assistant and the product searches.
#pragma once

namespace vel {

struct TPedidoTela;

void RegistraTelasDocumentos();
// DIRETO_IMPRESSORA of a print module's request: true, or the text "S".
bool DiretoImpressora(const TPedidoTela& Pedido);

}  // namespace vel
