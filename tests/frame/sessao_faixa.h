// A typed code or number past the column it is compared with (INTEGER for nearly
// every one): the screen does with it what it does with a text that is not a number
// (the same messages with the value in its place, the same form on top, the same
// focus), where the engine would have stopped the statement; the top of the column
// still runs. Compiled once, in sessao_faixa.cpp.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/testclient.h"

namespace vel::test {

// 2147483648, -2147483649, 4294967297 (2^32 + 1) and a number of 20 digits.
const std::vector<std::string>& ForaDeInteger();

// What a screen did with a text: each message it showed, in order (answered with OK),
// the form on top once they were answered, and whether the focus was on the edit.
struct TRespostaTexto {
  std::vector<std::string> Mensagens;
  std::string Topo;
  bool FocoNoEdit = false;
};

// `valor` typed into `edit` and `acao` run; the forms it opened over `tela` are
// closed afterwards.
TRespostaTexto RespostaTexto(TestClient& c, const std::string& tela, const std::string& edit, const std::string& valor,
                             const std::function<void()>& acao);

// A screen or picker closed by its cancel or exit button, or its title bar's close.
void FechaTela(TestClient& c, const std::string& tela);

// Every value of ForaDeInteger gets what "12a" gets, and `limite` gets no error of
// the engine; the edit is left empty.
void ConfereFaixaInteiro(TestClient& c, const std::string& tela, const std::string& edit, const std::function<void()>& acao,
                         const std::string& limite = "2147483647");

// The same for a check that reads the text on its own: `recusa` gives the refusal of
// a text ("" when it is taken), which for `limite` is `doLimite`.
void ConfereFaixaInteiro(const std::function<std::string(const std::string&)>& recusa,
                         const std::string& limite = "2147483647", const std::string& doLimite = "");

}  // namespace vel::test
