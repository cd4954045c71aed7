/*
 * Converts, formats and compares the values of dataset fields. A field holds no value itself:
 * reads fetch the variant from the dataset's slot, and assignments pass through Coerce before
 * SetSlot, so the dataset receives a variant already fitted to the field's type. Text for display
 * or editing starts in FormatValue, and an OnGetText handler may then replace it. OldValue and
 * NewValue read the current record directly, and their answer depends on whether the dataset is a
 * delta, is being edited or is merely positioned on a row.
 */
#include "platform/db/field.h"

#include <cmath>
#include <utility>

#include "platform/core/errors.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/text/mask.h"

namespace vel {

TFieldDef FieldDef(std::string name, TFieldType type, int size, int scale) {
  TFieldDef d;
  d.Name = std::move(name);
  d.DataType = type;
  d.Size = size;
  d.Scale = scale;
  d.Precision = scale ? 15 : 0;
  return d;
}

bool IsNumericType(TFieldType t) {
  switch (t) {
    case ftSmallint:
    case ftInteger:
    case ftLargeint:
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd: return true;
    default: return false;
  }
}

bool IsBlobType(TFieldType t) { return t == ftMemo || t == ftBlob; }

const char* FieldTypeName(TFieldType t) {
  switch (t) {
    case ftUnknown: return "Unknown";
    case ftString: return "String";
    case ftSmallint: return "Smallint";
    case ftInteger: return "Integer";
    case ftLargeint: return "Largeint";
    case ftBoolean: return "Boolean";
    case ftFloat: return "Float";
    case ftCurrency: return "Currency";
    case ftBCD: return "BCD";
    case ftFMTBcd: return "FMTBcd";
    case ftDate: return "Date";
    case ftTime: return "Time";
    case ftDateTime: return "DateTime";
    case ftMemo: return "Memo";
    case ftBlob: return "Blob";
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return "Unknown";
}

TField::TField(TDataSet& ds, const TFieldDef& def)
    : Size(def.Size),
      Precision(def.Precision),
      Scale(def.Scale),
      Props(def.Props),
      ds_(&ds),
      name_(def.Name),
      type_(def.DataType),
      kind_(def.Kind) {
  const std::string& dono = ds.Name();
  Name.reserve(dono.size() + def.Name.size());
  Name.append(dono).append(def.Name);
  // Left is also the default alignment, so it cannot be told from a deliberate choice. A
  // definition that carries a label is taken as already set up and keeps its left alignment; an
  // unlabelled numeric one moves to the right.
  if (IsNumericType(type_) && Props.Alignment == taLeftJustify && def.Props.DisplayLabel.empty())
    Props.Alignment = taRightJustify;
}

bool TField::IsNull() const { return ds_->GetSlot(*this).IsNull(); }
Variant TField::Value() const { return ds_->GetSlot(*this); }
std::string TField::AsString() const {
  Variant v = Value();
  if (v.IsNull()) return {};
  // Exact decimals keep their scale in text ("12,50" for NUMERIC(15,2) reads as 12,5).
  return v.AsString();
}
int TField::AsInteger() const { return static_cast<int>(Value().AsInt64()); }
int64_t TField::AsLargeInt() const { return Value().AsInt64(); }
double TField::AsFloat() const { return Value().AsDouble(); }
TDateTime TField::AsDateTime() const { return Value().AsDateTime(); }
bool TField::AsBoolean() const { return Value().AsBool(); }

// Null stays null for every type. Blank text also becomes null for numbers and dates, while
// strings and memos turn only a truly empty text into null, so "  " survives in them. Text that
// cannot be read as an integer or a decimal raises EConvertError.
Variant TField::Coerce(const Variant& v) const {
  if (v.IsNull()) return Variant::Null();
  switch (type_) {
    case ftUnknown: return v;
    case ftString: {
      if (v.IsText()) {
        if (v.View().empty()) return Variant::Null();  // an empty text is stored as null
        // Size counts characters, not bytes, so the cut goes through the UTF-8 helpers: with Size
        // 3, "ação" (6 bytes) is stored as "açã". Longer text is shortened silently, without an
        // error.
        if (Size > 0 && Utf8Length(v.View()) > static_cast<size_t>(Size))
          return Variant(std::string(Utf8Left(v.View(), static_cast<size_t>(Size))));
        return v.Type() == VarType::String ? v : Variant(v.View());
      }
      std::string s = v.AsString();
      if (Size > 0 && Utf8Length(s) > static_cast<size_t>(Size)) s = std::string(Utf8Left(s, static_cast<size_t>(Size)));
      return Variant(s);
    }
    case ftMemo: {
      if (v.Type() == VarType::String) return v.View().empty() ? Variant::Null() : v;
      std::string s = v.AsString();
      return s.empty() ? Variant::Null() : Variant(s);
    }
    case ftBlob: return v.Type() == VarType::Blob ? v : Variant::FromBlob(v.IsText() ? v.View() : v.AsString());
    case ftSmallint:
    case ftInteger:
    case ftLargeint: {
      if (v.IsText()) {
        std::string_view s = v.View();
        if (s.find_first_not_of(' ') == std::string_view::npos) return Variant::Null();
        int64_t x;
        if (!TryStrToInt64(s, x)) throw EConvertError("'" + std::string(s) + "' is not a valid integer value");
        // The text is parsed as 64 bits first, so 3000000000 parses but is refused here unless the
        // field is ftLargeint.
        if (type_ != ftLargeint && (x < INT32_MIN || x > INT32_MAX))
          throw EConvertError("'" + std::string(s) + "' is not a valid integer value");
        return Variant(static_cast<long long>(x));
      }
      if (v.Type() == VarType::Int) return v;
      // llround takes halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
      if (v.Type() == VarType::Float) return Variant(static_cast<long long>(std::llround(v.AsDouble())));
      return Variant(static_cast<long long>(v.AsInt64()));
    }
    case ftBoolean: return v.Type() == VarType::Bool ? v : Variant(v.AsBool());
    case ftFloat:
    case ftCurrency: {
      if (v.IsText() && v.View().find_first_not_of(' ') == std::string_view::npos) return Variant::Null();
      return v.Type() == VarType::Float ? v : Variant(v.AsDouble());
    }
    case ftBCD:
    case ftFMTBcd: {
      if (v.IsText()) {
        std::string_view s = v.View();
        if (s.find_first_not_of(' ') == std::string_view::npos) return Variant::Null();
        double probe;
        // The double only proves that the text is a number and is then dropped. The stored value
        // comes from AsScaled on the original variant, so the text's digits do not pass through
        // this double. With Scale 2, 12.5 is kept as the integer 1250 and scale 2.
        if (!TryStrToFloat(s, probe)) throw EConvertError("'" + std::string(s) + "' is not a valid floating point value");
      }
      return Variant::FromDecimal(v.AsScaled(Scale), Scale);
    }
    case ftDate: {
      if (v.IsText() && v.View().find_first_not_of(' ') == std::string_view::npos) return Variant::Null();
      TDateTime d = v.IsText() ? StrToDate(v.View()) : v.AsDateTime();
      // DateOf drops the time of day, so a full timestamp assigned to a date field keeps just its
      // day; the ftTime case does the reverse with TimeOf.
      return Variant::FromDate(DateOf(d));
    }
    case ftTime: {
      if (v.IsText() && v.View().find_first_not_of(' ') == std::string_view::npos) return Variant::Null();
      TDateTime t = v.IsText() ? StrToTime(v.View()) : v.AsDateTime();
      return Variant::FromTime(TimeOf(t));
    }
    case ftDateTime: {
      if (v.IsText() && v.View().find_first_not_of(' ') == std::string_view::npos) return Variant::Null();
      TDateTime t = v.IsText() ? StrToDateTime(v.View()) : v.AsDateTime();
      return Variant::FromDateTime(t);
    }
  }
  return v;
}

void TField::SetValue(const Variant& v) { ds_->SetSlot(*this, Coerce(v)); }

void TField::SetAsString(std::string_view s) { SetValue(Variant(s)); }

// Null gives an empty text before any format or mask is looked at. An explicit format wins over
// the money style, which applies to display and not to edit text.
std::string TField::FormatValue(const Variant& v, bool display) const {
  if (v.IsNull()) return {};
  // An empty EditFormat does not fall back to DisplayFormat: the edit text then takes the plain
  // form of the type, without the display's decoration.
  const std::string& fmt = display ? Props.DisplayFormat : (Props.EditFormat.empty() ? std::string() : Props.EditFormat);
  switch (type_) {
    case ftSmallint:
    case ftInteger:
    case ftLargeint:
      if (!fmt.empty()) return FormatFloat(fmt, static_cast<double>(v.AsInt64()));
      return std::to_string(v.AsInt64());
    case ftFloat:
    case ftCurrency:
      if (!fmt.empty()) return FormatFloat(fmt, v.AsDouble());
      if (display && (Props.Currency || type_ == ftCurrency)) return FormatCurrency(v.AsDouble());
      return FloatToStr(v.AsDouble());
    case ftBCD:
    case ftFMTBcd:
      if (v.Type() == VarType::Decimal) {
        // Passes the scaled integer and the value's own scale, which may differ from the field's,
        // so 12.50 goes as 1250 and 2 with no detour through a double.
        if (!fmt.empty()) return FormatDecimal(fmt, v.AsScaled(v.Scale()), v.Scale());
        if (display && Props.Currency) return FormatCurrency(v.AsDouble());
        return v.AsString();
      }
      return fmt.empty() ? v.AsString() : FormatFloat(fmt, v.AsDouble());
    case ftDate: return FormatDateTime(fmt.empty() ? FormatSettings().ShortDateFormat : fmt, v.AsDateTime());
    case ftTime: return FormatDateTime(fmt.empty() ? FormatSettings().LongTimeFormat : fmt, v.AsDateTime());
    case ftDateTime: return FormatDateTime(fmt.empty() ? std::string("c") : fmt, v.AsDateTime());
    case ftString:
      if (display && !Props.EditMask.empty()) return FormatMaskText(Props.EditMask, v.AsString());
      return v.AsString();
    default: return v.AsString();
  }
}

std::string TField::DisplayText() const {
  // The handler receives the text already formatted and may change it in place; if it leaves it
  // alone, the default shows. The cast is needed because the event takes a non-const field.
  if (OnGetText) {
    std::string s = FormatValue(Value(), true);
    OnGetText(const_cast<TField&>(*this), s, true);
    return s;
  }
  return FormatValue(Value(), true);
}

std::string TField::Text() const {
  if (OnGetText) {
    std::string s = FormatValue(Value(), false);
    OnGetText(const_cast<TField&>(*this), s, false);
    return s;
  }
  return FormatValue(Value(), false);
}

void TField::SetText(std::string_view s) {
  // A handler replaces the default assignment entirely: unless it stores a value itself, the typed
  // text is not written to the field.
  if (OnSetText) {
    OnSetText(*this, std::string(s));
    return;
  }
  SetAsString(s);
}

// Gives null for an aggregate field (slot_ below 0), when there is no current record, and for an
// inserted delta record, which has no earlier value. Otherwise the saved copy in r->old wins over
// r->v. An edit in progress is not consulted, since the edit buffer is never read here.
Variant TField::OldValue() const {
  const TRecord* r = ds_->CurrentRecord();
  if (slot_ < 0 || !r) return Variant::Null();
  auto* cds = dynamic_cast<const TClientDataSet*>(ds_);
  if (cds && cds->IsDelta()) {
    if (cds->DeltaKind() == ukInsert) return Variant::Null();
    return r->old ? (*r->old)[slot_] : r->v[slot_];
  }
  const Variant& v = r->old ? (*r->old)[slot_] : r->v[slot_];
  return v.IsEmpty() ? Variant::Null() : v;
}

// An Empty variant means "not changed", whereas Null means "changed to null", so callers must tell
// the two apart. A deleted delta record has no new values and gives Empty for its fields.
Variant TField::NewValue() const {
  const TRecord* r = ds_->CurrentRecord();
  if (slot_ < 0 || !r) return Variant();
  auto* cds = dynamic_cast<const TClientDataSet*>(ds_);
  if (cds && cds->IsDelta()) return cds->DeltaKind() == ukDelete ? Variant() : r->v[slot_];
  if (ds_->State() == dsEdit || ds_->State() == dsInsert) {
    const Variant& nv = ds_->EditBuffer().v[slot_];
    // In an insert every field counts as written, so one left untouched is reported as Null
    // instead of as unchanged.
    if (ds_->State() == dsInsert) return nv.IsEmpty() ? Variant::Null() : nv;
    // Nullness is compared as well as the value, so a change between null and a value that
    // compares equal to it still counts. Editing 10 to 12 gives 12; typing 10 again gives Empty.
    return nv == r->v[slot_] && nv.IsNull() == r->v[slot_].IsNull() ? Variant() : nv;
  }
  if (r->old && !((*r->old)[slot_] == r->v[slot_])) return r->v[slot_];
  return Variant();
}

void TField::SetNewValue(const Variant& v) {
  auto* cds = dynamic_cast<TClientDataSet*>(ds_);
  if (cds && cds->IsDelta()) {
    TRecord* r = cds->CurrentRecord();
    if (!r) throw EDatabaseError(ds_->Name() + ": Cannot perform this operation on an empty dataset");
    // A delta record is written in place, without SetSlot and whatever it does on assignment; the
    // value still has to be coerced here.
    r->v[slot_] = Coerce(v);
    return;
  }
  SetValue(v);
}

}  // namespace vel
