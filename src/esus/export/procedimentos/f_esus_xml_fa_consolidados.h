// TfrmESUS_XML_FA_Consolidados: the consolidated procedure export. The unit's
// consolidated production entries in the period, one procedure record per entry
// with its counts, and the entry's sent date and hour once the batch is packed.
#pragma once

#include "esus/export/f_esus_xml_atendimento.h"

namespace vel::esus {

class TfrmESUS_XML_FA_Consolidados final : public TfrmESUS_XML_Atendimento {
 public:
  explicit TfrmESUS_XML_FA_Consolidados(TComponent* owner);
  ~TfrmESUS_XML_FA_Consolidados() override;

 protected:
  const TTipoExportacaoESUS& Tipo() const override;
  void ConsultaLista(const TFiltrosPesquisaAtendimentoESUS& f) override;
  std::string Identificacao() override;
  std::string UUID() override;
  void Registro(TNoESUS envelope) override;
};

TfrmESUS_XML_FA_Consolidados& frmESUS_XML_FA_Consolidados();

// The window in the hub's registry (the application's screens register it).
void RegistraExportadorConsolidadosESUS();

}  // namespace vel::esus
