// What an uploaded file may be as an attachment: a JPEG or PNG image ("I") or a
// PDF ("P"), judged by its name's extension and, so that a renamed file is not
// taken for another, by its first bytes; at most 5,120,000 bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/variant.h"

namespace vel {

class TClientDataSet;

inline constexpr int64_t kMaxAnexo = 5120000;

enum class TTipoArquivoAnexo { Imagem, Pdf, NaoSuportado, Grande };

// The kind of a file by its name and bytes.
TTipoArquivoAnexo ClassificaAnexo(std::string_view nome, std::string_view bytes);
// FLAG_DIGITAL of the kind: "I" or "P" ("" for a refused file).
std::string FlagDigital(TTipoArquivoAnexo t);
// The message of a refused file.
std::string MensagemAnexoRecusado(TTipoArquivoAnexo t);
// The bytes of a file, or "" when it cannot be read.
std::string LeArquivo(const std::string& caminho);

// The shared upload rule of the attachment editors: the uploaded file (Nome as the
// user's machine named it, Caminho where the platform keeps it in the session's
// folder) becomes the file row of the document being edited: FLAG_DIGITAL "I" or
// "P", the bytes in ANEXO, the row posted (appended with the document's ID_ANEXO
// when there is none). A refused file leaves the rows as they were, is removed
// from the folder and its message is shown; returns its kind.
TTipoArquivoAnexo CarregaArquivoAnexo(TClientDataSet& Documento, TClientDataSet& Arquivo, const std::string& Nome,
                                      const std::string& Caminho);

// A name for a file shown to the session ("Anexo-" + a number no other file of
// the process took + the extension).
std::string NomeAnexoSessao(std::string_view extensao);

// The content of an attachment (ANEXOS of the photo database, by ID_ANEXO), read
// through the session's image dataset cdsImagem, which is left open on it.
struct TConteudoAnexo {
  std::string Bytes;
  bool Ajustar = false, Centralizar = false;
};
TConteudoAnexo LeConteudoAnexo(const Variant& IdAnexo);

// A file a screen shows to its session: written in the session's cache folder under
// a name of its own (NomeAnexoSessao), which only that session's browser can read;
// the file shown before is removed when the next one is written, and the last one
// when the object goes.
class TArquivoSessao {
 public:
  TArquivoSessao() = default;
  ~TArquivoSessao();
  TArquivoSessao(const TArquivoSessao&) = delete;
  TArquivoSessao& operator=(const TArquivoSessao&) = delete;
  // The address of the bytes written (".pdf", ".png" or ".jpg"); "" for no bytes.
  std::string Publica(const std::string& Bytes, std::string_view Extensao);
  // The extension an image's bytes call for (".png" or ".jpg").
  static std::string_view ExtensaoImagem(std::string_view Bytes);
  void Remove();
  const std::string& Caminho() const { return caminho_; }

 private:
  std::string caminho_;
};

// The current attachment of a list (ID_ANEXO, FLAG_DIGITAL "P" for a PDF) read from
// the photo database and published by Arquivo: Url is "" when its content is empty.
struct TAnexoPublicado {
  std::string Url;
  bool Pdf = false;
  bool Ajustar = false, Centralizar = false;
};
TAnexoPublicado PublicaAnexo(TArquivoSessao& Arquivo, TClientDataSet& Lista);

// "Novo" of a patient's attachments: the attach-document form inserting a document
// of the patient, with the session's attachment and image datasets opened empty
// before and closed after.
void AnexaDocumentoPaciente(int64_t Paciente);

// The picture the browser's camera sent ("saveimg", its "img" parameter: the Base64
// of a JPEG) written as "webcam.jpg" in the folder; false (nothing written) for a
// text that is not Base64, a picture over 1 MB or bytes that are not a JPEG.
bool GravaWebCam(std::string_view Base64, const std::string& Pasta);
// The same for the picture's bytes (an upload of the camera's page).
bool GravaFotoWebCam(std::string_view Bytes, const std::string& Pasta);
inline constexpr size_t kMaxWebCam = 1024 * 1024;

}  // namespace vel
