// The forms of the program, listed by name with the call that builds one in the
// running session (usually the form's accessor). Each area lists its forms in its
// screens' registration function; a test builds every listed form, so a form whose
// constructor fails (a layout row naming a member it does not hold) fails at once.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vel {

class TForm;

using TFormBuilder = std::function<TForm&()>;

// Lists (or replaces) a form; an empty builder removes it.
void RegisterForm(std::string_view name, TFormBuilder build);
// The listed forms, sorted by name.
std::vector<std::pair<std::string, TFormBuilder>> RegisteredForms();

}  // namespace vel
