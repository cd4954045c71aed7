#include "test_databases.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/db/connection.h"
#include "platform/db/database_builder.h"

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
  fs::path dir = base / (ScriptsDigest() + "-" + data + (seed ? "-seed" : "-empty"));
  if (fs::exists(dir / "done")) return dir;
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
        std::vector<fs::path> folders{SourceDir() / "db/schema" / db};
        if (seed) folders.push_back(SourceDir() / "db/seed" / db);
        BuildDatabase((tmp / (std::string(db) + ".fdb")).string(), "SYSDBA", "", folders);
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
  return d;
}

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

}  // namespace vel::test
