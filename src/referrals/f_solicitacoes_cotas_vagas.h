// TfrmSolicitacoes_Cotas_Vaga: the monthly value quotas of the vacancy types
// (ENCA_COTAS_VAGA), one month at a time. Tag 0 counts the value requested in the
// month, 1 the value scheduled; the columns shown follow it.
#pragma once

#include "referrals/f_cotas_base.h"

namespace vel {

class TfrmSolicitacoes_Cotas_Vaga final : public TfrmCotas_Base {
 public:
  explicit TfrmSolicitacoes_Cotas_Vaga(TComponent* owner);
  ~TfrmSolicitacoes_Cotas_Vaga() override;

  TButton btnVaga{this, "btnVaga", "[F2] - Vaga"};
  TClientDataSet cdsEncCotVag{this, "cdsEncCotVag"};

 protected:
  TClientDataSet& Cotas() override { return cdsEncCotVag; }
  const TClasse_Base& Classe() const override;
  const char* CampoChave() const override { return "CD_ENCA_TIPO_VAGA"; }
  std::vector<const char*> Usados() const override;
  void Reconta(TDataSet& Linha, TDateTime Inicio) override;
  bool CopiaAnterior(TDataSet& De, TDataSet& Para) override;
  const char* ChecaLinha(TDataSet& Linha) override;
  void EscolheChave() override;
  void Incluir() override;
  void Excluir() override;
  void MostraColunas() override;
  void NovaLinha(TDataSet& Linha) override;
  bool RecontaAoMudar() const override { return true; }
  bool BotoesPeloEstado() const override { return true; }
};

TfrmSolicitacoes_Cotas_Vaga& frmSolicitacoes_Cotas_Vaga();

}  // namespace vel
