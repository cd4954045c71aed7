#include "reception/sheets/u_telas_fichas.h"

#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"
#include "reception/sheets/f_ficha_atendimento.h"

namespace vel {

void RegistraTelasFichas() {
  RegisterForm("frmFicha_Atendimento", []() -> TForm& { return frmFicha_Atendimento(); });
  // In: the Tag (0 menu, 9 alter the sheet of edNFicha, any other above 0 a new
  // sheet), edNFicha, edEspec, and for Tag 2 the appointment's values. Out:
  // FichaGerada, the sheet created.
  RegistraTela("frmFicha_Atendimento", [](TPedidoTela& p) {
    TfrmFicha_Atendimento& f = frmFicha_Atendimento();
    for (const char* nome : {"edNFicha", "edEspec"}) {
      const Variant v = p.Valor(nome);
      if (!v.IsNull()) (std::string(nome) == "edNFicha" ? f.edNFicha : f.edEspec).SetText(v.AsString());
    }
    f.Preset = p.Valores;
    MostraTela(f, p);
    if (f.FichaGerada > 0) p.Devolve("FichaGerada", Variant(f.FichaGerada));
  });
}

}  // namespace vel
