/*
 * Draws one stored layout on a canvas, lets the user add and move controls, and writes the result
 * back. CarregaDesenho turns the rows of cdsDesenho into controls, CriaCampo adds new ones from
 * the picker, and SalvaDesenho takes the canvas through Controles and merges it into the rows by
 * control name. The origin and the questionnaire must be set before the form is shown, as they
 * choose the statement on each load and save. btnSalvar.Tag is the changed mark, 1 while something
 * may be unsaved. The dataset is shared with the advanced dialog, so each side reopens it before
 * relying on it.
 */
#include "registers/fields/f_customizar.h"

#include <algorithm>

#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "model/u_classe_campo_customizado.h"
#include "model/u_classe_desenho_campo_customizado.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "registers/fields/f_campo_customizado.h"
#include "registers/fields/f_customizar_avancado.h"
#include "registers/fields/u_controles_desenho.h"

namespace vel {

TfrmCustomizar& frmCustomizar() { return SessionInstance<TfrmCustomizar>(); }
TfrmEscolha_Campo& frmEscolha_Campo() { return SessionInstance<TfrmEscolha_Campo>(); }

namespace {

constexpr int kDesenhado = 900;

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmCustomizar", .Caption = ".: Customização de Formulário"},
    {.Name = "pnBotoes", .Align = alTop, .Height = 40},
    {.Name = "btnCriar", .Parent = "pnBotoes", .Bounds = {6, 6, 110, 28}},
    {.Name = "btnImportar", .Parent = "pnBotoes", .Bounds = {120, 6, 100, 28}},
    {.Name = "btnMovimentar", .Parent = "pnBotoes", .Bounds = {224, 6, 130, 28}},
    {.Name = "btnLimpar", .Parent = "pnBotoes", .Bounds = {358, 6, 100, 28}},
    {.Name = "btnAvancado", .Parent = "pnBotoes", .Bounds = {462, 6, 100, 28}},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {566, 6, 90, 28}, .ScreenMask = "Aguarde ..."},
    {.Name = "btnSair", .Parent = "pnBotoes", .Bounds = {660, 6, 90, 28}},
    {.Name = "sbCanvas", .Align = alClient, .Color = clWhite},
};

// Turns a field's proportion code into pixels: "3" gives 300. An empty code, or one not listed
// such as "5", gives the caller's default, so an edit falls back to 100 and a memo to 600.
int Largura(const std::string& proporcao, int padrao) {
  const std::string p = Trim(proporcao);
  if (p == "1") return 100;
  if (p == "2") return 200;
  if (p == "3") return 300;
  if (p == "4") return 400;
  if (p == "6") return 600;
  return padrao;
}

// The dataset is closed before its statement changes, and the parameters are filled once the new
// text is in place.
void Abre(TClientDataSet& cds, const std::string& sql, std::initializer_list<std::pair<const char*, Variant>> params) {
  cds.Close();
  cds.SetCommandText(sql);
  for (const auto& [nome, valor] : params) cds.Params.ParamByName(nome).SetValue(valor);
  cds.Open();
}

}  // namespace

TfrmCustomizar::TfrmCustomizar(TComponent* owner) : TForm(owner, "frmCustomizar") {
  SetWindowState(wsMaximized);
  // Left through "Sair", which asks about changes not saved.
  SetBorderIcons(0);
  ApplyLayout(*this, kLayout);
  btnCriar.OnClick = [this](TComponent&) {
    TfrmCampo_Customizado& f = frmCampo_Customizado();
    f.vOrigem = vOrigem;
    f.vQuestionario = vQuestionario;
    f.ShowModal();
  };
  // The changed mark is set as soon as the picker opens, even if no field is then chosen.
  btnImportar.OnClick = [this](TComponent&) {
    btnSalvar.Tag = 1;
    frmEscolha_Campo().ShowModal();
  };
  btnMovimentar.OnClick = [this](TComponent&) { btnMovimentarClick(); };
  btnLimpar.OnClick = [this](TComponent&) { btnLimparClick(); };
  btnAvancado.OnClick = [this](TComponent&) { btnAvancadoClick(); };
  btnSalvar.OnClick = [this](TComponent&) { SalvaDesenho(); };
  btnSair.OnClick = [this](TComponent&) { btnSairClick(); };
  // The load comes first, so that Arrastar then reaches the controls just created and the button's
  // caption agrees with their state.
  OnShow = [this](TForm&) {
    CarregaDesenho();
    Arrastar(false);
  };
  OnClose = [](TForm&, TCloseAction& Action) {
    dm().cdsDesenho.Close();
    Action = caFree;
  };
}

// Returns a list of its own, so callers can free the controls while walking it without disturbing
// the canvas's own list.
std::vector<TControl*> TfrmCustomizar::Desenhados() const {
  std::vector<TControl*> r;
  for (TControl* c : sbCanvas.Controls())
    if (c->Tag == kDesenhado) r.push_back(c);
  return r;
}

TControl& TfrmCustomizar::CriaControle(const TControleDesenho& d) {
  TControl& c = CriaControleDesenho(*this, sbCanvas, d, &dsAux);
  // A control added while moving is switched on can be dragged at once, with no need to press the
  // button again.
  ArrastavelDesenho(&c, arrastando_);
  return c;
}

void TfrmCustomizar::CarregaDesenho() {
  Tdm& d = dm();
  // What is drawn goes first, so loading again replaces the canvas instead of doubling it.
  // Placements not yet saved are lost here.
  for (TControl* c : Desenhados()) Free(c);
  if (Trim(vQuestionario).empty()) Abre(d.cdsDesenho, TDesenho_campo_customizado.Get_SQL(3), {{"ORIGEM", Variant(vOrigem)}});
  else
    Abre(d.cdsDesenho, TDesenho_campo_customizado.Get_SQL(4),
         {{"ORIGEM", Variant(vOrigem)}, {"CD_QUESTIONARIO", Variant(StrToInt(Trim(vQuestionario)))}});
  for (d.cdsDesenho.First(); !d.cdsDesenho.Eof(); d.cdsDesenho.Next()) {
    TControleDesenho c = LePropriedades(d.cdsDesenho.FieldByName("PROPRIEDADES").AsString());
    // A row whose text gives no known kind gets no control, so the next save deletes it along with
    // the other rows that no control stands for.
    if (c.Tipo == TTipoDesenho::Nenhum) continue;
    // The row's CAMPO stands in for a missing name, because SalvaDesenho matches controls to rows
    // by that name.
    if (c.Nome.empty()) c.Nome = Trim(d.cdsDesenho.FieldByName("CAMPO").AsString());
    CriaControle(c);
  }
  // The combo boxes get their entries from their fields.
  PreencheCombosDesenho(sbCanvas, vOrigem);
}

// Adds a label and a data control for the current field, or a single check box. Nothing is stored
// until SalvaDesenho runs. A closed or empty dataset adds nothing.
void TfrmCustomizar::CriaCampo(TDataSet& campo) {
  if (!campo.Active() || campo.IsEmpty()) return;
  auto v = [&](const char* n) { return campo.FieldByName(n).AsString(); };
  const std::string tipo = UpperAscii(Trim(v("FLAG_APRESENTACAO")));
  const std::string col = Trim(v("CAMPO")), rotulo = v("ROTULO");
  // For questionnaire 12 the control names start with "Q12"; the host table's own layout has no
  // prefix.
  const std::string prefixo = Trim(vQuestionario).empty() ? "" : "Q" + Trim(vQuestionario);
  auto nome = [&](TTipoDesenho t) {
    return prefixo + ClasseDesenho(t) + std::to_string(static_cast<int>(Desenhados().size()) + 1);
  };
  auto poe = [&](TControleDesenho d) {
    d.Left = 0;
    d.Top = Inicio;
    d.Nome = nome(d.Tipo);
    CriaControle(d);
  };
  using T = TTipoDesenho;
  // A check box carries its own caption, so it gets no separate label. A presentation other than
  // E, M, B or C gets the label alone. The width is 8 pixels a byte with a floor of 60: a 4-byte
  // label gives 60, a 20-byte one 160.
  if (tipo != "C")
    poe({.Tipo = T::Label,
         .Width = std::max(60, 8 * static_cast<int>(rotulo.size())),
         .Height = 17,
         .Hint = "lbl" + col + ": " + rotulo,
         .Caption = rotulo});
  // The hint's prefix must stay three characters long: Controles cuts exactly three to recover the
  // column when saving.
  if (tipo == "E")
    poe({.Tipo = T::Edit, .Width = Largura(v("FLAG_PROPORCAO"), 100), .Height = 24, .Hint = "dbe" + col, .DataField = col});
  else if (tipo == "M")
    poe({.Tipo = T::Memo, .Width = Largura(v("FLAG_PROPORCAO"), 600), .Height = 50, .Hint = "dbm" + col, .DataField = col});
  else if (tipo == "B")
    poe({.Tipo = T::ComboBox,
         .Width = Largura(v("FLAG_PROPORCAO"), 100),
         .Height = 24,
         .Hint = "dbc" + col,
         .DataField = col});
  else if (tipo == "C")
    poe({.Tipo = T::CheckBox,
         .Width = 10 * static_cast<int>(rotulo.size()) + 20,
         .Height = 22,
         .Hint = "dbx" + col + ": " + rotulo,
         .Caption = rotulo,
         .DataField = col,
         .ValueChecked = Trim(v("VALOR1")),
         .ValueUnchecked = Trim(v("VALOR2"))});
  // One step a field, not a control, so a label and its data control share the same Top. Starting
  // from 0, the third field lands at 50.
  Inicio += 25;
}

// Rebuilds each description from the live control, so positions changed by dragging are picked up.
// The kind comes from the control's class, and the column from its hint.
std::vector<TControleDesenho> TfrmCustomizar::Controles() const {
  std::vector<TControleDesenho> r;
  int ordem = 0;
  for (TControl* c : Desenhados()) {
    TControleDesenho d;
    d.Nome = c->Name();
    d.Left = c->Left();
    d.Top = c->Top();
    d.Width = c->Width();
    d.Height = c->Height();
    d.Hint = c->Hint();
    // The sequence follows the canvas's order of controls, counting from 0, and not their position
    // on the screen.
    d.TabOrder = ordem++;
    if (auto* l = dynamic_cast<TLabelDesenho*>(c)) {
      d.Tipo = TTipoDesenho::Label;
      d.Caption = l->Caption();
    } else if (auto* x = dynamic_cast<TDBCheckBoxDesenho*>(c)) {
      d.Tipo = TTipoDesenho::CheckBox;
      d.Caption = x->Caption();
      d.ValueChecked = x->ValueChecked;
      d.ValueUnchecked = x->ValueUnchecked;
    } else if (dynamic_cast<TDBEditDesenho*>(c)) {
      d.Tipo = TTipoDesenho::Edit;
    } else if (dynamic_cast<TDBMemoDesenho*>(c)) {
      d.Tipo = TTipoDesenho::Memo;
    } else if (dynamic_cast<TDBComboBoxDesenho*>(c)) {
      d.Tipo = TTipoDesenho::ComboBox;
    }
    // The column is the hint's: "dbx" + column + ": " + label for a check box,
    // the prefix and the column for the other data controls.
    if (d.Tipo == TTipoDesenho::CheckBox) {
      // With the hint "dbxPESO: Peso" the colon is at 7, so 4 characters are taken from position
      // 3, giving "PESO". A hint without a colon gives all that follows the prefix.
      const size_t p = d.Hint.find(':');
      d.DataField = d.Hint.size() > 3 ? d.Hint.substr(3, p == std::string::npos ? std::string::npos : p - 3) : "";
    } else if (d.Tipo != TTipoDesenho::Label) {
      d.DataField = d.Hint.size() > 3 ? d.Hint.substr(3) : "";
    }
    r.push_back(std::move(d));
  }
  return r;
}

// The whole canvas in one save: rows of the controls on it are written, the
// screen's other rows deleted; a failure leaves every stored row as it was.
bool TfrmCustomizar::PodeCustomizar() const {
  const std::string usuario = Trim(uMM().US_CODIGO);
  // An empty questionnaire means the host table's own layout, whatever vOrigem holds.
  if (Trim(vQuestionario).empty()) return usuario == "0";
  int64_t codigo = 0;
  TryStrToInt64(usuario, codigo);
  return dm().VerificaPermissaoBotao("Cad_Questionarios", static_cast<int>(codigo), "ALT");
}

// Reopens the stored rows, deletes those without a control, updates or adds one row a control, and
// sends all of it in a single GravaDados call.
void TfrmCustomizar::SalvaDesenho() {
  // Checked again here: the screen may have been opened by any caller.
  if (!PodeCustomizar()) {
    Mensagem("Você não tem permissão para customizar esta tela.", 0);
    return;
  }
  Tdm& d = dm();
  TClientDataSet& des = d.cdsDesenho;
  const bool quest = !Trim(vQuestionario).empty();
  const int questionario = quest ? StrToInt(Trim(vQuestionario)) : 0;
  if (quest)
    Abre(des, TDesenho_campo_customizado.Get_SQL(4),
         {{"ORIGEM", Variant(vOrigem)}, {"CD_QUESTIONARIO", Variant(questionario)}});
  else Abre(des, TDesenho_campo_customizado.Get_SQL(3), {{"ORIGEM", Variant(vOrigem)}});
  // Taken once, so the deleting and the writing pass work from the same list.
  const std::vector<TControleDesenho> controles = Controles();
  // Rows no control stands for any more go.
  for (des.First(); !des.Eof();) {
    const std::string campo = Trim(des.FieldByName("CAMPO").AsString());
    // Names are compared without regard to case.
    const bool fica =
        std::any_of(controles.begin(), controles.end(), [&](const TControleDesenho& c) { return SameText(c.Nome, campo); });
    // Delete leaves the cursor on the following row, so Next is called only for a row that stays;
    // calling it after a delete would skip one.
    if (fica) des.Next();
    else des.Delete();
  }
  for (const TControleDesenho& c : controles) {
    // An existing row is edited rather than replaced, so columns not written below, such as
    // TAB_ORDER, keep their values.
    if (des.Locate("CAMPO", Variant(c.Nome))) {
      des.Edit();
    } else {
      des.Append();
      if (quest) des.FieldByName("CD_QUESTIONARIO").SetAsInteger(questionario);
      des.FieldByName("ORIGEM").SetAsString(vOrigem);
      des.FieldByName("CAMPO").SetAsString(c.Nome);
    }
    des.FieldByName("APAGAR").Clear();
    des.FieldByName("HINT").SetAsString(c.Hint);
    des.FieldByName("PROPRIEDADES").SetAsString(MontaPropriedades(c));
    des.Post();
  }
  // A result other than 0 is a failed save: the changed mark stays as it was and the canvas keeps
  // its controls, so the user can try again.
  if (GravaDados({&des}) != 0) return;
  // As the stored rows are read: combo boxes show no entries until the next load.
  for (TControl* c : Desenhados())
    if (auto* b = dynamic_cast<TDBComboBoxDesenho*>(c)) b->Clear();
  btnSalvar.Tag = 0;
  Mensagem("Objetos salvos com sucesso!", 2);
}

// Takes effect at the next save, as "Sair" promises to discard what was not saved.
void TfrmCustomizar::btnLimparClick() {
  if (MensagemConfirmacao("Todo o trabalho feito será perdido!\r\rDeseja realmente limpar a tela?", mtConfirmation,
                          mbYesNo) != mrYes)
    return;
  // Saving the emptied canvas then deletes all the layout's rows, which is what deleting a
  // questionnaire asks for first.
  btnSalvar.Tag = 1;
  const std::vector<TControl*> todos = Desenhados();
  for (auto it = todos.rbegin(); it != todos.rend(); ++it) Free(*it);
  Inicio = 0;
}

void TfrmCustomizar::btnAvancadoClick() {
  // The dialog edits stored rows and the canvas is reloaded afterwards, so unsaved placements
  // would be lost.
  if (Alterado()) {
    Mensagem("Primeiro salve suas alterações!", 2);
    return;
  }
  frmCustomizar_Avancado().ShowModal();
  // Set whatever the dialog returned, so "Sair" will ask, and "Avançado" will want a save before
  // it opens again.
  btnSalvar.Tag = 1;
  CarregaDesenho();
  Arrastar(arrastando_);
}

// Keeps the state for controls created later and applies it to those already there. The caption
// names what the next click will do: "Não Movimentar" while moving is on.
void TfrmCustomizar::Arrastar(bool sim) {
  arrastando_ = sim;
  for (TControl* c : sbCanvas.Controls()) ArrastavelDesenho(c, sim);
  btnMovimentar.SetCaption(sim ? "Não Movimentar" : "Movimentar");
}

void TfrmCustomizar::btnMovimentarClick() { Arrastar(!arrastando_); }

void TfrmCustomizar::btnSairClick() {
  if (Alterado() &&
      MensagemConfirmacao(
          "Existem alterações \"não salvas\" que serão perdidas!\r\rDeseja realmente fechar antes de salvá-las?",
          mtConfirmation, mbYesNo) == mrNo)
    return;
  SetModalResult(mrCancel);
}

// --- the field picker ---

namespace {
constexpr TLayoutRow kLayoutEscolha[] = {
    {.Name = "frmEscolha_Campo", .Height = 440, .Width = 460, .Caption = ".: Campos Customizados Disponíveis"},
    {.Name = "lblDica", .Align = alTop, .Height = 22, .FontColor = clRed},
    {.Name = "btnCancelar", .Bounds = {350, 370, 90, 28}},
    {.Name = "dbgCampos", .Bounds = {8, 26, 432, 336}},
};
constexpr TColumnRow kColunasEscolha[] = {
    {.Field = "ROTULO", .Title = "Rótulo/Apresentação do Campo", .Width = 330},
    {.Field = "TAMANHO", .Title = "Tamanho", .Width = 80, .Alignment = taRightJustify},
};
}  // namespace

TfrmEscolha_Campo::TfrmEscolha_Campo(TComponent* owner) : TForm(owner, "frmEscolha_Campo") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayoutEscolha);
  dsLista.SetDataSet(&cdsLista);
  dbgCampos.SetDataSource(&dsLista);
  dbgCampos.SetReadOnly(true);
  dbgCampos.SetOptions(dgTitles | dgRowSelect | dgRowLines);
  AddColumns(dbgCampos, kColunasEscolha);
  // The double-clicked row is the current record of cdsLista, which is the one CriaCampo reads.
  dbgCampos.OnDblClick = [this](TComponent&) { frmCustomizar().CriaCampo(cdsLista); };
  btnCancelar.OnClick = [this](TComponent&) { SetModalResult(mrCancel); };
  // Reads the fields of the designer's origin through the shared cdsGet_Data, copies them to the
  // picker's own list and closes the shared dataset again. The designer's vOrigem must therefore
  // be set before the picker is shown.
  OnShow = [this](TForm&) {
    Tdm& d = dm();
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(TCampo_customizado.Get_SQL(0));
    d.cdsGet_Data.Params.ParamByName("ORIGEM").SetAsString(frmCustomizar().vOrigem);
    cdsLista.Close();
    d.cdsGet_Data.OpenSetDataTo(cdsLista);
    d.cdsGet_Data.Close();
    if (cdsLista.IndexFieldNames().empty()) cdsLista.SetIndexFieldNames("ROTULO");
  };
  OnClose = [](TForm&, TCloseAction& Action) { Action = caFree; };
}

}  // namespace vel
