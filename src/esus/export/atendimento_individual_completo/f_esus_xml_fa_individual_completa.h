// TfrmESUS_XML_FA_Individual_Completa: the individual attendance export in the
// complete layout. The same sheets as the simplified one, one record per sheet with
// its e-SUS procedures as exams, its prescription items with a CATMAT code as
// medicines and its external referrals, and the sheet's send history and FLG_ESUS
// once the batch is packed. The three are read for the run's period once, keyed by
// sheet.
#pragma once

#include "esus/export/f_esus_xml_atendimento.h"

namespace vel::esus {

class TfrmESUS_XML_FA_Individual_Completa final : public TfrmESUS_XML_Atendimento {
 public:
  explicit TfrmESUS_XML_FA_Individual_Completa(TComponent* owner);
  ~TfrmESUS_XML_FA_Individual_Completa() override;

  TClientDataSet cdsMedicamentos{this, "cdsMedicamentos"};
  TClientDataSet cdsGuias{this, "cdsGuias"};

 protected:
  const TTipoExportacaoESUS& Tipo() const override;
  void PreparaExportacao() override;
  void Registro(TNoESUS envelope) override;

 private:
  // The run's procedures, prescription items and referrals: each sheet's records
  // in cdsLisProc, cdsMedicamentos and cdsGuias.
  TItensPorFichaESUS procedimentos_, medicamentos_, guias_;
};

TfrmESUS_XML_FA_Individual_Completa& frmESUS_XML_FA_Individual_Completa();

// The window in the hub's registry (the application's screens register it).
void RegistraExportadorAtendimentoIndividualCompletoESUS();

}  // namespace vel::esus
