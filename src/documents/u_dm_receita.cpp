/*
 * Loads one prescription and its items for the session's unit, then prints it or exports it to a
 * PDF that is also kept in a database row. Ano and Receita name the prescription: they are set
 * before Imprimir, while GerarPDF cuts them out of its argument. In both cases Carrega fills
 * cdsRec and cdsItRec, CarregaLayout takes the design from the LAYOUT column of cdsRec, and repRel
 * renders it. Carrega must therefore run before CarregaLayout.
 */
#include "documents/u_dm_receita.h"

#include <filesystem>

#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "documents/u_pdf_armazenado.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "model/u_classe_receita.h"
#include "model/u_classe_receita_item.h"
#include "platform/core/datetime.h"
#include "platform/core/files.h"
#include "platform/core/settings.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/session.h"
#include "reports/framework/u_classe_receita_pdf.h"
#include "reports/framework/u_classe_relatorio.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TdmiReceita& dmiReceita() { return SessionInstance<TdmiReceita>(); }

namespace {

// Prints when no stored layout applies. Fields that name no pipeline read "Rel", set at the top,
// and those inside subItens read "ItRec"; these names must match the ones the constructor
// registers. The full width of 203 is Letter paper less its margins: 215.9 - 2 x 6.35 = 203.2 mm.
constexpr std::string_view kTemplateReceita =
    R"({"format": "velantrio-report", "version": 1, "name": "repRel", "title": "Receita de Medicamentos",
  "page": {"paper": "Letter", "orientation": "portrait", "margins": 6.35},
  "font": {"family": "DejaVu Sans", "size": 9},
  "pipeline": "Rel",
  "bands": {
    "pageHeader": {"height": 42, "items": [
      {"type": "text", "pipeline": "Cab", "field": "NOMEFANTASIA", "x": 0, "y": 0, "width": 203, "height": 7, "align": "center", "font": {"size": 13, "bold": true}},
      {"type": "text", "pipeline": "Cab", "field": "CAB4", "x": 0, "y": 7, "width": 203, "height": 5, "align": "center", "font": {"size": 8}},
      {"type": "line", "x": 0, "y": 13, "width": 203, "pen": {"width": 0.4}},
      {"type": "label", "text": "RECEITA Nº", "x": 0, "y": 15, "width": 24, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "CODIGO_RECEITA", "x": 24, "y": 15, "width": 40, "height": 5},
      {"type": "label", "text": "F.A. Nº ", "x": 70, "y": 15, "width": 16, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "NFICHA", "x": 86, "y": 15, "width": 25, "height": 5},
      {"type": "label", "text": "Data:", "x": 115, "y": 15, "width": 12, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "DATA", "x": 127, "y": 15, "width": 25, "height": 5},
      {"type": "label", "text": "Validade:", "x": 155, "y": 15, "width": 18, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "VALIDADE", "x": 173, "y": 15, "width": 30, "height": 5},
      {"type": "label", "text": "Paciente:", "x": 0, "y": 22, "width": 20, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "NOME", "x": 20, "y": 22, "width": 120, "height": 5},
      {"type": "label", "text": "Nº Matrícula:", "x": 145, "y": 22, "width": 26, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "NMATRICULA", "x": 171, "y": 22, "width": 32, "height": 5},
      {"type": "label", "text": "Médico:", "x": 0, "y": 29, "width": 20, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "CD_MEDICO", "x": 20, "y": 29, "width": 20, "height": 5},
      {"type": "text", "field": "MEDICO", "x": 42, "y": 29, "width": 110, "height": 5},
      {"type": "text", "field": "TIPCODIGO", "x": 155, "y": 29, "width": 14, "height": 5},
      {"type": "text", "field": "NUMEROCR", "x": 169, "y": 29, "width": 22, "height": 5},
      {"type": "text", "field": "UFCR", "x": 191, "y": 29, "width": 12, "height": 5},
      {"type": "line", "x": 0, "y": 36, "width": 203, "pen": {"width": 0.3}}
    ]},
    "detail": {"height": 14, "items": [
      {"type": "subreport", "name": "subItens", "pipeline": "ItRec", "x": 0, "y": 0, "width": 203,
       "bands": {
         "title": {"height": 7, "items": [
           {"type": "label", "text": "Medicamentos", "x": 0, "y": 0, "width": 203, "height": 6, "font": {"size": 11, "bold": true}}]},
         "columnHeader": {"height": 5, "items": [
           {"type": "label", "text": "Ítem", "x": 0, "y": 0, "width": 10, "height": 5, "font": {"bold": true}},
           {"type": "label", "text": "Código", "x": 10, "y": 0, "width": 24, "height": 5, "font": {"bold": true}},
           {"type": "label", "text": "Descrição", "x": 34, "y": 0, "width": 60, "height": 5, "font": {"bold": true}},
           {"type": "label", "text": "Quantidade", "x": 95, "y": 0, "width": 24, "height": 5, "align": "right", "font": {"bold": true}},
           {"type": "label", "text": "Posologia", "x": 124, "y": 0, "width": 55, "height": 5, "font": {"bold": true}},
           {"type": "label", "text": "Aplicação", "x": 180, "y": 0, "width": 23, "height": 5, "font": {"bold": true}}]},
         "detail": {"height": 5, "items": [
           {"type": "text", "field": "CD_ITEM", "x": 0, "y": 0, "width": 10, "height": 5},
           {"type": "text", "field": "CADPRO", "x": 10, "y": 0, "width": 24, "height": 5},
           {"type": "memo", "field": "DISC1", "x": 34, "y": 0, "width": 52, "height": 5, "stretch": true},
           {"type": "text", "field": "UNID1", "x": 87, "y": 0, "width": 12, "height": 5},
           {"type": "text", "field": "QTD", "x": 100, "y": 0, "width": 19, "height": 5, "align": "right"},
           {"type": "memo", "field": "POSOLOGIA", "x": 124, "y": 0, "width": 55, "height": 5, "stretch": true},
           {"type": "memo", "field": "DE_APLICACAO", "x": 180, "y": 0, "width": 23, "height": 5, "stretch": true}]}
       }}
    ]},
    "summary": {"height": 22, "items": [
      {"type": "label", "text": "Observação:", "x": 0, "y": 2, "width": 30, "height": 5, "font": {"bold": true}},
      {"type": "memo", "field": "RECEITA", "x": 0, "y": 7, "width": 203, "height": 14}
    ]},
    "pageFooter": {"height": 8, "items": [
      {"type": "line", "x": 0, "y": 0.5, "width": 203, "pen": {"width": 0.3}},
      {"type": "system", "var": "printDateTime", "text": "Impresso em ", "x": 0, "y": 2, "width": 90, "height": 4},
      {"type": "system", "var": "pageNofM", "x": 143, "y": 2, "width": 60, "height": 4, "align": "right"}
    ]}
  }
})";

// An empty path would put the files straight into the working directory, so a setting that is
// present but blank gets the default folder too.
std::string PastaPdf() {
  std::string p = Settings::Process().Get("Relatorios", "PastaPdf", "var/PDF");
  return p.empty() ? std::string("var/PDF") : p;
}

}  // namespace

std::string_view TdmiReceita::TemplateReceita() { return kTemplateReceita; }

TdmiReceita::TdmiReceita(TComponent* owner) : TDataModule(owner, "dmiReceita") {
  // Cab and CabUni both read the unit dataset of dm(), so a layout bound to either name prints the
  // same unit data.
  ppRel_ = std::make_unique<report::DataSetPipeline>("Rel", cdsRec);
  ppItRec_ = std::make_unique<report::DataSetPipeline>("ItRec", cdsItRec);
  ppCab_ = std::make_unique<report::DataSetPipeline>("Cab", dm().cdsUA);
  ppCabUni_ = std::make_unique<report::DataSetPipeline>("CabUni", dm().cdsUA);
  for (auto* p : {ppRel_.get(), ppItRec_.get(), ppCab_.get(), ppCabUni_.get()}) repRel.AddPipeline(*p);
  repRel.SetTemplateOriginal(kTemplateReceita);
}

TdmiReceita::~TdmiReceita() {
  // The names repeat those of the constructor: a pipeline added there needs its name here too, so
  // that the report lets go of it before this module ends.
  for (const char* n : {"Rel", "ItRec", "Cab", "CabUni"}) repRel.RemovePipeline(n);
}

// Both queries take the same unit, year and number, so the items match the prescription. The unit
// comes from the session and not from the caller, which keeps a number from opening another unit's
// prescription.
void TdmiReceita::Carrega() {
  Tdm& d = dm();
  const Variant unidade = d.cdsUA.FieldByName("CD_UNIDADE").Value();
  auto abre = [&](TClientDataSet& cds, const std::string& sql) {
    // This dataset is shared by the whole session, so it is closed before the new command and
    // again once the rows have gone to cds.
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(sql);
    d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(unidade);
    d.cdsGet_Data.Params.ParamByName("ANO_RECEITA").SetAsString(Trim(Ano));
    d.cdsGet_Data.Params.ParamByName("CD_RECEITA").SetAsString(Trim(Receita));
    cds.Close();
    d.cdsGet_Data.OpenSetDataTo(cds);
    d.cdsGet_Data.Close();
  };
  abre(cdsRec, TReceita.Get_SQL(3));
  abre(cdsItRec, TReceita_item.Get_SQL(2));
}

// The layout the prescription names, over the built-in design: a blank or unknown
// name prints with the built-in one, never with the last one loaded.
void TdmiReceita::CarregaLayout() {
  repRel.CarregaTemplateOriginal();
  // A LAYOUT made only of spaces trims to nothing and keeps the built-in design, as does a
  // prescription that was not found.
  const std::string layout = cdsRec.Active() && !cdsRec.IsEmpty() ? Trim(cdsRec.FieldByName("LAYOUT").AsString()) : "";
  // An exception from this load goes on to the caller: GerarPDF catches and logs it, Imprimir lets
  // it through.
  if (!layout.empty()) CarregaLayoutRelatorio(repRel, layout);
}

// A prescription that exists but has a blank LAYOUT is refused with a message here, whereas
// GerarPDF renders the same one on the built-in design.
void TdmiReceita::Imprimir() {
  Carrega();
  // A prescription of another unit is not found: its report prints empty, on the built-in design.
  if (!cdsRec.IsEmpty() && Trim(cdsRec.FieldByName("LAYOUT").AsString()).empty()) {
    MensagemIcone("Informe o modelo de impressão dessa receita!", mtInformation);
    return;
  }
  CarregaLayout();
  // Set both ways on each print, because the report object keeps its device from the print before.
  repRel.DeviceType = DiretoImpressora ? "Printer" : "Screen";
  ImprimeRelatorio("rpt_receita_medica", repRel);
}

// Texto is the year and the number joined by a hyphen: in "2024-153" the hyphen is at 4, giving
// Ano "2024" and Receita "153". Only the first hyphen splits. Without one, the whole text becomes
// Ano and Receita is empty. Both fields are overwritten and keep these values after the call.
std::string TdmiReceita::GerarPDF(const std::string& Texto) {
  const size_t hifen = Texto.find('-');
  Ano = Texto.substr(0, hifen);
  Receita = hifen == std::string::npos ? std::string() : Texto.substr(hifen + 1);
  Carrega();
  // Tested before a file or row is written: with no prescription there is nothing to render and no
  // NFICHA to copy.
  if (cdsRec.IsEmpty()) {
    Mensagem("Receita " + Texto + " não encontrada nesta unidade!", 1);
    return {};
  }
  const std::string unidade = dm().cdsUA.FieldByName("CD_UNIDADE").AsString();
  TdmVel& v = dmVel();
  // Reopened for this prescription's key; its row tells whether the PDF is signed and whether the
  // save below inserts or updates.
  TClientDataSet& pdf = v.cdsRecPDF;
  pdf.Close();
  pdf.SetCommandText(TReceita_pdf.Get_SQL(2));
  pdf.Params.ParamByName("CD_UNIDADE").SetAsString(unidade);
  pdf.Params.ParamByName("ANO_RECEITA").SetAsString(Trim(Ano));
  pdf.Params.ParamByName("CD_RECEITA").SetAsString(Trim(Receita));
  pdf.Open();
  const std::filesystem::path pasta(PastaPdf());
  // Unit 12, year 2024 and number 153 give RECEITA_12-2024-153.pdf. The year and number are
  // trimmed as in the query, so padded text leads to the same file.
  const std::filesystem::path arquivo = pasta / ("RECEITA_" + unidade + "-" + Trim(Ano) + "-" + Trim(Receita) + ".pdf");
  // A signed PDF stays as it was signed.
  if (!pdf.IsEmpty() && !Trim(pdf.FieldByName("PDF_CERTIFICADO").AsString()).empty()) return arquivo.string();
  // Stays empty when a step below throws, so the one test after the block covers a failed folder,
  // layout, export or read.
  std::string bytes;
  try {
    std::filesystem::create_directories(pasta);
    // Kept inside the try so that a stored layout that fails to load ends in the same message as a
    // failed export.
    CarregaLayout();
    repRel.ExportPdf(arquivo.string(), {"Receita", Settings::Process().Get("Relatorios", "AutorPdf", "Velantrio"), {}});
    // The export goes to disk, so the bytes for the database row are read back from the file.
    bytes = ReadFile(arquivo.string());
  } catch (const std::exception& e) {
    LogServidor(std::string("PDF da receita ") + Texto + ": " + e.what());
  }
  if (bytes.empty()) {
    Mensagem("Não foi possível gerar o PDF da receita " + Texto + "!", 1);
    return {};
  }
  if (pdf.IsEmpty()) {
    // A new row needs the three key columns, by which the query above finds it next time, and the
    // sheet's number. An existing row has them already and only gets the new PDF.
    pdf.Append();
    pdf.FieldByName("CD_UNIDADE").SetAsString(unidade);
    pdf.FieldByName("ANO_RECEITA").SetAsString(Trim(Ano));
    pdf.FieldByName("CD_RECEITA").SetAsString(Trim(Receita));
    // Passed on as a value and not as text, so a prescription without a sheet number keeps it
    // null.
    pdf.FieldByName("NFICHA").SetValue(cdsRec.FieldByName("NFICHA").Value());
  } else {
    pdf.Edit();
  }
  // Comes after Append or Edit, since the row has to be open for change when the bytes go in.
  PostaPdfArmazenado(pdf, bytes);
  // A failed row save is told (by the save) and no name is given back.
  if (GravaDados({&pdf}) != 0) return {};
  // Reached only when the file was read back with content and its row was saved.
  return arquivo.string();
}

}  // namespace vel
