/*
 * Applies tables of rows to a form's existing controls and to a grid's columns. Each layout row is
 * matched to a control by name, given its parent, and then has just the properties it carries set,
 * in a fixed order. A row that names an absent control, or a property its control lacks, throws
 * with the form and row names; rows before it stay applied.
 */
#include "platform/ui/layout.h"

#include <string>

#include "platform/core/errors.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

namespace {

// Never returns, so callers may use the pointer they have just tested.
[[noreturn]] void Falha(const TForm& form, std::string_view nome, const std::string& o_que) {
  throw Exception("Layout de " + form.Name() + ", \"" + std::string(nome) + "\": " + o_que);
}

// Runs f on the control as the first of the types it is; false when it is none.
template <class... T, class F>
bool ComoUm(TControl& c, F&& f) {
  // The fold stops at the first match, so f runs at most once: for a TButton listed third, two
  // casts fail, f runs, and the remaining types are not tried.
  return ((dynamic_cast<T*>(&c) ? (f(*dynamic_cast<T*>(&c)), true) : false) || ...);
}

void Legenda(const TForm& form, TControl& c, std::string_view nome, std::string_view v) {
  bool ok = ComoUm<TForm, TLabel, TButton, TPanel, TGroupBox, TCheckBox, TRadioGroup, TTabSheet, TFileUpload>(
      c, [&](auto& x) { x.SetCaption(std::string(v)); });
  if (!ok) Falha(form, nome, "o componente não tem legenda");
}

}  // namespace

void ApplyLayout(TForm& form, std::span<const TLayoutRow> rows) {
  for (const TLayoutRow& r : rows) {
    // A row bearing the form's own name addresses the form itself; its Parent is then ignored.
    TControl* c = SameText(r.Name, form.Name()) ? &form : dynamic_cast<TControl*>(form.FindComponent(r.Name));
    if (!c) Falha(form, r.Name, "o formulário não tem esse controle");
    if (c != &form) {
      TControl* pai = &form;
      if (!r.Parent.empty()) {
        pai = dynamic_cast<TControl*>(form.FindComponent(r.Parent));
        if (!pai) Falha(form, r.Name, "o formulário não tem o controle pai \"" + std::string(r.Parent) + "\"");
      }
      auto* aba = dynamic_cast<TTabSheet*>(c);
      auto* paginas = dynamic_cast<TPageControl*>(pai);
      // A tab sheet under a page control is attached as a page, not as an ordinary child.
      if (aba && paginas) aba->SetPageControl(paginas);
      else c->SetParent(pai);
    }
    if (r.Align) c->SetAlign(*r.Align);
    const TLayoutBounds& b = r.Bounds;
    // Bounds are all or nothing: Left 8, Top 8 and Width 200 with Height left at kLayoutKeep
    // throws.
    if (b.Left != kLayoutKeep || b.Top != kLayoutKeep || b.Width != kLayoutKeep || b.Height != kLayoutKeep) {
      if (b.Left == kLayoutKeep || b.Top == kLayoutKeep || b.Width == kLayoutKeep || b.Height == kLayoutKeep)
        Falha(form, r.Name, "limites incompletos");
      c->SetBounds(b.Left, b.Top, b.Width, b.Height);
    }
    // Applied after Bounds, so a single Height or Width wins over the one given there.
    if (r.Height) c->SetHeight(*r.Height);
    if (r.Width) c->SetWidth(*r.Width);
    if (r.Caption) Legenda(form, *c, r.Name, *r.Caption);
    if (r.EmptyText) {
      auto* e = dynamic_cast<TCustomEdit*>(c);
      if (!e) Falha(form, r.Name, "o componente não é um campo de edição");
      e->SetEmptyText(std::string(*r.EmptyText));
    }
    if (r.ScreenMask || r.ModalResult) {
      auto* bt = dynamic_cast<TButton*>(c);
      if (!bt) Falha(form, r.Name, "o componente não é um botão");
      if (r.ScreenMask) bt->SetScreenMask(std::string(*r.ScreenMask));
      if (r.ModalResult) bt->SetModalResult(*r.ModalResult);
    }
    if (r.Hint) c->SetHint(std::string(*r.Hint));
    if (r.CssClass && !ComoUm<TButton, TPanel>(*c, [&](auto& x) { x.SetCssClass(std::string(*r.CssClass)); }))
      Falha(form, r.Name, "o componente não tem classe CSS");
    if (r.Tag) c->Tag = *r.Tag;
    // On the form's own row this reaches TForm::SetVisible, which shows it without running
    // OnCreate or OnShow.
    if (r.Visible) c->SetVisible(*r.Visible);
    if (r.Enabled) c->SetEnabled(*r.Enabled);
    if (r.FontBold) c->SetFontBold(*r.FontBold);
    if (r.FontSize) c->SetFontSize(*r.FontSize);
    if (r.FontColor) c->SetFontColor(*r.FontColor);
    if (r.Color) c->SetColor(*r.Color);
  }
}

void AddColumns(TDBGrid& grid, std::span<const TColumnRow> columns) {
  for (const TColumnRow& r : columns) {
    // Columns are added in row order, and the reference is used only until the next AddColumn.
    TColumn& c = grid.AddColumn(std::string(r.Field), std::string(r.Title), r.Width);
    c.Title.Alignment = r.TitleAlignment;
    c.Alignment = r.Alignment;
    c.Visible = r.Visible;
  }
}

}  // namespace vel
