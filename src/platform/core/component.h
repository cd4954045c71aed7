// TComponent: a named object inside an owner (form, frame or data module).
//
// Owners find their components by name (a client dataset `cdsX` finds its
// provider `dspX`; the standard handlers are wired by walking a module's
// components). Components declared as members of their owner are only listed;
// components made at run time with Create<T>() are also owned and freed with it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vel {

class TComponent {
 public:
  explicit TComponent(TComponent* owner = nullptr, std::string_view name = {});
  virtual ~TComponent();
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  TComponent* Owner() const { return owner_; }
  int Tag = 0;

  // Components listed in this owner, in creation order.
  const std::vector<TComponent*>& Components() const;
  int ComponentCount() const { return kids_ ? static_cast<int>(kids_->components.size()) : 0; }
  // Case-insensitive, as the class library's FindComponent.
  TComponent* FindComponent(std::string_view name) const;
  template <class T>
  T* Find(std::string_view name) const {
    return dynamic_cast<T*>(FindComponent(name));
  }

  // Makes a component owned (and freed) by this one.
  template <class T, class... Args>
  T& Create(Args&&... args) {
    auto p = std::make_unique<T>(this, std::forward<Args>(args)...);
    T& ref = *p;
    Adopt(std::move(p));
    return ref;
  }
  // Frees a component made with Create (no-op for a member component).
  void Free(TComponent* c);

 protected:
  // Owns a component made by a subclass (one Create cannot make).
  void Adopt(std::unique_ptr<TComponent> c);

 private:
  void Insert(TComponent* c);
  void Remove(TComponent* c);

  TComponent* owner_;
  std::string name_;
  // Most components own none: the lists are made with the first.
  struct Kids {
    std::vector<TComponent*> components;
    std::vector<std::unique_ptr<TComponent>> owned;
  };
  std::unique_ptr<Kids> kids_;
};

bool SameText(std::string_view a, std::string_view b);  // ASCII case-insensitive
std::string UpperAscii(std::string_view s);             // ASCII letters only

}  // namespace vel
