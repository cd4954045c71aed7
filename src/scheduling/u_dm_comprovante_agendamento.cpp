/*
 * Prints the booking receipts and opens their layout manager. The base class takes a definition
 * with two queries and a built-in design, and wires report, pipelines and label hooks once, in its
 * constructor. Each print reads the appointment of CD_AGENDA into cdsAgeCon, which feeds both the
 * pipeline and the hooks, so it has to stay open until the report is done. The two derived classes
 * pass different definitions, whose queries go through ComUnidade to gain the UNI_ columns that
 * the labels read.
 */
#include "scheduling/u_dm_comprovante_agendamento.h"

#include "data/u_classe_base.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "model/u_classe_agenda.h"
#include "model/u_classe_agendaserv.h"
#include "platform/text/format.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

// CD_AGENDA and Direto are fields of the object returned here and Imprime resets neither, so a
// caller sets both before each print.
TdmiComprovante& dmiComprovante() { return SessionInstance<TdmiComprovante>(); }

namespace {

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

// A4: the unit and the day, the appointment, the preparation and the notice.
constexpr const char* kServico = R"({"format": "velantrio-report", "version": 1, "name": "repRel",
  "title": "Comprovante de Agendamento de Exame",
  "page": {"paper": "A4", "orientation": "portrait",
           "margins": {"top": 6.35, "right": 6.35, "bottom": 6.35, "left": 6.35}},
  "font": {"family": "DejaVu Sans", "size": 10},
  "pipeline": "Comprovante",
  "bands": {
    "pageHeader": {"height": 26, "items": [
      {"type": "text", "field": "UNI_NOMEFANTASIA", "x": 0, "y": 0, "width": 197, "height": 7, "align": "center",
       "font": {"bold": true, "size": 12}},
      {"type": "label", "name": "lbldtagenda", "text": "", "x": 0, "y": 9, "width": 197, "height": 6, "align": "center",
       "font": {"bold": true}},
      {"type": "label", "text": "Comprovante de agendamento de exame.", "x": 0, "y": 16, "width": 197, "height": 6,
       "align": "center"},
      {"type": "line", "x": 0, "y": 24, "width": 197, "pen": {"width": 0.4}}
    ]},
    "detail": {"height": 62, "items": [
      {"type": "label", "text": "Hora:", "x": 0, "y": 2, "width": 45, "height": 6, "font": {"bold": true}},
      {"type": "text", "field": "HORA", "format": "hh:nn", "x": 45, "y": 2, "width": 40, "height": 6},
      {"type": "label", "text": "Nº Matricula:", "x": 0, "y": 9, "width": 45, "height": 6, "font": {"bold": true}},
      {"type": "text", "field": "NMATRICULA", "x": 45, "y": 9, "width": 40, "height": 6},
      {"type": "label", "text": "Nome:", "x": 0, "y": 16, "width": 45, "height": 6, "font": {"bold": true}},
      {"type": "text", "field": "PACIENTE", "x": 45, "y": 16, "width": 150, "height": 6},
      {"type": "label", "text": "Médico:", "x": 0, "y": 23, "width": 45, "height": 6, "font": {"bold": true}},
      {"type": "text", "field": "MEDICO", "x": 45, "y": 23, "width": 150, "height": 6},
      {"type": "label", "text": "Exame:", "x": 0, "y": 30, "width": 45, "height": 6, "font": {"bold": true}},
      {"type": "text", "field": "CD_SERVICO", "x": 45, "y": 30, "width": 20, "height": 6},
      {"type": "text", "field": "DE_SERVICO", "x": 66, "y": 30, "width": 130, "height": 6},
      {"type": "label", "text": "Detalhamento do Exame:", "x": 0, "y": 37, "width": 45, "height": 6,
       "font": {"bold": true}},
      {"type": "memo", "field": "OBSER", "x": 45, "y": 37, "width": 150, "height": 10, "stretch": true},
      {"type": "label", "text": "Preparo:", "x": 0, "y": 49, "width": 45, "height": 6, "font": {"bold": true}},
      {"type": "memo", "field": "DE_PREPARO", "x": 45, "y": 49, "width": 150, "height": 10, "stretch": true}
    ]},
    "summary": {"height": 60, "items": [
      {"type": "label", "text": "******** ATENÇÃO ********", "x": 0, "y": 4, "width": 197, "height": 6,
       "align": "center", "font": {"bold": true}},
      {"type": "label", "text": "SEU EXAME FOI AGENDADA PARA O DIA, HORA E COM O PROFISSIONAL", "x": 0, "y": 12,
       "width": 197, "height": 5, "align": "center"},
      {"type": "label", "text": "ACIMA ESPECIFICADO.", "x": 0, "y": 17, "width": 197, "height": 5, "align": "center"},
      {"type": "label", "text": "A UNIDADE BÁSICA DE SAÚDE ESPERA QUE VOSSA SENHORIA PROCURE NÃO ", "x": 0, "y": 22,
       "width": 197, "height": 5, "align": "center"},
      {"type": "label", "text": "FALTAR NO DIA DETERMINADO, EVITANDO TRANSTORNOS FUTUROS.", "x": 0, "y": 27,
       "width": 197, "height": 5, "align": "center"},
      {"type": "label", "text": "*************************************************", "x": 0, "y": 33, "width": 197,
       "height": 5, "align": "center"},
      {"type": "label", "name": "lblunidade", "text": "", "x": 0, "y": 40, "width": 197, "height": 5,
       "font": {"bold": true}},
      {"type": "label", "name": "lblendereco", "text": "", "x": 0, "y": 46, "width": 197, "height": 5},
      {"type": "system", "var": "printDateTime", "x": 150, "y": 53, "width": 47, "height": 5, "align": "right"}
    ]}
  }
})";

}  // namespace

TComprovanteAgenda::TComprovanteAgenda(TComponent* owner, TDefinicao Definicao)
    : TDataModule(owner, Definicao.Nome), def_(std::move(Definicao)) {
  // Both built-in designs name the pipeline "Comprovante", the name ppDBPipeline2 was given; the
  // two must stay equal for the fields to find their data.
  ppReport2.AddPipeline(ppDBPipeline2);
  ppReport2.AddPipeline(dm().ppCabUni);
  // Kept as the report's original so that CarregaTemplateOriginal in Imprime can go back to it
  // after a stored layout was loaded.
  ppReport2.SetTemplateOriginal(def_.Template);
  // The address of the appointment's unit (columns UNI_ of the receipt's query).
  auto daUnidade = [this](const char* campo) {
    // The prefix turns "TEL" into UNI_TEL, a column added by ComUnidade. A closed or empty data
    // set gives an empty text, which also covers the layout manager, where only the empty
    // structure is open.
    return cdsAgeCon.Active() && !cdsAgeCon.IsEmpty() ? TextoCampo(cdsAgeCon, (std::string("UNI_") + campo).c_str())
                                                      : std::string();
  };
  // The hooks capture daUnidade by value because the local lambda ends with the constructor, while
  // they run later. Labels ending in 2 belong to the consultation design, the others to the
  // service design; this shared constructor registers both sets.
  ppReport2.OnGetText("lblunidade2", [daUnidade](report::HookContext& c) { c.Text = daUnidade("NOMEFANTASIA"); });
  ppReport2.OnGetText("lblendereco2",
                      [daUnidade](report::HookContext& c) { c.Text = daUnidade("LOGRADOURO") + "," + daUnidade("NUMERO"); });
  // The built-in consultation design holds this label with visible set to false, so its text
  // appears only under a layout that shows it.
  ppReport2.OnGetText("lblcidade2", [daUnidade](report::HookContext& c) {
    c.Text = daUnidade("BAIRRO") + " - " + daUnidade("MUNICIPIO") + " - Fone " + daUnidade("TEL");
  });
  ppReport2.OnGetText("lblunidade", [daUnidade](report::HookContext& c) { c.Text = daUnidade("NOMEFANTASIA"); });
  ppReport2.OnGetText("lblendereco", [daUnidade](report::HookContext& c) {
    c.Text = daUnidade("LOGRADOURO") + "," + daUnidade("NUMERO") + " - " + daUnidade("BAIRRO") + " - " +
             daUnidade("MUNICIPIO") + " - Fone " + daUnidade("TEL");
  });
  ppReport2.OnGetText("lbldtagenda", [this](report::HookContext& c) {
    // The hook is registered for the consultation receipt too, whose query need not have
    // DATAEXAME, hence FindField and the pointer test. A missing column, an empty data set or a
    // null date leaves just the fixed words.
    TField* f = cdsAgeCon.Active() && !cdsAgeCon.IsEmpty() ? cdsAgeCon.FindField("DATAEXAME") : nullptr;
    c.Text = "Procedimento marcado para " +
             (f && !f->IsNull() ? AnsiUpperCase(FormatDateTime("dddddd", f->AsDateTime())) : std::string());
  });
}

// Returns false only when the reading step throws, after telling the user. A query that runs but
// finds no row goes on to the report and returns true. Errors from loading the layout or printing
// pass to the caller; the Close at the start of the next run clears a data set they left open.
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
  // Set on each call because the same report object is reused: a direct print would otherwise
  // leave "Printer" for the next preview.
  ppReport2.DeviceType = Direto ? "Printer" : "Screen";
  ImprimeRelatorio(def_.Impressao, ppReport2);
  cdsAgeCon.Close();
  return true;
}

// Needs no CD_AGENDA: SQLVazio is run without parameters and supplies the columns a layout can
// use. Unlike Imprime it catches nothing, so a failed open reaches the screen that called.
void TComprovanteAgenda::AbreLayout(TComponent& Tela) {
  cdsAgeCon.Close();
  dm().cdsGet_Data.OpenSetDataTo(def_.SQLVazio, {}, cdsAgeCon);
  TClasse_Base::AddFields_DBPipeline(ppDBPipeline2);
  AbreGerenciadorLayout(Tela, def_.Layout, def_.Titulo, ppReport2, ppReport2);
  cdsAgeCon.Close();
}

// The receipt's query with the address of the appointment's unit (its join
// Unidade) beside its own columns.
std::string ComUnidade(const std::string& sql, const std::string& Tabela, const std::string& Unidade) {
  // The spaces are part of the match: "FROM AGENDA A " does not hit "FROM AGENDASERV A ". The
  // search is case-sensitive and takes the first FROM of this form and the last WHERE.
  const std::string de = "FROM " + Tabela + " A ";
  const size_t f = sql.find(de), w = sql.rfind(" WHERE ");
  // Without both marks in this order the query is returned unchanged, and so without the added
  // UNI_ columns. The w < f test also keeps w - f below from wrapping around, as both are
  // unsigned.
  if (f == std::string::npos || w == std::string::npos || w < f) return sql;
  const std::string u = Unidade + ".";
  // With UA, "SELECT A.X FROM AGENDA A ... WHERE A.Y = 1" becomes "SELECT A.X , UA.NOMEFANTASIA AS
  // UNI_NOMEFANTASIA, ... FROM AGENDA A ... LEFT JOIN CADMUN MU_UNI ON ... WHERE A.Y = 1". The
  // query must already join the unit under the given alias and must not use MU_UNI itself. The
  // left join keeps an appointment whose unit has no matching municipality.
  return sql.substr(0, f) + ", " + u + "NOMEFANTASIA AS UNI_NOMEFANTASIA, " + u + "LOGRADOURO AS UNI_LOGRADOURO, " + u +
         "NUMERO AS UNI_NUMERO, " + u + "BAIRRO AS UNI_BAIRRO, " + u + "TEL AS UNI_TEL, MU_UNI.MUNICIPIO AS UNI_MUNICIPIO " +
         sql.substr(f, w - f) + " LEFT JOIN CADMUN MU_UNI ON MU_UNI.CD_MUNICIPIO = " + u + "CD_MUNICIPIO" + sql.substr(w);
}

// The list fills TDefinicao by position, so its order must follow the struct. Query 6 reads the
// appointment and query 12 gives the empty structure; both have to know the unit as UA.
TdmiComprovante::TdmiComprovante(TComponent* owner)
    : TComprovanteAgenda(owner, {"dmiComprovante", "AGECONS", "Relatório de Agenda de Consultas",
                                 "Comprovante_agenda_consulta", ComUnidade(TAgenda.Get_SQL(6), "AGENDA", "UA"),
                                 ComUnidade(TAgenda.Get_SQL(12), "AGENDA", "UA"), kConsulta}) {}

TdmComprovante_Procedimento& dmComprovante_Procedimento() { return SessionInstance<TdmComprovante_Procedimento>(); }

// Here query 2 reads the appointment and query 1 gives the empty structure, with the unit under
// the alias U. ComUnidade does not check the alias, so a wrong one shows only when the database
// runs the query.
TdmComprovante_Procedimento::TdmComprovante_Procedimento(TComponent* owner)
    : TComprovanteAgenda(owner, {"dmComprovante_Procedimento", "AGEEXAM", "Relatório de Agendamento de Serviços",
                                 "rpt_exames_agendados", ComUnidade(TAgendaServ.Get_SQL(2), "AGENDASERV", "U"),
                                 ComUnidade(TAgendaServ.Get_SQL(1), "AGENDASERV", "U"), kServico}) {}

}  // namespace vel
