// Text helpers on UTF-8 strings: positions and lengths count characters (code
// points), not bytes, so a name is cut where the user sees the letter end.
#pragma once

#include <string>
#include <string_view>

namespace vel {

std::u32string Utf8ToCodePoints(std::string_view s);
std::string CodePointsToUtf8(std::u32string_view s);

// Upper and lower case of Latin letters (ASCII, Latin-1 and Latin Extended-A, as
// names and addresses use them; the text layer's Utf8Upper/Utf8Lower); other
// characters stay.
std::string AnsiUpperCase(std::string_view s);  // accented letters too
std::string AnsiLowerCase(std::string_view s);
std::string UpperCase(std::string_view s);  // ASCII letters only

// Blanks and control characters (codes up to 32) removed from the ends.
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
std::u32string Trim(std::u32string_view s);

// The text between single quotes, inner quotes doubled: the SQL text literal.
std::string QuotedStr(std::string_view s);

// Every occurrence of `from` replaced by `to` (no-op for an empty `from`).
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to);

}  // namespace vel
