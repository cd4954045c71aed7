// WIN1252 (the database's character set) and UTF-8 (text in memory).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vel {

std::string Win1252ToUtf8(std::string_view s);
// Characters with no WIN1252 form become '?'; invalid UTF-8 bytes are taken as WIN1252.
std::string Utf8ToWin1252(std::string_view s);
// Any byte from 0x80 on.
bool HasNonAscii(std::string_view s);
// Appends the UTF-8 form of WIN1252 bytes (the five unassigned codes as the C1
// controls of the same number).
void AppendWin1252AsUtf8(std::string& out, std::string_view win1252);
// Appends the WIN1252 form of UTF-8 text. False at the first character WIN1252 has
// no code for (the C1 controls included) or the first malformed sequence, which
// `bad` then holds (U+FFFD for malformed bytes); what came before it is appended.
bool AppendUtf8AsWin1252(std::string& out, std::string_view utf8, char32_t& bad);

bool IsValidUtf8(std::string_view s);
// Decodes one code point at s[i] and advances i (invalid bytes give U+FFFD).
char32_t NextCodePoint(std::string_view s, size_t& i);
void AppendUtf8(std::string& out, char32_t cp);
size_t Utf8Length(std::string_view s);  // code points
// Upper and lower case of UTF-8 text for Latin letters with their accents (ç -> Ç).
std::string Utf8Upper(std::string_view s);
std::string Utf8Lower(std::string_view s);
char32_t UpperCodePoint(char32_t c);
char32_t LowerCodePoint(char32_t c);
// Portuguese order of texts for sorting: letters compare without case and accents
// first (Álvaro sorts with the A's), then with them to break ties.
int CollateCompare(std::string_view a, std::string_view b);
// Upper case without accents ("Ação" -> "ACAO").
std::string FoldAccents(std::string_view s);
// Text put into HTML as text: & < > " ' as entities.
std::string HtmlEscape(std::string_view s);
// The first n code points.
std::string_view Utf8Left(std::string_view s, size_t n);

}  // namespace vel
