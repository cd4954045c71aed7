// The register datasets of TdmVel kept by the register screens: countries and
// the reasons of an absence and the symptoms.
#include "data/u_classe_base.h"
#include "data/u_gera_id.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "model/u_classe_fichaatendimento_motivo_falta.h"
#include "model/u_classe_nacionalidade.h"

namespace vel {

void TdmVel::LigaRegistros() {
  cdsPais.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TNacionalidade.SetFieldsProperties(ds);
  };
  cdsPais.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("CD_NACIONALIDADE").SetAsString("000"); };
  dspPais.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
    TNacionalidade.SetProviderFlags(delta);
  };
  dspPais.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind k) {
    dm().Log(uMM().US_LOGIN, "NACIONALIDADE", delta, k);
  };

  // A reason typed as 0 takes the next generated code; any other is kept.
  cdsMotFalta.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("CD_MOTIVO_FALTA").SetAsInteger(0); };
  dspMotFalta.BeforeUpdateRecord = [](TDataSetProvider& dsp, TClientDataSet&, TClientDataSet& delta, TUpdateKind k, bool&) {
    TFichaatendimento_motivo_falta.SetProviderFlags(delta);
    TField& codigo = delta.FieldByName("CD_MOTIVO_FALTA");
    if (k == ukInsert && codigo.AsInteger() == 0)
      codigo.SetAsInteger(GeraIDConexao(dm().Conexao, "FICHAATENDIMENTO_MOTIVO_FALTA"));
    if (k == ukInsert) dsp.Tag = codigo.AsInteger();
  };
  dspMotFalta.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind k) {
    dm().Log(uMM().US_LOGIN, "FICHAATENDIMENTO_MOTIVO_FALTA", delta, k);
  };

  // Numbered by the provider from the counter SINTOMA; 0 until then.
  cdsSintoma.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("CD_SINTOMA").SetAsInteger(0); };
}

}  // namespace vel
