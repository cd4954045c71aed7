// The file side of the document-flow client: an owner record (cadastro) at the
// service, folders under its root folder and files uploaded into a folder.
// Records are passed by value; each travels as a JSON object with its members in
// the order below.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vel {

// The suite's code at the service.
inline constexpr const char* kSistemaKavrendo = "DRW";

struct TKavrendoFilesCadastro {
  TKavrendoFilesCadastro();
  std::string Tabela;   // tabela_cad: kind of owner
  std::string Sistema;  // sistema_cad: the calling system ("DRW")
  std::string Origem;   // origem_cad: the owner in the calling system
  int64_t Id = 0;       // the service's code (cod_cad); never sent in the body
};

struct TKavrendoFilesPasta {
  TKavrendoFilesPasta();                               // Descricao: the date and time now
  std::string Descricao;                               // descr_pas
  int64_t Cadastro = 0;                                // cod_cad_pas
  std::string Raiz;                                    // raiz_pas, "N"
  std::string Alterar, Excluir, Abrir, Criar, Upload;  // alterar_pas ... upload_pas, "S"
};

struct TKavrendoFilesArquivo {
  TKavrendoFilesArquivo();
  std::string Download, Alterar, Excluir;  // download_arq, alterar_arq, excluir_arq: "S"
  int16_t Status = 0;                      // status_arq
  std::string ContentType;                 // content_type_arq: "application/pdf"
  int64_t Pasta = 0;                       // cod_pas_arq: the target folder
  std::string Descricao;                   // descricao_arq
  std::string Ocerizar;                    // ocerizar_arq: "S"
  std::string Assinar;                     // assinar_arq: "N"
  std::string Arquivo;                     // the local file sent; not in the JSON
};

// The JSON texts the records travel as.
std::string ToJSON(const TKavrendoFilesCadastro& c);
std::string ToJSON(const TKavrendoFilesPasta& p);
std::string ToJSON(const TKavrendoFilesArquivo& a);

// 0 or false: the service refused (status 400 or above). An answer without the
// member read is an error "Resposta inesperada do serviço de documentos: ...".
class IKavrendoFilesContract {
 public:
  virtual ~IKavrendoFilesContract() = default;
  // The answer's cod_pas_arq; 0 when the service took the file without saying (202, 204).
  virtual int64_t EnviarArquivo(TKavrendoFilesArquivo a) = 0;
  // A folder under the record's root folder: its code (cod_pas); 0 when the record
  // has no root folder or the service refused.
  virtual int64_t CriarPasta(TKavrendoFilesPasta p) = 0;
  virtual int64_t CriarCadastro(TKavrendoFilesCadastro c) = 0;  // cod_cad
  virtual bool AlterarCadastro(TKavrendoFilesCadastro c) = 0;   // the record with its Id
};

class TKavrendoFiles {
 public:
  static std::shared_ptr<IKavrendoFilesContract> New();
};

}  // namespace vel
