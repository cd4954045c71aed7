// TfrmFalta_Ficha: the absences of the working unit's encounter sheets. Records the
// reason a patient did not come (CD_MOTIVO_FALTA and the observation CONDUTA of
// TdmVel's cdsFicAte), frees or deletes the appointment of the sheet in the same
// transaction, lists a period's absences, undoes an absence and prints the list
// ("faltas", stored layout "FA_FALTOSOS" or the built-in one).
//
// Opened with Tag 0 from the menu; with Tag 2 and a sheet number in edNFicha by the
// screens that pass one sheet: it opens that sheet for editing at once and closes
// after a successful save or a cancel.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "reception/sheets/f_fichas_unidade.h"
#include "reports/framework/u_report.h"

namespace vel {

class TfrmFalta_Ficha final : public TfrmFichas_Unidade {
 public:
  explicit TfrmFalta_Ficha(TComponent* owner);

  TDataSource dsFicAte{this, "dsFicAte"};
  TReport repFaltas{this, "repFaltas"};

  TButton btnIncluir{this, "btnIncluir", "Inserir"};
  TButton btnAlterar{this, "btnAlterar", "Alterar"};
  TButton btnExcluir{this, "btnExcluir", "Estornar"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnLayout{this, "btnLayout", "Layout"};

  // List tab.
  TEdit edProfissional{this, "edProfissional"};

  // Detail tab.
  TLabel lblDetalhes{this, "lblDetalhes"};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TDBLookupComboBox dblCD_MOTIVO_FALTA{this, "dblCD_MOTIVO_FALTA"};
  TDBMemo dbmCONDUTA{this, "dbmCONDUTA"};
  TButton btnDesfazer{this, "btnDesfazer", "Desfazer lançamento de Falta"};

  bool btnPesquisaClick();
  void btnIncluirClick();
  void btnAlterarClick();
  void btnSalvarClick() override;
  void btnCancelarClick() override;
  void btnExcluirClick();
  void btnDesfazerClick();
  void btnImprimirClick();

 private:
  void Pesquisa() override { btnPesquisaClick(); }
  void LimpaFiltros() override { edProfissional.SetText({}); }
  void UniFormShow();
  void AbreFicha(const Variant& NFicha);
  void cdsListaAfterScroll() override;
  bool Grava(bool Estorno);
  void Estorna();
  bool PodeAgir(TButton& b) const { return b.Visible() && b.Enabled(); }
  std::string TemplateFaltas() const;

  bool ExcluirAgendamento = false;
  bool estornando_ = false;
};

TfrmFalta_Ficha& frmFalta_Ficha();

}  // namespace vel
