/*
 * Turns parsed layout descriptions into live controls on a canvas and lets the mouse move them.
 * CriaControleDesenho builds one control and marks it with Tag 900; PreencheCombosDesenho relies
 * on that mark to find the combo boxes to fill, so it has to run after the controls exist.
 * Dragging is a flag per control, switched by ArrastavelDesenho, told to the browser by Render and
 * checked again when the drop reaches Trata.
 */
#include "registers/fields/u_controles_desenho.h"

#include <algorithm>

#include "data/utf8.h"
#include "frame/u_dm.h"
#include "model/u_classe_campo_customizado.h"
#include "platform/core/errors.h"
#include "platform/ui/protocol.h"

namespace vel {

void TArrasto::Render(const TControl&, bool ligado, Json& p) {
  if (ligado) p["drag"] = true;
}

bool TArrasto::Trata(TControl& c, bool ligado, const std::string& Event, const Json& Args) {
  if (Event != "moved") return false;
  // A drop while dragging is off (a late message) changes nothing.
  if (!ligado) return true;
  // A coordinate missing from the event keeps its current value, and both are held to 0..10000: a
  // drop at x = -15 lands at 0.
  const int x = static_cast<int>(std::clamp<int64_t>(ArgInt(Args, "x", c.Left()), 0, 10000));
  const int y = static_cast<int>(std::clamp<int64_t>(ArgInt(Args, "y", c.Top()), 0, 10000));
  c.SetBounds(x, y, c.Width(), c.Height());
  return true;
}

TControl& CriaControleDesenho(TComponent& Dono, TControl& Pai, const TControleDesenho& d, TDataSource* Fonte) {
  using T = TTipoDesenho;
  std::string nome = Trim(d.Nome);
  // The suffix starts one above the owner's component count and climbs until the name is free:
  // with 7 components the first try is ctlDesenho8.
  for (int n = Dono.ComponentCount() + 1; nome.empty() || Dono.FindComponent(nome); ++n)
    nome = "ctlDesenho" + std::to_string(n);
  TControl* c = nullptr;
  auto dados = [&](auto& x) {
    x.SetDataSource(Fonte);
    x.SetDataField(d.DataField);
    c = &x;
  };
  switch (d.Tipo) {
    case T::Label: {
      auto& l = Dono.Create<TLabelDesenho>(nome, d.Caption);
      l.SetColor(clBtnFace);
      c = &l;
      break;
    }
    case T::Edit: dados(Dono.Create<TDBEditDesenho>(nome)); break;
    case T::CheckBox: {
      auto& x = Dono.Create<TDBCheckBoxDesenho>(nome, d.Caption);
      x.ValueChecked = d.ValueChecked;
      x.ValueUnchecked = d.ValueUnchecked;
      x.SetTabStop(false);
      x.SetColor(clBtnFace);
      dados(x);
      break;
    }
    case T::Memo: dados(Dono.Create<TDBMemoDesenho>(nome)); break;
    case T::ComboBox: {
      auto& b = Dono.Create<TDBComboBoxDesenho>(nome);
      b.SetStyle(csDropDownList);
      dados(b);
      break;
    }
    // Thrown before anything is created, so a failed call leaves no half-built control with Dono.
    default: throw EConvertError("Tipo de controle desconhecido no desenho.");
  }
  if (d.Tipo != T::Label && d.Tipo != T::CheckBox) c->SetColor(clWhite);
  c->SetParent(&Pai);
  c->SetBounds(d.Left, d.Top, d.Width > 0 ? d.Width : 100, d.Height > 0 ? d.Height : 21);
  c->Tag = 900;
  c->SetHint(d.Hint);
  return *c;
}

void PreencheCombosDesenho(TControl& Pai, const std::string& Origem) {
  Tdm& dd = dm();
  // cdsAux is shared through Tdm: whatever it had open is closed here, and it is left closed.
  TClientDataSet& aux = dd.cdsAux;
  aux.Close();
  aux.SetCommandText(TCampo_customizado.Get_SQL(8));
  aux.Params.ParamByName("ORIGEM").SetAsString(Origem);
  aux.Open();
  for (TControl* c : Pai.Controls()) {
    auto* b = dynamic_cast<TDBComboBoxDesenho*>(c);
    if (!b || c->Tag != 900) continue;
    for (aux.First(); !aux.Eof(); aux.Next()) {
      if (!SameText(Trim(aux.FieldByName("CAMPO").AsString()), b->DataField())) continue;
      for (int i = 1; i <= 8; ++i) {
        TField* f = aux.FindField("VALOR" + std::to_string(i));
        if (f && !Trim(f->AsString()).empty()) b->AddItem(f->AsString());
      }
      break;
    }
  }
  aux.Close();
}

bool ArrastavelDesenho(TControl* c, bool Ligado) {
  // The designer types share no draggable base class, so each needs its own cast; a null c fails
  // them all and gives false.
  if (auto* x = dynamic_cast<TLabelDesenho*>(c)) return x->SetArrastavel(Ligado), true;
  if (auto* x = dynamic_cast<TDBEditDesenho*>(c)) return x->SetArrastavel(Ligado), true;
  if (auto* x = dynamic_cast<TDBCheckBoxDesenho*>(c)) return x->SetArrastavel(Ligado), true;
  if (auto* x = dynamic_cast<TDBMemoDesenho*>(c)) return x->SetArrastavel(Ligado), true;
  if (auto* x = dynamic_cast<TDBComboBoxDesenho*>(c)) return x->SetArrastavel(Ligado), true;
  return false;
}

}  // namespace vel
