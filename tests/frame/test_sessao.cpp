// The session road: the start-up user, the session data module, saving with keys
// and audit rows, messages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "data/u_gera_id.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "frame/f_main.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_dmconexao.h"
#include "frame/u_mm.h"
#include "frame/sessao_main.h"
#include "frame/u_server_module.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_fichaatendimento.h"
#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "platform/db/query.h"
#include "platform/ui/session.h"
#include "support/test_databases.h"
#include "support_sessao/sessao.h"
#include "support/expressao.h"

using namespace vel;

namespace {

// Counts through a connection of its own, outside any session, so uncommitted work of a session is
// not seen. The SQL must give at least one row whose first column is a number, as SELECT COUNT(*)
// does.
int ContaSessao(const std::string& db, const std::string& sql) {
  TSQLConnection c;
  c.DatabaseName = db;
  TSQLQuery q(nullptr, "q");
  q.SQLConnection = &c;
  q.SetSQL(sql);
  q.Open();
  return q.Field(0).AsInteger();
}

}  // namespace

TEST(Sessao, StartUpUserFillsTheSessionGlobals) {
  test::Modulo m;
  auto c = m.Abre(2);
  // ASSERT leaves the test here if the session was refused. The lines below need a live session,
  // and the end message tells why there is none.
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([&] {
    TuMM& mm = uMM();
    EXPECT_EQ(mm.US_CODIGO, "2");
    EXPECT_EQ(mm.US_LOGIN, "marina.pereira");
    EXPECT_EQ(mm.US_NOME, "MARINA ALVES PEREIRA");
    EXPECT_EQ(mm.US_CARGO, "MÉDICA CLÍNICA GERAL");
    // The codes are compared as text, so the leading zeros count: "1" would not pass here.
    EXPECT_EQ(mm.Us_Usuario_medico, "0000001");
    EXPECT_EQ(mm.US_CODIGO_CRIP, "2");
    EXPECT_EQ(mm.US_Adm_Consorcio, "N");
    EXPECT_EQ(mm.CAM_BANCO, m.dbs.main);
    EXPECT_EQ(mm.CAM_LOG, m.dbs.log);
    EXPECT_EQ(mm.CAM_FOTOS, m.dbs.fotos);
    EXPECT_FALSE(mm.CAM_SESSAO.empty());
    EXPECT_TRUE(dm().AtribuiuEventos);  // wired at the first connect
    EXPECT_EQ(mm.FB_Versao_Banco, "FireBird 3.0");
  });
  EXPECT_EQ(c->Text("MainForm.lblUsuario"), "Usuário: MARINA ALVES PEREIRA");
}

TEST(Sessao, BadStartUpParametersEndTheSession) {
  test::Modulo m;
  // The long message answers a start-up parameter that is absent or only blanks. The short one
  // answers a parameter that is present but does not yield a full record: bad hex, hex that does
  // not decode, or a record lacking a field.
  const std::string longo = "O módulo Velantrio só poderá ser executado pelo módulo principal! Sessão da Web encerrada...";
  const std::string curto = "O módulo Velantrio só poderá ser executado pelo módulo principal.";
  // A record naming databases this server does not serve.
  std::string alheio = MontaParametroUser({{"CODIGO", "2"},
                                           {"NOME", "x"},
                                           {"NOMECOMPLETO", "X"},
                                           {"CD_MEDICO", ""},
                                           {"CODIGO_CRIP", ""},
                                           {"DE_CARGO", ""},
                                           {"CAMINHODB", "outro:|etc|passwd"},
                                           {"CAMINHOLOG", m.dbs.log},
                                           {"CAMINHOFOTOS", m.dbs.fotos}});
  // A record without DE_CARGO.
  std::string incompleto = MontaParametroUser({{"CODIGO", "2"},
                                               {"NOME", "x"},
                                               {"NOMECOMPLETO", "X"},
                                               {"CD_MEDICO", ""},
                                               {"CODIGO_CRIP", ""},
                                               {"CAMINHODB", m.dbs.main},
                                               {"CAMINHOLOG", m.dbs.log},
                                               {"CAMINHOFOTOS", m.dbs.fotos}});
  // fim is the whole end message, compared exactly, since three different refusals must be told
  // apart and not merely seen to end the session.
  struct Caso {
    const char* nome;
    Session::UrlParamMap params;
    std::string fim;
  };
  const Caso casos[] = {
      {"sem parâmetro", {}, longo},
      {"em branco", {{"user", "   "}}, longo},
      {"hex ruim", {{"user", "ZZ00"}}, curto},
      {"hex de outra chave", {{"user", "00112233445566"}}, curto},
      {"banco alheio",
       {{"user", alheio}},
       "Os bancos de dados indicados pelo módulo principal não estão configurados neste servidor. Sessão da Web encerrada..."},
      {"registro incompleto", {{"user", incompleto}}, curto},
  };
  // Each case opens a new session on the same module, so one refusal must not spoil the start of
  // the next.
  for (const Caso& caso : casos) {
    auto c = m.AbreCom(caso.params);
    EXPECT_TRUE(c->Ended()) << caso.nome;
    EXPECT_EQ(c->EndMessage(), caso.fim) << caso.nome;
  }
}

namespace {

// Settings of the test that go back as they were.
struct Restaura {
  // antes runs parallel to chaves: antes[i] is the value that chaves[i] had when the object was
  // built.
  std::vector<std::pair<std::string, std::string>> chaves;
  std::vector<std::string> antes;
  // The values are read here, so the object must be declared before the first Set of the test, and
  // it must list every key the test writes.
  Restaura(std::initializer_list<std::pair<std::string, std::string>> c) : chaves(c) {
    for (auto& [secao, chave] : chaves) antes.push_back(Settings::Process().Get(secao, chave));
  }
  // Being a destructor, it also runs when a failed ASSERT or GTEST_SKIP leaves the test early, so
  // later tests in the process do not inherit these settings.
  ~Restaura() {
    for (size_t i = 0; i < chaves.size(); ++i) Settings::Process().Set(chaves[i].first, chaves[i].second, antes[i]);
  }
};

// An environment variable that the test sets, removed at its end.
struct SemVariavel {
  std::string nome;
  // The variable is removed, not put back to an earlier value. That is why the tests using this
  // type first skip themselves when the variable already exists.
  ~SemVariavel() { unsetenv(nome.c_str()); }
};

// Builds a complete record for user 2 in which only the three locations vary. With the other
// fields always present, a refusal can be put down to a location and not to an incomplete record.
std::string RegistroSessao(const std::string& banco, const std::string& log, const std::string& fotos) {
  return MontaParametroUser({{"CODIGO", "2"},
                             {"NOME", "marina.pereira"},
                             {"NOMECOMPLETO", "MARINA ALVES PEREIRA"},
                             {"CD_MEDICO", "0000001"},
                             {"CODIGO_CRIP", ""},
                             {"DE_CARGO", "MÉDICA"},
                             {"CAMINHODB", banco},
                             {"CAMINHOLOG", log},
                             {"CAMINHOFOTOS", fotos}});
}

}  // namespace

// A start-up record is outside input: each of its locations must name the very
// database configured for its role, and the session opens the configured text.
TEST(Sessao, ForgedStartRecordsOpenOnlyTheConfiguredDatabasesInTheirRoles) {
  namespace fs = std::filesystem;
  // The first case gives the three configured texts. Each refused case changes just one of them,
  // so it shows which location caused the refusal.
  test::Modulo m;
  const std::string recusa =
      "Os bancos de dados indicados pelo módulo principal não estão configurados neste servidor. Sessão da Web "
      "encerrada...";
  const fs::path dir = m.dbs.dir;
  // Copies that a case-blind or slash-blind check would take for the configured files.
  fs::create_directories(dir / "VAR");
  // This needs a file system that tells case apart. Where it does not, MAIN.FDB would already
  // exist as main.fdb and copy_file would throw.
  fs::copy_file(m.dbs.main, dir / "MAIN.FDB");
  fs::copy_file(m.dbs.main, dir / "VAR" / "main.fdb");
  // On a POSIX system the backslash is an ordinary character, so this makes one file named
  // x\main.fdb directly in the folder, not a file inside a folder x.
  fs::copy_file(m.dbs.main, dir / "x\\main.fdb");
  fs::create_symlink(m.dbs.main, dir / "atalho.fdb");
  const std::string pasta = dir.string();
  struct Caso {
    const char* nome;
    std::string banco, log, fotos;
    bool aceito;
  };
  const Caso casos[] = {
      {"the configured texts", m.dbs.main, m.dbs.log, m.dbs.fotos, true},
      {"upper-cased file name", pasta + "/MAIN.FDB", m.dbs.log, m.dbs.fotos, false},
      {"upper-cased path", UpperAscii(m.dbs.main), m.dbs.log, m.dbs.fotos, false},
      {"backslash for slash", pasta + "\\main.fdb", m.dbs.log, m.dbs.fotos, false},
      {"backslash inside the name", pasta + "/x\\main.fdb", m.dbs.log, m.dbs.fotos, false},
      {"another folder", pasta + "/VAR/main.fdb", m.dbs.log, m.dbs.fotos, false},
      {"log database as the main one", m.dbs.log, m.dbs.log, m.dbs.fotos, false},
      {"main database as the log", m.dbs.main, m.dbs.main, m.dbs.fotos, false},
      {"photo database as the main one", m.dbs.fotos, m.dbs.log, m.dbs.fotos, false},
      {"main database as the photos", m.dbs.main, m.dbs.log, m.dbs.main, false},
      {"a server's copy", "localhost:" + m.dbs.main, m.dbs.log, m.dbs.fotos, false},
      // The same files reached another way open as configured.
      {"dot segments", pasta + "/./VAR/../main.fdb", m.dbs.log, m.dbs.fotos, true},
      {"a link to the main file", pasta + "/atalho.fdb", m.dbs.log, m.dbs.fotos, true},
  };
  for (const Caso& k : casos) {
    // Only the location under test differs from a good start, so the session must end with exactly
    // the message about unconfigured databases, or not end at all.
    auto c = m.AbreCom({{"user", RegistroSessao(k.banco, k.log, k.fotos)}});
    if (!k.aceito) {
      EXPECT_TRUE(c->Ended()) << k.nome;
      EXPECT_EQ(c->EndMessage(), recusa) << k.nome;
      // A refused session has no globals or connection worth reading, so the checks below are for
      // accepted records only.
      continue;
    }
    ASSERT_FALSE(c->Ended()) << k.nome << ": " << c->EndMessage();
    // The session must hold the configured text, not the one it was sent. For the link case the
    // record says atalho.fdb, yet both CAM_BANCO and the connection's DatabaseName must equal
    // m.dbs.main.
    c->Run([&] {
      EXPECT_EQ(uMM().CAM_BANCO, m.dbs.main) << k.nome;
      EXPECT_EQ(uMM().CAM_LOG, m.dbs.log) << k.nome;
      EXPECT_EQ(uMM().CAM_FOTOS, m.dbs.fotos) << k.nome;
      EXPECT_EQ(dm().Conexao.DatabaseName, m.dbs.main) << k.nome;
    });
  }
}

// Works on texts alone, with hosts that need not exist. A location reads as host, optional port
// and path; hosts compare without regard to case, paths with it, and a match in one role gives
// nothing in another.
TEST(Sessao, DatabaseLocationsCompareByRoleHostPortAndPath) {
  Restaura r{{"Banco", "Principal"},  {"Banco", "Log"},           {"Banco", "Fotos"},
             {"Banco", "Permitidos"}, {"Banco", "PermitidosLog"}, {"Banco", "PermitidosFotos"}};
  Settings& s = Settings::Process();
  s.Set("Banco", "Principal", "db01:/dados/pxr.fdb");
  s.Set("Banco", "Log", "db01/3051:/dados/system.dat");
  // With no photo database set, the only photo location comes from PermitidosFotos. It also checks
  // that an empty setting does not match a blank question, as the last case asks.
  s.Set("Banco", "Fotos", "");
  // The list is split at semicolons, with blanks trimmed and empty items ignored. This text
  // therefore grants one location, db02:/dados/outro.fdb, and the blank item after the semicolon
  // grants nothing.
  s.Set("Banco", "Permitidos", " db02:/dados/outro.fdb ; ");
  s.Set("Banco", "PermitidosLog", "");
  s.Set("Banco", "PermitidosFotos", "db01:/dados/fotos.fdb");
  struct Caso {
    const char* local;
    TPapelBanco papel;
    const char* configurado;
  };
  // A missing port equals Firebird's default, so DB01/3050 and db01/gds_db both match
  // db01:/dados/pxr.fdb and give back that configured text. Port 3051 is another server: the log
  // is found only with it, and the main database is not found with it.
  const Caso casos[] = {
      {"db01:/dados/pxr.fdb", TPapelBanco::Principal, "db01:/dados/pxr.fdb"},
      {"DB01/3050:/dados/pxr.fdb", TPapelBanco::Principal, "db01:/dados/pxr.fdb"},
      {"db01/gds_db:/dados/pxr.fdb", TPapelBanco::Principal, "db01:/dados/pxr.fdb"},
      {"db02:/dados/outro.fdb", TPapelBanco::Principal, "db02:/dados/outro.fdb"},
      {"db01:/dados/PXR.FDB", TPapelBanco::Principal, ""},
      {"db01:\\dados\\pxr.fdb", TPapelBanco::Principal, ""},
      {"db01/3051:/dados/pxr.fdb", TPapelBanco::Principal, ""},
      {"db03:/dados/pxr.fdb", TPapelBanco::Principal, ""},
      {"/dados/pxr.fdb", TPapelBanco::Principal, ""},
      {"db01/3051:/dados/system.dat", TPapelBanco::Log, "db01/3051:/dados/system.dat"},
      {"db01:/dados/system.dat", TPapelBanco::Log, ""},
      {"db01:/dados/pxr.fdb", TPapelBanco::Log, ""},
      {"db01/3051:/dados/system.dat", TPapelBanco::Principal, ""},
      {"db01:/dados/fotos.fdb", TPapelBanco::Fotos, "db01:/dados/fotos.fdb"},
      {"db01:/dados/fotos.fdb", TPapelBanco::Principal, ""},
      {"", TPapelBanco::Principal, ""},
      {"  ", TPapelBanco::Fotos, ""},
  };
  for (const Caso& k : casos) {
    EXPECT_EQ(LocalBancoConfigurado(k.local, k.papel), k.configurado) << k.local;
    // The two functions must agree: a location is allowed exactly when its configured text is not
    // empty. *k.configurado is the first character of that text, zero when the text is empty.
    EXPECT_EQ(LocalBancoPermitido(k.local, k.papel), *k.configurado != 0) << k.local;
  }
}

// The answers are kept between connections: a setting or an environment override
// changed afterwards is obeyed at the next question.
TEST(Sessao, ALocationFollowsTheSettingsAndTheEnvironmentChangedAfterItWasAnswered) {
  Restaura r{{"Banco", "Principal"}, {"Banco", "Permitidos"}};
  const std::string variavel = Settings::EnvName("Banco", "Permitidos");
  // An existing variable would override the Set calls below, and SemVariavel would remove it for
  // the rest of the process, so the case gives way to it.
  if (std::getenv(variavel.c_str())) GTEST_SKIP() << variavel << " is set: this case sets it itself";
  SemVariavel sem{variavel};
  Settings& s = Settings::Process();
  s.Set("Banco", "Principal", "db01:/dados/pxr.fdb");
  s.Set("Banco", "Permitidos", "");
  // The steps add up: each starts from the settings and the environment left by the one before, so
  // their order cannot be changed freely.
  struct Passo {
    const char* nome;
    std::function<void()> muda;
    std::vector<std::pair<const char*, const char*>> respostas;  // asked, configured text
  };
  // Trace of the list: step two allows db02, step four hides it behind the variable's db04, step
  // five turns that into db05, and removing the variable brings db02 back, because the setting
  // itself was never changed.
  const Passo passos[] = {
      {"as configured", [] {}, {{"db01:/dados/pxr.fdb", "db01:/dados/pxr.fdb"}, {"db02:/dados/outro.fdb", ""}}},
      {"another location allowed",
       [&] { s.Set("Banco", "Permitidos", "db02:/dados/outro.fdb"); },
       {{"db02:/dados/outro.fdb", "db02:/dados/outro.fdb"}, {"db01:/dados/pxr.fdb", "db01:/dados/pxr.fdb"}}},
      {"the main location moved",
       [&] { s.Set("Banco", "Principal", "db03:/dados/pxr.fdb"); },
       {{"db01:/dados/pxr.fdb", ""}, {"DB03:/dados/pxr.fdb", "db03:/dados/pxr.fdb"}}},
      {"the environment overrides the list",
       [&] { setenv(variavel.c_str(), "db04:/dados/pxr.fdb", 1); },
       {{"db04:/dados/pxr.fdb", "db04:/dados/pxr.fdb"}, {"db02:/dados/outro.fdb", ""}}},
      {"the override changed",
       [&] { setenv(variavel.c_str(), "db05:/dados/pxr.fdb", 1); },
       {{"db04:/dados/pxr.fdb", ""}, {"db05:/dados/pxr.fdb", "db05:/dados/pxr.fdb"}}},
      {"the override removed",
       [&] { unsetenv(variavel.c_str()); },
       {{"db05:/dados/pxr.fdb", ""}, {"db02:/dados/outro.fdb", "db02:/dados/outro.fdb"}}},
  };
  for (const Passo& p : passos) {
    // The change comes first and the questions follow with no call to clear anything, so a stale
    // kept answer would show up at once as the previous step's result.
    p.muda();
    for (auto [local, configurado] : p.respostas)
      for (int vez = 0; vez < 2; ++vez)  // the second answer is the kept one
        EXPECT_EQ(LocalBancoConfigurado(local, TPapelBanco::Principal), configurado) << p.nome << ": " << local;
  }
}

// A session that connected before its location was taken out of the settings (or
// overridden away by the environment) is refused at its next connection.
TEST(Sessao, ASessionConnectsOnlyWhileItsLocationIsConfigured) {
  test::Modulo m;
  Restaura r{{"Banco", "Principal"}, {"Banco", "Permitidos"}};
  const std::string variavel = Settings::EnvName("Banco", "Principal");
  // The test changes the override of the main location itself and removes it at the end, so a
  // value set from outside would both disturb the steps and be lost.
  if (std::getenv(variavel.c_str())) GTEST_SKIP() << variavel << " is set: this case sets it itself";
  SemVariavel sem{variavel};
  auto c = m.Abre(2);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  // Gives either the count or the error text, so one comparison covers both outcomes. RDB$DATABASE
  // has exactly one row in any Firebird database, so "1" means that the connection really opened
  // and answered.
  auto le = [&]() -> std::string {
    std::string r;
    c->Run([&] {
      try {
        TSQLQuery q(nullptr, "q");
        q.SQLConnection = &dm().Conexao;
        q.SetSQL("SELECT COUNT(*) FROM RDB$DATABASE");
        q.Open();
        r = q.Field(0).AsString();
      } catch (const EDatabaseError& e) {
        r = e.what();
      }
    });
    return r;
  };
  const std::string recusa = "Local do banco de dados não permitido neste servidor.";
  Settings& s = Settings::Process();
  EXPECT_EQ(le(), "1");
  // From here each step changes one source. Principal emptied refuses, and the main file in
  // Permitidos allows it again. An override naming another file with an empty list refuses, an
  // override naming the main file allows, and with the override gone both settings are empty, so
  // it refuses.
  s.Set("Banco", "Principal", "");
  EXPECT_EQ(le(), recusa);
  s.Set("Banco", "Permitidos", m.dbs.main);
  EXPECT_EQ(le(), "1");
  // The override is set before the list is emptied, and no question is asked between the two
  // changes. Only their joint effect is tested.
  setenv(variavel.c_str(), (m.dbs.dir / "outro.fdb").c_str(), 1);
  s.Set("Banco", "Permitidos", "");
  EXPECT_EQ(le(), recusa);
  setenv(variavel.c_str(), m.dbs.main.c_str(), 1);
  EXPECT_EQ(le(), "1");
  unsetenv(variavel.c_str());
  EXPECT_EQ(le(), recusa);
}

// The page cache of [Banco] PaginasCache is asked for each main location, embedded,
// and the main database opens with it; the log's and the photos' keep the engine's.
TEST(Sessao, TheMainDatabaseOpensWithTheConfiguredPageCache) {
  auto dbs = test::FreshDatabases(false);
  Restaura r{{"Banco", "Principal"}, {"Banco", "Permitidos"}, {"Banco", "PaginasCache"}};
  Settings& s = Settings::Process();
  s.Set("Banco", "Principal", dbs.main);
  const std::string outro = (dbs.dir / "outro.fdb").string();
  // The list mixes a local file with a location on a server, to show that only the local one is
  // given a page cache.
  s.Set("Banco", "Permitidos", outro + " ; db02:/dados/pxr.fdb");
  s.Set("Banco", "PaginasCache", "3000");
  if (std::getenv(Settings::EnvName("Banco", "PaginasCache").c_str()))
    GTEST_SKIP() << "VEL_BANCO_PAGINASCACHE is set: this case sets the value itself";
  // An empty result means that the configured value was accepted. Otherwise the result is the
  // message to show, and a default is put to use all the same.
  EXPECT_EQ(ConfiguraCacheBancoPrincipal(), "");
  EXPECT_EQ(TSQLConnection::PageCache(dbs.main), 3000);
  EXPECT_EQ(TSQLConnection::PageCache(outro), 3000);
  // Zero means that no size was asked for, which leaves the engine's own. It is expected for the
  // remote location and for the log, although the setting is valid.
  EXPECT_EQ(TSQLConnection::PageCache("db02:/dados/pxr.fdb"), 0);
  EXPECT_EQ(TSQLConnection::PageCache(dbs.log), 0);
  const auto paginas = test::PaginasDeCache;
  // PageCache gives the number that was asked for, while this checks the number in use. The log is
  // only required to differ from 3000, since its size is the engine's choice.
  EXPECT_EQ(paginas(dbs.main), 3000);
  EXPECT_NE(paginas(dbs.log), 3000);
  // A wrong value: the message, and the default asked for.
  s.Set("Banco", "PaginasCache", "muitas");
  EXPECT_EQ(ConfiguraCacheBancoPrincipal(),
            "Valor inválido em [Banco] PaginasCache: \"muitas\". Informe um número de páginas de 50 a 262144 (0: o "
            "padrão do Firebird); usando 16384.");
  // The default replaces the 3000 of the earlier call, so a wrong value does not leave the old
  // size in force.
  EXPECT_EQ(TSQLConnection::PageCache(dbs.main), TSQLConnection::kDefaultPageCache);
  // The sizes are held by TSQLConnection for the whole process and not by Settings, so Restaura
  // does not undo this one.
  TSQLConnection::SetPageCache(outro, 0);
}

// A configured location that is missing: the page gets the translated message,
// the file's path goes to the server log only.
TEST(Sessao, AMissingDatabaseIsReportedWithoutItsPath) {
  test::Modulo m;
  Restaura r{{"Banco", "Permitidos"}};
  // The folder does not exist either, so the engine can neither open nor find the file. The
  // location is then allowed through Permitidos, so that the start fails at opening and not at the
  // check of locations.
  const std::string ausente = (m.dbs.dir / "nao_existe" / "PXR.FDB").string();
  Settings::Process().Set("Banco", "Permitidos", ausente);
  const std::string log = (m.dbs.dir / "servidor.log").string();
  // The log file must be set before the session opens, because the failure happens during AbreCom.
  // It is unset right after, ahead of the first ASSERT, which could leave the test with the log
  // still redirected.
  DefineArquivoLogServidor(log);
  auto c = m.AbreCom({{"user", RegistroSessao(ausente, m.dbs.log, m.dbs.fotos)}});
  DefineArquivoLogServidor("");
  ASSERT_FALSE(c->Messages().empty());
  // Every message is searched, not just the expected one, for the path and for the engine's own
  // "I/O error" text. Either would mean that the raw error reached the page.
  for (const std::string& msg : c->Messages()) {
    EXPECT_EQ(msg.find(ausente), std::string::npos) << msg;
    EXPECT_EQ(msg.find("I/O error"), std::string::npos) << msg;
  }
  EXPECT_NE(std::find(c->Messages().begin(), c->Messages().end(),
                      "Não foi possível abrir o banco de dados.\nEntre em contato com o suporte técnico."),
            c->Messages().end())
      << testing::PrintToString(c->Messages());
  std::ifstream in(log);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_NE(ss.str().find(ausente), std::string::npos);
}

TEST(Sessao, PublishedReportNoticeAndAlertsOfEveryKind) {
  test::Modulo m;
  auto c = m.Abre(2);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] {
    // Of these two calls only one raises an alert: the total below is six, one for the publication
    // and five from the loop.
    uMM().RESTRequest1AfterExecute("Created");
    uMM().RESTRequest1AfterExecute("OK");
    for (int tipo = 0; tipo <= 4; ++tipo) MensagemAlerta("Título", "Texto <b>" + std::to_string(tipo), 0, tipo, 250);
  });
  ASSERT_EQ(c->Alerts().size(), 6u);
  const auto& pub = c->Alerts()[0];
  EXPECT_EQ(pub.title, "Publicação");
  EXPECT_EQ(pub.text, "Relatório publicado com sucesso.");
  EXPECT_EQ(pub.kind, "success");
  EXPECT_EQ(pub.ms, 2000);
  EXPECT_EQ(pub.width, 300);
  // The position in this array is the tipo passed to MensagemAlerta: 0 gives a warning, 1 an
  // error, up to 4 for success.
  const char* tipos[] = {"warning", "error", "info", "question", "success"};
  for (int i = 0; i < 5; ++i) {
    // Index 0 is the publication notice, so the alert of tipo i stands at i + 1.
    const auto& a = c->Alerts()[i + 1];
    EXPECT_EQ(a.kind, tipos[i]);
    EXPECT_EQ(a.title, "Título");
    EXPECT_EQ(a.text, "Texto <b>" + std::to_string(i));
    EXPECT_EQ(a.ms, 0);  // waits for the user
    EXPECT_EQ(a.width, 250);
  }
}

TEST(Sessao, DeveloperModeLoadsUserOne) {
  test::Modulo m;
  // The mode is switched for the whole process, so it is turned off as soon as the session is open
  // and before an ASSERT could leave the test. Without it, a start with no parameters ends the
  // session.
  DefineModoDesenvolvimento(true);
  auto c = m.AbreCom({});
  DefineModoDesenvolvimento(false);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] {
    EXPECT_EQ(uMM().US_CODIGO, "1");
    EXPECT_EQ(uMM().US_LOGIN, "admin");
    EXPECT_EQ(dmConexao().getSECAOPAI(), "");
  });
  EXPECT_TRUE(c->Visible("MainForm.pnCabecalho_Modulo"));
}

TEST(Sessao, RoutinesOfTheSessionDataModule) {
  test::Modulo m;
  auto c = m.Abre(2);
  c->Run([&] {
    Tdm& d = dm();
    struct Filtro {
      const char* tipo;
      const char* atual;
      const char* valor;
      const char* esperado;
    };
    const Filtro filtros[] = {
        {"S", "", "a,b", " WHERE (X IN ('a','b'))"},
        {"S", " WHERE (Y = 1)", "a,b", " WHERE (Y = 1) AND (X IN ('a','b'))"},
        {"I", "", "5", " WHERE (X = 5)"},
        {"N", "", "1,2.5", " WHERE (X IN (1,2.5))"},
        {"S", "", "ab%", " WHERE (X LIKE 'ab%')"},
        {"S", "", "d'Ávila", " WHERE (X = 'd''Ávila')"},
        {"S", " WHERE (Y = 1)", "  ", " WHERE (Y = 1)"},
    };
    for (const Filtro& f : filtros) EXPECT_EQ(d.MontaFiltro("X", f.tipo, f.atual, f.valor), f.esperado) << f.valor;
    // For numeric kinds each item must convert to a number. Text that does not raises an error
    // instead of ending up in the SQL.
    EXPECT_THROW(d.MontaFiltro("X", "I", "", "1 OR 1=1"), EConvertError);
    // The routine leaves the statement ready for one more condition: AND when it already has a
    // where, in either case, and WHERE when it has none.
    EXPECT_EQ(d.FiltroSQL("SELECT * FROM T where A = 1"), "SELECT * FROM T where A = 1 AND ");
    EXPECT_EQ(d.FiltroSQL("SELECT * FROM T"), "SELECT * FROM T WHERE ");
    EXPECT_EQ(Tdm::NomeVersaoOds("11.2"), "FireBird 2.5");
    // A structure version without a name of its own is shown by its number.
    EXPECT_EQ(Tdm::NomeVersaoOds("13.0"), "FireBird OSD 13.0");
    // The database's clock, told from the local one: with the local clock a
    // day ahead, D, H, DH and DataBanco still give the database's time, and
    // any other kind gives the local clock.
    {
      // TDateTime counts in days, so a minute is 1/1440. It is the slack for the time that passes
      // between two readings of the database's clock.
      const double minuto = 1.0 / (24 * 60);
      TDateTime banco = d.DataHoraBanco("DH");
      TestClock relogio(banco + 1);
      TDateTime dh = d.DataHoraBanco("DH");
      EXPECT_NEAR(dh, banco, minuto);
      EXPECT_NEAR(d.DataBanco(), banco, minuto);
      TDateTime dia = d.DataHoraBanco("D");
      // Two dates are accepted because midnight may fall between the readings.
      EXPECT_TRUE(dia == DateOf(banco) || dia == DateOf(dh)) << dia;
      TDateTime hora = d.DataHoraBanco("H");
      EXPECT_LT(hora, 1.0);  // a time of day, on no date
      // The difference is wrapped into the range -0.5 to 0.5, so a reading across midnight still
      // counts as close. With banco at 0.9999 and hora at 0.0001, -0.9998 + 1.5 = 0.5002, and less
      // 0.5 that is 0.0002 of a day, within the minute.
      EXPECT_NEAR(std::fmod(hora - TimeOf(banco) + 1.5, 1.0) - 0.5, 0.0, minuto);
      // Exact equality holds here because the test clock stands still until Advance moves it.
      EXPECT_EQ(d.DataHoraBanco("X"), banco + 1);
      EXPECT_EQ(d.DataHoraBanco(""), banco + 1);
      relogio.Advance(0.25);
      EXPECT_EQ(d.DataHoraBanco("dh"), banco + 1.25);  // kinds are case-sensitive
      EXPECT_NEAR(d.DataHoraBanco("DH"), banco, minuto);
    }
    EXPECT_EQ(d.RetornaBairro("  ", "3199999", true), "");

    // A new district gets its five-digit code, is saved, and leaves its audit row.
    std::string codigo = d.RetornaBairro("Jardim das Acácias", "3199999", true);
    EXPECT_TRUE(test::Casa(codigo, "[0-9]{5}")) << codigo;
    // The second call must find the saved district by its name. The count of one below also shows
    // that this lookup did not insert, or audit, a second one.
    EXPECT_EQ(d.RetornaBairro("Jardim das Acácias", "3199999", false), codigo);
    EXPECT_EQ(ContaSessao(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'REGIAO' AND ACAO = 'INCLUIU'"), 1);
  });
}

// A dataset of the session's data modules filled by a copy is detached from its
// provider; opened again by its own query, or saved, it finds the provider of its
// stem (cdsX -> dspX).
TEST(Sessao, ACopiedDatasetOfTheSessionModulesFindsItsProviderAgain) {
  test::Modulo m;
  auto c = m.Abre(2);
  c->Run([&] {
    Tdm& d = dm();
    TdmVel& v = dmVel();
    struct Caso {
      TClientDataSet* cds;
      const char* provedor;
      std::string sql;
      std::vector<std::pair<std::string, Variant>> params;
    };
    const Caso casos[] = {
        {&d.cdsPaciente, "dspPaciente", TCadsocial.Get_SQL(2), {{"NMATRICULA", Variant(5)}}},
        {&v.cdsFicAte, "dspFicAte", TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", Variant(1)}, {"NFICHA", Variant(1)}}},
    };
    for (const Caso& k : casos) {
      TClientDataSet& cds = *k.cds;
      // The copy leaves ProviderName empty. The dataset is then closed and given its own query, so
      // the Open below has to work out the provider by itself.
      d.cdsGet_Data.OpenSetDataTo(k.sql, k.params, cds);
      EXPECT_EQ(cds.ProviderName, "") << k.provedor;
      cds.Close();
      cds.SetCommandText(k.sql);
      for (const auto& [n, valor] : k.params) cds.Params.ParamByName(n).SetValue(valor);
      ASSERT_NO_THROW(cds.Open()) << k.provedor;
      EXPECT_EQ(cds.ProviderName, k.provedor);
      EXPECT_EQ(cds.RecordCount(), 1) << k.provedor;
      cds.Close();
    }
    // A copy edited and saved goes through the provider too.
    d.cdsGet_Data.OpenSetDataTo(casos[1].sql, casos[1].params, v.cdsFicAte);
    // The copy was just refilled, so its provider name is empty again when the edit is saved.
    // GravaDados has to find dspFicAte without an Open in between.
    v.cdsFicAte.Edit();
    v.cdsFicAte.FieldByName("CONDUTA").SetAsString("RETORNO EM 30 DIAS");
    v.cdsFicAte.Post();
    EXPECT_EQ(GravaDados({&v.cdsFicAte}), 0);
    EXPECT_EQ(v.cdsFicAte.ProviderName, "dspFicAte");
    v.cdsFicAte.Close();
  });
  // Read from the database after the session's work, so the new text must really have been stored
  // and not just be held in the dataset.
  EXPECT_EQ(test::Um(m.dbs, "SELECT CONDUTA FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 1 AND NFICHA = 1"),
            "RETORNO EM 30 DIAS");
}

TEST(Sessao, SavingRestoresEverythingOnFailureAndAuditsOnlyCommittedRows) {
  test::Modulo m;
  auto c = m.Abre(2);
  c->Run([&] {
    Tdm& d = dm();
    // Two datasets saved together; the second repeats a district key.
    d.cdsBairro.Close();
    d.cdsBairro.Open();
    d.cdsBairro.Append();
    d.cdsBairro.FieldByName("DESCRICAO").SetAsString("Vila Nova");
    d.cdsBairro.FieldByName("CD_MUNICIPIO").SetAsString("3199999");
    d.cdsBairro.Post();
    // Post has already given the new district its code, before anything is saved. The test needs
    // that code to build the colliding row.
    std::string novo = d.cdsBairro.FieldByName("CD_BAIRRO").AsString();
    d.cdsAux.Close();
    // No row has a null key, so this opens an empty dataset that still has the table's columns,
    // ready for Append.
    d.cdsAux.SetCommandText("SELECT * FROM REGIAO WHERE CD_BAIRRO IS NULL");
    d.cdsAux.Open();
    d.cdsAux.Append();
    d.cdsAux.FieldByName("CD_BAIRRO").SetAsString(novo);  // the same key: fails after the first applied
    d.cdsAux.FieldByName("DESCRICAO").SetAsString("Duplicado");
    d.cdsAux.Post();
    int logs0 = ContaSessao(m.dbs.log, "SELECT COUNT(*) FROM LOG");
    // The result is the number of errors: 0 is success, above 0 means that nothing was kept. The
    // order in the list is the order of applying, so the good district goes in first and must be
    // undone when the second fails.
    EXPECT_GT(GravaDados({&d.cdsBairro, &d.cdsAux}), 0);
    EXPECT_EQ(ContaSessao(m.dbs.main, "SELECT COUNT(*) FROM REGIAO WHERE DESCRICAO IN ('Vila Nova', 'Duplicado')"), 0);
    EXPECT_EQ(d.cdsBairro.ChangeCount(), 1);  // the screen keeps the pending change
    EXPECT_EQ(d.cdsAux.ChangeCount(), 1);
    EXPECT_EQ(ContaSessao(m.dbs.log, "SELECT COUNT(*) FROM LOG"), logs0);  // no audit row of the undone save
    EXPECT_EQ(uMM().TD, nullptr);
    EXPECT_FALSE(d.Conexao.InTransaction());

    // A save called inside another joins it and undoes only its own part.
    d.cdsAux.CancelUpdates();
    d.cdsAux.Append();
    d.cdsAux.FieldByName("CD_BAIRRO").SetAsString("90001");
    d.cdsAux.FieldByName("DESCRICAO").SetAsString("Interno bom");
    d.cdsAux.Post();
    d.cdsAux.Append();
    d.cdsAux.FieldByName("CD_BAIRRO").SetAsString(novo);  // collides with the outer record, applied first
    d.cdsAux.FieldByName("DESCRICAO").SetAsString("Interno ruim");
    d.cdsAux.Post();
    int interno = -1;
    // The provider's own handler is kept so that the replacement can call it first and the test
    // can put it back afterwards.
    auto antes = d.dspBairro.AfterUpdateRecord;
    d.dspBairro.AfterUpdateRecord = [&](TDataSetProvider& p, TClientDataSet& s, TClientDataSet& delta, TUpdateKind k) {
      antes(p, s, delta, k);
      // At this point the outer district is applied but not committed. The inner save adds 90001
      // and then fails on the key held in novo, all within the outer save.
      interno = GravaDados({&d.cdsAux});
    };
    EXPECT_EQ(GravaDados({&d.cdsBairro}), 0);
    // The replacement refers to local variables of this callback, so it must not stay on the
    // provider after the test.
    d.dspBairro.AfterUpdateRecord = antes;
    // interno started at -1, so a value above 0 proves both that the inner save ran and that it
    // failed, while the outer one still returned 0.
    EXPECT_GT(interno, 0);
    EXPECT_EQ(ContaSessao(m.dbs.main, "SELECT COUNT(*) FROM REGIAO WHERE DESCRICAO = 'Vila Nova'"), 1);
    // "Interno bom" is undone along with "Interno ruim", though its own key was free: the inner
    // save is all or nothing. Both rows remain pending in cdsAux.
    EXPECT_EQ(ContaSessao(m.dbs.main, "SELECT COUNT(*) FROM REGIAO WHERE DESCRICAO LIKE 'Interno%'"), 0);
    EXPECT_EQ(d.cdsAux.ChangeCount(), 2);
    EXPECT_EQ(ContaSessao(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'REGIAO'"), 1);

    // GravaDadosRetorno hands back the key the provider generated.
    d.ExecutarComando("CREATE TABLE NOTA (ID INTEGER NOT NULL PRIMARY KEY, TEXTO VARCHAR(20))");
    // On an insert the handler puts a generated number in place of the key. ID is marked as the
    // key and used to locate the row, while the other columns are only written.
    d.dspAux2.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind k, bool&) {
      for (TField* f : delta.Fields())
        f->SetProviderFlags(f->FieldName() == "ID" ? pfInUpdate | pfInWhere | pfInKey : pfInUpdate);
      if (k == ukInsert) delta.FieldByName("ID").SetNewValue(GeraID("NOTA"));
    };
    d.cdsAux2.Close();
    d.cdsAux2.SetCommandText("SELECT * FROM NOTA WHERE ID IS NULL");
    d.cdsAux2.Open();
    d.cdsAux2.Append();
    // A placeholder that satisfies the NOT NULL column. The handler replaces it when the row is
    // saved.
    d.cdsAux2.FieldByName("ID").SetAsInteger(0);
    d.cdsAux2.FieldByName("TEXTO").SetAsString("primeira");
    d.cdsAux2.Post();
    int erros = -1;
    // erros starts at -1, so the zero checked next must have been written by the call. The
    // returned packet holds the saved row, and its ID of 1 instead of 0 shows that the generated
    // key came back.
    TDataPacket p = GravaDadosRetorno({&d.cdsAux2}, true, &erros);
    EXPECT_EQ(erros, 0);
    d.cdsRetorno.SetData(p);
    EXPECT_EQ(d.cdsRetorno.FieldByName("ID").AsInteger(), 1);
    d.dspAux2.BeforeUpdateRecord = nullptr;
  });
}

TEST(Sessao, MessagesShowUserTextAsText) {
  test::Modulo m;
  auto c = m.Abre(2);
  c->Run([] { Mensagem("Paciente <b>João</b>\r& cia", 2); });
  ASSERT_FALSE(c->Messages().empty());
  EXPECT_EQ(c->Messages().back(), "Paciente <b>João</b>\n& cia");  // the line break kept, the markup not read
  int resposta = -1;
  // The answer is queued before the question, because MensagemConfirmacao returns its result
  // within the same Run.
  c->AnswerNext(mrNo);
  c->Run([&] { resposta = MensagemConfirmacao("Confirma?", mtConfirmation, mbYesNo); });
  EXPECT_EQ(resposta, mrNo);
}

TEST(Sessao, LocalErrorFileTakesWholeLinesFromManySessions) {
  // The file is expected beside the test program, whose path is read from Linux's /proc.
  std::filesystem::path arquivo = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "ExceptLog.txt";
  // Lines left by an earlier run would be added to the count of 400.
  std::filesystem::remove(arquivo);
  std::vector<std::thread> ts;
  for (int t = 0; t < 8; ++t)
    ts.emplace_back([t] {
      // Eight threads write 50 lines each. The 200 trailing letters make the lines long, so that
      // writes cutting into one another would break the pattern or change the number of lines.
      for (int i = 0; i < 50; ++i)
        Tdm::Log_Erro_Local("sessao " + std::to_string(t) + " linha " + std::to_string(i) + std::string(200, 'x'));
    });
  // All the writers must have finished before the file is read, or the count could fall short.
  for (auto& t : ts) t.join();
  std::ifstream in(arquivo);
  std::string linha;
  int n = 0;
  const test::Expressao forma(R"(Data/Hora: \d\d/\d\d/\d{4} \d\d:\d\d:\d\d sessao \d linha \d+x{200})");
  while (std::getline(in, linha)) {
    ++n;
    EXPECT_TRUE(forma.Casa(linha)) << linha.substr(0, 80);
  }
  EXPECT_EQ(n, 400);
  std::filesystem::remove(arquivo);
}

TEST(Sessao, MemoPromptReturnsTheTextOnlyOnOk) {
  test::Modulo m;
  auto c = m.Abre(2);
  // texto lives outside the callback because the prompt is answered later: Run comes back with the
  // form still open, and the value arrives only when a button is clicked.
  std::string texto = "nada";
  c->Run([&] { texto = InputMemo("Observação", "Digite a observação:"); });
  EXPECT_EQ(c->TopForm(), "frmInputMemo");
  c->Type("frmInputMemo.mmTexto", "linha 1\nlinha 2");
  c->Click("frmInputMemo.btnOK");
  EXPECT_EQ(texto, "linha 1\nlinha 2");
  c->Run([&] { texto = InputMemo("Observação", "Digite a observação:"); });
  c->Type("frmInputMemo.mmTexto", "descartado");
  c->Click("frmInputMemo.btnCancelar");
  // Cancelling gives an empty text. Neither the typed words nor the result of the first prompt
  // remain.
  EXPECT_EQ(texto, "");
}
