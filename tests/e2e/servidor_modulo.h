// The main of a test-only server of the browser tests: the module on fresh
// databases with a form of the test as the main form, a session of demo user 2
// without the start-up parameter. Prints "URL <address>" and serves until stdin
// closes.
#pragma once

#include "frame/u_mm.h"
#include "platform/ui/session.h"
#include "servidor_teste.h"
#include "support_sessao/sessao.h"

namespace vel::test {

template <class TFormTeste>
int ServeModulo(Modulo& m) {
  m.app.MainForm = [](Session&) -> TForm& { return SessionInstance<TFormTeste>(); };
  m.app.OnSessionStart = [&m](Session&) {
    TuMM& mm = uMM();
    mm.CAM_BANCO = m.dbs.main;
    mm.CAM_LOG = m.dbs.log;
    mm.CAM_FOTOS = m.dbs.fotos;
    mm.US_CODIGO = "2";
    mm.US_LOGIN = "teste";
  };
  return ServeAteFecharEntrada(m.app);
}

}  // namespace vel::test
