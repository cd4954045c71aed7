#include "platform/report/engine.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <unordered_map>

#include "platform/core/component.h"
#include "platform/report/condition.h"
#include "platform/report/errors.h"
#include "platform/report/image.h"
#include "platform/report/rich_text.h"
#include "platform/report/value_format.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"

namespace vel::report {

namespace {

constexpr double kEps = 0.01;

// A text key of values: group breaks and master/detail links compare these.
// CHAR columns are blank-padded and numbers may come as integers or decimals.
std::string KeyPart(const Variant& v) {
  if (v.IsNull()) return "\x01";
  if (v.IsNumber() || v.IsDateLike()) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.12g", v.AsDouble());
    return buf;
  }
  std::string s(v.View());
  if (!v.IsText()) s = v.AsString();
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// Offsets a command drawn at a band's origin to its place on the page.
void Offset(Command& c, double dx, double dy) {
  std::visit(
      [&](auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, LineCmd>) {
          x.x1 += dx;
          x.x2 += dx;
          x.y1 += dy;
          x.y2 += dy;
        } else {
          x.box.x += dx;
          x.box.y += dy;
        }
      },
      c);
}

void SetBandKind(Command& c, BandKind k) {
  std::visit([&](auto& x) { x.band = k; }, c);
}

// An item as evaluated for one print: its command, drawn with its top at y = 0
// and x relative to the band, and where it sits in the band.
struct Element {
  double designTop = 0, designHeight = 0;
  double top = 0, height = 0;
  bool grown = false;       // stretched beyond its design height
  bool splittable = false;  // a stretching text that may continue on the next page
  std::vector<LineInfo> lines;
  int frameOf = -1;         // a region frame: index of its first child (children follow)
  int frameEnd = -1;
  double framePad = 0;
  const Item* sub = nullptr;  // a sub-report: printed in the flow, not drawn
  Command cmd;
};

struct BandLayout {
  bool visible = false;
  bool splittable = false;
  double height = 0;
  BandKind kind = BandKind::Detail;
  std::vector<Element> elems;
};

// Where the bands of a report or sub-report print.
struct BodyCtx {
  const Body* body = nullptr;
  Pipeline* pipe = nullptr;
  double xRel = 0;   // from the left of the column
  double width = 0;
  std::vector<int> vars;  // indices into Engine::vars_
};

struct VarState {
  const Item* item = nullptr;
  Pipeline* pipe = nullptr;
  int field = -1;
  Variant value;
  double sum = 0;
  long long count = 0;
};

class Engine final : public HookEnv {
 public:
  Engine(const Template& t, const PipelineMap& pipes, const Hooks& hooks, const RenderOptions& opt, TextEngine& te)
      : t_(t), pipes_(pipes), hooks_(hooks), opt_(opt), te_(te) {
    const PageSetup& p = t.page;
    pageW_ = MmToPt(p.width);
    pageH_ = MmToPt(p.height);
    ml_ = MmToPt(p.marginLeft);
    mr_ = MmToPt(p.marginRight);
    mt_ = MmToPt(p.marginTop);
    mb_ = MmToPt(p.marginBottom);
    columns_ = std::max(1, p.columns);
    colGap_ = MmToPt(p.columnSpacing);
    colW_ = MmToPt(p.ColumnWidth());
    now_ = opt.now != 0 ? opt.now : Now();
    fs_ = opt.formats;
  }

  Document Run() {
    doc_.name = t_.name;
    doc_.width = pageW_;
    doc_.height = pageH_;
    doc_.formats = fs_;
    footerH_ = t_.body.pageFooter ? MmToPt(t_.body.pageFooter->height) : 0;
    limit_ = pageH_ - mb_ - footerH_;

    main_.body = &t_.body;
    main_.pipe = t_.body.pipeline.empty() ? nullptr : Find(t_.body.pipeline);
    main_.xRel = 0;
    main_.width = colW_;
    main_.vars = CollectVars(t_.body, main_.pipe);

    OpenPage(true);
    std::vector<int> recs;
    if (main_.pipe) {
      int n = main_.pipe->RecordCount();
      recs.resize(n);
      for (int i = 0; i < n; ++i) recs[i] = i;
    } else {
      recs.push_back(-1);  // no pipeline: the detail prints once
    }
    PrintRecords(main_, recs, 0, recs.size(), 0);
    if (t_.body.summary) {
      ToFullWidth();
      PrintBand(*t_.body.summary, main_, true);
    }
    ClosePage();
    return std::move(doc_);
  }

  // HookEnv.
  Variant FieldValue(std::string_view pipeline, std::string_view field) const override {
    Pipeline* p = pipeline.empty() ? (cur_ ? cur_->pipe : nullptr) : FindOrNull(pipeline);
    if (!p) throw EReportError("Relatório: o pipeline \"" + std::string(pipeline) + "\" não foi associado.");
    int idx = p->FieldIndex(field);
    if (idx < 0)
      throw EReportError("Relatório: o campo \"" + std::string(field) + "\" não existe no pipeline \"" + p->Name() +
                         "\".");
    return p->Value(idx);
  }
  std::string FieldText(std::string_view pipeline, std::string_view field) const override {
    Pipeline* p = pipeline.empty() ? (cur_ ? cur_->pipe : nullptr) : FindOrNull(pipeline);
    if (!p) throw EReportError("Relatório: o pipeline \"" + std::string(pipeline) + "\" não foi associado.");
    int idx = p->FieldIndex(field);
    if (idx < 0)
      throw EReportError("Relatório: o campo \"" + std::string(field) + "\" não existe no pipeline \"" + p->Name() +
                         "\".");
    return p->DisplayText(idx);
  }
  Variant VariableValue(std::string_view name) const override {
    for (const VarState& v : vars_)
      if (SameText(v.item->name, name)) return v.value;
    return Variant::Null();
  }
  int PageNumber() const override { return static_cast<int>(doc_.pages.size()); }

 private:
  // ---- pipelines and scope -------------------------------------------------

  Pipeline* FindOrNull(std::string_view name) const {
    auto it = pipes_.find(Utf8Upper(name));
    return it == pipes_.end() ? nullptr : it->second;
  }
  Pipeline* Find(std::string_view name) const {
    Pipeline* p = FindOrNull(name);
    if (!p) throw EReportError("Relatório: o pipeline \"" + std::string(name) + "\" não foi associado.");
    return p;
  }
  int FieldOf(Pipeline* p, const std::string& field) {
    auto key = std::make_pair(p, field);
    auto it = fieldCache_.find(key);
    if (it != fieldCache_.end()) return it->second;
    int idx = p->FieldIndex(field);
    if (idx < 0)
      throw EReportError("Relatório: o campo \"" + field + "\" não existe no pipeline \"" + p->Name() + "\".");
    fieldCache_.emplace(key, idx);
    return idx;
  }
  Pipeline* PipeOf(const DataRef& r, const BodyCtx& b) {
    if (!r.pipeline.empty()) return Find(r.pipeline);
    if (!b.pipe) throw EReportError("Relatório: o campo \"" + r.field + "\" não tem pipeline.");
    return b.pipe;
  }
  Variant Read(const DataRef& r, const BodyCtx& b) {
    Pipeline* p = PipeOf(r, b);
    return p->Value(FieldOf(p, r.field));
  }

  // Runs fn with every pipeline of the scope on its record, outermost first.
  void InScope(const std::function<void()>& fn, size_t level = 0) {
    if (level == scope_.size()) {
      fn();
      return;
    }
    scope_[level].first->WithRecord(scope_[level].second, [&] { InScope(fn, level + 1); });
  }
  struct ScopePush {
    Engine& e;
    bool pushed;
    ScopePush(Engine& eng, Pipeline* p, int rec) : e(eng), pushed(p && rec >= 0) {
      if (pushed) e.scope_.emplace_back(p, rec);
    }
    ~ScopePush() {
      if (pushed) e.scope_.pop_back();
    }
  };

  std::string KeyOf(Pipeline* p, const std::vector<std::string>& fields) {
    std::string k;
    for (const auto& f : fields) {
      k += KeyPart(p->Value(FieldOf(p, f)));
      k += '\x1f';
    }
    return k;
  }

  // Records of a child pipeline by the values of its key fields, built once.
  const std::vector<int>& DetailRecords(Pipeline* child, const std::vector<std::string>& detailKey,
                                        const std::string& masterValue) {
    std::string id = child->Name();
    for (const auto& f : detailKey) id += '\x1e' + f;
    auto it = detailIndex_.find(id);
    if (it == detailIndex_.end()) {
      std::unordered_map<std::string, std::vector<int>> index;
      int n = child->RecordCount();
      for (int i = 0; i < n; ++i) child->WithRecord(i, [&] { index[KeyOf(child, detailKey)].push_back(i); });
      it = detailIndex_.emplace(id, std::move(index)).first;
    }
    static const std::vector<int> none;
    auto r = it->second.find(masterValue);
    return r == it->second.end() ? none : r->second;
  }

  // ---- variables -----------------------------------------------------------

  std::vector<int> CollectVars(const Body& body, Pipeline* pipe) {
    std::vector<int> out;
    std::function<void(const std::vector<Item>&)> walk = [&](const std::vector<Item>& items) {
      for (const Item& it : items) {
        if (it.kind == ItemKind::Region) walk(it.children);
        if (it.kind != ItemKind::Variable) continue;
        auto found = varIndex_.find(&it);
        if (found != varIndex_.end()) {
          out.push_back(found->second);
          continue;
        }
        VarState v;
        v.item = &it;
        if (!it.data.IsEmpty()) {
          v.pipe = it.data.pipeline.empty() ? pipe : Find(it.data.pipeline);
          if (v.pipe) v.field = FieldOf(v.pipe, it.data.field);
        }
        varIndex_[&it] = static_cast<int>(vars_.size());
        out.push_back(static_cast<int>(vars_.size()));
        vars_.push_back(v);
      }
    };
    for (const auto* b : {&body.title, &body.pageHeader, &body.columnHeader, &body.detail, &body.summary, &body.pageFooter})
      if (*b) walk((*b)->items);
    for (const auto& g : body.groups) {
      if (g.header) walk(g.header->items);
      if (g.footer) walk(g.footer->items);
    }
    return out;
  }

  void ResetVar(VarState& v) {
    v.value = v.item->calc == Calc::Count ? Variant(0) : Variant::Null();
    v.sum = 0;
    v.count = 0;
  }

  void Accumulate(BodyCtx& b) {
    for (int i : b.vars) {
      VarState& v = vars_[i];
      const Item& it = *v.item;
      if (const Hook* h = hooks_.Find(it.name, HookEvent::Calc)) {
        HookContext ctx(*this, it.name, it.data.pipeline);
        ctx.Event = HookEvent::Calc;
        ctx.Value = v.value;
        (*h)(ctx);
        v.value = ctx.Value;
        continue;
      }
      if (it.calc == Calc::None) continue;
      Variant x = v.field >= 0 ? v.pipe->Value(v.field) : Variant(1);
      if (x.IsNull()) continue;
      ++v.count;
      switch (it.calc) {
        case Calc::Sum:
          v.sum += x.AsDouble();
          v.value = Variant(v.sum);
          break;
        case Calc::Count:
          v.value = Variant(v.count);
          break;
        case Calc::Avg:
          v.sum += x.AsDouble();
          v.value = Variant(v.sum / static_cast<double>(v.count));
          break;
        case Calc::Min:
          if (v.value.IsNull() || Variant::Compare(x, v.value) < 0) v.value = x;
          break;
        case Calc::Max:
          if (v.value.IsNull() || Variant::Compare(x, v.value) > 0) v.value = x;
          break;
        case Calc::None:
          break;
      }
    }
  }

  void ResetScope(const BodyCtx& b, ResetScope scope, const std::string& group) {
    for (int i : b.vars) {
      VarState& v = vars_[i];
      if (v.item->reset == scope && (scope != ResetScope::Group || SameText(v.item->resetGroup, group))) ResetVar(v);
    }
  }

  // ---- pages and columns ---------------------------------------------------

  double ColX() const { return ml_ + col_ * (colW_ + colGap_); }
  bool AtTop() const { return y_ <= colTop_ + kEps; }

  void OpenPage(bool first) {
    doc_.pages.emplace_back();
    col_ = 0;
    y_ = mt_;
    maxY_ = y_;
    if (t_.body.pageHeader) EmitFixed(*t_.body.pageHeader, main_, ml_, y_, true);
    if (first && t_.body.title) {
      colTop_ = y_;
      PrintBand(*t_.body.title, main_, true);
    }
    colTop_ = y_;
    ColumnHeaders();
  }

  void ClosePage() {
    if (t_.body.pageFooter) {
      double y = limit_;
      EmitFixed(*t_.body.pageFooter, main_, ml_, y, false);
    }
    for (VarState& v : vars_)
      if (v.item->reset == ResetScope::Page) ResetVar(v);
  }

  void ColumnHeaders() {
    if (t_.body.columnHeader) EmitFixed(*t_.body.columnHeader, main_, ColX(), y_, true);
    for (const BodyCtx* s : activeSubs_)
      if (s->body->columnHeader) EmitFixed(*s->body->columnHeader, *s, ColX() + s->xRel, y_, true);
  }

  void NewPage() {
    ClosePage();
    OpenPage(false);
  }

  // The next column, or the next page after the last column (or for a band
  // over the whole width).
  void Advance() {
    if (col_ + 1 < columns_ && !fullWidth_) {
      maxY_ = std::max(maxY_, y_);
      ++col_;
      y_ = colTop_;
      ColumnHeaders();
    } else {
      NewPage();
    }
  }

  // Bands over the whole width (title, summary) start below every column.
  void ToFullWidth() {
    if (columns_ > 1) {
      y_ = std::max(maxY_, y_);
      col_ = 0;
    }
  }

  // Headers and footers: placed where they belong, never split.
  void EmitFixed(const Band& band, const BodyCtx& b, double x, double& y, bool advance) {
    BandLayout l;
    BodyCtx ctx = b;
    InScope([&] { l = EvalBand(band, ctx); });
    if (!l.visible) return;
    EmitAll(l, x, y);
    if (advance) y += l.height;
  }

  void Emit(Element& e, double x, double y) {
    Offset(e.cmd, x, y + e.top);
    doc_.pages.back().cmds.push_back(std::move(e.cmd));
  }

  // ---- the walk over records ----------------------------------------------

  void PrintRecords(BodyCtx& b, const std::vector<int>& recs, size_t lo, size_t hi, size_t level) {
    const Body& body = *b.body;
    if (level == body.groups.size()) {
      for (size_t i = lo; i < hi; ++i) {
        ScopePush sp(*this, b.pipe, recs[i]);
        BodyCtx* prev = cur_;
        cur_ = &b;
        InScope([&] { Accumulate(b); });
        cur_ = prev;
        if (body.detail) PrintBand(*body.detail, b, false);
      }
      return;
    }
    const Group& g = body.groups[level];
    std::vector<std::string> keys(hi - lo);
    for (size_t i = lo; i < hi; ++i) {
      ScopePush sp(*this, b.pipe, recs[i]);
      InScope([&] { keys[i - lo] = KeyOf(b.pipe, g.fields); });
    }
    size_t start = lo;
    while (start < hi) {
      size_t end = start + 1;
      while (end < hi && keys[end - lo] == keys[start - lo]) ++end;
      PrintGroup(b, recs, start, end, level);
      start = end;
    }
  }

  struct Snapshot {
    size_t pages, cmds;
    double y, colTop, maxY;
    int col;
    std::vector<VarState> vars;
  };
  Snapshot Save() const {
    return {doc_.pages.size(), doc_.pages.back().cmds.size(), y_, colTop_, maxY_, col_, vars_};
  }
  void Restore(Snapshot& s) {
    doc_.pages.resize(s.pages);
    doc_.pages.back().cmds.resize(s.cmds);
    y_ = s.y;
    colTop_ = s.colTop;
    maxY_ = s.maxY;
    col_ = s.col;
    vars_ = std::move(s.vars);
  }

  void PrintGroup(BodyCtx& b, const std::vector<int>& recs, size_t start, size_t end, size_t level) {
    const Group& g = b.body->groups[level];
    if (g.newPage && !AtTop()) NewPage();
    for (int attempt = 0; attempt < 2; ++attempt) {
      bool keep = g.keepTogether && attempt == 0 && !AtTop();
      std::optional<Snapshot> snap;
      if (keep) snap = Save();
      size_t pageBefore = doc_.pages.size();
      int colBefore = col_;
      if (g.header) {
        ScopePush sp(*this, b.pipe, recs[start]);
        PrintBand(*g.header, b, false);
      }
      PrintRecords(b, recs, start, end, level + 1);
      if (g.footer) {
        ScopePush sp(*this, b.pipe, recs[end - 1]);
        PrintBand(*g.footer, b, false);
      }
      ResetScope(b, ResetScope::Group, g.name);
      bool moved = doc_.pages.size() != pageBefore || col_ != colBefore;
      if (!keep || !moved) return;
      // The group did not fit where it began: print it again from the next
      // column or page, where it starts at the top.
      Restore(*snap);
      Advance();
    }
  }

  void PrintBand(const Band& band, BodyCtx& b, bool fullWidth) {
    BandLayout l;
    InScope([&] { l = EvalBand(band, b); });
    if (!l.visible) return;
    struct Mode {
      bool& flag;
      bool was;
      ~Mode() { flag = was; }
    } mode{fullWidth_, fullWidth_};
    fullWidth_ = fullWidth;
    if (band.keepTogether) l.splittable = false;
    auto x = [&] { return fullWidth ? ml_ : ColX() + b.xRel; };

    // Sub-reports cut the band: what is above each prints, then its records.
    std::vector<size_t> subs;
    for (size_t i = 0; i < l.elems.size(); ++i)
      if (l.elems[i].sub) subs.push_back(i);
    if (subs.empty()) {
      Place(l, x);
      return;
    }
    std::sort(subs.begin(), subs.end(), [&](size_t a, size_t c) { return l.elems[a].top < l.elems[c].top; });
    double cut = 0;
    std::vector<bool> done(l.elems.size(), false);
    for (size_t si : subs) {
      const Element& s = l.elems[si];
      BandLayout part;
      part.visible = true;
      part.kind = l.kind;
      part.splittable = l.splittable;
      double bottom = s.top;
      for (size_t i = 0; i < l.elems.size(); ++i) {
        if (done[i] || l.elems[i].sub || l.elems[i].top >= s.top - kEps) continue;
        Element e = l.elems[i];
        e.top = std::max(0.0, e.top - cut);  // beside the previous sub-report: below it now
        bottom = std::max(bottom, cut + e.top + e.height);
        part.elems.push_back(std::move(e));
        done[i] = true;
      }
      part.height = bottom - cut;
      Place(part, x);
      RunSubReport(*s.sub, b);
      cut = s.top + s.height;
    }
    BandLayout rest;
    rest.visible = true;
    rest.kind = l.kind;
    rest.splittable = l.splittable;
    for (size_t i = 0; i < l.elems.size(); ++i) {
      if (done[i] || l.elems[i].sub) continue;
      Element e = l.elems[i];
      e.top = std::max(0.0, e.top - cut);
      rest.elems.push_back(std::move(e));
    }
    rest.height = std::max(0.0, l.height - cut);
    if (!rest.elems.empty() || rest.height > kEps) Place(rest, x);
  }

  void RunSubReport(const Item& it, BodyCtx& parent) {
    const Body& body = it.sub.at(0);
    BodyCtx sb;
    sb.body = &body;
    sb.pipe = Find(body.pipeline);
    sb.xRel = parent.xRel + MmToPt(it.x);
    sb.width = MmToPt(it.width);
    sb.vars = CollectVars(body, sb.pipe);
    std::vector<int> recs;
    if (it.masterKey.empty()) {
      int n = sb.pipe->RecordCount();
      for (int i = 0; i < n; ++i) recs.push_back(i);
    } else {
      std::string key;
      InScope([&] { key = KeyOf(parent.pipe, it.masterKey); });
      recs = DetailRecords(sb.pipe, it.detailKey, key);
    }
    if (recs.empty()) return;
    for (int i : sb.vars) ResetVar(vars_[i]);
    if (body.title) PrintBand(*body.title, sb, false);
    if (body.columnHeader) {
      // The header goes to the page of the first record.
      if (y_ + MmToPt(body.columnHeader->height) > limit_ + kEps && !AtTop()) Advance();
      double y = y_;
      EmitFixed(*body.columnHeader, sb, ColX() + sb.xRel, y, true);
      y_ = y;
    }
    activeSubs_.push_back(&sb);
    try {
      PrintRecords(sb, recs, 0, recs.size(), 0);
    } catch (...) {
      activeSubs_.pop_back();
      throw;
    }
    activeSubs_.pop_back();
    if (body.summary) PrintBand(*body.summary, sb, false);
  }

  // ---- placing a band on the pages ----------------------------------------

  void Place(BandLayout& l, const std::function<double()>& x) {
    for (;;) {
      double avail = limit_ - y_;
      if (l.height <= avail + kEps) {
        EmitAll(l, x(), y_);
        y_ += l.height;
        return;
      }
      if (!l.splittable) {
        if (!AtTop()) {
          Advance();  // the next column or page, where it may fit whole
          continue;
        }
        // Taller than a whole page: printed cut at the page's foot.
        ClipTo(l, avail);
        EmitAll(l, x(), y_);
        y_ = limit_;
        return;
      }
      double cut = ChooseCut(l, avail);
      bool force = false;
      if (cut <= kEps) {
        if (!AtTop()) {
          Advance();
          continue;
        }
        cut = avail;  // nothing fits even on an empty page: cut through
        force = true;
      }
      BandLayout rest = Split(l, cut, force);
      EmitAll(l, x(), y_);
      y_ += l.height;
      Advance();
      l = std::move(rest);
    }
  }

  void EmitAll(BandLayout& l, double x, double y) {
    for (Element& e : l.elems) {
      if (e.sub) continue;
      SetBandKind(e.cmd, l.kind);
      Emit(e, x, y);
    }
    l.elems.clear();
  }

  static void ClipTo(BandLayout& l, double h) {
    l.height = std::max(0.0, h);
    std::erase_if(l.elems, [&](const Element& e) { return e.top >= h - kEps; });
  }

  // The deepest cut at or above `avail` that goes through no picture, line or
  // fixed text, and between two lines of any stretching text it crosses.
  static double ChooseCut(const BandLayout& l, double avail) {
    double c = avail;
    for (bool changed = true; changed;) {
      changed = false;
      for (const Element& e : l.elems) {
        if (e.sub || e.frameOf >= 0) continue;
        double bottom = e.top + e.height;
        if (e.top >= c - kEps || bottom <= c + kEps) continue;
        if (e.splittable) {
          // Cut between two of its lines when at least one fits above c.
          bool fits = false;
          for (size_t k = 0; k + 1 < e.lines.size(); ++k)
            if (e.top + e.lines[k].bottom <= c + kEps) fits = true;
          if (fits) continue;
        }
        if (e.top < c - kEps) {
          c = e.top;  // it goes whole to the next page
          changed = true;
        }
      }
    }
    return c;
  }

  // Keeps in `l` what prints above `cut`; returns the rest, moved up to 0.
  // force: nothing fits on an empty page; elements crossing the cut are cut through.
  BandLayout Split(BandLayout& l, double cut, bool force) {
    double origHeight = l.height;
    BandLayout rest;
    rest.visible = true;
    rest.kind = l.kind;
    rest.splittable = true;
    double shift = cut;  // the rest moves up by this much
    for (const Element& e : l.elems) {
      if (!e.splittable || e.top >= cut - kEps || e.top + e.height <= cut + kEps) continue;
      double lineTop = 0;
      for (size_t k = 0; k < e.lines.size(); ++k) {
        if (e.top + e.lines[k].bottom > cut + kEps) break;
        lineTop = e.lines[k].bottom;
      }
      shift = std::min(shift, e.top + lineTop);
    }
    std::vector<Element> keep;
    for (Element& e : l.elems) {
      double bottom = e.top + e.height;
      if (bottom <= cut + kEps && e.frameOf < 0) {
        keep.push_back(std::move(e));
        continue;
      }
      if (e.top >= cut - kEps) {
        e.top -= shift;
        rest.elems.push_back(std::move(e));
        continue;
      }
      if (e.frameOf >= 0) {
        // A frame crossing the cut is drawn on both sides.
        Element a = e;
        if (auto* r = std::get_if<RectCmd>(&a.cmd)) r->box.h = cut - e.top;
        a.frameOf = -1;
        keep.push_back(std::move(a));
        e.height = bottom - shift;
        e.top = 0;
        if (auto* r2 = std::get_if<RectCmd>(&e.cmd)) r2->box.h = e.height;
        rest.elems.push_back(std::move(e));
        continue;
      }
      if (!e.splittable) {  // only when cutting through on an empty page
        e.height = cut - e.top;
        keep.push_back(std::move(e));
        continue;
      }
      // A stretching text: the lines above the cut here, the others after.
      auto& t = std::get<TextCmd>(e.cmd);
      size_t k = 0;
      double lineTop = 0;
      while (k < e.lines.size() && e.top + e.lines[k].bottom <= cut + kEps) {
        lineTop = e.lines[k].bottom;
        ++k;
      }
      if (k == 0 && force) {
        e.height = cut - e.top;
        t.box.h = e.height;
        keep.push_back(std::move(e));
        continue;
      }
      if (k == 0) {
        e.top = std::max(0.0, e.top - shift);
        rest.elems.push_back(std::move(e));
        continue;
      }
      uint32_t at = k < e.lines.size() ? e.lines[k].start : static_cast<uint32_t>(t.text.size());
      Element a = e;
      auto& ta = std::get<TextCmd>(a.cmd);
      ta.text = t.text.substr(0, at);
      if (!ta.text.empty() && ta.text.back() == '\n') ta.text.pop_back();
      ta.runs.clear();
      for (TextRun r : t.runs)
        if (r.start < at) {
          r.end = std::min(r.end, at);
          ta.runs.push_back(r);
        }
      ta.box.h = lineTop;
      a.height = lineTop;
      a.lines.assign(e.lines.begin(), e.lines.begin() + k);
      keep.push_back(std::move(a));

      std::vector<TextRun> runs;
      for (TextRun r : t.runs)
        if (r.end > at) {
          r.start = std::max(r.start, at) - at;
          r.end -= at;
          runs.push_back(r);
        }
      t.text.erase(0, at);
      t.runs = std::move(runs);
      std::vector<LineInfo> lines;
      for (size_t j = k; j < e.lines.size(); ++j) lines.push_back({e.lines[j].start - at, e.lines[j].bottom - lineTop});
      e.lines = std::move(lines);
      e.height = e.lines.empty() ? 0 : e.lines.back().bottom;
      t.box.h = e.height;
      e.top = std::max(0.0, e.top + lineTop - shift);
      rest.elems.push_back(std::move(e));
    }
    l.elems = std::move(keep);
    l.height = cut;
    double restBottom = 0;
    for (const Element& e : rest.elems) restBottom = std::max(restBottom, e.top + e.height);
    rest.height = std::max(restBottom, origHeight - shift);
    return rest;
  }

  // ---- evaluating a band ---------------------------------------------------

  BandLayout EvalBand(const Band& band, BodyCtx& b) {
    BandLayout l;
    l.kind = band.kind;
    BodyCtx* prev = cur_;
    cur_ = &b;
    struct Restore {
      Engine& e;
      BodyCtx* p;
      ~Restore() { e.cur_ = p; }
    } restore{*this, prev};

    bool visible = band.visible;
    if (visible && band.printWhen) visible = Cond(*band.printWhen, b);
    if (const Hook* h = hooks_.Find(band.name, HookEvent::BeforePrint)) {
      HookContext ctx(*this, band.name, b.body->pipeline);
      ctx.Visible = visible;
      (*h)(ctx);
      visible = ctx.Visible;
    }
    if (!visible) return l;
    l.visible = true;
    double designH = MmToPt(band.height);
    double designBottom = 0;
    for (const Item& it : band.items) EvalItem(it, 0, 0, b, l.elems, false);
    for (const Element& e : l.elems) designBottom = std::max(designBottom, e.designTop + e.designHeight);
    Shift(l.elems);
    double bottom = 0;
    for (const Element& e : l.elems) {
      bottom = std::max(bottom, e.top + e.height);
      if (e.splittable) l.splittable = true;
    }
    double pad = std::max(0.0, designH - designBottom);
    l.height = std::max(designH, bottom + pad);
    return l;
  }

  // Items below a text that stretched move down with it; region frames then
  // follow their children.
  static void Shift(std::vector<Element>& elems) {
    std::vector<size_t> order(elems.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return elems[a].designTop < elems[b].designTop; });
    std::vector<size_t> grown;
    for (size_t i : order) {
      Element& e = elems[i];
      double shift = 0;
      for (size_t g : grown) {
        const Element& s = elems[g];
        if (s.designTop + s.designHeight <= e.designTop + kEps)
          shift = std::max(shift, (s.top - s.designTop) + (s.height - s.designHeight));
      }
      e.top = e.designTop + shift;
      if (e.grown || shift > 0) grown.push_back(i);
    }
    for (Element& f : elems) {
      if (f.frameOf < 0) continue;
      double bottom = f.top + f.designHeight;
      for (int c = f.frameOf; c < f.frameEnd; ++c)
        bottom = std::max(bottom, elems[c].top + elems[c].height + f.framePad);
      f.height = bottom - f.top;
      if (auto* r = std::get_if<RectCmd>(&f.cmd)) r->box.h = f.height;
    }
  }

  bool Cond(const Condition& c, BodyCtx& b) {
    return EvalCondition(c, [&](const DataRef& r) { return Read(r, b); });
  }

  uint16_t Style(const Font& f) {
    bool missing = false;
    Font resolved = f;
    resolved.family = te_.ResolveFamily(f.family, &missing);
    if (missing && warnedFonts_.insert(f.family).second)
      Warn("A fonte \"" + f.family + "\" não está instalada; o relatório usa \"" + resolved.family + "\".");
    for (size_t i = 0; i < doc_.styles.size(); ++i)
      if (doc_.styles[i] == resolved) return static_cast<uint16_t>(i);
    doc_.styles.push_back(resolved);
    return static_cast<uint16_t>(doc_.styles.size() - 1);
  }

  void Warn(std::string w) {
    if (std::find(doc_.warnings.begin(), doc_.warnings.end(), w) == doc_.warnings.end())
      doc_.warnings.push_back(std::move(w));
  }

  std::string Text(const Item& it, BodyCtx& b, std::optional<double>* number) {
    switch (it.kind) {
      case ItemKind::Label:
        return it.text;
      case ItemKind::Text:
      case ItemKind::Memo:
      case ItemKind::RichText:
      case ItemKind::Barcode: {
        if (it.data.IsEmpty()) return it.text;
        Pipeline* p = PipeOf(it.data, b);
        int idx = FieldOf(p, it.data.field);
        if (it.kind == ItemKind::Barcode) {
          std::string code = FormatValue(p->Value(idx), it.format, fs_);
          code.erase(code.find_last_not_of(' ') + 1);  // CHAR columns come blank-padded
          return code;
        }
        if (it.format.empty() && it.kind != ItemKind::Barcode) {
          if (number && p->ClassOf(idx) == FieldClass::Number) {
            Variant v = p->Value(idx);
            if (!v.IsNull()) *number = v.AsDouble();
          }
          return p->DisplayText(idx);
        }
        Variant v = p->Value(idx);
        if (number && p->ClassOf(idx) == FieldClass::Number && !v.IsNull()) *number = v.AsDouble();
        return FormatValue(v, it.format, fs_);
      }
      case ItemKind::System: {
        const char* def = nullptr;
        switch (it.var) {
          case SystemVar::PageNumber: def = "{page}"; break;
          case SystemVar::PageCount: def = "{pages}"; break;
          case SystemVar::PageNofM: def = "Página {page} de {pages}"; break;
          case SystemVar::Date:
          case SystemVar::PrintDate:
            return it.text + FormatDateTime(it.format.empty() ? fs_.ShortDateFormat : it.format, now_, fs_);
          case SystemVar::Time:
            return it.text + FormatDateTime(it.format.empty() ? fs_.LongTimeFormat : it.format, now_, fs_);
          case SystemVar::DateTime:
          case SystemVar::PrintDateTime:
            return it.text + FormatDateTime(it.format.empty() ? "dd/mm/yyyy hh:nn:ss" : it.format, now_, fs_);
        }
        return it.text + (it.format.empty() ? std::string(def) : it.format);
      }
      case ItemKind::Variable: {
        auto found = varIndex_.find(&it);
        if (found == varIndex_.end()) return {};
        const Variant& v = vars_[found->second].value;
        if (number && v.IsNumber()) *number = v.AsDouble();
        return FormatValue(v, it.format, fs_);
      }
      default:
        return {};
    }
  }

  void EvalItem(const Item& it, double ox, double oy, BodyCtx& b, std::vector<Element>& out, bool inRegion) {
    bool visible = it.visible;
    if (visible && it.printWhen) visible = Cond(*it.printWhen, b);
    HookContext ctx(*this, it.name, it.data.pipeline);
    const Hook* before = hooks_.Find(it.name, HookEvent::BeforePrint);
    if (!visible && !before) return;
    std::optional<double> number;
    bool textual = it.IsTextual() || it.kind == ItemKind::Barcode;
    if (textual && visible) ctx.Text = Text(it, b, &number);
    ctx.font = it.font;
    ctx.Visible = visible;
    if (before) {
      if (textual && !visible) ctx.Text = Text(it, b, &number);
      std::string was = ctx.Text;
      (*before)(ctx);
      if (ctx.Text != was) number.reset();
      if (!ctx.Visible) return;
    }
    if (textual) {
      if (const Hook* h = hooks_.Find(it.name, HookEvent::GetText)) {
        ctx.Event = HookEvent::GetText;
        std::string was = ctx.Text;
        (*h)(ctx);
        if (ctx.Text != was) number.reset();
      }
    }

    Element e;
    double x = MmToPt(ox + it.x), y = MmToPt(oy + it.y), w = MmToPt(it.width), h = MmToPt(it.height);
    e.designTop = e.top = y;
    e.designHeight = e.height = h;

    switch (it.kind) {
      case ItemKind::Label:
      case ItemKind::Text:
      case ItemKind::Memo:
      case ItemKind::RichText:
      case ItemKind::System:
      case ItemKind::Variable: {
        TextCmd t;
        if (it.kind == ItemKind::RichText) {
          RichText rt = ParseRichText(ctx.Text);
          t.text = std::move(rt.text);
          t.runs = std::move(rt.runs);
        } else {
          t.text = std::move(ctx.Text);
        }
        t.style = Style(ctx.font);
        t.align = it.align;
        t.valign = it.vAlign;
        t.wrap = it.wordWrap;
        t.clip = it.clip;
        t.background = it.background;
        if (it.kind == ItemKind::System && t.text.find('{') != std::string::npos) t.pageVar = PageVar::Resolve;
        if (number) {
          t.number = number;
          t.numberFormat = it.format;
        }
        const Font& f = doc_.styles[t.style];
        if (it.autoSize && !t.wrap && t.pageVar == PageVar::None) {
          LayoutPtr lay = te_.Make(t.text, t.runs.empty() ? nullptr : &t.runs, f, 0, HAlign::Left, false);
          double nw = TextEngine::Width(lay.get()) + 0.5;
          if (it.align == HAlign::Right) x += w - nw;
          else if (it.align == HAlign::Center) x += (w - nw) / 2;
          w = nw;
        }
        if (it.stretch && t.wrap) {
          LayoutPtr lay = te_.Make(t.text, t.runs.empty() ? nullptr : &t.runs, f, w, it.align, true);
          double mh = TextEngine::Height(lay.get());
          if (mh > h + kEps) {
            e.height = mh;
            e.grown = true;
          }
          e.splittable = !inRegion;
          e.lines = TextEngine::Lines(lay.get());
          t.valign = VAlign::Top;
        }
        t.box = {x, 0, w, e.height};
        e.cmd = std::move(t);
        out.push_back(std::move(e));
        return;
      }
      case ItemKind::Line: {
        if (it.orientation == LineOrientation::Horizontal) e.cmd = LineCmd{x, 0, x + w, 0, it.pen};
        else e.cmd = LineCmd{x, 0, x, h, it.pen};
        out.push_back(std::move(e));
        return;
      }
      case ItemKind::Rect: {
        RectCmd r;
        r.box = {x, 0, w, h};
        r.stroke = it.hasPen;
        r.pen = it.pen;
        r.fill = it.fill;
        e.cmd = r;
        out.push_back(std::move(e));
        return;
      }
      case ItemKind::Image: {
        ImageCmd img;
        img.box = {x, 0, w, h};
        img.fit = it.fit;
        img.align = it.align;
        img.valign = it.vAlign;
        img.surface = ctx.Image.empty() ? ImageOf(it, b) : ImageFromBytes(ctx.Image, it);
        if (!img.surface) return;
        e.cmd = img;
        out.push_back(std::move(e));
        return;
      }
      case ItemKind::Barcode: {
        BarcodeCmd bc;
        bc.box = {x, 0, w, h};
        bc.style = Style(ctx.font);
        try {
          std::string key = std::to_string(static_cast<int>(it.symbology)) + (it.showText ? "T" : "N") + ctx.Text;
          auto found = barcodes_.find(key);
          if (found == barcodes_.end())
            found = barcodes_.emplace(key, std::make_shared<BarcodeShape>(MakeBarcode(it.symbology, ctx.Text, it.showText))).first;
          bc.shape = found->second;
        } catch (const EReportError& err) {
          throw EReportError((it.name.empty() ? std::string("Relatório") : "Item \"" + it.name + "\"") + ": " +
                             err.Message());
        }
        if (bc.shape->bars.empty()) return;
        e.cmd = bc;
        out.push_back(std::move(e));
        return;
      }
      case ItemKind::Chart: {
        ChartCmd cc;
        cc.box = {x, 0, w, h};
        cc.style = Style(ctx.font);
        cc.data = ChartOf(it, b);
        e.cmd = cc;
        out.push_back(std::move(e));
        return;
      }
      case ItemKind::SubReport: {
        e.sub = &it;
        e.cmd = RectCmd{};
        out.push_back(std::move(e));
        return;
      }
      case ItemKind::Region: {
        size_t frame = out.size();
        RectCmd r;
        r.box = {x, 0, w, h};
        r.stroke = it.hasPen;
        r.pen = it.pen;
        r.fill = it.fill;
        e.cmd = r;
        out.push_back(std::move(e));
        size_t first = out.size();
        double childBottom = 0;
        for (const Item& c : it.children) {
          EvalItem(c, ox + it.x, oy + it.y, b, out, true);
          childBottom = std::max(childBottom, MmToPt(c.y + c.height));
        }
        Element& f = out[frame];
        if (it.stretch) {
          f.frameOf = static_cast<int>(first);
          f.frameEnd = static_cast<int>(out.size());
          f.framePad = std::max(0.0, h - childBottom);
        }
        if (!it.hasPen && !it.fill) {
          // An invisible frame only groups; keep it for the shift of what is below.
          f.cmd = RectCmd{{x, 0, 0, 0}, false, Pen{}, std::nullopt, BandKind::Detail};
        }
        return;
      }
    }
  }

  SharedSurface ImageFromBytes(const std::string& bytes, const Item& it) {
    std::string key = "b" + std::to_string(std::hash<std::string>()(bytes)) + ":" + std::to_string(bytes.size());
    auto found = images_.find(key);
    if (found != images_.end()) return found->second;
    std::string err;
    SharedSurface s = DecodeImage(bytes, &err);
    if (!s) Warn("A imagem do item \"" + it.name + "\" não pôde ser lida (" + err + "); o item ficou em branco.");
    images_[key] = s;
    return s;
  }

  SharedSurface ImageOf(const Item& it, BodyCtx& b) {
    if (!it.data.IsEmpty()) {
      Variant v = Read(it.data, b);
      if (v.IsNull() || v.View().empty()) return nullptr;  // no picture in this record
      return ImageFromBytes(std::string(v.View()), it);
    }
    std::string key = "f" + it.file;
    auto found = images_.find(key);
    if (found != images_.end()) return found->second;
    SharedSurface s;
    namespace fs = std::filesystem;
    fs::path rel(it.file);
    bool safe = !rel.empty() && rel.is_relative();
    for (const auto& part : rel)
      if (part == "..") safe = false;
    if (!safe) {
      Warn("O caminho de imagem \"" + it.file + "\" do item \"" + it.name +
           "\" foi recusado (use um nome relativo à pasta de imagens); o item ficou em branco.");
    } else if (opt_.imageFolder.empty()) {
      Warn("A imagem \"" + it.file + "\" do item \"" + it.name +
           "\" não foi impressa: a pasta de imagens do relatório não foi informada.");
    } else {
      fs::path full = fs::path(opt_.imageFolder) / rel;
      std::ifstream in(full, std::ios::binary);
      if (!in) {
        Warn("A imagem \"" + it.file + "\" do item \"" + it.name + "\" não foi encontrada; o item ficou em branco.");
      } else {
        std::stringstream ss;
        ss << in.rdbuf();
        std::string err;
        s = DecodeImage(ss.str(), &err);
        if (!s) Warn("A imagem \"" + it.file + "\" não pôde ser lida (" + err + "); o item ficou em branco.");
      }
    }
    images_[key] = s;
    return s;
  }

  std::shared_ptr<const ChartData> ChartOf(const Item& it, BodyCtx& b) {
    const ChartDef& c = it.chart;
    auto d = std::make_shared<ChartData>();
    d->kind = c.kind;
    d->title = c.title;
    d->valueFormat = c.valueFormat;
    d->showValues = c.showValues;
    d->legend = c.legend;
    Pipeline* p = c.pipeline.empty() ? b.pipe : Find(c.pipeline);
    if (!p) return d;
    for (size_t s = 0; s < c.series.size(); ++s)
      d->series.push_back({c.series[s].title, c.series[s].color.value_or(ChartColor(s)), {}});
    std::vector<int> recs;
    if (c.masterKey.empty()) {
      for (int i = 0, n = p->RecordCount(); i < n; ++i) recs.push_back(i);
    } else {
      recs = DetailRecords(p, c.detailKey, KeyOf(b.pipe, c.masterKey));
    }
    int label = FieldOf(p, c.labelField);
    std::vector<int> fields;
    for (const auto& s : c.series) fields.push_back(FieldOf(p, s.field));
    for (int r : recs) {
      p->WithRecord(r, [&] {
        d->labels.push_back(p->DisplayText(label));
        for (size_t s = 0; s < fields.size(); ++s) {
          Variant v = p->Value(fields[s]);
          d->series[s].values.push_back(v.IsNull() ? 0.0 : v.AsDouble());
        }
      });
    }
    return d;
  }

  const Template& t_;
  const PipelineMap& pipes_;
  const Hooks& hooks_;
  const RenderOptions& opt_;
  TextEngine& te_;
  TFormatSettings fs_;
  TDateTime now_;
  Document doc_;

  double pageW_, pageH_, ml_, mr_, mt_, mb_, colW_, colGap_;
  int columns_;
  double footerH_ = 0, limit_ = 0;
  double y_ = 0, colTop_ = 0, maxY_ = 0;
  int col_ = 0;
  bool fullWidth_ = false;  // placing a title or summary

  BodyCtx main_;
  BodyCtx* cur_ = nullptr;
  std::vector<std::pair<Pipeline*, int>> scope_;
  std::vector<const BodyCtx*> activeSubs_;
  std::vector<VarState> vars_;
  std::map<const Item*, int> varIndex_;
  std::map<std::pair<Pipeline*, std::string>, int> fieldCache_;
  std::map<std::string, std::unordered_map<std::string, std::vector<int>>> detailIndex_;
  std::map<std::string, SharedSurface> images_;
  std::map<std::string, std::shared_ptr<const BarcodeShape>> barcodes_;
  std::set<std::string> warnedFonts_;
};

}  // namespace

Document RenderDocument(const Template& t, const PipelineMap& pipes, const Hooks& hooks, const RenderOptions& opt,
                        TextEngine& text) {
  CheckBindings(t, pipes);
  return Engine(t, pipes, hooks, opt, text).Run();
}

}  // namespace vel::report
