#include "registers/fields/u_controles_desenho.h"

#include <algorithm>

#include "platform/ui/protocol.h"

namespace vel {

void TArrasto::Render(const TControl&, bool ligado, Json& p) {
  if (ligado) p["drag"] = true;
}

bool TArrasto::Trata(TControl& c, bool ligado, const std::string& Event, const Json& Args) {
  if (Event != "moved") return false;
  // A drop while dragging is off (a late message) changes nothing.
  if (!ligado) return true;
  const int x = static_cast<int>(std::clamp<int64_t>(ArgInt(Args, "x", c.Left()), 0, 10000));
  const int y = static_cast<int>(std::clamp<int64_t>(ArgInt(Args, "y", c.Top()), 0, 10000));
  c.SetBounds(x, y, c.Width(), c.Height());
  return true;
}

}  // namespace vel
