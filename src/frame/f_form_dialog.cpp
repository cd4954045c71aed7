#include "frame/f_form_dialog.h"

#include <cmath>

#include "data/utf8.h"
#include "frame/u_dm_img.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"

namespace vel {

namespace {
constexpr int kLarguraPadrao = 310;
struct Botao {
  const char* legenda;
  int resultado;
};
constexpr Botao kBotoes[] = {{"Sim", mrYes},         {"Nao", mrNo},        {"OK", mrOk},          {"Repetir", mrRetry},
                             {"Cancelar", mrCancel}, {"Abortar", mrAbort}, {"Ignorar", mrIgnore}, {"Sair", mrClose}};

}  // namespace

const char* LegendaBotaoDialogo(int tipo) { return tipo >= 0 && tipo < 8 ? kBotoes[tipo].legenda : "OK"; }
int ResultadoBotaoDialogo(int tipo) { return tipo >= 0 && tipo < 8 ? kBotoes[tipo].resultado : mrOk; }

int IconeDialogo(int tipo) {
  switch (tipo) {
    case 2: return 0;
    case 6: return 1;
    case 1: return 2;
    case 3: return 3;
    case 0: return 4;
    case 4: return 5;
    case 5: return 6;
    default: return 4;
  }
}

std::vector<int> PosicoesBotoesDialogo(int n, int largura) {
  if (n <= 0) return {};
  if (n == 1) return {114};
  if (n == 2) return {69, 159};
  int s = static_cast<int>(std::lround(static_cast<double>(largura - 20) / n - 80));
  std::vector<int> r{10};
  for (int i = 1; i < n; ++i) r.push_back(r.back() + 80 + s);
  return r;
}

namespace {
constexpr TLayoutRow kLayout[] = {
    {.Name = "FormDialogRunTime", .Bounds = {0, 0, kLarguraPadrao, 240}, .Color = kCinza},
    {.Name = "imgIcone", .Bounds = {5, 10, 32, 32}},
    {.Name = "MemoFormDialog", .Bounds = {48, 20, 250, 145}, .FontBold = true, .Color = kCinza},
};
}  // namespace

TFormDialog::TFormDialog(TComponent* owner) : TForm(owner, "FormDialogRunTime") {
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetEnterAsTab(true);
  SetKeyPreview(true);
  ApplyLayout(*this, kLayout);
  MemoFormDialog.SetReadOnly(true);
  OnDestroy = [this](TForm&) {
    if (callback) callback(ModalResult());
  };
}

int MessageDlgCallback(const std::string& Titulo, const std::string& Mensagem, const std::vector<int>& Botoes,
                       const std::vector<std::string>& Legendas, int TipoDialogo, int Tag, TDialogCallback callback) {
  Session& s = Session::Current();
  TFormDialog& d = s.Root().Create<TFormDialog>();
  d.SetCaption(Titulo);
  d.Tag = Tag;
  d.callback = std::move(callback);
  const int n = static_cast<int>(Botoes.size());
  if (n > 3) d.SetWidth(n * 90 + 10);
  d.imgIcone.SetUrl(dmImg().imlDialogos.Url(IconeDialogo(TipoDialogo)));
  d.MemoFormDialog.SetText(Mensagem);
  d.MemoFormDialog.SetFocus();
  std::vector<int> esquerda = PosicoesBotoesDialogo(n, d.Width());
  for (int i = 0; i < n; ++i) {
    TButton& b = d.Create<TButton>("btnDialogo" + std::to_string(i + 1));
    b.SetParent(&d);
    b.SetBounds(esquerda[static_cast<size_t>(i)], 170, 80, 24);
    b.SetScreenMask("Processando...");
    std::string legenda = static_cast<size_t>(i) < Legendas.size() ? Trim(Legendas[static_cast<size_t>(i)]) : std::string();
    b.SetCaption(legenda.empty() ? LegendaBotaoDialogo(Botoes[static_cast<size_t>(i)]) : legenda);
    b.SetModalResult(ResultadoBotaoDialogo(Botoes[static_cast<size_t>(i)]));
    d.Botoes.push_back(&b);
  }
  int r = d.ShowModal();
  s.FreeInstance(d);
  return r;
}

}  // namespace vel
