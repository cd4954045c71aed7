/*
 * Fills BENCH_NUM in one block on the server and gives callers the FROM text that crosses it with
 * itself.
 */
#include "support/numeros.h"

#include "platform/db/connection.h"
#include "support/pequeno.h"

namespace vel::bench {

void CriaNumeros(TSQLConnection& c) {
  // A second call on the same database fails here, since the table exists.
  c.ExecuteDirect("CREATE TABLE BENCH_NUM (N INTEGER NOT NULL PRIMARY KEY)");
  c.ExecuteDirect(
      "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1000) DO BEGIN "
      "INSERT INTO BENCH_NUM VALUES (:I); I = I + 1; END END");
}

// The small run's limit sits inside a derived table, so callers can still append their own WHERE.
std::string Milhao() {
  return Pequeno() ? "(SELECT N FROM BENCH_NUM WHERE N < 10) A CROSS JOIN BENCH_NUM B"
                   : "BENCH_NUM A CROSS JOIN BENCH_NUM B";
}

}  // namespace vel::bench
