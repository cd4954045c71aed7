// The browse and edit states of a screen by control class and Tag, and the line
// of action buttons.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "data/u_estados_tela.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/panel.h"

using namespace vel;

namespace {

struct Estado {
  bool habilitado;
  bool somenteLeitura;
  // EXPECT_EQ compares both flags at once through this operator.
  bool operator==(const Estado&) const = default;
};

// ReadOnly is looked up class by class through the casts. A control that matches none of them,
// such as a button, reports false, so its expected states differ only in the enabled flag.
bool SomenteLeitura(TControl& c) {
  if (auto* e = dynamic_cast<TCustomEdit*>(&c)) return e->ReadOnly();
  if (auto* e = dynamic_cast<TComboBox*>(&c)) return e->ReadOnly();
  if (auto* e = dynamic_cast<TDateEdit*>(&c)) return e->ReadOnly();
  if (auto* e = dynamic_cast<TTimeEdit*>(&c)) return e->ReadOnly();
  if (auto* e = dynamic_cast<TCheckBox*>(&c)) return e->ReadOnly();
  return false;
}

using Fabrica = std::function<TControl&(TForm&)>;
template <class T>
Fabrica De(const char* nome = "ctl") {
  // The lambda keeps the pointer, not a copy of the name, so the name has to outlive the factory;
  // the string literals used here do.
  return [nome](TForm& f) -> TControl& {
    T& c = f.Create<T>(nome);
    c.SetParent(&f);
    return c;
  };
}

// The two states are read in sequence from one control: consulta after ModoConsulta, then edicao
// after ModoEdicao on the same form.
struct Caso {
  const char* classe;
  Fabrica cria;
  int tag;
  Estado consulta, edicao;
};

// D is disabled, E is enabled and writable, ER is enabled but read-only, so its text can be
// reached and not changed.
constexpr Estado D{false, false}, E{true, false}, ER{true, true};

// Screens of the tests: a form class of its own, as every screen of the system has,
// and a class further down (a screen built on a base screen).
class TfrmTela : public TForm {
 public:
  TfrmTela() : TForm(nullptr, "frmTela") {}
};
// The depth of derivation is what these classes are for: the routines treat a direct child of
// TForm, its child and its grandchild differently.
class TfrmTelaDerivada : public TfrmTela {};
class TfrmTelaNeta : public TfrmTelaDerivada {};
class TfraTela : public TFrame {
 public:
  TfraTela() : TFrame(nullptr, "fraTela") {}
};
class TfraTelaDerivado : public TfraTela {};

}  // namespace

TEST(EstadosTela, ModoConsultaAndModoEdicaoByClassAndTag) {
  // Tag 0 is the plain case: edits are off while browsing and writable while editing, and grids
  // are the reverse. The same Tag can mean different things by class: 3 keeps a TEdit writable in
  // both modes but changes nothing for a TDBEdit. Plain buttons go by name, so btnSalvar,
  // btnCancelar, btnBusca... and btnExcluirFoto... work in edit mode and others in browse mode.
  // Tag 55 turns btnIncluir round, 66 keeps it off and 88 keeps a button on. A TMenuButton ignores
  // its name, and 88 has no effect on it.
  const Caso casos[] = {
      {"TImage", De<TImage>(), 0, D, E},
      {"TDBLookupComboBox", De<TDBLookupComboBox>(), 0, D, E},
      {"TCheckBox", De<TCheckBox>(), 0, D, E},
      {"TCheckBox", De<TCheckBox>(), 1, E, E},
      {"TDBCheckBox", De<TDBCheckBox>(), 0, D, E},
      {"TDBComboBox", De<TDBComboBox>(), 0, D, E},
      {"TDBComboBox", De<TDBComboBox>(), 1, E, ER},
      {"TDBComboBox", De<TDBComboBox>(), 2, D, ER},
      {"TDBMemo", De<TDBMemo>(), 0, D, E},
      {"TDBMemo", De<TDBMemo>(), 1, ER, ER},
      {"TDBNumberEdit", De<TDBNumberEdit>(), 0, D, E},
      {"TDBNumberEdit", De<TDBNumberEdit>(), 1, ER, ER},
      {"TDBNumberEdit", De<TDBNumberEdit>(), 2, D, ER},
      {"TDBDateEdit", De<TDBDateEdit>(), 0, D, E},
      {"TDBDateEdit", De<TDBDateEdit>(), 1, ER, ER},
      {"TDBEdit", De<TDBEdit>(), 0, D, E},
      {"TDBEdit", De<TDBEdit>(), 1, ER, ER},
      {"TDBEdit", De<TDBEdit>(), 2, D, ER},
      {"TDBEdit", De<TDBEdit>(), 3, D, E},
      {"TMemo", De<TMemo>(), 0, D, E},
      {"TMemo", De<TMemo>(), 1, ER, ER},
      {"TEdit", De<TEdit>(), 0, D, E},
      {"TEdit", De<TEdit>(), 1, ER, ER},
      {"TEdit", De<TEdit>(), 2, D, ER},
      {"TEdit", De<TEdit>(), 3, E, E},
      {"TEdit", De<TEdit>(), 99, E, ER},
      {"TComboBox", De<TComboBox>(), 0, D, E},
      {"TComboBox", De<TComboBox>(), 2, D, ER},
      {"TComboBox", De<TComboBox>(), 3, E, E},
      {"TDateEdit", De<TDateEdit>(), 0, D, E},
      {"TDateEdit", De<TDateEdit>(), 1, ER, ER},
      {"TDateEdit", De<TDateEdit>(), 3, E, E},
      {"TTimeEdit", De<TTimeEdit>(), 3, E, E},
      {"TDBGrid", De<TDBGrid>(), 0, E, D},
      {"TDBGrid", De<TDBGrid>(), 9, D, E},
      {"TDBGrid", De<TDBGrid>(), 88, E, E},
      {"btnImprimir", De<TButton>("btnImprimir"), 0, E, D},
      {"btnSalvar", De<TButton>("btnSalvar"), 0, D, E},
      {"btnCancelar", De<TButton>("btnCancelar"), 0, D, E},
      {"btnBuscaPaciente", De<TButton>("btnBuscaPaciente"), 0, D, E},
      {"btnExcluirFoto2", De<TButton>("btnExcluirFoto2"), 0, D, E},
      {"btnIncluir 55", De<TButton>("btnIncluir"), 55, D, E},
      {"btnIncluir 66", De<TButton>("btnIncluir"), 66, D, D},
      {"btnSalvar 88", De<TButton>("btnSalvar"), 88, E, E},
      {"TMenuButton", De<TMenuButton>("btnSalvarMenu"), 0, E, D},
      {"TMenuButton 55", De<TMenuButton>("btnImprimirMenu"), 55, D, E},
      {"TMenuButton 1", De<TMenuButton>("btnImprimirMenu"), 1, E, D},
      {"TMenuButton 88", De<TMenuButton>("btnImprimirMenu"), 88, E, D},
  };
  for (const Caso& k : casos) {
    // A new form for each row keeps the state left by one control from reaching the next.
    TfrmTela tela;
    TControl& c = k.cria(tela);
    c.Tag = k.tag;
    // The message is planted so that the check at the end of the loop can show that changing modes
    // removes it.
    c.SetErrorText("Campo obrigatório");
    ModoConsulta(tela);
    EXPECT_EQ((Estado{c.Enabled(), SomenteLeitura(c)}), k.consulta) << k.classe << " Tag " << k.tag << " consulta";
    ModoEdicao(tela);
    EXPECT_EQ((Estado{c.Enabled(), SomenteLeitura(c)}), k.edicao) << k.classe << " Tag " << k.tag << " edição";
    // Buttons, grids, images and check boxes are left out: nothing is asserted about their error
    // text.
    if (!dynamic_cast<TButton*>(&c) && !dynamic_cast<TDBGrid*>(&c) && !dynamic_cast<TImage*>(&c) &&
        !dynamic_cast<TCheckBox*>(&c)) {
      EXPECT_EQ(c.ErrorText(), "") << k.classe;
    }
  }
}

TEST(EstadosTela, ColoursTextsAndFixedButtons) {
  TfrmTela tela;
  TEdit fixo(&tela, "edFixo"), filtro(&tela, "edFiltro");
  TMemo obs(&tela, "mmObs");
  TButton btnFixo(&tela, "btnSalvar");
  fixo.Tag = 1;
  filtro.Tag = 99;
  btnFixo.Tag = 1;
  // Disabled beforehand on purpose: with Tag 0 ModoEdicao would enable a btnSalvar, so staying
  // disabled proves that Tag 1 is skipped.
  btnFixo.SetEnabled(false);
  obs.SetText("anotação");
  ModoConsulta(tela);
  EXPECT_EQ(fixo.Color(), kCorSomenteLeitura);
  EXPECT_EQ(obs.Text(), "");        // a plain memo is emptied
  EXPECT_FALSE(btnFixo.Enabled());  // Tag 1: untouched
  ModoEdicao(tela);
  // Tag 99 runs against the mode: the filter box looks read-only while the record is edited and
  // editable while browsing.
  EXPECT_EQ(filtro.Color(), kCorSomenteLeitura);
  EXPECT_FALSE(btnFixo.Enabled());
  ModoConsulta(tela);
  EXPECT_EQ(filtro.Color(), kCorEdicao);

  // Only forms and frames are walked.
  TPanel solto(nullptr, "pnSolto");
  // ModoConsulta would disable a btnSalvar on a form. Here the root is a bare panel, so the button
  // stays enabled.
  TButton dentro(&solto, "btnSalvar");
  ModoConsulta(solto);
  EXPECT_TRUE(dentro.Enabled());
}

TEST(EstadosTela, OrganizaBotoesLinesUpTheVisibleButtonsInTheirOrder) {
  TfrmTela tela;
  TPanel barra(&tela, "pnBotoes");
  barra.SetParent(&tela);
  TButton incluir(&tela, "btnIncluir"), oculto(&tela, "btnOculto"), alterar(&tela, "btnAlterar"), fixo(&tela, "btnFixo"),
      excluir(&tela, "btnExcluir");
  for (TButton* b : {&incluir, &oculto, &alterar, &fixo, &excluir}) b->SetParent(&barra);
  // The first button in order, not the leftmost one, sets the Top of the whole line: 7, although
  // the others start at 30 and 0.
  incluir.SetBounds(300, 7, 90, 25);
  alterar.SetBounds(10, 30, 90, 25);
  excluir.SetBounds(0, 0, 120, 25);
  // A hidden button keeps its place and takes no room in the line.
  oculto.SetVisible(false);
  oculto.SetLeft(77);
  fixo.Tag = 99;
  fixo.SetLeft(400);
  OrganizaBotoes(tela);
  EXPECT_EQ(incluir.Left(), 5);
  // Each button starts 3 pixels after the previous one ends: 5 + 90 + 3 = 98, then 98 + 90 + 3 =
  // 191.
  EXPECT_EQ(alterar.Left(), 98);
  EXPECT_EQ(excluir.Left(), 191);
  for (TButton* b : {&incluir, &alterar, &excluir}) EXPECT_EQ(b->Top(), 7);
  EXPECT_EQ(oculto.Left(), 77);
  EXPECT_EQ(fixo.Left(), 400);
}

// Only a screen whose class derives from the form or frame class directly changes
// state; a form one class further down still lines up its buttons, and takes the
// states of the routines for such forms.
TEST(EstadosTela, OnlyScreensOfTheirOwnClassChangeState) {
  // Builds the same three buttons on any screen, away from their lined-up places, so that a
  // routine that does nothing leaves a visible trace. The returned pointer outlives the lambda
  // because the screen creates the button.
  auto prepara = [](TComponent& tela, TControl* pai) {
    TButton& incluir = tela.Create<TButton>("btnIncluir");
    TButton& alterar = tela.Create<TButton>("btnAlterar");
    TButton& salvar = tela.Create<TButton>("btnSalvar");
    for (TButton* b : {&incluir, &alterar, &salvar}) b->SetParent(pai);
    incluir.SetBounds(200, 4, 90, 25);
    alterar.SetBounds(300, 4, 90, 25);
    salvar.SetBounds(400, 4, 90, 25);
    return &salvar;
  };
  struct Caso {
    const char* nome;
    // A factory rather than an object, because each row needs two untouched screens: one for the
    // ordinary routines and one for the derived ones.
    std::function<std::unique_ptr<TComponent>()> cria;
    bool estados, organiza;
    bool derivada;  // the states of ModoConsultaDerivada and ModoEdicaoDerivada
  };
  // Forms and frames part ways one class further down: such a form still has its buttons lined up
  // and follows the derived routines, while such a frame is left alone by all of them.
  const Caso casos[] = {
      {"form of its own class", [] { return std::make_unique<TfrmTela>(); }, true, true, true},
      {"form one class further down", [] { return std::make_unique<TfrmTelaDerivada>(); }, false, true, true},
      {"form two classes further down", [] { return std::make_unique<TfrmTelaNeta>(); }, false, false, false},
      {"the form class itself", [] { return std::make_unique<TForm>(nullptr, "frmSolto"); }, false, false, false},
      {"frame of its own class", [] { return std::make_unique<TfraTela>(); }, true, true, true},
      {"frame one class further down", [] { return std::make_unique<TfraTelaDerivado>(); }, false, false, false},
  };
  for (const Caso& k : casos) {
    auto tela = k.cria();
    TButton* salvar = prepara(*tela, dynamic_cast<TControl*>(tela.get()));
    ModoConsulta(*tela);
    // All buttons start enabled, so a disabled btnSalvar means that ModoConsulta acted on the
    // screen.
    EXPECT_EQ(!salvar->Enabled(), k.estados) << k.nome;
    OrganizaBotoes(*tela);
    auto& incluir = dynamic_cast<TButton&>(*tela->FindComponent("btnIncluir"));
    // 5 is the first place in the line; a screen that is passed over leaves the button at 200.
    EXPECT_EQ(incluir.Left() == 5, k.organiza) << k.nome;
    if (k.organiza) {
      EXPECT_EQ(salvar->Left(), 191) << k.nome;
    }
    // The first screen may already be in browse state, which would hide whether the derived
    // routine did anything.
    auto outra = k.cria();
    TButton* salvar_outra = prepara(*outra, dynamic_cast<TControl*>(outra.get()));
    ModoConsultaDerivada(*outra);
    EXPECT_EQ(!salvar_outra->Enabled(), k.derivada) << k.nome;
    auto& incluir_outra = dynamic_cast<TButton&>(*outra->FindComponent("btnIncluir"));
    ModoEdicaoDerivada(*outra);
    // btnIncluir belongs to browse mode, so edit mode disables it wherever the routine applies.
    EXPECT_EQ(!incluir_outra.Enabled(), k.derivada) << k.nome;
  }
}

TEST(EstadosTela, EditsReadTheirTextWithTheMaskLiterals) {
  TfrmTela tela;
  TEdit& fone = tela.Create<TEdit>("edFone");
  TDBEdit& cep = tela.Create<TDBEdit>("edCEP");
  TNumberEdit& qtd = tela.Create<TNumberEdit>("edQtd");
  for (TControl* c : {static_cast<TControl*>(&fone), static_cast<TControl*>(&cep), static_cast<TControl*>(&qtd)})
    c->SetParent(&tela);
  fone.SetEditMask("(99)9999-9999;1;_");
  fone.SetText("(11)3333-4444");
  for (auto modo : {ModoConsulta, ModoEdicao}) {
    // Set again in each round, since the mode run before has switched it off.
    fone.SetUnmaskText(true);
    cep.SetUnmaskText(true);
    // Unmasked reading drops the parentheses and the hyphen. Both modes must restore the full
    // text, or code that reads the box afterwards would get only the digits.
    EXPECT_EQ(fone.Text(), "1133334444");
    modo(tela);
    EXPECT_FALSE(fone.UnmaskText());
    EXPECT_FALSE(cep.UnmaskText());
    EXPECT_EQ(fone.Text(), "(11)3333-4444");
  }
}

TEST(EstadosTela, OrganizaBotoesFollowsTheTabOrderWithMenuButtons) {
  TfrmTela tela;
  TPanel barra(&tela, "pnBotoes");
  barra.SetParent(&tela);
  TButton incluir(&tela, "btnIncluir"), alterar(&tela, "btnAlterar");
  TMenuButton imprimir(&tela, "btnImprimir");
  TSpeedButton ajuda(&tela, "btnAjuda");
  // The element type is written out because the addresses have three different pointer types, from
  // which a braced list cannot deduce one.
  for (TButton* b : std::initializer_list<TButton*>{&incluir, &alterar, &imprimir, &ajuda}) b->SetParent(&barra);
  incluir.SetBounds(300, 7, 90, 25);
  alterar.SetWidth(80);
  imprimir.SetWidth(100);
  ajuda.SetLeft(600);
  // The print menu comes first, the change button last.
  imprimir.SetTabOrder(0);
  // Moving one button shifts the others: the print menu at 0 gives imprimir, incluir, alterar,
  // ajuda, and this call then pushes alterar behind ajuda.
  alterar.SetTabOrder(3);
  EXPECT_EQ(imprimir.TabOrder(), 0);
  EXPECT_EQ(incluir.TabOrder(), 1);
  EXPECT_EQ(ajuda.TabOrder(), 2);
  EXPECT_EQ(alterar.TabOrder(), 3);
  OrganizaBotoes(tela);
  EXPECT_EQ(imprimir.Left(), 5);
  // The widths decide the steps: 5 + 100 + 3 = 108, then 108 + 90 + 3 = 201. The speed button sits
  // between incluir and alterar in tab order but uses up no space.
  EXPECT_EQ(incluir.Left(), 108);
  EXPECT_EQ(alterar.Left(), 201);
  EXPECT_EQ(ajuda.Left(), 600);  // speed buttons keep their place
  // Past slot 30 a button is not lined up.
  for (int i = 0; i < 30; ++i) tela.Create<TButton>("btnExtra" + std::to_string(i)).SetParent(&barra);
  auto& ultimo = tela.Create<TButton>("btnUltimo");
  ultimo.SetParent(&barra);
  ultimo.SetLeft(999);
  // Guards the check that follows: the button must really lie past the limit, or keeping its Left
  // of 999 would prove nothing about it.
  EXPECT_GT(ultimo.TabOrder(), 30);
  OrganizaBotoes(tela);
  EXPECT_EQ(ultimo.Left(), 999);
}
