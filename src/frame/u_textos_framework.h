// The platform's own user-facing texts (button captions, message-box titles, key
// names of shortcuts, validation messages) and their Portuguese replacements,
// installed once at process start, before any session.
//
// A text is looked up by its identifier; before InstalaTextosFramework the
// platform's English wording is returned, afterwards the Portuguese one. Texts
// with placeholders ("%s", "%d", "%x") keep them in the same order.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vel {

struct TTextoFramework {
  std::string_view Id;         // "MsgDlg.Yes", "Button.OK", "Key.Space" ...
  std::string_view Ingles;     // the platform's default wording
  std::string_view Portugues;  // the replacement
};

std::span<const TTextoFramework> TabelaTextosFramework();

// Once, at start (later calls do nothing).
void InstalaTextosFramework();

// The current text of `id`; an unknown id gives itself back.
std::string_view TextoFramework(std::string_view id);
// The text with its placeholders filled in order by `argumentos`.
std::string FormataTextoFramework(std::string_view id, const std::vector<std::string>& argumentos);

}  // namespace vel
