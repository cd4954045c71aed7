// The start of a session from the start link to the first screen, server time:
// the parameter deciphered, the user record loaded, the databases connected (the
// attachments come from the pool after the first session), the main form built
// and its first answer drawn.
#include <benchmark/benchmark.h>

#include "frame/u_mm.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

void BM_InicioDeSessao(benchmark::State& state) {
  test::Modulo m;
  std::string user = m.ParametroUser(2);
  { auto warm = m.AbreCom({{"user", user}}); }  // first attachments of the process
  for (auto _ : state) {
    auto c = m.AbreCom({{"user", user}});
    state.PauseTiming();
    if (c->Ended() || c->Text("MainForm.lblUsuario") != "Usuário: MARINA ALVES PEREIRA")
      state.SkipWithError("the session did not start");
    c.reset();  // the end of the session is not part of its start
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InicioDeSessao)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
