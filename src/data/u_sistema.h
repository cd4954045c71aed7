// Facts of the server machine and of the module, the zip packer and the bitmap
// routines of images sent by e-mail and to the browser.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/u_bitmap.h"

namespace vel {

// "major.minor.release.build" of the module (set by the build, VEL_VERSAO); with a
// label: "label (version)". Empty when the build gave no version.
std::string VersaoModulo(std::string_view texto = {});
// The version of the program hosting the module: the server is the module itself.
std::string VersaoAplicacao();
std::string NomeUsuarioWindows();  // the server process's account, "Unknown" on failure
std::string NomeComputador();      // the host name (16 characters at most), empty on failure
std::string EnderecoIP();          // IPv4 of the host name (the last listed), empty when none

// Creates (or replaces) the zip file `destino` with each file, in order, under its
// own file name, deflated. Throws vel::Exception on a missing file or a write error;
// an existing `destino` is kept when packing fails.
void CompactaArquivosZip(const std::vector<std::string>& arquivos, const std::string& destino);

// The bitmap as a BMP file image in Base64, lines of 76 characters joined by CR LF.
std::string BitmapParaBase64(const TBitmap& bitmap);
// Base64 of any bytes in the same line layout.
std::string CodificaBase64(std::string_view bytes);
// Area-average reduction of `origem` into `destino` (which may be the same bitmap).
void RedimensionaBitmap(const TBitmap& origem, TBitmap& destino, int largura, int altura);

}  // namespace vel
