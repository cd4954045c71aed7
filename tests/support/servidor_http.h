// A small plain-HTTP peer of the tests on 127.0.0.1: answers each request as the
// test scripts it (by path, in order, or by a function of the request), can drop
// the connection instead, and keeps what it received. Compiled once in
// servidor_http.cpp, so that the tests using it do not compile the network library.
#pragma once

#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/cabecalho_http.h"

namespace vel::test {

class ServidorHttp {
 public:
  struct Pedido {
    std::string metodo, caminho, cabecalhos, corpo;  // caminho with its query
    // The value of a header (name in any case); "" when it is not there.
    std::string Cabecalho(const std::string& nome) const { return ValorCabecalho(cabecalhos, nome); }
    bool TemCabecalho(const std::string& nome) const {
      std::string t = "\r\n" + nome + ":", c = cabecalhos;
      for (char& ch : t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      for (char& ch : c) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      return c.find(t) != std::string::npos;
    }
  };
  struct Resposta {
    int status = 200;
    std::string corpo = "{}";
    bool derruba = false;  // closes the connection without answering
    std::string tipo = "application/json";
  };
  using Roteiro = std::function<Resposta(const Pedido&)>;

  explicit ServidorHttp(Roteiro roteiro);
  // Path (without query) -> answer body with status 200; any other path gets 404.
  explicit ServidorHttp(std::map<std::string, std::string> respostas);
  // One answer per request, in order; after the last, 404.
  explicit ServidorHttp(std::vector<Resposta> emOrdem);
  ~ServidorHttp();
  ServidorHttp(const ServidorHttp&) = delete;
  ServidorHttp& operator=(const ServidorHttp&) = delete;

  unsigned short Porta() const;
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(Porta()); }
  std::vector<Pedido> Pedidos();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vel::test
