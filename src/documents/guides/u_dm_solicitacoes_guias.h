// TdmiSolicitacoesGuias: the print of one referral guide or SADT request (the
// referral with its texts and patient, the sheet it came from, its procedures and
// history, the working unit), with every print layout of its type (TIPOENCA_LAYOUT;
// a layout name no stored layout bears prints the built-in design), and its PDF,
// kept in the stored-PDF folder as ENCAMINHA_<unit>-<guide>.pdf and in
// ENCAMINHAMENTO_PDF for the signature. One per session; callers set the fields
// before each call:
//
//   TdmiSolicitacoesGuias& m = dmiSolicitacoesGuias();
//   m.Guia = 501; m.DiretoImpressora = false;
//   m.Imprimir();
//
// Pipelines (the names layouts bind): Guia and SADT (the referral), FA (its sheet),
// Procedimentos, Historico, Cab (the working unit).
#pragma once

#include <memory>
#include <string>

#include "platform/db/clientdataset.h"
#include "platform/db/provider.h"
#include "platform/db/query.h"
#include "platform/ui/form.h"
#include "reports/framework/u_report.h"

namespace vel::report {
class DataSetPipeline;
}

namespace vel {

class TdmiSolicitacoesGuias : public TDataModule {
 public:
  explicit TdmiSolicitacoesGuias(TComponent* owner);
  ~TdmiSolicitacoesGuias() override;

  int Guia = 0;  // ID_GUIA_ENCA
  bool DiretoImpressora = false;

  TClientDataSet cdsEnc{this, "cdsEnc"};
  TClientDataSet cdsFicAte{this, "cdsFicAte"};
  TClientDataSet cdsProEnc{this, "cdsProEnc"};
  TClientDataSet cdsEncHis{this, "cdsEncHis"};
  TReport SADT{this, "SADT"};
  TReport Comprovante{this, "Comprovante"};  // the receipt, layouts of "GUIAS_COMP"
  // The stored PDF (ENCAMINHAMENTO_PDF) of the working unit.
  TSQLQuery sqlEncPDF{this, "sqlEncPDF"};
  TDataSetProvider dspEncPDF{this, "dspEncPDF"};
  TClientDataSet cdsEncPDF{this, "cdsEncPDF"};

  // Prints the referral once per layout of its type, under the print's name; a type
  // without one is told and nothing prints.
  void Imprimir(const std::string& Impressao = "rpt_encaminhamento_solicitacao");
  // The receipt of Guia with the default layout of "GUIAS_COMP".
  void Imprime_Comprovante();
  // Opens the datasets with key 0 (all fields, no rows) for the layout manager.
  void CarregarCampos();
  // Writes the PDF with the first layout of the type and its ENCAMINHAMENTO_PDF row;
  // the file's full name in Arquivo, which stays as it was when the type has no
  // layout. False, after telling why, when nothing could be written or stored. A
  // signed guide's PDF is left as it was signed (true, its name in Arquivo).
  bool GerarPDF(std::string& Arquivo);
  static std::string_view TemplateGuia();

 private:
  void Carrega(int Chave);
  // The layouts of the referral's type into dm().cdsAux; false (told) when none.
  bool Layouts();
  std::unique_ptr<report::DataSetPipeline> ppGuia_, ppSADT_, ppFA_, ppProc_, ppHist_, ppCab_;
};

TdmiSolicitacoesGuias& dmiSolicitacoesGuias();

}  // namespace vel
