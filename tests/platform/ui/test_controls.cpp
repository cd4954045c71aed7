#include "fixture.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/pagecontrol.h"

namespace vel::test {
namespace {

TEST(DataAware, EditShowsTheCurrentRecordAndWritesThroughTheFieldRules) {
  TestClient c(TestApp());
  c.Run([] {
    TField& f = frmPrincipal().cdsPaciente.FieldByName("NOME");
    f.OnSetText = [](TField& field, const std::string& text) { field.SetAsString("SR. " + text); };
  });
  EXPECT_FALSE(c.ReadOnly("dbeNome"));
  c.Type("dbeNome", "JOSÉ");
  EXPECT_EQ(c.Text("dbeNome"), "SR. JOSÉ");  // what the rule stored, not what was typed
  std::string stored;
  TDataSetState state{};
  c.Run([&] {
    state = frmPrincipal().cdsPaciente.State();
    frmPrincipal().cdsPaciente.Post();
    stored = frmPrincipal().cdsPaciente.FieldByName("NOME").AsString();
  });
  EXPECT_EQ(state, dsEdit);
  EXPECT_EQ(stored, "SR. JOSÉ");
  c.SelectRow("dbgPaciente", 2);
  EXPECT_EQ(c.Text("dbeNome"), "PACIENTE 3");
}

TEST(DataAware, RefusedValueGoesBackToTheField) {
  TestClient c(TestApp());
  c.Run([] {
    TField& f = frmPrincipal().cdsPaciente.FieldByName("NOME");
    f.OnValidate = [](TField& field) {
      if (field.AsString().empty()) throw EDatabaseError("Nome obrigatório!");
    };
  });
  c.Type("dbeNome", "");
  ASSERT_TRUE(c.HasMessage());
  EXPECT_EQ(c.MessageText(), "Nome obrigatório!");
  c.Answer(mrOk);
  EXPECT_EQ(c.Text("dbeNome"), "PACIENTE 1");
}

TEST(DataAware, ReadOnlyWhenTheDataSourceDoesNotEdit) {
  TestClient c(TestApp());
  c.Run([] { frmPrincipal().dsPaciente.AutoEdit = false; });
  c.Run([] { frmPrincipal().dbeNome.Changed(); });
  EXPECT_TRUE(c.ReadOnly("dbeNome"));
  auto r = c.TryPost("dbeNome", "change", {{"v", "X"}});
  EXPECT_TRUE(r.refused);
  c.Run([] { frmPrincipal().cdsPaciente.Edit(); });
  EXPECT_FALSE(c.ReadOnly("dbeNome"));
}

// Controls made at run time on a shown form, as questionnaire screens do.
struct RunTime {
  TForm* form;
  TNumberEdit* num;
  TDateEdit* date;
  TComboBox* combo;
  TPageControl* pages;
  TTabSheet *t1, *t2;
};

TEST(Controls, RunTimeControlsNumbersDatesCombosAndTabs) {
  TestClient c(TestApp());
  RunTime rt{};
  c.Run([&] {
    TForm& f = frmPrincipal();
    rt.num = &f.Create<TNumberEdit>("edValor");
    rt.num->SetParent(&f);
    rt.num->SetBounds(10, 20, 80, 22);
    rt.date = &f.Create<TDateEdit>("edData");
    rt.date->SetParent(&f);
    rt.combo = &f.Create<TComboBox>("cbSexo");
    rt.combo->SetParent(&f);
    rt.combo->SetStyle(csDropDownList);
    rt.combo->SetItems({"Masculino", "Feminino"});
    rt.pages = &f.Create<TPageControl>("pgc");
    rt.pages->SetParent(&f);
    rt.t1 = &f.Create<TTabSheet>("tsLista", "Lista");
    rt.t1->SetPageControl(rt.pages);
    rt.t2 = &f.Create<TTabSheet>("tsCadastro", "Cadastro");
    rt.t2->SetPageControl(rt.pages);
  });
  EXPECT_EQ(c.Get("edValor").props["x"], 10);
  c.Type("edValor", "1.234,5");
  EXPECT_EQ(c.Text("edValor"), "1.234,50");
  EXPECT_DOUBLE_EQ(*rt.num->Value(), 1234.5);
  c.Type("edValor", "abc");
  EXPECT_EQ(c.MessageText(), "'abc' não é um número válido");
  c.Answer(mrOk);
  EXPECT_EQ(c.Text("edValor"), "1.234,50");

  c.Type("edData", "15/03/2024");
  EXPECT_EQ(rt.date->Date(), EncodeDate(2024, 3, 15));
  EXPECT_EQ(c.Text("edData"), "15/03/2024");
  EXPECT_TRUE(c.TryPost("edData", "change", {{"v", "2024-02-30"}}).refused == false);
  EXPECT_EQ(c.MessageText(), "Data inválida");
  c.Answer(mrOk);
  EXPECT_EQ(rt.date->Date(), EncodeDate(2024, 3, 15));

  c.Choose("cbSexo", "Feminino");
  EXPECT_EQ(rt.combo->ItemIndex(), 1);
  c.Post("cbSexo", "change", {{"v", "Outro"}});  // not an item of a list: ignored
  EXPECT_EQ(rt.combo->Text(), "Feminino");

  EXPECT_EQ(rt.pages->ActivePage(), rt.t1);
  c.ChooseTab("pgc", 1);
  EXPECT_EQ(rt.pages->ActivePage(), rt.t2);
  c.Run([&] { rt.t2->SetTabVisible(false); });
  EXPECT_EQ(rt.pages->ActivePage(), rt.t1);
  EXPECT_TRUE(c.TryPost("pgc", "tab", {{"i", 1}}).refused);

  // Freed at run time: gone from the browser, and its id is refused.
  uint32_t id = c.Get("edValor").id;
  c.Run([&] { frmPrincipal().Free(rt.num); });
  EXPECT_EQ(c.Find("edValor"), nullptr);
  auto r = c.PostRaw(R"({"t":"ev","seq":9,"c":)" + std::to_string(id) + R"(,"e":"change","a":{"v":"1"}})");
  EXPECT_EQ(r.message, "Componente inexistente.");
}

TEST(Controls, LayoutPropertiesReachTheBrowser) {
  TestClient c(TestApp());
  const Json& p = c.Get("pnTopo").props;
  EXPECT_EQ(p["al"], static_cast<int>(alTop));
  const Json& g = c.Get("dbgPaciente").props;
  EXPECT_EQ(g["al"], static_cast<int>(alClient));
  EXPECT_TRUE(c.Get("frmPrincipal").props["max"].get<bool>());
  c.Run([] { frmPrincipal().btnAbrir.SetBounds(5, 6, 70, 24); });
  const Json& b = c.Get("btnAbrir").props;
  EXPECT_EQ(b["x"], 5);
  EXPECT_EQ(b["y"], 6);
  EXPECT_EQ(b["w"], 70);
  EXPECT_EQ(b["h"], 24);
}

TEST(Controls, FocusGoesToTheControlAsked) {
  TestClient c(TestApp());
  c.Run([] { frmPrincipal().edNome.SetFocus(); });
  EXPECT_EQ(c.FocusedId(), c.Get("edNome").id);
}

TEST(Controls, KeyPreviewSeesKeysFirst) {
  TestClient c(TestApp());
  std::vector<std::string> seen;
  c.Run([&] {
    TForm& f = frmPrincipal();
    f.SetKeyPreview(true);
    f.OnKeyDown = [&](TComponent&, int& key, TShiftState) {
      seen.push_back("form " + std::to_string(key));
      if (key == vk::Escape) key = 0;
    };
    frmPrincipal().edNome.OnKeyDown = [&](TComponent&, int& key, TShiftState) {
      seen.push_back("edit " + std::to_string(key));
    };
    frmPrincipal().edNome.Changed();
  });
  c.Key("edNome", vk::Return);
  c.Key("edNome", vk::Escape);
  EXPECT_EQ(seen, (std::vector<std::string>{"form 13", "edit 13", "form 27"}));
}

}  // namespace
}  // namespace vel::test
