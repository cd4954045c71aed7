// TfrmRel_Acomp_Pressao: patient by patient, the measurements of the encounter
// sheets of a period (blood pressure, weight, waist, height) with the age at each
// sheet; filtered by patient, territory, recorded age and sex, unit, the
// measurements informed and the patient's conditions.
#pragma once

#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

// The controls come before periodo_ and escopo_, which are built from them; members are
// constructed in this order, whatever the order of the initializer list.
class TfrmRel_Acomp_Pressao final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Acomp_Pressao(TComponent* owner);
  ~TfrmRel_Acomp_Pressao() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período (De/Até)"};
  TDateEdit edData1{this, "edData1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente"};
  TEdit dePaciente{this, "dePaciente"};
  TEdit edSegmento{this, "edSegmento"};
  TEdit edArea{this, "edArea"};
  TEdit edMicroarea{this, "edMicroarea"};
  // The two ages are optional and independent: one alone gives an open range.
  TEdit edIDADE_DE{this, "edIDADE_DE"};
  TEdit edIDADE_ATE{this, "edIDADE_ATE"};
  TLabel lbSexo{this, "lbSexo", "Sexo"};
  TComboBox cbSEXO{this, "cbSEXO"};
  TLabel lbUnidade{this, "lbUnidade", "Unidade de Atendimento"};
  TComboBox cbUnidade{this, "cbUnidade"};
  // Parent of the eight check boxes in the layout. Not all of them concern the sheet: the
  // diabetic, insulin, hypertensive and Bolsa Família ones test the patient's register.
  TGroupBox gbFiltro{this, "gbFiltro", "Filtro (Somente fichas onde foram informados)"};
  TCheckBox cbPeso{this, "cbPeso", "Peso"};
  TCheckBox cbAltura{this, "cbAltura", "Altura"};
  TCheckBox cbPressao{this, "cbPressao", "Pressão Arterial"};
  TCheckBox cbHemoglobina{this, "cbHemoglobina", "Hemoglobina Glicada"};
  TCheckBox cbDIABETICO{this, "cbDIABETICO", "Diabéticos"};
  TCheckBox cbINSULINA{this, "cbINSULINA", "Insulinodependentes"};
  TCheckBox cbHIPERTENSO{this, "cbHIPERTENSO", "Hipertensos"};
  TCheckBox cbBOLSA{this, "cbBOLSA", "Bolsa Família"};
  // Its ppVariable1 is calculated by a handler the constructor sets, which captures nothing of the
  // form.
  TReport repRel{this, "repRel"};

  // Leaves the finished statement in sql and its conditions in c, and returns true.
  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;

 protected:
  std::span<const TModeloRel> Modelos() const override;
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  // Rewrites the heading from periodo_, so that it names the dates of the report being printed.
  void Legendas(TReport& rep) override;
  void AoMostrar() override;

 private:
  TFiltroPeriodo periodo_;
  // Set up over cbUnidade in the constructor, with all units or the current one to choose from.
  TEscopoUnidade escopo_;
};

TfrmRel_Acomp_Pressao& frmRel_Acomp_Pressao();

}  // namespace vel
