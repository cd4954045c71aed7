/*
 * Walks the dataset once, numbering the rows from 1 and filling in ages, then returns to the first
 * row.
 */
#include "reports/care/u_idades_rel.h"

#include "data/u_funcoes_data.h"
#include "frame/u_dm_velantrio.h"
#include "platform/db/clientdataset.h"
#include "platform/db/field.h"

namespace vel {

int NumeraIdadesRel(TClientDataSet& ds, const std::function<void(TClientDataSet&)>& linha) {
  // No observer hears each row's edit.
  struct Controles {
    TClientDataSet& ds;
    // Runs on an exception too, so the controls do not stay disabled.
    ~Controles() { ds.EnableControls(); }
  } controles{ds};
  ds.DisableControls();
  TdmVel& vel = dmVel();
  int n = 0;
  TField &ordem = ds.FieldByName("ORDEM"), &faixa = ds.FieldByName("FAIXAET"), &idade = ds.FieldByName("IDADE"),
         &data = ds.FieldByName("DATA"), &nascimento = ds.FieldByName("DATANASCIMENTO");
  for (ds.First(); !ds.Eof(); ds.Next()) {
    ds.Edit();
    ordem.SetAsInteger(++n);
    // Without both dates the band and age stay as the query left them.
    if (!data.IsNull() && !nascimento.IsNull()) {
      faixa.SetAsString(vel.FaixaEtaria(CalculaIdade(data.AsDateTime(), nascimento.AsDateTime())));
      idade.SetAsString(IdadeDetalhada(data.AsString(), nascimento.AsString()).substr(0, 10));
    }
    // Called after the ages are set and before Post, so it can read them.
    if (linha) linha(ds);
    ds.Post();
  }
  ds.First();
  return n;
}

}  // namespace vel
