// A notice to one patient through the channels a screen has ticked, and the batch
// of a list: what the notification service gave back (the notice keys) and how
// each send ended, counted, with the service's own messages silenced for a batch.
#pragma once

#include <functional>
#include <string>

namespace vel {

struct TCanaisAviso {
  bool SMS = false, WhatsApp = false, Aplicativo = false;
};
struct TDestinoAviso {
  std::string Celular, CPF, CNS;
};
struct TChavesAviso {
  std::string SMS, WhatsApp, Aplicativo;
  bool Vazias() const { return SMS.empty() && WhatsApp.empty() && Aplicativo.empty(); }
};
struct TContagemAviso {
  int Enviados = 0, Recusados = 0, Falhas = 0;
  int NaoEnviados() const { return Recusados + Falhas; }
};

// Sends the text by SMS and WhatsApp when ticked and their settings are complete,
// and by the app when ticked; each attempt counted. The keys of the notices
// recorded (a failed one is recorded too).
TChavesAviso EnviaAviso(const std::string& Origem, const TCanaisAviso& Canais, const TDestinoAviso& Destino,
                        const std::string& Texto, TContagemAviso& Contagem);
// The delivery of the first channel holding a key (SMS, WhatsApp, app); false
// when none does.
bool ConsultaAviso(const TChavesAviso& Chaves);
// Runs Lote with the service's per-notice messages silenced; its Tag is restored
// afterwards, whatever happens.
void LoteSilencioso(const std::function<void()>& Lote);

class TDataSet;
// A list's batch: PorLinha runs on every row, first to last, with the service silenced
// and the mask "Enviando notificações...  ( i de n )"; then the user is told the
// counts ("Envio realizado com sucesso!" only when nothing failed).
void EnviaLista(TDataSet& Lista, const std::function<void(int& Enviados, int& Falhas)>& PorLinha);
// The status of every row, silenced; then "Consulta realizada com sucesso!".
void ConsultaLista(TDataSet& Lista, const std::function<void()>& PorLinha);

}  // namespace vel
