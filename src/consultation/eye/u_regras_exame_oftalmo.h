// What leaving an exam editor of the eye consultation does: the SUS exam
// procedures the filled exam implies (added once, or taken out), the final
// refraction copied into the prescription columns, or the focus moved on.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vel {

struct TAcaoExame {
  enum TTipo { Lanca, Retira, Copia, Foco } Tipo;
  // Lanca/Retira: the procedure and the eye ("D", "E", "N"); Copia: from and to
  // columns; Foco: the column whose editor takes the focus.
  std::string A, B;
  bool operator==(const TAcaoExame&) const = default;
};

// The actions of leaving the editor of Campo, in order; Valor gives a column's
// value as typed, trimmed. The screen runs the copies only while the eye record is
// being edited, and the procedures only on a SUS sheet.
std::vector<TAcaoExame> RegraSaidaExame(std::string_view Campo, const std::function<std::string(std::string_view)>& Valor);

}  // namespace vel
