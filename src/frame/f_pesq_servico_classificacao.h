// TfrmPesq_Servico_Classificacao: the service/classification picker, limited to
// a service, the classifications of a procedure and, when the box is checked,
// those enabled for the session's unit.
#pragma once

#include "frame/f_pesquisa_base.h"

namespace vel {

class TfrmPesq_Servico_Classificacao : public TfrmPesquisa_Base {
 public:
  explicit TfrmPesq_Servico_Classificacao(TComponent* owner);
  std::string Servico, Procedimento, Especialidade;
  TConsultaPesquisa MontaSQL() override;

 protected:
  std::string SecaoPreferencia() const override { return "PESQ_SERVICO_CLASSIFICACAO"; }
  void CarregaOutrasEscolhas() override;
  void GravaOutrasEscolhas() override;
  void AoMostrar() override;
};

TfrmPesq_Servico_Classificacao& frmPesq_Servico_Classificacao();

}  // namespace vel
