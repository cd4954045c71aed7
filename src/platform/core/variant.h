// Variant: the value of a field, a parameter or a setting.
//
// Sixteen bytes: a tag, a scale for exact decimals and an eight-byte payload.
// Texts and blobs live in a shared, immutable, reference-counted buffer, so
// copying rows between datasets copies no characters. The texts of one record read
// together share one buffer (SetTexts), freed with the last value holding any of them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/datetime.h"
#include "platform/core/format_settings.h"

namespace vel {

enum class VarType : uint8_t {
  Empty,  // unassigned (a delta field that did not change)
  Null,
  Bool,
  Int,       // 64-bit integer
  Float,     // double
  Decimal,   // exact: unscaled 64-bit integer and a scale (NUMERIC/DECIMAL)
  Date,      // TDateTime with no time part
  Time,      // TDateTime with no date part
  DateTime,  // TDateTime
  String,    // UTF-8 text
  Blob,      // bytes
};

class Variant {
 public:
  Variant() noexcept : type_(VarType::Empty) { u_.i = 0; }
  Variant(std::nullptr_t) noexcept : type_(VarType::Null) { u_.i = 0; }
  Variant(bool b) noexcept : type_(VarType::Bool) {
    u_.i = 0;
    u_.b = b;
  }
  Variant(int v) noexcept : type_(VarType::Int) { u_.i = v; }
  Variant(long v) noexcept : type_(VarType::Int) { u_.i = v; }
  Variant(long long v) noexcept : type_(VarType::Int) { u_.i = v; }
  Variant(unsigned v) noexcept : type_(VarType::Int) { u_.i = v; }
  Variant(double v) noexcept : type_(VarType::Float) { u_.d = v; }
  Variant(std::string_view s) { SetText(VarType::String, s); }
  Variant(const std::string& s) { SetText(VarType::String, s); }
  Variant(const char* s) { SetText(VarType::String, s ? std::string_view(s) : std::string_view()); }

  static Variant Null() { return Variant(nullptr); }
  static Variant FromDecimal(int64_t unscaled, int scale);
  static Variant FromDate(TDateTime d);
  static Variant FromTime(TDateTime t);
  static Variant FromDateTime(TDateTime dt);
  static Variant FromBlob(std::string_view bytes);

  // Gives each part's value its text (or bytes) in one allocation for all of them,
  // freed when the last value holding one of them goes: a record's text columns
  // cost one allocation and one release instead of one each.
  struct TextPart {
    Variant* out;
    std::string_view text;
    bool blob = false;
  };
  static void SetTexts(const TextPart* parts, size_t n);
  // Lets n values go at once (each left Empty): the texts of one allocation give
  // it back together, not one by one.
  static void ReleaseAll(Variant* v, size_t n) noexcept;

  Variant(const Variant& o) noexcept;
  Variant(Variant&& o) noexcept : type_(o.type_), scale_(o.scale_), u_(o.u_) { o.type_ = VarType::Empty; }
  Variant& operator=(const Variant& o) noexcept;
  Variant& operator=(Variant&& o) noexcept;
  ~Variant() { Release(); }

  VarType Type() const { return type_; }
  bool IsEmpty() const { return type_ == VarType::Empty; }
  bool IsNull() const { return type_ == VarType::Null || type_ == VarType::Empty; }
  bool IsText() const { return type_ == VarType::String || type_ == VarType::Blob; }
  bool IsNumber() const { return type_ == VarType::Int || type_ == VarType::Float || type_ == VarType::Decimal; }
  bool IsDateLike() const { return type_ == VarType::Date || type_ == VarType::Time || type_ == VarType::DateTime; }
  int Scale() const { return scale_; }

  // Conversions. A null converts to 0, false, empty text or date 0; a text that is
  // not a number or date throws EConvertError with the library's English text.
  bool AsBool() const;
  int64_t AsInt64() const;
  int AsInt() const { return static_cast<int>(AsInt64()); }
  double AsDouble() const;
  TDateTime AsDateTime() const;
  // Text in the process format settings (decimal comma, dd/mm/yyyy).
  std::string AsString() const;
  // Text for SQL, logs and keys: decimal point, ISO dates.
  std::string AsInvariantString() const;
  // The bytes of a text or blob without copying; empty for other kinds.
  std::string_view View() const;
  // Exact decimal value scaled to `scale` digits (rounds half away from zero).
  int64_t AsScaled(int scale) const;

  // Total order used for sorting, Locate and filters: nulls first, numbers by value,
  // texts by bytes (callers fold case first where they want it).
  static int Compare(const Variant& a, const Variant& b);
  bool operator==(const Variant& o) const;  // same kind of value and equal; null == null
  bool operator!=(const Variant& o) const { return !(*this == o); }

 private:
  struct Text;
  void SetText(VarType t, std::string_view s);
  void Release() noexcept;
  static void Retain(Text* t) noexcept;

  VarType type_;
  int8_t scale_ = 0;
  union {
    bool b;
    int64_t i;
    double d;
    Text* s;
  } u_;
};

static_assert(sizeof(Variant) == 16);

// Number texts in the given format settings ("12,50" in pt-BR); surrounding blanks
// are allowed. Throw EConvertError ("'x' is not a valid floating point value").
double StrToFloat(std::string_view s, const TFormatSettings& fs = FormatSettings());
bool TryStrToFloat(std::string_view s, double& out, const TFormatSettings& fs = FormatSettings());
int64_t StrToInt64(std::string_view s);
// A whole number, blanks around it allowed; a text that is not one (or past 64 bits)
// returns false and leaves `out` as it was, as the other Try conversions do.
bool TryStrToInt64(std::string_view s, int64_t& out);
int StrToInt(std::string_view s);

}  // namespace vel
