/*
 * Walks the ABI's class records recursively from the derived class to its bases, adding one for
 * each step up, and lets -1 pass through unchanged when a path ends without meeting the target.
 */
#include "platform/core/rtti.h"

#include <cxxabi.h>

namespace vel {

int DerivationDistance(const std::type_info& derived, const std::type_info& base) {
  if (derived == base) return 0;
  // The Itanium C++ ABI's class type information names each class's bases.
  if (auto* si = dynamic_cast<const abi::__si_class_type_info*>(&derived)) {
    int d = DerivationDistance(*si->__base_type, base);
    return d < 0 ? -1 : d + 1;
  }
  if (auto* vmi = dynamic_cast<const abi::__vmi_class_type_info*>(&derived)) {
    int best = -1;
    for (unsigned i = 0; i < vmi->__base_count; ++i) {
      const abi::__base_class_type_info& b = vmi->__base_info[i];
      if (!b.__is_public_p()) continue;
      int d = DerivationDistance(*b.__base_type, base);
      // When several paths lead to the base, the shortest counts.
      if (d >= 0 && (best < 0 || d + 1 < best)) best = d + 1;
    }
    return best;
  }
  return -1;
}

}  // namespace vel
