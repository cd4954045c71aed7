// The report engine's inside, shared by its three files: engine.cpp (the run,
// pipelines, variables and the walk over records), engine_pages.cpp (pages,
// columns and placing bands on them) and engine_bands.cpp (evaluating a band and
// its items). Included by those files only.
#pragma once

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

namespace vel::report::detail {

inline constexpr double kEps = 0.01;

// A text key of values: group breaks and master/detail links compare these.
// CHAR columns are blank-padded and numbers may come as integers or decimals.
inline std::string KeyPart(const Variant& v) {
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
inline void Offset(Command& c, double dx, double dy) {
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

inline void SetBandKind(Command& c, BandKind k) {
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
  int frameOf = -1;  // a region frame: index of its first child (children follow)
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
  double xRel = 0;  // from the left of the column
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

  Document Run();

  // HookEnv.
  Variant FieldValue(std::string_view pipeline, std::string_view field) const override;
  std::string FieldText(std::string_view pipeline, std::string_view field) const override;
  Variant VariableValue(std::string_view name) const override;
  int PageNumber() const override { return static_cast<int>(doc_.pages.size()); }

 private:
  // ---- pipelines and scope -------------------------------------------------

  Pipeline* FindOrNull(std::string_view name) const {
    auto it = pipes_.find(Utf8Upper(name));
    return it == pipes_.end() ? nullptr : it->second;
  }
  Pipeline* Find(std::string_view name) const;
  int FieldOf(Pipeline* p, const std::string& field);
  Pipeline* PipeOf(const DataRef& r, const BodyCtx& b);
  Variant Read(const DataRef& r, const BodyCtx& b) {
    Pipeline* p = PipeOf(r, b);
    return p->Value(FieldOf(p, r.field));
  }

  // Runs fn with every pipeline of the scope on its record, outermost first.
  void InScope(const std::function<void()>& fn, size_t level = 0);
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

  std::string KeyOf(Pipeline* p, const std::vector<std::string>& fields);

  // Records of a child pipeline by the values of its key fields, built once.
  const std::vector<int>& DetailRecords(Pipeline* child, const std::vector<std::string>& detailKey,
                                        const std::string& masterValue);

  // ---- variables -----------------------------------------------------------

  std::vector<int> CollectVars(const Body& body, Pipeline* pipe);

  void ResetVar(VarState& v);

  void Accumulate(BodyCtx& b);
  void AccumulateOne(VarState& v);
  // The look-ahead variables of a group header: their value over the group's records.
  void LookAhead(BodyCtx& b, const Band& header, const std::vector<int>& recs, size_t start, size_t end);

  void ResetScope(const BodyCtx& b, report::ResetScope scope, const std::string& group);

  // ---- pages and columns ---------------------------------------------------

  double ColX() const { return ml_ + col_ * (colW_ + colGap_); }
  bool AtTop() const { return y_ <= colTop_ + kEps; }

  void OpenPage(bool first);

  void ClosePage();

  void ColumnHeaders();

  void NewPage() {
    ClosePage();
    OpenPage(false);
  }

  // The next column, or the next page after the last column (or for a band
  // over the whole width).
  void Advance();

  // Bands over the whole width (title, summary) start below every column.
  void ToFullWidth();

  // Headers and footers: placed where they belong, never split.
  void EmitFixed(const Band& band, const BodyCtx& b, double x, double& y, bool advance);

  void Emit(Element& e, double x, double y) {
    Offset(e.cmd, x, y + e.top);
    doc_.pages.back().cmds.push_back(std::move(e.cmd));
  }

  // ---- the walk over records ----------------------------------------------

  void PrintRecords(BodyCtx& b, const std::vector<int>& recs, size_t lo, size_t hi, size_t level);

  struct Snapshot {
    size_t pages, cmds;
    double y, colTop, maxY;
    int col;
    std::vector<VarState> vars;
  };
  Snapshot Save() const { return {doc_.pages.size(), doc_.pages.back().cmds.size(), y_, colTop_, maxY_, col_, vars_}; }
  void Restore(Snapshot& s);

  void PrintGroup(BodyCtx& b, const std::vector<int>& recs, size_t start, size_t end, size_t level);

  void PrintBand(const Band& band, BodyCtx& b, bool fullWidth);

  void RunSubReport(const Item& it, BodyCtx& parent);
  // A cross table in the flow of its band (engine_crosstab.cpp).
  void RunCrossTab(const Item& it, BodyCtx& parent);

  // ---- placing a band on the pages ----------------------------------------

  void Place(BandLayout& l, const std::function<double()>& x);

  void EmitAll(BandLayout& l, double x, double y);

  static void ClipTo(BandLayout& l, double h) {
    l.height = std::max(0.0, h);
    std::erase_if(l.elems, [&](const Element& e) { return e.top >= h - kEps; });
  }

  // The deepest cut at or above `avail` that goes through no picture, line or
  // fixed text, and between two lines of any stretching text it crosses.
  static double ChooseCut(const BandLayout& l, double avail);

  // Keeps in `l` what prints above `cut`; returns the rest, moved up to 0.
  // force: nothing fits on an empty page; elements crossing the cut are cut through.
  BandLayout Split(BandLayout& l, double cut, bool force);

  // ---- evaluating a band ---------------------------------------------------

  BandLayout EvalBand(const Band& band, BodyCtx& b);

  // Items below a text that stretched move down with it; region frames then
  // follow their children.
  static void Shift(std::vector<Element>& elems);

  bool Cond(const Condition& c, BodyCtx& b) {
    return EvalCondition(c, [&](const DataRef& r) { return Read(r, b); });
  }

  uint16_t Style(const Font& f);

  void Warn(std::string w) {
    if (std::find(doc_.warnings.begin(), doc_.warnings.end(), w) == doc_.warnings.end())
      doc_.warnings.push_back(std::move(w));
  }

  std::string Text(const Item& it, BodyCtx& b, std::optional<double>* number);

  void EvalItem(const Item& it, double ox, double oy, BodyCtx& b, std::vector<Element>& out, bool inRegion);

  SharedSurface ImageFromBytes(const std::string& bytes, const Item& it);

  SharedSurface ImageOf(const Item& it, BodyCtx& b);

  std::shared_ptr<const ChartData> ChartOf(const Item& it, BodyCtx& b);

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

}  // namespace vel::report::detail
