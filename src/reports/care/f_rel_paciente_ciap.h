// TfrmRel_Paciente_CIAP: the encounter sheets of a period whose reason of encounter
// (CIAP) was recorded, grouped by reason, with the patient, the age at the sheet
// and the professional, and the count of each reason.
#pragma once

#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

// The name given to a control is the text by which the tables in the .cpp place it and wire its
// search, so a control renamed here has to be renamed there too.
class TfrmRel_Paciente_CIAP final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Paciente_CIAP(TComponent* owner);
  ~TfrmRel_Paciente_CIAP() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  // Compared with CADCIAP.CD_SIA, not with the key stored on the sheet.
  TEdit dbeCD_SIA_S{this, "dbeCD_SIA_S"};
  TButton btnPesquisa_CIAP{this, "btnPesquisa_CIAP"};
  TEdit lblCD_SIA_S{this, "lblCD_SIA_S"};
  TEdit edProfissional{this, "edProfissional"};
  TButton btnPesquisa_Profissional{this, "btnPesquisa_Profissional"};
  TEdit deProfissional{this, "deProfissional"};
  TEdit edEspec{this, "edEspec"};
  TButton btnPesquisa_Especialidade{this, "btnPesquisa_Especialidade"};
  TEdit deNome{this, "deNome"};
  TEdit edTipoAtend{this, "edTipoAtend"};
  TButton btnPesquisa_TipoAtendimento{this, "btnPesquisa_TipoAtendimento"};
  TEdit deTipoAtend{this, "deTipoAtend"};
  // Ages in years at the date of the sheet, not today; either one may stay empty for an open
  // range.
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
  // The selected index, not the text, picks the ORDER BY, so the items and the SQL orders have to
  // keep the same sequence.
  TComboBox cbOrdem{this, "cbOrdem"};
  TReport repRel{this, "repRel"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;

 protected:
  std::span<const TModeloRel> Modelos() const override;
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  void Legendas(TReport& rep) override;

 private:
  // These three stay below the controls: members are built in declaration order, and the
  // constructor passes edData1, edData2 and cbUnidade to them.
  TFiltroPeriodo periodo_;
  TEscopoUnidade escopo_;
  TProfissionalUsuario prof_;
};

TfrmRel_Paciente_CIAP& frmRel_Paciente_CIAP();

}  // namespace vel
