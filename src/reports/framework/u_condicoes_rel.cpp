#include "reports/framework/u_condicoes_rel.h"

#include <cctype>

#include "data/u_faixa_texto.h"
#include "data/u_valida_campo.h"
#include "data/utf8.h"
#include "frame/f_filtro_avancado.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/db/params.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"

namespace vel {

namespace {

template <typename F>
bool LeLista(std::string_view lista, std::vector<Variant>& valores, std::string& invalido, F converte) {
  valores.clear();
  invalido.clear();
  size_t ini = 0;
  while (ini <= lista.size()) {
    size_t fim = lista.find(',', ini);
    if (fim == std::string_view::npos) fim = lista.size();
    const std::string t = Trim(lista.substr(ini, fim - ini));
    ini = fim + 1;
    if (t.empty()) continue;
    Variant v;
    if (!converte(t, v)) {
      invalido = t;
      valores.clear();
      return false;
    }
    valores.push_back(std::move(v));
  }
  return true;
}

}  // namespace

bool TListaCodigos::LeNumeros(std::string_view lista, int64_t minimo, int64_t maximo) {
  return LeLista(lista, valores_, invalido_, [minimo, maximo](const std::string& t, Variant& v) {
    int64_t n = 0;
    if (!InteiroNaFaixa(t, n, minimo, maximo)) return false;
    v = Variant(static_cast<long long>(n));
    return true;
  });
}

bool TListaCodigos::LeTextos(std::string_view lista, size_t tamanho) {
  return LeLista(lista, valores_, invalido_, [tamanho](const std::string& t, Variant& v) {
    if (Utf8Length(t) > tamanho) return false;
    v = Variant(t);
    return true;
  });
}

std::string TCondicoesRel::EscapaLike(std::string_view texto) {
  std::string r;
  for (char c : texto) {
    if (c == '%' || c == '_' || c == '\\') r += '\\';
    r += c;
  }
  return r;
}

std::string TCondicoesRel::Parametro(Variant v) {
  std::string nome = "C" + std::to_string(++gerados_);
  params_.emplace_back(nome, std::move(v));
  return ":" + nome;
}

TCondicoesRel& TCondicoesRel::Valor(std::string nome, Variant v) {
  params_.emplace_back(std::move(nome), std::move(v));
  return *this;
}

TCondicoesRel& TCondicoesRel::Adiciona(TColunas colunas, std::string texto) {
  TCondicao c;
  for (std::string_view col : colunas) c.colunas.emplace_back(col);
  c.texto = std::move(texto);
  conds_.push_back(std::move(c));
  return *this;
}

TCondicoesRel& TCondicoesRel::Texto(std::string_view condicao) { return Adiciona({}, std::string(condicao)); }
TCondicoesRel& TCondicoesRel::Texto(TColunas colunas, std::string_view condicao) {
  return Adiciona(colunas, std::string(condicao));
}
TCondicoesRel& TCondicoesRel::Igual(TColunas colunas, Variant valor) {
  return Adiciona(colunas, "{} = " + Parametro(std::move(valor)));
}
TCondicoesRel& TCondicoesRel::Entre(TColunas colunas, Variant de, Variant ate) {
  std::string a = Parametro(std::move(de));
  return Adiciona(colunas, "{} BETWEEN " + a + " AND " + Parametro(std::move(ate)));
}
TCondicoesRel& TCondicoesRel::MaiorIgual(TColunas colunas, Variant valor) {
  return Adiciona(colunas, "{} >= " + Parametro(std::move(valor)));
}
TCondicoesRel& TCondicoesRel::MenorIgual(TColunas colunas, Variant valor) {
  return Adiciona(colunas, "{} <= " + Parametro(std::move(valor)));
}
TCondicoesRel& TCondicoesRel::ComecaCom(TColunas colunas, std::string valor) {
  return Adiciona(colunas, "{} STARTING WITH " + Parametro(Variant(std::move(valor))));
}
TCondicoesRel& TCondicoesRel::Contem(TColunas colunas, std::string valor) {
  return Adiciona(colunas, "{} LIKE " + Parametro(Variant("%" + EscapaLike(valor) + "%")) + " ESCAPE '\\'");
}
TCondicoesRel& TCondicoesRel::CodigoOuPrefixo(TColunas colunas, std::string codigo, size_t tamanho) {
  // Bound with the column's size, a longer one is no code of it, nor the start of one.
  if (!TextoNaColuna(codigo, tamanho)) throw EConvertError(MensagemCodigoInvalido(codigo));
  if (codigo.size() == tamanho) return Igual(colunas, Variant(std::move(codigo)));
  return ComecaCom(colunas, std::move(codigo));
}

TCondicoesRel& TCondicoesRel::Em(TColunas colunas, const TListaCodigos& lista) {
  if (lista.Vazia()) return *this;
  std::string t = "{} IN (";
  for (size_t i = 0; i < lista.Valores().size(); ++i) t += (i ? ", " : "") + Parametro(lista.Valores()[i]);
  return Adiciona(colunas, t + ")");
}

TCondicoesRel& TCondicoesRel::Filtro(TColunas colunas, std::string_view texto, size_t tamanho) {
  const std::string t = Trim(std::string(texto));
  if (t.empty()) return *this;
  if (t.find(',') != std::string::npos) {
    TListaCodigos lista;
    if (!lista.LeTextos(t, tamanho)) throw EConvertError("Código inválido: " + lista.Invalido());
    return Em(colunas, lista);
  }
  // The value is bound with the column's size: a longer one is no code of it.
  if (Utf8Length(t) > tamanho) throw EConvertError("Código inválido: " + t);
  if (t.find('%') != std::string::npos) return Adiciona(colunas, "{} LIKE " + Parametro(Variant(t)));
  return Igual(colunas, Variant(t));
}

TCondicoesRel& TCondicoesRel::Expressao(TColunas colunas, std::string_view texto, const std::vector<Variant>& valores) {
  std::string t;
  size_t n = 0;
  for (char ch : texto) {
    if (ch != '?') {
      t += ch;
      continue;
    }
    if (n >= valores.size()) throw Exception("condição com mais marcas que valores");
    t += Parametro(valores[n++]);
  }
  if (n != valores.size()) throw Exception("condição com mais valores que marcas");
  return Adiciona(colunas, std::move(t));
}

TCondicoesRel& TCondicoesRel::Ou(const std::vector<std::string>& condicoes) {
  if (condicoes.empty()) return *this;
  std::string t;
  for (size_t i = 0; i < condicoes.size(); ++i) t += (i ? " OR " : "") + condicoes[i];
  return Adiciona({}, t);
}

TCondicoesRel& TCondicoesRel::Avancado(std::string_view alias, const std::vector<TCondicaoFiltro>& linhas,
                                       std::string_view envolve) {
  std::string t;
  for (const TCondicaoFiltro& l : linhas) {
    TCondicaoVinculada v = VinculaCondicao(l);
    const std::string conector = t.empty() ? "" : v.Conector == "OR" ? " OR " : " AND ";
    std::string cond = "(" + std::string(alias) + "." + v.Campo + " " + v.Operador;
    if (v.TemValor) cond += " " + Parametro(std::move(v.Valor));
    t += conector + cond + ")";
  }
  if (t.empty()) return *this;
  if (const size_t p = envolve.find("{}"); p != std::string_view::npos)
    t = std::string(envolve.substr(0, p)) + t + std::string(envolve.substr(p + 2));
  avancado_ += (avancado_.empty() ? "" : " AND ") + t;
  return *this;
}

std::string TCondicoesRel::Junta(size_t parte) const {
  std::string r;
  for (const TCondicao& c : conds_) {
    std::string t = c.texto;
    if (!c.colunas.empty()) {
      const std::string& col = c.colunas[parte < c.colunas.size() ? parte : c.colunas.size() - 1];
      if (col.empty()) continue;
      for (size_t p = t.find("{}"); p != std::string::npos; p = t.find("{}", p + col.size())) t.replace(p, 2, col);
    }
    r += (r.empty() ? "(" : " AND (") + t + ")";
  }
  return r;
}

std::string TCondicoesRel::Where(size_t parte) const {
  const std::string c = Junta(parte);
  if (avancado_.empty()) return c.empty() ? std::string() : " WHERE " + c + " ";
  if (c.empty()) return " WHERE " + avancado_ + " ";
  return " WHERE (" + c + ") AND (" + avancado_ + ") ";
}

std::string TCondicoesRel::E(size_t parte) const {
  const std::string c = Junta(parte);
  std::string r = c.empty() ? std::string() : " AND " + c;
  if (!avancado_.empty()) r += " AND (" + avancado_ + ")";
  return r.empty() ? r : r + " ";
}

void TCondicoesRel::Vincula(TParams& params) const {
  for (const auto& [nome, valor] : params_) params.CreateParam(nome).SetValue(valor);
}

}  // namespace vel
