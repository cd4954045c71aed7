#include "documents/sheet/u_telas_ficha_preenchida.h"

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "documents/sheet/u_dm_ficha_preenchida.h"
#include "frame/u_registro_telas.h"
#include "platform/text/format.h"
#include "platform/ui/session.h"

namespace vel {

namespace {

// A value passed under either spelling of its name.
Variant Valor(const TPedidoTela& p, const char* nome, const char* outro) {
  Variant v = p.Valor(nome);
  return v.IsNull() ? p.Valor(outro) : v;
}

// In: Ficha (the sheet's number), and when given Layout and DiretoImpressora; they
// stay for the next print of the session, as the module's fields do. Tag 1 makes
// the PDF (out: ARQUIVO), Tag 2 opens the layout manager (TITULO), any other prints.
void AbreTelasFichaPreenchida(TPedidoTela& p) {
  TdmiFichaPreenchida& m = dmiFichaPreenchida();
  const Variant ficha = Valor(p, "Ficha", "FICHA");
  if (!ficha.IsNull()) {
    int64_t n = 0;
    const std::string texto = Trim(ficha.AsString());
    if (p.Tag != 2 && (!TryStrToInt64(texto, n) || n <= 0)) {
      Mensagem("Número de ficha inválido: " + texto, 2);
      p.Resultado.ModalResult = mrCancel;
      return;
    }
    m.Ficha = static_cast<int>(n);
  }
  const Variant layout = Valor(p, "Layout", "LAYOUT");
  if (!layout.IsNull()) m.Layout = layout.AsString();
  const Variant direto = p.Valor("DiretoImpressora");
  if (!direto.IsNull()) m.DiretoImpressora = direto.AsBool();
  p.Resultado.ModalResult = mrOk;
  switch (p.Tag) {
    case 1: p.Devolve("ARQUIVO", Variant(m.GerarPDF())); break;
    case 2: {
      const Variant titulo = p.Valor("TITULO");
      m.AbreLayout(titulo.IsNull() ? std::string() : titulo.AsString());
      break;
    }
    default: m.Imprimir(); break;
  }
}

}  // namespace

void RegistraTelasFichaPreenchida() {
  RegistraTela("dmiFAPreenchida", AbreTelasFichaPreenchida);
  RegistraTela("dmiFichaPreenchida", AbreTelasFichaPreenchida);
  Thread_Gerar_PDF::DefineModulo([]() -> IFichaPreenchidaPdf* {
    Session* s = Session::CurrentOrNull();
    return s ? s->ExistingInstance<TdmiFichaPreenchida>() : nullptr;
  });
}

}  // namespace vel
