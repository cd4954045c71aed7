// TfrmRel_Resumo_Atendimento_Bairro: the attendances of a period by the patient's
// municipality and district and by risk, analytic (a line each) or synthetic (counts),
// over the encounter sheets and, unless restricted to sheets, production entries and
// other attendances (SADT).
#pragma once

#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "reports/framework/f_rel_base.h"
#include "reports/framework/u_janela_rel.h"

namespace vel {

// Form with the filters, two report layouts and the hooks through which the base asks for model,
// statement, order and captions. The edits, buttons and reports are found by component name from
// the tables in the .cpp, so renaming one means changing its row there too.
class TfrmRel_Resumo_Atendimento_Bairro final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Resumo_Atendimento_Bairro(TComponent* owner);
  ~TfrmRel_Resumo_Atendimento_Bairro() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  TLabel lbUnidade{this, "lbUnidade", "Unidade de Atendimento"};
  TComboBox cbUnidade{this, "cbUnidade"};
  TLabel lbTipoRel{this, "lbTipoRel", "Tipo de Relatório"};
  TComboBox cbTipoRel{this, "cbTipoRel"};
  TLabel lbOpcoes{this, "lbOpcoes", "Opções"};
  TComboBox cbOpcoes{this, "cbOpcoes"};
  TGroupBox pnHorario{this, "pnHorario", "Horário"};
  TEdit edHora1{this, "edHora1"};
  TLabel lbHoraA{this, "lbHoraA", "à"};
  TEdit edHora2{this, "edHora2"};
  TGroupBox gbAtendimento{this, "gbAtendimento", "Atendimento"};
  TEdit edCD_MEDICO{this, "edCD_MEDICO"};
  TButton btnPesquisa_Medico{this, "btnPesquisa_Medico"};
  TEdit deProf{this, "deProf"};
  TEdit edCD_ESPEC{this, "edCD_ESPEC"};
  TButton btnPesquisa_Espec{this, "btnPesquisa_Espec"};
  TEdit deEspec{this, "deEspec"};
  TEdit edCD_CARATER{this, "edCD_CARATER"};
  TButton btnPesquisa_Carater{this, "btnPesquisa_Carater"};
  TEdit deCarater{this, "deCarater"};
  TEdit edCD_CONVENIO{this, "edCD_CONVENIO"};
  TButton btnPesquisa_Convenio{this, "btnPesquisa_Convenio"};
  TEdit deConvenio{this, "deConvenio"};
  TEdit edCD_RISCO{this, "edCD_RISCO"};
  TButton btnPesquisa_Risco{this, "btnPesquisa_Risco"};
  TEdit deRisco{this, "deRisco"};
  TGroupBox gbPaciente{this, "gbPaciente", "Paciente"};
  TEdit edCD_MUNICIPIO{this, "edCD_MUNICIPIO"};
  TButton btnPesquisa_Municipio{this, "btnPesquisa_Municipio"};
  TEdit deMunicipio{this, "deMunicipio"};
  TEdit edCD_BAIRRO{this, "edCD_BAIRRO"};
  TButton btnPesquisa_Bairro{this, "btnPesquisa_Bairro"};
  TEdit deBairro{this, "deBairro"};
  TEdit edSegmento{this, "edSegmento"};
  TEdit edArea{this, "edArea"};
  TEdit edMicroarea{this, "edMicroarea"};
  // The component names of both reports are the ones listed in kModelosBairro.
  TReport Analitico{this, "Analitico"};
  TReport Sintetico{this, "Sintetico"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  // Shows or hides pnHorario according to cbOpcoes.
  void cbOpcoesChange();

 protected:
  std::span<const TModeloRel> Modelos() const override;
  // Index into Modelos(), taken from cbTipoRel. OrdemCliente depends on it too.
  size_t ModeloAtual() const override;
  bool Verifica() override;
  // Field names separated by semicolons. They must be columns of the first SELECT in MontaSQL,
  // which names the result.
  std::string OrdemCliente() const override;
  void Legendas(TReport& rep) override;
  void AoMostrar() override;

 private:
  // True for the second item of cbOpcoes. MontaSQL, Legendas and the hour panel all ask here, so
  // changing the item order means changing this index.
  bool ApenasFichas() const { return cbOpcoes.ItemIndex() == 1; }
  TJanelaRel Janela() const;

  // Built from cbUnidade, so it must stay declared after that combo.
  TEscopoUnidade escopo_{cbUnidade};
  // Set in the constructor from the professional's row of the filter table.
  TProfissionalUsuario prof_;
};

TfrmRel_Resumo_Atendimento_Bairro& frmRel_Resumo_Atendimento_Bairro();

}  // namespace vel
