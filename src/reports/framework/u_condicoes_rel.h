// TCondicoesRel: the conditions of a report's statement, each with its values as
// parameters (never spliced into the text), written once and repeated by every part
// of a UNION ALL on that part's own columns:
//
//   TCondicoesRel c;
//   c.Entre({"F.DATA", "S.DATA", "P.DATA"}, d1, d2);     // one column per part
//   c.Igual({"F.CD_MEDICO", "S.CD_MEDICO", "P.CD_MEDICO"}, Trim(edProfissional.Text()));
//   c.Texto("(F.FLG_CANCELADO IS NULL)");                  // a constant of the code
//   sql = parte0 + c.Where(0) + " UNION ALL " + parte1 + c.Where(1) ...;
//   c.Vincula(dm().cdsGet_Data.Params);
//
// A column list with one entry serves every part; an empty column leaves its part
// without the condition ({"F.CD_ESPEC", ""}: the sheets only). Parameter names are the
// object's own (:C1, :C2 ...), so the parts share them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/u_faixa_inteiro.h"
#include "platform/core/variant.h"

namespace vel {

class TParams;
struct TCondicaoFiltro;  // frame/f_filtro_avancado.h

// A comma list of codes ("1, 5,7"): split, trimmed, empty items dropped, each one
// checked (whole numbers of the column's range, or texts of at most Tamanho characters).
class TListaCodigos {
 public:
  // False with the first item that fails in Invalido.
  bool LeNumeros(std::string_view lista, int64_t minimo = kMinInteger, int64_t maximo = kMaxInteger);
  bool LeTextos(std::string_view lista, size_t tamanho);
  const std::vector<Variant>& Valores() const { return valores_; }
  const std::string& Invalido() const { return invalido_; }
  bool Vazia() const { return valores_.empty(); }

 private:
  std::vector<Variant> valores_;
  std::string invalido_;
};

class TCondicoesRel {
 public:
  using TColunas = std::initializer_list<std::string_view>;

  // A condition of the code itself (no user value); the same in every part, or
  // "{}" replaced by the part's column.
  TCondicoesRel& Texto(std::string_view condicao);
  TCondicoesRel& Texto(TColunas colunas, std::string_view condicao);
  TCondicoesRel& Igual(TColunas colunas, Variant valor);
  TCondicoesRel& Entre(TColunas colunas, Variant de, Variant ate);
  TCondicoesRel& MaiorIgual(TColunas colunas, Variant valor);
  TCondicoesRel& MenorIgual(TColunas colunas, Variant valor);
  // STARTING WITH: the value is never a pattern.
  TCondicoesRel& ComecaCom(TColunas colunas, std::string valor);
  // LIKE '%valor%' with "%", "_" and the escape itself escaped.
  TCondicoesRel& Contem(TColunas colunas, std::string valor);
  // A code of exactly `tamanho` characters matches whole, a shorter one as a prefix; a
  // longer one throws EConvertError ("Código inválido: ...").
  TCondicoesRel& CodigoOuPrefixo(TColunas colunas, std::string codigo, size_t tamanho);
  TCondicoesRel& Em(TColunas colunas, const TListaCodigos& lista);
  // A typed code filter in its three forms, each value bound: a comma list is an IN
  // of its trimmed items, a value with "%" a LIKE of it as typed, any other an
  // equality; an empty text adds nothing. A value or item longer than `tamanho`
  // (the column's size) throws EConvertError ("Código inválido: " and the item).
  TCondicoesRel& Filtro(TColunas colunas, std::string_view texto, size_t tamanho);
  // A condition of the code with values: "{}" stands for the part's column (or
  // alias), each "?" for the next value, bound in order.
  TCondicoesRel& Expressao(TColunas colunas, std::string_view texto, const std::vector<Variant>& valores);
  // One parenthesised OR group of constant conditions (none: no group).
  TCondicoesRel& Ou(const std::vector<std::string>& condicoes);
  // The advanced filter's lines on the alias of its table: columns checked as
  // names, operators of its list, values typed by the column's letter and bound.
  // Throws EConvertError for a value that is not of its type, Exception for a
  // column or operator that is not acceptable. Kept apart: Where joins them as
  // "(conditions) AND (advanced)".
  // `envolve`, when given, holds the lines where it says "{}" (an EXISTS over the
  // members of a household ...).
  TCondicoesRel& Avancado(std::string_view alias, const std::vector<TCondicaoFiltro>& linhas, std::string_view envolve = {});

  // A value the statement's own text names (:HOJE in a select list).
  TCondicoesRel& Valor(std::string nome, Variant v);

  bool Vazia() const { return conds_.empty() && avancado_.empty(); }
  size_t Quantas() const { return conds_.size(); }
  // " WHERE (a) AND (b) " for the part, empty when there is no condition.
  std::string Where(size_t parte = 0) const;
  // " AND (a) AND (b) " for a part whose text already has its WHERE.
  std::string E(size_t parte = 0) const;
  void Vincula(TParams& params) const;
  const std::vector<std::pair<std::string, Variant>>& Parametros() const { return params_; }

  // A text with "%", "_" and "\" escaped for LIKE ... ESCAPE '\'.
  static std::string EscapaLike(std::string_view texto);

 private:
  struct TCondicao {
    std::vector<std::string> colunas;  // empty: the text as is
    std::string texto;                 // "{}" stands for the column
  };
  std::string Parametro(Variant v);
  TCondicoesRel& Adiciona(TColunas colunas, std::string texto);
  std::string Junta(size_t parte) const;

  std::vector<TCondicao> conds_;
  std::string avancado_;
  std::vector<std::pair<std::string, Variant>> params_;
  int gerados_ = 0;
};

}  // namespace vel
