// TfrmExtensao ".: Extensão - Procedimentos realizados após o Atendimento": the
// procedures performed after a sheet's attendance was processed, as production rows
// of origin 'P', with the text "Conduta na Extensão"; the sheet is marked with
// FLG_EXTENSAO. Lists the working unit's processed sheets without an absence.
//
// Tag 0 from the menu; with a Tag and a sheet number in edNFicha the entry of that
// sheet opens at once, and the form closes after a successful save or a cancel.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "reception/sheets/f_fichas_unidade.h"
#include "reception/triage/u_grade_producao.h"

namespace vel {

class TfrmExtensao final : public TfrmFichas_Unidade {
 public:
  explicit TfrmExtensao(TComponent* owner);
  ~TfrmExtensao() override;

  TDataSource dsPos{this, "dsPos"};
  TDataSource dsEnf{this, "dsEnf"};

  TButton btnLancamentos{this, "btnLancamentos", "Lançamentos"};
  TButton btnExcluir{this, "btnExcluir", "Estornar"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TCheckBox chImprimir{this, "chImprimir", "Imprimir Ficha ao Salvar"};

  TEdit edMedico{this, "edMedico"};
  TComboBox cbSituacao{this, "cbSituacao"};

  TLabel lblDetalhes{this, "lblDetalhes"};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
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
  void btnSalvarClick() override;
  void btnCancelarClick() override;
  void btnExcluirClick();
  void btnImprimirClick();

  bool Permite_Imprimir = false;

 private:
  void Pesquisa() override { btnPesquisaClick(); }
  void LimpaFiltros() override;
  void UniFormShow();
  void cdsListaAfterScroll() override;
  void AbreFicha();
  void FechaFicha();
  void Navega(int Para) override;
  bool Editando() const;

  TGradeProducao GradeProducao;
};

TfrmExtensao& frmExtensao();

}  // namespace vel
