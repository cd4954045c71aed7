// TfrmExames_Agendados: the service appointments of one day for the unit,
// professional and service of the service agenda that opened it: the list by hour
// block with attendance and billing, the entry of an appointment on the detail
// page with the booking rules, billing into exam requests, and the receipt.
#pragma once

#include <string>
#include <vector>

#include "frame/u_marundel_controles.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

// The members are built in the order declared and destroyed in reverse, after the TForm base and
// before it respectively. That is why the controls can take `this` as owner in their own
// initialisers, and why moving a member above one it relies on would matter.
class TfrmExames_Agendados : public TForm {
 public:
  explicit TfrmExames_Agendados(TComponent* owner);

  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnIncluir{this, "btnIncluir", "Inserir"};
  TButton btnAlterar{this, "btnAlterar", "Alterar"};
  TButton btnExcluir{this, "btnExcluir", "Excluir"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnLayout{this, "btnLayout", "Layout"};
  TButton btnFaturar{this, "btnFaturar", "Faturar"};
  TButton btnParametros{this, "btnParametros", "Parâmetros"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnSair{this, "btnSair", "Sair"};
  TPanel pnNavegacao{this, "pnNavegacao"};
  TButton btnPrimeiro{this, "btnPrimeiro", "|<"};
  TButton btnAnterior{this, "btnAnterior", "<"};
  TButton btnProximo{this, "btnProximo", ">"};
  TButton btnUltimo{this, "btnUltimo", ">|"};
  TLabel lblRegistro{this, "lblRegistro", "0/0"};

  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsCadastro{this, "tsCadastro", "   Cadastro   "};
  TTabSheet tsVisualizar{this, "tsVisualizar", "   Visualizar   "};
  TTabSheet tsParametros{this, "tsParametros", "   Parâmetros   "};

  TPanel pnFiltro{this, "pnFiltro"};
  TLabel lblData{this, "lblData", "Data"};
  // The boxes of this filter panel are plain edits with no field behind them, unlike the TDB
  // controls of pnCadastro, so code has to read their text and turn it into a date or code itself.
  TEdit edData{this, "edData"};
  TLabel lblHora{this, "lblHora", "Horário"};
  TComboBox cbHora{this, "cbHora"};
  TEdit edCd_Unidade{this, "edCd_Unidade"};
  TEdit edNomeFantasia{this, "edNomeFantasia"};
  TEdit edCd_Medico{this, "edCd_Medico"};
  TEdit edMedico{this, "edMedico"};
  TEdit edCd_servico{this, "edCd_servico"};
  TEdit edServico{this, "edServico"};
  TDBGrid dbgLista{this, "dbgLista"};

  TPanel pnCadastro{this, "pnCadastro"};
  TLabel lblDATAEXAME{this, "lblDATAEXAME", "Data e Hora"};
  TDBDateEdit dbeDATAEXAME{this, "dbeDATAEXAME"};
  TDBEdit dbeHORA{this, "dbeHORA"};
  // A plain combo box beside the data-aware dbeHORA: it has no field of its own, so an hour chosen
  // here reaches the row only when code copies it there.
  TComboBox dblHORA{this, "dblHORA"};
  TLabel lblPaciente{this, "lblPaciente", "Paciente"};
  TDBEdit dbeNMATRICULA{this, "dbeNMATRICULA"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente", "..."};
  TDBEdit dbePACIENTE{this, "dbePACIENTE"};
  TDBEdit dbeCELULAR{this, "dbeCELULAR"};
  TLabel lblMedico{this, "lblMedico", "Profissional"};
  TDBEdit dbeCD_MEDICO{this, "dbeCD_MEDICO"};
  TButton btnBusca_Medico{this, "btnBusca_Medico", "..."};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TLabel lblServico{this, "lblServico", "Serviço"};
  TDBEdit dbeCD_SERVICO{this, "dbeCD_SERVICO"};
  TButton btnBusca_Servico{this, "btnBusca_Servico", "..."};
  TDBEdit dbeDE_SERVICO{this, "dbeDE_SERVICO"};
  TLabel lblGuia{this, "lblGuia", "Guia/SADT"};
  TDBEdit dbeID_GUIA_ENCA{this, "dbeID_GUIA_ENCA"};
  TLabel lblOBSER{this, "lblOBSER", "Descrição Detalhada do Exame"};
  TDBEdit dbeOBSER{this, "dbeOBSER"};
  TDBCheckBox dbxFLG_REALIZOU{this, "dbxFLG_REALIZOU", "Compareceu para Procedimento Agendado"};

  TCheckBox cbHistorico{this, "cbHistorico", "Mostrar Histórico de Agendamentos"};
  TCheckBox cbAtualizar_Cadastro{this, "cbAtualizar_Cadastro", "Abrir Cadastro do Paciente"};
  TLabel lblDias{this, "lblDias", "Atualizado a mais de"};
  // The box sits inside a sentence split over lblDias and lblDias2: with 30 typed it reads
  // "Atualizado a mais de 30 dias." The number is held as text and has to be converted before use.
  TEdit edDias{this, "edDias"};
  TLabel lblDias2{this, "lblDias2", "dias."};
  TButton btnSalvar_Parametros{this, "btnSalvar_Parametros", "Salvar Parametros"};

  // The list is a member, so its rows live and die with this form. dsLista is declared after it
  // and is therefore destroyed first, never outliving the dataset.
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TClientDataSet cdsVagas{this, "cdsVagas"};
  TDataSource dsAgeExa{this, "dsAgeExa"};

  // Public and empty until something assigns it, so a reader must allow for the empty string.
  std::string Flag_Agenda_Tipo_Hora;
  std::string CD_AGENDA;  // the last appointment saved, for the receipt

  // Public like the click handlers below, none of which takes a sender, so code holding the form
  // can run them directly as well as through a button. They return nothing: a caller learns the
  // outcome only from the form's state.
  void AtualizaLista();
  void btnIncluirClick();
  void btnAlterarClick();
  void btnSalvarClick();
  void btnCancelarClick();
  void btnExcluirClick();
  void btnFaturarClick();

 private:
  void UniFormShow();
  void UniFormClose();
  void CarregaHorarios();
  void CarregaVagas();
  void LinhaMudou();
  // A Variant can hold a number, a text or null, so the type of the key is not checked by the
  // compiler.
  void Carrega(const Variant& Chave);
  bool Verifica();
  // Unit, professional, service, date and hour of the appointment when its change began.
  std::vector<std::string> LugarAntes;
  // The initialiser makes it false before the constructor body runs, so a handler wired there can
  // test it from the start.
  bool CarregandoHoras = false;
};

// Gives a reference, so the caller neither owns the form nor deletes it.
TfrmExames_Agendados& frmExames_Agendados();

}  // namespace vel
