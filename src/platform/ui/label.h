// TLabel: a text. Always drawn as text, never as markup; line breaks are kept.
#pragma once

#include "platform/db/field.h"
#include "platform/ui/control.h"

namespace vel {

// Holds a caption with its alignment and wrapping. The setters store a value and call Changed(),
// and Render writes the stored values into the properties of a client control of type "label".
class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* owner, std::string_view name = {}, std::string_view caption = {});
  ~TLabel() override;
  const char* ClientType() const override { return "label"; }
  const std::string& Caption() const { return caption_; }
  // An equal caption is ignored, while the other two setters call Changed() even when nothing
  // differs.
  void SetCaption(std::string c) {
    if (c != caption_) {
      caption_ = std::move(c);
      Changed();
    }
  }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a) {
    alignment_ = a;
    Changed();
  }
  bool WordWrap() const { return wrap_; }
  void SetWordWrap(bool w) {
    wrap_ = w;
    Changed();
  }

 private:
  std::string caption_;
  TAlignment alignment_ = taLeftJustify;
  bool wrap_ = false;

 protected:
  void Render(Props p) const override;
};

}  // namespace vel
