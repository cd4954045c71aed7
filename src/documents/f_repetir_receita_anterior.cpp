/*
 * Browses one patient's earlier prescriptions, oldest to newest, and copies the items of the one
 * shown into the prescription being edited. The caller sets Tag to the patient and CDS to the
 * target before showing the form; FormShow then loads cdsFAR and goes to its last row. Moving
 * through cdsFAR runs Mostra, which reloads cdsItRec, the set btnRepetirClick copies from. Both
 * loads borrow the shared cdsGet_Data, so they close it before changing its command and again once
 * the rows are handed over.
 */
#include "documents/f_repetir_receita_anterior.h"

#include "data/u_rotinas_dataset.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_receita_item.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmRepetir_Receita& frmRepetir_Receita() { return SessionInstance<TfrmRepetir_Receita>(); }

namespace {

// btnCancelar gets mrCancel from its row here, which is why the constructor gives it no click
// handler.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmRepetir_Receita", .Bounds = {0, 0, 760, 520}, .Caption = ".: Histórico de Receitas do Paciente"},
    {.Name = "lblData", .Bounds = {10, 10, 100, 17}},
    {.Name = "dbeDT_RECEITA", .Bounds = {10, 28, 110, 24}},
    {.Name = "lblProfissional", .Bounds = {130, 10, 200, 17}},
    {.Name = "dbeMEDICO", .Bounds = {130, 28, 300, 24}},
    {.Name = "lblUnidade", .Bounds = {440, 10, 200, 17}},
    {.Name = "dbeNOMEFANTASIA", .Bounds = {440, 28, 300, 24}},
    {.Name = "dbgItens", .Bounds = {10, 60, 730, 250}},
    {.Name = "dbmRECEITA", .Bounds = {10, 318, 730, 100}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnPrimeiro", .Parent = "pnBotoes", .Bounds = {10, 8, 36, 28}},
    {.Name = "btnAnterior", .Parent = "pnBotoes", .Bounds = {48, 8, 36, 28}},
    {.Name = "btnProximo", .Parent = "pnBotoes", .Bounds = {86, 8, 36, 28}},
    {.Name = "btnUltimo", .Parent = "pnBotoes", .Bounds = {124, 8, 36, 28}},
    {.Name = "lblContador", .Parent = "pnBotoes", .Bounds = {170, 14, 80, 17}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {550, 8, 90, 28}, .ModalResult = mrCancel},
    {.Name = "btnRepetir", .Parent = "pnBotoes", .Bounds = {650, 8, 90, 28}},
};

}  // namespace

TfrmRepetir_Receita::TfrmRepetir_Receita(TComponent* owner) : TForm(owner, "frmRepetir_Receita") {
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  ApplyLayout(*this, kLayout);
  dsFAR.SetDataSet(&cdsFAR);
  dsFAR.AutoEdit = false;
  dsItRec.SetDataSet(&cdsItRec);
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeDT_RECEITA, "DT_RECEITA"},
                          {&dbeMEDICO, "MEDICO"},
                          {&dbeNOMEFANTASIA, "NOMEFANTASIA"}}) {
    e->SetDataSource(&dsFAR);
    e->SetDataField(campo);
    e->SetReadOnly(true);
  }
  dbmRECEITA.SetDataSource(&dsFAR);
  dbmRECEITA.SetDataField("RECEITA");
  dbmRECEITA.SetReadOnly(true);
  dbgItens.SetDataSource(&dsItRec);
  dbgItens.SetReadOnly(true);
  dbgItens.AddColumn("CD_ITEM", "Item", 45);
  dbgItens.AddColumn("DISC1", "Descrição", 330);
  dbgItens.AddColumn("UNID1", "Unidade", 60);
  dbgItens.AddColumn("QTD", "Quantidade", 80);
  dbgItens.AddColumn("POSOLOGIA", "Posologia", 200);
  // The navigation buttons only move the cursor; this event is what brings the counter and the
  // items into step with it.
  cdsFAR.AfterScroll = [this](TDataSet&) { Mostra(); };
  btnPrimeiro.OnClick = [this](TComponent&) {
    if (cdsFAR.Active()) cdsFAR.First();
  };
  btnAnterior.OnClick = [this](TComponent&) {
    if (cdsFAR.Active()) cdsFAR.Prior();
  };
  btnProximo.OnClick = [this](TComponent&) {
    if (cdsFAR.Active()) cdsFAR.Next();
  };
  btnUltimo.OnClick = [this](TComponent&) {
    if (cdsFAR.Active()) cdsFAR.Last();
  };
  // The keys go through the buttons' own Click, so keyboard and mouse share one path, including
  // the check for an open cdsFAR.
  OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    TButton* b = Key == vk::Home    ? &btnPrimeiro
                 : Key == vk::End   ? &btnUltimo
                 : Key == vk::Left  ? &btnAnterior
                 : Key == vk::Right ? &btnProximo
                                    : nullptr;
    if (b) b->Click();
  };
  btnRepetir.OnClick = [this](TComponent&) { btnRepetirClick(); };
  OnShow = [this](TForm&) { FormShow(); };
}

void TfrmRepetir_Receita::FormShow() {
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  // MEDICO is the attendance's doctor unless the prescription has its own CD_MEDICO_AVULSA. The
  // left joins keep prescriptions whose unit, attendance or doctor row is missing, while the last
  // condition drops those with neither text nor items. The ascending date order is what makes
  // Last() land on the newest.
  d.cdsGet_Data.SetCommandText(
      "SELECT R.*, U.NOMEFANTASIA, CASE WHEN R.CD_MEDICO_AVULSA IS NULL THEN MF.NOME ELSE MR.NOME END AS MEDICO "
      "FROM RECEITA R LEFT JOIN CADUNI U ON U.CD_UNIDADE = R.CD_UNIDADE "
      "LEFT JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = R.CD_UNIDADE AND F.NFICHA = R.NFICHA "
      "LEFT JOIN CADMEDICO MF ON MF.CD_MEDICO = F.CD_MEDICO LEFT JOIN CADMEDICO MR ON MR.CD_MEDICO = R.CD_MEDICO_AVULSA "
      "WHERE R.NMATRICULA = :NMATRICULA AND (R.RECEITA IS NOT NULL OR EXISTS (SELECT 1 FROM RECEITA_ITEM I "
      "WHERE I.CD_UNIDADE = R.CD_UNIDADE AND I.ANO_RECEITA = R.ANO_RECEITA AND I.CD_RECEITA = R.CD_RECEITA)) "
      "ORDER BY R.DT_RECEITA");
  d.cdsGet_Data.Params.ParamByName("NMATRICULA").SetAsInteger(Tag);
  cdsFAR.Close();
  d.cdsGet_Data.OpenSetDataTo(cdsFAR);
  d.cdsGet_Data.Close();
  cdsFAR.Last();
  // Called outright so that an empty history, with no row to scroll to, still resets the counter
  // and the items.
  Mostra();
}

void TfrmRepetir_Receita::Mostra() {
  // With no prescription the items are closed, and btnRepetirClick then returns without copying.
  if (!cdsFAR.Active() || cdsFAR.IsEmpty()) {
    cdsItRec.Close();
    lblContador.SetCaption("0/0");
    return;
  }
  lblContador.SetCaption(std::to_string(cdsFAR.RecNo()) + "/" + std::to_string(cdsFAR.RecordCount()));
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TReceita_item.Get_SQL(2));
  // Unit, year and number identify a prescription only together; the EXISTS in FormShow matches
  // items on the same three columns.
  for (const char* k : {"CD_UNIDADE", "ANO_RECEITA", "CD_RECEITA"})
    d.cdsGet_Data.Params.ParamByName(k).SetValue(cdsFAR.FieldByName(k).Value());
  cdsItRec.Close();
  d.cdsGet_Data.OpenSetDataTo(cdsItRec);
  d.cdsGet_Data.Close();
}

void TfrmRepetir_Receita::btnRepetirClick() {
  if (!CDS || !cdsItRec.Active() || cdsItRec.IsEmpty()) return;
  TClientDataSet& rec = dmVel().cdsRec;
  // Layout and text replace what the open header holds, even when the old ones are null; no Post
  // follows here.
  if (rec.Active()) {
    EditaRegistro(rec);
    rec.FieldByName("LAYOUT").SetValue(cdsFAR.FieldByName("LAYOUT").Value());
    rec.FieldByName("RECEITA").SetValue(cdsFAR.FieldByName("RECEITA").Value());
  }
  TClientDataSet& alvo = *CDS;
  // A row still in edit is posted first, so that the appended items follow it.
  if (alvo.State() == dsEdit || alvo.State() == dsInsert) alvo.Post();
  // A refused item stops the copy; those before it stay.
  for (cdsItRec.First(); !cdsItRec.Eof(); cdsItRec.Next()) {
    alvo.Append();
    // A product code takes precedence over CD_MEDICAMENTO, and only one of the two is copied. A
    // product's name also gets two leading spaces: "X" becomes "  X".
    const bool produto = !cdsItRec.FieldByName("CADPRO").IsNull();
    if (produto) alvo.FieldByName("CADPRO").SetValue(cdsItRec.FieldByName("CADPRO").Value());
    else alvo.FieldByName("CD_MEDICAMENTO").SetValue(cdsItRec.FieldByName("CD_MEDICAMENTO").Value());
    alvo.FieldByName("DISC1").SetAsString((produto ? "  " : "") + cdsItRec.FieldByName("DISC1").AsString());
    for (const char* c : {"QTD", "POSOLOGIA", "CD_APLICACAO"}) alvo.FieldByName(c).SetValue(cdsItRec.FieldByName(c).Value());
    alvo.Post();
  }
  SetModalResult(mrOk);
}

}  // namespace vel
