/*
 * Runs a register screen from opening to closing: it searches, loads the record of the current
 * row, edits, saves, deletes, prints and merges. The constructor wires the events, and UniFormShow
 * later binds the member's working dataset and applies the user's rights. btnPesquisaClick fills
 * cdsLista, and a row change goes through cdsListaAfterScroll to CarregaRegistro, which reopens
 * the working dataset on that row's key. Successful deletes, merges that were run and saves that
 * do not close the screen directly end in a new search. Two states steer this: carregando_ mutes
 * row events while code moves the list, and the working dataset's own edit state stops a row
 * change from reloading the record.
 */
#include "registers/f_cadastro.h"

#include <algorithm>
#include <cstdio>

#include "data/u_classe_base.h"
#include "data/u_estados_tela.h"
#include "data/u_faixa_texto.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "platform/text/encoding.h"
#include "frame/u_dm.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_log_auditoria.h"
#include "frame/u_mm.h"
#include "model/u_permissoes.h"
#include "platform/core/errors.h"
#include "platform/db/connection.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

namespace {

// The navigation panel is filled exactly: four buttons 44 wide at steps of 46 end at 182, and the
// counter label runs from 190 to 260, the panel's width. btnUnificar starts hidden and is shown
// only by UniFormShow.
constexpr TLayoutRow kLayout[] = {
    {.Name = "pnTopo", .Align = alTop, .Height = 38},
    {.Name = "btnIncluir", .Parent = "pnTopo", .Bounds = {5, 5, 90, 28}, .Tag = 0},
    {.Name = "btnAlterar", .Parent = "pnTopo", .Bounds = {98, 5, 90, 28}},
    {.Name = "btnExcluir", .Parent = "pnTopo", .Bounds = {191, 5, 90, 28}},
    {.Name = "btnImprimir", .Parent = "pnTopo", .Bounds = {284, 5, 90, 28}},
    {.Name = "btnUnificar", .Parent = "pnTopo", .Bounds = {377, 5, 90, 28}, .Visible = false},
    {.Name = "pnRodape", .Align = alBottom, .Height = 40},
    {.Name = "pnNavegar", .Parent = "pnRodape", .Bounds = {5, 6, 260, 28}},
    {.Name = "btnPrimeiro", .Parent = "pnNavegar", .Bounds = {0, 0, 44, 28}, .Tag = 88},
    {.Name = "btnAnterior", .Parent = "pnNavegar", .Bounds = {46, 0, 44, 28}, .Tag = 88},
    {.Name = "btnProximo", .Parent = "pnNavegar", .Bounds = {92, 0, 44, 28}, .Tag = 88},
    {.Name = "btnUltimo", .Parent = "pnNavegar", .Bounds = {138, 0, 44, 28}, .Tag = 88},
    {.Name = "lblRegistro", .Parent = "pnNavegar", .Bounds = {190, 6, 70, 17}},
    {.Name = "btnSalvar", .Parent = "pnRodape", .Bounds = {380, 6, 90, 28}, .ScreenMask = "Aguarde ..."},
    {.Name = "btnCancelar", .Parent = "pnRodape", .Bounds = {475, 6, 90, 28}},
    {.Name = "btnSair", .Parent = "pnRodape", .Bounds = {570, 6, 90, 28}, .Tag = 88},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "pnFiltros", .Parent = "tsVisualizar", .Align = alTop, .Height = 56},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {560, 22, 90, 26}, .Tag = 88},
    {.Name = "dbgLista", .Parent = "tsVisualizar", .Align = alClient},
};

// Puts a backslash before a quote or a backslash and copies other bytes as they are, so a title
// such as Rua "A" cannot end the JSON string it is placed in.
std::string EscapaJson(const std::string& s) {
  std::string r;
  for (char c : s) {
    if (c == '"' || c == '\\') r += '\\';
    r += c;
  }
  return r;
}

}  // namespace

void TComandoCadastro::Busca(const std::string& Parametro, const std::string& Texto, const std::string& Tabela,
                             const std::string& Coluna) {
  Params.CreateParam(Parametro).SetAsString(Trim(Texto));
  // The entry lets btnPesquisaClick measure the text against its column before the list opens. A
  // value put straight into Params gets no such check.
  Buscas.push_back({Parametro, Tabela, Coluna});
}

TComandoCadastro PesquisaContendo(const TClasse_Base& Classe, int Tipo, const std::string& Tabela, const std::string& Coluna,
                                  const std::string& Texto) {
  // Trimming comes before the blank test, so a filter of spaces lists everything through kind 0,
  // with no parameter bound. A text like " centro " is bound as "CENTRO".
  const std::string texto = Utf8Upper(Trim(Texto));
  if (texto.empty()) return {Classe.Get_SQL(0)};
  TComandoCadastro q{Classe.Get_SQL(Tipo)};
  q.Busca(Coluna, texto, Tabela, Coluna);
  return q;
}

void LigaEditPesquisa(TEdit& Edit, TTelaCadastro& Tela) {
  Edit.SetCharCase(ecUpperCase);
  // The handler keeps a reference to Tela, so the screen must outlive the edit's key events. Keys
  // other than Enter pass through untouched.
  Edit.OnKeyDown = [&Tela](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) Tela.btnPesquisaClick();
  };
}

TTelaCadastro::TTelaCadastro(TForm& Tela) : tela_(Tela) {
  tela_.SetBounds(0, 0, 680, 480);
  tela_.SetBorderStyle(bsDialog);
  tsVisualizar.SetPageControl(&pgcPrincipal);
  tsCadastro.SetPageControl(&pgcPrincipal);
  ApplyLayout(tela_, kLayout);

  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetLoadMask("Carregando dados ...");
  dbgLista.SetPageSize(11);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgTitleClick | dgColumnResize | dgRowLines);
  dbgLista.OnTitleClick = Handler(this, &TTelaCadastro::dbgListaTitleClick);
  // Only the tab changes here: the record of the row was already loaded when the row became
  // current.
  dbgLista.OnDblClick = [this](TComponent&) { pgcPrincipal.SetActivePage(&tsCadastro); };
  cdsLista.AfterOpen = [this](TDataSet&) { cdsListaAfterOpen(); };
  cdsLista.AfterScroll = [this](TDataSet&) { cdsListaAfterScroll(); };

  btnPesquisa.OnClick = Handler(this, &TTelaCadastro::btnPesquisaClick);
  btnIncluir.OnClick = Handler(this, &TTelaCadastro::btnIncluirClick);
  btnAlterar.OnClick = Handler(this, &TTelaCadastro::btnAlterarClick);
  btnExcluir.OnClick = Handler(this, &TTelaCadastro::btnExcluirClick);
  btnSalvar.OnClick = Handler(this, &TTelaCadastro::btnSalvarClick);
  btnCancelar.OnClick = Handler(this, &TTelaCadastro::btnCancelarClick);
  btnImprimir.OnClick = Handler(this, &TTelaCadastro::btnImprimirClick);
  btnUnificar.OnClick = Handler(this, &TTelaCadastro::btnUnificarClick);
  btnSair.OnClick = [this](TComponent&) { Fecha(mrCancel); };
  // The four navigation buttons only move the list, and do nothing on a closed or empty one. The
  // move fires AfterScroll, which updates the counter and loads the record.
  btnPrimeiro.OnClick = [this](TComponent&) {
    if (cdsLista.Active() && !cdsLista.IsEmpty()) cdsLista.First();
  };
  btnAnterior.OnClick = [this](TComponent&) {
    if (cdsLista.Active() && !cdsLista.IsEmpty()) cdsLista.Prior();
  };
  btnProximo.OnClick = [this](TComponent&) {
    if (cdsLista.Active() && !cdsLista.IsEmpty()) cdsLista.Next();
  };
  btnUltimo.OnClick = [this](TComponent&) {
    if (cdsLista.Active() && !cdsLista.IsEmpty()) cdsLista.Last();
  };

  tmContador.SetParent(&tela_);
  tmContador.SetInterval(20);
  tmContador.SetEnabled(false);
  // Works as a one-shot: the timer turns itself off before counting, and Contador turns it on
  // again when a later row still needs the count.
  tmContador.OnTimer = [this](TComponent&) {
    tmContador.SetEnabled(false);
    ContadorRegistros(cdsLista, lblRegistro);
  };

  // The work on the member's dataset and texts waits for the show and close events. Hooks such as
  // Cadastro are pure virtual, and while this constructor runs the member's overrides are not yet
  // in place.
  tela_.OnShow = [this](TForm&) { UniFormShow(); };
  // Released when it closes: the next opening starts from the designed state.
  tela_.OnClose = [this](TForm&, TCloseAction& Action) {
    TClientDataSet& cds = Cadastro();
    // An insert or edit still pending is dropped, not posted, when the screen closes.
    if (cds.Active() && (cds.State() == dsEdit || cds.State() == dsInsert)) cds.Cancel();
    // The working dataset belongs to a session module: left closed.
    cds.Close();
    // The dataset outlives the form, so the source lets go of it before the form is released.
    dsCadastro.SetDataSet(nullptr);
    Action = caFree;
  };
}

TTelaCadastro::~TTelaCadastro() = default;

// The order matters: the data source and the report are bound first, then rights are applied, then
// the member's AoMostrar runs, and only after that does the screen enter the consult state or
// start an insert.
void TTelaCadastro::UniFormShow() {
  const TTextosCadastro t = Textos();
  dsCadastro.SetDataSet(&Cadastro());
  repLista.AddPipeline(dm().ppLista);
  repLista.AddPipeline(dm().ppCabUni);
  repLista.AddPipeline(dm().ppCabMun);
  repLista.AddPipeline(dm().ppLogo);
  repLista.SetTemplateOriginal(TemplateLista());
  // A merge deletes a row: offered only with the delete right of the register's option.
  btnUnificar.SetVisible(TemUnificar() && TemDireitoUnificar(t.Acao));
  if (TemUnificar()) dbgLista.SetOptions(dbgLista.Options() | dgMultiSelect);
  // Inserir hidden by the user's row of the option (not by the screen's design):
  // no right to include here.
  const bool incluia = btnIncluir.Visible();
  // The visibility of btnIncluir must be read before this call. If a member had already hidden the
  // button, incluia is false, semDireitoIncluir stays false and an insert-only screen still opens
  // its insert. If the button was visible and disappears here, the insert is refused.
  AplicaPermissaoBotoes(tela_, t.Acao);
  const bool semDireitoIncluir = incluia && !btnIncluir.Visible();
  ConfiguraFormulario(tela_);
  // Stays hidden until a search brings rows, when MostraNavegacao shows it.
  pnNavegar.SetVisible(false);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  AoMostrar();
  ModoConsulta(tela_);
  if (SomenteInclusao()) {
    if (EscondeListaSomenteInclusao()) tsVisualizar.SetTabVisible(false);
    // Another screen's "Novo" opens this one to include: not for a user whose
    // row of the option refuses it.
    if (semDireitoIncluir) {
      Mensagem("Você não tem permissão para incluir registros neste cadastro!", 2);
      Fecha(mrCancel);
      return;
    }
    AbreSomenteInclusao();
  }
}

// --- the list ---

void TTelaCadastro::btnPesquisaClick() {
  // Taken before the list closes, because the position is lost with the old rows. RestauraPosicao
  // uses it once the new rows are in.
  int posicao = GuardaPosicao(cdsLista);
  Tdm& d = dm();
  // Built before anything is closed: a filter refused through ConfirmaPesquisa throws EAbort here
  // and the list on screen stays as it was.
  TComandoCadastro q = MontaPesquisa();
  // A searched text that its column could not hold is turned into null, and LIKE with null matches
  // no row, so the user gets an empty list instead of an engine error. A column size of 0 skips
  // the check and leaves the text bound.
  for (const TComandoCadastro::TBusca& b : q.Buscas)
    if (TParam* p = q.Params.FindParam(b.Parametro); p && !p->IsNull())
      if (const size_t tamanho = TamanhoColunaTexto(b.Tabela, b.Coluna);
          tamanho > 0 && !TextoNaColuna(p->AsString(), tamanho))
        p->Clear();
  // The list and the record of its row (with what the screen reads after a row
  // change) share one attachment and one read-only transaction: no question is
  // asked on the way.
  TReadBatch leituras(d.Conexao);
  // The text is set before the values, which are then matched by name to the statement's
  // parameters. Each name in q.Params must therefore appear in q.SQL.
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(q.SQL);
  for (const TParam& p : q.Params) d.cdsGet_Data.Params.ParamByName(p.Name) = p;
  // Opening the list fires scroll events, and each would read a record from the database. The flag
  // holds them back, and it is lowered on an exception too, or later row changes would load
  // nothing.
  carregando_ = true;
  try {
    cdsLista.Close();
    d.cdsGet_Data.OpenSetDataTo(cdsLista);
    d.cdsGet_Data.Close();
  } catch (...) {
    carregando_ = false;
    throw;
  }
  carregando_ = false;
  RestauraPosicao(cdsLista, posicao);
  // Called directly because the events of the load were ignored: the record and counter must match
  // the current row even when restoring the position moved nothing.
  cdsListaAfterScroll();
  MostraNavegacao();
}

void TTelaCadastro::cdsListaAfterOpen() {
  // The screen is searched many times, and the sort indexes are created only when the dataset has
  // none, so a reopened list does not define them twice.
  if (cdsLista.IndexDefs.empty()) CriaIndicesOrdenacao(cdsLista);
}

void TTelaCadastro::dbgListaTitleClick(TColumn& Coluna) {
  if (!cdsLista.Active()) return;
  // Clicking toggles the order. With NOME clicked while the index is not "NOME_index_asc", asc is
  // true; clicked again with that index in use, asc is false. Moving to another column starts
  // ascending.
  const bool asc = cdsLista.IndexName() != Coluna.FieldName + "_index_asc";
  OrdenaColuna(cdsLista, Coluna.FieldName, asc);
  dbgLista.Refresh();
}

void TTelaCadastro::Contador() {
  // The total can be written at once when the list is closed, is not read in packets or has
  // arrived whole. Otherwise only the position is known, and the timer writes the count later.
  if (!cdsLista.Active() || cdsLista.PacketRecords <= 0 || cdsLista.AllRecordsFetched()) {
    ContadorRegistros(cdsLista, lblRegistro);
    return;
  }
  // A negative record number is raised to 0, so the label reads "0/..." there and "3/..." on the
  // third row.
  lblRegistro.SetCaption(std::to_string(std::max(cdsLista.RecNo(), 0)) + "/...");
  tmContador.SetEnabled(true);
}

void TTelaCadastro::cdsListaAfterScroll() {
  if (carregando_) return;
  Contador();
  // The counter still follows the row, but during an edit or insert the record must not be
  // reloaded: CarregaRegistro closes the working dataset and would throw away what was typed.
  if (Editando()) return;
  CarregaRegistro();
  AposRolar();
}

void TTelaCadastro::CarregaRegistro() {
  TClientDataSet& cds = Cadastro();
  const std::string chave = Textos().CampoChave;
  const Variant valor = ChaveRegistro(chave);
  const std::string sql = Classe().Get_SQL(2);
  // No key reads no record: the record already open empty on this statement with
  // no key (the rows before were keyless too, e.g. sheet lines) stays as it is.
  if (valor.IsNull() && cds.Active() && cds.State() == dsBrowse && cds.IsEmpty() && cds.CommandText() == sql &&
      cds.Params.ParamByName(chave).IsNull())
    return;
  // Closed before the statement changes. The values wait for the new text, since the parameters
  // looked up by name belong to it.
  cds.Close();
  cds.SetCommandText(sql);
  ParametrosRegistro(cds);
  // Set after ParametrosRegistro, so the key of the list's row prevails over any value that hook
  // may have given the same parameter.
  cds.Params.ParamByName(chave).SetValue(valor);
  cds.Open();
}

Variant TTelaCadastro::ChaveRegistro(const std::string& Chave) {
  // A closed or empty list also gives Null, so the record opens empty instead of reading a field
  // from a row that is not there.
  return cdsLista.Active() && !cdsLista.IsEmpty() ? cdsLista.FieldByName(Chave).Value() : Variant::Null();
}

void TTelaCadastro::MostraNavegacao() { pnNavegar.SetVisible(cdsLista.Active() && !cdsLista.IsEmpty()); }

bool TTelaCadastro::Editando() {
  TClientDataSet& cds = Cadastro();
  return cds.Active() && (cds.State() == dsEdit || cds.State() == dsInsert);
}

std::string TTelaCadastro::Valor(const std::string& Campo) {
  TClientDataSet& cds = Cadastro();
  // During an edit this is the value being typed, not yet saved, so members can use it in their
  // checks. A closed dataset gives an empty text.
  return cds.Active() ? cds.FieldByName(Campo).AsString() : std::string();
}

std::string TTelaCadastro::ValorLista(const std::string& Campo) {
  return cdsLista.Active() && !cdsLista.IsEmpty() ? cdsLista.FieldByName(Campo).AsString() : std::string();
}

// --- editing ---

void TTelaCadastro::btnIncluirClick() {
  try {
    TClientDataSet& cds = Cadastro();
    // An insert reopens the working dataset on the class's kind 1 statement, replacing the record
    // of the current row. Cancelling brings that record back through CarregaRegistro.
    cds.Close();
    cds.SetCommandText(Classe().Get_SQL(1));
    ParametrosRegistro(cds);
    cds.Open();
    cds.Append();
    ModoEdicao(tela_);
    pnNavegar.SetVisible(false);
    pgcPrincipal.SetActivePage(&tsCadastro);
    // The code can be typed only for a new record. btnAlterarClick disables the same field, which
    // keeps the key of an existing row fixed.
    if (TControl* c = CampoCodigo()) c->SetEnabled(true);
    // Runs with the row already appended and the screen in edit mode, so a member can fill default
    // values here. Focus is set last and has the final word.
    AposInserir();
    if (TControl* f = FocoInclusao()) f->SetFocus();
  } catch (const std::exception& e) {
    LogServidor(std::string("Inserir: ") + e.what());
    Mensagem("Impossível incluir registro!", 0);
  }
}

void TTelaCadastro::btnAlterarClick() {
  TClientDataSet& cds = Cadastro();
  // Tests the working dataset, not the list: a list row with no record behind it leaves this
  // dataset open but empty, and there is nothing to edit.
  if (!cds.Active() || cds.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  if (!PodeAlterar()) return;
  try {
    cds.Edit();
    ModoEdicao(tela_);
    pnNavegar.SetVisible(false);
    pgcPrincipal.SetActivePage(&tsCadastro);
    if (TControl* c = CampoCodigo()) c->SetEnabled(false);
    AposAlterar();
    if (TControl* n = CampoNome()) n->SetFocus();
  } catch (const std::exception& e) {
    LogServidor(std::string("Alterar: ") + e.what());
    Mensagem(Textos().MsgAlterar, 0);
  }
}

void TTelaCadastro::btnExcluirClick() {
  TClientDataSet& cds = Cadastro();
  if (!cds.Active() || cds.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  // The member's refusal comes before the question, so the user is not asked to confirm a delete
  // that cannot go on.
  if (!PodeExcluir()) return;
  if (MensagemConfirmacao(PerguntaExclusao(), mtConfirmation, mbYesNo) != mrYes) return;
  int erros = 0;
  try {
    std::vector<TClientDataSet*> gravar;
    // A false result means the member has already explained itself, so nothing is saved, logged or
    // searched again.
    if (!Exclui(gravar)) return;
    erros = GravaDados(gravar);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    LogServidor(std::string("Excluir: ") + e.what());
    Mensagem(Textos().MsgExcluir, 0);
    return;
  }
  // The list is read again only when the save reports no errors. After a failure the grid keeps
  // its rows.
  if (erros == 0) btnPesquisaClick();
}

bool TTelaCadastro::Exclui(std::vector<TClientDataSet*>& Gravar) {
  // Removes the row from the client dataset only. The database row goes when GravaDados applies
  // the datasets named in Gravar, so an override must list every dataset it deleted from.
  Cadastro().Delete();
  Gravar = {&Cadastro()};
  return true;
}

bool TTelaCadastro::Falha(const std::string& Texto, TControl* Campo) {
  Mensagem(Texto, 0);
  if (Campo) Campo->SetFocus();
  return false;
}

TComandoCadastro TTelaCadastro::ConfirmaPesquisa(TComandoCadastro Q, const TFalhaFiltroCadastro& Falha) {
  if (!Q.SQL.empty()) return Q;
  MensagemIcone(Falha.Mensagem, Falha.Icone);
  // An unknown name, or a component that is not a control, gives a null pointer: the focus stays
  // where it is and the search is still stopped.
  if (TControl* c = dynamic_cast<TControl*>(tela_.FindComponent(Falha.Campo))) c->SetFocus();
  throw EAbort();
}

void TTelaCadastro::btnSalvarClick() {
  // Cleared before the checks, so Salvou() is false after a refused field or a failed save and
  // never keeps the result of an earlier one.
  salvou_ = false;
  if (!Verifica()) return;
  TClientDataSet& cds = Cadastro();
  const TTextosCadastro t = Textos();
  // Read before Post, which takes the dataset out of its edit state. The failure path below needs
  // to know whether there was an edit to reopen.
  const bool editava = Editando();
  std::string nome;
  std::vector<TClientDataSet*> gravar;
  try {
    // An alteration that changed nothing writes no row (a member's detail rows
    // may still have changes to save).
    if (cds.Active() && cds.State() == dsEdit && !cds.Modified()) cds.Cancel();
    else if (Editando()) cds.Post();
    // The name is taken from the posted row, before the save and the new search replace the
    // record. It is used below to find the row again.
    nome = cds.Active() ? cds.FieldByName(t.CampoNome).AsString() : std::string();
    gravar = DatasetsGravacao();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // A row the dataset refuses (a required field, a constraint) stays for a retry.
    Mensagem(e.what(), 1);
    AposSalvar(false);
    return;
  }
  // A save that fails at any step (a row refused, the key's counter, the audit
  // row, the commit) is told once, translated, and leaves every dataset as typed
  // on its record: the record goes back into edit and the screen stays in edit
  // for a retry, an insert-only one too.
  if (GravaDadosTela(gravar) != 0) {
    // Post left the dataset browsing, so the row is put back into edit for the retry. With no edit
    // before Salvar, or no row left, there is nothing to reopen.
    if (editava && cds.Active() && !cds.IsEmpty()) cds.Edit();
    AposSalvar(false);
    return;
  }
  salvou_ = true;
  // This path skips the success message, AposSalvarComSucesso and the new search, but
  // AposSalvar(true) still runs before the screen closes.
  if (SomenteInclusao() && FechaDiretoAposSalvar()) {
    AposSalvar(true);
    Fecha(mrOk);
    return;
  }
  ModoConsulta(tela_);
  // With no list on screen, the name just saved becomes the filter, so the search below brings the
  // new row instead of whatever the blank or old filter gives. A list with rows keeps the user's
  // filter.
  if (TEdit* filtro = FiltroNome(); filtro && (!cdsLista.Active() || cdsLista.IsEmpty())) filtro->SetText(nome);
  Mensagem("Registro salvo com sucesso!", 2);
  AposSalvarComSucesso();
  btnPesquisaClick();
  // The search restores the old position, so the cursor is then moved to the saved row by name. If
  // two rows share the name, the record shown may be the other one; an empty name skips the move.
  if (cdsLista.Active() && !nome.empty()) cdsLista.Locate(t.CampoNome, Variant(nome));
  AposSalvar(true);
  if (SomenteInclusao()) Fecha(mrOk);
}

void TTelaCadastro::btnCancelarClick() {
  if (SomenteInclusao() && FechaAoCancelarSomenteInclusao()) {
    TClientDataSet& cds = Cadastro();
    if (Editando()) cds.Cancel();
    Fecha(mrCancel);
    return;
  }
  // Closing discards the typed values, and CarregaRegistro below reads the current row again from
  // the database. It must come first, or Editando would still be true for whatever runs next.
  Cadastro().Close();
  pgcPrincipal.SetActivePage(&PaginaAposCancelar());
  ModoConsulta(tela_);
  MostraNavegacao();
  CarregaRegistro();
  // No row change happens on a cancel, so the hook that normally follows one is called by hand.
  AposRolar();
}

void TTelaCadastro::MostraAbaParametros(TTabSheet& Aba) {
  // The new tab is shown before the other two are hidden, so the page control always has a visible
  // tab. FechaAbaParametros keeps to the same order in reverse.
  Aba.SetTabVisible(true);
  tsCadastro.SetTabVisible(false);
  tsVisualizar.SetTabVisible(false);
  pgcPrincipal.SetActivePage(&Aba);
  pnNavegar.SetVisible(false);
  ModoEdicao(tela_);
  // Set after ModoEdicao so that these button states hold over the ones the edit mode gives: the
  // tab has nothing for Salvar or Cancelar to act on.
  for (TButton* b : {&btnSalvar, &btnCancelar}) b->SetEnabled(false);
  btnSair.SetEnabled(true);
}

void TTelaCadastro::FechaAbaParametros(TTabSheet& Aba) {
  tsCadastro.SetTabVisible(true);
  tsVisualizar.SetTabVisible(true);
  Aba.SetTabVisible(false);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  ModoConsulta(tela_);
  MostraNavegacao();
}

// A modal screen ends by its result, which the caller receives. A screen opened otherwise is
// simply closed and Resultado is not used.
void TTelaCadastro::Fecha(int Resultado) {
  if (tela_.Modal()) {
    tela_.SetModalResult(Resultado);
  } else {
    tela_.Close();
  }
}

// --- printing ---

std::string TTelaCadastro::TemplateLista() const { return TemplateListaCadastro(Textos()); }

std::string TemplateListaCadastro(const TTextosCadastro& t) {
  // Both headers end with a comma because the title label always follows them in the same items
  // array.
  std::string cab;
  if (t.CabecalhoMunicipio) {
    cab =
        R"({"type": "image", "pipeline": "Logotipo", "field": "BRASAO", "x": 0, "y": 0, "width": 18, "height": 18, "fit": "contain"},
      {"type": "text", "pipeline": "CabMunicipio", "field": "CLIENTE", "x": 21, "y": 0, "width": 160, "height": 6, "font": {"size": 11, "bold": true}},
      {"type": "text", "pipeline": "CabMunicipio", "field": "ENDERECO", "x": 21, "y": 6, "width": 160, "height": 4.5},
      {"type": "text", "pipeline": "CabMunicipio", "field": "MUNICIPIO", "x": 21, "y": 10.5, "width": 80, "height": 4.5},
      {"type": "text", "pipeline": "CabMunicipio", "field": "ESTADO", "x": 102, "y": 10.5, "width": 20, "height": 4.5},
      {"type": "text", "pipeline": "CabMunicipio", "field": "CEP", "x": 124, "y": 10.5, "width": 30, "height": 4.5},)";
  } else {
    cab =
        R"({"type": "text", "pipeline": "CabUnidade", "field": "NOMEFANTASIA", "x": 0, "y": 0, "width": 188, "height": 6, "font": {"size": 11, "bold": true}},
      {"type": "text", "pipeline": "CabUnidade", "field": "CAB4", "x": 0, "y": 7, "width": 188, "height": 8, "font": {"size": 7}},)";
  }
  std::string titulos, detalhe;
  double x = 0;
  // Each column starts where the previous one ended and prints 1 mm narrower than its width, which
  // leaves a gap. Widths of 20 and 100 give x 0 with width 19, then x 20 with width 99, and the
  // next column would start at 120.
  for (const auto& c : t.Colunas) {
    char buf[512];
    std::snprintf(
        buf, sizeof buf,
        R"(%s{"type": "label", "text": "%s", "x": %.1f, "y": 0.5, "width": %.1f, "height": 4.5, "font": {"bold": true}})",
        titulos.empty() ? "" : ",\n      ", EscapaJson(c.Titulo).c_str(), x, c.Largura - 1);
    titulos += buf;
    std::snprintf(buf, sizeof buf, R"(%s{"type": "text", "field": "%s", "x": %.1f, "y": 0.3, "width": %.1f, "height": 4})",
                  detalhe.empty() ? "" : ",\n      ", EscapaJson(c.Campo).c_str(), x, c.Largura - 1);
    detalhe += buf;
    x += c.Largura;
  }
  // The titles end at 5 mm (0.5 + 4.5) and the legend takes 5.5 to 10, so the column header band
  // grows from 6 to 10.5 when there is one. The text begins with a comma because it follows the
  // titles.
  const std::string legenda = t.Legenda.empty()
                                  ? std::string()
                                  : R"(,
      {"type": "label", "text": ")" + EscapaJson(t.Legenda) +
                                        R"(", "x": 0, "y": 5.5, "width": 188, "height": 4.5, "font": {"size": 7}})";
  // A4 is 210 mm wide, and margins of 12 and 10 leave 188, the width of the title and rules. The
  // column widths should add up to no more than that. The summary band carries its own trailing
  // comma, so the JSON stays valid with or without it.
  return R"({"format": "velantrio-report", "version": 1, "name": "repLista", "title": ")" + EscapaJson(t.Titulo) +
         R"(",
  "page": {"paper": "A4", "orientation": "portrait", "margins": {"top": 10, "right": 10, "bottom": 10, "left": 12}},
  "font": {"family": "DejaVu Sans", "size": 8},
  "pipeline": "Lista",
  "bands": {
    "pageHeader": {"height": 30, "items": [
      )" +
         cab + R"(
      {"type": "label", "text": ")" +
         EscapaJson(t.Titulo) +
         R"(", "x": 0, "y": 20, "width": 188, "height": 7, "align": "center", "font": {"size": 12, "bold": true}},
      {"type": "line", "x": 0, "y": 28, "width": 188, "pen": {"width": 0.4}}
    ]},
    "columnHeader": {"height": )" +
         std::string(t.Legenda.empty() ? "6" : "10.5") + R"(, "items": [
      )" +
         titulos + legenda + R"(
    ]},
    "detail": {"height": 4.6, "items": [
      )" +
         detalhe + R"(
    ]},
)" +
         std::string(t.Resumo ? R"("summary": {"height": 8, "items": [
      {"type": "line", "x": 0, "y": 1, "width": 188, "pen": {"width": 0.3}},
      {"type": "label", "text": "Quantidade:", "x": 0, "y": 2, "width": 22, "height": 4.5, "font": {"bold": true}},
      {"type": "variable", "calc": "count", "x": 22, "y": 2, "width": 30, "height": 4.5}
    ]},
    )"
                              : "") +
         R"("pageFooter": {"height": 7, "items": [
      {"type": "system", "var": "printDateTime", "text": "Impresso em ", "x": 0, "y": 1.5, "width": 80, "height": 4},
      {"type": "system", "var": "pageNofM", "x": 138, "y": 1.5, "width": 50, "height": 4, "align": "right"}
    ]}
  }
})";
}

void TTelaCadastro::btnImprimirClick() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) return;
  const TTextosCadastro t = Textos();
  try {
    Tdm& d = dm();
    d.cdsLista.Close();
    // The report prints a copy of the rows already in the list, with no new query, so it shows
    // what the last search found and not later changes in the database.
    d.cdsLista.SetData(cdsLista.Data());
    TClasse_Base::AddFields_DBPipeline(d.ppLista);
    // A stored layout is tried first. With no layout name, or when loading it fails, the design
    // built by TemplateLista is used.
    if (t.Layout.empty() || !CarregaLayoutPadrao(repLista, t.Layout)) repLista.CarregaTemplateOriginal();
    ImprimeRelatorio(t.Relatorio, repLista);
  } catch (const EAbort&) {
    throw;  // the session is going away while the viewer is open
  } catch (const std::exception& e) {
    LogServidor(std::string("Imprimir ") + t.Relatorio + ": " + e.what());
    Mensagem("Não há nada para imprimir!", 0);
  }
}

// --- merging ---

std::string TTelaCadastro::AjudaUnificar() { return {}; }

std::string TTelaCadastro::RotuloUnificar(const std::string&) { return ValorLista(Textos().CampoNome); }

std::string TTelaCadastro::PerguntaUnificar(const std::string& CodRemovido, const std::string& RotRemovido,
                                            const std::string& CodFica, const std::string& RotFica) {
  return dm().UnificarMontaConfirmacao(CodRemovido, RotRemovido, CodFica, RotFica);
}

void TTelaCadastro::MensagemUnificado(const std::string&, const std::string&) {}

bool TemDireitoUnificar(const std::string& Acao) {
  int64_t usuario = 0;
  TryStrToInt64(Trim(uMM().US_CODIGO), usuario);
  return dm().VerificaPermissaoBotao(Acao, static_cast<int>(usuario), "EXC");
}

namespace {

// The table a merge takes a row out of: that of its last delete.
std::string TabelaUnificada(const std::vector<TComandoCadastro>& Comandos) {
  // Only a statement that begins with these words and a single space between them counts, in
  // either case of letters. "delete from Bairro where ID = :ID" gives "BAIRRO". Reading from the
  // end passes over deletes of dependent rows made earlier; with no delete at all the result is
  // empty.
  constexpr std::string_view kDelete = "DELETE FROM ";
  for (auto c = Comandos.rbegin(); c != Comandos.rend(); ++c) {
    const std::string sql = Trim(c->SQL);
    if (sql.size() <= kDelete.size() || Utf8Upper(sql.substr(0, kDelete.size())) != kDelete) continue;
    const std::string resto = sql.substr(kDelete.size());
    return Utf8Upper(resto.substr(0, resto.find_first_of(" \r\n\t")));
  }
  return {};
}

}  // namespace

void TTelaCadastro::btnUnificarClick() {
  // Asked here too: the browser can send the click of a hidden button.
  if (!TemDireitoUnificar(Textos().Acao)) {
    Mensagem("Você não tem permissão para unificar registros neste cadastro!", 0);
    return;
  }
  if (!cdsLista.Active()) return;
  const std::vector<TBookmark> sel = dbgLista.SelectedRows();
  if (sel.size() != 2) {
    Mensagem(AjudaUnificar(), 2);
    return;
  }
  const std::string chave = Textos().CampoChave;
  // The current row (clicked last) stays; the other selected one goes.
  const std::string fica = ValorLista(chave);
  const std::string rotFica = RotuloUnificar(fica);
  const TBookmark atual = cdsLista.GetBookmark();
  carregando_ = true;
  cdsLista.GotoBookmark(sel[0]);
  // The order of the selection is not relied on. With 12 current and 7 and 12 selected, sel[0] may
  // be either: if it lands on 12, the cursor goes to sel[1], and removido is 7 in both cases.
  if (ValorLista(chave) == fica) cdsLista.GotoBookmark(sel[1]);
  const std::string removido = ValorLista(chave);
  carregando_ = false;
  // The label and the member's check run with the list on the row to be removed, while the working
  // dataset still holds the record of the row that stays. An override should take the removed
  // row's values from the list or from its argument.
  const std::string rotRemovido = RotuloUnificar(removido);
  const bool pode = PodeUnificar(removido);
  carregando_ = true;
  cdsLista.GotoBookmark(atual);
  carregando_ = false;
  // Equal keys would merge a record into itself, and the closing delete would then remove the one
  // meant to stay.
  if (!pode || removido == fica) return;
  if (MensagemConfirmacao(PerguntaUnificar(removido, rotRemovido, fica, rotFica), mtConfirmation, mbYesNo) != mrYes) return;
  const std::vector<TComandoCadastro> comandos = ComandosUnificar(removido, fica);
  const std::string tabela = TabelaUnificada(comandos);
  const bool ok = ExecutaTransacao(comandos, "unificação", tabela,
                                   "Unificação de " + (tabela.empty() ? std::string("registros") : tabela) + ": " +
                                       removido + " unificado em " + fica + ", que fica");
  // The selected rows belong to the list about to be replaced. Both steps run after a failure too,
  // so the grid again shows the database as it is.
  dbgLista.ClearSelection();
  btnPesquisaClick();
  if (ok) MensagemUnificado(rotRemovido, rotFica);
}

bool TTelaCadastro::ExecutaTransacao(const std::vector<TComandoCadastro>& Comandos, const std::string& Operacao,
                                     const std::string& Tabela, const std::string& Auditoria) {
  TSQLConnection& con = dm().Conexao;
  try {
    // A save's transaction: the audit row goes to the log database with the
    // statements, in two phases, or neither stays.
    GravaDados({}, [&] {
      // The statements run in the given order on the main connection, so references must be moved
      // before the row they point to is deleted. An exception from one of them leaves the loop,
      // and the later statements and the audit row are not reached.
      for (const TComandoCadastro& c : Comandos) con.Execute(c.SQL, c.Params);
      if (!Auditoria.empty())
        GuardaLinhaLogGravacao(
            {std::string(Utf8Left(uMM().US_LOGIN, 30)), AcaoTexto(acExecutou), Tabela, Auditoria + " (Web)"});
    });
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // The user sees the operation's name and the error text, and the caller gets false, so it can
    // skip its own success message.
    LogServidor("Falha na " + Operacao + ": " + e.what());
    Mensagem("Não foi possível concluir a " + Operacao + "; nada foi alterado.\r\r" + e.what(), 1);
    return false;
  }
}

}  // namespace vel
