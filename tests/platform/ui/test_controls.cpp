/*
 * Drives the UI controls through a test client that stands in for the browser: controls are
 * created or changed inside TestClient::Run, events go in through calls such as Type, Click, Post
 * or TryPost, and the properties the client then holds are compared with the server's state.
 * frmPrincipal() is called only inside Run, while pointers to controls made there are kept and
 * read after it. TryPost is used where an event's refusal is itself the result, so a refused
 * event, an ignored one and one that ends in a message to the user are told apart. The tests
 * starting with Controls and DataAware each open their own client, so handlers and data sets
 * changed in one do not carry over; the action lists and the JSON escaping are exercised without a
 * client.
 */
#include <filesystem>

#include "fixture.h"
#include "platform/text/encoding.h"
#include "platform/ui/actions.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "platform/ui/treeview.h"

namespace vel::test {
namespace {

// A control whose properties, as its Render writes them into a JSON object.
template <class C>
class Aberto : public C {
 public:
  using C::C;
  // Renders at the moment of the call into a fresh object. The qualified C::Render is not
  // dispatched virtually, so it is the control class's own output. Comparing it with what the
  // client holds is only meaningful while the control has not changed since it was last sent.
  Json Propriedades() const {
    Json j = Json::object();
    C::Render(Props(j));
    return j;
  }
};

// A control made outside the layer that adds and replaces properties as a JSON object.
class TRotuloExtra : public TLabel {
 public:
  using TLabel::TLabel;

 protected:
  // Does not call TLabel's Render, yet the name under "n" still reaches the browser: what is set
  // here is merged with the properties the label writes itself. "cap" shows a clash, where "outra"
  // must replace the caption "primeira" given at creation, and "extra" shows a key the label does
  // not have.
  void Render(Json& p) const override {
    p["cap"] = "outra";
    p["extra"] = {1, "dois"};
  }
};

// The answer's text is written by the controls straight into the message: the
// browser reads every property as if the control had filled a JSON object,
// escapes and accents included, and what a control adds as a JSON object wins.
TEST(Controls, PropertiesWrittenIntoTheAnswerReadAsAJsonObject) {
  TestClient c(TestApp());
  Aberto<TEdit>* ed = nullptr;
  Aberto<TLabel>* lbl = nullptr;
  Aberto<TButton>* btn = nullptr;
  Aberto<TComboBox>* cb = nullptr;
  Aberto<TCheckBox>* chk = nullptr;
  c.Run([&] {
    TForm& f = frmPrincipal();
    ed = &f.Create<Aberto<TEdit>>("edAberto");
    ed->SetParent(&f);
    // A negative left and a width far beyond the form go through as numbers, so the sign and the
    // digits are covered too.
    ed->SetBounds(-3, 4, 5000, 22);
    // The space after \x01 ends the hex escape. Without it the A of the next word, itself a hex
    // digit, would be taken in and the text would hold \x1A.
    ed->SetText("a\"b\\c\n\t\x01 Ação");
    ed->SetEditMask("999.999.999-99;1;_");
    ed->SetCharCase(ecUpperCase);
    ed->SetMaxLength(14);
    ed->SetHint("dica \"entre aspas\"");
    ed->SetColor(clRed);
    ed->OnChange = [](TComponent&) {};
    ed->OnDblClick = [](TComponent&) {};
    lbl = &f.Create<Aberto<TLabel>>("lblAberto", "Rótulo\r\nduas linhas");
    lbl->SetParent(&f);
    // Invisible, yet still sent: its properties are looked up in the client below.
    lbl->SetVisible(false);
    lbl->SetFontBold(true);
    lbl->SetFontSize(14);
    btn = &f.Create<Aberto<TButton>>("btnAberto", "Não");
    btn->SetParent(&f);
    btn->SetEnabled(false);
    btn->SetTabStop(false);
    cb = &f.Create<Aberto<TComboBox>>("cbAberto");
    cb->SetParent(&f);
    cb->SetItems({"Sim", "Não", "\"x\""});
    chk = &f.Create<Aberto<TCheckBox>>("chkAberto", "Ativo");
    chk->SetParent(&f);
    chk->SetChecked(true);
    f.Create<TRotuloExtra>("lblExtra", "primeira").SetParent(&f);
  });
  // The left side has been written as text, sent and parsed again; the right side is built
  // directly as JSON. A missing escape, a dropped property or a differing default in either path
  // makes them unequal.
  EXPECT_EQ(c.Get("edAberto").props, ed->Propriedades());
  EXPECT_EQ(c.Get("lblAberto").props, lbl->Propriedades());
  EXPECT_EQ(c.Get("btnAberto").props, btn->Propriedades());
  EXPECT_EQ(c.Get("cbAberto").props, cb->Propriedades());
  EXPECT_EQ(c.Get("chkAberto").props, chk->Propriedades());
  EXPECT_EQ(c.Text("edAberto"), "a\"b\\c\n\t\x01 Ação");
  // The browser gets event names, not handler names: OnChange is announced as "input" and
  // OnDblClick as "dblclick". JSON arrays compare in order, so the order of the list counts as
  // well, here not the order in which the handlers were set.
  EXPECT_EQ(c.Get("edAberto").props["ev"], Json({"dblclick", "input"}));
  EXPECT_EQ(c.Text("lblExtra"), "outra");
  EXPECT_EQ(c.Get("lblExtra").props["extra"], Json({1, "dois"}));
  EXPECT_EQ(c.Get("lblExtra").props["n"], "lblExtra");
  // A change sends the control again, the same way.
  c.Type("edAberto", "12345678901");
  EXPECT_EQ(c.Get("edAberto").props, ed->Propriedades());
}

// A panel or label with a click handler tells the browser to send its clicks (the
// tiles of the indicator panel); one without keeps its clicks to itself.
TEST(Controls, ClickHandlersOfPanelsAndLabelsAreAnnounced) {
  TestClient c(TestApp());
  int cliques = 0;
  c.Run([&] {
    TForm& f = frmPrincipal();
    TPanel& p = f.Create<TPanel>("pnQuadro");
    p.SetParent(&f);
    p.OnClick = [&](TComponent&) { ++cliques; };
    TLabel& l = f.Create<TLabel>("lblLigado", "x");
    l.SetParent(&f);
    l.OnClick = [&](TComponent&) { ++cliques; };
    f.Create<TPanel>("pnMudo").SetParent(&f);
  });
  EXPECT_EQ(c.Get("pnQuadro").props["ev"], Json({"click"}));
  EXPECT_EQ(c.Get("lblLigado").props["ev"], Json({"click"}));
  // The key is left out altogether when there is no handler, rather than sent as an empty list.
  EXPECT_FALSE(c.Get("pnMudo").props.contains("ev"));
  c.Click("pnQuadro");
  c.Click("lblLigado");
  // One click from each of the two controls, both counted by handlers that share the counter.
  EXPECT_EQ(cliques, 2);
}

// A menu's nodes are written as text straight into the answer: the browser reads
// the same nodes the tree makes as a JSON object, hidden ones left out, a parent
// whose children are all hidden with an empty list, texts escaped (bytes that are
// not UTF-8 are replaced as in every text, TextIsEscapedAsTheJsonLibraryWritesIt).
TEST(Controls, MenuNodesWrittenIntoTheAnswerReadAsTheTreesJson) {
  TestClient c(TestApp());
  Aberto<TTreeView>* tree = nullptr;
  Aberto<TMenuBar>* vazio = nullptr;
  c.Run([&] {
    TForm& f = frmPrincipal();
    tree = &f.Create<Aberto<TTreeView>>("tvAberto");
    tree->SetParent(&f);
    // The tree covers the cases at once: "Cadastros" keeps two of its three children, "Bloqueado"
    // is visible but its only child is not, "Utilitários" goes three levels deep, and the texts
    // hold quotes, a tab, a backslash and accents.
    TMenuNode& cad = tree->Add(nullptr, "Cadastros \"01\"");
    cad.Expanded = true;
    cad.ImageUrl = "imgs/cad.svg";
    tree->Add(&cad, "Pacientes\tà vista");
    TMenuNode& bloqueado = tree->Add(&cad, "Bloqueado");
    bloqueado.Enabled = false;
    bloqueado.Expanded = true;
    tree->Add(&bloqueado, "Escondido").Visible = false;
    tree->Add(&cad, "Oculto").Visible = false;
    tree->Add(nullptr, "Relatórios \\ À");
    TMenuNode& sub = tree->Add(nullptr, "Utilitários");
    tree->Add(&tree->Add(&sub, "Nível 2"), "Nível 3").ImageUrl = "a\\b.png";
    vazio = &f.Create<Aberto<TMenuBar>>("mnVazio");
    vazio->SetParent(&f);
  });
  Json nodes = c.Get("tvAberto").props["nodes"];
  EXPECT_EQ(nodes, tree->Propriedades()["nodes"]);
  EXPECT_EQ(c.Get("tvAberto").props, tree->Propriedades());
  // Three roots. Under the first, "Oculto" is dropped, leaving "Pacientes" at 0 and "Bloqueado" at
  // 1.
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(nodes[0]["c"].size(), 2u);
  // An empty list and not a missing key, although "Escondido" was the only child and is hidden.
  EXPECT_EQ(nodes[0]["c"][1]["c"], Json::array());
  EXPECT_EQ(nodes[0]["c"][1]["en"], false);
  EXPECT_EQ(nodes[1]["t"], "Relatórios \\ À");
  // A menu without a single node still sends an empty list.
  EXPECT_EQ(c.Get("mnVazio").props["nodes"], Json::array());
  EXPECT_EQ(c.Get("mnVazio").props, vazio->Propriedades());
  // A change sends the tree again, the same way.
  c.Run([&] {
    // Visible is a plain member of the node, so setting it tells the control nothing; Changed
    // marks the tree to be sent again. Items()[2] is the root "Utilitários", and hiding it takes
    // its whole branch along, leaving two roots.
    tree->Items()[2]->Visible = false;
    tree->Changed();
  });
  EXPECT_EQ(c.Get("tvAberto").props, tree->Propriedades());
  EXPECT_EQ(c.Get("tvAberto").props["nodes"].size(), 2u);
}

// Text goes into the answer escaped as the JSON library writes it, bytes that
// are not UTF-8 replaced.
TEST(Controls, TextIsEscapedAsTheJsonLibraryWritesIt) {
  // The invalid texts each break UTF-8 in another way: a byte that never occurs, a lead byte at
  // the end, a lead byte followed by an ASCII one, an overlong form, half a surrogate pair, a code
  // point just past U+10FFFF, and a four-byte character missing its last byte. The text with a
  // zero byte needs its length given, or it would end at that byte; its 13 bytes are the 12
  // written plus the literal's own terminator, so it also ends in a zero.
  const std::string cases[] = {"",
                               "simples",
                               "aspas \" e \\ barra / e \b\f\n\r\t",
                               std::string("nulo \0 e \x01\x1f\x7f", 13),
                               "Ação é ü € 😀",
                               "\xff",
                               "a\xc3",
                               "\xc3\x28 meio",
                               "\xe0\x80\xaf longo demais",
                               "\xed\xa0\x80 metade de par",
                               "\xf4\x90\x80\x80 além",
                               "fim truncado \xf0\x9f\x98"};
  for (const std::string& t : cases) {
    // Starts non-empty to show that AppendJsonString adds to the text and keeps what is already
    // there.
    std::string out = "x";
    AppendJsonString(out, t);
    EXPECT_EQ(out, "x" + Json(t).dump(-1, ' ', false, Json::error_handler_t::replace)) << t;
  }
}

// Typing in the edit passes the text to the field's OnSetText, which decides what is stored, and
// the edit then shows the field again. The handler stores through SetAsString, so the prefix is
// added once.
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
    // Read before Post, which ends the edit. dsEdit shows that typing alone put the data set into
    // editing, with no call to Edit here.
    state = frmPrincipal().cdsPaciente.State();
    frmPrincipal().cdsPaciente.Post();
    stored = frmPrincipal().cdsPaciente.FieldByName("NOME").AsString();
  });
  EXPECT_EQ(state, dsEdit);
  EXPECT_EQ(stored, "SR. JOSÉ");
  // Rows count from 0, so row 2 is the third record; the edit follows the grid because both show
  // the same data set.
  c.SelectRow("dbgPaciente", 2);
  EXPECT_EQ(c.Text("dbeNome"), "PACIENTE 3");
}

// The rule rejects by throwing EDatabaseError from OnValidate. The exception becomes a message to
// the user, and the edit shows the record's value again instead of the empty text typed.
TEST(DataAware, RefusedValueGoesBackToTheField) {
  TestClient c(TestApp());
  c.Run([] {
    TField& f = frmPrincipal().cdsPaciente.FieldByName("NOME");
    f.OnValidate = [](TField& field) {
      // The field already gives the new value while OnValidate runs, so the rule tests what is
      // about to be stored.
      if (field.AsString().empty()) throw EDatabaseError("Nome obrigatório!");
    };
  });
  c.Type("dbeNome", "");
  ASSERT_TRUE(c.HasMessage());
  EXPECT_EQ(c.MessageText(), "Nome obrigatório!");
  c.Answer(mrOk);
  EXPECT_EQ(c.Text("dbeNome"), "PACIENTE 1");
}

// With AutoEdit off, typing may not start an edit, so the control is read-only until the program
// itself calls Edit.
TEST(DataAware, ReadOnlyWhenTheDataSourceDoesNotEdit) {
  TestClient c(TestApp());
  c.Run([] { frmPrincipal().dsPaciente.AutoEdit = false; });
  // The edit has already been sent as editable; Changed makes it go out again with the new state.
  c.Run([] { frmPrincipal().dbeNome.Changed(); });
  EXPECT_TRUE(c.ReadOnly("dbeNome"));
  // The server checks for itself: a change sent in spite of the read-only state is refused.
  auto r = c.TryPost("dbeNome", "change", {{"v", "X"}});
  EXPECT_TRUE(r.refused);
  // No Changed is needed this time: the edit follows the data set's change of state by itself.
  c.Run([] { frmPrincipal().cdsPaciente.Edit(); });
  EXPECT_FALSE(c.ReadOnly("dbeNome"));
}

// Controls made at run time on a shown form, as questionnaire screens do.
struct RunTime {
  // Plain pointers filled inside Run and used after it; the form holds the controls. Once a
  // control is freed, its pointer here must not be followed.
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
  // The dot groups thousands and the comma marks decimals: "1.234,5" is stored as 1234.5 and shown
  // with two decimals as "1.234,50". The next entry, "abc", leaves both as they were.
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
  // The browser sends dates as year-month-day. February 2024 has 29 days, so the 30th does not
  // exist; that counts as a user's mistake, with the event accepted and a message shown, not as a
  // refused event. The earlier date stays.
  EXPECT_TRUE(c.TryPost("edData", "change", {{"v", "2024-02-30"}}).refused == false);
  EXPECT_EQ(c.MessageText(), "Data inválida");
  c.Answer(mrOk);
  EXPECT_EQ(rt.date->Date(), EncodeDate(2024, 3, 15));

  c.Choose("cbSexo", "Feminino");
  EXPECT_EQ(rt.combo->ItemIndex(), 1);
  c.Post("cbSexo", "change", {{"v", "Outro"}});  // not an item of a list: ignored
  EXPECT_EQ(rt.combo->Text(), "Feminino");

  // The first sheet becomes the active page without being chosen.
  EXPECT_EQ(rt.pages->ActivePage(), rt.t1);
  c.ChooseTab("pgc", 1);
  EXPECT_EQ(rt.pages->ActivePage(), rt.t2);
  // Hiding the sheet that is active hands the activity to the one still visible. Its index can no
  // longer be chosen, so the same event that worked before is now refused.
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
  // Alignment travels as the number of the enum value, so the enum's order is part of what the
  // browser relies on.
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

// Several small controls share one form here. The menu button and the speed button sit on pnTopo,
// next to what the panel already holds, and the tab order part below depends on that; the progress
// bar is on the form itself.
TEST(Controls, TabOrderTabStopMenuButtonsProgressBarsAndPagingGrids) {
  TestClient c(TestApp());
  TMenuButton* menu = nullptr;
  TSpeedButton* rapido = nullptr;
  TProgressBar* barra = nullptr;
  std::vector<std::string> escolhas;
  c.Run([&] {
    TfrmPrincipal& f = frmPrincipal();
    menu = &f.Create<TMenuButton>("btnImprimir", "Imprimir");
    menu->SetParent(&f.pnTopo);
    menu->AddItem("Ficha", [&](TComponent&) { escolhas.push_back("Ficha"); });
    // AddItem returns the new command, so it can be disabled in place; it is still sent, with "en"
    // false.
    menu->AddItem("Receita", [&](TComponent&) { escolhas.push_back("Receita"); }).Enabled = false;
    menu->OnClick = [&](TComponent&) { escolhas.push_back("clique"); };
    rapido = &f.Create<TSpeedButton>("sbAjuda");
    rapido->SetParent(&f.pnTopo);
    barra = &f.Create<TProgressBar>("pbEnvio");
    barra->SetParent(&f);
    barra->SetPosition(40);
    barra->SetBarBackground({"red", "linear-gradient(top, red, blue)"});
  });
  // Menu buttons: the list's commands and the button's own click.
  const Json& mp = c.Get("btnImprimir").props;
  ASSERT_EQ(mp["items"].size(), 2u);
  EXPECT_EQ(mp["items"][0]["t"], "Ficha");
  EXPECT_EQ(mp["items"][1]["en"], false);
  c.Post("btnImprimir", "item", {{"i", 0}});
  c.Click("btnImprimir");
  EXPECT_TRUE(c.TryPost("btnImprimir", "item", {{"i", 1}}).refused);  // a disabled command
  EXPECT_TRUE(c.TryPost("btnImprimir", "item", {{"i", 7}}).refused);
  // The disabled command and the index past the end left no trace: only the first item and the
  // button's own click ran.
  EXPECT_EQ(escolhas, (std::vector<std::string>{"Ficha", "clique"}));
  // Speed buttons: flat and without a tab stop.
  EXPECT_EQ(c.Get("sbAjuda").props["flat"], true);
  EXPECT_EQ(c.Get("sbAjuda").props["ts"], false);
  // The tab stop is sent only when it differs from the default, so an ordinary button has no such
  // key.
  EXPECT_FALSE(c.Get("btnAbrir").props.contains("ts"));
  // A pressed one stays drawn pressed until set up again.
  EXPECT_FALSE(c.Down("sbAjuda"));
  c.Run([&] { rapido->SetDown(true); });
  EXPECT_TRUE(c.Down("sbAjuda"));
  c.Click("sbAjuda");
  EXPECT_TRUE(c.Down("sbAjuda"));
  c.Run([&] { rapido->SetDown(false); });
  EXPECT_FALSE(c.Down("sbAjuda"));
  // Progress bars.
  const Json& bp = c.Get("pbEnvio").props;
  EXPECT_EQ(bp["pos"], 40);
  EXPECT_EQ(bp["bbg"], Json::array({"red", "linear-gradient(top, red, blue)"}));

  // Tab order: the order of placing unless set; setting one moves the others.
  std::vector<int> ordens;
  c.Run([&] {
    TPanel& p = frmPrincipal().pnTopo;
    // Collected before SetTabOrder, to hold the order of placing: 0, 1, 2 and so on.
    for (TControl* k : p.Controls()) ordens.push_back(k->TabOrder());
    rapido->SetTabOrder(0);
  });
  for (size_t i = 0; i < ordens.size(); ++i) EXPECT_EQ(ordens[i], static_cast<int>(i));
  EXPECT_EQ(c.Get("sbAjuda").props["to"], 0);
  c.Run([&] {
    EXPECT_EQ(rapido->TabOrder(), 0);
    // The menu button was placed just before the speed button. With four controls they stand at 2
    // and 3; moving the speed button to 0 pushes the others up by one, so the menu button ends at
    // 3, the size less one.
    EXPECT_EQ(menu->TabOrder(), static_cast<int>(ordens.size()) - 1);
    EXPECT_EQ(frmPrincipal().Create<TButton>("btnSolto").TabOrder(), -1);  // no parent
  });

  // A paging grid: the browser's refresh button reads the rows again.
  c.Run([] { frmPrincipal().dbgPaciente.SetPaging(true); });
  // Copied as a number, as the refresh changes the property; the value must then be greater than
  // this one.
  const int v = c.Get("dbgPaciente").props["v"].get<int>();
  EXPECT_EQ(c.Get("dbgPaciente").props["pg"], true);
  c.Post("dbgPaciente", "refresh", Json::object());
  EXPECT_GT(c.Get("dbgPaciente").props["v"].get<int>(), v);
  c.Run([] { frmPrincipal().dbgPaciente.SetPagingBarVisible(false); });
  EXPECT_EQ(c.Get("dbgPaciente").props["pbar"], false);
  c.Run([] { frmPrincipal().dbgPaciente.SetPaging(false); });
  // The refresh event belongs to paging only; with paging off again the grid refuses it.
  EXPECT_TRUE(c.TryPost("dbgPaciente", "refresh", Json::object()).refused);
}

// Whatever the length of the browser's name, the file is stored under a name the
// server makes within a file system's 255 bytes (the browser's cut at a character,
// keeping a plain extension), and the handler gets the browser's name whole.
TEST(Controls, AnUploadIsStoredUnderTheServersNameAndKeepsTheUsersForDisplay) {
  std::string cedilhas;
  for (int i = 0; i < 150; ++i) cedilhas += "\xc3\xa7";  // 300 bytes, 150 characters
  // The cases: a short name kept whole; 244 bytes, which fit alone but leave only 11 for what the
  // server puts in front; a long name without extension; two-byte characters, where a cut by bytes
  // could split one; and an "extension" of 300 letters, too long to be kept as one.
  struct Caso {
    std::string nome;
    std::string fim;  // of the stored name
  } casos[] = {{"exame.pdf", "_exame.pdf"},
               {std::string(240, 'a') + ".pdf", "aaaa.pdf"},
               {std::string(400, 'b'), "bbbb"},
               {cedilhas + ".jpeg", "\xc3\xa7.jpeg"},
               {"laudo." + std::string(300, 'x'), "xxxx"}};
  TestClient c(TestApp());
  for (const Caso& k : casos) {
    UploadAnswer a = c.Upload("upAnexo", k.nome, "conteudo");
    ASSERT_EQ(a.status, 200) << k.nome.size() << " " << a.text;
    // The handler writes the name it was given, so this shows the browser's name arriving uncut,
    // even at 400 bytes.
    EXPECT_EQ(c.Text("lblResultado"), k.nome + ": conteudo");
    std::string guardado = Log(c).back();
    // rfind with position 0 matches only at the very start. The 9 characters erased next are
    // "guardado" and its space, leaving the stored name with its "up_" prefix.
    ASSERT_EQ(guardado.rfind("guardado up_", 0), 0u) << guardado;
    guardado.erase(0, 9);
    EXPECT_LE(guardado.size(), 255u) << guardado;
    EXPECT_TRUE(guardado.ends_with(k.fim)) << guardado;
    EXPECT_TRUE(IsValidUtf8(guardado)) << guardado;
  }
}

// Focus asked for on the server is carried to the browser with the answer, where the client
// reports it by the control's id.
TEST(Controls, FocusGoesToTheControlAsked) {
  TestClient c(TestApp());
  c.Run([] { frmPrincipal().edNome.SetFocus(); });
  EXPECT_EQ(c.FocusedId(), c.Get("edNome").id);
}

// With key preview on, the form's handler runs before that of the focused control. The key is
// passed by reference, and setting it to 0 consumes it: Return (13) reaches both, Escape (27) only
// the form.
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
    // The edit was sent before it had a key handler, so it is marked to go out again.
    frmPrincipal().edNome.Changed();
  });
  c.Key("edNome", vk::Return);
  c.Key("edNome", vk::Escape);
  EXPECT_EQ(seen, (std::vector<std::string>{"form 13", "edit 13", "form 27"}));
}

// A table describes actions once for several lists. Each list keeps its own visibility, enabling
// and tags over it, and makes an action object when one is asked for; actions added by hand follow
// those of the table.
TEST(Actions, ListsSharingATableKeepTheirOwnStateAndMakeOnlyWhatIsAskedFor) {
  // In a row, the third value is the starting tag and the fourth marks a mere permission key,
  // which has nothing to execute. The table is static, so it outlives both lists.
  static const TActionTable tabela({{"Cad_A", "Cadastro A"}, {"Cad_B", "Cadastro B", 1}, {"Chave", "", 0, true}});
  TActionList a(nullptr, "a"), b(nullptr, "b");
  a.UseTable(tabela);
  b.UseTable(tabela);
  std::vector<std::string> ran;
  a.OnExecute = [&](TComponent& s) { ran.push_back("a " + s.Name()); };
  b.OnExecute = [&](TComponent& s) { ran.push_back("b " + s.Name()); };
  a.Add("Propria", "Própria").OnExecute = [&](TComponent&) { ran.push_back("a propria"); };
  // Three from the table plus the one added by hand, which takes index 3.
  EXPECT_EQ(a.Count(), 4);
  EXPECT_EQ(b.Count(), 3);
  EXPECT_EQ(a.ComponentCount(), 1);  // the table's actions are not made until asked for

  // Cad_A has not been asked for in this list yet; the action that Find returns next must still
  // come out hidden. Names are found whatever their case, and asking again gives the same object.
  a.SetVisibleAt(a.IndexOf("cad_a"), false);
  EXPECT_FALSE(a.Find("CAD_A")->Visible());
  EXPECT_TRUE(b.Find("Cad_A")->Visible());
  EXPECT_EQ(a.Find("Cad_A"), a.Find("cad_a"));
  EXPECT_EQ(b.Find("Cad_B")->Caption(), "Cadastro B");
  EXPECT_EQ(b.TagAt(1), 1);
  // Changed on the action and read back through the list by index. The other list still has the
  // table's 1.
  b.Find("Cad_B")->Tag = 2;
  EXPECT_EQ(b.TagAt(1), 2);
  EXPECT_EQ(a.TagAt(1), 1);

  EXPECT_FALSE(a.Find("Cad_A")->Execute());  // hidden
  EXPECT_TRUE(b.Find("Cad_A")->Execute());   // the list's handler, the action as sender
  EXPECT_FALSE(b.Find("Chave")->Execute());  // a permission key runs nothing
  b.Find("Cad_B")->SetEnabled(false);
  EXPECT_FALSE(b.Find("Cad_B")->Execute());
  // An action with its own OnExecute runs that instead of the list's handler, which would have
  // added "a Propria".
  EXPECT_TRUE(a.Find("Propria")->Execute());
  EXPECT_EQ(ran, (std::vector<std::string>{"b Cad_A", "a propria"}));

  std::vector<std::string> nomes;
  for (TAction* x : a.Actions()) nomes.push_back(x->Name());
  EXPECT_EQ(nomes, (std::vector<std::string>{"Cad_A", "Cad_B", "Chave", "Propria"}));
  EXPECT_EQ(a.NameAt(3), "Propria");
  EXPECT_EQ(a.Find("Nada"), nullptr);
  EXPECT_EQ(a.IndexOf("Nada"), -1);
  // The -1 that IndexOf gives for an unknown name can be passed on: it counts as not visible.
  EXPECT_FALSE(a.VisibleAt(-1));
}

// Puts controls of different kinds on one form and gathers their events in one list, so the final
// comparison checks both what ran and in which order.
TEST(Controls, TreeMenuReceiverTimerLookupAndCollapsiblePanel) {
  TestClient c(TestApp());
  std::vector<std::string> seen;
  TClientDataSet* sexos = nullptr;
  c.Run([&] {
    TForm& f = frmPrincipal();
    auto& tree = f.Create<TTreeView>("tvMenu");
    tree.SetParent(&f);
    TMenuNode& cad = tree.Add(nullptr, "Cadastros");
    tree.Add(&cad, "Pacientes").Name = "Cad_Paciente";
    tree.Add(&cad, "Bloqueado").Enabled = false;
    tree.OnNodeClick = [&](TMenuTree&, TMenuNode& n) { seen.push_back("menu " + n.Name); };

    auto& rx = f.Create<TEventReceiver>("uniWebSocketMsg");
    rx.SetParent(&f);
    rx.OnAjaxEvent = [&](TComponent&, const std::string& ev, const std::map<std::string, std::string>& p) {
      seen.push_back(ev + " " + p.at("msg"));
    };
    auto& tm = f.Create<TTimer>("tmAtualiza");
    tm.SetParent(&f);
    tm.OnTimer = [&](TComponent&) { seen.push_back("timer"); };

    sexos = &f.Create<TClientDataSet>("cdsSexo");
    sexos->FieldDefs = {FieldDef("COD", ftString, 1), FieldDef("DESCR", ftString, 20)};
    sexos->CreateDataSet();
    for (auto [k, d] : {std::pair{"M", "Masculino"}, {"F", "Feminino"}}) {
      sexos->Append();
      sexos->FieldByName("COD").SetAsString(k);
      sexos->FieldByName("DESCR").SetAsString(d);
      sexos->Post();
    }
    auto& dsSexo = f.Create<TDataSource>("dsSexo");
    dsSexo.SetDataSet(sexos);
    TClientDataSet& cds = frmPrincipal().cdsPaciente;
    // The field is added while the data set is closed, and CreateDataSet then opens it with the
    // new definition. The record appended next is the current one and is what the lookup shows.
    cds.Close();
    cds.FieldDefs.push_back(FieldDef("SEXO", ftString, 1));
    cds.CreateDataSet();
    cds.Append();
    cds.FieldByName("SEXO").SetAsString("F");
    cds.Post();
    auto& lk = f.Create<TDBLookupComboBox>("dblSexo");
    lk.SetParent(&f);
    lk.SetDataSource(&frmPrincipal().dsPaciente);
    lk.SetDataField("SEXO");
    lk.SetListSource(&dsSexo);
    // The lookup stores KeyField and shows ListField: "F" in the patient's SEXO appears as
    // "Feminino", and choosing "Masculino" stores "M".
    lk.KeyField = "COD";
    lk.ListField = "DESCR";

    auto& pn = f.Create<TPanel>("pnFiltros");
    pn.SetParent(&f);
    pn.SetCollapsible(true);
    pn.OnCollapse = [&](TPanel&) { seen.push_back("recolheu"); };
  });
  c.ClickNode("tvMenu", "Pacientes");
  // Here the client itself will not click a disabled node, hence an exception and not a refused
  // event.
  EXPECT_THROW(c.ClickNode("tvMenu", "Bloqueado"), TestClientError);
  // The entries of "params" reach the handler as its map of texts, under the same names.
  c.Post("uniWebSocketMsg", "ajax", {{"name", "websocket_onmessage"}, {"params", {{"msg", "CHAMAR 12"}}}});
  c.Post("tmAtualiza", "timer", Json::object());
  EXPECT_EQ(c.Text("dblSexo"), "Feminino");
  EXPECT_EQ(c.Items("dblSexo"), (std::vector<std::string>{"Masculino", "Feminino"}));
  c.Choose("dblSexo", "Masculino");
  std::string stored;
  c.Run([&] { stored = frmPrincipal().cdsPaciente.FieldByName("SEXO").AsString(); });
  EXPECT_EQ(stored, "M");
  c.Post("pnFiltros", "collapse", {{"v", true}});
  // Timers and receivers still work under a modal form; the menu does not.
  c.Click("btnAbrir");
  c.Post("tmAtualiza", "timer", Json::object());
  EXPECT_TRUE(c.TryPost("tvMenu", "node", {{"n", 2}}).refused);
  // "timer" appears twice, before and after the modal form opened, while the node sent under that
  // form added nothing.
  EXPECT_EQ(seen,
            (std::vector<std::string>{"menu Cad_Paciente", "websocket_onmessage CHAMAR 12", "timer", "recolheu", "timer"}));
}

// A lookup over a long list searched on the server as the user types: nothing before
// the least length, matches anywhere without case or accents, at most the first 50, and
// a choice taken from the last answer only.
TEST(Controls, ALookupSearchedOnTheServerOffersTheMatchesOfTheLastSearch) {
  TestClient c(TestApp());
  TClientDataSet* cidades = nullptr;
  c.Run([&] {
    TForm& f = frmPrincipal();
    cidades = &f.Create<TClientDataSet>("cdsCidades");
    cidades->FieldDefs = {FieldDef("COD", ftInteger), FieldDef("NOME", ftString, 40)};
    cidades->CreateDataSet();
    std::vector<std::string> nomes = {"SÃO PAULO", "SÃO JOSÉ", "JOÃO PESSOA"};
    for (int i = 1; i <= 60; ++i) nomes.push_back("CIDADE " + std::to_string(i));
    for (size_t i = 0; i < nomes.size(); ++i) {
      cidades->Append();
      // Codes follow the order of the list, from 1: the three names take 1 to 3, so "CIDADE 7" has
      // code 10.
      cidades->FieldByName("COD").SetAsInteger(static_cast<int>(i) + 1);
      cidades->FieldByName("NOME").SetAsString(nomes[i]);
      cidades->Post();
    }
    auto& dsCidades = f.Create<TDataSource>("dsCidades");
    dsCidades.SetDataSet(cidades);
    TClientDataSet& cds = frmPrincipal().cdsPaciente;
    cds.Close();
    cds.FieldDefs.push_back(FieldDef("CIDADE", ftInteger));
    cds.CreateDataSet();
    cds.Append();
    cds.FieldByName("CIDADE").SetAsInteger(3);
    cds.Post();
    auto& lk = f.Create<TDBLookupComboBox>("dblCidade");
    lk.SetParent(&f);
    lk.SetDataSource(&frmPrincipal().dsPaciente);
    lk.SetDataField("CIDADE");
    lk.SetListSource(&dsCidades);
    lk.KeyField = "COD";
    lk.ListField = "NOME";
    // Makes the lookup search on the server, from three characters on.
    lk.MinQueryLength = 3;
  });
  auto cidade = [&] {
    int v = 0;
    c.Run([&] { v = frmPrincipal().cdsPaciente.FieldByName("CIDADE").AsInteger(); });
    return v;
  };
  // The list stays on the server; the field's description is shown.
  EXPECT_TRUE(c.Items("dblCidade").empty());
  // Code 3 is the third name. It is shown although no item was sent, so the server looks up the
  // description itself.
  EXPECT_EQ(c.Text("dblCidade"), "JOÃO PESSOA");
  // "sa" is too short; blanks around the text do not count; "ao p" is found inside both "SÃO
  // PAULO" and "JOÃO PESSOA", across the space and without the tilde; "nada" is long enough but
  // matches nothing.
  const struct {
    const char* typed;
    std::vector<std::string> offered;
  } buscas[] = {
      {"sa", {}},   {"  são ", {"SÃO PAULO", "SÃO JOSÉ"}}, {"ao p", {"SÃO PAULO", "JOÃO PESSOA"}}, {"jose", {"SÃO JOSÉ"}},
      {"nada", {}},
  };
  for (const auto& b : buscas) {
    c.Query("dblCidade", b.typed);
    EXPECT_EQ(c.Items("dblCidade"), b.offered) << b.typed;
  }
  c.Query("dblCidade", "cidade");
  // All 60 numbered cities match, and the list stops at 50 in the order of the data set.
  ASSERT_EQ(c.Items("dblCidade").size(), 50u);
  EXPECT_EQ(c.Items("dblCidade").back(), "CIDADE 50");
  c.Choose("dblCidade", "CIDADE 7");
  EXPECT_EQ(cidade(), 10);
  EXPECT_EQ(c.Text("dblCidade"), "CIDADE 7");
  // A match of an earlier search than the last one answered changes nothing.
  const int64_t n = c.Get("dblCidade").props["qn"].get<int64_t>();
  c.Query("dblCidade", "são");
  c.Post("dblCidade", "change", {{"i", 2}, {"n", n}});
  EXPECT_EQ(cidade(), 10);
  // Index -1 clears the field and needs no search number.
  c.Post("dblCidade", "change", {{"i", -1}});
  EXPECT_EQ(c.Text("dblCidade"), "");
  // Refused one by one: a search without its number, a text that is not a string, a number without
  // text, and a text of 500 characters.
  for (Json bad :
       {Json{{"q", "são"}}, Json{{"q", 5}, {"n", 9}}, Json{{"n", 9}}, Json{{"q", std::string(500, 'a')}, {"n", 9}}})
    EXPECT_TRUE(c.TryPost("dblCidade", "query", bad).refused) << bad.dump();
  // The number is current this time, but "são" gave two matches, at 0 and 1. An index outside the
  // current answer is refused, whereas an outdated search number was merely ignored.
  const int64_t ultima = c.Get("dblCidade").props["qn"].get<int64_t>();
  EXPECT_TRUE(c.TryPost("dblCidade", "change", {{"i", 2}, {"n", ultima}}).refused);
  // A lookup that sends its whole list takes no search.
  c.Run([] { frmPrincipal().Find<TDBLookupComboBox>("dblCidade")->MinQueryLength = 0; });
  EXPECT_TRUE(c.TryPost("dblCidade", "query", {{"q", "são"}, {"n", 99}}).refused);
}

}  // namespace
}  // namespace vel::test
