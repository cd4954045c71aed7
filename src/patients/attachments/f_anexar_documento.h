// TfrmAnexar_Documento: edits the one attachment the caller prepared in the session's
// cdsAnexo (the document) and cdsImagem (its file): type, remark, and a file from an
// upload or from the webcam; Salvar saves both in one two-database transaction and
// closes only when it committed. A document left without a file is not kept.
#pragma once

#include <string>

#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "reports/framework/u_report.h"

namespace vel {

class TfrmAnexar_Documento final : public TForm {
 public:
  explicit TfrmAnexar_Documento(TComponent* owner);

  // Not empty at show: the stored file is a PDF.
  std::string PDF;

  TPanel pnTopo{this, "pnTopo"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir Documento"};
  TClientDataSet cdsImpressao{this, "cdsImpressao"};
  report::DataSetPipeline ppImagem{"Imagem", cdsImpressao};
  TReport Relatorio{this, "Relatorio"};
  TDataSource dsAnexo{this, "dsAnexo"};
  TDataSource dsImagem{this, "dsImagem"};
  TGroupBox gbDetalhes{this, "gbDetalhes"};
  TLabel lblTipo{this, "lblTipo", "Tipo de Documento"};
  TDBLookupComboBox dblID_TIPO_ANEXO{this, "dblID_TIPO_ANEXO"};
  TButton btnBusca_Novo_TipoDocumento{this, "btnBusca_Novo_TipoDocumento", "+"};
  TLabel lblObservacao{this, "lblObservacao", "Observação"};
  TDBEdit dbeOBSERVACAO{this, "dbeOBSERVACAO"};
  TPanel pnArquivo{this, "pnArquivo"};
  TFileUpload btnImagem{this, "btnImagem"};
  TButton btnWebCam{this, "btnWebCam", "WebCam"};
  TCheckBox dbxAJUSTAR{this, "dbxAJUSTAR", "Ajustar"};
  TCheckBox dbxCENTRALIZAR{this, "dbxCENTRALIZAR", "Centralizar"};
  TButton btnLimpar{this, "btnLimpar", "Excluir"};
  TPageControl pgcArquivo{this, "pgcArquivo"};
  TTabSheet tsImagem{this, "tsImagem", "Imagem"};
  TTabSheet tsPDF{this, "tsPDF", "PDF"};
  TImage dbiANEXO{this, "dbiANEXO"};
  TURLFrame fmeAnexo{this, "fmeAnexo"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

  void UniFormShow();
  void MostrarPDF();
  void ArquivoCarregado(const std::string& Nome, const std::string& Caminho);
  void btnWebCamClick();
  void btnLimparClick();
  void btnSalvarClick();
  void btnBusca_Novo_TipoDocumentoClick();
  void btnImprimirClick();

 private:
  void MostraImagem();
  std::string _ArquivoUpload;
};

TfrmAnexar_Documento& frmAnexar_Documento();

}  // namespace vel
