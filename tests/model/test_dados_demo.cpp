// The demo's own rows as the screens meet them: every key counter above the rows the
// demo wrote (the next record made takes a number no row holds), the e-SUS batch
// counter past the batches of the demo's return file, every procedure code its rows
// use or its screens propose in the catalogue with its name, each sheet's stored age
// the one of its dates, and each sheet's professionals posted to its specialty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "billing/u_procedimentos_esus.h"
#include "data/u_funcoes_data.h"
#include "data/utf8.h"
#include "support/leitura.h"
#include "support/pasta_fontes.h"
#include "support/test_databases.h"

using namespace vel;

namespace {

// A whole number written in digits; others are no key a counter gives.
bool NumeroDemo(const std::string& texto, long long& n) {
  const std::string t = Trim(texto);
  if (t.empty() || t.size() > 18) return false;
  for (char c : t)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  n = std::stoll(t);
  return true;
}

class DadosDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    dbs = test::FreshDatabases();
    dm = std::make_unique<test::Leitura>(dbs.main);
  }
  // The first two columns of each row, as text.
  std::vector<std::pair<std::string, std::string>> Pares(const std::string& sql) {
    std::vector<std::pair<std::string, std::string>> r;
    auto ds = dm->Abre(sql);
    for (ds->First(); !ds->Eof(); ds->Next())
      r.emplace_back(Trim(ds->Field(0).AsString()), ds->Field(1).IsNull() ? std::string() : ds->Field(1).AsString());
    return r;
  }
  test::Databases dbs;
  std::unique_ptr<test::Leitura> dm;
};

// The counters of names other than a table's (each row: the counter's name and the
// number it gave, as the code names them), and those whose numbers are no table's.
struct TFamiliaContador {
  const char* prefixo;  // the counters' names begin so (the whole name when it has no part of a row)
  const char* numeros;  // SELECT name, number
};
constexpr TFamiliaContador kFamilias[] = {
    {"FA-", "SELECT 'FA-' || LPAD(CD_UNIDADE, 7, '0'), NFICHA FROM FICHAATENDIMENTO"},
    {"PRODUCAO-", "SELECT 'PRODUCAO-' || LPAD(CD_UNIDADE, 7, '0'), NPRODUCAO FROM PRODUCAO"},
    {"SADT-", "SELECT 'SADT-' || LPAD(CD_UNIDADE, 7, '0'), NFICHA FROM SADT"},
    {"COLETIVA-", "SELECT 'COLETIVA-' || LPAD(CD_UNIDADE, 7, '0'), NCOLETIVA FROM COLETIVA"},
    {"VISITA_ESUS-", "SELECT 'VISITA_ESUS-' || LPAD(CD_UNIDADE, 7, '0'), NFICHA FROM VISITA_ESUS"},
    {"PRODUCAO_ESUS-", "SELECT 'PRODUCAO_ESUS-' || LPAD(CD_UNIDADE, 7, '0'), NPRODUCAO FROM PRODUCAO_ESUS"},
    {"RECEITA-",
     "SELECT 'RECEITA-' || LPAD(CD_UNIDADE, 7, '0') || '-' || LPAD(ANO_RECEITA, 4, '0'), CD_RECEITA FROM RECEITA"},
    {"OCULOS-", "SELECT 'OCULOS-' || LPAD(CD_UNIDADE, 7, '0') || '-' || LPAD(ANO_RECEITA, 4, '0'), CD_RECEITA FROM OCULOS"},
    {"DOM-", "SELECT 'DOM-' || TRIM(SEGMENTO) || '-' || TRIM(AREA) || '-' || TRIM(MICROAREA), FAMILIA FROM DOMICILIO"},
    {"PRONTUARIO-", "SELECT 'PRONTUARIO-' || CD_UNIDADE, USOMUN FROM CADSOCIAL_CADUNI"},
    {"CADSOCIAL", "SELECT 'CADSOCIAL', NMATRICULA FROM CADSOCIAL WHERE NMATRICULA < 1000000"},
    {"CADSOCIAL2", "SELECT 'CADSOCIAL2', NMATRICULA - 1000000 FROM CADSOCIAL WHERE NMATRICULA >= 1000000"},
    // Streets of the postal-code base keep their postal code as their key.
    {"RUAS", "SELECT 'RUAS', CD_LOGRADOURO FROM RUAS WHERE FLG_SIGEP IS DISTINCT FROM 'C'"},
    {"PROCEDFICHA", "SELECT 'PROCEDFICHA', CODIGO FROM PROCEDFICHA"},
    {"TRANSACOMP", "SELECT 'TRANSACOMP', CD_TRANSACOMP FROM TRANSACOMP"},
    {"ATESTADO_FA", "SELECT 'ATESTADO_FA', CD_ATESTADO FROM FICHAATENDIMENTO_ATESTADO"},
    {"ORIENTACAO_FA", "SELECT 'ORIENTACAO_FA', CD_ORIENTACAO FROM FICHAATENDIMENTO_ORIENTACAO"},
    {"PRESCRICAO", "SELECT 'PRESCRICAO', ID_CRONOGRAMA FROM FICHAATENDIMENTO_CRONOGRAMA"},
    {"PRESCRICAO_FA", "SELECT 'PRESCRICAO_FA', ID_PRESCRICAO FROM FICHAATENDIMENTO_PRESCRICAO"},
    {"PRESCRICAO_GRUPO_FA", "SELECT 'PRESCRICAO_GRUPO_FA', ID_PRESCRICAO_GRUPO FROM FICHAATENDIMENTO_PRESCRICAO"},
    {"VIAGEM_GRUPO", "SELECT 'VIAGEM_GRUPO', CD_AGRUP FROM VIAGEM"},
    {"AGENDATRANSP_GRUPO", "SELECT 'AGENDATRANSP_GRUPO', CD_AGRUP FROM AGENDATRANSP"},
    // Numbers kept by no table: the e-SUS batches (in the files' names), a pregnancy's
    // (after a prefix typed with it).
    {"ESUS_LOTE", nullptr},
    {"SPN_GESTACAO", nullptr},
};

bool DaFamilia(const std::string& nome, const TFamiliaContador& f) {
  const std::string p = f.prefixo;
  return p.back() == '-' ? nome.rfind(p, 0) == 0 : nome == p;
}

}  // namespace

// Each counter of the demo, and each one its rows would need, against the rows: a
// counter below them would give a new record the key of one already there.
TEST_F(DadosDemo, EveryKeyCounterStandsAboveTheRowsTheDemoWrites) {
  std::map<std::string, long long> contadores;
  for (const auto& [nome, id] : Pares("SELECT TABELA, ID FROM PK")) {
    long long n = 0;
    contadores[nome] = NumeroDemo(id, n) ? n : 0;
  }
  std::vector<std::string> abaixo;
  auto confere = [&](const std::string& nome, long long maior) {
    const auto it = contadores.find(nome);
    const long long atual = it == contadores.end() ? 0 : it->second;
    if (atual < maior) abaixo.push_back(nome + ": " + std::to_string(atual) + " < " + std::to_string(maior));
  };
  // The counters of other names: each name its rows need, also one with no counter yet
  // (which starts at 1).
  for (const TFamiliaContador& f : kFamilias) {
    if (!f.numeros) continue;
    std::map<std::string, long long> maiores;
    for (const auto& [nome, valor] : Pares(f.numeros)) {
      long long n = 0;
      if (NumeroDemo(valor, n) && n > maiores[nome]) maiores[nome] = n;
    }
    for (const auto& [nome, maior] : maiores) confere(nome, maior);
  }
  // The others name a table with a one-column key, whose largest key they follow (one
  // not made yet starts there by itself).
  std::map<std::string, std::string> chaves;
  for (const auto& [tabela, coluna] :
       Pares("SELECT RC.RDB$RELATION_NAME, MIN(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS RC "
             "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
             "WHERE RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' GROUP BY 1 HAVING COUNT(*) = 1"))
    chaves[tabela] = Trim(coluna);
  std::vector<std::string> semTabela;
  for (const auto& [nome, atual] : contadores) {
    bool familia = false;
    for (const TFamiliaContador& f : kFamilias) familia = familia || DaFamilia(nome, f);
    if (familia) continue;
    const auto chave = chaves.find(nome);
    if (chave == chaves.end()) {
      semTabela.push_back(nome);
      continue;
    }
    long long maior = 0;
    for (const auto& [k, valor] : Pares("SELECT 0, \"" + chave->second + "\" FROM \"" + nome + "\"")) {
      long long n = 0;
      if (NumeroDemo(valor, n) && n > maior) maior = n;
    }
    confere(nome, maior);
  }
  EXPECT_EQ(abaixo, std::vector<std::string>{});
  // A counter of another name is listed above with the rows it numbers.
  EXPECT_EQ(semTabela, std::vector<std::string>{});
}

// The procedure codes the demo's rows carry, in their own columns, as the unified code
// a plan procedure brings (PROCED_AMB) and as the e-SUS marks the reports turn into
// procedures: each in the catalogue with its name, which the reports and the rows'
// checks read there.
TEST_F(DadosDemo, EveryProcedureCodeOfTheRowsIsInTheCatalogueWithItsName) {
  std::vector<std::string> colunas = {"PROCEDFICHA.CD_PROCED",
                                      "PRODUCAO.CD_PROCED",
                                      "PROCEDSADT.CD_PROCED",
                                      "PROCEDESUS.CD_PROCED",
                                      "MEDICO_PROCED.CD_PROCED",
                                      "EXAMES.CD_PROCED",
                                      "RX_EXAME.CD_PROCED",
                                      "CADSERVICO.CD_PROCED",
                                      "CADVACINA.CD_PROCED",
                                      "VACINA.CD_PROCED",
                                      "COLETIVA.CD_PROCED",
                                      "EXAMES_REALIZADOS.CD_PROCED",
                                      "AUTO_CUSTO_ITEM.CD_PROCED",
                                      "ENCA_VAGAS.CD_PROCED",
                                      "ENCA_MODELO_ITEM.CD_PROCED",
                                      "PSRV.CD_PROCED",
                                      "PC.CD_PROCED",
                                      "PCBO.CD_PROCED",
                                      "PM.CD_PROCED",
                                      "PR.CD_PROCED",
                                      "PROCED_AMB.COD_AMB_CADPROCED"};
  for (int n = 1; n <= 6; ++n) colunas.push_back("FICHAATENDIMENTO_ESUS.CD_PROCED" + std::to_string(n));
  for (int n = 1; n <= 3; ++n) colunas.push_back("FICHAATENDIMENTO_ESUS.EX_CD_PROCED" + std::to_string(n));
  std::set<std::string> usados;
  for (const std::string& c : colunas) {
    const std::string tabela = c.substr(0, c.find('.')), coluna = c.substr(c.find('.') + 1);
    for (const auto& [codigo, x] :
         Pares("SELECT DISTINCT " + coluna + ", 0 FROM " + tabela + " WHERE " + coluna + " IS NOT NULL"))
      if (!codigo.empty()) usados.insert(codigo + " (" + c + ")");
  }
  for (const TProcedimentoMarcado& p : kProcedimentosMarcados) {
    const std::string tabela = p.Familia == 'C' ? "PRODUCAO_ESUS" : "FICHAATENDIMENTO_ESUS";
    const std::string marca = p.Familia == 'S' ? std::string(p.Coluna) + " = 'S'" : std::string(p.Coluna) + " > 0";
    if (Pares("SELECT COUNT(*), 0 FROM " + tabela + " WHERE " + marca).front().first != "0")
      usados.insert(std::string(p.Codigo) + " (" + p.Coluna + ")");
  }
  std::set<std::string> catalogo;
  for (const auto& [codigo, nome] : Pares("SELECT CD_PROCED, NOME FROM CADPROCED"))
    if (!Trim(nome).empty()) catalogo.insert(codigo);
  std::vector<std::string> faltam;
  for (const std::string& u : usados)
    if (!catalogo.contains(u.substr(0, u.find(' ')))) faltam.push_back(u);
  EXPECT_EQ(faltam, std::vector<std::string>{});
}

// A sheet keeps the patient's age at its date, as the screen that opens it writes it:
// the waiting lists show it beside the age the patient's panel computes.
TEST_F(DadosDemo, EachSheetsStoredAgeIsTheOneOfItsDate) {
  std::vector<std::string> outras;
  auto ds = dm->Abre(
      "SELECT F.CD_UNIDADE, F.NFICHA, F.IDADE, F.DATA, P.DATANASCIMENTO FROM FICHAATENDIMENTO F "
      "JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA WHERE P.DATANASCIMENTO IS NOT NULL AND F.DATA IS NOT NULL "
      "AND P.DATANASCIMENTO <= F.DATA");
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int idade = CalculaIdade(ds->FieldByName("DATA").AsDateTime(), ds->FieldByName("DATANASCIMENTO").AsDateTime());
    if (ds->FieldByName("IDADE").IsNull() || ds->FieldByName("IDADE").AsInteger() != idade)
      outras.push_back(ds->FieldByName("CD_UNIDADE").AsString() + "/" + ds->FieldByName("NFICHA").AsString() + ": " +
                       ds->FieldByName("IDADE").AsString() + " <> " + std::to_string(idade));
  }
  EXPECT_EQ(outras, std::vector<std::string>{});
}

// A sheet's professional, and its triage's, are posted (UNIDADE_PROF_ESPEC) to the
// specialty they are named under at the sheet's unit: with the demo's posting check on,
// every save of a sheet that is not is refused ("Profissional não está habilitado para
// esta ESPECIALIDADE!"). One sheet keeps a professional without a register, to show
// that refusal.
TEST_F(DadosDemo, EverySheetNamesAPostingOfItsProfessionals) {
  const char* lotado =
      "EXISTS (SELECT 1 FROM UNIDADE_PROF_ESPEC U WHERE U.CD_UNIDADE = F.CD_UNIDADE AND U.CD_MEDICO = F.%s AND "
      "U.CD_ESPEC = F.%s)";
  auto sem = [&](const char* medico, const char* espec) {
    char cond[400];
    std::snprintf(cond, sizeof cond, lotado, medico, espec);
    return std::string("SELECT F.CD_UNIDADE || '/' || F.NFICHA, '") + medico + " ' || F." + medico + " || '/' || " +
           "COALESCE(F." + espec + ", '-') FROM FICHAATENDIMENTO F WHERE TRIM(COALESCE(F." + medico + ", '')) <> '' " +
           "AND NOT " + cond;
  };
  std::vector<std::string> fora;
  for (const auto& [ficha, quem] :
       Pares(sem("CD_MEDICO", "CD_ESPEC") + " UNION ALL " + sem("CD_MEDICO_TRIAGEM", "CD_ESPEC_TRIAGEM") + " ORDER BY 1"))
    fora.push_back(ficha + " " + quem);
  EXPECT_EQ(fora, std::vector<std::string>{"1/8156 CD_MEDICO 0000099/001"});
  EXPECT_EQ(Pares("SELECT COUNT(*), 0 FROM CADMEDICO WHERE CD_MEDICO = '0000099'").front().first, "0");
}

// The demo's return file (the hub's inconsistency tab reads it) names the batches the
// unit sent; the counter stands at the last of them, so that the first export of the
// demo is the next batch, not batch 1 again.
TEST_F(DadosDemo, TheBatchCounterFollowsTheBatchesOfTheDemoReturn) {
  std::ifstream in(std::filesystem::path(test::SourceDir()) / "db/seed/arquivos/retorno_esus_vila_nova.csv",
                   std::ios::binary);
  ASSERT_TRUE(in);
  const std::string texto{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Records of ';'-separated fields, a quoted field may hold line breaks; the fourth is the batch.
  std::vector<std::vector<std::string>> registros(1, std::vector<std::string>(1));
  bool aspas = false;
  for (char ch : texto) {
    if (ch == '"') aspas = !aspas;
    else if (!aspas && ch == ';') registros.back().emplace_back();
    else if (!aspas && ch == '\n') registros.emplace_back(1);
    else if (ch != '\r') registros.back().back() += ch;
  }
  long long ultimo = 0;
  int lidos = 0;
  for (size_t i = 1; i < registros.size(); ++i) {
    long long n = 0;
    if (registros[i].size() > 3 && NumeroDemo(registros[i][3], n)) {
      ultimo = std::max(ultimo, n);
      ++lidos;
    }
  }
  ASSERT_GT(lidos, 0);
  EXPECT_EQ(ultimo, 27);
  EXPECT_EQ(Pares("SELECT ID, 0 FROM PK WHERE TABELA = 'ESUS_LOTE'"),
            (std::vector<std::pair<std::string, std::string>>{{std::to_string(ultimo), "0"}}));
}

// The procedure codes the code names (the rows the triage, the consultations, SisPreNatal,
// the eye exams, the trips and the billing defaults propose) are in the catalogue: a
// proposed code missing there stacks "Código do procedimento não encontrado!" on the
// screen. The e-SUS derivations and exports, the indicators and the marks' table only
// read codes of rows, and are left out.
TEST_F(DadosDemo, EveryProcedureTheScreensProposeIsInTheCatalogue) {
  namespace fs = std::filesystem;
  const fs::path src = fs::path(test::SourceDir()) / "src";
  const char* const leitores[] = {"esus/", "indicators/", "billing/u_procedimentos_esus.h"};
  // Proposed only while the catalogue holds the primary-care temperature check, their switch.
  const std::set<std::string> aps = {"0301100250", "0101040075", "0101040083"};
  std::set<std::string> catalogo;
  for (const auto& [codigo, nome] : Pares("SELECT CD_PROCED, NOME FROM CADPROCED"))
    if (!Trim(nome).empty()) catalogo.insert(codigo);
  std::set<std::string> faltam;
  int vistos = 0;
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    const std::string rel = e.path().lexically_relative(src).generic_string();
    if (std::any_of(std::begin(leitores), std::end(leitores), [&](const char* l) { return rel.rfind(l, 0) == 0; })) continue;
    std::ifstream in(e.path(), std::ios::binary);
    const std::string t{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (size_t i = t.find('"'); i != std::string::npos && i + 11 < t.size(); i = t.find('"', i + 1)) {
      if (t[i + 11] != '"' || t[i + 1] != '0' || !std::all_of(t.begin() + i + 1, t.begin() + i + 11, [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
          }))
        continue;
      const std::string codigo = t.substr(i + 1, 10);
      i += 11;
      if (codigo == "0123456789" || (aps.contains(codigo) && !catalogo.contains("0301100250"))) continue;
      ++vistos;
      if (!catalogo.contains(codigo)) faltam.insert(codigo + " (" + rel + ")");
    }
  }
  EXPECT_GT(vistos, 20);
  EXPECT_EQ(faltam, std::set<std::string>{});
}
