// Linked into every test program. Under the thread sanitizer the embedded
// Firebird engine's own calls are left out of its checks (scripts/sanitize/
// tsan.supp, called_from_lib), and the sanitizer ends the program when such a
// library is unloaded, as the client does with the engine at exit: loaded here
// first, never to be unloaded, the engine stays as it would in the server.
#if defined(__SANITIZE_THREAD__)
#include <dlfcn.h>

namespace {
const void* const kEngine =
    dlopen("/usr/lib/x86_64-linux-gnu/firebird/3.0/plugins/libEngine12.so", RTLD_LAZY | RTLD_NODELETE);
}  // namespace
#endif
