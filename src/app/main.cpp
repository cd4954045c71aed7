// velantrio: the server process. Reads files/Config.ini and the environment,
// listens (127.0.0.1:8080 unless set) and prints the start address.
#include <csignal>
#include <iostream>
#include <thread>

#include "platform/core/settings.h"
#include "platform/ui/application.h"
#include "platform/ui/server.h"

namespace {
vel::Server* g_server = nullptr;
}

int main(int, char**) {
  vel::Settings& settings = vel::Settings::Process();
  settings.LoadIni("files/Config.ini");
  vel::TApplication app;
  app.Title = "Quvo Módulo Velantrio";
  app.TempFolder = settings.Get("Servidor", "PastaTemp", "var/temp");
  vel::Server server(app, vel::ServerSettings::Load(settings));
  try {
    server.Start();
  } catch (const std::exception& e) {
    std::cerr << "velantrio: " << e.what() << "\n";
    return 1;
  }
  g_server = &server;
  std::signal(SIGINT, [](int) { std::thread([] { g_server->Stop(); }).detach(); });
  std::signal(SIGTERM, [](int) { std::thread([] { g_server->Stop(); }).detach(); });
  std::cout << "Velantrio: " << server.Url() << "/" << std::endl;
  server.Wait();
  return 0;
}
