// TfrmPrescricao_Imprimir: ".: Relatório de Prescrição Médica" of one sheet (Nficha, at the
// session's unit): its schedule rows by period, type, state and prescriber, or only the row
// Cronograma, in one of six orders, each with the day's doses of its prescription on one
// line; every typed value reaches the query as a parameter.
#pragma once

#include <string>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "reports/framework/u_report.h"

namespace vel::report {
class DataSetPipeline;
}

namespace vel {

struct TConsultaPrescricaoImprimir;

class TfrmPrescricao_Imprimir final : public TForm {
 public:
  explicit TfrmPrescricao_Imprimir(TComponent* owner);
  ~TfrmPrescricao_Imprimir() override;
  int Nficha = 0;
  int Cronograma = 0;

  TLabel lblPeriodo{this, "lblPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TTimeEdit edHora1{this, "edHora1"};
  TLabel lblAte{this, "lblAte", "até"};
  TDateEdit edData2{this, "edData2"};
  TTimeEdit edHora2{this, "edHora2"};
  TCheckBox chSelecionada{this, "chSelecionada", "Somente Selecionada"};
  TLabel lblTipo{this, "lblTipo", "Tipo de Prescrição"};
  TComboBox cbTipo{this, "cbTipo"};
  TLabel lblSituacao{this, "lblSituacao", "Situação"};
  TComboBox cbSituacao{this, "cbSituacao"};
  TLabel lblOrdem{this, "lblOrdem", "Ordem de Impressão"};
  TComboBox cbOrdem{this, "cbOrdem"};
  TLabel lblMedico{this, "lblMedico", "Profissional"};
  TEdit edCD_MEDICO{this, "edCD_MEDICO"};
  TButton btnPesqMedico{this, "btnPesqMedico", "..."};
  TEdit edMEDICO{this, "edMEDICO"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnLayout{this, "btnLayout", "Layout"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TClientDataSet cdsLista{this, "cdsLista"};
  TReport repLista{this, "repLista"};

  void btnImprimirClick();
  void btnLayoutClick();
  void edCD_MEDICOExit();
  // The query of the choices on screen; empty SQL after telling why it cannot be built.
  TConsultaPrescricaoImprimir Consulta();

 private:
  void FormShow();
  bool modoLayout_ = false;
  std::unique_ptr<report::DataSetPipeline> ppLista_, ppCab_, ppFicha_;
};

struct TConsultaPrescricaoImprimir {
  std::string SQL;
  std::vector<std::pair<std::string, Variant>> Parametros;
};

TfrmPrescricao_Imprimir& frmPrescricao_Imprimir();

}  // namespace vel
