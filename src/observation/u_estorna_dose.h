// Reversing a confirmed or suspended dose, shared by the prescription monitor and the
// observation monitor.
#pragma once

namespace vel {

class TDataSet;
class TdmVel;

// Takes the dose `dose` points at (its ID_PRESCRICAO, DATA, HORA and ID_CRONOGRAMA) back
// to the schedule: its confirmation and suspension are cleared and the production it
// billed is deleted, in one save, so that either both go or nothing changed. Uses and
// closes the data module's cdsPreCro and cdsProd. False when the dose is no longer
// there; a refusal of the save is told by the save; a failure throws.
bool EstornaDose(TdmVel& v, TDataSet& dose);

}  // namespace vel
