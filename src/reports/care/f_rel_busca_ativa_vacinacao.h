// TfrmRel_Vacinacao_Busca_Ativa: for an age band of the vaccination calendar, the
// registered patients of that age who lack one or more of the band's doses, with their
// contacts and the doses missing, for the teams' active search.
#pragma once

#include <set>
#include <vector>

#include "platform/ui/combobox.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_Vacinacao_Busca_Ativa final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Vacinacao_Busca_Ativa(TComponent* owner);
  ~TfrmRel_Vacinacao_Busca_Ativa() override;

  TLabel lbFaixa{this, "lbFaixa", " Faixa Etária "};
  TComboBox cmbFaixa{this, "cmbFaixa"};
  TEdit edIdadeDe{this, "edIdadeDe"};
  TEdit edIdadeAte{this, "edIdadeAte"};
  TLabel lbVacinas{this, "lbVacinas", " Vacinas/Doses "};
  TComboBox cbVacinas{this, "cbVacinas"};
  TComboBox cbDose{this, "cbDose"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente"};
  TEdit dePaciente{this, "dePaciente"};
  TEdit edSegmento{this, "edSegmento"};
  TEdit edArea{this, "edArea"};
  TEdit edMicroarea{this, "edMicroarea"};
  TClientDataSet cdsFaixa{this, "cdsFaixa"};
  TClientDataSet cdsVacina{this, "cdsVacina"};
  TClientDataSet cdsBusca{this, "cdsBusca"};
  TClientDataSet cdsFA_Vacina{this, "cdsFA_Vacina"};
  TReport repRel{this, "repRel"};

  void btnImprimirClick() override;
  bool MontaSQL(std::string&, TCondicoesRel&) override { return false; }
  void cmbFaixaCloseUp();
  void cbVacinasCloseUp();
  // The listed patients out of the candidates, the strategy doses (dm().cdsAux) and the
  // doses recorded on e-SUS sheets and in the vaccination control.
  void ApuraVacinasAtrasadas();

 protected:
  std::span<const TModeloRel> Modelos() const override;
  void AoMostrar() override;

 private:
  std::string Faixa() const;  // the chosen band's code, empty for none
  enum class TUnidadeIdade : uint8_t { Anos, Meses, Dias };
  TUnidadeIdade unidade_ = TUnidadeIdade::Anos;
  std::vector<std::string> faixas_;                 // the codes of cmbFaixa's items
  std::set<std::string> diasFaixas_, mesesFaixas_;  // this instance's day and month bands
};

TfrmRel_Vacinacao_Busca_Ativa& frmRel_Vacinacao_Busca_Ativa();

}  // namespace vel
