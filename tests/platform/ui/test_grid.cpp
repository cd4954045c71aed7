/*
 * Drives a data grid from both ends: code run with c.Run builds or changes the server's form, and
 * the TestClient then reads cells, columns and properties or posts events as a browser would. One
 * form holds 1000 rows for paging, sorting and menus, the other three rows for editing in place.
 * Each test compares what the client is shown with the dataset's cursor, state and fields. A form
 * pointer taken inside c.Run is used after it, so the client and its session must still be alive
 * then.
 */
#include "fixture.h"

namespace vel::test {
namespace {

// A grid of many rows on its own form.
class TfrmListaGrid : public TForm {
 public:
  explicit TfrmListaGrid(TComponent* owner) : TForm(owner, "frmLista") {
    cds.FieldDefs = {FieldDef("CODIGO", ftInteger), FieldDef("NOME", ftString, 40)};
    cds.CreateDataSet();
    cds.DisableControls();
    for (int i = 0; i < 1000; ++i) {
      cds.Append();
      cds.FieldByName("CODIGO").SetAsInteger(i);
      // 7919 shares no factor with 1000, so the remainders for i from 0 to 999 all differ: 1 gives
      // 919, 2 gives 838, 679 gives 1. The names are therefore unique and out of order, and a sort
      // by NOME has to move rows.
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
    // Reads the dataset and not the row argument, so the right result depends on the dataset
    // standing on the row being drawn. Code 1 is odd and gets a colour and an icon; code 2 leaves
    // the attributes untouched.
    grid.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& col, TCellAttribs& a) {
      if (col.FieldName == "CODIGO" && cds.FieldByName("CODIGO").AsInteger() % 2) {
        a.Color = clYellow;
        a.ImageUrl = "/imgs/ui/info.svg";
      }
    };
  }
  // Members are destroyed in reverse order, so the grid and the source go before the dataset they
  // point to; keep this order.
  TClientDataSet cds{this, "cds"};
  TDataSource ds{this, "ds"};
  TDBGrid grid{this, "dbgLista"};
};

TEST(Grid, RowsArriveByPagesAndFollowTheDataSet) {
  TestClient c(TestApp());
  TfrmListaGrid* f = nullptr;
  c.Run([&] {
    f = &SessionInstance<TfrmListaGrid>();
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
  // Code 2 is even, so the handler sets nothing and the cell travels as a bare string instead of
  // an object with bg and img.
  EXPECT_TRUE(c.CellRaw("dbgLista", 2, 0).is_string());

  c.SelectRow("dbgLista", 500);
  // Rows in events count from 0 and RecNo from 1, hence 501.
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
  // Events name a column by its present position: once NOME has moved to 0, position 1 is CODIGO,
  // so the hide below acts on CODIGO.
  c.Post("dbgLista", "colmove", {{"col", 1}, {"to", 0}});
  EXPECT_EQ(c.Columns("dbgLista"), (std::vector<std::string>{"NOME", "CODIGO"}));
  c.Post("dbgLista", "colhide", {{"col", 1}, {"v", true}});
  EXPECT_FALSE(f->grid.Columns(1).Visible);

  // Valid rows run from 0 to 999; one past the end, a negative one and a number sent as text are
  // each refused.
  for (Json bad : {Json{{"row", 1000}}, Json{{"row", -1}}, Json{{"row", "1"}}})
    EXPECT_TRUE(c.TryPost("dbgLista", "select", bad).refused) << bad.dump();
  EXPECT_TRUE(c.TryPost("dbgLista", "rows", {{"start", 0}, {"count", 100000}}).refused);

  // A disabled grid still hands its rows to draw, and takes nothing else.
  c.Run([&] { f->grid.SetEnabled(false); });
  EXPECT_FALSE(c.TryPost("dbgLista", "rows", {{"start", 0}, {"count", 100}}).refused);
  EXPECT_TRUE(c.TryPost("dbgLista", "select", {{"row", 2}}).refused);
  c.Run([&] { f->grid.SetEnabled(true); });
}

TEST(Grid, ARightClickOnACellBuildsItsOwnMenuWithMarks) {
  TestClient c(TestApp());
  TfrmListaGrid* f = nullptr;
  std::vector<std::string> feitos;
  c.Run([&] {
    f = &SessionInstance<TfrmListaGrid>();
    // A menu for the cell clicked: its row and column name the items, the row's code is marked.
    f->grid.OnCellContextClick = [&](int Row, TColumn& Col) {
      // Items added for the previous click would otherwise stay in the grid's list. Clearing
      // before the early return is also what leaves row 3 with no items.
      f->grid.ClearPopupItems();
      if (Row == 3) return;  // no menu here
      for (int i = 0; i < 3; ++i) {
        const std::string t = Col.FieldName + " " + std::to_string(Row) + "." + std::to_string(i);
        // The item runs later, when it is chosen, so it keeps its own copy of t and refers to
        // feitos, which outlives this handler call. The last argument is the mark: row 7 gives 7 %
        // 3 = 1, the second item.
        f->grid.AddPopupItem(
            t, [&feitos, t](TComponent&) { feitos.push_back(t); }, i == Row % 3);
      }
      f->grid.Popup();
    };
    f->Show();
  });
  // popv counts the openings and may be absent before the first, hence the default of 0.
  EXPECT_EQ(c.Get("dbgLista").props.value("popv", 0), 0);
  c.ContextClick("dbgLista", 7, 1);
  EXPECT_EQ(c.Get("dbgLista").props["popv"], 1);
  auto itens = c.PopupItems("dbgLista");
  ASSERT_EQ(itens.size(), 3u);
  EXPECT_EQ(itens[0].caption, "NOME 7.0");
  EXPECT_EQ((std::vector<bool>{itens[0].checked, itens[1].checked, itens[2].checked}),
            (std::vector<bool>{false, true, false}));
  EXPECT_EQ(c.CurrentRow("dbgLista"), 0);  // the right click moves no cursor
  c.ChoosePopup("dbgLista", "NOME 7.2");
  EXPECT_EQ(feitos, (std::vector<std::string>{"NOME 7.2"}));
  // Another cell rebuilds it; a handler that opens nothing leaves it closed.
  c.ContextClick("dbgLista", 2, 0);
  EXPECT_EQ(c.PopupItems("dbgLista")[2].caption, "CODIGO 2.2");
  EXPECT_TRUE(c.PopupItems("dbgLista")[2].checked);
  c.ContextClick("dbgLista", 3, 0);
  EXPECT_TRUE(c.PopupItems("dbgLista").empty());
  EXPECT_EQ(c.Get("dbgLista").props["popv"], 2);
  for (Json bad : {Json{{"row", 1000}, {"col", 0}}, Json{{"row", 1}, {"col", 9}}, Json{{"col", 0}}})
    EXPECT_TRUE(c.TryPost("dbgLista", "cellctx", bad).refused) << bad.dump();
}

TEST(Grid, DefaultColumnsComeFromTheFields) {
  TestClient c(TestApp());
  EXPECT_EQ(c.Columns("dbgPaciente"), (std::vector<std::string>{"NMATRICULA", "NOME"}));
  EXPECT_EQ(c.Row("dbgPaciente", 1), (std::vector<std::string>{"2", "PACIENTE 2"}));
}

// A grid whose cells are edited in place: a read-only code, a name and a value
// shown with its thousands.
class TfrmGradeEditavel : public TForm {
 public:
  explicit TfrmGradeEditavel(TComponent* owner) : TForm(owner, "frmGradeEditavel") {
    cds.FieldDefs = {FieldDef("CODIGO", ftInteger), FieldDef("NOME", ftString, 20), FieldDef("VALOR", ftFloat)};
    cds.CreateDataSet();
    // The format governs the cell's text, not the value: 1000.5 * 2 is drawn as 2.001,00 but opens
    // in the editor as 2001.
    cds.FieldByName("VALOR").Props.DisplayFormat = "#,##0.00";
    for (int i = 1; i <= 3; ++i) {
      cds.Append();
      cds.FieldByName("CODIGO").SetAsInteger(i);
      cds.FieldByName("NOME").SetAsString("ITEM " + std::to_string(i));
      cds.FieldByName("VALOR").SetAsFloat(1000.5 * i);
      cds.Post();
    }
    cds.First();
    ds.SetDataSet(&cds);
    grid.SetParent(this);
    grid.SetDataSource(&ds);
    grid.AddColumn("CODIGO").ReadOnly = true;
    grid.AddColumn("NOME");
    grid.AddColumn("VALOR");
  }
  TClientDataSet cds{this, "cds"};
  TDataSource ds{this, "ds"};
  TDBGrid grid{this, "dbgItens"};
};

// Each column's options reach the browser with the column, and only those set.
TEST(Grid, ColumnsCarryTheirOptionsToTheBrowser) {
  TestClient c(TestApp());
  c.Run([&] {
    auto& f = SessionInstance<TfrmGradeEditavel>();
    f.Show();
    f.grid.SetOptions(f.grid.Options() | dgEditing);
    f.grid.SetReadOnly(false);
    TColumn& nome = f.grid.Columns(1);
    // Quotes, a backslash and accented letters must survive the trip through JSON unchanged.
    nome.Title.Caption = "Nome \"do\" item\\ação";
    nome.Alignment = taCenter;
    nome.Title.Italic = true;
    nome.Sortable = false;
    TColumn& valor = f.grid.Columns(2);
    valor.Visible = false;
    valor.Title.Alignment = taRightJustify;
    valor.Width = 123;
  });
  const Json cols = c.Get("dbgItens").props["cols"];
  ASSERT_EQ(cols.size(), 3u);
  // Whole objects are compared, so an option sent without being set fails just as a missing one
  // does. The two default widths are copied from the answer because the test does not fix them;
  // VALOR has its own, 123.
  const Json esperadas[] = {
      {{"f", "CODIGO"}, {"t", "CODIGO"}, {"w", cols[0]["w"]}, {"ro", true}},
      {{"f", "NOME"},
       {"t", "Nome \"do\" item\\ação"},
       {"w", cols[1]["w"]},
       {"a", static_cast<int>(taCenter)},
       {"ti", true},
       {"s", false}},
      {{"f", "VALOR"}, {"t", "VALOR"}, {"w", 123}, {"ta", static_cast<int>(taRightJustify)}, {"vis", false}},
  };
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(cols[i], esperadas[i]) << cols[i].dump();
}

TEST(Grid, CellsEditedInPlaceWriteTheirFieldsAndPostOnLeavingTheRow) {
  TestClient c(TestApp());
  TfrmGradeEditavel* f = nullptr;
  c.Run([&] {
    f = &SessionInstance<TfrmGradeEditavel>();
    f->Show();
  });
  Json edita = {{"row", 1}, {"col", 1}, {"text", "NOVO"}};
  // A read-only grid (the default) takes no edit, and the browser is not told it may.
  EXPECT_TRUE(c.TryPost("dbgItens", "edit", edita).refused);
  EXPECT_FALSE(c.Get("dbgItens").props.contains("ed"));
  c.Run([&] {
    f->grid.SetOptions(f->grid.Options() | dgEditing);
    f->grid.SetReadOnly(false);
  });
  EXPECT_TRUE(c.Get("dbgItens").props["ed"].get<bool>());
  EXPECT_FALSE(c.Get("dbgItens").props.contains("ek"));
  EXPECT_TRUE(c.Get("dbgItens").props["cols"][0]["ro"].get<bool>());
  // The editor opens on the edit text where the cell shows another.
  EXPECT_EQ(c.CellRaw("dbgItens", 1, 2)["t"], "2.001,00");
  EXPECT_EQ(c.CellRaw("dbgItens", 1, 2)["e"], "2001");

  c.Post("dbgItens", "edit", edita);
  // The edit moved the cursor from the first record to the row edited and left it in dsEdit:
  // nothing is posted yet.
  EXPECT_EQ(f->cds.RecNo(), 2);
  EXPECT_EQ(f->cds.State(), dsEdit);
  EXPECT_EQ(c.Cell("dbgItens", 1, "NOME"), "NOVO");
  c.Post("dbgItens", "edit", {{"row", 1}, {"col", 2}, {"text", "12,5"}});
  // The decimal comma is read as typed: 12,5 becomes 12.5. The cursor has not left row 1, so both
  // edits belong to one pending record.
  EXPECT_EQ(f->cds.FieldByName("VALOR").AsFloat(), 12.5);
  // Editing another row posts this one first.
  c.Post("dbgItens", "edit", {{"row", 2}, {"col", 1}, {"text", "OUTRO"}});
  EXPECT_EQ(f->cds.RecNo(), 3);
  // Cancel drops just the pending change on row 2. NOVO and 12,50 stay, because moving to row 2
  // had already posted them.
  c.Post("dbgItens", "cancel", Json::object());
  EXPECT_EQ(f->cds.State(), dsBrowse);
  EXPECT_EQ(c.Row("dbgItens", 1), (std::vector<std::string>{"2", "NOVO", "12,50"}));
  EXPECT_EQ(c.Cell("dbgItens", 2, "NOME"), "ITEM 3");

  // Cells that take no edit, and edits that are not one.
  for (Json bad : {Json{{"row", 0}, {"col", 0}, {"text", "9"}}, Json{{"row", 3}, {"col", 1}, {"text", "X"}},
                   Json{{"row", 0}, {"col", 5}, {"text", "X"}}, Json{{"row", 0}, {"col", 1}, {"text", 5}},
                   Json{{"row", 0}, {"col", 1}}})
    EXPECT_TRUE(c.TryPost("dbgItens", "edit", bad).refused) << bad.dump();
  // This same edit was accepted earlier; ReadOnly on the field is enough to close the cell,
  // whatever the grid and column allow.
  c.Run([&] { f->cds.FieldByName("NOME").Props.ReadOnly = true; });
  EXPECT_TRUE(c.TryPost("dbgItens", "edit", edita).refused);
  c.Run([&] { f->grid.SetEditOnKeys(true); });
  EXPECT_TRUE(c.Get("dbgItens").props["ek"].get<bool>());
}

// A record being inserted is drawn in its place with the cursor on it, takes the cells
// typed in it, and stays there (with its message) when its post is refused; leaving it
// posts it. Each case begins the record (or not) on the server and types as a browser.
TEST(Grid, ARecordBeingInsertedIsDrawnInItsPlaceAndTakesEdits) {
  // Only noMeio inserts; acrescenta and listaVazia both append, the latter after emptying the
  // dataset.
  enum Comeco { nada, acrescenta, listaVazia, noMeio };  // Append at the end, Insert before row 1
  struct Caso {
    const char* nome;
    Comeco comeco;
    std::vector<std::pair<const char*, Json>> eventos;
    std::vector<std::string> nomes;  // the NOME column as drawn
    int atual;
    TDataSetState estado;
    // RecordCount, which leaves out a record not yet posted: in the first case four names are
    // drawn but 3 records are counted.
    int gravados;
    std::string mensagem;
  };
  auto edita = [](int row, int col, const char* text) {
    return std::pair<const char*, Json>{"edit", {{"row", row}, {"col", col}, {"text", text}}};
  };
  auto escolhe = [](int row) { return std::pair<const char*, Json>{"select", {{"row", row}}}; };
  const std::pair<const char*, Json> cancela{"cancel", Json::object()};
  const std::vector<std::string> tres{"ITEM 1", "ITEM 2", "ITEM 3"};
  auto e = [&](const char* n) {
    std::vector<std::string> v = tres;
    v.push_back(n);
    return v;
  };
  const Caso casos[] = {
      {"append", acrescenta, {edita(3, 1, "NOVO")}, e("NOVO"), 3, dsInsert, 3, ""},
      {"append, posted by leaving it", acrescenta, {edita(3, 1, "NOVO"), escolhe(0)}, e("NOVO"), 0, dsBrowse, 4, ""},
      {"append to an empty list", listaVazia, {edita(0, 1, "PRIMEIRO")}, {"PRIMEIRO"}, 0, dsInsert, 0, ""},
      {"insert in the middle", noMeio, {edita(1, 1, "MEIO")}, {"ITEM 1", "MEIO", "ITEM 2", "ITEM 3"}, 1, dsInsert, 3, ""},
      // The row below is the record drawn there, also once the new one is posted.
      {"insert, then a cell below",
       noMeio,
       {edita(1, 1, "MEIO"), edita(3, 1, "ÚLTIMO")},
       {"ITEM 1", "MEIO", "ITEM 2", "ÚLTIMO"},
       3,
       dsEdit,
       4,
       ""},
      {"edit", nada, {edita(1, 1, "OUTRO")}, {"ITEM 1", "OUTRO", "ITEM 3"}, 1, dsEdit, 3, ""},
      {"cancel", acrescenta, {edita(3, 1, "NOVO"), cancela}, tres, 0, dsBrowse, 3, ""},
      {"a refused post",
       acrescenta,
       {edita(3, 1, "CARO"), edita(3, 2, "20000"), escolhe(0)},
       e("CARO"),
       3,
       dsInsert,
       3,
       "Valor acima do limite!"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    // A new client for each case, so no pending record, message or handler carries over.
    TestClient c(TestApp());
    TfrmGradeEditavel* f = nullptr;
    c.Run([&] {
      f = &SessionInstance<TfrmGradeEditavel>();
      f->grid.SetOptions(f->grid.Options() | dgEditing);
      f->grid.SetReadOnly(false);
      // Throwing here stops the post. In the last case 20000 exceeds 10000, so choosing row 0
      // fails, the cursor stays on row 3 and the record stays in dsInsert.
      f->cds.BeforePost = [](TDataSet& ds) {
        if (ds.FieldByName("VALOR").AsFloat() > 10000) throw EDatabaseError("Valor acima do limite!");
      };
      f->Show();
      if (k.comeco == listaVazia) f->cds.EmptyDataSet();
      if (k.comeco == noMeio) {
        // Insert puts the new record before the current one: from RecNo 2, which is ITEM 2, it
        // lands on drawn row 1.
        f->cds.SetRecNo(2);
        f->cds.Insert();
      } else if (k.comeco != nada) {
        f->cds.Append();
      }
    });
    for (const auto& [evento, args] : k.eventos) c.Post("dbgItens", evento, args);
    std::vector<std::string> nomes;
    for (int i = 0; i < c.RowCount("dbgItens"); ++i) nomes.push_back(c.Cell("dbgItens", i, "NOME"));
    EXPECT_EQ(nomes, k.nomes);
    EXPECT_EQ(c.CurrentRow("dbgItens"), k.atual);
    EXPECT_EQ(f->cds.State(), k.estado);
    EXPECT_EQ(f->cds.RecordCount(), k.gravados);
    EXPECT_EQ(c.Messages().empty() ? std::string() : c.Messages().back(), k.mensagem);
    if (!k.mensagem.empty()) {
      // The refused value is still in the record and is drawn with its format, so what was typed
      // is not lost.
      EXPECT_EQ(c.Cell("dbgItens", 3, "VALOR"), "20.000,00");
    }
    // No row past those drawn takes an edit.
    EXPECT_TRUE(c.TryPost("dbgItens", "edit", {{"row", c.RowCount("dbgItens")}, {"col", 1}, {"text", "X"}}).refused);
  }
}

}  // namespace
}  // namespace vel::test
