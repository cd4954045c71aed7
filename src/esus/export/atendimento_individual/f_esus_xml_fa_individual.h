// TfrmESUS_XML_FA_Individual: the individual attendance export in the simplified
// layout. The unit's sheets of the individual-attendance kinds in the period, one
// record per sheet with its e-SUS procedures as exams, and the sheet's send
// history and FLG_ESUS once the batch is packed.
#pragma once

#include "esus/export/f_esus_xml_base.h"
#include "platform/ui/checkbox.h"

namespace vel::esus {

class TfrmESUS_XML_FA_Individual final : public TfrmESUS_XML_Base {
 public:
  explicit TfrmESUS_XML_FA_Individual(TComponent* owner);
  ~TfrmESUS_XML_FA_Individual() override;

  TLabel lbMedico{this, "lbMedico", "Profissional"};
  TEdit edMedico_Atendeu{this, "edMedico_Atendeu"};
  TLabel lbFicha{this, "lbFicha", "Nº Ficha"};
  TEdit edFicha{this, "edFicha"};
  TCheckBox cbSomenteOk{this, "cbSomenteOk", "Somente Fichas Completas"};
  TCheckBox cbSomenteNaoEnviadas{this, "cbSomenteNaoEnviadas", "Somente Fichas \"Não Enviadas\""};
  TClientDataSet cdsLisProc{this, "cdsLisProc"};

 protected:
  const TTipoExportacaoESUS& Tipo() const override;
  void Pesquisa() override;
  std::string Identificacao() override;
  std::string UUID() override;
  std::string INE() override;
  void Registro(TNoESUS envelope) override;
  void AplicaFiltros() override;
};

TfrmESUS_XML_FA_Individual& frmESUS_XML_FA_Individual();

// The window in the hub's registry (the application's screens register it).
void RegistraExportadorAtendimentoIndividualESUS();

}  // namespace vel::esus
