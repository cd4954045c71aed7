#include "data/u_fonetica.h"

#include "data/utf8.h"
#include "platform/text/encoding.h"

namespace vel {

namespace {

char Dobra(char32_t c) {
  if (c <= 127) return c == U'Y' ? 'I' : static_cast<char>(c);
  if (c == 221 || c == 376) return 'I';  // Ý Ÿ
  if (c >= 192 && c <= 197) return 'A';
  if (c == 199) return 'C';
  if (c >= 200 && c <= 203) return 'E';
  if (c >= 204 && c <= 207) return 'I';
  if (c == 209) return 'N';
  if (c >= 210 && c <= 214) return 'O';
  if (c >= 217 && c <= 220) return 'U';
  return ' ';
}

bool EndsWith(const std::string& s, std::string_view end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool Vogal(char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U'; }

std::string ChaveFonetica(std::string_view texto, bool pesquisa) {
  // 1-2. Upper case, then letter folding: after it every character is ASCII.
  std::string w;
  for (char32_t c : Utf8ToCodePoints(texto)) w += Dobra(UpperCodePoint(c));

  // 3. Final particles, each tested once, in this order.
  for (std::string_view p : {" D", " DA", " DAS", " DE", " DI", " DO", " DOS"})
    if (EndsWith(w, p)) w.erase(w.size() - p.size());

  // 4. Inner particles: the blank before the particle and the particle go.
  for (std::string_view p : {" DA ", " DAS ", " DE ", " DI ", " DO ", " DOS ", " E "}) {
    for (size_t f; (f = w.find(p)) != std::string::npos;) w.erase(f, p.size() - 1);
  }

  // 5. Doubled letters: after a deletion the next comparison starts one further on.
  size_t n = w.size();
  for (size_t k = 1; k + 1 <= n && k < w.size(); ++k)
    if (w[k - 1] == w[k]) w.erase(k - 1, 1);

  // 6. Transcription.
  std::string r;
  const size_t L = w.size();
  for (size_t i = 0; i < L; ++i) {
    char c = w[i];
    char next = i + 1 < L ? w[i + 1] : '\0';
    char prev = i > 0 ? w[i - 1] : '\0';
    bool ultima = i + 1 == L;
    if (pesquisa && ultima && std::string_view("CGPQSWZ").find(c) != std::string_view::npos) continue;
    switch (c) {
      case '%':
      case 'A':
      case 'B':
      case 'D':
      case 'E':
      case 'F':
      case 'I':
      case 'J':
      case 'K':
      case 'L':
      case 'M':
      case 'N':
      case 'O':
      case 'R':
      case 'T':
      case 'U':
      case 'V':
      case 'X': r += c; break;
      case 'C':
        if (next == 'H') r += 'X';
        else if (next == 'A' || next == 'O' || next == 'U') r += 'K';
        else if (next == 'E' || next == 'I') r += 'S';
        else r += 'C';
        break;
      case 'G': r += next == 'E' ? 'J' : 'G'; break;
      case 'P': r += next == 'H' ? 'F' : 'P'; break;
      case 'Q': r += next == 'U' ? 'K' : 'Q'; break;
      case 'S':
        if (next == 'H') r += 'X';
        else if (Vogal(next)) r += Vogal(prev) ? 'Z' : 'S';
        else r += 'S';
        break;
      case 'W': r += 'V'; break;
      case 'Z':
        if (ultima || next == ' ' || (i + 2 == L && w[L - 1] == '%')) r += 'S';
        else r += 'Z';
        break;
      default: break;  // H, blanks, digits and the rest
    }
  }
  return r;
}

}  // namespace

std::string GeraFonetica(std::string_view texto, bool pesquisa) {
  try {
    return ChaveFonetica(texto, pesquisa);
  } catch (...) {
    return {};
  }
}

}  // namespace vel
