// TfrmESUS_XML_FA_Individual: the individual attendance export in the simplified
// layout. The unit's sheets of the individual-attendance kinds in the period, one
// record per sheet with its e-SUS procedures as exams, and the sheet's send
// history and FLG_ESUS once the batch is packed.
#pragma once

#include "esus/export/f_esus_xml_atendimento.h"

namespace vel::esus {

class TfrmESUS_XML_FA_Individual final : public TfrmESUS_XML_Atendimento {
 public:
  explicit TfrmESUS_XML_FA_Individual(TComponent* owner);
  ~TfrmESUS_XML_FA_Individual() override;

 protected:
  const TTipoExportacaoESUS& Tipo() const override;
  void Registro(TNoESUS envelope) override;
};

TfrmESUS_XML_FA_Individual& frmESUS_XML_FA_Individual();

// The window in the hub's registry (the application's screens register it).
void RegistraExportadorAtendimentoIndividualESUS();

}  // namespace vel::esus
