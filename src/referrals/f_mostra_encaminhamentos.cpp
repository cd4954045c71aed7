/*
 * Shows the rows of cdsProcura one by one, read-only, with buttons to move through them. The bound
 * edits follow the dataset on their own through dsProcura, but the counter and the patient's name
 * do not, so Mostra has to run after each move and when the form is shown. The caller must open
 * cdsProcura before showing the form, since nothing here runs that query.
 */
#include "referrals/f_mostra_encaminhamentos.h"

#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_leitura_dados.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmMostra_Encaminhamentos& frmMostra_Encaminhamentos() { return SessionInstance<TfrmMostra_Encaminhamentos>(); }

namespace {

// btnOK and btnCancelar have no click handler; their ModalResult closes the form and tells the
// caller which one was pressed.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmMostra_Encaminhamentos",
     .Bounds = {0, 0, 640, 330},
     .Caption = ".: Encaminhamentos/Solicitações do Paciente"},
    {.Name = "lbMatricula", .Bounds = {8, 8, 100, 14}},
    {.Name = "dbeNMATRICULA", .Bounds = {8, 24, 90, 24}, .Tag = 1},
    {.Name = "lbNome", .Bounds = {106, 8, 200, 14}},
    {.Name = "edNOME", .Bounds = {106, 24, 520, 24}},
    {.Name = "lbData", .Bounds = {8, 54, 100, 14}},
    {.Name = "dbeDT_GUIA_ENCA", .Bounds = {8, 70, 110, 24}, .Tag = 1},
    {.Name = "lbTipo", .Bounds = {126, 54, 200, 14}},
    {.Name = "dbeDESCRICAO", .Bounds = {126, 70, 500, 24}, .Tag = 1},
    {.Name = "lbLocal", .Bounds = {8, 100, 100, 14}},
    {.Name = "dbeLUGAR", .Bounds = {8, 116, 380, 24}, .Tag = 1},
    {.Name = "lbSituacao", .Bounds = {396, 100, 100, 14}},
    {.Name = "dbeDE_ENCA_STATUS", .Bounds = {396, 116, 230, 24}, .Tag = 1},
    {.Name = "lbProcedimento", .Bounds = {8, 146, 200, 14}},
    {.Name = "dbePROCED", .Bounds = {8, 162, 380, 24}, .Tag = 1},
    {.Name = "lbMedico", .Bounds = {396, 146, 100, 14}},
    {.Name = "dbeMEDICO", .Bounds = {396, 162, 230, 24}, .Tag = 1},
    {.Name = "lbAgendamento", .Bounds = {8, 192, 200, 14}},
    {.Name = "dbeDATA_AGENDADA", .Bounds = {8, 208, 110, 24}, .Tag = 1},
    {.Name = "dbeHORA_AGENDADA", .Bounds = {122, 208, 60, 24}, .Tag = 1},
    {.Name = "lbMedicoAgendado", .Bounds = {196, 192, 200, 14}},
    {.Name = "dbeMEDICO_AGENDADO", .Bounds = {196, 208, 430, 24}, .Tag = 1},
    {.Name = "btnPrimeiro", .Bounds = {8, 250, 40, 28}},
    {.Name = "btnAnterior", .Bounds = {50, 250, 40, 28}},
    {.Name = "btnProximo", .Bounds = {92, 250, 40, 28}},
    {.Name = "btnUltimo", .Bounds = {134, 250, 40, 28}},
    {.Name = "lblRegistro", .Bounds = {184, 256, 80, 16}},
    {.Name = "btnOK", .Bounds = {440, 250, 90, 30}, .ModalResult = mrOk},
    {.Name = "btnCancelar", .Bounds = {536, 250, 90, 30}, .ModalResult = mrCancel},
};

}  // namespace

TfrmMostra_Encaminhamentos::TfrmMostra_Encaminhamentos(TComponent* owner) : TForm(owner, "frmMostra_Encaminhamentos") {
  ApplyLayout(*this, kLayout);
  dsProcura.SetDataSet(&cdsProcura);
  // Typing in a bound control must not put the caller's dataset into edit mode; this backs up the
  // read-only flag set on each edit below.
  dsProcura.AutoEdit = false;
  // A named type lets the list below be written with bare braces after its first entry.
  struct TLiga {
    TDBEdit* e;
    const char* campo;
  };
  for (auto [e, campo] : {TLiga{&dbeNMATRICULA, "NMATRICULA"},
                          {&dbeDESCRICAO, "DESCRICAO"},
                          {&dbeLUGAR, "LUGAR"},
                          {&dbeDE_ENCA_STATUS, "DE_ENCA_STATUS"},
                          {&dbePROCED, "PROCED"},
                          {&dbeMEDICO, "MEDICO"},
                          {&dbeHORA_AGENDADA, "HORA_AGENDADA"},
                          {&dbeMEDICO_AGENDADO, "MEDICO_AGENDADO"}}) {
    e->SetDataSource(&dsProcura);
    e->SetDataField(campo);
    e->SetReadOnly(true);
  }
  dbeHORA_AGENDADA.SetEditMask("99:99;1;_");
  // The two dates are a separate loop because they are TDBDateEdit and the list above holds
  // pointers to TDBEdit.
  for (auto [d, campo] : {std::pair{&dbeDT_GUIA_ENCA, "DT_GUIA_ENCA"}, {&dbeDATA_AGENDADA, "DATA_AGENDADA"}}) {
    d->SetDataSource(&dsProcura);
    d->SetDataField(campo);
    d->SetReadOnly(true);
  }
  edNOME.SetReadOnly(true);
  // Builds a click handler from a navigation method of TDataSet, so the four buttons share one
  // guard and one refresh. The method pointer is captured by value, as the handler runs long after
  // this constructor has ended.
  auto move = [this](void (TDataSet::*m)()) {
    return [this, m](TComponent&) {
      // With a closed or empty dataset there is no row to move to, and the click is ignored.
      if (!cdsProcura.Active() || cdsProcura.IsEmpty()) return;
      (cdsProcura.*m)();
      // The patient's name is looked up again on each click, even if the cursor was already at the
      // first or last row.
      Mostra();
    };
  };
  btnPrimeiro.OnClick = move(&TDataSet::First);
  btnAnterior.OnClick = move(&TDataSet::Prior);
  btnProximo.OnClick = move(&TDataSet::Next);
  btnUltimo.OnClick = move(&TDataSet::Last);
  OnShow = [this](TForm&) { Mostra(); };
  // Closing destroys the form together with its cdsProcura, so a caller must take what it needs
  // from the rows before that.
  OnClose = [](TForm&, TCloseAction& a) { a = caFree; };
}

TfrmMostra_Encaminhamentos::~TfrmMostra_Encaminhamentos() = default;

// The counter, and the patient's name, which the rows do not carry.
void TfrmMostra_Encaminhamentos::Mostra() {
  // A form shown before its dataset is opened keeps the initial "0/0" and a blank name.
  if (!cdsProcura.Active()) return;
  ContadorRegistros(cdsProcura, lblRegistro);
  std::string nome;
  // The lookup is skipped when there is no row or no registration number; nome then stays empty
  // and clears the edit.
  if (!cdsProcura.IsEmpty() && !cdsProcura.FieldByName("NMATRICULA").IsNull()) {
    TClientDataSet& p = LeConsulta("SELECT NOME FROM CADSOCIAL WHERE NMATRICULA = :NMATRICULA",
                                   {{"NMATRICULA", cdsProcura.FieldByName("NMATRICULA").Value()}});
    // The text is copied before Close, because the row can no longer be read once the query is
    // closed. An unknown patient also leaves the name empty.
    if (!p.IsEmpty()) nome = Trim(p.FieldByName("NOME").AsString());
    p.Close();
  }
  edNOME.SetText(nome);
}

}  // namespace vel
