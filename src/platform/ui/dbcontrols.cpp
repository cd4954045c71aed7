#include "platform/ui/dbcontrols.h"

#include <cmath>

#include "platform/core/errors.h"
#include "platform/text/encoding.h"
#include "platform/text/mask.h"
#include "platform/ui/protocol.h"

namespace vel {

template class TDBControl<TEdit>;
template class TDBControl<TMemo>;
template class TDBControl<TNumberEdit>;
template class TDBControl<TDateEdit>;
template class TDBControl<TTimeEdit>;
template class TDBControl<TCheckBox>;
template class TDBControl<TComboBox>;

TDBEdit::TDBEdit(TComponent* owner, std::string_view name) : TDBControl(owner, name) {}
TDBEdit::~TDBEdit() = default;
TDBMemo::TDBMemo(TComponent* owner, std::string_view name) : TDBControl(owner, name) {}
TDBMemo::~TDBMemo() = default;
TDBNumberEdit::TDBNumberEdit(TComponent* owner, std::string_view name) : TDBControl(owner, name) {}
TDBNumberEdit::~TDBNumberEdit() = default;
TDBDateEdit::TDBDateEdit(TComponent* owner, std::string_view name) : TDBControl(owner, name) {}
TDBDateEdit::~TDBDateEdit() = default;
TDBTimeEdit::TDBTimeEdit(TComponent* owner, std::string_view name) : TDBControl(owner, name) {}
TDBTimeEdit::~TDBTimeEdit() = default;
TDBCheckBox::TDBCheckBox(TComponent* owner, std::string_view name, std::string_view caption)
    : TDBControl(owner, name, caption) {}
TDBCheckBox::~TDBCheckBox() = default;
TDBComboBox::TDBComboBox(TComponent* owner, std::string_view name) : TDBControl(owner, name) {}
TDBComboBox::~TDBComboBox() = default;
TDBLookupComboBox::TDBLookupComboBox(TComponent* owner, std::string_view name) : TDBControl(owner, name) {}
TDBLookupComboBox::~TDBLookupComboBox() = default;
TDBLookupComboBox::ListLink::~ListLink() = default;

// --- TDBEdit ---

std::string TDBEdit::Text() const {
  if (link_.ShowsOwnValue) return shown_;
  return link_.HasValue() ? Field()->Text() : std::string();
}

void TDBEdit::Render(Props p) const {
  TDBControl::Render(p);
  TField* f = Field();
  if (!f) return;
  if (EditMask().empty() && !f->Props.EditMask.empty()) p["mask"] = TEditMask::Parse(f->Props.EditMask).mask;
  if (MaxLength() == 0 && f->DataType() == ftString && f->Size > 0) p["ml"] = f->Size;
}

bool TDBEdit::Accept(std::string& text) {
  TField* f = Field();
  int ml = MaxLength() > 0 ? MaxLength() : (f && f->DataType() == ftString ? f->Size : 0);
  text = Normalize(std::move(text), ml);
  std::string mask = !EditMask().empty() ? EditMask() : (f ? f->Props.EditMask : std::string());
  if (!mask.empty()) text = FormatMaskText(mask, MaskStripText(mask, text));
  return true;
}

void TDBEdit::UserText(const std::string& text) {
  TField* f = Field();
  std::string mask = !EditMask().empty() ? EditMask() : (f ? f->Props.EditMask : std::string());
  std::string stored = mask.empty() ? text : MaskStripText(StoredMask(mask), text);
  link_.Write([&](TField& field) { field.SetText(stored); });
  if (OnChange) OnChange(*this);
}

// --- TDBMemo ---

std::string TDBMemo::Text() const { return link_.HasValue() ? Field()->AsString() : std::string(); }

void TDBMemo::UserText(const std::string& text) {
  link_.Write([&](TField& f) { f.SetText(text); });
  if (OnChange) OnChange(*this);
}

// --- TDBNumberEdit ---

std::string TDBNumberEdit::Text() const {
  if (!link_.HasValue() || Field()->IsNull()) return {};
  auto* self = const_cast<TDBNumberEdit*>(this);
  self->TNumberEdit::SetValue(Field()->AsFloat());
  return TNumberEdit::Text();
}

void TDBNumberEdit::UserText(const std::string&) {
  std::optional<double> v = Value();
  link_.Write([&](TField& f) {
    if (v) f.SetAsFloat(*v);
    else f.Clear();
  });
  if (OnChange) OnChange(*this);
}

// --- TDBDateEdit ---

TDateTime TDBDateEdit::Date() const {
  if (link_.ShowsOwnValue || !link_.HasValue() || Field()->IsNull()) return 0;
  return static_cast<TDateTime>(static_cast<long long>(Field()->AsDateTime()));
}

void TDBDateEdit::UserDate(TDateTime d) {
  link_.Write([&](TField& f) {
    if (d == 0) f.Clear();
    else f.SetAsDateTime(d);
  });
  if (OnChange) OnChange(*this);
}

// --- TDBTimeEdit ---

TDateTime TDBTimeEdit::Time() const {
  if (!link_.HasValue() || Field()->IsNull()) return -1;
  const TDateTime t = Field()->AsDateTime();
  return t - std::floor(t);
}

void TDBTimeEdit::UserTime(TDateTime t) {
  link_.Write([&](TField& f) {
    if (t < 0) f.Clear();
    else f.SetAsDateTime(t);
  });
  if (OnChange) OnChange(*this);
}

// --- TDBCheckBox ---

bool TDBCheckBox::Checked() const {
  if (!link_.HasValue()) return false;
  TField* f = Field();
  if (f->IsNull()) return false;
  if (f->DataType() == ftBoolean) return f->AsBoolean();
  return SameText(f->AsString(), ValueChecked);
}

void TDBCheckBox::UserChecked(bool c) {
  link_.Write([&](TField& f) {
    if (f.DataType() == ftBoolean) f.SetAsBoolean(c);
    else f.SetText(c ? ValueChecked : ValueUnchecked);
  });
  if (OnChange) OnChange(*this);
  if (OnClick) OnClick(*this);
}

// --- TDBComboBox ---

std::string TDBComboBox::Text() const {
  if (!link_.HasValue()) return std::string();
  std::string v = Field()->Text();
  if (Values.empty()) return v;
  for (size_t i = 0; i < Values.size() && i < items_.size(); ++i)
    if (Values[i] == v) return items_[i];
  return std::string();
}

void TDBComboBox::UserText(const std::string& text) {
  std::string v = text;
  if (!Values.empty()) {
    v.clear();
    for (size_t i = 0; i < Values.size() && i < items_.size(); ++i)
      if (items_[i] == text) v = Values[i];
  }
  link_.Write([&](TField& f) {
    if (v.empty() && !Values.empty()) f.Clear();
    else f.SetText(v);
  });
  if (OnChange) OnChange(*this);
  if (OnSelect && ItemIndex() >= 0) OnSelect(*this);
}

// --- TDBLookupComboBox ---

void TDBLookupComboBox::ReadList(std::vector<Variant>* keys, std::vector<std::string>* texts) const {
  TDataSet* ds = list_link_.DataSet();
  if (!list_link_.Active() || !ds) return;
  TField* k = ds->FindField(KeyField);
  TField* t = ds->FindField(ListField.empty() ? KeyField : ListField);
  if (!k || !t) return;
  int n = ds->RecordCount();
  for (int i = 0; i < n; ++i)
    ds->WithRecord(i, [&] {
      if (keys) keys->push_back(k->Value());
      if (texts) texts->push_back(t->DisplayText());
    });
}

std::vector<std::string> TDBLookupComboBox::ShownItems() const {
  if (MinQueryLength > 0) return query_texts_;
  std::vector<std::string> texts;
  ReadList(nullptr, &texts);
  return texts;
}

Variant TDBLookupComboBox::KeyValue() const {
  if (!link_.HasValue()) return Variant::Null();
  return Field()->Value();
}

std::string TDBLookupComboBox::Text() const {
  Variant key = KeyValue();
  if (key.IsNull()) return {};
  std::vector<Variant> keys;
  std::vector<std::string> texts;
  ReadList(&keys, &texts);
  for (size_t i = 0; i < keys.size(); ++i)
    if (Variant::Compare(keys[i], key) == 0) return texts[i];
  return {};
}

void TDBLookupComboBox::Query(const std::string& text, int64_t number) {
  query_keys_.clear();
  query_texts_.clear();
  query_number_ = number;
  // Trimmed spaces at either end, and what is typed matches without case or accents.
  size_t b = text.find_first_not_of(' '), e = text.find_last_not_of(' ');
  const std::string typed = b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
  if (static_cast<int>(Utf8Length(typed)) >= MinQueryLength) {
    const std::string wanted = FoldAccents(typed);
    std::vector<Variant> keys;
    std::vector<std::string> texts;
    ReadList(&keys, &texts);
    for (size_t i = 0; i < texts.size() && query_texts_.size() < static_cast<size_t>(kMaxQueryItems); ++i)
      if (FoldAccents(texts[i]).find(wanted) != std::string::npos) {
        query_keys_.push_back(std::move(keys[i]));
        query_texts_.push_back(std::move(texts[i]));
      }
  }
  Changed();
}

void TDBLookupComboBox::Render(Props p) const {
  TDBControl::Render(p);
  p["vi"] = ItemIndex();
  if (MinQueryLength > 0) {
    p["mq"] = MinQueryLength;
    p["qn"] = query_number_;
  }
}

bool TDBLookupComboBox::HandleEvent(const std::string& event, const Json& args) {
  if (event == "query") {
    // What the user has typed so far, numbered by the browser so that it tells the
    // answer of its last search from an earlier one.
    auto q = args.find("q");
    int64_t n = ArgInt(args, "n", -1);
    if (MinQueryLength <= 0 || q == args.end() || !q->is_string() || q->get_ref<const std::string&>().size() > 400 || n < 0)
      return false;
    Query(q->get_ref<const std::string&>(), n);
    return true;
  }
  if (event != "change") return TDBControl::HandleEvent(event, args);
  int64_t i = ArgInt(args, "i", -2);
  std::vector<Variant> keys;
  if (MinQueryLength > 0) {
    // A match of an earlier search than the last one answered: the browser shows the
    // field's value again.
    if (i >= 0 && ArgInt(args, "n", -1) != query_number_) {
      Changed();
      return true;
    }
    keys = query_keys_;
  } else {
    ReadList(&keys, nullptr);
  }
  if (i < -1 || i >= static_cast<int64_t>(keys.size())) return false;
  link_.Write([&](TField& f) {
    if (i < 0) f.Clear();
    else f.SetValue(keys[static_cast<size_t>(i)]);
  });
  if (OnChange) OnChange(*this);
  if (OnSelect && i >= 0) OnSelect(*this);
  return true;
}

}  // namespace vel
