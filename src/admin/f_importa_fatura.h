// TfrmImporta_Fatura: services from the diagnostic SUS procedures (ten characters,
// beginning "02"), found by their code as the service's; with "Usar Código SUS" a
// new service takes the procedure's code (so that a later run updates it), without
// it a generated one.
#pragma once

#include "admin/u_importacao_servicos.h"
#include "platform/ui/checkbox.h"

namespace vel {

class TfrmImporta_Fatura final : public TfrmImporta_Servicos {
 public:
  explicit TfrmImporta_Fatura(TComponent* owner);
  TCheckBox chCodigo{this, "chCodigo", "Usar Código SUS"};

 protected:
  std::string SQLLista() const override;
  std::string CampoCodigo() const override { return "CD_PROCED"; }
  std::string CampoDescricao() const override { return "NOME"; }
  void AbreServico(TClientDataSet& Servico) override;
  void PreencheServico(TClientDataSet& Servico, bool Novo) override;
};

TfrmImporta_Fatura& frmImporta_Fatura();

}  // namespace vel
