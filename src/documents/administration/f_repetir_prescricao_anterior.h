// TfrmRepetir_Prescricao: earlier doses of the current sheet (TdmVel's cdsPos) or of its
// patient in a chosen window, of one kind (Tipo "M" medicines, "S" services); the ticked
// ones become new prescriptions with one dose each, appended to TdmVel's cdsFAPre and
// cdsPreCro, which the caller saves. Medico is the professional recorded when the session
// user is none.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmRepetir_Prescricao final : public TForm {
 public:
  explicit TfrmRepetir_Prescricao(TComponent* owner);
  std::string Medico, Tipo = "M";

  TPanel pnTopo{this, "pnTopo"};
  TComboBox cbFiltro{this, "cbFiltro"};
  TButton btnTodos{this, "btnTodos", "Todos"};
  TButton btnNenhuma{this, "btnNenhuma", "Nenhuma"};
  TPanel pnFiltro{this, "pnFiltro"};
  TLabel lblDe{this, "lblDe", "De:"};
  TDateEdit edData1{this, "edData1"};
  TTimeEdit edHora1{this, "edHora1"};
  TLabel lblAte{this, "lblAte", "Até:"};
  TDateEdit edData2{this, "edData2"};
  TTimeEdit edHora2{this, "edHora2"};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisar"};
  TDBGrid dbgAnterior{this, "dbgAnterior"};
  TClientDataSet cdsAnterior{this, "cdsAnterior"};
  TDataSource dsAnterior{this, "dsAnterior"};
  TDBMemo dbmOBSERVACAO{this, "dbmOBSERVACAO"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnRepetir{this, "btnRepetir", "Repetir"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnPrimeiro{this, "btnPrimeiro", "<<"};
  TButton btnAnterior{this, "btnAnterior", "<"};
  TButton btnProximo{this, "btnProximo", ">"};
  TButton btnUltimo{this, "btnUltimo", ">>"};
  TLabel lblRegistro{this, "lblRegistro", "0/0"};

  void cbFiltroChange();
  void btnPesquisaClick();
  void btnRepetirClick();
  // Every listed dose ticked ("S") or unticked ("N").
  void MarcaTodos(const char* Valor);
  // Toggles the tick of the current dose.
  void Marca();

 private:
  void FormShow();
  void Abre(int Tipo);
  void FiltraTipo();
  void AtualizaContador();
};

TfrmRepetir_Prescricao& frmRepetir_Prescricao();

}  // namespace vel
