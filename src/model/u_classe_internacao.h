// TInternacao: hospitalisations (table INTERNACAO). Only the variants the patient
// rules read are here.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TInternacao_T final : TClasse_Base {
  // 17: the open hospitalisations of :NMATRICULA; 23: those discharged on or after
  // three days before :DATA (today when null).
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TNomes Chave() const override;
};
inline constexpr TInternacao_T TInternacao;

}  // namespace vel
