// Evaluating a band and its items for one print: texts, images, barcodes, charts,
// regions and sub-reports, stretched to their content.
#include "platform/report/engine_internal.h"
#include "platform/report/gfx.h"
#include "platform/report/text_engine.h"

namespace vel::report::detail {

// Evaluates the items into l.elems, lets Shift settle their positions, and only then measures the
// band. A hidden band returns before any item is evaluated, with visible false, height 0 and no
// elements.
BandLayout Engine::EvalBand(const Band& band, BodyCtx& b) {
  BandLayout l;
  l.kind = band.kind;
  BodyCtx* prev = cur_;
  cur_ = &b;
  // The guard puts the previous context back on every exit: the early return below as well as an
  // exception from a hook or an item. Without it cur_ could keep pointing at a context whose
  // evaluation is over.
  struct Restore {
    Engine& e;
    BodyCtx* p;
    ~Restore() { e.cur_ = p; }
  } restore{*this, prev};

  bool visible = band.visible;
  if (visible && band.printWhen) visible = Cond(*band.printWhen, b);
  // The hook runs even when printWhen has hidden the band, and what it leaves in Visible is final,
  // so it can show the band as well as hide it.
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
  // The blank space designed under the lowest item is kept when items grow. With designH 100 and
  // items ending at 80, pad is 20; if a text stretches down to 130, the band becomes 150 high. It
  // never gets lower than its design height.
  double pad = std::max(0.0, designH - designBottom);
  l.height = std::max(designH, bottom + pad);
  return l;
}

// Items below a text that stretched move down with it; region frames then
// follow their children.
void Engine::Shift(std::vector<Element>& elems) {
  // Indices are sorted, not the elements themselves: frameOf and frameEnd are positions in elems,
  // and that order is also the drawing order.
  std::vector<size_t> order(elems.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return elems[a].designTop < elems[b].designTop; });
  std::vector<size_t> grown;
  for (size_t i : order) {
    Element& e = elems[i];
    double shift = 0;
    for (size_t g : grown) {
      // Only elements that end above e by design push it, so neighbours side by side do not. The
      // largest push counts, not the sum, because s.top already holds what moved s. A text at 0
      // growing from 20 to 50 moves an item at 30 to 60; an item designed below both also moves by
      // 30, not 60.
      const Element& s = elems[g];
      if (s.designTop + s.designHeight <= e.designTop + kEps)
        shift = std::max(shift, (s.top - s.designTop) + (s.height - s.designHeight));
    }
    e.top = e.designTop + shift;
    if (e.grown || shift > 0) grown.push_back(i);
  }
  // Needs the final tops and heights of the children, so it comes after the shift. What lies below
  // a region was already moved by the children that grew, not by its frame.
  for (Element& f : elems) {
    if (f.frameOf < 0) continue;
    double bottom = f.top + f.designHeight;
    for (int c = f.frameOf; c < f.frameEnd; ++c) bottom = std::max(bottom, elems[c].top + elems[c].height + f.framePad);
    f.height = bottom - f.top;
    // The rectangle carries its own height, so it has to be kept equal to the element's.
    if (auto* r = std::get_if<RectCmd>(&f.cmd)) r->box.h = f.height;
  }
}

// Returns the index of the resolved font in doc_.styles, adding it when new. Comparing after
// resolving lets two missing families with the same substitute share one style. The warning is
// keyed by the requested family, so each is reported once.
uint16_t Engine::Style(const Font& f) {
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

// Gives the text an item prints. `number` is set only when the source is numeric and not null, and
// stays untouched otherwise.
std::string Engine::Text(const Item& it, BodyCtx& b, std::optional<double>* number) {
  switch (it.kind) {
    case ItemKind::Label: return it.text;
    case ItemKind::Text:
    case ItemKind::Memo:
    case ItemKind::RichText:
    case ItemKind::Barcode: {
      if (it.data.IsEmpty()) return it.text;
      Pipeline* p = PipeOf(it.data, b);
      int idx = FieldOf(p, it.data.field);
      if (it.kind == ItemKind::Barcode) {
        std::string code = FormatValue(p->Value(idx), it.format, fs_);
        // For an all-blank code find_last_not_of gives npos, npos + 1 wraps to 0, and the whole
        // string is erased.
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
      // Page items keep {page} and {pages} in their text because the page count is not known while
      // bands are evaluated; EvalItem marks such texts for later resolving. The item's text goes
      // in front, and a format replaces the default pattern: text "No. " without a format gives
      // "No. {page}".
      const char* def = nullptr;
      switch (it.var) {
        case SystemVar::PageNumber: def = "{page}"; break;
        case SystemVar::PageCount: def = "{pages}"; break;
        case SystemVar::PageNofM: def = "Página {page} de {pages}"; break;
        case SystemVar::Date:
        case SystemVar::PrintDate:
          // now_ is set once in the constructor, so every date and time in the document shows the
          // same moment.
          return it.text + FormatDateTime(it.format.empty() ? fs_.ShortDateFormat : it.format, now_, fs_);
        case SystemVar::Time: return it.text + FormatDateTime(it.format.empty() ? fs_.LongTimeFormat : it.format, now_, fs_);
        case SystemVar::DateTime:
        case SystemVar::PrintDateTime:
          return it.text + FormatDateTime(it.format.empty() ? "dd/mm/yyyy hh:nn:ss" : it.format, now_, fs_);
      }
      return it.text + (it.format.empty() ? std::string(def) : it.format);
    }
    case ItemKind::Variable: {
      // Variables are found by the address of the item, so this works only with the template's own
      // Item object; a copy would find no entry and print empty.
      auto found = varIndex_.find(&it);
      if (found == varIndex_.end()) return {};
      const Variant& v = vars_[found->second].value;
      if (number && v.IsNumber()) *number = v.AsDouble();
      return FormatValue(v, it.format, fs_);
    }
    default: return {};
  }
}

// ox and oy are the millimetre offsets of the enclosing regions. Appends nothing for a hidden
// item, and for a region its frame followed by the elements of its children.
void Engine::EvalItem(const Item& it, double ox, double oy, BodyCtx& b, std::vector<Element>& out, bool inRegion) {
  bool visible = it.visible;
  if (visible && it.printWhen) visible = Cond(*it.printWhen, b);
  HookContext ctx(*this, it.name, it.data.pipeline);
  const Hook* before = hooks_.Find(it.name, HookEvent::BeforePrint);
  // A hidden item is still evaluated when it has a BeforePrint hook, since the hook may turn it
  // visible and needs the text to work on.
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
    // Once a hook has changed the text, the number no longer matches it and is dropped, so the
    // print does not carry a value that differs from what is shown.
    if (ctx.Text != was) number.reset();
    if (!ctx.Visible) return;
  }
  if (textual) {
    // Runs after BeforePrint, sees the text that hook left, and is reached only by items that will
    // print.
    if (const Hook* h = hooks_.Find(it.name, HookEvent::GetText)) {
      ctx.Event = HookEvent::GetText;
      std::string was = ctx.Text;
      (*h)(ctx);
      if (ctx.Text != was) number.reset();
    }
  }

  Element e;
  double x = MmToPt(ox + it.x), y = MmToPt(oy + it.y), w = MmToPt(it.width), h = MmToPt(it.height);
  // The vertical place lives in the element alone; commands are built with y = 0 and Emit adds
  // e.top later. Putting y into the command too would count it twice.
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
      // Only system items are marked, so a brace typed into a label or read from a field stays as
      // it is.
      if (it.kind == ItemKind::System && t.text.find('{') != std::string::npos) t.pageVar = PageVar::Resolve;
      if (number) {
        t.number = number;
        t.numberFormat = it.format;
      }
      // f refers into doc_.styles. Calling Style again while it is in use could reallocate that
      // vector and leave the reference dangling.
      const Font& f = doc_.styles[t.style];
      // Texts with page placeholders are left out because their final width is not known yet. The
      // aligned edge stays put: with w 100 and nw 60, a right-aligned text moves x by 40 and a
      // centred one by 20.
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
        // Set even when the text did not grow, since a text of its design height can still meet
        // the foot of the page. Inside a region it stays whole.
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
      // Without an element the image's place counts as blank space, so the band still keeps its
      // design height.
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
        // The key holds all that MakeBarcode is given, so equal codes share one shape. The box is
        // not part of it: size and position belong to each command.
        std::string key = std::to_string(static_cast<int>(it.symbology)) + (it.showText ? "T" : "N") + ctx.Text;
        auto found = barcodes_.find(key);
        if (found == barcodes_.end())
          found =
              barcodes_.emplace(key, std::make_shared<BarcodeShape>(MakeBarcode(it.symbology, ctx.Text, it.showText))).first;
        bc.shape = found->second;
      } catch (const EReportError& err) {
        // The item's name is added so the message tells which barcode failed. Unlike an unreadable
        // image, which only warns, a bad code goes on up as an error.
        throw EReportError((it.name.empty() ? std::string("Relatório") : "Item \"" + it.name + "\"") + ": " + err.Message());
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
    case ItemKind::SubReport:
    case ItemKind::CrossTab: {
      // Only a placeholder, but it takes part in Shift, so a text that stretches above it moves
      // the place where the sub-report or cross table starts.
      e.sub = &it;
      e.cmd = RectCmd{};
      out.push_back(std::move(e));
      return;
    }
    case ItemKind::Region: {
      // The frame is pushed before its children so that it is drawn beneath them. Its index is
      // kept instead of a reference because the children's push_back may reallocate `out`.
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
        // Uses design positions and counts hidden children too, so the padding does not depend on
        // what prints. For a region 50 high whose lowest child ends at 40, framePad is 10; if that
        // child grows to end at 90, Shift makes the frame 100 high.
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

SharedSurface Engine::ImageFromBytes(const std::string& bytes, const Item& it) {
  std::string key = "b" + std::to_string(std::hash<std::string>()(bytes)) + ":" + std::to_string(bytes.size());
  auto found = images_.find(key);
  if (found != images_.end()) return found->second;
  std::string err;
  SharedSurface s = DecodeImage(bytes, &err);
  if (!s) Warn("A imagem do item \"" + it.name + "\" não pôde ser lida (" + err + "); o item ficou em branco.");
  // A failed decode is stored as null too, so the same bytes are neither decoded nor reported
  // again. The "b" and "f" prefixes keep keys of bytes and of file names apart in the shared map.
  images_[key] = s;
  return s;
}

SharedSurface Engine::ImageOf(const Item& it, BodyCtx& b) {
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
  // Any ".." part refuses the path, even one that would stay inside the folder: "logos/a.png" is
  // looked up, "logos/../a.png" is not. Empty and absolute paths are refused as well.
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
    // Binary mode matters: on Windows, text mode would translate line ends and spoil the image
    // data.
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
  // Refused, missing and unreadable files are stored as null, so a band printed for many records
  // warns and touches the disk once.
  images_[key] = s;
  return s;
}

// Labels and the values of each series run in parallel: position i in both belongs to the same
// chart point. The steps below fill gaps with 0 to keep them in step.
std::shared_ptr<const ChartData> Engine::ChartOf(const Item& it, BodyCtx& b) {
  const ChartDef& c = it.chart;
  auto d = std::make_shared<ChartData>();
  d->kind = c.kind;
  d->title = c.title;
  d->valueFormat = c.valueFormat;
  d->showValues = c.showValues;
  d->legend = c.legend;
  d->colorEach = c.colorEach;
  d->valuesOnSlices = c.valuesOnSlices;
  d->palette = c.colors;
  Pipeline* p = c.pipeline.empty() ? b.pipe : Find(c.pipeline);
  if (!p) return d;
  for (size_t s = 0; s < c.series.size(); ++s)
    d->series.push_back({c.series[s].title, c.series[s].color.value_or(d->ListColor(s)), {}});
  std::vector<int> recs;
  if (c.masterKey.empty()) {
    for (int i = 0, n = p->RecordCount(); i < n; ++i) recs.push_back(i);
  } else {
    // The chart shows only the records whose detailKey matches the key read from the enclosing
    // body's pipeline.
    recs = DetailRecords(p, c.detailKey, KeyOf(b.pipe, c.masterKey));
  }
  int label = FieldOf(p, c.labelField);
  std::vector<int> fields;
  // -1 marks a series that reads its own pipeline; the loop over recs skips it and the last loop
  // fills it.
  for (const auto& s : c.series) fields.push_back(s.pipeline.empty() ? FieldOf(p, s.field) : -1);
  const int cor = c.colorField.empty() ? -1 : FieldOf(p, c.colorField);
  for (int r : recs) {
    p->WithRecord(r, [&] {
      d->labels.push_back(p->DisplayText(label));
      if (cor >= 0) {
        // The Variant needs a name of its own because View() may point into it, and it has to
        // outlive the call.
        const Variant v = p->Value(cor);
        d->pointColors.push_back(PointColorOf(v.IsNull() ? std::string_view() : v.View()));
      }
      for (size_t s = 0; s < fields.size(); ++s) {
        if (fields[s] < 0) continue;
        Variant v = p->Value(fields[s]);
        d->series[s].values.push_back(v.IsNull() ? 0.0 : v.AsDouble());
      }
    });
  }
  // A series of its own pipeline: its records' values in order, as many as labels.
  for (size_t s = 0; s < fields.size(); ++s) {
    if (fields[s] >= 0) continue;
    Pipeline* sp = Find(c.series[s].pipeline);
    if (!sp) continue;
    const int f = FieldOf(sp, c.series[s].field);
    // These records are taken from the first on and are not narrowed by masterKey. With 5 labels,
    // a pipeline of 8 records gives its first 5 values, and one of 3 gives 3 values and two zeros
    // from the resize.
    for (int r = 0, n = std::min<int>(sp->RecordCount(), static_cast<int>(d->labels.size())); r < n; ++r)
      sp->WithRecord(r, [&] {
        Variant v = sp->Value(f);
        d->series[s].values.push_back(v.IsNull() ? 0.0 : v.AsDouble());
      });
    d->series[s].values.resize(d->labels.size(), 0.0);
  }
  return d;
}

}  // namespace vel::report::detail
