// Fields of a dataset: definitions (the structure that travels in data packets)
// and field objects (what code, controls and reports read and write).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/core/shared_text.h"
#include "platform/core/variant.h"

namespace vel {

class TDataSet;

enum class TFieldType : uint8_t {
  ftUnknown,
  ftString,  // CHAR/VARCHAR: Size is in characters
  ftSmallint,
  ftInteger,
  ftLargeint,
  ftBoolean,
  ftFloat,
  ftCurrency,  // a float shown as money
  ftBCD,       // exact decimal: Precision digits, Scale decimals
  ftFMTBcd,
  ftDate,
  ftTime,
  ftDateTime,  // TIMESTAMP
  ftMemo,      // text blob
  ftBlob,      // binary blob (images, files)
};
using enum TFieldType;

enum class TFieldKind : uint8_t {
  fkData,          // a column of the data
  fkCalculated,    // computed by OnCalcFields, not stored in data packets
  fkInternalCalc,  // stored in the record (and in data packets); code assigns it
  fkAggregate,     // SUM/COUNT/MIN/MAX/AVG over the records
};
using enum TFieldKind;

enum TProviderFlag : uint8_t {
  pfInUpdate = 1,  // written by INSERT and UPDATE
  pfInWhere = 2,   // used to find the row when the update mode is not key-only
  pfInKey = 4,     // part of the key: locates the row in UPDATE and DELETE
  pfHidden = 8,
};
using TProviderFlags = uint8_t;

enum class TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
using enum TAlignment;

// Display and rule properties: set on field objects by table classes, carried in
// data packets so that copies open with the same labels, masks and constraints.
// The texts are kept once per process (TSharedText): they read as strings.
struct TFieldProps {
  TSharedText DisplayLabel;  // empty: the field name
  TSharedText EditMask;
  TSharedText DisplayFormat;
  TSharedText EditFormat;
  TSharedText CustomConstraint;  // e.g. "VALUE IS NOT NULL"
  TSharedText ConstraintErrorMessage;
  TSharedText DefaultExpression;  // e.g. "0", "'S'"
  TSharedText Origin;             // "RELATION.COLUMN" as the database reports it
  int DisplayWidth = 0;
  TAlignment Alignment = taLeftJustify;
  TProviderFlags ProviderFlags = pfInUpdate | pfInWhere;
  bool Required = false;
  bool ReadOnly = false;
  bool Visible = true;
  bool Currency = false;
};

struct TFieldDef {
  std::string Name;
  TFieldType DataType = ftUnknown;
  int Size = 0;       // characters of strings
  int Precision = 0;  // digits of exact decimals
  int Scale = 0;      // decimals of exact decimals
  TFieldKind Kind = fkData;
  TFieldProps Props;
};

// A definition as in-memory datasets declare their fields; exact decimals
// (a scale above 0) carry 15 digits.
TFieldDef FieldDef(std::string name, TFieldType type, int size = 0, int scale = 0);

bool IsNumericType(TFieldType t);
bool IsBlobType(TFieldType t);
const char* FieldTypeName(TFieldType t);

class TField {
 public:
  TField(TDataSet& ds, const TFieldDef& def);
  TField(const TField&) = delete;
  TField& operator=(const TField&) = delete;

  // Identity.
  const std::string& FieldName() const { return name_; }
  std::string Name;  // component name: the dataset's name followed by the field name
  TFieldType DataType() const { return type_; }
  TFieldKind FieldKind() const { return kind_; }
  TDataSet& DataSet() const { return *ds_; }
  int Index() const { return index_; }  // position among the dataset's fields
  int Size = 0;
  int Precision = 0;
  int Scale = 0;
  int Tag = 0;

  // Properties (see TFieldProps).
  TFieldProps Props;
  std::string DisplayLabel() const { return Props.DisplayLabel.empty() ? name_ : Props.DisplayLabel; }
  void SetDisplayLabel(std::string s) { Props.DisplayLabel = std::move(s); }
  bool Required() const { return Props.Required; }
  bool ReadOnly() const { return Props.ReadOnly; }
  bool Visible() const { return Props.Visible; }
  TProviderFlags ProviderFlags() const { return Props.ProviderFlags; }
  void SetProviderFlags(TProviderFlags f) { Props.ProviderFlags = f; }

  // Aggregate fields.
  TSharedText Expression;
  bool Active = false;

  // Events.
  TEvent<void(TField&)> OnChange;    // after a new value is stored
  TEvent<void(TField&)> OnValidate;  // before it is stored; throw to refuse
  TEvent<void(TField&, const std::string& text)> OnSetText;
  TEvent<void(TField&, std::string& text, bool displayText)> OnGetText;

  // Value of the current record.
  bool IsNull() const;
  Variant Value() const;
  std::string AsString() const;
  int AsInteger() const;
  int64_t AsLargeInt() const;
  double AsFloat() const;
  double AsCurrency() const { return AsFloat(); }
  TDateTime AsDateTime() const;
  bool AsBoolean() const;

  // Assignments need the dataset in edit or insert state (or a delta record, or
  // OnCalcFields for calculated fields); the value is converted to the field's type.
  void SetValue(const Variant& v);
  void SetAsString(std::string_view s);
  void SetAsInteger(int v) { SetValue(Variant(v)); }
  void SetAsLargeInt(int64_t v) { SetValue(Variant(static_cast<long long>(v))); }
  void SetAsFloat(double v) { SetValue(Variant(v)); }
  void SetAsCurrency(double v) { SetValue(Variant(v)); }
  void SetAsDateTime(TDateTime v) { SetValue(Variant::FromDateTime(v)); }
  void SetAsBoolean(bool v) { SetValue(Variant(v)); }
  void Clear() { SetValue(Variant::Null()); }

  // Edit text (OnGetText with displayText false; EditFormat) and typed text
  // (OnSetText when assigned, else parsed as SetAsString does).
  std::string Text() const;
  void SetText(std::string_view s);
  // What grids and reports show: OnGetText, else DisplayFormat, else the type's default.
  std::string DisplayText() const;

  // In provider handlers (delta records) and change rules: the value before the
  // edit, and the value written (Empty when the field did not change).
  Variant OldValue() const;
  Variant NewValue() const;
  void SetNewValue(const Variant& v);

  // Converts v to this field's type (used by assignments, parameters, packets).
  Variant Coerce(const Variant& v) const;
  // Formats a value of this field as DisplayText would.
  std::string FormatValue(const Variant& v, bool display) const;

 private:
  friend class TDataSet;
  friend class TClientDataSet;
  TDataSet* ds_;
  std::string name_;
  TFieldType type_;
  TFieldKind kind_;
  int index_ = -1;
  int slot_ = -1;  // column of the record that holds the value (-1: aggregate)
};

}  // namespace vel
