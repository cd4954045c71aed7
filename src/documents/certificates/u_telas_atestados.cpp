#include "documents/certificates/u_telas_atestados.h"

#include "documents/certificates/f_atestado_modelo.h"
#include "documents/certificates/f_consulta_atestado.h"
#include "documents/certificates/f_ficha_atendimento_atestado.h"
#include "documents/certificates/f_repetir_atestado_anterior.h"
#include "documents/certificates/u_dm_atestado.h"
#include "documents/u_telas_documentos.h"
#include "frame/u_registro_telas.h"
#include "platform/db/field.h"
#include "platform/ui/form_registry.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

namespace {

int Inteiro(const TPedidoTela& p, const char* nome) {
  Variant v = p.Valor(nome);
  return v.IsNull() ? 0 : v.AsInt();
}

}  // namespace

void RegistraTelasAtestados() {
  // The consulting room's editor: the caller opens cdsPos and cdsFAAte and asks with
  // Tag 1 (include) or 2 (change).
  RegisterForm("frmConsulta_Atestado", []() -> TForm& { return frmConsulta_Atestado(); });
  RegistraTela("frmConsulta_Atestado", [](TPedidoTela& p) { MostraTela(frmConsulta_Atestado(), p); });
  // In: NMATRICULA (else the Tag). On 1 the shown certificate went into cdsFAAte.
  RegisterForm("frmRepetir_Atestado", []() -> TForm& { return frmRepetir_Atestado(); });
  RegistraTela("frmRepetir_Atestado", [](TPedidoTela& p) {
    TfrmRepetir_Atestado& f = frmRepetir_Atestado();
    if (!p.Valor("NMATRICULA").IsNull()) p.Tag = Inteiro(p, "NMATRICULA");
    MostraTela(f, p);
  });
  // A sheet's certificates. In: NFICHA (at the session's unit); Tag not 0: a save
  // or a cancel closes it.
  RegisterForm("frmFicha_Atendimento_Atestado", []() -> TForm& { return frmFicha_Atendimento_Atestado(); });
  RegistraTela("frmFicha_Atendimento_Atestado", [](TPedidoTela& p) {
    TfrmFicha_Atendimento_Atestado& f = frmFicha_Atendimento_Atestado();
    f.NFICHA = Inteiro(p, "NFICHA");
    MostraTela(f, p);
  });
  // Out: the chosen model's columns.
  RegisterForm("frmAtestado_Modelo", []() -> TForm& { return frmAtestado_Modelo(); });
  RegistraTela("frmAtestado_Modelo", [](TPedidoTela& p) {
    TfrmAtestado_Modelo& f = frmAtestado_Modelo();
    if (MostraTela(f, p) != mrOk || !f.cdsAteMod.Active() || f.cdsAteMod.IsEmpty()) return;
    for (TField* c : f.cdsAteMod.Fields()) p.Devolve(c->FieldName(), c->Value());
  });
  // The print of a certificate of the session's unit. In: FICHA, ATESTADO,
  // DIRETO_IMPRESSORA. Tag 0 prints, 1 writes the stored PDF (out: ARQUIVO, empty when
  // none), 2 opens the layout manager of "VEL_ATESTADO" (under TITULO when given).
  RegistraTela("dmiAtestado", [](TPedidoTela& p) {
    TdmiAtestado& m = dmiAtestado();
    m.Ficha = p.Valor("FICHA").AsString();
    m.Atestado = p.Valor("ATESTADO").AsString();
    m.DiretoImpressora = DiretoImpressora(p);
    p.Resultado.ModalResult = mrOk;
    switch (p.Tag) {
      case 1: p.Devolve("ARQUIVO", m.GerarPDF()); break;
      case 2:
        m.Prepara();
        AbreGerenciadorLayout(m, "VEL_ATESTADO", p.Valor("TITULO").IsNull() ? "FichaAtestado" : p.Valor("TITULO").AsString(),
                              m.relAtestado, m.relAtestado);
        break;
      default: m.Imprimir(); break;
    }
  });
}

}  // namespace vel
