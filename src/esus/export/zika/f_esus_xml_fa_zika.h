// TfrmESUS_XML_FA_Zika: the zika and microcephaly export. The unit's sheets of the
// 'NZM' kind in the period, one record per sheet with its examinations, and the
// sheet's send history and FLG_ESUS once the batch is packed.
#pragma once

#include "esus/export/f_esus_xml_atendimento.h"

namespace vel::esus {

class TfrmESUS_XML_FA_Zika final : public TfrmESUS_XML_Atendimento {
 public:
  explicit TfrmESUS_XML_FA_Zika(TComponent* owner);
  ~TfrmESUS_XML_FA_Zika() override;

 protected:
  const TTipoExportacaoESUS& Tipo() const override;
  void Registro(TNoESUS envelope) override;
  std::string_view ColunasCalculadas() const override;
};

TfrmESUS_XML_FA_Zika& frmESUS_XML_FA_Zika();

// The window in the hub's registry (the application's screens register it).
void RegistraExportadorZikaESUS();

}  // namespace vel::esus
