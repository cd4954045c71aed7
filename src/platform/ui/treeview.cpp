/*
 * Keeps a tree of nodes, renders its visible part as nested JSON and turns the client's node
 * events into handler calls. Parents own their children and the control owns the roots, so node
 * pointers last no longer than the next Clear. Client and server share just the id: Render sends
 * it and HandleEvent looks it up.
 */
#include "platform/ui/treeview.h"
#include "platform/ui/protocol.h"

namespace vel {

TMenuNode& TMenuTree::Add(TMenuNode* parent, std::string text) {
  // Ids count from 1 and go on after Clear, so a late event for a freed node finds nothing.
  auto n = std::make_unique<TMenuNode>(std::move(text), parent, ++next_);
  TMenuNode& ref = *n;
  (parent ? parent->items_ : roots_).push_back(std::move(n));
  Changed();
  return ref;
}

void TMenuTree::Clear() {
  roots_.clear();
  selected_ = nullptr;
  Changed();
}

namespace {
TMenuNode* FindIn(const std::vector<std::unique_ptr<TMenuNode>>& nodes, uint32_t id) {
  for (auto& n : nodes) {
    if (n->Id() == id) return n.get();
    if (TMenuNode* f = FindIn(n->Items(), id)) return f;
  }
  return nullptr;
}
}  // namespace

TMenuNode* TMenuTree::FindNode(uint32_t id) const { return FindIn(roots_, id); }

void TMenuTree::RenderNodes(const std::vector<std::unique_ptr<TMenuNode>>& nodes, Json& out) {
  for (auto& n : nodes) {
    if (!n->Visible) continue;
    Json j = {{"id", n->Id()}, {"t", n->Text()}};
    if (!n->Enabled) j["en"] = false;
    if (n->Expanded) j["x"] = true;
    if (!n->ImageUrl.empty()) j["img"] = n->ImageUrl;
    if (!n->Items().empty()) {
      Json kids = Json::array();
      RenderNodes(n->Items(), kids);
      j["c"] = std::move(kids);
    }
    out.push_back(std::move(j));
  }
}

void TMenuTree::Render(Props p) const {
  TControl::Render(p);
  Json nodes = Json::array();
  RenderNodes(roots_, nodes);
  p["nodes"] = std::move(nodes);
  if (selected_) p["sel"] = selected_->Id();
}

bool TMenuTree::HandleEvent(const std::string& event, const Json& args) {
  if (event == "node" || event == "expand") {
    TMenuNode* n = FindNode(static_cast<uint32_t>(ArgInt(args, "n")));
    if (!n) return false;
    // A node under a disabled or hidden parent is refused even when its own flags are set.
    for (TMenuNode* p = n; p; p = p->Parent())
      if (!p->Enabled || !p->Visible) return false;
    if (event == "expand") {
      n->Expanded = ArgBool(args, "v", !n->Expanded);
      if (OnNodeExpand) OnNodeExpand(*this, *n);
      return true;
    }
    selected_ = n;
    // n is not used after this call, so the handler may Clear the tree.
    if (OnNodeClick) OnNodeClick(*this, *n);
    if (OnClick) OnClick(*this);
    return true;
  }
  return TControl::HandleEvent(event, args);
}

}  // namespace vel
