/*
 * Rewrites the SELECT for one sheet into a SELECT over many by plain text replacement, first
 * checking for the parts it relies on.
 */
#include "reports/care/u_detalhes_fichas.h"

#include "platform/core/errors.h"

namespace vel {

namespace {
void TrocaDetalhes(std::string& s, std::string_view de, std::string_view para) {
  for (size_t i = s.find(de); i != std::string::npos; i = s.find(de, i + para.size())) s.replace(i, de.size(), para);
}
}  // namespace

std::string DetalheDasFichas(std::string sql, TChaveFicha chave, std::string_view fichas, bool unidadeDaFicha) {
  if (sql.rfind("SELECT ", 0) != 0 || sql.find(":NFICHA") == std::string::npos ||
      sql.find(":CD_UNIDADE") == std::string::npos)
    throw Exception("Detalhe sem ficha: " + sql);
  std::string sub(fichas);
  TrocaDetalhes(sub, "{U}", chave.Unidade);
  // Done before the sub-select goes in, so a ":CD_UNIDADE" inside `fichas` stays a parameter.
  if (unidadeDaFicha) TrocaDetalhes(sql, ":CD_UNIDADE", chave.Unidade);
  TrocaDetalhes(sql, ":NFICHA", "ANY (" + sub + ")");
  // 7 is the length of "SELECT ", whose presence was checked above.
  sql.insert(7, std::string(chave.Unidade) + " AS FICHA_UNIDADE, " + std::string(chave.Ficha) + " AS FICHA_NUMERO, ");
  return sql;
}

}  // namespace vel
