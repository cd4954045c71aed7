// TfrmESUS_XML_FA_Domiciliar: the home attendance export. The unit's home-care
// sheets in the period, one record per sheet with its assessed conditions, its
// flagged procedures and its e-SUS procedures, and the sheet's send history and
// FLG_ESUS once the batch is packed.
#pragma once

#include "esus/export/f_esus_xml_atendimento.h"

namespace vel::esus {

class TfrmESUS_XML_FA_Domiciliar final : public TfrmESUS_XML_Atendimento {
 public:
  explicit TfrmESUS_XML_FA_Domiciliar(TComponent* owner);
  ~TfrmESUS_XML_FA_Domiciliar() override;

 protected:
  const TTipoExportacaoESUS& Tipo() const override;
  void Registro(TNoESUS envelope) override;
  std::string_view ColunasCalculadas() const override;
};

TfrmESUS_XML_FA_Domiciliar& frmESUS_XML_FA_Domiciliar();

// The window in the hub's registry (the application's screens register it).
void RegistraExportadorAtendimentoDomiciliarESUS();

}  // namespace vel::esus
