#include "platform/ui/dbgrid.h"

#include <algorithm>

#include "platform/ui/session.h"
#include "platform/ui/protocol.h"
#include "platform/ui/session_internal.h"

namespace vel {

namespace {
// The row the record being inserted is drawn at (before it is posted it is among no
// records), or -1.
int InsertedRowOf(const TDataSet* ds) { return ds && ds->Active() ? ds->InsertIndex() : -1; }

// The record drawn at a row (0-based), the rows after an inserted one shifted by it;
// -1 for the inserted one itself.
int RecordAtRow(int row, int inserted) {
  if (inserted < 0 || row < inserted) return row;
  return row == inserted ? -1 : row - 1;
}

// The rows the browser is shown: the records held, and one being inserted.
int RowsShownOf(const TDataSet* ds) {
  if (!ds || !ds->Active()) return 0;
  const int inserted = InsertedRowOf(ds);
  return ds->RecordsFetched() + (inserted >= 0 ? 1 : 0);
}

// The row drawn as the current one: the record being inserted, or the cursor's.
int CursorRowOf(const TDataSet* ds) {
  if (!ds || !ds->Active()) return -1;
  const int inserted = InsertedRowOf(ds);
  return inserted >= 0 ? inserted : ds->RecNo() - 1;
}

// Makes the record drawn at a row the current one. Leaving a record being inserted or
// edited posts it (or drops it, nothing typed in it), as any move of the cursor does;
// the row's record is found again by its bookmark, since the post may have moved it.
bool MoveToRow(TDataSet& ds, int row) {
  if (row == CursorRowOf(&ds)) return true;
  const int rec = RecordAtRow(row, InsertedRowOf(&ds));
  if (rec < 0) return false;
  if (ds.State() == dsBrowse) {
    ds.SetRecNo(rec + 1);
    return ds.RecNo() == rec + 1;
  }
  TBookmark b;
  ds.WithRecord(rec, [&] { b = TBookmark{ds.ActiveRecord()->id}; });
  ds.CheckBrowseMode();
  if (!ds.BookmarkValid(b)) return false;
  ds.GotoBookmark(b);
  return true;
}
}  // namespace

TField* TColumn::Field() const {
  TDataSet* ds = grid_->DataSet();
  if (!ds || !ds->Active()) return nullptr;
  return ds->FindField(FieldName);
}

int TColumn::Index() const {
  for (int i = 0; i < grid_->ColumnCount(); ++i)
    if (&grid_->Columns(i) == this) return i;
  return -1;
}

TDBGrid::TDBGrid(TComponent* owner, std::string_view name) : TControl(owner, name) { SetBounds(0, 0, 320, 120); }

TDBGrid::~TDBGrid() = default;

void TDBGrid::SetDataSource(TDataSource* ds) {
  link_.SetDataSource(ds);
  DataChanged(true);
}

TColumn& TDBGrid::AddColumn(std::string fieldName, std::string title, int width) {
  auto c = std::unique_ptr<TColumn>(new TColumn(*this));
  c->FieldName = std::move(fieldName);
  c->Title.Caption = std::move(title);
  c->Width = width;
  TColumn& ref = *c;
  columns_.push_back(std::move(c));
  DataChanged(true);
  return ref;
}

TColumn* TDBGrid::ColumnByField(std::string_view fieldName) const {
  for (TColumn* c : ShownColumns())
    if (SameText(c->FieldName, fieldName)) return c;
  return nullptr;
}

void TDBGrid::ClearColumns() {
  columns_.clear();
  DataChanged(true);
}

void TDBGrid::MoveColumn(int from, int to) {
  auto& list = columns_.empty() ? default_columns_ : columns_;
  int n = static_cast<int>(list.size());
  if (from < 0 || from >= n || to < 0 || to >= n || from == to) return;
  auto c = std::move(list[static_cast<size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(c));
  DataChanged(true);
}

void TDBGrid::DataChanged(bool reload) {
  if (reload) default_columns_.clear();
  ++version_;
  Changed();
}

int TDBGrid::RowsKnown() const {
  TDataSet* ds = DataSet();
  if (!ds || !ds->Active()) return 0;
  int held = RowsShownOf(ds);
  return ds->AllRecordsFetched() ? held : held + std::max(page_size_, 1);
}

void TDBGrid::FetchRestLater() const {
  Session* s = session();
  if (fetch_posted_ || !s || !ClientId()) return;
  fetch_posted_ = true;
  // Looked up again by its id when the job runs: the grid may be gone by then.
  s->Post([s, id = ClientId()] {
    auto* g = dynamic_cast<TDBGrid*>(SessionAccess::FindControl(*s, id));
    if (!g) return;
    g->fetch_posted_ = false;
    TDataSet* ds = g->DataSet();
    if (!ds || !ds->Active()) return;
    constexpr int kStep = 1000;  // rows a step: some tens of milliseconds for a wide list
    if (!ds->AllRecordsFetched()) ds->RecordsFetched(ds->RecordsFetched() + kStep);
    // The browser learns the whole count, also when another event read the rest.
    if (ds->AllRecordsFetched()) g->Changed();
    else g->FetchRestLater();
  });
}

void TDBGrid::DefaultColumns() const {
  if (!default_columns_.empty() || !columns_.empty()) return;
  TDataSet* ds = DataSet();
  if (!ds || !ds->Active()) return;
  for (TField* f : ds->Fields()) {
    if (!f->Visible()) continue;
    auto c = std::unique_ptr<TColumn>(new TColumn(const_cast<TDBGrid&>(*this)));
    c->FieldName = f->FieldName();
    c->Title.Caption = f->DisplayLabel();
    c->Alignment = f->Props.Alignment;
    int chars = f->Props.DisplayWidth > 0 ? f->Props.DisplayWidth : (f->Size > 0 ? std::min(f->Size, 40) : 10);
    c->Width = std::max(40, chars * 7 + 8);
    default_columns_.push_back(std::move(c));
  }
}

std::vector<TColumn*> TDBGrid::ShownColumns() const {
  DefaultColumns();
  std::vector<TColumn*> r;
  for (auto& c : columns_.empty() ? default_columns_ : columns_) r.push_back(c.get());
  return r;
}

void TDBGrid::ClientEvents(TClientEvents& ev) const {
  TControl::ClientEvents(ev);
  if (OnCellClick) ev.push_back("cellclick");
  if (!popup_.empty() || OnCellContextClick) ev.push_back("popup");
  if (OnCellContextClick) ev.push_back("cellctx");
}

void TDBGrid::Render(Props p) const {
  TControl::Render(p);
  const std::vector<TColumn*> shown = ShownColumns();
  // Written straight into the answer (every answer that redraws the grid carries
  // them), with the members in the order a JSON object of them has.
  auto text = [&](std::string& out) {
    out += '[';
    bool first = true;
    for (TColumn* c : shown) {
      if (!first) out += ',';
      first = false;
      out += '{';
      if (c->Alignment != taLeftJustify) {
        out += "\"a\":";
        out += std::to_string(static_cast<int>(c->Alignment));
        out += ',';
      }
      out += "\"f\":";
      AppendJsonString(out, c->FieldName);
      if (Editable() && !EditableField(*c)) out += ",\"ro\":true";
      if (!c->Sortable) out += ",\"s\":false";
      out += ",\"t\":";
      AppendJsonString(out, c->Title.Caption.empty() ? c->FieldName : c->Title.Caption);
      if (c->Title.Alignment != taLeftJustify) {
        out += ",\"ta\":";
        out += std::to_string(static_cast<int>(c->Title.Alignment));
      }
      if (c->Title.Italic) out += ",\"ti\":true";
      if (!c->Visible) out += ",\"vis\":false";
      out += ",\"w\":";
      out += std::to_string(c->Width);
      out += '}';
    }
    out += ']';
  };
  p["cols"].Write(text, [&] {
    std::string out;
    text(out);
    return Json::parse(out);
  });
  TDataSet* ds = DataSet();
  bool active = ds && ds->Active();
  p["total"] = active ? RowsKnown() : 0;
  if (active && !ds->AllRecordsFetched()) FetchRestLater();
  p["cur"] = active ? CursorRowOf(ds) : -1;
  p["v"] = version_;
  if (sel_version_) {
    p["sv"] = sel_version_;
    p["msel"] = shown_sel_;
  }
  p["opt"] = options_;
  p["lm"] = load_mask_;
  p["ps"] = page_size_;
  if (Editable()) {
    p["ed"] = true;
    if (edit_on_keys_) p["ek"] = true;
  }
  if (paging_) p["pg"] = true;
  if (paging_ && !paging_bar_) p["pbar"] = false;
  if (!popup_.empty()) {
    Json pop = Json::array();
    for (const TPopupItem& i : popup_) {
      if (i.Checked) pop.push_back(Json{{"t", i.Caption}, {"ck", true}});
      else pop.push_back(i.Caption);
    }
    p["pop"] = std::move(pop);
  }
  if (popup_version_) p["popv"] = popup_version_;
}

Json TDBGrid::Cell(int row, TColumn& col) {
  TField* f = col.Field();
  TCellAttribs a;
  if (OnDrawColumnCell) OnDrawColumnCell(*this, row, col, a);
  std::string text = a.Text ? *a.Text : (f ? f->DisplayText() : std::string());
  // The editor opens on the field's edit text where it differs from the text shown.
  std::string edit;
  if (Editable() && EditableField(col)) edit = f->Text();
  bool own_edit = Editable() && EditableField(col) && edit != text;
  if (a.Color == clNone && a.FontColor == clNone && !a.Bold && a.ImageUrl.empty() && !own_edit) return text;
  Json j = {{"t", std::move(text)}};
  if (own_edit) j["e"] = std::move(edit);
  if (a.Color != clNone) j["bg"] = ColorToCss(a.Color);
  if (a.FontColor != clNone) j["fg"] = ColorToCss(a.FontColor);
  if (a.Bold) j["b"] = true;
  if (!a.ImageUrl.empty()) j["img"] = a.ImageUrl;
  if (a.Picture && !a.ImageUrl.empty()) j["pic"] = true;
  return j;
}

Json TDBGrid::Rows(int start, int count) {
  Json rows = Json::array();
  TDataSet* ds = DataSet();
  if (!ds || !ds->Active() || start < 0 || count <= 0) return rows;
  count = std::min(count, 1000);
  // A record being inserted is drawn in its place, its buffer as it is being typed,
  // and the records after it a row further down.
  const int inserted = InsertedRowOf(ds);
  ds->RecordsFetched(start + count);
  const int end = std::min(RowsShownOf(ds), start + count);
  std::vector<TColumn*> cols = ShownColumns();
  const int edited = ds->State() == dsEdit ? ds->RecNo() - 1 : -1;
  for (int i = start; i < end; ++i) {
    Json r = Json::array();
    auto emit = [&] {
      for (TColumn* c : cols) r.push_back(Cell(i, *c));
    };
    const int rec = RecordAtRow(i, inserted);
    if (rec < 0 || rec == edited) emit();  // the edit buffer, not the stored record
    else ds->WithRecord(rec, emit);
    rows.push_back(std::move(r));
  }
  return rows;
}

TColumn* TDBGrid::ShownColumn(const Json& args) const {
  std::vector<TColumn*> cols = ShownColumns();
  int64_t i = ArgInt(args, "col", -1);
  if (i < 0 || i >= static_cast<int64_t>(cols.size())) return nullptr;
  return cols[static_cast<size_t>(i)];
}

TField* TDBGrid::EditableField(const TColumn& col) const {
  if (col.ReadOnly) return nullptr;
  TDataSet* ds = DataSet();
  TField* f = ds && ds->Active() ? ds->FindField(col.FieldName) : nullptr;
  if (!f || f->ReadOnly() || f->FieldKind() != fkData) return nullptr;
  return f;
}

bool TDBGrid::HandleEvent(const std::string& event, const Json& args) {
  TDataSet* ds = DataSet();
  // The rows held: those the browser was shown (a dataset may still be reading the
  // rest), with a record being inserted.
  int total = RowsShownOf(ds);
  if (event == "rows") {
    int64_t start = ArgInt(args, "start", -1), count = ArgInt(args, "count", 0);
    if (start < 0 || count <= 0 || count > 1000) return false;
    Json rows = Rows(static_cast<int>(start), static_cast<int>(count));
    total = RowsKnown();
    if (Session* s = session())
      SessionAccess::AddOp(*s, {{"op", "rows"},
                                {"id", ClientId()},
                                {"v", ArgInt(args, "v", 0)},
                                {"start", start},
                                {"total", total},
                                {"rows", std::move(rows)}});
    return true;
  }
  if (event == "edit") {
    // A cell's text typed in its editor: the row becomes current (leaving a row in
    // edit posts it), the record goes to edit and the field takes the text as if
    // typed in a data-aware edit; a refused text raises, and the editor's text is lost
    // only when the field kept none of it.
    if (!Editable()) return false;
    int64_t row = ArgInt(args, "row", -1);
    TColumn* c = ShownColumn(args);
    auto t = args.find("text");
    if (row < 0 || row >= total || !c || t == args.end() || !t->is_string() ||
        t->get_ref<const std::string&>().size() > 65536)
      return false;
    TField* f = EditableField(*c);
    if (!f) return false;
    if (!MoveToRow(*ds, static_cast<int>(row))) return false;
    if (f->Text() != t->get_ref<const std::string&>()) {
      if (ds->State() == dsBrowse) ds->Edit();
      f->SetText(t->get_ref<const std::string&>());
    }
    return true;
  }
  if (event == "cancel") {
    if (!Editable()) return false;
    if (ds->State() == dsEdit || ds->State() == dsInsert) ds->Cancel();
    return true;
  }
  if (event == "refresh") {
    if (!paging_) return false;
    Refresh();
    return true;
  }
  if (event == "popup") {
    int64_t i = ArgInt(args, "i", -1);
    if (i < 0 || i >= static_cast<int64_t>(popup_.size())) return false;
    if (TNotifyEvent fn = popup_[static_cast<size_t>(i)].OnClick) fn(*this);
    return true;
  }
  if (event == "cellctx") {
    int64_t row = ArgInt(args, "row", -1);
    TColumn* c = ShownColumn(args);
    if (!OnCellContextClick || row < 0 || row >= total || !c) return false;
    OnCellContextClick(static_cast<int>(row), *c);
    return true;
  }
  if (event == "select" || event == "cellclick") {
    int64_t row = ArgInt(args, "row", -1);
    if (row < 0 || row >= total) return false;
    const bool moveu = row != CursorRowOf(ds);
    if (moveu) MoveToRow(*ds, static_cast<int>(row));
    if (event == "cellclick" && OnCellClick)
      if (TColumn* c = ShownColumn(args)) OnCellClick(*c);
    // The browser tells a click that chose another row by its "select" first: the
    // grid's click runs once.
    if (OnClick && (event == "select" || moveu)) OnClick(*this);
    return true;
  }
  if (event == "mselect") {
    if (!(options_ & dgMultiSelect)) return false;
    auto it = args.find("rows");
    if (it == args.end() || !it->is_array() || it->size() > static_cast<size_t>(total)) return false;
    std::vector<TBookmark> sel;
    const int inserted = InsertedRowOf(ds);
    for (auto& v : *it) {
      if (!v.is_number_integer()) return false;
      int64_t r = v.get<int64_t>();
      if (r < 0 || r >= total) return false;
      const int rec = RecordAtRow(static_cast<int>(r), inserted);
      if (rec < 0) continue;  // not a record yet
      ds->WithRecord(rec, [&] { sel.push_back(TBookmark{ds->ActiveRecord()->id}); });
    }
    selected_ = std::move(sel);
    shown_sel_.clear();
    if (OnSelectionChange) OnSelectionChange(*this);
    return true;
  }
  if (event == "title") {
    TColumn* c = ShownColumn(args);
    if (!c || !(options_ & dgTitleClick) || !c->Sortable) return false;
    if (OnTitleClick) OnTitleClick(*c);
    return true;
  }
  if (event == "colmove") {
    TColumn* c = ShownColumn(args);
    int64_t to = ArgInt(args, "to", -1);
    if (!c || !(options_ & dgColumnMove) || to < 0 || to >= static_cast<int64_t>(ShownColumns().size())) return false;
    int from = static_cast<int>(ArgInt(args, "col"));
    MoveColumn(from, static_cast<int>(to));
    if (OnColumnMove) OnColumnMove(*c, from, static_cast<int>(to));
    return true;
  }
  if (event == "colresize") {
    TColumn* c = ShownColumn(args);
    int64_t w = ArgInt(args, "w", -1);
    if (!c || !(options_ & dgColumnResize) || w < 0) return false;
    c->Width = static_cast<int>(std::clamp<int64_t>(w, 10, 4000));
    if (OnColumnResize) OnColumnResize(*c, c->Width);
    return true;
  }
  if (event == "colhide") {
    TColumn* c = ShownColumn(args);
    if (!c || !(options_ & dgColumnHide)) return false;
    bool hidden = ArgBool(args, "v", c->Visible);
    c->Visible = !hidden;
    Changed();
    if (OnColumnHide) OnColumnHide(*c, hidden);
    return true;
  }
  return TControl::HandleEvent(event, args);
}

void TDBGrid::SelectRowsAt(const std::vector<int>& Rows) {
  TDataSet* ds = DataSet();
  if (!ds || !ds->Active()) return;
  const int total = ds->RecordCount();
  for (int r : Rows) {
    if (r < 0 || r >= total) continue;
    TBookmark b;
    ds->WithRecord(r, [&] { b = TBookmark{ds->ActiveRecord()->id}; });
    bool ja = false;
    for (const TBookmark& s : selected_) ja = ja || s.id == b.id;
    if (ja) continue;
    selected_.push_back(b);
    shown_sel_.push_back(r);
  }
  ++sel_version_;
  Changed();
  if (OnSelectionChange) OnSelectionChange(*this);
}

}  // namespace vel
