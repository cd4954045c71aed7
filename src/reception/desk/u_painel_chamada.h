// The call panel's messages and the script that carries them: the server adds
// the script to the session's response and the user's browser sends the text to
// the panel over its own socket (js/WSPainel.js, written at server start).
#pragma once

#include <optional>
#include <string>

namespace vel {

// A call: "Chamar||unidade||numero||destino||". The destination tells the panel
// where to go: "#" and a desk, "-1" triage, "-4" the medication room, anything
// else (empty too) a consulting room.
std::string MensagemChamada(int Unidade, int Numero, const std::string& Destino);
// A ticket call to a reception desk: "Chamar||unidade||senha||#guiche||".
std::string MensagemSenha(int Unidade, int Senha, const std::string& Guiche);
// A notice: "Avisar||unidade||texto||" with the text trimmed.
std::string MensagemAviso(int Unidade, const std::string& Texto);

// The consulting-room text of a call from the room field: empty or "000" gives
// the empty text, a text without "[" goes unchanged, else the first
// "[TIPO_FICHA]", "[PROFISSIONAL]" and "[TIPO_ATENDIMENTO]" (in that order, case
// counts) are replaced by the sheet's values.
std::string TextoConsultorio(const std::string& Campo, const std::string& TipoFicha, const std::string& Profissional,
                             const std::string& TipoAtendimento);
// The room number kept in the call history: the field's whole-number value when it
// is not empty, not "000" and is a whole number, else 0.
int NumeroConsultorio(const std::string& Campo);

// What opens the page's socket (over wss:// for an https session). Without Https
// the page chooses by its own address, the session's as the browser reached it
// (behind a proxy the server cannot tell).
std::string ScriptAbrePainel(std::optional<bool> Https = std::nullopt);
// What sends one message: re-opens a closed socket, then sends once it is open.
// `Retorno`, when given, is script run in the browser right after the send.
std::string ScriptEnviaPainel(const std::string& Mensagem, std::optional<bool> Https = std::nullopt,
                              const std::string& Retorno = {});

}  // namespace vel
