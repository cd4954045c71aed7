// What an uploaded file may be as an attachment: a JPEG or PNG image ("I") or a
// PDF ("P"), judged by its name's extension and, so that a renamed file is not
// taken for another, by its first bytes; at most 5,120,000 bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vel {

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

}  // namespace vel
