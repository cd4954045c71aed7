// The client of the document-flow service: registers, folders and files. The
// service's API address and the client's token are settings ([Kavrendo] UrlApi,
// Token). Errors of the service reach the caller as net::EHttpError.
//
//   auto k = TKavrendo::New();
//   TKavrendoFilesCadastro cad;  cad.Origem = id;  cad.Tabela = "doc_fluxo";
//   int64_t idCad = k->Files().CriarCadastro(cad);
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vel {

// The suite's code at the service.
inline constexpr const char* kSistemaKavrendo = "DRW";

struct TKavrendoFilesCadastro {
  TKavrendoFilesCadastro();
  std::string Tabela;
  std::string Sistema;
  std::string Origem;
  int64_t Id = 0;
};

struct TKavrendoFilesPasta {
  TKavrendoFilesPasta();  // Descricao: the date and time now
  int64_t Cadastro = 0;
  std::string Descricao;
  std::string Raiz;
  std::string Alterar, Excluir, Abrir, Criar, Upload;
};

struct TKavrendoFilesArquivo {
  TKavrendoFilesArquivo();
  std::string Arquivo;  // the local file sent
  int64_t Pasta = 0;
  std::string Descricao;
  std::string Download, Alterar, Excluir, Ocerizar, Assinar;
  std::string ContentType;
};

class IKavrendoFilesContract {
 public:
  virtual ~IKavrendoFilesContract() = default;
  // The id of the new register (cod_cad) and folder (cod_pas).
  virtual int64_t CriarCadastro(const TKavrendoFilesCadastro& c) = 0;
  virtual int64_t CriarPasta(const TKavrendoFilesPasta& p) = 0;
  virtual void EnviarArquivo(const TKavrendoFilesArquivo& a) = 0;
};

class IKavrendoContract {
 public:
  virtual ~IKavrendoContract() = default;
  virtual IKavrendoFilesContract& Files() = 0;
};

class TKavrendo {
 public:
  static std::unique_ptr<IKavrendoContract> New();
  // A client of the service at `urlApi` with `token` (tests, other installations).
  static std::unique_ptr<IKavrendoContract> New(const std::string& urlApi, const std::string& token);
};

}  // namespace vel
