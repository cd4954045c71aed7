// The one sender of calls to the call panel, shared by the screens that call
// patients (reception desk, triage queue, consulting room). A call is written to
// the history and clears the sheet's shown flag in one transaction; then the
// script that sends it goes to the browser at once, and the browser reports the
// send to the screen's receiver. The screen's label then shows the call, or,
// when no report came within the timer's interval, the user is told that it was
// not shown. With confirmation the timer's tick reads the sheet's flag instead.
// The receiver and the timer are components of the screen, named there.
#pragma once

#include <string>

namespace vel {

class TForm;
class TLabel;
class TEventReceiver;
class TTimer;

class TChamadaPainel {
 public:
  TChamadaPainel(TForm& Tela, TEventReceiver& Receptor, TTimer& Espera, TLabel& Ultimo);
  // Opens the page's socket to the panel (over wss:// for an https session).
  void AbreSocket();
  // The history row (CHAMADAS, origin "P" ticket, "T" triage, "C" consultation)
  // and, for a sheet, the reset of FLG_CHAMOU_PAINEL with the time of the call in
  // `ColunaHora` (HR_CHAMOU_TRIAGEM or HR_CHAMOU_CONSULTA; null for none), in one
  // transaction. False, with the error shown, when it failed: nothing is sent.
  bool Registra(int Unidade, int NFicha, int Senha, const std::string& Origem, const char* ColunaHora);
  // Sends the message; the label gets `Mostrado` once the browser reports the
  // send. With `Confirma` the wait is 5 s under the mask and the sheet's flag
  // decides at its end.
  void Envia(const std::string& Mensagem, const std::string& Mostrado, const std::string& NaoMostrado, bool Confirma = false,
             int Unidade = 0, int NFicha = 0);

 private:
  void Enviado();
  void FimDaEspera();

  TForm& tela_;
  TEventReceiver& receptor_;
  TTimer& espera_;
  TLabel& ultimo_;
  struct Pendente {
    bool ativo = false, enviado = false, confirma = false;
    std::string mostrado, naoMostrado;
    int unidade = 0, nficha = 0;
  } pendente_;
};

}  // namespace vel
