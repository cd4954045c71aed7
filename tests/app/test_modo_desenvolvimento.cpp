// The program started in the developer mode on an address others can reach: it
// refuses before it prepares anything, with exit code 1 and the reason.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/programa.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

TEST(Programa, TheDeveloperModeRefusesAnAddressBeyondTheLoopback) {
  const fs::path dir = fs::path(::testing::TempDir()) / ("vel_design_" + std::to_string(getpid()));
  fs::remove_all(dir);
  // The folder starts empty, so anything found in it at the end came from the program.
  fs::create_directories(dir / "db");
  int p[2];
  // Close-on-exec drops both pipe ends in the child; the copy that dup2 puts on descriptor 2 lacks
  // the flag, so stderr stays connected.
  ASSERT_EQ(pipe2(p, O_CLOEXEC), 0);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, p[1], 2);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.push_back("VEL_BANCO_PASTA=" + (dir / "db").string());
  env.push_back("VEL_SERVIDOR_ENDERECO=0.0.0.0");
  env.push_back("VEL_SERVIDOR_PORTA=0");
  std::vector<char*> envp;
  // These pointers reach into the strings of env, which must not grow or change from here until
  // the spawn.
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const char* programa = vel::test::ProgramaVelantrio();
  char design[] = "design";
  char* argv[] = {const_cast<char*>(programa), design, nullptr};
  pid_t pid = -1;
  ASSERT_EQ(posix_spawn(&pid, programa, &fa, nullptr, argv, envp.data()), 0);
  posix_spawn_file_actions_destroy(&fa);
  // While the parent holds this write end, the read loop below would never see end of file.
  close(p[1]);
  std::string erro;
  char buf[4096];
  // Reading to the end before waitpid keeps the child from blocking on a full pipe.
  for (ssize_t n; (n = read(p[0], buf, sizeof buf)) > 0;) erro.append(buf, static_cast<size_t>(n));
  close(p[0]);
  int st = 0;
  while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
  }
  // WEXITSTATUS means something only after a normal exit, not a death by signal.
  ASSERT_TRUE(WIFEXITED(st));
  EXPECT_EQ(WEXITSTATUS(st), 1);
  EXPECT_NE(erro.find("O modo de desenvolvimento só inicia com o servidor ouvindo apenas neste computador"),
            std::string::npos)
      << erro;
  // No database was made for it.
  EXPECT_TRUE(fs::is_empty(dir / "db"));
  fs::remove_all(dir);
}

}  // namespace
