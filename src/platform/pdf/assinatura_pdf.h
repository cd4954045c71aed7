// Signing a PDF: an incremental update with a visible signature field on the first
// page, its stamp drawn as text (two lines, an embedded font), and a detached CMS
// SignedData over the /ByteRange (SubFilter adbe.pkcs7.detached). The original's
// bytes stay as they were.
#pragma once

#include <string>

#include "platform/core/datetime.h"

namespace vel::crypto {
class TCertificadoDigital;
}

namespace vel::pdf {

struct TCarimbo {
  std::string Linha1, Linha2;
};

// "OK" when Destino holds the signed PDF; any other text says what failed (and
// Destino is removed).
std::string Assinar(const std::string& Origem, const std::string& Destino, const crypto::TCertificadoDigital& Certificado,
                    const TCarimbo& Carimbo, const std::string& NomeCampo, TDateTime Quando);

}  // namespace vel::pdf
