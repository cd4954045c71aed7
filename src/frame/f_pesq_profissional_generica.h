// TfrmPesq_Profissional_Generica: active professionals by name, of every unit or
// of the session's unit.
#pragma once

#include "frame/f_pesquisa_base.h"

namespace vel {

class TfrmPesq_Profissional_Generica : public TfrmPesquisa_Base {
 public:
  explicit TfrmPesq_Profissional_Generica(TComponent* owner);
  std::string Unidade;  // "T" or empty: every professional; else the session's unit
  TConsultaPesquisa MontaSQL() override;

 protected:
  std::string SecaoPreferencia() const override { return "PESQ_PROFISSIONAL_GENERICA"; }
};

TfrmPesq_Profissional_Generica& frmPesq_Profissional_Generica();

}  // namespace vel
