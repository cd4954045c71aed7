#include "reception/sheets/u_telas_fichas.h"

#include "frame/u_leitura_dados.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"
#include "reception/sheets/f_acompanhantes.h"
#include "reception/sheets/f_falta_ficha.h"
#include "reception/sheets/f_ficha_atendimento.h"
#include "reception/sheets/f_fichas_paciente.h"
#include "reception/sheets/f_historico_chamadas.h"
#include "reception/sheets/f_imprime_ficha.h"
#include "reception/sheets/f_pesq_fichaatendimento.h"
#include "reception/sheets/f_rel_etiqueta_ficha.h"
#include "reception/sheets/f_ultima_consulta.h"
#include "reception/sheets/u_dmi_ficha_atendimento.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_fichaacomp.h"
#include "model/u_classe_fichaatendimento.h"
#include "platform/db/field.h"
#include "platform/ui/session.h"

namespace vel {

void RegistraTelasFichas() {
  // The print module, made for one job. In: Fichas (numbers separated by commas or
  // lines) and DiretoImpressora; or LAYOUT and TITULO for the layout manager.
  RegistraTela("dmiFichaAtendimento", [](TPedidoTela& p) {
    TdmiFichaAtendimento dmi(nullptr);
    const Variant layout = p.Valor("LAYOUT");
    if (!layout.IsNull()) {
      const Variant titulo = p.Valor("TITULO");
      dmi.AbreLayout(layout.AsString(), titulo.IsNull() ? std::string() : titulo.AsString());
      return;
    }
    const Variant fichas = p.Valor("Fichas"), direto = p.Valor("DiretoImpressora");
    if (!fichas.IsNull()) dmi.Fichas = {fichas.AsString()};
    dmi.DiretoImpressora = !direto.IsNull() && direto.AsBool();
    p.Resultado.ModalResult = dmi.Imprimir() ? mrOk : mrCancel;
  });
  RegisterForm("frmImprime_Ficha", []() -> TForm& { return frmImprime_Ficha(); });
  // In: lbFicha, the sheet numbers (separated by commas or lines).
  RegistraTela("frmImprime_Ficha", [](TPedidoTela& p) {
    TfrmImprime_Ficha& f = frmImprime_Ficha();
    f.lbFicha.clear();
    const Variant v = p.Valor("lbFicha");
    std::vector<int64_t> numeros;
    std::string invalido;
    if (!v.IsNull() && NumerosFichas({v.AsString()}, numeros, invalido))
      for (int64_t n : numeros) f.lbFicha.push_back(std::to_string(n));
    MostraTela(f, p);
  });
  RegisterForm("frmPesq_FichaAtendimento", []() -> TForm& { return frmPesq_FichaAtendimento(); });
  // In: the Tag (2 lists today's sheets at once), vUnidade (0 or none: every unit).
  // Out on Ok: every column of the chosen sheet (NFICHA, NMATRICULA, CD_MEDICO ...).
  RegistraTela("frmPesq_FichaAtendimento", [](TPedidoTela& p) {
    TfrmPesq_FichaAtendimento& f = frmPesq_FichaAtendimento();
    const Variant u = p.Valor("vUnidade");
    f.vUnidade = u.IsNull() ? 0 : u.AsInt();
    f.chObservacao.SetChecked(false);
    if (MostraTela(f, p) != mrOk || !f.cdsPesquisa.Active() || f.cdsPesquisa.IsEmpty()) return;
    for (TField* c : f.cdsPesquisa.Fields()) p.Devolve(c->FieldName(), c->Value());
  });
  RegisterForm("frmAcompanhantes", []() -> TForm& { return frmAcompanhantes(); });
  // In: the Tag (1: the dialog saves the companions itself). The caller loads
  // cdsFicAte and cdsFicAco of TdmVel, or passes CD_UNIDADE and NFICHA for the
  // opener to load them.
  RegistraTela("frmAcompanhantes", [](TPedidoTela& p) {
    const Variant u = p.Valor("CD_UNIDADE"), n = p.Valor("NFICHA");
    if (!u.IsNull() && !n.IsNull()) {
      TdmVel& v = dmVel();
      AbreConsulta(v.cdsFicAte, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
      AbreConsulta(v.cdsFicAco, TFichaacomp.Get_SQL(3), {{"CD_UNIDADE", u}, {"NFICHA", n}});
    }
    MostraTela(frmAcompanhantes(), p);
  });
  RegisterForm("frmHistorico_Chamadas", []() -> TForm& { return frmHistorico_Chamadas(); });
  // In: NFICHA, a sheet of the working unit.
  RegistraTela("frmHistorico_Chamadas", [](TPedidoTela& p) {
    TfrmHistorico_Chamadas& f = frmHistorico_Chamadas();
    const Variant n = p.Valor("NFICHA");
    f.NFICHA = n.IsNull() ? std::string() : n.AsString();
    MostraTela(f, p);
  });
  RegisterForm("frmUltima_Consulta", []() -> TForm& { return frmUltima_Consulta(); });
  // In: NMATRICULA; shown only when the patient has a sheet.
  RegistraTela("frmUltima_Consulta", [](TPedidoTela& p) {
    Tdm& d = dm();
    TfrmUltima_Consulta& f = frmUltima_Consulta();
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(TFichaatendimento.Get_SQL(12));
    d.cdsGet_Data.Params.ParamByName("NMATRICULA").SetValue(p.Valor("NMATRICULA"));
    f.cdsFicha.Close();
    d.cdsGet_Data.OpenSetDataTo(f.cdsFicha);
    d.cdsGet_Data.Close();
    if (f.cdsFicha.IsEmpty()) {
      Session::Current().FreeInstance(f);
      return;
    }
    MostraTela(f, p);
  });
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
