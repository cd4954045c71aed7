#include "servidor_teste.h"

#include <iostream>
#include <string>

#include "platform/ui/server.h"
#include "support/pasta_fontes.h"

namespace vel::test {

int ServeAteFecharEntrada(TApplication& app) {
  ServerSettings st;
  st.Port = 0;
  st.Threads = 2;
  st.StaticFolder = std::string(test::SourceDir()) + "/web/static";
  st.DistFolder = std::string(test::SourceDir()) + "/web/dist";
  Server server(app, st);
  server.Start();
  std::cout << "URL " << server.Url() << std::endl;
  std::string line;
  while (std::getline(std::cin, line)) {
  }
  server.Stop();
  return 0;
}

}  // namespace vel::test
