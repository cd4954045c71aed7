// TfrmESUS_XML_FA_Coletiva: the collective activity export. The unit's collective
// activities in the period, one record per activity with its professionals and
// participants, and the activity's sent date and hour once the batch is packed.
#pragma once

#include "esus/export/f_esus_xml_atendimento.h"

namespace vel::esus {

class TfrmESUS_XML_FA_Coletiva final : public TfrmESUS_XML_Atendimento {
 public:
  explicit TfrmESUS_XML_FA_Coletiva(TComponent* owner);
  ~TfrmESUS_XML_FA_Coletiva() override;

  TClientDataSet cdsLisPro{this, "cdsLisPro"};
  TClientDataSet cdsACPac{this, "cdsACPac"};

 protected:
  const TTipoExportacaoESUS& Tipo() const override;
  void Pesquisa() override;
  void ConsultaLista(const TFiltrosPesquisaAtendimentoESUS& f) override;
  std::string Identificacao() override;
  std::string UUID() override;
  void Registro(TNoESUS envelope) override;
};

TfrmESUS_XML_FA_Coletiva& frmESUS_XML_FA_Coletiva();

// The window in the hub's registry (the application's screens register it).
void RegistraExportadorColetivaESUS();

}  // namespace vel::esus
