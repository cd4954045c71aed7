/*
 * Runs the screen for patients in observation: a filtered list, the sheet behind the current row,
 * and the steps that start an observation, record a discharge or undo either. Pesquisa fills
 * cdsLista; moving in it makes CarregaLinha load the sheet and its companions into the datasets of
 * dmVel(), and Edita opens them for typing. btnSalvarClick checks and posts, then passes sheet,
 * companions, alert and bed to one GravaDados call. Those datasets belong to dmVel(), not to the
 * form, so Fecha closes them and the destructor unhooks from them. With a nonzero Tag, saving or
 * cancelling ends the form with a modal result.
 */
#include "observation/f_observacao.h"

#include "data/u_classe_base.h"
#include "data/u_estados_tela.h"
#include "data/u_executa_sql.h"
#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_base.h"
#include "frame/u_dm.h"
#include "frame/u_dm_alerta_paciente.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_fichaacomp.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_leito.h"
#include "model/u_classe_tipoenca.h"
#include "observation/u_regras_observacao.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "frame/u_cores_ficha.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TfrmObservacao& frmObservacao() { return SessionInstance<TfrmObservacao>(); }

namespace {

// Rows refer to controls by text, so renaming a control without its row is not caught by the
// compiler. Bounds are left, top, width and height: btnIncluir starts at 5 and is 90 wide, ending
// at 95, and btnLancamentos starts at 98, which keeps a gap of 3. Each parent's row stands before
// those of its children.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmObservacao", .Bounds = {0, 0, 1180, 660}, .Caption = ".: Pacientes em Observação"},
    {.Name = "pnFerramentas", .Align = alTop, .Height = 40},
    {.Name = "btnIncluir", .Parent = "pnFerramentas", .Bounds = {5, 6, 90, 28}},
    {.Name = "btnLancamentos", .Parent = "pnFerramentas", .Bounds = {98, 6, 100, 28}},
    {.Name = "btnAlta", .Parent = "pnFerramentas", .Bounds = {201, 6, 80, 28}},
    {.Name = "btnEstornar", .Parent = "pnFerramentas", .Bounds = {284, 6, 90, 28}},
    {.Name = "btnPrescricao", .Parent = "pnFerramentas", .Bounds = {377, 6, 95, 28}},
    {.Name = "btnEvolucao", .Parent = "pnFerramentas", .Bounds = {475, 6, 90, 28}},
    {.Name = "btnImprimir", .Parent = "pnFerramentas", .Bounds = {568, 6, 100, 28}},
    {.Name = "btnLayout", .Parent = "pnFerramentas", .Bounds = {671, 6, 80, 28}, .Hint = "Layout"},
    {.Name = "btnOpcoes", .Parent = "pnFerramentas", .Bounds = {754, 6, 100, 28}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 42},
    {.Name = "lblRegistro", .Parent = "pnBotoes", .Bounds = {10, 12, 120, 17}},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {880, 7, 90, 28}, .ScreenMask = "Aguarde ..."},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {975, 7, 90, 28}},
    {.Name = "btnSair", .Parent = "pnBotoes", .Bounds = {1070, 7, 90, 28}},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "tsCadastro", .Parent = "pgcPrincipal"},
    {.Name = "tsVisualizar", .Parent = "pgcPrincipal"},
    {.Name = "pnFiltros", .Parent = "tsVisualizar", .Align = alTop, .Height = 64, .Tag = 3},
    {.Name = "edNFicha", .Parent = "pnFiltros", .Bounds = {8, 4, 80, 54}, .Tag = 3},
    {.Name = "edData1", .Parent = "pnFiltros", .Bounds = {96, 4, 100, 54}, .Tag = 3},
    {.Name = "edData2", .Parent = "pnFiltros", .Bounds = {200, 4, 100, 54}, .Tag = 3},
    {.Name = "edSetor", .Parent = "pnFiltros", .Bounds = {308, 4, 70, 54}, .Tag = 3},
    {.Name = "btnPesquisa_Setor", .Parent = "pnFiltros", .Bounds = {380, 30, 26, 26}},
    {.Name = "edPaciente", .Parent = "pnFiltros", .Bounds = {414, 4, 90, 54}, .Tag = 3},
    {.Name = "btnPesquisa_Paciente", .Parent = "pnFiltros", .Bounds = {506, 30, 26, 26}},
    {.Name = "edProfissional", .Parent = "pnFiltros", .Bounds = {540, 4, 100, 54}, .Tag = 3},
    {.Name = "btnPesquisa_Medico", .Parent = "pnFiltros", .Bounds = {642, 30, 26, 26}},
    {.Name = "chALTA", .Parent = "pnFiltros", .Bounds = {680, 32, 130, 22}},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {820, 28, 100, 28}, .ScreenMask = "Carregando..."},
    {.Name = "dbgLista", .Parent = "tsVisualizar", .Align = alClient},
    {.Name = "lblStatus", .Parent = "tsCadastro", .Bounds = {10, 6, 1100, 18}, .FontBold = true},
    {.Name = "lblPacienteLinha", .Parent = "tsCadastro", .Bounds = {10, 26, 1100, 18}},
    {.Name = "dbeCD_LEITO", .Parent = "tsCadastro", .Bounds = {10, 50, 90, 54}},
    {.Name = "btnBusca_Leito", .Parent = "tsCadastro", .Bounds = {102, 76, 26, 26}},
    {.Name = "dbeDE_LEITO", .Parent = "tsCadastro", .Bounds = {132, 50, 260, 54}, .Tag = 1},
    {.Name = "dbeDATA", .Parent = "tsCadastro", .Bounds = {400, 50, 140, 54}},
    {.Name = "dbeHORA", .Parent = "tsCadastro", .Bounds = {544, 50, 80, 54}},
    {.Name = "dblCD_ENCAM", .Parent = "tsCadastro", .Bounds = {632, 50, 300, 54}},
    {.Name = "dbmRECEITA", .Parent = "tsCadastro", .Bounds = {10, 110, 560, 110}},
    {.Name = "dbeALERTA", .Parent = "tsCadastro", .Bounds = {580, 110, 560, 110}},
    {.Name = "dbmDESCEXCLI", .Parent = "tsCadastro", .Bounds = {10, 226, 560, 100}},
    {.Name = "dbmCONDUTA", .Parent = "tsCadastro", .Bounds = {580, 226, 560, 100}},
    {.Name = "pnAcompanhantes", .Parent = "tsCadastro", .Bounds = {10, 332, 1130, 200}},
    {.Name = "dbgAcompanhantes", .Parent = "pnAcompanhantes", .Bounds = {0, 0, 700, 196}},
    {.Name = "dbeNM_ACOMPANHANTE", .Parent = "pnAcompanhantes", .Bounds = {710, 0, 410, 52}},
    {.Name = "dbeDS_PARENTESCO", .Parent = "pnAcompanhantes", .Bounds = {710, 54, 200, 52}},
    {.Name = "dbeFONE", .Parent = "pnAcompanhantes", .Bounds = {915, 54, 205, 52}},
    {.Name = "dbeCPF", .Parent = "pnAcompanhantes", .Bounds = {710, 108, 200, 52}},
    {.Name = "sbAcomp_Incluir", .Parent = "pnAcompanhantes", .Bounds = {710, 166, 150, 28}, .Tag = 55},
    {.Name = "sbAcomp_Excluir", .Parent = "pnAcompanhantes", .Bounds = {866, 166, 150, 28}, .Tag = 55},
};

// Field names have to match the columns delivered by the list query. PERMANENCIA is the exception:
// it is the calculated column that the constructor adds in cdsLista.BeforeOpen.
constexpr TColumnRow kColunas[] = {
    {.Field = "NFICHA", .Title = "Ficha", .Width = 60},
    {.Field = "DATA", .Title = "Entrada", .Width = 85},
    {.Field = "HORA", .Title = "Hora", .Width = 60},
    {.Field = "DT_ALTA", .Title = "Alta", .Width = 85},
    {.Field = "HR_ALTA", .Title = "Horário", .Width = 60},
    {.Field = "CD_LEITO", .Title = "Leito", .Width = 55},
    {.Field = "NOME", .Title = "Paciente", .Width = 240},
    {.Field = "NMATRICULA", .Title = "Matrícula", .Width = 75},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 170},
    {.Field = "QTD_ACOM", .Title = "Nº Acomp.", .Width = 70},
    {.Field = "PERMANENCIA", .Title = "Permanência", .Width = 110},
    {.Field = "DATANASCIMENTO", .Title = "Data Nascimento", .Width = 100},
    {.Field = "MUNICIPIO", .Title = "Município", .Width = 140},
};

// The same four fields are bound to the edits beside the grid. Grid and edits share dsFicAco, so
// the read-only grid shows the row being typed in the edits.
constexpr TColumnRow kColunasAcomp[] = {
    {.Field = "NM_ACOMPANHANTE", .Title = "Nome", .Width = 260},
    {.Field = "DS_PARENTESCO", .Title = "Parentesco", .Width = 130},
    {.Field = "FONE", .Title = "Telefone", .Width = 140},
    {.Field = "CPF", .Title = "CPF", .Width = 140},
};

// The names in this JSON are resolved at run time: "Lista" has to equal the name of ppLista_, and
// each "field" a column of its pipeline. Letter landscape is 279.4 mm wide; less two margins of
// 6.35 that leaves 266.7, so lines and centred titles are 266 wide and the last column ends at 230
// + 36 = 266. In "hh:nn" the minutes are "nn", since "mm" means the month.
constexpr const char* kListaTemplate = R"({"format": "velantrio-report", "version": 1, "name": "repLista",
  "title": "Relação de Pacientes em Observação",
  "page": {"paper": "Letter", "orientation": "landscape", "margins": 6.35},
  "font": {"family": "DejaVu Sans", "size": 8},
  "pipeline": "Lista",
  "bands": {
    "pageHeader": {"height": 22, "items": [
      {"type": "text", "pipeline": "CabUnidade", "field": "NOMEFANTASIA", "x": 0, "y": 0, "width": 266, "height": 6, "align": "center", "font": {"size": 12, "bold": true}},
      {"type": "text", "pipeline": "CabUnidade", "field": "CAB4", "x": 0, "y": 6, "width": 266, "height": 5, "align": "center"},
      {"type": "label", "text": "Relação de Pacientes em Observação", "x": 0, "y": 11, "width": 266, "height": 5, "align": "center", "font": {"size": 10, "bold": true}},
      {"type": "line", "x": 0, "y": 16.5, "width": 266, "pen": {"width": 0.3}},
      {"type": "label", "text": "Ficha", "x": 0, "y": 17, "width": 20, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Entrada", "x": 22, "y": 17, "width": 40, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Alta", "x": 64, "y": 17, "width": 40, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Leito", "x": 106, "y": 17, "width": 20, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Paciente", "x": 128, "y": 17, "width": 100, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Permanência", "x": 230, "y": 17, "width": 36, "height": 5, "font": {"bold": true}}]},
    "detail": {"height": 5, "items": [
      {"type": "text", "field": "NFICHA", "x": 0, "y": 0, "width": 20, "height": 5},
      {"type": "text", "field": "DATA", "format": "dd/mm/yyyy", "x": 22, "y": 0, "width": 20, "height": 5},
      {"type": "text", "field": "HORA", "format": "hh:nn", "x": 43, "y": 0, "width": 18, "height": 5},
      {"type": "text", "field": "DT_ALTA", "format": "dd/mm/yyyy", "x": 64, "y": 0, "width": 20, "height": 5},
      {"type": "text", "field": "HR_ALTA", "format": "hh:nn", "x": 85, "y": 0, "width": 18, "height": 5},
      {"type": "text", "field": "CD_LEITO", "x": 106, "y": 0, "width": 20, "height": 5},
      {"type": "text", "field": "NOME", "x": 128, "y": 0, "width": 100, "height": 5},
      {"type": "text", "field": "PERMANENCIA", "x": 230, "y": 0, "width": 36, "height": 5}]},
    "summary": {"height": 8, "items": [
      {"type": "line", "x": 0, "y": 1, "width": 266, "pen": {"width": 0.2}},
      {"type": "label", "text": "Lançamentos:", "x": 0, "y": 2, "width": 25, "height": 5, "font": {"bold": true}},
      {"type": "variable", "calc": "count", "x": 26, "y": 2, "width": 20, "height": 5}]},
    "pageFooter": {"height": 7, "items": [
      {"type": "line", "x": 0, "y": 0.5, "width": 266, "pen": {"width": 0.3}},
      {"type": "system", "var": "printDateTime", "text": "Emitido em ", "x": 0, "y": 2, "width": 90, "height": 4},
      {"type": "system", "var": "pageNofM", "x": 206, "y": 2, "width": 60, "height": 4, "align": "right"}]}
  }
})";

// Reopens a dataset with a new query. The order matters: it is closed before its text changes, and
// the text is set before the values because the parameter names looked up belong to it. Whatever
// the dataset held before is gone afterwards, so a caller must not use it on a sheet with typing
// still to keep.
void Abre(TClientDataSet& cds, const std::string& sql, std::initializer_list<std::pair<const char*, Variant>> p) {
  cds.Close();
  cds.SetCommandText(sql);
  for (auto& [n, v] : p) cds.Params.ParamByName(n).SetValue(v);
  cds.Open();
}

// Compares by text, so a number 12 and a string "12" count as equal. Two nulls are equal, while
// null against a value differs: null and "12" give true == false, hence false. Null and an empty
// string differ as well.
bool MesmoValor(const Variant& a, const Variant& b) {
  if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull();
  return a.AsString() == b.AsString();
}

}  // namespace

// Wires everything once and runs no query; the lists are filled from FormShow onwards.
TfrmObservacao::TfrmObservacao(TComponent* owner) : TForm(owner, "frmObservacao") {
  SetBorderStyle(bsSingle);
  ApplyLayout(*this, kLayout);
  // Lets the form see a key before the focused control does; the Insert shortcut in OnKeyDown
  // depends on it.
  SetKeyPreview(true);
  edNFicha.SetFieldLabel("Ficha");
  edData1.SetFieldLabel("Período (De)");
  edData2.SetFieldLabel("Até");
  edSetor.SetFieldLabel("Setor");
  edPaciente.SetFieldLabel("Paciente");
  edProfissional.SetFieldLabel("Profissional");
  // The "1" in the mask keeps the slashes in the text, so an untouched date is not an empty
  // string. That is why the dates are tested with DataVazia and DataPreenchida, while edNFicha is
  // simply trimmed and tested for empty.
  edData1.SetEditMask("!99/99/9999;1;_");
  edData2.SetEditMask("!99/99/9999;1;_");

  dsLista.SetDataSet(&cdsLista);
  // Keeps a click or keystroke in the list from putting cdsLista into edit; changes go through the
  // sheet datasets instead.
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  dbgLista.Tag = 88;
  AddColumns(dbgLista, kColunas);
  // The fields are created by hand because a calculated one can be added only while the dataset is
  // closed. Once any field is created this way, the query's own fields are no longer made
  // automatically, so AddFields supplies them first. PERMANENCIA holds up to 20 characters.
  cdsLista.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TClasse_Base::AddFieldsCalculated(ds, "PERMANENCIA", ftString, 20);
  };
  // Works out the length of stay from the entry pair and the discharge pair. For a patient still
  // in observation the discharge pair is passed on as null.
  cdsLista.OnCalcFields = [](TDataSet& ds) {
    ds.FieldByName("PERMANENCIA")
        .SetAsString(Permanencia(ds.FieldByName("DATA").Value(), ds.FieldByName("HORA").Value(),
                                 ds.FieldByName("DT_ALTA").Value(), ds.FieldByName("HR_ALTA").Value()));
  };
  // Moving to another row loads that row's sheet, so the buttons that act on dmVel().cdsFicAte
  // follow the list.
  cdsLista.AfterScroll = [this](TDataSet&) { CarregaLinha(); };
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn&, TCellAttribs& a) { PintaLinhaFicha(cdsLista, a); };
  dbgLista.OnTitleClick = [this](TColumn& c) {
    if (cdsLista.Active()) cdsLista.SetIndexFieldNames(c.FieldName);
  };
  // Changing the page is enough here, because AfterScroll has already loaded the sheet of the
  // clicked row.
  dbgLista.OnDblClick = [this](TComponent&) { pgcPrincipal.SetActivePage(&tsCadastro); };

  TdmVel& v = dmVel();
  // These two data sources point at datasets of dmVel(), which the form does not own; the
  // destructor undoes the link.
  dsFicAte.SetDataSet(&v.cdsFicAte);
  dsFicAco.SetDataSet(&v.cdsFicAco);
  dsLisEnc.SetDataSet(&cdsLisEnc);
  // dbeHORA shows HR_ALTA, the discharge time, not the sheet's own HORA. Its label is blank
  // because the label of dbeDATA, to its left, covers both date and time.
  for (auto [e, campo, rotulo] : {std::tuple<TDBEdit*, const char*, const char*>{&dbeCD_LEITO, "CD_LEITO", "Leito"},
                                  {&dbeDE_LEITO, "DE_LEITO", " "},
                                  {&dbeHORA, "HR_ALTA", " "}}) {
    e->SetDataSource(&dsFicAte);
    e->SetDataField(campo);
    e->SetFieldLabel(rotulo);
  }
  dbeHORA.SetEditMask("!99:99;1;_");
  dbeDATA.SetDataSource(&dsFicAte);
  dbeDATA.SetDataField("DT_ALTA");
  dbeDATA.SetFieldLabel("Data e Hora da Alta");
  dblCD_ENCAM.SetDataSource(&dsFicAte);
  dblCD_ENCAM.SetDataField("CD_ENCAM");
  // The list offers the rows of cdsLisEnc and shows DESCRICAO, while the sheet stores the CD_ENCAM
  // of the chosen row. The choices are loaded in FormShow, so the list is empty until then.
  dblCD_ENCAM.SetListSource(&dsLisEnc);
  dblCD_ENCAM.KeyField = "CD_ENCAM";
  dblCD_ENCAM.ListField = "DESCRICAO";
  dblCD_ENCAM.SetFieldLabel("Destino do Paciente");
  // All four are memos on the sheet, dbeALERTA included in spite of its prefix. The alert is
  // edited as a sheet field, but on saving its text is also handed to dmAlertaPaciente(), which
  // prepares a dataset of its own.
  for (auto [m, campo, rotulo] :
       {std::tuple<TDBMemo*, const char*, const char*>{&dbmRECEITA, "RECEITA", "Conduta na Observação"},
        {&dbmDESCEXCLI, "DESCEXCLI", "Avaliação (Descrição do Atendimento)"},
        {&dbmCONDUTA, "CONDUTA", "Plano (Conduta Médica)"},
        {&dbeALERTA, "ALERTA", "Alerta do Paciente"}}) {
    m->SetDataSource(&dsFicAte);
    m->SetDataField(campo);
    m->SetFieldLabel(rotulo);
  }
  dbgAcompanhantes.SetDataSource(&dsFicAco);
  dbgAcompanhantes.SetReadOnly(true);
  dbgAcompanhantes.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  dbgAcompanhantes.Tag = 88;
  AddColumns(dbgAcompanhantes, kColunasAcomp);
  for (auto [e, campo, rotulo] :
       {std::tuple<TDBEdit*, const char*, const char*>{&dbeNM_ACOMPANHANTE, "NM_ACOMPANHANTE", "Acompanhante"},
        {&dbeDS_PARENTESCO, "DS_PARENTESCO", "Parentesco"},
        {&dbeFONE, "FONE", "Telefone"},
        {&dbeCPF, "CPF", "CPF"}}) {
    e->SetDataSource(&dsFicAco);
    e->SetDataField(campo);
    e->SetFieldLabel(rotulo);
  }

  // The template draws on two pipelines: the rows of this list and the unit's heading, which comes
  // from dm(). Both are registered before the template that refers to them is set.
  repLista.AddPipeline(ppLista_);
  repLista.AddPipeline(dm().ppCabUni);
  repLista.SetTemplateOriginal(kListaTemplate);

  btnPesquisa.OnClick = [this](TComponent&) { btnPesquisaClick(); };
  btnIncluir.OnClick = [this](TComponent&) { btnIncluirClick(); };
  btnLancamentos.OnClick = [this](TComponent&) { btnLancamentosClick(); };
  btnAlta.OnClick = [this](TComponent&) { btnAltaClick(); };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  btnEstornar.OnClick = [this](TComponent&) { btnEstornarClick(); };
  btnSair.OnClick = [this](TComponent&) { Close(); };
  btnBusca_Leito.OnClick = [this](TComponent&) { BuscaLeito(); };
  // A sheet number searches on its own: period, patient and professional are cleared so that they
  // cannot exclude the sheet. Sector and the discharge box stay as they are. Leaving the field
  // empty changes nothing.
  edNFicha.OnExit = [this](TComponent&) {
    if (Trim(edNFicha.Text()).empty()) return;
    edData1.SetText({});
    edData2.SetText({});
    edPaciente.SetText({});
    edProfissional.SetText({});
    btnPesquisaClick();
  };
  // Completes a one-day period: leaving "10/03/2024" here with the second date blank copies it
  // there. A second date already filled in is not touched.
  edData1.OnExit = [this](TComponent&) {
    if (DataPreenchida(edData1.Text()) && DataVazia(edData2.Text())) edData2.SetText(edData1.Text());
  };
  // Companions can be added only while the sheet itself is in edit, because btnSalvarClick stores
  // both together. A companion still being typed is posted first, so that Append opens a new row
  // and keeps the previous one.
  sbAcomp_Incluir.OnClick = [this](TComponent&) {
    TClientDataSet& a = dmVel().cdsFicAco;
    if (!a.Active() || !EmEdicao(dmVel().cdsFicAte)) return;
    if (EmEdicao(a)) a.Post();
    a.Append();
    dbeNM_ACOMPANHANTE.SetFocus();
  };
  // A row still being inserted has nothing stored yet, so cancelling the insert is enough. A
  // posted row is deleted from the dataset, and the deletion reaches the database with the next
  // save.
  sbAcomp_Excluir.OnClick = [this](TComponent&) {
    TClientDataSet& a = dmVel().cdsFicAco;
    if (!a.Active() || !EmEdicao(dmVel().cdsFicAte)) return;
    if (a.State() == dsInsert) a.Cancel();
    else if (!a.IsEmpty()) a.Delete();
  };
  // The bed search doubles as the sector picker: of the chosen bed only CD_SETOR is used.
  // Cancelling, or a bed without a sector, leaves the filter unchanged.
  btnPesquisa_Setor.OnClick = [this](TComponent&) {
    TPedidoTela p{"", "frmPesq_Leito", 0};
    p.Com("vUnidade", Variant(UnidadeAtualSessao()));
    TResultadoTela r = AbreTela(std::move(p), "Pesquisa de Leitos");
    if (r.ModalResult == mrOk && !r.Valor("CD_SETOR").IsNull()) edSetor.SetText(r.Valor("CD_SETOR").AsString());
  };
  btnPesquisa_Paciente.OnClick = [this](TComponent&) {
    TPedidoTela p{"", "frmPesq_Paciente", 0};
    p.Com("OCULTA_BOTOES", Variant(true));
    TResultadoTela r = AbreTela(std::move(p), "Pesquisa de Pacientes");
    if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull()) edPaciente.SetText(r.Valor("NMATRICULA").AsString());
  };
  btnPesquisa_Medico.OnClick = [this](TComponent&) {
    TPedidoTela p{"", "frmPesq_Profissional", 0};
    p.Com("UNIDADE", Variant("A"));
    TResultadoTela r = AbreTela(std::move(p), "Pesquisa de Profissionais");
    if (r.ModalResult == mrOk && !r.Valor("CD_MEDICO").IsNull()) edProfissional.SetText(r.Valor("CD_MEDICO").AsString());
  };
  btnPrescricao.OnClick = [this](TComponent&) {
    if (!dmVel().cdsFicAte.Active() || dmVel().cdsFicAte.IsEmpty()) return Mensagem("Nenhum registro foi selecionado!", 2);
    TPedidoTela p{"", "frmPrescricao", 0};
    AbreTela(p.Com("NFICHA", cdsLista.FieldByName("NFICHA").Value()), "Prescrição");
  };
  btnEvolucao.OnClick = [this](TComponent&) {
    if (!dmVel().cdsFicAte.Active() || dmVel().cdsFicAte.IsEmpty()) return Mensagem("Nenhum registro foi selecionado!", 2);
    TPedidoTela p{"", "frmEvolucao_Ficha", 0};
    AbreTela(p.Com("NFICHA", cdsLista.FieldByName("NFICHA").Value()), "Evolução");
    // Searches again without messages, so that list and sheet show what the other screen may have
    // saved. The same is done after "Acompanhantes".
    Pesquisa(false);
  };
  btnImprimir.SetMenuOnClick(true);
  btnImprimir.AddItem("FA Preenchida", [this](TComponent&) {
    if (!TemLinha()) return Mensagem("Primeiro localize a ficha de atendimento!", 2);
    if (TextoCampo(cdsLista, "FLG_CONSULTORIO") != "S")
      return Mensagem("Essa ficha de atendimento só pode ser impressa pela tela de Consultório!", 2);
    TPedidoTela p{"", "dmiFAPreenchida", 0};
    p.Com("Ficha", cdsLista.FieldByName("NFICHA").Value()).Com("DiretoImpressora", Variant(true));
    AbreTela(p, "FA Preenchida");
  });
  btnImprimir.AddItem("Listagem", [this](TComponent&) { Listagem(); });
  btnLayout.OnClick = [this](TComponent&) {
    // The key "LISTA_ATEOBSERV" is the one Listagem passes to CarregaLayoutPadrao. The two have to
    // stay equal, or a layout saved here would not be found when printing.
    AbreGerenciadorLayout(*this, "LISTA_ATEOBSERV", "Relação de Pacientes em Observação", repLista, repLista);
  };
  btnOpcoes.SetMenuOnClick(true);
  btnOpcoes.AddItem("Acompanhantes", [this](TComponent&) {
    if (!TemLinha()) return;
    TPedidoTela p{"", "frmAcompanhantes", 1};
    p.Com("CD_UNIDADE", Variant(UnidadeAtualSessao())).Com("NFICHA", cdsLista.FieldByName("NFICHA").Value());
    AbreTela(p, "Acompanhantes");
    Pesquisa(false);
  });
  btnOpcoes.AddItem("Alterar Situação do Leito", [](TComponent&) {
    AbreTela({"", "frmAlterar_Situacao_Leito", 0}, "Alterar Situação do Leito");
  });
  btnOpcoes.AddItem("Receita", [this](TComponent&) {
    if (!TemLinha()) return Mensagem("Selecione primeiramente uma ficha de atendimento!", 2);
    TPedidoTela p{"", "frmReceita", 0};
    p.Com("NFICHA", cdsLista.FieldByName("NFICHA").Value()).Com("DATA", cdsLista.FieldByName("DATA").Value());
    AbreTela(p.Com("OBSERVACAO", Variant(true)), "Receita");
  });
  btnOpcoes.AddItem("Guia/Solicitação (SADT)", [this](TComponent&) {
    if (!TemLinha()) return Mensagem("Selecione primeiramente uma ficha de atendimento!", 2);
    TPedidoTela p{"", "frmSolicitacoes", 2};
    // Each field name also serves as the parameter name, so the receiving screen gets the row's
    // values under the list's own column names. The sheet number goes a second time under
    // "edNFICHA".
    for (const char* c : {"DATA", "NMATRICULA", "CD_MEDICO", "CD_UNIDADE", "NFICHA"})
      p.Com(c, cdsLista.FieldByName(c).Value());
    AbreTela(p.Com("edNFICHA", cdsLista.FieldByName("NFICHA").Value()), "Guia/SADT");
  });
  btnOpcoes.AddItem("Anexos", [](TComponent&) {
    TClientDataSet& f = dmVel().cdsFicAte;
    if (!f.Active() || f.IsEmpty()) return Mensagem("Primeiro selecione um paciente em observação!", 2);
    TPedidoTela p{"", "frmAnexos_Paciente", 1};
    AbreTela(p.Com("edPaciente", f.FieldByName("NMATRICULA").Value()), "Anexos do Paciente");
  });
  // Insert adds a companion while the sheet is in edit. Setting Key to 0 consumes the keystroke,
  // so the focused control does not act on it too; outside an edit the key passes through
  // untouched.
  OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Insert && EmEdicao(dmVel().cdsFicAte)) {
      Key = 0;
      sbAcomp_Incluir.Click();
    }
  };
  OnShow = [this](TForm&) { FormShow(); };
  // Runs however the form is closed: Fecha drops unsaved typing and closes the sheet datasets,
  // then caFree has the form object released.
  OnClose = [this](TForm&, TCloseAction& a) {
    Fecha();
    cdsLisEnc.Close();
    a = caFree;
  };
}

// The datasets of dmVel() outlive the form, so they are detached before the data sources are
// destroyed; otherwise they would keep links to objects that are gone.
TfrmObservacao::~TfrmObservacao() {
  dsFicAte.SetDataSet(nullptr);
  dsFicAco.SetDataSet(nullptr);
}

bool TfrmObservacao::TemLinha() const { return cdsLista.Active() && !cdsLista.IsEmpty(); }

// A caller steers the screen by filling edNFicha and Tag before showing it. With a number, the
// sheet is searched first: Tag 9 then opens it for editing and Tag 7 starts a discharge, while for
// other values a sheet found is edited and one not found is put into observation. Without a
// number, Tag 5 goes straight to the sheet search, and otherwise the list waits for the user.
void TfrmObservacao::FormShow() {
  Tdm& d = dm();
  if (!d.VerificaPermissaoBotao("Ate_Observacao", UsuarioAtualSessao(), "INC")) btnIncluir.SetVisible(false);
  lblRegistro.SetVisible(false);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  ModoConsulta(*this);
  // cdsGet_Data is a working dataset shared through dm(). It is closed before use in case it was
  // left open, and again once the rows have been passed on; Pesquisa borrows it in the same way.
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TTipoenca.Get_SQL(0));
  d.cdsGet_Data.OpenSetDataTo(cdsLisEnc);
  d.cdsGet_Data.Close();
  const TDateTime hoje = vel::Date();
  // The default period is yesterday and today: one day is 1 in a TDateTime, so on 10/03 the dates
  // read 09/03 and 10/03.
  edData1.SetText(DateToStr(hoje - 1));
  edData2.SetText(DateToStr(hoje));
  // Set after ModoConsulta, which takes the whole form, so that this state is the one that stays.
  // btnSalvarClick and btnCancelarClick repeat this line and the one for btnAlta for the same
  // reason.
  chALTA.SetEnabled(true);
  // Works the other way round from the "INC" permission above: holding this one takes a right
  // away. The result is kept because btnSalvarClick checks it again, as a discharge can also be
  // typed straight into the sheet.
  bloqueiaAlta_ = d.VerificaPermissaoBotao("Vel_Bloquear_Alta_Observacao", UsuarioAtualSessao(), "BLQ");
  btnAlta.SetEnabled(!bloqueiaAlta_);
  if (!Trim(edNFicha.Text()).empty()) {
    Pesquisa();
    if (Tag == 9) btnLancamentosClick();
    else if (Tag == 7) btnAltaClick();
    else if (TemLinha()) btnLancamentosClick();
    else {
      // The number matched no row of the list, so Insere loads the sheet by its number and marks
      // it for observation.
      NFicha = Trim(edNFicha.Text());
      Insere();
    }
  } else if (Tag == 5) {
    btnIncluirClick();
  }
}

// Returns false only when the filter is refused. A search that finds nothing still returns true,
// so a caller that needs a row has to ask TemLinha as well. With mensagens false a refused filter
// leaves the list as it was and says nothing.
bool TfrmObservacao::Pesquisa(bool mensagens) {
  TFiltroObservacao f{.Unidade = UnidadeAtualSessao(),
                      .Ficha = edNFicha.Text(),
                      .Data1 = edData1.Text(),
                      .Data2 = edData2.Text(),
                      .Setor = edSetor.Text(),
                      .Paciente = edPaciente.Text(),
                      .Profissional = edProfissional.Text(),
                      .Altas = chALTA.Checked()};
  TConsultaObservacao q = MontaListaObservacao(f);
  if (q.Resultado != TConsultaObservacao::Pronta) {
    if (!mensagens) return false;
    if (q.Resultado == TConsultaObservacao::PeriodoVazio) Mensagem("Informe o período para pesquisa!", 2);
    else if (q.Resultado == TConsultaObservacao::DataInvalida) Mensagem("Data inválida!", 1);
    else Mensagem("Conteúdo inválido para pesquisa!", 2);
    edData1.SetFocus();
    return false;
  }
  // The position is read before the list is closed and put back after it is refilled, so a refresh
  // keeps the user near the same row.
  const int pos = GuardaPosicao(cdsLista);
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(q.SQL);
  // Binds exactly the parameters that MontaListaObservacao returned with the text. Filters left
  // blank need no handling here, since text and parameters come from the same builder.
  for (const auto& [nome, valor] : q.Parametros) d.cdsGet_Data.Params.ParamByName(nome).SetValue(valor);
  cdsLista.Close();
  d.cdsGet_Data.OpenSetDataTo(cdsLista);
  d.cdsGet_Data.Close();
  RestauraPosicao(cdsLista, pos);
  lblRegistro.SetVisible(!cdsLista.IsEmpty());
  // Called directly because the cursor may end on the row it was on before, and the sheet has to
  // be read again even then.
  CarregaLinha();
  return true;
}

void TfrmObservacao::btnPesquisaClick() { Pesquisa(); }

// Loads one sheet and its companions by unit and number together, so a number from another unit
// yields an empty sheet. It replaces what the datasets held, which is why CarregaLinha first
// checks that nothing is being edited.
void TfrmObservacao::CarregaFicha(const Variant& Numero) {
  TdmVel& v = dmVel();
  Abre(v.cdsFicAte, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", Variant(UnidadeAtualSessao())}, {"NFICHA", Numero}});
  Abre(v.cdsFicAco, TFichaacomp.Get_SQL(3), {{"CD_UNIDADE", Variant(UnidadeAtualSessao())}, {"NFICHA", Numero}});
  // These three values record the sheet as loaded, and btnSalvarClick compares against them. For a
  // sheet without discharge altaCarregada_ is null, so a date of 10/03 entered later differs and
  // counts as a new discharge. Anything that fills fields in advance, as btnAltaClick does, must
  // do so after this point. An empty result leaves all three null.
  leitoCarregado_ = v.cdsFicAte.IsEmpty() ? Variant() : v.cdsFicAte.FieldByName("CD_LEITO").Value();
  altaCarregada_ = v.cdsFicAte.IsEmpty() ? Variant() : v.cdsFicAte.FieldByName("DT_ALTA").Value();
  horaAltaCarregada_ = v.cdsFicAte.IsEmpty() ? Variant() : v.cdsFicAte.FieldByName("HR_ALTA").Value();
  TClientDataSet& f = v.cdsFicAte;
  lblStatus.SetCaption(f.IsEmpty()
                           ? std::string()
                           : "Ficha: " + TextoCampo(f, "NFICHA") + "   Data: " + TextoCampo(f, "DATA") +
                                 "   Hora: " + TextoCampo(f, "HORA") + "   Tipo de Ficha: " + TextoCampo(f, "TIPOFICHA"));
  lblPacienteLinha.SetCaption(f.IsEmpty() ? std::string()
                                          : "Paciente: " + TextoCampo(f, "PACIENTE") + "   Idade: " +
                                                TextoCampo(f, "IDADE") + "   Profissional: " + TextoCampo(f, "MEDICO") +
                                                "   Especialidade: " + TextoCampo(f, "ESPECIFICACAO"));
}

void TfrmObservacao::CarregaLinha() {
  if (!TemLinha()) return;
  ContadorRegistros(cdsLista, lblRegistro);
  // Reloading now would close the datasets and lose what the user is typing. The record counter
  // above is still updated.
  if (EmEdicao(dmVel().cdsFicAte)) return;
  CarregaFicha(cdsLista.FieldByName("NFICHA").Value());
}

// The sheet search offers the working unit's sheets: the chosen number is loaded there.
void TfrmObservacao::btnIncluirClick() {
  // Here the user picks the sheet; with any other Tag the number is the one the caller left in
  // edNFicha. Cancelling the search leaves NFicha and the loaded sheet unchanged.
  if (Tag == 0 || Tag == 5) {
    TPedidoTela p{"", "frmPesq_FichaAtendimento", 2};
    p.Com("vUnidade", Variant(UnidadeAtualSessao()));
    TResultadoTela r = AbreTela(std::move(p), "Pesquisa de Fichas de Atendimento");
    if (r.ModalResult != mrOk || r.Valor("NFICHA").IsNull()) return;
    NFicha = r.Valor("NFICHA").AsString();
  } else {
    NFicha = Trim(edNFicha.Text());
  }
  Insere();
}

// Prepares a sheet for observation without storing anything: the flag and the cleared discharge
// exist only in the open edit until btnSalvarClick writes them. A blank number is ignored.
void TfrmObservacao::Insere() {
  if (Trim(NFicha).empty()) return;
  try {
    int64_t n = 0;
    // Text such as "12a" is not a number and raises here, and so does a sheet that is not found
    // below. Both end in the same message, so the handler at the bottom is the single exit for
    // failures.
    if (!TryStrToInt64(Trim(NFicha), n)) throw EConvertError("ficha");
    CarregaFicha(Variant(n));
    TClientDataSet& f = dmVel().cdsFicAte;
    if (f.IsEmpty()) throw Exception("Ficha não encontrada");
    f.Edit();
    f.FieldByName("FLG_OBSERVACAO").SetAsString("S");
    f.FieldByName("DT_ALTA").Clear();
    f.FieldByName("HR_ALTA").Clear();
    Edita();
  } catch (const EAbort&) {
    // EAbort means "stop without a message", so it is passed on, and its handler stands ahead of
    // the general one that would show an error.
    throw;
  } catch (const std::exception&) {
    Mensagem("Impossível alterar registro!", 0);
  }
}

// Switches the screen to editing. It does not put the dataset into edit itself: the callers do
// that first, since btnSalvarClick returns at once when the sheet is not in edit.
void TfrmObservacao::Edita() {
  ModoEdicao(*this);
  btnAlta.SetEnabled(false);
  lblRegistro.SetVisible(false);
  // The two texts of the consultation can be typed only on sheets whose FLG_CONSULTORIO is "S"; on
  // others they are shown for reading. This follows ModoEdicao so that it has the last word on
  // these controls.
  const bool consultorio = TextoCampo(dmVel().cdsFicAte, "FLG_CONSULTORIO") == "S";
  dbmDESCEXCLI.SetReadOnly(!consultorio);
  dbmCONDUTA.SetReadOnly(!consultorio);
  dbeDE_LEITO.SetReadOnly(true);
  pgcPrincipal.SetActivePage(&tsCadastro);
  dbeCD_LEITO.SetFocus();
}

void TfrmObservacao::btnLancamentosClick() {
  TClientDataSet& f = dmVel().cdsFicAte;
  if (!f.Active() || f.IsEmpty()) return Mensagem("Nenhum registro foi selecionado!", 2);
  f.Edit();
  Edita();
}

// Fills in the discharge with the current moment and leaves the sheet open, so the user can
// correct it or add the destination before saving. A row that already has DT_ALTA is refused,
// which protects the first discharge from being overwritten.
void TfrmObservacao::btnAltaClick() {
  if (!TemLinha()) return Mensagem("Primeiro localize a ficha de atendimento!", 2);
  if (!cdsLista.FieldByName("DT_ALTA").IsNull()) return Mensagem("Já foi lançada a alta anteriormente!", 2);
  try {
    // Reads the sheet afresh, so the values kept for comparison are those from before the
    // discharge is filled in below.
    CarregaFicha(cdsLista.FieldByName("NFICHA").Value());
    TClientDataSet& f = dmVel().cdsFicAte;
    f.Edit();
    // The clock is read once for both fields. Two readings around midnight could join the date of
    // 10/03 with the time 00:00 of 11/03, putting the discharge almost a day too early.
    const TDateTime agora = vel::Now();
    f.FieldByName("DT_ALTA").SetAsDateTime(DateOf(agora));
    f.FieldByName("HR_ALTA").SetAsDateTime(TimeOf(agora));
    Edita();
    // Comes after Edita, whose ModoEdicao call would otherwise decide the state of this button.
    btnLancamentos.SetEnabled(false);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    Mensagem(std::string("Impossível alterar registro!\r\r") + e.what(), 1);
    // Returns the screen to consultation and drops the half-prepared discharge.
    btnCancelarClick();
  }
}

// Works in a fixed order: checks, post, write, then back to consultation. salvou_ is cleared first
// and set only past the last failure exit, so every early return leaves it false.
void TfrmObservacao::btnSalvarClick() {
  salvou_ = false;
  TdmVel& v = dmVel();
  TClientDataSet& f = v.cdsFicAte;
  if (!f.Active() || !EmEdicao(f)) return;
  if (Trim(dbeCD_LEITO.Text()).empty()) {
    Mensagem("Informe o leito do paciente em observação!", 0);
    dbeCD_LEITO.SetFocus();
    return;
  }
  // Copied before the post, as these values are used for the checks and again to choose the bed's
  // next situation.
  const Variant alta = f.FieldByName("DT_ALTA").Value(), horaAlta = f.FieldByName("HR_ALTA").Value();
  const Variant data = f.FieldByName("DATA").Value(), hora = f.FieldByName("HORA").Value();
  // Days are compared first, and the times only when the days are equal. For a sheet of 10/03 at
  // 22:00, a discharge on 11/03 at 01:00 passes although 01:00 is the smaller time, while 10/03 at
  // 21:00 is refused. An equal time passes, and a missing time skips the second check.
  if (!alta.IsNull() && !data.IsNull()) {
    if (DateOf(alta.AsDateTime()) < DateOf(data.AsDateTime())) {
      Mensagem("A Data da Alta não pode ser menor que a Data da Ficha de Atendimento!", 0);
      dbeDATA.SetFocus();
      return;
    }
    if (DateOf(alta.AsDateTime()) == DateOf(data.AsDateTime()) && !horaAlta.IsNull() && !hora.IsNull() &&
        TimeOf(horaAlta.AsDateTime()) < TimeOf(hora.AsDateTime())) {
      Mensagem("A Hora da Alta não pode ser menor que a Hora da Ficha de Atendimento!", 0);
      dbeDATA.SetFocus();
      return;
    }
  }
  // A user who holds the discharge block gives no new discharge, whatever the button.
  if (bloqueiaAlta_ && (!MesmoValor(alta, altaCarregada_) || !MesmoValor(horaAlta, horaAltaCarregada_))) {
    Mensagem("Você não tem permissão para lançar a alta do paciente em observação!", 0);
    dbeDATA.SetFocus();
    return;
  }
  const Variant leito = f.FieldByName("CD_LEITO").Value();
  Tdm& d = dm();
  // Only a bed that differs from the loaded one is checked, and only if the unit asks for it.
  // After an earlier save the patient's own bed may carry the occupied situation, so checking it
  // again would block every later change to the sheet.
  if (!MesmoValor(leito, leitoCarregado_) && TextoCampo(d.cdsUA, "FLG_BLOQUEIA_LEITO_INTER") == "S") {
    std::string situacao;
    if (!LeitoAdmiteInternacao(leito, situacao)) {
      Mensagem("Este leito não está em situação que permite Internação no momento!\r\rSituação Atual: " + situacao, 2);
      return;
    }
  }
  // Post keeps the rows in the client datasets; nothing reaches the database before GravaDados. An
  // EAbort at this point ends the save quietly.
  try {
    f.Post();
    if (EmEdicao(v.cdsFicAco)) v.cdsFicAco.Post();
  } catch (const EAbort&) {
    return;
  }
  std::vector<TClientDataSet*> gravar = {&f, &v.cdsFicAco};
  // The patient's alert is kept with the sheet, in the same transaction.
  if (TClientDataSet* a = dmAlertaPaciente().Prepara(f.FieldByName("NMATRICULA").Value(), f.FieldByName("ALERTA").Value()))
    gravar.push_back(a);
  // The list starts with two datasets, so a size above 2 means an alert was added. If nothing
  // changed, the write is skipped and the sheet still counts as saved.
  if (f.ChangeCount() > 0 || v.cdsFicAco.ChangeCount() > 0 || gravar.size() > 2) {
    // The unit's settings name the bed's next situation: without a discharge date
    // CD_LEITO_SITU_APOS_INTER is read, with one CD_LEITO_SITU_APOS_ALTA. An empty setting leaves
    // the bed as it is.
    const std::string apos = TextoCampo(d.cdsUA, alta.IsNull() ? "CD_LEITO_SITU_APOS_INTER" : "CD_LEITO_SITU_APOS_ALTA");
    if (!apos.empty() && !leito.IsNull()) {
      Abre(v.cdsLei, TLeito.Get_SQL(2), {{"CD_LEITO", leito}});
      if (!v.cdsLei.IsEmpty()) {
        v.cdsLei.Edit();
        v.cdsLei.FieldByName("CD_LEITO_SITUACAO").SetAsString(apos);
        v.cdsLei.Post();
        // The bed joins the same write as the sheet, so both are handed over together.
        gravar.push_back(&v.cdsLei);
      }
    }
    // A failure can arrive as a count or as an exception; the handler turns the exception into 1,
    // so one test below covers both.
    int erros = 0;
    try {
      erros = GravaDados(gravar);
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      Mensagem(e.what(), 1);
      erros = 1;
    }
    // Closed on success and on failure alike, since the bed is loaded only for this write.
    v.cdsLei.Close();
    if (erros > 0) {
      // The sheet goes back to edit with what was typed.
      if (!EmEdicao(f)) f.Edit();
      return;
    }
  }
  salvou_ = true;
  // Taken now because the search below reloads the sheet dataset, and the number is still needed
  // for Locate afterwards.
  const Variant nficha = f.FieldByName("NFICHA").Value();
  ModoConsulta(*this);
  chALTA.SetEnabled(true);
  btnAlta.SetEnabled(!bloqueiaAlta_);
  // With no list to return to, as when a sheet was added through the search, the number goes into
  // the filter so that the next search asks for this sheet.
  if (!TemLinha()) edNFicha.SetText(nficha.AsString());
  Mensagem("Registro salvo com sucesso!", 2);
  // Another screen opened this one, so the result goes back to it and the list needs no refresh.
  if (Tag != 0) {
    SetModalResult(mrOk);
    return;
  }
  // Pesquisa returns true for an empty list too, hence the second test. Locate then puts the
  // cursor on the saved sheet, wherever the new list has it.
  if (Pesquisa(false) && TemLinha()) cdsLista.Locate("NFICHA", nficha);
}

void TfrmObservacao::btnCancelarClick() {
  if (Tag != 0) {
    Fecha();
    SetModalResult(mrCancel);
    return;
  }
  // Drops the typing and closes the sheet, so CarregaLinha at the end reads the current row again
  // with its stored values.
  Fecha();
  pgcPrincipal.SetActivePage(&tsCadastro);
  ModoConsulta(*this);
  chALTA.SetEnabled(true);
  btnAlta.SetEnabled(!bloqueiaAlta_);
  lblRegistro.SetVisible(TemLinha());
  CarregaLinha();
}

// Can run twice in a row, as when a cancel is followed by OnClose: the Active tests skip datasets
// that are already closed. Pending edits are cancelled, companions before the sheet they belong
// to.
void TfrmObservacao::Fecha() {
  TdmVel& v = dmVel();
  if (v.cdsFicAco.Active() && EmEdicao(v.cdsFicAco)) v.cdsFicAco.Cancel();
  if (v.cdsFicAte.Active() && EmEdicao(v.cdsFicAte)) v.cdsFicAte.Cancel();
  v.cdsFicAte.Close();
  v.cdsFicAco.Close();
}

// Out of observation: no flag, bed or discharge; the bed keeps its situation. The
// patient's alert is written only once the reversal is saved.
void TfrmObservacao::btnEstornarClick() {
  // Works on the loaded sheet in a single pass of edit, clear, post and write, without opening the
  // screen for typing. Nothing is touched until the user answers yes.
  TdmVel& v = dmVel();
  TClientDataSet& f = v.cdsFicAte;
  if (!f.Active() || f.IsEmpty()) return Mensagem("Nenhum registro foi selecionado!", 2);
  if (MensagemConfirmacao("Deseja estornar esta observação?", mtConfirmation, mbYesNo) != mrYes) return;
  int erros = 0;
  try {
    f.Edit();
    // Clears to null rather than to another value, so the sheet again looks like one that had no
    // observation.
    for (const char* c : {"FLG_OBSERVACAO", "CD_LEITO", "DT_ALTA", "HR_ALTA"}) f.FieldByName(c).Clear();
    f.Post();
    std::vector<TClientDataSet*> gravar = {&f, &v.cdsFicAco};
    if (TClientDataSet* a = dmAlertaPaciente().Prepara(f.FieldByName("NMATRICULA").Value(), f.FieldByName("ALERTA").Value()))
      gravar.push_back(a);
    erros = GravaDados(gravar);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    erros = 1;
  }
  if (erros > 0) {
    if (EmEdicao(f)) f.Cancel();
    Mensagem("Impossível estornar lançamento!", 0);
    return;
  }
  Pesquisa(false);
}

void TfrmObservacao::BuscaLeito() {
  TClientDataSet& f = dmVel().cdsFicAte;
  TPedidoTela p{"", "frmPesq_Leito", 0};
  // The sector typed in the list's filter goes along as vSetor, trimmed; with no sector typed it
  // is an empty string.
  p.Com("vUnidade", Variant(UnidadeAtualSessao())).Com("vSetor", Variant(Trim(edSetor.Text())));
  TResultadoTela r = AbreTela(std::move(p), "Pesquisa de Leitos");
  // The edit state is tested after the search closes, because a field can be written only while
  // its dataset is in edit. Otherwise the chosen bed is dropped.
  if (r.ModalResult != mrOk || r.Valor("CD_LEITO").IsNull() || !EmEdicao(f)) return;
  f.FieldByName("CD_LEITO").SetValue(r.Valor("CD_LEITO"));
  btnSalvar.SetFocus();
}

void TfrmObservacao::Listagem() {
  if (!TemLinha()) return Mensagem("Não há nada para imprimir!", 0);
  try {
    // The list's own pipeline "Lista": its length of stay is a column computed here.
    TClasse_Base::AddFields_DBPipeline(ppLista_);
    // A layout saved as default under this key comes first; without one, the template built into
    // this form is loaded.
    if (!CarregaLayoutPadrao(repLista, "LISTA_ATEOBSERV")) repLista.CarregaTemplateOriginal();
    ImprimeRelatorio("observacoes", repLista);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Mensagem("Não há nada para imprimir!", 0);
  }
}

}  // namespace vel
