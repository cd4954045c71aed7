// TfrmImporta_Exames_RX: services from every X-ray exam (the service linked by
// CD_RAIOX, else a new one), without items.
#pragma once

#include "admin/u_importacao_servicos.h"

namespace vel {

class TfrmImporta_Exames_RX final : public TfrmImporta_Servicos {
 public:
  explicit TfrmImporta_Exames_RX(TComponent* owner);

 protected:
  std::string SQLLista() const override;
  std::string CampoCodigo() const override { return "CD_RX_EXAME"; }
  std::string CampoDescricao() const override { return "DE_RX_EXAME"; }
  void AbreServico(TClientDataSet& Servico) override;
  void PreencheServico(TClientDataSet& Servico, bool Novo) override;
};

TfrmImporta_Exames_RX& frmImporta_Exames_RX();

}  // namespace vel
