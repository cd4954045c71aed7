/*
 * Plays the browser's part for a session inside the same process. Messages from the session arrive
 * through the callback given to Attach and are applied, op by op, to a tree of nodes keyed by id;
 * the reading methods answer from that tree. Acting methods go the other way: a dotted path is
 * resolved to a node, an event message with the next sequence number is delivered, and the changes
 * are applied before control returns. Replies queued in answers_ are clicked on message boxes
 * after deliveries, runs, posted jobs and uploads. Grid rows are kept apart from the nodes and
 * fetched a page at a time when a cell is read.
 */
#include "platform/ui/testclient.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include "platform/ui/application.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/url.h"
#include "platform/ui/protocol.h"

namespace vel {

// Gives an empty string when the node has no name or the name is not a string, so callers can
// compare without checking first.
std::string TestClient::Node::Name() const {
  auto it = props.find("n");
  return it != props.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The callback holds this client's address, so the client must stay where it is while the session
// can still send.
TestClient::TestClient(TApplication& app, Session::UrlParamMap params)
    : session_(std::make_unique<Session>(app, RandomHex(16), std::move(params))) {
  session_->Attach([this](std::string text) { OnMessage(text); });
  AutoAnswer();
}

// The session ends while the destructor body runs, before any member is destroyed, so a last
// message sent on the way out still finds the members OnMessage writes to.
TestClient::~TestClient() { session_->End({}); }

// Execute can return with fn unfinished, because a handler waiting in a modal form is parked.
// AutoAnswer then clicks through the message boxes it waits on, as far as queued answers allow.
void TestClient::Run(const std::function<void()>& fn) {
  session_->Execute(fn);
  AutoAnswer();
}

size_t TestClient::RunPosted() {
  // Counted before AutoAnswer, so the result covers the jobs this call ran and not the events
  // caused by answering boxes.
  size_t n = session_->RunPosted();
  AutoAnswer();
  return n;
}

// --- receiving ---

void TestClient::OnMessage(const std::string& text) {
  const auto t0 = std::chrono::steady_clock::now();
  // Adds the time spent here to reading_ms_ from its destructor, so the early returns below and a
  // parse error are counted too. Deliver subtracts the sum from its own measurement.
  struct Reading {
    double& ms;
    std::chrono::steady_clock::time_point t0;
    ~Reading() { ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count(); }
  } reading{reading_ms_, t0};
  // The raw text is recorded before parsing, so a message that fails to parse is still in the
  // list.
  received_.push_back(text);
  Json msg = Json::parse(text);
  std::string t = msg.value("t", "");
  if (t == "end") {
    ended_ = true;
    end_message_ = msg.value("msg", "");
    return;
  }
  if (t != "u") return;
  // A reset empties the tree before this message's ops are applied, since those ops rebuild the
  // screen from nothing. Logs such as toasts, messages and downloads survive it.
  if (msg.value("reset", false)) {
    nodes_.clear();
    grids_.clear();
  }
  if (msg.contains("refused")) refused_ = msg["refused"].get<std::string>();
  // When the message has no ops, the non-const index inserts a null, which iterates as an empty
  // list.
  for (const Json& op : msg["ops"]) Apply(op);
}

// Removes a node with its whole subtree; an unknown id does nothing. The children and parent are
// copied first because erasing the node destroys them. By the time the recursion reaches a child
// its parent is already gone, so no child list changes under the loop.
void TestClient::Remove(uint32_t id) {
  auto it = nodes_.find(id);
  if (it == nodes_.end()) return;
  std::vector<uint32_t> kids = it->second.children;
  uint32_t parent = it->second.parent;
  nodes_.erase(it);
  grids_.erase(id);
  if (auto p = nodes_.find(parent); p != nodes_.end()) std::erase(p->second.children, id);
  for (uint32_t k : kids) Remove(k);
}

void TestClient::Apply(const Json& op) {
  std::string kind = op.value("op", "");
  // A control drawn anew arrives as "new" with an id already present, so the old subtree is
  // dropped first and its children must follow as ops of their own. The node is appended to its
  // parent's children, which makes arrival order the child order.
  if (kind == "new") {
    uint32_t id = op["id"].get<uint32_t>();
    Remove(id);
    Node n;
    n.id = id;
    n.parent = op["p"].get<uint32_t>();
    n.type = op["t"].get<std::string>();
    n.props = op["props"];
    // The link is made only if the parent is already known and is not added later, so a parent's
    // op has to come before those of its children.
    if (auto p = nodes_.find(n.parent); p != nodes_.end()) p->second.children.push_back(id);
    // Keeps the text of each message box as it is drawn, so it can still be read after the box has
    // closed. This relies on the box node preceding its label; a later "set" of the caption adds
    // nothing.
    if (n.Name() == "lblMensagem") {
      if (auto p = nodes_.find(n.parent); p != nodes_.end() && p->second.Name() == "MessageDlg")
        messages_.push_back(n.props.value("cap", ""));
    }
    nodes_[id] = std::move(n);
  } else if (kind == "set") {
    // The properties are replaced, not merged, so the op must carry the full set: a property left
    // out, even the name, is gone afterwards.
    auto it = nodes_.find(op["id"].get<uint32_t>());
    if (it != nodes_.end()) it->second.props = op["props"];
  } else if (kind == "del") {
    Remove(op["id"].get<uint32_t>());
  } else if (kind == "rows") {
    auto& cache = grids_[op["id"].get<uint32_t>()];
    auto node = nodes_.find(op["id"].get<uint32_t>());
    uint32_t v = op["v"].get<uint32_t>();
    if (node == nodes_.end() || node->second.props.value("v", 0u) != v) return;  // stale answer
    // Pages of one data version accumulate, while the first page of a new version empties the
    // cache so that old and new rows are not mixed.
    if (cache.version != v) {
      cache.version = v;
      cache.rows.clear();
    }
    // Rows are keyed by their position in the whole grid: with start 100, the third row received
    // is stored under 102.
    int start = op["start"].get<int>();
    for (size_t i = 0; i < op["rows"].size(); ++i) cache.rows[start + static_cast<int>(i)] = op["rows"][i];
  } else if (kind == "toast") {
    toasts_.push_back({op.value("text", ""), op.value("kind", "")});
  } else if (kind == "alert") {
    alerts_.push_back(
        {op.value("title", ""), op.value("text", ""), op.value("kind", ""), op.value("ms", 0), op.value("width", 0)});
  } else if (kind == "js") {
    scripts_.push_back(op.value("code", ""));
  } else if (kind == "download") {
    downloads_.push_back({op.value("name", ""), op.value("url", "")});
  } else if (kind == "focus") {
    focused_ = op["id"].get<uint32_t>();
  } else if (kind == "mask") {
    // A null text means the mask was taken down; any string, even an empty one, means it is
    // showing.
    if (op["text"].is_null()) mask_.reset();
    else mask_ = op["text"].get<std::string>();
  }
}

// --- sending ---

TestClient::Reply TestClient::Deliver(const std::string& text) {
  // Cleared so that a refusal or reading time left by an earlier delivery is not counted against
  // this one.
  refused_.clear();
  reading_ms_ = 0;
  const auto t0 = std::chrono::steady_clock::now();
  session_->Deliver(text);
  // OnMessage runs inside the session's Deliver, so its time is taken out: 12 ms in total with 3
  // ms of reading leaves 9 ms for the server.
  server_ms_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() - reading_ms_;
  Reply r;
  // The refusal is copied into the reply before AutoAnswer, because answering a box calls Deliver
  // again and clears refused_.
  if (!refused_.empty()) {
    r.refused = true;
    r.message = refused_;
  }
  AutoAnswer();
  return r;
}

// Hands the data to ReceiveUpload directly rather than as an event message, so it uses no sequence
// number and leaves server_ms_ unchanged. Boxes opened by the upload are answered before
// returning.
UploadAnswer TestClient::Upload(std::string_view path, std::string_view fileName, std::string_view data) {
  const Node& n = Get(path);
  mask_.reset();
  UploadAnswer a = ReceiveUpload(*session_, n.id, fileName, data);
  AutoAnswer();
  return a;
}

// Sends the text exactly as given, with no path lookup and no sequence number added, which allows
// malformed or out-of-order messages to be tried.
TestClient::Reply TestClient::PostRaw(std::string_view message) { return Deliver(std::string(message)); }

// An unknown path yields a refused reply without sending anything or using up a sequence number.
// Visibility and enablement are not checked here, so an event for a hidden or disabled control
// still reaches the session, which decides.
TestClient::Reply TestClient::TryPost(std::string_view path, std::string_view event, Json args) {
  const Node* n = Find(path);
  if (!n) return {true, "Componente não encontrado: " + std::string(path)};
  Json msg = {{"t", "ev"}, {"seq", ++seq_}, {"c", n->id}, {"e", event}, {"a", std::move(args)}};
  // The browser hides the mask when the answer comes.
  mask_.reset();
  return Deliver(msg.dump());
}

void TestClient::Post(std::string_view path, std::string_view event, Json args) {
  // Called for its exception: a missing component is reported as not found on the screen instead
  // of as a refused event.
  Get(path);
  Reply r = TryPost(path, event, std::move(args));
  if (r.refused) throw TestClientError(std::string(event) + " em '" + std::string(path) + "' recusado: " + r.message);
}

void TestClient::AutoAnswer() {
  // Answer goes through Deliver, which calls this method again. The flag makes that inner call
  // return at once, leaving further boxes to the loop below.
  if (answering_) return;
  answering_ = true;
  // One queued answer is used per open box, in order. Answers left over when no box is on top stay
  // queued for later events, and a box met with an empty queue stays open.
  while (!answers_.empty() && HasMessage()) {
    int mr = answers_.front();
    answers_.pop_front();
    Answer(mr);
  }
  answering_ = false;
}

// --- finding ---

const TestClient::Node* TestClient::FormOf(const Node& n) const {
  const Node* c = &n;
  while (c->parent) {
    auto it = nodes_.find(c->parent);
    if (it == nodes_.end()) return nullptr;
    c = &it->second;
  }
  return c->type == "form" ? c : nullptr;
}

// Visible forms with the frontmost first, so front() is the one on top. A form without "vis"
// counts as visible and one without "z" as 0. The pointers refer to entries of nodes_ and last
// only as long as those.
std::vector<const TestClient::Node*> TestClient::FormsByZ() const {
  std::vector<const Node*> forms;
  for (auto& [id, n] : nodes_)
    if (n.parent == 0 && n.type == "form" && n.props.value("vis", true)) forms.push_back(&n);
  std::sort(forms.begin(), forms.end(),
            [](const Node* a, const Node* b) { return a->props.value("z", 0u) > b->props.value("z", 0u); });
  return forms;
}

std::string TestClient::TopForm() const {
  auto forms = FormsByZ();
  return forms.empty() ? std::string() : forms.front()->Name();
}

bool TestClient::IsShown(std::string_view formName) const {
  for (const Node* f : FormsByZ())
    if (SameText(f->Name(), formName)) return true;
  return false;
}

// Looks for the node a dotted path names, form by form from the front, so a name used on several
// forms resolves to the topmost. visibleOnly concerns forms alone: a hidden control on a visible
// form is still found.
const TestClient::Node* TestClient::FindIn(std::string_view path, bool visibleOnly) const {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    size_t dot = path.find('.', start);
    parts.push_back(path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  auto matches = [&](const Node& n) {
    if (!SameText(n.Name(), parts.back())) return false;
    // The other parts must name containers of n, in order, innermost last.
    size_t k = parts.size() - 1;
    // Climbs from n and ticks off the path's names from right to left; containers in between may
    // be left out. For "frmA.edtB" with edtB in a panel on frmA, k starts at 1, the panel does not
    // match, frmA does, and k reaches 0.
    const Node* c = &n;
    while (k > 0 && c->parent) {
      auto it = nodes_.find(c->parent);
      if (it == nodes_.end()) break;
      c = &it->second;
      if (SameText(c->Name(), parts[k - 1])) --k;
    }
    return k == 0;
  };
  std::vector<const Node*> forms = FormsByZ();
  // The remaining root nodes go after the visible forms, so they are searched last.
  if (!visibleOnly)
    for (auto& [id, n] : nodes_)
      if (n.parent == 0 && std::find(forms.begin(), forms.end(), &n) == forms.end()) forms.push_back(&n);
  for (const Node* f : forms) {
    if (matches(*f)) return f;
    std::vector<const Node*> stack{f};
    while (!stack.empty()) {
      const Node* c = stack.back();
      stack.pop_back();
      // Children are tested as they are pushed, last to first. Among siblings that match, the last
      // is returned, and a direct child wins over a deeper node below the same parent.
      for (auto it = c->children.rbegin(); it != c->children.rend(); ++it) {
        auto n = nodes_.find(*it);
        if (n == nodes_.end()) continue;
        if (matches(n->second)) return &n->second;
        stack.push_back(&n->second);
      }
    }
  }
  return nullptr;
}

// The first pass keeps to visible forms, so a hidden form cannot shadow a control on screen; the
// second lets a test inspect forms that are not showing.
const TestClient::Node* TestClient::Find(std::string_view path) const {
  if (const Node* n = FindIn(path, true)) return n;
  return FindIn(path, false);
}

const TestClient::Node& TestClient::Get(std::string_view path) const {
  const Node* n = Find(path);
  if (!n) throw TestClientError("Componente não encontrado na tela: " + std::string(path));
  return *n;
}

namespace {
// Turns "2024-03-05" into "05/03/2024". Only the length is checked, and text of another length,
// such as an empty date, passes through unchanged.
std::string IsoToBr(const std::string& iso) {
  if (iso.size() != 10) return iso;
  return iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(0, 4);
}
// The reverse: "05/03/2024" becomes "2024-03-05". Text of another shape is returned as it is, so a
// test can send an invalid date to the session.
std::string BrToIso(std::string_view br) {
  if (br.size() != 10 || br[2] != '/' || br[5] != '/') return std::string(br);
  return std::string(br.substr(6, 4)) + "-" + std::string(br.substr(3, 2)) + "-" + std::string(br.substr(0, 2));
}
}  // namespace

std::string TestClient::Text(std::string_view path) const {
  const Node& n = Get(path);
  const Json& p = n.props;
  // Dates and radio groups come before the general "v" case because their "v" is not the text
  // shown: one holds an ISO date, the other an index into the items, where -1 or an index out of
  // range reads as empty.
  if (n.type == "date" || n.type == "calendar") return IsoToBr(p.value("v", ""));
  if (n.type == "radio") {
    int i = p.value("v", -1);
    return i >= 0 && i < static_cast<int>(p["items"].size()) ? p["items"][static_cast<size_t>(i)].get<std::string>()
                                                             : std::string();
  }
  if (n.type == "check") return p.value("cap", "");
  // The string test matters because "v" has other meanings elsewhere: in a grid it is the version
  // number of the data, and such a node falls through to its caption.
  if (p.contains("v") && p["v"].is_string()) return p["v"].get<std::string>();
  if (n.type == "html") return p.value("html", "");
  if (n.type == "image" || n.type == "url") return p.value("src", "");
  return p.value("cap", "");
}

bool TestClient::Checked(std::string_view path) const { return Get(path).props.value("v", false); }

// One disabled ancestor is enough to disable the control. The walk ends when a parent is not in
// the tree, as with a form, whose parent is 0; a missing "en" counts as enabled.
bool TestClient::Enabled(std::string_view path) const {
  for (const Node* c = &Get(path); c;) {
    if (!c->props.value("en", true)) return false;
    auto it = nodes_.find(c->parent);
    c = it == nodes_.end() ? nullptr : &it->second;
  }
  return true;
}

// Checks the control and its ancestors the same way, so a control with its own "vis" set still
// reads as hidden inside a hidden panel or form.
bool TestClient::Visible(std::string_view path) const {
  for (const Node* c = &Get(path); c;) {
    if (!c->props.value("vis", true)) return false;
    auto it = nodes_.find(c->parent);
    c = it == nodes_.end() ? nullptr : &it->second;
  }
  return true;
}

bool TestClient::ReadOnly(std::string_view path) const { return Get(path).props.value("ro", false); }

std::vector<std::string> TestClient::Items(std::string_view path) const {
  const Json& p = Get(path).props;
  std::vector<std::string> r;
  if (p.contains("items"))
    for (auto& i : p["items"]) r.push_back(i.get<std::string>());
  return r;
}

// --- acting ---

void TestClient::Click(std::string_view path) { Post(path, "click", Json::object()); }
void TestClient::DblClick(std::string_view path) { Post(path, "dblclick", Json::object()); }

void TestClient::Type(std::string_view path, std::string_view text) {
  const Node& n = Get(path);
  // Dates travel in ISO form, and lookups and radio groups are set by the position of an item, so
  // those types cannot take the typed text as it stands.
  if (n.type == "date") Post(path, "change", {{"v", BrToIso(text)}});
  else if (n.type == "lookup" || n.type == "radio") Choose(path, text);
  else Post(path, "change", {{"v", std::string(text)}});
}

void TestClient::Check(std::string_view path, bool checked) { Post(path, "change", {{"v", checked}}); }

// Finds the item by exact text, the first one if repeated: "C" in A, B, C sends index 2. An empty
// item that the list lacks sends -1 to lookups and radio groups, meaning no selection; other text
// that is missing throws.
void TestClient::Choose(std::string_view path, std::string_view item) {
  const Node& n = Get(path);
  std::vector<std::string> items = Items(path);
  auto it = std::find(items.begin(), items.end(), item);
  int i = it == items.end() ? -1 : static_cast<int>(it - items.begin());
  if (i < 0 && !item.empty())
    throw TestClientError("Item não encontrado em '" + std::string(path) + "': " + std::string(item));
  // A lookup whose properties carry "qn" gets that number back as "n", so the index is sent
  // together with the item list it was taken from.
  if (n.type == "lookup" && n.props.contains("qn")) Post(path, "change", {{"i", i}, {"n", n.props["qn"]}});
  else if (n.type == "lookup") Post(path, "change", {{"i", i}});
  else if (n.type == "radio") Post(path, "change", {{"v", i}});
  else Post(path, "change", {{"v", std::string(item)}});
}

void TestClient::Query(std::string_view path, std::string_view text) {
  // Each query takes a new number, so that successive queries can be told apart.
  Post(path, "query", {{"q", std::string(text)}, {"n", ++queries_}});
}

void TestClient::Key(std::string_view path, int key, TShiftState shift) {
  Post(path, "keydown", {{"k", key}, {"s", shift}});
}

void TestClient::CloseForm(std::string_view formName) { Post(formName, "close", Json::object()); }

void TestClient::ChooseTab(std::string_view pageControl, int index) { Post(pageControl, "tab", {{"i", index}}); }

void TestClient::ClickNode(std::string_view tree, std::string_view text) {
  // Searches depth first, a node before its children, and returns the first whose text is equal.
  // It is a std::function because the lambda calls itself.
  std::function<const Json*(const Json&)> find = [&](const Json& nodes) -> const Json* {
    for (auto& n : nodes) {
      if (n.value("t", "") == text) return &n;
      if (n.contains("c"))
        if (const Json* f = find(n["c"])) return f;
    }
    return nullptr;
  };
  const Json* node = find(Get(tree).props["nodes"]);
  if (!node) throw TestClientError("Item não encontrado em '" + std::string(tree) + "': " + std::string(text));
  // The event carries the node's id, not its text, which may occur more than once in the tree.
  Post(tree, "node", {{"n", (*node)["id"]}});
}

// --- grids ---

int TestClient::RowCount(std::string_view grid) const { return Get(grid).props.value("total", 0); }
int TestClient::CurrentRow(std::string_view grid) const { return Get(grid).props.value("cur", -1); }

std::vector<std::string> TestClient::Columns(std::string_view grid) const {
  std::vector<std::string> r;
  for (auto& c : Get(grid).props["cols"]) r.push_back(c.value("f", ""));
  return r;
}

// Returns a row from the cache, asking the session for its page if it is not there. The reference
// points into the cache and is valid until the grid's version changes or the grid is removed.
Json& TestClient::RowsOf(const Node& grid, int row) {
  uint32_t v = grid.props.value("v", 0u);
  GridCache& cache = grids_[grid.id];
  // The grid's properties can announce a new version before any rows of it arrive; emptying the
  // cache here keeps rows of the old version from being returned.
  if (cache.version != v) {
    cache.version = v;
    cache.rows.clear();
  }
  if (!cache.rows.count(row)) {
    if (row < 0 || row >= grid.props.value("total", 0)) throw TestClientError("Linha fora da grade: " + std::to_string(row));
    int ps = grid.props.value("ps", 100);
    // Rounds down to the start of the page: row 257 with pages of 100 gives 200, so rows 200 to
    // 299 are requested and their neighbours need no further event.
    int start = row - row % ps;
    Reply r = Deliver(Json({{"t", "ev"},
                            {"seq", ++seq_},
                            {"c", grid.id},
                            {"e", "rows"},
                            {"a", {{"start", start}, {"count", ps}, {"v", v}}}})
                          .dump());
    if (r.refused) throw TestClientError("Linhas da grade recusadas: " + r.message);
  }
  // The delivery went through Apply, which changes grids_, so the entry is looked up anew. The row
  // can still be absent, for instance if its answer was dropped as stale, and that is reported as
  // an error.
  GridCache& again = grids_[grid.id];
  auto it = again.rows.find(row);
  if (it == again.rows.end()) throw TestClientError("Linha não recebida: " + std::to_string(row));
  return it->second;
}

Json TestClient::CellRaw(std::string_view grid, int row, int col) {
  const Node& g = Get(grid);
  Json& r = RowsOf(g, row);
  if (col < 0 || col >= static_cast<int>(r.size())) throw TestClientError("Coluna fora da grade: " + std::to_string(col));
  return r[static_cast<size_t>(col)];
}

// A cell is either a plain string or an object with its text in "t"; any other JSON type makes
// value() throw.
std::string TestClient::Cell(std::string_view grid, int row, int col) {
  Json c = CellRaw(grid, row, col);
  return c.is_string() ? c.get<std::string>() : c.value("t", "");
}

std::string TestClient::Cell(std::string_view grid, int row, std::string_view field) {
  std::vector<std::string> cols = Columns(grid);
  for (size_t i = 0; i < cols.size(); ++i)
    if (SameText(cols[i], field)) return Cell(grid, row, static_cast<int>(i));
  throw TestClientError("Coluna não encontrada em '" + std::string(grid) + "': " + std::string(field));
}

// The first cell may fetch the row's page; the others are then normally read from the cache.
std::vector<std::string> TestClient::Row(std::string_view grid, int row) {
  std::vector<std::string> r;
  for (int i = 0; i < static_cast<int>(Columns(grid).size()); ++i) r.push_back(Cell(grid, row, i));
  return r;
}

void TestClient::SelectRow(std::string_view grid, int row) { Post(grid, "select", {{"row", row}}); }

void TestClient::SelectRows(std::string_view grid, const std::vector<int>& rows) { Post(grid, "mselect", {{"rows", rows}}); }

// Columns are addressed by field name here but by position in the event; the first match is used
// and an unknown field throws.
void TestClient::TitleClick(std::string_view grid, std::string_view field) {
  std::vector<std::string> cols = Columns(grid);
  for (size_t i = 0; i < cols.size(); ++i)
    if (SameText(cols[i], field)) return Post(grid, "title", {{"col", i}});
  throw TestClientError("Coluna não encontrada em '" + std::string(grid) + "': " + std::string(field));
}

void TestClient::CellClick(std::string_view grid, int row, int col) {
  Post(grid, "cellclick", {{"row", row}, {"col", col}});
}

void TestClient::ContextClick(std::string_view grid, int row, int col) {
  Post(grid, "cellctx", {{"row", row}, {"col", col}});
}

// An entry is either a bare caption, read as unchecked, or an object with its caption and check
// mark. A grid without a menu gives an empty list.
std::vector<TestClient::PopupEntry> TestClient::PopupItems(std::string_view grid) const {
  std::vector<PopupEntry> r;
  auto it = Get(grid).props.find("pop");
  if (it == Get(grid).props.end() || !it->is_array()) return r;
  for (const Json& e : *it) {
    if (e.is_string()) r.push_back({e.get<std::string>(), false});
    else r.push_back({e.value("t", ""), e.value("ck", false)});
  }
  return r;
}

// The caption must match exactly. The event carries the entry's position in the menu, so with
// repeated captions the first is chosen.
void TestClient::ChoosePopup(std::string_view grid, std::string_view caption) {
  std::vector<PopupEntry> itens = PopupItems(grid);
  for (size_t i = 0; i < itens.size(); ++i)
    if (itens[i].caption == caption) return Post(grid, "popup", {{"i", i}});
  throw TestClientError("Item de menu não encontrado em '" + std::string(grid) + "': " + std::string(caption));
}

bool TestClient::Down(std::string_view path) const { return Get(path).props.value("down", false); }

std::string TestClient::ChartTitle(std::string_view chart) const { return Get(chart).props.value("title", std::string()); }

std::vector<std::string> TestClient::ChartColors(std::string_view chart) const {
  return Get(chart).props.value("colors", std::vector<std::string>{});
}

// Missing fields read as empty. Labels, values and colors are read independently, so their lengths
// need not agree.
std::vector<TestClient::ChartSeriesView> TestClient::ChartSeries(std::string_view chart) const {
  std::vector<ChartSeriesView> r;
  const Json& p = Get(chart).props;
  if (!p.contains("series")) return r;
  for (const Json& s : p["series"]) {
    ChartSeriesView v;
    v.kind = s.value("k", std::string());
    v.title = s.value("t", std::string());
    v.labels = s.value("labels", std::vector<std::string>{});
    v.values = s.value("values", std::vector<double>{});
    v.colors = s.value("colors", std::vector<std::string>{});
    r.push_back(std::move(v));
  }
  return r;
}

// --- message boxes ---

const TestClient::Node* TestClient::TopMessage() const {
  auto forms = FormsByZ();
  if (forms.empty() || forms.front()->Name() != "MessageDlg") return nullptr;
  return forms.front();
}

bool TestClient::HasMessage() const { return TopMessage() != nullptr; }

std::string TestClient::MessageText() const {
  const Node* f = TopMessage();
  if (!f) throw TestClientError("Nenhuma mensagem aberta");
  // Only direct children of the box are looked at; without the label the text is empty, whereas
  // having no box open at all throws.
  for (uint32_t k : f->children) {
    auto it = nodes_.find(k);
    if (it != nodes_.end() && it->second.Name() == "lblMensagem") return it->second.props.value("cap", "");
  }
  return {};
}

// Translates the modal result into a button name and clicks that button among the box's direct
// children. It sends the child's id through Deliver instead of using a path, so a button of the
// same name elsewhere cannot be hit.
void TestClient::Answer(int mr) {
  const Node* f = TopMessage();
  if (!f) throw TestClientError("Nenhuma mensagem aberta para responder");
  static const std::map<int, std::string> names = {
      {mrYes, "btnSim"},         {mrNo, "btnNao"},        {mrOk, "btnOk"},
      {mrCancel, "btnCancelar"}, {mrAbort, "btnAbortar"}, {mrRetry, "btnRepetir"},
      {mrIgnore, "btnIgnorar"},  {mrAll, "btnTodos"},     {mrClose, "btnFechar"}};
  auto it = names.find(mr);
  if (it == names.end()) throw TestClientError("Resposta desconhecida: " + std::to_string(mr));
  for (uint32_t k : f->children) {
    auto n = nodes_.find(k);
    if (n != nodes_.end() && n->second.Name() == it->second) {
      Reply r = Deliver(Json({{"t", "ev"}, {"seq", ++seq_}, {"c", k}, {"e", "click"}, {"a", Json::object()}}).dump());
      if (r.refused) throw TestClientError("Resposta recusada: " + r.message);
      // The loop must not continue after the delivery: the click can close the box, which destroys
      // f and the child list being walked.
      return;
    }
  }
  throw TestClientError("A mensagem aberta não tem o botão " + it->second);
}

// --- downloads ---

std::string TestClient::Download::Bytes(const Session& s) const {
  // /download/<token>/<name>
  std::string_view u = url;
  // The url has to begin with this prefix, as its length is cut off without a check. For
  // "/download/ab12/rel.pdf" the token is then "ab12".
  u.remove_prefix(std::string_view("/download/").size());
  std::string token(u.substr(0, u.find('/')));
  const DownloadEntry* d = s.FindDownload(token);
  if (!d) throw TestClientError("Download não encontrado: " + url);
  // Binary mode keeps the bytes exactly as stored. A file that cannot be opened gives an empty
  // string, not an error.
  std::ifstream in(d->path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// at() throws std::out_of_range when fewer downloads than that were offered.
std::string TestClient::DownloadBytes(size_t i) const { return downloads_.at(i).Bytes(*session_); }

}  // namespace vel
