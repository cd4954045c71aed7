#include "fixture.h"

namespace vel::test {
namespace {

// A grid of many rows on its own form.
class TfrmLista : public TForm {
 public:
  explicit TfrmLista(TComponent* owner) : TForm(owner, "frmLista") {
    cds.FieldDefs = {FieldDef("CODIGO", ftInteger), FieldDef("NOME", ftString, 40)};
    cds.CreateDataSet();
    cds.DisableControls();
    for (int i = 0; i < 1000; ++i) {
      cds.Append();
      cds.FieldByName("CODIGO").SetAsInteger(i);
      cds.FieldByName("NOME").SetAsString("NOME " + std::to_string((i * 7919) % 1000));
      cds.Post();
    }
    cds.First();
    cds.EnableControls();
    ds.SetDataSet(&cds);
    grid.SetParent(this);
    grid.SetAlign(alClient);
    grid.SetDataSource(&ds);
    grid.AddColumn("CODIGO", "Código", 75).Title.Alignment = taRightJustify;
    grid.AddColumn("NOME", "Nome", 300);
    grid.SetOptions(grid.Options() | dgMultiSelect | dgColumnHide);
    grid.OnTitleClick = [this](TColumn& col) { cds.SetIndexFieldNames(col.FieldName); };
    grid.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& col, TCellAttribs& a) {
      if (col.FieldName == "CODIGO" && cds.FieldByName("CODIGO").AsInteger() % 2) {
        a.Color = clYellow;
        a.ImageUrl = "/imgs/ui/info.svg";
      }
    };
  }
  TClientDataSet cds{this, "cds"};
  TDataSource ds{this, "ds"};
  TDBGrid grid{this, "dbgLista"};
};

TEST(Grid, RowsArriveByPagesAndFollowTheDataSet) {
  TestClient c(TestApp());
  TfrmLista* f = nullptr;
  c.Run([&] {
    f = &SessionInstance<TfrmLista>();
    f->Show();
  });
  EXPECT_EQ(c.RowCount("dbgLista"), 1000);
  EXPECT_EQ(c.Columns("dbgLista"), (std::vector<std::string>{"CODIGO", "NOME"}));
  EXPECT_EQ(c.Cell("dbgLista", 0, "NOME"), "NOME 0");
  EXPECT_EQ(c.Cell("dbgLista", 999, "CODIGO"), "999");
  // Colours and icons set by the handler, for the row drawn.
  Json odd = c.CellRaw("dbgLista", 1, 0);
  EXPECT_EQ(odd["bg"], "#FFFF00");
  EXPECT_EQ(odd["img"], "/imgs/ui/info.svg");
  EXPECT_TRUE(c.CellRaw("dbgLista", 2, 0).is_string());

  c.SelectRow("dbgLista", 500);
  EXPECT_EQ(f->cds.RecNo(), 501);
  EXPECT_EQ(c.CurrentRow("dbgLista"), 500);

  c.TitleClick("dbgLista", "NOME");
  EXPECT_EQ(c.Cell("dbgLista", 0, "NOME"), "NOME 0");
  EXPECT_EQ(c.Cell("dbgLista", 1, "NOME"), "NOME 1");
  EXPECT_EQ(c.Cell("dbgLista", 1, "CODIGO"), "679");  // 679 * 7919 % 1000 == 1

  c.SelectRows("dbgLista", {3, 4, 5});
  EXPECT_EQ(f->grid.SelectedRows().size(), 3u);

  c.Post("dbgLista", "colresize", {{"col", 1}, {"w", 180}});
  EXPECT_EQ(f->grid.Columns(1).Width, 180);
  c.Post("dbgLista", "colmove", {{"col", 1}, {"to", 0}});
  EXPECT_EQ(c.Columns("dbgLista"), (std::vector<std::string>{"NOME", "CODIGO"}));
  c.Post("dbgLista", "colhide", {{"col", 1}, {"v", true}});
  EXPECT_FALSE(f->grid.Columns(1).Visible);

  for (Json bad : {Json{{"row", 1000}}, Json{{"row", -1}}, Json{{"row", "1"}}})
    EXPECT_TRUE(c.TryPost("dbgLista", "select", bad).refused) << bad.dump();
  EXPECT_TRUE(c.TryPost("dbgLista", "rows", {{"start", 0}, {"count", 100000}}).refused);
}

TEST(Grid, DefaultColumnsComeFromTheFields) {
  TestClient c(TestApp());
  EXPECT_EQ(c.Columns("dbgPaciente"), (std::vector<std::string>{"NMATRICULA", "NOME"}));
  EXPECT_EQ(c.Row("dbgPaciente", 1), (std::vector<std::string>{"2", "PACIENTE 2"}));
}

}  // namespace
}  // namespace vel::test
