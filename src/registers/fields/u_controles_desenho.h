// The controls of the layout designer's canvas: the usual label, edit, check
// box, memo and combo box that, while dragging is on, the browser lets the mouse
// move; the place they are dropped at comes back as their new Left and Top.
#pragma once

#include "platform/ui/dbcontrols.h"
#include "registers/fields/u_texto_desenho.h"
#include "platform/ui/json_fwd.h"
#include "platform/ui/label.h"

namespace vel {

// Dragging of one control: asked for in Render, the drop handled in HandleEvent.
struct TArrasto {
  bool Ligado = false;
  static void Render(const TControl& c, bool ligado, Json& p);
  // True when Event was the drop ("moved"); the control takes its new place.
  static bool Trata(TControl& c, bool ligado, const std::string& Event, const Json& Args);
};

template <class C>
class TArrastavel : public C {
 public:
  using C::C;
  void SetArrastavel(bool a) {
    if (a != arrasto_.Ligado) {
      arrasto_.Ligado = a;
      this->Changed();
    }
  }
  bool Arrastavel() const { return arrasto_.Ligado; }

 private:
  TArrasto arrasto_;

 protected:
  void Render(Json& p) const override {
    C::Render(p);
    TArrasto::Render(*this, arrasto_.Ligado, p);
  }
  bool HandleEvent(const std::string& e, const Json& a) override {
    return TArrasto::Trata(*this, arrasto_.Ligado, e, a) || C::HandleEvent(e, a);
  }
};

using TLabelDesenho = TArrastavel<TLabel>;
using TDBEditDesenho = TArrastavel<TDBEdit>;
using TDBCheckBoxDesenho = TArrastavel<TDBCheckBox>;
using TDBMemoDesenho = TArrastavel<TDBMemo>;
using TDBComboBoxDesenho = TArrastavel<TDBComboBox>;

// The control a layout text describes, made on Pai and owned by Dono (named as
// the text says, or ctlDesenhoN when that name is taken), Tag 900, its data
// controls on Fonte. Throws EConvertError for a text of no known kind.
TControl& CriaControleDesenho(TComponent& Dono, TControl& Pai, const TControleDesenho& d, TDataSource* Fonte);
// Gives every combo box of Pai with Tag 900 the entries of its custom field
// (the non-blank VALOR1 .. VALOR8 of the combo-box fields of Origem).
void PreencheCombosDesenho(TControl& Pai, const std::string& Origem);
// Switches dragging of a designer control; false: not one of them.
bool ArrastavelDesenho(TControl* c, bool Ligado);

}  // namespace vel
