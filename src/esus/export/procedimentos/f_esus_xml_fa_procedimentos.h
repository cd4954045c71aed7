// TfrmESUS_XML_FA_Procedimentos: the individual procedure export. The unit's sheets
// with procedures in the period, one record per sheet with its ticked procedures and
// its SIGTAP codes the sheet does not already cover, and the sheet's send history on
// the second pair and FLG_ESUS once the batch is packed.
#pragma once

#include "esus/export/f_esus_xml_atendimento.h"

namespace vel::esus {

class TfrmESUS_XML_FA_Procedimentos final : public TfrmESUS_XML_Atendimento {
 public:
  explicit TfrmESUS_XML_FA_Procedimentos(TComponent* owner);
  ~TfrmESUS_XML_FA_Procedimentos() override;

 protected:
  const TTipoExportacaoESUS& Tipo() const override;
  void ConsultaLista(const TFiltrosPesquisaAtendimentoESUS& f) override;
  bool Exporta() override;
  void Registro(TNoESUS envelope) override;
};

TfrmESUS_XML_FA_Procedimentos& frmESUS_XML_FA_Procedimentos();

// The window in the hub's registry (the application's screens register it).
void RegistraExportadorProcedimentosESUS();

}  // namespace vel::esus
