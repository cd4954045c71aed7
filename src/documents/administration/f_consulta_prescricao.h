// TfrmConsulta_Prescricao: the consulting room's prescription of medicines and services
// to be administered in the unit. The caller opens TdmVel's cdsFAPre with the sheet's
// prescriptions (kind 3) and shows it modally; each "Gerar Cronograma" posts one item
// and previews its doses in cdsPreCro, and "Salvar" writes the items and their doses in
// one GravaDados. Every item of one opening shares a group key.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmConsulta_Prescricao final : public TForm {
 public:
  explicit TfrmConsulta_Prescricao(TComponent* owner);

  TPanel pnTitulo{this, "pnTitulo"};
  TLabel lblFicha{this, "lblFicha"};
  TLabel lblPaciente{this, "lblPaciente"};
  TPageControl pcItem{this, "pcItem"};
  TTabSheet tsMedicamentos{this, "tsMedicamentos", "   Medicamentos   "};
  TTabSheet tsServicos{this, "tsServicos", "   Serviços   "};
  // Medicines
  TLabel lblMedicamento{this, "lblMedicamento", "Medicamento"};
  TDBEdit dbeCADPRO{this, "dbeCADPRO"};
  TButton btnPesqProduto{this, "btnPesqProduto", "..."};
  TDBLookupComboBox dblCADPRO{this, "dblCADPRO"};
  TLabel lblDose{this, "lblDose", "Dose/Posologia"};
  TDBEdit dbeQUAN_DOSE{this, "dbeQUAN_DOSE"};
  TDBEdit dbeUNIDADE{this, "dbeUNIDADE"};
  TLabel lblAplicacao{this, "lblAplicacao", "Tipo de Aplicação/Uso"};
  TDBEdit dbeCD_APLICACAO{this, "dbeCD_APLICACAO"};
  TButton btnPesqAplicacao{this, "btnPesqAplicacao", "..."};
  TDBLookupComboBox dblCD_APLICACAO{this, "dblCD_APLICACAO"};
  TLabel lblObservacao{this, "lblObservacao", "Observação"};
  TDBEdit dbeOBSERVACAO{this, "dbeOBSERVACAO"};
  TCheckBox chCondicional{this, "chCondicional", "Prescrição Condicional"};
  TPanel pnAdministrar{this, "pnAdministrar"};
  TLabel lblAdministrar{this, "lblAdministrar", "Administrar a partir de"};
  TDBDateEdit dbdDT_INICIO{this, "dbdDT_INICIO"};
  TDBEdit dbeHR_INICIO{this, "dbeHR_INICIO"};
  TLabel lblRepetir{this, "lblRepetir", "Repetir?"};
  TDBEdit dbeREPETIR{this, "dbeREPETIR"};
  TLabel lblIntervalo{this, "lblIntervalo", "Intervalo"};
  TDBEdit dbeINTERVALO{this, "dbeINTERVALO"};
  TDBComboBox dbcTIPO_INTERVALO{this, "dbcTIPO_INTERVALO"};
  TPanel pnCondicao{this, "pnCondicao"};
  TLabel lblCondicao{this, "lblCondicao", "Condição"};
  TEdit edCondicao{this, "edCondicao"};
  TButton btnGerar{this, "btnGerar", "Gerar Cronograma"};
  // Services
  TLabel lblServico{this, "lblServico", "Serviço"};
  TDBEdit dbeCD_SERVICO{this, "dbeCD_SERVICO"};
  TButton btnPesqServico{this, "btnPesqServico", "..."};
  TDBLookupComboBox dblCD_SERVICO{this, "dblCD_SERVICO"};
  TLabel lblQtdeS{this, "lblQtdeS", "Qtde."};
  TDBEdit dbeQUAN_DOSE_S{this, "dbeQUAN_DOSE_S"};
  TLabel lblObservacaoS{this, "lblObservacaoS", "Observação"};
  TDBEdit dbeOBSERVACAO_S{this, "dbeOBSERVACAO_S"};
  TCheckBox chCondicionalS{this, "chCondicionalS", "Prescrição Condicional"};
  TPanel pnHorario{this, "pnHorario"};
  TLabel lblHorario{this, "lblHorario", "Horário"};
  TDBDateEdit dbdDT_INICIO_S{this, "dbdDT_INICIO_S"};
  TDBEdit dbeHR_INICIO_S{this, "dbeHR_INICIO_S"};
  TLabel lblRepetirS{this, "lblRepetirS", "Repetir?"};
  TDBEdit dbeREPETIR_S{this, "dbeREPETIR_S"};
  TLabel lblIntervaloS{this, "lblIntervaloS", "Intervalo"};
  TDBEdit dbeINTERVALO_S{this, "dbeINTERVALO_S"};
  TDBComboBox dbcTIPO_INTERVALO_S{this, "dbcTIPO_INTERVALO_S"};
  TPanel pnCondicaoS{this, "pnCondicaoS"};
  TLabel lblCondicaoS{this, "lblCondicaoS", "Condição"};
  TEdit edCondicaoS{this, "edCondicaoS"};
  TButton btnGerarS{this, "btnGerarS", "Gerar Cronograma"};
  // The preview of the doses
  TPanel pnCronograma{this, "pnCronograma"};
  TLabel lblCronograma{this, "lblCronograma", "     Cronograma"};
  TButton btnIncluirCro{this, "btnIncluirCro", "[Insert] - Incluir"};
  TButton btnExcluirCro{this, "btnExcluirCro", "[Delete] - Excluir"};
  TDBGrid dbgCronograma{this, "dbgCronograma"};
  TDataSource dsFAPre{this, "dsFAPre"};
  TDataSource dsPreCro{this, "dsPreCro"};
  TPanel pnBotoes{this, "pnBotoes"};
  TMenuButton btnOpcoes{this, "btnOpcoes", "Opções"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

  // The group key of this opening, the chosen model, which product search to use.
  int AuxGrupo = 0;
  std::string AuxModelo;
  bool EstoqueAtual = false;

  void btnPesqProdutoClick();
  void btnPesqAplicacaoClick();
  void btnPesqServicoClick();
  void btnGerarClick();   // the medicines tab
  void btnGerarSClick();  // the services tab
  void btnIncluirCroClick();
  void btnExcluirCroClick();
  void btnSalvarClick();
  void btnCancelarClick();
  void ModelosClick();
  void EscolherClick();
  // A model's items, each generated unless the sheet already has its product or service.
  void AplicaModelo(int CdModelo);
  // Services chosen elsewhere, each appended and generated.
  void AplicaServicos(const std::vector<std::string>& Servicos);

 private:
  void FormShow();
  void NovaPrescricao(const char* Tipo);
  // The prescription row being edited (appended when none is).
  void EditaPrescricao();
  bool Gera(bool Servico);
  void AtualizaIntervalo();
  void AtualizaCondicao(bool Servico);
  void dbgCronogramaKeyDown(int& Key);
};

TfrmConsulta_Prescricao& frmConsulta_Prescricao();

}  // namespace vel
