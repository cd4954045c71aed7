// TfrmESUS_XML_FA_Alimentar: the food-consumption marker export. The unit's marker
// sheets in the period, one record per sheet with the questions of the child's age
// band, and the sheet's send history and FLG_ESUS once the batch is packed.
#pragma once

#include "esus/export/f_esus_xml_atendimento.h"

namespace vel::esus {

class TfrmESUS_XML_FA_Alimentar final : public TfrmESUS_XML_Atendimento {
 public:
  explicit TfrmESUS_XML_FA_Alimentar(TComponent* owner);
  ~TfrmESUS_XML_FA_Alimentar() override;

 protected:
  const TTipoExportacaoESUS& Tipo() const override;
  void Registro(TNoESUS envelope) override;
};

TfrmESUS_XML_FA_Alimentar& frmESUS_XML_FA_Alimentar();

// The window in the hub's registry (the application's screens register it).
void RegistraExportadorAlimentarESUS();

}  // namespace vel::esus
