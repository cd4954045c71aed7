// The fingerprint reader the patient search identifies patients with. A reader
// is attached to the server and driven by its maker's library; an installation
// registers a factory for its reader at start. None is registered by default, and
// then the search dialog hides its fingerprint button.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vel {

// One identification's objects; every call answers whether it succeeded.
class TLeitorDigital {
 public:
  virtual ~TLeitorDigital() = default;
  // Loading the templates of the register.
  virtual void LimpaBase() = 0;
  virtual bool AdicionaModelo(const std::string& Modelo, int Paciente) = 0;
  // The device: opened, one capture for verification (the template as text), closed.
  virtual bool AbreDispositivo() = 0;
  virtual bool Captura(std::string& Modelo) = 0;
  virtual void FechaDispositivo() = 0;
  // The patient whose template matches at the security level.
  virtual bool Identifica(const std::string& Modelo, int Nivel, int& Paciente) = 0;
};

// Makes the objects of one identification; null (or a throw) when the reader's
// library cannot start.
using TFabricaLeitorDigital = std::function<std::unique_ptr<TLeitorDigital>()>;

// Process-wide, before any session (an empty factory removes it).
void RegistraLeitorDigital(TFabricaLeitorDigital Fabrica);
bool LeitorDigitalRegistrado();
std::unique_ptr<TLeitorDigital> CriaLeitorDigital();

}  // namespace vel
