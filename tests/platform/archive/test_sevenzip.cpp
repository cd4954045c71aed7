// The 7z program as a child process: one that ends before reading its input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/archive/sevenzip.h"
#include "platform/core/settings.h"

namespace vel {
namespace {

namespace fs = std::filesystem;

// A child that closes its input and fails at once: the password written to it
// (longer than a pipe holds, so the write waits for the child) meets a closed pipe. With SIGPIPE at its default (as in a
// program that did not ignore it) the call must fail with its message and the process go on.
TEST(SevenZip, AChildThatExitsBeforeReadingItsInputIsAnErrorOfTheCall) {
  fs::path dir = fs::path(::testing::TempDir()) / ("vel_7z_" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::path prog = dir / "sai.sh";
  std::ofstream(prog) << "#!/bin/sh\nexec 0<&-\necho 'sem tempo para a senha' >&2\nexit 2\n";
  fs::permissions(prog, fs::perms::owner_all);
  std::ofstream(dir / "a.txt") << "a";
  Settings::Process().Set("Compactacao", "Programa", prog.string());
  auto before = std::signal(SIGPIPE, SIG_DFL);
  for (int i = 0; i < 5; ++i) {
    try {
      archive::Pack7z({(dir / "a.txt").string()}, (dir / "a.7z").string(), std::string(200000, 's'));
      ADD_FAILURE() << "compactou com um programa que falhou";
    } catch (const archive::E7zError& e) {
      std::string msg = e.what();
      EXPECT_NE(msg.find("sem tempo para a senha"), std::string::npos) << msg;
    }
    try {
      archive::List7z((dir / "a.7z").string(), std::string(200000, 's'));
      ADD_FAILURE() << "listou com um programa que falhou";
    } catch (const archive::E7zError& e) {
      EXPECT_NE(std::string(e.what()).find("terminou sem ler a senha"), std::string::npos) << e.what();
    }
  }
  std::signal(SIGPIPE, before);
  Settings::Process().Set("Compactacao", "Programa", "");
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace vel
