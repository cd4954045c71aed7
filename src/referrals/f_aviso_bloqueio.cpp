#include "referrals/f_aviso_bloqueio.h"

#include "data/u_rotinas_dataset.h"
#include "platform/db/dataset.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"

namespace vel {

namespace {

constexpr TColor kLaranja = 33023;

constexpr TLayoutRow kLayout[] = {
    {.Name = "pnTopo", .Align = alTop, .Height = 178, .Color = clSilver},
    {.Name = "lbAssunto", .Parent = "pnTopo", .Bounds = {12, 8, 490, 18}, .FontBold = true},
    {.Name = "lbNome",
     .Parent = "pnTopo",
     .Bounds = {12, 28, 490, 22},
     .FontBold = true,
     .FontSize = 12,
     .FontColor = kLaranja},
    {.Name = "lbDetalhe1", .Parent = "pnTopo", .Bounds = {12, 58, 490, 18}, .FontColor = clNavy},
    {.Name = "lbDetalhe2", .Parent = "pnTopo", .Bounds = {12, 78, 490, 18}, .FontColor = clNavy},
    {.Name = "lbDetalhe3", .Parent = "pnTopo", .Bounds = {12, 98, 490, 18}, .FontColor = clNavy},
    {.Name = "lbDetalhe4", .Parent = "pnTopo", .Bounds = {12, 118, 490, 18}, .FontColor = clNavy},
    {.Name = "lbLiberar",
     .Parent = "pnTopo",
     .Bounds = {12, 146, 490, 22},
     .FontBold = true,
     .FontSize = 11,
     .FontColor = clRed},
    {.Name = "pnMensagem", .Align = alTop, .Height = 40, .Color = clRed},
    {.Name = "lbMensagem",
     .Parent = "pnMensagem",
     .Bounds = {12, 10, 490, 20},
     .FontBold = true,
     .FontSize = 11,
     .FontColor = clWhite},
    {.Name = "pnBotoes", .Align = alClient},
    {.Name = "edSenha", .Parent = "pnBotoes", .Bounds = {12, 20, 200, 26}},
    {.Name = "btnConfirmar", .Parent = "pnBotoes", .Bounds = {300, 20, 95, 28}, .ModalResult = mrOk},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {405, 20, 95, 28}, .ModalResult = mrCancel},
};

// A field as the notice shows it: a date as "dd/mm/yyyy", any other as it stands.
std::string TextoDe(TDataSet* d, const char* campo) {
  const TField* f = d && d->Active() ? d->FindField(campo) : nullptr;
  if (!f) return {};
  return f->DataType() == ftDate || f->DataType() == ftDateTime ? DataCampo(*d, campo) : TextoCampoBruto(*d, campo);
}

}  // namespace

TfrmAviso_Bloqueio::TfrmAviso_Bloqueio(TComponent* owner, std::string_view name, const char* Caption, const char* Assunto,
                                       std::string CampoNome_, std::vector<TDetalhe> Detalhes, const char* CampoLiberar)
    : TForm(owner, name), CampoNome(std::move(CampoNome_)), detalhes_(std::move(Detalhes)), liberar_(CampoLiberar) {
  SetBorderStyle(bsDialog);
  SetBounds(0, 0, 520, 300);
  ApplyLayout(*this, kLayout);
  SetCaption(Caption);
  lbAssunto.SetCaption(Assunto);
  edSenha.SetPassword(true);
  btnConfirmar.SetDefault(true);
  btnCancelar.SetCancel(true);
  btnCancelar.OnClick = [this](TComponent&) { edSenha.SetText(""); };
  OnShow = Handler(this, &TfrmAviso_Bloqueio::FormShow);
}

void TfrmAviso_Bloqueio::FormShow() {
  TDataSet* d = ds.DataSet();
  lbNome.SetCaption(TextoDe(d, CampoNome.c_str()));
  TLabel* linhas[] = {&lbDetalhe1, &lbDetalhe2, &lbDetalhe3, &lbDetalhe4};
  for (size_t i = 0; i < 4; ++i) {
    if (i >= detalhes_.size()) {
      linhas[i]->SetCaption("");
      continue;
    }
    const TDetalhe& k = detalhes_[i];
    linhas[i]->SetCaption(std::string(k.rotulo) + " " + TextoDe(d, k.campo) + (*k.sufixo ? " " : "") + k.sufixo);
  }
  lbLiberar.SetCaption("Liberar a partir de: " + TextoDe(d, liberar_));
  edSenha.SetText("");
  const bool aviso = Tag == 1;
  lbMensagem.SetCaption(aviso ? "Este procedimento ainda não está liberado!!!" : "Informe a Senha para Liberação");
  edSenha.SetVisible(!aviso);
  if (!aviso) edSenha.SetFocus();
}

}  // namespace vel
