// TfrmLancamento_Vagas_Exame: the posting of service vacancies (AGENDASERV_VAGAS)
// per service, with one quantity; "Preparo" keeps the unit's preparation text of
// the service (AGENDASERV_PREPARO).
#pragma once

#include "scheduling/f_lancamento_vagas.h"

namespace vel {

class TfrmLancamento_Vagas_Exame final : public TForm, public TTelaLancamentoVagas {
 public:
  explicit TfrmLancamento_Vagas_Exame(TComponent* owner);

  TButton btnParametros{this, "btnParametros", "Preparo"};
  TLabel lblmeQuantidade{this, "lblmeQuantidade", "Vagas"};
  TEdit meQUANTIDADE{this, "meQUANTIDADE"};

  void btnParametrosClick();

 protected:
  TClientDataSet& Vagas() override;
  const TClasse_Base& ClasseVagas() const override;
  std::string Opcao() const override { return "Age_Exames_Vagas"; }
  bool Quantidades(std::vector<std::pair<int, int>>& Tipos) override;
  void PreencheLinha(TClientDataSet& Vaga, int Tipo) override;
  void ConfereCodigoPedido() override;
};

TfrmLancamento_Vagas_Exame& frmLancamento_Vagas_Exame();

}  // namespace vel
