// The pre-hospital sheet (cdsSAMU), its complement (cdsFicSAMU) and, through the
// procedure rows, one save of the three: the sheet is numbered first and the other
// rows of that save take its number.
#include <string>

#include "data/u_classe_base.h"
#include "data/u_gera_id.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_dm_velantrio_regras.h"
#include "frame/u_mm.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_samu.h"
#include "platform/core/errors.h"

namespace vel {

namespace {

using namespace regras_vel;

int InteiroVelantrioSamu(TDataSet& ds, const char* campo) {
  TField* f = ds.FindField(campo);
  if (!f || f->IsNull()) return 0;
  try {
    return f->AsInteger();
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

void TdmVel::LigaSAMU() {
  cdsSAMU.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TFichaatendimento.SetFieldsProperties(ds);
    LigaRegra(ds, "NMATRICULA", &TChange_velantrio::NMATRICULA_OnChange);
    LigaRegra(ds, "CD_MEDICO", &TChange_velantrio::CD_MEDICO_UNIDADE_FA_OnChange);
    LigaRegra(ds, "CD_ESPEC", &TChange_velantrio::CD_ESPEC_OnChange);
    LigaRegra(ds, "CD_MEDICO_COMP", &TChange_velantrio::CD_MEDICO_COMP_OnChange);
  };
  cdsSAMU.OnNewRecord = [](TDataSet& ds) { PadroesNovaFicha(ds); };
  // The time of the attendance stays as given: the sheet is written after the fact.
  cdsSAMU.BeforePost = [this](TDataSet& ds) {
    ConfereFicha(*this, ds, 2);
    IdadeDaFicha(ds);
  };

  // A number that cannot be had fails the save: no row of it is stored with 0 or
  // with the number of an earlier save.
  dspSAMU.BeforeUpdateRecord = [this](TDataSetProvider& dsp, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind,
                                      bool&) {
    TFichaatendimento.SetProviderFlags(delta);
    if (kind != ukInsert) return;
    Variant nficha = Atual(delta, "NFICHA");
    if (nficha.IsNull() || nficha.AsInt64() == 0) nficha = GeraID("FA-" + SeteDigitos(Atual(delta, "CD_UNIDADE")));
    DeixaChave(dsp, nficha);
    delta.FieldByName("NFICHA").SetNewValue(nficha);
  };
  dspSAMU.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "FICHAATENDIMENTO", delta, kind);
  };

  cdsFicSAMU.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TFichaatendimento_samu.SetFieldsProperties(ds);
    TClasse_Base::AddFieldsCalculated(ds, "KM_RODADO", ftInteger, 0);
    LigaRegra(ds, "CD_VEICULO", &TChange_velantrio::CD_VEICULO_OnChange);
    LigaRegra(ds, "CD_MOTORISTA", &TChange_velantrio::CD_FUNC_OnChange);
    LigaRegra(ds, "CD_DESTINO", &TChange_velantrio::CD_DESTINO_SAMU_OnChange);
  };
  cdsFicSAMU.OnCalcFields = [](TDataSet& ds) {
    const int km = InteiroVelantrioSamu(ds, "KM_CHEGADA") - InteiroVelantrioSamu(ds, "KM_SAIDA");
    ds.FieldByName("KM_RODADO").SetAsInteger(km < 0 ? 0 : km);
  };
  cdsFicSAMU.OnNewRecord = [](TDataSet& ds) {
    TClientDataSet& ua = dm().cdsUA;
    if (ua.Active() && !ua.IsEmpty()) ds.FieldByName("CD_UNIDADE").SetValue(ua.FieldByName("CD_UNIDADE").Value());
    ds.FieldByName("NFICHA").SetAsInteger(0);
  };
  dspFicSAMU.BeforeUpdateRecord = [this](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind,
                                         bool&) {
    TFichaatendimento_samu.SetProviderFlags(delta);
    if (kind != ukInsert) return;
    Variant nficha = Atual(delta, "NFICHA");
    if (!nficha.IsNull() && nficha.AsInt64() != 0) return;
    Variant ficha = ChaveDoPai(dspSAMU);
    if (ficha.IsNull()) throw EDatabaseError("Complemento sem a ficha pré-hospitalar a que pertence!");
    delta.FieldByName("NFICHA").SetNewValue(ficha);
  };
  dspFicSAMU.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "FICHAATENDIMENTO_SAMU", delta, kind);
  };
}

}  // namespace vel
