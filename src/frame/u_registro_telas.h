// The screens that the main form's actions open. A subsystem registers each of its
// screens once, when the process starts (before any session), under the name of the
// action that opens it:
//
//   RegistraTela("Ate_Recepcao", [](const TPedidoTela&) { frmRecepcao().ShowModal(); });
//
// The opener runs inside the session's event, after the action's own checks; it
// shows the form modally and returns when the form closes. An action whose screen
// is not registered opens nothing and tells the user so.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vel {

// What the main form asks of a screen.
struct TPedidoTela {
  std::string Acao;  // the action ("Ate_Locais_Vagas")
  std::string Tela;  // the form the action shows ("frmSolicitacoes_Cotas_Vaga")
  int Tag = 0;       // the Tag the form is shown with, for actions that set one
};
using TAbreTela = std::function<void(const TPedidoTela&)>;

// Registers (or replaces) the opener of an action's screen; an empty opener removes it.
void RegistraTela(std::string_view acao, TAbreTela abre);
bool TelaRegistrada(std::string_view acao);
// Runs the registered opener; false when the action has none.
bool AbreTelaRegistrada(const TPedidoTela& pedido);
// The actions with a registered screen, sorted.
std::vector<std::string> TelasRegistradas();

}  // namespace vel
