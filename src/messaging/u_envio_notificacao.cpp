#include "messaging/u_envio_notificacao.h"

#include "messaging/u_dm_notificacao.h"

namespace vel {

TChavesAviso EnviaAviso(const std::string& Origem, const TCanaisAviso& Canais, const TDestinoAviso& Destino,
                        const std::string& Texto, TContagemAviso& Contagem) {
  TdmNotifica& n = dmNotifica();
  TChavesAviso k;
  auto conta = [&] {
    switch (n.UltimoResultado) {
      case TResultadoNotificacao::Enviado: ++Contagem.Enviados; break;
      case TResultadoNotificacao::Recusado: ++Contagem.Recusados; break;
      case TResultadoNotificacao::Falhou: ++Contagem.Falhas; break;
      case TResultadoNotificacao::Nenhum: break;
    }
  };
  if (Canais.SMS && n.RequisitosSMS()) {
    k.SMS = n.EnviaSMS(Origem, Destino.Celular, Texto);
    conta();
  }
  if (Canais.WhatsApp && n.RequisitosWhatsApp()) {
    k.WhatsApp = n.EnviaWhatsApp(Origem, Destino.Celular, Texto);
    conta();
  }
  if (Canais.Aplicativo) {
    k.Aplicativo = n.EnviaAplicativo(Origem, Destino.CPF, Destino.CNS, Texto);
    conta();
  }
  return k;
}

bool ConsultaAviso(const TChavesAviso& Chaves) {
  TdmNotifica& n = dmNotifica();
  if (!Chaves.SMS.empty()) n.ConsultaSMS(Chaves.SMS);
  else if (!Chaves.WhatsApp.empty()) n.ConsultaWhatsApp(Chaves.WhatsApp);
  else if (!Chaves.Aplicativo.empty()) n.ConsultaAplicativo(Chaves.Aplicativo);
  else return false;
  return true;
}

void LoteSilencioso(const std::function<void()>& Lote) {
  TdmNotifica& n = dmNotifica();
  const int antes = n.Tag;
  n.Tag = 2;
  struct TRestaura {
    TdmNotifica& n;
    int tag;
    ~TRestaura() { n.Tag = tag; }
  } restaura{n, antes};
  Lote();
}

}  // namespace vel
