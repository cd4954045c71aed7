/*
 * Binds the consultation's data sources to their datasets and fills the session's list of
 * prescription layouts. CarregaLayoutsReceita borrows the shared cdsGet_Data, hands its rows to
 * cdsModRec, closes it again and sorts the list by DESCRICAO when that column is there.
 */
#include "documents/u_dm_consulta.h"

#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "platform/ui/session.h"
#include "reports/framework/u_classe_relatorio.h"

namespace vel {

TdmConsulta& dmConsulta() { return SessionInstance<TdmConsulta>(); }

TdmConsulta::TdmConsulta(TComponent* owner) : TDataModule(owner, "dmConsulta") {
  dsPos.SetDataSet(&dmVel().cdsPos);
  dsRec.SetDataSet(&dmVel().cdsRec);
  dsModRec.SetDataSet(&cdsModRec);
}

void TdmConsulta::CarregaLayoutsReceita() {
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TRelatorio.Get_SQL(3));
  d.cdsGet_Data.Params.ParamByName("ORIGEM").SetAsString("RECEITAS");
  cdsModRec.Close();
  d.cdsGet_Data.OpenSetDataTo(cdsModRec);
  d.cdsGet_Data.Close();
  if (cdsModRec.FindField("DESCRICAO")) cdsModRec.SetIndexFieldNames("DESCRICAO");
}

}  // namespace vel
