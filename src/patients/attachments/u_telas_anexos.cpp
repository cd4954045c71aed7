#include "patients/attachments/u_telas_anexos.h"

#include "data/u_mensagens.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "patients/attachments/f_anexar_documento.h"
#include "patients/attachments/f_anexos_paciente.h"
#include "patients/attachments/f_tipo_anexo.h"
#include "patients/attachments/f_webcam.h"
#include "platform/ui/form_registry.h"

namespace vel {

void RegistraTelasAnexos() {
  // Tag 10: insert one type and close (the attachment screens' "+").
  RegisterForm("frmTipo_Anexo", []() -> TForm& { return frmTipo_Anexo(); });
  RegistraTela("frmTipo_Anexo", [](TPedidoTela& p) { MostraTela(frmTipo_Anexo(), p); });
  // In: edPaciente (the patient's code) and edNome; without a code every document is listed.
  RegisterForm("frmAnexos_Paciente", []() -> TForm& { return frmAnexos_Paciente(); });
  // From the main menu (action Cad_Anexos_Paciente): the patient the patient register shows.
  RegistraTela("frmAnexos_Paciente", [](TPedidoTela& p) {
    if (p.Acao == "Cad_Anexos_Paciente" && p.Valor("edPaciente").IsNull()) {
      TClientDataSet& pac = dm().cdsPaciente;
      if (!pac.Active() || pac.IsEmpty() || pac.FieldByName("NMATRICULA").AsInteger() <= 0) {
        Mensagem("Primeiro selecione um paciente!", 2);
        return;
      }
      p.Com("edPaciente", pac.FieldByName("NMATRICULA").Value()).Com("edNome", pac.FieldByName("NOME").Value());
    }
    TfrmAnexos_Paciente& f = frmAnexos_Paciente();
    for (auto [edit, nome] : {std::pair{&f.edPaciente, "edPaciente"}, {&f.edNome, "edNome"}}) {
      const Variant v = p.Valor(nome);
      edit->SetText(v.IsNull() ? std::string() : v.AsString());
    }
    MostraTela(f, p);
  });
  // The caller prepares the session's cdsAnexo and cdsImagem; In: PDF (not empty: the
  // stored file is a PDF), CENTRALIZAR and AJUSTAR (the check boxes, "S" ticked),
  // SOMENTE_LEITURA (true: shown only).
  RegisterForm("frmAnexar_Documento", []() -> TForm& { return frmAnexar_Documento(); });
  RegistraTela("frmAnexar_Documento", [](TPedidoTela& p) {
    TfrmAnexar_Documento& f = frmAnexar_Documento();
    const Variant pdf = p.Valor("PDF");
    f.PDF = pdf.IsNull() ? std::string() : pdf.AsString();
    for (auto [caixa, nome] : {std::pair{&f.dbxCENTRALIZAR, "CENTRALIZAR"}, {&f.dbxAJUSTAR, "AJUSTAR"}}) {
      const Variant v = p.Valor(nome);
      caixa->SetChecked(!v.IsNull() && v.AsString() == "S");
    }
    // To look at only: nothing to load, type or save.
    if (const Variant v = p.Valor("SOMENTE_LEITURA"); !v.IsNull() && v.AsBool()) {
      f.SetCaption(".: Documento anexo");
      f.pnArquivo.SetVisible(false);
      f.btnSalvar.SetVisible(false);
      f.gbDetalhes.SetEnabled(false);
    }
    MostraTela(f, p);
  });
  // Out: the modal result (1: "webcam.jpg" of the session's cache folder holds a new picture).
  RegisterForm("frmWebCam", []() -> TForm& { return frmWebCam(); });
  RegistraTela("frmWebCam", [](TPedidoTela& p) { MostraTela(frmWebCam(), p); });
}

}  // namespace vel
