// The screens of the module, opened by name: by the main form's actions and by
// one screen from another. Each area registers its screens in one function of its
// own folder (RegistraTelasFrame in u_telas_frame.cpp ...), called by the program
// when it starts, before any session; never from static objects, which the linker
// drops from a static library. A screen is registered under its form's name (every
// action that shows the form opens it) or under an action's name (that action only):
//
//   RegistraTela("frmEscolhe_Unidade", [](TPedidoTela& p) {
//     TfrmEscolhe_Unidade& f = frmEscolhe_Unidade();
//     f.vUsuario_Codigo = p.Valor("CD_USUARIO").AsInt();
//     if (MostraTela(f, p) == mrOk) p.Devolve("CD_UNIDADE", f.UnidadeEscolhida());
//   });
//
// and opened, with values in and out:
//
//   TPedidoTela p{"", "frmEscolhe_Unidade", 0};
//   TResultadoTela r = AbreTela(p.Com("CD_USUARIO", 5));
//   if (r.ModalResult == mrOk) unidade = r.Valor("CD_UNIDADE").AsInt();
//
// The opener runs inside the session's event; it shows the form modally and
// returns when the form closes. A screen that is not registered opens nothing and
// tells the user so.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/variant.h"

namespace vel {

class TForm;

// Named values passed to a screen or given back by it ("CD_PACIENTE", "NR_FICHA").
using TValoresTela = std::map<std::string, Variant, std::less<>>;

// What a screen gives back: how it was closed and the values it chose.
struct TResultadoTela {
  int ModalResult = 0;  // mrNone when the screen did not open
  TValoresTela Valores;
  // The value given back under the name; empty (IsNull) when there is none.
  Variant Valor(std::string_view nome) const;
};

// What is asked of a screen.
struct TPedidoTela {
  std::string Acao;            // the action ("Ate_Locais_Vagas"); empty when a screen opens another
  std::string Tela;            // the form the action shows ("frmSolicitacoes_Cotas_Vaga")
  int Tag = 0;                 // the Tag the form is shown with, for actions that set one
  TValoresTela Valores{};      // named values the screen is opened with
  TResultadoTela Resultado{};  // filled by the opener (the braces: requests are written as {acao, tela, tag})

  // The value passed under the name; empty (IsNull) when there is none.
  Variant Valor(std::string_view nome) const;
  // Adds a value to pass.
  TPedidoTela& Com(std::string nome, Variant valor);
  // Gives a value back (for openers).
  void Devolve(std::string nome, Variant valor) { Resultado.Valores[std::move(nome)] = std::move(valor); }
};
using TAbreTela = std::function<void(TPedidoTela&)>;

// Registers (or replaces) the opener of a screen, by the form's or the action's
// name; an empty opener removes it.
void RegistraTela(std::string_view nome, TAbreTela abre);
bool TelaRegistrada(std::string_view nome);
// Runs the opener registered under the request's action, else under its form;
// false when neither has one. A screen that a menu action shows opens only for a
// user who holds that action (the request's, else any that shows the form): anyone
// else is told so, and the request gives back mrNone.
bool AbreTelaRegistrada(TPedidoTela& pedido);
// Opens the screen and returns what it gave back; a screen that is not registered
// says so ("A tela \"titulo\" ainda não está disponível nesta versão.", the action's
// or the form's name without a title) and gives back mrNone.
TResultadoTela AbreTela(TPedidoTela pedido, const std::string& titulo = {});
// The names with a registered screen, upper-cased and sorted.
std::vector<std::string> TelasRegistradas();

// The usual body of an opener: the form takes the request's Tag and is shown
// modally; its modal result goes into the request's result and is returned.
int MostraTela(TForm& form, TPedidoTela& pedido);
// The same for a picker: on Ok every column of the list's current row is given back.
class TDataSet;
int MostraPesquisa(TForm& form, TPedidoTela& pedido, TDataSet& lista);

}  // namespace vel
