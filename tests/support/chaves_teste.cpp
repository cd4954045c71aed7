/*
 * Hands out RSA private keys cached on disk by name, so later calls and other processes reuse
 * them. ChaveRsa returns at once when the PEM file exists; otherwise it takes a file lock for that
 * name, looks again and runs openssl. CopiaChaveRsa builds on it.
 */
#include "support/chaves_teste.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace vel::test {

std::string ChaveRsa(const std::string& nome) {
  // The name becomes part of file names and of a quoted shell argument, so "https-ca" passes while
  // "a/b" or a quote throws.
  for (char c : nome)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
      throw std::invalid_argument("nome de chave de teste: " + nome);
  const fs::path dir = fs::temp_directory_path() / "velantrio-test-chaves";
  const fs::path chave = dir / (nome + ".pem");
  if (fs::exists(chave)) return chave.string();
  fs::create_directories(dir);
  // One process makes each key; the others wait on its lock, released however it ends.
  const int fd = ::open((dir / (nome + ".lock")).c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("cannot open the lock of key " + nome);
  ::flock(fd, LOCK_EX);
  int rc = 0;
  // Looked up again under the lock: a process that waited finds the key already made and skips
  // openssl.
  if (!fs::exists(chave)) {
    // Written under another name first: a reader never finds half a key.
    const fs::path tmp = dir / (nome + ".tmp" + std::to_string(::getpid()));
    const std::string cmd =
        "openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out '" + tmp.string() + "' >/dev/null 2>&1";
    std::error_code ec;
    if (std::system(cmd.c_str()) == 0) fs::rename(tmp, chave, ec);
    if (!fs::exists(chave)) {
      fs::remove(tmp, ec);
      rc = 1;
    }
  }
  ::flock(fd, LOCK_UN);
  ::close(fd);
  if (rc != 0) throw std::runtime_error("openssl failed to make the test key " + nome);
  return chave.string();
}

void CopiaChaveRsa(const std::string& nome, const std::string& destino) {
  fs::copy_file(ChaveRsa(nome), destino, fs::copy_options::overwrite_existing);
}

}  // namespace vel::test
