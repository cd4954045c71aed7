// Helpers of the main form's tests: statements and counts on the test databases
// outside the session, and the audit rows of entering and leaving units.
#pragma once

#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace vel::test {

inline void Executa(const std::string& db, const std::string& sql) {
  TSQLConnection c;
  c.DatabaseName = db;
  c.ExecuteDirect(sql);
}

inline std::vector<std::string> Coluna(const std::string& db, const std::string& sql) {
  TSQLConnection c;
  c.DatabaseName = db;
  TSQLQuery q(nullptr, "q");
  q.SQLConnection = &c;
  q.SetSQL(sql);
  q.Open();
  std::vector<std::string> r;
  for (; !q.Eof(); q.Next()) r.push_back(q.Field(0).AsString());
  return r;
}

// The texts of the unit audit rows ("ENTROU NO MÓDULO ...", "SAIU DO MÓDULO ..."), in order.
inline std::vector<std::string> LinhasUnidade(const std::string& log) {
  return Coluna(log, "SELECT LOG FROM LOG WHERE ACAO = 'MSG' AND (LOG LIKE 'ENTROU NO M%' OR LOG LIKE 'SAIU DO M%') "
                     "ORDER BY ID");
}

}  // namespace vel::test
