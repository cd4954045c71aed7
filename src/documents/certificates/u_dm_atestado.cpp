/*
 * Prints a medical certificate or turns it into a stored PDF. Callers set Ficha and Atestado as
 * text; Prepara then loads the certificate, its sheet, the ESUS data and the CIDs for the
 * session's unit and puts the layout in place. Imprimir sends that report to the screen or the
 * printer. GerarPDF writes it to a file and also keeps the bytes in a database row, unless a
 * signed PDF is already there.
 */
#include "documents/certificates/u_dm_atestado.h"

#include <filesystem>

#include "data/u_classe_base.h"
#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "documents/u_pdf_armazenado.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "model/u_classe_atestado_pdf.h"
#include "model/u_classe_cidficha.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_atestado.h"
#include "model/u_classe_fichaatendimento_esus.h"
#include "platform/core/datetime.h"
#include "platform/core/files.h"
#include "platform/core/settings.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/text/format.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TdmiAtestado& dmiAtestado() { return SessionInstance<TdmiAtestado>(); }

namespace {

// Letter paper, 6.35 mm margins (203.2 mm of width). The professional who signs is
// the certificate's issuer (its own, else the sheet's).
constexpr std::string_view kTemplate =
    R"({"format": "velantrio-report", "version": 1, "name": "relAtestado", "title": "Atestado",
  "page": {"paper": "Letter", "orientation": "portrait", "margins": 6.35},
  "font": {"family": "DejaVu Sans", "size": 10},
  "pipeline": "Atestado",
  "bands": {
    "pageHeader": {"height": 46, "items": [
      {"type": "label", "text": "ATESTADO", "x": 0, "y": 0, "width": 203, "height": 9, "align": "center", "font": {"size": 16, "bold": true}},
      {"type": "label", "text": "SUS - ", "x": 0, "y": 12, "width": 12, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "UNIDADE:", "x": 12, "y": 12, "width": 22, "height": 5, "font": {"bold": true}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "NOMEFANTASIA", "x": 34, "y": 12, "width": 169, "height": 5},
      {"type": "label", "text": "CGC......:", "x": 0, "y": 18, "width": 22, "height": 5, "font": {"bold": true}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "CGC", "x": 22, "y": 18, "width": 80, "height": 5},
      {"type": "label", "text": "GESTOR.:", "x": 0, "y": 24, "width": 22, "height": 5, "font": {"bold": true}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "GESTOR", "x": 22, "y": 24, "width": 181, "height": 5},
      {"type": "label", "text": "DIR....:", "x": 0, "y": 30, "width": 22, "height": 5, "font": {"bold": true}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "DIR", "x": 22, "y": 30, "width": 181, "height": 5},
      {"type": "label", "text": "MUNICÍPIO: ", "x": 0, "y": 36, "width": 24, "height": 5, "font": {"bold": true}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "MUNICIPIO", "x": 24, "y": 36, "width": 70, "height": 5},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "UF", "x": 96, "y": 36, "width": 12, "height": 5},
      {"type": "line", "x": 0, "y": 43, "width": 203, "pen": {"width": 0.4}}
    ]},
    "detail": {"height": 30, "items": [
      {"type": "text", "field": "DE_TITULO", "x": 0, "y": 4, "width": 203, "height": 7, "align": "center", "font": {"size": 12, "bold": true}},
      {"type": "memo", "field": "DE_TEXTO", "x": 10, "y": 14, "width": 183, "height": 12, "stretch": true, "font": {"size": 12}}
    ]},
    "pageFooter": {"height": 62, "items": [
      {"type": "line", "x": 51, "y": 6, "width": 101, "pen": {"width": 0.3}},
      {"type": "text", "field": "MEDICO", "x": 0, "y": 8, "width": 203, "height": 5, "align": "center", "font": {"bold": true}},
      {"type": "text", "field": "MEDICO_CONSELHO", "x": 51, "y": 14, "width": 48, "height": 5, "align": "right"},
      {"type": "text", "field": "MEDICO_REGISTRO", "x": 101, "y": 14, "width": 26, "height": 5},
      {"type": "text", "field": "MEDICO_CONSELHO_UF", "x": 127, "y": 14, "width": 20, "height": 5},
      {"type": "line", "x": 51, "y": 34, "width": 101, "pen": {"width": 0.3}},
      {"type": "label", "text": "Assinatura do Paciente", "x": 0, "y": 36, "width": 203, "height": 5, "align": "center"},
      {"type": "line", "x": 0, "y": 46, "width": 203, "pen": {"width": 0.3}},
      {"type": "label", "text": "CID:", "x": 0, "y": 49, "width": 10, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "CD_CID", "x": 10, "y": 49, "width": 30, "height": 5}
    ]}
  }
})";

}  // namespace

std::string_view TdmiAtestado::TemplateAtestado() { return kTemplate; }

TdmiAtestado::TdmiAtestado(TComponent* owner) : TDataModule(owner, "dmiAtestado") {
  // The pipeline names are what the template's "pipeline" entries refer to, and the destructor
  // removes them by the same names, so a rename touches all three places.
  ppFicha_ = std::make_unique<report::DataSetPipeline>("FichaAtendimento", cdsFicAte);
  ppAtestado_ = std::make_unique<report::DataSetPipeline>("Atestado", cdsFAAte);
  ppESUS_ = std::make_unique<report::DataSetPipeline>("ESUS", cdsESUS);
  ppCIDs_ = std::make_unique<report::DataSetPipeline>("CIDs", cdsCidFic);
  // This one reads dm()'s unit dataset directly, so Prepara has nothing to load for it.
  ppCab_ = std::make_unique<report::DataSetPipeline>("Cab", dm().cdsUA);
  for (auto* p : {ppFicha_.get(), ppAtestado_.get(), ppESUS_.get(), ppCIDs_.get(), ppCab_.get()})
    relAtestado.AddPipeline(*p);
  relAtestado.SetTemplateOriginal(kTemplate);
  // The fields are declared before opening because the calculated IDADE2 does not come from the
  // query; OnCalcFields below fills it, in up to 20 characters.
  cdsFicAte.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TClasse_Base::AddFieldsCalculated(ds, "IDADE2", ftString, 20);
  };
  // The detailed age at the sheet's date, when both dates are there.
  cdsFicAte.OnCalcFields = [](TDataSet& ds) {
    // FindField gives null for an absent field where FieldByName would raise, so a query without
    // one of the dates just leaves IDADE2 empty.
    TField* data = ds.FindField("DATA");
    TField* nasc = ds.FindField("DATANASCIMENTO");
    if (!data || !nasc || data->IsNull() || nasc->IsNull()) return;
    ds.FieldByName("IDADE2").SetAsString(
        IdadeDetalhada(FormatDateTime("dd/mm/yyyy", data->AsDateTime()), FormatDateTime("dd/mm/yyyy", nasc->AsDateTime())));
  };
}

TdmiAtestado::~TdmiAtestado() {
  // Runs before the members are destroyed, so the report lets go of the pipelines while they still
  // exist.
  for (const char* n : {"FichaAtendimento", "Atestado", "ESUS", "CIDs", "Cab"}) relAtestado.RemovePipeline(n);
}

// The certificate and its sheet, always of the session's unit; the origin's default
// layout, else the built-in design.
void TdmiAtestado::Prepara() {
  Tdm& d = dm();
  const Variant unidade = d.cdsUA.FieldByName("CD_UNIDADE").Value();
  // Runs one query through the shared cdsGet_Data and leaves the rows in the given dataset,
  // closing the shared one before the next call changes its command.
  auto abre = [&](TClientDataSet& cds, const std::string& sql, bool atestado) {
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(sql);
    d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(unidade);
    // The keys are trimmed and turned into numbers here, so a Ficha of " 120 " searches for sheet
    // 120.
    d.cdsGet_Data.Params.ParamByName("NFICHA").SetAsInteger(StrToIntSeguro(Trim(Ficha)));
    // Only the certificate's query is given this parameter; the other three are filtered by unit
    // and sheet alone.
    if (atestado) d.cdsGet_Data.Params.ParamByName("CD_ATESTADO").SetAsInteger(StrToIntSeguro(Trim(Atestado)));
    cds.Close();
    d.cdsGet_Data.OpenSetDataTo(cds);
    d.cdsGet_Data.Close();
  };
  abre(cdsFicAte, TFichaatendimento.Get_SQL(18), false);
  abre(cdsFAAte, TFichaatendimento_atestado.Get_SQL(6), true);
  abre(cdsESUS, TFichaatendimento_esus.Get_SQL(2), false);
  abre(cdsCidFic, TCidficha.Get_SQL(2), false);
  // The built-in design is loaded first and a default layout goes over it. This order also clears
  // whatever layout an earlier call left in the report.
  relAtestado.CarregaTemplateOriginal();
  CarregaLayoutPadrao(relAtestado, "VEL_ATESTADO");
}

void TdmiAtestado::Imprimir() {
  Prepara();
  // Chosen at each call from DiretoImpressora, which keeps its value between calls, so callers set
  // it before printing.
  relAtestado.DeviceType = DiretoImpressora ? "Printer" : "Screen";
  ImprimeRelatorio("rpt_atestado_medico", relAtestado);
}

// Returns the full path of the PDF, or an empty string when the certificate is not found, the file
// cannot be made or the row cannot be saved.
std::string TdmiAtestado::GerarPDF() {
  Prepara();
  // Sheet 120 and certificate 3 give "120-3", used in the messages, the log and the file name.
  const std::string chave = Trim(Ficha) + "-" + Trim(Atestado);
  // Checked before anything is written, so a wrong number leaves neither an empty PDF nor a stored
  // row.
  if (cdsFAAte.IsEmpty()) {
    Mensagem("Atestado " + chave + " não encontrado nesta unidade!", 1);
    return {};
  }
  const std::string unidade = dm().cdsUA.FieldByName("CD_UNIDADE").AsString();
  TClientDataSet& pdf = dmVel().cdsAtePDF;
  pdf.Close();
  // Looks up the stored PDF row by unit, sheet and certificate; what it finds decides between
  // keeping, replacing and adding.
  pdf.SetCommandText(TAtestado_pdf.Get_SQL(2));
  pdf.Params.ParamByName("CD_UNIDADE").SetAsString(unidade);
  pdf.Params.ParamByName("NFICHA").SetAsInteger(StrToIntSeguro(Trim(Ficha)));
  pdf.Params.ParamByName("CD_ATESTADO").SetAsInteger(StrToIntSeguro(Trim(Atestado)));
  pdf.Open();
  const std::filesystem::path pasta(PastaPdfArmazenados());
  // The unit goes in front of the key, because sheets of different units could share a number:
  // unit 7 with key "120-3" gives ATESTADO_7-120-3.pdf.
  const std::filesystem::path arquivo = pasta / ("ATESTADO_" + unidade + "-" + chave + ".pdf");
  // A signed PDF stays as it was signed.
  if (!pdf.IsEmpty() && !Trim(pdf.FieldByName("PDF_CERTIFICADO").AsString()).empty()) return arquivo.string();
  std::string bytes;
  try {
    // create_directories accepts a folder that already exists, so it can run at each call.
    std::filesystem::create_directories(pasta);
    relAtestado.ExportPdf(arquivo.string(),
                          {"Atestado", Settings::Process().Get("Relatorios", "AutorPdf", "Velantrio"), {}});
    // The exported file is read back so that the database row receives the same bytes as the disk.
    bytes = ReadFile(arquivo.string());
  } catch (const std::exception& e) {
    LogServidor("PDF do atestado " + chave + ": " + e.what());
  }
  // An exception above leaves bytes empty, so a failed export and an empty file end in the same
  // message and no row is touched.
  if (bytes.empty()) {
    Mensagem("Não foi possível gerar o PDF do atestado " + chave + "!", 1);
    return {};
  }
  // A first PDF adds a row with its three keys; a later one edits the existing row, so generating
  // again replaces the bytes and makes no duplicate.
  if (pdf.IsEmpty()) {
    pdf.Append();
    pdf.FieldByName("CD_UNIDADE").SetAsString(unidade);
    pdf.FieldByName("NFICHA").SetAsInteger(StrToIntSeguro(Trim(Ficha)));
    pdf.FieldByName("CD_ATESTADO").SetAsInteger(StrToIntSeguro(Trim(Atestado)));
  } else {
    pdf.Edit();
  }
  PostaPdfArmazenado(pdf, bytes);
  // A failed row save is told by the save, and no name comes back.
  if (GravaDados({&pdf}) != 0) return {};
  return arquivo.string();
}

}  // namespace vel
