// TfrmRel_Atendimentos_Analitico: the current unit's attendances of a period, one line
// each: encounter sheets, other attendances (SADT) and production entries, with patient
// and clinical filters (a clinical filter limits the listing to sheets).
#pragma once

#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_Atendimentos_Analitico final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Atendimentos_Analitico(TComponent* owner);
  ~TfrmRel_Atendimentos_Analitico() override;

  TGroupBox gbPeriodo{this, "gbPeriodo", "Período (De / Até)"};
  TDateEdit edData1{this, "edData1"};
  TDateEdit edData2{this, "edData2"};
  TLabel lbOrdem{this, "lbOrdem", "Ordenação  "};
  TComboBox cbOrdem{this, "cbOrdem"};
  TGroupBox gbAtendimento{this, "gbAtendimento", "Atendimento"};
  TEdit edMedico{this, "edMedico"};
  TButton btnPesquisa_Profissional{this, "btnPesquisa_Profissional"};
  TEdit deMedico{this, "deMedico"};
  TEdit edEspecialidade{this, "edEspecialidade"};
  TButton btnBusca_Espec{this, "btnBusca_Espec"};
  TLabel lbEspecDica{this, "lbEspecDica", "[Separar com vírgula se desejar mais de uma]"};
  TGroupBox gbPaciente{this, "gbPaciente", "Paciente"};
  TEdit edMunicipio{this, "edMunicipio"};
  TButton btnPesquisa_Municipio{this, "btnPesquisa_Municipio"};
  TEdit deMunicipio{this, "deMunicipio"};
  TEdit edIDADE_DE{this, "edIDADE_DE"};
  TEdit edIDADE_ATE{this, "edIDADE_ATE"};
  TComboBox cbSEXO{this, "cbSEXO"};
  TGroupBox gbFA{this, "gbFA", " Fichas de Atendimento: "};
  TCheckBox chFA{this, "chFA", "Considerar somentes Fichas de Atendimento"};
  TPanel pnFA{this, "pnFA"};
  TEdit edTriagem{this, "edTriagem"};
  TButton btnPesquisa_Triagem{this, "btnPesquisa_Triagem"};
  TEdit deTriagem{this, "deTriagem"};
  TEdit edTipoFicha{this, "edTipoFicha"};
  TButton btnPesquisa_Tipo_Ficha{this, "btnPesquisa_Tipo_Ficha"};
  TEdit deTipoFicha{this, "deTipoFicha"};
  TEdit edTipo{this, "edTipo"};
  TButton btnPesquisa_Tipo_Atendimento{this, "btnPesquisa_Tipo_Atendimento"};
  TEdit deTipo{this, "deTipo"};
  TEdit edRisco{this, "edRisco"};
  TButton btnPesquisa_Risco{this, "btnPesquisa_Risco"};
  TEdit deRisco{this, "deRisco"};
  TEdit edCIAP{this, "edCIAP"};
  TButton btnPesquisa_CIAP{this, "btnPesquisa_CIAP"};
  TEdit deCIAP{this, "deCIAP"};
  TEdit edIMC_DE{this, "edIMC_DE"};
  TEdit edIMC_ATE{this, "edIMC_ATE"};
  TEdit edGLICOSE_DE{this, "edGLICOSE_DE"};
  TEdit edGLICOSE_ATE{this, "edGLICOSE_ATE"};
  TEdit edTEMP_DE{this, "edTEMP_DE"};
  TEdit edTEMP_ATE{this, "edTEMP_ATE"};
  TCheckBox chGestante{this, "chGestante", "Somente Fichas de Pacientes Gestantes"};
  TGroupBox gbConvenio{this, "gbConvenio", "Convênio"};
  TEdit edConvenio{this, "edConvenio"};
  TButton btnBusca_Convenio{this, "btnBusca_Convenio"};
  TEdit deConvenio{this, "deConvenio"};
  TReport repRel{this, "repRel"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  void chFAClick() { pnFA.SetEnabled(chFA.Checked()); }

 protected:
  std::span<const TModeloRel> Modelos() const override;
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  void Legendas(TReport& rep) override;

 private:
  TFiltroPeriodo periodo_;
  TProfissionalUsuario prof_;
};

TfrmRel_Atendimentos_Analitico& frmRel_Atendimentos_Analitico();

}  // namespace vel
