// TfrmImpressao: the report viewer. Shows a PDF of the session's cache in the
// browser's PDF viewer; exports the print being viewed to Word (.rtf) and Excel
// (.xlsx); sends the PDF to the document-flow service.
//
// The protocol of the print modules: set fmeRelatorio's URL, Arquivo, Relatorio
// (none for a stored PDF: nothing to export) and Tag (0 view, shown modally; 1
// print: the browser's print dialog opens and the viewer hides itself).
#pragma once

#include <memory>
#include <string>

#include "platform/report/document.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/panel.h"
#include "platform/ui/treeview.h"
#include "reports/framework/u_report.h"

namespace vel {

class TfrmImpressao : public TForm {
 public:
  explicit TfrmImpressao(TComponent* owner);

  TURLFrame fmeRelatorio{this, "fmeRelatorio"};
  TPanel pnRodape{this, "pnRodape"};
  TButton btnSair{this, "btnSair", "Sair"};
  TMenuBar btnSalvar{this, "btnSalvar"};  // "Exportar": .DOC (Word), .XLS (Excel)
  TButton btnFluxo{this, "btnFluxo", "Enviar Kavrendo"};

  TReport* Relatorio = nullptr;
  // The pages of the print being viewed: the exports are written from them, so
  // they show what the PDF shows.
  std::shared_ptr<const report::Document> Documento;
  std::string Arquivo;  // the PDF on the server
  bool Visualizar = false;

  // The menu items, for the exports' visibility.
  TMenuNode* SalvarparaDOC1 = nullptr;
  TMenuNode* SalvarparaXLS1 = nullptr;

  int IdCadastro() const { return FIdCadastro; }
  // The file the last export wrote (tests).
  const std::string& UltimaExportacao() const { return ultima_; }

 private:
  void UniFormShow();
  void Exporta(bool word);
  void btnFluxoClick();
  int FIdCadastro = 0;
  std::string ultima_;
};

TfrmImpressao& frmImpressao();

}  // namespace vel
