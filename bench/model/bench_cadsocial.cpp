// The phonetic patient search (TCadsocial variant 13) over 1,000,000 generated
// patients whose names follow the frequencies of Brazilian names, through the
// session's read road: cdsGet_Data and OpenSetDataTo; beside each list the same
// statement through the plain client loop (support/laco_simples.h), whole and until
// its first 100 rows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "data/u_fonetica.h"
#include "data/u_uniclientdataset.h"
#include "model/u_classe_cadsocial.h"
#include "patients/search/u_filtro_pesquisa_paciente.h"
#include "patients/u_lista_pacientes.h"
#include "platform/db/connection.h"
#include "platform/db/provider.h"
#include "platform/db/query.h"
#include "support/laco_simples.h"
#include "support/numeros.h"
#include "support/leitura.h"
#include "support/test_databases.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

// Names at their frequencies among Brazilians (census counts, in thousands,
// rounded): the first name, a second given name for about a third of the people,
// and two surnames drawn apart.
struct Nome {
  const char* nome;
  int peso;
  char sexo = 'F';
};
const std::vector<Nome> kPrimeiros = {
    {"MARIA", 11734},       {"JOSÉ", 5754, 'M'},      {"ANA", 3089},           {"JOÃO", 2984, 'M'},
    {"ANTÔNIO", 2576, 'M'}, {"FRANCISCO", 1772, 'M'}, {"CARLOS", 1489, 'M'},   {"PAULO", 1423, 'M'},
    {"PEDRO", 1219, 'M'},   {"LUCAS", 1127, 'M'},     {"LUIZ", 1107, 'M'},     {"MARCOS", 1106, 'M'},
    {"LUIS", 935, 'M'},     {"GABRIEL", 932, 'M'},    {"RAFAEL", 821, 'M'},    {"FRANCISCA", 725},
    {"DANIEL", 711, 'M'},   {"MARCELO", 693, 'M'},    {"BRUNO", 668, 'M'},     {"EDUARDO", 632, 'M'},
    {"FELIPE", 615, 'M'},   {"RAIMUNDO", 611, 'M'},   {"RODRIGO", 598, 'M'},   {"ANTÔNIA", 588},
    {"ADRIANA", 565},       {"JULIANA", 562},         {"MÁRCIA", 551},         {"FERNANDA", 531},
    {"PATRÍCIA", 529},      {"ALINE", 509},           {"SANDRA", 507},         {"MANOEL", 496, 'M'},
    {"CAMILA", 491},        {"AMANDA", 480},          {"BRUNA", 473},          {"JESSICA", 456},
    {"LETÍCIA", 434},       {"JÚLIA", 430},           {"LUCIANA", 429},        {"VANESSA", 417},
    {"MARIANA", 381},       {"GABRIELA", 373},        {"VERA", 355},           {"VITÓRIA", 343},
    {"LARISSA", 334},       {"CLÁUDIA", 330},         {"BEATRIZ", 327},        {"RITA", 318},
    {"LUANA", 309},         {"SÔNIA", 307},           {"RENATA", 306},         {"ELIANE", 304},
    {"JORGE", 404, 'M'},    {"SEBASTIÃO", 389, 'M'},  {"GERALDO", 343, 'M'},   {"MATHEUS", 540, 'M'},
    {"THIAGO", 515, 'M'},   {"ANDRÉ", 480, 'M'},      {"FERNANDO", 470, 'M'},  {"FÁBIO", 455, 'M'},
    {"LEONARDO", 450, 'M'}, {"GUSTAVO", 420, 'M'},    {"GUILHERME", 410, 'M'}, {"LEANDRO", 390, 'M'},
    {"TIAGO", 380, 'M'},    {"ANDERSON", 370, 'M'},   {"RICARDO", 360, 'M'},   {"MARCIO", 350, 'M'},
    {"JONAS", 120, 'M'},    {"CECÍLIA", 110},         {"HELENA", 140},         {"ROSA", 230},
    {"ROSÂNGELA", 210},     {"SIMONE", 300},          {"DANIELA", 290},        {"CRISTIANE", 280}};
// The second given name; empty for about two people in three.
const std::vector<Nome> kMeios = {
    {"", 6500},        {"APARECIDA", 480}, {"DE FÁTIMA", 300}, {"JOSÉ", 250},     {"DAS GRAÇAS", 220}, {"CARLOS", 200},
    {"EDUARDO", 180},  {"HENRIQUE", 170},  {"LUIZ", 160},      {"CRISTINA", 150}, {"FERNANDO", 140},   {"AUGUSTO", 130},
    {"VITOR", 120},    {"ANTÔNIO", 120},   {"PAULO", 110},     {"ALVES", 100},    {"LÚCIA", 100},      {"HELENA", 90},
    {"FRANCISCO", 90}, {"SOFIA", 80},      {"GABRIEL", 80},    {"RICARDO", 70},   {"MIGUEL", 70},      {"VALENTINA", 60},
    {"ALICE", 60},     {"ARTHUR", 60},     {"CLARA", 60},      {"TERESA", 50},    {"REGINA", 50},      {"JOAQUIM", 40}};
const std::vector<Nome> kSobrenomes = {
    {"SILVA", 34030},   {"SANTOS", 20266}, {"OLIVEIRA", 11483}, {"SOUZA", 8867},      {"RODRIGUES", 6990},
    {"FERREIRA", 6618}, {"ALVES", 6300},   {"PEREIRA", 5900},   {"LIMA", 5800},       {"GOMES", 4800},
    {"COSTA", 5000},    {"RIBEIRO", 4100}, {"MARTINS", 4300},   {"CARVALHO", 3900},   {"ARAÚJO", 4000},
    {"ALMEIDA", 3600},  {"LOPES", 3200},   {"SOARES", 3000},    {"FERNANDES", 2900},  {"VIEIRA", 2800},
    {"BARBOSA", 2700},  {"ROCHA", 2600},   {"DIAS", 2400},      {"NASCIMENTO", 2300}, {"ANDRADE", 2100},
    {"MOREIRA", 2000},  {"NUNES", 1900},   {"MARQUES", 1850},   {"MACHADO", 1800},    {"MENDES", 1750},
    {"FREITAS", 1700},  {"CARDOSO", 1600}, {"RAMOS", 1550},     {"GONÇALVES", 1500},  {"SANTANA", 1400},
    {"TEIXEIRA", 1350}, {"BATISTA", 1200}, {"PINTO", 1100},     {"CASTRO", 1000},     {"CAMPOS", 950},
    {"CORREIA", 900},   {"MONTEIRO", 850}, {"MOURA", 800},      {"CAVALCANTI", 700},  {"QUEIROZ", 600},
    {"PRADO", 500},     {"XAVIER", 450},   {"BRAGA", 400},      {"MOTA", 400},        {"ASSUNÇÃO", 150}};

constexpr int kSlots = 10000;  // draws per list: each name holds slots by its weight
constexpr int kPacientes = 1000000;

// Slots of a list by largest remainder, so the shares add up to kSlots exactly.
std::vector<const Nome*> Slots(const std::vector<Nome>& lista) {
  long total = 0;
  for (const Nome& n : lista) total += n.peso;
  std::vector<std::pair<double, const Nome*>> resto;
  std::vector<const Nome*> out;
  for (const Nome& n : lista) {
    double q = static_cast<double>(n.peso) * kSlots / static_cast<double>(total);
    for (int i = 0; i < static_cast<int>(q); ++i) out.push_back(&n);
    resto.push_back({q - static_cast<int>(q), &n});
  }
  std::sort(resto.begin(), resto.end(), [](auto& a, auto& b) { return a.first > b.first; });
  for (size_t i = 0; out.size() < static_cast<size_t>(kSlots); ++i) out.push_back(resto[i].second);
  return out;
}

// A well-mixed slot of patient I for one draw (integer hash over BIGINT, no overflow).
std::string Sorteio(int sal) {
  std::string x = "MOD(I * 2654435761 + " + std::to_string(sal * 40503 + 7) + ", 4294967296)";
  std::string y = "MOD(BIN_XOR(" + x + ", BIN_SHR(" + x + ", 16)) * 73244475, 4294967296)";
  return "MOD(BIN_XOR(" + y + ", BIN_SHR(" + y + ", 16)), " + std::to_string(kSlots) + ")";
}

struct Env {
  test::Databases dbs;
  Env() {
    dbs = test::FreshDatabases(true);
    TSQLConnection c;
    c.DatabaseName = dbs.main;
    bench::CriaNumeros(c);
    c.ExecuteDirect(
        "CREATE TABLE BENCH_SLOT (PARTE INTEGER NOT NULL, SLOT INTEGER NOT NULL, NOME VARCHAR(30), "
        "FON VARCHAR(30), SEXO CHAR(1), PRIMARY KEY (PARTE, SLOT))");
    const std::vector<Nome>* listas[] = {&kPrimeiros, &kMeios, &kSobrenomes};
    c.StartTransaction();
    TParams p;
    for (int parte = 0; parte < 3; ++parte) {
      std::vector<const Nome*> slots = Slots(*listas[parte]);
      for (int i = 0; i < kSlots; ++i) {
        std::string nome = slots[static_cast<size_t>(i)]->nome;
        p.CreateParam("P").SetAsInteger(parte);
        p.CreateParam("S").SetAsInteger(i);
        p.CreateParam("N").SetAsString(nome);
        p.CreateParam("F").SetAsString(nome.empty() ? std::string() : GeraFonetica(nome));
        p.CreateParam("X").SetAsString(std::string(1, slots[static_cast<size_t>(i)]->sexo));
        c.Execute("INSERT INTO BENCH_SLOT VALUES (:P, :S, :N, :F, :X)", p);
      }
    }
    c.Commit();
    // The draws of every patient first, then each name part looked up by its key:
    // Firebird 3 joins by nested loops, so a join to a computed column of a
    // derived table would compute it again for every slot.
    c.ExecuteDirect(
        "CREATE TABLE BENCH_X (I INTEGER NOT NULL PRIMARY KEY, H0 INTEGER, H1 INTEGER, H2 INTEGER, "
        "H3 INTEGER, D INTEGER)");
    c.ExecuteDirect("INSERT INTO BENCH_X SELECT I, " + Sorteio(0) + ", " + Sorteio(1) + ", " + Sorteio(2) + ", " +
                    Sorteio(3) + ", MOD(I * 7919, 30000) FROM (SELECT A.N * 1000 + B.N AS I FROM " + bench::Milhao() + ")");
    auto parte = [](int p, const char* h, const char* col) {
      return std::string("(SELECT ") + col + " FROM BENCH_SLOT S WHERE S.PARTE = " + std::to_string(p) + " AND S.SLOT = X." +
             h + ")";
    };
    // The generated patients follow the demo's own, whatever their codes.
    c.ExecuteDirect("CREATE TABLE BENCH_BASE (B INTEGER NOT NULL)");
    c.ExecuteDirect("INSERT INTO BENCH_BASE SELECT COALESCE(MAX(NMATRICULA), 0) + 1 FROM CADSOCIAL");
    c.ExecuteDirect(
        "INSERT INTO CADSOCIAL (NMATRICULA, NOME, NOME_FONETICO, SEXO, DATANASCIMENTO, CD_MUNICIPIO, ATIVO) "
        "SELECT BB.B + X.I, " +
        parte(0, "H0", "NOME") + " || IIF(" + parte(1, "H1", "NOME") + " = '', '', ' ' || " + parte(1, "H1", "NOME") +
        ") || ' ' || " + parte(2, "H2", "NOME") + " || ' ' || " + parte(2, "H3", "NOME") + ", " + parte(0, "H0", "FON") +
        " || COALESCE(" + parte(1, "H1", "FON") + ", '') || " + parte(2, "H2", "FON") + " || " + parte(2, "H3", "FON") +
        ", " + parte(0, "H0", "SEXO") + ", DATE '1940-01-01' + X.D, '3199999', 'T' FROM BENCH_X X CROSS JOIN BENCH_BASE BB");
    c.ExecuteDirect("SET STATISTICS INDEX IX_CADSOCIAL_NOME_FONETICO");
    static_assert(kPacientes == 1000 * 1000);  // 10,000 in the small run
  }
};
std::unique_ptr<Env> g_env;
Env& E() {
  if (!g_env) g_env = std::make_unique<Env>();
  return *g_env;
}

using test::Leitura;

// What the search screen types: the commonest first names with the commonest
// surnames further on, and a rarer pair.
const char* kPadroes[] = {"Maria%Silva%", "José%Santos%", "Cecília%Queiroz%"};
constexpr double kAlvoMs = 50;
// A list reads its answer a packet at a time (the second argument, 100) or all of it
// at the open (-1, as before): the figure is the time until the list holds its
// first rows (what the user waits for); the time of the whole answer, read at once
// after them, goes beside it (inteira_ms).
constexpr int kPacote = 100;

// One search of a screen's list: the timed part ends with the first rows; the
// rest is read untimed and its whole time (first rows included) kept apart.
struct Medida {
  double inteira_ms = 0, primeiras_ms = 0;
  int vezes = 0, linhas = 0;
  std::unique_ptr<bench::Comparacao> cmp;  // the plain loop of the same statement
  template <class Abre>
  void Mede(benchmark::State& state, const std::string& banco, TClientDataSet& cds, Abre abre) {
    if (!cmp) {
      const int pacote = static_cast<int>(state.range(1));
      cmp = std::make_unique<bench::Comparacao>(banco, bench::Captura(abre), pacote > 0 ? pacote : 0);
      cds.Close();
    }
    auto t0 = std::chrono::steady_clock::now();
    abre();
    state.PauseTiming();
    primeiras_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    linhas = cds.RecordCount();
    const double inteira = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    inteira_ms += inteira;
    ++vezes;
    cds.Close();
    cmp->Nosso(inteira);
    cmp->Laco();
    state.ResumeTiming();
  }
  void Conta(benchmark::State& state, const std::string& rotulo) {
    const int pacote = static_cast<int>(state.range(1));
    state.counters["linhas"] = linhas;
    state.counters["inteira_ms"] = vezes ? inteira_ms / vezes : 0;
    // nosso_ms and razao: the whole answer; nosso_1os_ms and razao_1os: the first rows.
    if (cmp) cmp->Conta(state, pacote > 0 && vezes ? primeiras_ms / vezes : -1);
    state.SetLabel(rotulo + (pacote > 0 ? " first " + std::to_string(pacote) + " rows" : std::string(" whole answer")) +
                   " target < " + std::to_string(static_cast<int>(kAlvoMs)) +
                   " ms; inteira_ms: the whole answer (information)");
  }
};

void BM_PesquisaFonetica(benchmark::State& state, const std::string& sql) {
  Env& env = E();
  Leitura dm(env.dbs.main);
  const std::string padrao = GeraFonetica(kPadroes[state.range(0)], true);
  TClientDataSet cds(&dm, "cdsPesquisa");
  cds.PacketRecords = static_cast<int>(state.range(1));
  Medida m;
  for (auto _ : state) {
    m.Mede(state, env.dbs.main, cds, [&] {
      dm.cdsGet_Data.SetCommandText(sql);
      dm.cdsGet_Data.Params.ParamByName("NOME_FONETICO").SetAsString(padrao);
      dm.cdsGet_Data.OpenSetDataTo(cds);
    });
  }
  m.Conta(state, padrao);
}

void BM_Variante13(benchmark::State& state) { BM_PesquisaFonetica(state, TCadsocial.Get_SQL(13)); }
BENCHMARK(BM_Variante13)
    ->ArgsProduct({{0, 1, 2}, {kPacote, -1}})
    ->Unit(benchmark::kMillisecond)
    ->Apply(vel::bench::TempoMinimo<2000>);

// The same search with the pattern compared by LIKE alone: no index serves a
// pattern that arrives as a parameter.
void BM_SoLike(benchmark::State& state) {
  BM_PesquisaFonetica(state, TCadsocial.Get_SQL(0) + "WHERE P.NOME_FONETICO LIKE :NOME_FONETICO");
}
BENCHMARK(BM_SoLike)->Args({1, kPacote})->Args({1, -1})->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<2000>);

// What the screens' lists are searched by.
const char* kNomesTela[] = {"Maria da Silva", "José Santos", "Cecília Queiroz"};

// A screen's list query (its SQL and parameters) opened through the session's
// read road into a list with the benchmark's packet size.
template <class Consulta>
void MedeLista(benchmark::State& state, const Consulta& q, const std::string& rotulo) {
  Leitura dm(E().dbs.main);
  TClientDataSet cds(&dm, "cdsLista");
  cds.PacketRecords = static_cast<int>(state.range(1));
  Medida m;
  for (auto _ : state) {
    m.Mede(state, E().dbs.main, cds, [&] {
      dm.cdsGet_Data.SetCommandText(q.SQL);
      for (auto& [n, v] : q.Parametros) dm.cdsGet_Data.Params.ParamByName(n).SetValue(v);
      dm.cdsGet_Data.OpenSetDataTo(cds);
    });
  }
  m.Conta(state, rotulo);
}

// The registry screen's query for a typed name.
TConsultaPacientes ConsultaRegistro(const char* nome) {
  TFiltroPacientes f;
  f.Nome = nome;
  f.UnidadeCadastro = 2;
  return MontaConsultaPacientes(f);
}

// The result list of the patient registry screen searched by a typed name: its
// query from the filters (the phonetic key's prefix, the registration unit's
// physical record, ordered by name), over the same million patients.
void BM_ListaPacientes(benchmark::State& state) {
  const char* nome = kNomesTela[state.range(0)];
  MedeLista(state, ConsultaRegistro(nome), nome);
}
BENCHMARK(BM_ListaPacientes)
    ->ArgsProduct({{0, 1, 2}, {kPacote, -1}})
    ->Unit(benchmark::kMillisecond)
    ->Apply(vel::bench::TempoMinimo<2000>);

// Information: the same list ordered by walking the index of NOME instead of
// sorting the matches (ORDER BY C.NOME): the first rows come without the sort of
// every match, but a rare name walks the index of the whole register.
void BM_ListaPorIndice(benchmark::State& state) {
  const char* nome = kNomesTela[state.range(0)];
  TConsultaPacientes q = ConsultaRegistro(nome);
  const std::string ordem = " ORDER BY C.NOME || ''";
  size_t at = q.SQL.rfind(ordem);
  if (at != std::string::npos) q.SQL.replace(at, ordem.size(), " ORDER BY C.NOME");
  MedeLista(state, q, std::string(nome) + " (information: by the index of NOME)");
}
BENCHMARK(BM_ListaPorIndice)
    ->ArgsProduct({{0, 1, 2}, {kPacote}})
    ->Unit(benchmark::kMillisecond)
    ->Apply(vel::bench::TempoMinimo<1000>);

// The patient search dialog's "Nome" with "Começando", every column of its list,
// over the same million patients.
void BM_PesquisaPaciente(benchmark::State& state) {
  const char* nome = kNomesTela[state.range(0)];
  MedeLista(state, MontaPesquisaPaciente(cpNome, 0, nome, 2).Consulta, nome);
}
BENCHMARK(BM_PesquisaPaciente)
    ->ArgsProduct({{0, 1, 2}, {kPacote, -1}})
    ->Unit(benchmark::kMillisecond)
    ->Apply(vel::bench::TempoMinimo<2000>);

}  // namespace

int main(int argc, char** argv) {
  vel::bench::Inicializa(&argc, argv);
  int rc = 0;
  try {
    rc = vel::bench::Executa();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_model: %s\n", e.what());
    rc = 1;
  }
  g_env.reset();  // the million-patient database goes with it
  return rc;
}
