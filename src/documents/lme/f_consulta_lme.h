// TfrmConsulta_LME: the consulting room's LME editor (the request of high-cost
// medicines). The caller opens TdmVel's cdsAC (kind 3 of the sheet in cdsPos to
// include, kind 2 of the request to change), sets Tag 1 or 2 and shows it modally;
// the editor keeps the medicines in its own cdsACIt and saves the request and its
// medicines in one GravaDados.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmConsulta_LME final : public TForm {
 public:
  explicit TfrmConsulta_LME(TComponent* owner);

  TPanel pnTitulo{this, "pnTitulo"};
  TLabel lblFicha{this, "lblFicha"};
  TLabel lblPaciente{this, "lblPaciente"};
  TLabel lblDT_INICIO{this, "lblDT_INICIO", "Início"};
  TDBDateEdit dbeDT_INICIO_LME{this, "dbeDT_INICIO_LME"};
  TLabel lblDT_FIM{this, "lblDT_FIM", "Término"};
  TDBDateEdit dbeDT_FIM_LME{this, "dbeDT_FIM_LME"};
  TLabel lblVigencia{this, "lblVigencia", "Validade"};
  TComboBox cbxTP_VIGENCIA{this, "cbxTP_VIGENCIA"};
  TLabel lblPESO{this, "lblPESO", "Peso (kg)"};
  TDBEdit dbePESO{this, "dbePESO"};
  TLabel lblALTURA{this, "lblALTURA", "Altura (cm)"};
  TDBEdit dbeALTURA{this, "dbeALTURA"};
  TLabel lblDIAGNOSTICO{this, "lblDIAGNOSTICO", "Diagnóstico"};
  TDBEdit dbeDIAGNOSTICO{this, "dbeDIAGNOSTICO"};
  TDBCheckBox dbxFLG_CAPAZ_LME{this, "dbxFLG_CAPAZ_LME"};
  TLabel lblRESPONSAVEL{this, "lblRESPONSAVEL", "Nome do responsável"};
  TDBEdit dbeRESPONSAVEL{this, "dbeRESPONSAVEL"};
  TLabel lblANAMNESE{this, "lblANAMNESE", "Anamnese"};
  TDBMemo dbmANAMNESE{this, "dbmANAMNESE"};
  TLabel lblALTERACOES{this, "lblALTERACOES", "Alterações laboratoriais significativas"};
  TDBMemo dbmALTERACOES{this, "dbmALTERACOES"};
  TLabel lblTRATAMENTOS{this, "lblTRATAMENTOS", "Tratamentos prévios ou atuais"};
  TDBMemo dbmTRATAMENTOS{this, "dbmTRATAMENTOS"};
  TPanel pnItens{this, "pnItens"};
  TLabel lblItens{this, "lblItens", "Medicamentos"};
  TButton btnIncluir{this, "btnIncluir", "[Insert] - Incluir"};
  TButton btnMedicamento{this, "btnMedicamento", "[F2] - Medicamento"};
  TButton btnExcluir{this, "btnExcluir", "[Delete] - Excluir"};
  TButton btnCID1{this, "btnCID1", "[F4] - CID 1"};
  TButton btnCID2{this, "btnCID2", "[F8] - CID 2"};
  TDBGrid dbgItens{this, "dbgItens"};
  // The current medicine (the grid is read-only: its cells are edited here).
  TLabel lblNOME{this, "lblNOME", "Descrição"};
  TDBLookupComboBox dblNOME{this, "dblNOME"};
  TLabel lblQTD{this, "lblQTD", "1º mês"};
  TDBEdit dbeQTD{this, "dbeQTD"};
  TLabel lblQTD2{this, "lblQTD2", "2º mês"};
  TDBEdit dbeQTD2{this, "dbeQTD2"};
  TLabel lblQTD3{this, "lblQTD3", "3º mês"};
  TDBEdit dbeQTD3{this, "dbeQTD3"};
  TLabel lblQTD4{this, "lblQTD4", "4º mês"};
  TDBEdit dbeQTD4{this, "dbeQTD4"};
  TLabel lblQTD5{this, "lblQTD5", "5º mês"};
  TDBEdit dbeQTD5{this, "dbeQTD5"};
  TLabel lblQTD6{this, "lblQTD6", "6º mês"};
  TDBEdit dbeQTD6{this, "dbeQTD6"};
  TLabel lblCID_1{this, "lblCID_1", "CID1"};
  TDBEdit dbeCID_1{this, "dbeCID_1"};
  TLabel lblCID_2{this, "lblCID_2", "CID2"};
  TDBEdit dbeCID_2{this, "dbeCID_2"};
  TPanel pnBotoes{this, "pnBotoes"};
  TMenuButton btnOpcoes{this, "btnOpcoes", "Opções"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};

  TDataSource dsAC{this, "dsAC"};
  TClientDataSet cdsACIt{this, "cdsACIt"};
  TDataSource dsACIt{this, "dsACIt"};

  void btnIncluirClick();
  void btnMedicamentoClick();
  void btnExcluirClick();
  void btnCIDClick(int Qual);
  void btnSalvarClick();
  void btnCancelarClick();
  void HistoricoClick();
  // The months 4 to 6 shown for a six-month validity.
  void AplicaVigencia();

 private:
  void UniFormShow();
  void LigaItens();
  void AbreItens(const Variant& Pedido);
  void cbxTP_VIGENCIAChange();
  void dbeDT_INICIO_LMEExit();
  void dbxFLG_CAPAZ_LMEClick();
  void dbgItensKeyDown(int& Key);
  bool PostaItem();
  int MaiorItem();
};

TfrmConsulta_LME& frmConsulta_LME();

}  // namespace vel
