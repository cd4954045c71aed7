/*
 * Shows a patient's earlier certificates one at a time, read-only, and copies the chosen one into
 * the certificate being edited. FormShow loads cdsHistorico by the patient number in Tag, and each
 * scroll calls Mostra to fit the panels and the counter to the current row. btnRepetirClick writes
 * straight into dmVel's cdsFAAte, which the opener must already have open, and the modal result
 * tells the opener whether anything was copied.
 */
#include "documents/certificates/f_repetir_atestado_anterior.h"

#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_fichaatendimento_atestado.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmRepetir_Atestado& frmRepetir_Atestado() { return SessionInstance<TfrmRepetir_Atestado>(); }

namespace {

// pnHorario, pnDias, pnAcompanhante and pnTitulo have the same bounds, so they cover one another;
// Mostra has to keep at most one of them visible.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmRepetir_Atestado", .Bounds = {0, 0, 720, 470}, .Caption = ".: Histórico de Atestados do Paciente"},
    {.Name = "lblData", .Bounds = {10, 10, 100, 17}},
    {.Name = "dbeDATA", .Bounds = {10, 28, 100, 24}, .Tag = 1},
    {.Name = "lblProfissional", .Bounds = {118, 10, 200, 17}},
    {.Name = "dbeMEDICO", .Bounds = {118, 28, 290, 24}, .Tag = 1},
    {.Name = "lblUnidade", .Bounds = {416, 10, 200, 17}},
    {.Name = "dbeUNIDADE", .Bounds = {416, 28, 290, 24}, .Tag = 1},
    {.Name = "lblTipo", .Bounds = {10, 58, 100, 17}},
    {.Name = "dbeDE_TIPO", .Bounds = {10, 76, 160, 24}, .Tag = 1},
    {.Name = "lblCID", .Bounds = {178, 58, 120, 17}},
    {.Name = "dbeCD_CID", .Bounds = {178, 76, 70, 24}, .Tag = 1},
    {.Name = "dbeCID", .Bounds = {250, 76, 456, 24}, .Tag = 1},
    {.Name = "pnHorario", .Bounds = {10, 106, 696, 48}},
    {.Name = "lblHorario", .Parent = "pnHorario", .Bounds = {0, 2, 140, 17}},
    {.Name = "dbeHR_INICIO", .Parent = "pnHorario", .Bounds = {0, 20, 70, 24}, .Tag = 1},
    {.Name = "dbeHR_FIM", .Parent = "pnHorario", .Bounds = {76, 20, 70, 24}, .Tag = 1},
    {.Name = "pnDias", .Bounds = {10, 106, 696, 48}},
    {.Name = "lblDias", .Parent = "pnDias", .Bounds = {0, 2, 80, 17}},
    {.Name = "dbeQT_DIAS", .Parent = "pnDias", .Bounds = {0, 20, 70, 24}, .Tag = 1},
    {.Name = "pnAcompanhante", .Bounds = {10, 106, 696, 48}},
    {.Name = "lblAcompanhante", .Parent = "pnAcompanhante", .Bounds = {0, 2, 140, 17}},
    {.Name = "dbeNM_ACOMPANHANTE", .Parent = "pnAcompanhante", .Bounds = {0, 20, 400, 24}, .Tag = 1},
    {.Name = "pnTitulo", .Bounds = {10, 106, 696, 48}},
    {.Name = "lblTitulo", .Parent = "pnTitulo", .Bounds = {0, 2, 140, 17}},
    {.Name = "dbeDE_TITULO", .Parent = "pnTitulo", .Bounds = {0, 20, 460, 24}, .Tag = 1},
    {.Name = "lblConteudo", .Bounds = {10, 158, 100, 17}},
    {.Name = "dbmDE_TEXTO", .Bounds = {10, 176, 696, 200}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnPrimeiro", .Parent = "pnBotoes", .Bounds = {10, 8, 36, 28}},
    {.Name = "btnAnterior", .Parent = "pnBotoes", .Bounds = {48, 8, 36, 28}},
    {.Name = "btnProximo", .Parent = "pnBotoes", .Bounds = {86, 8, 36, 28}},
    {.Name = "btnUltimo", .Parent = "pnBotoes", .Bounds = {124, 8, 36, 28}},
    {.Name = "lblRegistro", .Parent = "pnBotoes", .Bounds = {170, 14, 80, 17}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {516, 8, 90, 28}, .ModalResult = mrCancel},
    {.Name = "btnRepetir", .Parent = "pnBotoes", .Bounds = {616, 8, 90, 28}},
};

}  // namespace

TfrmRepetir_Atestado::TfrmRepetir_Atestado(TComponent* owner) : TForm(owner, "frmRepetir_Atestado") {
  SetBorderStyle(bsDialog);
  // With no icons in the title bar the user leaves by Cancelar or Repetir, and each gives the
  // opener a modal result.
  SetBorderIcons(0);
  ApplyLayout(*this, kLayout);
  dsHistorico.SetDataSet(&cdsHistorico);
  dsHistorico.AutoEdit = false;
  // Pairs each edit with its field so that all eleven get the same read-only binding; a new field
  // needs a pair here besides its layout row.
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeDATA, "DATA"},
                          {&dbeMEDICO, "MEDICO"},
                          {&dbeUNIDADE, "UNIDADE"},
                          {&dbeDE_TIPO, "DE_TIPO"},
                          {&dbeCD_CID, "CD_CID"},
                          {&dbeCID, "CID"},
                          {&dbeHR_INICIO, "HR_INICIO"},
                          {&dbeHR_FIM, "HR_FIM"},
                          {&dbeQT_DIAS, "QT_DIAS"},
                          {&dbeNM_ACOMPANHANTE, "NM_ACOMPANHANTE"},
                          {&dbeDE_TITULO, "DE_TITULO"}}) {
    e->SetDataSource(&dsHistorico);
    e->SetDataField(campo);
    e->SetReadOnly(true);
  }
  dbmDE_TEXTO.SetDataSource(&dsHistorico);
  dbmDE_TEXTO.SetDataField("DE_TEXTO");
  dbmDE_TEXTO.SetReadOnly(true);
  // The panels depend on the kind of the current row, so they are chosen again at each move and
  // not just on opening.
  cdsHistorico.AfterScroll = [this](TDataSet&) { Mostra(); };
  // One guard for the four buttons: moving needs an open dataset with at least one row.
  auto anda = [this](void (TDataSet::*passo)()) {
    if (cdsHistorico.Active() && !cdsHistorico.IsEmpty()) (cdsHistorico.*passo)();
  };
  btnPrimeiro.OnClick = [anda](TComponent&) { anda(&TDataSet::First); };
  btnAnterior.OnClick = [anda](TComponent&) { anda(&TDataSet::Prior); };
  btnProximo.OnClick = [anda](TComponent&) { anda(&TDataSet::Next); };
  btnUltimo.OnClick = [anda](TComponent&) { anda(&TDataSet::Last); };
  btnRepetir.OnClick = [this](TComponent&) { btnRepetirClick(); };
  OnShow = [this](TForm&) { FormShow(); };
}

// Queries afresh at each showing, so the opener must set Tag to the patient's number before
// ShowModal.
void TfrmRepetir_Atestado::FormShow() {
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TFichaatendimento_atestado.Get_SQL(4));
  d.cdsGet_Data.Params.ParamByName("NMATRICULA").SetAsInteger(Tag);
  cdsHistorico.Close();
  d.cdsGet_Data.OpenSetDataTo(cdsHistorico);
  d.cdsGet_Data.Close();
  cdsHistorico.First();
  // Called explicitly because a patient without certificates may cause no scroll, and the panels
  // would keep the state of an earlier showing.
  Mostra();
}

void TfrmRepetir_Atestado::Mostra() {
  const bool vazio = !cdsHistorico.Active() || cdsHistorico.IsEmpty();
  // The field is read only when there is a row; otherwise the kind is empty and the four panels
  // are hidden.
  const std::string tipo = vazio ? "" : Trim(cdsHistorico.FieldByName("FLG_TIPO").AsString());
  // Each kind shows its own panel: "A" gives only the days, "C" only the times. A kind outside
  // these four shows none.
  pnHorario.SetVisible(tipo == "C");
  pnDias.SetVisible(tipo == "A");
  pnAcompanhante.SetVisible(tipo == "P");
  pnTitulo.SetVisible(tipo == "L");
  lblRegistro.SetCaption(vazio ? "0/0"
                               : std::to_string(cdsHistorico.RecNo()) + "/" + std::to_string(cdsHistorico.RecordCount()));
}

void TfrmRepetir_Atestado::btnRepetirClick() {
  TClientDataSet& a = dmVel().cdsFAAte;
  // Both ends are checked: a row to copy from and an open cdsFAAte to copy into. Failing either,
  // the dialog ends as a cancel and the opener skips its own follow-up.
  if (!cdsHistorico.Active() || cdsHistorico.IsEmpty() || !a.Active()) {
    SetModalResult(mrCancel);
    return;
  }
  EditaRegistro(a);
  // Source and target fields share their names, so one list serves both. The unit, sheet,
  // professional and date are not in it, so the new certificate keeps its own.
  for (const char* c : {"FLG_TIPO", "CD_CID", "HR_INICIO", "HR_FIM", "QT_DIAS", "NM_ACOMPANHANTE", "DE_TITULO"})
    a.FieldByName(c).SetValue(cdsHistorico.FieldByName(c).Value());
  // A free certificate has no text to build again: its own goes with it.
  if (Trim(cdsHistorico.FieldByName("FLG_TIPO").AsString()) == "L")
    a.FieldByName("DE_TEXTO").SetValue(cdsHistorico.FieldByName("DE_TEXTO").Value());
  // Set after the last copy, so mrOk means that the whole set of values has arrived.
  SetModalResult(mrOk);
}

}  // namespace vel
