#include "admin/u_telas_admin.h"

#include "admin/f_agravo.h"
#include "admin/f_cid.h"
#include "admin/f_classificacao_risco.h"
#include "admin/f_escolas.h"
#include "admin/f_especialidades.h"
#include "admin/f_grupo_servico.h"
#include "admin/f_importa_exames_lab.h"
#include "admin/f_importa_exames_rx.h"
#include "admin/f_importa_fatura.h"
#include "admin/f_perfis.h"
#include "admin/f_racas_cores.h"
#include "admin/f_servicos.h"
#include "admin/f_tipos_atendimento.h"
#include "admin/f_tipo_ficha.h"
#include "admin/f_tipos_identidade.h"
#include "admin/f_turnos.h"
#include "admin/f_usuarios.h"
#include "admin/f_vigilancia_tipo.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"

namespace vel {

void RegistraTelasAdmin() {
  // Tag 0 (main menu) or 10 (insert one row and close).
  RegisterForm("frmTurnos", []() -> TForm& { return frmTurnos(); });
  RegistraTela("frmTurnos", [](TPedidoTela& p) { MostraTela(frmTurnos(), p); });
  RegisterForm("frmTipos_Identidade", []() -> TForm& { return frmTipos_Identidade(); });
  RegistraTela("frmTipos_Identidade", [](TPedidoTela& p) { MostraTela(frmTipos_Identidade(), p); });
  RegisterForm("frmRacas_Cores", []() -> TForm& { return frmRacas_Cores(); });
  RegistraTela("frmRacas_Cores", [](TPedidoTela& p) { MostraTela(frmRacas_Cores(), p); });
  RegisterForm("frmTipos_Atendimento", []() -> TForm& { return frmTipos_Atendimento(); });
  RegistraTela("frmTipos_Atendimento", [](TPedidoTela& p) { MostraTela(frmTipos_Atendimento(), p); });
  RegisterForm("frmClassificacao_Risco", []() -> TForm& { return frmClassificacao_Risco(); });
  RegistraTela("frmClassificacao_Risco", [](TPedidoTela& p) { MostraTela(frmClassificacao_Risco(), p); });
  RegisterForm("frmAgravo", []() -> TForm& { return frmAgravo(); });
  RegistraTela("frmAgravo", [](TPedidoTela& p) { MostraTela(frmAgravo(), p); });
  RegisterForm("frmCID", []() -> TForm& { return frmCID(); });
  RegistraTela("frmCID", [](TPedidoTela& p) { MostraTela(frmCID(), p); });
  RegisterForm("frmEscolas", []() -> TForm& { return frmEscolas(); });
  RegistraTela("frmEscolas", [](TPedidoTela& p) { MostraTela(frmEscolas(), p); });
  RegisterForm("frmVigilancia_Tipo", []() -> TForm& { return frmVigilancia_Tipo(); });
  RegistraTela("frmVigilancia_Tipo", [](TPedidoTela& p) { MostraTela(frmVigilancia_Tipo(), p); });
  // The group picker of the services register. Out (result 1, the list on a
  // group): CD_GRUPO_SERVICO, DE_GRUPO_SERVICO; nothing when it was never
  // searched or is empty.
  RegisterForm("frmGrupo_Servico", []() -> TForm& { return frmGrupo_Servico(); });
  RegistraTela("frmGrupo_Servico", [](TPedidoTela& p) {
    TfrmGrupo_Servico& f = frmGrupo_Servico();
    if (MostraTela(f, p) != mrOk) return;
    Variant codigo, descricao;
    if (!f.GrupoEscolhido(codigo, descricao)) return;
    p.Devolve("CD_GRUPO_SERVICO", codigo);
    p.Devolve("DE_GRUPO_SERVICO", descricao);
  });
  // The services register; Tag 10 inserts one service and closes (the service searches' "Novo").
  RegisterForm("frmServicos", []() -> TForm& { return frmServicos(); });
  RegistraTela("frmServicos", [](TPedidoTela& p) { MostraTela(frmServicos(), p); });
  // The services register's imports.
  RegisterForm("frmImporta_Exames_Lab", []() -> TForm& { return frmImporta_Exames_Lab(); });
  RegisterForm("frmImporta_Exames_RX", []() -> TForm& { return frmImporta_Exames_RX(); });
  RegisterForm("frmImporta_Fatura", []() -> TForm& { return frmImporta_Fatura(); });
  // In: vModulo, the module whose rows the permission grid writes.
  RegisterForm("frmPerfis", []() -> TForm& { return frmPerfis(); });
  RegistraTela("frmPerfis", [](TPedidoTela& p) {
    TfrmPerfis& f = frmPerfis();
    if (const Variant m = p.Valor("vModulo"); !m.IsNull()) f.vModulo = m.AsString();
    MostraTela(f, p);
  });
  RegisterForm("frmEspecialidades", []() -> TForm& { return frmEspecialidades(); });
  RegistraTela("frmEspecialidades", [](TPedidoTela& p) { MostraTela(frmEspecialidades(), p); });
  RegisterForm("frmTipo_Ficha", []() -> TForm& { return frmTipo_Ficha(); });
  RegistraTela("frmTipo_Ficha", [](TPedidoTela& p) { MostraTela(frmTipo_Ficha(), p); });
  // In: vModulo, as for the profiles.
  RegisterForm("frmUsuarios", []() -> TForm& { return frmUsuarios(); });
  RegistraTela("frmUsuarios", [](TPedidoTela& p) {
    TfrmUsuarios& f = frmUsuarios();
    if (const Variant m = p.Valor("vModulo"); !m.IsNull()) f.vModulo = m.AsString();
    MostraTela(f, p);
  });
}

}  // namespace vel
