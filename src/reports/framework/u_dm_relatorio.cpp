#include "reports/framework/u_dm_relatorio.h"

#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "platform/db/triplet.h"
#include "reports/framework/u_cache_layout.h"
#include "reports/framework/u_classe_relatorio.h"

namespace vel {

void PreparaDatasetsRelatorio(Tdm& d) {
  if (d.dspRelatorio.DataSet) return;
  d.cdsLayout.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TRelatorio.SetFieldsProperties(ds);
  };
  // Where all: the provider flags narrow it to the key.
  LinkTriplet(d.sqlRelatorio, d.dspRelatorio, &d.cdsRelatorio, d.Conexao, 0, upWhereAll);
  d.sqlRelatorio.SetSQL(TRelatorio.Get_SQL(1));
  // Wired after the connection's standard handlers: the same ones, by hand. A
  // list copied from cdsGet_Data finds its provider again before applying.
  d.cdsRelatorio.BeforeApplyUpdates = [](TClientDataSet& s, Variant&) { Tdm::cdsBeforeApplyUpdates(s); };
  d.cdsRelatorio.OnPostError = [&d](TDataSet& ds, EDatabaseError& e, TDataAction& a) { d.cdsPostError(ds, e, a); };
  d.cdsRelatorio.OnReconcileError = [&d](TClientDataSet& ds, EUpdateError& e, TUpdateKind k, TReconcileAction& a) {
    d.cdsReconcileError(ds, e, k, a);
  };
  d.dspRelatorio.OnUpdateError = [&d](TDataSetProvider& p, TClientDataSet& ds, EUpdateError& e, TUpdateKind k,
                                      TResolverResponse& r) { d.dspUpdateError(p, ds, e, k, r); };
  d.dspRelatorio.OnGetTableName = [](TDataSetProvider&, TClientDataSet&, std::string& tabela) { tabela = "RELATORIO"; };
  d.dspRelatorio.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
    TRelatorio.SetProviderFlags(delta);
  };
  d.dspRelatorio.AfterUpdateRecord = [&d](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind k) {
    TField& nome = delta.FieldByName("NOME");
    TCacheLayout& cache = TCacheLayout::DaSessao();
    Variant antigo = nome.OldValue();
    if (!antigo.IsNull() && !antigo.IsEmpty()) cache.Invalida(antigo.AsString());
    if (!nome.IsNull()) cache.Invalida(nome.AsString());
    d.Log(uMM().US_LOGIN, "RELATORIO", delta, k);
  };
  d.cdsRelatorio.AfterOpen = [](TDataSet& ds) { static_cast<TClientDataSet&>(ds).SetIndexFieldNames("DESCRICAO"); };
}

}  // namespace vel
