// TfrmReceita: the prescriptions of one encounter sheet outside the consulting room
// (sheet form, reception, post-consultation, observation): list, include, change,
// delete and print. The caller sets NFICHA (at the session's unit), DATA (the
// sheet's date, for a new prescription) and OBSERVACAO (true from observation: the
// responsible professional is shown and a new prescription takes the user's own).
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

// The controls, datasets and data sources are direct members built with this as owner, so they
// live as long as the form and are not deleted one by one. Declaration order is construction order
// and destruction runs backwards: cdsLista stands before dsLista and cdsItRec before dsItRec, so a
// source is gone before the dataset it is named after. Keep that order when adding members.
class TfrmReceita final : public TForm {
 public:
  explicit TfrmReceita(TComponent* owner);
  // These defaults are applied once, when the form is built. Showing the same instance again does
  // not bring them back, so a caller has to set the three values before each showing and not count
  // on 0 or false.
  int NFICHA = 0;
  TDateTime DATA = 0;
  bool OBSERVACAO = false;

  TPanel pnTopo{this, "pnTopo"};
  TButton btnIncluir{this, "btnIncluir", "Inserir"};
  TButton btnAlterar{this, "btnAlterar", "Alterar"};
  TButton btnExcluir{this, "btnExcluir", "Excluir"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TCheckBox chkTodas{this, "chkTodas", "Imprimir Todas (se houver)"};
  TButton btnLayout{this, "btnLayout", "Layout"};
  TLabel lblDetalhes{this, "lblDetalhes"};
  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsVisualizar{this, "tsVisualizar", "   Visualizar   "};
  TTabSheet tsCadastro{this, "tsCadastro", "   Cadastro   "};
  TDBGrid dbgLista{this, "dbgLista"};
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  // Unlike dsLista and dsItRec, this source has no dataset of the same name among the members, so
  // it has to be pointed at one before the controls bound to it can show a value.
  TDataSource dsRec{this, "dsRec"};
  TLabel lblDetalhesReceita{this, "lblDetalhesReceita", "Detalhes da Receita"};
  TLabel lblLayout{this, "lblLayout", "Tipo de Receita/Impressão"};
  TDBLookupComboBox dblLAYOUT{this, "dblLAYOUT"};
  TLabel lblValidade{this, "lblValidade", "Validade"};
  TDBDateEdit dbdVALIDADE{this, "dbdVALIDADE"};
  TButton btnHistorico{this, "btnHistorico", "Histórico"};
  TPanel pnProfissional{this, "pnProfissional"};
  TLabel lblProfissional{this, "lblProfissional", "Profissional Responsável"};
  TDBEdit dbeCD_MEDICO_AVULSA{this, "dbeCD_MEDICO_AVULSA"};
  TButton btnProfissional{this, "btnProfissional", "..."};
  TDBEdit dbeMEDICO_AVULSA{this, "dbeMEDICO_AVULSA"};
  TLabel lblObservacoes{this, "lblObservacoes", "Observações"};
  TDBMemo dbmRECEITA{this, "dbmRECEITA"};
  TPanel pnItens{this, "pnItens"};
  TLabel lblItens{this, "lblItens", "     Itens"};
  // The key names in these captions are plain text and bind nothing: a changed key has to be
  // changed where keys are handled too. They also differ from the model register, where F8 opens
  // the application search; here F4 is labelled for that and F8 for continuous use.
  TButton btnIncluirItem{this, "btnIncluirItem", "[Insert] - Incluir"};
  TButton btnMedicamento{this, "btnMedicamento", "[F2] - Medicamento"};
  TButton btnExcluirItem{this, "btnExcluirItem", "[Delete] - Excluir"};
  TButton btnAplicacao{this, "btnAplicacao", "[F4] - Aplicação"};
  TButton sbItem_Posologia{this, "sbItem_Posologia", "[F7] - Posologia"};
  TButton btnUsoContinuo{this, "btnUsoContinuo", "[F8] - Uso Contínuo"};
  TDBGrid dbgItens{this, "dbgItens"};
  // The form's own item dataset, separate from the cdsItRec of TdmVel. The posology assistant
  // starts out bound to the TdmVel one, so it has to be opened through AbreAssistentePosologia
  // with the dataset that is meant.
  TClientDataSet cdsItRec{this, "cdsItRec"};
  TDataSource dsItRec{this, "dsItRec"};
  TLabel lblCodigo{this, "lblCodigo", "Medicamento"};
  TDBEdit dbeCADPRO{this, "dbeCADPRO"};
  TLabel lblQtd{this, "lblQtd", "Quantidade"};
  TDBEdit dbeQTD{this, "dbeQTD"};
  TLabel lblAplicacaoItem{this, "lblAplicacaoItem", "Aplicação"};
  TDBEdit dbeCD_APLICACAO{this, "dbeCD_APLICACAO"};
  TLabel lblPosologia{this, "lblPosologia", "Posologia"};
  TDBEdit dbePOSOLOGIA{this, "dbePOSOLOGIA"};
  TLabel lblObsAgrup{this, "lblObsAgrup", "Obs. Agrupamento"};
  TDBEdit dbeOBS_AGRUP{this, "dbeOBS_AGRUP"};
  TPanel pnRetirada{this, "pnRetirada"};
  TLabel lblUltima{this, "lblUltima", "Última Retirada:"};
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
  TPanel pnRodape{this, "pnRodape"};
  TPanel pnNavegar{this, "pnNavegar"};
  TButton btnPrimeiro{this, "btnPrimeiro", "<<"};
  TButton btnAnterior{this, "btnAnterior", "<"};
  TButton btnProximo{this, "btnProximo", ">"};
  TButton btnUltimo{this, "btnUltimo", ">>"};
  TLabel lblRegistro{this, "lblRegistro", "0/0"};
  TButton btnSair{this, "btnSair", "Sair"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

  // The click handlers are public and take no sender, so other code can run the same action as the
  // button without faking a click.
  void btnIncluirClick();
  void btnAlterarClick();
  void btnExcluirClick();
  // True when saved; Imprimir saves without the layout check.
  bool Salva(bool VerificaLayout);
  void btnCancelarClick();
  void btnImprimirClick();
  void btnLayoutClick();
  void btnIncluirItemClick();
  void btnMedicamentoClick();

 private:
  void FormShow();
  void Pesquisa();
  void cdsListaAfterScroll();
  // The items are addressed by unit, year and prescription together. Variant lets field values be
  // passed as they are, null included.
  void AbreItens(const Variant& Unidade, const Variant& Ano, const Variant& Receita);
  void MostraEdicao(bool edicao);
  // Key comes by reference so that the handler can set it to 0 and keep the grid from acting on a
  // key already dealt with.
  void dbgItensKeyDown(int& Key);
  bool PostaItem();
  bool carregando_ = false;
};

// Returns a reference: the caller uses the form but does not own it and must not delete it.
TfrmReceita& frmReceita();

}  // namespace vel
