// Every SQL variant of the shared table classes runs on the schema (parameters as
// nulls), and numbers without a variant give the empty text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "data/u_classe_turno.h"
#include "data/u_registro_classes.h"
#include "model/u_classe_agravo.h"
#include "model/u_classe_agravo_itens.h"
#include "model/u_classe_caddente.h"
#include "model/u_classe_cadesc.h"
#include "model/u_classe_odontograma.h"
#include "model/u_classe_odontograma_dente.h"
#include "model/u_classe_cadservico_grupo.h"
#include "model/u_classe_desfor.h"
#include "model/u_classe_raca.h"
#include "model/u_classe_sintoma.h"
#include "model/u_classe_tipoescolaridade.h"
#include "model/u_classe_tipoidentidade.h"
#include "model/u_classe_tu_tipo_atendimento.h"
#include "model/u_classe_fichaatendimento_retaguarda.h"
#include "model/u_classe_usuario_unidade.h"
#include "model/u_classe_usuarios.h"

#include "model/u_classe_agendatransp.h"
#include "model/u_classe_agendatransp_ponto.h"
#include "model/u_classe_agendatransp_tipo.h"
#include "model/u_classe_cadciap.h"
#include "model/u_classe_cadfunc.h"
#include "model/u_classe_transacomp.h"
#include "model/u_classe_veic.h"
#include "model/u_classe_viagem.h"
#include "model/u_classe_viagem_acompanhantes.h"
#include "model/u_classe_viagem_lanctos.h"
#include "model/u_classe_viagem_passageiros.h"
#include "model/u_classe_viagem_tipos_lanctos.h"
#include "model/u_classe_cadmedico.h"
#include "model/u_classe_cadproced.h"
#include "model/u_classe_cadservico.h"
#include "model/u_classe_cadservico_itens.h"
#include "model/u_classe_ex_itens.h"
#include "model/u_classe_exames.h"
#include "model/u_classe_rx_exame.h"
#include "model/u_classe_caduni.h"
#include "model/u_classe_caduni_habilitacao.h"
#include "model/u_classe_caduni_ine.h"
#include "model/u_classe_caduni_psf.h"
#include "model/u_classe_caduni_serv_class.h"
#include "model/u_classe_cid.h"
#include "model/u_classe_convenios.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_especialidades.h"
#include "model/u_classe_especialidades_consultorio.h"
#include "model/u_classe_especialidades_questionario.h"
#include "model/u_classe_tipoficha.h"
#include "model/u_classe_tu_cbo.h"
#include "model/u_classe_medico_convenio.h"
#include "model/u_classe_medico_proced.h"
#include "model/u_classe_planos.h"
#include "model/u_classe_procedimento.h"
#include "model/u_classe_tabelas.h"
#include "model/u_classe_tu_carater_atendimento.h"
#include "model/u_classe_tu_serv_class.h"
#include "model/u_classe_unidade_prof.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "model/u_classes_model.h"
#include "platform/db/params.h"
#include "reports/framework/u_classes_relatorios.h"
#include "sessao_teste.h"
#include "support/test_databases.h"
#include "support/pasta_fontes.h"
#include "support/expressao.h"

using namespace vel;

namespace {

// One row of the hand-kept table: a shared class with the exact numbers that give a text. It
// complements the registered lists used further down, which hold no such numbers and so could not
// show that one had vanished.
struct Classe {
  const char* nome;
  // A reference to the global object itself, not a copy. The empty-structure test relies on this
  // when it compares addresses to recognise one class.
  const TClasse_Base& classe;
  std::vector<int> variantes;  // every number with a text
};

// Built once and read by three of the tests. A number missing here fails as soon as the class
// gives it a text, and a number too many fails as empty. Gaps are meant: TCadesc has no 3,
// TUsuarios has no 12, and TDadosMunicipios jumps from 9 to 20.
const std::vector<Classe>& Classes() {
  static const std::vector<Classe> c = {
      {"TCaduni", TCaduni, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"TCaduni_psf", TCaduni_psf, {0, 1, 2, 3, 4, 9}},
      {"TCaduni_ine", TCaduni_ine, {0, 1, 2, 3, 9}},
      {"TCaduni_habilitacao", TCaduni_habilitacao, {0, 1, 2, 3, 9}},
      {"TCaduni_serv_class", TCaduni_serv_class, {0, 1, 2, 3, 4, 9}},
      {"TDadosMunicipios", TDadosMunicipios, {0, 1, 2, 3, 4, 9, 20, 21, 22}},
      {"TCadmedico", TCadmedico, {0, 1, 2, 3, 4, 6, 7, 9}},
      {"TUnidade_prof", TUnidade_prof, {0, 1, 2, 3, 4, 5, 9}},
      {"TUnidade_prof_espec", TUnidade_prof_espec, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
      {"TMedico_proced", TMedico_proced, {0, 1, 2, 3, 4, 5, 9}},
      {"TMedico_convenio", TMedico_convenio, {0, 1, 2, 3, 9}},
      {"TProcedimento", TProcedimento, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {"TCadproced", TCadproced, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
      {"TTabelas", TTabelas, {0, 1, 2, 3, 4, 5, 9}},
      {"TTu_serv_class", TTu_serv_class, {0, 1, 2, 3, 9}},
      {"TCadservico", TCadservico, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"TCadservico_itens", TCadservico_itens, {0, 1, 2, 3, 4, 9}},
      // The exam catalogues.
      {"TExames", TExames, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      {"TEx_itens", TEx_itens, {0, 1, 2, 3, 4, 5, 9}},
      {"TRx_exame", TRx_exame, {0, 1, 2, 3, 4, 5, 9}},
      {"TCid", TCid, {0, 1, 2, 3, 9}},
      {"TCadciap", TCadciap, {0, 1, 2, 3, 9}},
      {"TEspecialidades", TEspecialidades, {0, 1, 2, 3, 4, 9}},
      {"TConvenios", TConvenios, {0, 1, 2, 3, 8, 9}},
      {"TPlanos", TPlanos, {0, 1, 2, 3, 9}},
      {"TTu_carater_atendimento", TTu_carater_atendimento, {0, 1, 2, 9}},
      {"TAgendatransp", TAgendatransp, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"TViagem", TViagem, {0, 1, 2, 9}},
      {"TViagem_passageiros", TViagem_passageiros, {0, 1, 2, 3, 4, 9}},
      {"TViagem_acompanhantes", TViagem_acompanhantes, {0, 1, 2, 3, 4, 5, 9}},
      {"TViagem_lanctos", TViagem_lanctos, {0, 1, 2, 3, 9}},
      {"TViagem_tipos_lanctos", TViagem_tipos_lanctos, {0, 1, 2, 3, 9}},
      {"TTransacomp", TTransacomp, {0, 1, 2, 9}},
      {"TAgendatransp_tipo", TAgendatransp_tipo, {0, 1, 2, 3, 9}},
      {"TAgendatransp_ponto", TAgendatransp_ponto, {0, 1, 2, 3, 9}},
      {"TVeic", TVeic, {0, 1, 2, 3, 4, 9}},
      {"TCadfunc", TCadfunc, {0, 1, 2, 3, 4, 9}},
      // The small registers' tables.
      {"TTu_tipo_atendimento", TTu_tipo_atendimento, {0, 1, 2, 3, 9}},
      {"TTurno", TTurno, {0, 1, 2, 3, 4, 9}},
      {"TRaca", TRaca, {0, 1, 2, 3, 9}},
      {"TTipoidentidade", TTipoidentidade, {0, 1, 2, 3, 9}},
      {"TAgravo", TAgravo, {0, 1, 2, 3, 9}},
      {"TAgravo_itens", TAgravo_itens, {0, 1, 2, 9}},
      {"TSintoma", TSintoma, {0, 1, 2, 3, 4, 9}},
      {"TCadservico_grupo", TCadservico_grupo, {0, 1, 2, 3, 9}},
      {"TTipoescolaridade", TTipoescolaridade, {0, 1, 2, 9}},
      {"TCadesc", TCadesc, {0, 1, 2, 4, 9}},
      {"TDesfor", TDesfor, {0, 1, 2, 3, 4, 5, 9, 12, 13}},
      // The tooth register and the dated odontograms.
      {"TCaddente", TCaddente, {0, 1, 2, 3, 9}},
      {"TOdontograma", TOdontograma, {0, 1, 2, 3, 9}},
      {"TOdontograma_dente", TOdontograma_dente, {0, 1, 2, 3, 9}},
      // Users and profiles.
      {"TUsuarios", TUsuarios, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
      {"TUsuario_Unidade", TUsuario_Unidade, {0, 1, 2, 3, 4}},
      // Specialties with their lists, occupations, sheet types.
      {"TEspecialidades_consultorio", TEspecialidades_consultorio, {0, 1, 2, 3, 9}},
      {"TEspecialidades_questionario", TEspecialidades_questionario, {0, 1, 2, 9}},
      {"TTu_cbo", TTu_cbo, {0, 1, 2, 3, 9}},
      {"TTipoficha", TTipoficha, {0, 1, 2, 3, 9}},
      // The back-up notes of a sheet.
      {"TFichaatendimento_retaguarda", TFichaatendimento_retaguarda, {0, 1, 2, 3, 9}},
  };
  return c;
}

}  // namespace

TEST(Variantes, EveryVariantRunsOnTheSchemaAndOtherNumbersAreEmpty) {
  auto dbs = test::FreshDatabases();
  test::Leitura dm(dbs.main);
  for (const Classe& c : Classes()) {
    // The range takes in a negative number and goes past 22, the highest number listed, so stray
    // texts up to 30 are caught.
    for (int n = -1; n <= 30; ++n) {
      bool tem = std::find(c.variantes.begin(), c.variantes.end(), n) != c.variantes.end();
      std::string sql = c.classe.Get_SQL(n);
      if (!tem) {
        // The name and number are added because the loop covers hundreds of pairs and the value
        // alone would not tell which one failed.
        EXPECT_EQ(sql, "") << c.nome << " " << n;
        continue;
      }
      // Ends the whole test on an empty text: opening it would report a database error that hides
      // the real cause.
      ASSERT_NE(sql, "") << c.nome << " " << n;
      // The text goes into the message, so a column missing from the schema can be looked up
      // without running the class by hand.
      EXPECT_NO_THROW(dm.Abre(sql)) << c.nome << " " << n << ": " << sql;
    }
  }
}

// The empty-structure variants return no row but every column of the base query
// (the settings table has one row, and its variant 1 is that row).
TEST(Variantes, EmptyStructureHasTheColumnsOfTheBase) {
  auto dbs = test::FreshDatabases();
  test::Leitura dm(dbs.main);
  for (const Classe& c : Classes()) {
    // Skipped by address, since its variant 1 returns the settings row and the check for no rows
    // would fail.
    if (&c.classe == &TDadosMunicipios) continue;
    // Variant 1 is what the field tests below open to get a class's columns without any data.
    auto vazio = dm.Abre(c.classe.Get_SQL(1));
    auto base = dm.Abre(c.classe.Get_SQL(0));
    EXPECT_EQ(vazio->RecordCount(), 0) << c.nome;
    // The counts must agree before the columns are compared one by one, because the loop uses the
    // same index on both datasets.
    ASSERT_EQ(vazio->FieldCount(), base->FieldCount()) << c.nome;
    // Position matters as well as name: the same columns in another order fail.
    for (int i = 0; i < base->FieldCount(); ++i)
      EXPECT_EQ(vazio->Field(i).FieldName(), base->Field(i).FieldName()) << c.nome;
  }
}

namespace {

// Every area's list of table classes.
std::vector<TClasseRegistrada> Registradas() {
  std::vector<TClasseRegistrada> r;
  // The three lists are put one after the other without dropping repeats; the next test needs the
  // repeats to be able to report a class listed twice.
  for (auto lista : {ClassesData(), ClassesModel(), ClassesRelatorios()}) r.insert(r.end(), lista.begin(), lista.end());
  return r;
}

// The table-class objects declared in the tree ("inline constexpr TX_T TX;" in the
// headers of src/), by name.
std::set<std::string> DeclaradasNaArvore() {
  // A set, so a name found in two headers counts once.
  std::set<std::string> r;
  // Both names are captured so they can be compared: "inline constexpr TVeic_T TVeic;" gives TVeic
  // twice and is taken, while an object whose name differs from its type's is passed over. The
  // pattern starts at the line's beginning, so an indented declaration is not found.
  const test::Expressao decl(R"(^inline constexpr (\w+)_T (\w+);)");
  // Reads the source tree at run time, so the test needs the sources to be present and not just
  // the built program.
  for (auto& e : std::filesystem::recursive_directory_iterator(std::filesystem::path(test::SourceDir()) / "src")) {
    if (e.path().extension() != ".h") continue;
    std::ifstream in(e.path());
    // Works line by line: a declaration broken over two lines would not be seen.
    for (std::string linha; std::getline(in, linha);)
      if (auto m = decl.Procura(linha); m && m[1] == m[2]) r.insert(m[2]);
  }
  return r;
}

}  // namespace

// Compares the headers with the registered lists in both directions, so that a new table class
// cannot be forgotten in its area's list and escape the tests that walk those lists.
TEST(Variantes, EveryTableClassOfTheTreeIsListedByItsArea) {
  std::set<std::string> listadas;
  for (const TClasseRegistrada& c : Registradas()) {
    // insert tells through second whether the name was new; false means that two entries share it.
    EXPECT_TRUE(listadas.insert(std::string(c.nome)).second) << "listed twice: " << c.nome;
    EXPECT_NE(c.classe, nullptr) << c.nome;
  }
  std::set<std::string> declaradas = DeclaradasNaArvore();
  // A floor for the scan itself. If the folder were wrong or the pattern stopped matching, the set
  // would be empty and the first loop below would pass without checking anything.
  EXPECT_GT(declaradas.size(), 30u);
  for (const std::string& n : declaradas) EXPECT_TRUE(listadas.count(n)) << n << " is missing from its area's list";
  // The other direction: a listed name must have its declaration in a header, in the form that the
  // scan recognises.
  for (const std::string& n : listadas) EXPECT_TRUE(declaradas.count(n)) << n << " is listed but not declared";
  // The hand-kept lists above name listed classes.
  for (const Classe& c : Classes()) EXPECT_TRUE(listadas.count(c.nome)) << c.nome;
}

// Every text of every listed class opens on the schema with its parameters null
// (a row count of a FIRST gets 5); the clauses made to be appended are left out.
TEST(Variantes, EveryVariantOfEveryListedClassRunsOnTheSchema) {
  auto dbs = test::FreshDatabases();
  // Two connections, because some registered classes keep their tables in the photo database.
  test::Leitura principal(dbs.main), fotos(dbs.fotos);
  int rodados = 0;
  for (const TClasseRegistrada& c : Registradas()) {
    // The class's own entry says which database holds its table; on the other one its texts would
    // fail.
    test::Leitura& dm = c.fotos ? fotos : principal;
    int textos = 0;
    // These classes come without a list of numbers, so a wide range is tried and the empty texts
    // are passed over. A variant numbered above 150 would not be reached.
    for (int n = -1; n <= 150; ++n) {
      std::string sql = c.classe->Get_SQL(n);
      if (sql.empty()) continue;
      // Counted before the fragments are skipped, so a class that has nothing but fragments still
      // counts as having a text.
      ++textos;
      // A fragment is a clause that needs a query in front of it and cannot be opened alone.
      if (std::find(c.fragmentos.begin(), c.fragmentos.end(), n) != c.fragmentos.end()) continue;
      // The row count needs a real number, as a FIRST cannot work with a null; the other
      // parameters take null, which is enough to have the statement prepared and run.
      auto valor = [](const std::string& p) { return p == "PRIMEIRAS" ? Variant(5) : Variant::Null(); };
      // Takes six characters from the first one that is not blank, in capitals, so a text that
      // begins with a line break or small letters is still recognised. "select a" gives "SELECT",
      // and "with x" gives "WITH X", which is why WITH is tested as a prefix. A text of blanks
      // alone would make substr throw.
      std::string inicio = UpperAscii(sql.substr(sql.find_first_not_of(" \r\n\t"), 6));
      // A query has to be opened and a statement executed, so the two go through different
      // components.
      if (inicio == "SELECT" || inicio.starts_with("WITH")) {
        // The names are taken from the text itself and each distinct one is set once, even when
        // the text uses it several times. Opening into a dataset also has the columns read, not
        // just the query accepted.
        EXPECT_NO_THROW({
          dm.cdsGet_Data.SetCommandText(sql);
          for (const std::string& p : ParseParams(sql).unique) dm.cdsGet_Data.Params.ParamByName(p).SetValue(valor(p));
          TClientDataSet cds(&dm, "cdsTeste");
          dm.cdsGet_Data.OpenSetDataTo(cds);
        }) << c.nome
           << " " << n << ": " << sql;
      } else {
        // A statement: run on the fresh database, which holds nothing it could spoil.
        EXPECT_NO_THROW({
          TSQLQuery q(&dm, "qTeste");
          q.SQLConnection = &dm.Conexao;
          q.SetSQL(sql);
          for (const std::string& p : ParseParams(sql).unique) q.Params.ParamByName(p).SetValue(valor(p));
          q.ExecSQL();
        }) << c.nome
           << " " << n << ": " << sql;
      }
      // Counts the texts that were really run, queries and statements alike, and leaves out
      // fragments.
      ++rodados;
    }
    // A registered class that gives no text in the whole range is reported, since the loop above
    // would otherwise pass it in silence.
    EXPECT_GT(textos, 0) << c.nome << " has no text";
  }
  // A floor on the total, so that empty lists or a range cut short cannot turn the test into one
  // that checks nothing.
  EXPECT_GT(rodados, 300);
}

// The small registers' tables: each search kind finds its row by the column it is
// named after, and the fields take the table's label, mask, required flag and size
// (a column the schema makes wider keeps its own size).
TEST(Variantes, SmallRegisterTablesSearchByTheirColumnsAndSetTheirFields) {
  auto dbs = test::FreshDatabases();
  test::Leitura dm(dbs.main);
  // The codes 901 and 91 and the mark QWZ are chosen to stand apart from rows already in the
  // registers. A90 is written with UPDATE OR INSERT because the fresh database may hold it, and a
  // plain insert would then break the key.
  dm.Executar(
      "INSERT INTO TU_TIPO_ATENDIMENTO (CD_TIPO_ATEND, DE_TIPO_ATEND) VALUES ('901', 'VISITA QWZ');"
      "INSERT INTO TURNO (CD_TURNO, DESCRICAO, HORAINI, HORAFIM) VALUES (901, 'PLANTÃO QWZ', '19:00', '23:59');"
      "INSERT INTO RACA (CD_RACA, RACA) VALUES ('91', 'RAÇA QWZ');"
      "INSERT INTO TIPOIDENTIDADE (CD_TIPOIDENT, TIPO) VALUES ('91', 'CARTEIRA QWZ');"
      "INSERT INTO AGRAVO (CD_AGRAVO, DE_AGRAVO) VALUES (901, 'ARBOVIROSES QWZ');"
      "UPDATE OR INSERT INTO CID (CD_CID, DESCRICAO) VALUES ('A90', 'DENGUE') MATCHING (CD_CID);"
      "INSERT INTO AGRAVO_ITENS (CD_AGRAVO, CD_CID) VALUES (901, 'A90');"
      "INSERT INTO AGRAVO_ITENS (CD_AGRAVO, CD_CID) VALUES (901, 'Z99X');"  // not in CID
      "INSERT INTO SINTOMA (CD_SINTOMA, DE_SINTOMA) VALUES (901, 'PRURIDO QWZ');"
      "INSERT INTO CADSERVICO_GRUPO (CD_GRUPO_SERVICO, DE_GRUPO_SERVICO) VALUES (901, 'GESTANTES QWZ');"
      "INSERT INTO CADESC (CD_ESCOLA, NOME, INEP) VALUES (901, 'E.M. RIO CLARO', '31999999');"
      "INSERT INTO DESFOR (CODIF, NOME, INSMF, CODIF_COMPRAS, CODIF_NFE) VALUES (901, 'FARMA NORTE LTDA', "
      "'11.222.333/0001-44', 77, 'S');"
      "INSERT INTO DESFOR (CODIF, NOME, INSMF, CODIF_NFE) VALUES (902, 'FARMA NORTE FILIAL', '11.222.333/0001-44', 'N')");
  // One search: open the variant with a single parameter and collect one column. The name is there
  // for the failure message.
  struct Busca {
    const char* nome;
    const TClasse_Base& classe;
    int variante;
    const char* parametro;
    Variant valor;
    const char* coluna;
    std::vector<std::string> esperado;  // the column's values, in any order
  };
  // Some kinds look for the value anywhere in the column, so a bare "QWZ" finds "VISITA QWZ"; kind
  // 4 of TDesfor takes the pattern as given, with its own percent sign. The two suppliers share
  // one INSMF: kinds 3 and 5 find both, while kind 13 finds 901 alone, the one whose CODIF_NFE is
  // 'S'.
  const Busca buscas[] = {
      {"TTu_tipo_atendimento", TTu_tipo_atendimento, 3, "DE_TIPO_ATEND", Variant("QWZ"), "CD_TIPO_ATEND", {"901"}},
      {"TTurno", TTurno, 4, "DESCRICAO", Variant("QWZ"), "CD_TURNO", {"901"}},
      {"TRaca", TRaca, 3, "RACA", Variant("QWZ"), "CD_RACA", {"91"}},
      {"TTipoidentidade", TTipoidentidade, 3, "TIPO", Variant("QWZ"), "CD_TIPOIDENT", {"91"}},
      {"TAgravo", TAgravo, 3, "DE_AGRAVO", Variant("QWZ"), "CD_AGRAVO", {"901"}},
      {"TSintoma", TSintoma, 4, "DE_SINTOMA", Variant("QWZ"), "CD_SINTOMA", {"901"}},
      {"TCadservico_grupo", TCadservico_grupo, 3, "DE_GRUPO_SERVICO", Variant("QWZ"), "CD_GRUPO_SERVICO", {"901"}},
      {"TCadesc", TCadesc, 4, "INEP", Variant("31999999"), "CD_ESCOLA", {"901"}},
      {"TDesfor", TDesfor, 3, "INSMF", Variant("11.222.333/0001-44"), "CODIF", {"901", "902"}},
      {"TDesfor", TDesfor, 4, "NOME", Variant("FARMA NORTE%"), "CODIF", {"901", "902"}},
      {"TDesfor", TDesfor, 5, "INSMF", Variant("11.222.333/0001-44"), "CODIF", {"901", "902"}},
      {"TDesfor", TDesfor, 12, "CODIF_COMPRAS", Variant(77), "CODIF", {"901"}},
      {"TDesfor", TDesfor, 13, "CNPJ", Variant("11.222.333/0001-44"), "CODIF", {"901"}},
      // The items with their diagnosis's description; one missing from CID still listed.
      {"TAgravo_itens", TAgravo_itens, 2, "CD_AGRAVO", Variant(901), "CD_CID", {"A90", "Z99X"}},
  };
  for (const Busca& b : buscas) {
    auto cds = dm.Abre(b.classe.Get_SQL(b.variante), {{b.parametro, b.valor}});
    std::vector<std::string> achados;
    for (cds->First(); !cds->Eof(); cds->Next()) achados.push_back(cds->FieldByName(b.coluna).AsString());
    // Sorted before comparing, as these searches are checked for what they find and not for their
    // order. The codes are compared as text.
    std::sort(achados.begin(), achados.end());
    EXPECT_EQ(achados, b.esperado) << b.nome << " " << b.variante;
  }
  auto itens = dm.Abre(TAgravo_itens.Get_SQL(2), {{"CD_AGRAVO", Variant(901)}});
  // Moves the cursor to the item and stops the test if it is absent; the description read next
  // would otherwise belong to some other row.
  ASSERT_TRUE(itens->Locate("CD_CID", Variant("Z99X")));
  // Z99X has no row in CID, so its joined description is null and reads as an empty text.
  EXPECT_EQ(itens->FieldByName("DESCRICAO").AsString(), "");
  ASSERT_TRUE(itens->Locate("CD_CID", Variant("A90")));
  EXPECT_EQ(itens->FieldByName("DESCRICAO").AsString(), "DENGUE");
  // The check list of symptoms: every one, by code, unticked.
  auto lista = dm.Abre(TSintoma.Get_SQL(3));
  // Starts below any code. Asking for a strictly greater code each time shows the order and also
  // that no symptom comes twice.
  int anterior = -1;
  for (lista->First(); !lista->Eof(); lista->Next()) {
    EXPECT_EQ(lista->FieldByName("FLG_OK").AsString(), "N");
    EXPECT_GT(lista->FieldByName("CD_SINTOMA").AsInteger(), anterior);
    anterior = lista->FieldByName("CD_SINTOMA").AsInteger();
  }
  // With repeats ruled out by the loop, an equal count means that no symptom was dropped.
  EXPECT_EQ(lista->RecordCount(), dm.Abre("SELECT CD_SINTOMA FROM SINTOMA")->RecordCount());

  // What a class must set on one field. Text columns are compared by size; a size of 0 leaves that
  // comparison out.
  struct Campo {
    const TClasse_Base& classe;
    const char* campo;
    const char* rotulo;
    const char* mascara;
    bool obrigatorio;
    int tamanho;  // 0: not a text column
  };
  // The backslashes are doubled for the compiler: the CEP mask really reads 99999\-999;1;_, where
  // the single backslash makes the next character a literal. Labels follow the class and not the
  // column's name, as with CEPCI, shown as "Cidade".
  const Campo campos[] = {
      {TTu_tipo_atendimento, "CD_TIPO_ATEND", "CD_TIPO_ATEND", "", true, 3},
      {TTu_tipo_atendimento, "DE_TIPO_ATEND", "DE_TIPO_ATEND", "", false, 60},
      {TTu_tipo_atendimento, "FLG_TIPO_ESUS", "FLG_TIPO_ESUS", "", false, 1},
      {TTurno, "CD_TURNO", "Cód.Turno", "", true, 0},
      {TTurno, "DESCRICAO", "Turno Atendimento", "", false, 60},
      {TTurno, "HORAINI", "Hora Início", "!99:99;1;_", false, 0},
      {TTurno, "HORAFIM", "Hora Fim", "!99:99;1;_", false, 0},
      {TRaca, "CD_RACA", "Cód.Raça", "", true, 2},
      {TRaca, "RACA", "Raça/Cor", "", false, 30},
      {TTipoidentidade, "CD_TIPOIDENT", "CD_TIPOIDENT", "", true, 2},
      {TTipoidentidade, "TIPO", "TIPO", "", false, 70},
      {TAgravo, "CD_AGRAVO", "CD_AGRAVO", "", true, 0},
      {TAgravo, "DE_AGRAVO", "DE_AGRAVO", "", false, 60},
      {TAgravo_itens, "CD_AGRAVO", "CD_AGRAVO", "", true, 0},
      {TAgravo_itens, "CD_CID", "CD_CID", "", true, 5},
      {TSintoma, "CD_SINTOMA", "CD_SINTOMA", "", true, 0},
      {TSintoma, "DE_SINTOMA", "DE_SINTOMA", "", false, 100},
      {TCadservico_grupo, "CD_GRUPO_SERVICO", "CD_GRUPO_SERVICO", "", true, 0},
      {TCadservico_grupo, "DE_GRUPO_SERVICO", "DE_GRUPO_SERVICO", "", false, 60},
      {TTipoescolaridade, "CD_TIPOESC", "CD_TIPOESC", "", true, 2},
      {TTipoescolaridade, "DE_TIPOESC", "DE_TIPOESC", "", false, 60},
      {TCadesc, "CD_ESCOLA", "CD_ESCOLA", "", true, 0},
      {TCadesc, "NOME", "NOME", "", false, 80},
      {TCadesc, "INEP", "INEP", "", false, 8},
      {TDesfor, "CODIF", "Cód.Fornecedor", "", true, 0},
      {TDesfor, "NOME", "Razão Social/Fornecedor", "", false, 80},
      {TDesfor, "ENDER", "Endereço", "", false, 100},
      {TDesfor, "CEP", "CEP", "99999\\-999;1;_", false, 9},
      {TDesfor, "CEPCI", "Cidade", "", false, 60},
      {TDesfor, "INSMF", "CNPJ", "", false, 20},
      {TDesfor, "VENCI", "Vencimento", "!99/99/9999;1;_", false, 0},
      {TDesfor, "TELEF", "Telefone", "!\\(999\\)9999-9999;1;_", false, 20},
      {TDesfor, "FAX", "FAX", "!\\(999\\)9999-9999;1;_", false, 15},
      {TDesfor, "CONTATO_FONE", "Telefone Contato", "!\\(999\\)9999-9999;1;_", false, 15},
      {TDesfor, "NOMEFANTASIA", "Nome Fantasia", "", false, 80},
      {TDesfor, "EMAIL", "Email", "", false, 50},
      {TFichaatendimento_retaguarda, "CD_RETAGUARDA", "CD_RETAGUARDA", "", true, 0},
      {TFichaatendimento_retaguarda, "CD_MEDICO", "CD_MEDICO", "", false, 7},
      {TFichaatendimento_retaguarda, "CD_ESPEC", "CD_ESPEC", "", false, 3},
      {TFichaatendimento_retaguarda, "DATA", "DATA", "!99/99/9999;1;_", false, 0},
      {TFichaatendimento_retaguarda, "HORA", "HORA", "!99:99;1;_", false, 0},
      {TFichaatendimento_retaguarda, "CONDUTA", "CONDUTA", "", false, 0},
  };
  for (const Campo& c : campos) {
    // Opened again for every field, so the values planted below touch one case alone.
    auto cds = dm.Abre(c.classe.Get_SQL(1));
    TField& f = cds->FieldByName(c.campo);
    // What another screen left on the field goes.
    f.Props.CustomConstraint = "VALUE > 0";
    // Together with its neighbours this plants values that the class must clear. Without them the
    // empty results expected below would also be found on a field that nobody had touched.
    f.Props.ConstraintErrorMessage = "antes";
    f.Props.DefaultExpression = "'X'";
    // A mask unlike any in the table. For a column without a mask it has to be replaced by an
    // empty one, not left in place.
    f.Props.EditMask = ">cccc;0;_";
    // The call under test, made after the field has been spoilt; before that it would have nothing
    // to clear.
    c.classe.SetFieldsProperties(*cds);
    EXPECT_EQ(f.DisplayLabel(), c.rotulo) << c.campo;
    EXPECT_EQ(f.Props.EditMask, c.mascara) << c.campo;
    EXPECT_EQ(f.Required(), c.obrigatorio) << c.campo;
    // Zero stands for columns without a text size, such as CD_TURNO, HORAINI or the CONDUTA note.
    if (c.tamanho > 0) {
      EXPECT_EQ(f.Size, c.tamanho) << c.campo;
    }
    // The planted constraint, its message and the default must all be gone, in every class of the
    // table.
    EXPECT_EQ(f.Props.CustomConstraint, "") << c.campo;
    EXPECT_EQ(f.Props.ConstraintErrorMessage, "") << c.campo;
    EXPECT_EQ(f.Props.DefaultExpression, "") << c.campo;
  }

  // The key alone is used to find a row; the joined description is never written.
  auto it = dm.Abre(TAgravo_itens.Get_SQL(1));
  TAgravo_itens.SetProviderFlags(*it);
  // An item is identified by the pair: its disease group and its diagnosis are both key columns,
  // so neither alone would find the row.
  EXPECT_EQ(it->FieldByName("CD_AGRAVO").ProviderFlags(), pfInUpdate | pfInWhere | pfInKey);
  EXPECT_EQ(it->FieldByName("CD_CID").ProviderFlags(), pfInUpdate | pfInWhere | pfInKey);
  EXPECT_EQ(it->FieldByName("DESCRICAO").ProviderFlags(), 0);
  auto turno = dm.Abre(TTurno.Get_SQL(1));
  TTurno.SetProviderFlags(*turno);
  EXPECT_EQ(turno->FieldByName("CD_TURNO").ProviderFlags(), pfInUpdate | pfInWhere | pfInKey);
  // A plain column is written but does not take part in finding the row, so a change made
  // meanwhile to it does not stop the update.
  EXPECT_EQ(turno->FieldByName("DESCRICAO").ProviderFlags(), pfInUpdate);
  auto rt = dm.Abre(TFichaatendimento_retaguarda.Get_SQL(1));
  TFichaatendimento_retaguarda.SetProviderFlags(*rt);
  EXPECT_EQ(rt->FieldByName("CD_RETAGUARDA").ProviderFlags(), pfInUpdate | pfInWhere | pfInKey);
  // The note's number is found together with its unit. The sheet number, although it groups the
  // notes, is an ordinary column.
  EXPECT_EQ(rt->FieldByName("CD_UNIDADE").ProviderFlags(), pfInUpdate | pfInWhere | pfInKey);
  EXPECT_EQ(rt->FieldByName("NFICHA").ProviderFlags(), pfInUpdate);
  // The names of the professional, the specialty and the user come from other tables, and flags of
  // 0 keep them out of the update.
  for (const char* j : {"MEDICO", "ESPEC", "USUARIO"}) EXPECT_EQ(rt->FieldByName(j).ProviderFlags(), 0) << j;
}

// A sheet's back-up notes come newest first, by date and then time; another sheet's stay out.
TEST(Variantes, BackUpNotesOfASheetNewestFirst) {
  auto dbs = test::FreshDatabases();
  test::Leitura dm(dbs.main);
  // Inserted out of order on purpose. Note 902 has the latest date but the earliest hour, so
  // sorting by time first would misplace it; 901 and 903 share a date and are parted by their
  // hours. Notes 904 and 905 are dated last of all, and would come out on top if the sheet or the
  // unit were not filtered.
  dm.Executar(
      "INSERT INTO FICHAATENDIMENTO_RETAGUARDA (CD_UNIDADE, CD_RETAGUARDA, NFICHA, DATA, HORA, DESCEXCLI) "
      "VALUES (1, 901, 50, '2026-03-01', '08:00', 'primeira');"
      "INSERT INTO FICHAATENDIMENTO_RETAGUARDA (CD_UNIDADE, CD_RETAGUARDA, NFICHA, DATA, HORA, DESCEXCLI) "
      "VALUES (1, 902, 50, '2026-03-02', '07:00', 'terceira');"
      "INSERT INTO FICHAATENDIMENTO_RETAGUARDA (CD_UNIDADE, CD_RETAGUARDA, NFICHA, DATA, HORA, DESCEXCLI) "
      "VALUES (1, 903, 50, '2026-03-01', '09:30', 'segunda');"
      "INSERT INTO FICHAATENDIMENTO_RETAGUARDA (CD_UNIDADE, CD_RETAGUARDA, NFICHA, DATA, HORA, DESCEXCLI) "
      "VALUES (1, 904, 51, '2026-03-05', '09:30', 'outra ficha');"
      "INSERT INTO FICHAATENDIMENTO_RETAGUARDA (CD_UNIDADE, CD_RETAGUARDA, NFICHA, DATA, HORA, DESCEXCLI) "
      "VALUES (2, 905, 50, '2026-03-05', '09:30', 'outra unidade')");
  // Unit and sheet are both needed: note 905 is also on a sheet numbered 50, but in unit 2.
  auto notas = dm.Abre(TFichaatendimento_retaguarda.Get_SQL(3), {{"CD_UNIDADE", Variant(1)}, {"NFICHA", Variant(50)}});
  std::vector<std::string> textos;
  for (notas->First(); !notas->Eof(); notas->Next()) textos.push_back(notas->FieldByName("DESCEXCLI").AsString());
  // 2 March at 07:00 comes first, then 1 March at 09:30, then 1 March at 08:00.
  EXPECT_EQ(textos, (std::vector<std::string>{"terceira", "segunda", "primeira"}));
  // The lookup by key, also by unit and number.
  auto uma = dm.Abre(TFichaatendimento_retaguarda.Get_SQL(2), {{"CD_UNIDADE", Variant(2)}, {"CD_RETAGUARDA", Variant(905)}});
  // Stops here if the note is not found, since the next line reads the current record.
  ASSERT_EQ(uma->RecordCount(), 1);
  EXPECT_EQ(uma->FieldByName("DESCEXCLI").AsString(), "outra unidade");
}

// Users and profiles: a profile's own colour and its users' (a user without a
// profile has none), the kinds named alike give one text, the module kinds list only
// rows of their own for the option, and the fields' properties.
TEST(Variantes, UsersAndProfilesByKindWithTheirColoursAndFields) {
  // Compared as texts, before any database is made: if one of a pair is changed, the other has to
  // follow.
  EXPECT_EQ(TUsuarios.Get_SQL(3), TUsuarios.Get_SQL(4));
  EXPECT_EQ(TUsuarios.Get_SQL(6), TUsuarios.Get_SQL(10));
  auto dbs = test::FreshDatabases();
  test::Leitura dm(dbs.main);
  // Profile 50 has a colour and one member, 51. User 52 has a colour of its own but no profile,
  // and 53 has neither a profile nor a password. Permission rows exist for 50, 52 and 53, so 51
  // could reach the option only through its profile.
  dm.Executar(
      "INSERT INTO USUARIOS (CODIGO, NOME, FLG_PERFIL, COR_GRID) VALUES (50, 'PERFIL QWZ', 'S', 'clAqua');"
      "INSERT INTO USUARIOS (CODIGO, NOME, FLG_PERFIL, CD_PERFIL, SENHA) VALUES (51, 'qwz.membro', 'N', 50, 'x');"
      "INSERT INTO USUARIOS (CODIGO, NOME, FLG_PERFIL, COR_GRID, SENHA) VALUES (52, 'qwz.livre', 'N', 'clRed', 'x');"
      "INSERT INTO USUARIOS (CODIGO, NOME, FLG_PERFIL) VALUES (53, 'qwz.inativo', 'N');"
      "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (50, 'acModulo_Vel', 'VEL', 'S', 'S', 'S');"
      "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (52, 'acModulo_Vel', 'VEL', 'S', 'S', 'S');"
      "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (53, 'acModulo_Vel', 'VEL', 'S', 'S', 'S')");
  // The condition is glued straight to the text of kind 0, which must therefore end in a blank or
  // line break and have no WHERE of its own. Both spellings are asked for because the comparison
  // minds the case.
  auto todos = dm.Abre(TUsuarios.Get_SQL(0) + "WHERE U.NOME LIKE '%qwz%' OR U.NOME LIKE '%QWZ%' ORDER BY U.CODIGO");
  std::vector<std::string> cores;
  for (todos->First(); !todos->Eof(); todos->Next())
    cores.push_back(todos->FieldByName("FLG_TIPO").AsString() + ":" + todos->FieldByName("COR_PERFIL").AsString());
  // In order of code: the profile shows its own colour, and its member 51 inherits it. User 52
  // gives an empty colour although clRed is stored on it, because COR_PERFIL looks at the profile
  // and not at the user's own COR_GRID.
  EXPECT_EQ(cores, (std::vector<std::string>{"P:clAqua", "U:clAqua", "U:", "U:"}));
  // One search by kind. Kind 5 lists whoever has a row for the option, and 51, who has none, is
  // absent; 7 and 11 keep the users and 15 the profile. Kind 16 also drops 53, which was inserted
  // without SENHA. Kinds 13 and 19 are given a full name, while 14 is given a pattern.
  struct Caso {
    int variante;
    const char* nome;  // NOME's pattern (null: none)
    std::vector<std::string> codigos;
  } casos[] = {
      {5, nullptr, {"50", "52", "53"}},
      {7, "%qwz%", {"52", "53"}},
      {11, "%qwz%", {"52", "53"}},
      {15, nullptr, {"50"}},
      {16, "%qwz%", {"52"}},
      {17, "QWZ", {"50"}},
      {13, "PERFIL QWZ", {"50"}},
      {14, "%QWZ", {"50"}},
      {19, "qwz.livre", {"52"}},
  };
  for (const Caso& k : casos) {
    const std::string sql = TUsuarios.Get_SQL(k.variante);
    // The text itself tells whether the kind needs the option, so that no value is given for a
    // parameter it does not have.
    const bool modulo = sql.find(":OPCAO") != std::string::npos;
    // Three ways to open: the option alone when the case has no name, option and name for the
    // module kinds, and the name alone for the rest.
    auto cds = !k.nome  ? dm.Abre(sql, {{"OPCAO", Variant("acModulo_Vel")}})
               : modulo ? dm.Abre(sql, {{"OPCAO", Variant("acModulo_Vel")}, {"NOME", Variant(k.nome)}})
                        : dm.Abre(sql, {{"NOME", Variant(k.nome)}});
    std::vector<std::string> achados;
    // Codes below 50 belong to users that the fresh database may already hold and are passed over,
    // so the expected lists name the inserted rows alone.
    for (cds->First(); !cds->Eof(); cds->Next())
      if (cds->FieldByName("CODIGO").AsInteger() >= 50) achados.push_back(cds->FieldByName("CODIGO").AsString());
    std::sort(achados.begin(), achados.end());
    EXPECT_EQ(achados, k.codigos) << k.variante;
  }
  // The user is stored as 'qwz.livre': the lookup by name is exact down to the case and finds
  // nothing for capitals.
  EXPECT_EQ(dm.Abre(TUsuarios.Get_SQL(19), {{"NOME", Variant("QWZ.LIVRE")}})->RecordCount(), 0);

  auto u = dm.Abre(TUsuarios.Get_SQL(1));
  // Planted so that the empty default expected below proves that the class cleared it.
  u->FieldByName("DE_CARGO").Props.DefaultExpression = "'X'";
  TUsuarios.SetFieldsProperties(*u);
  // The first pair is spelled out so the compiler can deduce the list's type; the others follow it
  // in plain braces.
  for (auto [campo, tamanho] : {std::pair{"NOME", 30},
                                {"NOMECOMPLETO", 60},
                                {"SENHA", 30},
                                {"CD_MEDICO", 7},
                                {"COR_GRID", 20},
                                {"DE_CARGO", 50},
                                {"PERMITE_PUBLICAR_REL", 1}}) {
    // These fields have no label of their own, so they show the column's name.
    EXPECT_EQ(u->FieldByName(campo).DisplayLabel(), campo);
    EXPECT_EQ(u->FieldByName(campo).Size, tamanho) << campo;
    EXPECT_FALSE(u->FieldByName(campo).Required()) << campo;
  }
  EXPECT_TRUE(u->FieldByName("CODIGO").Required());
  EXPECT_EQ(u->FieldByName("DE_CARGO").Props.DefaultExpression, "");
  TUsuarios.SetProviderFlags(*u);
  EXPECT_EQ(u->FieldByName("CODIGO").ProviderFlags(), pfInUpdate | pfInWhere | pfInKey);
  // Columns joined or worked out by the query. FLG_TIPO, for example, gives P for a profile and U
  // for a user and is not among the columns inserted above.
  for (const char* n : {"MEDICO", "PROFISSIONAL", "PROFISSIONAL_RX", "PERFIL", "COR_PERFIL", "FLG_TIPO"})
    EXPECT_EQ(u->FieldByName(n).ProviderFlags(), 0) << n;

  auto uu = dm.Abre(TUsuario_Unidade.Get_SQL(1));
  TUsuario_Unidade.SetFieldsProperties(*uu);
  EXPECT_EQ(uu->FieldByName("CODIGO").DisplayLabel(), "Cód.Usuário");
  // The messages are shown to users and compared to the letter, accents included.
  EXPECT_EQ(uu->FieldByName("CODIGO").Props.ConstraintErrorMessage, "O Código do Usuário é obrigatório!");
  EXPECT_EQ(uu->FieldByName("CODIGO").Props.DefaultExpression, "0");
  EXPECT_EQ(uu->FieldByName("CD_UNIDADE").Props.ConstraintErrorMessage, "O Código da Unidade é obrigatório!");
  EXPECT_TRUE(uu->FieldByName("CD_UNIDADE").Required());
  TUsuario_Unidade.SetProviderFlags(*uu);
  EXPECT_EQ(uu->FieldByName("NOMEFANTASIA").ProviderFlags(), 0);
  auto ativas = dm.Abre(TUsuario_Unidade.Get_SQL(3));
  // The unit list must have rows before its first record is read. It is opened without a user, and
  // the mark it shows is then 'N'.
  ASSERT_GT(ativas->RecordCount(), 0);
  EXPECT_EQ(ativas->FieldByName("PERMISSAO").AsString(), "N");
}

// A specialty's two lists carry the joined name they show and never write it; the
// occupations are read by code and by name.
TEST(Variantes, SpecialtyListsJoinTheirNamesAndOccupationsByCodeOrName) {
  auto dbs = test::FreshDatabases();
  test::Leitura dm(dbs.main);
  // Specialty 901 stands on both sides of the pairs: it allows 001, and 002 allows it. That lets
  // the two search directions be told apart. The names of 001 and of questionnaire 1 come with the
  // fresh database.
  dm.Executar(
      "INSERT INTO ESPECIALIDADES (CD_ESPEC, ESPECIFICACAO) VALUES ('901', 'QWZ');"
      "INSERT INTO ESPECIALIDADES_CONSULTORIO (CD_ESPEC, CD_ESPEC_PERMITIDA) VALUES ('901', '001');"
      "INSERT INTO ESPECIALIDADES_CONSULTORIO (CD_ESPEC, CD_ESPEC_PERMITIDA) VALUES ('002', '901');"
      "INSERT INTO ESPECIALIDADES_QUESTIONARIO (CD_ESPEC, CD_QUESTIONARIO) VALUES (901, 1);"
      "INSERT INTO TU_CBO (CD_CBO, DE_CBO, FLG_ATIVO) VALUES ('999901', 'OCUPAÇÃO QWZ', 'F')");
  // Each search must find exactly one row. Kind 2 of TEspecialidades_consultorio shows the name of
  // the allowed specialty, 001, and not of 901 itself; kind 3 goes the other way and finds 002.
  // The occupation has FLG_ATIVO 'F' and is found all the same, by code and by name.
  struct Caso {
    const TClasse_Base& classe;
    int variante;
    const char* parametro;
    Variant valor;
    const char* coluna;  // its value in the one row found
    const char* esperado;
  } casos[] = {
      {TEspecialidades_consultorio, 2, "CD_ESPEC", Variant("901"), "ESPECIFICACAO", "CLÍNICO GERAL"},
      {TEspecialidades_consultorio, 3, "CD_ESPEC_PERMITIDA", Variant("901"), "CD_ESPEC", "002"},
      {TEspecialidades_questionario, 2, "CD_ESPEC", Variant(901), "DE_QUESTIONARIO", "TABAGISMO"},
      {TTu_cbo, 2, "CD_CBO", Variant("999901"), "FLG_ATIVO", "F"},
      {TTu_cbo, 3, "DE_CBO", Variant("%QWZ"), "CD_CBO", "999901"},
  };
  for (const Caso& k : casos) {
    auto cds = dm.Abre(k.classe.Get_SQL(k.variante), {{k.parametro, k.valor}});
    // Guards the read below and at the same time shows that the parameter filters, as the fresh
    // tables may hold other rows.
    ASSERT_EQ(cds->RecordCount(), 1) << k.parametro << " " << k.variante;
    EXPECT_EQ(cds->FieldByName(k.coluna).AsString(), k.esperado) << k.variante;
  }
  auto ec = dm.Abre(TEspecialidades_consultorio.Get_SQL(1));
  TEspecialidades_consultorio.SetFieldsProperties(*ec);
  TEspecialidades_consultorio.SetProviderFlags(*ec);
  // Both codes form the key, since a specialty may allow several others and be allowed by several.
  for (const char* chave : {"CD_ESPEC", "CD_ESPEC_PERMITIDA"}) {
    EXPECT_TRUE(ec->FieldByName(chave).Required()) << chave;
    EXPECT_EQ(ec->FieldByName(chave).Size, 3) << chave;
    EXPECT_EQ(ec->FieldByName(chave).ProviderFlags(), pfInUpdate | pfInWhere | pfInKey) << chave;
  }
  // The allowed specialty's name is joined for display and kept out of the update.
  EXPECT_EQ(ec->FieldByName("ESPECIFICACAO").ProviderFlags(), 0);
  auto eq = dm.Abre(TEspecialidades_questionario.Get_SQL(1));
  TEspecialidades_questionario.SetProviderFlags(*eq);
  // The questionnaire's code is part of the key, while its description below is a joined column.
  EXPECT_EQ(eq->FieldByName("CD_QUESTIONARIO").ProviderFlags(), pfInUpdate | pfInWhere | pfInKey);
  EXPECT_EQ(eq->FieldByName("DE_QUESTIONARIO").ProviderFlags(), 0);
  auto cbo = dm.Abre(TTu_cbo.Get_SQL(1));
  TTu_cbo.SetFieldsProperties(*cbo);
  // Of the two flags of an occupation checked here, the code has to be filled in and the active
  // mark may stay empty.
  EXPECT_TRUE(cbo->FieldByName("CD_CBO").Required());
  EXPECT_EQ(cbo->FieldByName("DE_CBO").Size, 100);
  EXPECT_FALSE(cbo->FieldByName("FLG_ATIVO").Required());
}

// The exam catalogues: the import's list (kind 8) keeps an exam without a mark and
// leaves out an inactive one and every component; the other lists and lookups by
// their parameters; the fields' labels and sizes and the joined names never written.
TEST(Variantes, ExamCataloguesByKindWithTheirFieldsAndFlags) {
  // Called with false, unlike the other tests. The lists below are compared whole and the fixture
  // takes codes from 1, so the exam tables must hold nothing else.
  auto dbs = test::FreshDatabases(false);
  test::Leitura dm(dbs.main);
  // Exam 1 is a panel made of 2 and 3. Exam 4 has no active mark and 5 is inactive. Exams 1 and 5
  // share their METROLAB and LABMAX codes, so that the lookups which leave one exam out have
  // another to find. The components are stored with print orders opposite to their codes.
  dm.Executar(
      "INSERT INTO CADPROCED (CD_PROCED, NOME) VALUES ('0204030153', 'RADIOGRAFIA DE TÓRAX');"
      "INSERT INTO EX_GRUPO (CD_GRUPOEXA, NM_GRUPOEXA) VALUES (1, 'BIOQUÍMICA');"
      "INSERT INTO EXAMES (CD_EXAME, EXAME, CD_GRUPOEXA, FLAG_ATIVO, METROLAB, LABMAX, CD_PROCED) "
      "VALUES (1, 'PAINEL', 1, 'S', 'M1', 'L1', '0202010295');"
      "INSERT INTO EXAMES (CD_EXAME, EXAME, CD_GRUPOEXA, FLAG_ATIVO) VALUES (2, 'PARTE A', 1, 'S');"
      "INSERT INTO EXAMES (CD_EXAME, EXAME, CD_GRUPOEXA, FLAG_ATIVO) VALUES (3, 'PARTE B', 1, 'S');"
      "INSERT INTO EXAMES (CD_EXAME, EXAME, CD_GRUPOEXA) VALUES (4, 'SEM MARCA', 1);"
      "INSERT INTO EXAMES (CD_EXAME, EXAME, CD_GRUPOEXA, FLAG_ATIVO, METROLAB, LABMAX) VALUES (5, 'INATIVO', 1, 'N', 'M1', "
      "'L1');"
      "INSERT INTO EX_ITENS (CD_EXAME, CD_ITEM_EXAME, FLAG_ORDIMP) VALUES (1, 2, 2);"
      "INSERT INTO EX_ITENS (CD_EXAME, CD_ITEM_EXAME, FLAG_ORDIMP) VALUES (1, 3, 1);"
      "INSERT INTO RX_EXAME (CD_RX_EXAME, DE_RX_EXAME, FLG_ATIVO, CD_PROCED) VALUES (1, 'RX ATIVO', 'S', '0204030153');"
      "INSERT INTO RX_EXAME (CD_RX_EXAME, DE_RX_EXAME, FLG_ATIVO) VALUES (2, 'RX INATIVO', 'N')");
  using L = std::vector<std::string>;
  using P = std::vector<std::pair<std::string, Variant>>;
  // Abre takes its parameters as a braced list, which cannot be built from a vector at run time,
  // so the three sizes in use are written out. A case may give at most two parameters; a third
  // would not be passed on.
  auto abre = [&](const std::string& sql, const P& p) {
    if (p.empty()) return dm.Abre(sql);
    if (p.size() == 1) return dm.Abre(sql, {{p[0].first.c_str(), p[0].second}});
    return dm.Abre(sql, {{p[0].first.c_str(), p[0].second}, {p[1].first.c_str(), p[1].second}});
  };
  // Kind 4 gives 5, 1, 4, which is INATIVO, PAINEL, SEM MARCA by name; components 2 and 3 are out.
  // Kind 8 drops 5 and keeps the unmarked 4. Kinds 11 and 12 repeat that pair of rules with a name
  // pattern: "PARTE A" matches it too, but is still left out as a component.
  struct Caso {
    const TClasse_Base& classe;
    int variante;
    // Kind 7 looks for METROLAB M1 on an exam other than 1 and finds 5, though inactive; kind 13
    // does the same with LABMAX and leaves out 5, finding 1. In TExames the parameter CD_EXAME
    // thus excludes in kinds 7 and 13 but selects in kinds 3 and 5.
    P parametros;
    const char* campo;
    // Values are compared as text, numbers included. Kind 3 of TExames gives a 0 beside the stored
    // print orders 1 and 2, and kind 5 of TRx_exame gives an empty list for the inactive exam 2,
    // which kind 3 still finds by name.
    L esperado;
    bool ordenar;  // the text gives no order: compared sorted
  } casos[] = {
      // Ordered by group, subgroup and name; the import's list without the inactive one.
      {TExames, 4, {}, "CD_EXAME", L{"5", "1", "4"}, false},
      {TExames, 8, {}, "CD_EXAME", L{"1", "4"}, false},
      {TExames, 11, {{"EXAME", Variant("%A%")}}, "CD_EXAME", L{"1", "4", "5"}, false},
      {TExames, 12, {{"EXAME", Variant("%A%")}}, "CD_EXAME", L{"1", "4"}, false},
      {TExames, 5, {{"CD_EXAME", Variant(1)}}, "CD_EXAME", L{"2", "3"}, true},
      {TExames, 3, {{"CD_EXAME", Variant(1)}}, "FLAG_ORDIMP", L{"0", "1", "2"}, true},
      {TExames, 7, {{"METROLAB", Variant("M1")}, {"CD_EXAME", Variant(1)}}, "CD_EXAME", L{"5"}, false},
      {TExames, 13, {{"LABMAX", Variant("L1")}, {"CD_EXAME", Variant(5)}}, "CD_EXAME", L{"1"}, false},
      {TExames, 10, {{"CD_PROCED", Variant("0202010295")}}, "CD_EXAME", L{"1"}, false},
      {TExames, 20, {{"CD_ITEM_EXAME", Variant(3)}}, "EXAME", L{"PAINEL"}, false},
      {TEx_itens, 2, {{"CD_EXAME", Variant(1)}}, "EXAME", L{"PARTE A", "PARTE B"}, true},
      {TEx_itens, 5, {{"CD_ITEM_EXAME", Variant(2)}}, "CD_EXAME", L{"1"}, false},
      {TEx_itens, 3, {{"CD_EXAME", Variant(1)}}, "COUNT", L{"2"}, false},
      {TRx_exame, 5, {{"CD_RX_EXAME", Variant(2)}}, "CD_RX_EXAME", L{}, false},
      {TRx_exame, 5, {{"CD_RX_EXAME", Variant(1)}}, "PROCED", L{"RADIOGRAFIA DE TÓRAX"}, false},
      {TRx_exame, 3, {{"DE_RX_EXAME", Variant("%INATIVO")}}, "CD_RX_EXAME", L{"2"}, false},
      {TRx_exame, 4, {{"CD_PROCED", Variant("0204030153")}}, "CD_RX_EXAME", L{"1"}, false},
  };
  // The trace carries the kind and the column, as several cases share a kind or a class.
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::to_string(k.variante) + " " + k.campo);
    auto cds = abre(k.classe.Get_SQL(k.variante), k.parametros);
    L achados;
    for (cds->First(); !cds->Eof(); cds->Next()) achados.push_back(cds->FieldByName(k.campo).AsString());
    // Sorts just the cases marked for it; the others must come in the order that the class's text
    // gives.
    if (k.ordenar) std::sort(achados.begin(), achados.end());
    EXPECT_EQ(achados, k.esperado);
  }
  auto e = dm.Abre(TExames.Get_SQL(1));
  // The kind 1 dataset has no rows, but its fields are enough for labels, sizes and flags.
  TExames.SetFieldsProperties(*e);
  TExames.SetProviderFlags(*e);
  EXPECT_TRUE(e->FieldByName("CD_EXAME").Required());
  EXPECT_EQ(e->FieldByName("CD_EXAME").ProviderFlags(), pfInUpdate | pfInWhere | pfInKey);
  // Here the label is not the column's name, so the class must have set it.
  EXPECT_EQ(e->FieldByName("EXAME").DisplayLabel(), "Descrição");
  EXPECT_EQ(e->FieldByName("NOME_REDUZIDO").Size, 20);
  EXPECT_EQ(e->FieldByName("CD_EX_UNID2").DisplayLabel(), "Unidade de medida");
  // Names of the group, unit, specialty, procedure, place and professional shown beside the exam.
  // A flag other than 0 would bring a column of another table into the update of EXAMES.
  for (const char* juntado : {"NM_GRUPOEXA", "DE_UNIDADE", "ESPECIFICACAO", "PROCEDIMENTO", "LUGAR", "MEDICO"})
    EXPECT_EQ(e->FieldByName(juntado).ProviderFlags(), 0) << juntado;
  auto i = dm.Abre(TEx_itens.Get_SQL(1));
  TEx_itens.SetFieldsProperties(*i);
  TEx_itens.SetProviderFlags(*i);
  EXPECT_EQ(i->FieldByName("CD_ITEM_EXAME").DisplayLabel(), "Exame secundário");
  // The component's code belongs to the key of the pair, while its name, joined from EXAMES, is
  // not written.
  EXPECT_EQ(i->FieldByName("CD_ITEM_EXAME").ProviderFlags(), pfInUpdate | pfInWhere | pfInKey);
  EXPECT_EQ(i->FieldByName("EXAME").ProviderFlags(), 0);
  auto x = dm.Abre(TRx_exame.Get_SQL(1));
  TRx_exame.SetFieldsProperties(*x);
  TRx_exame.SetProviderFlags(*x);
  EXPECT_EQ(x->FieldByName("DE_RX_EXAME").Size, 70);
  EXPECT_EQ(x->FieldByName("VL_RX_EXAME").DisplayLabel(), "Valor do Exame");
  // CD_CBO looks like a column of the exam but is treated like the joined descriptions and stays
  // out of the update.
  for (const char* juntado : {"ESPECIFICACAO", "CD_CBO", "PROCED", "DE_CLASS", "DE_LAUDO_MODELO", "DE_GRUPOEXA"})
    EXPECT_EQ(x->FieldByName(juntado).ProviderFlags(), 0) << juntado;
}
