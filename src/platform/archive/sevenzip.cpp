#include "platform/archive/sevenzip.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include "platform/core/files.h"
#include "platform/core/settings.h"

extern char** environ;

namespace vel::archive {

namespace fs = std::filesystem;

namespace {

struct Result {
  int status = -1;
  std::string output;
  bool inputRefused = false;  // the program closed its input before reading it all
};

// Writes to the program's input with SIGPIPE held back on this thread: a program
// that exits before reading makes the write fail (EPIPE) instead of ending the
// process. Returns false when not everything was written.
bool WriteInput(int fd, const std::string& input) {
  sigset_t pipe, old, pending;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, &old);
  sigpending(&pending);
  const bool wasPending = sigismember(&pending, SIGPIPE) == 1;
  size_t done = 0;
  bool broken = false;
  while (done < input.size()) {
    ssize_t n = write(fd, input.data() + done, input.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      broken = errno == EPIPE;
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (broken && !wasPending) {
    timespec now{0, 0};
    sigtimedwait(&pipe, nullptr, &now);  // ours: taken before the mask returns
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  return done == input.size();
}

std::string LastLines(const std::string& out) {
  std::string s = out;
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  size_t pos = s.size();
  for (int i = 0; i < 3 && pos != std::string::npos && pos > 0; ++i) pos = s.rfind('\n', pos - 1);
  return pos == std::string::npos ? s : s.substr(pos + 1);
}

// Runs argv[0] with argv in `dir` (empty: the current folder), writing `input` to
// its standard input; standard output and error are read together.
Result Run(const std::vector<std::string>& argv, const std::string& dir, const std::string& input) {
  int in[2], out[2];
  if (pipe2(in, O_CLOEXEC) != 0) throw E7zError("Não foi possível executar o compactador: " + std::string(strerror(errno)));
  if (pipe2(out, O_CLOEXEC) != 0) {
    close(in[0]);
    close(in[1]);
    throw E7zError("Não foi possível executar o compactador: " + std::string(strerror(errno)));
  }
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, in[0], 0);
  posix_spawn_file_actions_adddup2(&fa, out[1], 1);
  posix_spawn_file_actions_adddup2(&fa, out[1], 2);
  if (!dir.empty()) posix_spawn_file_actions_addchdir_np(&fa, dir.c_str());
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // A fixed locale: names are UTF-8 and messages parseable.
  std::vector<std::string> envs;
  for (char** e = environ; *e; ++e)
    if (strncmp(*e, "LC_", 3) != 0 && strncmp(*e, "LANG=", 5) != 0) envs.emplace_back(*e);
  envs.emplace_back("LC_ALL=C.UTF-8");
  std::vector<char*> env;
  for (std::string& e : envs) env.push_back(e.data());
  env.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, args[0], &fa, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&fa);
  close(in[0]);
  close(out[1]);
  if (rc != 0) {
    close(in[1]);
    close(out[0]);
    throw E7zError("Não foi possível executar o compactador \"" + argv[0] + "\": " + strerror(rc));
  }
  // The input is a line or two: it fits the pipe, so writing first cannot block.
  Result r;
  r.inputRefused = !WriteInput(in[1], input);
  close(in[1]);
  char buf[4096];
  for (;;) {
    ssize_t n = read(out[0], buf, sizeof buf);
    if (n > 0) r.output.append(buf, static_cast<size_t>(n));
    else if (n == 0 || errno != EINTR) break;
  }
  close(out[0]);
  int st = 0;
  while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
  }
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  // Exiting well without reading is fine (an archive without a password).
  if (r.inputRefused && r.status != 0) {
    std::string last = LastLines(r.output);
    throw E7zError("O compactador \"" + argv[0] + "\" terminou sem ler a senha" + (last.empty() ? "." : ": " + last));
  }
  return r;
}

bool WrongPassword(const std::string& out) { return out.find("Wrong password") != std::string::npos; }

}  // namespace

std::string Program7z() {
  std::string p = Settings::Process().Get("Compactacao", "Programa");
  if (!p.empty()) return p;
  for (const char* dir : {"/usr/bin/", "/usr/local/bin/", "/bin/"})
    for (const char* name : {"7zz", "7z"}) {
      std::string c = std::string(dir) + name;
      if (access(c.c_str(), X_OK) == 0) return c;
    }
  return "/usr/bin/7zz";
}

void Pack7z(const std::vector<std::string>& files, const std::string& archive, const std::string& password) {
  if (files.empty()) throw E7zError("Nenhum arquivo para compactar.");
  std::error_code ec;
  std::string target = fs::absolute(archive).string();
  fs::remove(target, ec);
  // Flat: the files are gathered in one folder and added by their bare names, in
  // one run (the program reads the password once).
  std::string staging = (fs::path(target).parent_path() / ".7z-XXXXXX").string();
  if (!mkdtemp(staging.data())) throw E7zError("Não foi possível preparar a compactação em " + target);
  FolderRemover clean{staging};
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (const std::string& f : files) {
    fs::path p = fs::absolute(f);
    if (!fs::is_regular_file(p, ec)) throw E7zError("Arquivo não encontrado: " + f);
    std::string name = p.filename().string();
    if (!seen.insert(name).second) throw E7zError("Dois arquivos com o mesmo nome: " + name);
    fs::copy_file(p, fs::path(staging) / name, ec);
    if (ec) throw E7zError("Não foi possível ler " + f + ": " + ec.message());
    names.push_back(name);
  }
  std::vector<std::string> argv = {Program7z(), "a", "-t7z", "-mx=9", "-y", "-bd"};
  if (!password.empty()) {
    argv.push_back("-p");
    argv.push_back("-mhe=on");
  }
  argv.push_back("--");
  argv.push_back(target);
  for (const std::string& n : names) argv.push_back(n);
  Result r = Run(argv, staging, password.empty() ? std::string() : password + "\n");
  if (r.status != 0) {
    fs::remove(target, ec);
    throw E7zError("Não foi possível compactar os arquivos: " + LastLines(r.output));
  }
}

std::vector<Entry7z> List7z(const std::string& archive, const std::string& password) {
  Result r = Run({Program7z(), "l", "-slt", "-ba", "-bd", "--", fs::absolute(archive).string()}, {}, password + "\n");
  if (r.status != 0) {
    if (WrongPassword(r.output)) throw E7zError("Senha do arquivo compactado inválida.");
    throw E7zError("Arquivo compactado inválido: " + LastLines(r.output));
  }
  std::vector<Entry7z> out;
  Entry7z cur;
  bool have = false;
  auto flush = [&] {
    if (have) out.push_back(cur);
    cur = {};
    have = false;
  };
  size_t pos = 0;
  while (pos <= r.output.size()) {
    size_t e = r.output.find('\n', pos);
    if (e == std::string::npos) e = r.output.size();
    std::string line = r.output.substr(pos, e - pos);
    pos = e + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (line.rfind("Path = ", 0) == 0) {
      flush();
      cur.path = line.substr(7);
      have = true;
    } else if (!have) {
      continue;
    } else if (line.rfind("Size = ", 0) == 0) {
      cur.size = std::strtoull(line.c_str() + 7, nullptr, 10);
    } else if (line.rfind("Folder = ", 0) == 0) {
      cur.folder = line.substr(9) == "+";
    } else if (line.rfind("Attributes = ", 0) == 0) {
      std::string a = line.substr(13);
      if (a.find('D') != std::string::npos && a.find('D') < a.find(' ')) cur.folder = true;
      size_t sp = a.find(' ');
      if (sp != std::string::npos && sp + 1 < a.size()) {
        char kind = a[sp + 1];  // the unix mode: -rw-r--r--, drwx..., lrwx...
        if (kind == 'd') cur.folder = true;
        else if (kind == 'l') cur.link = true;
        else if (kind != '-') cur.special = true;
      }
    } else if (line.rfind("Symbolic Link = ", 0) == 0 || line.rfind("Hard Link = ", 0) == 0) {
      if (line.find(" = ") + 3 < line.size()) cur.link = true;
    }
  }
  flush();
  return out;
}

namespace {

void CheckEntry(const Entry7z& e) {
  const std::string& p = e.path;
  if (p.empty()) throw E7zError("O arquivo compactado contém uma entrada sem nome.");
  if (p.front() == '/' || p.front() == '\\' || (p.size() > 1 && p[1] == ':'))
    throw E7zError("O arquivo compactado contém um caminho absoluto: " + p);
  for (unsigned char ch : p)
    if (ch < 0x20) throw E7zError("O arquivo compactado contém um nome inválido.");
  size_t start = 0;
  while (start <= p.size()) {
    size_t e2 = p.find_first_of("/\\", start);
    if (e2 == std::string::npos) e2 = p.size();
    std::string seg = p.substr(start, e2 - start);
    if (seg == "..") throw E7zError("O arquivo compactado contém um caminho com \"..\": " + p);
    start = e2 + 1;
  }
  if (e.link) throw E7zError("O arquivo compactado contém um link: " + p);
  if (e.special) throw E7zError("O arquivo compactado contém um arquivo especial: " + p);
}

}  // namespace

void Unpack7z(const std::string& archive, const std::string& folder, const std::string& password, const Limits7z& limits) {
  std::error_code ec;
  fs::path dest = fs::absolute(folder);
  if (!fs::is_directory(dest, ec) || !fs::is_empty(dest, ec))
    throw E7zError("A pasta de destino deve existir e estar vazia: " + folder);
  std::vector<Entry7z> entries = List7z(archive, password);
  if (entries.size() > limits.maxEntries) throw E7zError("O arquivo compactado contém arquivos demais.");
  uint64_t total = 0;
  for (const Entry7z& e : entries) {
    CheckEntry(e);
    total += e.size;
    if (total > limits.maxBytes) throw E7zError("O conteúdo do arquivo compactado é grande demais.");
  }
  Result r =
      Run({Program7z(), "x", "-y", "-bd", "-o" + dest.string(), "--", fs::absolute(archive).string()}, {}, password + "\n");
  auto clean = [&] {
    for (const auto& ent : fs::directory_iterator(dest, ec)) fs::remove_all(ent.path(), ec);
  };
  if (r.status != 0) {
    clean();
    if (WrongPassword(r.output)) throw E7zError("Senha do arquivo compactado inválida.");
    throw E7zError("Não foi possível descompactar o arquivo: " + LastLines(r.output));
  }
  // What landed must be plain files and folders inside dest.
  uint64_t written = 0;
  for (auto it = fs::recursive_directory_iterator(dest, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
    fs::file_status st = it->symlink_status(ec);
    if (fs::is_symlink(st) || !(fs::is_regular_file(st) || fs::is_directory(st))) {
      clean();
      throw E7zError("O arquivo compactado contém um link ou arquivo especial.");
    }
    if (fs::is_regular_file(st)) written += fs::file_size(it->path(), ec);
  }
  if (written > limits.maxBytes) {
    clean();
    throw E7zError("O conteúdo do arquivo compactado é grande demais.");
  }
}

}  // namespace vel::archive
