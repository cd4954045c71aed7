/*
 * Builds a label and writes out its caption, adding alignment and wrapping only when they differ
 * from left-aligned and unwrapped.
 */
#include "platform/ui/label.h"

#include "platform/ui/protocol.h"

namespace vel {

TLabel::TLabel(TComponent* owner, std::string_view name, std::string_view caption)
    : TControl(owner, name), caption_(caption) {
  SetHeight(17);
}

TLabel::~TLabel() = default;

void TLabel::Render(Props p) const {
  TControl::Render(p);
  p["cap"] = caption_;
  if (alignment_ != taLeftJustify) p["ta"] = static_cast<int>(alignment_);
  if (wrap_) p["wrap"] = true;
}

}  // namespace vel
