// The patient clinical reports over a municipality's year (300,000 sheets of 2025 at
// two units), with what the year lacks added once: one patient with 200 sheets at the
// current unit, each with two procedures, a diagnosis, a back-up note, another
// professional's production, an evolution, a prescription and a material handed out;
// and the diagnoses of one sheet in three, of one other attendance in two and of one
// production entry in four.
//
//   targets: the patient's 200 sheets with their details (eight statements) to PDF
//            under 5 s; the year's diagnoses of the current unit into cdsRel under
//            5 s, at most 1.3x the same statement through the plain loop.
#include "compara_rel.h"
#include "reports/care/f_rel_atendimentos_detalhes.h"
#include "reports/care/f_rel_doencas.h"
#include "support/pequeno.h"

using namespace vel;
using bench::ComparaRel;

namespace {

constexpr int kPacienteDetalhado = 100007;

// Once per program, on the session's databases.
void Acrescenta() {
  static bool feito = false;
  if (feito) return;
  feito = true;
  const std::string& db = bench::SessaoAno().m.dbs.main;
  const std::string numeros = bench::kNumerosAno;
  const std::string fichas = numeros + " WHERE X.I < 200";
  const auto x = [](const char* s) { return std::string(s); };
  for (const std::string& sql : {
           x("INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, "
             "DESCEXCLI, CONDUTA, CONDUTA_TRIAGEM, CD_MEDICO_TRIAGEM) SELECT 1, 3000000 + X.I, DATE '2025-01-01' + "
             "MOD(X.I, 360), TIME '08:00', ") +
               std::to_string(kPacienteDetalhado) +
               ", '0000001', '001', 'QUEIXA E EXAME DO ATENDIMENTO ' || X.I, 'CONDUTA DO ATENDIMENTO ' || X.I, "
               "'CONDUTA DA TRIAGEM', '0000002' FROM " +
               fichas,
           x("INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) SELECT 1, 3000000 + X.I, 1, "
             "'0301010064' FROM ") +
               fichas,
           x("INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) SELECT 1, 3000000 + X.I, 2, "
             "'0301100039' FROM ") +
               fichas,
           x("INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) SELECT 1, 3000000 + X.I, 'I10' FROM ") + fichas,
           x("INSERT INTO FICHAATENDIMENTO_RETAGUARDA (CD_UNIDADE, CD_RETAGUARDA, NFICHA, CD_MEDICO, DATA, HORA, "
             "DESCEXCLI, CONDUTA) SELECT 1, 3000000 + X.I, 3000000 + X.I, '0000002', DATE '2025-01-01' + MOD(X.I, "
             "360), TIME '09:00', 'REAVALIACAO', 'LIBERADO' FROM ") +
               fichas,
           x("INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, NFICHA, DATA, NMATRICULA, CD_PROCED, CD_MEDICO) SELECT 1, "
             "3000000 + X.I, 3000000 + X.I, DATE '2025-01-01' + MOD(X.I, 360), ") +
               std::to_string(kPacienteDetalhado) + ", '0301100039', '0000002' FROM " + fichas,
           x("INSERT INTO FICHAATENDIMENTO_EVOLUCAO (CD_UNIDADE, NFICHA, CD_ITEM, DATA, CD_MEDICO, CD_SITUACAO, "
             "EVOLUCAO) SELECT 1, 3000000 + X.I, 1, TIMESTAMP '2025-01-01 10:00' + MOD(X.I, 360), '0000002', 1, "
             "'EVOLUCAO ESTAVEL' FROM ") +
               fichas,
           x("INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, CD_UNIDADE, NFICHA) SELECT 3000000 + X.I, 1, "
             "3000000 + X.I FROM ") +
               fichas,
           x("INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CADPRO, "
             "CD_MEDICO_OK, HORA_OK) SELECT 3000000 + X.I, 3000000 + X.I, DATE '2025-01-01' + MOD(X.I, 360), "
             "TIME '08:30', '0000101', '0000002', TIME '08:35' FROM ") +
               fichas,
           x("INSERT INTO REQUISICAO (CD_UNIDADE, NR_REQUI, ANO, NUMERO, CD_UNIDADE_FA, NFICHA, NMATRICULA, DATAS) "
             "SELECT 1, 'B' || X.I, 2025, 'B' || LPAD(X.I, 6, '0'), 1, 3000000 + X.I, ") +
               std::to_string(kPacienteDetalhado) + ", DATE '2025-01-01' + MOD(X.I, 360) FROM " + fichas,
           x("INSERT INTO ITENS (CD_UNIDADE, ANO, NUMERO, ITEM, CADPRO, QUAN2, LOTE) SELECT 1, 2025, 'B' || LPAD(X.I, 6, "
             "'0'), 1, '0000101', 10, 'L' || X.I FROM ") +
               fichas,
           // The year's diagnoses.
           x("INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) SELECT 1 + MOD(X.I, 2), 1000000 + X.I, "
             "IIF(MOD(X.I, 2) = 0, 'I10', IIF(MOD(X.I, 5) = 0, 'A90', 'N40')) FROM ") +
               numeros + " WHERE X.I < " + std::to_string(bench::kFichasAno) + " AND MOD(X.I, 3) = 0",
           x("INSERT INTO PROCEDSADT (CODIGO, CD_UNIDADE, NFICHA, CD_CID) SELECT 1000000 + X.I, 1 + MOD(X.I, 2), "
             "1000000 + X.I, 'I10' FROM ") +
               numeros + " WHERE X.I < " + std::to_string(bench::kSadtAno) + " AND MOD(X.I, 2) = 0",
           x("UPDATE PRODUCAO SET CD_CID = 'N40' WHERE NPRODUCAO BETWEEN 1000000 AND 1999999 AND MOD(NPRODUCAO, 4) = 0"),
       })
    test::Executa(db, sql);
}

void BM_AtendimentosDetalhesPdf(benchmark::State& state) {
  Acrescenta();
  bench::AnoRel& a = bench::SessaoAno();
  a.c->Run([] { AbreTela({"", "frmRel_Atendimentos_Detalhes", 0}); });
  long folhas = 0;
  for (auto _ : state) {
    a.c->Run([] {
      TfrmRel_Atendimentos_Detalhes& f = frmRel_Atendimentos_Detalhes();
      f.edData1.SetDate(EncodeDate(2025, 1, 1));
      f.edData2.SetDate(EncodeDate(2025, 12, 31));
      f.edPaciente.SetText(std::to_string(kPacienteDetalhado));
    });
    a.c->Click("frmRel_Atendimentos_Detalhes.btnImprimir");
    state.PauseTiming();
    folhas = static_cast<long>(a.c->TopForm() == "frmImpressao");
    a.c->Click("frmImpressao.btnSair");
    state.ResumeTiming();
  }
  a.c->Run([] { frmRel_Atendimentos_Detalhes().Close(); });
  state.counters["impresso"] = static_cast<double>(folhas);
  state.SetLabel("a patient's 200 sheets with every detail to PDF: target under 5 s");
}
BENCHMARK(BM_AtendimentosDetalhesPdf)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(2));

void BM_DoencasAno(benchmark::State& state) {
  Acrescenta();
  ComparaRel(
      state, "frmRel_Doencas", &frmRel_Doencas,
      [](TfrmRel_Doencas& f) {
        f.edData1.SetDate(EncodeDate(2025, 1, 1));
        f.edData2.SetDate(EncodeDate(2025, 12, 31));
      },
      "the current unit's year of diagnoses: target under 5 s, razao <= 1.3");
}
BENCHMARK(BM_DoencasAno)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

}  // namespace

VEL_BENCH_MAIN();
