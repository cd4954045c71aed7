// TfrmESUS_XML_FA_Odontologico: the dental attendance export. The unit's dental
// sheets in the period, one record per sheet with the complement's procedure
// quantities and the sheet's e-SUS procedures, and the sheet's send history and
// FLG_ESUS once the batch is packed.
#pragma once

#include "esus/export/f_esus_xml_atendimento.h"

namespace vel::esus {

class TfrmESUS_XML_FA_Odontologico final : public TfrmESUS_XML_Atendimento {
 public:
  explicit TfrmESUS_XML_FA_Odontologico(TComponent* owner);
  ~TfrmESUS_XML_FA_Odontologico() override;

 protected:
  const TTipoExportacaoESUS& Tipo() const override;
  void Registro(TNoESUS envelope) override;
};

TfrmESUS_XML_FA_Odontologico& frmESUS_XML_FA_Odontologico();

// The window in the hub's registry (the application's screens register it).
void RegistraExportadorOdontologicoESUS();

}  // namespace vel::esus
