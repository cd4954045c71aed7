// TfrmPesq_Profissional: the professional picker, with the unit, specialty and
// active filters. The caller sets Unidade ("A" the session's unit, "T" or empty
// every unit, else a unit code), Especialidade and Condicao (a condition of the
// calling code), shows it modally and on OK reads cdsPesquisa.
#pragma once

#include "frame/f_pesquisa_base.h"

namespace vel {

class TfrmPesq_Profissional : public TfrmPesquisa_Base {
 public:
  explicit TfrmPesq_Profissional(TComponent* owner);
  TComboBox cmbFiltro{this, "cmbFiltro"};
  std::string Unidade, Especialidade, Condicao;
  TConsultaPesquisa MontaSQL() override;

 protected:
  std::string SecaoPreferencia() const override { return "PESQ_PROFISSIONAL"; }
  void AoMostrar() override;
};

TfrmPesq_Profissional& frmPesq_Profissional();

// The unit a picker's Unidade names: "A" the session's current unit, "T" or empty
// none (0), else the code, which must be a number.
int UnidadeDoFiltro(const std::string& Unidade);

}  // namespace vel
