// TDadosMunicipios: the municipal settings, the single row CONT = 1 of DADOSMUNICIPIOS.
//
// The reading variants leave out the secrets of the row (the national registry
// password, the certificate password and the release passwords). Each secret goes
// to its one reader through a narrow variant: 20 the account of the national
// patient-registry lookup, 21 the release password of the referral datasets, 22 the
// release password of the consultation agenda. The certificate's readers have
// queries of their own restricted to an unexpired certificate.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TDadosMunicipios_T final : TClasse_Base {
  // Sets only what a row names (label, required, and mask, size, constraint and
  // default where given); the rest of the field stays as it was.
  using TClasse_Base::SetFieldProperty;
  void SetFieldProperty(TField& Field, std::string_view strLookupField) const override;
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
  TJuncoes Juncoes() const override;
};
inline constexpr TDadosMunicipios_T TDadosMunicipios;

}  // namespace vel
