// TfrmRel_Analise_Atendimento_Profissional: per professional and specialty the days
// worked of a period and, for those days, the bookings and the sheets open, done,
// missed and of return visits, per day or for the whole period.
#pragma once

#include "platform/ui/checkbox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_Analise_Atendimento_Profissional final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Analise_Atendimento_Profissional(TComponent* owner);
  ~TfrmRel_Analise_Atendimento_Profissional() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  TEdit edProfissional{this, "edProfissional"};
  TButton btnBusca_Profissional{this, "btnBusca_Profissional"};
  TEdit deProfissional{this, "deProfissional"};
  TEdit edEspecialidade{this, "edEspecialidade"};
  TButton btnBusca_Especialidade{this, "btnBusca_Especialidade"};
  TEdit deEspecialidade{this, "deEspecialidade"};
  TCheckBox chDia{this, "chDia", "Agrupar por Dia"};
  TCheckBox chUnidadeAtual{this, "chUnidadeAtual", "Apenas Unidade Atual"};
  TReport repRelD{this, "repRelD"};
  TReport repRel{this, "repRel"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;

 protected:
  std::span<const TModeloRel> Modelos() const override;
  size_t ModeloAtual() const override { return chDia.Checked() ? 0 : 1; }
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  void Legendas(TReport& rep) override;

 private:
  TFiltroPeriodo periodo_;
  TEscopoUnidade escopo_{chUnidadeAtual};
  TProfissionalUsuario prof_;
};

TfrmRel_Analise_Atendimento_Profissional& frmRel_Analise_Atendimento_Profissional();

}  // namespace vel
