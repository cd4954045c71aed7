/*
 * Lists the beds of the working unit and lets the user give one a new situation, with a reason
 * when that situation demands it. A search fills cdsLista; moving through it loads the full row of
 * the current bed into the data module's cdsLei, which the second page shows. Editing happens on
 * cdsLei, while the new codes are typed into plain edits and reach the record only when saved. The
 * leave handlers of those edits look up the descriptions, and saving relies on them having run.
 * After a save the search is repeated so that the list shows the new situation.
 */
#include "observation/f_alterar_situacao_leito.h"

#include "data/u_classe_base.h"
#include "data/u_estados_tela.h"
#include "data/u_faixa_inteiro.h"
#include "data/u_faixa_texto.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_sessao_atual.h"
#include "platform/text/encoding.h"
#include "frame/f_pesquisa_base.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_leito.h"
#include "model/u_classe_leito_situacao.h"
#include "model/u_classe_leito_situacao_motivo.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TfrmAlterar_Situacao_Leito& frmAlterar_Situacao_Leito() { return SessionInstance<TfrmAlterar_Situacao_Leito>(); }

namespace {

// Rows refer to controls by name, so a name here must match the member's, and a parent is listed
// before its children. The four reason controls start hidden and are shown by MostraMotivo.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmAlterar_Situacao_Leito", .Bounds = {0, 0, 760, 520}, .Caption = ".: Alterar Situação do Leito"},
    {.Name = "pnFerramentas", .Align = alTop, .Height = 40},
    {.Name = "btnAlterar", .Parent = "pnFerramentas", .Bounds = {5, 6, 90, 28}},
    {.Name = "btnImprimir", .Parent = "pnFerramentas", .Bounds = {98, 6, 90, 28}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 42},
    {.Name = "lblRegistro", .Parent = "pnBotoes", .Bounds = {10, 12, 120, 17}},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {460, 7, 90, 28}, .ScreenMask = "Aguarde ..."},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {555, 7, 90, 28}},
    {.Name = "btnSair", .Parent = "pnBotoes", .Bounds = {650, 7, 90, 28}},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "tsVisualizar", .Parent = "pgcPrincipal"},
    {.Name = "tsCadastro", .Parent = "pgcPrincipal"},
    {.Name = "pnFiltros", .Parent = "tsVisualizar", .Align = alTop, .Height = 62, .Tag = 3},
    {.Name = "edCD_LEITO", .Parent = "pnFiltros", .Bounds = {8, 4, 90, 54}, .Tag = 3},
    {.Name = "btnPesquisa_Leito", .Parent = "pnFiltros", .Bounds = {100, 30, 26, 26}, .Tag = 88},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {134, 4, 360, 54}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {502, 28, 100, 28}, .ScreenMask = "Carregando..."},
    {.Name = "dbgLista", .Parent = "tsVisualizar", .Align = alClient},
    {.Name = "lblDados", .Parent = "tsCadastro", .Bounds = {10, 8, 400, 20}, .FontBold = true},
    {.Name = "dbeDE_LEITO", .Parent = "tsCadastro", .Bounds = {10, 30, 340, 54}, .Tag = 1},
    {.Name = "dbeDE_QUARTO", .Parent = "tsCadastro", .Bounds = {360, 30, 360, 54}, .Tag = 1},
    {.Name = "dbeDE_SETOR", .Parent = "tsCadastro", .Bounds = {10, 86, 340, 54}, .Tag = 1},
    {.Name = "dbeDE_CATEGORIA", .Parent = "tsCadastro", .Bounds = {360, 86, 360, 54}, .Tag = 1},
    {.Name = "dbeDE_LEITO_SITUACAO", .Parent = "tsCadastro", .Bounds = {10, 142, 340, 54}, .Tag = 1},
    {.Name = "dbeDE_SITUACAO_MOTIVO", .Parent = "tsCadastro", .Bounds = {360, 142, 360, 54}, .Tag = 1},
    {.Name = "lblNovaSituacao", .Parent = "tsCadastro", .Bounds = {10, 204, 300, 20}, .FontBold = true},
    {.Name = "edCD_SITUACAO", .Parent = "tsCadastro", .Bounds = {10, 226, 90, 54}},
    {.Name = "btnBusca_Situacao", .Parent = "tsCadastro", .Bounds = {102, 252, 26, 26}},
    {.Name = "edDE_SITUACAO", .Parent = "tsCadastro", .Bounds = {132, 226, 300, 54}, .Tag = 1},
    {.Name = "lblMotivo", .Parent = "tsCadastro", .Bounds = {10, 284, 100, 17}, .Visible = false},
    {.Name = "edCD_MOTIVO", .Parent = "tsCadastro", .Bounds = {10, 302, 90, 30}, .Visible = false},
    {.Name = "btnBusca_Motivo", .Parent = "tsCadastro", .Bounds = {102, 304, 26, 26}, .Visible = false},
    {.Name = "edDE_MOTIVO", .Parent = "tsCadastro", .Bounds = {132, 302, 300, 30}, .Tag = 1, .Visible = false},
};

// The fields must exist in both list queries of TLeito (variants 5 and 6). A title click also uses
// the field name as the sort key.
constexpr TColumnRow kColunas[] = {
    {.Field = "CD_LEITO", .Title = "Código", .Width = 70},
    {.Field = "DE_LEITO", .Title = "Descrição do Leito", .Width = 300},
    {.Field = "DE_LEITO_SITUACAO", .Title = "Situação Atual", .Width = 200},
};

constexpr const char* kTemplate = R"({"format": "velantrio-report", "version": 1, "name": "repLista",
  "title": "Relação de Situação do Leito",
  "page": {"paper": "Letter", "orientation": "portrait", "margins": 6.35},
  "font": {"family": "DejaVu Sans", "size": 8}, "pipeline": "Lista",
  "bands": {
    "pageHeader": {"height": 24, "items": [
      {"type": "text", "pipeline": "CabUnidade", "field": "NOMEFANTASIA", "x": 0, "y": 0, "width": 203, "height": 6, "align": "center", "font": {"size": 12, "bold": true}},
      {"type": "text", "pipeline": "CabUnidade", "field": "CAB4", "x": 0, "y": 6, "width": 203, "height": 5, "align": "center"},
      {"type": "label", "text": "Relação de Situação do Leito", "x": 0, "y": 12, "width": 203, "height": 5, "align": "center", "font": {"size": 10, "bold": true}},
      {"type": "line", "x": 0, "y": 18, "width": 203, "pen": {"width": 0.3}},
      {"type": "label", "text": "Código", "x": 0, "y": 19, "width": 20, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Descrição", "x": 22, "y": 19, "width": 80, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Situação", "x": 104, "y": 19, "width": 50, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Motivo", "x": 156, "y": 19, "width": 47, "height": 5, "font": {"bold": true}}]},
    "detail": {"height": 5, "items": [
      {"type": "text", "field": "CD_LEITO", "x": 0, "y": 0, "width": 20, "height": 5},
      {"type": "text", "field": "DE_LEITO", "x": 22, "y": 0, "width": 80, "height": 5},
      {"type": "text", "field": "DE_LEITO_SITUACAO", "x": 104, "y": 0, "width": 50, "height": 5},
      {"type": "text", "field": "DE_SITUACAO_MOTIVO", "x": 156, "y": 0, "width": 47, "height": 5}]},
    "summary": {"height": 8, "items": [
      {"type": "label", "text": "Quantidade:", "x": 0, "y": 2, "width": 22, "height": 5, "font": {"bold": true}},
      {"type": "variable", "calc": "count", "x": 23, "y": 2, "width": 20, "height": 5}]},
    "pageFooter": {"height": 7, "items": [
      {"type": "line", "x": 0, "y": 0.5, "width": 203, "pen": {"width": 0.3}},
      {"type": "system", "var": "printDateTime", "text": "Emitido em ", "x": 0, "y": 2, "width": 90, "height": 4}]}
  }
})";

}  // namespace

TfrmAlterar_Situacao_Leito::TfrmAlterar_Situacao_Leito(TComponent* owner) : TForm(owner, "frmAlterar_Situacao_Leito") {
  SetBorderStyle(bsSingle);
  ApplyLayout(*this, kLayout);
  edCD_LEITO.SetFieldLabel("Leito");
  edNome.SetFieldLabel("Descrição do Leito");
  edNome.SetCharCase(ecUpperCase);
  edCD_SITUACAO.SetFieldLabel("Situação");
  edDE_SITUACAO.SetFieldLabel(" ");
  edDE_SITUACAO.SetReadOnly(true);
  edDE_MOTIVO.SetReadOnly(true);
  dsLista.SetDataSet(&cdsLista);
  // The list is for choosing a bed; changes go through cdsLei.
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  dbgLista.Tag = 88;
  AddColumns(dbgLista, kColunas);
  dbgLista.OnTitleClick = [this](TColumn& c) {
    // Before the first search the list is closed and has nothing to sort.
    if (cdsLista.Active()) cdsLista.SetIndexFieldNames(c.FieldName);
  };
  dbgLista.OnDblClick = [this](TComponent&) { pgcPrincipal.SetActivePage(&tsCadastro); };
  // Ties the two datasets together: whenever the list moves to another row, that bed's full record
  // is loaded.
  cdsLista.AfterScroll = [this](TDataSet&) { CarregaLinha(); };
  // cdsLei belongs to the data module and not to this form, so the destructor unhooks it and
  // OnClose closes it.
  dsLei.SetDataSet(&dmVel().cdsLei);
  // The first entry spells out the tuple type so that the braced entries after it can be deduced.
  for (auto [e, campo, rotulo] : {std::tuple<TDBEdit*, const char*, const char*>{&dbeDE_LEITO, "DE_LEITO", "Leito"},
                                  {&dbeDE_QUARTO, "DE_QUARTO", "Quarto/Apto."},
                                  {&dbeDE_SETOR, "DE_SETOR", "Setor"},
                                  {&dbeDE_CATEGORIA, "DE_CATEGORIA", "Categoria"},
                                  {&dbeDE_LEITO_SITUACAO, "DE_LEITO_SITUACAO", "Situação Atual"},
                                  {&dbeDE_SITUACAO_MOTIVO, "DE_SITUACAO_MOTIVO", "Motivo"}}) {
    e->SetDataSource(&dsLei);
    e->SetDataField(campo);
    e->SetFieldLabel(rotulo);
  }
  repLista.AddPipeline(ppLista_);
  repLista.AddPipeline(dm().ppCabUni);
  repLista.SetTemplateOriginal(kTemplate);
  btnPesquisa.OnClick = [this](TComponent&) { btnPesquisaClick(); };
  btnAlterar.OnClick = [this](TComponent&) { btnAlterarClick(); };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  btnSair.OnClick = [this](TComponent&) { Close(); };
  edCD_SITUACAO.OnExit = [this](TComponent&) { edCD_SITUACAOExit(); };
  edCD_MOTIVO.OnExit = [this](TComponent&) { edCD_MOTIVOExit(); };
  edCD_LEITO.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key != vk::Return) return;
    // Clearing the key stops Enter from being handled further. An empty code leads to the
    // description; a filled one goes straight to the search button.
    Key = 0;
    if (Trim(edCD_LEITO.Text()).empty()) edNome.SetFocus();
    else btnPesquisa.SetFocus();
  };
  btnPesquisa_Leito.OnClick = [this](TComponent&) {
    TPedidoTela p{"", "frmPesq_Leito", 0};
    // The bed search receives the working unit. Its answer is used only when it closed with OK and
    // returned a code; otherwise the typed code stays.
    TResultadoTela r = AbreTela(p.Com("vUnidade", Variant(UnidadeAtualSessao())), "Pesquisa de Leitos");
    if (r.ModalResult == mrOk && !r.Valor("CD_LEITO").IsNull()) edCD_LEITO.SetText(r.Valor("CD_LEITO").AsString());
    btnPesquisa.SetFocus();
  };
  btnBusca_Situacao.OnClick = [this](TComponent&) {
    PesquisaEditCodigoNome("Situação do Leito", "LEITO_SITUACAO", "CD_LEITO_SITUACAO", "DE_LEITO_SITUACAO", edCD_SITUACAO,
                           edDE_SITUACAO);
    // The rule is run by hand, because the search fills the code and name but does not decide
    // whether a reason is required.
    edCD_SITUACAOExit();
  };
  btnBusca_Motivo.OnClick = [this](TComponent&) {
    PesquisaEditCodigoNome("Motivo da situação do Leito", "LEITO_SITUACAO_MOTIVO", "CD_SITUACAO_MOTIVO",
                           "DE_SITUACAO_MOTIVO", edCD_MOTIVO, edDE_MOTIVO);
    btnSalvar.SetFocus();
  };
  btnImprimir.OnClick = [this](TComponent&) {
    if (!cdsLista.Active() || cdsLista.IsEmpty()) return Mensagem("Não há nada para imprimir!", 0);
    try {
      // The pipeline's fields are set up from the open list before the template that refers to
      // them is loaded.
      TClasse_Base::AddFields_DBPipeline(ppLista_);
      repLista.CarregaTemplateOriginal();
      ImprimeRelatorio("AlterarSituacaoLeito", repLista);
    } catch (const EAbort&) {
      // A silent abort is passed on, so that it does not end in the message below.
      throw;
    } catch (const std::exception&) {
      Mensagem("Não há nada para imprimir!", 0);
    }
  };
  OnShow = [this](TForm&) {
    if (!dm().VerificaPermissaoBotao("H_Altera_Leito_Situacao", UsuarioAtualSessao(), "ALT")) btnAlterar.SetVisible(false);
    lblRegistro.SetVisible(false);
    pgcPrincipal.SetActivePage(&tsVisualizar);
    // The screen opens in query mode with the list in front and the reason hidden, whatever the
    // layout rows said.
    ModoConsulta(*this);
    MostraMotivo(false);
  };
  OnClose = [](TForm&, TCloseAction& a) {
    dmVel().cdsLei.Close();
    // The form is freed on closing, not kept hidden.
    a = caFree;
  };
}

TfrmAlterar_Situacao_Leito::~TfrmAlterar_Situacao_Leito() { dsLei.SetDataSet(nullptr); }

// By code, by description or every bed: always of the working unit.
void TfrmAlterar_Situacao_Leito::btnPesquisaClick() {
  // The row position is saved before the list is replaced and restored after the new rows are
  // sorted.
  const int pos = GuardaPosicao(cdsLista);
  Tdm& d = dm();
  auto& g = d.cdsGet_Data;
  g.Close();
  // The code takes precedence: when both filters are filled, the description is ignored.
  const std::string codigo = Trim(edCD_LEITO.Text()), nome = Trim(Utf8Upper(edNome.Text()));
  int64_t n = 0;
  if (!codigo.empty()) {
    // Text that is no integer in range becomes -1, meant to match no bed, so a bad code gives an
    // empty list and not the whole unit.
    if (!InteiroNaFaixa(codigo, n)) n = -1;
    // This works only while variant 5 ends inside its WHERE clause, with no ORDER BY, and calls
    // the bed table L.
    g.SetCommandText(TLeito.Get_SQL(5) + " AND L.CD_LEITO = :CD_LEITO");
    g.Params.ParamByName("CD_LEITO").SetValue(Variant(n));
  } else if (!nome.empty()) {
    g.SetCommandText(TLeito.Get_SQL(6));
    // The text alone: between "%" a text about as long as the column outgrew it. A
    // longer one, which no bed holds, is bound null: an empty list.
    g.Params.ParamByName("DE_LEITO").SetValue(CodigoNaColuna(nome, TamanhoColunaTexto("LEITO", "DE_LEITO")));
  } else {
    g.SetCommandText(TLeito.Get_SQL(5));
  }
  // Bound for the three cases alike, so variants 5 and 6 must both keep this parameter.
  g.Params.ParamByName("CD_UNIDADE").SetAsInteger(UnidadeAtualSessao());
  cdsLista.Close();
  g.OpenSetDataTo(cdsLista);
  g.Close();
  // A new search returns to code order, dropping a sort chosen by a title click.
  cdsLista.SetIndexFieldNames("CD_LEITO");
  RestauraPosicao(cdsLista, pos);
  lblRegistro.SetVisible(!cdsLista.IsEmpty());
  CarregaLinha();
}

void TfrmAlterar_Situacao_Leito::CarregaLinha() {
  // The edit test protects unsaved work: loading another bed closes cdsLei, which would throw the
  // pending change away.
  if (!cdsLista.Active() || cdsLista.IsEmpty() || EmEdicao(dmVel().cdsLei)) return;
  ContadorRegistros(cdsLista, lblRegistro);
  TClientDataSet& l = dmVel().cdsLei;
  l.Close();
  // The list row carries few columns; variant 2 reads the bed again by its code, so the second
  // page shows the stored data as it is now.
  l.SetCommandText(TLeito.Get_SQL(2));
  l.Params.ParamByName("CD_LEITO").SetValue(cdsLista.FieldByName("CD_LEITO").Value());
  l.Open();
  // Codes typed for the previous bed must not carry over to this one.
  LimpaNovaSituacao();
}

void TfrmAlterar_Situacao_Leito::LimpaNovaSituacao() {
  for (TEdit* e : {&edCD_SITUACAO, &edDE_SITUACAO, &edCD_MOTIVO, &edDE_MOTIVO}) e->SetText({});
}

// Shows or hides the reason controls as one group. Their visibility is also state: btnSalvarClick
// reads it to learn whether a reason is required, so they should not be toggled one by one.
void TfrmAlterar_Situacao_Leito::MostraMotivo(bool Mostra) {
  for (TControl* c : std::initializer_list<TControl*>{&lblMotivo, &edCD_MOTIVO, &btnBusca_Motivo, &edDE_MOTIVO})
    c->SetVisible(Mostra);
}

void TfrmAlterar_Situacao_Leito::btnAlterarClick() {
  TClientDataSet& l = dmVel().cdsLei;
  if (!l.Active() || l.IsEmpty()) return Mensagem("Nenhum registro foi selecionado!", 2);
  try {
    // Edit comes first: if it fails, the screen has not yet left query mode and the message is all
    // the user sees.
    l.Edit();
    ModoEdicao(*this);
    lblRegistro.SetVisible(false);
    pgcPrincipal.SetActivePage(&tsCadastro);
    // Both calls put the new-situation area back to empty, with no reason asked for until a
    // situation has been looked up.
    LimpaNovaSituacao();
    MostraMotivo(false);
    edCD_SITUACAO.SetFocus();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Mensagem("Impossivel alterar registro!", 0);
  }
}

// Resolves the typed situation code to its description and decides whether a reason is needed. It
// runs on leaving the edit and again after the search button, so it must cope with being called
// twice for the same code.
void TfrmAlterar_Situacao_Leito::edCD_SITUACAOExit() {
  const std::string codigo = Trim(edCD_SITUACAO.Text());
  if (codigo.empty()) {
    edDE_SITUACAO.SetText({});
    MostraMotivo(false);
    return;
  }
  int64_t n = 0;
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText(TLeito_situacao.Get_SQL(2));
  // Text that is not an integer in range is sent as -1 and takes the same path as an unknown code.
  // The call fills n before the conditional reads it.
  v.Params.ParamByName("CD_LEITO_SITUACAO").SetValue(Variant(InteiroNaFaixa(codigo, n) ? n : -1));
  v.Open();
  const bool achou = !v.IsEmpty();
  // The values are copied out before the shared dataset is closed; the rest of the method works on
  // the copies.
  const std::string descricao = achou ? TextoCampo(v, "DE_LEITO_SITUACAO") : std::string();
  const bool exige = achou && TextoCampo(v, "FLG_EXIGE_MOTIVO") == "S";
  v.Close();
  if (!achou) {
    // The unknown code goes before the search opens: cancelled, the search's own
    // run of this rule finds the edit empty and stops, so the user can leave it.
    edCD_SITUACAO.SetText({});
    edDE_SITUACAO.SetText({});
    MostraMotivo(false);
    Mensagem("Situação não encontrada!", 2);
    btnBusca_Situacao.Click();
    return;
  }
  edDE_SITUACAO.SetText(descricao);
  // When the new situation needs no reason, text left in the reason edit is merely hidden; saving
  // then clears the field instead of using that text.
  MostraMotivo(exige);
  if (exige) edCD_MOTIVO.SetFocus();
}

// Looks up the reason by code, as above for the situation, but decides nothing beyond the
// description. An empty code just empties the description, without a message.
void TfrmAlterar_Situacao_Leito::edCD_MOTIVOExit() {
  const std::string codigo = Trim(edCD_MOTIVO.Text());
  if (codigo.empty()) {
    edDE_MOTIVO.SetText({});
    return;
  }
  int64_t n = 0;
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText(TLeito_situacao_motivo.Get_SQL(2));
  v.Params.ParamByName("CD_SITUACAO_MOTIVO").SetValue(Variant(InteiroNaFaixa(codigo, n) ? n : -1));
  v.Open();
  const bool achou = !v.IsEmpty();
  const std::string descricao = achou ? TextoCampo(v, "DE_SITUACAO_MOTIVO") : std::string();
  v.Close();
  if (!achou) {
    // An empty description beside a typed code marks it as unresolved, and btnSalvarClick refuses
    // to save in that state.
    edDE_MOTIVO.SetText({});
    Mensagem("Motivo não encontrado!", 2);
    btnBusca_Motivo.Click();
    return;
  }
  edDE_MOTIVO.SetText(descricao);
}

void TfrmAlterar_Situacao_Leito::btnSalvarClick() {
  TClientDataSet& l = dmVel().cdsLei;
  // Without a record in edit there is nothing to save, so the click is ignored.
  if (!l.Active() || !EmEdicao(l)) return;
  if (Trim(edCD_LEITO.Text()).empty()) {
    Mensagem("Informe o Leito que terá sua Situação alterada!", 0);
    edCD_LEITO.SetFocus();
    return;
  }
  // The description is tested too, since it is filled only by a successful lookup. A code whose
  // lookup has not succeeded is thus stopped here.
  if (Trim(edCD_SITUACAO.Text()).empty() || Trim(edDE_SITUACAO.Text()).empty()) {
    Mensagem("Informe a Nova Situação do Leito!", 0);
    edCD_SITUACAO.SetFocus();
    return;
  }
  // Visible means required: edCD_SITUACAOExit shows this edit when FLG_EXIGE_MOTIVO is "S".
  const bool motivo = edCD_MOTIVO.Visible();
  if (motivo && (Trim(edCD_MOTIVO.Text()).empty() || Trim(edDE_MOTIVO.Text()).empty())) {
    Mensagem("Informe o Motivo da Situação do Leito!", 0);
    edCD_MOTIVO.SetFocus();
    return;
  }
  const bool sim = MensagemConfirmacao("Confirma Alteração?", mtConfirmation, mbYesNo) == mrYes;
  if (sim) {
    // The record is changed only after the user confirms, so answering no leaves its fields as
    // they were loaded.
    l.FieldByName("CD_LEITO_SITUACAO").SetAsString(Trim(edCD_SITUACAO.Text()));
    if (motivo) l.FieldByName("CD_SITUACAO_MOTIVO").SetAsString(Trim(edCD_MOTIVO.Text()));
    else l.FieldByName("CD_SITUACAO_MOTIVO").Clear();
    // Post ends the edit in memory only; GravaDados sends the change to the database.
    l.Post();
    int erros = 0;
    // With no change in the log nothing is sent, erros stays 0 and the save counts as successful.
    if (l.ChangeCount() > 0) {
      try {
        erros = GravaDados({&l});
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception& e) {
        Mensagem(e.what(), 1);
        // An exception counts as one error, so both kinds of failure meet in the test below.
        erros = 1;
      }
    }
    if (erros > 0) {
      // Post ended the edit state, so a failed write reopens it. The screen stays in edit mode and
      // the user can correct or cancel.
      l.Edit();
      return;
    }
    // Read before cdsLei is closed, because the name is needed afterwards to find the bed in the
    // refreshed list.
    const std::string leito = TextoCampo(l, "DE_LEITO");
    ModoConsulta(*this);
    MostraMotivo(false);
    // The record is closed before the search runs, which then loads the bed afresh.
    l.Close();
    if (!cdsLista.Active() || cdsLista.IsEmpty()) edNome.SetText(leito);
    Mensagem("Registro salvo com sucesso!", 2);
    btnPesquisaClick();
    if (cdsLista.Active()) cdsLista.Locate("DE_LEITO", Variant(leito));
  }
  // With Tag 1 the form answers its caller and closes: mrOk after a save, mrCancel when the user
  // said no. A failed write has already returned, so the form remains open.
  if (Tag == 1) SetModalResult(sim ? mrOk : mrCancel);
}

void TfrmAlterar_Situacao_Leito::btnCancelarClick() {
  TClientDataSet& l = dmVel().cdsLei;
  // The edit must end before CarregaLinha runs below, since that method does nothing while cdsLei
  // is being edited.
  if (EmEdicao(l)) l.Cancel();
  l.Close();
  pgcPrincipal.SetActivePage(&tsCadastro);
  ModoConsulta(*this);
  MostraMotivo(false);
  const bool linhas = cdsLista.Active() && !cdsLista.IsEmpty();
  lblRegistro.SetVisible(linhas);
  // Reloads the bed of the current list row, so the page shows stored values again. With an empty
  // list cdsLei stays closed.
  if (linhas) CarregaLinha();
}

}  // namespace vel
