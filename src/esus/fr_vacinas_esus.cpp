/*
 * Runs the vaccination entry of the e-SUS sheet on two tabs, one for the dose given now and one
 * for earlier doses, both writing rows to the shared dmVel().cdsFAVac that the two grids show.
 * Prepara loads the lists that depend on no choice; after that a vaccine fills the strategies,
 * vaccine and strategy fill the doses, and a route fills the locations. The add buttons gather the
 * choices into one record and pass it to IncluiDoseAtual or IncluiDoseAnterior, which answer with
 * a message and a control to focus when they refuse it. Formulario switches names, captions,
 * delete buttons and some list rules. Rows are added and deleted in the client dataset only;
 * nothing here saves them.
 */
#include "esus/fr_vacinas_esus.h"

#include <exception>

#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "esus/u_vacinas_esus.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_pni_adm_via_local.h"
#include "model/u_classe_pni_grupo.h"
#include "model/u_classe_pni_vacina.h"
#include "model/u_classe_pni_vacina_dose.h"
#include "model/u_classe_pni_vacina_dose_estrategia.h"
#include "platform/db/clientdataset.h"
#include "platform/text/format.h"
#include "platform/ui/types.h"

namespace vel {

namespace {

// Prompts shown in a list whose parent choice is still open. Placeholder adds them as real
// entries, so a list showing one still has an item.
constexpr const char* kInformarVacina = "Informar Vacina";
constexpr const char* kInformarEstrategia = "Informar Estratégia";
constexpr const char* kInformarVia = "Informar Via";

// A list filled from a query: the shown text from one column, the code from another.
void Enche(TComboBox& c, const std::string& sql, TParametrosLeitura p, const char* texto, const char* codigo, bool aparado,
           bool primeiro) {
  // The query runs into a local copy before the combo is cleared, so when it throws the combo
  // keeps its former entries.
  TClientDataSet d;
  CopiaConsulta(d, sql, std::move(p));
  c.Clear();
  for (d.First(); !d.Eof(); d.Next()) {
    // Seleciona compares texts exactly, so whoever looks up an entry later must trim, or not trim,
    // just as was done here.
    const std::string t = aparado ? Trim(TextoCampoBruto(d, texto)) : TextoCampoBruto(d, texto);
    c.AddItem(t, d.FieldByName(codigo).AsInteger());
  }
  // Taking the first entry at once lets the next list of the chain load without another click. An
  // empty result selects nothing here.
  if (primeiro && !c.Items().empty()) c.SetText(c.Items().front());
}

// The entry text is "SG_VACINA - DE_VACINA". dbgFV_VacinasDblClick builds the same string to find
// a row's vaccine again, so the two must change together.
void Vacinas(TComboBox& c, const std::string& sql) {
  TClientDataSet d;
  CopiaConsulta(d, sql, {});
  c.Clear();
  for (d.First(); !d.Eof(); d.Next())
    c.AddItem(TextoCampoBruto(d, "SG_VACINA") + " - " + TextoCampoBruto(d, "DE_VACINA"),
              d.FieldByName("CD_VACINA").AsInteger());
}

// Pairs the chosen text with its code. Escolhida is false when the combo has no current item
// (index -1), and the handlers here test it before they query by the vaccine or route code.
TEscolhaVacina Escolha(const TComboBox& c) {
  const int i = c.ItemIndex();
  return TEscolhaVacina{static_cast<int>(c.ItemObject(i)), c.Text(), i >= 0};
}

// Selects the entry of that text, or none.
void Seleciona(TComboBox& c, const std::string& texto) {
  // The match is exact, case and spaces included, and the first of equal texts wins.
  const int i = [&] {
    for (size_t k = 0; k < c.Items().size(); ++k)
      if (c.Items()[k] == texto) return static_cast<int>(k);
    return -1;
  }();
  // A text that is not in the list clears the combo, so it never shows a value without a code
  // behind it.
  c.SetText(i >= 0 ? texto : std::string());
}

}  // namespace

// Builds, places and wires the controls but queries no list; Prepara does that.
TfraVacinas_ESUS::TfraVacinas_ESUS(TComponent* owner, std::string name, bool formulario)
    : TFrame(owner, std::move(name)), Formulario(formulario) {
  TdmVel& v = dmVel();
  dsFAVac.SetDataSet(&v.cdsFAVac);
  dsESUS.SetDataSet(&v.cdsESUS);
  if (Formulario) {
    // In form mode these components answer to other names, so a lookup by name has to use the one
    // of the mode. The C++ members stay the same.
    for (auto [c, n] : {std::pair<TComponent*, const char*>{&cbVia, "cmbVia"},
                        {&cbLocal, "cmbLocal"},
                        {&cmbFabricante, "cbFabricante"},
                        {&cbGrupo, "cmbGrupo"},
                        {&btnPesquisa_Lote, "btnBusca_Lote"},
                        {&btnIncluirVacina, "btnBusca_IncluirVacina"},
                        {&btnLimparVacina, "btnBusca_LimparVacina"},
                        {&btnIncluirVacinaAnt, "btnBusca_IncluirVacinaAnt"},
                        {&btnLimparVacinaAnt, "btnBusca_LimparVacinaAnt"},
                        {&dbgFV_VacinasAnt, "UniDBGrid1"}})
      c->SetName(n);
    btnIncluirVacina.SetCaption("Inserir");
    btnIncluirVacinaAnt.SetCaption("Inserir");
    edLote.SetCharCase(ecUpperCase);
  }
  // The delete buttons are created and wired in both modes and shown only in the form.
  btnBusca_ExcluirVacina.SetVisible(Formulario);
  btnBusca_ExcluirVacinaAnt.SetVisible(Formulario);

  auto poe = [](TControl& c, TWinControl& pai, int l, int t, int w, int h) {
    c.SetParent(&pai);
    c.SetBounds(l, t, w, h);
  };
  auto rotulo = [&](TWinControl& pai, const char* texto, int l, int t, int w) {
    poe(Create<TLabel>("", texto), pai, l, t, w, 17);
  };
  pgcVacina_Registro.SetParent(this);
  pgcVacina_Registro.SetAlign(alClient);
  tsVacina_Registro_Atual.SetPageControl(&pgcVacina_Registro);
  tsVacina_Registro_Anterior.SetPageControl(&pgcVacina_Registro);

  TTabSheet& a = tsVacina_Registro_Atual;
  struct L {
    TComboBox* c;
    const char* rotulo;
    int l, w;
  };
  // Labels sit at top 4 and their combos at 22. Columns are 8 apart: 8 + 260 + 8 gives 276, and
  // 276 + 180 + 8 gives 464, so widening one means moving those to its right.
  for (const L& x :
       {L{&cbVacina, "Vacina *", 8, 260}, L{&cbEstrategia, "Estratégia * ", 276, 180}, L{&cbDose, "Dose *", 464, 140}}) {
    rotulo(a, x.rotulo, x.l, 4, x.w);
    poe(*x.c, a, x.l, 22, x.w, 24);
  }
  rotulo(a, "Lote *", 612, 4, 140);
  poe(edLote, a, 612, 22, 110, 24);
  poe(btnPesquisa_Lote, a, 724, 22, 28, 24);
  for (const L& x : {L{&cmbFabricante, "Fabricante *", 8, 260}, L{&cbGrupo, "Grupo *", 276, 180}, L{&cbVia, "Via", 464, 140},
                     L{&cbLocal, "Local", 612, 200}}) {
    rotulo(a, x.rotulo, x.l, 52, x.w);
    poe(*x.c, a, x.l, 70, x.w, 24);
  }
  // This style stops typing, so a value can only come from an entry of the list.
  for (TComboBox* c : {&cbVacina, &cbEstrategia, &cbDose, &cmbFabricante, &cbGrupo, &cbVia, &cbLocal})
    c->SetStyle(csDropDownList);
  // The box writes "S" or "N" to the e-SUS complement in cdsESUS, not to the vaccine row, and
  // stays hidden until BCG is chosen.
  dbxFLG_COM_HANSENISASE.SetDataSource(&dsESUS);
  dbxFLG_COM_HANSENISASE.SetDataField("FLG_PROB_HANSENISASE");
  dbxFLG_COM_HANSENISASE.ValueChecked = "S";
  dbxFLG_COM_HANSENISASE.ValueUnchecked = "N";
  poe(dbxFLG_COM_HANSENISASE, a, 820, 72, 200, 20);
  dbxFLG_COM_HANSENISASE.SetVisible(false);
  poe(btnIncluirVacina, a, 8, 102, 90, 28);
  poe(btnLimparVacina, a, 104, 102, 90, 28);
  btnLimparVacina.SetHint("Limpar Vacina");
  poe(btnBusca_ExcluirVacina, a, 200, 102, 130, 28);
  poe(dbgFV_Vacinas, a, 8, 136, 1060, 160);
  rotulo(a, "[Delete] ou [Duplo Clique] para excluir registro", 8, 300, 400);

  TTabSheet& p = tsVacina_Registro_Anterior;
  rotulo(p, "Vacina *", 8, 4, 260);
  poe(cmbVacinaAnt, p, 8, 22, 260, 24);
  rotulo(p, "Dose *", 276, 4, 160);
  poe(cmbDoseAnt, p, 276, 22, 160, 24);
  rotulo(p, "Data *", 444, 4, 120);
  poe(edDataAnt, p, 444, 22, 120, 24);
  rotulo(p, "Lote ", 572, 4, 120);
  poe(edLoteAnt, p, 572, 22, 120, 24);
  rotulo(p, "Fabricante ", 700, 4, 240);
  poe(edFabricanteAnt, p, 700, 22, 240, 24);
  for (TComboBox* c : {&cmbVacinaAnt, &cmbDoseAnt}) c->SetStyle(csDropDownList);
  poe(btnIncluirVacinaAnt, p, 8, 54, 90, 28);
  poe(btnLimparVacinaAnt, p, 104, 54, 90, 28);
  btnLimparVacinaAnt.SetHint("Limpar Vacina");
  poe(btnBusca_ExcluirVacinaAnt, p, 200, 54, 130, 28);
  poe(dbgFV_VacinasAnt, p, 8, 88, 1060, 200);

  // Both grids read one dataset, so they share its current row, and a deletion made from either
  // removes the same record.
  for (TDBGrid* g : {&dbgFV_Vacinas, &dbgFV_VacinasAnt}) {
    g->SetDataSource(&dsFAVac);
    g->SetReadOnly(true);
    g->Tag = 9;
    g->AddColumn(Formulario && g == &dbgFV_Vacinas ? "SG_VACINA" : "DE_VACINA", "Vacina", 220);
    g->AddColumn("DE_ESTRATEGIA", "Estratégia", 130);
    g->AddColumn("DE_DOSE", "Dose", 100);
    g->AddColumn("DE_LOTE", "Lote", 100);
    g->AddColumn("DE_FABRICANTE", "Fabricante", 160);
    if (g == &dbgFV_Vacinas) {
      g->AddColumn("DE_GRUPO", "Grupo", 140);
      g->AddColumn("DE_VIA", "Via", 100);
      g->AddColumn("DE_LOCAL", "Local da Administração", 160);
      g->AddColumn("DT_VACINA", "Data", 90);
    }
    // Either grid runs the same handler; the row's strategy code, not the grid clicked, decides
    // which tab receives it.
    g->OnDblClick = [this](TComponent&) { dbgFV_VacinasDblClick(); };
    g->OnKeyDown = [this](TComponent&, int& Key, TShiftState) { dbgFV_VacinasKeyDown(Key); };
  }

  // These run when the user picks an entry. dbgFV_VacinasDblClick, which sets the combos by code,
  // calls the chained ones itself.
  cbVacina.OnSelect = [this](TComponent&) { cbVacinaCloseUp(); };
  cbEstrategia.OnSelect = [this](TComponent&) { cbEstrategiaCloseUp(); };
  cbVia.OnSelect = [this](TComponent&) { cbViaCloseUp(); };
  cmbVacinaAnt.OnSelect = [this](TComponent&) { cmbVacinaAntCloseUp(); };
  btnPesquisa_Lote.OnClick = [this](TComponent&) { btnPesquisa_LoteClick(); };
  btnIncluirVacina.OnClick = [this](TComponent&) { btnIncluirVacinaClick(); };
  btnIncluirVacinaAnt.OnClick = [this](TComponent&) { btnIncluirVacinaAntClick(); };
  btnLimparVacina.OnClick = [this](TComponent&) { btnLimparVacinaClick(); };
  btnLimparVacinaAnt.OnClick = [this](TComponent&) { btnLimparVacinaAntClick(); };
  btnBusca_ExcluirVacina.OnClick = [this](TComponent&) { btnBusca_ExcluirVacinaClick(); };
  // Copies the handler assigned just above, so it has to come after that line; copied earlier it
  // would be empty.
  btnBusca_ExcluirVacinaAnt.OnClick = btnBusca_ExcluirVacina.OnClick;
}

TfraVacinas_ESUS::~TfraVacinas_ESUS() = default;

void TfraVacinas_ESUS::Placeholder(TComboBox& c, const char* texto) {
  c.Clear();
  c.AddItem(texto);
  c.SetText(texto);
}

// Resets the entry for a new sheet and brings the current-dose tab to the front.
void TfraVacinas_ESUS::Prepara() {
  // A failing query ends the loading at that list: those before it stay filled, those after it
  // keep what they had. The resets below still run.
  try {
    Vacinas(cbVacina, TPni_vacina.Get_SQL(3));
    // The ordering is appended to the statement, so Get_SQL(0) must return one without its own
    // ORDER BY.
    Vacinas(cmbVacinaAnt, TPni_vacina.Get_SQL(0) + " ORDER BY UPPER(SG_VACINA)");
    Enche(cbGrupo, TPni_grupo.Get_SQL(3), {}, "DE_GRUPO", "CD_GRUPO", false, false);
    Enche(cmbFabricante, "SELECT * FROM PNI_FABRICANTE ORDER BY DE_FABRICANTE", {}, "DE_FABRICANTE", "CD_FABRICANTE", false,
          false);
    Enche(cbVia, "SELECT * FROM PNI_ADM_VIA", {}, "DE_VIA", "CD_VIA", false, false);
  } catch (const std::exception&) {
  }
  // The dependent lists go back to their prompts, since no vaccine, strategy or route has been
  // picked yet.
  Placeholder(cbEstrategia, kInformarVacina);
  Placeholder(cmbDoseAnt, kInformarVacina);
  Placeholder(cbDose, kInformarEstrategia);
  Placeholder(cbLocal, kInformarVia);
  edLote.SetText("");
  // Date 0 stands for "no date", as it does when a row without DT_VACINA is taken back.
  edDataAnt.SetDate(0);
  dbxFLG_COM_HANSENISASE.SetVisible(false);
  pgcVacina_Registro.SetActivePage(&tsVacina_Registro_Atual);
}

void TfraVacinas_ESUS::CarregaDoses() {
  const TEscolhaVacina vac = Escolha(cbVacina), est = Escolha(cbEstrategia);
  // Doses depend on both codes; while one is lacking the dose list stays as it is.
  if (!vac.Escolhida || est.Falta()) return;
  try {
    Enche(cbDose, TPni_vacina_dose_estrategia.Get_SQL(4), {{"CD_VACINA", vac.Codigo}, {"CD_ESTRATEGIA", est.Codigo}},
          "DE_DOSE", "CD_DOSE", false, true);
  } catch (const std::exception&) {
  }
}

// Starts the chain: the strategies load with the first one taken, and CarregaDoses then reads the
// doses of that pair.
void TfraVacinas_ESUS::cbVacinaCloseUp() {
  const TEscolhaVacina vac = Escolha(cbVacina);
  if (!vac.Escolhida) return;
  // The box of a leprosy contact belongs to BCG only.
  auto bcg = [&] { dbxFLG_COM_HANSENISASE.SetVisible(vac.Codigo == kBCG); };
  try {
    // Outside the form the box is set before the strategy query and so follows the vaccine even if
    // that query fails. In the form it is set afterwards and a failure leaves it unchanged.
    if (!Formulario) bcg();
    Enche(cbEstrategia, TPni_vacina_dose_estrategia.Get_SQL(3), {{"CD_VACINA", vac.Codigo}}, "DE_ESTRATEGIA",
          "CD_ESTRATEGIA", !Formulario, true);
    if (Formulario) bcg();
    // Outside the form the locations are offered unfiltered as soon as a vaccine is chosen, and
    // picking a route narrows them. In the form they come through the route alone.
    if (!Formulario) {
      Enche(cbVia, "SELECT * FROM PNI_ADM_VIA", {}, "DE_VIA", "CD_VIA", false, false);
      Enche(cbLocal, "SELECT * FROM PNI_ADM_LOCAL", {}, "DE_LOCAL", "CD_LOCAL", false, false);
    }
  } catch (const std::exception&) {
  }
  CarregaDoses();
}

void TfraVacinas_ESUS::cbEstrategiaCloseUp() { CarregaDoses(); }

void TfraVacinas_ESUS::cbViaCloseUp() {
  const TEscolhaVacina via = Escolha(cbVia);
  if (!via.Escolhida) {
    Placeholder(cbLocal, kInformarVia);
    return;
  }
  try {
    Enche(cbLocal, TPni_adm_via_local.Get_SQL(2), {{"CD_VIA", via.Codigo}}, "DE_LOCAL", "CD_LOCAL", false, true);
  } catch (const std::exception&) {
  }
}

void TfraVacinas_ESUS::cmbVacinaAntCloseUp() {
  const TEscolhaVacina vac = Escolha(cmbVacinaAnt);
  if (!vac.Escolhida) return;
  try {
    Enche(cmbDoseAnt, TPni_vacina_dose.Get_SQL(3), {{"CD_VACINA", vac.Codigo}}, "DE_DOSE", "CD_DOSE", false, true);
    // A vaccine with no registered doses gets the fixed list, so an earlier dose can still be
    // entered. A query that throws skips this fallback.
    if (cmbDoseAnt.Items().empty()) {
      for (const TDoseFixa& d : kDosesFixas) cmbDoseAnt.AddItem(d.Texto, d.Codigo);
      cmbDoseAnt.SetText(cmbDoseAnt.Items().front());
    }
  } catch (const std::exception&) {
  }
}

void TfraVacinas_ESUS::btnPesquisa_LoteClick() {
  const TEscolhaVacina vac = Escolha(cbVacina);
  if (!vac.Escolhida) {
    Mensagem("Primeiro informe a vacina administrada!", 0);
    cbVacina.SetFocus();
    return;
  }
  edLote.SetFocus();
  // The lot search belongs to a later area: opened by name.
  TDataSet& pos = dmVel().cdsPos;
  TPedidoTela p{"", "frmPesq_Lote_Vacina_Esus", 0};
  // Both parameters travel as text: the vaccine code in digits and the encounter's date as
  // day/month/year, so 5 March 2024 becomes "05/03/2024". A null date is sent as an empty string.
  p.Com("VACINA", Variant(std::to_string(vac.Codigo)));
  p.Com("DATA",
        Variant(pos.FieldByName("DATA").IsNull() ? std::string()
                                                 : FormatDateTime("dd/mm/yyyy", pos.FieldByName("DATA").AsDateTime())));
  const TResultadoTela r = AbreTela(std::move(p));
  if (r.ModalResult != mrOk) return;
  const Variant lote = r.Valor("LOTE"), fab = r.Valor("DE_FABRICANTE");
  // Without a lot the entry stays untouched, manufacturer included.
  if (lote.IsNull()) return;
  edLote.SetText(lote.AsString());
  // The manufacturer comes back by name and must match an entry of the list; otherwise the combo
  // is cleared.
  Seleciona(cmbFabricante, fab.IsNull() ? std::string() : fab.AsString());
}

// Turns the field name given by a refused inclusion into the control of that tab. A name the tab
// does not know, such as "estrategia" for an earlier dose, leaves the focus where it is.
void TfraVacinas_ESUS::Foco(const std::string& e, bool anterior) {
  TControl* c = nullptr;
  if (anterior) {
    if (e == "vacina") c = &cmbVacinaAnt;
    else if (e == "dose") c = &cmbDoseAnt;
    else if (e == "data") c = &edDataAnt;
    else if (e == "fabricante") c = &edFabricanteAnt;
  } else {
    if (e == "vacina") c = &cbVacina;
    else if (e == "estrategia") c = &cbEstrategia;
    else if (e == "dose") c = &cbDose;
    else if (e == "lote") c = &edLote;
    else if (e == "fabricante") c = &cmbFabricante;
    else if (e == "grupo") c = &cbGrupo;
  }
  if (c) c->SetFocus();
}

void TfraVacinas_ESUS::btnIncluirVacinaClick() {
  TdmVel& v = dmVel();
  if (!v.cdsFAVac.Active()) return;
  // The values are placed by position and most share one type, so two swapped here would still
  // compile. The order must follow the fields of TDoseAtual.
  const TDoseAtual d{Escolha(cbVacina), Escolha(cbEstrategia), Escolha(cbDose),        Escolha(cbGrupo),
                     Escolha(cbVia),    Escolha(cbLocal),      Escolha(cmbFabricante), edLote.Text()};
  // A returned value means the dose was refused: the entry is kept for correction and the focus
  // goes to the field at issue.
  if (auto r = IncluiDoseAtual(v.cdsFAVac, v.cdsPos, d, Formulario)) {
    Mensagem(r->Mensagem, r->Icone);
    Foco(r->Foco, false);
    return;
  }
  Placeholder(cbEstrategia, kInformarVacina);
  Placeholder(cbDose, kInformarEstrategia);
  Placeholder(cbLocal, kInformarVia);
  // Only the text is cleared; the entries stay loaded for the next dose. The group keeps its
  // choice.
  for (TComboBox* c : {&cbVacina, &cbVia, &cmbFabricante}) c->SetText("");
  edLote.SetText("");
  cbVacina.SetFocus();
}

void TfraVacinas_ESUS::btnIncluirVacinaAntClick() {
  TdmVel& v = dmVel();
  if (!v.cdsFAVac.Active()) return;
  const TDoseAnterior d{Escolha(cmbVacinaAnt), Escolha(cmbDoseAnt), edDataAnt.Date(), edLoteAnt.Text(),
                        edFabricanteAnt.Text()};
  if (auto r = IncluiDoseAnterior(v.cdsFAVac, v.cdsPos, d, Formulario)) {
    Mensagem(r->Mensagem, r->Icone);
    Foco(r->Foco, true);
    return;
  }
  // edDataAnt keeps its date for the next entry; btnLimparVacinaAntClick is what sets it back to
  // 0.
  Placeholder(cmbDoseAnt, kInformarVacina);
  cmbVacinaAnt.SetText("");
  edLoteAnt.SetText("");
  edFabricanteAnt.SetText("");
  cmbVacinaAnt.SetFocus();
}

void TfraVacinas_ESUS::btnLimparVacinaClick() {
  cbVacina.SetText("");
  Placeholder(cbEstrategia, kInformarVacina);
  Placeholder(cbDose, kInformarEstrategia);
  // Outside the form the location list is kept and only its text cleared, as there it does not
  // wait for a route.
  if (Formulario) Placeholder(cbLocal, kInformarVia);
  else cbLocal.SetText("");
  cbVia.SetText("");
  cmbFabricante.SetText("");
  edLote.SetText("");
}

void TfraVacinas_ESUS::btnLimparVacinaAntClick() {
  cmbVacinaAnt.SetText("");
  Placeholder(cmbDoseAnt, kInformarVacina);
  edDataAnt.SetDate(0);
  edLoteAnt.SetText("");
  edFabricanteAnt.SetText("");
}

// A row is corrected by taking it back into the entry and adding it again.
void TfraVacinas_ESUS::dbgFV_VacinasDblClick() {
  TClientDataSet& l = dmVel().cdsFAVac;
  if (!l.Active() || l.IsEmpty()) return;
  const std::string vacina = TextoCampoBruto(l, "SG_VACINA") + " - " + TextoCampoBruto(l, "DE_VACINA");
  // The strategy code tells the kinds apart: 0 goes to the earlier-dose tab, 1 or more to the
  // current one.
  if (l.FieldByName("CD_ESTRATEGIA").AsInteger() < 1) {
    Seleciona(cmbVacinaAnt, vacina);
    // The doses must be loaded before the row's dose is selected, since Seleciona finds only
    // entries already in the list. The same order holds for the lists below.
    cmbVacinaAntCloseUp();
    Seleciona(cmbDoseAnt, TextoCampoBruto(l, "DE_DOSE"));
    edLoteAnt.SetText(TextoCampoBruto(l, "DE_LOTE"));
    edFabricanteAnt.SetText(TextoCampoBruto(l, "DE_FABRICANTE"));
    edDataAnt.SetDate(l.FieldByName("DT_VACINA").IsNull() ? 0 : l.FieldByName("DT_VACINA").AsDateTime());
    pgcVacina_Registro.SetActivePage(&tsVacina_Registro_Anterior);
  } else {
    Seleciona(cbVacina, vacina);
    cbVacinaCloseUp();
    // Trimmed outside the form because cbVacinaCloseUp fills the strategies trimmed there.
    Seleciona(cbEstrategia, Formulario ? TextoCampoBruto(l, "DE_ESTRATEGIA") : Trim(TextoCampoBruto(l, "DE_ESTRATEGIA")));
    // cbVacinaCloseUp loaded the doses of the first strategy; this reloads them for the row's own.
    cbEstrategiaCloseUp();
    Seleciona(cbDose, TextoCampoBruto(l, "DE_DOSE"));
    Seleciona(cbGrupo, TextoCampoBruto(l, "DE_GRUPO"));
    Seleciona(cbVia, TextoCampoBruto(l, "DE_VIA"));
    // Narrows the locations to the route before one is selected. With no route the call is
    // skipped, as it would replace the list with its prompt.
    if (cbVia.ItemIndex() >= 0) cbViaCloseUp();
    Seleciona(cbLocal, TextoCampoBruto(l, "DE_LOCAL"));
    edLote.SetText(TextoCampoBruto(l, "DE_LOTE"));
    Seleciona(cmbFabricante, TextoCampoBruto(l, "DE_FABRICANTE"));
    // Decided again from the row's own code, so it holds even when the vaccine was not found in
    // the list.
    dbxFLG_COM_HANSENISASE.SetVisible(l.FieldByName("CD_VACINA").AsInteger() == kBCG);
    pgcVacina_Registro.SetActivePage(&tsVacina_Registro_Atual);
  }
  // Must stay last, as the lines above read the current row. From here the dose exists only in the
  // entry until it is added again.
  l.Delete();
}

void TfraVacinas_ESUS::dbgFV_VacinasKeyDown(int& Key) {
  if (Key != vk::Delete) return;
  if (Formulario) {
    btnBusca_ExcluirVacinaClick();
    return;
  }
  TClientDataSet& l = dmVel().cdsFAVac;
  if (!l.Active() || l.IsEmpty()) return;
  l.Delete();
  dbgFV_Vacinas.Refresh();
}

// Deletes the shared dataset's current row, whichever tab's button or form key asked for it; a
// closed or empty list is left alone.
void TfraVacinas_ESUS::btnBusca_ExcluirVacinaClick() {
  TClientDataSet& l = dmVel().cdsFAVac;
  if (l.Active() && !l.IsEmpty()) l.Delete();
}

}  // namespace vel
