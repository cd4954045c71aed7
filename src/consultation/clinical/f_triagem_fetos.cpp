/*
 * Edits the heart rate and presentation of each fetus on the current triage record, with the
 * previous sheet's values in gray below. The constructor places the controls and binds the edits
 * to the session's shared triage dataset, so typing goes straight to that record. The "Anterior"
 * labels are not bound: they are filled each time the dialog shows, from cdsAnterior and Tag,
 * which the caller must set first. Nothing here posts or cancels the record; confirming just
 * closes with mrOk.
 */
#include "consultation/clinical/f_triagem_fetos.h"

#include "frame/u_dm_velantrio.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmFetos& frmFetos() { return SessionInstance<TfrmFetos>(); }

namespace {

// The three fetus groups are 100 high and start every 104 pixels (8, 112, 216), so the last ends
// at 316, clear of the 44-pixel button bar at the bottom of the 380-high form.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmFetos", .Bounds = {0, 0, 420, 380}, .Caption = ".: Medições Fetais"},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnConfirmar", .Parent = "pnBotoes", .Bounds = {300, 8, 100, 28}, .ModalResult = mrOk},
    {.Name = "pnFeto1", .Bounds = {8, 8, 396, 100}},
    {.Name = "lbBPM1", .Parent = "pnFeto1", .Bounds = {8, 20, 110, 17}},
    {.Name = "dbeBPM_FETO", .Parent = "pnFeto1", .Bounds = {8, 38, 90, 24}},
    {.Name = "lbAntBPM1", .Parent = "pnFeto1", .Bounds = {8, 66, 110, 17}, .FontColor = clGray},
    {.Name = "lbApr1", .Parent = "pnFeto1", .Bounds = {130, 20, 200, 17}},
    {.Name = "dbeAPRESENTACAO", .Parent = "pnFeto1", .Bounds = {130, 38, 250, 24}},
    {.Name = "lbAntApr1", .Parent = "pnFeto1", .Bounds = {130, 66, 250, 17}, .FontColor = clGray},
    {.Name = "pnFeto2", .Bounds = {8, 112, 396, 100}},
    {.Name = "lbBPM2", .Parent = "pnFeto2", .Bounds = {8, 20, 110, 17}},
    {.Name = "dbeBPM_FETO2", .Parent = "pnFeto2", .Bounds = {8, 38, 90, 24}},
    {.Name = "lbAntBPM2", .Parent = "pnFeto2", .Bounds = {8, 66, 110, 17}, .FontColor = clGray},
    {.Name = "lbApr2", .Parent = "pnFeto2", .Bounds = {130, 20, 200, 17}},
    {.Name = "dbeAPRESENTACAO2", .Parent = "pnFeto2", .Bounds = {130, 38, 250, 24}},
    {.Name = "lbAntApr2", .Parent = "pnFeto2", .Bounds = {130, 66, 250, 17}, .FontColor = clGray},
    {.Name = "pnFeto3", .Bounds = {8, 216, 396, 100}},
    {.Name = "lbBPM3", .Parent = "pnFeto3", .Bounds = {8, 20, 110, 17}},
    {.Name = "dbeBPM_FETO3", .Parent = "pnFeto3", .Bounds = {8, 38, 90, 24}},
    {.Name = "lbAntBPM3", .Parent = "pnFeto3", .Bounds = {8, 66, 110, 17}, .FontColor = clGray},
    {.Name = "lbApr3", .Parent = "pnFeto3", .Bounds = {130, 20, 200, 17}},
    {.Name = "dbeAPRESENTACAO3", .Parent = "pnFeto3", .Bounds = {130, 38, 250, 24}},
    {.Name = "lbAntApr3", .Parent = "pnFeto3", .Bounds = {130, 66, 250, 17}, .FontColor = clGray},
};

}  // namespace

TfrmFetos::TfrmFetos(TComponent* owner) : TForm(owner, "frmFetos") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  dsTri.SetDataSet(&dmVel().cdsTri);
  // Each edit is paired with its field; the first fetus has no number in its field names, the
  // others end in 2 and 3.
  const std::pair<TDBEdit*, const char*> campos[] = {
      {&dbeBPM_FETO, "BPM_FETO"},           {&dbeAPRESENTACAO, "APRESENTACAO"}, {&dbeBPM_FETO2, "BPM_FETO2"},
      {&dbeAPRESENTACAO2, "APRESENTACAO2"}, {&dbeBPM_FETO3, "BPM_FETO3"},       {&dbeAPRESENTACAO3, "APRESENTACAO3"},
  };
  for (auto [e, campo] : campos) {
    e->SetDataSource(&dsTri);
    e->SetDataField(campo);
  }
  OnShow = Handler(this, &TfrmFetos::UniFormShow);
}

// Runs at every show, as the record, the previous values and the number of fetuses can differ
// between openings.
void TfrmFetos::UniFormShow() {
  pnFeto3.SetVisible(Tag == 3);
  const std::pair<TLabel*, const char*> anteriores[] = {
      {&lbAntBPM1, "BPM_FETO"},      {&lbAntApr1, "APRESENTACAO"}, {&lbAntBPM2, "BPM_FETO2"},
      {&lbAntApr2, "APRESENTACAO2"}, {&lbAntBPM3, "BPM_FETO3"},    {&lbAntApr3, "APRESENTACAO3"},
  };
  // With the previous sheet closed or empty, no field is looked up and every label is blanked.
  const bool tem = cdsAnterior.Active() && !cdsAnterior.IsEmpty();
  for (auto [l, campo] : anteriores) {
    TField* f = tem ? cdsAnterior.FindField(campo) : nullptr;
    // A missing or null field gives an empty caption, which also clears text left by an earlier
    // opening; a value of 140 reads "Anterior: 140".
    l->SetCaption(f && !f->IsNull() ? "Anterior: " + f->AsString() : std::string());
  }
  dbeBPM_FETO.SetFocus();
}

}  // namespace vel
