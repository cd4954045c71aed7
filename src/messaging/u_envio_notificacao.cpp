#include "messaging/u_envio_notificacao.h"

#include "data/u_mensagens.h"
#include "messaging/u_dm_notificacao.h"
#include "platform/db/dataset.h"
#include "platform/ui/session.h"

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

void EnviaLista(TDataSet& Lista, const std::function<void(int& Enviados, int& Falhas)>& PorLinha) {
  int enviados = 0, falhas = 0;
  const int total = Lista.RecordCount();
  // The rows are walked by position: the caller reads the list again at the end.
  try {
    LoteSilencioso([&] {
      for (int i = 1; i <= total; ++i) {
        Lista.SetRecNo(i);
        Session::Current().ShowMask("Enviando notificações...  ( " + std::to_string(i) + " de " + std::to_string(total) +
                                    " )");
        PorLinha(enviados, falhas);
      }
    });
  } catch (...) {
    Session::Current().HideMask();
    throw;
  }
  Session::Current().HideMask();
  if (falhas == 0) Mensagem("Envio realizado com sucesso!\r\rNotificações enviadas: " + std::to_string(enviados), 2);
  else
    Mensagem("Envio concluído com falhas.\r\rNotificações enviadas: " + std::to_string(enviados) +
                 "\rNão enviadas: " + std::to_string(falhas),
             0);
}

void ConsultaLista(TDataSet& Lista, const std::function<void()>& PorLinha) {
  const int total = Lista.RecordCount();
  LoteSilencioso([&] {
    for (int i = 1; i <= total; ++i) {
      Lista.SetRecNo(i);
      PorLinha();
    }
  });
  Mensagem("Consulta realizada com sucesso!", 2);
}

}  // namespace vel
