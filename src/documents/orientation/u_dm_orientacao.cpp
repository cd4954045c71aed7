/*
 * Loads one orientation with its attendance sheet and sends it to a report. The caller sets Ficha,
 * Orientacao and, if wanted, DiretoImpressora, then calls Imprimir; Prepara does the loading
 * through Abre and picks the layout, and can also be called alone for the finished report. The
 * datasets feed the report through named pipelines, and layouts refer to those names, so the names
 * in the constructor, the destructor and the template have to agree. The session's unit in
 * dm().cdsUA must be open, because each query is limited to it.
 */
#include "documents/orientation/u_dm_orientacao.h"

#include "data/u_classe_base.h"
#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "documents/u_ficha_documento.h"
#include "frame/u_dm.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_esus.h"
#include "model/u_classe_fichaatendimento_orientacao.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/text/format.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TdmiOrientacao& dmiOrientacao() { return SessionInstance<TdmiOrientacao>(); }

namespace {

// Items without a "pipeline" read from "Orientacao", the report's default; the header and the
// signatures name "FichaAtendimento" themselves. Items stay within 196 across: UF, for example,
// starts at 186 and is 10 wide. mmoTexto has "stretch" so that a long text grows the detail band
// past its 20, and the summary has "keepTogether" so that the signature lines are not split
// between two pages.
constexpr std::string_view kTemplateOrientacao =
    R"({"format": "velantrio-report", "version": 1, "name": "relOrientacao", "title": "Orientações",
  "page": {"paper": "Letter", "orientation": "portrait", "margins": 10},
  "font": {"family": "DejaVu Sans", "size": 10},
  "pipeline": "Orientacao",
  "bands": {
    "pageHeader": {"height": 44, "items": [
      {"type": "label", "text": "ORIENTAÇÕES", "x": 0, "y": 0, "width": 196, "height": 8, "align": "center", "font": {"size": 15, "bold": true}},
      {"type": "label", "text": "SUS - ", "x": 0, "y": 10, "width": 14, "height": 5, "font": {"size": 9, "bold": true}},
      {"type": "label", "text": "UNIDADE:", "x": 14, "y": 10, "width": 20, "height": 5, "font": {"size": 9, "bold": true}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "NOMEFANTASIA", "x": 34, "y": 10, "width": 162, "height": 5, "font": {"size": 9}},
      {"type": "label", "text": "CGC......:", "x": 0, "y": 15.5, "width": 20, "height": 5, "font": {"size": 9, "bold": true}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "CGC", "x": 20, "y": 15.5, "width": 70, "height": 5, "font": {"size": 9}},
      {"type": "label", "text": "GESTOR.:", "x": 96, "y": 15.5, "width": 18, "height": 5, "font": {"size": 9, "bold": true}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "GESTOR", "x": 114, "y": 15.5, "width": 82, "height": 5, "font": {"size": 9}},
      {"type": "label", "text": "DIR....:", "x": 0, "y": 21, "width": 20, "height": 5, "font": {"size": 9, "bold": true}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "DIR", "x": 20, "y": 21, "width": 70, "height": 5, "font": {"size": 9}},
      {"type": "label", "text": "MUNICÍPIO:", "x": 96, "y": 21, "width": 22, "height": 5, "font": {"size": 9, "bold": true}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "MUNICIPIO", "x": 118, "y": 21, "width": 66, "height": 5, "font": {"size": 9}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "UF", "x": 186, "y": 21, "width": 10, "height": 5, "font": {"size": 9}},
      {"type": "line", "x": 0, "y": 27.5, "width": 196, "pen": {"width": 0.4}},
      {"type": "label", "text": "Paciente:", "x": 0, "y": 29.5, "width": 18, "height": 5, "font": {"size": 9, "bold": true}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "PACIENTE", "x": 18, "y": 29.5, "width": 110, "height": 5, "font": {"size": 9}},
      {"type": "label", "text": "Idade:", "x": 130, "y": 29.5, "width": 12, "height": 5, "font": {"size": 9, "bold": true}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "IDADE2", "x": 142, "y": 29.5, "width": 54, "height": 5, "font": {"size": 9}},
      {"type": "label", "text": "Ficha:", "x": 0, "y": 35, "width": 12, "height": 5, "font": {"size": 9, "bold": true}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "NFICHA", "x": 12, "y": 35, "width": 30, "height": 5, "font": {"size": 9}},
      {"type": "label", "text": "Data:", "x": 46, "y": 35, "width": 11, "height": 5, "font": {"size": 9, "bold": true}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "DATA", "format": "dd/mm/yyyy", "x": 57, "y": 35, "width": 30, "height": 5, "font": {"size": 9}},
      {"type": "line", "x": 0, "y": 41.5, "width": 196, "pen": {"width": 0.3}}
    ]},
    "detail": {"name": "bndTexto", "height": 20, "items": [
      {"type": "text", "field": "DE_TITULO", "x": 0, "y": 1, "width": 196, "height": 6, "align": "center", "font": {"size": 11, "bold": true}},
      {"type": "memo", "name": "mmoTexto", "field": "DE_TEXTO", "x": 0, "y": 9, "width": 196, "height": 10, "stretch": true, "font": {"size": 10}}
    ]},
    "summary": {"height": 42, "keepTogether": true, "items": [
      {"type": "line", "x": 8, "y": 24, "width": 80, "pen": {"width": 0.3}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "MEDICO", "x": 0, "y": 25, "width": 96, "height": 5, "align": "center", "font": {"size": 9}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "TIPCODIGO", "x": 20, "y": 30, "width": 22, "height": 5, "align": "right", "font": {"size": 9}},
      {"type": "text", "pipeline": "FichaAtendimento", "field": "CR_MEDICO", "x": 44, "y": 30, "width": 40, "height": 5, "font": {"size": 9}},
      {"type": "line", "x": 108, "y": 24, "width": 80, "pen": {"width": 0.3}},
      {"type": "label", "text": "Assinatura do Paciente", "x": 100, "y": 25, "width": 96, "height": 5, "align": "center", "font": {"size": 9}}
    ]},
    "pageFooter": {"height": 7, "items": [
      {"type": "line", "x": 0, "y": 0.5, "width": 196, "pen": {"width": 0.3}},
      {"type": "system", "var": "printDateTime", "text": "Impresso em ", "x": 0, "y": 2, "width": 90, "height": 4, "font": {"size": 7}},
      {"type": "system", "var": "pageNofM", "x": 136, "y": 2, "width": 60, "height": 4, "align": "right", "font": {"size": 7}}
    ]}
  }
})";

}  // namespace

// The view points at a constant with static storage, so it stays valid without an instance of the
// module.
std::string_view TdmiOrientacao::TemplateOrientacao() { return kTemplateOrientacao; }

TdmiOrientacao::TdmiOrientacao(TComponent* owner) : TDataModule(owner, "dmiOrientacao") {
  LigaFichaDocumento(cdsFicAte);  // with the age at the sheet's date
  ppFicha_ = std::make_unique<report::DataSetPipeline>("FichaAtendimento", cdsFicAte);
  ppOrientacao_ = std::make_unique<report::DataSetPipeline>("Orientacao", cdsFAOrientacao);
  ppESUS_ = std::make_unique<report::DataSetPipeline>("ESUS", cdsESUS);
  // Reads the data module's own cdsUA, which Abre does not fill but uses for the unit's key.
  ppCab_ = std::make_unique<report::DataSetPipeline>("Cab", dm().cdsUA);
  // The built-in design uses only FichaAtendimento and Orientacao; ESUS and Cab are registered for
  // layouts that want their fields.
  for (auto* p : {ppFicha_.get(), ppOrientacao_.get(), ppESUS_.get(), ppCab_.get()}) relOrientacao.AddPipeline(*p);
  // Sets the design that CarregaTemplateOriginal in Prepara goes back to.
  relOrientacao.SetTemplateOriginal(kTemplateOrientacao);
}

// The pipelines are declared after relOrientacao and are therefore destroyed before it. Taking
// them out here, while all members still exist, keeps the report from holding references to
// destroyed pipelines.
TdmiOrientacao::~TdmiOrientacao() {
  for (const char* n : {"FichaAtendimento", "Orientacao", "ESUS", "Cab"}) relOrientacao.RemovePipeline(n);
}

void TdmiOrientacao::Abre(const std::string& Nficha, const std::string& Cd) {
  Tdm& d = dm();
  // Read once, so that the three queries are for the same unit.
  const Variant unidade = d.cdsUA.FieldByName("CD_UNIDADE").Value();
  // Runs one query through the shared cdsGet_Data and leaves its rows in cds. The shared dataset
  // is closed before its SQL changes and again after the copy, so the next call can reuse it.
  auto abre = [&](TClientDataSet& cds, const std::string& sql, bool comOrientacao) {
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(sql);
    d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(unidade);
    // Keys are trimmed, so a sheet passed as " 123 " is looked up as "123".
    d.cdsGet_Data.Params.ParamByName("NFICHA").SetAsString(Trim(Nficha));
    // Only the orientation query is bound to CD_ORIENTACAO; the other two are keyed by unit and
    // sheet alone.
    if (comOrientacao) d.cdsGet_Data.Params.ParamByName("CD_ORIENTACAO").SetAsString(Trim(Cd));
    cds.Close();
    d.cdsGet_Data.OpenSetDataTo(cds);
    d.cdsGet_Data.Close();
  };
  abre(cdsFicAte, TFichaatendimento.Get_SQL(18), false);
  abre(cdsFAOrientacao, TFichaatendimento_Orientacao.Get_SQL(3), true);
  abre(cdsESUS, TFichaatendimento_esus.Get_SQL(2), false);
}

// Does not check that anything was found: a caller other than Imprimir has to look at
// cdsFAOrientacao itself.
TReport& TdmiOrientacao::Prepara() {
  Abre(Ficha, Orientacao);
  // The stored layout over the built-in design, never the one loaded before.
  relOrientacao.CarregaTemplateOriginal();
  // Has to follow the reset above, which would otherwise put the built-in design over the stored
  // layout.
  CarregaLayoutPadrao(relOrientacao, "VEL_ORIENTACAO");
  return relOrientacao;
}

void TdmiOrientacao::Imprimir() {
  TReport& rel = Prepara();
  // Only a missing orientation stops the print; an empty e-SUS complement does not. With Ficha
  // "123 " and Orientacao "2" the message reads "Orientação 2 da ficha 123 não encontrada!".
  if (cdsFAOrientacao.IsEmpty()) {
    MensagemIcone("Orientação " + Trim(Orientacao) + " da ficha " + Trim(Ficha) + " não encontrada!", mtInformation);
    return;
  }
  // Set on each print, because the report object is reused and would otherwise keep the device of
  // the previous one.
  rel.DeviceType = DiretoImpressora ? "Printer" : "Screen";
  ImprimeRelatorio("rpt_orientacao_enfermagem", rel);
}

// Goes through the same Abre as printing, so a designer gets the same fields. Ficha and Orientacao
// stay as they were, but the rows loaded by an earlier Prepara are replaced.
void TdmiOrientacao::CarregarCampos() { Abre("0", "0"); }

}  // namespace vel
