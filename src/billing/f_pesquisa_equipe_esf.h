// TfrmPesq_Equipe_ESF: the family-health teams (CADUNI_INE) of one unit, found by
// their name; the caller sets vUnidade and reads INE of the current row.
#pragma once

#include <string>

#include "frame/f_pesquisa_base.h"

namespace vel {

class TfrmPesq_Equipe_ESF final : public TfrmPesquisa_Base {
 public:
  explicit TfrmPesq_Equipe_ESF(TComponent* owner);
  ~TfrmPesq_Equipe_ESF() override;
  std::string vUnidade;
  TConsultaPesquisa MontaSQL() override;

 protected:
  std::string SecaoPreferencia() const override { return "PROCEDIMENTO_PESQUISA"; }
};

TfrmPesq_Equipe_ESF& frmPesq_Equipe_ESF();

}  // namespace vel
