#include "frame/u_telas_frame.h"

#include "frame/f_escolhe_unidade.h"
#include "frame/f_form_dialog.h"
#include "frame/f_main.h"
#include "frame/f_especialidade_profissional.h"
#include "frame/f_filtro_avancado.h"
#include "frame/f_pesq_cid.h"
#include "frame/f_pesq_lista.h"
#include "frame/f_pesq_lotacao.h"
#include "frame/f_pesq_procedimento_geral.h"
#include "frame/f_pesq_procedimento_sus.h"
#include "frame/f_pesq_profissional.h"
#include "frame/f_pesq_profissional_generica.h"
#include "frame/f_pesq_servico_classificacao.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "platform/db/clientdataset.h"
#include "frame/u_telas_pesquisas.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/session.h"
#include "platform/ui/types.h"

namespace vel {

void RegistraTelasFrame() {
  RegisterForm("MainForm", []() -> TForm& { return MainForm(); });
  RegisterForm("frmEscolhe_Unidade", []() -> TForm& { return frmEscolhe_Unidade(); });
  RegisterForm("frmPesquisa_Simples", []() -> TForm& { return frmPesquisa_Simples(); });
  RegisterForm("frmPesq_Lista", []() -> TForm& { return frmPesq_Lista(); });
  RegisterForm("frmFiltro_Avancado", []() -> TForm& { return frmFiltro_Avancado(); });
  RegisterForm("frmPesq_Profissional", []() -> TForm& { return frmPesq_Profissional(); });
  RegisterForm("frmPesq_Procedimento_SUS", []() -> TForm& { return frmPesq_Procedimento_SUS(); });
  RegisterForm("frmPesq_Servico_Classificacao", []() -> TForm& { return frmPesq_Servico_Classificacao(); });
  RegisterForm("frmPesq_CID", []() -> TForm& { return frmPesq_CID(); });
  RegisterForm("frmPesq_Lotacao", []() -> TForm& { return frmPesq_Lotacao(); });
  RegisterForm("frmPesq_Procedimento_Geral", []() -> TForm& { return frmPesq_Procedimento_Geral(); });
  RegisterForm("frmPesq_Profissional_Generica", []() -> TForm& { return frmPesq_Profissional_Generica(); });
  RegisterForm("frmEspecialidade_Profissional", []() -> TForm& { return frmEspecialidade_Profissional(); });
  // Made for each message; one built here lives until the session ends.
  RegisterForm("FormDialogRunTime", []() -> TForm& { return Session::Current().Root().Create<TFormDialog>(); });

  RegistraTelasPesquisas();

  // In: CD_MEDICO and CD_UNIDADE. The professional's postings at the unit to choose
  // from. Out: CD_ESPEC, ESPECIFICACAO and CD_CBO of the posting confirmed.
  RegistraTela("frmEspecialidade_Profissional", [](TPedidoTela& p) {
    TClientDataSet lista(nullptr);
    CopiaConsulta(lista, TUnidade_prof_espec.Get_SQL(3),
                  {{"CD_UNIDADE", p.Valor("CD_UNIDADE")}, {"CD_MEDICO", p.Valor("CD_MEDICO")}});
    const bool ok = EscolheEspecialidade(lista);
    p.Resultado.ModalResult = ok ? mrOk : mrCancel;
    if (!ok || lista.IsEmpty()) return;
    for (const char* c : {"CD_ESPEC", "ESPECIFICACAO", "CD_CBO"}) p.Devolve(c, lista.FieldByName(c).Value());
  });

  // In: CD_USUARIO, the user whose units are offered. Out: CD_UNIDADE, the unit
  // confirmed with "Ok" (its audit rows written).
  RegistraTela("frmEscolhe_Unidade", [](TPedidoTela& p) {
    TfrmEscolhe_Unidade& f = frmEscolhe_Unidade();
    f.vUsuario_Codigo = p.Valor("CD_USUARIO").AsInt();
    MostraTela(f, p);
    if (f.UnidadeEscolhida() > 0) p.Devolve("CD_UNIDADE", f.UnidadeEscolhida());
  });
}

}  // namespace vel
