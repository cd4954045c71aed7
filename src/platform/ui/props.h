// Props: where a control writes the properties the browser draws.
//
//   void TLabel::Render(vel::Props p) const {
//     TControl::Render(p);
//     p["cap"] = caption_;
//     if (wrap_) p["wrap"] = true;
//   }
//
// The session hands the control a Props over the answer's text, so the values
// go straight into the message (no JSON tree is built for them); a Props made
// from a JSON object fills that object instead. A key written twice keeps its
// last value, as the browser reads it. Keys are plain names ("cap", "v"), written
// as they are. Props is a small handle: pass it by value.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/ui/json_fwd.h"

namespace vel {

// The events a control asks the browser to send ("dblclick", "input"...): names
// with static storage.
class TClientEvents {
 public:
  void push_back(const char* name) {
    if (n_ < kMax) names_[n_++] = name;
  }
  bool empty() const { return n_ == 0; }
  const char* const* begin() const { return names_; }
  const char* const* end() const { return names_ + n_; }

 private:
  static constexpr int kMax = 16;
  const char* names_[kMax];
  int n_ = 0;
};

class Props {
 public:
  // Appends "key":value pairs to the JSON object being written at the end of text.
  static Props Into(std::string& text) { return Props(&text, nullptr); }
  // Sets the members of a JSON object.
  Props(Json& object) : text_(nullptr), json_(&object) {}  // NOLINT: code written for a JSON object

  class Slot {
   public:
    void operator=(std::string_view v) const;
    void operator=(const std::string& v) const { *this = std::string_view(v); }
    void operator=(const char* v) const { *this = std::string_view(v); }
    void operator=(bool v) const;
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) void operator=(T v) const {
      if constexpr (std::is_signed_v<T>) Int(v);
      else UInt(v);
    }
    template <class E>
    requires std::is_enum_v<E>
    void operator=(E v) const { *this = static_cast<std::underlying_type_t<E>>(v); }
    void operator=(double v) const;
    void operator=(const std::vector<std::string>& v) const;
    void operator=(const std::vector<int>& v) const;
    void operator=(const TClientEvents& v) const;
    void operator=(const Json& v) const;
    // A value the caller writes: `text` appends its JSON text to the message,
    // `json` makes it for an object; each as the other would have it.
    void Write(const std::function<void(std::string&)>& text, const std::function<Json()>& json) const;

   private:
    friend class Props;
    Slot(const Props& p, std::string_view key) : p_(p), key_(key) {}
    void Int(int64_t v) const;
    void UInt(uint64_t v) const;
    // Text: the key and its colon, after a comma when the object has members.
    void Key() const;
    static constexpr size_t kShortKey = 28;
    size_t KeyInto(char* buf) const;
    // Text: the key, then value as it is.
    void Pair(std::string_view value) const;
    const Props& p_;
    std::string_view key_;
  };
  Slot operator[](std::string_view key) const { return Slot(*this, key); }

 private:
  Props(std::string* text, Json* json) : text_(text), json_(json) {}
  std::string* text_;
  Json* json_;
};

// Appends v to out as a JSON string: quoted and escaped, text that is not
// UTF-8 with its bad bytes replaced (U+FFFD), as the JSON library writes it.
void AppendJsonString(std::string& out, std::string_view v);
// Appends j as JSON text (invalid UTF-8 replaced).
void AppendJson(std::string& out, const Json& j);

}  // namespace vel
