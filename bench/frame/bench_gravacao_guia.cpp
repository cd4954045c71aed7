// Saving a referral of three items with its quota recounts (the referral, its items
// and their audit rows in one transaction) in a real session, at a unit whose month
// holds 800 referrals among 1,000,000 of 100 units, each save's time the server's.
// The referrals spread over the municipality's vacancy types: 30 (a realistic
// municipality, about 2,700 referrals a type's month) and 1 (the worst case: every
// referral of the month in the saved one's type, about 81,000), the vacancy type's
// two value recounts reading them all. Beside it the save's statements, reads and
// writes in their order, through the plain client loop (support/laco_simples.h) in
// one transaction rolled back: the ratio is the save's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "data/u_grava_dados.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_enca_historico.h"
#include "model/u_classe_enca_proced.h"
#include "model/u_classe_encaminhamento.h"
#include "model/u_classe_encaminhamento_blob.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "support/laco_simples.h"
#include "support_sessao/sessao.h"
#include "support/numeros.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

constexpr double kAlvoMs = 20;

struct Gravacao {
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TestClock relogio{EncodeDate(2025, 6, 13) + EncodeTime(10, 0, 0)};
  int unidade = 0;
  std::string servico;
  explicit Gravacao(int tiposVaga) {
    c = test::SessaoNaUnidade(m);
    c->Run([&] { unidade = dm().cdsUA.FieldByName("CD_UNIDADE").AsInteger(); });
    test::Executa(m.dbs.main, "CREATE TABLE BENCH_NUM (N INTEGER NOT NULL PRIMARY KEY)");
    test::Executa(m.dbs.main,
                  "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1000) DO BEGIN INSERT INTO BENCH_NUM "
                  "VALUES (:I); I = I + 1; END END");
    // Unit 1 + i mod 100 (the session's unit among them), the k-th of a unit dated
    // over 375 days from 2025-01-01: about 800 a unit and month; vacancy types '01'
    // to the given count, in turn within each unit; one item each.
    test::Executa(m.dbs.main,
                  "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, CD_UNIDADE, DT_GUIA_ENCA, DATA_AGENDADA, CD_ENCAM, "
                  "ID_ENCA_STATUS, CD_ENCA_TIPO_VAGA, NMATRICULA, CD_MEDICO, CD_DESTINO, HIPOTESE) SELECT 1000000 + "
                  "X.I, 1 + MOD(X.I, 100), DATE '2025-01-01' + (X.I / 100) * 375 / 10000, DATE '2025-01-08' + (X.I / "
                  "100) * 375 / 10000, 160 + MOD(X.I, 3), 1 + MOD(X.I, 3), LPAD(1 + MOD(X.I / 100, " +
                      std::to_string(tiposVaga) +
                      "), 2, '0'), 101 + MOD(X.I, 40), '0000001', 2, 'HIPERTENSÃO' FROM (SELECT A.N * 1000 + B.N AS I "
                      "FROM " +
                      bench::Milhao() + ") X");
    test::Executa(m.dbs.main,
                  "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) SELECT ID_GUIA_ENCA, 1, (SELECT FIRST 1 "
                  "CD_SERVICO FROM CADSERVICO ORDER BY CD_SERVICO) FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA >= 1000000");
    test::Executa(m.dbs.main,
                  "UPDATE OR INSERT INTO ENCA_COTAS_UNIDADE (ANO, MES, CD_UNIDADE, QTD_ESTIMADA, VLR_ESTIMADO) VALUES "
                  "('2025', '06', " +
                      std::to_string(unidade) + ", 100000, 10000000) MATCHING (ANO, MES, CD_UNIDADE)");
    test::Executa(m.dbs.main,
                  "UPDATE OR INSERT INTO ENCA_COTAS_VAGA (ANO, MES, CD_ENCA_TIPO_VAGA, VLR_ESTIMADO) VALUES ('2025', "
                  "'06', '01', 10000000) MATCHING (ANO, MES, CD_ENCA_TIPO_VAGA)");
    for (const char* ix : {"IX_ENCAMINHAMENTO_UNIDADE_DATA", "IX_ENCAMINHAMENTO_AGENDADA", "IX_ENCAMINHAMENTO_VAGA_DATA",
                           "IX_ENCAMINHAMENTO_VAGA_AGEND", "IX_ENCAMINHAMENTO_DEST_AGEND", "PK_ENCA_PROCED"})
      test::Executa(m.dbs.main, std::string("SET STATISTICS INDEX ") + ix);
    servico = test::Coluna(m.dbs.main, "SELECT FIRST 1 CD_SERVICO FROM CADSERVICO ORDER BY CD_SERVICO").front();
    c->Run([] { dm().Cotas_Enca = "Q"; });
  }
  // A new referral of the month with three items, posted (not timed).
  void Prepara() {
    c->Run([this] {
      TdmVel& v = dmVel();
      for (auto [cds, sql] :
           {std::pair{&v.cdsEnc, TEncaminhamento.Get_SQL(1)}, std::pair{&v.cdsProEnc, TEnca_proced.Get_SQL(1)}}) {
        cds->Close();
        cds->SetCommandText(sql);
        cds->Open();
      }
      v.cdsEnc.Append();
      v.cdsEnc.FieldByName("NMATRICULA").SetAsInteger(101);
      v.cdsEnc.FieldByName("DATA_AGENDADA").SetAsDateTime(EncodeDate(2025, 6, 20));
      v.cdsEnc.FieldByName("CD_ENCA_TIPO_VAGA").SetAsString("01");
      v.cdsEnc.FieldByName("CD_DESTINO").SetAsInteger(2);
      v.cdsEnc.FieldByName("FLG_TIPO").SetAsString("E");
      for (int i = 0; i < 3; ++i) {
        v.cdsProEnc.Append();
        v.cdsProEnc.FieldByName("CD_SERVICO").SetAsString(servico);
        v.cdsProEnc.Post();
      }
      v.cdsEnc.Post();
    });
  }
  double Grava() {
    double ms = 0;
    c->Run([&] {
      TdmVel& v = dmVel();
      const auto t0 = std::chrono::steady_clock::now();
      const int falhas = GravaDados({&v.cdsEnc, &v.cdsProEnc});
      ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      if (falhas) ms = -1;
    });
    return ms;
  }
  // The save's statements, reads and writes, taken from one save whose rows are then
  // removed, so that its replays insert them again.
  std::vector<bench::Instrucao> CapturaGravacao() {
    Prepara();
    std::vector<bench::Instrucao> r = bench::Captura([&] { Grava(); }, true);
    std::string id;
    c->Run([&] { id = dmVel().cdsEnc.FieldByName("ID_GUIA_ENCA").AsString(); });
    for (const char* t : {"ENCA_HISTORICO", "ENCA_PROCED", "ENCAMINHAMENTO_BLOB", "ENCAMINHAMENTO"})
      test::Executa(m.dbs.main, std::string("DELETE FROM ") + t + " WHERE ID_GUIA_ENCA = " + id);
    return r;
  }
};

void BM_GravaGuia(benchmark::State& st) {
  Gravacao g(static_cast<int>(st.range(0)));
  bench::Comparacao cmp(g.m.dbs.main, g.CapturaGravacao());
  for (auto _ : st) {
    st.PauseTiming();
    g.Prepara();
    st.ResumeTiming();
    const double ms = g.Grava();
    if (ms < 0) {
      st.SkipWithError("the save failed");
      return;
    }
    cmp.Nosso(ms);
    st.PauseTiming();
    cmp.Laco();
    st.ResumeTiming();
  }
  cmp.Conta(st);
  st.counters["guias_no_mes"] = std::stod(test::Coluna(g.m.dbs.main,
                                                       "SELECT QTD_ABERTA FROM ENCA_COTAS_UNIDADE WHERE ANO = '2025' "
                                                       "AND MES = '06' AND CD_UNIDADE = " +
                                                           std::to_string(g.unidade))
                                              .front());
  st.counters["guias_no_tipo_vaga"] = std::stod(test::Coluna(g.m.dbs.main,
                                                             "SELECT COUNT(*) FROM ENCAMINHAMENTO WHERE "
                                                             "CD_ENCA_TIPO_VAGA = '01' AND DT_GUIA_ENCA BETWEEN "
                                                             "'2025-06-01' AND '2025-06-30'")
                                                    .front());
  st.SetLabel(std::string(st.range(0) == 1 ? "worst case, one vacancy type: " : "realistic vacancy types: ") +
              "a referral of three items with its recounts, 800 in the unit's month among 1,000,000: target < " +
              std::to_string(static_cast<int>(kAlvoMs)) + " ms, razao <= 1.3 (the save's statements replayed)");
}
// The argument: how many vacancy types the referrals spread over.
BENCHMARK(BM_GravaGuia)->Arg(30)->Arg(1)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<2000>);

}  // namespace

VEL_BENCH_MAIN();
