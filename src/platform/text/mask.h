// Edit masks in the class library's language: "mask;save-literals;blank".
//   0 digit, 9 optional digit, # digit or sign, L letter, l optional letter,
//   A letter or digit, a optional, C any character, c optional, > upper case,
//   < lower case, <> no case change, \ the next character literally, ! trim;
//   anything else is a literal ("(99)9999-9999;0;_", "!99/99/9999;1;_").
#pragma once

#include <string>
#include <string_view>

namespace vel {

struct TEditMask {
  std::string mask;  // the mask part
  bool saveLiterals = true;
  char blank = '_';
  static TEditMask Parse(std::string_view editMask);
  bool IsEmpty() const { return mask.empty(); }
};

// The value as the mask shows it. With save-literals off the value holds only the
// characters typed (literals are inserted); with it on the value already has them.
std::string FormatMaskText(std::string_view editMask, std::string_view value);
// The stored value of a text typed into a masked control: literals and blanks
// removed when save-literals is off, blanks trimmed otherwise.
std::string MaskStripText(std::string_view editMask, std::string_view text);
// True when every required position of the mask is filled by a fitting character.
bool MaskTextComplete(std::string_view editMask, std::string_view text);

}  // namespace vel
