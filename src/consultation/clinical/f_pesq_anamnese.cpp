/*
 * Lets the user browse the postings of one professional, read the text template of each and edit
 * it. The caller sets vCD_MEDICO before showing the form; UniFormShow loads the postings into
 * cdsLista, and every change of its current row makes LeModelo fetch that row's template into the
 * shared cdsProfEsp. Alterar, Salvar and Cancelar move cdsProfEsp in and out of edit and swap the
 * two bottom panels to match. While it is in edit, LeModelo leaves it alone.
 */
#include "consultation/clinical/f_pesq_anamnese.h"

#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPesq_Anamnese& frmPesq_Anamnese() { return SessionInstance<TfrmPesq_Anamnese>(); }

namespace {

// pnPesquisa and pnEdicao are both 44 high at the bottom and take turns: one is hidden whenever
// the other shows. OK and Cancelar of pnPesquisa end the dialog through ModalResult, while the
// buttons of pnEdicao keep it open.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPesq_Anamnese", .Bounds = {0, 0, 800, 560}, .Caption = ".: Pesquisa Modelos de Descrições de Atendimentos"},
    {.Name = "pnPesquisa", .Align = alBottom, .Height = 44},
    {.Name = "btnAlterar", .Parent = "pnPesquisa", .Bounds = {8, 8, 100, 28}},
    {.Name = "btnOk", .Parent = "pnPesquisa", .Bounds = {600, 8, 90, 28}, .ModalResult = mrOk},
    {.Name = "btnCancelarPesquisa", .Parent = "pnPesquisa", .Bounds = {696, 8, 90, 28}, .ModalResult = mrCancel},
    {.Name = "pnEdicao", .Align = alBottom, .Height = 44, .Visible = false},
    {.Name = "btnSalvar", .Parent = "pnEdicao", .Bounds = {600, 8, 90, 28}, .ScreenMask = "Gravando..."},
    {.Name = "btnCancelar", .Parent = "pnEdicao", .Bounds = {696, 8, 90, 28}},
    {.Name = "pnNavegacao", .Align = alTop, .Height = 36},
    {.Name = "btnPrimeiro", .Parent = "pnNavegacao", .Bounds = {8, 4, 40, 28}},
    {.Name = "btnAnterior", .Parent = "pnNavegacao", .Bounds = {50, 4, 40, 28}},
    {.Name = "btnProximo", .Parent = "pnNavegacao", .Bounds = {92, 4, 40, 28}},
    {.Name = "btnUltimo", .Parent = "pnNavegacao", .Bounds = {134, 4, 40, 28}},
    {.Name = "lblRegistro", .Parent = "pnNavegacao", .Bounds = {186, 10, 120, 17}},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "tsVisualizar", .Parent = "pgcPrincipal"},
    {.Name = "tsCadastro", .Parent = "pgcPrincipal"},
    {.Name = "dbgLista", .Parent = "tsVisualizar", .Align = alClient},
    {.Name = "dbmDESCEXCLI", .Parent = "tsCadastro", .Align = alClient},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_ESPEC", .Title = "Código", .Width = 80},
    {.Field = "ESPECIFICACAO", .Title = "Descrição/Especificação", .Width = 340},
    {.Field = "NOMEFANTASIA", .Title = "Unidade", .Width = 300},
};

}  // namespace

TfrmPesq_Anamnese::TfrmPesq_Anamnese(TComponent* owner) : TForm(owner, "frmPesq_Anamnese") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  TClientDataSet& prof = dmVel().cdsProfEsp;
  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines | dgTitleClick);
  AddColumns(dbgLista, kColunas);
  dbgLista.OnTitleClick = [this](TColumn& c) { cdsLista.SetIndexFieldNames(c.FieldName); };
  dbgLista.OnDblClick = [this](TComponent&) { pgcPrincipal.SetActivePage(&tsCadastro); };
  dsProfEsp.SetDataSet(&prof);
  // Without automatic edit, typing can't start a change; Alterar has to call Edit itself.
  dsProfEsp.AutoEdit = false;
  dbmDESCEXCLI.SetDataSource(&dsProfEsp);
  dbmDESCEXCLI.SetDataField("DESCEXCLI");
  // This link keeps list and template in step, whether the row changes by the buttons, the grid or
  // a reload.
  dsLista.OnDataChange = [this](TDataSource&, TField*) { LeModelo(); };
  btnPrimeiro.OnClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) cdsLista.First();
  };
  btnAnterior.OnClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) cdsLista.Prior();
  };
  btnProximo.OnClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) cdsLista.Next();
  };
  btnUltimo.OnClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) cdsLista.Last();
  };
  btnAlterar.OnClick = [this](TComponent&) { Alterar(); };
  btnSalvar.OnClick = [this](TComponent&) { Salvar(); };
  btnCancelar.OnClick = [this](TComponent&) { Cancelar(); };
  // Runs in addition to the button's ModalResult, so that an edit is never left pending in the
  // shared dataset.
  btnCancelarPesquisa.OnClick = [this](TComponent&) { Cancelar(); };
  OnShow = Handler(this, &TfrmPesq_Anamnese::UniFormShow);
}

// Members are destroyed in reverse order of declaration, so lblRegistro goes before dsLista and
// cdsLista. A data change raised in between would make LeModelo use a dead label.
TfrmPesq_Anamnese::~TfrmPesq_Anamnese() { dsLista.OnDataChange = nullptr; }

// Serves the first display and also the refresh after a save, hence the care to keep the position.
void TfrmPesq_Anamnese::UniFormShow() {
  pgcPrincipal.SetActivePage(&tsVisualizar);
  const int atual = TemRegistros(cdsLista) ? cdsLista.RecNo() : 0;
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TUnidade_prof_espec.Get_SQL(4));
  d.cdsGet_Data.Params.ParamByName("CD_MEDICO").SetAsString(vCD_MEDICO);
  cdsLista.Close();
  d.cdsGet_Data.OpenSetDataTo(cdsLista);
  d.cdsGet_Data.Close();
  // The position is a row number, not a key. Row 5 is restored if the reload brings 7 rows, but
  // not if it brings 4; 0 means there was no row to return to.
  if (atual > 0 && atual <= cdsLista.RecordCount()) cdsLista.SetRecNo(atual);
  pnNavegacao.SetVisible(TemRegistros(cdsLista));
  ModoConsulta();
  // Called directly as well, so that the counter and the template are right even when the list
  // comes back empty.
  LeModelo();
}

void TfrmPesq_Anamnese::ModoConsulta() {
  dbmDESCEXCLI.SetReadOnly(true);
  pnEdicao.SetVisible(false);
  pnPesquisa.SetVisible(true);
}

// The current posting's row, with its template.
void TfrmPesq_Anamnese::LeModelo() {
  TClientDataSet& prof = dmVel().cdsProfEsp;
  if (!TemRegistros(cdsLista)) {
    lblRegistro.SetCaption("0/0");
    prof.Close();
    return;
  }
  // Closing the dataset here would throw away the text being typed, so a data change during an
  // edit is ignored.
  if (prof.Active() && (prof.State() == dsEdit || prof.State() == dsInsert)) return;
  lblRegistro.SetCaption(std::to_string(cdsLista.RecNo()) + "/" + std::to_string(cdsLista.RecordCount()));
  prof.Close();
  prof.SetCommandText(TUnidade_prof_espec.Get_SQL(8));
  // Professional, unit and specialty together identify the posting, so all three come from the
  // list row.
  prof.Params.ParamByName("CD_MEDICO").SetValue(cdsLista.FieldByName("CD_MEDICO").Value());
  prof.Params.ParamByName("CD_UNIDADE").SetValue(cdsLista.FieldByName("CD_UNIDADE").Value());
  prof.Params.ParamByName("CD_ESPEC").SetValue(cdsLista.FieldByName("CD_ESPEC").Value());
  prof.Open();
}

void TfrmPesq_Anamnese::Alterar() {
  TClientDataSet& prof = dmVel().cdsProfEsp;
  if (!TemRegistros(prof)) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  try {
    pnPesquisa.SetVisible(false);
    pnEdicao.SetVisible(true);
    prof.Edit();
    dbmDESCEXCLI.SetReadOnly(false);
    pnNavegacao.SetVisible(false);
    pgcPrincipal.SetActivePage(&tsCadastro);
    dbmDESCEXCLI.SetFocus();
  } catch (const std::exception&) {
    Mensagem("Impossivel alterar registro!", 0);
  }
}

// A save that fails stays in edit, with the text as typed.
void TfrmPesq_Anamnese::Salvar() {
  TClientDataSet& prof = dmVel().cdsProfEsp;
  if (prof.Active() && (prof.State() == dsEdit || prof.State() == dsInsert)) prof.Post();
  int erros = 0;
  try {
    erros = GravaDados({&prof});
  } catch (const std::exception& e) {
    Mensagem(e.what(), 1);
    erros = 1;
  }
  if (erros > 0) {
    // Post has already taken the dataset out of edit, so it is put back for the user to correct
    // the text and try again.
    if (prof.Active() && prof.State() == dsBrowse) prof.Edit();
    return;
  }
  ModoConsulta();
  Mensagem("Registro salvo com sucesso!", 2);
  UniFormShow();
}

// Drops the edit and closes the template, then reads it again from the current row, so the memo
// shows the stored text. If the list was never loaded there is nothing to read, and navigation
// stays hidden.
void TfrmPesq_Anamnese::Cancelar() {
  TClientDataSet& prof = dmVel().cdsProfEsp;
  if (prof.Active() && (prof.State() == dsEdit || prof.State() == dsInsert)) prof.Cancel();
  prof.Close();
  pgcPrincipal.SetActivePage(&tsCadastro);
  ModoConsulta();
  if (cdsLista.Active()) {
    pnNavegacao.SetVisible(TemRegistros(cdsLista));
    LeModelo();
  } else {
    pnNavegacao.SetVisible(false);
  }
}

}  // namespace vel
