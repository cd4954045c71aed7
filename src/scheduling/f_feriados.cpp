/*
 * Edits holidays and, for the selected one, the units that are its exceptions, on top of the
 * shared register screen TTelaCadastro. Scrolling the list reloads the exceptions of the current
 * holiday into the data module's cdsFerExc. The exceptions button locks the screen to their tab,
 * where rows are added, changed and deleted in memory until they are saved together. alvo_ decides
 * whether Salvar writes the holiday or its exceptions, so it has to change along with the visible
 * tab. Saving or cancelling goes back through VoltaAoFeriado, which restores both.
 */
#include "scheduling/f_feriados.h"

#include "data/u_estados_tela.h"
#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_feriado.h"
#include "model/u_classe_feriado_excessao.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmFeriados& frmFeriados() { return SessionInstance<TfrmFeriados>(); }

namespace {

// Relies on the function keys having consecutive codes, F2 directly after F1.
constexpr int kF2 = vk::F1 + 1;

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmFeriados", .Caption = ".: Cadastro de Feriados"},
    {.Name = "btnExcecoes", .Parent = "pnTopo", .Bounds = {377, 5, 90, 28}},
    {.Name = "lblNome", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {12, 8, 640, 170}},
    {.Name = "lblDT_FERIADO", .Parent = "gbDados", .Bounds = {10, 4, 120, 17}},
    {.Name = "dbeDT_FERIADO", .Parent = "gbDados", .Bounds = {10, 22, 130, 24}},
    {.Name = "lblDE_FERIADO", .Parent = "gbDados", .Bounds = {150, 4, 200, 17}},
    {.Name = "dbeDE_FERIADO", .Parent = "gbDados", .Bounds = {150, 22, 300, 24}},
    {.Name = "lblAjuda1", .Parent = "gbDados", .Bounds = {10, 62, 610, 17}},
    {.Name = "lblAjuda2", .Parent = "gbDados", .Bounds = {10, 82, 610, 17}},
    {.Name = "lblAjuda3", .Parent = "gbDados", .Bounds = {10, 102, 610, 17}},
    {.Name = "gbExcecoes", .Parent = "tsExcecoes", .Align = alClient},
    {.Name = "pnExcecoes", .Parent = "gbExcecoes", .Align = alBottom, .Height = 36},
    {.Name = "sbExc_Incluir", .Parent = "pnExcecoes", .Bounds = {5, 4, 140, 28}, .Tag = 55},
    {.Name = "sbExc_Unidade", .Parent = "pnExcecoes", .Bounds = {150, 4, 140, 28}, .Tag = 55},
    {.Name = "sbExc_Excluir", .Parent = "pnExcecoes", .Bounds = {295, 4, 140, 28}, .Tag = 55},
    {.Name = "dbgExcessoes", .Parent = "gbExcecoes", .Align = alClient, .Tag = 9},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "DT_FERIADO", .Title = "Data", .Width = 100},
    {.Field = "DE_FERIADO", .Title = "Descrição", .Width = 380},
    {.Field = "EXCESSOES", .Title = "Exceções", .Width = 80, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
};

constexpr TColumnRow kColunasExcecoes[] = {
    {.Field = "CD_UNIDADE", .Title = "Unidade", .Width = 90, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "NOMEFANTASIA", .Title = "Nome", .Width = 450},
};

}  // namespace

// TForm comes first in the list of bases, so it is already built when TTelaCadastro receives a
// reference to it.
TfrmFeriados::TfrmFeriados(TComponent* owner) : TForm(owner, "frmFeriados"), TTelaCadastro(static_cast<TForm&>(*this)) {
  // kLayout has no row for this tab, only rows that place controls inside it, so it is attached to
  // the page control by hand.
  tsExcecoes.SetPageControl(&pgcPrincipal);
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  dbeDT_FERIADO.SetDataSource(&dsCadastro);
  dbeDT_FERIADO.SetDataField("DT_FERIADO");
  dbeDE_FERIADO.SetDataSource(&dsCadastro);
  dbeDE_FERIADO.SetDataField("DE_FERIADO");
  dbeDE_FERIADO.SetCharCase(ecUpperCase);
  edNome.SetCharCase(ecUpperCase);
  edNome.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
  dsFerExc.SetDataSet(&dmVel().cdsFerExc);
  dbgExcessoes.SetDataSource(&dsFerExc);
  dbgExcessoes.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgExcessoes, kColunasExcecoes);
  dbgExcessoes.OnKeyDown = Handler(this, &TfrmFeriados::dbgExcessoesKeyDown);
  btnExcecoes.OnClick = Handler(this, &TfrmFeriados::btnExcecoesClick);
  sbExc_Incluir.OnClick = Handler(this, &TfrmFeriados::sbExc_IncluirClick);
  sbExc_Unidade.OnClick = Handler(this, &TfrmFeriados::sbExc_UnidadeClick);
  sbExc_Excluir.OnClick = Handler(this, &TfrmFeriados::sbExc_ExcluirClick);
  // Salvar and Cancelar know which of the two the user is saving.
  btnSalvar.OnClick = [this](TComponent&) { Salvar(); };
  btnCancelar.OnClick = [this](TComponent&) { Cancelar(); };
  pgcPrincipal.OnChange = [this](TComponent&) {
    if (pgcPrincipal.ActivePage() == &tsCadastro) alvo_ = 0;
    if (pgcPrincipal.ActivePage() == &tsExcecoes) alvo_ = 1;
  };
}

TClientDataSet& TfrmFeriados::Cadastro() { return dmVel().cdsFeriado; }
const TClasse_Base& TfrmFeriados::Classe() const { return TFeriado; }

// The date is the key and the description only the name, so two holidays may share a description
// as long as their dates differ.
TTextosCadastro TfrmFeriados::Textos() const {
  return {.Acao = "Age_Feriado",
          .CampoChave = "DT_FERIADO",
          .CampoNome = "DE_FERIADO",
          .Layout = "",
          .Relatorio = "feriados",
          .Titulo = "Relação de Feriados",
          .Colunas = {{"DT_FERIADO", "Data", 30}, {"DE_FERIADO", "Descrição", 150}}};
}

TComandoCadastro TfrmFeriados::MontaPesquisa() { return Pesquisa(edNome.Text()); }

// Blank text lists without a filter through statement 7; otherwise statement 8 is narrowed by
// Busca on the description. The text is trimmed and put in capitals because descriptions are typed
// in capitals: " natal " searches for "NATAL".
TComandoCadastro TfrmFeriados::Pesquisa(const std::string& Descricao) {
  const std::string texto = Utf8Upper(Trim(Descricao));
  if (texto.empty()) return {TFeriado.Get_SQL(7), {}};
  TComandoCadastro q{TFeriado.Get_SQL(8), {}};
  q.Busca("DE_FERIADO", texto, "FERIADO", "DE_FERIADO");
  return q;
}

// The placeholder date of a new row (30/12/1899) counts as no date.
bool TfrmFeriados::Verifica() {
  TField& data = Cadastro().FieldByName("DT_FERIADO");
  if (data.IsNull() || DataVazia(data.AsString()) || data.AsDateTime() == 0)
    return Falha("A data do feriado é obrigatória!", &dbeDT_FERIADO);
  return true;
}

std::string TfrmFeriados::PerguntaExclusao() { return "Deseja excluir o feriado " + Valor("DE_FERIADO") + " ?"; }

// Starts with the exceptions tab hidden and alvo_ at 0, whatever state the form was left in;
// btnExcecoesClick is what reveals the tab.
void TfrmFeriados::AoMostrar() {
  tsExcecoes.SetTabVisible(false);
  alvo_ = 0;
}

void TfrmFeriados::AposRolar() { CarregaExcecoes(); }

void TfrmFeriados::CarregaExcecoes() {
  TClientDataSet& e = dmVel().cdsFerExc;
  // Closed before the check, so an empty list leaves no exceptions of the previous holiday behind.
  // Callers have to test Active() for that reason.
  e.Close();
  if (!cdsLista.Active() || cdsLista.IsEmpty()) return;
  // The exceptions' provider takes no text of its own: its query gets it first.
  const std::string sql = TFeriado_excessao.Get_SQL(2);
  dmVel().sqlFerExc.SetSQL(sql);
  e.SetCommandText(sql);
  // Exceptions are tied to the holiday by its date, taken from the list row and not from the row
  // being edited.
  e.Params.ParamByName("DT_FERIADO").SetValue(cdsLista.FieldByName("DT_FERIADO").Value());
  e.Open();
}

void TfrmFeriados::btnExcecoesClick() {
  // Both the list row and the holiday's own record are needed: the first supplies the date for the
  // exceptions, the second the holiday they belong to.
  if (!cdsLista.Active() || cdsLista.IsEmpty() || !Cadastro().Active() || Cadastro().IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  if (!dmVel().cdsFerExc.Active()) CarregaExcecoes();
  // With the other two tabs hidden, the only ways out are Salvar and Cancelar, which end in
  // VoltaAoFeriado.
  tsVisualizar.SetTabVisible(false);
  tsCadastro.SetTabVisible(false);
  tsExcecoes.SetTabVisible(true);
  pgcPrincipal.SetActivePage(&tsExcecoes);
  alvo_ = 1;
  ModoEdicao(*this);
  // Moving to another holiday would run AposRolar, which closes cdsFerExc and would lose the
  // changes not yet saved.
  pnNavegar.SetVisible(false);
  // The grid's rows were asked for while it was disabled: the browser asks again.
  dbgExcessoes.Refresh();
}

void TfrmFeriados::sbExc_IncluirClick() {
  TClientDataSet& e = dmVel().cdsFerExc;
  if (!e.Active()) return;
  e.Append();
  // The unit search writes the chosen code straight into CD_UNIDADE of the row just appended.
  PesquisaCampo("Cadastro de Unidades", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", e.FieldByName("CD_UNIDADE"));
}

void TfrmFeriados::sbExc_UnidadeClick() {
  TClientDataSet& e = dmVel().cdsFerExc;
  if (!e.Active()) return;
  // Three cases: an empty set gets a new row, a row being browsed is put into edit, and a row
  // already being typed is used as it is.
  if (e.IsEmpty() && e.State() != dsInsert) e.Append();
  else if (e.State() == dsBrowse) e.Edit();
  PesquisaCampo("Cadastro de Unidades", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", e.FieldByName("CD_UNIDADE"));
}

void TfrmFeriados::sbExc_ExcluirClick() {
  TClientDataSet& e = dmVel().cdsFerExc;
  // A row still being inserted counts as something to delete even when the set is otherwise empty.
  // The deletion stays in memory until SalvaExcecoes, so Cancelar can still undo it.
  if (e.Active() && (!e.IsEmpty() || e.State() == dsInsert)) e.Delete();
}

void TfrmFeriados::dbgExcessoesKeyDown(int& Key, TShiftState) {
  if (alvo_ != 1) return;  // only while the exceptions are edited
  TClientDataSet& e = dmVel().cdsFerExc;
  if (!e.Active()) return;
  auto posta = [&] {
    if (e.State() == dsEdit || e.State() == dsInsert) e.Post();
  };
  switch (Key) {
    case kF2: sbExc_UnidadeClick(); break;
    case vk::Insert: sbExc_IncluirClick(); break;
    case vk::Down:
      posta();
      // Down on the last row starts the next unit.
      if (e.State() == dsBrowse && (e.IsEmpty() || e.RecNo() == e.RecordCount())) e.Append();
      break;
    case vk::Up: posta(); break;
    case vk::Delete:
      if (TemLinhaAtual(e)) sbExc_ExcluirClick();
      break;
    default: return;
  }
  // Marks the key as handled. Other keys left through the default case with Key intact, so the
  // grid still gets them.
  Key = 0;
}

// Shows the two normal tabs before hiding the exceptions tab, so the page control always has a
// page to show. Harmless when the holiday tab is already the active one, as after saving a
// holiday.
void TfrmFeriados::VoltaAoFeriado() {
  tsVisualizar.SetTabVisible(true);
  tsCadastro.SetTabVisible(true);
  tsExcecoes.SetTabVisible(false);
  pgcPrincipal.SetActivePage(&tsCadastro);
  alvo_ = 0;
}

void TfrmFeriados::Salvar() {
  if (alvo_ == 1) {
    SalvaExcecoes();
    return;
  }
  if (!Verifica()) return;  // stays on the holiday as typed
  btnSalvarClick();
  if (Salvou()) VoltaAoFeriado();
}

void TfrmFeriados::SalvaExcecoes() {
  TClientDataSet& e = dmVel().cdsFerExc;
  // Read before the new search below, which replaces the list rows, so the same holiday can be
  // found again afterwards.
  const std::string nome = ValorLista("DE_FERIADO");
  // A row still being typed is not in the change count until it is posted; without this, a single
  // new unit could be taken for no change at all.
  if (e.Active() && (e.State() == dsEdit || e.State() == dsInsert)) e.Post();
  // Nothing to write: the screen returns to consultation without a message or a new search, and
  // the exceptions are reloaded because they were just closed.
  if (!e.Active() || e.ChangeCount() == 0) {
    e.Close();
    ModoConsulta(*this);
    VoltaAoFeriado();
    MostraNavegacao();
    CarregaExcecoes();
    return;
  }
  if (GravaDados({&e}) != 0) return;  // stays on the exceptions as typed
  // Reached only when GravaDados returned 0. The search then refreshes the list, including its
  // EXCESSOES column.
  ModoConsulta(*this);
  Mensagem("Registro salvo com sucesso!", 2);
  VoltaAoFeriado();
  btnPesquisaClick();
  if (cdsLista.Active() && !nome.empty()) cdsLista.Locate("DE_FERIADO", Variant(nome));
  if (SomenteInclusao()) Fecha(mrOk);
}

void TfrmFeriados::Cancelar() {
  TClientDataSet& e = dmVel().cdsFerExc;
  // Two steps: Cancel drops the row being typed, then CancelUpdates drops the rows already posted
  // but not saved. The tabs go back to the holiday before the base's own cancel runs.
  if (e.Active() && (e.State() == dsEdit || e.State() == dsInsert)) e.Cancel();
  if (e.Active()) e.CancelUpdates();
  VoltaAoFeriado();
  btnCancelarClick();
}

}  // namespace vel
