// TfrmESUS_XML_FA_Visita_Domiciliar: the home visit export. The unit's home-visit
// sheets in the period, one visit record per sheet with its reasons, outcome,
// micro-area, property and triage values, and the sheet's send history and
// FLG_ESUS once the batch is packed.
#pragma once

#include "esus/export/f_esus_xml_atendimento.h"

namespace vel::esus {

class TfrmESUS_XML_FA_Visita_Domiciliar final : public TfrmESUS_XML_Atendimento {
 public:
  explicit TfrmESUS_XML_FA_Visita_Domiciliar(TComponent* owner);
  ~TfrmESUS_XML_FA_Visita_Domiciliar() override;

 protected:
  const TTipoExportacaoESUS& Tipo() const override;
  void Registro(TNoESUS envelope) override;
  std::string_view ColunasCalculadas() const override;
};

TfrmESUS_XML_FA_Visita_Domiciliar& frmESUS_XML_FA_Visita_Domiciliar();

// The window in the hub's registry (the application's screens register it).
void RegistraExportadorVisitaDomiciliarESUS();

}  // namespace vel::esus

namespace vel::esus {

// TfrmESUS_XML_FA_Visita_Territorial: the territorial visit export. The unit's
// visits of the visit register in the period, one visit record each without a
// citizen, and the visit's own send history once the batch is packed.
class TfrmESUS_XML_FA_Visita_Territorial final : public TfrmESUS_XML_Atendimento {
 public:
  explicit TfrmESUS_XML_FA_Visita_Territorial(TComponent* owner);
  ~TfrmESUS_XML_FA_Visita_Territorial() override;

 protected:
  const TTipoExportacaoESUS& Tipo() const override;
  void ConsultaLista(const TFiltrosPesquisaAtendimentoESUS& f) override;
  std::string Identificacao() override;
  void Registro(TNoESUS envelope) override;
  void Marca(TMarcasESUS& marcas) override;
};

TfrmESUS_XML_FA_Visita_Territorial& frmESUS_XML_FA_Visita_Territorial();

void RegistraExportadorVisitaTerritorialESUS();

}  // namespace vel::esus
