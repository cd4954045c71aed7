// A record type for the tests of the shared exporter window: the current unit's
// encounter sheets 9001 to 9099 not yet complete, exported as dental attendances
// with a header of one element; the sheets in naoConverte cannot be converted.
#pragma once

#include <set>
#include <string>

#include "esus/export/f_esus_xml_base.h"

namespace vel::esus {

class TfrmESUS_XML_Teste final : public TfrmESUS_XML_Base {
 public:
  explicit TfrmESUS_XML_Teste(TComponent* owner);
  inline static std::set<int> naoConverte;
  using TfrmESUS_XML_Base::Log;

 protected:
  const TTipoExportacaoESUS& Tipo() const override;
  void Pesquisa() override;
  std::string Identificacao() override;
  std::string UUID() override;
  void Registro(TNoESUS env) override;
};
TfrmESUS_XML_Teste& frmESUS_XML_Teste();

// The number with leading zeros up to n digits.
std::string DigitosTeste(long long v, int n);

}  // namespace vel::esus
