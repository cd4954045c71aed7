// TfrmResumo_FA: the day of the working unit by situation. Every encounter sheet
// of one date (and optionally one shift) with its situation, and how many are
// waiting for triage, waiting for consultation, in observation and released; a
// double-click on a situation's panel lists only that situation. It only reads.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmResumo_FA : public TForm {
 public:
  explicit TfrmResumo_FA(TComponent* owner);

  TClientDataSet cdsEspera{this, "cdsEspera"};
  TDataSource dsEspera{this, "dsEspera"};

  TPanel pnEsquerda{this, "pnEsquerda"};
  TMonthCalendar mcData{this, "mcData"};
  TComboBox cbTurno{this, "cbTurno"};
  TPanel pnTotal{this, "pnTotal"};
  TLabel lblTotal{this, "lblTotal"};
  TPanel pnAguardandoTriagem{this, "pnAguardandoTriagem"};
  TLabel lblAguardandoTriagem{this, "lblAguardandoTriagem"};
  TPanel pnAguardandoConsulta{this, "pnAguardandoConsulta"};
  TLabel lblAguardandoConsulta{this, "lblAguardandoConsulta"};
  TPanel pnEmObservacao{this, "pnEmObservacao"};
  TLabel lblEmObservacao{this, "lblEmObservacao"};
  TPanel pnLiberados{this, "pnLiberados"};
  TLabel lblLiberados{this, "lblLiberados"};
  TButton btnSair{this, "btnSair", "Sair"};

  TPanel pnFiltro{this, "pnFiltro"};
  TLabel lblFiltro{this, "lblFiltro"};
  TDBGrid dbgEspera{this, "dbgEspera"};

  // Loads the list with the situation's code ("T", "AT", "AC", "EO", "L").
  void Carregar_Situacao(const std::string& Codigo);

 private:
  void UniFormShow();
};

TfrmResumo_FA& frmResumo_FA();

}  // namespace vel
