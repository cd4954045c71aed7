// The browser-side helpers: the standard set-up of a form, the progress counter,
// toasts, field error markers, the run-time dialog and the module's own controls.
#include <gtest/gtest.h>

#include "frame/f_form_dialog.h"
#include "frame/f_main.h"
#include "frame/u_dm_img.h"
#include "frame/u_dm_lista.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_marundel_controles.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

// A screen of the tests, opened over the main form.
class TfrmTeste : public TForm {
 public:
  // Each control stands for one rule the tests check, and its size, Tag or binding is set here so
  // that a test only has to call the routine and look at the result. The dataset is described but
  // not created, so a test that needs a row must call CreateDataSet first.
  explicit TfrmTeste(TComponent* owner) : TForm(owner, "frmTeste") {
    SetCaption("Teste");
    // Passing the form as owner in the member initialisers does not place a control on the screen,
    // so the parent is set here. The two tab sheets are not in the list because they are attached
    // to pg instead.
    for (TControl* c : std::initializer_list<TControl*>{&btnPequeno, &btnQuase, &btnTag55, &btnTag56, &btnLupa, &edNome,
                                                        &dtFiltro, &cboSexo, &pg})
      c->SetParent(this);
    // The two sizes sit on either side of a limit: 24 by 24 is expected to be styled "btn-silver",
    // while 25 wide, one pixel more, is expected to get no class.
    btnPequeno.SetBounds(0, 0, 24, 24);
    btnQuase.SetBounds(0, 0, 25, 24);
    // These two get no small size, so any class they receive comes from the Tag: 55 leads to
    // "btn-silver" and 56 to "btn-red".
    btnTag55.Tag = 55;
    btnTag56.Tag = 56;
    t0.SetPageControl(&pg);
    t1.SetPageControl(&pg);
    TFieldDef d;
    d.Name = "FLG";
    d.DataType = ftString;
    d.Size = 1;
    cds.FieldDefs = {d};
    ds.SetDataSet(&cds);
    cboSexo.SetDataSource(&ds);
    cboSexo.SetDataField("FLG");
  }
  TButton btnPequeno{this, "btnPequeno"}, btnQuase{this, "btnQuase"}, btnTag55{this, "btnTag55", "Salvar"},
      btnTag56{this, "btnTag56", "Excluir"}, btnLupa{this, "btnLupa"};
  TEdit edNome{this, "edNome"};
  TDateEdit dtFiltro{this, "dtFiltro"};
  TPageControl pg{this, "pg"};
  TTabSheet t0{this, "t0"}, t1{this, "t1"};
  // Members are destroyed in reverse order, so cboSexo goes before ds, and ds before the cds it
  // points to. Keep this order when adding data-aware controls.
  TClientDataSet cds{this, "cds"};
  TDataSource ds{this, "ds"};
  TUniMarundelDBComboBox cboSexo{this, "cboSexo"};
};
// It is called only inside c->Run, where a session is current. Later calls in the same session
// reach the same screen, so a row made in one Run can be read in the next.
TfrmTeste& frmTeste() { return SessionInstance<TfrmTeste>(); }

// User 2 has two linked units, so the session stops at the unit choice. The click on "btnok" takes
// the highlighted unit and leaves the main form on top. The module must outlive the returned
// client, because ending a session still writes to its log database; the tests therefore declare m
// before c.
std::unique_ptr<TestClient> SessaoFuncoesJs(test::Modulo& m) {
  auto c = m.Abre(2);
  c->Click("btnok");
  return c;
}

}  // namespace

TEST(FuncoesJS, ConfiguraFormularioStylesButtonsAndPreparesTheScreen) {
  test::Modulo m;
  auto c = SessaoFuncoesJs(m);
  c->Run([] {
    TfrmTeste& f = frmTeste();
    // The glyph is what marks this as a search button; the waiting text expected below follows
    // from it, as the button has neither a Tag nor a size.
    f.btnLupa.SetGlyph("imgs/icons16/13.svg");
    // A date other than zero is needed here, otherwise the zero expected after the call would
    // prove nothing.
    f.dtFiltro.SetDate(45000);
    ConfiguraFormulario(f, "", true);
    EXPECT_TRUE(f.EnterAsTab());
    EXPECT_EQ(f.btnPequeno.CssClass(), "btn-silver");
    EXPECT_EQ(f.btnQuase.CssClass(), "");
    EXPECT_EQ(f.btnTag55.CssClass(), "btn-silver");
    EXPECT_EQ(f.btnTag56.CssClass(), "btn-red");
    EXPECT_EQ(f.btnLupa.ScreenMask(), "Aguarde pesquisando...");
    EXPECT_EQ(f.dtFiltro.Date(), 0);
    EXPECT_EQ(f.pg.ActivePageIndex(), 1);
  });
}

TEST(FuncoesJS, ProgressCountsAgainstTheKeptTotal) {
  test::Modulo m;
  auto c = SessaoFuncoesJs(m);
  c->Run([] {
    struct Passo {
      bool mostra;
      int atual, total;
      const char* esperado;
    };
    // The order of the rows matters, since the total lives on between calls. Row one stores 50,
    // row two passes a total of 0 and still shows 50, and row three replaces it with 60. With both
    // numbers at 0 the counter is left out, and a hidden progress gives an empty text.
    const Passo passos[] = {
        {true, 0, 50, "Exportando  ( 0 de 50 )"},
        {true, 7, 0, "Exportando  ( 7 de 50 )"},
        {true, 8, 60, "Exportando  ( 8 de 60 )"},
        {true, 0, 0, "Exportando"},
        {false, 0, 0, ""},
    };
    for (const Passo& p : passos) EXPECT_EQ(TextoProgresso(p.mostra, "Exportando", p.atual, p.total), p.esperado);
    MostraProgresso(nullptr, true, "x", 0, 0);  // no form: the kept total goes
    // With no kept total and none passed, the current count serves as the total too, so 3 and 0
    // give "3 de 3" and not the 60 of the earlier rows.
    EXPECT_EQ(TextoProgresso(true, "Exportando", 3, 0), "Exportando  ( 3 de 3 )");
    MostraProgresso(&MainForm(), true, "Lendo", 2, 9);
  });
  ASSERT_TRUE(c->Mask().has_value());
  EXPECT_EQ(*c->Mask(), "Lendo  ( 2 de 9 )");
}

TEST(FuncoesJS, ToastsOfTheFourKindsKeepTheirTextAsText) {
  test::Modulo m;
  auto c = SessaoFuncoesJs(m);
  c->Run([] {
    // Kinds 0 to 3 give success, error, info and log in that order. Six calls are made in this
    // block but five toasts are expected, so the out-of-range 9 and the direct humane::info call
    // leave only one between them.
    for (int tipo : {0, 1, 2, 3, 9}) MensagemHumane("Paciente \"<b>Ana</b>\" salvo", tipo, 2000);
    humane::info("só informação");
  });
  ASSERT_EQ(c->Toasts().size(), 5u);
  std::vector<std::string> tipos;
  for (auto& t : c->Toasts()) tipos.push_back(t.kind);
  EXPECT_EQ(tipos, (std::vector<std::string>{"success", "error", "info", "log", "info"}));
  // Quotes and tags come back unchanged, so the text is neither parsed as markup nor escaped twice
  // on its way to the browser.
  EXPECT_EQ(c->Toasts()[0].text, "Paciente \"<b>Ana</b>\" salvo");
}

TEST(FuncoesJS, FieldErrorMarkerIsShownAndCleared) {
  test::Modulo m;
  auto c = SessaoFuncoesJs(m);
  c->Run([] { frmTeste().Show(); });
  c->Run([] { MostraErroCampo("edNome", "Informe o nome <i>completo</i>", &frmTeste().edNome); });
  EXPECT_EQ(c->Get("frmTeste.edNome").props.value("err", ""), "Informe o nome <i>completo</i>");
  // An empty message is the way to clear a marker. The property must then be gone altogether, not
  // merely blank, which is why the check uses contains.
  c->Run([] { MostraErroCampo("edNome", "", &frmTeste().edNome); });
  EXPECT_FALSE(c->Get("frmTeste.edNome").props.contains("err"));
}

TEST(FuncoesJS, RunTimeDialogReturnsTheResultOfItsButtonKinds) {
  test::Modulo m;
  auto c = SessaoFuncoesJs(m);
  struct Caso {
    const char* botao;
    int resultado;
  };
  for (const Caso& k : {Caso{"btnDialogo1", mrYes}, Caso{"btnDialogo2", mrNo}, Caso{"btnDialogo3", mrCancel}}) {
    // Neither variable can hold -1 as a button result, so a value left at -1 would show that the
    // dialog never delivered one.
    int r = -1, callback = -1;
    // Run returns while the dialog is still open, and r is assigned only once a button closes it.
    // Both variables are captured by reference, so they must be declared outside the lambda and
    // live until after the click.
    c->Run([&] {
      // The kinds 0, 1 and 4 fix the results mrYes, mrNo and mrCancel whatever the caption says:
      // "Substituir" still returns mrYes. Both a single space and an empty string count as a blank
      // caption.
      r = MessageDlgCallback("Modelo", "Já existe um modelo com este nome.", {0, 1, 4}, {"Substituir", " ", ""}, 3, 7,
                             [&](int mr) { callback = mr; });
    });
    ASSERT_EQ(c->TopForm(), "FormDialogRunTime");
    EXPECT_EQ(c->Text("FormDialogRunTime"), "Modelo");
    EXPECT_EQ(c->Text("btnDialogo1"), "Substituir");
    EXPECT_EQ(c->Text("btnDialogo2"), "Nao");  // a blank caption takes the kind's
    EXPECT_EQ(c->Text("btnDialogo3"), "Cancelar");
    EXPECT_EQ(c->Text("MemoFormDialog"), "Já existe um modelo com este nome.");
    EXPECT_EQ(c->Get("imgIcone").props.value("src", ""), "imgs/ui/question.svg");
    c->Click(k.botao);
    EXPECT_EQ(r, k.resultado) << k.botao;
    EXPECT_EQ(callback, k.resultado) << k.botao;  // when the dialog was freed
    EXPECT_FALSE(c->IsShown("FormDialogRunTime"));
  }
  // The row is centred: one button in 310 starts at 114, and two start at 69 and 159, whose
  // midpoint is again 114. Four buttons in 370 start at 10 and stand 88 apart, a little closer
  // than the 90 of the pair.
  EXPECT_EQ(PosicoesBotoesDialogo(1, 310), (std::vector<int>{114}));
  EXPECT_EQ(PosicoesBotoesDialogo(2, 310), (std::vector<int>{69, 159}));
  EXPECT_EQ(PosicoesBotoesDialogo(4, 370), (std::vector<int>{10, 98, 186, 274}));
  EXPECT_EQ(ResultadoBotaoDialogo(7), mrClose);
  EXPECT_EQ(IconeDialogo(2), 0);
  EXPECT_EQ(IconeDialogo(42), 4);
}

TEST(FuncoesJS, MarundelComboShowsItemsAndStoresTheirValues) {
  test::Modulo m;
  auto c = SessaoFuncoesJs(m);
  c->Run([] {
    TfrmTeste& f = frmTeste();
    f.cboSexo.AddItems("Sim", "S");
    f.cboSexo.AddItems("Não", "N");
    // Items and values are matched by position, so this third item needs its own empty value to
    // keep the two lists in step.
    f.cboSexo.AddItem("Talvez");  // an item without a value stores the empty text
    f.cds.CreateDataSet();
    f.cds.Append();
    f.cds.FieldByName("FLG").SetAsString("N");
    f.cds.Post();
    f.Show();
  });
  EXPECT_EQ(c->Text("cboSexo"), "Não");
  // The record was posted and the test does not call Edit, so the combo itself has to put the
  // dataset in edit mode before storing "S".
  c->Choose("cboSexo", "Sim");
  c->Run([] { EXPECT_EQ(frmTeste().cds.FieldByName("FLG").AsString(), "S"); });
  c->Choose("cboSexo", "Talvez");
  c->Run([] {
    EXPECT_EQ(frmTeste().cds.FieldByName("FLG").AsString(), "");
    frmTeste().cds.Edit();
    frmTeste().cds.FieldByName("FLG").SetAsString("X");  // not among the values: no item
  });
  EXPECT_EQ(c->Text("cboSexo"), "");
  c->Run([] {
    EXPECT_EQ(frmTeste().cds.FieldByName("FLG").AsString(), "X");
    // The field holds "X", now the first value, so the first item, "Sim", is shown. The items stay
    // as they were; only the values behind them change.
    frmTeste().cboSexo.SetValues({"X", "N"});  // a new mapping shows the field again
  });
  EXPECT_EQ(c->Text("cboSexo"), "Sim");
  c->Run([] {
    TfrmTeste& f = frmTeste();
    // The request for a free-text style is turned into csDropDownList, so users can only pick from
    // the list. Tag 88 lifts that rule, as the second attempt shows.
    f.cboSexo.SetStyle(csDropDown);
    EXPECT_EQ(f.cboSexo.Style(), csDropDownList);
    f.cboSexo.Tag = 88;
    f.cboSexo.SetStyle(csDropDown);
    EXPECT_EQ(f.cboSexo.Style(), csDropDown);
    EXPECT_EQ(TUniMarundelPanel(nullptr, "pn").CssClass(), "panel-top");
  });
}

TEST(FuncoesJS, ReadOnlyListsRefuseEdits) {
  test::Modulo m;
  auto c = SessaoFuncoesJs(m);
  c->Run([] {
    TdmLista& l = dmLista();
    // The field definitions are borrowed from cdsLisPerf, which accepts a row below. The refusal
    // of Append can therefore not be blamed on the structure.
    l.cdsLisRaca.FieldDefs = l.cdsLisPerf.FieldDefs;
    l.cdsLisRaca.CreateDataSet();
    EXPECT_THROW(l.cdsLisRaca.Append(), EDatabaseError);
    l.cdsLisPerf.CreateDataSet();
    l.cdsLisPerf.Append();
    l.cdsLisPerf.FieldByName("RazaoSocial").SetAsString("UBS CENTRO");
    l.cdsLisPerf.Post();
    EXPECT_EQ(l.cdsLisPerf.RecordCount(), 1);
    EXPECT_EQ(l.cdsLisUnid.IndexFieldNames(), "CD_UNIDADE");
    EXPECT_EQ(l.ppFicha.Name(), "FichaAtendimento");
  });
}

namespace {

// A screen with one control of each class, for the routines that act by class.
class TfrmClasses : public TForm {
 public:
  // The data-aware text controls all share the field NOME, so one change to that field reaches
  // several classes at once. QTD and DATA each serve one control.
  explicit TfrmClasses(TComponent* owner) : TForm(owner, "frmClasses") {
    cds.FieldDefs = {FieldDef("NOME", ftString, 40), FieldDef("DATA", ftDate), FieldDef("QTD", ftInteger)};
    ds.SetDataSet(&cds);
    for (TControl* c :
         std::initializer_list<TControl*>{&lblNome, &edNome, &edDBNome, &mmObs, &mmDBObs, &edQtd, &edDBQtd, &cboTipo,
                                          &cboDBTipo, &cboDBLookup, &dtData, &dtDBData, &hrHora, &chkAtivo, &btnOk})
      c->SetParent(this);
    edDBNome.SetDataSource(&ds);
    edDBNome.SetDataField("NOME");
    mmDBObs.SetDataSource(&ds);
    mmDBObs.SetDataField("NOME");
    edDBQtd.SetDataSource(&ds);
    edDBQtd.SetDataField("QTD");
    cboDBTipo.SetDataSource(&ds);
    cboDBTipo.SetDataField("NOME");
    cboDBLookup.SetDataSource(&ds);
    cboDBLookup.SetDataField("NOME");
    dtDBData.SetDataSource(&ds);
    dtDBData.SetDataField("DATA");
  }
  TClientDataSet cds{this, "cds"};
  TDataSource ds{this, "ds"};
  TLabel lblNome{this, "lblNome"};
  TEdit edNome{this, "edNome"};
  TDBEdit edDBNome{this, "edDBNome"};
  TMemo mmObs{this, "mmObs"};
  TDBMemo mmDBObs{this, "mmDBObs"};
  TNumberEdit edQtd{this, "edQtd"};
  TDBNumberEdit edDBQtd{this, "edDBQtd"};
  TComboBox cboTipo{this, "cboTipo"};
  TDBComboBox cboDBTipo{this, "cboDBTipo"};
  TDBLookupComboBox cboDBLookup{this, "cboDBLookup"};
  TDateEdit dtData{this, "dtData"};
  TDBDateEdit dtDBData{this, "dtDBData"};
  TTimeEdit hrHora{this, "hrHora"};
  TCheckBox chkAtivo{this, "chkAtivo"};
  TButton btnOk{this, "btnOk", "Ok"};
};
TfrmClasses& frmClasses() { return SessionInstance<TfrmClasses>(); }

}  // namespace

TEST(FuncoesJS, SetTextoJSAndSetFocusJSByControlClass) {
  test::Modulo m;
  auto c = SessaoFuncoesJs(m);
  c->Run([] {
    TfrmClasses& f = frmClasses();
    f.cds.CreateDataSet();
    f.cds.Append();
    f.cds.FieldByName("NOME").SetAsString("ANA");
    f.cds.Post();
    f.Show();
  });
  struct Caso {
    const char* nome;
    bool foca, mostra;  // focused by SetFocusJS; shows the text of SetTextoJS
  };
  // Only five classes take the focus: the plain edit, its data-aware form and the three combos.
  // Only the label and the data-aware edit show the new text, which makes edDBNome the one control
  // that does both. A new control class needs its row here.
  const Caso casos[] = {
      {"lblNome", false, true},   {"edNome", true, false},      {"edDBNome", true, true},  {"mmObs", false, false},
      {"mmDBObs", false, false},  {"edQtd", false, false},      {"edDBQtd", false, false}, {"cboTipo", true, false},
      {"cboDBTipo", true, false}, {"cboDBLookup", true, false}, {"dtData", false, false},  {"dtDBData", false, false},
      {"hrHora", false, false},   {"chkAtivo", false, false},   {"btnOk", false, false},
  };
  for (const Caso& k : casos) {
    const std::string caminho = std::string("frmClasses.") + k.nome;
    // The text is read before the calls because controls that ignore SetTextoJS must still show
    // what they had, which for the bound ones may be "ANA".
    const std::string antes = c->Text(caminho);
    c->Run([&] {
      // The names in the table must match components of the form: the result of FindComponent is
      // dereferenced unchecked, and the cast to a reference throws if the component is not a
      // control.
      auto& ctl = dynamic_cast<TControl&>(*frmClasses().FindComponent(k.nome));
      SetFocusJS(ctl, "frmClasses");
      SetTextoJS(ctl, "Novo");
    });
    const uint32_t id = c->Get(caminho).id;
    // Focus stays where an earlier row put it, so a control that refuses it is checked only for
    // not being the focused one. This works because each control appears once in the table.
    if (k.foca) EXPECT_EQ(c->FocusedId(), id) << k.nome;
    else EXPECT_NE(c->FocusedId(), id) << k.nome;
    EXPECT_EQ(c->Text(caminho), k.mostra ? std::string("Novo") : antes) << k.nome;
  }
  // The data-aware edit only shows the text: its field keeps its value until the
  // record changes, and then shows it again.
  c->Run([] {
    TfrmClasses& f = frmClasses();
    EXPECT_EQ(f.cds.FieldByName("NOME").AsString(), "ANA");
    EXPECT_FALSE(f.cds.Modified());
    f.cds.Edit();
    f.cds.FieldByName("NOME").SetAsString("BIA");
  });
  EXPECT_EQ(c->Text("frmClasses.edDBNome"), "BIA");
}

TEST(FuncoesJS, ConfiguraFormularioByKindOfComponent) {
  test::Modulo m;
  auto c = SessaoFuncoesJs(m);
  c->Run([] {
    TfrmClasses& f = frmClasses();
    f.cds.CreateDataSet();
    // Two rows are appended and the cursor stays on the last, 45001. The first row is there so
    // that moving to it later makes the date control read its field again.
    for (int d : {45000, 45001}) {
      f.cds.Append();
      f.cds.FieldByName("DATA").SetAsDateTime(d);
      f.cds.Post();
    }
    TButton& verde = f.Create<TButton>("btnVerde");
    verde.SetBounds(0, 0, 24, 24);
    // The styled buttons are expected to swap image lists and keep the index: silver goes from
    // UniImageIcon16 to iml16Verdes at 25, red goes the other way at 6.
    verde.SetGlyph(dmImg().UniImageIcon16.Url(25));
    TButton& vermelho = f.Create<TButton>("btnVermelho");
    vermelho.Tag = 56;
    vermelho.SetGlyph(dmImg().iml16Verdes.Url(6));
    TButton& lupa = f.Create<TButton>("btnLupa");
    lupa.SetBounds(0, 0, 24, 24);
    lupa.SetGlyph(dmImg().UniImageIcon16.Url(13));
    TMenuButton& menu = f.Create<TMenuButton>("btnMenu", "Imprimir");
    menu.Tag = 88;
    menu.SetGlyph(dmImg().UniImageIcon16.Url(25));
    // Without a Tag this menu button gets no class, yet it must still open its menu on click, so
    // that setting does not depend on the styling.
    TMenuButton& menu0 = f.Create<TMenuButton>("btnMenu0", "Outros");
    TSpeedButton& rapido = f.Create<TSpeedButton>("sbRapido");
    TProgressBar& barra = f.Create<TProgressBar>("pbBarra");
    TTimeEdit& hora2 = f.Create<TTimeEdit>("hrHora2");
    hora2.Tag = 2;
    hora2.SetTime(0.5);
    f.hrHora.SetTime(0.25);
    f.dtData.SetDate(45000);
    TDBGrid& grade = f.Create<TDBGrid>("dbgLista");
    grade.SetPaging(true);
    grade.SetBounds(0, 0, 400, 300);
    grade.SetDesignHeight(200);

    // Components are found when the call is made, so everything created above has to exist by now.
    // The last argument is false here and the dates are emptied all the same.
    ConfiguraFormulario(f, "", false);
    EXPECT_TRUE(f.EnterAsTab());
    EXPECT_EQ(verde.CssClass(), "btn-silver");
    EXPECT_EQ(verde.Glyph(), dmImg().iml16Verdes.Url(25));
    EXPECT_FALSE(verde.TabStop());
    EXPECT_EQ(vermelho.CssClass(), "btn-red");
    EXPECT_EQ(vermelho.Glyph(), dmImg().UniImageIcon16.Url(6));
    EXPECT_FALSE(vermelho.TabStop());
    EXPECT_TRUE(f.btnOk.TabStop());  // not styled
    EXPECT_EQ(lupa.ScreenMask(), "Aguarde pesquisando...");
    EXPECT_TRUE(menu.MenuOnClick());
    EXPECT_EQ(menu.CssClass(), "btn-silver");
    EXPECT_EQ(menu.Glyph(), dmImg().iml16Verdes.Url(25));
    EXPECT_TRUE(menu0.MenuOnClick());
    EXPECT_EQ(menu0.CssClass(), "");
    EXPECT_EQ(rapido.Color(), clBtnFace);
    EXPECT_EQ(barra.BarClass(), "gradient-theme");
    // Dates start empty; the data-aware one keeps its field and shows it again when the record moves.
    EXPECT_EQ(f.dtData.Date(), 0);
    EXPECT_EQ(f.dtDBData.Date(), 0);
    EXPECT_EQ(f.cds.FieldByName("DATA").AsDateTime(), 45001);
    EXPECT_FALSE(f.cds.Modified());
    // Times take seconds and start empty, except with Tag 2.
    EXPECT_TRUE(f.hrHora.ShowSeconds());
    // An empty time is -1 and not 0, because 0 is midnight, a valid time. For dates, 0 means
    // empty.
    EXPECT_EQ(f.hrHora.Time(), -1);
    EXPECT_TRUE(hora2.ShowSeconds());
    EXPECT_EQ(hora2.Time(), 0.5);
    // The paging grid takes the paging page size, fitted to its height.
    EXPECT_EQ(grade.PageSize(), 37);  // 300 * 25 / 200
    EXPECT_TRUE(grade.PagingBarVisible());
    f.cds.First();
    EXPECT_EQ(f.dtDBData.Date(), 45000);
  });
}

TEST(FuncoesJS, ConfiguraFormularioActsOnScreensOfTheirOwnClass) {
  class TfrmBase : public TForm {
   public:
    explicit TfrmBase(TComponent* o, std::string n) : TForm(o, std::move(n)) {}
  };
  class TfrmFilha : public TfrmBase {
   public:
    using TfrmBase::TfrmBase;
  };
  class TfrmNeta : public TfrmFilha {
   public:
    using TfrmFilha::TfrmFilha;
  };
  class TfraBase : public TFrame {
   public:
    TfraBase(TComponent* o, std::string n) : TFrame(o, std::move(n)) {}
  };
  class TfraFilho : public TfraBase {
   public:
    TfraFilho(TComponent* o, std::string n) : TfraBase(o, std::move(n)) {}
  };
  TfrmBase base(nullptr, "frmBase");
  TfrmFilha filha(nullptr, "frmFilha");
  TfrmNeta neta(nullptr, "frmNeta");
  TForm solta(nullptr, "frmSolta");
  TfraBase fra(nullptr, "fraBase");
  TfraFilho fraFilho(nullptr, "fraFilho");
  struct Caso {
    TComponent* tela;
    bool age;
  };
  // What decides is the distance from the library class: forms one or two levels below TForm are
  // set up, but a third level and a plain TForm are not. For frames only the first level below
  // TFrame counts.
  for (Caso k : {Caso{&base, true}, Caso{&filha, true}, Caso{&neta, false}, Caso{&solta, false}, Caso{&fra, true},
                 Caso{&fraFilho, false}}) {
    TButton& b = k.tela->Create<TButton>("btnX");
    // Tag 55 would always earn "btn-silver", so the class of this button tells whether the routine
    // acted on the screen at all.
    b.Tag = 55;
    ConfiguraFormulario(*k.tela, "", false);
    EXPECT_EQ(b.CssClass() == "btn-silver", k.age) << k.tela->Name();
    if (auto* f = dynamic_cast<TForm*>(k.tela)) {
      EXPECT_EQ(f->EnterAsTab(), k.age) << k.tela->Name();
    }
  }
}

TEST(FuncoesJS, ProgressBarSchemesAndGridPageSizes) {
  TProgressBar b(nullptr, "pb");
  struct Caso {
    const char* esquema;
    const char* classe;
    std::vector<std::string> fundos;
  };
  // One colour gives a plain background. With several, the first colour comes alone as a fallback,
  // followed by four gradient spellings. A leading direction is lower-cased and trimmed, as "LEFT"
  // becomes "left"; without one, "top" is used and the first entry counts as a colour.
  const Caso casos[] = {
      {"", "gradient-theme", {}},
      {"cortema", "background-theme", {}},
      {"GradientGreen", "gradient-theme", {}},
      {"gradientprata", "gradient-theme-silver", {}},
      {"#ff0000", "", {"#ff0000"}},
      {"LEFT, red , blue",
       "",
       {"red", "-webkit-linear-gradient(left, red, blue)", "-o-linear-gradient(left, red, blue)",
        "-moz-linear-gradient(left, red, blue)", "linear-gradient(left, red, blue)"}},
      {"45deg,#fff,#000",
       "",
       {"#fff", "-webkit-linear-gradient(45deg, #fff, #000)", "-o-linear-gradient(45deg, #fff, #000)",
        "-moz-linear-gradient(45deg, #fff, #000)", "linear-gradient(45deg, #fff, #000)"}},
      {"red,green,blue",
       "",
       {"red", "-webkit-linear-gradient(top, red, green, blue)", "-o-linear-gradient(top, red, green, blue)",
        "-moz-linear-gradient(top, red, green, blue)", "linear-gradient(top, red, green, blue)"}},
  };
  for (const Caso& k : casos) {
    // Old values are put in before each case, so that a scheme which sets only the class or only
    // the background must also clear the other.
    b.SetBarClass("velha");
    b.SetBarBackground({"velho"});
    MostraBarraProgresso(b, k.esquema);
    EXPECT_EQ(b.BarClass(), k.classe) << k.esquema;
    EXPECT_EQ(b.BarBackground(), k.fundos) << k.esquema;
  }

  TDBGrid g(nullptr, "dbg");
  g.SetBounds(0, 0, 300, 150);
  g.SetDesignHeight(300);
  g.SetPageSize(40);
  g.SetPaging(true);
  AjustaPaginacaoGrid(g, true, false);
  EXPECT_EQ(g.PageSize(), 18);  // 150 * 40 / 300 - 2
  EXPECT_FALSE(g.PagingBarVisible());
  AjustaPaginacaoGrid(g, false, true);
  // The calculation starts from the page size left by the previous call, 18, and not from the
  // original 40: 150 * 18 / 300 is 9, this time with nothing taken off. Repeated calls therefore
  // keep shrinking a grid that is lower than its design height.
  EXPECT_EQ(g.PageSize(), 9);
  EXPECT_TRUE(g.PagingBarVisible());
  // The arguments are the same as in the call before, so Tag 99 alone keeps the paging bar hidden.
  g.Tag = 99;
  AjustaPaginacaoGrid(g, false, true);
  EXPECT_FALSE(g.PagingBarVisible());
  // The script is compared character by character, including the run of spaces after the brace and
  // the one at the end.
  EXPECT_EQ(FuncaoFocusJS(), "function focus(sender, e, eOpts) {   $(\"#\"+sender.id+\"-inputEl\").select(); } ");
}
