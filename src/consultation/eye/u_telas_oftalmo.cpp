#include "consultation/eye/u_telas_oftalmo.h"

#include "consultation/eye/f_atribui_procedimento_convenio.h"
#include "consultation/eye/f_consulta_oculos.h"
#include "consultation/eye/f_consulta_oftalmo.h"
#include "consultation/eye/f_consulta_oftalmo_padrao.h"
#include "consultation/eye/f_repetir_receita_oculos.h"
#include "consultation/eye/u_dmi_oculos.h"
#include "documents/u_telas_documentos.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

namespace {

template <class T>
void RegistraConsulta(const char* Nome, T& (*Tela)()) {
  RegisterForm(Nome, [Tela]() -> TForm& { return Tela(); });
  RegistraTela(Nome, [Tela](TPedidoTela& p) {
    T& f = Tela();
    const Variant n = p.Valor("NFICHA");
    f.NFICHA = n.IsNull() ? 0 : n.AsInt();
    MostraTela(f, p);
  });
}

}  // namespace

void RegistraTelasOftalmo() {
  // The eye consultations (the standard one and the older one of the regional eye
  // clinic) of a sheet of the session's unit. In: NFICHA, the sheet, already in
  // TdmVel's cdsPos; "btnSair.Visible".
  RegistraConsulta("frmConsulta_Oftalmo_Padrao", &frmConsulta_Oftalmo_Padrao);
  RegistraConsulta("frmConsulta_Oftalmo", &frmConsulta_Oftalmo);
  // The caller opens TdmVel's cdsOculos (kind 1 to create, kind 3 in edit to
  // change) and cdsPos (the sheet), and asks with Tag 1 or another.
  RegisterForm("frmConsulta_Oculos", []() -> TForm& { return frmConsulta_Oculos(); });
  RegistraTela("frmConsulta_Oculos", [](TPedidoTela& p) { MostraTela(frmConsulta_Oculos(), p); });
  // In: NMATRICULA (else the Tag), the patient.
  RegisterForm("frmRepetir_Receita_Oculos", []() -> TForm& { return frmRepetir_Receita_Oculos(); });
  RegistraTela("frmRepetir_Receita_Oculos", [](TPedidoTela& p) {
    if (!p.Valor("NMATRICULA").IsNull()) p.Tag = p.Valor("NMATRICULA").AsInt();
    MostraTela(frmRepetir_Receita_Oculos(), p);
  });
  // Over TdmVel's cdsProcPad, filled by the caller.
  RegisterForm("frmAtribui_Procedimento_Convenio", []() -> TForm& { return frmAtribui_Procedimento_Convenio(); });
  RegistraTela("frmAtribui_Procedimento_Convenio",
               [](TPedidoTela& p) { MostraTela(frmAtribui_Procedimento_Convenio(), p); });
  // The print of a prescription of the session's unit. In: FICHA, ANO_RECEITA,
  // CODIGO_RECEITA, DIRETO_IMPRESSORA. Tag 2 opens the layout manager of
  // "VEL_PRONTUARIO_OCULOS".
  RegistraTela("dmiOculos", [](TPedidoTela& p) {
    TdmiOculos& m = dmiOculos();
    auto texto = [&](const char* n) {
      const Variant v = p.Valor(n);
      return v.IsNull() ? std::string() : v.AsString();
    };
    m.Ficha = texto("FICHA");
    m.AnoReceita = texto("ANO_RECEITA");
    m.CodigoReceita = texto("CODIGO_RECEITA");
    m.DiretoImpressora = DiretoImpressora(p);
    p.Resultado.ModalResult = mrOk;
    if (p.Tag != 2) return m.Imprimir();
    m.Prepara();
    AbreGerenciadorLayout(m, "VEL_PRONTUARIO_OCULOS", "Receita de Óculos", m.relOculos, m.relOculos);
  });
}

}  // namespace vel
