// A report form's data run in its session: its print with cdsRel.Tag 1 (the statement
// into cdsRel, no document), timed, after `prepara` sets its filters; the rows it read
// in `linhas`.
#pragma once

#include <chrono>

#include "platform/ui/testclient.h"

namespace vel::bench {

template <typename F, typename P>
double DadosRel(TestClient& c, F& (*form)(), long& linhas, P&& prepara) {
  double ms = 0;
  c.Run([&] {
    F& f = form();
    prepara(f);
    f.cdsRel.Tag = 1;
    const auto t0 = std::chrono::steady_clock::now();
    f.btnImprimirClick();
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    f.cdsRel.Tag = 0;
    linhas = f.cdsRel.Active() ? f.cdsRel.RecordCount() : 0;
    f.cdsRel.Close();
  });
  return ms;
}

template <typename F>
double DadosRel(TestClient& c, F& (*form)(), long& linhas) {
  return DadosRel(c, form, linhas, [](F&) {});
}

}  // namespace vel::bench
