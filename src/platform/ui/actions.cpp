/*
 * Keeps named commands under one numbering, the table's entries first and the added ones after
 * them. The visible and enabled state of a table entry is a pair of bits in the list, so menus can
 * read it by position without an action object. When an object is wanted, Make builds it once, the
 * list owns it, and its accessors go back to those bits through list_ and index_.
 */
#include "platform/ui/actions.h"

namespace vel {

TActionTable::TActionTable(std::vector<Def> defs) : defs_(std::move(defs)) {
  index_.reserve(defs_.size());
  // emplace keeps the first entry when two names differ only in case, so the lower position wins.
  for (size_t i = 0; i < defs_.size(); ++i) index_.emplace(UpperAscii(defs_[i].Name), static_cast<int>(i));
}

int TActionTable::IndexOf(std::string_view name) const {
  auto it = index_.find(UpperAscii(name));
  return it == index_.end() ? -1 : it->second;
}

TAction::TAction(TComponent* owner, std::string_view name, std::string_view caption, int tag)
    : TComponent(owner, name), caption_(caption), own_caption_(true) {
  Tag = tag;
}

// The caption stays in the shared table until SetCaption gives this action its own; the tag is
// copied because Tag is a writable field.
TAction::TAction(TActionList& list, int index) : TComponent(&list, (*list.table_)[index].Name), list_(&list), index_(index) {
  Tag = (*list.table_)[index].Tag;
}

const std::string& TAction::Caption() const { return own_caption_ ? caption_ : (*list_->table_)[index_].Caption; }

void TAction::SetCaption(std::string c) {
  caption_ = std::move(c);
  own_caption_ = true;
}

bool TAction::Visible() const { return list_ ? (list_->flags_[index_] & TActionList::kVisible) != 0 : visible_; }

void TAction::SetVisible(bool v) {
  // index_ is a table position, so SetVisibleAt writes the flag and does not call back here.
  if (list_) list_->SetVisibleAt(index_, v);
  else visible_ = v;
}

bool TAction::Enabled() const { return list_ ? (list_->flags_[index_] & TActionList::kEnabled) != 0 : enabled_; }

void TAction::SetEnabled(bool e) {
  if (!list_) {
    enabled_ = e;
    return;
  }
  unsigned char& f = list_->flags_[index_];
  // Changes one bit and leaves visibility alone: disabling turns 3 into 1.
  f = e ? f | TActionList::kEnabled : f & ~TActionList::kEnabled;
}

bool TAction::Execute() {
  if (!Visible() || !Enabled()) return false;
  if (OnExecute) {
    OnExecute(*this);
    return true;
  }
  // A Key entry never falls back to the list's handler; it runs only if given an OnExecute of its
  // own.
  if (!list_ || (*list_->table_)[index_].Key || !list_->OnExecute) return false;
  list_->OnExecute(*this);
  return true;
}

void TActionList::UseTable(const TActionTable& table) {
  table_ = &table;
  flags_.assign(static_cast<size_t>(table.Count()), kVisible | kEnabled);
  // Both caches hold actions indexed by the former table. Added actions stay, and their positions
  // now follow the new table's count.
  made_.clear();
  all_.clear();
}

TAction& TActionList::Add(std::string name, std::string caption, int tag) {
  TAction& a = Create<TAction>(std::move(name), std::move(caption), tag);
  own_.push_back(&a);
  all_.clear();
  return a;
}

TAction* TActionList::Made(int i) const {
  for (auto& [index, a] : made_)
    if (index == i) return a;
  return nullptr;
}

TAction& TActionList::Make(int i) const {
  if (TAction* a = Made(i)) return *a;
  // The list owns what it makes; constness is of the list's contents, not of this cache.
  auto& self = const_cast<TActionList&>(*this);
  // The table constructor is private, so make_unique could not call it. The reference is taken
  // before Adopt empties the pointer.
  auto p = std::unique_ptr<TAction>(new TAction(self, i));
  TAction& a = *p;
  self.Adopt(std::move(p));
  made_.emplace_back(i, &a);
  return a;
}

// A table name hides an added action of the same name, as in IndexOf, but a match here also makes
// the object.
TAction* TActionList::Find(std::string_view name) const {
  if (table_) {
    int i = table_->IndexOf(name);
    if (i >= 0) return &Make(i);
  }
  for (TAction* a : own_)
    if (SameText(a->Name(), name)) return a;
  return nullptr;
}

const std::vector<TAction*>& TActionList::Actions() const {
  // The size tells whether the cache is current: UseTable and Add empty it, and a full one holds
  // Count() entries.
  if (all_.size() != static_cast<size_t>(Count())) {
    all_.clear();
    for (int i = 0; i < TableCount(); ++i) all_.push_back(&Make(i));
    all_.insert(all_.end(), own_.begin(), own_.end());
  }
  return all_;
}

int TActionList::Count() const { return TableCount() + static_cast<int>(own_.size()); }

int TActionList::IndexOf(std::string_view name) const {
  if (table_) {
    int i = table_->IndexOf(name);
    if (i >= 0) return i;
  }
  for (size_t k = 0; k < own_.size(); ++k)
    if (SameText(own_[k]->Name(), name)) return TableCount() + static_cast<int>(k);
  return -1;
}

const std::string& TActionList::NameAt(int i) const {
  return i < TableCount() ? (*table_)[i].Name : own_[static_cast<size_t>(i - TableCount())]->Name();
}

bool TActionList::VisibleAt(int i) const {
  // Lets the -1 of a failed IndexOf be passed straight in and read as hidden. SetVisibleAt, NameAt
  // and TagAt need a valid position.
  if (i < 0 || i >= Count()) return false;
  return i < TableCount() ? (flags_[static_cast<size_t>(i)] & kVisible) != 0
                          : own_[static_cast<size_t>(i - TableCount())]->Visible();
}

void TActionList::SetVisibleAt(int i, bool v) {
  if (i >= TableCount()) {
    own_[static_cast<size_t>(i - TableCount())]->SetVisible(v);
    return;
  }
  unsigned char& f = flags_[static_cast<size_t>(i)];
  f = v ? f | kVisible : f & ~kVisible;
}

int TActionList::TagAt(int i) const {
  if (i >= TableCount()) return own_[static_cast<size_t>(i - TableCount())]->Tag;
  // Once the object exists its Tag may have been changed, so it takes precedence over the table's.
  TAction* a = Made(i);
  return a ? a->Tag : (*table_)[i].Tag;
}

}  // namespace vel
