// The certificate datasets of TdmVel: the certificates of a sheet (cdsFAAte),
// numbered in the save from the counter "ATESTADO_FA" shared by every unit and
// sheet, their stored PDFs (cdsAtePDF), keyed as their certificate, and the free
// certificate models (cdsAteMod), numbered from "ATESTADO_LIVRE_MODELO"; each
// change with its audit row.
#include "data/u_classe_base.h"
#include "data/u_gera_id.h"
#include "data/u_rotinas_dataset.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_dm_velantrio_regras.h"
#include "frame/u_mm.h"
#include "model/u_classe_atestado_livre_modelo.h"
#include "model/u_classe_atestado_pdf.h"
#include "model/u_classe_fichaatendimento_atestado.h"

namespace vel {

namespace {

using namespace regras_vel;

// A new row that arrives with 0 (or nothing) in its key takes the counter's next
// number; any other number stays.
void Numera(TClientDataSet& delta, const char* campo, const char* contador) {
  const Variant k = Atual(delta, campo);
  if (k.IsNull() || k.AsInt64() == 0) delta.FieldByName(campo).SetNewValue(GeraID(contador));
}

}  // namespace

void TdmVel::LigaAtestados() {
  Liga(sqlFAAte, dspFAAte, &cdsFAAte, "FICHAATENDIMENTO_ATESTADO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlAtePDF, dspAtePDF, &cdsAtePDF, "ATESTADO_PDF", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlAteMod, dspAteMod, &cdsAteMod, "ATESTADO_LIVRE_MODELO", kOpcoesPadrao, upWhereKeyOnly);

  // --- Certificates ---
  cdsFAAte.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TFichaatendimento_atestado.SetFieldsProperties(ds);
  };
  cdsFAAte.OnNewRecord = [this](TDataSet& ds) {
    // The sheet open in the consulting room, when there is one; other callers fill it.
    if (cdsPos.Active() && !cdsPos.IsEmpty()) {
      DefineSeHouver(ds, "CD_UNIDADE", cdsPos.FieldByName("CD_UNIDADE").Value());
      DefineSeHouver(ds, "NFICHA", cdsPos.FieldByName("NFICHA").Value());
    }
    DefineSeHouver(ds, "CD_ATESTADO", 0);
    DefineSeHouver(ds, "FLG_TIPO", "C");
  };
  dspFAAte.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind, bool&) {
    TFichaatendimento_atestado.SetProviderFlags(delta);
    if (kind == ukInsert) Numera(delta, "CD_ATESTADO", "ATESTADO_FA");
  };
  dspFAAte.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "FICHAATENDIMENTO_ATESTADO", delta, kind);
  };

  // --- Stored PDFs: no key of their own, the certificate's ---
  cdsAtePDF.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TAtestado_pdf.SetFieldsProperties(ds);
  };
  dspAtePDF.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
    TAtestado_pdf.SetProviderFlags(delta);
  };
  dspAtePDF.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "ATESTADO_PDF", delta, kind);
  };

  // --- Free certificate models ---
  cdsAteMod.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TAtestado_livre_modelo.SetFieldsProperties(ds);
  };
  cdsAteMod.OnNewRecord = [](TDataSet& ds) { DefineSeHouver(ds, "CD_MODELO", 0); };
  dspAteMod.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind, bool&) {
    TAtestado_livre_modelo.SetProviderFlags(delta);
    if (kind == ukInsert) Numera(delta, "CD_MODELO", "ATESTADO_LIVRE_MODELO");
  };
  dspAteMod.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "ATESTADO_LIVRE_MODELO", delta, kind);
  };
}

}  // namespace vel
