// How far one class lies below another: the system's code asks whether a form's
// class derives from the form class directly or through one class of its own.
#pragma once

#include <typeinfo>

namespace vel {

// Steps from `derived` up to `base` along public base classes: 0 for the same
// class, 1 for a direct base, -1 when `base` is not a base of `derived`.
int DerivationDistance(const std::type_info& derived, const std::type_info& base);

// The distance from the object's dynamic class to B.
template <class B, class T>
int DerivationDistance(const T& obj) {
  return DerivationDistance(typeid(obj), typeid(B));
}

}  // namespace vel
