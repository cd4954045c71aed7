// TdmNotifica: the notification service of the session. Sends short messages to
// patients by SMS (an HTTP GET gateway, platform "0", or a JSON gateway, platform
// "1"), WhatsApp (a REST gateway) and the citizens' app (a plug-in library), logs
// every send as one NOTIFICACAO row through Tdm.cdsNotifica and returns its key, and
// refreshes a row's status on request.
//
// The gateway settings belong to the installation (preferences of user code 0,
// sections "SMS" and "WHATSAPP", credentials enciphered) and are reloaded before
// every operation. The gateways' addresses are server settings ([Notificacao]
// SmsHttp, SmsJson, WhatsApp, ArquivoCA, TempoLimiteMs). Tag other than 0 silences
// the send and query messages for the run of a batch.
#pragma once

#include <string>

#include "platform/ui/form.h"

namespace vel {

// How the last send or status query of the service ended, for batch counts.
enum class TResultadoNotificacao {
  Nenhum,    // nothing was done (empty message, nothing to query)
  Enviado,   // the gateway accepted it / the status was refreshed
  Recusado,  // refused: address rejected, or the gateway answered without success
  Falhou,    // no answer: transport error, no platform, library missing
};

class TdmNotifica : public TDataModule {
 public:
  explicit TdmNotifica(TComponent* owner);

  std::string EnviaSMS(const std::string& Origem, const std::string& Numero, const std::string& Mensagem);
  std::string EnviaWhatsApp(const std::string& Origem, const std::string& Numero, const std::string& Mensagem);
  std::string EnviaAplicativo(const std::string& Origem, const std::string& CPF, const std::string& CNS,
                              const std::string& Mensagem);
  void ConsultaSMS(const std::string& Codigo);
  void ConsultaWhatsApp(const std::string& Codigo);
  void ConsultaAplicativo(const std::string& Codigo);
  bool RequisitosSMS();
  bool RequisitosWhatsApp();
  void CarregaParametrosEnvio();

  // Settings of the installation, reloaded by CarregaParametrosEnvio.
  std::string Plataforma_EnvioSMS, Chave_Comtele, Conta, Codigo;
  std::string Plataforma_EnvioWhats, Palavra, Token;

  TResultadoNotificacao UltimoResultado = TResultadoNotificacao::Nenhum;

  // Address checks (the status word of a rejected address, empty when valid).
  static std::string ValidaNumeroSMS(const std::string& digitos);
  static std::string ValidaNumeroWhatsApp(const std::string& numero);
  static std::string ValidaDocumento(const std::string& documento);
  // The number the WhatsApp gateway gets.
  static std::string NumeroWhatsApp(const std::string& numero);

 private:
  enum class TCanal { SMS, WhatsApp, Aplicativo };
  std::string Envia(TCanal canal, const std::string& Origem, const std::string& Endereco, const std::string& Mensagem);
  bool AbreParaConsulta(const std::string& Codigo);
  void SalvaConsulta();
  void Informa(const std::string& texto);
  TResultadoNotificacao EnviaSMS_Zenvia(const std::string& Numero, const std::string& Mensagem,
                                        const std::string& Notificacao);
  TResultadoNotificacao EnviaSMS_Comtele(const std::string& Numero, const std::string& Mensagem,
                                         const std::string& Notificacao);
  TResultadoNotificacao EnviaWhatsApp_Zenvia(const std::string& Numero, const std::string& Mensagem);
  void ConsultaSMS_Zenvia(const std::string& CodigoSMS);
  void ConsultaSMS_Comtele(const std::string& CodigoSMS);
  void ConsultaWhatsApp_Zenvia(const std::string& CodigoSMS);
};

TdmNotifica& dmNotifica();

}  // namespace vel
