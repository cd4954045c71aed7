/*
 * Turns an expression text into a tree once, then evaluates that tree for a single record or over
 * a list of records. Parse drives a recursive-descent parser that pulls tokens from the lexer one
 * at a time and asks the caller's resolver for field slots. Eval walks the tree for one record,
 * with an optional extra value that the word VALUE stands for; Aggregate walks it for a list and
 * calls Eval for the argument inside each aggregate. Logic is two-valued: a null operand makes a
 * comparison false, not unknown. The tree holds no per-record state.
 */
#include "platform/db/expr.h"

#include <cctype>
#include <cmath>

#include "platform/core/component.h"
#include "platform/core/errors.h"
#include "platform/db/dataset.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"

namespace vel {

namespace {

// The op fixes the layout of a node's kids: Const, Field and Value have none; Neg, Not, IsNull and
// IsNotNull have one; In and NotIn have the tested value first and the list items after it. Eval
// indexes kids without checking, so the parser has to keep to this layout.
enum class Op {
  Const,
  Field,
  Value,
  Neg,
  Not,
  And,
  Or,
  Eq,
  Ne,
  Lt,
  Gt,
  Le,
  Ge,
  Like,
  NotLike,
  IsNull,
  IsNotNull,
  In,
  NotIn,
  Add,
  Sub,
  Mul,
  Div,
  Concat,
  Func,
  Agg
};

enum class Fn {
  Upper,
  Lower,
  Trim,
  TrimLeft,
  TrimRight,
  Substring,
  Year,
  Month,
  Day,
  Hour,
  Minute,
  Second,
  GetDate,
  Date,
  Time
};
enum class AggFn { Sum, Count, Min, Max, Avg };

}  // namespace

// One struct serves every kind of node. The op decides which of the other fields mean anything;
// the rest keep their defaults.
struct TExpr::Node {
  Op op = Op::Const;
  Variant value;  // constants
  // Index into the record's value array. Eval answers Null for a slot that is negative or past the
  // end of the record.
  int slot = -1;
  // Borrowed, and read only by TypeLiteral during parsing. Evaluation goes by slot alone.
  const TField* field = nullptr;
  Fn fn = Fn::Upper;
  AggFn agg = AggFn::Sum;
  // When set, the node has no kids, so AggOf must test this before it touches kids[0].
  bool countStar = false;
  std::vector<std::unique_ptr<Node>> kids;
};

namespace {

using Node = TExpr::Node;

struct Token {
  enum Kind { End, Name, Number, String, Sym } kind = End;
  std::string text;
};

// Keeps a view of the text, not a copy, so the text must outlive the lexer. Token texts are copied
// out and do not depend on it.
class Lexer {
 public:
  explicit Lexer(std::string_view s) : s_(s) {}
  Token Next() {
    while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
    Token t;
    // The default kind is End, so calling Next again after the end keeps returning End.
    if (i_ >= s_.size()) return t;
    char c = s_[i_];
    // Either quote character may open a string and the same one must close it. Doubling it inside
    // gives one literal quote: 'it''s' yields it's, while a double quote needs no doubling there.
    if (c == '\'' || c == '"') {
      t.kind = Token::String;
      ++i_;
      for (;;) {
        if (i_ >= s_.size()) throw EDatabaseError("Unterminated string in expression: " + std::string(s_));
        if (s_[i_] == c) {
          if (i_ + 1 < s_.size() && s_[i_ + 1] == c) {
            t.text += c;
            i_ += 2;
            continue;
          }
          ++i_;
          break;
        }
        t.text += s_[i_++];
      }
      return t;
    }
    // Brackets let a name hold spaces or other characters that would otherwise end it. There is no
    // escape for a closing bracket: the first one ends the name.
    if (c == '[') {
      size_t e = s_.find(']', i_);
      if (e == std::string_view::npos) throw EDatabaseError("Missing ] in expression: " + std::string(s_));
      t.kind = Token::Name;
      t.text = std::string(s_.substr(i_ + 1, e - i_ - 1));
      i_ = e + 1;
      return t;
    }
    // A leading dot counts as a number only when a digit follows, so .5 is a number and a lone dot
    // is a symbol. The sign is never part of the token; Unary handles it. The casts matter because
    // the ctype functions are undefined for negative char values.
    if (std::isdigit(static_cast<unsigned char>(c)) ||
        (c == '.' && i_ + 1 < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_ + 1])))) {
      t.kind = Token::Number;
      while (i_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[i_])) || s_[i_] == '.')) t.text += s_[i_++];
      return t;
    }
    // Bytes from 0x80 up are accepted so that UTF-8 names stay whole. Dots are allowed after the
    // first character, so T.A reaches the resolver as a single name.
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80) {
      t.kind = Token::Name;
      while (i_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[i_])) || s_[i_] == '_' || s_[i_] == '.' ||
                                static_cast<unsigned char>(s_[i_]) >= 0x80))
        t.text += s_[i_++];
      return t;
    }
    t.kind = Token::Sym;
    // Two-character symbols must be tried before the single-character fallback, or <= would come
    // out as < followed by =.
    static const char* two[] = {"<>", "<=", ">=", "||", "!="};
    for (const char* x : two)
      if (s_.substr(i_, 2) == x) {
        t.text = x;
        i_ += 2;
        return t;
      }
    t.text = std::string(1, c);
    ++i_;
    return t;
  }

 private:
  std::string_view s_;
  size_t i_ = 0;
};

std::string Up(std::string_view s) { return UpperAscii(s); }

// Recursive descent with one token of lookahead in tok_. From loosest to tightest the levels are
// Or, And, Not, Cmp, Add, Mul, Unary, Primary; each calls the next tighter one for its operands
// and returns with tok_ on the first token it did not use.
class Parser {
 public:
  Parser(std::string_view text, const TExpr::Resolver& r) : lex_(text), text_(text), resolve_(r) { Advance(); }

  std::unique_ptr<Node> ParseAll() {
    auto n = Or();
    // Leftover tokens are an error. This is also what rejects chained comparisons: Cmp takes one
    // operator, so in A = B = C the second = is still here.
    if (tok_.kind != Token::End) Fail("unexpected '" + tok_.text + "'");
    return n;
  }

 private:
  [[noreturn]] void Fail(const std::string& why) {
    throw EDatabaseError("Invalid expression (" + why + "): " + std::string(text_));
  }
  void Advance() { tok_ = lex_.Next(); }
  // Keywords match in any letter case because the token is uppercased first; w itself must be
  // given in upper case.
  bool IsWord(const char* w) const { return tok_.kind == Token::Name && Up(tok_.text) == w; }
  bool IsSym(const char* s) const { return tok_.kind == Token::Sym && tok_.text == s; }
  void Expect(const char* s) {
    if (!IsSym(s)) Fail(std::string("expected '") + s + "'");
    Advance();
  }

  static std::unique_ptr<Node> Make(Op op, std::unique_ptr<Node> a = nullptr, std::unique_ptr<Node> b = nullptr) {
    auto n = std::make_unique<Node>();
    n->op = op;
    // Null arguments add no kid, so Make(op) gives a leaf and Make(op, a) a one-kid node.
    if (a) n->kids.push_back(std::move(a));
    if (b) n->kids.push_back(std::move(b));
    return n;
  }

  std::unique_ptr<Node> Or() {
    auto l = And();
    // Looping instead of recursing on the right makes the tree lean left. Add and Mul do the same,
    // where it affects the result: 10 - 3 - 2 is (10 - 3) - 2 = 5, not 9.
    while (IsWord("OR")) {
      Advance();
      l = Make(Op::Or, std::move(l), And());
    }
    return l;
  }
  std::unique_ptr<Node> And() {
    auto l = Not();
    while (IsWord("AND")) {
      Advance();
      l = Make(Op::And, std::move(l), Not());
    }
    return l;
  }
  std::unique_ptr<Node> Not() {
    if (IsWord("NOT")) {
      Advance();
      // The operand is a whole comparison, so NOT A = 1 means NOT (A = 1). Recursing into Not
      // allows NOT NOT.
      return Make(Op::Not, Not());
    }
    return Cmp();
  }
  // A text literal compared with a typed field takes the field's type.
  static void TypeLiteral(Node& a, Node& b) {
    // The field and the literal may be on either side. Doing the conversion here means it happens
    // once per parse, not once per record.
    Node* f = a.op == Op::Field ? &a : b.op == Op::Field ? &b : nullptr;
    Node* c = a.op == Op::Const ? &a : b.op == Op::Const ? &b : nullptr;
    if (!f || !c || !f->field || c->value.Type() != VarType::String) return;
    TFieldType t = f->field->DataType();
    if (t == ftString || t == ftMemo || t == ftBlob) return;
    // A trailing * marks a prefix pattern that Eval looks for in the text, so converting the
    // literal would lose it.
    if (c->value.View().ends_with('*')) return;
    // A literal that the field type cannot take is not a parse error; it stays as text and is
    // compared that way.
    try {
      c->value = f->field->Coerce(c->value);
    } catch (const Exception&) {
    }
  }
  std::unique_ptr<Node> Cmp() {
    auto l = Add();
    struct {
      const char* s;
      Op op;
    } ops[] = {{"=", Op::Eq}, {"<>", Op::Ne}, {"!=", Op::Ne}, {"<=", Op::Le}, {">=", Op::Ge}, {"<", Op::Lt}, {">", Op::Gt}};
    // The order of this table does not matter, because the lexer has already joined <= and >= into
    // single tokens and IsSym compares the whole token.
    for (auto& o : ops) {
      if (IsSym(o.s)) {
        Advance();
        auto r = Add();
        TypeLiteral(*l, *r);
        return Make(o.op, std::move(l), std::move(r));
      }
    }
    if (IsWord("IS")) {
      Advance();
      bool neg = false;
      if (IsWord("NOT")) {
        neg = true;
        Advance();
      }
      if (!IsWord("NULL")) Fail("expected NULL");
      Advance();
      return Make(neg ? Op::IsNotNull : Op::IsNull, std::move(l));
    }
    bool neg = false;
    // This NOT comes after the left operand, as in A NOT LIKE B. A leading NOT has already been
    // taken by the Not level.
    if (IsWord("NOT")) {
      neg = true;
      Advance();
    }
    if (IsWord("LIKE")) {
      Advance();
      return Make(neg ? Op::NotLike : Op::Like, std::move(l), Add());
    }
    if (IsWord("IN")) {
      Advance();
      Expect("(");
      auto n = Make(neg ? Op::NotIn : Op::In, std::move(l));
      for (;;) {
        auto item = Add();
        // Each list item is typed against the tested value separately, so one item that fails to
        // convert does not affect the others. An empty list fails, since Add needs an operand.
        TypeLiteral(*n->kids[0], *item);
        n->kids.push_back(std::move(item));
        if (IsSym(",")) {
          Advance();
          continue;
        }
        break;
      }
      Expect(")");
      return n;
    }
    if (neg) Fail("expected LIKE or IN after NOT");
    return l;
  }
  std::unique_ptr<Node> Add() {
    auto l = Mul();
    for (;;) {
      if (IsSym("+")) {
        Advance();
        l = Make(Op::Add, std::move(l), Mul());
      } else if (IsSym("-")) {
        Advance();
        l = Make(Op::Sub, std::move(l), Mul());
      } else if (IsSym("||")) {
        // Concatenation shares the precedence of + and -, so 'A' || 1 + 2 groups as ('A' || 1) + 2
        // and gives A12.
        Advance();
        l = Make(Op::Concat, std::move(l), Mul());
      } else return l;
    }
  }
  std::unique_ptr<Node> Mul() {
    auto l = Unary();
    for (;;) {
      if (IsSym("*")) {
        Advance();
        l = Make(Op::Mul, std::move(l), Unary());
      } else if (IsSym("/")) {
        Advance();
        l = Make(Op::Div, std::move(l), Unary());
      } else return l;
    }
  }
  std::unique_ptr<Node> Unary() {
    if (IsSym("-")) {
      Advance();
      // Recursion allows repeated signs. Since Mul takes its operands from here, the right side of
      // * or / may carry a sign, as in 2 * -3.
      return Make(Op::Neg, Unary());
    }
    if (IsSym("+")) {
      Advance();
      return Unary();
    }
    return Primary();
  }
  std::unique_ptr<Node> Primary() {
    if (tok_.kind == Token::Number) {
      auto n = Make(Op::Const);
      // A number with a dot becomes an exact decimal, not a double. For 12.50 the dot is at index
      // 2, the digits are 1250 and the scale is 5 - 2 - 1 = 2.
      if (tok_.text.find('.') != std::string::npos) {
        size_t dot = tok_.text.find('.');
        std::string digits = tok_.text.substr(0, dot) + tok_.text.substr(dot + 1);
        n->value = Variant::FromDecimal(std::stoll(digits), static_cast<int>(tok_.text.size() - dot - 1));
      } else {
        n->value = Variant(std::stoll(tok_.text));
      }
      Advance();
      return n;
    }
    if (tok_.kind == Token::String) {
      auto n = Make(Op::Const);
      n->value = Variant(tok_.text);
      Advance();
      return n;
    }
    if (IsSym("(")) {
      Advance();
      auto n = Or();
      Expect(")");
      return n;
    }
    if (tok_.kind != Token::Name) Fail(tok_.kind == Token::End ? "unexpected end" : "unexpected '" + tok_.text + "'");
    // The name is copied before Advance overwrites tok_. The original spelling goes to the
    // resolver and the error text, the uppercase form to the keyword tests.
    std::string word = tok_.text, up = Up(word);
    Advance();
    if (up == "NULL") {
      auto n = Make(Op::Const);
      n->value = Variant::Null();
      return n;
    }
    if (up == "TRUE" || up == "FALSE") {
      auto n = Make(Op::Const);
      n->value = Variant(up == "TRUE");
      return n;
    }
    // A field that is really called VALUE wins over the placeholder: if the resolver finds one,
    // control falls through to the normal field lookup below.
    if (up == "VALUE" && !IsSym("(")) {
      int slot = -1;
      if (!resolve_(word, slot)) return Make(Op::Value);
    }
    // The parenthesis test comes before the bare GETDATE, NOW and DATE cases and the field lookup,
    // so DATE(X) is a call while DATE alone is the current date.
    if (IsSym("(")) return Call(up);
    if (up == "GETDATE" || up == "NOW") {
      auto n = Make(Op::Func);
      n->fn = Fn::GetDate;
      return n;
    }
    if (up == "DATE") {
      auto n = Make(Op::Func);
      n->fn = Fn::Date;
      return n;
    }
    int slot = -1;
    const TField* f = resolve_(word, slot);
    // A slot without a field object is enough. Such a field works in evaluation, but literals
    // compared with it are not converted.
    if (!f && slot < 0) throw EDatabaseError("Field '" + word + "' not found");
    auto n = Make(Op::Field);
    n->slot = slot;
    n->field = f;
    return n;
  }
  std::unique_ptr<Node> Call(const std::string& name) {
    Expect("(");
    static const struct {
      const char* n;
      AggFn a;
    } aggs[] = {{"SUM", AggFn::Sum}, {"COUNT", AggFn::Count}, {"MIN", AggFn::Min}, {"MAX", AggFn::Max}, {"AVG", AggFn::Avg}};
    for (auto& a : aggs) {
      if (name == a.n) {
        auto n = Make(Op::Agg);
        n->agg = a.a;
        if (IsSym("*")) {
          n->countStar = true;
          Advance();
        } else n->kids.push_back(Or());
        // Nesting is not checked here: an aggregate inside another one parses, and Eval throws
        // when it reaches the inner one.
        Expect(")");
        return n;
      }
    }
    static const struct {
      const char* n;
      Fn f;
    } fns[] = {{"UPPER", Fn::Upper},       {"LOWER", Fn::Lower},         {"TRIM", Fn::Trim},
               {"TRIMLEFT", Fn::TrimLeft}, {"TRIMRIGHT", Fn::TrimRight}, {"SUBSTRING", Fn::Substring},
               {"YEAR", Fn::Year},         {"MONTH", Fn::Month},         {"DAY", Fn::Day},
               {"HOUR", Fn::Hour},         {"MINUTE", Fn::Minute},       {"SECOND", Fn::Second},
               {"GETDATE", Fn::GetDate},   {"DATE", Fn::Date},           {"TIME", Fn::Time}};
    for (auto& f : fns) {
      if (name == f.n) {
        auto n = Make(Op::Func);
        n->fn = f.f;
        // The number of arguments is not checked while parsing. EvalFunc treats a missing argument
        // as Null.
        if (!IsSym(")")) {
          for (;;) {
            n->kids.push_back(Or());
            if (IsSym(",")) {
              Advance();
              continue;
            }
            break;
          }
        }
        Expect(")");
        return n;
      }
    }
    Fail("unknown function " + name);
  }

  Lexer lex_;
  std::string_view text_;
  // A reference to the caller's resolver, so a Parser must not outlive the call that supplied it.
  const TExpr::Resolver& resolve_;
  Token tok_;
};

bool ContainsAgg(const Node& n) {
  if (n.op == Op::Agg) return true;
  for (auto& k : n.kids)
    if (ContainsAgg(*k)) return true;
  return false;
}

std::string Fold(std::string_view s, bool nocase) { return nocase ? Utf8Upper(s) : std::string(s); }

// Returns a negative, zero or positive result. Case folding applies only when both sides are text;
// other pairs go to Variant::Compare even with nocase set.
int CompareValues(const Variant& a, const Variant& b, bool nocase) {
  if (nocase && a.IsText() && b.IsText())
    return Fold(a.View(), true).compare(Fold(b.View(), true)) < 0 ? -1
           : Fold(a.View(), true) == Fold(b.View(), true)         ? 0
                                                                  : 1;
  return Variant::Compare(a, b);
}

Variant Arith(Op op, const Variant& a, const Variant& b) {
  // Null spreads through every operator, concatenation included: 'A' || NULL is Null, not A.
  if (a.IsNull() || b.IsNull()) return Variant::Null();
  // With + a single text operand is enough to concatenate, so 'A' + 1 gives A1. This has to come
  // before the date and number cases.
  if (op == Op::Concat || (op == Op::Add && (a.IsText() || b.IsText()))) return Variant(a.AsString() + b.AsString());
  if (a.IsDateLike() || b.IsDateLike()) {
    double x = a.AsDouble(), y = b.AsDouble();
    if (op == Op::Add) return Variant::FromDateTime(x + y);
    // The difference of two dates is a plain number; a date minus a number is again a date-time.
    if (op == Op::Sub) return a.IsDateLike() && b.IsDateLike() ? Variant(x - y) : Variant::FromDateTime(x - y);
  }
  // Integers and decimals are computed on scaled integers to avoid binary rounding. Division is
  // left out because its result may have no finite decimal form.
  bool exact = a.Type() != VarType::Float && b.Type() != VarType::Float && op != Op::Div;
  if (exact && a.IsNumber() && b.IsNumber()) {
    int sa = a.Type() == VarType::Decimal ? a.Scale() : 0, sb = b.Type() == VarType::Decimal ? b.Scale() : 0;
    if (op == Op::Mul) {
      // Scales add up in a product: 1.5 * 2.25 is 15 * 225 = 3375 at scale 3, or 3.375. A scale
      // above 18, or a product that does not fit the 64-bit check, falls through to the double
      // calculation below.
      int s = sa + sb;
      if (s <= 18) {
        __int128 r = static_cast<__int128>(a.AsScaled(sa)) * b.AsScaled(sb);
        if (r < INT64_MAX && r > INT64_MIN)
          return s ? Variant::FromDecimal(static_cast<int64_t>(r), s) : Variant(static_cast<long long>(r));
      }
    } else {
      // Both sides are brought to the larger scale first: 1.5 + 2.25 becomes 150 + 225 = 375 at
      // scale 2, or 3.75.
      int s = std::max(sa, sb);
      int64_t x = a.AsScaled(s), y = b.AsScaled(s);
      int64_t r = op == Op::Add ? x + y : x - y;
      return s ? Variant::FromDecimal(r, s) : Variant(static_cast<long long>(r));
    }
  }
  double x = a.AsDouble(), y = b.AsDouble();
  switch (op) {
    case Op::Add: return Variant(x + y);
    case Op::Sub: return Variant(x - y);
    case Op::Mul: return Variant(x * y);
    // Dividing by zero yields Null instead of throwing or producing infinity, so a zero divisor in
    // one record does not stop the evaluation.
    case Op::Div: return y == 0 ? Variant::Null() : Variant(x / y);
    default: return Variant::Null();
  }
}

// Only the space character is removed; tabs and line breaks stay. Text made up of spaces comes
// back empty, as b and e stop when they meet.
std::string TrimText(std::string_view s, bool left, bool right) {
  size_t b = 0, e = s.size();
  if (left)
    while (b < e && s[b] == ' ') ++b;
  if (right)
    while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}

// Declared ahead because Eval and EvalFunc call each other.
Variant Eval(const Node& n, const TRecord* r, const Variant* value, bool nocase);

bool Truth(const Variant& v) { return !v.IsNull() && v.AsBool(); }

Variant EvalFunc(const Node& n, const TRecord* r, const Variant* value, bool nocase) {
  std::vector<Variant> a;
  for (auto& k : n.kids) a.push_back(Eval(*k, r, value, nocase));
  auto arg = [&](size_t i) { return i < a.size() ? a[i] : Variant::Null(); };
  // These three can be called without arguments, so they must be handled before the Null test on
  // the first argument, which would turn GETDATE() into Null.
  switch (n.fn) {
    case Fn::GetDate: return Variant::FromDateTime(Now());
    case Fn::Date:
      return a.empty()         ? Variant::FromDate(Date())
             : arg(0).IsNull() ? Variant::Null()
                               : Variant::FromDate(DateOf(arg(0).AsDateTime()));
    case Fn::Time:
      return a.empty()         ? Variant::FromTime(Time())
             : arg(0).IsNull() ? Variant::Null()
                               : Variant::FromTime(TimeOf(arg(0).AsDateTime()));
    default: break;
  }
  Variant x = arg(0);
  if (x.IsNull()) return Variant::Null();
  switch (n.fn) {
    case Fn::Upper: return Variant(Utf8Upper(x.AsString()));
    case Fn::Lower: return Variant(Utf8Lower(x.AsString()));
    case Fn::Trim: return Variant(TrimText(x.AsString(), true, true));
    case Fn::TrimLeft: return Variant(TrimText(x.AsString(), true, false));
    case Fn::TrimRight: return Variant(TrimText(x.AsString(), false, true));
    case Fn::Substring: {
      std::string s = x.AsString();
      // Positions start at 1, and anything lower is raised to 1. The loop skips from - 1 code
      // points, not bytes, so multi-byte characters are never split: SUBSTRING('abcd', 3) skips a
      // and b and returns cd.
      int64_t from = std::max<int64_t>(1, arg(1).AsInt64());
      std::string_view rest = s;
      size_t skip = 0, count = 0;
      while (skip < rest.size() && count + 1 < static_cast<size_t>(from)) {
        size_t i = skip;
        NextCodePoint(rest, i);
        skip = i;
        ++count;
      }
      rest.remove_prefix(skip);
      if (a.size() > 2)
        return Variant(std::string(Utf8Left(rest, static_cast<size_t>(std::max<int64_t>(0, arg(2).AsInt64())))));
      return Variant(std::string(rest));
    }
    case Fn::Year: return Variant(DecodeDate(x.AsDateTime()).year);
    case Fn::Month: return Variant(DecodeDate(x.AsDateTime()).month);
    case Fn::Day: return Variant(DecodeDate(x.AsDateTime()).day);
    case Fn::Hour: return Variant(DecodeTime(x.AsDateTime()).hour);
    case Fn::Minute: return Variant(DecodeTime(x.AsDateTime()).minute);
    case Fn::Second: return Variant(DecodeTime(x.AsDateTime()).second);
    default: return Variant::Null();
  }
}

Variant Eval(const Node& n, const TRecord* r, const Variant* value, bool nocase) {
  switch (n.op) {
    case Op::Const: return n.value;
    case Op::Value: return value ? *value : Variant::Null();
    case Op::Field: {
      // Without a record, fields read as Null. AggOf relies on this when it evaluates leaves
      // outside an aggregate.
      if (!r || n.slot < 0 || n.slot >= static_cast<int>(r->v.size())) return Variant::Null();
      const Variant& v = r->v[n.slot];
      return v.IsEmpty() ? Variant::Null() : v;
    }
    case Op::Neg: {
      Variant v = Eval(*n.kids[0], r, value, nocase);
      if (v.IsNull()) return v;
      // Integers and decimals keep their type and scale when negated; other types become a double.
      if (v.Type() == VarType::Int) return Variant(-v.AsInt64());
      if (v.Type() == VarType::Decimal) return Variant::FromDecimal(-v.AsScaled(v.Scale()), v.Scale());
      return Variant(-v.AsDouble());
    }
    // Null counts as false here, so NOT turns it into true. With A null, A = 1 and A <> 1 are both
    // false, yet NOT A = 1 is true.
    case Op::Not: return Variant(!Truth(Eval(*n.kids[0], r, value, nocase)));
    // The right side is not evaluated when the left one already decides the result.
    case Op::And: return Variant(Truth(Eval(*n.kids[0], r, value, nocase)) && Truth(Eval(*n.kids[1], r, value, nocase)));
    case Op::Or: return Variant(Truth(Eval(*n.kids[0], r, value, nocase)) || Truth(Eval(*n.kids[1], r, value, nocase)));
    case Op::IsNull: return Variant(Eval(*n.kids[0], r, value, nocase).IsNull());
    case Op::IsNotNull: return Variant(!Eval(*n.kids[0], r, value, nocase).IsNull());
    case Op::Eq:
    case Op::Ne:
    case Op::Lt:
    case Op::Gt:
    case Op::Le:
    case Op::Ge: {
      Variant a = Eval(*n.kids[0], r, value, nocase), b = Eval(*n.kids[1], r, value, nocase);
      if (a.IsNull() || b.IsNull()) return Variant(false);
      int c;
      // With = and <> a trailing * on the right operand asks for a prefix match: 'ABC' = 'AB*'
      // compares the first two bytes and is true. A text shorter than the prefix does not match.
      // The ordering operators treat * as an ordinary character.
      if ((n.op == Op::Eq || n.op == Op::Ne) && b.IsText() && b.View().ends_with('*') && a.IsText()) {
        std::string prefix = Fold(b.View().substr(0, b.View().size() - 1), nocase);
        std::string text = Fold(a.View(), nocase);
        c = text.compare(0, prefix.size(), prefix) == 0 ? 0 : 1;
      } else {
        c = CompareValues(a, b, nocase);
      }
      switch (n.op) {
        case Op::Eq: return Variant(c == 0);
        case Op::Ne: return Variant(c != 0);
        case Op::Lt: return Variant(c < 0);
        case Op::Gt: return Variant(c > 0);
        case Op::Le: return Variant(c <= 0);
        default: return Variant(c >= 0);
      }
    }
    case Op::Like:
    case Op::NotLike: {
      Variant a = Eval(*n.kids[0], r, value, nocase), b = Eval(*n.kids[1], r, value, nocase);
      if (a.IsNull() || b.IsNull()) return Variant(false);
      bool m = LikeMatch(a.AsString(), b.AsString(), nocase);
      return Variant(n.op == Op::Like ? m : !m);
    }
    case Op::In:
    case Op::NotIn: {
      Variant a = Eval(*n.kids[0], r, value, nocase);
      // A null tested value makes both IN and NOT IN false. Null list items are merely skipped, so
      // 2 NOT IN (1, NULL) is true.
      if (a.IsNull()) return Variant(false);
      bool found = false;
      for (size_t i = 1; i < n.kids.size() && !found; ++i) {
        Variant b = Eval(*n.kids[i], r, value, nocase);
        found = !b.IsNull() && CompareValues(a, b, nocase) == 0;
      }
      return Variant(n.op == Op::In ? found : !found);
    }
    case Op::Add:
    case Op::Sub:
    case Op::Mul:
    case Op::Div:
    case Op::Concat: return Arith(n.op, Eval(*n.kids[0], r, value, nocase), Eval(*n.kids[1], r, value, nocase));
    case Op::Func: return EvalFunc(n, r, value, nocase);
    // An aggregate needs the whole record list, which is not available here; expressions
    // containing one have to go through Aggregate.
    case Op::Agg: throw EDatabaseError("Aggregate outside an aggregate field");
  }
  return Variant::Null();
}

}  // namespace

// Defined here because Node is complete at this point, which destroying the owned tree requires.
TExpr::~TExpr() = default;

std::unique_ptr<TExpr> TExpr::Parse(std::string_view text, const Resolver& resolve, bool caseInsensitive) {
  std::unique_ptr<TExpr> e(new TExpr());
  // The parser borrows text and resolve only for this call. If parsing throws, the half-built
  // object is released with e.
  Parser p(text, resolve);
  e->root_ = p.ParseAll();
  e->nocase_ = caseInsensitive;
  return e;
}

bool TExpr::IsAggregate() const { return root_ && ContainsAgg(*root_); }

// The vel:: prefix is needed because the member name hides the free function. root_ is not tested
// for null: Parse returns an object only after setting it.
Variant TExpr::Eval(const TRecord* r, const Variant* value) const { return vel::Eval(*root_, r, value, nocase_); }

bool TExpr::IsTrue(const TRecord* r, const Variant* value) const { return Truth(Eval(r, value)); }

namespace {
Variant AggOf(const Node& n, const std::vector<const TRecord*>& recs, bool nocase) {
  if (n.op != Op::Agg) {
    // Arithmetic over aggregates: SUM(A) / COUNT(*).
    if (n.kids.empty()) return Eval(n, nullptr, nullptr, nocase);
    if (n.op == Op::Neg) {
      Variant v = AggOf(*n.kids[0], recs, nocase);
      return v.IsNull() ? v : Variant(-v.AsDouble());
    }
    if (n.kids.size() == 2) return Arith(n.op, AggOf(*n.kids[0], recs, nocase), AggOf(*n.kids[1], recs, nocase));
    throw EDatabaseError("Invalid aggregate expression");
  }
  // Counts every record, nulls included. For A = 10, 20 and null, COUNT(*) is 3 but COUNT(A) is 2,
  // so SUM(A) / COUNT(*) is 10 while AVG(A) is 15.
  if (n.countStar) return Variant(static_cast<long long>(recs.size()));
  Variant acc = Variant::Null();
  long long count = 0;
  for (const TRecord* r : recs) {
    Variant v = Eval(*n.kids[0], r, nullptr, nocase);
    if (v.IsNull()) continue;
    ++count;
    switch (n.agg) {
      case AggFn::Sum:
      // Starting from the first value instead of zero keeps that value's type, and adding through
      // Arith keeps decimal totals exact.
      case AggFn::Avg: acc = acc.IsNull() ? v : Arith(Op::Add, acc, v); break;
      case AggFn::Min:
        if (acc.IsNull() || CompareValues(v, acc, nocase) < 0) acc = v;
        break;
      case AggFn::Max:
        if (acc.IsNull() || CompareValues(v, acc, nocase) > 0) acc = v;
        break;
      case AggFn::Count: break;
    }
  }
  if (n.agg == AggFn::Count) return Variant(count);
  if (n.agg == AggFn::Avg) return count ? Variant(acc.AsDouble() / static_cast<double>(count)) : Variant::Null();
  // Still Null if no record had a value, so SUM, MIN and MAX over nothing give Null, whereas COUNT
  // gives 0.
  return acc;
}
}  // namespace

Variant TExpr::Aggregate(const std::vector<const TRecord*>& records) const { return AggOf(*root_, records, nocase_); }

bool LikeMatch(std::string_view text, std::string_view pattern, bool caseInsensitive) {
  std::string t = caseInsensitive ? Utf8Upper(text) : std::string(text);
  std::string p = caseInsensitive ? Utf8Upper(pattern) : std::string(pattern);
  // Iterative wildcard match on code points.
  std::vector<char32_t> tc, pc;
  // Decoding to code points first lets _ stand for one whole character even when it takes several
  // bytes.
  for (size_t i = 0; i < t.size();) tc.push_back(NextCodePoint(t, i));
  for (size_t i = 0; i < p.size();) pc.push_back(NextCodePoint(p, i));
  // star is the position of the latest % in the pattern, and mark is where the text after its
  // current run begins.
  size_t ti = 0, pi = 0, star = std::string::npos, mark = 0;
  while (ti < tc.size()) {
    if (pi < pc.size() && (pc[pi] == U'_' || pc[pi] == tc[ti])) {
      ++ti;
      ++pi;
    } else if (pi < pc.size() && pc[pi] == U'%') {
      star = pi++;
      mark = ti;
    } else if (star != std::string::npos) {
      // On a mismatch the latest % takes one more character and matching resumes behind it. For
      // abcb against a%b, the first b matches too early; mark then moves from 1 to 2 to 3, where
      // the last b completes the match. The loop ends because mark only grows.
      pi = star + 1;
      ti = ++mark;
    } else return false;
  }
  while (pi < pc.size() && pc[pi] == U'%') ++pi;
  // Trailing % signs were skipped because they may stand for nothing. Whatever else remains still
  // needs text, so ab does not match ab_.
  return pi == pc.size();
}

}  // namespace vel
