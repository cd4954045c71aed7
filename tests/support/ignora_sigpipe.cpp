// Linked into every test program: as in the server, a child process or a peer
// that goes away early makes a write fail, never ends the program.
#include <csignal>

namespace {
const bool kSigpipeIgnored = [] {
  std::signal(SIGPIPE, SIG_IGN);
  return true;
}();
}  // namespace
