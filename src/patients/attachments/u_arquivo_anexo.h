// What an uploaded file may be as an attachment: a JPEG or PNG image ("I") or a
// PDF ("P"), judged by its name's extension and, so that a renamed file is not
// taken for another, by its first bytes; at most 5,120,000 bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

// The picture the browser's camera sent ("saveimg", its "img" parameter: the Base64
// of a JPEG) written as "webcam.jpg" in the folder; false (nothing written) for a
// text that is not Base64, a picture over 1 MB or bytes that are not a JPEG.
bool GravaWebCam(std::string_view Base64, const std::string& Pasta);
inline constexpr size_t kMaxWebCam = 1024 * 1024;

}  // namespace vel
