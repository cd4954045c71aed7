// TReportClass: the session's report framework (uMM()._REL, made on first use by
// REL()). It loads stored layouts into reports, prints them to PDF in the
// session's cache and shows them in the viewer, opens the layout manager, and
// writes and reads layout archives.
//
// Templates carry no code: the owner's handlers are registered on its TReport by
// item name and stay bound whatever layout is loaded later, so loading a layout
// (from the table, the cache or an archive) needs no re-binding step.
#pragma once

#include <memory>
#include <string>

#include "platform/report/document.h"
#include "platform/ui/messagebox.h"
#include "reports/framework/u_report.h"

namespace vel {

class TReportClass {
 public:
  // Caminho: the session's cache folder, where prints and work files go.
  explicit TReportClass(std::string Caminho);
  std::string Path;

  // The default layout of an origin (keys compare in upper case). False, with
  // the report unchanged, when the origin has none, or its layout is not one of
  // ours or does not load; the form then prints its built-in template.
  bool Rel_CarregarLayoutPadrao(TReport& Report, const std::string& Origem);
  // The layout NOME from the table (no cache). A name no row bears changes nothing.
  void Rel_CarregarLayoutNome(TReport& Report, const std::string& Nome);
  // The layout NOME through the process's ".lay" cache; errors reach the caller.
  void Rel_CarregarLayoutCache(TReport& Report, const std::string& Nome);

  // Renders to a new PDF of the session's cache and shows it: in the viewer
  // (modal), or, for DeviceType "Printer", in the browser's print dialog.
  // Reports its own errors.
  // False when the print failed (the user was told why).
  bool Rel_GerarRelatorioImpressao(const std::string& Nome, TReport& Report);
  // Shows a PDF of the session's cache in the viewer: modally, or (Imprimir) in
  // the browser's print dialog with the viewer hidden. Relatorio and Documento
  // are what the exports are written from; none for a stored PDF.
  void Rel_MostrarPdf(const std::string& Arquivo, TReport* Relatorio, std::shared_ptr<const report::Document> Documento,
                      bool Imprimir);
  // The name of a print's files: the report's name, the date and time to the
  // millisecond and the print's number in the session.
  std::string NomeImpressao(const std::string& Nome);

  void Rel_AbrirGerenciadorLayout(TComponent& Formulario, const std::string& Origem, const std::string& Descricao,
                                  TReport& Original, TReport& Relatorio);

  // Layout archives: a 7z with the archive password holding CABREL.XML, the
  // pipeline file <REPORT>PIPE.XML, one structure file per dataset and the
  // template <REPORT>.JSON. Writes it, offers it as a download and returns its
  // path. Template: the design to pack (empty: the report's own).
  std::string Rel_SalvarLayoutArquivo(TComponent& Container, TReport& Report, const std::string& FormName,
                                      const std::string& ReportTitle, const std::string& Template = {});
  // Unpacks an archive (Tipo "N"; any other: Arquivo is an unpacked folder) into
  // datasets and pipelines of the container's report; returns the template file,
  // or empty when the archive cannot be read.
  std::string Rel_CarregarLayoutArquivo(TComponent& Container, const std::string& Arquivo, const std::string& Tipo);
  // Loads the template file into the container's report named like Original
  // (which keeps its handlers) and returns the file of the design loaded; the
  // template is checked even when the container has no such report.
  std::string Rel_AtribuiMetodosLayout(TComponent& Container, const std::string& Arquivo, TReport& Original);

  // The import of an uploaded archive for the manager: the template text to
  // store, or the message (and its icon) that says why not, which names the archive
  // by `NomeArquivo` (the name the user's file had) and no folder of the server.
  struct TImportacao {
    std::string Template;
    std::string Mensagem;
    TMsgDlgType Tipo = mtInformation;
    bool Ok() const { return Mensagem.empty(); }
  };
  TImportacao Rel_LerArquivoImportado(TComponent* Dono, const std::string& Arquivo7z, const std::string& Origem,
                                      TReport& Relatorio, TReport& Original, const std::string& NomeArquivo);

  // A new empty folder of the session's cache, private to this process's user.
  std::string NovaPastaTrabalho(const std::string& prefixo);

 private:
  int impressoes_ = 0;
};

}  // namespace vel
