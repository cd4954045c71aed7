#include "test_databases.h"

#include <fcntl.h>
#include <firebird/Interface.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "platform/core/errors.h"
#include "platform/db/connection.h"
#include "platform/db/database_builder.h"
#include "platform/db/query.h"

extern char** environ;

namespace fs = std::filesystem;

namespace vel::test {

namespace {

fs::path SourceDir() { return fs::path(VEL_SOURCE_DIR); }

// A digest of the schema and seed scripts, so a changed script makes a new template.
std::string ScriptsDigest() {
  size_t h = 1469598103934665603ULL;
  for (const char* sub : {"db/schema", "db/seed"}) {
    fs::path root = SourceDir() / sub;
    if (!fs::exists(root)) continue;
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
      if (e.is_regular_file() && e.path().extension() == ".sql") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
      std::ifstream in(f, std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      h = (h ^ std::hash<std::string>()(f.lexically_relative(SourceDir()).string() + ss.str())) * 1099511628211ULL;
    }
  }
  std::ostringstream o;
  o << std::hex << h;
  return o.str();
}

int gravacaoForcada = 0;  // GravacaoForcada scopes alive

// Attaches to a database file with the write mode in the parameters, which the
// engine keeps in the file's header.
void EscreveModo(const std::string& file, bool forcada) {
  Firebird::IMaster* master = Firebird::fb_get_master_interface();
  Firebird::IStatus* status = master->getStatus();
  Firebird::ThrowStatusWrapper st(status);
  Firebird::IXpbBuilder* dpb = nullptr;
  Firebird::IProvider* prov = master->getDispatcher();
  try {
    dpb = master->getUtilInterface()->getXpbBuilder(&st, Firebird::IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(&st, isc_dpb_user_name, "SYSDBA");
    dpb->insertInt(&st, isc_dpb_force_write, forcada ? 1 : 0);
    Firebird::IAttachment* att = prov->attachDatabase(&st, file.c_str(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
    att->detach(&st);
  } catch (const Firebird::FbException& e) {
    char texto[512];
    master->getUtilInterface()->formatStatus(texto, sizeof texto, e.getStatus());
    if (dpb) dpb->dispose();
    prov->release();
    status->dispose();
    throw std::runtime_error(file + ": " + texto);
  }
  dpb->dispose();
  prov->release();
  status->dispose();
}

// Runs the scripts of a folder, in name order, on the database at `location`, as
// BuildDatabase runs them on the database it creates.
// The demo's script that moves the agenda to the weeks of the day it is made: the
// tests' template keeps the agenda on the weeks it is written for (from Monday
// 14/12/2026), which the tests' clocks name.
constexpr const char* kSemanasDaAgenda = "302_agenda_semanas.sql";

void RodaScripts(const std::string& location, const fs::path& folder) {
  TSQLConnection conn;
  conn.DatabaseName = location;
  conn.UserName = "SYSDBA";
  for (const fs::path& file : ScriptFiles(folder)) {
    if (file.filename() == kSemanasDaAgenda) continue;
    std::ifstream in(file, std::ios::binary);
    const std::string texto{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
      conn.ExecuteScript(texto);
    } catch (const EFirebirdError& e) {
      throw EFirebirdError(file.filename().string() + ": " + e.what(), e.ErrorCode, e.SQLCode);
    }
  }
  conn.Close();
}

fs::path TemplateDir(bool seed) {
  fs::path base = fs::temp_directory_path() / "velantrio-test-templates";
  fs::create_directories(base);
  // The demo rows are dated by the engine's CURRENT_DATE while the scripts run (the
  // sheets "of today", the visits "of yesterday"): a template is good for the day it
  // was made on only.
  const std::time_t agora = std::time(nullptr);
  std::tm dia{};
  localtime_r(&agora, &dia);
  char data[16];
  std::strftime(data, sizeof data, "%Y%m%d", &dia);
  // "-async": without forced writes (a folder of the older code, with them, is not this one).
  fs::path dir = base / (ScriptsDigest() + "-" + data + (seed ? "-seed" : "-empty") + "-async");
  if (fs::exists(dir / "done")) return dir;
  // The demo's template is the empty one with the seed's scripts run on it.
  const fs::path vazio = seed ? TemplateDir(false) : fs::path();
  // One process builds each template; the others wait on its lock. The lock is the
  // template's own, so that a checkout with other scripts never waits on this one, and
  // it is released however the build ends: a failed build must not leave it held.
  struct Lock {
    int fd;
    explicit Lock(const fs::path& p) : fd(::open(p.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
      if (fd < 0) throw std::runtime_error("cannot open " + p.string());
      ::flock(fd, LOCK_EX);
    }
    ~Lock() {
      ::flock(fd, LOCK_UN);
      ::close(fd);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
  } lock(base / (dir.filename().string() + ".lock"));
  if (!fs::exists(dir / "done")) {
    fs::path tmp = base / (dir.filename().string() + ".tmp" + std::to_string(::getpid()));
    fs::remove_all(tmp);
    fs::create_directories(tmp);
    try {
      for (const char* db : {"main", "log", "fotos"}) {
        const std::string arquivo = (tmp / (std::string(db) + ".fdb")).string();
        if (seed) {
          fs::copy_file(vazio / (std::string(db) + ".fdb"), arquivo);
          RodaScripts(arquivo, SourceDir() / "db/seed" / db);
          continue;
        }
        BuildDatabase(arquivo, "SYSDBA", "", {});  // created only, and its scripts run below
        // The copies write their pages without waiting for the disk (the scripts too):
        // no test but those of durability (GravacaoForcada) needs what survives a crash
        // of the machine, and the waits were a good part of the run.
        TSQLConnection::ClosePool();
        EscreveModo(arquivo, false);
        RodaScripts(arquivo, SourceDir() / "db/schema" / db);
      }
    } catch (...) {
      TSQLConnection::ClosePool();
      std::error_code ec;
      fs::remove_all(tmp, ec);
      throw;
    }
    TSQLConnection::ClosePool();
    std::ofstream(tmp / "done") << "ok";
    fs::remove_all(dir);
    fs::rename(tmp, dir);
  }
  return dir;
}

}  // namespace

Databases::Databases(Databases&& o) noexcept
    : dir(std::move(o.dir)), main(std::move(o.main)), log(std::move(o.log)), fotos(std::move(o.fotos)) {
  o.dir.clear();
}

Databases& Databases::operator=(Databases&& o) noexcept {
  std::swap(dir, o.dir);
  std::swap(main, o.main);
  std::swap(log, o.log);
  std::swap(fotos, o.fotos);
  return *this;
}

Databases::~Databases() {
  if (dir.empty()) return;
  TSQLConnection::ClosePool();
  std::error_code ec;
  fs::remove_all(dir, ec);
}

Databases FreshDatabases(bool seed) {
  fs::path tpl = TemplateDir(seed);
  Databases d;
  std::string pattern = (fs::temp_directory_path() / "velantrio-test-XXXXXX").string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back(0);
  if (!::mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
  d.dir = buf.data();
  // The server (when there is one) runs as another user: let it reach the copies.
  fs::permissions(d.dir, fs::perms::all);
  for (const char* db : {"main", "log", "fotos"}) {
    fs::path to = d.dir / (std::string(db) + ".fdb");
    fs::copy_file(tpl / (std::string(db) + ".fdb"), to);
    fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write |
                            fs::perms::others_read | fs::perms::others_write);
  }
  d.main = (d.dir / "main.fdb").string();
  d.log = (d.dir / "log.fdb").string();
  d.fotos = (d.dir / "fotos.fdb").string();
  // The main database's page cache as the server asks for it ([Banco] PaginasCache).
  TSQLConnection::SetPageCache(d.main, TSQLConnection::ConfiguredPageCache());
  if (gravacaoForcada > 0)
    for (const std::string* f : {&d.main, &d.log, &d.fotos}) EscreveModo(*f, true);
  return d;
}

GravacaoForcada::GravacaoForcada() { ++gravacaoForcada; }
GravacaoForcada::~GravacaoForcada() { --gravacaoForcada; }

bool HaveServer() {
  const char* s = std::getenv("VEL_TEST_FB_SERVER");
  return s && *s;
}

std::string ServerLocation(const std::string& path) {
  if (!HaveServer()) return {};
  return std::string(std::getenv("VEL_TEST_FB_SERVER")) + ":" + path;
}

std::string ServerPassword() {
  const char* p = std::getenv("VEL_TEST_FB_PASSWORD");
  return p ? p : "";
}

int PaginasDeCache(const std::string& location) {
  TSQLConnection c;
  c.DatabaseName = location;
  TSQLQuery q(nullptr, "q");
  q.SQLConnection = &c;
  q.SetSQL("SELECT MON$PAGE_BUFFERS AS N FROM MON$DATABASE");
  q.Open();
  return q.FieldByName("N").AsInteger();
}

namespace {

// What a run of gfix with `args` on a database printed.
std::string Gfix(const std::string& local, std::vector<std::string> args, const std::string& senha) {
  TSQLConnection::ClosePool();  // the embedded engine opens a file in one process at a time
  args.insert(args.begin(), "gfix");
  args.insert(args.end(), {"-user", "SYSDBA"});
  if (!senha.empty()) args.insert(args.end(), {"-password", senha});
  args.push_back(local);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int fd[2];
  if (pipe(fd) != 0) return "pipe";
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  posix_spawn_file_actions_adddup2(&acoes, fd[1], 1);
  posix_spawn_file_actions_adddup2(&acoes, fd[1], 2);
  posix_spawn_file_actions_addclose(&acoes, fd[0]);
  pid_t pid = 0;
  int e = posix_spawnp(&pid, "gfix", &acoes, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acoes);
  close(fd[1]);
  std::string saida;
  char buf[4096];
  for (ssize_t n; e == 0 && (n = read(fd[0], buf, sizeof buf)) > 0;) saida.append(buf, static_cast<size_t>(n));
  close(fd[0]);
  if (e != 0) return "gfix did not start: " + std::to_string(e);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) saida += "\n(gfix ended with " + std::to_string(status) + ")";
  return saida;
}

}  // namespace

std::string ErrosDeValidacao(const std::string& local, const std::string& senha) {
  std::string varredura = Gfix(local, {"-sweep"}, senha);
  if (!varredura.empty()) return "sweep: " + varredura;
  std::string v = Gfix(local, {"-v", "-full"}, senha);
  std::string erros;
  for (size_t p = 0, e; p < v.size(); p = e + 1) {
    e = v.find('\n', p);
    if (e == std::string::npos) e = v.size();
    std::string linha = v.substr(p, e - p);
    if (linha.find("Number of") != std::string::npos && linha.find("warnings") == std::string::npos) erros += linha + "\n";
    if (linha.find("ended with") != std::string::npos) erros += linha + "\n";
  }
  return erros;
}

}  // namespace vel::test
