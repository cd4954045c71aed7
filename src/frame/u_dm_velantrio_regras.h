// Small helpers of TdmVel's dataset and provider handlers (its own .cpp files only).
#pragma once

#include <string>

#include "frame/u_change_principal.h"
#include "platform/db/clientdataset.h"

namespace vel {
class TdmVel;
}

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

// A unit code in seven digits, as the sheet counters name it ("FA-0001234").
std::string SeteDigitos(const Variant& unidade);
// The defaults of a new encounter sheet: the session's unit and user, flags "N",
// character "01", the database server's date and time.
void PadroesNovaFicha(TDataSet& ds);
// The checks of a sheet before it is posted (closed competence, with the message
// icon given; posting; active patient): EAbort after the message.
void ConfereFicha(TdmVel& vel, TDataSet& ds, int iconeCompetencia);
// A release password of the municipal settings (TDadosMunicipios kind 21 the
// referrals', 22 the bookings'), deciphered; empty when none is configured.
std::string SenhaMunicipal(int TipoSQL);
// A typed password against the configured one, in constant time; never equal to
// an empty configured one.
bool MesmaSenha(const std::string& Senha, const std::string& Digitada);
// IDADE from DATANASCIMENTO and DATA; 0 when they do not read.
void IdadeDaFicha(TDataSet& ds);

}  // namespace vel::regras_vel
