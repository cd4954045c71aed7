/*
 * Writes one patient's alert through a query, provider and client dataset wired for that purpose
 * alone. The constructor links the three and then lets dm() attach its shared events. Prepara
 * later loads the row, edits it and returns the dataset with the change still pending, so applying
 * it is left to the caller.
 */
#include "frame/u_dm_alerta_paciente.h"

#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_mm.h"
#include "platform/db/triplet.h"
#include "platform/ui/session.h"

namespace vel {

TdmAlertaPaciente& dmAlertaPaciente() { return SessionInstance<TdmAlertaPaciente>(); }

void LigaAlertaPaciente(TSQLQuery& sql, TDataSetProvider& dsp, TClientDataSet& cds) {
  LinkTriplet(sql, dsp, &cds, dm().Conexao, TdmVel::kOpcoesPadrao);
  dsp.OnGetTableName = [](TDataSetProvider&, TClientDataSet&, std::string& t) { t = "CADSOCIAL"; };
  dsp.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
    // Resetting each field to pfInUpdate alone has to come first; done after the next line, it
    // would strip NMATRICULA of its key role.
    for (TField* f : delta.Fields()) f->SetProviderFlags(pfInUpdate);
    delta.FieldByName("NMATRICULA").SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
  };
  dsp.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "CADSOCIAL", delta, kind);
  };
}

TdmAlertaPaciente::TdmAlertaPaciente(TComponent* owner) : TDataModule(owner, "dmAlertaPaciente") {
  LigaAlertaPaciente(sqlAlerta, dspAlerta, cdsAlerta);
  // A refused alert is told like every other refused save.
  dm().AtribuiEventosProvider(*this);
  dm().AtribuiEventosCDS(*this);
}

TClientDataSet* TdmAlertaPaciente::Prepara(const Variant& NMatricula, const Variant& Alerta) {
  if (NMatricula.IsNull() || Trim(NMatricula.AsString()).empty()) return nullptr;
  AbreConsulta(cdsAlerta, "SELECT NMATRICULA, ALERTA FROM CADSOCIAL WHERE NMATRICULA = :NMATRICULA",
               {{"NMATRICULA", NMatricula}});
  if (cdsAlerta.IsEmpty()) return nullptr;
  const Variant atual = cdsAlerta.FieldByName("ALERTA").Value();
  // Null and empty text count as equal, so clearing an alert that is already NULL returns nullptr
  // and leaves no update pending.
  const std::string a = Alerta.IsNull() ? std::string() : Alerta.AsString();
  const std::string b = atual.IsNull() ? std::string() : atual.AsString();
  if (a == b) return nullptr;
  cdsAlerta.Edit();
  cdsAlerta.FieldByName("ALERTA").SetValue(Alerta);
  cdsAlerta.Post();
  return &cdsAlerta;
}

}  // namespace vel
