// Texts crossing between UTF-8 (memory) and the bytes of WIN1252 (a database's
// character set) as the database engine converts them: for the data layer, which
// hands a WIN1252 database's texts over as they are stored.
#pragma once

#include <string>
#include <string_view>

namespace vel {

// Any byte from 0x80 on.
bool HasNonAscii(std::string_view s);
// Appends the UTF-8 form of WIN1252 bytes (the five unassigned codes as the C1
// controls of the same number).
void AppendWin1252AsUtf8(std::string& out, std::string_view win1252);
// Appends the WIN1252 form of UTF-8 text. False at the first character WIN1252 has
// no code for (the C1 controls included) or the first malformed sequence, which
// `bad` then holds (U+FFFD for malformed bytes); what came before it is appended.
bool AppendUtf8AsWin1252(std::string& out, std::string_view utf8, char32_t& bad);

}  // namespace vel
