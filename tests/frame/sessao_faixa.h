// A typed code or number past the column it is compared with (INTEGER for nearly
// every one): the screen does with it what it does with a text that is not a number
// (the same messages with the value in its place, the same form on top, the same
// focus), where the engine would have stopped the statement; the top of the column
// still runs. A text code longer than its text column likewise gets what a code
// nobody has gets, or the screen's refusal. Compiled once, in sessao_faixa.cpp.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/variant.h"
#include "platform/db/params.h"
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

// Text codes longer than a text column of `tamanho` characters: one character
// longer and one of 60, of `letra`. Without `recusa` each gets what a code of
// `tamanho` such characters that names nothing gets (ZZZ...: the same messages with
// the value in its place, the same form on top, the same focus); with it, that
// message alone ("{}" stands for the value), the focus on the edit. No error of the
// engine either way; the edit is left empty.
std::vector<std::string> TextosLongos(size_t tamanho, char letra = 'Z');
void ConfereTamanhoTexto(TestClient& c, const std::string& tela, const std::string& edit, const std::function<void()>& acao,
                         size_t tamanho, const std::string& recusa = "", char letra = 'Z');

// The same for a check that reads the text on its own: `resposta` gives what it
// does with a text (a refusal, or what it found).
void ConfereTamanhoTexto(const std::function<std::string(const std::string&)>& resposta, size_t tamanho,
                         const std::string& recusa = "", char letra = 'Z');

// A description search: `valor`, a row's text as long as its column, finds that
// row; it with one letter more and with 260 more, which no row holds, list nothing
// and say nothing (where the engine stopped the list with its truncation error);
// `fragmento` still finds rows. `acao` runs the search; the edit is left empty.
// With `coluna` (the grid's column of the text), the fragment finds that one row
// too, and the row found shows `valor` there.
void ConfereBuscaDescricao(TestClient& c, const std::string& tela, const std::string& edit,
                           const std::function<void()>& acao, const std::string& valor, const std::string& fragmento,
                           const std::string& grade = "dbgLista", const std::string& coluna = "");

// What a list's statement finds, run in the session with its values bound: "N
// linhas", or the error that stopped it.
std::string Executa(TestClient& c, const std::string& sql, const std::vector<std::pair<std::string, Variant>>& params);
std::string Executa(TestClient& c, const std::string& sql, const TParams& params);

}  // namespace vel::test
