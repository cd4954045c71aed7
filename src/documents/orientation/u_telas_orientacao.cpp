#include "documents/orientation/u_telas_orientacao.h"

#include "documents/orientation/f_consulta_orientacao.h"
#include "documents/orientation/f_orientacao_modelo.h"
#include "documents/orientation/f_repetir_orientacao_anterior.h"
#include "documents/orientation/u_dm_orientacao.h"
#include "documents/u_telas_documentos.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

void RegistraTelasOrientacao() {
  // The caller reads cdsFAOri (kind 1 to create, kind 5 to change) and asks with
  // Tag 1 or 2.
  RegisterForm("frmConsulta_Orientacao", []() -> TForm& { return frmConsulta_Orientacao(); });
  RegistraTela("frmConsulta_Orientacao", [](TPedidoTela& p) { MostraTela(frmConsulta_Orientacao(), p); });
  RegisterForm("frmOrientacao_Modelo", []() -> TForm& { return frmOrientacao_Modelo(); });
  RegistraTela("frmOrientacao_Modelo", [](TPedidoTela& p) { MostraTela(frmOrientacao_Modelo(), p); });
  // In: NMATRICULA (else the Tag), the patient.
  RegisterForm("frmRepetir_Orientacao", []() -> TForm& { return frmRepetir_Orientacao(); });
  RegistraTela("frmRepetir_Orientacao", [](TPedidoTela& p) {
    if (!p.Valor("NMATRICULA").IsNull()) p.Tag = p.Valor("NMATRICULA").AsInt();
    MostraTela(frmRepetir_Orientacao(), p);
  });
  // The print of an orientation of the session's unit. In: FICHA, ORIENTACAO,
  // DIRETO_IMPRESSORA. Tag 2 opens the layout manager of "VEL_ORIENTACAO" over the
  // datasets read empty (under TITULO when given).
  RegistraTela("dmiOrientacao", [](TPedidoTela& p) {
    TdmiOrientacao& m = dmiOrientacao();
    auto texto = [&](const char* n) {
      const Variant v = p.Valor(n);
      return v.IsNull() ? std::string() : v.AsString();
    };
    m.Ficha = texto("FICHA");
    m.Orientacao = texto("ORIENTACAO");
    m.DiretoImpressora = DiretoImpressora(p);
    p.Resultado.ModalResult = mrOk;
    if (p.Tag != 2) return m.Imprimir();
    m.CarregarCampos();
    AbreGerenciadorLayout(m, "VEL_ORIENTACAO", p.Valor("TITULO").IsNull() ? "Orientação" : texto("TITULO"), m.relOrientacao,
                          m.relOrientacao);
  });
}

}  // namespace vel
