// Stored layouts: the table's texts, the default of an origin with its fallbacks,
// and layouts by name through the ".lay" cache shared by the sessions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/u_grava_dados.h"
#include "data/u_uniclientdataset.h"
#include "frame/u_dm.h"
#include "platform/report/errors.h"
#include "reports/framework/u_cache_layout.h"
#include "reports/framework/u_classe_relatorio.h"
#include "reports/framework/u_mm_relatorio.h"
#include "reports/framework/u_report_class.h"
#include "support_sessao/sessao.h"
#include "reports/framework/relatorio_teste.h"

using namespace vel;
namespace fs = std::filesystem;

namespace {

// Checks how a stored layout travels from the RELATORIO table into a report's template. The
// database tests fill the table of a test::Modulo, open sessions and work inside Run, where dm()
// and the test form are the session's own. CarregaLayoutPadrao picks a layout by origin and tells
// by its result whether one was applied; CarregaLayoutRelatorio picks by name and goes through the
// cache file. The text of lblTitulo serves as the mark of which template is loaded. The last test
// drives the cache alone, on a folder of its own.
std::string Titulo(TReport& r) { return r.GetTemplate().FindItem("lblTitulo")->text; }

// Runs the text of kind tipo and gives one string per row with the columns joined by "|": NOME A1
// and FLG_IMP S become "A1|S". Rows are ordered by NOME, so the expectations do not depend on the
// order the database returns.
std::vector<std::string> Linhas(int tipo, const std::vector<std::pair<std::string, Variant>>& ps,
                                const std::vector<std::string>& cols) {
  Tdm& d = dm();
  TClientDataSet cds(nullptr, "cdsTeste");
  // cdsGet_Data is shared by the whole session and may still be open from the previous call, so it
  // is closed before its text changes; the parameters are filled only once the new text is set.
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TRelatorio.Get_SQL(tipo));
  for (auto& [n, v] : ps) d.cdsGet_Data.Params.ParamByName(n).SetValue(v);
  d.cdsGet_Data.OpenSetDataTo(cds);
  cds.SetIndexFieldNames("NOME");
  std::vector<std::string> out;
  for (cds.First(); !cds.Eof(); cds.Next()) {
    std::string l;
    for (size_t i = 0; i < cols.size(); ++i) l += (i ? "|" : "") + cds.FieldByName(cols[i]).AsString();
    out.push_back(l);
  }
  return out;
}

}  // namespace

TEST(Layouts, TableTextsSelectByOriginDefaultAndUnit) {
  test::Modulo m;
  test::GravaLayout(m.dbs.main, "A1", "MODELO A", "FICPAC", test::Modelo("A"), "S");
  test::GravaLayout(m.dbs.main, "A2", "MODELO B", "FICPAC", test::Modelo("B"));
  test::GravaLayout(m.dbs.main, "A3", "OUTRO", "LISTA", test::Modelo("C"));
  // A flag with no value at all: kind 6 must still report this layout as "N" below.
  test::Executa(m.dbs.main, "UPDATE RELATORIO SET FLG_PADRAO = NULL WHERE NOME = 'A3'");
  // Reserves A2 for unit 7. Kind 3 takes no unit and still lists it as "N"; only kind 7 moves the
  // mark according to the unit asked for.
  test::Executa(m.dbs.main, "UPDATE RELATORIO SET CD_UNIDADE_EXCLUSIVA = 7 WHERE NOME = 'A2'");
  auto c = m.Abre(2);
  c->Run([] {
    EXPECT_EQ(Linhas(3, {{"ORIGEM", Variant("FICPAC")}}, {"NOME", "FLG_IMP"}), (std::vector<std::string>{"A1|S", "A2|N"}));
    EXPECT_EQ(Linhas(5, {{"ORIGEM", Variant("FICPAC")}}, {"NOME"}), (std::vector<std::string>{"A1"}));
    EXPECT_EQ(Linhas(6, {{"ORIGEM", Variant("LISTA")}}, {"NOME", "FLG_IMP"}), (std::vector<std::string>{"A3|N"}));
    EXPECT_EQ(Linhas(2, {{"NOME", Variant("A2")}}, {"DESCRICAO"}), (std::vector<std::string>{"MODELO B"}));
    // Kind 1 gives no rows although three layouts are stored.
    EXPECT_TRUE(Linhas(1, {}, {"NOME"}).empty());
    // Unit 7 has a layout of its own: it is the one marked for it, the default is not.
    EXPECT_EQ(Linhas(7, {{"ORIGEM", Variant("FICPAC")}, {"CD_UNIDADE", Variant(7)}}, {"NOME", "FLG_IMP"}),
              (std::vector<std::string>{"A1|N", "A2|S"}));
    // Unit 8 has no layout reserved for it, so the mark falls back to the origin's default, A1.
    EXPECT_EQ(Linhas(7, {{"ORIGEM", Variant("FICPAC")}, {"CD_UNIDADE", Variant(8)}}, {"NOME", "FLG_IMP"}),
              (std::vector<std::string>{"A1|S", "A2|N"}));
    EXPECT_EQ(TRelatorio.Get_SQL(8), "");
  });
}

TEST(Layouts, DefaultLayoutOrBuiltInTemplate) {
  test::Modulo m;
  test::GravaLayout(m.dbs.main, "PADRAO1", "PADRÃO", "FICPAC", test::Modelo("GRAVADO PADRAO"), "S");
  test::GravaLayout(m.dbs.main, "OUTRO1", "OUTRO", "FICPAC", test::Modelo("GRAVADO OUTRO"));
  // An older program's binary template, marked as the default of its origin.
  test::GravaLayout(m.dbs.main, "ANTIGO1", "ANTIGO", "ANTIGO", std::string("TPF0\x0bTppReport\x00\x01\x02", 17), "S");
  // Well-formed JSON with a format and a version, yet not a usable layout: the load must answer
  // false and leave the form's own template, as it does for the binary one.
  test::GravaLayout(m.dbs.main, "QUEBRADO1", "QUEBRADO", "QUEBRADO",
                    R"({"format": "velantrio-report", "version": 1, "bands": {"detail": {"heigth": 5}}})", "S");
  auto c = m.Abre(2);
  c->Run([] {
    TReport& r = test::frmTesteLista().repLista;
    struct Caso {
      const char* origem;
      bool carregou;
      const char* titulo;
    } casos[] = {
        {"FICPAC", true, "GRAVADO PADRAO"},     {"ficpac", true, "GRAVADO PADRAO"},  // keys compare in upper case
        {"SEMLAYOUT", false, "MODELO PROPRIO"}, {"ANTIGO", false, "MODELO PROPRIO"}, {"QUEBRADO", false, "MODELO PROPRIO"},
    };
    for (const Caso& k : casos) {
      // The cases share one report, so its own template is restored first. Otherwise "GRAVADO
      // PADRAO" from the first cases would still be the title when the refused layouts expect
      // "MODELO PROPRIO".
      r.CarregaTemplateOriginal();
      EXPECT_EQ(CarregaLayoutPadrao(r, k.origem), k.carregou) << k.origem;
      EXPECT_EQ(Titulo(r), k.titulo) << k.origem;
    }
  });
}

TEST(Layouts, DefaultKeepsTheFormsMainPipeline) {
  test::Modulo m;
  // The stored layout names "Pacientes" as its pipeline while the form feeds "Lista"; the load
  // must keep the form's name, or the body would ask for data the form does not have.
  test::GravaLayout(m.dbs.main, "P1", "P", "FICPAC", test::Modelo("OUTRO PIPE", "Pacientes"), "S");
  auto c = m.Abre(2);
  c->Run([] {
    TReport& r = test::frmTesteLista().repLista;
    ASSERT_TRUE(CarregaLayoutPadrao(r, "FICPAC"));
    EXPECT_EQ(r.GetTemplate().body.pipeline, "Lista");
    // Rendering proves that the loaded template still finds its data, beyond the name being right.
    EXPECT_EQ(r.Render().pages.size(), 1u);
  });
}

TEST(Layouts, ByNameThroughTheCacheSharedBySessions) {
  test::Modulo m;
  test::GravaLayout(m.dbs.main, "RECEITA1", "RECEITA", "RECEITA", test::Modelo("VERSAO 1"));
  auto a = m.Abre(2);
  auto b = m.Abre(2);
  std::string arquivo;
  a->Run([&] {
    TReport& r = test::frmTesteLista().repLista;
    CarregaLayoutRelatorio(r, "RECEITA1");
    EXPECT_EQ(Titulo(r), "VERSAO 1");
    // The path is asked for inside the session, as DaSessao needs one, and kept outside so the
    // file can be checked between runs.
    arquivo = TCacheLayout::DaSessao().Arquivo("RECEITA1");
  });
  ASSERT_TRUE(fs::exists(arquivo));
  EXPECT_EQ(fs::path(arquivo).filename(), "RECEITA1.lay");

  // Changed outside the system: the other session still reads the cached file.
  test::Executa(m.dbs.main, "DELETE FROM RELATORIO WHERE NOME = 'RECEITA1'");
  b->Run([] {
    TReport& r = test::frmTesteLista().repLista;
    CarregaLayoutRelatorio(r, "RECEITA1");
    EXPECT_EQ(Titulo(r), "VERSAO 1");
  });

  // Saved through the provider (as the manager saves): the file goes, and both
  // sessions read the new layout from the table.
  test::GravaLayout(m.dbs.main, "RECEITA1", "RECEITA", "RECEITA", test::Modelo("VERSAO 1"));
  // The row deleted above is back in the table, so the edit below has a record to work on.
  b->Run([] {
    Tdm& d = dm();
    TReport& r = test::frmTesteLista().repLista;
    CarregaLayoutRelatorio(r, "NAOEXISTE");  // wires the datasets; changes nothing
    EXPECT_EQ(Titulo(r), "VERSAO 1");
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(TRelatorio.Get_SQL(2));
    d.cdsGet_Data.Params.ParamByName("NOME").SetAsString("RECEITA1");
    d.cdsGet_Data.OpenSetDataTo(d.cdsRelatorio);
    // The record was moved into cdsRelatorio because that dataset, not the general cdsGet_Data, is
    // the one handed to GravaDados.
    d.cdsRelatorio.Edit();
    d.cdsRelatorio.FieldByName("LAYOUT").SetAsString(test::Modelo("VERSAO 2"));
    d.cdsRelatorio.Post();
    // GravaDados answers 0 on success. A failed ASSERT here leaves only this lambda; the test body
    // goes on.
    ASSERT_EQ(GravaDados({&d.cdsRelatorio}), 0);
  });
  // Checked before any session reads again, since the next load by name writes the file anew.
  EXPECT_FALSE(fs::exists(arquivo));
  for (auto* s : {a.get(), b.get()})
    s->Run([] {
      TReport& r = test::frmTesteLista().repLista;
      // Both reports still hold "VERSAO 1" from their earlier loads, so the new title shows that
      // the load replaced the template.
      CarregaLayoutRelatorio(r, "RECEITA1");
      EXPECT_EQ(Titulo(r), "VERSAO 2");
    });
  ASSERT_TRUE(fs::exists(arquivo));
  // Checks the fixture itself: the title must appear in the text, or the comparison of the file
  // below would prove little.
  EXPECT_NE(test::Modelo("VERSAO 2").find("VERSAO 2"), std::string::npos);
  std::ifstream in(arquivo);
  std::string conteudo((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(conteudo, test::Modelo("VERSAO 2"));
  // No temporary file is left beside it.
  int arquivos = 0;
  // Each regular file adds 1 and anything else 0. A total of 1 also shows that asking for
  // "NAOEXISTE" left no file.
  for (auto& e : fs::directory_iterator(fs::path(arquivo).parent_path())) arquivos += e.is_regular_file();
  EXPECT_EQ(arquivos, 1);
}

TEST(Layouts, ByNameErrorsAndMissingNames) {
  test::Modulo m;
  // The length is given because the text ends in a zero byte, which a plain C string would drop: 4
  // + 1 + 9 + 1 = 15.
  test::GravaLayout(m.dbs.main, "ANTIGO1", "ANTIGO", "X", std::string("TPF0\x0bTppReport\x00", 15));
  auto c = m.Abre(2);
  c->Run([] {
    TReport& r = test::frmTesteLista().repLista;
    // An unknown name is not an error: the call returns and the template stays as it was.
    CarregaLayoutRelatorio(r, "NENHUM");
    EXPECT_EQ(Titulo(r), "MODELO PROPRIO");
    // By name, a foreign template throws, whereas the load by origin just answers false. The title
    // check that follows shows the template survives the exception.
    EXPECT_THROW(CarregaLayoutRelatorio(r, "ANTIGO1"), report::EForeignTemplate);
    EXPECT_EQ(Titulo(r), "MODELO PROPRIO");
    // Not cached: the next read goes to the table again.
    EXPECT_FALSE(TCacheLayout::DaSessao().Le("ANTIGO1"));
  });
}

TEST(Layouts, CacheNamesStayInTheFolderAndStaleWritesAreDropped) {
  // The process id keeps test processes running at the same time out of each other's folder; the
  // removal clears what an earlier process with the same id may have left.
  fs::path dir = fs::temp_directory_path() / ("vel-cache-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  TCacheLayout& c = TCacheLayout::DaPasta(dir.string());
  // The separators are escaped, "/" becoming "%2F", so the whole name is one file name and cannot
  // climb out of the folder.
  EXPECT_EQ(fs::path(c.Arquivo("../../etc/x")).parent_path(), dir);
  EXPECT_EQ(fs::path(c.Arquivo("A/B")).filename(), "A%2FB.lay");
  // A read that began before the layout changed must not write what it read.
  uint64_t g = c.Geracao("X");
  // Invalida moves the generation of "X" on, so g is now out of date: Grava must refuse it and
  // leave no file to read.
  c.Invalida("X");
  EXPECT_FALSE(c.Grava("X", "antigo", g));
  EXPECT_FALSE(c.Le("X"));
  // With the generation taken after the change, the same write is accepted.
  EXPECT_TRUE(c.Grava("X", "novo", c.Geracao("X")));
  EXPECT_EQ(c.Le("X").value_or(""), "novo");
  fs::remove_all(dir);
}
