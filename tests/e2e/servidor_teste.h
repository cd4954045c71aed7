// The serving loop of the browser tests' servers: the application on a free port
// with the client's files of the source tree; prints "URL <address>" and serves
// until stdin closes. Compiled once, in servidor_teste.cpp (vel_test_servidor).
#pragma once

#include "platform/ui/application.h"

namespace vel::test {

int ServeAteFecharEntrada(TApplication& app);

}  // namespace vel::test
