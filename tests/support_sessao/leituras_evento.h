// What one event of a session read from a database: the cursors it opened there,
// how often the session's main connection attached for them (its connect hooks
// run each time) and the attachments still held once the event ended.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/testclient.h"

namespace vel::test {

struct TLidoNoEvento {
  int Cursores = 0;
  int Conexoes = 0;
  int AnexosPresos = -1;
};

TLidoNoEvento LidoNoEvento(TestClient& c, const std::string& banco, const std::function<void()>& evento);

}  // namespace vel::test
