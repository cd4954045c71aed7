/*
 * Builds the panel's text messages and the browser script that sends them. The Mensagem functions
 * join their fields through one helper, and both script functions share the choice between the two
 * socket openers.
 */
#include "reception/desk/u_painel_chamada.h"

#include "data/utf8.h"
#include "frame/u_funcoes_js.h"
#include "platform/core/variant.h"

namespace vel {

namespace {

// Each field is followed by the separator, the last one too: unit 3, number 1520 and destination
// "-1" give "Chamar||3||1520||-1||".
std::string Campos(std::initializer_list<std::string> campos) {
  std::string r;
  for (const std::string& c : campos) r += c + "||";
  return r;
}

void TrocaPrimeiro(std::string& s, const std::string& de, const std::string& para) {
  if (auto p = s.find(de); p != std::string::npos) s.replace(p, de.size(), para);
}

std::string Reabre(std::optional<bool> https) {
  if (https) return *https ? "LoadWebSocketS();" : "LoadWebSocket();";
  return "if (window.location.href.toLowerCase().indexOf('https:') >= 0) { LoadWebSocketS(); } else { LoadWebSocket(); }";
}

}  // namespace

std::string MensagemChamada(int Unidade, int Numero, const std::string& Destino) {
  return Campos({"Chamar", std::to_string(Unidade), std::to_string(Numero), Destino});
}

std::string MensagemSenha(int Unidade, int Senha, const std::string& Guiche) {
  return Campos({"Chamar", std::to_string(Unidade), std::to_string(Senha), "#" + Guiche});
}

std::string MensagemAviso(int Unidade, const std::string& Texto) {
  return Campos({"Avisar", std::to_string(Unidade), Trim(Texto)});
}

std::string TextoConsultorio(const std::string& Campo, const std::string& TipoFicha, const std::string& Profissional,
                             const std::string& TipoAtendimento) {
  if (Campo.empty() || Campo == "000") return {};
  if (Campo.find('[') == std::string::npos) return Campo;
  std::string r = Campo;
  // The tags are replaced one after another, so a later tag is also looked for in text that an
  // earlier value brought in.
  TrocaPrimeiro(r, "[TIPO_FICHA]", TipoFicha);
  TrocaPrimeiro(r, "[PROFISSIONAL]", Profissional);
  TrocaPrimeiro(r, "[TIPO_ATENDIMENTO]", TipoAtendimento);
  return r;
}

int NumeroConsultorio(const std::string& Campo) {
  const std::string t = Trim(Campo);
  int64_t v = 0;
  // The range is tested on 64 bits before the cast: "12" gives 12, while "3000000000" gives 0.
  if (t.empty() || t == "000" || !TryStrToInt64(t, v) || v < INT32_MIN || v > INT32_MAX) return 0;
  return static_cast<int>(v);
}

std::string ScriptAbrePainel(std::optional<bool> Https) { return Reabre(Https); }

std::string ScriptEnviaPainel(const std::string& Mensagem, std::optional<bool> Https, const std::string& Retorno) {
  // State 3 is a closed WebSocket. The wait receives the socket as it stands after the reopening
  // call.
  return "if (socket.readyState == 3){  " + Reabre(Https) + " }" +
         "waitForSocketConnection(socket,function(){     socket.send(" + LiteralJS(Mensagem) + "); " + Retorno + "  }); ";
}

}  // namespace vel
