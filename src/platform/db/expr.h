// Expressions of client datasets: filters ("FLG_ATIVO = 'S' AND NOME LIKE 'MAR%'"),
// aggregates ("SUM(QTD)", "COUNT(*)"), field constraints ("VALUE IS NOT NULL") and
// default expressions ("0", "'S'").
//
// Operators: = <> < > <= >= AND OR NOT, IS [NOT] NULL, [NOT] LIKE (% and _),
// [NOT] IN (...), + - * / ||; functions UPPER LOWER TRIM TRIMLEFT TRIMRIGHT
// SUBSTRING YEAR MONTH DAY HOUR MINUTE SECOND GETDATE DATE TIME and the aggregates
// SUM COUNT MIN MAX AVG. A text compared with '=' that ends in '*' matches by prefix.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/variant.h"
#include "platform/db/field.h"

namespace vel {

struct TRecord;

class TExpr {
 public:
  // Resolves a name to a column slot and its field (nullptr: unknown name).
  using Resolver = std::function<const TField*(std::string_view name, int& slot)>;
  // Throws EDatabaseError on a syntax error or an unknown name.
  static std::unique_ptr<TExpr> Parse(std::string_view text, const Resolver& resolve, bool caseInsensitive = false);
  ~TExpr();

  Variant Eval(const TRecord* r, const Variant* value = nullptr) const;  // value: VALUE in constraints
  bool IsTrue(const TRecord* r, const Variant* value = nullptr) const;
  bool IsAggregate() const;
  // Aggregate over records (the expression must be an aggregate call).
  Variant Aggregate(const std::vector<const TRecord*>& records) const;

  struct Node;

 private:
  TExpr() = default;
  std::unique_ptr<Node> root_;
  bool nocase_ = false;
};

// SQL LIKE with % and _ on UTF-8 text.
bool LikeMatch(std::string_view text, std::string_view pattern, bool caseInsensitive);

}  // namespace vel
