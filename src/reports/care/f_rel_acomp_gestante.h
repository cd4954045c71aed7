// TfrmRel_Acomp_Gestante: the prenatal, delivery and puerperal consultations of the
// pregnancy programme in a period, by consultation type (the delivery type only for
// deliveries), patient, territory, professional and unit, in four orders.
#pragma once

#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

// Members are built in the order declared, controls first, so that the filter helpers at the end
// receive controls that already exist.
class TfrmRel_Acomp_Gestante final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Acomp_Gestante(TComponent* owner);
  ~TfrmRel_Acomp_Gestante() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  // The text given to a control is the name by which the layout and filter tables of the .cpp
  // refer to it, so both must change together.
  TEdit edPaciente{this, "edPaciente"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente"};
  TEdit dePaciente{this, "dePaciente"};
  TEdit edSegmento{this, "edSegmento"};
  TEdit edArea{this, "edArea"};
  TEdit edMicroarea{this, "edMicroarea"};
  TEdit edCD_MEDICO{this, "edCD_MEDICO"};
  TButton btnBusca_Profissional{this, "btnBusca_Profissional"};
  TEdit deMedico{this, "deMedico"};
  TCheckBox cbUnidadeAtual{this, "cbUnidadeAtual", "Apenas Unidade Atual"};
  TLabel lbTipo_Consulta{this, "lbTipo_Consulta", "Tipo de Consulta"};
  TComboBox cbTipo_Consulta{this, "cbTipo_Consulta"};
  TLabel lbTipo_Parto{this, "lbTipo_Parto", "Tipo de Parto"};
  TComboBox cbTipo_Parto{this, "cbTipo_Parto"};
  TLabel lbOrdem{this, "lbOrdem", "Ordem"};
  TComboBox cbOrdem{this, "cbOrdem"};
  TReport repRel{this, "repRel"};

  // Shows the delivery type and its label for Parto and hides them otherwise, without clearing the
  // selection.
  void cbTipo_ConsultaClick();
  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;

 protected:
  std::span<const TModeloRel> Modelos() const override;
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  void Legendas(TReport& rep) override;
  void AoMostrar() override;

 private:
  // Reads edData1 and edData2, both for the condition on C.DATA and for the title.
  TFiltroPeriodo periodo_;
  // Applied to C.CD_UNIDADE; the constructor ticks its box, so the report starts on the current
  // unit.
  TEscopoUnidade escopo_{cbUnidadeAtual};
  TProfissionalUsuario prof_;
};

TfrmRel_Acomp_Gestante& frmRel_Acomp_Gestante();

}  // namespace vel
