// TfrmRel_Doencas: diagnosis by diagnosis (CID), the patients diagnosed in a period
// on encounter sheets, on other attendances (SADT) and on production entries; a CID
// of five characters matches whole, a shorter one as a prefix; the attendance type
// and the specialty narrow the sheets (an attendance type leaves SADT out).
#pragma once

#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_Doencas final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Doencas(TComponent* owner);
  ~TfrmRel_Doencas() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  TEdit edCID{this, "edCID"};
  TButton btnPesquisa_CID{this, "btnPesquisa_CID"};
  TEdit deDoenca{this, "deDoenca"};
  TEdit edProfissional{this, "edProfissional"};
  TButton btnPesquisa_Profissional{this, "btnPesquisa_Profissional"};
  TEdit deProfissional{this, "deProfissional"};
  TEdit edEspec{this, "edEspec"};
  TButton btnPesquisa_Especialidade{this, "btnPesquisa_Especialidade"};
  TEdit deNome{this, "deNome"};
  TEdit edTipoAtend{this, "edTipoAtend"};
  TButton btnPesquisa_TipoAtendimento{this, "btnPesquisa_TipoAtendimento"};
  TEdit deTipoAtend{this, "deTipoAtend"};
  TGroupBox gbPacientes{this, "gbPacientes", "Filtrar Pacientes"};
  TEdit edIdadeDe{this, "edIdadeDe"};
  TEdit edIdadeAte{this, "edIdadeAte"};
  TEdit edSegmento{this, "edSegmento"};
  TEdit edArea{this, "edArea"};
  TEdit edMicroArea{this, "edMicroArea"};
  TEdit edBairro{this, "edBairro"};
  TButton btnPesquisa_Bairro{this, "btnPesquisa_Bairro"};
  TEdit deBairro{this, "deBairro"};
  TLabel lbUnidade{this, "lbUnidade", "Considerar Unidades de Saúde"};
  TComboBox cbUnidade{this, "cbUnidade"};
  TLabel lbOrdem{this, "lbOrdem", "Ordem de Impressão"};
  TComboBox cbOrdem{this, "cbOrdem"};
  TReport repRel{this, "repRel"};

  // The CID's exit: the first description of the code or of a code it begins.
  void edCIDExit();
  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;

 protected:
  std::span<const TModeloRel> Modelos() const override;
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  void Legendas(TReport& rep) override;
  void AoMostrar() override;

 private:
  TFiltroPeriodo periodo_;
  TEscopoUnidade escopo_;
  TProfissionalUsuario prof_;
  bool mostrado_ = false;
};

TfrmRel_Doencas& frmRel_Doencas();

}  // namespace vel
