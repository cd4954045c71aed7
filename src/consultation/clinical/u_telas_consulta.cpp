#include "consultation/clinical/u_telas_consulta.h"

#include "consultation/clinical/f_atribui_procedimento_padrao.h"
#include "consultation/clinical/f_consulta_clinica_teste.h"
#include "consultation/clinical/f_pesq_anamnese.h"
#include "consultation/clinical/f_pesq_exame_clinico.h"
#include "consultation/clinical/f_extensao.h"
#include "consultation/clinical/f_pos_consulta.h"
#include "consultation/clinical/f_triagem_fetos.h"
#include "consultation/dental/u_telas_odonto.h"
#include "consultation/record/u_telas_prontuario.h"
#include "consultation/u_dm_consulta.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_fichaatendimento.h"
#include "platform/ui/form_registry.h"

namespace vel {

void RegistraTelasConsulta() {
  RegistraTelasProntuario();
  RegistraTelasOdonto();
  // In: NFICHA, the sheet at the session's unit (the caller may have loaded it into
  // the shared cdsPos). Out: mrOk when the consultation was concluded or given back.
  RegisterForm("frmConsulta_Clinica_Teste", []() -> TForm& { return frmConsulta_Clinica_Teste(); });
  RegistraTela("frmConsulta_Clinica_Teste", [](TPedidoTela& p) {
    TfrmConsulta_Clinica_Teste& f = frmConsulta_Clinica_Teste();
    const Variant n = p.Valor("NFICHA");
    f.NFICHA = n.IsNull() ? 0 : n.AsInt();
    MostraTela(f, p);
  });
  // The post-consultation entry. In: the Tag (0 menu, 1 entry of one sheet, 2 its
  // absence, 3 its e-SUS complement) and the sheet's number as edNFicha (or NFICHA).
  RegisterForm("frmPos_Consulta", []() -> TForm& { return frmPos_Consulta(); });
  RegistraTela("frmPos_Consulta", [](TPedidoTela& p) {
    TfrmPos_Consulta& f = frmPos_Consulta();
    Variant n = p.Valor("edNFicha");
    if (n.IsNull()) n = p.Valor("NFICHA");
    if (!n.IsNull()) f.edNFicha.SetText(n.AsString());
    MostraTela(f, p);
  });
  // The extension entry. In: the Tag (0 menu; otherwise the entry of one sheet) and
  // the sheet's number as edNFicha (or NFICHA).
  RegisterForm("frmExtensao", []() -> TForm& { return frmExtensao(); });
  RegistraTela("frmExtensao", [](TPedidoTela& p) {
    TfrmExtensao& f = frmExtensao();
    Variant n = p.Valor("edNFicha");
    if (n.IsNull()) n = p.Valor("NFICHA");
    if (!n.IsNull()) f.edNFicha.SetText(n.AsString());
    MostraTela(f, p);
  });
  // The caller fills the shared cdsProcPad (every row FLG_OK 'S') and takes the rows
  // still ticked, from the current one on.
  RegisterForm("frmAtribui_Procedimento_Padrao", []() -> TForm& { return frmAtribui_Procedimento_Padrao(); });
  RegistraTela("frmAtribui_Procedimento_Padrao", [](TPedidoTela& p) { MostraTela(frmAtribui_Procedimento_Padrao(), p); });
  // In: CD_MEDICO, whose postings' templates are listed. Out (OK): DESCEXCLI, the template.
  RegisterForm("frmPesq_Anamnese", []() -> TForm& { return frmPesq_Anamnese(); });
  RegistraTela("frmPesq_Anamnese", [](TPedidoTela& p) {
    TfrmPesq_Anamnese& f = frmPesq_Anamnese();
    const Variant m = p.Valor("CD_MEDICO");
    f.vCD_MEDICO = m.IsNull() ? std::string() : m.AsString();
    if (MostraTela(f, p) == mrOk && dmVel().cdsProfEsp.Active() && !dmVel().cdsProfEsp.IsEmpty())
      p.Devolve("DESCEXCLI", dmVel().cdsProfEsp.FieldByName("DESCEXCLI").Value());
  });
  // Out (Ok): DESCEXCLI, the specialty's clinical-exam model.
  RegisterForm("frmPesq_ExameClinico", []() -> TForm& { return frmPesq_ExameClinico(); });
  RegistraTela("frmPesq_ExameClinico", [](TPedidoTela& p) {
    TfrmPesq_ExameClinico& f = frmPesq_ExameClinico();
    if (MostraTela(f, p) == mrOk && f.cdsEspec.Active() && !f.cdsEspec.IsEmpty())
      p.Devolve("DESCEXCLI", f.cdsEspec.FieldByName("DESCEXCLI").Value());
  });
  // The Tag: 3 shows the third fetus. In: NFICHA_ANTERIOR, the previous sheet at the
  // session's unit whose values show beside the fields (else the consultation's).
  RegisterForm("frmFetos", []() -> TForm& { return frmFetos(); });
  RegistraTela("frmFetos", [](TPedidoTela& p) {
    TfrmFetos& f = frmFetos();
    const Variant anterior = p.Valor("NFICHA_ANTERIOR");
    if (!anterior.IsNull()) {
      Tdm& d = dm();
      d.cdsGet_Data.Close();
      d.cdsGet_Data.SetCommandText(TFichaatendimento.Get_SQL(2));
      d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(d.cdsUA.FieldByName("CD_UNIDADE").Value());
      d.cdsGet_Data.Params.ParamByName("NFICHA").SetValue(anterior);
      f.cdsAnterior.Close();
      d.cdsGet_Data.OpenSetDataTo(f.cdsAnterior);
      d.cdsGet_Data.Close();
    } else if (dmConsulta().cdsAnterior.Active()) {
      f.cdsAnterior.SetData(dmConsulta().cdsAnterior.Data());
    }
    MostraTela(f, p);
  });
}

}  // namespace vel
