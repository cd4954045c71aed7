// velantrio: the server process. Reads files/Config.ini and the environment,
// creates the embedded databases on first start when no database location is
// configured, listens (127.0.0.1:8080 unless set) and prints the start address.
#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "platform/core/errors.h"
#include "platform/core/settings.h"
#include "platform/db/connection.h"
#include "platform/db/database_builder.h"
#include "platform/text/encoding.h"
#include "frame/f_main.h"
#include "frame/u_dm.h"
#include "frame/u_dmconexao.h"
#include "frame/u_mm.h"
#include "frame/u_server_module.h"
#include "frame/u_telas_frame.h"
#include "platform/ui/application.h"
#include "platform/ui/server.h"
#include "platform/ui/session.h"
#include "patients/address/u_telas_enderecos.h"
#include "reception/absences/u_telas_faltas.h"
#include "reception/sheets/u_telas_fichas.h"
#include "reception/desk/u_telas_recepcao.h"
#include "reception/room/u_telas_fila_triagem.h"
#include "consultation/eye/u_telas_oftalmo.h"
#include "consultation/room/u_telas_consultorio.h"
#include "programmes/u_telas_programas.h"
#include "registers/u_telas_cadastros.h"
#include "patients/u_telas_pacientes.h"
#include "patients/prints/u_telas_impressoes_paciente.h"
#include "observation/u_telas_observacao.h"
#include "patients/history/u_telas_historico.h"
#include "patients/households/u_telas_domicilio.h"
#include "patients/attachments/u_telas_anexos.h"
#include "reports/framework/u_telas_relatorios.h"
#include "messaging/u_telas_mensageria.h"
#include "reception/triage/u_telas_triagem.h"
#include "reception/embracement/u_telas_acolhimento.h"
#include "documents/u_telas_documentos.h"
#include "documents/certificates/u_telas_atestados.h"
#include "documents/guides/u_telas_guias.h"
#include "signing/u_telas_assinatura.h"
#include "documents/lme/u_telas_lme.h"
#include "documents/orientation/u_telas_orientacao.h"
#include "documents/exams/u_telas_exames.h"
#include "consultation/clinical/u_telas_consulta.h"
#include "scheduling/u_telas_agenda.h"
#include "esus/u_telas_esus.h"
#include "referrals/u_telas_encaminhamentos.h"
#include "transport/u_telas_transporte.h"
#include "billing/u_telas_faturamento.h"
#include "admin/u_telas_admin.h"
#include "indicators/u_telas_indicadores.h"
#include "reports/care/u_telas_relatorios_care.h"
#include "vaccination/u_telas_vacinacao.h"

namespace fs = std::filesystem;
using namespace vel;

namespace {

// The folder that holds db/, files/ and web/: the current one when it has them.
fs::path Root() {
  if (fs::exists("db/schema")) return fs::current_path();
  return fs::path(VEL_SOURCE_DIR);
}

struct EmbeddedDb {
  const char* key;   // setting [Banco] key
  const char* file;  // file under var/db
  const char* scripts;
};
constexpr EmbeddedDb kDatabases[] = {
    {"Principal", "PXR.FDB", "main"}, {"Log", "SYSTEM.DAT", "log"}, {"Fotos", "PXR_FOTOS.FDB", "fotos"}};

// Builds the embedded databases that are missing; returns false on failure.
bool PrepareDatabases(Settings& settings) {
  std::string user = settings.Get("Banco", "Usuario", "SYSDBA");
  std::string password = settings.Get("Banco", "Senha");
  try {
    for (const EmbeddedDb& db : kDatabases) {
      std::string location = settings.Get("Banco", db.key);
      if (location.empty()) {
        fs::path file = fs::absolute(settings.Get("Banco", "Pasta", "var/db")) / db.file;
        location = file.string();
        if (!fs::exists(file)) {
          fs::create_directories(file.parent_path());
          std::printf("Criando o banco %s a partir de db/schema e db/seed...\n", db.file);
          std::fflush(stdout);
          // Built under another name first, so a failed start leaves no half-made database.
          fs::path tmp = file;
          tmp += ".novo";
          fs::remove(tmp);
          try {
            BuildDatabase(tmp.string(), user, password,
                          {fs::path("db/schema") / db.scripts, fs::path("db/seed") / db.scripts});
            TSQLConnection::ClosePool();
          } catch (...) {
            TSQLConnection::ClosePool();
            fs::remove(tmp);
            throw;
          }
          fs::rename(tmp, file);
        }
        settings.Set("Banco", db.key, location);
      }
      std::printf("Banco %-9s %s\n", db.key, location.c_str());
    }
  } catch (const Exception& e) {
    std::fprintf(stderr, "Não foi possível preparar os bancos de dados: %s\n", e.what());
    return false;
  }
  return true;
}

}  // namespace

// Start links of the demo users, as the suite's main module would open them.
void PrintStartLinks(Settings& settings, const std::string& url) {
  try {
    TSQLConnection c;
    c.DatabaseName = settings.Get("Banco", "Principal");
    c.UserName = settings.Get("Banco", "Usuario", "SYSDBA");
    c.Password = settings.Get("Banco", "Senha");
    for (int codigo : {1, 2, 23, 37, 38}) {
      std::string p = MontaParametroUserDoBanco(c, codigo, settings.Get("Banco", "Principal"), settings.Get("Banco", "Log"),
                                                settings.Get("Banco", "Fotos"));
      if (!p.empty()) std::printf("Início (usuário %d): %s/?user=%s\n", codigo, url.c_str(), p.c_str());
    }
    c.Close();
  } catch (const Exception& e) {
    std::fprintf(stderr, "Sem link de início: %s\n", e.what());
  }
}

int main(int argc, char** argv) {
  // A child that exits before reading what we write to it must not end the
  // server: the write fails and its call reports it.
  std::signal(SIGPIPE, SIG_IGN);
  // SIGINT and SIGTERM are taken by one thread of ours (below), not by whichever
  // thread they land on: every thread started from here on blocks them.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);
  fs::current_path(Root());
  DefineModoDesenvolvimento(argc > 1 && Utf8Upper(argv[1]) == "DESIGN");
  Settings& settings = Settings::Process();
  settings.LoadIni("files/Config.ini");
  ServerSettings servidor = ServerSettings::Load(settings);
  if (std::string recusa = RecusaModoDesenvolvimento(servidor.Address); !recusa.empty()) {
    std::cerr << "velantrio: " << recusa << "\n";
    return 1;
  }
  if (!PrepareDatabases(settings)) return 1;
  if (std::string problema = ConfiguraCacheBancoPrincipal(); !problema.empty())
    std::fprintf(stderr, "velantrio: %s\n", problema.c_str());
  // What a crash left half-committed, before any session reads it.
  RecuperaGravacoesNoInicio();

  // Each area's screens, before any session.
  RegistraTelasFrame();
  RegistraTelasRelatorios();
  RegistraTelasMensageria();
  RegistraTelasTriagem();
  RegistraTelasAcolhimento();
  RegistraTelasEnderecos();
  RegistraTelasFaltas();
  RegistraTelasFichas();
  RegistraTelasRecepcao();
  RegistraTelasFilaTriagem();
  RegistraTelasConsultorio();
  RegistraTelasCadastros();
  RegistraTelasPacientes();
  RegistraTelasImpressoesPaciente();
  RegistraTelasObservacao();
  RegistraTelasHistorico();
  RegistraTelasDomicilio();
  RegistraTelasAnexos();
  RegistraTelasAgenda();
  RegistraTelasDocumentos();
  RegistraTelasProgramas();
  RegistraTelasAtestados();
  RegistraTelasGuias();
  RegistraTelasAssinatura();
  RegistraTelasLME();
  RegistraTelasOrientacao();
  RegistraTelasExames();
  RegistraTelasConsulta();
  RegistraTelasOftalmo();
  RegistraTelasEncaminhamentos();
  RegistraTelasVacinacao();
  RegistraTelasESUS();
  RegistraTelasTransporte();
  RegistraTelasFaturamento();
  RegistraTelasAdmin();
  RegistraTelasRelatoriosCare();
  RegistraTelasIndicadores();

  TApplication app;
  app.TempFolder = settings.Get("Servidor", "PastaTemp", "var/temp");
  Server server(app, servidor);
  try {
    UniServerModule().UniGUIServerModuleCreate(app, &server);
  } catch (const std::exception& e) {
    std::cerr << "velantrio: " << e.what() << "\n";
    return 1;
  }
  // The session's main module comes first, then the main form.
  app.OnSessionStart = [](Session&) { uMM(); };
  app.MainForm = [](Session&) -> TForm& { return MainForm(); };
  try {
    server.Start();
  } catch (const std::exception& e) {
    std::cerr << "velantrio: " << e.what() << "\n";
    return 1;
  }
  // Stop ends every session (each writes its logout row) before Wait returns.
  std::thread stopper([&server, stops] {
    int sig = 0;
    sigwait(&stops, &sig);
    server.Stop();
  });
  std::cout << "Velantrio: " << server.Url() << "/" << std::endl;
  if (ModoDesenvolvimento()) std::cout << "Modo de desenvolvimento: " << server.Url() << "/" << std::endl;
  else PrintStartLinks(settings, server.Url());
  std::cout.flush();
  server.Wait();
  // Stopped by other means: the stopper is still waiting for its signal.
  pthread_kill(stopper.native_handle(), SIGTERM);
  stopper.join();
  TSQLConnection::ClosePool();
  return 0;
}
