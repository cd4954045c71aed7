// TButton and TBitBtn (a button with a glyph): a click runs OnClick; a button
// with a ModalResult closes its form with that result. ScreenMask shows a mask
// over the page from the click until the handler ends.
#pragma once

#include <vector>

#include "platform/ui/control.h"

namespace vel {

class TButton : public TControl {
 public:
  explicit TButton(TComponent* owner, std::string_view name = {}, std::string_view caption = {});
  ~TButton() override;
  const char* ClientType() const override { return "button"; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c) {
    if (c != caption_) {
      caption_ = std::move(c);
      Changed();
    }
  }
  int ModalResult() const { return modal_result_; }
  void SetModalResult(int mr) { modal_result_ = mr; }
  // Image shown before the caption: a URL of the static folder ("imgs/ok.png").
  const std::string& Glyph() const { return glyph_; }
  void SetGlyph(std::string url) {
    glyph_ = std::move(url);
    Changed();
  }
  // Text of the screen mask while the click runs ("Aguarde..."); empty: none.
  const std::string& ScreenMask() const { return mask_; }
  void SetScreenMask(std::string text) {
    mask_ = std::move(text);
    Changed();
  }
  // Pressed by Enter / Escape anywhere in its form.
  bool Default() const { return default_; }
  void SetDefault(bool d) {
    default_ = d;
    Changed();
  }
  bool Cancel() const { return cancel_; }
  void SetCancel(bool c) {
    cancel_ = c;
    Changed();
  }
  // A CSS class for the button (the system's styles: "btn-silver", "btn-red").
  const std::string& CssClass() const { return css_; }
  void SetCssClass(std::string c) {
    css_ = std::move(c);
    Changed();
  }

  // What a click does: the form's ModalResult is set first, so that OnClick can
  // clear it to keep the form open; a failing OnClick keeps it open too.
  void Click();

 private:
  std::string caption_, glyph_, mask_, css_;
  int modal_result_ = 0;
  bool default_ = false, cancel_ = false;

 protected:
  void Render(Props p) const override;
  bool HandleEvent(const std::string& event, const Json& args) override;
};

using TBitBtn = TButton;

// A button with a drop-down list of commands. The arrow opens the list; with
// MenuOnClick the whole button does.
class TMenuButton : public TButton {
 public:
  struct Item {
    std::string Caption;
    TNotifyEvent OnClick;
    bool Enabled = true;
  };
  explicit TMenuButton(TComponent* owner, std::string_view name = {}, std::string_view caption = {});
  ~TMenuButton() override;
  const char* ClientType() const override { return "menubutton"; }
  Item& AddItem(std::string caption, TNotifyEvent onClick = {});
  std::vector<Item>& Items() { return items_; }
  bool MenuOnClick() const { return menu_on_click_; }
  void SetMenuOnClick(bool b) {
    menu_on_click_ = b;
    Changed();
  }

 private:
  std::vector<Item> items_;
  bool menu_on_click_ = false;

 protected:
  void Render(Props p) const override;
  bool HandleEvent(const std::string& event, const Json& args) override;
};

// A flat tool button: no tab stop, drawn with the colour of its face. Down keeps it
// drawn pressed (a face marked, a switch on) until the server sets it up again.
class TSpeedButton : public TButton {
 public:
  explicit TSpeedButton(TComponent* owner, std::string_view name = {}, std::string_view caption = {});
  ~TSpeedButton() override;
  bool Down() const { return down_; }
  void SetDown(bool d) {
    if (d != down_) {
      down_ = d;
      Changed();
    }
  }

 private:
  bool down_ = false;

 protected:
  void Render(Props p) const override;
};

}  // namespace vel
