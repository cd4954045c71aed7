// TfrmSolicitacoes_Cotas_Unidade: the monthly quotas of the requesting units
// (ENCA_COTAS_UNIDADE) in a grid, one month at a time. Tag says which limit the
// municipality keeps: 0 quantity requested, 1 quantity scheduled, 2 value
// requested, 3 value scheduled; the columns shown follow it.
#pragma once

#include "referrals/f_cotas_base.h"

namespace vel {

class TfrmSolicitacoes_Cotas_Unidade final : public TfrmCotas_Base {
 public:
  explicit TfrmSolicitacoes_Cotas_Unidade(TComponent* owner);
  ~TfrmSolicitacoes_Cotas_Unidade() override;

  TButton btnUnidade{this, "btnUnidade", "[F2] - Unidade"};
  TClientDataSet cdsEncCotUni{this, "cdsEncCotUni"};

 protected:
  TClientDataSet& Cotas() override { return cdsEncCotUni; }
  const TClasse_Base& Classe() const override;
  const char* CampoChave() const override { return "CD_UNIDADE"; }
  std::vector<const char*> Usados() const override;
  void Reconta(TDataSet& Linha, TDateTime Inicio) override;
  bool CopiaAnterior(TDataSet& De, TDataSet& Para) override;
  const char* ChecaLinha(TDataSet& Linha) override;
  void EscolheChave() override;
  void Incluir() override;
  void Excluir() override;
  void MostraColunas() override;
};

TfrmSolicitacoes_Cotas_Unidade& frmSolicitacoes_Cotas_Unidade();

}  // namespace vel
