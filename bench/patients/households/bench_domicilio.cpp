// The family maintenance screen over 1,000,000 patients in 200,000 households of
// five: the eleven member counts of the update button (one query on the key), and
// "Salvar" of a household of 20 members through a real session (the household row,
// 20 patient records and their audit rows in one transaction), timed on the server.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "frame/u_registro_telas.h"
#include "patients/households/f_domicilio.h"
#include "patients/households/u_regras_domicilio.h"
#include "platform/core/datetime.h"
#include "platform/db/connection.h"
#include "support/leitura.h"
#include "support_sessao/sessao.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

const int kPacientes = vel::bench::Tamanho(1000000);

struct Base {
  test::Databases dbs = test::FreshDatabases(true);
  Base() {
    TSQLConnection con;
    con.DatabaseName = dbs.main;
    // Households of segment 02, five members each; the patients' codes above the
    // demo's floating patients (1,000,001 on).
    con.ExecuteScript(
        "SET TERM ^ ;"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 2000000; BEGIN "
        "  WHILE (I < " +
        std::to_string(2000000 + kPacientes) +
        ") DO BEGIN "
        "    INSERT INTO CADSOCIAL (NMATRICULA, NOME, DATANASCIMENTO, SEGMENTO, AREA, MICROAREA, FAMILIA, ESUS_SITUACAO, "
        "      HIPERTENSO, FUMANTE, ENDERECO, NUMERO) "
        "    VALUES (:I, 'PACIENTE ' || :I, DATEADD(-MOD(:I, 30000) DAY TO DATE '2026-12-17'), '02', "
        "      LPAD(MOD((:I - 2000000) / 5, 10000), 4, '0'), LPAD(MOD((:I - 2000000) / 50000, 20), 2, '0'), "
        "      LPAD(MOD((:I - 2000000) / 5 / 10000, 10000), 4, '0'), 'S', "
        "      IIF(MOD(:I, 3) = 0, 'T', 'F'), IIF(MOD(:I, 7) = 0, 'T', 'F'), 'RUA', '1'); I = I + 1; END "
        "END^"
        "SET TERM ; ^");
  }
};

// A household of 20 members on the demo databases.
void Vinte(const std::string& db) {
  TSQLConnection con;
  con.DatabaseName = db;
  con.ExecuteDirect(
      "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, ENDERECO, NUMERO, CD_BAIRRO, CD_MUNICIPIO) "
      "VALUES ('01', '0001', '03', '0099', 'RUA DOS VINTE', '1', '00002', '3199999')");
  con.ExecuteScript(
      "SET TERM ^ ;"
      "EXECUTE BLOCK AS DECLARE I INTEGER = 3000000; BEGIN "
      "  WHILE (I < 3000020) DO BEGIN "
      "    INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEGMENTO, AREA, MICROAREA, FAMILIA, ESUS_SITUACAO, ENDERECO, NUMERO) "
      "    VALUES (:I, 'MEMBRO ' || :I, '01', '0001', '03', '0099', 'S', 'RUA DOS VINTE', '1'); I = I + 1; END "
      "END^"
      "SET TERM ; ^");
}

Base& Dados() {
  static Base b;
  return b;
}

void BM_ContagensDomicilio(benchmark::State& st) {
  Base& b = Dados();
  test::Leitura l(b.dbs.main);
  int n = 0, membros = 0;
  const std::string sql = SQLContagens();
  for (auto _ : st) {
    // A different household each time: no cache of one key helps.
    const int k = (n * 7919) % (kPacientes / 5);
    char area[8], micro[8], fam[8];
    std::snprintf(area, sizeof area, "%04d", k % 10000);
    std::snprintf(micro, sizeof micro, "%02d", k / 10000);
    std::snprintf(fam, sizeof fam, "%04d", k / 10000);
    l.cdsGet_Data.SetCommandText(sql);
    const TParams p = ParametrosContagens("02", area, micro, fam, EncodeDate(2026, 12, 17));
    for (const TParam& x : p) l.cdsGet_Data.Params.ParamByName(x.Name).SetValue(x.Value);
    TClientDataSet r(&l, "r");
    l.cdsGet_Data.OpenSetDataTo(r);
    // Five members in each household.
    if (r.IsEmpty() || r.FieldByName("QT_PAC_HIPERTENSO").AsInteger() > 5) st.SkipWithError("wrong household");
    membros += r.FieldByName("QT_PAC_HIPERTENSO").AsInteger();
    ++n;
  }
  st.counters["hipertensos_por_domicilio"] = n ? static_cast<double>(membros) / n : 0;
  st.SetLabel("target: the eleven counts under 20 ms together (1,000,000 patients)");
}

void BM_SalvaDomicilio20Membros(benchmark::State& st) {
  test::Modulo m;
  Vinte(m.dbs.main);
  auto c = m.Abre(2);
  c->Click("btnok");
  c->Run([] { AbreTela(TPedidoTela{"Cad_Pacientes_Familia", "frmDomicilio", 0}); });
  c->Type("edMicroArea", "03");
  c->Type("edFamilia", "0099");
  c->Click("btnPesquisa");
  int n = 0;
  for (auto _ : st) {
    c->Click("btnAlterar");
    c->Type("dbeNUMERO", std::to_string(100 + n++ % 2));
    c->AnswerNext(mrYes);  // the question at 20 members
    const auto t0 = std::chrono::steady_clock::now();
    c->Click("btnSalvar");
    const auto t1 = std::chrono::steady_clock::now();
    st.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    while (c->HasMessage()) c->Answer(mrOk);
  }
  st.SetLabel("target: under 200 ms a save of a household and its 20 members");
}

}  // namespace

BENCHMARK(BM_ContagensDomicilio)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<2000>);
BENCHMARK(BM_SalvaDomicilio20Membros)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(vel::bench::Vezes(20));
VEL_BENCH_MAIN();
