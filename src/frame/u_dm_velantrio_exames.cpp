// The clinical documents' datasets of TdmVel that follow their table classes: the
// high-cost medication request (cdsAC; its medicines go through dspACIt from the
// editors' own datasets), a sheet's orientations (cdsFAOri) and the orientation
// models (cdsOrientMod). Keys and audit rows are the member table's
// (u_dm_velantrio_membros.cpp).
#include "data/u_classe_base.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_auto_custo.h"
#include "model/u_classe_fichaatendimento_orientacao.h"
#include "model/u_classe_orientacao_modelo.h"

namespace vel {

void TdmVel::LigaDocumentos() {
  cdsAC.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TAuto_custo.SetFieldsProperties(ds);
  };
  cdsFAOri.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TFichaatendimento_Orientacao.SetFieldsProperties(ds);
  };
  // A new orientation belongs to the sheet in cdsPos; its number comes in the save.
  cdsFAOri.OnNewRecord = [this](TDataSet& ds) {
    if (cdsPos.Active() && !cdsPos.IsEmpty()) {
      ds.FieldByName("CD_UNIDADE").SetValue(cdsPos.FieldByName("CD_UNIDADE").Value());
      ds.FieldByName("NFICHA").SetValue(cdsPos.FieldByName("NFICHA").Value());
    }
    ds.FieldByName("CD_ORIENTACAO").SetAsInteger(0);
  };
  cdsOrientMod.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TOrientacao_modelo.SetFieldsProperties(ds);
  };
  cdsOrientMod.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("CD_MODELO").SetAsInteger(0); };
}

}  // namespace vel
