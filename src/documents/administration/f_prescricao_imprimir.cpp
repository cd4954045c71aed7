/*
 * Turns the choices on the screen into one parameterised query and prints its rows as the
 * prescription report of a sheet. The caller sets Nficha, and Cronograma for a single dose, before
 * showing the form. Consulta builds the SQL and its parameters; btnImprimirClick runs them through
 * the data module's shared cdsGet_Data, copies the rows into cdsLista and lets repLista read them
 * through named pipelines. btnLayoutClick takes the same path with modoLayout_ raised, which stops
 * it after loading so that the layout manager works on real rows.
 */
#include "documents/administration/f_prescricao_imprimir.h"

#include "data/u_faixa_texto.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "documents/administration/u_cronograma.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TfrmPrescricao_Imprimir& frmPrescricao_Imprimir() { return SessionInstance<TfrmPrescricao_Imprimir>(); }

namespace {

// Rows find their component by name, so each .Name must equal the string given to that component
// in the class. Bounds are left, top, width and height: edMEDICO starts at 122 and is 428 wide,
// ending at 550 like cbOrdem (364 + 186). btnCancelar carries mrCancel here and therefore gets no
// click handler in the constructor.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPrescricao_Imprimir", .Bounds = {0, 0, 560, 300}, .Caption = ".: Relatório de Prescrição Médica"},
    {.Name = "lblPeriodo", .Bounds = {8, 8, 100, 17}},
    {.Name = "edData1", .Bounds = {8, 26, 120, 24}},
    {.Name = "edHora1", .Bounds = {132, 26, 80, 24}},
    {.Name = "lblAte", .Bounds = {220, 30, 30, 17}},
    {.Name = "edData2", .Bounds = {250, 26, 120, 24}},
    {.Name = "edHora2", .Bounds = {374, 26, 80, 24}},
    {.Name = "chSelecionada", .Bounds = {8, 56, 200, 20}},
    {.Name = "lblTipo", .Bounds = {8, 82, 160, 17}},
    {.Name = "cbTipo", .Bounds = {8, 100, 170, 24}},
    {.Name = "lblSituacao", .Bounds = {186, 82, 160, 17}},
    {.Name = "cbSituacao", .Bounds = {186, 100, 170, 24}},
    {.Name = "lblOrdem", .Bounds = {364, 82, 180, 17}},
    {.Name = "cbOrdem", .Bounds = {364, 100, 186, 24}},
    {.Name = "lblMedico", .Bounds = {8, 132, 160, 17}},
    {.Name = "edCD_MEDICO", .Bounds = {8, 150, 80, 24}},
    {.Name = "btnPesqMedico", .Bounds = {90, 150, 28, 24}},
    {.Name = "edMEDICO", .Bounds = {122, 150, 428, 24}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnLayout", .Parent = "pnBotoes", .Bounds = {8, 8, 90, 28}},
    {.Name = "btnImprimir", .Parent = "pnBotoes", .Bounds = {360, 8, 90, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {456, 8, 90, 28}, .ModalResult = mrCancel},
};

// Measures are in millimetres: Letter paper is 215.9 wide, less two margins of 6.35 leaves about
// 203, the width of the full lines. Items read pipeline Lista unless they name another, as
// CAB_OPERACIONAL does with Cab. The field names must match the column aliases of Consulta's
// SELECT; renaming one there means renaming it here. The detail band is 9 high because it holds
// two lines, the second from 4.5 to 8.5 with the day's doses.
constexpr std::string_view kTemplate =
    R"({"format": "velantrio-report", "version": 1, "name": "repLista", "title": "RELATÓRIO DE PRESCRIÇÕES MÉDICAS",
  "page": {"paper": "Letter", "orientation": "portrait", "margins": 6.35},
  "font": {"family": "DejaVu Sans", "size": 8},
  "pipeline": "Lista",
  "bands": {
    "pageHeader": {"height": 34, "items": [
      {"type": "label", "text": "RELATÓRIO DE PRESCRIÇÕES MÉDICAS", "x": 0, "y": 0, "width": 150, "height": 6, "font": {"size": 11, "bold": true}},
      {"type": "system", "var": "pageNofM", "x": 150, "y": 0, "width": 53, "height": 5, "align": "right"},
      {"type": "text", "pipeline": "Cab", "field": "CAB_OPERACIONAL", "x": 0, "y": 6, "width": 203, "height": 5},
      {"type": "label", "text": "P R E S C R I Ç Õ E S", "x": 0, "y": 12, "width": 203, "height": 6, "align": "center", "font": {"size": 10, "bold": true}},
      {"type": "label", "text": "Nº Ficha:", "x": 0, "y": 19, "width": 16, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "NFICHA", "x": 16, "y": 19, "width": 24, "height": 5},
      {"type": "label", "text": "Paciente:", "x": 42, "y": 19, "width": 16, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "PACIENTE", "x": 58, "y": 19, "width": 90, "height": 5},
      {"type": "label", "text": "Leito:", "x": 150, "y": 19, "width": 11, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "CD_LEITO", "x": 161, "y": 19, "width": 42, "height": 5},
      {"type": "label", "text": "Abertura:", "x": 0, "y": 25, "width": 16, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "DATA_FA", "x": 16, "y": 25, "width": 22, "height": 5},
      {"type": "text", "field": "HORA_FA", "x": 38, "y": 25, "width": 20, "height": 5},
      {"type": "line", "x": 0, "y": 31, "width": 203, "pen": {"width": 0.3}}
    ]},
    "columnHeader": {"height": 6, "items": [
      {"type": "label", "text": "Prescrição ", "x": 0, "y": 0, "width": 34, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Histórico ", "x": 35, "y": 0, "width": 80, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Horário ", "x": 116, "y": 0, "width": 34, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Posologia ", "x": 151, "y": 0, "width": 24, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Situação", "x": 176, "y": 0, "width": 27, "height": 5, "font": {"bold": true}}
    ]},
    "detail": {"height": 9, "items": [
      {"type": "text", "field": "DT_PRESCRICAO", "x": 0, "y": 0, "width": 18, "height": 4},
      {"type": "text", "field": "HR_PRESCRICAO", "x": 18, "y": 0, "width": 16, "height": 4},
      {"type": "text", "field": "DESCRICAO_OBSERVACAO", "x": 35, "y": 0, "width": 80, "height": 4},
      {"type": "text", "field": "DATA_PREV", "x": 116, "y": 0, "width": 18, "height": 4},
      {"type": "text", "field": "HORA_PREV", "x": 134, "y": 0, "width": 16, "height": 4},
      {"type": "text", "field": "QUAN_DOSE", "x": 151, "y": 0, "width": 12, "height": 4, "align": "right"},
      {"type": "text", "field": "UNIDADE", "x": 164, "y": 0, "width": 11, "height": 4},
      {"type": "text", "field": "STATUS", "x": 176, "y": 0, "width": 27, "height": 4},
      {"type": "text", "field": "CRONOGRAMA_LINEAR", "x": 35, "y": 4.5, "width": 168, "height": 4, "font": {"size": 7}}
    ]},
    "pageFooter": {"height": 8, "items": [
      {"type": "line", "x": 0, "y": 0.5, "width": 203, "pen": {"width": 0.3}},
      {"type": "label", "text": "Velantrio - Gestão Municipal de Saúde", "x": 0, "y": 2, "width": 90, "height": 4},
      {"type": "system", "var": "printDateTime", "text": "Emitido em ", "x": 113, "y": 2, "width": 90, "height": 4, "align": "right"}
    ]}
  }
})";

// One entry for each item of cbOrdem, in the same order. The numbers are positions in Consulta's
// SELECT list: 1 group, 2 and 3 the group's date and time, 4 description, 5 description with
// observation, 6 and 7 the dose's date and time, 12 the prescription. Adding or moving a column
// among the first twelve silently changes the sorting. The last entry is empty and leaves the rows
// unordered.
constexpr const char* kOrdens[] = {" ORDER BY 2, 3, 1",
                                   " ORDER BY 2 DESC, 3 DESC, 1 DESC",
                                   " ORDER BY 6, 7",
                                   " ORDER BY 6 DESC , 7 DESC ",
                                   " ORDER BY 4, 2, 3 ",
                                   " ORDER BY 6, 5, 12, 7 ",
                                   ""};

// The earliest moment of prescription of the row's group.
std::string InicioGrupo(const char* como) {
  // A correlated subquery on the outer alias FP, so it works only inside a query that has one.
  // COALESCE makes a prescription without a group a group of its own, and a missing time counts as
  // midnight. Date and time are both cut from the same minimum: for items prescribed on the 10th
  // at 23:50 and the 11th at 00:10, they give the 10th and 23:50, where separate minimums would
  // pair the 10th with 00:10.
  return std::string(
             "CAST((SELECT MIN(G.DT_PRESCRICAO + COALESCE(G.HR_PRESCRICAO, TIME '00:00:00')) FROM "
             "FICHAATENDIMENTO_PRESCRICAO G WHERE G.CD_UNIDADE = FP.CD_UNIDADE AND G.NFICHA = FP.NFICHA AND "
             "COALESCE(G.ID_PRESCRICAO_GRUPO, G.ID_PRESCRICAO) = COALESCE(FP.ID_PRESCRICAO_GRUPO, "
             "FP.ID_PRESCRICAO)) AS ") +
         como + ")";
}

}  // namespace

TfrmPrescricao_Imprimir::TfrmPrescricao_Imprimir(TComponent* owner) : TForm(owner, "frmPrescricao_Imprimir") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  cbOrdem.SetStyle(csDropDownList);
  // The position of each text is the index into kOrdens, so the two lists have to change together.
  cbOrdem.SetItems({"Crescente Prescrição", "Decrescente Prescrição", "Crescente Administração", "Decrescente Administração",
                    "Medicamento/Procedimento", "Linear", ""});
  cbTipo.SetStyle(csDropDownList);
  // Consulta tests these positions by number, 1 for medicines and 2 for services; 0 adds no
  // condition. The same goes for cbSituacao below, with 1 to 3.
  cbTipo.SetItems({"Todos", "Somente Medicamentos", "Somente Serviços"});
  cbSituacao.SetStyle(csDropDownList);
  cbSituacao.SetItems({"Todas", "Somente Agendadas", "Somente Confirmadas", "Somente Suspensas"});
  for (TComboBox* c : {&cbOrdem, &cbTipo, &cbSituacao}) c->SetItemIndex(0);
  edMEDICO.SetReadOnly(true);
  edMEDICO.SetTabStop(false);
  // The pipeline names are what the template and the destructor refer to. The built-in template
  // uses Lista and Cab; Ficha gives a layout access to the sheet's dataset as well. Cab and Ficha
  // read datasets of the data modules, which this form does not open.
  ppLista_ = std::make_unique<report::DataSetPipeline>("Lista", cdsLista);
  ppCab_ = std::make_unique<report::DataSetPipeline>("Cab", dm().cdsUA);
  ppFicha_ = std::make_unique<report::DataSetPipeline>("Ficha", dmVel().cdsPos);
  for (auto* p : {ppLista_.get(), ppCab_.get(), ppFicha_.get()}) repLista.AddPipeline(*p);
  repLista.SetTemplateOriginal(kTemplate);
  // With only the selected dose wanted, the period has no say, so its four editors are disabled.
  // Consulta then also passes over type, state and prescriber, but still applies the order.
  chSelecionada.OnChange = [this](TComponent&) {
    const bool livre = !chSelecionada.Checked();
    for (TControl* c : std::initializer_list<TControl*>{&edData1, &edHora1, &edData2, &edHora2}) c->SetEnabled(livre);
  };
  edCD_MEDICO.OnExit = [this](TComponent&) { edCD_MEDICOExit(); };
  btnPesqMedico.OnClick = [this](TComponent&) {
    TPedidoTela p{"", "frmPesq_Profissional", 0};
    p.Com("UNIDADE", Variant("A"));
    TResultadoTela r = AbreTela(p, "Pesquisa de Profissionais");
    // A cancelled search or a null code leaves the current prescriber as it was.
    if (r.ModalResult == mrOk && !r.Valor("CD_MEDICO").IsNull()) {
      edCD_MEDICO.SetText(r.Valor("CD_MEDICO").AsString());
      // Called directly so that the name is looked up at once, without waiting for the focus to
      // leave the code.
      edCD_MEDICOExit();
    }
  };
  btnImprimir.OnClick = Handler(this, &TfrmPrescricao_Imprimir::btnImprimirClick);
  btnLayout.OnClick = Handler(this, &TfrmPrescricao_Imprimir::btnLayoutClick);
  OnShow = [this](TForm&) { FormShow(); };
}

// The pipelines are declared after repLista and so are destroyed before it. Taking them out of the
// report first keeps it from holding pointers to dead objects. The names must be those used in the
// constructor.
TfrmPrescricao_Imprimir::~TfrmPrescricao_Imprimir() {
  for (const char* n : {"Lista", "Cab", "Ficha"}) repLista.RemovePipeline(n);
}

// Starts each showing with the professional of the logged user, or with none when the user has no
// such code. Period, type, state, order and the check box are not reset here.
void TfrmPrescricao_Imprimir::FormShow() {
  ConfiguraFormulario(*this);
  edCD_MEDICO.SetText(Trim(uMM().Us_Usuario_medico));
  edMEDICO.SetText("");
  if (!Trim(edCD_MEDICO.Text()).empty()) edCD_MEDICOExit();
}

// Resolves the typed code to a name through the shared cdsGet_Data and cdsGet_Values, so it must
// not run while another routine still needs their contents. An empty code just clears the name and
// means any prescriber.
void TfrmPrescricao_Imprimir::edCD_MEDICOExit() {
  const std::string codigo = Trim(edCD_MEDICO.Text());
  if (codigo.empty()) {
    edMEDICO.SetText("");
    return;
  }
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText("SELECT NOME FROM CADMEDICO WHERE CD_MEDICO = :CD_MEDICO");
  d.cdsGet_Data.Params.ParamByName("CD_MEDICO").SetAsString(codigo);
  d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
  const bool achou = !d.cdsGet_Values.IsEmpty();
  // The name is copied out before the dataset is closed, since the field has no current row
  // afterwards.
  const std::string nome = achou ? d.cdsGet_Values.FieldByName("NOME").AsString() : "";
  d.cdsGet_Values.Close();
  if (achou) {
    edMEDICO.SetText(nome);
    return;
  }
  // An unknown code is wiped, not left on the screen, so a later print runs without a prescriber
  // condition.
  edCD_MEDICO.SetText("");
  edMEDICO.SetText("");
  MensagemIcone("Profissional não encontrado", mtInformation);
}

// Gathers conditions and parameters side by side: each placeholder added to the text needs its
// entry in Parametros. An empty SQL is the sign of failure, and btnImprimirClick relies on it to
// stop.
TConsultaPrescricaoImprimir TfrmPrescricao_Imprimir::Consulta() {
  TConsultaPrescricaoImprimir q;
  std::string filtro, copia;
  if (chSelecionada.Checked()) {
    filtro = " AND (FC.ID_CRONOGRAMA = :ID_CRONOGRAMA) ";
    q.Parametros.push_back({"ID_CRONOGRAMA", Variant(Cronograma)});
  } else {
    // Both dates are needed; with only one filled in, no period condition is added and all dates
    // are listed.
    if (edData1.Date() > 0 && edData2.Date() > 0) {
      const TCondicaoPeriodo p = CondicaoPeriodo(edData1.Date(), edHora1.Time(), edData2.Date(), edHora2.Time(), "FC.");
      if (!p.Erro.empty()) {
        MensagemIcone(p.Erro, mtInformation);
        // The message has been shown already, so the caller gets an empty query and stays silent.
        return {};
      }
      filtro += p.SQL;
      for (const auto& par : p.Parametros) q.Parametros.push_back(par);
    }
    if (cbTipo.ItemIndex() == 1) filtro += " AND (FC.CADPRO IS NOT NULL) ";
    if (cbTipo.ItemIndex() == 2) filtro += " AND ( FC.CD_SERVICO IS NOT NULL) ";
    // A null FLG_OK is a dose still waiting, S one administered and X one suspended, the same
    // reading as the STATUS column below.
    if (cbSituacao.ItemIndex() == 1) filtro += " AND (FC.FLG_OK IS NULL) ";
    if (cbSituacao.ItemIndex() == 2) filtro += " AND (FC.FLG_OK = 'S') ";
    if (cbSituacao.ItemIndex() == 3) filtro += " AND (FC.FLG_OK = 'X') ";
  }
  // The day's doses of the prescription on one line follow the same filter; for the
  // selected row, every dose of its prescription that day.
  if (!chSelecionada.Checked()) {
    // Taken before the prescriber condition joins the filter, because that one names FP. The
    // subquery reads the schedule table without an alias, so the prefix has to go: (FC.FLG_OK =
    // 'S') becomes (FLG_OK = 'S') and applies to the inner table. Left in place, it would test the
    // outer row again and let every dose through.
    copia = filtro;
    for (size_t p; (p = copia.find("FC.")) != std::string::npos;) copia.erase(p, 3);
  }
  if (!chSelecionada.Checked() && !Trim(edCD_MEDICO.Text()).empty()) {
    // Applies to the outer query only. The doses on the joined line belong to the row's own
    // prescription and so share its prescriber.
    filtro += " AND (FP.CD_MEDICO = CAST(:CD_MEDICO_FILTRO AS VARCHAR(50))) ";
    q.Parametros.push_back({"CD_MEDICO_FILTRO", CodigoNaColuna(Trim(edCD_MEDICO.Text()), kTamMedico)});  // null: nobody
  }
  const int ordem = cbOrdem.ItemIndex();
  // Gives one row for each scheduled dose. Catalogue tables are outer joined, so a dose with
  // neither product nor service found still appears, as OUTRO. Conditional doses get a null
  // DATA_PREV and HORA_PREV to print blank, while DATA and HORA keep their values for sorting.
  // CRONOGRAMA_LINEAR joins the day's doses as state and hour: one given at 08:00 and one waiting
  // at 14:00 read "[S]: 08:00   []: 14:00". FIRST 1 keeps the production subqueries to a single
  // value, and an order index outside 0 to 6 adds no ORDER BY.
  q.SQL = "SELECT COALESCE(FP.ID_PRESCRICAO_GRUPO, FP.ID_PRESCRICAO) AS ID_PRESCRICAO_GRUPO, " + InicioGrupo("DATE") +
          " AS DT_PRESCRICAO, " + InicioGrupo("TIME") +
          " AS HR_PRESCRICAO, "
          "CAST(COALESCE(P.DISC1, S.DE_SERVICO, 'OUTRO') AS VARCHAR(150)) AS DESCRICAO, "
          "CAST(COALESCE(P.DISC1, S.DE_SERVICO, 'OUTRO')||' '||COALESCE(LEFT(FC.OBSERVACAO, 95), '') AS VARCHAR(250)) AS "
          "DESCRICAO_OBSERVACAO, FC.DATA, FC.HORA, FC.QUAN_DOSE, FC.UNIDADE, FC.FLG_OK, FC.OBSERVACAO, FC.ID_PRESCRICAO, "
          "A.DE_APLICACAO, FP.CD_MEDICO, FC.DATA_OK, FC.HORA_OK, FC.CD_MEDICO_OK, FC.OBSERVACAO_OK, "
          "CAST(CASE WHEN FC.FLG_OK = 'S' THEN 'ADMINISTRADO' WHEN FC.FLG_OK = 'X' THEN 'SUSPENSO' ELSE 'AGUARDANDO' END "
          "AS VARCHAR(12)) AS STATUS, "
          "CASE WHEN FC.FLG_CONDICIONAL = 'S' THEN NULL ELSE FC.DATA END AS DATA_PREV, "
          "CASE WHEN FC.FLG_CONDICIONAL = 'S' THEN NULL ELSE FC.HORA END AS HORA_PREV, FP.NFICHA, S.CD_LABO, S.CD_RAIOX, "
          "P.UNID1, M.NOME AS MEDICO, M.TIPCODIGO AS MEDICO_CONSELHO, M.NUMEROCR AS MEDICO_CONSELHO_NUMERO, "
          "MO.NOME AS MEDICO_OK, MO.TIPCODIGO AS MEDICO_OK_CONSELHO, MO.NUMEROCR AS MEDICO_OK_CONSELHO_NUMERO, "
          "MS.NOME AS MEDICO_SUSP, MS.TIPCODIGO AS MEDICO_SUSP_CONSELHO, MS.NUMEROCR AS MEDICO_SUSP_CONSELHO_NUMERO, "
          "FC.DATA_SUSP, FC.HORA_SUSP, FC.CD_MEDICO_SUSP, FC.OBSERVACAO_SUSP, COALESCE(S.CD_PROCED, P.CD_PROCED) AS "
          "CD_PROCED, F.NMATRICULA, C.NOME AS PACIENTE, C.ESUS_APELIDO AS NOME_SOCIAL, S.CD_ESPEC, S.BPA_SERVICO, "
          "S.BPA_CLASS, R.COR_GRID, F.CD_LEITO, "
          "(SELECT FIRST 1 NPRODUCAO FROM PRODUCAO WHERE ID_CRONOGRAMA = FC.ID_CRONOGRAMA) AS NPRODUCAO, "
          "CAST('N' AS CHAR(1)) AS FLG_SEL, "
          "(SELECT CAST(LIST('['||TRIM(COALESCE(FLG_OK, ''))||']: '||LEFT(HORA, 5), '   ') AS VARCHAR(200)) FROM "
          "FICHAATENDIMENTO_CRONOGRAMA WHERE ID_PRESCRICAO = FC.ID_PRESCRICAO AND DATA = FC.DATA " +
          copia +
          ") AS CRONOGRAMA_LINEAR, "
          "(SELECT FIRST 1 PR.NOME FROM PRODUCAO PD INNER JOIN CADPROCED PR ON PR.CD_PROCED = PD.CD_PROCED WHERE "
          "PD.ID_CRONOGRAMA = FC.ID_CRONOGRAMA) AS DE_PROCED_FAT, F.DATA AS DATA_FA, F.HORA AS HORA_FA, FC.ID_CRONOGRAMA "
          "FROM FICHAATENDIMENTO_PRESCRICAO FP "
          "INNER JOIN FICHAATENDIMENTO_CRONOGRAMA FC ON FC.ID_PRESCRICAO = FP.ID_PRESCRICAO "
          "LEFT JOIN CADEST P ON P.CADPRO = FC.CADPRO LEFT JOIN CADSERVICO S ON S.CD_SERVICO = FC.CD_SERVICO "
          "LEFT JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = FP.CD_UNIDADE AND F.NFICHA = FP.NFICHA "
          "LEFT JOIN RISCO R ON R.CD_RISCO = F.CD_RISCO LEFT JOIN CADSOCIAL C ON C.NMATRICULA = F.NMATRICULA "
          "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = FP.CD_MEDICO LEFT JOIN CADMEDICO MO ON MO.CD_MEDICO = FC.CD_MEDICO_OK "
          "LEFT JOIN CADMEDICO MS ON MS.CD_MEDICO = FC.CD_MEDICO_SUSP "
          "LEFT JOIN APLICACAO_MEDICACAO A ON A.CD_APLICACAO = COALESCE(FC.CD_APLICACAO, P.CD_APLICACAO) "
          "WHERE FP.CD_UNIDADE= :CD_UNIDADE AND FP.NFICHA = :NFICHA " +
          filtro + (ordem >= 0 && ordem < 7 ? kOrdens[ordem] : "");
  // The sheet number is combined with the unit, taken from the current row of cdsUA, both here and
  // in the join to the sheet.
  q.Parametros.push_back({"CD_UNIDADE", dm().cdsUA.FieldByName("CD_UNIDADE").Value()});
  q.Parametros.push_back({"NFICHA", Variant(Nficha)});
  return q;
}

// Loads the rows and, outside layout mode, prints them and closes the list.
void TfrmPrescricao_Imprimir::btnImprimirClick() {
  const TConsultaPrescricaoImprimir q = Consulta();
  if (q.SQL.empty()) return;
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(q.SQL);
  // Values are set by name, so the order in which Consulta collected them does not matter.
  for (const auto& [nome, valor] : q.Parametros) d.cdsGet_Data.Params.ParamByName(nome).SetValue(valor);
  cdsLista.Close();
  d.cdsGet_Data.OpenSetDataTo(cdsLista);
  // The rows now live in cdsLista, so the shared dataset is released before the report runs.
  d.cdsGet_Data.Close();
  // Leaves before the empty test: the layout manager needs cdsLista open, even with no rows, and
  // no "nothing to print" message.
  if (modoLayout_) return;
  if (cdsLista.IsEmpty()) {
    cdsLista.Close();
    MensagemIcone("Nada a Imprimir", mtInformation);
    return;
  }
  // Goes back to the built-in template first, so a layout left in repLista by an earlier use does
  // not carry over. The key on the next line must stay equal to the one btnLayoutClick gives the
  // manager.
  repLista.CarregaTemplateOriginal();
  CarregaLayoutPadrao(repLista, "VEL_RPRESCRICAO");
  ImprimeRelatorio("rpt_prescricao_medica", repLista);
  cdsLista.Close();
}

void TfrmPrescricao_Imprimir::btnLayoutClick() {
  // Raised only around this call. It has to drop again afterwards, or the next print would load
  // its rows and stop there.
  modoLayout_ = true;
  btnImprimirClick();
  AbreGerenciadorLayout(*this, "VEL_RPRESCRICAO", "Prescrição Médica", repLista, repLista);
  modoLayout_ = false;
  // btnImprimirClick leaves the list open in layout mode, so closing it falls to this method.
  cdsLista.Close();
}

}  // namespace vel
