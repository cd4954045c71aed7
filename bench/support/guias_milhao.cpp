#include "support/guias_milhao.h"

#include <memory>
#include <string>

#include "platform/db/connection.h"
#include "support/numeros.h"
#include "support/pequeno.h"
#include "support/test_databases.h"

namespace vel::bench {

void CriaGuiasMilhao(TSQLConnection& c) {
  CriaNumeros(c);
  // Unit 1 + i mod 100; the k-th request of a unit (k = i / 100, 10,000 a unit)
  // dated over 375 days from 2025-01-01. Types, statuses, vacancy types and
  // patients of the demo in turn.
  c.ExecuteDirect(
      "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, CD_UNIDADE, DT_GUIA_ENCA, CD_ENCAM, ID_ENCA_STATUS, "
      "CD_ENCA_TIPO_VAGA, NMATRICULA, CD_MEDICO, CD_DESTINO, CD_CBO, HIPOTESE) "
      "SELECT 1000000 + X.I, 1 + MOD(X.I, 100), DATE '2025-01-01' + (X.I / 100) * 375 / 10000, "
      "160 + MOD(X.I, 3), 1 + MOD(X.I, 3), '0' || (1 + MOD(X.I, 3)), 101 + MOD(X.I, 40), '0000001', 2, '225120', "
      "'HIPERTENSÃO ARTERIAL DE DIFÍCIL CONTROLE' "
      "FROM (SELECT A.N * 1000 + B.N AS I FROM BENCH_NUM A CROSS JOIN BENCH_NUM B) X" +
      // The small run: every hundredth request of each unit, over the same days.
      std::string(Pequeno() ? " WHERE MOD(X.I / 100, 100) = 0" : ""));
  c.ExecuteDirect(
      "INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, ID_GUIA_ENCA) SELECT CD_UNIDADE, ID_GUIA_ENCA, DT_GUIA_ENCA + 5, "
      "ID_GUIA_ENCA FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA >= 1000000 AND MOD(ID_GUIA_ENCA, 10) = 3");
  c.ExecuteDirect(
      "INSERT INTO DOCUMENTO_ANEXO (ID_ANEXO, NMATRICULA, ID_GUIA_ENCA) SELECT ID_GUIA_ENCA, NMATRICULA, "
      "ID_GUIA_ENCA FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA >= 1000000 AND MOD(ID_GUIA_ENCA, 20) = 7");
  for (const char* ix : {"IX_ENCAMINHAMENTO_UNIDADE_DATA", "IX_SADT_GUIA", "IX_DOCUMENTO_ANEXO_GUIA", "IX_AGENDA_GUIA",
                         "IX_AGENDATRANSP_ID_GUIA_ENCA"})
    c.ExecuteDirect(std::string("SET STATISTICS INDEX ") + ix);
  static_assert(kGuiasMilhao == 1000 * 1000 && kGuiasMilhao / kUnidadesGuias == 10000);
}

const test::Databases& BancosGuiasMilhao() {
  static const std::unique_ptr<test::Databases> bancos = [] {
    auto d = std::make_unique<test::Databases>(test::FreshDatabases(true));
    TSQLConnection c;
    c.DatabaseName = d->main;
    CriaGuiasMilhao(c);
    return d;
  }();
  return *bancos;
}

}  // namespace vel::bench
