// TfrmImporta_Fatura: services from the diagnostic SUS procedures (ten characters,
// beginning "02"), found by their code as the service's; with "Usar Código SUS" a
// new service takes the procedure's code, without it a generated one, and the
// service is then also found by the procedure among those that no laboratory or
// X-ray exam is linked to (the lowest code when several), so that every run updates
// what an earlier one made.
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
