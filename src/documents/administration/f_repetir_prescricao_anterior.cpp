/*
 * Lists earlier doses for the user to tick and turns the ticked ones into new rows of two datasets
 * shared through dmVel(). FormShow and the combo fill cdsAnterior by way of Abre or
 * btnPesquisaClick; both run their query on the shared cdsGet_Data, copy the rows over and end in
 * FiltraTipo. Marca and MarcaTodos write the tick into FLG_REPETIR of that local copy, which
 * btnRepetirClick then walks. The current record of cdsPos supplies the keys for the queries and
 * for the new rows. Tipo has to be set before the form is shown, as showing it already loads and
 * filters the list.
 */
#include "documents/administration/f_repetir_prescricao_anterior.h"

#include "data/u_classe_base.h"
#include "data/u_gera_id.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "documents/administration/u_cronograma.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "model/u_classe_fichaatendimento_cronograma.h"
#include "model/u_classe_fichaatendimento_prescricao.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmRepetir_Prescricao& frmRepetir_Prescricao() { return SessionInstance<TfrmRepetir_Prescricao>(); }

namespace {

// Rows find their control by Name, so each name has to match the one its member is constructed
// with in the class.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmRepetir_Prescricao", .Bounds = {0, 0, 780, 560}, .Caption = " .: Histórico de Prescrições do Paciente"},
    {.Name = "pnTopo", .Align = alTop, .Height = 40},
    {.Name = "cbFiltro", .Parent = "pnTopo", .Bounds = {8, 8, 420, 24}},
    {.Name = "btnTodos", .Parent = "pnTopo", .Bounds = {436, 6, 90, 28}},
    {.Name = "btnNenhuma", .Parent = "pnTopo", .Bounds = {530, 6, 90, 28}},
    {.Name = "pnFiltro", .Align = alTop, .Height = 40},
    {.Name = "lblDe", .Parent = "pnFiltro", .Bounds = {8, 12, 30, 17}},
    {.Name = "edData1", .Parent = "pnFiltro", .Bounds = {40, 8, 130, 24}},
    {.Name = "edHora1", .Parent = "pnFiltro", .Bounds = {174, 8, 80, 24}},
    {.Name = "lblAte", .Parent = "pnFiltro", .Bounds = {270, 12, 30, 17}},
    {.Name = "edData2", .Parent = "pnFiltro", .Bounds = {304, 8, 130, 24}},
    {.Name = "edHora2", .Parent = "pnFiltro", .Bounds = {438, 8, 80, 24}},
    {.Name = "btnPesquisa", .Parent = "pnFiltro", .Bounds = {530, 6, 100, 28}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnPrimeiro", .Parent = "pnBotoes", .Bounds = {8, 8, 36, 28}},
    {.Name = "btnAnterior", .Parent = "pnBotoes", .Bounds = {46, 8, 36, 28}},
    {.Name = "btnProximo", .Parent = "pnBotoes", .Bounds = {84, 8, 36, 28}},
    {.Name = "btnUltimo", .Parent = "pnBotoes", .Bounds = {122, 8, 36, 28}},
    {.Name = "lblRegistro", .Parent = "pnBotoes", .Bounds = {170, 14, 100, 17}},
    {.Name = "btnRepetir", .Parent = "pnBotoes", .Bounds = {580, 8, 90, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {676, 8, 90, 28}, .ModalResult = mrCancel},
    {.Name = "dbmOBSERVACAO", .Align = alBottom, .Height = 60},
    {.Name = "dbgAnterior", .Align = alClient},
};

// The FLG_REPETIR column holds the tick: the drawing handler shows it as a box and the click
// handler toggles it, both finding it by this field name.
constexpr TColumnRow kColunas[] = {
    {.Field = "FLG_REPETIR", .Title = "...", .Width = 30},
    {.Field = "DATA", .Title = "Data", .Width = 90},
    {.Field = "HORA", .Title = "Horário", .Width = 70},
    {.Field = "DISC1", .Title = "Medicamento/Procedimento", .Width = 380},
    {.Field = "QUAN_DOSE", .Title = "Qtde.", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "UNID1", .Title = " ", .Width = 60},
};

// Copies a value only when both datasets have the field, and otherwise does nothing. The window
// queries and the period query may thus return different columns without breaking btnRepetirClick;
// a misspelt name is passed over just as quietly.
void Copia(TDataSet& para, const char* campoPara, TDataSet& de, const char* campoDe) {
  TField* d = de.FindField(campoDe);
  TField* p = para.FindField(campoPara);
  if (d && p) p->SetValue(d->Value());
}

}  // namespace

TfrmRepetir_Prescricao::TfrmRepetir_Prescricao(TComponent* owner) : TForm(owner, "frmRepetir_Prescricao") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  cbFiltro.SetStyle(csDropDownList);
  // The order is tied to cbFiltroChange: positions 0 to 4 index its table of query codes and
  // position 5 is the free period. Adding or moving an item means changing both.
  cbFiltro.SetItems({"Prescrito nas últimas 27 horas (Mesma Internação)", "Prescrito na última semana (Mesma Internação)",
                     "Prescrito nas últimas 27 horas (Mesmo Paciente)", "Prescrito na última semana (Mesmo Paciente)",
                     "20 últimas prescrições (Mesmo Paciente)", "Por Período"});
  cbFiltro.SetItemIndex(0);
  dsAnterior.SetDataSet(&cdsAnterior);
  AddColumns(dbgAnterior, kColunas);
  dbgAnterior.SetDataSource(&dsAnterior);
  // The grid takes no typing, so a tick changes only through Marca or MarcaTodos.
  dbgAnterior.SetReadOnly(true);
  dbmOBSERVACAO.SetDataSource(&dsAnterior);
  dbmOBSERVACAO.SetDataField("OBSERVACAO");
  dbmOBSERVACAO.SetReadOnly(true);
  dbgAnterior.OnDrawColumnCell = [](TDBGrid&, int, TColumn& Column, TCellAttribs& Attribs) {
    // Other columns keep their normal text. In this one anything but "S", a blank included, is
    // drawn unticked, the same test that Marca and btnRepetirClick use.
    if (Column.FieldName != "FLG_REPETIR" || !Column.Field()) return;
    Attribs.Text = Trim(Column.Field()->AsString()) == "S" ? "☑" : "☐";
  };
  dbgAnterior.OnCellClick = [this](TColumn& Column) {
    if (Column.FieldName == "FLG_REPETIR") Marca();
  };
  // Only the doses of the kind being repeated are listed.
  cdsAnterior.OnFilterRecord = [this](TClientDataSet& ds, bool& accept) {
    // Tipo is read as each row is tested, not when the handler is set, so one form serves either
    // kind. A result without a FLG_TIPO column would list nothing.
    TField* f = ds.FindField("FLG_TIPO");
    accept = f && Trim(f->AsString()) == Tipo;
  };
  // Keeps the position label right for the navigation buttons and for moves in the grid, so none
  // of them updates it itself.
  cdsAnterior.AfterScroll = [this](TDataSet&) { AtualizaContador(); };
  cdsAnterior.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TFichaatendimento_cronograma.SetFieldsProperties(ds);
  };
  cbFiltro.OnChange = [this](TComponent&) { cbFiltroChange(); };
  btnPesquisa.OnClick = Handler(this, &TfrmRepetir_Prescricao::btnPesquisaClick);
  btnRepetir.OnClick = Handler(this, &TfrmRepetir_Prescricao::btnRepetirClick);
  btnTodos.OnClick = [this](TComponent&) { MarcaTodos("S"); };
  btnNenhuma.OnClick = [this](TComponent&) { MarcaTodos("N"); };
  btnPrimeiro.OnClick = [this](TComponent&) {
    if (cdsAnterior.Active()) cdsAnterior.First();
  };
  btnAnterior.OnClick = [this](TComponent&) {
    if (cdsAnterior.Active()) cdsAnterior.Prior();
  };
  btnProximo.OnClick = [this](TComponent&) {
    if (cdsAnterior.Active()) cdsAnterior.Next();
  };
  btnUltimo.OnClick = [this](TComponent&) {
    if (cdsAnterior.Active()) cdsAnterior.Last();
  };
  OnShow = [this](TForm&) { FormShow(); };
}

// Each showing starts again from the first window. Abre(30) is the query of combo item 0, so the
// list and the combo agree, and the period panel stays hidden until item 5 is chosen.
void TfrmRepetir_Prescricao::FormShow() {
  cbFiltro.SetItemIndex(0);
  Abre(30);
  pnFiltro.SetVisible(false);
  // The period fields start as the last 24 hours: shown on the 10th at 14:30, they run from the
  // 9th at 14:30 to the 10th at 14:30. Choosing the free period searches with these values at
  // once.
  const TDateTime hoje = Date(), agora = Time();
  edData1.SetDate(hoje - 1);
  edHora1.SetTime(agora);
  edData2.SetDate(hoje);
  edHora2.SetTime(agora);
}

// A window of the repeat kinds: the sheet's (30, 31) or the patient's (32, 33, 34).
void TfrmRepetir_Prescricao::Abre(int TipoSQL) {
  // The filter stays off while the rows are replaced; FiltraTipo turns it on again after loading.
  cdsAnterior.SetFiltered(false);
  cdsAnterior.Close();
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TFichaatendimento_cronograma.Get_SQL(TipoSQL));
  // The code decides which parameters the statement has: 30 and 31 look up the sheet by unit and
  // number, the higher ones look up the patient by NMATRICULA, with 0 standing in for a null.
  if (TipoSQL <= 31) {
    d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(ValorCampo(dmVel().cdsPos, "CD_UNIDADE"));
    d.cdsGet_Data.Params.ParamByName("NFICHA").SetValue(ValorCampo(dmVel().cdsPos, "NFICHA"));
  } else {
    const Variant m = ValorCampo(dmVel().cdsPos, "NMATRICULA");
    d.cdsGet_Data.Params.ParamByName("NMATRICULA").SetAsInteger(m.IsNull() ? 0 : m.AsInt());
  }
  // 34 is limited by a count of prescriptions and not by time, so it takes no moment to count back
  // from.
  if (TipoSQL != 34) d.cdsGet_Data.Params.ParamByName("MOMENTO").SetValue(Variant::FromDateTime(Now()));
  d.cdsGet_Data.OpenSetDataTo(cdsAnterior);
  // cdsGet_Data is shared by other queries; once copied, the rows live in cdsAnterior alone.
  d.cdsGet_Data.Close();
  FiltraTipo();
}

void TfrmRepetir_Prescricao::FiltraTipo() {
  // Both ways of loading end here. The label is set directly as well as by scrolling, so that it
  // also reads "0/0" when the filter leaves no row.
  cdsAnterior.SetFiltered(true);
  cdsAnterior.First();
  AtualizaContador();
}

void TfrmRepetir_Prescricao::AtualizaContador() {
  const bool tem = cdsAnterior.Active() && !cdsAnterior.IsEmpty();
  lblRegistro.SetCaption(tem ? std::to_string(cdsAnterior.RecNo()) + "/" + std::to_string(cdsAnterior.RecordCount())
                             : "0/0");
}

void TfrmRepetir_Prescricao::cbFiltroChange() {
  // Position i gives the code for Abre: item 3, the patient's last week, gives 33 and so takes the
  // NMATRICULA branch. With nothing selected the index is below 0 and the list stays as it is.
  constexpr int kTipos[] = {30, 31, 32, 33, 34};
  const int i = cbFiltro.ItemIndex();
  if (i >= 0 && i < 5) {
    pnFiltro.SetVisible(false);
    Abre(kTipos[i]);
  } else if (i == 5) {
    pnFiltro.SetVisible(true);
    btnPesquisaClick();
  }
}

// The sheet's doses between two moments, every value a parameter.
void TfrmRepetir_Prescricao::btnPesquisaClick() {
  // The "FC." prefix has to be the alias of the schedule table in the statement of
  // CronogramaRepeticaoFicha. The check comes before cdsAnterior is closed, so a refused period
  // leaves the previous list on screen.
  const TCondicaoPeriodo p = CondicaoPeriodo(edData1.Date(), edHora1.Time(), edData2.Date(), edHora2.Time(), "FC.");
  if (!p.Erro.empty()) {
    MensagemIcone(p.Erro, mtInformation);
    return;
  }
  cdsAnterior.SetFiltered(false);
  cdsAnterior.Close();
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(CronogramaRepeticaoFicha(p.SQL));
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(ValorCampo(dmVel().cdsPos, "CD_UNIDADE"));
  d.cdsGet_Data.Params.ParamByName("NFICHA").SetValue(ValorCampo(dmVel().cdsPos, "NFICHA"));
  // Here the query itself receives the kind, whereas Abre leaves it to the filter. FiltraTipo
  // still filters these rows, so they too need FLG_TIPO.
  d.cdsGet_Data.Params.ParamByName("FLG_TIPO").SetAsString(Tipo);
  // The set of parameters varies with the period: three for a single day, four for two
  // neighbouring days, six for a longer one. Binding by the returned names keeps this in step with
  // the condition.
  for (const auto& [nome, valor] : p.Parametros) d.cdsGet_Data.Params.ParamByName(nome).SetValue(valor);
  d.cdsGet_Data.OpenSetDataTo(cdsAnterior);
  d.cdsGet_Data.Close();
  FiltraTipo();
}

void TfrmRepetir_Prescricao::Marca() {
  // A click can arrive when the list has no row to edit.
  if (!cdsAnterior.Active() || cdsAnterior.IsEmpty()) return;
  TField& f = cdsAnterior.FieldByName("FLG_REPETIR");
  cdsAnterior.Edit();
  f.SetAsString(Trim(f.AsString()) == "S" ? "N" : "S");
  cdsAnterior.Post();
}

// The walk sees only the rows the filter accepts, so doses of the other kind keep their mark.
// Writing FLG_REPETIR cannot drop a row from the list midway, as the filter looks at FLG_TIPO.
// Controls are disabled to avoid redrawing at each step, and the cursor ends on the first row.
void TfrmRepetir_Prescricao::MarcaTodos(const char* Valor) {
  if (!cdsAnterior.Active()) return;
  cdsAnterior.DisableControls();
  for (cdsAnterior.First(); !cdsAnterior.Eof(); cdsAnterior.Next()) {
    cdsAnterior.Edit();
    cdsAnterior.FieldByName("FLG_REPETIR").SetAsString(Valor);
    cdsAnterior.Post();
  }
  cdsAnterior.First();
  cdsAnterior.EnableControls();
}

void TfrmRepetir_Prescricao::btnRepetirClick() {
  TdmVel& v = dmVel();
  TClientDataSet& p = v.cdsFAPre;
  TClientDataSet& c = v.cdsPreCro;
  // One group number joins everything repeated in this click, while each ticked dose draws its own
  // ID_PRESCRICAO below.
  const int grupo = GeraID("PRESCRICAO_GRUPO_FA");
  // The open sets keep what they hold: the repeated doses join the caller's unsaved ones.
  if (!p.Active()) {
    p.SetCommandText(TFichaatendimento_prescricao.Get_SQL(1));
    p.Open();
  } else if (p.State() == dsInsert || p.State() == dsEdit) {
    // Only the record still being edited is dropped; rows already posted stay.
    p.Cancel();
  }
  if (!c.Active()) {
    c.SetCommandText(TFichaatendimento_cronograma.Get_SQL(1));
    c.Open();
  }
  const std::string medicoSessao = Trim(uMM().Us_Usuario_medico);
  // The session's own code wins and Medico is the fallback. If both are blank, CD_MEDICO is not
  // written at all.
  const std::string medico = !medicoSessao.empty() ? medicoSessao : Trim(Medico);
  // Read once, so that all prescriptions of this click carry the same date and time.
  const TDateTime hoje = Date(), agora = Time();
  if (cdsAnterior.Active()) {
    for (cdsAnterior.First(); !cdsAnterior.Eof(); cdsAnterior.Next()) {
      TClientDataSet& a = cdsAnterior;
      if (Trim(a.FieldByName("FLG_REPETIR").AsString()) != "S") continue;
      // A dose of nothing would lose its prescription when posted: it is not repeated.
      if (Trim(a.FieldByName("CADPRO").AsString()).empty() && Trim(a.FieldByName("CD_SERVICO").AsString()).empty()) continue;
      // This key goes into both rows below and is what ties the dose in cdsPreCro to its
      // prescription in cdsFAPre.
      const int chave = GeraID("PRESCRICAO_FA");
      p.Append();
      p.FieldByName("ID_PRESCRICAO_GRUPO").SetAsInteger(grupo);
      p.FieldByName("ID_PRESCRICAO").SetAsInteger(chave);
      p.FieldByName("CD_UNIDADE").SetValue(ValorCampo(dmVel().cdsPos, "CD_UNIDADE"));
      p.FieldByName("NFICHA").SetValue(ValorCampo(dmVel().cdsPos, "NFICHA"));
      Copia(p, "FLG_TIPO", a, "FLG_TIPO");
      p.FieldByName("DT_PRESCRICAO").SetAsDateTime(hoje);
      p.FieldByName("DT_INICIO").SetAsDateTime(hoje);
      p.FieldByName("HR_PRESCRICAO").SetAsDateTime(agora);
      p.FieldByName("HR_INICIO").SetAsDateTime(agora);
      // REPETIR and the interval fields are carried over as they were, but no schedule is worked
      // out from them: each ticked dose gives exactly one row in cdsPreCro.
      for (const char* campo : {"REPETIR", "INTERVALO", "TIPO_INTERVALO", "CADPRO", "CD_SERVICO", "CD_APLICACAO"})
        Copia(p, campo, a, campo);
      Copia(p, "QUAN_DOSE", a, "QUAN_DOSE");
      Copia(p, "UNIDADE", a, "UNIDADE");
      if (!medico.empty()) p.FieldByName("CD_MEDICO").SetAsString(medico);
      // The prescription is posted before the dose that refers to it is appended.
      p.Post();
      // Older than yesterday: today; otherwise the next day.
      const TDateTime data = DateOf(a.FieldByName("DATA").AsDateTime());
      c.Append();
      c.FieldByName("ID_PRESCRICAO_GRUPO").SetAsInteger(grupo);
      c.FieldByName("ID_PRESCRICAO").SetAsInteger(chave);
      c.FieldByName("ID_CRONOGRAMA").SetAsInteger(0);
      // With today the 10th, a dose of the 7th goes to the 10th, one of the 9th to the 10th, one
      // of the 10th to the 11th and one of the 12th to the 13th. The result is never before today;
      // the time of day is copied from the old dose.
      c.FieldByName("DATA").SetAsDateTime(data < hoje - 1 ? hoje : data + 1);
      for (const char* campo :
           {"HORA", "CADPRO", "CD_SERVICO", "CD_APLICACAO", "DISC1", "QUAN_DOSE", "UNIDADE", "OBSERVACAO"})
        Copia(c, campo, a, campo);
      c.Post();
    }
  }
  // Set even when no row was ticked, so mrOk alone does not tell the caller that rows were added.
  SetModalResult(mrOk);
}

}  // namespace vel
