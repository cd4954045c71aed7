// The report engine: the run, the pipelines and their scope, the variables and
// the walk over records, groups and sub-reports. Pages are in engine_pages.cpp,
// band and item evaluation in engine_bands.cpp.
#include "platform/report/engine.h"

#include "platform/report/engine_internal.h"
#include "platform/report/gfx.h"
#include "platform/report/text_engine.h"

namespace vel::report::detail {

// Lays out the whole report and then moves doc_ out, so an Engine is good for one run. The order
// matters: page limits and variables must be ready before the first page opens.
Document Engine::Run() {
  doc_.name = t_.name;
  doc_.width = pageW_;
  doc_.height = pageH_;
  doc_.formats = fs_;
  footerH_ = t_.body.pageFooter ? MmToPt(t_.body.pageFooter->height) : 0;
  // Lowest y a band may reach, with room for the footer set aside from the start. On a page 842
  // points high, with 28 for mb_ and a footer of 40, it is 774.
  limit_ = pageH_ - mb_ - footerH_;

  main_.body = &t_.body;
  main_.pipe = t_.body.pipeline.empty() ? nullptr : Find(t_.body.pipeline);
  main_.xRel = 0;
  main_.width = colW_;
  // Registered before OpenPage so that variables in the page header already have their slots.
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
Variant Engine::FieldValue(std::string_view pipeline, std::string_view field) const {
  // An empty name means the pipeline of the body being processed, held in cur_. The value comes
  // from the record that pipeline is on, so the call belongs inside InScope.
  Pipeline* p = pipeline.empty() ? (cur_ ? cur_->pipe : nullptr) : FindOrNull(pipeline);
  if (!p) throw EReportError("Relatório: o pipeline \"" + std::string(pipeline) + "\" não foi associado.");
  int idx = p->FieldIndex(field);
  if (idx < 0)
    throw EReportError("Relatório: o campo \"" + std::string(field) + "\" não existe no pipeline \"" + p->Name() + "\".");
  return p->Value(idx);
}

std::string Engine::FieldText(std::string_view pipeline, std::string_view field) const {
  Pipeline* p = pipeline.empty() ? (cur_ ? cur_->pipe : nullptr) : FindOrNull(pipeline);
  if (!p) throw EReportError("Relatório: o pipeline \"" + std::string(pipeline) + "\" não foi associado.");
  int idx = p->FieldIndex(field);
  if (idx < 0)
    throw EReportError("Relatório: o campo \"" + std::string(field) + "\" não existe no pipeline \"" + p->Name() + "\".");
  return p->DisplayText(idx);
}

Variant Engine::VariableValue(std::string_view name) const {
  // Names are compared without regard to case and the first match wins; an unknown name gives
  // null, where an unknown field throws.
  for (const VarState& v : vars_)
    if (SameText(v.item->name, name)) return v.value;
  return Variant::Null();
}

Pipeline* Engine::Find(std::string_view name) const {
  Pipeline* p = FindOrNull(name);
  if (!p) throw EReportError("Relatório: o pipeline \"" + std::string(name) + "\" não foi associado.");
  return p;
}

// Remembers the index per pipeline and name, so records after the first skip the search. A failed
// lookup throws and is not stored. The field layout must stay the same during the run.
int Engine::FieldOf(Pipeline* p, const std::string& field) {
  auto key = std::make_pair(p, field);
  auto it = fieldCache_.find(key);
  if (it != fieldCache_.end()) return it->second;
  int idx = p->FieldIndex(field);
  if (idx < 0) throw EReportError("Relatório: o campo \"" + field + "\" não existe no pipeline \"" + p->Name() + "\".");
  fieldCache_.emplace(key, idx);
  return idx;
}

Pipeline* Engine::PipeOf(const DataRef& r, const BodyCtx& b) {
  if (!r.pipeline.empty()) return Find(r.pipeline);
  if (!b.pipe) throw EReportError("Relatório: o campo \"" + r.field + "\" não tem pipeline.");
  return b.pipe;
}

// Runs fn with every pipeline of the scope on its record, outermost first.
void Engine::InScope(const std::function<void()>& fn, size_t level) {
  // Each level wraps the next: with scope (A, 3), (B, 7), A is put on record 3, within that B on
  // record 7, and then fn runs. fn must finish its field reads before returning.
  if (level == scope_.size()) {
    fn();
    return;
  }
  scope_[level].first->WithRecord(scope_[level].second, [&] { InScope(fn, level + 1); });
}

std::string Engine::KeyOf(Pipeline* p, const std::vector<std::string>& fields) {
  std::string k;
  for (const auto& f : fields) {
    k += KeyPart(p->Value(FieldOf(p, f)));
    // The separator keeps the parts apart; without it "ab", "c" and "a", "bc" would give the same
    // key.
    k += '\x1f';
  }
  return k;
}

// Records of a child pipeline by the values of its key fields, built once.
const std::vector<int>& Engine::DetailRecords(Pipeline* child, const std::vector<std::string>& detailKey,
                                              const std::string& masterValue) {
  // The key fields are part of the id, so sub-reports that link to the same child by the same
  // fields share one index, and other links get their own.
  std::string id = child->Name();
  for (const auto& f : detailKey) id += '\x1e' + f;
  auto it = detailIndex_.find(id);
  if (it == detailIndex_.end()) {
    std::unordered_map<std::string, std::vector<int>> index;
    int n = child->RecordCount();
    // Records are visited in ascending order, so the details of a master keep the order of their
    // pipeline.
    for (int i = 0; i < n; ++i) child->WithRecord(i, [&] { index[KeyOf(child, detailKey)].push_back(i); });
    it = detailIndex_.emplace(id, std::move(index)).first;
  }
  // Gives the function something lasting to refer to when a master has no details.
  static const std::vector<int> none;
  auto r = it->second.find(masterValue);
  return r == it->second.end() ? none : r->second;
}

std::vector<int> Engine::CollectVars(const Body& body, Pipeline* pipe) {
  std::vector<int> out;
  std::function<void(const std::vector<Item>&)> walk = [&](const std::vector<Item>& items) {
    for (const Item& it : items) {
      if (it.kind == ItemKind::Region) walk(it.children);
      if (it.kind != ItemKind::Variable) continue;
      // Items are known by their address, so the template must stay in place during the run. A
      // sub-report comes here once per parent record and finds its earlier slots instead of adding
      // new ones.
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
      // An index and not a pointer, because vars_ may move its elements when it grows.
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

void Engine::ResetVar(VarState& v) {
  // Count starts at 0; the others start null, which is also how Min and Max know to take the first
  // value they meet.
  v.value = v.item->calc == Calc::Count ? Variant(0) : Variant::Null();
  v.sum = 0;
  v.count = 0;
}

// Adds the current record to the body's variables. Look-ahead ones are left out because LookAhead
// has already run through the group; adding here would count its records twice.
void Engine::Accumulate(BodyCtx& b) {
  for (int i : b.vars)
    if (!vars_[i].item->lookAhead) AccumulateOne(vars_[i]);
}

void Engine::AccumulateOne(VarState& v) {
  const Item& it = *v.item;
  // A Calc hook takes over completely: it gets the running value, and what it leaves in ctx.Value
  // is the new one.
  if (const Hook* h = hooks_.Find(it.name, HookEvent::Calc)) {
    HookContext ctx(*this, it.name, it.data.pipeline);
    ctx.Event = HookEvent::Calc;
    ctx.Value = v.value;
    (*h)(ctx);
    v.value = ctx.Value;
    return;
  }
  if (it.calc == Calc::None) return;
  // A variable without a field sees 1 for each record, so Count counts records.
  Variant x = v.field >= 0 ? v.pipe->Value(v.field) : Variant(1);
  // Nulls leave before the count goes up, so the average of 10, null and 20 is 30 / 2 = 15.
  if (x.IsNull()) return;
  ++v.count;
  switch (it.calc) {
    case Calc::Sum:
      v.sum += x.AsDouble();
      v.value = Variant(v.sum);
      break;
    case Calc::Count: v.value = Variant(v.count); break;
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
    case Calc::None: break;
  }
}

// Computes the header's look-ahead variables over positions start to end - 1 before the header
// prints, so a group's total can stand above its records.
void Engine::LookAhead(BodyCtx& b, const Band& header, const std::vector<int>& recs, size_t start, size_t end) {
  std::vector<const Item*> items;
  std::function<void(const std::vector<Item>&)> walk = [&](const std::vector<Item>& v) {
    for (const Item& it : v) {
      if (it.kind == ItemKind::Region) walk(it.children);
      if (it.kind == ItemKind::Variable && it.lookAhead) items.push_back(&it);
    }
  };
  walk(header.items);
  for (const Item* it : items) {
    auto found = varIndex_.find(it);
    if (found == varIndex_.end()) continue;
    VarState& v = vars_[found->second];
    // Starts from nothing for each group, and again when PrintGroup makes a second attempt.
    ResetVar(v);
    BodyCtx* prev = cur_;
    cur_ = &b;
    for (size_t i = start; i < end; ++i) {
      ScopePush sp(*this, b.pipe, recs[i]);
      InScope([&] { AccumulateOne(v); });
    }
    cur_ = prev;
  }
}

void Engine::ResetScope(const BodyCtx& b, report::ResetScope scope, const std::string& group) {
  for (int i : b.vars) {
    VarState& v = vars_[i];
    // The group name matters only for the Group scope; the other scopes reset by kind alone.
    if (v.item->reset == scope && (scope != ResetScope::Group || SameText(v.item->resetGroup, group))) ResetVar(v);
  }
}

// lo and hi are positions in recs, hi excluded. Each group level cuts its range into runs and
// gives them to PrintGroup, which calls back one level deeper; past the last level the details
// print.
void Engine::PrintRecords(BodyCtx& b, const std::vector<int>& recs, size_t lo, size_t hi, size_t level) {
  const Body& body = *b.body;
  if (level == body.groups.size()) {
    for (size_t i = lo; i < hi; ++i) {
      ScopePush sp(*this, b.pipe, recs[i]);
      BodyCtx* prev = cur_;
      cur_ = &b;
      // Accumulates before the detail prints, so a running total includes the record beside it.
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
    // Only neighbours with equal keys join: A, A, B, A makes three groups, so the records must
    // arrive sorted by the group fields.
    size_t end = start + 1;
    while (end < hi && keys[end - lo] == keys[start - lo]) ++end;
    PrintGroup(b, recs, start, end, level);
    start = end;
  }
}

void Engine::Restore(Snapshot& s) {
  doc_.pages.resize(s.pages);
  doc_.pages.back().cmds.resize(s.cmds);
  y_ = s.y;
  colTop_ = s.colTop;
  maxY_ = s.maxY;
  col_ = s.col;
  // Moves the saved values out, so a snapshot can be restored once.
  vars_ = std::move(s.vars);
}

void Engine::PrintGroup(BodyCtx& b, const std::vector<int>& recs, size_t start, size_t end, size_t level) {
  const Group& g = b.body->groups[level];
  bool novaPagina = g.newPage;
  if (!novaPagina && g.newPageWhen) {
    ScopePush sp(*this, b.pipe, recs[start]);
    InScope([&] { novaPagina = Cond(*g.newPageWhen, b); });
  }
  // At the top already, a new page would leave an empty one behind.
  if (novaPagina && !AtTop()) {
    // The old page's footer sees the record it ended with, the new page's header
    // the group's first record.
    ClosePage();
    ScopePush sp(*this, b.pipe, recs[start]);
    OpenPage(false);
  }
  for (int attempt = 0; attempt < 2; ++attempt) {
    // The second attempt never keeps together, so a group longer than a page prints and breaks
    // normally instead of being moved again.
    bool keep = g.keepTogether && attempt == 0 && !AtTop();
    std::optional<Snapshot> snap;
    if (keep) snap = Save();
    size_t pageBefore = doc_.pages.size();
    int colBefore = col_;
    if (g.header) {
      LookAhead(b, *g.header, recs, start, end);
      ScopePush sp(*this, b.pipe, recs[start]);
      PrintBand(*g.header, b, false);
    }
    PrintRecords(b, recs, start, end, level + 1);
    if (g.footer) {
      // The footer reads its fields from the group's last record, as the header does from the
      // first.
      ScopePush sp(*this, b.pipe, recs[end - 1]);
      PrintBand(*g.footer, b, false);
    }
    // Comes after the footer, which still needs the totals.
    ResetScope(b, ResetScope::Group, g.name);
    bool moved = doc_.pages.size() != pageBefore || col_ != colBefore;
    if (!keep || !moved) return;
    // The group did not fit where it began: print it again from the next
    // column or page, where it starts at the top.
    Restore(*snap);
    // Must follow Restore, which sets the position back to where the group began.
    Advance();
  }
}

void Engine::PrintBand(const Band& band, BodyCtx& b, bool fullWidth) {
  BandLayout l;
  InScope([&] { l = EvalBand(band, b); });
  if (!l.visible) return;
  // Puts the flag back on each way out, the early return and exceptions included. Sub-reports call
  // PrintBand again from inside this one and would otherwise leave their own setting behind.
  struct Mode {
    bool& flag;
    bool was;
    ~Mode() { flag = was; }
  } mode{fullWidth_, fullWidth_};
  fullWidth_ = fullWidth;
  if (band.keepTogether) l.splittable = false;
  // A function and not a number, because placing may move on to another column, where ColX()
  // differs.
  auto x = [&] { return fullWidth ? ml_ : ColX() + b.xRel; };

  // Sub-reports cut the band: what is above each prints, then its records.
  std::vector<size_t> subs;
  for (size_t i = 0; i < l.elems.size(); ++i)
    if (l.elems[i].sub) subs.push_back(i);
  if (subs.empty()) {
    Place(l, x);
    return;
  }
  // cut moves down the band, so the sub-reports must be taken from top to bottom, whatever their
  // order in the template.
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
      // With cut at 50, an element designed at 60 lands at 10, and one at 30 lands at 0.
      e.top = std::max(0.0, e.top - cut);  // beside the previous sub-report: below it now
      bottom = std::max(bottom, cut + e.top + e.height);
      part.elems.push_back(std::move(e));
      done[i] = true;
    }
    part.height = bottom - cut;
    Place(part, x);
    if (s.sub->kind == ItemKind::CrossTab) RunCrossTab(*s.sub, b);
    else RunSubReport(*s.sub, b);
    // Skips the height laid out for the sub-report, not what its records took up on paper.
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
  // Blank space under the last sub-report still counts: height 100 with cut at 70 leaves 30 to
  // place, even without elements.
  rest.height = std::max(0.0, l.height - cut);
  if (!rest.elems.empty() || rest.height > kEps) Place(rest, x);
}

void Engine::RunSubReport(const Item& it, BodyCtx& parent) {
  const Body& body = it.sub.at(0);
  BodyCtx sb;
  sb.body = &body;
  sb.pipe = Find(body.pipeline);
  // Offsets add up, so a nested sub-report is placed relative to its parent.
  sb.xRel = parent.xRel + MmToPt(it.x);
  sb.width = MmToPt(it.width);
  sb.vars = CollectVars(body, sb.pipe);
  std::vector<int> recs;
  if (it.masterKey.empty()) {
    int n = sb.pipe->RecordCount();
    for (int i = 0; i < n; ++i) recs.push_back(i);
  } else {
    std::string key;
    // The key is read on the parent's current record. The master and detail fields pair up by
    // position, so both lists must have the same order.
    InScope([&] { key = KeyOf(parent.pipe, it.masterKey); });
    recs = DetailRecords(sb.pipe, it.detailKey, key);
  }
  if (recs.empty() && !it.printEmpty) return;
  for (int i : sb.vars) {
    // Starts the sums afresh for each parent record.
    ResetVar(vars_[i]);
    // An empty block's sums print as zero, not as blank.
    if (recs.empty() && vars_[i].item->calc == Calc::Sum) vars_[i].value = Variant(0);
  }
  if (body.title) PrintBand(*body.title, sb, false);
  if (body.columnHeader) {
    // The header goes to the page of the first record.
    if (y_ + MmToPt(body.columnHeader->height) > limit_ + kEps && !AtTop()) Advance();
    double y = y_;
    EmitFixed(*body.columnHeader, sb, ColX() + sb.xRel, y, true);
    y_ = y;
  }
  // sb lives in this call, so the pointer has to be removed before leaving, also when printing
  // throws.
  activeSubs_.push_back(&sb);
  try {
    if (!recs.empty()) PrintRecords(sb, recs, 0, recs.size(), 0);
  } catch (...) {
    activeSubs_.pop_back();
    throw;
  }
  activeSubs_.pop_back();
  if (body.summary) PrintBand(*body.summary, sb, false);
}

}  // namespace vel::report::detail

namespace vel::report {

Document RenderDocument(const Template& t, const PipelineMap& pipes, const Hooks& hooks, const RenderOptions& opt,
                        TextEngine& text) {
  // Bindings are checked before the engine is built, so no page is laid out if the check throws.
  CheckBindings(t, pipes);
  return detail::Engine(t, pipes, hooks, opt, text).Run();
}

}  // namespace vel::report
