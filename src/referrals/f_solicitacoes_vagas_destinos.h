// TfrmSolicitacoes_Vagas_Destino: the monthly vacancies of a destination per
// service and vacancy type (ENCA_PROCED_VAGAS), the month listed once a
// destination is chosen.
#pragma once

#include "referrals/f_cotas_base.h"

namespace vel {

class TfrmSolicitacoes_Vagas_Destino final : public TfrmCotas_Base {
 public:
  explicit TfrmSolicitacoes_Vagas_Destino(TComponent* owner);
  ~TfrmSolicitacoes_Vagas_Destino() override;

  TLabel lblCont{this, "lblCont", "Destino"};
  TEdit edCont{this, "edCont"};
  TButton btnBusca_Local{this, "btnBusca_Local", "..."};
  TEdit edLocal{this, "edLocal"};
  TButton btnServico{this, "btnServico", "[F2] - Serviço"};
  TButton btnVaga{this, "btnVaga", "[F4] - Vaga"};
  TClientDataSet cdsEncVagDest{this, "cdsEncVagDest"};

  void edContExit();

 protected:
  TClientDataSet& Cotas() override { return cdsEncVagDest; }
  const TClasse_Base& Classe() const override;
  const char* CampoChave() const override { return "CD_SERVICO"; }
  std::string Chaves() const override { return "CD_SERVICO;CD_ENCA_TIPO_VAGA"; }
  std::vector<const char*> Usados() const override { return {"QTD_AGENDADA"}; }
  void Reconta(TDataSet& Linha, TDateTime Inicio) override;
  bool CopiaAnterior(TDataSet& De, TDataSet& Para) override;
  const char* ChecaLinha(TDataSet& Linha) override;
  void EscolheChave() override;
  void Incluir() override;
  void Excluir() override;
  void NovaLinha(TDataSet& Linha) override;
  void ParametrosMes(TParams& P) override;
  bool PodeListar(bool Avisa) override;
  bool ListaAoMostrar() const override { return false; }
  void AposListar() override;
  void TeclaF4() override;

 private:
  void EscolheVaga();
  Variant Destino() const;
};

TfrmSolicitacoes_Vagas_Destino& frmSolicitacoes_Vagas_Destino();

}  // namespace vel
