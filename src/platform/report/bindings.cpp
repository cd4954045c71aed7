// Checks, before anything prints, that every pipeline and field a template
// names is bound: an unknown name is the commonest fault of an edited layout,
// and one message listing them all beats a half-printed report.
#include <string>
#include <vector>

#include "platform/report/engine.h"
#include "platform/report/errors.h"
#include "platform/text/encoding.h"

namespace vel::report {

namespace {

// Walks the template's bodies, bands and items in order, carrying the current body's pipeline, and
// gathers faults in problems_ instead of stopping at the first. A null pipeline pointer means
// either that none applies or that its fault is already recorded, so the code that sees it must
// know which. It keeps references to the template and map, which must outlive it.
class Checker {
 public:
  Checker(const Template& t, const PipelineMap& pipes) : t_(t), pipes_(pipes) {}

  // Returns quietly when nothing was found, else throws one EReportError with the list.
  void Run() {
    Body(t_.body, nullptr);
    if (problems_.empty()) return;
    std::string msg = "O relatório \"" + (t_.name.empty() ? t_.title : t_.name) + "\" não pode ser impresso:";
    size_t shown = 0;
    for (const auto& p : problems_) {
      // The message is capped at 12 lines: with 15 problems it shows 12 and then "... e mais 3
      // problema(s).".
      if (++shown > 12) {
        msg += "\n- ... e mais " + std::to_string(problems_.size() - 12) + " problema(s).";
        break;
      }
      msg += "\n- " + p;
    }
    throw EReportError(msg);
  }

 private:
  static std::string Who(const Item& it) {
    return it.name.empty() ? std::string("um item sem nome") : "o item \"" + it.name + "\"";
  }
  // Keeps the order of discovery and drops exact repeats, such as the same item using a missing
  // field twice.
  void Problem(std::string p) {
    for (const auto& q : problems_)
      if (q == p) return;
    problems_.push_back(std::move(p));
  }

  // Looks the name up in upper case, so the map's keys must be in upper case for a match. A null
  // entry counts as unbound. An EReportError from Check becomes one more line of the list; other
  // exceptions pass through. After a null result the cause is already recorded.
  Pipeline* Pipe(const std::string& name, const std::string& who) {
    auto it = pipes_.find(Utf8Upper(name));
    if (it == pipes_.end() || !it->second) {
      Problem("o pipeline \"" + name + "\", usado por " + who + ", não foi associado ao relatório");
      return nullptr;
    }
    try {
      it->second->Check();
    } catch (const EReportError& e) {
      Problem(e.Message());
      return nullptr;
    }
    return it->second;
  }

  // Silent on a null pipeline, so one missing pipeline does not bring a line for each of its
  // fields.
  void Field(Pipeline* p, const std::string& field, const std::string& who) {
    if (p && p->FieldIndex(field) < 0)
      Problem("o campo \"" + field + "\", usado por " + who + ", não existe no pipeline \"" + p->Name() + "\"");
  }

  // A field reference: its own pipeline or the body's.
  void Ref(const DataRef& r, Pipeline* body, const std::string& who) {
    if (r.IsEmpty()) return;
    Pipeline* p = body;
    // Only a reference that names no pipeline depends on the body; one that names its own works in
    // a report without any.
    if (!r.pipeline.empty()) p = Pipe(r.pipeline, who);
    else if (!body) {
      Problem(who + " usa o campo \"" + r.field + "\" sem dizer o pipeline, e o relatório não tem pipeline");
      return;
    }
    Field(p, r.field, who);
  }

  // Conditions nest through their terms, so an explicit stack visits the whole tree. The data of
  // each node is checked, and nodes without a reference fall out in Ref.
  void Cond(const std::optional<Condition>& c, Pipeline* body, const std::string& who) {
    if (!c) return;
    std::vector<const Condition*> stack{&*c};
    while (!stack.empty()) {
      const Condition* x = stack.back();
      stack.pop_back();
      for (const auto& t : x->terms) stack.push_back(&t);
      Ref(x->data, body, who);
    }
  }

  void Items(const std::vector<Item>& items, Pipeline* body) {
    for (const Item& it : items) {
      std::string who = Who(it);
      Cond(it.printWhen, body, who);
      Ref(it.data, body, who);
      // A region has no data of its own: its children use the same body pipeline.
      if (it.kind == ItemKind::Region) Items(it.children, body);
      if (it.kind == ItemKind::Chart) {
        const ChartDef& c = it.chart;
        Pipeline* p = c.pipeline.empty() ? body : Pipe(c.pipeline, who);
        // Here p may be null for two reasons. When the chart named a pipeline, Pipe has already
        // reported it; only the unnamed case needs its own message.
        if (!p && c.pipeline.empty()) Problem(who + " é um gráfico sem pipeline, e o relatório não tem pipeline");
        Field(p, c.labelField, who);
        if (!c.colorField.empty()) Field(p, c.colorField, who);
        // A series may draw on its own pipeline; otherwise it uses the chart's.
        for (const auto& s : c.series) Field(s.pipeline.empty() ? p : Pipe(s.pipeline, who), s.field, who);
        for (const auto& k : c.detailKey) Field(p, k, who);
        // The two sides of the link live in different places: detailKey fields in the chart's
        // pipeline, masterKey fields in the body's.
        for (const auto& k : c.masterKey) {
          if (!body) Problem(who + " liga o gráfico por \"masterKey\", mas o relatório não tem pipeline");
          Field(body, k, who);
        }
      }
      if (it.kind == ItemKind::CrossTab) {
        const CrossTabDef& c = it.cross;
        Pipeline* p = c.pipeline.empty() ? body : Pipe(c.pipeline, who);
        if (!p && c.pipeline.empty()) Problem(who + " é uma tabela cruzada sem pipeline, e o relatório não tem pipeline");
        Field(p, c.rowField, who);
        for (const auto& f : c.columnFields) Field(p, f, who);
        Field(p, c.valueField, who);
      }
      if (it.kind == ItemKind::SubReport) {
        const struct Body& sub = it.sub.at(0);
        // A sub-report does not fall back to the outer body's pipeline as charts and cross tables
        // do, so an empty name is looked up too.
        Pipeline* p = Pipe(sub.pipeline, who);
        for (const auto& k : it.detailKey) Field(p, k, who);
        for (const auto& k : it.masterKey) {
          if (!body) Problem(who + " liga o sub-relatório por \"masterKey\", mas o relatório não tem pipeline");
          Field(body, k, who);
        }
        // The nested body is entered with the pipeline already found, which spares a second
        // lookup. If there is none, its fields are skipped.
        if (p) Body(sub, p);
      }
    }
  }

  // A band the template leaves out is not a fault.
  void Band(const std::optional<struct Band>& b, Pipeline* body) {
    if (!b) return;
    Cond(b->printWhen, body, "a faixa \"" + b->name + "\"");
    Items(b->items, body);
  }

  // known is null for the report's own body, which then finds its pipeline by name. The word
  // struct in the parameter is needed because this method hides the type of the same name.
  void Body(const struct Body& b, Pipeline* known) {
    Pipeline* p = known;
    if (!p && !b.pipeline.empty()) p = Pipe(b.pipeline, "o relatório");
    // A body that names no pipeline is still checked, since its items may name their own. One
    // whose named pipeline failed is not.
    bool bodyOk = p || b.pipeline.empty();
    if (!bodyOk) return;  // its fields cannot be checked; the missing pipeline is reported
    for (const auto* band : {&b.title, &b.pageHeader, &b.columnHeader, &b.detail, &b.summary, &b.pageFooter}) Band(*band, p);
    for (const auto& g : b.groups) {
      std::string who = "o grupo \"" + g.name + "\"";
      // Grouping needs rows to compare, so a group in a body without a pipeline is a fault in
      // itself; the fields after it then stay silent.
      if (!p) Problem(who + " precisa de um pipeline no relatório");
      for (const auto& f : g.fields) Field(p, f, who);
      Cond(g.newPageWhen, p, who);
      Band(g.header, p);
      Band(g.footer, p);
    }
  }

  const Template& t_;
  const PipelineMap& pipes_;
  std::vector<std::string> problems_;
};

}  // namespace

// The checker lives only for this call, so the references it holds stay valid.
void CheckBindings(const Template& t, const PipelineMap& pipes) { Checker(t, pipes).Run(); }

}  // namespace vel::report
