// TInternacao: hospitalisations (table INTERNACAO): admission, plan and billing,
// discharge, births and deaths, authorisation and audit.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TInternacao_T final : TClasse_Base {
  // 17: the open hospitalisations of :NMATRICULA; 23: those discharged on or after
  // three days before :DATA (today when null); both of every unit. The other
  // variants serve the screens that keep hospitalisations.
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TInternacao_T TInternacao;

}  // namespace vel
