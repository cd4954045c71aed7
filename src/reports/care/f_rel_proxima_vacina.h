// TfrmRel_Proxima_Vacina: the vaccine doses scheduled (pending) in a period, to call the
// patients for them.
#pragma once

#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

// The filter controls are public members, each created with this form as owner and a component
// name equal to its member name. Members are built in declaration order and destroyed in reverse,
// so the controls exist before periodo_ and escopo_ and outlive them.
class TfrmRel_Proxima_Vacina final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Proxima_Vacina(TComponent* owner);
  ~TfrmRel_Proxima_Vacina() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  TEdit edVacina{this, "edVacina"};
  TButton btnBusca_Vacina{this, "btnBusca_Vacina"};
  TEdit deVacina{this, "deVacina"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente"};
  TEdit dePaciente{this, "dePaciente"};
  TLabel lbGrupo{this, "lbGrupo", "Grupo de Atendimento"};
  TComboBox cbGrupo{this, "cbGrupo"};
  TEdit edIdadeDe{this, "edIdadeDe"};
  TEdit edIdadeAte{this, "edIdadeAte"};
  TComboBox cbIdade{this, "cbIdade"};
  TEdit edSegmento{this, "edSegmento"};
  TEdit edArea{this, "edArea"};
  TEdit edMicroarea{this, "edMicroarea"};
  TLabel lbUnidade{this, "lbUnidade", "Unidade de Atendimento"};
  TComboBox cbUnidade{this, "cbUnidade"};
  TLabel lbOrdem{this, "lbOrdem", "Ordem de Impressão"};
  TComboBox cbOrdem{this, "cbOrdem"};
  TReport repRel{this, "repRel"};

  // Hands back the statement in sql and its conditions in c, both owned by the caller. It is
  // public, while the other overrides are protected.
  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;

 protected:
  std::span<const TModeloRel> Modelos() const override;
  // The user reads this when the report has no data to print.
  std::string MensagemVazio() const override { return "Não há dados para impressão!"; }
  void AoMostrar() override;

 private:
  // Keep this below the date edits, so that anything it holds of them stays valid until it is
  // destroyed.
  TFiltroPeriodo periodo_;
  TEscopoUnidade escopo_;
};

TfrmRel_Proxima_Vacina& frmRel_Proxima_Vacina();

}  // namespace vel
