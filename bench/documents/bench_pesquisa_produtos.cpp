// The product search of the prescription editors ("Contendo", stock mode G: the
// balance summed over every unit) over 20,000 prescribable stock products balanced
// in 50 units (1,000,000 balance rows) and 5,000 other medicines, read through the
// session's query dataset as the screen reads it. One name in a hundred holds the
// text searched.
#include <benchmark/benchmark.h>

#include "documents/f_pesquisa_produtos_receita.h"
#include "model/model_teste.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

struct Base {
  test::Databases dbs = test::FreshDatabases(true);
  std::unique_ptr<test::Leitura> dm;
  Base() {
    dm = std::make_unique<test::Leitura>(dbs.main);
    dm->Executar(
        "SET TERM ^ ;"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE U INTEGER; DECLARE C VARCHAR(11); BEGIN "
        "  WHILE (I < " +
        std::to_string(vel::bench::Tamanho(20000)) +
        ") DO BEGIN "
        "    C = LPAD(500 + I / 1000000, 3, '0') || '.' || LPAD(MOD(I / 1000, 1000), 3, '0') || '.' || LPAD(MOD(I, 1000), 3, '0');"
        "    INSERT INTO CADEST (CADPRO, ID, DISC1, UNID1, TIPOPRO, APDOS, FLG_ATIVO, FLG_RECEITA) VALUES (:C, 500000 + :I, "
        "      CASE WHEN MOD(:I, 100) = 7 THEN 'LOSARTANA ' || :I ELSE 'PRODUTO ' || :I END, 'CP', 'P', 'CAIXA', 'T', 'S');"
        "    U = 1; WHILE (U <= 50) DO BEGIN "
        "      INSERT INTO ESTOQUE (CD_UNIDADE, CADPRO, QUAN3) VALUES (1000 + :U, :C, MOD(:I + :U, 97)); U = U + 1; END "
        "    I = I + 1; END "
        "  I = 0; WHILE (I < " +
        std::to_string(vel::bench::Tamanho(5000)) +
        ") DO BEGIN "
        "    INSERT INTO CADEST_OUTROS (CD_MEDICAMENTO, DISC1, UNID1, FLG_ATIVO) VALUES (100000 + :I, "
        "      CASE WHEN MOD(:I, 100) = 7 THEN 'LOSARTANA OUTRA ' || :I ELSE 'OUTRO ' || :I END, 'CP', 'S'); I = I + 1; END "
        "END^"
        "SET TERM ; ^");
    dm->Executar("SET STATISTICS INDEX IX_ESTOQUE_CADPRO;");
  }
};

Base& Dados() {
  static Base b;
  return b;
}

void BM_PesquisaContendoModoG(benchmark::State& st) {
  Base& b = Dados();
  TOpcoesProdutoReceita o;
  o.Contendo = true;
  o.Texto = "losartana";
  o.ModoEstoque = 'G';
  o.UnidadeAtual = 1;
  const TConsultaPesquisa q = TfrmPesq_Produto_Receita::Consulta(o);
  const test::Parametros ps(q.Parametros.begin(), q.Parametros.end());
  size_t linhas = 0;
  for (auto _ : st) {
    auto cds = test::Abrir(*b.dm, q.SQL, ps);
    linhas = static_cast<size_t>(cds->RecordCount());
  }
  st.counters["linhas"] = static_cast<double>(linhas);
  st.SetLabel("target: under 50 ms (20,000 products x 50 units, 5,000 other medicines)");
}

}  // namespace

BENCHMARK(BM_PesquisaContendoModoG)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(20))->UseRealTime();
VEL_BENCH_MAIN();
