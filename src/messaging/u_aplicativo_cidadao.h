// The citizens' app notifications: an interface over the app library, the adapter
// that loads it as a plug-in of our C interface (vel_aplicativo_abi.h) from the
// absolute path of the setting [Notificacao] BibliotecaAplicativo, and a hook for
// tests to put a stand-in in its place.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vel {

struct TResponse {
  int32_t StatusCode = 0;
  bool Success = false;
  std::string Mensagem;
  int64_t Protocolo = 0;
  std::string Lida;  // "S" when read
};

class IAplicativoCidadao {
 public:
  virtual ~IAplicativoCidadao() = default;
  virtual TResponse EnviarNotificacaoEspecifica(const std::string& Titulo, const std::string& Mensagem,
                                                const std::string& Documento, int32_t Tipo) = 0;
  virtual TResponse ConsultarProtocolo(int64_t Protocolo) = 0;
};

// The library, loaded; nullptr when none is configured, the path is not absolute,
// or it cannot be loaded or lacks an entry point.
std::unique_ptr<IAplicativoCidadao> CarregaAplicativoCidadao();
// The plug-in at that path (the same checks); nullptr when it does not load.
std::unique_ptr<IAplicativoCidadao> CarregaPluginAplicativo(const std::string& caminho);

// Tests: a function that gives the library in place of the plug-in (empty: the plug-in again).
using TFabricaAplicativo = std::function<std::unique_ptr<IAplicativoCidadao>()>;
void DefineFabricaAplicativo(TFabricaAplicativo fabrica);

}  // namespace vel
