/*
 * Puts four history screens in the form registry and the screen registry under the same names.
 * Opening one by name fetches its form, copies the request's values into it and then hands both to
 * MostraTela, so the entries are filled before the form is shown. Three screens share a base class
 * and take the patient's entries; the address screen takes its key in member variables instead.
 */
#include "patients/history/u_telas_historico.h"

#include "frame/u_registro_telas.h"
#include "patients/history/f_paciente_historico_agendamento.h"
#include "patients/history/f_paciente_historico_endereco.h"
#include "patients/history/f_paciente_historico_fichas.h"
#include "patients/history/f_paciente_historico_produtos.h"
#include "platform/text/format.h"
#include "platform/ui/form_registry.h"

namespace vel {

namespace {

// A null value gives an empty text, so an entry filled by an earlier opening is overwritten and
// not kept.
std::string TextoDe(const TPedidoTela& p, std::string_view nome) {
  Variant v = p.Valor(nome);
  return v.IsNull() ? std::string() : v.AsString();
}

// The patient fields of the appointment, attendance and medication histories.
void PacienteTelasHistorico(TfrmHistorico_Paciente_Base& f, const TPedidoTela& p) {
  f.edPaciente.SetText(TextoDe(p, "edPaciente"));
  f.edNome.SetText(TextoDe(p, "edNome"));
  const Variant nasc = p.Valor("edNascimento");
  // The birth date may come as a date or as text: 5 March 1980 as a date becomes "05/03/1980",
  // while text is shown as received.
  f.edNascimento.SetText(nasc.IsNull()       ? std::string()
                         : nasc.IsDateLike() ? FormatDateTime("dd/mm/yyyy", nasc.AsDateTime())
                                             : nasc.AsString());
}

}  // namespace

void RegistraTelasHistorico() {
  // In: edPaciente, edNome and, where shown, edNascimento (the patient screen's entries).
  RegisterForm("frmPaciente_Historico_Agendamento", []() -> TForm& { return frmPaciente_Historico_Agendamento(); });
  RegistraTela("frmPaciente_Historico_Agendamento", [](TPedidoTela& p) {
    TfrmPaciente_Historico_Agendamento& f = frmPaciente_Historico_Agendamento();
    PacienteTelasHistorico(f, p);
    MostraTela(f, p);
  });
  RegisterForm("frmPaciente_Historico_Fichas", []() -> TForm& { return frmPaciente_Historico_Fichas(); });
  RegistraTela("frmPaciente_Historico_Fichas", [](TPedidoTela& p) {
    TfrmPaciente_Historico_Fichas& f = frmPaciente_Historico_Fichas();
    PacienteTelasHistorico(f, p);
    MostraTela(f, p);
  });
  RegisterForm("frmPaciente_Historico_Produtos", []() -> TForm& { return frmPaciente_Historico_Produtos(); });
  RegistraTela("frmPaciente_Historico_Produtos", [](TPedidoTela& p) {
    TfrmPaciente_Historico_Produtos& f = frmPaciente_Historico_Produtos();
    PacienteTelasHistorico(f, p);
    MostraTela(f, p);
  });
  // In: vNmatricula (a patient) or vSegmento, vArea, vMicroArea, vFamilia (a household).
  RegisterForm("frmPaciente_Historico_Endereco", []() -> TForm& { return frmPaciente_Historico_Endereco(); });
  RegistraTela("frmPaciente_Historico_Endereco", [](TPedidoTela& p) {
    TfrmPaciente_Historico_Endereco& f = frmPaciente_Historico_Endereco();
    Variant n = p.Valor("vNmatricula");
    // Null becomes 0, the number the household screen sends when it asks by segment, area,
    // microarea and family.
    f.vNmatricula = n.IsNull() ? 0 : n.AsInt();
    f.vSegmento = TextoDe(p, "vSegmento");
    f.vArea = TextoDe(p, "vArea");
    f.vMicroArea = TextoDe(p, "vMicroArea");
    f.vFamilia = TextoDe(p, "vFamilia");
    MostraTela(f, p);
  });
}

}  // namespace vel
