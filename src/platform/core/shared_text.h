// TSharedText: a text kept once per process, the size of a pointer.
//
// The properties of field definitions (labels, masks, formats, constraints, the
// column's origin) are few texts repeated in every dataset of every session. A
// TSharedText points at the process's single copy of its text: copying one copies
// a pointer, and a definition holds a word per property in place of a string. It
// reads as a const std::string (compare it, test empty(), pass it on) and takes
// any text by assignment. For texts from code, table classes and the schema only:
// a text once kept stays for the life of the process.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace vel {

class TSharedText {
 public:
  TSharedText() noexcept = default;
  explicit TSharedText(std::string_view s) : p_(Keep(s)) {}

  TSharedText& operator=(std::string_view s) {
    p_ = Keep(s);
    return *this;
  }
  TSharedText& operator=(const std::string& s) { return *this = std::string_view(s); }
  TSharedText& operator=(const char* s) { return *this = std::string_view(s ? s : ""); }

  const std::string& str() const noexcept { return p_ ? *p_ : Empty(); }
  operator const std::string&() const noexcept { return str(); }
  operator std::string_view() const noexcept { return str(); }

  bool empty() const noexcept { return p_ == nullptr; }
  size_t size() const noexcept { return str().size(); }
  const char* c_str() const noexcept { return str().c_str(); }
  const char* data() const noexcept { return str().data(); }

  // One copy per text: equal texts point at the same one.
  friend bool operator==(const TSharedText& a, const TSharedText& b) noexcept { return a.p_ == b.p_; }
  friend bool operator==(const TSharedText& a, std::string_view b) noexcept { return a.str() == b; }
  friend bool operator==(const TSharedText& a, const char* b) noexcept { return a.str() == std::string_view(b ? b : ""); }
  friend bool operator==(const TSharedText& a, const std::string& b) noexcept { return a.str() == b; }

 private:
  static const std::string* Keep(std::string_view s);  // nullptr for the empty text
  static const std::string& Empty() noexcept;
  const std::string* p_ = nullptr;
};

std::ostream& operator<<(std::ostream& os, const TSharedText& t);

}  // namespace vel
