// Named parameters (":CODIGO") of SQL texts, mapped onto Firebird's positional '?'.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/variant.h"
#include "platform/db/field.h"

namespace vel {

class TParam {
 public:
  explicit TParam(std::string name) : Name(std::move(name)) {}
  std::string Name;
  Variant Value;                    // Empty until set: opening with it unset is an error
  TFieldType DataType = ftUnknown;  // optional hint; the statement's own types decide

  bool IsNull() const { return Value.IsNull(); }
  bool Bound() const { return !Value.IsEmpty(); }
  void Clear() { Value = Variant::Null(); }
  void SetValue(const Variant& v) { Value = v; }
  void SetAsString(std::string_view s) {
    Value = Variant(s);
    DataType = ftString;
  }
  void SetAsInteger(int v) {
    Value = Variant(v);
    DataType = ftInteger;
  }
  void SetAsLargeInt(int64_t v) {
    Value = Variant(static_cast<long long>(v));
    DataType = ftLargeint;
  }
  void SetAsFloat(double v) {
    Value = Variant(v);
    DataType = ftFloat;
  }
  void SetAsCurrency(double v) {
    Value = Variant(v);
    DataType = ftCurrency;
  }
  void SetAsDate(TDateTime d) {
    Value = Variant::FromDate(d);
    DataType = ftDate;
  }
  void SetAsDateTime(TDateTime d) {
    Value = Variant::FromDateTime(d);
    DataType = ftDateTime;
  }
  void SetAsTime(TDateTime t) {
    Value = Variant::FromTime(t);
    DataType = ftTime;
  }
  void SetAsBoolean(bool b) {
    Value = Variant(b);
    DataType = ftBoolean;
  }
  void SetAsBlob(std::string_view bytes) {
    Value = Variant::FromBlob(bytes);
    DataType = ftBlob;
  }
  std::string AsString() const { return Value.AsString(); }
  int AsInteger() const { return Value.AsInt(); }
};

class TParams {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  TParam& operator[](int i) { return items_.at(i); }
  const TParam& operator[](int i) const { return items_.at(i); }
  TParam* FindParam(std::string_view name);
  const TParam* FindParam(std::string_view name) const;
  TParam& ParamByName(std::string_view name);  // throws "Parameter 'X' not found"
  TParam& CreateParam(std::string_view name);  // or the existing one of that name
  void Clear() { items_.clear(); }
  // Keeps the values of parameters whose names stay (a new text with the same names).
  void Rebuild(const std::vector<std::string>& names);
  std::vector<TParam>::iterator begin() { return items_.begin(); }
  std::vector<TParam>::iterator end() { return items_.end(); }
  std::vector<TParam>::const_iterator begin() const { return items_.begin(); }
  std::vector<TParam>::const_iterator end() const { return items_.end(); }

 private:
  std::vector<TParam> items_;
};

// An SQL text with ":NAME" parameters turned into '?': the positional text and the
// parameter name of each '?', in order (a name may repeat). String literals, quoted
// identifiers and comments are left alone; "::" and a ':' not followed by a name stay.
struct ParsedSQL {
  std::string text;
  std::vector<std::string> names;   // per position
  std::vector<std::string> unique;  // distinct names in first-use order
};
ParsedSQL ParseParams(std::string_view sql);

}  // namespace vel
