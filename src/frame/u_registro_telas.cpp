#include "frame/u_registro_telas.h"

#include <algorithm>
#include <mutex>
#include <shared_mutex>

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_acoes_menu.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "platform/ui/actions.h"
#include "platform/text/encoding.h"
#include "platform/db/dataset.h"
#include "platform/ui/form.h"

namespace vel {

namespace {

std::shared_mutex mu;
// By the upper-cased name: permission rows name actions without regard to case.
std::map<std::string, TAbreTela>& Telas() {
  static std::map<std::string, TAbreTela> t;
  return t;
}

Variant ValorDe(const TValoresTela& v, std::string_view nome) {
  auto it = v.find(nome);
  return it == v.end() ? Variant() : it->second;
}

// A copy of the opener: it waits on its modal form without the lock.
TAbreTela Abridor(std::string_view nome) {
  if (nome.empty()) return {};
  std::shared_lock lock(mu);
  auto it = Telas().find(Utf8Upper(nome));
  return it == Telas().end() ? TAbreTela() : it->second;
}

}  // namespace

Variant TResultadoTela::Valor(std::string_view nome) const { return ValorDe(Valores, nome); }

Variant TPedidoTela::Valor(std::string_view nome) const { return ValorDe(Valores, nome); }

TPedidoTela& TPedidoTela::Com(std::string nome, Variant valor) {
  Valores[std::move(nome)] = std::move(valor);
  return *this;
}

void RegistraTela(std::string_view nome, TAbreTela abre) {
  std::unique_lock lock(mu);
  std::string chave = Utf8Upper(nome);
  if (abre) Telas()[chave] = std::move(abre);
  else Telas().erase(chave);
}

bool TelaRegistrada(std::string_view nome) {
  std::shared_lock lock(mu);
  return Telas().count(Utf8Upper(nome)) > 0;
}

namespace {

// A screen that a menu action shows opens, from the menu or from another screen,
// only for a user who holds that action (the request's, or any of the screen's);
// otherwise he is told so. A screen no action shows has no right of its own.
bool DireitoDaTela(const TPedidoTela& pedido) {
  std::vector<std::string_view> acoes;
  const TActionTable& tabela = TabelaAcoesMenu();
  const int i = pedido.Acao.empty() ? -1 : tabela.IndexOf(pedido.Acao);
  if (i >= 0 && !AcoesMenu()[static_cast<size_t>(i)].tela.empty()) acoes.push_back(AcoesMenu()[static_cast<size_t>(i)].nome);
  else acoes = AcoesDaTela(pedido.Tela);
  if (acoes.empty()) return true;
  int usuario = 0;
  if (int64_t u = 0; TryStrToInt64(Trim(uMM().US_CODIGO), u)) usuario = static_cast<int>(u);
  for (std::string_view a : acoes)
    if (dm().VerificaPermissaoBotao(std::string(a), usuario, "VIS")) return true;
  const int j = tabela.IndexOf(acoes.front());
  const std::string titulo = j >= 0 ? std::string(AcoesMenu()[static_cast<size_t>(j)].titulo) : pedido.Tela;
  Mensagem("Você não tem permissão para acessar a tela \"" + titulo + "\"!", 0);
  return false;
}

}  // namespace

bool AbreTelaRegistrada(TPedidoTela& pedido) {
  TAbreTela abre = Abridor(pedido.Acao);
  if (!abre) abre = Abridor(pedido.Tela);
  if (!abre) return false;
  if (DireitoDaTela(pedido)) abre(pedido);
  return true;
}

TResultadoTela AbreTela(TPedidoTela pedido, const std::string& titulo) {
  if (!AbreTelaRegistrada(pedido)) {
    std::string nome = !titulo.empty() ? titulo : !pedido.Acao.empty() ? pedido.Acao : pedido.Tela;
    Mensagem("A tela \"" + nome + "\" ainda não está disponível nesta versão.", 2);
    return {};
  }
  return std::move(pedido.Resultado);
}

std::vector<std::string> TelasRegistradas() {
  std::shared_lock lock(mu);
  std::vector<std::string> r;
  for (auto& [k, v] : Telas()) r.push_back(k);
  return r;
}

int MostraTela(TForm& form, TPedidoTela& pedido) {
  form.Tag = pedido.Tag;
  pedido.Resultado.ModalResult = form.ShowModal();
  return pedido.Resultado.ModalResult;
}

int MostraPesquisa(TForm& form, TPedidoTela& pedido, TDataSet& lista) {
  const int r = MostraTela(form, pedido);
  if (r == mrOk && lista.Active() && !lista.IsEmpty())
    for (TField* c : lista.Fields()) pedido.Devolve(c->FieldName(), c->Value());
  return r;
}

}  // namespace vel
