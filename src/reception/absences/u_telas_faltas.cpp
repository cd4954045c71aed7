/*
 * Registers the two absence screens under their form names, so that other screens can open them by
 * request. The request for the patient's absences first loads that patient into the form, then
 * shows it.
 */
#include "reception/absences/u_telas_faltas.h"

#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"
#include "reception/absences/f_faltas_paciente.h"
#include "reception/absences/f_tipo_falta_ficha.h"
#include "frame/u_dm.h"
#include "model/u_classe_cadsocial.h"

namespace vel {

void RegistraTelasFaltas() {
  RegisterForm("frmTipo_Falta_Ficha", []() -> TForm& { return frmTipo_Falta_Ficha(); });
  // Tag 10: insert one reason and close (the absence screen's "new reason").
  RegistraTela("frmTipo_Falta_Ficha", [](TPedidoTela& p) { MostraTela(frmTipo_Falta_Ficha(), p); });
  // In: NMATRICULA, the patient whose absences are listed.
  RegisterForm("frmFaltas_Paciente", []() -> TForm& { return frmFaltas_Paciente(); });
  RegistraTela("frmFaltas_Paciente", [](TPedidoTela& p) {
    TfrmFaltas_Paciente& f = frmFaltas_Paciente();
    const Variant v = p.Valor("NMATRICULA");
    // The form is one per session, so a request without NMATRICULA leaves the code and patient of
    // the previous showing in place.
    if (!v.IsNull()) {
      f.edPaciente.SetText(v.AsString());
      Tdm& d = dm();
      d.cdsGet_Data.Close();
      d.cdsGet_Data.SetCommandText(TCadsocial.Get_SQL(2));
      d.cdsGet_Data.Params.ParamByName("NMATRICULA").SetAsInteger(v.AsInt());
      // The row is copied into the form's own dataset, which lets the shared cdsGet_Data be closed
      // before the screen is shown.
      d.cdsGet_Data.OpenSetDataTo(f.cdsPaciente);
      d.cdsGet_Data.Close();
    }
    MostraTela(f, p);
  });
}

}  // namespace vel
