// User preferences of the session data module and the stored grid layouts.
#include <gtest/gtest.h>

#include <fstream>

#include "data/u_unidbgrid_helper.h"
#include "frame/sessao_main.h"
#include "frame/u_config_grid.h"
#include "frame/u_dm.h"
#include "frame/u_dm_funcunidbgrid.h"
#include "frame/u_mm.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "support/mensagens.h"
#include "support_sessao/sessao.h"

using namespace vel;
using test::Coluna;

namespace {

// The demo unit's billing settings (kept under the unit's code) and the demo's
// settings shared by every user (user 0) are left out.
std::vector<std::string> Preferencias(const test::Modulo& m) {
  return Coluna(m.dbs.main,
                "SELECT CD_USUARIO || '|' || TELA || '|' || OPCAO || '|' || COALESCE(VALOR, '<null>') "
                "FROM USUARIO_PREFERENCIA WHERE TELA NOT STARTING WITH 'FAT_' AND CD_USUARIO <> 0 "
                "ORDER BY CD_USUARIO, TELA, OPCAO");
}

}  // namespace

TEST(Preferencias, LoadReadSetAndSaveOneSectionByScreenAndOption) {
  test::Modulo m;
  test::Executa(m.dbs.main, "INSERT INTO USUARIO_PREFERENCIA VALUES (2, 'RECEPCAO', 'FILTRO', 'S')");
  test::Executa(m.dbs.main, "INSERT INTO USUARIO_PREFERENCIA VALUES (2, 'RECEPCAO', 'VAZIO', NULL)");
  test::Executa(m.dbs.main, "INSERT INTO USUARIO_PREFERENCIA VALUES (2, 'TRIAGEM', 'FILTRO', 'T')");
  test::Executa(m.dbs.main, "INSERT INTO USUARIO_PREFERENCIA VALUES (3, 'RECEPCAO', 'FILTRO', 'OUTRO')");
  auto c = m.Abre(2);
  c->Run([] {
    Tdm& d = dm();
    // Reading before loading is the dataset's error.
    EXPECT_ANY_THROW(d.GetPreferencia("FILTRO", "x"));
    d.CarregaPreferencias(2, "RECEPCAO");
    EXPECT_EQ(d.cdsPreferencia.RecordCount(), 2);
    EXPECT_EQ(d.GetPreferencia("filtro", "x"), "S");  // the option in any case
    EXPECT_EQ(d.GetPreferencia("VAZIO", "x"), "");    // stored empty: not the default
    EXPECT_EQ(d.GetPreferencia("NUNCA", "padrão"), "padrão");
    // Twice the same option: one row, the second value; an option of another
    // screen with the same name is a row of its own, and leaves this one alone.
    d.SetPreferencia("filtro", "N", "recepcao", 2);
    d.SetPreferencia("FILTRO", "M", "RECEPCAO", 2);
    d.SetPreferencia("FILTRO", "Z", "CONSULTORIO", 2);
    d.SetPreferencia("NOVA", "1", "RECEPCAO", 2);
    EXPECT_EQ(d.GetPreferencia("FILTRO", "x"), "M");
    EXPECT_TRUE(d.GravaPreferencias());
    EXPECT_FALSE(d.cdsPreferencia.Active());
    // Reading alone, then closing, writes nothing.
    d.CarregaPreferencias(2, "TRIAGEM");
    EXPECT_EQ(d.GetPreferencia("FILTRO", "x"), "T");
    d.FechaPreferencias();
    EXPECT_FALSE(d.cdsPreferencia.Active());
  });
  EXPECT_EQ(Preferencias(m),
            (std::vector<std::string>{"2|CONSULTORIO|FILTRO|Z", "2|RECEPCAO|FILTRO|M", "2|RECEPCAO|NOVA|1",
                                      "2|RECEPCAO|VAZIO|<null>", "2|TRIAGEM|FILTRO|T", "3|RECEPCAO|FILTRO|OUTRO"}));
  // Each applied row has its audit row.
  EXPECT_EQ(Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'USUARIO_PREFERENCIA'"),
            (std::vector<std::string>{"3"}));
}

namespace {

// A grid of three columns over a small dataset, on a form of the session.
struct Grade {
  TForm& form;
  TClientDataSet& cds;
  TDataSource& ds;
  TDBGrid& grid;
  static Grade Cria() {
    TForm& f = Session::Current().Root().Create<TForm>("frmGradeTeste");
    TClientDataSet& cds = f.Create<TClientDataSet>("cdsGrade");
    cds.FieldDefs.push_back(FieldDef("CODIGO", ftInteger, 0));
    cds.FieldDefs.push_back(FieldDef("NOME", ftString, 40));
    cds.FieldDefs.push_back(FieldDef("VALOR", ftFloat, 0));
    cds.CreateDataSet();
    int i = 0;
    for (const char* n : {"ANA SILVA", "BRUNO COSTA", "CARLA SILVA", "SILVIO"}) {
      cds.Append();
      cds.FieldByName("CODIGO").SetAsInteger(++i);
      cds.FieldByName("NOME").SetAsString(n);
      cds.FieldByName("VALOR").SetAsFloat(1000.25 * i);
      cds.Post();
    }
    cds.First();
    TDataSource& ds = f.Create<TDataSource>("dsGrade");
    ds.SetDataSet(&cds);
    TDBGrid& g = f.Create<TDBGrid>("dbgGrade");
    g.SetDataSource(&ds);
    g.AddColumn("CODIGO", "Código", 60);
    g.AddColumn("NOME", "Nome", 200);
    g.AddColumn("VALOR", "Valor", 80);
    return {f, cds, ds, g};
  }
  std::vector<std::string> Ordem() const {
    std::vector<std::string> r;
    for (int i = 0; i < grid.ColumnCount(); ++i) {
      const TColumn& c = grid.Columns(i);
      r.push_back(c.FieldName + ":" + std::to_string(c.Width) + (c.Visible ? "" : ":oculta"));
    }
    return r;
  }
};

// The popup module bound to the grid, as a screen binds it.
Tdm_FuncUniDBGrid& Liga(const Grade& g, TClientDataSet*& cds) {
  Tdm_FuncUniDBGrid& f = g.form.Create<Tdm_FuncUniDBGrid>();
  f.DBGrid = &g.grid;
  f.FRMGrid = &g.form;
  f.Tela_Grid = "TESTE";
  f.CarregaDBGrid();
  cds = &g.cds;
  return f;
}

}  // namespace

TEST(ConfigGrid, LayoutIsSavedPerUserScreenAndGridRestoredAndDeleted) {
  test::Modulo m;
  auto c = m.Abre(2);
  c->Run([] {
    Grade g = Grade::Cria();
    Tdm& d = dm();
    d.CarregaConfigGrid(g.form, g.grid, "RECEPCAO");  // no stored layout: as designed
    EXPECT_EQ(g.Ordem(), (std::vector<std::string>{"CODIGO:60", "NOME:200", "VALOR:80"}));
    g.grid.MoveColumn(2, 0);
    g.grid.Columns(1).Width = 90;
    g.grid.Columns(2).Visible = false;
    d.SalvaConfigGrid();
    EXPECT_EQ(d._dm_FuncUniDBGrid, nullptr);
  });
  EXPECT_EQ(Coluna(m.dbs.main, "SELECT CD_USUARIO || '|' || TELA || '|' || COMPONENTE FROM USUARIO_GRID"),
            (std::vector<std::string>{"2|RECEPCAO|dbgGrade"}));
  c->Run([] {
    Grade g = Grade::Cria();
    Tdm& d = dm();
    d.CarregaConfigGrid(g.form, g.grid, "RECEPCAO");
    EXPECT_EQ(g.Ordem(), (std::vector<std::string>{"VALOR:80", "CODIGO:90", "NOME:200:oculta"}));
    // Saving again updates the same row; restoring goes back to the design and
    // deletes it.
    d.SalvaConfigGrid();
    Grade g2 = Grade::Cria();
    d.CarregaConfigGrid(g2.form, g2.grid, "RECEPCAO");
    EXPECT_EQ(g2.Ordem(), (std::vector<std::string>{"VALOR:80", "CODIGO:90", "NOME:200:oculta"}));
    TMenuButton& popup = g2.form.Create<TMenuButton>("pmGrade");
    d._dm_FuncUniDBGrid->AbrePopupDBGrid(popup);
    d._dm_FuncUniDBGrid->ExecutaOpcaoPopup("Restaurar Grid");
    EXPECT_EQ(g2.Ordem(), (std::vector<std::string>{"CODIGO:60", "NOME:200", "VALOR:80"}));
  });
  EXPECT_TRUE(Coluna(m.dbs.main, "SELECT COUNT(*) FROM USUARIO_GRID")[0] == "0");
  EXPECT_EQ(Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'USUARIO_GRID'"), (std::vector<std::string>{"3"}));
}

TEST(ConfigGrid, LayoutJsonMatchesByFieldThenTitleAndKeepsAccents) {
  test::Modulo m;
  auto c = m.Abre(2);
  c->Run([] {
    Grade g = Grade::Cria();
    std::string json = ColunasGridParaJSON(g.grid);
    EXPECT_EQ(json, R"([{"column":0,"fieldName":"CODIGO","title":"Código","visible":true,"width":60},)"
                    R"({"column":1,"fieldName":"NOME","title":"Nome","visible":true,"width":200},)"
                    R"({"column":2,"fieldName":"VALOR","title":"Valor","visible":true,"width":80}])");
    TListColumnGrid l = JSONParaListaColunas(json);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].title, "Código");  // accents read back as they were written
    // A saved column whose field is gone moves the column with its title (accented
    // too); one that matches nothing is ignored; unmatched grid columns stay.
    AplicaColunasGrid(g.grid, R"([{"column":2,"title":"Código","fieldName":"ANTIGO","width":55,"visible":true},)"
                              R"({"column":0,"title":"Sumiu","fieldName":"SUMIU","width":10,"visible":false}])");
    EXPECT_EQ(g.Ordem(), (std::vector<std::string>{"NOME:200", "VALOR:80", "CODIGO:55"}));
    EXPECT_ANY_THROW(AplicaColunasGrid(g.grid, R"({"column":0})"));
    EXPECT_ANY_THROW(AplicaColunasGrid(g.grid, "não é json"));
  });
}

TEST(ConfigGrid, PopupSumsTheClickedColumnAndAddsItsEntriesOnce) {
  test::Modulo m;
  auto c = m.Abre(2);
  std::vector<std::string> captions;
  c->Run([&] {
    Grade g = Grade::Cria();
    TClientDataSet* cds = nullptr;
    Tdm_FuncUniDBGrid& f = Liga(g, cds);
    TMenuButton& popup = g.form.Create<TMenuButton>("pmGrade");
    popup.AddItem("Própria");
    f.AbrePopupDBGrid(popup);
    f.AbrePopupDBGrid(popup);
    for (auto& i : popup.Items()) captions.push_back(i.Caption);
    // "Somar" on the column last clicked: nothing on a text column, the sum of a
    // number column with the cursor kept where it was.
    test::Mensagens msg;
    g.cds.RecNo();
    g.cds.Next();
    g.grid.OnCellClick(*g.grid.ColumnByField("NOME"));
    f.ExecutaOpcaoPopup("Somar");
    EXPECT_TRUE(msg.textos.empty());
    g.grid.OnCellClick(*g.grid.ColumnByField("VALOR"));
    f.ExecutaOpcaoPopup("&Somar");
    g.grid.OnCellClick(*g.grid.ColumnByField("CODIGO"));
    f.ExecutaOpcaoPopup("Somar");
    EXPECT_EQ(msg.textos, (std::vector<std::string>{"A soma da coluna é: 10.002,50", "A soma da coluna é: 10"}));
    EXPECT_EQ(g.cds.RecNo(), 2);
  });
  // One own entry: no leading separator; a second opening adds nothing.
  EXPECT_EQ(captions, (std::vector<std::string>{"Própria", "Localizar", "Localizar Próximo", "Somar", "-", "Salvar Grid",
                                                "Restaurar Grid", "-", "Imprimir"}));
}

TEST(ConfigGrid, PrintShowsTheGridsColumnsInTheViewer) {
  test::Modulo m;
  auto c = m.Abre(2);
  Tdm_FuncUniDBGrid* f = nullptr;
  TClientDataSet* cds = nullptr;
  c->Run([&] { f = &Liga(Grade::Cria(), cds); });
  c->Run([&] { f->ExecutaOpcaoPopup("Imprimir"); });
  ASSERT_EQ(c->TopForm(), "frmImpressao");
  std::ifstream pdf(f->UltimaImpressao(), std::ios::binary);
  std::string inicio(5, '\0');
  pdf.read(inicio.data(), 5);
  EXPECT_EQ(inicio, "%PDF-");
  c->Click("btnSair");
  EXPECT_NE(c->TopForm(), "frmImpressao");
  c->Run([&] { cds->EmptyDataSet(); });
  c->Run([&] { f->ExecutaOpcaoPopup("Imprimir"); });
  EXPECT_EQ(c->Messages().back(), "Nada a imprimir.");
}

TEST(ConfigGrid, FindWithAPatternFindsNextAndFindsByTheStart) {
  test::Modulo m;
  auto c = m.Abre(2);
  Tdm_FuncUniDBGrid* f = nullptr;
  TClientDataSet* cds = nullptr;
  c->Run([&] {
    Grade g = Grade::Cria();
    f = &Liga(g, cds);
    g.grid.OnCellClick(*g.grid.ColumnByField("NOME"));
  });
  auto recno = [&] {
    int n = 0;
    c->Run([&] { n = cds->RecNo(); });
    return n;
  };
  auto localiza = [&](const char* opcao, const char* resposta) {
    c->Run([&] { f->ExecutaOpcaoPopup(opcao); });
    if (!resposta) return;
    ASSERT_EQ(c->TopForm(), "frmInputMemo");
    c->Type("mmTexto", resposta);
    c->Click("btnOK");
  };
  localiza("Localizar", "%SILVA");
  EXPECT_EQ(recno(), 1);
  localiza("Localizar Próximo", nullptr);
  EXPECT_EQ(recno(), 3);
  localiza("Localizar Próximo", nullptr);
  EXPECT_EQ(recno(), 3);  // no further match: the record stays
  localiza("Localizar", "SIL");
  EXPECT_EQ(recno(), 4);
  localiza("Localizar", "  ");
  EXPECT_EQ(recno(), 4);
}
