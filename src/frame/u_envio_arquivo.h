// The upload dialog: a small modal window with the upload control, "Procurar..."
// and "Cancelar". The file lands in the session's folder under a name the server
// makes (the upload control's rule); the caller reads it there and copies nothing,
// and shows the user the name the file had on his machine, never that path.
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

struct TArquivoEnviado {
  std::string Caminho;  // where the server stored it, in the session's folder
  std::string Nome;     // the browser's name of the file, without folders: what a page shows
};

// The file sent; an empty path when the user gave up or the server refused the file
// (then `recusado`).
TArquivoEnviado EnviaArquivo(const TEnvioArquivo& envio, bool& recusado);

}  // namespace vel
