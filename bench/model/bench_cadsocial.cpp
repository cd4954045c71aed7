// The phonetic patient search (TCadsocial variant 13) over 1,000,000 generated
// patients, through the session's read road: cdsGet_Data and OpenSetDataTo.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "data/u_fonetica.h"
#include "data/u_uniclientdataset.h"
#include "model/u_classe_cadsocial.h"
#include "platform/db/connection.h"
#include "platform/db/provider.h"
#include "platform/db/query.h"
#include "support/leitura.h"
#include "support/test_databases.h"

using namespace vel;

namespace {

// 40 x 40 x 25 x 25 = 1,000,000 distinct full names.
const std::vector<std::string> kPrimeiros = {
    "MARIA", "JOSÉ", "ANA", "JOÃO", "ANTÔNIO", "FRANCISCA", "CARLOS", "PAULO", "ANTÔNIA", "PEDRO", "LUCAS", "LUIZ",
    "ADRIANA", "JULIANA", "MARCOS", "MÁRCIA", "FERNANDA", "RAFAEL", "PATRÍCIA", "ALINE", "SANDRA", "THIAGO", "CAMILA",
    "BRUNO", "AMANDA", "FELIPE", "BRUNA", "JORGE", "LETÍCIA", "GABRIEL", "SEBASTIÃO", "RAIMUNDO", "CECÍLIA", "GERALDO",
    "ROSA", "HELENA", "VITÓRIA", "EDUARDO", "MATHEUS", "DANIELA"};
const std::vector<std::string> kMeios = {
    "APARECIDA", "CARLOS", "EDUARDO", "HENRIQUE", "LUIZ", "CRISTINA", "FERNANDO", "AUGUSTO", "BEATRIZ", "GABRIELA",
    "VITOR", "RICARDO", "ROBERTO", "SOFIA", "ALICE", "MIGUEL", "HEITOR", "ARTHUR", "LAURA", "VALENTINA", "DAVI",
    "BERNARDO", "ISABEL", "MANUELA", "LORENA", "CLARA", "LÚCIA", "TERESA", "REGINA", "MARTA", "JOSEFA", "BENEDITO",
    "OTÁVIO", "CÉSAR", "RENATO", "SÉRGIO", "VALÉRIA", "SIMONE", "PRISCILA", "JOAQUIM"};
const std::vector<std::string> kSobrenomes1 = {
    "SILVA", "SANTOS", "OLIVEIRA", "SOUZA", "RODRIGUES", "FERREIRA", "ALVES", "PEREIRA", "LIMA", "GOMES", "COSTA",
    "RIBEIRO", "MARTINS", "CARVALHO", "ALMEIDA", "LOPES", "SOARES", "FERNANDES", "VIEIRA", "BARBOSA", "ROCHA", "DIAS",
    "NASCIMENTO", "ANDRADE", "MOREIRA"};
const std::vector<std::string> kSobrenomes2 = {
    "NUNES", "MARQUES", "MACHADO", "MENDES", "FREITAS", "CARDOSO", "RAMOS", "GONÇALVES", "SANTANA", "TEIXEIRA",
    "ARAÚJO", "PINTO", "CASTRO", "CAMPOS", "CORREIA", "MONTEIRO", "MOURA", "CAVALCANTI", "BATISTA", "QUEIROZ", "PRADO",
    "XAVIER", "BRAGA", "MOTA", "ASSUNÇÃO"};

std::string Literal(const std::string& s) {
  std::string r = "'";
  for (char c : s) r += c == '\'' ? std::string("''") : std::string(1, c);
  return r + "'";
}

struct Env {
  test::Databases dbs;
  Env() {
    dbs = test::FreshDatabases(true);
    TSQLConnection c;
    c.DatabaseName = dbs.main;
    c.ExecuteDirect("CREATE TABLE BENCH_NOME (PARTE INTEGER, NOME VARCHAR(30), FON VARCHAR(30))");
    std::string script;
    const std::vector<std::string>* partes[] = {&kPrimeiros, &kMeios, &kSobrenomes1, &kSobrenomes2};
    for (int p = 0; p < 4; ++p)
      for (const std::string& n : *partes[p])
        script += "INSERT INTO BENCH_NOME VALUES (" + std::to_string(p) + ", " + Literal(n) + ", " +
                  Literal(GeraFonetica(n)) + ");";
    c.ExecuteScript(script);
    c.ExecuteDirect("CREATE SEQUENCE BENCH_SEQ");
    c.ExecuteDirect(
        "INSERT INTO CADSOCIAL (NMATRICULA, NOME, NOME_FONETICO, SEXO, DATANASCIMENTO, CD_MUNICIPIO, ATIVO) "
        "SELECT NEXT VALUE FOR BENCH_SEQ + 1000, A.NOME || ' ' || B.NOME || ' ' || C.NOME || ' ' || D.NOME, "
        "A.FON || B.FON || C.FON || D.FON, 'F', DATE '1950-01-01' + MOD(CHAR_LENGTH(B.NOME) * 997 + CHAR_LENGTH(D.NOME), 20000), "
        "'3199999', 'T' FROM BENCH_NOME A CROSS JOIN BENCH_NOME B CROSS JOIN BENCH_NOME C CROSS JOIN BENCH_NOME D "
        "WHERE A.PARTE = 0 AND B.PARTE = 1 AND C.PARTE = 2 AND D.PARTE = 3");
    c.ExecuteDirect("SET STATISTICS INDEX IX_CADSOCIAL_NOME_FONETICO");
  }
};
Env& E() {
  static Env* e = new Env();
  return *e;
}

using test::Leitura;

// What the search screen types: a full name, first and middle names, and a first
// name with a surname further on.
const char* kPadroes[] = {"Maria Aparecida Silva Nunes%", "José Carlos%", "Cecília%Queiroz%"};

void BM_PesquisaFonetica(benchmark::State& state, const std::string& sql) {
  Env& env = E();
  Leitura dm(env.dbs.main);
  const std::string padrao = GeraFonetica(kPadroes[state.range(0)], true);
  TClientDataSet cds(&dm, "cdsPesquisa");
  int linhas = 0;
  for (auto _ : state) {
    dm.cdsGet_Data.SetCommandText(sql);
    dm.cdsGet_Data.Params.ParamByName("NOME_FONETICO").SetAsString(padrao);
    dm.cdsGet_Data.OpenSetDataTo(cds);
    linhas = cds.RecordCount();
  }
  state.counters["linhas"] = linhas;
  state.SetLabel(padrao);
}

void BM_Variante13(benchmark::State& state) { BM_PesquisaFonetica(state, TCadsocial.Get_SQL(13)); }
BENCHMARK(BM_Variante13)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2);

// The same search with the pattern compared by LIKE alone: no index serves a
// pattern that arrives as a parameter.
void BM_SoLike(benchmark::State& state) {
  BM_PesquisaFonetica(state, TCadsocial.Get_SQL(0) + "WHERE P.NOME_FONETICO LIKE :NOME_FONETICO");
}
BENCHMARK(BM_SoLike)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
