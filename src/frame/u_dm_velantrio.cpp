#include "frame/u_dm_velantrio.h"

#include "frame/u_dm.h"
#include "platform/ui/session.h"

namespace vel {

TdmVel& dmVel() { return SessionInstance<TdmVel>(); }

TdmVel::TdmVel(TComponent* owner) : TDataModule(owner, "dmVel") {
  LigaTriplice(sqlRet, dspRet, &cdsRet);
  dsUA.SetDataSet(&dm().cdsUA);
}

void TdmVel::LigaTriplice(TSQLQuery& sql, TDataSetProvider& dsp, TClientDataSet* cds) {
  sql.SQLConnection = &dm().Conexao;
  dsp.DataSet = &sql;
  dsp.Options = poIncFieldProps | poAutoRefresh | poPropagateChanges | poAllowCommandText;
  dsp.UpdateMode = upWhereKeyOnly;
  if (cds) cds->ProviderName = dsp.Name();
}

}  // namespace vel
