// A test certificate authority made by openssl in a temporary folder: its CA, and
// PKCS#12 files of signers (a person with the national CPF field, a company with
// the CNPJ field) and of TLS servers, for the signing and mail tests.
#pragma once

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "support/chaves_teste.h"

namespace vel::test {

struct AcTeste {
  std::filesystem::path dir;
  std::string chaves;  // the names of this authority's keys (support/chaves_teste.h) start so

  explicit AcTeste(const std::filesystem::path& pasta, const std::string& nome = "AC TESTE VELANTRIO") : dir(pasta) {
    std::filesystem::create_directories(dir);
    chaves = "ac-";
    for (char c : nome) chaves += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    CopiaChave(chaves, "ca");
    Roda("openssl req -x509 -new -key ca.key -out ca.pem -days 3650 -subj '/C=BR/O=Teste/CN=" + nome + "' 2>/dev/null");
  }

  // The key of `nome` (nome.key), one of this authority's.
  void CopiaChave(const std::string& chave, const std::string& nome) const {
    CopiaChaveRsa(chave, (dir / (nome + ".key")).string());
  }

  std::string Caminho(const std::string& nome) const { return (dir / nome).string(); }

  // A signer's PKCS#12 (nome.p12, password senha), valid for `dias` days from now.
  // documento: "cpf" puts the person's field (birth date and CPF), "cnpj" the company's.
  std::string Signatario(const std::string& nome, const std::string& cn, const std::string& senha,
                         const std::string& documento = "cpf", int dias = 365) const {
    std::ofstream ext(dir / (nome + ".ext"));
    ext << "subjectAltName=otherName:"
        << (documento == "cnpj" ? "2.16.76.1.3.3;OCTETSTRING:11222333000181"
                                : "2.16.76.1.3.1;OCTETSTRING:0101198012345678909")
        << "\nkeyUsage=digitalSignature,nonRepudiation\nextendedKeyUsage=emailProtection\n";
    ext.close();
    CopiaChave(chaves + "-" + nome, nome);
    Roda("openssl req -new -key " + nome + ".key -out " + nome + ".csr -subj '/C=BR/O=Teste/CN=" + cn + "' 2>/dev/null");
    Roda("openssl x509 -req -in " + nome + ".csr -CA ca.pem -CAkey ca.key -CAcreateserial -out " + nome + ".pem -days " +
         std::to_string(dias) + " -sha256 -extfile " + nome + ".ext 2>/dev/null");
    Roda("openssl pkcs12 -export -inkey " + nome + ".key -in " + nome + ".pem -certfile ca.pem -out " + nome +
         ".p12 -passout pass:" + senha + " 2>/dev/null");
    return Le(nome + ".p12");
  }

  // A TLS server's certificate for 127.0.0.1 and localhost (nome.pem, key nome.key).
  void Servidor(const std::string& nome) const {
    std::ofstream ext(dir / (nome + ".ext"));
    ext << "subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n"
           "keyUsage=digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n";
    ext.close();
    CopiaChave(chaves + "-" + nome, nome);
    Roda("openssl req -new -key " + nome + ".key -out " + nome + ".csr -subj '/CN=127.0.0.1' 2>/dev/null");
    Roda("openssl x509 -req -in " + nome + ".csr -CA ca.pem -CAkey ca.key -CAcreateserial -out " + nome +
         ".pem -days 30 -sha256 -extfile " + nome + ".ext 2>/dev/null");
  }

  std::string Le(const std::string& nome) const {
    std::ifstream in(dir / nome, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  // Runs a command in the folder; its standard output.
  std::string Roda(const std::string& comando) const {
    const std::string c = "cd '" + dir.string() + "' && " + comando;
    std::string saida;
    FILE* p = popen(c.c_str(), "r");
    if (!p) throw std::runtime_error("popen: " + comando);
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) saida.append(buf, n);
    const int rc = pclose(p);
    if (rc != 0 && comando.find("|| true") == std::string::npos)
      throw std::runtime_error("falhou: " + comando + "\n" + saida);
    return saida;
  }
};

}  // namespace vel::test
