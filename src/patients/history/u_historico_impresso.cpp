/*
 * Runs a history module by name through the screen registry and turns the file it reports into an
 * address in the session's cache, with a mask over the wait.
 */
#include "patients/history/u_historico_impresso.h"

#include "frame/u_registro_telas.h"
#include "platform/ui/session.h"

namespace vel {

THistoricoImpresso ImprimeHistoricoPaciente(const char* Modulo, int64_t Paciente, const std::string& Especialidade,
                                            int Primeiras) {
  THistoricoImpresso h;
  if (!TelaRegistrada(Modulo)) return h;
  h.Disponivel = true;
  Session& s = Session::Current();
  s.ShowMask("Aguarde... Gerando arquivo!");
  TPedidoTela p{"", Modulo, 0};
  p.Com("Paciente", Variant(static_cast<long long>(Paciente))).Com("Especialidade", Variant(Especialidade));
  if (Primeiras > 0) p.Com("Primeiras", Variant(Primeiras));
  TResultadoTela r;
  try {
    r = AbreTela(p);
  } catch (...) {
    // Without this the mask would stay up after a failing module, since the exception goes on to
    // the caller.
    s.HideMask();
    throw;
  }
  s.HideMask();
  const Variant arquivo = r.Valor("ARQUIVO");
  if (!arquivo.IsNull()) h.Url = s.CacheUrl(arquivo.AsString());
  return h;
}

}  // namespace vel
