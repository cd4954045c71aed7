// The eye consultation's datasets: the eye-exam record of the sheet (key with the
// row) and the glasses prescriptions, numbered per unit and year when applied.
#include <cstdio>
#include <string>

#include "data/u_funcoes_data.h"
#include "data/u_gera_id.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_dm_velantrio_regras.h"
#include "frame/u_mm.h"
#include "model/u_classe_fichaatendimento_oftalmo.h"
#include "model/u_classe_oculos.h"
#include "platform/text/format.h"

namespace vel {

using namespace regras_vel;

// Wires the save and new-row events of the eye-exam and glasses-prescription datasets, and builds
// the name of the counter that numbers prescriptions. A new prescription copies its unit, year and
// sheet from cdsPos and carries 0 as its number. When the insert is applied, dspOculos draws the
// real number from the counter of that unit and year. Both providers write an audit row after each
// record they save.
std::string ContadorOculos(const Variant& Unidade, const Variant& Ano) {
  char ano[16];
  // A null year counts as 0, so its counter name ends in 0000; the year 2024 ends it in 2024.
  std::snprintf(ano, sizeof ano, "%04lld", static_cast<long long>(Ano.IsNull() ? 0 : Ano.AsInt64()));
  return "OCULOS-" + SeteDigitos(Unidade) + "-" + ano;
}

void TdmVel::LigaOftalmo() {
  dspOftalmo.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
    TFichaatendimento_oftalmo.SetProviderFlags(delta);
  };
  dspOftalmo.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "FICHAATENDIMENTO_OFTALMO", delta, kind);
  };

  // A new prescription belongs to the consultation's sheet; its number comes with the save.
  cdsOculos.OnNewRecord = [this](TDataSet& ds) {
    const bool temFicha = cdsPos.Active() && !cdsPos.IsEmpty();
    if (temFicha) {
      ds.FieldByName("CD_UNIDADE").SetValue(cdsPos.FieldByName("CD_UNIDADE").Value());
      const TField& data = cdsPos.FieldByName("DATA");
      // The year is that of the sheet's date, not of today: a sheet dated 31 December 2023 is
      // numbered in the 2023 series even when the prescription is entered in January.
      ds.FieldByName("ANO_RECEITA")
          .SetAsInteger(data.IsNull() ? 0 : StrToIntSeguro(FormatDateTime("yyyy", data.AsDateTime())));
      ds.FieldByName("NFICHA").SetValue(cdsPos.FieldByName("NFICHA").Value());
    }
    ds.FieldByName("CD_RECEITA").SetAsInteger(0);
    if (TField* codigo = ds.FindField("CODIGO_RECEITA")) codigo->SetAsString(kCodigoReceitaNova);
  };
  dspOculos.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind, bool&) {
    TOculos.SetProviderFlags(delta);
    // Only an insert draws a number; without this return every edit would renumber the
    // prescription and use up the counter.
    if (kind != ukInsert) return;
    delta.FieldByName("CD_RECEITA")
        .SetNewValue(GeraID(ContadorOculos(Atual(delta, "CD_UNIDADE"), Atual(delta, "ANO_RECEITA"))));
  };
  dspOculos.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "OCULOS", delta, kind);
  };
}

}  // namespace vel
