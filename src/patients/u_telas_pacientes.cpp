#include "patients/u_telas_pacientes.h"

#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "patients/cadsus/u_telas_cadsus.h"
#include "patients/f_paciente_flutuante.h"
#include "patients/f_pacientes.h"
#include "patients/search/f_pesq_paciente.h"
#include "patients/unification/f_unifica_pacientes.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/session.h"

namespace vel {

void RegistraTelasPacientes() {
  RegistraTelasCadsus();
  RegisterForm("frmPaciente", []() -> TForm& { return frmPaciente(); });

  // In: the Tag (0 plain, 1 new patient, 2 edit one patient, 3 make a floating
  // patient regular, 6 record a death) and, for 2, 3 and 6, the patient's number as
  // NMATRICULA (or edPaciente). Out: the modal result only.
  RegistraTela("frmPaciente", [](TPedidoTela& p) {
    TfrmPaciente& f = frmPaciente();
    Variant n = p.Valor("NMATRICULA");
    if (n.IsNull()) n = p.Valor("edPaciente");
    f.edPaciente.SetText(n.IsNull() ? std::string() : n.AsString());
    MostraTela(f, p);
  });

  // The floating register. In: the Tag (0 browse, 1 new, 2 edit one floating
  // patient, 3 edit a record of the full register) and, for 2 and 3, NMATRICULA (or
  // edPaciente). Out: the NOME of the record last shown, when there is one.
  RegisterForm("frmPaciente_Flutuante", []() -> TForm& { return frmPaciente_Flutuante(); });
  RegistraTela("frmPaciente_Flutuante", [](TPedidoTela& p) {
    TfrmPaciente_Flutuante& f = frmPaciente_Flutuante();
    Variant n = p.Valor("NMATRICULA");
    if (n.IsNull()) n = p.Valor("edPaciente");
    if (!n.IsNull()) f.edPaciente.SetText(n.AsString());
    MostraTela(f, p);
    TClientDataSet& fl = dm().cdsFlutuante;
    if (fl.Active() && !fl.IsEmpty()) p.Devolve("NOME", fl.FieldByName("NOME").Value());
    Session::Current().FreeInstance(f);
  });

  // The patient search. In: OCULTA_BOTOES (true hides the four register buttons),
  // DESABILITA_BOTOES (true disables them), else they follow the user's
  // permissions; "<button>.Visible" and "<button>.Enabled" set one button after
  // that. Out: on 1, every column of the chosen row of cdsLista.
  RegisterForm("frmPesq_Paciente", []() -> TForm& { return frmPesq_Paciente(); });
  RegistraTela("frmPesq_Paciente", [](TPedidoTela& p) {
    TfrmPesq_Paciente& f = frmPesq_Paciente();
    auto sim = [&](const char* nome) {
      Variant v = p.Valor(nome);
      return !v.IsNull() && v.AsBool();
    };
    if (sim("OCULTA_BOTOES")) {
      f.BotoesVisiveis(false);
    } else if (sim("DESABILITA_BOTOES")) {
      f.BotoesVisiveis(true);
      f.BotoesHabilitados(false);
    } else {
      f.BotoesPorPermissao();
    }
    for (auto [nome, b] : {std::pair<const char*, TButton*>{"btnNovo", &f.btnNovo},
                           {"btnNovoFlutuante", &f.btnNovoFlutuante},
                           {"btnFichaCadastral", &f.btnFichaCadastral},
                           {"btnTrocarProntuario", &f.btnTrocarProntuario}}) {
      if (Variant v = p.Valor(std::string(nome) + ".Visible"); !v.IsNull()) b->SetVisible(v.AsBool());
      if (Variant v = p.Valor(std::string(nome) + ".Enabled"); !v.IsNull()) b->SetEnabled(v.AsBool());
    }
    if (MostraTela(f, p) == 1 && f.cdsLista.Active() && !f.cdsLista.IsEmpty())
      for (TField* c : f.cdsLista.Fields()) p.Devolve(c->FieldName(), c->Value());
    // Every opening starts from the designed state.
    Session::Current().FreeInstance(f);
  });

  // The unification. In: edDe (the record removed) and edPara (the record kept),
  // and Tag 9 to close after the confirmation was answered.
  RegisterForm("frmUnifica_Pacientes", []() -> TForm& { return frmUnifica_Pacientes(); });
  RegistraTela("frmUnifica_Pacientes", [](TPedidoTela& p) {
    TfrmUnifica_Pacientes& f = frmUnifica_Pacientes();
    if (Variant v = p.Valor("edDe"); !v.IsNull()) f.edDe.SetText(v.AsString());
    if (Variant v = p.Valor("edPara"); !v.IsNull()) f.edPara.SetText(v.AsString());
    MostraTela(f, p);
    Session::Current().FreeInstance(f);
  });
}

}  // namespace vel
