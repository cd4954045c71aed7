// The upload dialog: a small modal window with the upload control, "Procurar..."
// and "Cancelar". The file lands in the session's folder under a name the server
// makes (the upload control's rule); the caller reads it there and copies nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vel {

struct TEnvioArquivo {
  std::string_view Formulario;  // the dialog's name ("frmUploadLayout")
  std::string_view Componente;  // the upload control's name ("UniUpload")
  std::string_view Titulo;      // the dialog's caption
  std::string_view Aceita;      // the browser's filter (".7z"); empty takes any file
  int64_t Limite = 0;           // bytes
  std::string_view Enviando = "Efetuando Upload";
  std::string_view GrandeDemais = "File is bigger than maximum allowed size";
};

// The path of the file sent, in the session's folder; empty when the user gave up
// or the server refused the file (then `recusado`).
std::string EnviaArquivo(const TEnvioArquivo& envio, bool& recusado);

}  // namespace vel
