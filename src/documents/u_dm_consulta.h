// TdmConsulta: what the prescription editors take from the consultation's data
// module: the data sources of the current sheet and prescription, the prescription
// layouts (origin "RECEITAS", by description) and the consultation's list of
// prescriptions. The consultation screens fill cdsXReceitas.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/form.h"

namespace vel {

class TdmConsulta : public TDataModule {
 public:
  explicit TdmConsulta(TComponent* owner);
  TDataSource dsPos{this, "dsPos"};
  TDataSource dsRec{this, "dsRec"};
  TClientDataSet cdsModRec{this, "cdsModRec"};
  TDataSource dsModRec{this, "dsModRec"};
  TClientDataSet cdsXReceitas{this, "cdsXReceitas"};
  // The layouts of origin "RECEITAS" into cdsModRec.
  void CarregaLayoutsReceita();
};

TdmConsulta& dmConsulta();

}  // namespace vel
