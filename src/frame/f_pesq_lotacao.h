// TfrmPesq_Lotacao: the posting picker: one row per professional and specialty
// posted at a unit (UNIDADE_PROF_ESPEC).
#pragma once

#include "frame/f_pesquisa_base.h"

namespace vel {

class TfrmPesq_Lotacao : public TfrmPesquisa_Base {
 public:
  explicit TfrmPesq_Lotacao(TComponent* owner);
  TComboBox cmbFiltro{this, "cmbFiltro"};  // "Ativos" / "Todos"
  std::string Unidade, Especialidade, Condicao;
  TConsultaPesquisa MontaSQL() override;

 protected:
  std::string SecaoPreferencia() const override { return "PESQ_LOTACAO"; }
  void AoMostrar() override;
};

TfrmPesq_Lotacao& frmPesq_Lotacao();

}  // namespace vel
