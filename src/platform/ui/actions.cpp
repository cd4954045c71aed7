#include "platform/ui/actions.h"

namespace vel {

TAction::TAction(TComponent* owner, std::string name, std::string caption, int tag)
    : TComponent(owner, std::move(name)), caption_(std::move(caption)) {
  Tag = tag;
}

bool TAction::Execute() {
  if (!visible_ || !enabled_ || !OnExecute) return false;
  OnExecute(*this);
  return true;
}

TAction& TActionList::Add(std::string name, std::string caption, int tag) {
  TAction& a = Create<TAction>(std::move(name), std::move(caption), tag);
  actions_.push_back(&a);
  return a;
}

TAction* TActionList::Find(std::string_view name) const {
  for (TAction* a : actions_)
    if (SameText(a->Name(), name)) return a;
  return nullptr;
}

}  // namespace vel
