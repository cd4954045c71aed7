// Small helpers of TdmVel's dataset and provider handlers (its own .cpp files only).
#pragma once

#include "frame/u_change_principal.h"
#include "platform/db/clientdataset.h"

namespace vel::regras_vel {

// A field rule bound to the field when the dataset has it.
inline void LigaRegra(TDataSet& ds, const char* campo, TRegraCampo regra) {
  if (TField* f = ds.FindField(campo)) f->OnChange = regra;
}
inline void LigaTexto(TDataSet& ds, const char* campo, TRegraTexto regra) {
  if (TField* f = ds.FindField(campo)) f->OnSetText = regra;
}
// The value a delta row carries for a field: the new one, else the old one.
inline Variant Atual(TClientDataSet& delta, const char* campo) {
  TField& f = delta.FieldByName(campo);
  Variant v = f.NewValue();
  return v.IsEmpty() ? f.OldValue() : v;
}

}  // namespace vel::regras_vel
