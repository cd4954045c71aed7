// TfrmRel_Pacientes_Unidade: the patients that belong to one unit: registered there,
// of a family its family-health area covers, or with a physical record there.
#pragma once

#include "platform/ui/combobox.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_Pacientes_Unidade final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Pacientes_Unidade(TComponent* owner);
  ~TfrmRel_Pacientes_Unidade() override;

  TEdit edUnidade{this, "edUnidade"};
  TButton btnPesquisa_Unidade{this, "btnPesquisa_Unidade"};
  TEdit edNomeFantasia{this, "edNomeFantasia"};
  TLabel lbConsiderar{this, "lbConsiderar", "Considerar"};
  TComboBox cbUnidade{this, "cbUnidade"};
  TLabel lbOrdem{this, "lbOrdem", "Paciente"};
  TComboBox cbOrdemImp{this, "cbOrdemImp"};
  TReport repRel{this, "repRel"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  void cbUnidadeChange();

 protected:
  std::span<const TModeloRel> Modelos() const override;
  bool Verifica() override;
  std::string OrdemCliente() const override;
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  void Legendas(TReport& rep) override;
};

TfrmRel_Pacientes_Unidade& frmRel_Pacientes_Unidade();

}  // namespace vel
