// Text entry: TEdit (one line, with mask and maximum length), TMemo (lines) and
// TNumberEdit (a number in pt-BR form, 1.234,56).
#pragma once

#include <optional>

#include "platform/ui/control.h"

namespace vel {

enum class TEditCharCase : uint8_t { ecNormal, ecUpperCase, ecLowerCase };
using enum TEditCharCase;

class TCustomEdit : public TControl {
 public:
  explicit TCustomEdit(TComponent* owner, std::string_view name = {});
  ~TCustomEdit() override;
  // What the control shows.
  virtual std::string Text() const { return text_; }
  virtual void SetText(std::string t);
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool r) {
    if (r != read_only_) {
      read_only_ = r;
      Changed();
    }
  }
  int MaxLength() const { return max_length_; }
  void SetMaxLength(int n) {
    max_length_ = n;
    Changed();
  }
  TEditCharCase CharCase() const { return char_case_; }
  void SetCharCase(TEditCharCase c) {
    char_case_ = c;
    Changed();
  }
  // Placeholder shown while empty.
  const std::string& EmptyText() const { return empty_text_; }
  void SetEmptyText(std::string t) {
    empty_text_ = std::move(t);
    Changed();
  }
  // A label drawn beside the field.
  const std::string& FieldLabel() const { return field_label_; }
  void SetFieldLabel(std::string t) {
    field_label_ = std::move(t);
    Changed();
  }

  // Every change of the text (while typing too, buffered by the browser).
  TNotifyEvent OnChange;

 protected:
  void ClientEvents(TClientEvents& ev) const override;
  // The typed text, after maximum length and case; false refuses it.
  virtual bool Accept(std::string& text);
  // Stores what the user typed (plain controls keep it, data-aware ones write the field).
  virtual void UserText(const std::string& text);
  std::string Normalize(std::string text, int maxLength) const;
  std::string text_;

 private:
  std::string empty_text_, field_label_;
  int max_length_ = 0;
  TEditCharCase char_case_ = ecNormal;
  bool read_only_ = false;

 protected:
  void Render(Props p) const override;
  bool HandleEvent(const std::string& event, const Json& args) override;
  bool ReadOnlyNow() const override { return read_only_; }
};

class TEdit : public TCustomEdit {
 public:
  explicit TEdit(TComponent* owner, std::string_view name = {});
  ~TEdit() override;
  const char* ClientType() const override { return "edit"; }
  // "(99)9999-9999;0;_": see platform/text/mask.h. The browser guides the typing;
  // the text arrives here as the mask shows it and is stored stripped when the
  // mask says so.
  const std::string& EditMask() const { return mask_; }
  void SetEditMask(std::string m) {
    mask_ = std::move(m);
    Changed();
  }
  bool Password() const { return password_; }
  void SetPassword(bool p) {
    password_ = p;
    Changed();
  }
  // The text read and stored without the mask's literals, whatever the mask says.
  bool UnmaskText() const { return unmask_text_; }
  void SetUnmaskText(bool u) { unmask_text_ = u; }
  std::string Text() const override;

 protected:
  bool Accept(std::string& text) override;
  // The mask that decides what is stored: the given one, its literals left out with UnmaskText.
  std::string StoredMask(const std::string& mask) const;

 private:
  std::string mask_;
  bool password_ = false;
  bool unmask_text_ = false;

 protected:
  void Render(Props p) const override;
};

class TMemo : public TCustomEdit {
 public:
  explicit TMemo(TComponent* owner, std::string_view name = {});
  ~TMemo() override;
  const char* ClientType() const override { return "memo"; }
  // Lines joined with "\r\n" as the class library's memo does.
  std::vector<std::string> Lines() const;
  void SetLines(const std::vector<std::string>& lines);
};

class TNumberEdit : public TCustomEdit {
 public:
  explicit TNumberEdit(TComponent* owner, std::string_view name = {});
  ~TNumberEdit() override;
  const char* ClientType() const override { return "number"; }
  // Nothing when empty.
  std::optional<double> Value() const { return value_; }
  void SetValue(std::optional<double> v);
  int DecimalPrecision() const { return decimals_; }
  void SetDecimalPrecision(int d) {
    decimals_ = d;
    SetValue(value_);
  }
  std::string Text() const override;
  void SetText(std::string t) override;

 protected:
  bool Accept(std::string& text) override;

 private:
  std::optional<double> value_;
  int decimals_ = 2;
};

// Parses a number typed in pt-BR form ("1.234,56", "-3"); the point only groups thousands.
bool ParseLocalNumber(std::string_view text, double& out);

}  // namespace vel
