// TfrmExtensao ".: Extensão - Procedimentos realizados após o Atendimento": the
// procedures performed after a sheet's attendance was processed, as production rows
// of origin 'P', with the text "Conduta na Extensão"; the sheet is marked with
// FLG_EXTENSAO. Lists the working unit's processed sheets without an absence.
//
// Tag 0 from the menu; with a Tag and a sheet number in edNFicha the entry of that
// sheet opens at once, and the form closes after a successful save or a cancel.
#pragma once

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
#include "reception/triage/u_grade_producao.h"

namespace vel {

class TfrmExtensao : public TForm {
 public:
  explicit TfrmExtensao(TComponent* owner);
  ~TfrmExtensao() override;

  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TDataSource dsPos{this, "dsPos"};
  TDataSource dsEnf{this, "dsEnf"};

  TPanel pnTopo{this, "pnTopo"};
  TButton btnLancamentos{this, "btnLancamentos", "Lançamentos"};
  TButton btnExcluir{this, "btnExcluir", "Estornar"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TPanel pnRodape{this, "pnRodape"};
  TButton btnSair{this, "btnSair", "Sair"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TCheckBox chImprimir{this, "chImprimir", "Imprimir Ficha ao Salvar"};
  TPanel pnNavegar{this, "pnNavegar"};
  TButton btnPrimeiro{this, "btnPrimeiro", "<<"};
  TButton btnAnterior{this, "btnAnterior", "<"};
  TButton btnProximo{this, "btnProximo", ">"};
  TButton btnUltimo{this, "btnUltimo", ">>"};
  TLabel lblRegistro{this, "lblRegistro"};
  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsVisualizar{this, "tsVisualizar"};
  TTabSheet tsCadastro{this, "tsCadastro"};

  TPanel pnFiltros{this, "pnFiltros"};
  TEdit edNFicha{this, "edNFicha"};
  TEdit edData1{this, "edData1"};
  TEdit edData2{this, "edData2"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnPesquisa_Paciente{this, "btnPesquisa_Paciente"};
  TEdit edMedico{this, "edMedico"};
  TButton btnPesquisa_Medico{this, "btnPesquisa_Medico"};
  TComboBox cbSituacao{this, "cbSituacao"};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};
  TDBGrid dbgLista{this, "dbgLista"};

  TLabel lblDetalhes{this, "lblDetalhes"};
  TDBEdit dbeNFICHA{this, "dbeNFICHA"};
  TDBEdit dbeDATA{this, "dbeDATA"};
  TDBEdit dbeHORA{this, "dbeHORA"};
  TDBEdit dbeTIPOFICHA{this, "dbeTIPOFICHA"};
  TDBEdit dbePACIENTE{this, "dbePACIENTE"};
  TDBEdit dbeIDADE{this, "dbeIDADE"};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TDBEdit dbeESPECIFICACAO{this, "dbeESPECIFICACAO"};
  TPageControl pgcCadastro{this, "pgcCadastro"};
  TTabSheet tsProcedimentos{this, "tsProcedimentos"};
  TPanel pnBotoesProc{this, "pnBotoesProc"};
  TButton sbProc_Incluir{this, "sbProc_Incluir", "[Insert] - Incluir"};
  TButton sbProc_Prof{this, "sbProc_Prof", "[F2] - Profissional"};
  TButton sbProc_Espec{this, "sbProc_Espec", "[F4] - Especialidade"};
  TButton sbProc_Proc{this, "sbProc_Proc", "[F7] - Procedimento"};
  TButton sbProc_ServClassif{this, "sbProc_ServClassif", "[F8] - Serv./Classif."};
  TButton sbProc_Excluir{this, "sbProc_Excluir", "[Delete] - Excluir"};
  TDBGrid dbgProducao{this, "dbgProducao"};
  TTabSheet tsRelatos{this, "tsRelatos"};
  TDBMemo dbmCONDUTA{this, "dbmCONDUTA"};
  TDBMemo dbmCONDUTA_EXTENSAO{this, "dbmCONDUTA_EXTENSAO"};

  void btnPesquisaClick();
  void btnLancamentosClick();
  void btnSalvarClick();
  void btnCancelarClick();
  void btnExcluirClick();
  void btnImprimirClick();

  bool Permite_Imprimir = false;

 private:
  void UniFormShow();
  void cdsListaAfterScroll();
  void AbreFicha();
  void FechaFicha();
  void Navega(int Para);
  void Navegacao();
  bool Editando() const;

  TGradeProducao GradeProducao;
  bool carregando_ = false;
};

TfrmExtensao& frmExtensao();

}  // namespace vel
