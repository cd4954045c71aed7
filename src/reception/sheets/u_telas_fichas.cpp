#include "reception/sheets/u_telas_fichas.h"

#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"
#include "reception/sheets/f_falta_ficha.h"
#include "reception/sheets/f_ficha_atendimento.h"
#include "reception/sheets/f_fichas_paciente.h"
#include "reception/sheets/f_rel_etiqueta_ficha.h"
#include "frame/u_dm.h"
#include "model/u_classe_cadsocial.h"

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
  RegisterForm("frmFichas_Paciente", []() -> TForm& { return frmFichas_Paciente(); });
  // In: NMATRICULA, the patient whose attendances are listed.
  RegistraTela("frmFichas_Paciente", [](TPedidoTela& p) {
    TfrmFichas_Paciente& f = frmFichas_Paciente();
    const Variant v = p.Valor("NMATRICULA");
    if (!v.IsNull()) {
      f.edPaciente.SetText(v.AsString());
      Tdm& d = dm();
      d.cdsGet_Data.Close();
      d.cdsGet_Data.SetCommandText(TCadsocial.Get_SQL(2));
      d.cdsGet_Data.Params.ParamByName("NMATRICULA").SetValue(v);
      d.cdsGet_Data.OpenSetDataTo(f.cdsPaciente);
      d.cdsGet_Data.Close();
    }
    MostraTela(f, p);
  });
  RegisterForm("frmRel_Etiqueta_Ficha", []() -> TForm& { return frmRel_Etiqueta_Ficha(); });
  // In: edFichaDe, edFichaAte (numbers) and deFichaDe, deFichaAte (the patients' names).
  RegistraTela("frmRel_Etiqueta_Ficha", [](TPedidoTela& p) {
    TfrmRel_Etiqueta_Ficha& f = frmRel_Etiqueta_Ficha();
    for (auto [nome, edit] : {std::pair{"edFichaDe", &f.edFichaDe},
                              {"edFichaAte", &f.edFichaAte},
                              {"deFichaDe", &f.deFichaDe},
                              {"deFichaAte", &f.deFichaAte}}) {
      const Variant v = p.Valor(nome);
      if (!v.IsNull()) edit->SetText(v.AsString());
    }
    MostraTela(f, p);
  });
  RegisterForm("frmFalta_Ficha", []() -> TForm& { return frmFalta_Ficha(); });
  // In: the Tag (0 menu, 2 one sheet) and the sheet's number as edNFicha (or NFICHA).
  RegistraTela("frmFalta_Ficha", [](TPedidoTela& p) {
    TfrmFalta_Ficha& f = frmFalta_Ficha();
    Variant n = p.Valor("edNFicha");
    if (n.IsNull()) n = p.Valor("NFICHA");
    if (!n.IsNull()) f.edNFicha.SetText(n.AsString());
    MostraTela(f, p);
  });
}

}  // namespace vel
