// TfrmImporta_Exames_Lab: services from the laboratory's active exams that are no
// component of another (the service linked by CD_LABO, else a new one with one
// item per component).
#pragma once

#include "admin/u_importacao_servicos.h"

namespace vel {

class TfrmImporta_Exames_Lab final : public TfrmImporta_Servicos {
 public:
  explicit TfrmImporta_Exames_Lab(TComponent* owner);
  TClientDataSet cdsItens{this, "cdsItens"};  // the components of the exam being imported

 protected:
  std::string SQLLista() const override;
  std::string CampoCodigo() const override { return "CD_EXAME"; }
  std::string CampoDescricao() const override { return "EXAME"; }
  void AbreServico(TClientDataSet& Servico) override;
  void PreencheServico(TClientDataSet& Servico, bool Novo) override;
  void PreencheItens(bool Novo) override;
  bool TemItens() const override { return true; }
};

TfrmImporta_Exames_Lab& frmImporta_Exames_Lab();

}  // namespace vel
