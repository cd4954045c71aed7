// TfrmConsulta_Receita: the consulting room's prescription editor. The caller opens
// TdmVel's cdsRec (kind 2 of the sheet to include, kind 3 of a prescription to
// change), sets Tag 1 (include) or 2 (change) and shows it modally; the editor
// keeps the items in cdsItRec and saves header and items in one GravaDados.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmConsulta_Receita final : public TForm {
 public:
  explicit TfrmConsulta_Receita(TComponent* owner);

  TPanel pnTitulo{this, "pnTitulo"};
  TLabel lblFicha{this, "lblFicha"};
  TLabel lblPaciente{this, "lblPaciente"};
  TLabel lblReceita{this, "lblReceita", "Receita"};
  TDBEdit dbeCODIGO_RECEITA{this, "dbeCODIGO_RECEITA"};
  TLabel lblLayout{this, "lblLayout", "Tipo/Modelo de Impressão"};
  TDBLookupComboBox dblLAYOUT{this, "dblLAYOUT"};
  TLabel lblValidade{this, "lblValidade", "Validade"};
  TDBDateEdit dbdVALIDADE{this, "dbdVALIDADE"};
  TLabel lblObservacao{this, "lblObservacao", "Observação"};
  TDBMemo dbmRECEITA{this, "dbmRECEITA"};
  TEdit edModelo{this, "edModelo"};
  TPanel pnItens{this, "pnItens"};
  TLabel lblItens{this, "lblItens", "     Medicamentos"};
  TButton btnIncluirItem{this, "btnIncluirItem", "[Insert] - Incluir"};
  TButton btnMedicamento{this, "btnMedicamento", "[F2] - Medicamento"};
  TButton btnExcluirItem{this, "btnExcluirItem", "[Delete] - Excluir"};
  TButton sbMed_Posologia{this, "sbMed_Posologia", "[F7] - Posologia"};
  TButton btnAplicacao{this, "btnAplicacao", "[F8] - Aplicação"};
  TDBGrid dbgItens{this, "dbgItens"};
  TDataSource dsItRec{this, "dsItRec"};
  // The current item (the grid is read-only: its cells are edited here).
  TLabel lblCodigo{this, "lblCodigo", "Código"};
  TDBEdit dbeCADPRO{this, "dbeCADPRO"};
  TLabel lblQtd{this, "lblQtd", "Qtde."};
  TDBEdit dbeQTD{this, "dbeQTD"};
  TLabel lblPosologia{this, "lblPosologia", "Posologia"};
  TDBEdit dbePOSOLOGIA{this, "dbePOSOLOGIA"};
  TLabel lblAplicacaoItem{this, "lblAplicacaoItem", "Aplicação"};
  TDBLookupComboBox dblCD_APLICACAO{this, "dblCD_APLICACAO"};
  TLabel lblSerie{this, "lblSerie", "Nº Série"};
  TDBEdit dbeDOCUM{this, "dbeDOCUM"};
  // The last dispensing of the current item's product.
  TLabel lblUltima{this, "lblUltima", "Última retirada: "};
  TDBEdit dbeHDT_ULT_RETIRADA{this, "dbeHDT_ULT_RETIRADA"};
  TLabel lblA{this, "lblA", "à"};
  TDBEdit dbeHDIAS{this, "dbeHDIAS"};
  TLabel lblDias{this, "lblDias", "dias"};
  TLabel lblRetirou{this, "lblRetirou", "Retirou:"};
  TDBEdit dbeHQUANTIDADE{this, "dbeHQUANTIDADE"};
  TLabel lblDose{this, "lblDose", "Dose Diária:"};
  TDBEdit dbeHDOSE_DIARIA{this, "dbeHDOSE_DIARIA"};
  TLabel lblSuficiente{this, "lblSuficiente", "Suficiente até:"};
  TDBEdit dbeHDATA_LIBERAR{this, "dbeHDATA_LIBERAR"};
  TPanel pnBotoes{this, "pnBotoes"};
  TMenuButton btnOpcoes{this, "btnOpcoes", "Opções"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};

  void btnIncluirItemClick();
  void btnMedicamentoClick();
  void btnExcluirItemClick();
  void sbMed_PosologiaClick();
  void btnAplicacaoClick();
  void btnSalvarClick();
  void btnCancelarClick();
  void HistoricoClick();
  void ModelosClick();
  void UsoContinuoClick();
  // A model's items into the prescription: one item per product, an existing one updated.
  void AplicaModelo(int CdModelo);

 private:
  void FormShow();
  void dbgItensKeyDown(int& Key);
  void LayoutPadrao();
  bool PostaItem();
  void ResolveNomeDigitado();
  // The sheet's prescriptions left without text and without any named product,
  // with their items.
  void RemoveReceitasVazias();
};

TfrmConsulta_Receita& frmConsulta_Receita();

}  // namespace vel
