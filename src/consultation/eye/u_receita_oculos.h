// The rules of a glasses prescription that are not the screen's: the refraction of
// the eye record copied into a new prescription, an earlier prescription's lenses
// repeated into the one being edited, and the patient's current glasses.
#pragma once

#include "platform/core/variant.h"

namespace vel {

class TDataSet;

// A "+" in REC_OD_ESF makes it a near-vision prescription (P_), anything else a
// far-vision one (L_), for both eyes; the additions always go to L_OD_AD and
// L_OE_AD. Values are copied as they are, empty ones included.
void CopiaRefracao(const TDataSet& Oftalmo, TDataSet& Oculos);
// The lens columns and OBS of Origem into Destino (in insert or edit); its key,
// sheet, validity and date stay.
void RepeteReceita(const TDataSet& Origem, TDataSet& Destino);
// The patient's current glasses (CADSOCIAL, in edit) from the eye record: each
// REC_ value that is not empty into its OCULOS_ column, the others kept;
// OCULOS_DATA the sheet's date, always.
void OculosDoPaciente(const TDataSet& Oftalmo, TDataSet& Paciente, const Variant& Data);

}  // namespace vel
