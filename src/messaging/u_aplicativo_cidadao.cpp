/*
 * Reaches the app library through two C entry points and presents it as a C++ object.
 * CarregaAplicativoCidadao first looks for a factory set by DefineFabricaAplicativo; without one
 * it takes the path from the settings and hands it to CarregaPluginAplicativo, which opens the
 * library and resolves both functions. The object returned owns the open library, and its answers
 * are copied out, so they outlive it.
 */
#include "messaging/u_aplicativo_cidadao.h"

#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <mutex>

#include "messaging/vel_aplicativo_abi.h"
#include "platform/core/errors.h"
#include "platform/core/settings.h"

namespace vel {

namespace {

std::mutex g_mu;
TFabricaAplicativo g_fabrica;

// The copy stops at the end of each buffer even when the library filled it without a closing zero
// byte, so the read never runs past the array.
TResponse Converte(const VelRespostaAplicativo& r) {
  TResponse t;
  t.StatusCode = r.StatusCode;
  t.Success = r.Success != 0;
  t.Mensagem.assign(r.Mensagem, strnlen(r.Mensagem, sizeof r.Mensagem));
  t.Protocolo = r.Protocolo;
  t.Lida.assign(r.Lida, strnlen(r.Lida, sizeof r.Lida));
  return t;
}

class TPluginAplicativo final : public IAplicativoCidadao {
 public:
  // Takes ownership of the handle h; both function pointers are usable only while it stays open,
  // which is why the destructor closes it.
  TPluginAplicativo(void* h, VelEnviarNotificacaoEspecifica envia, VelConsultarProtocolo consulta)
      : h_(h), envia_(envia), consulta_(consulta) {}
  ~TPluginAplicativo() override { dlclose(h_); }
  TResponse EnviarNotificacaoEspecifica(const std::string& Titulo, const std::string& Mensagem, const std::string& Documento,
                                        int32_t Tipo) override {
    VelRespostaAplicativo r{};
    // A non-zero return means the call itself failed and becomes an exception; a refusal by the
    // app arrives as a normal answer with Success false.
    if (envia_(Titulo.c_str(), Mensagem.c_str(), Documento.c_str(), Tipo, &r) != 0)
      throw Exception("A biblioteca do aplicativo não conseguiu enviar a notificação.");
    return Converte(r);
  }
  TResponse ConsultarProtocolo(int64_t Protocolo) override {
    VelRespostaAplicativo r{};
    if (consulta_(Protocolo, &r) != 0) throw Exception("A biblioteca do aplicativo não conseguiu consultar o protocolo.");
    return Converte(r);
  }

 private:
  void* h_;
  VelEnviarNotificacaoEspecifica envia_;
  VelConsultarProtocolo consulta_;
};

}  // namespace

std::unique_ptr<IAplicativoCidadao> CarregaPluginAplicativo(const std::string& caminho) {
  // Only an absolute path: a bare name would be looked for along the loader's paths.
  if (caminho.empty() || !std::filesystem::path(caminho).is_absolute()) return nullptr;
  // RTLD_NOW makes unresolved functions fail here, as a null handle, and not at the first send.
  void* h = dlopen(caminho.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!h) return nullptr;
  auto envia = reinterpret_cast<VelEnviarNotificacaoEspecifica>(dlsym(h, VEL_APLICATIVO_ENVIA));
  auto consulta = reinterpret_cast<VelConsultarProtocolo>(dlsym(h, VEL_APLICATIVO_CONSULTA));
  // The handle has no owner yet at this point, so it must be closed by hand before giving up.
  if (!envia || !consulta) {
    dlclose(h);
    return nullptr;
  }
  return std::make_unique<TPluginAplicativo>(h, envia, consulta);
}

std::unique_ptr<IAplicativoCidadao> CarregaAplicativoCidadao() {
  {
    // The factory runs with the mutex held, so it must not call DefineFabricaAplicativo, which
    // takes the same non-recursive lock. The block ends the lock before the plug-in is loaded.
    std::lock_guard l(g_mu);
    if (g_fabrica) return g_fabrica();
  }
  return CarregaPluginAplicativo(Settings::Process().Get("Notificacao", "BibliotecaAplicativo"));
}

void DefineFabricaAplicativo(TFabricaAplicativo fabrica) {
  std::lock_guard l(g_mu);
  g_fabrica = std::move(fabrica);
}

}  // namespace vel
