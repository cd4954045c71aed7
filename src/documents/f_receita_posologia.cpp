/*
 * Helps the user compose the dosage of one prescription item from coded choices and stores the
 * resulting text and quantity in that item. AbreAssistentePosologia points the form at the
 * caller's dataset, and FormShow puts the row in edit, fills null columns with defaults and loads
 * the controls. From then on the change handlers write codes to the row through Grava, and Monta
 * rebuilds text and quantity from what the controls show. btnSalvarClick checks the choices and
 * posts the row. The monta_ flag mutes Grava and Monta while the controls are being loaded.
 */
#include "documents/f_receita_posologia.h"

#include <cctype>
#include <cstdlib>

#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "documents/u_posologia.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmReceita_Posologia& frmReceita_Posologia() { return SessionInstance<TfrmReceita_Posologia>(); }

namespace {

// lblIntervalo, lblFrequencia and lblTurno are invisible on purpose: Monta puts the composed text
// in the one for the current kind and copies it to edPosologia. btnCancelar needs no handler, as
// its ModalResult closes the dialog.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmReceita_Posologia", .Bounds = {0, 0, 620, 380}, .Caption = ".: Assistente de Posologia"},
    {.Name = "lblMedicamento", .Bounds = {12, 10, 200, 17}},
    {.Name = "dbeDISC1", .Bounds = {12, 28, 460, 24}},
    {.Name = "dbeUNID1", .Bounds = {478, 28, 120, 24}},
    {.Name = "lblDose", .Bounds = {12, 62, 80, 17}},
    {.Name = "dbeDOSE", .Bounds = {12, 80, 80, 24}},
    {.Name = "lblTipo", .Bounds = {100, 62, 120, 17}},
    {.Name = "cmbFLG_FREQUENCIA", .Bounds = {100, 80, 130, 24}},
    {.Name = "pgcTipo", .Bounds = {236, 58, 370, 54}},
    {.Name = "lblCada", .Parent = "tsIntervalo", .Bounds = {4, 8, 50, 17}},
    {.Name = "cmbFLG_INTERVALO", .Parent = "tsIntervalo", .Bounds = {56, 4, 120, 24}},
    {.Name = "lblIntervalo", .Parent = "tsIntervalo", .Bounds = {0, 0, 10, 10}, .Visible = false},
    {.Name = "cmbFLG_VEZES", .Parent = "tsFrequencia", .Bounds = {4, 4, 90, 24}},
    {.Name = "lblCadaF", .Parent = "tsFrequencia", .Bounds = {100, 8, 50, 17}},
    {.Name = "edPERIODO_F", .Parent = "tsFrequencia", .Bounds = {150, 4, 50, 24}},
    {.Name = "cmbFLG_PERIODO_F", .Parent = "tsFrequencia", .Bounds = {206, 4, 140, 24}},
    {.Name = "lblFrequencia", .Parent = "tsFrequencia", .Bounds = {0, 0, 10, 10}, .Visible = false},
    {.Name = "lblPela", .Parent = "tsPeriodo", .Bounds = {4, 8, 40, 17}},
    {.Name = "cmbFLG_TURNO", .Parent = "tsPeriodo", .Bounds = {44, 4, 90, 24}},
    {.Name = "lblCadaP", .Parent = "tsPeriodo", .Bounds = {140, 8, 50, 17}},
    {.Name = "edPERIODO_P", .Parent = "tsPeriodo", .Bounds = {190, 4, 40, 24}},
    {.Name = "cmbFLG_PERIODO_P", .Parent = "tsPeriodo", .Bounds = {236, 4, 120, 24}},
    {.Name = "lblTurno", .Parent = "tsPeriodo", .Bounds = {0, 0, 10, 10}, .Visible = false},
    {.Name = "lblDurante", .Bounds = {12, 122, 80, 17}},
    {.Name = "edTRATAMENTO", .Bounds = {12, 140, 60, 24}},
    {.Name = "cmbFLG_TRATAMENTO", .Bounds = {78, 140, 150, 24}},
    {.Name = "chkFLG_CONTINUO", .Bounds = {240, 142, 160, 22}},
    {.Name = "lblPosologia", .Bounds = {12, 176, 100, 17}},
    {.Name = "edPosologia", .Bounds = {12, 194, 590, 24}},
    {.Name = "lblQuantidade", .Bounds = {12, 228, 100, 17}},
    {.Name = "edQuantidade", .Bounds = {12, 246, 100, 24}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {410, 8, 90, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {508, 8, 90, 28}, .ModalResult = mrCancel},
};

// A combo of display texts whose stored codes go beside them.
struct TOpcao {
  // The combo holds just the texts; the position in the table ties a text to its code, so
  // Preenche, CodigoDe and Seleciona must be given the same table for the same combo.
  const char* texto;
  const char* codigo;
};
// The order matters: cmbFLG_FREQUENCIACloseUp and the combo's OnExit test positions 0 and 1
// directly, so moving a row here would open the wrong page.
const TOpcao kTipos[] = {{"Intervalo", "I"}, {"Frequência", "F"}, {"Período", "P"}};
// The codes are compared as strings, leading zero included: a column holding "08" selects "8
// horas", while "8" matches nothing and leaves the combo unselected.
const TOpcao kIntervalos[] = {{"2 horas", "02"}, {"3 horas", "03"},  {"4 horas", "04"}, {"6 horas", "06"},
                              {"8 horas", "08"}, {"12 horas", "12"}, {"24 horas", "24"}};
const TOpcao kVezes[] = {{"1 vez", "01"},   {"2 vezes", "02"}, {"3 vezes", "03"},
                         {"4 vezes", "04"}, {"5 vezes", "05"}, {"6 vezes", "06"}};
// Shared by both period combos and the treatment combo. Codes are unique within one table only:
// "M" is months here and morning in kTurnos.
const TOpcao kUnidades[] = {{"dia(s)", "D"}, {"semana(s)", "S"}, {"mes(es)", "M"}, {"indeterminado", "I"}};
const TOpcao kTurnos[] = {{"Manhã", "M"}, {"Tarde", "T"}, {"Noite", "N"}};

// N is deduced from the table, so the combo gets exactly one entry per row. The drop-down list
// style keeps the user from typing a text that has no code.
template <size_t N>
void Preenche(TComboBox& c, const TOpcao (&o)[N]) {
  std::vector<std::string> itens;
  for (const TOpcao& x : o) itens.push_back(x.texto);
  c.SetStyle(csDropDownList);
  c.SetItems(itens);
}
// No selection is index -1 and gives an empty string, which Grava turns into a null column and
// Monta into a blank character.
template <size_t N>
std::string CodigoDe(const TComboBox& c, const TOpcao (&o)[N]) {
  const int i = c.ItemIndex();
  return i >= 0 && i < static_cast<int>(N) ? o[i].codigo : std::string();
}
template <size_t N>
void Seleciona(TComboBox& c, const TOpcao (&o)[N], const std::string& codigo) {
  for (size_t i = 0; i < N; ++i)
    if (codigo == o[i].codigo) {
      c.SetItemIndex(static_cast<int>(i));
      return;
    }
  // An empty or unknown code deselects the combo, so a choice left over from another item does not
  // stay on screen.
  c.SetItemIndex(-1);
}

bool VazioReceitaPosologia(const std::string& s) { return Trim(s).empty(); }

// Accepts a whole number and nothing after it: "12" gives 12, while "12 cp", "1.5" and blank text
// give 0. The save relies on that, because it refuses a quantity of 0 or less.
int InteiroSeguro(const std::string& s) {
  const std::string t = Trim(s);
  if (t.empty()) return 0;
  char* fim = nullptr;
  long v = std::strtol(t.c_str(), &fim, 10);
  return fim && *fim == '\0' ? static_cast<int>(v) : 0;
}

}  // namespace

TfrmReceita_Posologia::TfrmReceita_Posologia(TComponent* owner) : TForm(owner, "frmReceita_Posologia") {
  SetBorderStyle(bsDialog);
  // The pages join pgcTipo before the layout runs, because layout rows name three of them as
  // parents.
  for (TTabSheet* t : {&tsIntervalo, &tsFrequencia, &tsPeriodo, &tsLivre}) t->SetPageControl(&pgcTipo);
  ApplyLayout(*this, kLayout);
  // The kind combo decides the page, so the user must not be able to switch it by a tab: the
  // stored kind and the shown page would part ways.
  pgcTipo.SetShowTabs(false);
  // A starting binding. AbreAssistentePosologia replaces it for each opening, and the rest of the
  // form follows because it reaches the row through dsItRec.
  dsItRec.SetDataSet(&dmVel().cdsItRec);
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeDISC1, "DISC1"}, {&dbeUNID1, "UNID1"}, {&dbeDOSE, "DOSE"}}) {
    e->SetDataSource(&dsItRec);
    e->SetDataField(campo);
  }
  dbeDISC1.SetReadOnly(true);
  dbeUNID1.SetReadOnly(true);
  Preenche(cmbFLG_FREQUENCIA, kTipos);
  Preenche(cmbFLG_INTERVALO, kIntervalos);
  Preenche(cmbFLG_VEZES, kVezes);
  Preenche(cmbFLG_PERIODO_F, kUnidades);
  Preenche(cmbFLG_PERIODO_P, kUnidades);
  Preenche(cmbFLG_TURNO, kTurnos);
  Preenche(cmbFLG_TRATAMENTO, kUnidades);

  cmbFLG_FREQUENCIA.OnChange = [this](TComponent&) {
    // The kind is stored first, then the page is switched and the text rebuilt. Monta reads the
    // kind from the active page and not from this combo, so rebuilding before the switch would
    // compose the previous kind.
    Grava("FLG_FREQUENCIA", CodigoDe(cmbFLG_FREQUENCIA, kTipos));
    cmbFLG_FREQUENCIACloseUp();
  };
  // Leaving the kind goes to the first control of its page.
  cmbFLG_FREQUENCIA.OnExit = [this](TComponent&) {
    const int i = cmbFLG_FREQUENCIA.ItemIndex();
    if (i == 0) cmbFLG_INTERVALO.SetFocus();
    else if (i == 1) cmbFLG_VEZES.SetFocus();
    else cmbFLG_TURNO.SetFocus();
  };
  // The handler keeps references to the combo and its table after this lambda returns. That holds
  // because the combos are members of the form and the tables have static lifetime; a local table
  // passed here would dangle.
  auto combo = [this](TComboBox& c, const char* campo, auto& opcoes) {
    c.OnChange = [this, &c, campo, &opcoes](TComponent&) {
      Grava(campo, CodigoDe(c, opcoes));
      Monta();
    };
  };
  combo(cmbFLG_INTERVALO, "FLG_INTERVALO", kIntervalos);
  combo(cmbFLG_VEZES, "FLG_VEZES", kVezes);
  // This combo and the one on the period page write the same FLG_PERIODO column, as the edits do
  // with PERIODO, so the column holds whichever was changed last.
  combo(cmbFLG_PERIODO_F, "FLG_PERIODO", kUnidades);
  combo(cmbFLG_PERIODO_P, "FLG_PERIODO", kUnidades);
  combo(cmbFLG_TURNO, "FLG_TURNO", kTurnos);
  combo(cmbFLG_TRATAMENTO, "FLG_TRATAMENTO", kUnidades);
  // A period number is written, not rebuilt from (as the box).
  edPERIODO_F.OnChange = [this](TComponent&) { Grava("PERIODO", edPERIODO_F.Text()); };
  edPERIODO_P.OnChange = [this](TComponent&) { Grava("PERIODO", edPERIODO_P.Text()); };
  edTRATAMENTO.OnChange = [this](TComponent&) {
    Grava("TRATAMENTO", edTRATAMENTO.Text());
    Monta();
  };
  // DOSE is bound to the dataset, so the control stores its own value and the handler just
  // rebuilds.
  dbeDOSE.OnChange = [this](TComponent&) { Monta(); };
  chkFLG_CONTINUO.OnChange = [this](TComponent&) { Grava("FLG_CONTINUO", chkFLG_CONTINUO.Checked() ? "S" : "N"); };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  OnShow = [this](TForm&) { FormShow(); };
}

TDataSet* TfrmReceita_Posologia::Item() const { return dsItRec.DataSet(); }

// A missing dataset or column reads as empty text, so callers need no check of their own and item
// datasets without some of these columns can still be used.
std::string TfrmReceita_Posologia::Coluna(const char* campo) const {
  TDataSet* ds = Item();
  TField* f = ds ? ds->FindField(campo) : nullptr;
  return f ? f->AsString() : std::string();
}

// Writes to the row at once, not at saving, and relies on FormShow having put the dataset in edit.
// Blank text becomes null, which matters later: if the treatment length is cleared and the row
// kept so, the next opening finds null and puts "1" back.
void TfrmReceita_Posologia::Grava(const char* campo, const std::string& valor) {
  if (monta_) return;
  TDataSet* ds = Item();
  TField* f = ds ? ds->FindField(campo) : nullptr;
  if (!f) return;
  if (Trim(valor).empty()) f->Clear();
  else f->SetAsString(valor);
}

void TfrmReceita_Posologia::FormShow() {
  ConfiguraFormulario(*this, "", false, false);
  for (TTabSheet* t : {&tsIntervalo, &tsFrequencia, &tsPeriodo, &tsLivre}) t->SetTabVisible(false);
  TDataSet* ds = Item();
  if (!ds) return;
  // Must come before the defaults, which already write to the row.
  EditaRegistro(*ds);
  // Fills null columns only, so stored values survive. A new item starts as dose 1, by interval,
  // for 1 day, with a period of 1 day. Interval, times and shift get no default, so the user has
  // to choose the one the kind needs.
  auto padrao = [&](const char* campo, const char* valor) {
    if (TField* f = ds->FindField(campo); f && f->IsNull()) f->SetAsString(valor);
  };
  padrao("DOSE", "1");
  padrao("FLG_FREQUENCIA", "I");
  padrao("TRATAMENTO", "1");
  padrao("FLG_TRATAMENTO", "D");
  padrao("PERIODO", "1");
  padrao("FLG_PERIODO", "D");
  // Loading a control may fire its change handler. With the flag up that handler neither writes
  // back to the row nor composes a text from half-loaded controls. It is raised after the early
  // return above, so it cannot be left up by a missing dataset.
  monta_ = true;
  Seleciona(cmbFLG_FREQUENCIA, kTipos, Coluna("FLG_FREQUENCIA"));
  Seleciona(cmbFLG_INTERVALO, kIntervalos, Coluna("FLG_INTERVALO"));
  Seleciona(cmbFLG_VEZES, kVezes, Coluna("FLG_VEZES"));
  Seleciona(cmbFLG_PERIODO_F, kUnidades, Coluna("FLG_PERIODO"));
  Seleciona(cmbFLG_PERIODO_P, kUnidades, Coluna("FLG_PERIODO"));
  Seleciona(cmbFLG_TURNO, kTurnos, Coluna("FLG_TURNO"));
  Seleciona(cmbFLG_TRATAMENTO, kUnidades, Coluna("FLG_TRATAMENTO"));
  edPERIODO_F.SetText(Coluna("PERIODO"));
  edPERIODO_P.SetText(Coluna("PERIODO"));
  edTRATAMENTO.SetText(Coluna("TRATAMENTO"));
  chkFLG_CONTINUO.SetChecked(Coluna("FLG_CONTINUO") == "S");
  monta_ = false;
  // Must follow the reset of monta_, or the Monta inside it would return without composing.
  // edPosologia therefore opens with a freshly composed text, not with the POSOLOGIA stored in the
  // row.
  cmbFLG_FREQUENCIACloseUp();
}

void TfrmReceita_Posologia::cmbFLG_FREQUENCIACloseUp() {
  for (TTabSheet* t : {&tsIntervalo, &tsFrequencia, &tsPeriodo, &tsLivre}) t->SetTabVisible(false);
  const int i = cmbFLG_FREQUENCIA.ItemIndex();
  // Anything but the first two positions lands on the period page, including -1 when the stored
  // kind is unknown. The OnExit of the combo makes the same choice, so focus goes to a control of
  // the visible page.
  TTabSheet* p = i == 0 ? &tsIntervalo : i == 1 ? &tsFrequencia : &tsPeriodo;
  pgcTipo.SetActivePage(p);
  Monta();
}

void TfrmReceita_Posologia::Monta() {
  if (monta_) return;
  TEsquemaPosologia e;
  e.Dose = dbeDOSE.Text();
  e.Unidade = Coluna("UNID1");
  TTabSheet* p = pgcTipo.ActivePage();
  // A page other than the frequency and period ones counts as interval.
  e.Tipo = p == &tsFrequencia ? 'F' : p == &tsPeriodo ? 'P' : 'I';
  e.Intervalo = CodigoDe(cmbFLG_INTERVALO, kIntervalos);
  e.Vezes = CodigoDe(cmbFLG_VEZES, kVezes);
  const bool freq = e.Tipo == 'F';
  // Both pages have their own period controls; the ones on the visible page count. The interval
  // kind also takes those of the period page.
  e.Periodo = freq ? edPERIODO_F.Text() : edPERIODO_P.Text();
  const std::string u = CodigoDe(freq ? cmbFLG_PERIODO_F : cmbFLG_PERIODO_P, kUnidades);
  // A space stands for no choice. The codes in kUnidades are single letters, so the first
  // character is the whole code; the same goes for the shift and the treatment unit below.
  e.TipoPeriodo = u.empty() ? ' ' : u[0];
  const std::string t = CodigoDe(cmbFLG_TURNO, kTurnos);
  e.Turno = t.empty() ? ' ' : t[0];
  e.Tratamento = edTRATAMENTO.Text();
  const std::string tt = CodigoDe(cmbFLG_TRATAMENTO, kUnidades);
  e.TipoTratamento = tt.empty() ? ' ' : tt[0];
  e.Continuo = chkFLG_CONTINUO.Checked();
  const TPosologiaMontada r = MontaPosologia(e);
  TLabel& rotulo = e.Tipo == 'F' ? lblFrequencia : e.Tipo == 'P' ? lblTurno : lblIntervalo;
  rotulo.SetCaption(r.Texto);
  edPosologia.SetText(rotulo.Caption());
  // Replaced on every rebuild, together with the text, so a value typed into either edit lasts
  // until the next change that calls Monta.
  edQuantidade.SetText(std::to_string(r.Quantidade));
}

void TfrmReceita_Posologia::btnSalvarClick() {
  TDataSet* ds = Item();
  if (!ds) return;
  // A value is missing only when both the control and the column are blank; one of them filled is
  // enough.
  auto falta = [&](const std::string& texto, const char* coluna) {
    return VazioReceitaPosologia(texto) && VazioReceitaPosologia(Coluna(coluna));
  };
  // Returns nothing, so "return aviso(...)" shows the message, moves the focus and leaves the save
  // in one statement. The modal result is not set, so the dialog stays open.
  auto aviso = [](const char* msg, TControl& c) {
    MensagemIcone(msg, mtInformation);
    c.SetFocus();
  };
  TTabSheet* p = pgcTipo.ActivePage();
  if (p == &tsIntervalo) {
    if (falta(cmbFLG_INTERVALO.Text(), "FLG_INTERVALO"))
      return aviso("Informe o intervalo entre as doses !", cmbFLG_INTERVALO);
  } else if (p == &tsFrequencia) {
    if (falta(cmbFLG_VEZES.Text(), "FLG_VEZES")) return aviso("Informe a frequência das doses !", cmbFLG_VEZES);
    if (falta(edPERIODO_F.Text(), "PERIODO")) return aviso("Informe o intervalo entre as doses !", edPERIODO_F);
    if (falta(cmbFLG_PERIODO_F.Text(), "FLG_PERIODO"))
      return aviso("Informe o tipo de intervalo entre as doses !", cmbFLG_PERIODO_F);
  } else if (p == &tsPeriodo) {
    if (falta(cmbFLG_TURNO.Text(), "FLG_TURNO")) return aviso("Informe o período das doses !", cmbFLG_TURNO);
    if (falta(edPERIODO_P.Text(), "PERIODO")) return aviso("Informe o intervalo entre as doses !", edPERIODO_P);
    if (falta(cmbFLG_PERIODO_P.Text(), "FLG_PERIODO"))
      return aviso("Informe o tipo de intervalo entre as doses !", cmbFLG_PERIODO_P);
  }
  // Written before the duration checks. If one of them refuses, the row is still unposted and the
  // next save writes the text again.
  if (TField* f = ds->FindField("POSOLOGIA")) f->SetAsString(edPosologia.Text());
  // Continuous use has no end, so duration and its unit are not asked for. With 30 days left
  // blank, the save passes if the box is checked or the column holds "S".
  const bool continuo = chkFLG_CONTINUO.Checked() || Coluna("FLG_CONTINUO") == "S";
  if (!continuo && falta(edTRATAMENTO.Text(), "TRATAMENTO")) return aviso("Informe a duração do tratamento !", edTRATAMENTO);
  if (!continuo && falta(cmbFLG_TRATAMENTO.Text(), "FLG_TRATAMENTO"))
    return aviso("Informe o tipo de duração do tratamento !", cmbFLG_TRATAMENTO);
  const int qtd = InteiroSeguro(edQuantidade.Text());
  // A quantity that is zero, negative or not a whole number means the choices gave no usable
  // amount, so the user is sent back to the dose.
  if (qtd <= 0) return aviso("Posologia inválida ! Revise.", dbeDOSE);
  // QTD is required and fetched with FieldByName, whereas POSOLOGIA above is skipped when the
  // dataset lacks it.
  ds->FieldByName("QTD").SetAsInteger(qtd);
  PostaRegistro(*ds);
  // Set last, so mrOk reaches the caller after the row has been posted.
  SetModalResult(mrOk);
}

// Entry point for forms with an item dataset. It returns mrNone when refused and the dialog's
// result otherwise, so callers should test for mrOk. On cancel the row may hold values already
// written by Grava and not posted, and keeping or undoing them is up to the caller.
int AbreAssistentePosologia(TClientDataSet& Itens) {
  auto vazio = [&](const char* c) {
    TField* f = Itens.FindField(c);
    return !f || Trim(f->AsString()).empty();
  };
  // One identifier is enough: a row with a blank CADPRO and a filled CD_MEDICAMENTO passes. A
  // column the dataset does not have counts as blank.
  if (!Itens.Active() || (vazio("CADPRO") && vazio("CD_MEDICAMENTO"))) {
    MensagemIcone("Primeiro informe o medicamento!", mtInformation);
    return mrNone;
  }
  TfrmReceita_Posologia& f = frmReceita_Posologia();
  // Must precede ShowModal, since FormShow loads from this dataset. The source still points at
  // Itens after the dialog closes, so the next opening has to bind its own dataset again, as this
  // function does.
  f.dsItRec.SetDataSet(&Itens);
  return f.ShowModal();
}

}  // namespace vel
