// TfrmPesq_Leito: picks an active bed of a unit, filtered by sector, room and
// situation (positions kept per user in "PESQ_LEITO"); rows in their sector's colour.
#pragma once

#include <string>
#include <vector>

#include "frame/f_pesquisa_base.h"

namespace vel {

// The search of the dialog: codes come from the lists, never from typed text.
TConsultaPesquisa MontaPesquisaLeito(int Unidade, const std::string& Setor, const std::string& Quarto,
                                     const std::string& Situacao);

class TfrmPesq_Leito final : public TfrmPesquisa_Base {
 public:
  explicit TfrmPesq_Leito(TComponent* owner);

  TPanel pnListas{this, "pnListas"};
  TComboBox cmbSetores{this, "cmbSetores"};
  TComboBox cmbQuartos{this, "cmbQuartos"};
  TComboBox cmbSituacoes{this, "cmbSituacoes"};

  int vUnidade = 0;
  std::string vSetor;
  // Fills the sector and situation lists for vUnidade / vSetor (before showing).
  void Prepara();

  TConsultaPesquisa MontaSQL() override;

 protected:
  std::string SecaoPreferencia() const override { return "PESQ_LEITO"; }
  void AoMostrar() override;

 private:
  std::vector<std::string> CD_SETOR, CD_QUARTO, CD_SITUACAO;
  void cmbSetoresChange();
  static std::string Codigo(const std::vector<std::string>& Codigos, const TComboBox& Combo);
};

TfrmPesq_Leito& frmPesq_Leito();

}  // namespace vel
