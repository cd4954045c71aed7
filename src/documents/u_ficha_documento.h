// The sheet a clinical document's print reads (cdsFicAte of the print modules):
// every column persistent and the patient's age at the sheet's date in IDADE2.
#pragma once

namespace vel {

class TClientDataSet;

void LigaFichaDocumento(TClientDataSet& Ficha);

}  // namespace vel
