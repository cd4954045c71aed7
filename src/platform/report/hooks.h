// Behaviour hooks. Templates carry no code: the owning form or print module
// registers C++ handlers under the name of an item or band, so a handler follows
// its item's name into any layout loaded later.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/variant.h"
#include "platform/report/template.h"

namespace vel::report {

enum class HookEvent : uint8_t {
  BeforePrint,  // items and bands: may hide them (Visible) or change text, font, image
  GetText,      // textual items and barcodes: the final text
  Calc,         // variables: once per record, keeps Value
};

// What a handler sees of the engine while an item or band prints.
class HookEnv {
 public:
  virtual Variant FieldValue(std::string_view pipeline, std::string_view field) const = 0;
  virtual std::string FieldText(std::string_view pipeline, std::string_view field) const = 0;
  virtual Variant VariableValue(std::string_view name) const = 0;
  virtual int PageNumber() const = 0;

 protected:
  ~HookEnv() = default;
};

// One print of one item or band. The properties start from the template each
// time, so a handler that hides an item hides it for this print only.
class HookContext {
 public:
  HookContext(const HookEnv& env, const std::string& name, std::string pipeline)
      : env_(env), name_(name), pipeline_(std::move(pipeline)) {}

  const std::string& Name() const { return name_; }
  HookEvent Event = HookEvent::BeforePrint;

  bool Visible = true;
  std::string Text;   // textual items and barcodes
  Variant Value;      // variables
  Font font;          // textual items
  std::string Image;  // image items: bytes (JPEG or PNG) that replace the source

  // The current record of the item's pipeline, or of another one.
  Variant Field(std::string_view field) const { return env_.FieldValue(pipeline_, field); }
  Variant Field(std::string_view pipeline, std::string_view field) const { return env_.FieldValue(pipeline, field); }
  std::string FieldText(std::string_view field) const { return env_.FieldText(pipeline_, field); }
  Variant Variable(std::string_view name) const { return env_.VariableValue(name); }
  int PageNumber() const { return env_.PageNumber(); }

 private:
  const HookEnv& env_;
  const std::string& name_;
  std::string pipeline_;
};

using Hook = std::function<void(HookContext&)>;

class Hooks {
 public:
  void Set(std::string_view name, HookEvent event, Hook fn);
  void Remove(std::string_view name, HookEvent event);
  void Clear() { map_.clear(); }
  const Hook* Find(std::string_view name, HookEvent event) const;
  bool Empty() const { return map_.empty(); }

 private:
  std::map<std::pair<std::string, HookEvent>, Hook> map_;  // upper-case names
};

}  // namespace vel::report
