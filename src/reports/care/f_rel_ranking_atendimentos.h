// TfrmRel_Ranking_Velantrio: patients, professionals, specialty CBOs or diagnoses of a
// period ranked by their count of sheets (diagnoses by times recorded) above a
// threshold, with a pie of the first 20 positions.
#pragma once

#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_Ranking_Velantrio final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Ranking_Velantrio(TComponent* owner);
  ~TfrmRel_Ranking_Velantrio() override;

  TLabel lbRelatorio{this, "lbRelatorio", "Opções de Ranking"};
  TComboBox cbRelatorio{this, "cbRelatorio"};
  TLabel lbPeriodo{this, "lbPeriodo", "Período (De / Até)"};
  TDateEdit edData1{this, "edData1"};
  TDateEdit edData2{this, "edData2"};
  TLabel lbUnidade{this, "lbUnidade", "Opção de Unidade"};
  TComboBox cbUnidade{this, "cbUnidade"};
  TEdit edEspecialidade{this, "edEspecialidade"};
  TButton btnBusca_Especialidade{this, "btnBusca_Especialidade"};
  TEdit edAuxEspecialidade{this, "edAuxEspecialidade"};  // the search writes here, then joins the list
  TLabel lblEspecialidade{this, "lblEspecialidade", "Separar por vírgula quando mais de uma"};
  TCheckBox cbGrafico{this, "cbGrafico", "Gráfico"};
  TLabel lbQuantidade{this, "lbQuantidade", "Quantidade"};
  TLabel lbMaiorIgual{this, "lbMaiorIgual", "Maior ou Igual à"};
  TEdit edQTD{this, "edQTD"};
  TLabel lbTodos{this, "lbTodos", "0 = Todos"};

  // The chart's rows: the first 20 of cdsRel.
  TClientDataSet cdsGraf{this, "cdsGraf"};
  TReport repRel{this, "repRel"};

  void cbRelatorioChange();
  void btnBusca_EspecialidadeClick();
  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;

 protected:
  std::span<const TModeloRel> Modelos() const override;
  std::string MensagemVazio() const override { return "Nada a Imprimir no Período Informado!"; }
  void Legendas(TReport& rep) override;

 private:
  TFiltroPeriodo periodo_;
  TEscopoUnidade escopo_;
  report::DataSetPipeline ppGraf{"Graf", cdsGraf};
};

TfrmRel_Ranking_Velantrio& frmRel_Ranking_Velantrio();

}  // namespace vel
