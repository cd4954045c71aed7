// TfrmImporta_Espera: the open waiting-list entries, for a booking to import one.
// The caller may set the professional and specialty filters; with "Agendar" the
// current row of cdsLista is the entry chosen.
#pragma once

#include "frame/u_marundel_controles.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

// The members are constructed in declaration order and destroyed in reverse, so dsLista goes
// before cdsLista. Each takes the form as owner and a name string equal to its identifier.
class TfrmImporta_Espera : public TForm {
 public:
  // Explicit, so that a TComponent pointer is not turned into a form by an implicit conversion.
  explicit TfrmImporta_Espera(TComponent* owner);

  TPanel pnFiltro{this, "pnFiltro"};
  TLabel lblEntrada{this, "lblEntrada", "Entrada (De / Até)"};
  TDateEdit edDATA_DE{this, "edDATA_DE"};
  TDateEdit edDATA_ATE{this, "edDATA_ATE"};
  TLabel lblMedico{this, "lblMedico", "Profissional"};
  TEdit edCD_MEDICO{this, "edCD_MEDICO"};
  TButton btnBusca_Medico{this, "btnBusca_Medico", "..."};
  TLabel lblEspec{this, "lblEspec", "Especialidade"};
  TEdit edCd_Espec{this, "edCd_Espec"};
  TButton btnBusca_Especialidade{this, "btnBusca_Especialidade", "..."};
  TLabel lblPrioridade{this, "lblPrioridade", "Prioridade"};
  TComboBox cbPrioridade{this, "cbPrioridade"};
  TLabel lblTipo_Vaga{this, "lblTipo_Vaga", "Tipo de Vaga"};
  TEdit edCd_Tipo_Vaga{this, "edCd_Tipo_Vaga"};
  TButton btnBusca_Tipo_Vaga{this, "btnBusca_Tipo_Vaga", "..."};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};
  TDBGrid dbgLista{this, "dbgLista"};
  TUniMarundelPanel pnBotoes{this, "pnBotoes"};
  TPanel pnNavegar{this, "pnNavegar"};
  TLabel lblRegistro{this, "lblRegistro", "0/0"};
  TButton btnAgendar{this, "btnAgendar", "Agendar"};
  TButton btnSair{this, "btnSair", "Sair"};
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};

  // Public, unlike the other handlers, so that code outside the class can run the search itself,
  // for example after it has set a filter.
  void btnPesquisaClick();

 private:
  // These run from within the class only; a caller that needs their effect has to go through the
  // public members.
  void UniFormShow();
  void FechaLista();
  void Conta();
  void edCD_MEDICOExit();
  void edCd_EspecExit();
};

// A reference, so the caller has no pointer to test or delete.
TfrmImporta_Espera& frmImporta_Espera();

}  // namespace vel
