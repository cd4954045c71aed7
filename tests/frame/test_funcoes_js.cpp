// The browser-side helpers: the standard set-up of a form, the progress counter,
// toasts, field error markers, the run-time dialog and the module's own controls.
#include <gtest/gtest.h>

#include "frame/f_form_dialog.h"
#include "frame/f_main.h"
#include "frame/u_dm_lista.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_marundel_controles.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

// A screen of the tests, opened over the main form.
class TfrmTeste : public TForm {
 public:
  explicit TfrmTeste(TComponent* owner) : TForm(owner, "frmTeste") {
    SetCaption("Teste");
    for (TControl* c : std::initializer_list<TControl*>{&btnPequeno, &btnQuase, &btnTag55, &btnTag56, &btnLupa, &edNome,
                                                          &dtFiltro, &cboSexo, &pg})
      c->SetParent(this);
    btnPequeno.SetBounds(0, 0, 24, 24);
    btnQuase.SetBounds(0, 0, 25, 24);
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
  TClientDataSet cds{this, "cds"};
  TDataSource ds{this, "ds"};
  TUniMarundelDBComboBox cboSexo{this, "cboSexo"};
};
TfrmTeste& frmTeste() { return SessionInstance<TfrmTeste>(); }

std::unique_ptr<TestClient> Sessao(test::Modulo& m) {
  auto c = m.Abre(2);
  c->Click("btnok");
  return c;
}

}  // namespace

TEST(FuncoesJS, ConfiguraFormularioStylesButtonsAndPreparesTheScreen) {
  test::Modulo m;
  auto c = Sessao(m);
  c->Run([] {
    TfrmTeste& f = frmTeste();
    f.btnLupa.SetGlyph("imgs/icons16/13.svg");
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
  auto c = Sessao(m);
  c->Run([] {
    struct Passo {
      bool mostra;
      int atual, total;
      const char* esperado;
    };
    const Passo passos[] = {
        {true, 0, 50, "Exportando  ( 0 de 50 )"}, {true, 7, 0, "Exportando  ( 7 de 50 )"},
        {true, 8, 60, "Exportando  ( 8 de 60 )"}, {true, 0, 0, "Exportando"},
        {false, 0, 0, ""},
    };
    for (const Passo& p : passos) EXPECT_EQ(TextoProgresso(p.mostra, "Exportando", p.atual, p.total), p.esperado);
    MostraProgresso(nullptr, true, "x", 0, 0);  // no form: the kept total goes
    EXPECT_EQ(TextoProgresso(true, "Exportando", 3, 0), "Exportando  ( 3 de 3 )");
    MostraProgresso(&MainForm(), true, "Lendo", 2, 9);
  });
  ASSERT_TRUE(c->Mask().has_value());
  EXPECT_EQ(*c->Mask(), "Lendo  ( 2 de 9 )");
}

TEST(FuncoesJS, ToastsOfTheFourKindsKeepTheirTextAsText) {
  test::Modulo m;
  auto c = Sessao(m);
  c->Run([] {
    for (int tipo : {0, 1, 2, 3, 9}) MensagemHumane("Paciente \"<b>Ana</b>\" salvo", tipo, 2000);
    humane::info("só informação");
  });
  ASSERT_EQ(c->Toasts().size(), 5u);
  std::vector<std::string> tipos;
  for (auto& t : c->Toasts()) tipos.push_back(t.kind);
  EXPECT_EQ(tipos, (std::vector<std::string>{"success", "error", "info", "log", "info"}));
  EXPECT_EQ(c->Toasts()[0].text, "Paciente \"<b>Ana</b>\" salvo");
}

TEST(FuncoesJS, FieldErrorMarkerIsShownAndCleared) {
  test::Modulo m;
  auto c = Sessao(m);
  c->Run([] { frmTeste().Show(); });
  c->Run([] { MostraErroCampo("edNome", "Informe o nome <i>completo</i>", &frmTeste().edNome); });
  EXPECT_EQ(c->Get("frmTeste.edNome").props.value("err", ""), "Informe o nome <i>completo</i>");
  c->Run([] { MostraErroCampo("edNome", "", &frmTeste().edNome); });
  EXPECT_FALSE(c->Get("frmTeste.edNome").props.contains("err"));
}

TEST(FuncoesJS, RunTimeDialogReturnsTheResultOfItsButtonKinds) {
  test::Modulo m;
  auto c = Sessao(m);
  struct Caso {
    const char* botao;
    int resultado;
  };
  for (const Caso& k : {Caso{"btnDialogo1", mrYes}, Caso{"btnDialogo2", mrNo}, Caso{"btnDialogo3", mrCancel}}) {
    int r = -1, callback = -1;
    c->Run([&] {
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
  EXPECT_EQ(PosicoesBotoesDialogo(1, 310), (std::vector<int>{114}));
  EXPECT_EQ(PosicoesBotoesDialogo(2, 310), (std::vector<int>{69, 159}));
  EXPECT_EQ(PosicoesBotoesDialogo(4, 370), (std::vector<int>{10, 98, 186, 274}));
  EXPECT_EQ(ResultadoBotaoDialogo(7), mrClose);
  EXPECT_EQ(IconeDialogo(2), 0);
  EXPECT_EQ(IconeDialogo(42), 4);
}

TEST(FuncoesJS, MarundelComboShowsItemsAndStoresTheirValues) {
  test::Modulo m;
  auto c = Sessao(m);
  c->Run([] {
    TfrmTeste& f = frmTeste();
    f.cboSexo.AddItems("Sim", "S");
    f.cboSexo.AddItems("Não", "N");
    f.cboSexo.AddItem("Talvez");  // an item without a value stores the empty text
    f.cds.CreateDataSet();
    f.cds.Append();
    f.cds.FieldByName("FLG").SetAsString("N");
    f.cds.Post();
    f.Show();
  });
  EXPECT_EQ(c->Text("cboSexo"), "Não");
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
    frmTeste().cboSexo.SetValues({"X", "N"});  // a new mapping shows the field again
  });
  EXPECT_EQ(c->Text("cboSexo"), "Sim");
  c->Run([] {
    TfrmTeste& f = frmTeste();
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
  auto c = Sessao(m);
  c->Run([] {
    TdmLista& l = dmLista();
    l.cdsLisRaca.FieldDefs = l.cdsLisPerf.FieldDefs;
    l.cdsLisRaca.CreateDataSet();
    EXPECT_THROW(l.cdsLisRaca.Append(), EDatabaseError);
    l.cdsLisPerf.CreateDataSet();
    l.cdsLisPerf.Append();
    l.cdsLisPerf.FieldByName("RazaoSocial").SetAsString("UBS CENTRO");
    l.cdsLisPerf.Post();
    EXPECT_EQ(l.cdsLisPerf.RecordCount(), 1);
    EXPECT_EQ(l.cdsLisUnid.IndexFieldNames, "CD_UNIDADE");
    EXPECT_EQ(l.ppFicha.Name(), "FichaAtendimento");
  });
}
