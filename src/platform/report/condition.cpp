/*
 * Decides whether a condition tree holds for the values the caller's callback reads. Combining
 * operators recurse into their terms and stop at the first one that settles the answer; the rest
 * read a single value and test it for blankness or against the condition's literals. Nothing is
 * kept between calls.
 */
#include "platform/report/condition.h"

#include <cmath>

namespace vel::report {

namespace {

std::string Trimmed(const Variant& v) {
  std::string s = v.AsString();
  // If the text is all blanks, the search gives npos, npos + 1 wraps to 0, and the whole string is
  // erased.
  s.erase(s.find_last_not_of(' ') + 1);  // CHAR columns come blank-padded
  return s;
}

// <0, 0, >0. Numbers compare as numbers, true/false as such, the rest as text.
int CompareTo(const Variant& value, const Variant& want) {
  // Two nulls are equal, and a null sorts below any value.
  if (want.IsNull() || value.IsNull()) return value.IsNull() == want.IsNull() ? 0 : (value.IsNull() ? -1 : 1);
  if (want.IsNumber() && (value.IsNumber() || value.IsDateLike())) {
    double a = value.AsDouble(), b = want.AsDouble();
    // The tolerance makes a computed 0.1 + 0.2 equal to 0.3.
    return std::fabs(a - b) < 1e-9 ? 0 : (a < b ? -1 : 1);
  }
  if (want.Type() == VarType::Bool && value.Type() == VarType::Bool) return int(value.AsBool()) - int(want.AsBool());
  std::string a = Trimmed(value), b = Trimmed(want);
  return a.compare(b);
}

}  // namespace

bool EvalCondition(const Condition& c, const std::function<Variant(const DataRef&)>& read) {
  using Op = Condition::Op;
  switch (c.op) {
    case Op::All:
      // With no terms, All holds and Any does not.
      for (const auto& t : c.terms)
        if (!EvalCondition(t, read)) return false;
      return true;
    case Op::Any:
      for (const auto& t : c.terms)
        if (EvalCondition(t, read)) return true;
      return false;
    case Op::Not: return !EvalCondition(c.terms.at(0), read);
    default: break;
  }
  Variant v = read(c.data);
  switch (c.op) {
    case Op::Empty: return v.IsNull() || Trimmed(v).empty();
    case Op::NotEmpty: return !(v.IsNull() || Trimmed(v).empty());
    case Op::Equals: return CompareTo(v, c.values.at(0)) == 0;
    case Op::NotEquals: return CompareTo(v, c.values.at(0)) != 0;
    // The null test keeps a missing value, which would sort lowest, from passing Less or LessEq.
    case Op::Greater: return !v.IsNull() && CompareTo(v, c.values.at(0)) > 0;
    case Op::GreaterEq: return !v.IsNull() && CompareTo(v, c.values.at(0)) >= 0;
    case Op::Less: return !v.IsNull() && CompareTo(v, c.values.at(0)) < 0;
    case Op::LessEq: return !v.IsNull() && CompareTo(v, c.values.at(0)) <= 0;
    case Op::In:
      for (const auto& w : c.values)
        if (CompareTo(v, w) == 0) return true;
      return false;
    default: return false;
  }
}

}  // namespace vel::report
