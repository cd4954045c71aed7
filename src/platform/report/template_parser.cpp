/*
 * Turns the JSON text of a report design into a Template, or throws with the path of the first
 * problem met. ParseTemplate checks the format mark and the version, then descends from page and
 * font to body, bands and items, where a sub-report item leads back into ParseBody. Each JSON
 * object is read through an Obj, which notes the keys taken so that Done can refuse the rest; a
 * Ctx carries the version and the names already used through the whole descent. Fonts are handed
 * down from level to level. Checks that need the finished tree, such as the room left on the page
 * and the reset groups of variables, run last.
 */
#include "platform/report/template_parser.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "platform/core/component.h"
#include "platform/report/errors.h"
#include "platform/text/encoding.h"

namespace vel::report {

using json = nlohmann::json;

namespace {

// `where` is the path built up by Obj, such as modelo.bands.detail.items[2]. Being noreturn, it
// lets value-returning functions end in a call to it.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw ETemplateError("Modelo de relatório inválido: " + where + ": " + what);
}

std::string TypeName(const json& j) {
  switch (j.type()) {
    case json::value_t::string: return "texto";
    case json::value_t::boolean: return "verdadeiro/falso";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float: return "número";
    case json::value_t::array: return "lista";
    case json::value_t::object: return "objeto";
    case json::value_t::null: return "nulo";
    default: return "valor";
  }
}

// An object of the template: typed reads by key, and a check that no key was
// left unread (a misspelt key in a hand-written layout is an error, not a silent
// default).
class Obj {
 public:
  // Keeps a reference to the JSON value, not a copy, so the parsed document must outlive the Obj.
  Obj(const json& j, std::string path) : j_(j), path_(std::move(path)) {
    if (!j.is_object()) Fail(path_, "deveria ser um objeto, mas é " + TypeName(j));
  }
  const std::string& Path() const { return path_; }
  std::string At(std::string_view key) const { return path_ + "." + std::string(key); }

  // Does not mark the key as read. Code that tests a key with Has must still read it, or Done
  // refuses it as unknown.
  bool Has(std::string_view key) const { return j_.contains(std::string(key)); }
  // A key holding null counts as present: the typed reads below then report a wrong type instead
  // of using their default.
  const json* Get(std::string_view key) {
    auto it = j_.find(std::string(key));
    if (it == j_.end()) return nullptr;
    used_.insert(std::string(key));
    return &*it;
  }
  const json& Need(std::string_view key) {
    const json* v = Get(key);
    if (!v) Fail(path_, "falta a chave \"" + std::string(key) + "\"");
    return *v;
  }
  // The minimum applies to values found in the template, not to `def`, which is returned as it is.
  double Num(std::string_view key, double def, double min = -1e9) {
    const json* v = Get(key);
    if (!v) return def;
    if (!v->is_number()) Fail(At(key), "deveria ser número, mas é " + TypeName(*v));
    double d = v->get<double>();
    if (d < min) Fail(At(key), "não pode ser menor que " + std::to_string(static_cast<int>(min)));
    return d;
  }
  // Need throws when the key is missing, so the default of 0 passed to Num is never used. Negative
  // values are refused unless the caller lowers `min`.
  double NeedNum(std::string_view key, double min = 0) {
    Need(key);
    return Num(key, 0, min);
  }
  // The default replaces a missing key, not an empty text: a key given as "" returns "". Callers
  // that need content test for empty themselves.
  std::string Str(std::string_view key, std::string def = {}) {
    const json* v = Get(key);
    if (!v) return def;
    if (!v->is_string()) Fail(At(key), "deveria ser texto, mas é " + TypeName(*v));
    return v->get<std::string>();
  }
  bool Bool(std::string_view key, bool def) {
    const json* v = Get(key);
    if (!v) return def;
    if (!v->is_boolean()) Fail(At(key), "deveria ser true ou false, mas é " + TypeName(*v));
    return v->get<bool>();
  }
  // A name list: ["A", "B"] or "A;B".
  std::vector<std::string> Names(std::string_view key) {
    // In the text form, blanks around names and empty parts are dropped: "A; B;;" gives A and B.
    // In the list form names are taken as written, and an empty one is an error.
    std::vector<std::string> out;
    const json* v = Get(key);
    if (!v) return out;
    if (v->is_string()) {
      std::string s = v->get<std::string>();
      size_t start = 0;
      // `start` may equal the size after a trailing semicolon; substr then yields an empty part
      // and the loop ends.
      while (start <= s.size()) {
        size_t semi = s.find(';', start);
        std::string part = s.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
        // For a part of blanks only, find_first_not_of returns npos and the whole part is erased.
        // On the next line npos + 1 wraps to 0, which erases nothing from an already empty string.
        part.erase(0, part.find_first_not_of(' '));
        part.erase(part.find_last_not_of(' ') + 1);
        if (!part.empty()) out.push_back(part);
        if (semi == std::string::npos) break;
        start = semi + 1;
      }
      return out;
    }
    if (!v->is_array()) Fail(At(key), "deveria ser uma lista de nomes");
    for (const auto& e : *v) {
      if (!e.is_string() || e.get<std::string>().empty()) Fail(At(key), "deveria ter só nomes de campos");
      out.push_back(e.get<std::string>());
    }
    return out;
  }
  // Names match without regard to case. A value that is not text falls through to the same error
  // as an unknown name, which lists the accepted ones. E can also be bool, as for the page
  // orientation.
  template <class E>
  E Enum(std::string_view key, E def, std::initializer_list<std::pair<const char*, E>> names) {
    const json* v = Get(key);
    if (!v) return def;
    if (v->is_string()) {
      std::string s = v->get<std::string>();
      for (const auto& [n, e] : names)
        if (SameText(s, n)) return e;
    }
    std::string list;
    for (const auto& [n, e] : names) list += std::string(list.empty() ? "" : ", ") + "\"" + n + "\"";
    Fail(At(key), "valor " + v->dump() + " não aceito; use " + list);
  }
  // Call it after the last read of the object. Since keys are read according to the item's type,
  // it also refuses a valid key in the wrong place, such as "fill" on a label.
  void Done() const {
    for (auto it = j_.begin(); it != j_.end(); ++it)
      if (!used_.count(it.key())) Fail(path_, "chave desconhecida \"" + it.key() + "\"");
  }

 private:
  const json& j_;
  std::string path_;
  std::set<std::string> used_;
};

// Accepts "#RRGGBB" and the short "#RGB", where each digit is doubled: "#1AF" becomes 11AAFF, that
// is 17, 170, 255.
Color ParseColor(const json& v, const std::string& where) {
  auto bad = [&] { Fail(where, "cor " + v.dump() + " inválida; use \"#RRGGBB\""); };
  if (!v.is_string()) bad();
  std::string s = v.get<std::string>();
  if (s.empty() || s[0] != '#') bad();
  s.erase(0, 1);
  if (s.size() == 3) s = {s[0], s[0], s[1], s[1], s[2], s[2]};
  // Length and digits are checked before the conversion, so stoi below gets exactly two hex digits
  // each time and cannot throw.
  if (s.size() != 6 || s.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) bad();
  auto hex = [&](int i) { return static_cast<uint8_t>(std::stoi(s.substr(i, 2), nullptr, 16)); };
  return Color{hex(0), hex(2), hex(4)};
}

// Only a missing key gives no colour; a null or malformed value is an error.
std::optional<Color> OptColor(Obj& o, std::string_view key) {
  const json* v = o.Get(key);
  if (!v) return std::nullopt;
  return ParseColor(*v, o.At(key));
}

// Starts from the font of the enclosing level and replaces just the keys given. With a 9 point
// font in the report and {"bold": true} in a band, the band's items start from 9 point bold.
Font ParseFont(Obj& parent, const Font& inherited) {
  Font f = inherited;
  const json* v = parent.Get("font");
  if (!v) return f;
  Obj o(*v, parent.At("font"));
  f.family = o.Str("family", f.family);
  if (f.family.empty()) Fail(o.At("family"), "não pode ser vazio");
  f.size = o.Num("size", f.size, 1);
  f.bold = o.Bool("bold", f.bold);
  f.italic = o.Bool("italic", f.italic);
  f.underline = o.Bool("underline", f.underline);
  if (auto c = OptColor(o, "color")) f.color = *c;
  o.Done();
  return f;
}

Pen ParsePen(Obj& parent, const Pen& def) {
  Pen p = def;
  const json* v = parent.Get("pen");
  if (!v) return p;
  Obj o(*v, parent.At("pen"));
  p.width = o.Num("width", p.width, 0);
  if (auto c = OptColor(o, "color")) p.color = *c;
  p.style = o.Enum("style", p.style, {{"solid", PenStyle::Solid}, {"dash", PenStyle::Dash}, {"dot", PenStyle::Dot}});
  o.Done();
  return p;
}

// The library stores non-negative integers as unsigned, so 5 takes the unsigned case and -5 the
// signed one; both become long long. Lists and objects are refused.
Variant JsonToVariant(const json& v, const std::string& where) {
  switch (v.type()) {
    case json::value_t::string: return Variant(v.get<std::string>());
    case json::value_t::boolean: return Variant(v.get<bool>());
    case json::value_t::number_integer: return Variant(static_cast<long long>(v.get<int64_t>()));
    case json::value_t::number_unsigned: return Variant(static_cast<long long>(v.get<uint64_t>()));
    case json::value_t::number_float: return Variant(v.get<double>());
    case json::value_t::null: return Variant::Null();
    default: Fail(where, "deveria ser texto, número, true/false ou null");
  }
}

// Combined conditions recurse, each term with its own path for errors. {"all": [{"field": "A",
// "equals": 1}, {"field": "B", "empty": false}]} becomes All with two terms: Equals holding the
// value 1, and NotEmpty without values.
Condition ParseCondition(const json& j, const std::string& path) {
  Obj o(j, path);
  Condition c;
  using Op = Condition::Op;
  auto terms = [&](std::string_view key, Op op) {
    const json& v = o.Need(key);
    if (!v.is_array() || v.empty()) Fail(o.At(key), "deveria ser uma lista de condições");
    c.op = op;
    for (size_t i = 0; i < v.size(); ++i) c.terms.push_back(ParseCondition(v[i], o.At(key) + "[" + std::to_string(i) + "]"));
  };
  // One form per object: once "all" is found, a neighbouring "any", "not" or "field" is never
  // read, and Done reports it as unknown.
  if (o.Has("all")) {
    terms("all", Op::All);
  } else if (o.Has("any")) {
    terms("any", Op::Any);
  } else if (o.Has("not")) {
    c.op = Op::Not;
    c.terms.push_back(ParseCondition(o.Need("not"), o.At("not")));
  } else {
    c.data.field = o.Str("field");
    c.data.pipeline = o.Str("pipeline");
    if (c.data.field.empty()) Fail(path, "a condição precisa de \"field\" (ou de \"all\", \"any\", \"not\")");
    static const std::pair<const char*, Op> ops[] = {{"equals", Op::Equals},   {"notEquals", Op::NotEquals},
                                                     {"greater", Op::Greater}, {"greaterOrEqual", Op::GreaterEq},
                                                     {"less", Op::Less},       {"lessOrEqual", Op::LessEq}};
    // Each operator found overwrites `op` and may add to `values`, so the count is what keeps the
    // two in step. {"greater": 1, "less": 9} counts 2 and is refused; a range is written as two
    // terms under "all".
    int found = 0;
    for (const auto& [key, op] : ops) {
      if (const json* v = o.Get(key)) {
        c.op = op;
        c.values.push_back(JsonToVariant(*v, o.At(key)));
        ++found;
      }
    }
    if (const json* v = o.Get("in")) {
      if (!v->is_array()) Fail(o.At("in"), "deveria ser uma lista de valores");
      c.op = Op::In;
      // An empty list is accepted and leaves `values` empty.
      for (const auto& e : *v) c.values.push_back(JsonToVariant(e, o.At("in")));
      ++found;
    }
    // "empty": false is an operator too, the opposite one, and not the same as leaving the key
    // out.
    if (const json* v = o.Get("empty")) {
      if (!v->is_boolean()) Fail(o.At("empty"), "deveria ser true ou false");
      c.op = v->get<bool>() ? Op::Empty : Op::NotEmpty;
      ++found;
    }
    if (found != 1)
      Fail(path,
           "a condição precisa de exatamente um operador (equals, notEquals, greater, greaterOrEqual, "
           "less, lessOrEqual, in, empty)");
  }
  o.Done();
  return c;
}

// State of one parse, passed by reference through the recursion, so that sub-reports obey the same
// version and share the names of the main report.
struct Ctx {
  int version = kTemplateVersion;
  std::map<std::string, std::string> names;  // upper-case name -> path, for duplicates
  void Name(const std::string& name, const std::string& path) {
    if (name.empty()) return;
    // Items, bands and groups share one set of names, compared in upper case: an item "Total"
    // clashes with a band "TOTAL". Unnamed elements do not take part.
    std::string key = Utf8Upper(name);
    // emplace leaves an existing entry alone, so on a clash `it` still holds the path of the first
    // use, which the message quotes.
    auto [it, fresh] = names.emplace(key, path);
    if (!fresh) Fail(path, "o nome \"" + name + "\" já é usado em " + it->second);
  }
};

// Declared ahead because the parsing is mutually recursive: a body holds bands, bands hold items,
// and a sub-report item holds a body.
Body ParseBody(Obj& o, const Font& font, Ctx& ctx, bool sub, const std::string& owner);

// Default names of bands: "detail" in the report, "subItensDetail" in the
// sub-report "subItens", "grpUnidadeHeader" for a group's header.
std::string BandName(const std::string& owner, const char* n) {
  if (owner.empty()) return n;
  std::string s = owner + n;
  // Raises the first letter of the band part, which sits right after the owner. The cast to
  // unsigned char is needed because toupper is undefined for negative char values.
  s[owner.size()] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[owner.size()])));
  return s;
}

void ParseItems(Obj& parent, std::vector<Item>& out, const Font& font, Ctx& ctx, bool inRegion);

// Reads the keys common to the item kinds, then those of its own kind, and leaves the rest to
// Done. Adding a property means reading it in the right case here, or templates that use it are
// rejected.
Item ParseItem(const json& j, const std::string& path, const Font& inherited, Ctx& ctx, bool inRegion) {
  Obj o(j, path);
  Item it;
  it.kind = o.Enum("type", ItemKind::Label,
                   {{"label", ItemKind::Label},
                    {"text", ItemKind::Text},
                    {"memo", ItemKind::Memo},
                    {"richText", ItemKind::RichText},
                    {"image", ItemKind::Image},
                    {"line", ItemKind::Line},
                    {"rect", ItemKind::Rect},
                    {"system", ItemKind::System},
                    {"variable", ItemKind::Variable},
                    {"barcode", ItemKind::Barcode},
                    {"chart", ItemKind::Chart},
                    {"subreport", ItemKind::SubReport},
                    {"region", ItemKind::Region},
                    {"crossTab", ItemKind::CrossTab}});
  // Enum has already fallen back to Label when the key is missing; this check turns that fallback
  // into an error.
  if (!o.Has("type")) Fail(path, "falta a chave \"type\"");
  it.name = o.Str("name");
  ctx.Name(it.name, path);
  it.x = o.Num("x", 0);
  it.y = o.Num("y", 0);
  bool line = it.kind == ItemKind::Line;
  // A line may leave out either size, since a horizontal one needs no height and a vertical one no
  // width. Sub-reports and cross tables may leave out the height because they print in the flow of
  // the band. Other kinds must give both.
  it.width = line ? o.Num("width", 0, 0) : o.NeedNum("width");
  it.height =
      line || it.kind == ItemKind::SubReport || it.kind == ItemKind::CrossTab ? o.Num("height", 0, 0) : o.NeedNum("height");
  it.visible = o.Bool("visible", true);
  if (const json* c = o.Get("printWhen")) it.printWhen = ParseCondition(*c, o.At("printWhen"));

  auto data = [&] {
    it.data.pipeline = o.Str("pipeline");
    it.data.field = o.Str("field");
  };
  // Shared by the text kinds. It has to run before Done, like the other reads, and leaves text,
  // field and wrapping to each case.
  auto textual = [&] {
    it.font = ParseFont(o, inherited);
    it.align =
        o.Enum("align", HAlign::Left,
               {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}, {"justify", HAlign::Justify}});
    it.vAlign =
        o.Enum("vAlign", VAlign::Top, {{"top", VAlign::Top}, {"middle", VAlign::Middle}, {"bottom", VAlign::Bottom}});
    it.background = OptColor(o, "background");
    it.clip = o.Bool("clip", true);
    it.format = o.Str("format");
  };

  switch (it.kind) {
    case ItemKind::Label:
      textual();
      it.text = o.Str("text");
      it.autoSize = o.Bool("autoSize", false);
      it.wordWrap = o.Bool("wordWrap", false);
      break;
    case ItemKind::Text:
      textual();
      data();
      if (it.data.field.empty()) Fail(path, "um item \"text\" precisa de \"field\"");
      it.autoSize = o.Bool("autoSize", false);
      it.wordWrap = o.Bool("wordWrap", false);
      break;
    case ItemKind::Memo:
    case ItemKind::RichText:
      // Wrapping is fixed for these kinds, so "wordWrap" is not a key they accept. Neither "text"
      // nor "field" is required.
      textual();
      data();
      it.text = o.Str("text");
      it.wordWrap = true;
      it.stretch = o.Bool("stretch", false);
      break;
    case ItemKind::System:
      textual();
      it.var = o.Enum("var", SystemVar::PageNumber,
                      {{"pageNumber", SystemVar::PageNumber},
                       {"pageCount", SystemVar::PageCount},
                       {"pageNofM", SystemVar::PageNofM},
                       {"date", SystemVar::Date},
                       {"time", SystemVar::Time},
                       {"dateTime", SystemVar::DateTime},
                       {"printDate", SystemVar::PrintDate},
                       {"printDateTime", SystemVar::PrintDateTime}});
      if (!o.Has("var")) Fail(path, "um item \"system\" precisa de \"var\"");
      it.text = o.Str("text");  // prefix, e.g. "Impresso em "
      it.autoSize = o.Bool("autoSize", false);
      break;
    case ItemKind::Variable:
      textual();
      data();
      it.calc = o.Enum("calc", Calc::None,
                       {{"none", Calc::None},
                        {"sum", Calc::Sum},
                        {"count", Calc::Count},
                        {"avg", Calc::Avg},
                        {"min", Calc::Min},
                        {"max", Calc::Max}});
      // Count can work on records alone, and without a calculation there is nothing to read; the
      // other calculations need a field.
      if (it.calc != Calc::None && it.calc != Calc::Count && it.data.field.empty())
        Fail(path, "uma variável de soma, média, mínimo ou máximo precisa de \"field\"");
      // With an explicit "reset": "group" the group's name is required. A Group scope with an
      // empty name can therefore come only from the branch where "reset" is missing, and
      // ResolveResets relies on that to recognise variables still to be settled.
      if (o.Has("reset")) {
        it.reset = o.Enum("reset", ResetScope::Report,
                          {{"report", ResetScope::Report}, {"page", ResetScope::Page}, {"group", ResetScope::Group}});
        it.resetGroup = o.Str("resetGroup");
        if (it.reset == ResetScope::Group && it.resetGroup.empty())
          Fail(path, "\"reset\": \"group\" precisa de \"resetGroup\" com o nome do grupo");
        // For report and page scopes the name is read, so that Done accepts the key, and then
        // dropped.
        it.resetGroup = it.reset == ResetScope::Group ? it.resetGroup : "";
      } else {
        // Left to the band: a group's bands reset with the group, the page footer per page.
        it.reset = ResetScope::Group;
        // A "resetGroup" without "reset" is enough to choose a group; left empty, the band decides
        // later.
        it.resetGroup = o.Str("resetGroup");
      }
      // The version is tested only when the key appears, so version 1 templates without it still
      // load. The other version checks follow the same pattern.
      if (o.Has("lookAhead")) {
        if (ctx.version < 2) Fail(path, "\"lookAhead\" é da versão 2 do formato (\"version\": 2)");
        it.lookAhead = o.Bool("lookAhead", false);
      }
      it.autoSize = o.Bool("autoSize", false);
      break;
    case ItemKind::Image:
      data();
      it.file = o.Str("file");
      // The two sides are equal when both keys are given or neither is, so exactly one source
      // passes.
      if (it.file.empty() == it.data.field.empty())
        Fail(path, "uma imagem precisa de \"file\" ou de \"field\" (um dos dois)");
      it.fit = o.Enum("fit", ImageFit::Contain,
                      {{"contain", ImageFit::Contain}, {"stretch", ImageFit::Stretch}, {"none", ImageFit::None}});
      it.align =
          o.Enum("align", HAlign::Center, {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}});
      it.vAlign =
          o.Enum("vAlign", VAlign::Middle, {{"top", VAlign::Top}, {"middle", VAlign::Middle}, {"bottom", VAlign::Bottom}});
      break;
    case ItemKind::Line:
      it.pen = ParsePen(o, Pen{});
      it.orientation = o.Enum("orientation", LineOrientation::Horizontal,
                              {{"horizontal", LineOrientation::Horizontal}, {"vertical", LineOrientation::Vertical}});
      break;
    case ItemKind::Rect:
      // A rectangle with neither "pen" nor "fill" gets the default frame, as it would otherwise
      // show nothing. With "fill" alone it has no frame. A region, further down, has a frame only
      // when "pen" is given.
      it.hasPen = o.Has("pen") || !o.Has("fill");
      it.pen = ParsePen(o, Pen{});
      it.fill = OptColor(o, "fill");
      break;
    case ItemKind::Barcode:
      data();
      it.text = o.Str("text");
      if (it.text.empty() == it.data.field.empty())
        Fail(path, "um código de barras precisa de \"text\" ou de \"field\" (um dos dois)");
      it.symbology = o.Enum("symbology", Symbology::Code128,
                            {{"code128", Symbology::Code128},
                             {"code39", Symbology::Code39},
                             {"ean13", Symbology::Ean13},
                             {"ean8", Symbology::Ean8},
                             {"qr", Symbology::Qr}});
      // The default depends on the symbology, which must be read first: the text shows for the
      // linear codes and not for QR.
      it.showText = o.Bool("showText", it.symbology != Symbology::Qr);
      it.font = ParseFont(o, inherited);
      break;
    case ItemKind::Chart: {
      it.font = ParseFont(o, inherited);
      ChartDef& c = it.chart;
      c.kind =
          o.Enum("chart", ChartKind::Bar, {{"bar", ChartKind::Bar}, {"line", ChartKind::Line}, {"pie", ChartKind::Pie}});
      c.pipeline = o.Str("pipeline");
      c.masterKey = o.Names("masterKey");
      c.detailKey = o.Names("detailKey");
      // The keys pair up by position, the first master field with the first detail field, so the
      // lists must be equally long. Both empty is allowed.
      if (c.masterKey.size() != c.detailKey.size())
        Fail(path, "\"masterKey\" e \"detailKey\" precisam ter o mesmo número de campos");
      c.labelField = o.Str("labelField");
      if (c.labelField.empty()) Fail(path, "um gráfico precisa de \"labelField\"");
      c.title = o.Str("title");
      c.valueFormat = o.Str("valueFormat");
      c.showValues = o.Bool("showValues", true);
      c.legend = o.Bool("legend", true);
      c.colorEach = o.Bool("colorEach", false);
      if (o.Has("sliceMarks")) {
        if (ctx.version < 5) Fail(path, "\"sliceMarks\" é da versão 5 do formato (\"version\": 5)");
        // An Enum over bool: "percent" keeps the default marks and "value" puts the values on the
        // slices.
        c.valuesOnSlices = o.Enum("sliceMarks", false, {{"percent", false}, {"value", true}});
      }
      if (o.Has("colors") || o.Has("colorField")) {
        if (ctx.version < 3) Fail(path, "\"colors\" e \"colorField\" são da versão 3 do formato (\"version\": 3)");
        c.colorField = o.Str("colorField");
        if (const json* l = o.Get("colors")) {
          if (!l->is_array() || l->empty()) Fail(o.At("colors"), "deveria ser uma lista de cores");
          for (size_t i = 0; i < l->size(); ++i)
            c.colors.push_back(ParseColor((*l)[i], o.At("colors") + "[" + std::to_string(i) + "]"));
        }
      }
      // The series come either from a "series" list or from the short form with one "valueField".
      // When the list is present the short keys are not read, and Done refuses them.
      if (const json* s = o.Get("series")) {
        if (!s->is_array() || s->empty()) Fail(o.At("series"), "deveria ser uma lista de séries");
        for (size_t i = 0; i < s->size(); ++i) {
          Obj so((*s)[i], o.At("series") + "[" + std::to_string(i) + "]");
          ChartSeries cs;
          cs.field = so.Str("field");
          if (cs.field.empty()) Fail(so.Path(), "uma série precisa de \"field\"");
          cs.title = so.Str("title", cs.field);
          cs.color = OptColor(so, "color");
          if (so.Has("pipeline")) {
            if (ctx.version < 3) Fail(so.Path(), "\"pipeline\" de uma série é da versão 3 do formato (\"version\": 3)");
            cs.pipeline = so.Str("pipeline");
          }
          so.Done();
          c.series.push_back(std::move(cs));
        }
      } else {
        std::string vf = o.Str("valueField");
        if (vf.empty()) Fail(path, "um gráfico precisa de \"series\" ou de \"valueField\"");
        // The short form becomes a single series without its own colour or pipeline, titled by the
        // field name unless "seriesTitle" is given.
        c.series.push_back({vf, o.Str("seriesTitle", vf), std::nullopt, {}});
      }
      break;
    }
    case ItemKind::SubReport: {
      // The flow of a sub-report belongs to the band, not to a region inside it.
      if (inRegion) Fail(path, "um sub-relatório não pode ficar dentro de uma região");
      it.masterKey = o.Names("masterKey");
      it.detailKey = o.Names("detailKey");
      if (it.masterKey.size() != it.detailKey.size())
        Fail(path, "\"masterKey\" e \"detailKey\" precisam ter o mesmo número de campos");
      it.printEmpty = o.Bool("printEmpty", false);
      // The item's own object is passed on, so "pipeline", "bands" and "groups" stand beside "x"
      // and "width" in the template. The body's keys are marked in the same Obj, and the Done at
      // the end of this function covers both. The item's name becomes the prefix of its bands'
      // default names.
      it.sub.push_back(ParseBody(o, inherited, ctx, true, it.name));
      break;
    }
    case ItemKind::CrossTab: {
      if (ctx.version < 4) Fail(path, "a tabela cruzada é da versão 4 do formato (\"version\": 4)");
      if (inRegion) Fail(path, "uma tabela cruzada não pode ficar dentro de uma região");
      CrossTabDef& c = it.cross;
      c.pipeline = o.Str("pipeline");
      c.rowField = o.Str("rowField");
      c.columnFields = o.Names("columnFields");
      c.valueField = o.Str("valueField");
      if (c.rowField.empty() || c.valueField.empty())
        Fail(path, "uma tabela cruzada precisa de \"rowField\" e \"valueField\"");
      // Two fields mean outer then inner columns, and no deeper nesting is supported.
      if (c.columnFields.empty() || c.columnFields.size() > 2) Fail(path, "\"columnFields\" deveria ter um ou dois campos");
      c.rowCaption = o.Str("rowCaption");
      c.rowFormat = o.Str("rowFormat");
      // The defaults are the ones already set in CrossTabDef, so they are kept in one place.
      c.valueFormat = o.Str("valueFormat", c.valueFormat);
      c.totalCaption = o.Str("totalCaption", c.totalCaption);
      c.rowWidth = o.Num("rowWidth", c.rowWidth, 1);
      c.columnWidth = o.Num("columnWidth", c.columnWidth, 1);
      c.lineHeight = o.Num("lineHeight", c.lineHeight, 1);
      it.font = ParseFont(o, inherited);
      break;
    }
    case ItemKind::Region:
      it.hasPen = o.Has("pen");
      it.pen = ParsePen(o, Pen{});
      it.fill = OptColor(o, "fill");
      // Regions stretch unless told otherwise, while memos and rich text do so only on request.
      it.stretch = o.Bool("stretch", true);
      // The region's font serves just as the starting point for its children. Passing true bars
      // sub-reports and cross tables from the region, and nested regions pass it on in turn.
      ParseItems(o, it.children, ParseFont(o, inherited), ctx, true);
      break;
  }
  o.Done();
  return it;
}

void ParseItems(Obj& parent, std::vector<Item>& out, const Font& font, Ctx& ctx, bool inRegion) {
  const json* v = parent.Get("items");
  if (!v) return;
  if (!v->is_array()) Fail(parent.At("items"), "deveria ser uma lista de itens");
  for (size_t i = 0; i < v->size(); ++i)
    out.push_back(ParseItem((*v)[i], parent.At("items") + "[" + std::to_string(i) + "]", font, ctx, inRegion));
}

// A missing band stays nullopt, which differs from a band of height 0. The default name applies
// when "name" is absent; an explicit "" leaves the band unnamed and out of the duplicate check.
std::optional<Band> ParseBand(Obj& parent, std::string_view key, BandKind kind, const Font& font, Ctx& ctx,
                              std::string defaultName) {
  const json* v = parent.Get(key);
  if (!v) return std::nullopt;
  Obj o(*v, parent.At(key));
  Band b;
  b.kind = kind;
  b.name = o.Str("name", defaultName);
  ctx.Name(b.name, o.Path());
  b.height = o.NeedNum("height");
  b.visible = o.Bool("visible", true);
  if (const json* c = o.Get("printWhen")) b.printWhen = ParseCondition(*c, o.At("printWhen"));
  b.keepTogether = o.Bool("keepTogether", false);
  ParseItems(o, b.items, ParseFont(o, font), ctx, false);
  o.Done();
  return b;
}

// Serves the report and its sub-reports alike. It does not call Done on `o`, because the caller
// has keys of its own in the same object and closes it after its last read.
Body ParseBody(Obj& o, const Font& font, Ctx& ctx, bool sub, const std::string& owner) {
  Body body;
  body.pipeline = o.Str("pipeline");
  if (sub && body.pipeline.empty()) Fail(o.Path(), "um sub-relatório precisa de \"pipeline\"");
  if (const json* bands = o.Get("bands")) {
    Obj b(*bands, o.At("bands"));
    // An unnamed sub-report's bands stay unnamed: they would clash with the report's.
    auto name = [&](const char* n) { return sub && owner.empty() ? std::string() : BandName(owner, n); };
    body.title = ParseBand(b, "title", BandKind::Title, font, ctx, name("title"));
    body.columnHeader = ParseBand(b, "columnHeader", BandKind::ColumnHeader, font, ctx, name("columnHeader"));
    body.detail = ParseBand(b, "detail", BandKind::Detail, font, ctx, name("detail"));
    body.summary = ParseBand(b, "summary", BandKind::Summary, font, ctx, name("summary"));
    if (!sub) {
      body.pageHeader = ParseBand(b, "pageHeader", BandKind::PageHeader, font, ctx, "pageHeader");
      body.pageFooter = ParseBand(b, "pageFooter", BandKind::PageFooter, font, ctx, "pageFooter");
    } else if (b.Has("pageHeader") || b.Has("pageFooter")) {
      // Done would refuse these keys anyway as unknown; failing here gives a message that points
      // to the column header instead.
      Fail(b.Path(), "um sub-relatório não tem cabeçalho nem rodapé de página (use \"columnHeader\")");
    }
    b.Done();
  }
  if (const json* groups = o.Get("groups")) {
    if (!groups->is_array()) Fail(o.At("groups"), "deveria ser uma lista de grupos");
    for (size_t i = 0; i < groups->size(); ++i) {
      Obj g((*groups)[i], o.At("groups") + "[" + std::to_string(i) + "]");
      Group grp;
      grp.name = g.Str("name");
      if (grp.name.empty()) Fail(g.Path(), "um grupo precisa de \"name\"");
      ctx.Name(grp.name, g.Path());
      grp.fields = g.Names("fields");
      // "field" is a fallback, read only when "fields" gives no names; next to a filled "fields"
      // it counts as an unknown key.
      if (grp.fields.empty()) grp.fields = g.Names("field");
      if (grp.fields.empty()) Fail(g.Path(), "um grupo precisa de \"fields\" (os campos que quebram o grupo)");
      grp.newPage = g.Bool("newPage", false);
      if (const json* c = g.Get("newPageWhen")) grp.newPageWhen = ParseCondition(*c, g.At("newPageWhen"));
      grp.keepTogether = g.Bool("keepTogether", false);
      // Group bands take their default names from the group, even in an unnamed sub-report, so two
      // such sub-reports with equally named groups are refused as duplicates.
      grp.header = ParseBand(g, "header", BandKind::GroupHeader, font, ctx, BandName(grp.name, "header"));
      grp.footer = ParseBand(g, "footer", BandKind::GroupFooter, font, ctx, BandName(grp.name, "footer"));
      g.Done();
      body.groups.push_back(std::move(grp));
    }
  }
  return body;
}

// Sizes are settled in a fixed order: paper, then orientation, then margins and columns, and the
// checks at the end work on the sheet as printed. Without a "page" key the defaults of PageSetup
// apply, unchecked.
PageSetup ParsePage(Obj& root) {
  PageSetup p;
  const json* v = root.Get("page");
  if (!v) return p;
  Obj o(*v, root.At("page"));
  p.paper = o.Str("paper", "A4");
  struct Paper {
    const char* name;
    double w, h;
  };
  static const Paper papers[] = {
      {"A4", 210, 297}, {"A5", 148, 210}, {"A3", 297, 420}, {"Letter", 215.9, 279.4}, {"Legal", 215.9, 355.6}};
  bool known = false;
  for (const Paper& pp : papers) {
    // Stores the spelling of the table, so "a4" in a template becomes "A4" in the result.
    if (SameText(p.paper, pp.name)) {
      p.paper = pp.name;
      p.width = pp.w;
      p.height = pp.h;
      known = true;
    }
  }
  if (SameText(p.paper, "Custom")) {
    p.paper = "Custom";
    // Sizes are read for custom paper alone; "width" or "height" beside a known paper is refused
    // by Done.
    p.width = o.NeedNum("width", 10);
    p.height = o.NeedNum("height", 10);
  } else if (!known) {
    Fail(o.At("paper"), "papel \"" + p.paper + "\" desconhecido; use A4, A5, A3, Letter, Legal ou Custom");
  }
  p.landscape = o.Enum("orientation", false, {{"portrait", false}, {"landscape", true}});
  // The swap applies to custom paper too: 100 by 200 in landscape becomes 200 by 100.
  if (p.landscape) std::swap(p.width, p.height);
  if (const json* m = o.Get("margins")) {
    // One number sets the four sides; an object sets the sides it names and leaves the others at
    // 10.
    if (m->is_number()) {
      p.marginTop = p.marginRight = p.marginBottom = p.marginLeft = o.Num("margins", 10, 0);
    } else {
      Obj mo(*m, o.At("margins"));
      p.marginTop = mo.Num("top", p.marginTop, 0);
      p.marginRight = mo.Num("right", p.marginRight, 0);
      p.marginBottom = mo.Num("bottom", p.marginBottom, 0);
      p.marginLeft = mo.Num("left", p.marginLeft, 0);
      mo.Done();
    }
  }
  // A fraction is cut off, so 2.9 gives 2 columns. The minimum of 1 is checked before the cut.
  p.columns = static_cast<int>(o.Num("columns", 1, 1));
  p.columnSpacing = o.Num("columnSpacing", 0, 0);
  o.Done();
  // At least 10 mm must remain each way: A5 in portrait with 70 mm side margins leaves 148 - 140 =
  // 8 and is refused.
  if (p.width - p.marginLeft - p.marginRight < 10 || p.height - p.marginTop - p.marginBottom < 10)
    Fail(root.At("page"), "as margens não deixam espaço para imprimir");
  // Spacing counts as well: 20 columns with 5 mm between them on 190 mm leave (190 - 95) / 20 =
  // 4.75 each, which is too narrow.
  if (p.ColumnWidth() < 5) Fail(root.At("page"), "as colunas não cabem na largura da página");
  return p;
}

// Adds up the declared heights of the bands that repeat on pages, hidden ones included. On A4 with
// 10 mm margins there are 277 mm of room, and a total of exactly 277 already fails because nothing
// would remain for the records.
void CheckFixedBands(const Template& t) {
  double fixed = 0;
  for (const auto* b : {&t.body.pageHeader, &t.body.pageFooter, &t.body.columnHeader})
    if (*b) fixed += (*b)->height;
  double room = t.page.height - t.page.marginTop - t.page.marginBottom;
  if (fixed >= room)
    Fail("bands", "o cabeçalho, o rodapé e o cabeçalho de colunas (" + std::to_string(static_cast<int>(fixed)) +
                      " mm) não deixam espaço na página");
}

// Variables left without a reset scope take it from their band.
void ResolveResets(Body& body) {
  // `group` is the name of the group that owns the band, or empty for the other bands.
  auto fix = [&](std::optional<Band>& b, const std::string& group) {
    if (!b) return;
    // An explicit stack walks regions inside regions. The item vectors are not resized meanwhile,
    // so the pointers stay valid.
    std::vector<Item*> stack;
    for (auto& it : b->items) stack.push_back(&it);
    while (!stack.empty()) {
      Item* it = stack.back();
      stack.pop_back();
      for (auto& c : it->children) stack.push_back(&c);
      // A sub-report is resolved against its own groups, so its variables cannot name a group of
      // the enclosing report.
      for (auto& s : it->sub) ResolveResets(s);
      if (it->kind != ItemKind::Variable || it->reset != ResetScope::Group) continue;
      // A group named in the template must exist in this body, whichever band the variable stands
      // in.
      if (!it->resetGroup.empty()) {
        bool found = std::any_of(body.groups.begin(), body.groups.end(),
                                 [&](const Group& g) { return SameText(g.name, it->resetGroup); });
        if (!found)
          Fail(it->name.empty() ? "variável" : it->name,
               "o grupo \"" + it->resetGroup + "\" de \"resetGroup\" não existe neste relatório");
      } else if (!group.empty()) {
        it->resetGroup = group;
      } else {
        // Outside a group's bands, a variable without a scope restarts per page in the page header
        // and footer, and runs over the whole body elsewhere, for instance in the summary.
        it->reset =
            b->kind == BandKind::PageFooter || b->kind == BandKind::PageHeader ? ResetScope::Page : ResetScope::Report;
      }
    }
  };
  for (auto* b : {&body.title, &body.pageHeader, &body.columnHeader, &body.detail, &body.summary, &body.pageFooter})
    fix(*b, "");
  for (auto& g : body.groups) {
    fix(g.header, g.name);
    fix(g.footer, g.name);
  }
}

// Skips a UTF-8 byte order mark, then the white space JSON allows. The result is a view into the
// caller's text.
std::string_view TrimStart(std::string_view s) {
  if (s.substr(0, 3) == "\xEF\xBB\xBF") s.remove_prefix(3);
  while (!s.empty() && (s[0] == ' ' || s[0] == '\t' || s[0] == '\r' || s[0] == '\n')) s.remove_prefix(1);
  return s;
}

// Tells the user what the text seems to be. The binary test comes first because the others judge
// by the first character. The exception type differs from that of Fail, so callers can tell a
// foreign text from a damaged template.
[[noreturn]] void Foreign(std::string_view s) {
  std::string kind;
  if (s.find('\0') != std::string_view::npos || !IsValidUtf8(s.substr(0, 4096))) kind = "é um arquivo binário";
  else if (!s.empty() && s[0] == '<') kind = "é um documento XML";
  else if (!s.empty() && (s[0] == '{' || s[0] == '['))
    kind = "é um JSON sem a marca \"format\": \"" + std::string(kTemplateFormatId) + "\"";
  else kind = "é um texto de outro formato";
  throw EForeignTemplate("O modelo de relatório não está no formato deste sistema (" + kind +
                         "); é preciso usar o modelo padrão do relatório.");
}

}  // namespace

// A quick look at the text without parsing, so true does not mean that ParseTemplate will accept
// it.
bool IsOurTemplate(std::string_view text) {
  std::string_view s = TrimStart(text);
  if (s.empty() || s[0] != '{') return false;
  // The mark sits near the top of every template we write; a damaged one still has it.
  std::string_view head = s.substr(0, 4096);
  return head.find("\"format\"") != std::string_view::npos && head.find(kTemplateFormatId) != std::string_view::npos;
}

Template ParseTemplate(std::string_view text) {
  std::string_view s = TrimStart(text);
  if (s.empty()) throw ETemplateError("O modelo de relatório está vazio.");
  if (s[0] != '{') Foreign(s);
  json root;
  try {
    root = json::parse(s.begin(), s.end());
  } catch (const json::parse_error& e) {
    // Broken JSON without the mark is treated as foreign; with the mark it is a template of ours
    // with a syntax error, and the position is worth reporting.
    if (!IsOurTemplate(s)) Foreign(s);
    // The library counts bytes from 1. For "{\n  x}" it stops at byte 5, so pos is 4, the line is
    // 2, the last line break is at 1 and the column is 4 - 1 = 3.
    size_t pos = std::min<size_t>(e.byte > 0 ? e.byte - 1 : 0, s.size());
    size_t line = 1 + std::count(s.begin(), s.begin() + pos, '\n');
    // The search starts before `pos`, so an error at a line break itself is placed at the end of
    // the line it closes.
    size_t lineStart = s.rfind('\n', pos == 0 ? 0 : pos - 1);
    size_t col = lineStart == std::string_view::npos ? pos + 1 : pos - lineStart;
    throw ETemplateError("Modelo de relatório inválido: erro de sintaxe JSON na linha " + std::to_string(line) +
                         ", coluna " + std::to_string(col) + ".");
  }
  // The order of the tests matters: operator[] on a mutable json would insert a missing key, so
  // contains must come before it.
  if (!root.is_object() || !root.contains("format") || !root["format"].is_string() ||
      root["format"].get<std::string>() != kTemplateFormatId)
    Foreign(s);

  Obj o(root, "modelo");
  // The value is already checked; this read marks the key so that Done does not refuse it.
  o.Str("format");
  const json& ver = o.Need("version");
  // A version written as 2.0 is a floating number to the library and is refused.
  if (!ver.is_number_integer() || ver.get<int64_t>() < 1)
    Fail(o.At("version"), "deveria ser um número inteiro a partir de 1");
  if (ver.get<int64_t>() > kTemplateVersion)
    throw ETemplateError("O modelo de relatório está na versão " + std::to_string(ver.get<int64_t>()) +
                         " do formato; este sistema lê até a versão " + std::to_string(kTemplateVersion) + ".");
  Template t;
  t.version = static_cast<int>(ver.get<int64_t>());
  t.name = o.Str("name");
  t.title = o.Str("title");
  t.author = o.Str("author");
  t.page = ParsePage(o);
  // The report's font fills its gaps from the defaults of Font and is the root from which bands
  // and items inherit.
  t.font = ParseFont(o, Font{});
  Ctx ctx;
  ctx.version = t.version;
  t.body = ParseBody(o, t.font, ctx, false, "");
  o.Done();
  CheckFixedBands(t);
  // Has to wait for the whole body: groups are parsed after the bands, so a variable in the detail
  // cannot be checked against them while it is being read.
  ResolveResets(t.body);
  return t;
}

}  // namespace vel::report
