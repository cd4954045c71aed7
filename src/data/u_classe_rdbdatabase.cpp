#include "data/u_classe_rdbdatabase.h"

namespace vel {

std::string TRdbdatabase_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 9: return "SELECT CURRENT_TIMESTAMP AS DATA FROM RDB$DATABASE ";
    case 10: return "SELECT CURRENT_DATE, CURRENT_TIME, CURRENT_TIMESTAMP FROM RDB$DATABASE ";
    case 11:
      return "SELECT COUNT(*) AS TOTAL FROM RDB$INDEX_SEGMENTS I INNER JOIN RDB$RELATION_CONSTRAINTS C ON "
             "C.RDB$INDEX_NAME = I.RDB$INDEX_NAME AND C.RDB$RELATION_NAME = :TABELA AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'";
    case 12:
      return "SELECT I.RDB$FIELD_NAME AS CAMPO FROM RDB$INDEX_SEGMENTS I INNER JOIN RDB$RELATION_CONSTRAINTS C ON "
             "C.RDB$INDEX_NAME = I.RDB$INDEX_NAME AND C.RDB$RELATION_NAME = :TABELA AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'";
    case 14: {
      // The vaccination card's dose grid: a line, the dose, the kind, then twenty
      // groups of six columns.
      std::string s =
          "SELECT CAST(NULL AS INTEGER) AS LINHA, CAST(NULL AS VARCHAR(10)) AS DOSE, CAST(NULL AS VARCHAR(40)) AS TIPO";
      for (int n = 1; n <= 20; ++n) {
        std::string k = std::to_string(n);
        s += ", CAST(NULL AS VARCHAR(40)) AS COL" + k + ", CAST(NULL AS DATE) AS DAT" + k +
             ", CAST(NULL AS VARCHAR(40)) AS LOT" + k + ", CAST(NULL AS VARCHAR(10)) AS SIT" + k +
             ", CAST(NULL AS VARCHAR(40)) AS PROF" + k + ", CAST(NULL AS VARCHAR(40)) AS CRM" + k;
      }
      return s + " FROM RDB$DATABASE";
    }
    case 15: {
      std::string s = "SELECT CAST(NULL AS INTEGER) AS POSICAO";
      for (int n = 1; n <= 20; ++n) s += ", CAST(NULL AS VARCHAR(40)) AS VAC" + std::to_string(n);
      return s + ", CAST(NULL AS INTEGER) AS VACINA_DOSE FROM RDB$DATABASE";
    }
    default: return {};
  }
}

}  // namespace vel
