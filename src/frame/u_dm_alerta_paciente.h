// TdmAlertaPaciente: the patient's alert (CADSOCIAL.ALERTA) as a screen's save
// writes it, over a provider of its own, so that it goes in the save's transaction
// with its audit row and a refused alert fails the whole save. One per session.
#pragma once

#include "platform/core/variant.h"
#include "platform/db/clientdataset.h"
#include "platform/db/provider.h"
#include "platform/db/query.h"
#include "platform/ui/form.h"

namespace vel {

class TdmAlertaPaciente : public TDataModule {
 public:
  explicit TdmAlertaPaciente(TComponent* owner);

  // The patient's row with the alert to write, to be listed in the save; nullptr
  // when there is no patient or the alert is already that.
  TClientDataSet* Prepara(const Variant& NMatricula, const Variant& Alerta);

  TSQLQuery sqlAlerta{this, "sqlAlerta"};
  TDataSetProvider dspAlerta{this, "dspAlerta"};
  TClientDataSet cdsAlerta{this, "cdsAlerta"};
};

TdmAlertaPaciente& dmAlertaPaciente();

// Wires a triplet over the patient's alert columns (CADSOCIAL by NMATRICULA): every
// column written, the key NMATRICULA, the audit row of each change.
void LigaAlertaPaciente(TSQLQuery& sql, TDataSetProvider& dsp, TClientDataSet& cds);

}  // namespace vel
