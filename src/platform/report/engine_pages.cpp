// Pages and columns, and placing an evaluated band on them: kept whole, moved to
// the next column or page, or split where its lines allow.
#include "platform/report/engine_internal.h"
#include "platform/report/text_engine.h"

namespace vel::report::detail {

void Engine::OpenPage(bool first) {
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

void Engine::ClosePage() {
  if (t_.body.pageFooter) {
    double y = limit_;
    EmitFixed(*t_.body.pageFooter, main_, ml_, y, false);
  }
  for (VarState& v : vars_)
    if (v.item->reset == ResetScope::Page) ResetVar(v);
}

void Engine::ColumnHeaders() {
  if (t_.body.columnHeader) EmitFixed(*t_.body.columnHeader, main_, ColX(), y_, true);
  for (const BodyCtx* s : activeSubs_)
    if (s->body->columnHeader) EmitFixed(*s->body->columnHeader, *s, ColX() + s->xRel, y_, true);
}

// The next column, or the next page after the last column (or for a band
// over the whole width).
void Engine::Advance() {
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
void Engine::ToFullWidth() {
  if (columns_ > 1) {
    y_ = std::max(maxY_, y_);
    col_ = 0;
  }
}

// Headers and footers: placed where they belong, never split.
void Engine::EmitFixed(const Band& band, const BodyCtx& b, double x, double& y, bool advance) {
  BandLayout l;
  BodyCtx ctx = b;
  InScope([&] { l = EvalBand(band, ctx); });
  if (!l.visible) return;
  EmitAll(l, x, y);
  if (advance) y += l.height;
}

void Engine::Place(BandLayout& l, const std::function<double()>& x) {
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

void Engine::EmitAll(BandLayout& l, double x, double y) {
  for (Element& e : l.elems) {
    if (e.sub) continue;
    SetBandKind(e.cmd, l.kind);
    Emit(e, x, y);
  }
  l.elems.clear();
}

// The deepest cut at or above `avail` that goes through no picture, line or
// fixed text, and between two lines of any stretching text it crosses.
double Engine::ChooseCut(const BandLayout& l, double avail) {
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
BandLayout Engine::Split(BandLayout& l, double cut, bool force) {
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

}  // namespace vel::report::detail
