// TfrmESUS_XML_Atendimento: what the attendance exporter windows share on the
// exporter frame: the professional and sheet filters with the complete-only and
// not-sent-only boxes, the sheet search of the type's kinds, the sheet's row and
// unit as the mappings read them, and the sheet's e-SUS procedures.
#pragma once

#include <span>
#include <string_view>

#include "esus/export/f_esus_xml_base.h"
#include "esus/export/u_atendimento_esus.h"
#include "esus/export/u_pesquisa_atendimento_esus.h"
#include "platform/ui/checkbox.h"

namespace vel::esus {

// The current row of a dataset as the mappings read it (the row the dataset is on
// when a column is read).
TLinhaAtendimentoESUS LinhaDataSetESUS(TDataSet& d);

class TfrmESUS_XML_Atendimento : public TfrmESUS_XML_Base {
 public:
  // The window's name, caption and first log line; sigla names the record ("FDAI").
  TfrmESUS_XML_Atendimento(TComponent* owner, std::string_view nome, std::string_view caption,
                           std::string_view primeiraLinhaLog, std::string_view sigla,
                           std::span<const std::string_view> tipos);
  ~TfrmESUS_XML_Atendimento() override;

  TLabel lbMedico{this, "lbMedico", "Profissional"};
  TEdit edMedico_Atendeu{this, "edMedico_Atendeu"};
  TLabel lbFicha{this, "lbFicha", "Nº Ficha"};
  TEdit edFicha{this, "edFicha"};
  TCheckBox cbSomenteOk{this, "cbSomenteOk", "Somente Fichas Completas"};
  TCheckBox cbSomenteNaoEnviadas{this, "cbSomenteNaoEnviadas", "Somente Fichas \"Não Enviadas\""};
  TClientDataSet cdsLisProc{this, "cdsLisProc"};

 protected:
  void Pesquisa() override;
  std::string Identificacao() override;
  std::string UUID() override;
  std::string INE() override;
  void AplicaFiltros() override;
  TEdit* EditProfissional() override { return &edMedico_Atendeu; }

  // The current row of the list, and the current unit.
  TLinhaAtendimentoESUS Linha();
  TUnidadeAtendimentoESUS Unidade();
  // The current sheet's e-SUS procedures into cdsLisProc.
  void LeProcedimentos();
  // The type's computed columns read before the complement's (the search's
  // calculadas); none by default.
  virtual std::string_view ColunasCalculadas() const { return {}; }
  // The query of the search into cdsLista, once the period is checked and the mask
  // is up: the sheets of the type's kinds by default.
  virtual void ConsultaLista(const TFiltrosPesquisaAtendimentoESUS& f);

 private:
  std::string_view sigla_;
  std::span<const std::string_view> tipos_;
};

}  // namespace vel::esus
