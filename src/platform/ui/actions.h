// TAction and TActionList: named commands that menu items, tree nodes and buttons
// run. An action that is hidden or disabled does not run, whoever asks for it (a
// menu the browser still shows, a crafted event, a call from code): permissions
// that hide an action also stop it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/types.h"

namespace vel {

class TAction : public TComponent {
 public:
  explicit TAction(TComponent* owner, std::string name = {}, std::string caption = {}, int tag = 0);
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c) { caption_ = std::move(c); }
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e) { enabled_ = e; }
  // Runs OnExecute with the action as sender; false, and nothing run, when the
  // action is hidden, disabled or has no handler.
  bool Execute();
  TNotifyEvent OnExecute;

 private:
  std::string caption_;
  bool visible_ = true;
  bool enabled_ = true;
};

class TActionList : public TComponent {
 public:
  using TComponent::TComponent;
  // A new action owned by the list.
  TAction& Add(std::string name, std::string caption = {}, int tag = 0);
  // By name, without regard to case; nullptr when missing.
  TAction* Find(std::string_view name) const;
  const std::vector<TAction*>& Actions() const { return actions_; }
  int Count() const { return static_cast<int>(actions_.size()); }

 private:
  std::vector<TAction*> actions_;
};

}  // namespace vel
