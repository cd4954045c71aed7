// TfrmRel_Pacientes_Profissional_Municipio: the attendance lines of a period by unit and
// by the patient's municipality of residence, with the lines and the distinct patients.
#pragma once

#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

// Filters on the attendance (professional, specialty, character, plan) sit in gbAtendimento and
// those on the patient (municipality, district, territory) in gbPaciente; MontaSQL reads both and
// leaves empty ones out. Legendas stores the persons counted, which Pessoas() then returns.
class TfrmRel_Pacientes_Profissional_Municipio final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Pacientes_Profissional_Municipio(TComponent* owner);
  ~TfrmRel_Pacientes_Profissional_Municipio() override;

  // The quoted names are what the layout and filter tables of the .cpp use to find the controls,
  // so a renamed component needs the same change there.
  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  TLabel lbUnidade{this, "lbUnidade", "Unidade de Atendimento"};
  TComboBox cbUnidade{this, "cbUnidade"};
  TLabel lbOrdem{this, "lbOrdem", "Ordem de Impressão"};
  TComboBox cbOrdem{this, "cbOrdem"};
  TLabel lbOpcoes{this, "lbOpcoes", "Opções"};
  TComboBox cbOpcoes{this, "cbOpcoes"};
  TGroupBox gbAtendimento{this, "gbAtendimento", "Atendimento"};
  TEdit edCD_MEDICO{this, "edCD_MEDICO"};
  TButton btnBusca_Profissional{this, "btnBusca_Profissional"};
  TEdit deProf{this, "deProf"};
  TEdit edCD_ESPEC{this, "edCD_ESPEC"};
  TButton btnBusca_Espec{this, "btnBusca_Espec"};
  TEdit deEspec{this, "deEspec"};
  TEdit edCD_CARATER{this, "edCD_CARATER"};
  TButton btnBusca_Carater{this, "btnBusca_Carater"};
  TEdit deCarater{this, "deCarater"};
  TEdit edCD_CONVENIO{this, "edCD_CONVENIO"};
  TButton btnBusca_Convenio{this, "btnBusca_Convenio"};
  TEdit deConvenio{this, "deConvenio"};
  TGroupBox gbPaciente{this, "gbPaciente", "Paciente"};
  TEdit edCD_MUNICIPIO{this, "edCD_MUNICIPIO"};
  TButton btnBusca_Municipio{this, "btnBusca_Municipio"};
  TEdit deMunicipio{this, "deMunicipio"};
  TEdit edCD_BAIRRO{this, "edCD_BAIRRO"};
  TButton btnBusca_Bairro{this, "btnBusca_Bairro"};
  TEdit deBairro{this, "deBairro"};
  TEdit edSegmento{this, "edSegmento"};
  TEdit edArea{this, "edArea"};
  TEdit edMicroarea{this, "edMicroarea"};
  // The model table refers to this component by its name, "repRel".
  TReport repRel{this, "repRel"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  // Gives 0 before the first print, and afterwards the count of the latest one until Legendas runs
  // again.
  int Pessoas() const { return pessoas_; }

 protected:
  std::span<const TModeloRel> Modelos() const override;
  bool Verifica() override;
  std::string OrdemCliente() const override;
  std::string MensagemVazio() const override { return "Nada a imprimir"; }
  void Legendas(TReport& rep) override;
  // Sets the period to today and puts the focus on its first date.
  void AoMostrar() override;

 private:
  // Must stay declared after cbUnidade, which its initialiser uses.
  TEscopoUnidade escopo_{cbUnidade};
  // Has no initialiser here: the constructor builds it from the professional's filter entry, and
  // the base then receives its address.
  TProfissionalUsuario prof_;
  int pessoas_ = 0;
};

TfrmRel_Pacientes_Profissional_Municipio& frmRel_Pacientes_Profissional_Municipio();

}  // namespace vel
