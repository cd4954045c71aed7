#include "scheduling/u_dm_comprovante_agendamento.h"

#include "data/u_classe_base.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "model/u_classe_agenda.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TdmiComprovante& dmiComprovante() { return SessionInstance<TdmiComprovante>(); }

namespace {

std::string Coluna(TDataSet& ds, const char* campo) {
  TField* f = ds.FindField(campo);
  return f && !f->IsNull() ? Trim(f->AsString()) : std::string();
}

// 100 x 190 mm: the unit between dotted lines, the patient, the professional, the
// day and hour, a blank for the room, the clerk's signature and the unit's address.
constexpr const char* kConsulta = R"({"format": "velantrio-report", "version": 1, "name": "ppReport2",
  "title": "Comprovante de Agendamento",
  "page": {"paper": "Custom", "width": 100, "height": 190, "orientation": "portrait",
           "margins": {"top": 6.35, "right": 6.35, "bottom": 6.35, "left": 6.35}},
  "font": {"family": "DejaVu Sans", "size": 9},
  "pipeline": "Comprovante",
  "bands": {
    "pageHeader": {"height": 18, "items": [
      {"type": "line", "x": 0, "y": 1, "width": 87, "pen": {"width": 0.3, "style": "dot"}},
      {"type": "text", "field": "NOMEFANTASIA", "x": 0, "y": 4, "width": 87, "height": 8, "align": "center",
       "font": {"bold": true, "size": 11}},
      {"type": "line", "x": 0, "y": 14, "width": 87, "pen": {"width": 0.3, "style": "dot"}}
    ]},
    "detail": {"height": 62, "items": [
      {"type": "label", "text": "Paciente:", "x": 0, "y": 2, "width": 20, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "NMATRICULA", "x": 20, "y": 2, "width": 16, "height": 5},
      {"type": "text", "field": "PACIENTE", "x": 0, "y": 8, "width": 87, "height": 5},
      {"type": "label", "text": "Medico:", "x": 0, "y": 16, "width": 20, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "CD_MEDICO", "x": 20, "y": 16, "width": 16, "height": 5},
      {"type": "text", "field": "MEDICO", "x": 0, "y": 22, "width": 87, "height": 5},
      {"type": "label", "text": "Consulta marcada para:", "x": 0, "y": 32, "width": 87, "height": 5,
       "font": {"bold": true}},
      {"type": "label", "text": "Data:", "x": 0, "y": 39, "width": 12, "height": 5},
      {"type": "text", "field": "DATARETORNO", "format": "dd/mm/yyyy", "x": 12, "y": 39, "width": 25, "height": 5,
       "font": {"bold": true}},
      {"type": "label", "text": "Hora:", "x": 42, "y": 39, "width": 12, "height": 5},
      {"type": "text", "field": "HORA", "format": "hh:nn", "x": 54, "y": 39, "width": 20, "height": 5,
       "font": {"bold": true}},
      {"type": "label", "text": "Sala: ________", "x": 0, "y": 48, "width": 60, "height": 5}
    ]},
    "summary": {"height": 40, "items": [
      {"type": "label", "text": "____________________", "x": 20, "y": 4, "width": 47, "height": 5, "align": "center"},
      {"type": "label", "text": "Funcionario", "x": 20, "y": 9, "width": 47, "height": 5, "align": "center"},
      {"type": "line", "x": 0, "y": 17, "width": 87, "pen": {"width": 0.4}},
      {"type": "label", "name": "lblunidade2", "text": "", "x": 0, "y": 20, "width": 87, "height": 5,
       "font": {"bold": true}},
      {"type": "label", "name": "lblendereco2", "text": "", "x": 0, "y": 26, "width": 87, "height": 5},
      {"type": "label", "name": "lblcidade2", "text": "", "x": 0, "y": 32, "width": 87, "height": 5,
       "visible": false}
    ]}
  }
})";

}  // namespace

TComprovanteAgenda::TComprovanteAgenda(TComponent* owner, TDefinicao Definicao)
    : TDataModule(owner, Definicao.Nome), def_(std::move(Definicao)) {
  ppReport2.AddPipeline(ppDBPipeline2);
  ppReport2.AddPipeline(dm().ppCabUni);
  ppReport2.SetTemplateOriginal(def_.Template);
  // The address of the appointment's unit (the session's current one, when the
  // appointment names none).
  auto daUnidade = [this](const char* campo) {
    std::string v = cdsAgeCon.Active() && !cdsAgeCon.IsEmpty() ? Coluna(cdsAgeCon, campo) : std::string();
    if (v.empty() && dm().cdsUA.Active() && !dm().cdsUA.IsEmpty()) v = Coluna(dm().cdsUA, campo);
    return v;
  };
  ppReport2.OnGetText("lblunidade2", [daUnidade](report::HookContext& c) { c.Text = daUnidade("NOMEFANTASIA"); });
  ppReport2.OnGetText("lblendereco2",
                      [daUnidade](report::HookContext& c) { c.Text = daUnidade("LOGRADOURO") + "," + daUnidade("NUMERO"); });
  ppReport2.OnGetText("lblcidade2", [daUnidade](report::HookContext& c) {
    c.Text = daUnidade("BAIRRO") + " - " + daUnidade("MUNICIPIO") + " - Fone " + daUnidade("TEL");
  });
}

bool TComprovanteAgenda::Imprime() {
  try {
    Tdm& d = dm();
    cdsAgeCon.Close();
    d.cdsGet_Data.OpenSetDataTo(def_.SQL, std::vector<std::pair<std::string, Variant>>{{"CD_AGENDA", Variant(CD_AGENDA)}},
                                cdsAgeCon);
    TClasse_Base::AddFields_DBPipeline(ppDBPipeline2);
  } catch (const std::exception&) {
    cdsAgeCon.Close();
    Mensagem("Impossível imprimir comprovante!", 1);
    return false;
  }
  // A layout stored for the receipt, else the built-in design (also after a stored one was used).
  if (!CarregaLayoutPadrao(ppReport2, def_.Layout)) ppReport2.CarregaTemplateOriginal();
  ppReport2.DeviceType = Direto ? "Printer" : "Screen";
  ImprimeRelatorio(def_.Impressao, ppReport2);
  cdsAgeCon.Close();
  return true;
}

void TComprovanteAgenda::AbreLayout(TComponent& Tela) {
  cdsAgeCon.Close();
  dm().cdsGet_Data.OpenSetDataTo(def_.SQLVazio, {}, cdsAgeCon);
  TClasse_Base::AddFields_DBPipeline(ppDBPipeline2);
  AbreGerenciadorLayout(Tela, def_.Layout, def_.Titulo, ppReport2, ppReport2);
  cdsAgeCon.Close();
}

TdmiComprovante::TdmiComprovante(TComponent* owner)
    : TComprovanteAgenda(owner, {"dmiComprovante", "AGECONS", "Relatório de Agenda de Consultas",
                                 "Comprovante_agenda_consulta", TAgenda.Get_SQL(6), TAgenda.Get_SQL(12), kConsulta}) {}

}  // namespace vel
