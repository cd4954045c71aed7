// TfrmESUS_XML_FA_Elegibilidade: the eligibility and admission assessment export.
// The unit's assessment sheets in the period with the patient's register and
// address, one record per sheet, and the sheet's send history and FLG_ESUS once
// the batch is packed.
#pragma once

#include "esus/export/f_esus_xml_atendimento.h"

namespace vel::esus {

class TfrmESUS_XML_FA_Elegibilidade final : public TfrmESUS_XML_Atendimento {
 public:
  explicit TfrmESUS_XML_FA_Elegibilidade(TComponent* owner);
  ~TfrmESUS_XML_FA_Elegibilidade() override;

 protected:
  const TTipoExportacaoESUS& Tipo() const override;
  void Registro(TNoESUS envelope) override;
  std::string_view ColunasCalculadas() const override;
};

TfrmESUS_XML_FA_Elegibilidade& frmESUS_XML_FA_Elegibilidade();

// The window in the hub's registry (the application's screens register it).
void RegistraExportadorElegibilidadeESUS();

}  // namespace vel::esus
