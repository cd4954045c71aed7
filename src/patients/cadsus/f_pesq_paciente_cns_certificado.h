// TfrmPesq_Paciente_CNS_Certificado: the national registry lookup authenticated by
// the institution's digital certificate (DADOSMUNICIPIOS.CR_*): the certificate is
// read from the database into memory, checked (password, expiry, thumbprint CR_ID)
// and used as the TLS client certificate of the token service; the token serves
// every search of this opening.
#pragma once

#include <string>

#include "patients/cadsus/f_pesq_paciente_cns.h"

namespace vel {

class TfrmPesq_Paciente_CNS_Certificado final : public TfrmPesq_Paciente_CNS {
 public:
  explicit TfrmPesq_Paciente_CNS_Certificado(TComponent* owner);

  // The PKCS#12 bytes of the valid certificate on record (kept in memory only;
  // never written to a file), with _Certificado and _Senha taken from the same
  // row; empty when there is none.
  std::string ArquivoCertificado();
  // A token of the token service, or empty after telling the user why.
  std::string GerarToken();

 protected:
  bool ObtemToken(std::string& Token) override;

 private:
  std::string _Certificado, _Senha, _TOKEN;
};

TfrmPesq_Paciente_CNS_Certificado& frmPesq_Paciente_CNS_Certificado();

}  // namespace vel
