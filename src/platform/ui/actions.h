// TAction and TActionList: named commands that menu items, tree nodes and buttons
// run. An action that is hidden or disabled does not run, whoever asks for it (a
// menu the browser still shows, a crafted event, a call from code): permissions
// that hide an action also stop it.
//
// A list whose actions are the same in every session (the main form's, about two
// hundred) takes them from a TActionTable made once per process: the session
// keeps only what is its own (visible and enabled), and an action object is made
// only when code asks for it by name or walks them all.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/types.h"

namespace vel {

class TActionList;

// Names, captions and tags of actions, shared by every session's list. Made once
// (a function-local static) and only read afterwards, so any thread may read it.
class TActionTable {
 public:
  struct Def {
    std::string Name;
    std::string Caption;
    int Tag = 0;
    bool Key = false;  // a permission key only: it runs nothing
  };
  explicit TActionTable(std::vector<Def> defs);
  int Count() const { return static_cast<int>(defs_.size()); }
  const Def& operator[](int i) const { return defs_[static_cast<size_t>(i)]; }
  // By name, without regard to case; -1 when missing.
  int IndexOf(std::string_view name) const;

 private:
  std::vector<Def> defs_;
  std::unordered_map<std::string, int> index_;  // upper-case name -> position
};

class TAction : public TComponent {
 public:
  explicit TAction(TComponent* owner, std::string_view name = {}, std::string_view caption = {}, int tag = 0);
  const std::string& Caption() const;
  void SetCaption(std::string c);
  bool Visible() const;
  void SetVisible(bool v);
  bool Enabled() const;
  void SetEnabled(bool e);
  // Runs OnExecute (else the list's) with the action as sender; false, and nothing
  // run, when the action is hidden, disabled or has no handler.
  bool Execute();
  TNotifyEvent OnExecute;

 private:
  friend class TActionList;
  TAction(TActionList& list, int index);  // an action of the list's table

  std::string caption_;
  TActionList* list_ = nullptr;  // actions of a table keep their state in the list
  int index_ = -1;
  bool own_caption_ = false;
  bool visible_ = true;
  bool enabled_ = true;
};

class TActionList : public TComponent {
 public:
  using TComponent::TComponent;
  // Takes the table's actions, ahead of any added with Add. The table must outlive
  // the list (a process-wide one does).
  void UseTable(const TActionTable& table);
  // A new action owned by the list.
  TAction& Add(std::string name, std::string caption = {}, int tag = 0);
  // By name, without regard to case; nullptr when missing.
  TAction* Find(std::string_view name) const;
  // Every action, in order (makes those of the table not made yet).
  const std::vector<TAction*>& Actions() const;
  int Count() const;

  // By position (0 .. Count() - 1), without making action objects: what the menus
  // and permissions read at every start.
  int IndexOf(std::string_view name) const;
  const std::string& NameAt(int i) const;
  bool VisibleAt(int i) const;
  void SetVisibleAt(int i, bool v);
  int TagAt(int i) const;

  // Runs for an action of the list that has no OnExecute of its own.
  TNotifyEvent OnExecute;

 private:
  friend class TAction;
  enum : unsigned char { kVisible = 1, kEnabled = 2 };
  TAction* Made(int i) const;
  TAction& Make(int i) const;
  int TableCount() const { return table_ ? table_->Count() : 0; }

  const TActionTable* table_ = nullptr;
  std::vector<unsigned char> flags_;                    // by table position
  mutable std::vector<std::pair<int, TAction*>> made_;  // table actions made so far
  std::vector<TAction*> own_;                           // added with Add
  mutable std::vector<TAction*> all_;                   // Actions(), once asked for
};

}  // namespace vel
