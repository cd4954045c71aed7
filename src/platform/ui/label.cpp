#include "platform/ui/label.h"

#include "platform/ui/protocol.h"

namespace vel {

void TLabel::Render(Props p) const {
  TControl::Render(p);
  p["cap"] = caption_;
  if (alignment_ != taLeftJustify) p["ta"] = static_cast<int>(alignment_);
  if (wrap_) p["wrap"] = true;
}

}  // namespace vel
