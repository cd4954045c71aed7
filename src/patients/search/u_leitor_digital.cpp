/*
 * Keeps one reader factory for the whole process behind a mutex and makes readers from a copy of
 * it.
 */
#include "patients/search/u_leitor_digital.h"

#include <mutex>

namespace vel {

namespace {

std::mutex& Trava() {
  static std::mutex m;
  return m;
}

TFabricaLeitorDigital& Fabrica() {
  static TFabricaLeitorDigital f;
  return f;
}

}  // namespace

void RegistraLeitorDigital(TFabricaLeitorDigital f) {
  std::lock_guard g(Trava());
  Fabrica() = std::move(f);
}

bool LeitorDigitalRegistrado() {
  std::lock_guard g(Trava());
  return static_cast<bool>(Fabrica());
}

std::unique_ptr<TLeitorDigital> CriaLeitorDigital() {
  TFabricaLeitorDigital f;
  {
    std::lock_guard g(Trava());
    // Copied under the lock and called outside it, so a slow reader start does not hold up other
    // sessions and a factory may itself call these functions without a deadlock.
    f = Fabrica();
  }
  if (!f) return nullptr;
  try {
    return f();
  } catch (...) {
    return nullptr;
  }
}

}  // namespace vel
