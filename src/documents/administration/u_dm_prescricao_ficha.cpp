/*
 * Builds the two paper forms of a prescription sheet and prints one of them. The layout text is
 * assembled in the constructor from a heading and a footer shared by both designs, plus each
 * design's own title, columns and detail band. Data reaches the reports through named pipelines
 * laid over this module's datasets and the unit's dataset of dm(). A print puts the built-in
 * designs back, then loads the default layout of the chosen report.
 */
#include "documents/administration/u_dm_prescricao_ficha.h"

#include "frame/u_dm.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TdmiPrescricaoFicha& dmiPrescricaoFicha() { return SessionInstance<TdmiPrescricaoFicha>(); }

namespace {

// Heading items shared by both designs, as a fragment of a JSON array. It ends with a comma, so
// the text joined after it must supply at least one more item. The strip from y 13 to 19 is left
// free for each design's title: CAB4 ends at 7 + 5 = 12 and the first line is drawn at 20.
constexpr std::string_view kCabecalho = R"(
      {"type": "text", "pipeline": "Cab", "field": "NOMEFANTASIA", "x": 0, "y": 0, "width": 203, "height": 7, "align": "center", "font": {"size": 13, "bold": true}},
      {"type": "text", "pipeline": "Cab", "field": "CAB4", "x": 0, "y": 7, "width": 203, "height": 5, "align": "center", "font": {"size": 8}},
      {"type": "line", "x": 0, "y": 20, "width": 203, "pen": {"width": 0.4}},
      {"type": "label", "text": "Nº Ficha:", "x": 0, "y": 22, "width": 18, "height": 5, "font": {"bold": true}},
      {"type": "text", "pipeline": "Ficha", "field": "NFICHA", "x": 18, "y": 22, "width": 25, "height": 5},
      {"type": "label", "text": "Abertura:", "x": 50, "y": 22, "width": 18, "height": 5, "font": {"bold": true}},
      {"type": "text", "pipeline": "Ficha", "field": "DATA", "x": 68, "y": 22, "width": 22, "height": 5},
      {"type": "text", "pipeline": "Ficha", "field": "HORA", "x": 90, "y": 22, "width": 20, "height": 5},
      {"type": "label", "text": "Leito:", "x": 150, "y": 22, "width": 12, "height": 5, "font": {"bold": true}},
      {"type": "text", "pipeline": "Ficha", "field": "CD_LEITO", "x": 162, "y": 22, "width": 40, "height": 5},
      {"type": "label", "text": "Paciente:", "x": 0, "y": 28, "width": 18, "height": 5, "font": {"bold": true}},
      {"type": "text", "pipeline": "Ficha", "field": "PACIENTE", "x": 18, "y": 28, "width": 120, "height": 5},
      {"type": "label", "text": "Especialidade:", "x": 0, "y": 34, "width": 26, "height": 5, "font": {"bold": true}},
      {"type": "text", "pipeline": "Ficha", "field": "ESPECIFICACAO", "x": 26, "y": 34, "width": 120, "height": 5},
      {"type": "line", "x": 0, "y": 40, "width": 203, "pen": {"width": 0.3}},)";

// Closes more than the footer: after pageFooter come the brace of bands and the brace of the whole
// document. It therefore has to be the last piece joined, right after a detail band that ends with
// a comma.
constexpr std::string_view kRodape = R"(
    "pageFooter": {"height": 8, "items": [
      {"type": "line", "x": 0, "y": 0.5, "width": 203, "pen": {"width": 0.3}},
      {"type": "label", "text": "Velantrio - Gestão Municipal de Saúde", "x": 0, "y": 2, "width": 90, "height": 4},
      {"type": "system", "var": "printDateTime", "text": "Emitido em ", "x": 113, "y": 2, "width": 90, "height": 4, "align": "right"}
    ]}
  }
})";

// The width of 203 follows from the paper: Letter is 215.9 mm wide and two margins of 6.35 leave
// 203.2. Two fields share the Horário heading, DATA_PREV from 0 to 20 and HORA_PREV from 20 to 36,
// so a column that moves must take its heading along. The detail items name no pipeline, unlike
// those of the heading.
std::string TemplateCrono() {
  return std::string(R"({"format": "velantrio-report", "version": 1, "name": "repCrono", "title": "Cronograma da Ficha",
  "page": {"paper": "Letter", "orientation": "portrait", "margins": 6.35},
  "font": {"family": "DejaVu Sans", "size": 9},
  "pipeline": "Crono",
  "bands": {
    "pageHeader": {"height": 44, "items": [)") +
         std::string(kCabecalho) + R"(
      {"type": "label", "text": "C R O N O G R A M A", "x": 0, "y": 13, "width": 203, "height": 6, "align": "center", "font": {"size": 11, "bold": true}}
    ]},
    "columnHeader": {"height": 6, "items": [
      {"type": "label", "text": "Horário", "x": 0, "y": 0, "width": 36, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Medicamento/Serviço", "x": 38, "y": 0, "width": 90, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Quantidade", "x": 128, "y": 0, "width": 22, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Profissional que prescreveu", "x": 151, "y": 0, "width": 52, "height": 5, "font": {"size": 8, "bold": true}}
    ]},
    "detail": {"height": 5, "items": [
      {"type": "text", "field": "DATA_PREV", "x": 0, "y": 0, "width": 20, "height": 5},
      {"type": "text", "field": "HORA_PREV", "x": 20, "y": 0, "width": 16, "height": 5},
      {"type": "text", "field": "DISC1", "x": 38, "y": 0, "width": 90, "height": 5},
      {"type": "text", "field": "QUAN_DOSE", "x": 128, "y": 0, "width": 10, "height": 5, "align": "right"},
      {"type": "text", "field": "UNIDADE", "x": 139, "y": 0, "width": 11, "height": 5},
      {"type": "text", "field": "MEDICO", "x": 151, "y": 0, "width": 52, "height": 5}
    ]},)" +
         std::string(kRodape);
}

// Assembled like TemplateCrono, but over Lista and with the title strip split in three: 0 to 120,
// 120 to 180, and 180 to 203 for the page number. The Quantidade heading covers QUAN_DOSE,
// right-aligned up to 190, and UNIDADE from 191.
std::string TemplateLista() {
  return std::string(
             R"({"format": "velantrio-report", "version": 1, "name": "repLista", "title": "RELATÓRIO DE PRESCRIÇÕES MÉDICAS",
  "page": {"paper": "Letter", "orientation": "portrait", "margins": 6.35},
  "font": {"family": "DejaVu Sans", "size": 9},
  "pipeline": "Lista",
  "bands": {
    "pageHeader": {"height": 44, "items": [)") +
         std::string(kCabecalho) + R"(
      {"type": "label", "text": "RELATÓRIO DE PRESCRIÇÕES MÉDICAS", "x": 0, "y": 13, "width": 120, "height": 6, "font": {"size": 10, "bold": true}},
      {"type": "label", "text": "P R E S C R I Ç Õ E S", "x": 120, "y": 13, "width": 60, "height": 6, "font": {"size": 10, "bold": true}},
      {"type": "system", "var": "pageNofM", "x": 180, "y": 13, "width": 23, "height": 5, "align": "right"}
    ]},
    "columnHeader": {"height": 6, "items": [
      {"type": "label", "text": "Prescrição", "x": 0, "y": 0, "width": 36, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Histórico", "x": 38, "y": 0, "width": 100, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Horário", "x": 140, "y": 0, "width": 36, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Quantidade", "x": 178, "y": 0, "width": 25, "height": 5, "font": {"bold": true}}
    ]},
    "detail": {"height": 5, "items": [
      {"type": "text", "field": "DT_PRESCRICAO", "x": 0, "y": 0, "width": 20, "height": 5},
      {"type": "text", "field": "HR_PRESCRICAO", "x": 20, "y": 0, "width": 16, "height": 5},
      {"type": "text", "field": "DESCRICAO", "x": 38, "y": 0, "width": 100, "height": 5},
      {"type": "text", "field": "DATA", "x": 140, "y": 0, "width": 20, "height": 5},
      {"type": "text", "field": "HORA", "x": 160, "y": 0, "width": 16, "height": 5},
      {"type": "text", "field": "QUAN_DOSE", "x": 178, "y": 0, "width": 12, "height": 5, "align": "right"},
      {"type": "text", "field": "UNIDADE", "x": 191, "y": 0, "width": 12, "height": 5}
    ]},)" +
         std::string(kRodape);
}

}  // namespace

TdmiPrescricaoFicha::TdmiPrescricaoFicha(TComponent* owner) : TDataModule(owner, "dmiPrescricaoFicha") {
  // These names are the ones the templates use in their pipeline entries; a pipeline renamed only
  // here would leave those items without their data.
  ppCrono_ = std::make_unique<report::DataSetPipeline>("Crono", cdsImp);
  ppFicha_ = std::make_unique<report::DataSetPipeline>("Ficha", cdsPos);
  ppLista_ = std::make_unique<report::DataSetPipeline>("Lista", cdsLisPres);
  ppCab_ = std::make_unique<report::DataSetPipeline>("Cab", dm().cdsUA);
  // A second Ficha and a second Cab over the same datasets, so that each report has pipeline
  // objects of its own.
  ppFichaL_ = std::make_unique<report::DataSetPipeline>("Ficha", cdsPos);
  ppCabL_ = std::make_unique<report::DataSetPipeline>("Cab", dm().cdsUA);
  for (auto* p : {ppCrono_.get(), ppFicha_.get(), ppCab_.get()}) repCrono.AddPipeline(*p);
  for (auto* p : {ppLista_.get(), ppFichaL_.get(), ppCabL_.get()}) repLista.AddPipeline(*p);
  repCrono.SetTemplateOriginal(TemplateCrono());
  repLista.SetTemplateOriginal(TemplateLista());
}

TdmiPrescricaoFicha::~TdmiPrescricaoFicha() {
  // The pipelines are declared after the reports, so they are destroyed before them; taking them
  // out by name here keeps the reports from holding pipelines that are already gone.
  for (const char* n : {"Crono", "Ficha", "Cab"}) repCrono.RemovePipeline(n);
  for (const char* n : {"Lista", "Ficha", "Cab"}) repLista.RemovePipeline(n);
}

void TdmiPrescricaoFicha::Imprimir() {
  // The module lasts for the session, so a stored layout loaded by an earlier print would
  // otherwise still be in place when there is no default to load now.
  repCrono.CarregaTemplateOriginal();
  repLista.CarregaTemplateOriginal();
  // Exact match only: an empty tabSelecionada, or any other text, prints the schedule.
  if (tabSelecionada == "tsHistorico") {
    CarregaLayoutPadrao(repLista, "RLISPM");
    ImprimeRelatorio("prescricao_ficha_lista", repLista);
  } else {
    CarregaLayoutPadrao(repCrono, "RCRONOPM");
    ImprimeRelatorio("prescricao_ficha_cronograma", repCrono);
  }
}

}  // namespace vel
