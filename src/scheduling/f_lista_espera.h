// TfrmLista_Espera: the open entries of the waiting list (patients waiting for a
// consultation with a professional or a specialty), filtered by professional,
// specialty, priority and vacancy type; the entry on the register page with the
// patient's other open entries beside it; and the open entries of one patient.
#pragma once

#include <string>

#include "frame/u_marundel_controles.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

// Each control, dataset and data source is a by-value member that takes the form as its owner and
// its own name as a string, so none outlives the form. The name string is separate from the C++
// identifier: renaming a member means changing both, or a lookup by name no longer finds it.
class TfrmLista_Espera : public TForm {
 public:
  // The in-class initialisers below run before the constructor body, in declaration order, so the
  // body finds the controls already built. The TForm base is built earlier still, which is what
  // lets them pass this as owner.
  explicit TfrmLista_Espera(TComponent* owner);

  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnIncluir{this, "btnIncluir", "Inserir"};
  TButton btnAlterar{this, "btnAlterar", "Alterar"};
  TButton btnExcluir{this, "btnExcluir", "Excluir"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnPacienteEspera{this, "btnPacienteEspera", "Paciente em Espera"};
  TPanel pnRodape{this, "pnRodape"};
  TButton btnSair{this, "btnSair", "Sair"};
  TPanel pnNavegar{this, "pnNavegar"};
  TButton btnPrimeiro{this, "btnPrimeiro", "|<"};
  TButton btnAnterior{this, "btnAnterior", "<"};
  TButton btnProximo{this, "btnProximo", ">"};
  TButton btnUltimo{this, "btnUltimo", ">|"};
  TLabel lblRegistro{this, "lblRegistro", "0/0"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};

  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsCadastro{this, "tsCadastro", "   Cadastro   "};
  TTabSheet tsVisualizar{this, "tsVisualizar", "   Visualizar   "};
  TTabSheet tsPesquisaPaciente{this, "tsPesquisaPaciente", "   Pesquisa Paciente em Espera   "};

  // Register page.
  TLabel lblPaciente{this, "lblPaciente", "Paciente"};
  // The TDB controls of this page work on a field of the dataset behind their data source, so what
  // is typed here goes to the current record and not just to the screen.
  TDBEdit dbeNMATRICULA{this, "dbeNMATRICULA"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente", "..."};
  TDBEdit dbePACIENTE{this, "dbePACIENTE"};
  TLabel lblMedico{this, "lblMedico", "Profissional"};
  TDBEdit dbeCD_MEDICO{this, "dbeCD_MEDICO"};
  TButton btnBusca_Profissional{this, "btnBusca_Profissional", "..."};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TLabel lblEspec{this, "lblEspec", "Especialidade"};
  TDBEdit dbeCD_ESPEC{this, "dbeCD_ESPEC"};
  TButton btnBusca_Especialidade{this, "btnBusca_Especialidade", "..."};
  TDBEdit dbeESPECIFICACAO{this, "dbeESPECIFICACAO"};
  TLabel lblUnidade{this, "lblUnidade", "Unidade Solicitante"};
  TDBEdit dbeCD_UNIDADE{this, "dbeCD_UNIDADE"};
  TButton btnBusca_Unidade{this, "btnBusca_Unidade", "..."};
  TDBEdit dbeNOMEFANTASIA{this, "dbeNOMEFANTASIA"};
  TLabel lblTipo{this, "lblTipo", "Tipo de Vaga"};
  TDBEdit dbeCD_TIPO_VAGA{this, "dbeCD_TIPO_VAGA"};
  TButton btnBusca_Tipo_Vaga{this, "btnBusca_Tipo_Vaga", "..."};
  TDBEdit dbeDE_TIPO_VAGA{this, "dbeDE_TIPO_VAGA"};
  TLabel lblEntrada{this, "lblEntrada", "Entrada"};
  TDBDateEdit dbeDT_LANCTO{this, "dbeDT_LANCTO"};
  TLabel lblPrioridade{this, "lblPrioridade", "Prioridade"};
  // Bound to the entry's own priority, unlike cbPrioridade on the list page, which is a plain
  // combo box. The two keep separate item lists, so a new priority has to be added to both.
  TDBComboBox dbcFLG_PRIORIDADE{this, "dbcFLG_PRIORIDADE"};
  TLabel lblObs{this, "lblObs", "Observação"};
  TDBMemo dbmOBSER{this, "dbmOBSER"};
  TLabel lblLancamento{this, "lblLancamento", "Lançamento"};
  TDBEdit dbeID_ESPERA{this, "dbeID_ESPERA"};
  TPanel pnHistorico{this, "pnHistorico"};
  TLabel lblHistorico{this, "lblHistorico", "   Outros lançamentos do mesmo paciente"};
  // A TLabel in spite of its pn prefix, so it cannot hold other controls. It counts apart from
  // lblRegistro, which has its own text.
  TLabel pnRecNoPac{this, "pnRecNoPac", "[ 0/0 ]"};
  TDBGrid dbgHistorico{this, "dbgHistorico"};

  // List page.
  TPanel pnFiltro{this, "pnFiltro"};
  TLabel lblFiltroMedico{this, "lblFiltroMedico", "Profissional"};
  // The filter fields are plain edits without a data source: typing in them changes no entry, and
  // their text has an effect only when code reads it to build a search.
  TEdit edCd_Medico{this, "edCd_Medico"};
  TButton btnPesquisa_Medico{this, "btnPesquisa_Medico", "..."};
  TEdit edMedico{this, "edMedico"};
  TLabel lblFiltroEspec{this, "lblFiltroEspec", "Especialidade"};
  TEdit edCd_Espec{this, "edCd_Espec"};
  TButton btnPesquisa_Especialidade{this, "btnPesquisa_Especialidade", "..."};
  TEdit edEspecialidade{this, "edEspecialidade"};
  TLabel lblFiltroPrioridade{this, "lblFiltroPrioridade", "Prioridade"};
  TComboBox cbPrioridade{this, "cbPrioridade"};
  TLabel lblFiltroTipo{this, "lblFiltroTipo", " Tipo de Vaga"};
  TEdit edCd_Tipo_Vaga{this, "edCd_Tipo_Vaga"};
  TButton btnPesquisa_Tipo_Vaga{this, "btnPesquisa_Tipo_Vaga", "..."};
  TEdit edTipo_Vaga{this, "edTipo_Vaga"};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};
  TDBGrid dbgLista{this, "dbgLista"};

  // Patient page.
  TLabel lblPacienteEspera{this, "lblPacienteEspera", "Paciente"};
  TEdit edNmatricula{this, "edNmatricula"};
  // Differs from btnPesquisaPaciente only by the underscore. This one is the "..." button between
  // the patient's number and name; the other carries the caption "Pesquisa".
  TButton btnPesquisa_Paciente{this, "btnPesquisa_Paciente", "..."};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnPesquisaPaciente{this, "btnPesquisaPaciente", "Pesquisa"};
  TButton btnVoltar{this, "btnVoltar", "Voltar"};
  TDBGrid dbgPacientesEspera{this, "dbgPacientesEspera"};

  // Each dataset is declared before its data source. Members are destroyed in reverse order, so
  // the source goes first and does not point at a destroyed dataset.
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TClientDataSet cdsPac{this, "cdsPac"};
  TDataSource dsPac{this, "dsPac"};
  // There are three data sources but two datasets in the class, so this one has no dataset member
  // named to match it, unlike dsLista and dsPac.
  TDataSource dsEsp{this, "dsEsp"};

  // These six are public and take no sender, so other code can start the same action as the button
  // without a click.
  void btnPesquisaClick();
  void btnIncluirClick();
  void btnAlterarClick();
  void btnExcluirClick();
  void btnSalvarClick();
  void btnCancelarClick();

 private:
  void UniFormShow();
  void LinhaMudou();
  // The patient's other open entries (the one being edited left out) into cdsPac.
  void LeOutrasDoPaciente(const Variant& Paciente, const Variant& Propria);
  void ModoPaciente(bool Entra);
};

// Returns a reference, so the caller neither owns nor deletes the form.
TfrmLista_Espera& frmLista_Espera();

}  // namespace vel
