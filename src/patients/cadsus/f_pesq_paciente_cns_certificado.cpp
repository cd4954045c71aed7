#include "patients/cadsus/f_pesq_paciente_cns_certificado.h"

#include <cctype>
#include <optional>

#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "frame/u_dm.h"
#include "patients/cadsus/u_cadsus.h"
#include "patients/cadsus/u_servico_cadsus.h"
#include "platform/core/datetime.h"
#include "platform/crypto/certificado.h"
#include "platform/text/encoding.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPesq_Paciente_CNS_Certificado& frmPesq_Paciente_CNS_Certificado() {
  return SessionInstance<TfrmPesq_Paciente_CNS_Certificado>();
}

namespace {

// Thumbprints compared as hexadecimal digits, whatever their case or separators.
std::string Digitos(const std::string& s) {
  std::string r;
  for (char c : s)
    if (std::isxdigit(static_cast<unsigned char>(c))) r += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

}  // namespace

TfrmPesq_Paciente_CNS_Certificado::TfrmPesq_Paciente_CNS_Certificado(TComponent* owner)
    : TfrmPesq_Paciente_CNS(owner, "frmPesq_Paciente_CNS_Certificado", TVarianteCadsus::Certificado) {}

std::string TfrmPesq_Paciente_CNS_Certificado::ArquivoCertificado() {
  const TCertificadoInstituicao c = CertificadoInstituicao();
  if (!c.Valido) return {};
  _Certificado = c.Id;
  _Senha = c.Senha;
  return c.Arquivo;
}

std::string TfrmPesq_Paciente_CNS_Certificado::GerarToken() {
  const std::string pfx = ArquivoCertificado();
  if (pfx.empty()) {
    Mensagem("Não há informações do Certificado. Faça o preenchimento no cadastro da instituição e tente novamente!", 1);
    return {};
  }
  if (_Certificado.empty()) return {};
  std::optional<crypto::TCertificadoDigital> cert;
  try {
    cert.emplace(crypto::TCertificadoDigital::Carrega(pfx, _Senha));
  } catch (const std::exception& e) {
    const std::string erro = e.what();
    if (Utf8Upper(erro).find("SENHA") != std::string::npos) Mensagem("Senha inválida para o certificado!", 1);
    dm().Senha_Certificado.clear();
    Mensagem("Houve um erro ao carregar o certificado!\r\rRetorno: " + erro, 1);
    return {};
  }
  if (Now() > cert->Validade || Digitos(cert->Thumbprint) != Digitos(_Certificado)) return {};
  try {
    return ExtraiToken(PedeTokenCadsus(pfx, _Senha));
  } catch (const std::exception& e) {
    // The reason goes to the server log; the user hears that no token came.
    LogServidor(std::string("Token do Cartão SUS: ") + e.what());
    return {};
  }
}

bool TfrmPesq_Paciente_CNS_Certificado::ObtemToken(std::string& Token) {
  if (_TOKEN.empty()) _TOKEN = GerarToken();
  if (_TOKEN.empty()) {
    Mensagem("Falha ao gerar token para consulta. Verifique as configurações do certificado do usuário e tente novamente!",
             1);
    return false;
  }
  Token = _TOKEN;
  return true;
}

}  // namespace vel
