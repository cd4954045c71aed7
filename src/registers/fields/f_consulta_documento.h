// TfrmConsulta_Documento: the documents of an encounter sheet. The caller opens
// the sheet in TdmVel's cdsPos (in edit) and its diagnoses in cdsCIDFic; the
// dialog draws the sheet's custom fields ("Informações Adicionais", from the
// layout the designer stored for FICHAATENDIMENTO) bound to the sheet, and
// "Imprimir" saves the sheet and then prints each chosen layout of origin
// "DOCUMENTOS" over it. The choices of documents last for the session.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "reports/framework/u_report.h"

namespace vel {

// The session's list of document layouts and the marks made on it.
class TdmDocumentosFicha final : public TDataModule {
 public:
  explicit TdmDocumentosFicha(TComponent* owner) : TDataModule(owner, "dmDocumentosFicha") {}
  TClientDataSet cdsModelos{this, "cdsModelos"};
};

class TfrmConsulta_Documento final : public TForm {
 public:
  explicit TfrmConsulta_Documento(TComponent* owner);

  TGroupBox gbInformacoes{this, "gbInformacoes", "Informações Adicionais"};
  TScrollBox sbInformacoes{this, "sbInformacoes"};
  TGroupBox gbDocumentos{this, "gbDocumentos", "Documentos"};
  TLabel lblDica{this, "lblDica", "(Duplo clique ou [Enter] para selecionar)"};
  TDBGrid dbgDocumentos{this, "dbgDocumentos"};
  TDataSource dsModelos{this, "dsModelos"};
  TDataSource dsPos{this, "dsPos"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnLayout{this, "btnLayout", "Layout"};
  TButton btnCustomizar{this, "btnCustomizar", "Customizar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TClientDataSet cdsFicAte{this, "cdsFicAte"};
  TReport Documento{this, "Documento"};

  void UniFormShow();
  void MarcaDocumento();
  // True when the sheet was saved (the prints follow only then).
  bool btnImprimirClick();
  // The names of the layouts printed by the last Imprimir, in order.
  const std::vector<std::string>& Impressos() const { return impressos_; }

 private:
  report::DataSetPipeline ppFicha_{"FichaAtendimento", cdsFicAte};
  report::DataSetPipeline ppCIDs_;
  report::DataSetPipeline ppProcedimentos_;
  std::vector<std::string> impressos_;
};

TfrmConsulta_Documento& frmConsulta_Documento();

}  // namespace vel
