/*
 * Prints the medication and service schedule of one attendance sheet. Imprimir runs the whole
 * path: Carrega fills cdsFicAte and cdsCrono, the pipelines made in the constructor offer them to
 * the report together with the unit's data, and the report goes to the screen or the printer.
 * Ficha, Filtro and DiretoImpressora are read during that call, so they must be set before it. The
 * unit comes from the current record of cdsUA, which has to be open by then.
 */
#include "documents/administration/u_dm_prescricao.h"

#include "data/utf8.h"
#include "frame/u_dm.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_cronograma.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TdmiPrescricao& dmiPrescricao() { return SessionInstance<TdmiPrescricao>(); }

namespace {

constexpr std::string_view kTemplate =
    R"({"format": "velantrio-report", "version": 1, "name": "relPrescricao", "title": "Cronograma de Prescrição",
  "page": {"paper": "Letter", "orientation": "portrait", "margins": 6.35},
  "font": {"family": "DejaVu Sans", "size": 9},
  "pipeline": "Crono",
  "bands": {
    "pageHeader": {"height": 44, "items": [
      {"type": "text", "pipeline": "Cab", "field": "NOMEFANTASIA", "x": 0, "y": 0, "width": 203, "height": 7, "align": "center", "font": {"size": 13, "bold": true}},
      {"type": "text", "pipeline": "Cab", "field": "CAB4", "x": 0, "y": 7, "width": 203, "height": 5, "align": "center", "font": {"size": 8}},
      {"type": "label", "text": "C R O N O G R A M A", "x": 0, "y": 13, "width": 203, "height": 6, "align": "center", "font": {"size": 11, "bold": true}},
      {"type": "line", "x": 0, "y": 20, "width": 203, "pen": {"width": 0.4}},
      {"type": "label", "text": "Nº Ficha:", "x": 0, "y": 22, "width": 18, "height": 5, "font": {"bold": true}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "NFICHA", "x": 18, "y": 22, "width": 25, "height": 5},
      {"type": "label", "text": "Abertura:", "x": 50, "y": 22, "width": 18, "height": 5, "font": {"bold": true}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "DATA", "x": 68, "y": 22, "width": 22, "height": 5},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "HORA", "x": 90, "y": 22, "width": 20, "height": 5},
      {"type": "label", "text": "Leito:", "x": 150, "y": 22, "width": 12, "height": 5, "font": {"bold": true}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "CD_LEITO", "x": 162, "y": 22, "width": 40, "height": 5},
      {"type": "label", "text": "Paciente:", "x": 0, "y": 28, "width": 18, "height": 5, "font": {"bold": true}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "PACIENTE", "x": 18, "y": 28, "width": 120, "height": 5},
      {"type": "label", "text": "Especialidade:", "x": 0, "y": 34, "width": 26, "height": 5, "font": {"bold": true}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "ESPECIFICACAO", "x": 26, "y": 34, "width": 120, "height": 5},
      {"type": "line", "x": 0, "y": 40, "width": 203, "pen": {"width": 0.3}}
    ]},
    "columnHeader": {"height": 6, "items": [
      {"type": "label", "text": "Horário", "x": 0, "y": 0, "width": 36, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Medicamento/Serviço", "x": 38, "y": 0, "width": 90, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Quantidade", "x": 128, "y": 0, "width": 22, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Profissional que prescreveu", "x": 151, "y": 0, "width": 52, "height": 5, "font": {"size": 8, "bold": true}}
    ]},
    "detail": {"height": 5, "items": [
      {"type": "text", "field": "DATA", "x": 0, "y": 0, "width": 20, "height": 5},
      {"type": "text", "field": "HORA", "x": 20, "y": 0, "width": 16, "height": 5},
      {"type": "text", "field": "DISC1", "x": 38, "y": 0, "width": 90, "height": 5},
      {"type": "text", "field": "QUAN_DOSE", "x": 128, "y": 0, "width": 10, "height": 5, "align": "right"},
      {"type": "text", "field": "UNIDADE", "x": 139, "y": 0, "width": 11, "height": 5},
      {"type": "text", "field": "MEDICO", "x": 151, "y": 0, "width": 52, "height": 5}
    ]},
    "pageFooter": {"height": 8, "items": [
      {"type": "line", "x": 0, "y": 0.5, "width": 203, "pen": {"width": 0.3}},
      {"type": "label", "text": "Velantrio - Gestão Municipal de Saúde", "x": 0, "y": 2, "width": 90, "height": 4},
      {"type": "system", "var": "printDateTime", "text": "Emitido em ", "x": 113, "y": 2, "width": 90, "height": 4, "align": "right"}
    ]}
  }
})";

}  // namespace

std::string_view TdmiPrescricao::TemplatePrescricao() { return kTemplate; }

TdmiPrescricao::TdmiPrescricao(TComponent* owner) : TDataModule(owner, "dmiPrescricao") {
  // The first two pipelines read datasets filled by Carrega, while the third reads the unit's
  // dataset, which belongs to dm() and is not loaded here.
  ppFicha_ = std::make_unique<report::DataSetPipeline>("FichaAtendimento", cdsFicAte);
  ppCrono_ = std::make_unique<report::DataSetPipeline>("Crono", cdsCrono);
  ppCab_ = std::make_unique<report::DataSetPipeline>("Cab", dm().cdsUA);
  // The report gets references; ownership stays with the unique_ptr members.
  for (auto* p : {ppFicha_.get(), ppCrono_.get(), ppCab_.get()}) relPrescricao.AddPipeline(*p);
  relPrescricao.SetTemplateOriginal(kTemplate);
}

TdmiPrescricao::~TdmiPrescricao() {
  // The destructor's body runs before the members are destroyed, so the report lets go of the
  // pipelines while they still exist. The names repeat those of the constructor.
  for (const char* n : {"FichaAtendimento", "Crono", "Cab"}) relPrescricao.RemovePipeline(n);
}

void TdmiPrescricao::Carrega() {
  Tdm& d = dm();
  const Variant unidade = d.cdsUA.FieldByName("CD_UNIDADE").Value();
  // Both queries go through the shared cdsGet_Data, which is closed first in case it was left open
  // and closed again once its rows are copied. Every statement given to it must have the
  // parameters CD_UNIDADE and NFICHA.
  auto abre = [&](TClientDataSet& cds, const std::string& sql) {
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(sql);
    d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(unidade);
    d.cdsGet_Data.Params.ParamByName("NFICHA").SetAsInteger(Ficha);
    cds.Close();
    d.cdsGet_Data.OpenSetDataTo(cds);
    d.cdsGet_Data.Close();
  };
  abre(cdsFicAte, TFichaatendimento.Get_SQL(18));
  const std::string f = Trim(Filtro);
  // "M" selects 17 and "S" selects 18; any other value, blank included, falls to 9. The numbers
  // belong to each class, so this 18 is not the statement 18 used for the sheet above.
  abre(cdsCrono, TFichaatendimento_cronograma.Get_SQL(f == "M" ? 17 : f == "S" ? 18 : 9));
}

void TdmiPrescricao::Imprimir() {
  // The data is read anew at every print, so a change of Ficha or Filtro takes effect at the next
  // call.
  Carrega();
  // The built-in template is put back first, so that CarregaLayoutPadrao starts from it each time
  // and not from what an earlier print left in the report.
  relPrescricao.CarregaTemplateOriginal();
  CarregaLayoutPadrao(relPrescricao, "VEL_PRESCRICAO");
  relPrescricao.DeviceType = DiretoImpressora ? "Printer" : "Screen";
  ImprimeRelatorio("rpt_prescricao_medica", relPrescricao);
}

}  // namespace vel
