// TTreeView (the side menu, lists in levels) and TMenuBar (a bar of drop-down
// menus); both hold TMenuNode trees and tell which node was clicked.
#pragma once

#include <memory>
#include <vector>

#include "platform/ui/control.h"

namespace vel {

class TMenuNode {
 public:
  TMenuNode(std::string text, TMenuNode* parent, uint32_t id) : text_(std::move(text)), parent_(parent), id_(id) {}
  const std::string& Text() const { return text_; }
  TMenuNode* Parent() const { return parent_; }
  uint32_t Id() const { return id_; }
  const std::vector<std::unique_ptr<TMenuNode>>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuNode& operator[](int i) const { return *items_.at(static_cast<size_t>(i)); }
  int Tag = 0;
  std::string Name;  // the action or key the node stands for
  std::string ImageUrl;
  bool Expanded = false;
  bool Enabled = true;
  bool Visible = true;

 private:
  friend class TMenuTree;
  std::string text_;
  TMenuNode* parent_;
  uint32_t id_;
  std::vector<std::unique_ptr<TMenuNode>> items_;
};

// The node list shared by trees and menu bars. After changing nodes' public
// fields call Changed() on the control.
class TMenuTree : public TControl {
 public:
  using TControl::TControl;
  TMenuNode& Add(TMenuNode* parent, std::string text);
  void Clear();
  const std::vector<std::unique_ptr<TMenuNode>>& Items() const { return roots_; }
  TMenuNode* FindNode(uint32_t id) const;
  TMenuNode* Selected() const { return selected_; }
  void SetSelected(TMenuNode* n) {
    selected_ = n;
    Changed();
  }
  std::function<void(TMenuTree& Sender, TMenuNode& Node)> OnNodeClick;
  // After the user opened or closed a node with children (Node.Expanded tells which).
  std::function<void(TMenuTree& Sender, TMenuNode& Node)> OnNodeExpand;

 private:
  static void RenderNodes(const std::vector<std::unique_ptr<TMenuNode>>& nodes, Json& out);
  // The same nodes as JSON text, straight into the message (a menu of a few
  // hundred nodes is sent with every start).
  static void WriteNodes(const std::vector<std::unique_ptr<TMenuNode>>& nodes, std::string& out);
  std::vector<std::unique_ptr<TMenuNode>> roots_;
  TMenuNode* selected_ = nullptr;
  uint32_t next_ = 0;

 protected:
  void Render(Props p) const override;
  bool HandleEvent(const std::string& event, const Json& args) override;
};

class TTreeView : public TMenuTree {
 public:
  explicit TTreeView(TComponent* owner, std::string_view name = {}) : TMenuTree(owner, name) { SetBounds(0, 0, 200, 300); }
  const char* ClientType() const override { return "tree"; }
};

class TMenuBar : public TMenuTree {
 public:
  explicit TMenuBar(TComponent* owner, std::string_view name = {}) : TMenuTree(owner, name) { SetBounds(0, 0, 400, 30); }
  const char* ClientType() const override { return "menu"; }
};

}  // namespace vel
