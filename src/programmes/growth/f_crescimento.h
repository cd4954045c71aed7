// TfrmCrescimento ".: Grafico de Crescimento": a child's body-mass index against
// age on the BMI-for-age charts (boys and girls, 0-5 and 5-19 years): the current
// visit red, earlier visits of the patient blue with their date, weight and height
// as hints; printed with the patient's data. Tag 1 (the triage): birth date and sex
// locked, the chart computed at once.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/button.h"
#include "platform/ui/combobox.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "reports/framework/u_report.h"

namespace vel {

class TfrmCrescimento : public TForm {
 public:
  explicit TfrmCrescimento(TComponent* owner);
  ~TfrmCrescimento() override;

  int Matricula = 0;
  int NFICHA = 0;

  TPanel pnDados{this, "pnDados"};
  TLabel lblNascimento{this, "lblNascimento", "Nascimento"};
  TEdit edNascimento{this, "edNascimento"};
  TLabel lblSexo{this, "lblSexo", "Sexo"};
  TComboBox cmbSexo{this, "cmbSexo"};
  TLabel lblPeso{this, "lblPeso", "Peso (Kg)"};
  TEdit edPeso{this, "edPeso"};
  TLabel lblAltura{this, "lblAltura", "Altura (m)"};
  TEdit edAltura{this, "edAltura"};
  TLabel lblIMC{this, "lblIMC", "IMC"};
  TEdit edIMC{this, "edIMC"};
  TLabel lblMeses{this, "lblMeses"};
  TButton btnCalcular{this, "btnCalcular", "Verificar"};
  TButton btnImprimir{this, "btnImprimir", "&Imprimir"};
  TButton btnLayout{this, "btnLayout", "Layout"};
  TButton btnSair{this, "btnSair", "Sair"};
  TPanel pnLegenda{this, "pnLegenda"};
  TPanel pnLegendaAtual{this, "pnLegendaAtual"};
  TLabel lblAtual{this, "lblAtual", "Situação Atual"};
  TPanel pnLegendaHistorico{this, "pnLegendaHistorico"};
  TLabel lblHistorico{this, "lblHistorico", "Histórico"};
  TLabel lblDetalhes{this, "lblDetalhes", "Passar o mouse para detalhes"};

  TPageControl pgcGraficos{this, "pgcGraficos"};
  TTabSheet tsMasculino5{this, "tsMasculino5"};
  TTabSheet tsFeminino5{this, "tsFeminino5"};
  TTabSheet tsMasculino19{this, "tsMasculino19"};
  TTabSheet tsFeminino19{this, "tsFeminino19"};
  TImage imgMasculino5{this, "imgMasculino5"};
  TImage imgFeminino5{this, "imgFeminino5"};
  TImage imgMasculino19{this, "imgMasculino19"};
  TImage imgFeminino19{this, "imgFeminino19"};
  TPanel pnMasculino5{this, "pnMasculino5"};
  TPanel pnFeminino5{this, "pnFeminino5"};
  TPanel pnMasculino19{this, "pnMasculino19"};
  TPanel pnFeminino19{this, "pnFeminino19"};

  TClientDataSet cdsPaciente{this, "cdsPaciente"};
  report::DataSetPipeline ppPaciente{"Paciente", cdsPaciente};
  TReport repGrafico{this, "repGrafico"};

  void Verificar();
  void Imprimir();
  void Sair();
  // The picture of the active chart with the markers painted (what Imprimir prints).
  const std::string& Canvas_ImgTela() const { return canvas_; }

 private:
  void UniFormShow();
  void CalculaMeses();
  void EscolhePagina();
  void PlotaHistorico();
  bool DataNascimento(TDateTime& d) const;
  int PaginaAtiva() const;
  TPanel& MarcadorAtivo();
  void MostraGraficos();
  void ApagaTemporarios();
  std::string RELATORIO_PADRAO;
  std::string canvas_;
  std::vector<std::string> temporarios_;
  std::vector<TPanel*> historico_;
  std::vector<std::pair<int, int>> pontos_;  // earlier visits' places on the active chart
  std::string grafico_;                      // the active chart as drawn
  int meses_ = 0;
};

TfrmCrescimento& frmCrescimento();

}  // namespace vel
