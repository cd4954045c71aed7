// The controls of the layout designer's canvas: the usual label, edit, check
// box, memo and combo box that, while dragging is on, the browser lets the mouse
// move; the place they are dropped at comes back as their new Left and Top.
#pragma once

#include "platform/ui/dbcontrols.h"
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
  void Render(Json& p) const override {
    C::Render(p);
    TArrasto::Render(*this, arrasto_.Ligado, p);
  }
  bool HandleEvent(const std::string& e, const Json& a) override {
    return TArrasto::Trata(*this, arrasto_.Ligado, e, a) || C::HandleEvent(e, a);
  }

 private:
  TArrasto arrasto_;
};

using TLabelDesenho = TArrastavel<TLabel>;
using TDBEditDesenho = TArrastavel<TDBEdit>;
using TDBCheckBoxDesenho = TArrastavel<TDBCheckBox>;
using TDBMemoDesenho = TArrastavel<TDBMemo>;
using TDBComboBoxDesenho = TArrastavel<TDBComboBox>;

}  // namespace vel
