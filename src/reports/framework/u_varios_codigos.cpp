/*
 * Wires a filter's edit, button and box to one object, which finds the components by name at each
 * use and throws when one is absent. Marca moves the controls between the two states, Pesquisa
 * takes the code found through the hidden edit, and Sai checks a single code on exit.
 */
#include "reports/framework/u_varios_codigos.h"

#include "data/u_rotinas_dataset.h"
#include "frame/f_pesquisa_simples.h"
#include "platform/text/format.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"

namespace vel {

namespace {

template <typename T>
T& Peca(TForm& f, std::string_view nome) {
  T* c = f.Find<T>(nome);
  if (!c) throw Exception(f.Name() + ": componente '" + std::string(nome) + "' não encontrado");
  return *c;
}

}  // namespace

TVariosCodigos::TVariosCodigos(TForm& f, const TFiltroCodigo& filtro, TCheckBox& mais, TEdit& aux, std::string_view extra,
                               TPosicoesVarios pos, bool limpa)
    : form_(f), filtro_(filtro), mais_(mais), aux_(aux), extra_(extra), pos_(pos), limpa_(limpa) {
  TEdit& e = Peca<TEdit>(f, filtro.Edit);
  TEdit& d = Peca<TEdit>(f, filtro.Descricao);
  TButton& b = Peca<TButton>(f, filtro.Botao);
  d.SetReadOnly(true);
  d.SetTabStop(false);
  b.SetTabStop(false);
  // The handlers keep a pointer to this object, so it must stay at its address for as long as the
  // form can raise them.
  e.OnExit = [this](TComponent&) { Sai(); };
  b.OnClick = [this](TComponent&) { Pesquisa(); };
  mais.OnClick = [this](TComponent&) { Marca(); };
}

bool TVariosCodigos::Varios() const { return mais_.Checked(); }

void TVariosCodigos::Marca() {
  TEdit& e = Peca<TEdit>(form_, filtro_.Edit);
  TEdit& d = Peca<TEdit>(form_, filtro_.Descricao);
  TButton& b = Peca<TButton>(form_, filtro_.Botao);
  const bool varios = Varios();
  d.SetVisible(!varios);
  b.SetLeft(varios ? pos_.BotaoVarios : pos_.BotaoUm);
  e.SetLeft(varios ? pos_.EditVarios : pos_.EditUm);
  e.SetWidth(varios ? pos_.LarguraVarios : pos_.LarguraUm);
  // Going to several codes keeps the code already typed as the first of the list; only going back
  // to one may empty it.
  if (varios) return;
  if (limpa_) {
    e.SetText({});
    d.SetText({});
  }
  e.SetFocus();
}

void TVariosCodigos::Pesquisa() {
  // Emptied first, so that a code left by an earlier search is not taken as the choice of one that
  // was cancelled.
  aux_.SetText({});
  const std::string titulo(filtro_.Titulo), tabela(filtro_.Tabela), chave(filtro_.Chave), nome(filtro_.Nome);
  if (extra_.empty()) PesquisaEdit(titulo, tabela, chave, nome, aux_);
  else PesquisaEditFiltro(titulo, tabela, chave, nome, std::string(extra_), aux_);
  const std::string escolhido = Trim(aux_.Text());
  if (escolhido.empty()) return;
  TEdit& e = Peca<TEdit>(form_, filtro_.Edit);
  if (Varios()) {
    AdicionaItemEdit(e, escolhido);
    return;
  }
  e.SetText(escolhido);
  ValidaFiltroCodigo(form_, filtro_);
  // The focus moves on only after a single code; while a list is being built the user can search
  // again.
  if (!filtro_.Proximo.empty())
    if (TControl* c = form_.Find<TControl>(filtro_.Proximo)) c->SetFocus();
}

void TVariosCodigos::Sai() {
  // A list is checked item by item when the print reads it.
  if (!Varios()) ValidaFiltroCodigo(form_, filtro_);
}

}  // namespace vel
