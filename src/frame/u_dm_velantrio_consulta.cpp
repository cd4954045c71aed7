// The consultation's own saves of the shared data module: the sheet's e-SUS record
// and the health-plan procedures (numbered like every procedure row, their
// diagnoses kept in CIDFICHA), each with its audit row.
#include "data/u_executa_sql.h"
#include "data/u_gera_id.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_dm_velantrio_regras.h"
#include "frame/u_mm.h"
#include "model/u_classe_procedficha.h"
#include "model/u_classe_unidade_prof_espec.h"

namespace vel {

namespace {

using namespace regras_vel;

void ChaveFicha(TClientDataSet& delta) {
  for (TField* f : delta.Fields()) f->SetProviderFlags(pfInUpdate);
  for (const char* k : {"CD_UNIDADE", "NFICHA"}) delta.FieldByName(k).SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
}

}  // namespace

void TdmVel::LigaConsulta() {
  dspESUS.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
    ChaveFicha(delta);
  };
  dspESUS.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "FICHAATENDIMENTO_ESUS", delta, kind);
  };
  dspProConv.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind, bool&) {
    TProcedficha.SetProviderFlags(delta);
    if (kind == ukInsert) delta.FieldByName("CODIGO").SetNewValue(GeraID("PROCEDFICHA"));
  };
  // A plan procedure's diagnosis is listed on the sheet, as a SUS procedure's is.
  dspProConv.AfterUpdateRecord = dspProFic.AfterUpdateRecord;
  // The assessment templates kept on a posting.
  dspProfEsp.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
    TUnidade_prof_espec.SetProviderFlags(delta);
  };
  dspProfEsp.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "UNIDADE_PROF_ESPEC", delta, kind);
  };
}

}  // namespace vel
