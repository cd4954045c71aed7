#include "frame/u_dm_velantrio.h"

#include "frame/u_dm.h"
#include "platform/db/triplet.h"
#include "platform/ui/session.h"

namespace vel {

TdmVel& dmVel() { return SessionInstance<TdmVel>(); }

TdmVel::TdmVel(TComponent* owner) : TDataModule(owner, "dmVel") {
  LinkTriplet(sqlRet, dspRet, &cdsRet, dm().Conexao, kOpcoesTriplice);
  dsUA.SetDataSet(&dm().cdsUA);
}

}  // namespace vel
