// The report routines of the session main module: what every report form and
// print module calls.
//
// A report form (its built-in template set with TReport::SetTemplateOriginal):
//   ImprimeRelatorioOrigem(repLista, "LISTAPAC", "rpt_lista_pacientes", cdsLista);
//   AbreGerenciadorLayout(*this, "LISTAPAC", "Listagem de Pacientes", repLista, repLista);  // layout button
// A print module of a clinical document:
//   CarregaLayoutRelatorio(repReceita, tipo.LAYOUT);  ImprimeRelatorio("rpt_receita", repReceita);
//   VisualizaPdf(pdfArmazenado);                         // a stored PDF
#pragma once

#include <string>

#include "platform/db/dataset.h"
#include "reports/framework/u_report.h"

namespace vel {

class TReportClass;

// The session's report class (uMM()._REL), made on first use with the session's cache folder.
TReportClass& REL();

// The layout NOME through the ".lay" cache (then the table); a name no row bears
// leaves the report as it was. Errors reach the caller.
void CarregaLayoutRelatorio(TReport& Report, const std::string& Nome);
// The origin's default layout; false (report unchanged) when there is none or it
// is not one of ours.
bool CarregaLayoutPadrao(TReport& Report, const std::string& Origem);
void AbreGerenciadorLayout(TComponent& Formulario, const std::string& Origem, const std::string& Descricao,
                           TReport& Original, TReport& Relatorio);
// Prints to PDF and shows it (viewer, or the print dialog for DeviceType "Printer").
void ImprimeRelatorio(const std::string& Nome, TReport& Report);

// A stored PDF (a clinical document) in the viewer: copied into the session's
// cache under a name of its own and shown, with nothing to export; Imprimir opens
// the browser's print dialog instead.
void VisualizaPdf(const std::string& Arquivo, bool Imprimir = false);
// The folder of the clinical documents' stored PDFs (setting Relatorios/PastaPdf,
// default var/PDF).
std::string PastaPdfArmazenados();

// The print of a report form: the origin's default layout or the built-in
// template, then the print; "Não há dados para impressão!" when Dados is empty.
void ImprimeRelatorioOrigem(TReport& Report, const std::string& Origem, const std::string& Nome, const TDataSet& Dados);

}  // namespace vel
