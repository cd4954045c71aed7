#include "consultation/eye/u_dmi_oculos.h"

#include "consultation/u_dm_consulta.h"
#include "data/u_funcoes_data.h"
#include "data/utf8.h"
#include "documents/u_ficha_documento.h"
#include "frame/u_dm.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_oculos.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TdmiOculos& dmiOculos() { return SessionInstance<TdmiOculos>(); }

namespace {

constexpr std::string_view kTemplateOculos =
    R"({"format": "velantrio-report", "version": 1, "name": "relOculos", "title": "Receita de Óculos",
  "page": {"paper": "Letter", "orientation": "portrait", "margins": 6.35},
  "font": {"family": "DejaVu Sans", "size": 10},
  "pipeline": "Oculos",
  "bands": {
    "pageHeader": {"height": 42, "items": [
      {"type": "text", "pipeline": "Cab", "field": "NOMEFANTASIA", "x": 0, "y": 0, "width": 203.2, "height": 7, "align": "center", "font": {"size": 13, "bold": true}},
      {"type": "text", "pipeline": "Cab", "field": "CAB4", "x": 0, "y": 7.5, "width": 203.2, "height": 5, "align": "center", "font": {"size": 8}},
      {"type": "line", "x": 0, "y": 14, "width": 203.2, "pen": {"width": 0.4}},
      {"type": "label", "text": "Paciente: ", "x": 0, "y": 16, "width": 20, "height": 5, "font": {"size": 9, "bold": true}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "PACIENTE", "x": 20, "y": 16, "width": 120, "height": 5, "font": {"size": 9}},
      {"type": "label", "text": "Matrícula: ", "x": 144, "y": 16, "width": 22, "height": 5, "font": {"size": 9, "bold": true}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "NMATRICULA", "x": 166, "y": 16, "width": 37, "height": 5, "font": {"size": 9}},
      {"type": "label", "text": "RECEITA: ", "x": 0, "y": 23, "width": 20, "height": 5, "font": {"size": 9, "bold": true}},
      {"type": "text", "field": "CODIGO_RECEITA", "x": 20, "y": 23, "width": 50, "height": 5, "font": {"size": 9}},
      {"type": "label", "text": "Data: ", "x": 76, "y": 23, "width": 12, "height": 5, "font": {"size": 9, "bold": true}},
      {"type": "text", "field": "DATA", "format": "dd/mm/yyyy", "x": 88, "y": 23, "width": 30, "height": 5, "font": {"size": 9}},
      {"type": "label", "text": "Validade: ", "x": 130, "y": 23, "width": 20, "height": 5, "font": {"size": 9, "bold": true}},
      {"type": "text", "field": "VALIDADE", "format": "dd/mm/yyyy", "x": 150, "y": 23, "width": 30, "height": 5, "font": {"size": 9}},
      {"type": "line", "x": 0, "y": 30, "width": 203.2, "pen": {"width": 0.3}}
    ]},
    "detail": {"name": "bndReceita", "height": 82, "items": [
      {"type": "label", "text": "LONGE ", "x": 0, "y": 2, "width": 40, "height": 6, "font": {"size": 11, "bold": true}},
      {"type": "label", "text": "Esférico", "x": 30, "y": 9, "width": 35, "height": 5, "align": "center", "font": {"size": 9, "bold": true}},
      {"type": "label", "text": "Cilíndrico", "x": 70, "y": 9, "width": 35, "height": 5, "align": "center", "font": {"size": 9, "bold": true}},
      {"type": "label", "text": "Eixo", "x": 110, "y": 9, "width": 35, "height": 5, "align": "center", "font": {"size": 9, "bold": true}},
      {"type": "label", "text": "OD ", "x": 10, "y": 15, "width": 18, "height": 5, "font": {"size": 9, "bold": true}},
      {"type": "text", "field": "L_OD_ESF", "x": 30, "y": 15, "width": 35, "height": 5, "align": "center"},
      {"type": "text", "field": "L_OD_CIL", "x": 70, "y": 15, "width": 35, "height": 5, "align": "center"},
      {"type": "text", "field": "L_OD_EIXO", "x": 110, "y": 15, "width": 35, "height": 5, "align": "center"},
      {"type": "label", "text": "OE ", "x": 10, "y": 21, "width": 18, "height": 5, "font": {"size": 9, "bold": true}},
      {"type": "text", "field": "L_OE_ESF", "x": 30, "y": 21, "width": 35, "height": 5, "align": "center"},
      {"type": "text", "field": "L_OE_CIL", "x": 70, "y": 21, "width": 35, "height": 5, "align": "center"},
      {"type": "text", "field": "L_OE_EIXO", "x": 110, "y": 21, "width": 35, "height": 5, "align": "center"},
      {"type": "label", "text": "PERTO ", "x": 0, "y": 30, "width": 40, "height": 6, "font": {"size": 11, "bold": true}},
      {"type": "label", "text": "Esférico", "x": 30, "y": 37, "width": 35, "height": 5, "align": "center", "font": {"size": 9, "bold": true}},
      {"type": "label", "text": "Cilíndrico", "x": 70, "y": 37, "width": 35, "height": 5, "align": "center", "font": {"size": 9, "bold": true}},
      {"type": "label", "text": "Eixo", "x": 110, "y": 37, "width": 35, "height": 5, "align": "center", "font": {"size": 9, "bold": true}},
      {"type": "label", "text": "Adição", "x": 150, "y": 37, "width": 35, "height": 5, "align": "center", "font": {"size": 9, "bold": true}},
      {"type": "label", "text": "OD ", "x": 10, "y": 43, "width": 18, "height": 5, "font": {"size": 9, "bold": true}},
      {"type": "text", "field": "P_OD_ESF", "x": 30, "y": 43, "width": 35, "height": 5, "align": "center"},
      {"type": "text", "field": "P_OD_CIL", "x": 70, "y": 43, "width": 35, "height": 5, "align": "center"},
      {"type": "text", "field": "P_OD_EIXO", "x": 110, "y": 43, "width": 35, "height": 5, "align": "center"},
      {"type": "text", "field": "L_OD_AD", "x": 150, "y": 43, "width": 35, "height": 5, "align": "center"},
      {"type": "label", "text": "OE ", "x": 10, "y": 49, "width": 18, "height": 5, "font": {"size": 9, "bold": true}},
      {"type": "text", "field": "P_OE_ESF", "x": 30, "y": 49, "width": 35, "height": 5, "align": "center"},
      {"type": "text", "field": "P_OE_CIL", "x": 70, "y": 49, "width": 35, "height": 5, "align": "center"},
      {"type": "text", "field": "P_OE_EIXO", "x": 110, "y": 49, "width": 35, "height": 5, "align": "center"},
      {"type": "text", "field": "L_OE_AD", "x": 150, "y": 49, "width": 35, "height": 5, "align": "center"},
      {"type": "memo", "name": "mmoObs", "field": "OBS", "x": 0, "y": 60, "width": 203.2, "height": 20, "stretch": true, "font": {"size": 10}}
    ]},
    "summary": {"height": 40, "keepTogether": true, "items": [
      {"type": "line", "x": 61, "y": 24, "width": 80, "pen": {"width": 0.3}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "MEDICO", "x": 41, "y": 25, "width": 120, "height": 5, "align": "center", "font": {"size": 9}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "TIPCODIGO", "x": 61, "y": 30, "width": 38, "height": 5, "align": "right", "font": {"size": 9}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "CR_MEDICO", "x": 101, "y": 30, "width": 40, "height": 5, "font": {"size": 9}}
    ]},
    "pageFooter": {"height": 7, "items": [
      {"type": "line", "x": 0, "y": 0.5, "width": 203.2, "pen": {"width": 0.3}},
      {"type": "label", "text": "Velantrio - Atendimento Ambulatorial", "x": 0, "y": 2, "width": 70, "height": 4, "font": {"size": 7}},
      {"type": "system", "var": "printDateTime", "text": "Impresso em ", "x": 72, "y": 2, "width": 70, "height": 4, "font": {"size": 7}},
      {"type": "system", "var": "pageNofM", "x": 143.2, "y": 2, "width": 60, "height": 4, "align": "right", "font": {"size": 7}}
    ]}
  }
})";

}  // namespace

std::string_view TdmiOculos::TemplateOculos() { return kTemplateOculos; }

TdmiOculos::TdmiOculos(TComponent* owner) : TDataModule(owner, "dmiOculos") {
  LigaFichaDocumento(cdsFicAte);
  ppFicha_ = std::make_unique<report::DataSetPipeline>("FichaAtendimento", cdsFicAte);
  ppOculos_ = std::make_unique<report::DataSetPipeline>("Oculos", cdsOculos);
  ppCab_ = std::make_unique<report::DataSetPipeline>("Cab", dm().cdsUA);
  for (auto* p : {ppFicha_.get(), ppOculos_.get(), ppCab_.get()}) relOculos.AddPipeline(*p);
  relOculos.SetTemplateOriginal(kTemplateOculos);
}

TdmiOculos::~TdmiOculos() {
  for (const char* n : {"FichaAtendimento", "Oculos", "Cab"}) relOculos.RemovePipeline(n);
}

TReport& TdmiOculos::Prepara() {
  Tdm& d = dm();
  const Variant unidade = d.cdsUA.FieldByName("CD_UNIDADE").Value();
  cdsFicAte.Tag = 0;
  const std::pair<std::string, Variant> ficha[] = {{"CD_UNIDADE", unidade},
                                                   {"NFICHA", Variant(StrToIntSeguro(Trim(Ficha)))}};
  cdsFicAte.Close();
  d.cdsGet_Data.OpenSetDataTo(TFichaatendimento.Get_SQL(18), ficha, cdsFicAte);
  const std::pair<std::string, Variant> receita[] = {{"CD_UNIDADE", unidade},
                                                     {"ANO_RECEITA", Variant(StrToIntSeguro(Trim(AnoReceita)))},
                                                     {"CD_RECEITA", Variant(StrToIntSeguro(Trim(CodigoReceita)))}};
  cdsOculos.Close();
  d.cdsGet_Data.OpenSetDataTo(TOculos.Get_SQL(3), receita, cdsOculos);
  // The stored layout over the built-in design, never over one an earlier print loaded.
  relOculos.CarregaTemplateOriginal();
  CarregaLayoutPadrao(relOculos, "VEL_PRONTUARIO_OCULOS");
  return relOculos;
}

void TdmiOculos::Imprimir() {
  TClientDataSet& lista = dmConsulta().cdsXOculos;
  if (!lista.Active() || lista.IsEmpty()) return;
  TReport& rel = Prepara();
  rel.DeviceType = DiretoImpressora ? "Printer" : "Screen";
  ImprimeRelatorio("rpt_oculos", rel);
}

}  // namespace vel
