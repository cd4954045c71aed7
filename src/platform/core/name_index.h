// NameIndex: positions of names (fields, columns, rows of a field table) found by
// name without a scan of the list at every search.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace vel {

// ASCII letters compare without case, other bytes as they are (SameText).
inline bool SameNameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) {
      const char x = a[i] >= 'a' && a[i] <= 'z' ? static_cast<char>(a[i] - 32) : a[i];
      const char y = b[i] >= 'a' && b[i] <= 'z' ? static_cast<char>(b[i] - 32) : b[i];
      if (x != y) return false;
    }
  return true;
}

// A hash of a name read eight bytes at a time, blind to bit 0x20 of every byte:
// a name and its capitals hash alike (other names that differ only there collide,
// which the comparison sorts out).
inline uint64_t NameHash(std::string_view s) {
  constexpr uint64_t kFold = 0xDFDFDFDFDFDFDFDFull, kMul = 0x9E3779B97F4A7C15ull;
  const char* p = s.data();
  size_t n = s.size();
  uint64_t h = (n + 1) * kMul;
  const auto mix = [&h](uint64_t w) {
    h = (h ^ (w & kFold)) * kMul;
    h ^= h >> 32;
  };
  for (; n >= 8; p += 8, n -= 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    mix(w);
  }
  if (n) {
    uint64_t w = 0;
    for (size_t i = 0; i < n; ++i) w |= static_cast<uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    mix(w);
  }
  return h ^ (h >> 29);
}

// Positions 0, 1, 2 ... of a list of names, by name: open addressing with linear
// probing, the table at most half full. The index keeps no names: `nameAt(i)`
// gives the name at position i, and the list must not change under it (drop the
// index when it does, or Add the name appended). Names that repeat lie along
// their probe sequence in the order they were added, so Find gives the first of
// them, as a scan from the start would. IgnoreCase: names compare as SameNameText;
// otherwise exactly.
template <bool IgnoreCase>
class NameIndex {
 public:
  template <class NameAt>
  void Build(size_t n, NameAt nameAt) {
    size_t cap = 16;
    while (cap < 2 * n) cap *= 2;
    slots_.assign(cap, Slot{0, -1});
    count_ = 0;
    for (size_t i = 0; i < n; ++i) Put(NameHash(nameAt(i)), static_cast<int>(i));
  }
  // Adds position `pos`, one past every position the index holds, named `name`.
  template <class NameAt>
  void Add(std::string_view name, int pos, NameAt nameAt) {
    if (2 * (count_ + 1) > slots_.size()) Build(static_cast<size_t>(pos) + 1, nameAt);
    else Put(NameHash(name), pos);
  }
  // The first position named `name`; -1 when none is.
  template <class NameAt>
  int Find(std::string_view name, NameAt nameAt) const {
    const uint64_t h = NameHash(name);
    const auto tag = static_cast<uint32_t>(h);
    const size_t mask = slots_.size() - 1;
    for (size_t i = h & mask;; i = (i + 1) & mask) {
      const Slot& s = slots_[i];
      if (s.pos < 0) return -1;
      if (s.tag == tag && Same(nameAt(static_cast<size_t>(s.pos)), name)) return s.pos;
    }
  }
  bool Built() const { return !slots_.empty(); }
  void Drop() {
    slots_.clear();
    count_ = 0;
  }

 private:
  struct Slot {
    uint32_t tag;  // the hash's low half
    int pos;       // -1: empty
  };
  static bool Same(std::string_view a, std::string_view b) {
    if constexpr (IgnoreCase) return SameNameText(a, b);
    else return a == b;
  }
  void Put(uint64_t h, int pos) {
    const size_t mask = slots_.size() - 1;
    size_t i = h & mask;
    while (slots_[i].pos >= 0) i = (i + 1) & mask;
    slots_[i] = Slot{static_cast<uint32_t>(h), pos};
    ++count_;
  }
  std::vector<Slot> slots_;
  size_t count_ = 0;
};

}  // namespace vel
