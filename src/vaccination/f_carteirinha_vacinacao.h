// TfrmCarteirinha_Vacinacao: one patient's card for one group of the module's
// vaccines: 16 vaccine columns by 5 doses, each slot drawn with the vaccine, the
// date and lot of the patient's dose, coloured by its state. A double click records
// a new dose or applies a scheduled one in the control screen.
#pragma once

#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/report/dataset_pipeline.h"
#include "reports/framework/u_report.h"
#include "vaccination/u_paciente_cartao.h"

namespace vel {

class TfrmCarteirinha_Vacinacao final : public TForm {
 public:
  explicit TfrmCarteirinha_Vacinacao(TComponent* owner);
  ~TfrmCarteirinha_Vacinacao() override;

  TPanel pnPaciente{this, "pnPaciente"};
  TPacienteCartao Paciente{*this};
  TLabel lblGRUPO{this, "lblGRUPO", "Tipo/Grupo"};
  TComboBox cbGRUPO_VACINA{this, "cbGRUPO_VACINA"};
  TPanel pnLegenda{this, "pnLegenda"};
  TLabel lblVacinas{this, "lblVacinas", "  Vacinas"};
  TLabel lblAplicada{this, "lblAplicada", "Aplicada"};
  TLabel lblAgendada{this, "lblAgendada", "Agendada"};
  TLabel lblAtrasada{this, "lblAtrasada", "Atrasada"};
  TDBGrid dbgCarteira{this, "dbgCarteira"};
  TPanel pnDetalhe{this, "pnDetalhe"};
  TLabel lblDetVacina{this, "lblDetVacina"};
  TLabel lblDetLocal{this, "lblDetLocal"};
  TLabel lblDetProfissional{this, "lblDetProfissional"};
  TLabel lblDetCampanha{this, "lblDetCampanha"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnVerLancamentos{this, "btnVerLancamentos", "Ver Lançamentos"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnLayout{this, "btnLayout", "Layout"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TClientDataSet cdsGrid{this, "cdsGrid"};
  TDataSource dsGrid{this, "dsGrid"};
  TClientDataSet cdsCarteira{this, "cdsCarteira"};
  TReport repCarteira{this, "repCarteira"};

  // A slot of the card (cdsGrade).
  struct TSlot {
    int Posicao = 0, CdVacina = 0, Dose = 0;
    std::string Vacina, Data, Lote, FlgOk, Local, Medico, Campanha, NumeroCr;
    int Controle = 0;
  };
  const std::vector<TSlot>& Slots() const { return slots_; }
  // The group combo's codes ("0": the vaccines without group).
  std::vector<std::string> GRUPO;
  void CarregaVacinas();

 private:
  void CarregaGrupos();
  void MontaGrade();
  void CelulaClick(TColumn& Col);
  void DesenhaCelula(TColumn& Col, TCellAttribs& a);
  void GradeDblClick();
  void VerLancamentos();
  void MostraDetalhe();
  void Imprimir();
  const TSlot* Slot(int Posicao) const;
  std::vector<TSlot> slots_;
  int atual_ = 11;
  report::DataSetPipeline ppCarteira_, ppPaciente_;
};

TfrmCarteirinha_Vacinacao& frmCarteirinha_Vacinacao();

}  // namespace vel
