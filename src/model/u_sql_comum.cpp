/*
 * Returns SQL conditions and expressions as text for larger queries to embed. The arguments are
 * column names or expressions pasted in as they stand, often several times, while names after a
 * colon remain parameters for the caller to bind. The billing conditions are assembled from small
 * EXISTS pieces, so a joined row cannot multiply the production counted.
 */
#include "model/u_sql_comum.h"

namespace vel::sql {

std::string IdadeAnos(std::string_view nascimento, std::string_view data) {
  const std::string n(nascimento), d(data);
  // Month * 100 + day makes dates comparable within a year. Born 20/08/1990 and seen on
  // 05/03/2024: 2024 - 1990 = 34, and 305 < 820 takes one off, giving 33.
  return "CAST(EXTRACT(YEAR FROM " + d + ") - EXTRACT(YEAR FROM " + n + ") - CASE WHEN EXTRACT(MONTH FROM " + d +
         ") * 100 + EXTRACT(DAY FROM " + d + ") < EXTRACT(MONTH FROM " + n + ") * 100 + EXTRACT(DAY FROM " + n +
         ") THEN 1 ELSE 0 END AS INTEGER)";
}

std::string PortaoEspec(std::string_view coluna) {
  return "EXISTS (SELECT * FROM ESPECIALIDADES_CONSULTORIO WHERE CD_ESPEC = :CD_ESPEC AND CD_ESPEC_PERMITIDA = " +
         std::string(coluna) + ")";
}

std::string PortaoEspecTodas(std::string_view coluna) { return "(:CD_ESPEC = '000' OR " + PortaoEspec(coluna) + ")"; }

std::string LikePrefixo(std::string_view coluna, std::string_view param) {
  // The cast gives the parameter a type inside SUBSTRING and POSITION, where no column supplies
  // one.
  const std::string c(coluna), p = "CAST(:" + std::string(param) + " AS VARCHAR(100))";
  // The head ends at the first wildcard ('%' or '_').
  return "(" + c + " STARTING WITH SUBSTRING(" + p + " FROM 1 FOR MINVALUE(POSITION('%' IN " + p +
         " || '%'), POSITION('_' IN " + p + " || '_')) - 1) AND " + c + " LIKE :" + std::string(param) + ")";
}

namespace {

std::string Regra(const std::string& codigo, std::string_view regra) {
  return "EXISTS (SELECT 1 FROM PREG RE WHERE RE.CD_PROCED = " + codigo + " AND RE.CD_REGRA = '" + std::string(regra) + "')";
}

std::string Habilitacao0403(const std::string& unidade) {
  return "EXISTS (SELECT 1 FROM CADUNI_HABILITACAO HB WHERE HB.CD_UNIDADE = " + unidade +
         " AND HB.CD_HABILITACAO IN ('0403', '0404', '0405'))";
}

std::string Habilitacao0203(const std::string& unidade) {
  return "EXISTS (SELECT 1 FROM CADUNI_HABILITACAO HB WHERE HB.CD_UNIDADE = " + unidade +
         " AND (HB.CD_HABILITACAO STARTING WITH '02' OR HB.CD_HABILITACAO STARTING WITH '03'))";
}

}  // namespace

std::string Registro(std::string_view codigo, std::string_view registros) {
  return "EXISTS (SELECT 1 FROM PR RG WHERE RG.CD_PROCED = " + std::string(codigo) + " AND RG.CD_REGISTRO IN (" +
         std::string(registros) + "))";
}

std::string BpaConsolidado(std::string_view codigo, std::string_view unidade) {
  const std::string c(codigo), u(unidade);
  // A shared registration without rules is consolidated; with a rule, the unit must lack the
  // matching qualification.
  return "(" + Registro(c, "'01'") + " OR (" + Registro(c, "'BB', 'CC', 'DD'") +
         " AND (NOT EXISTS (SELECT 1 FROM PREG RE WHERE RE.CD_PROCED = " + c + ") OR (" + Regra(c, "0001") + " AND NOT " +
         Habilitacao0403(u) + ") OR (" + Regra(c, "0004") + " AND NOT " + Habilitacao0203(u) + "))))";
}

std::string BpaIndividual(std::string_view codigo, std::string_view unidade) {
  const std::string c(codigo), u(unidade);
  // The mirror of the shared branch above: here the unit must have the qualification, and a
  // procedure without rules does not enter.
  return "(" + Registro(c, "'02', '03'") + " OR (" + Registro(c, "'BB', 'CC', 'DD'") + " AND ((" + Regra(c, "0001") +
         " AND " + Habilitacao0403(u) + ") OR (" + Regra(c, "0004") + " AND " + Habilitacao0203(u) + "))))";
}

}  // namespace vel::sql
