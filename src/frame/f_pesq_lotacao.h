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

class TField;
// The professional search of the entry screens, over every unit: with the
// municipality's posting check on (FLG_VALIDAR_LOTACAO) the posting picker, whose
// row fills the professional and, when given, the specialty; otherwise the
// professional picker, which fills the professional only. True when one was chosen.
bool PesquisaProfissionalOuLotacao(TField& Medico, TField* Especialidade = nullptr);

}  // namespace vel
