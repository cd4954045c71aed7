// TfrmImprime_Ficha: confirms the print of the sheets its caller put in lbFicha
// and whether it goes straight to the printer (kept per user).
#pragma once

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace vel {

class TfrmImprime_Ficha final : public TForm {
 public:
  explicit TfrmImprime_Ficha(TComponent* owner);

  TLabel lblMensagem{this, "lblMensagem", "Deseja imprimir a(s) ficha(s) de atendimento?"};
  TCheckBox chDireto{this, "chDireto", "Direto para Impressora"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir Ficha"};
  TButton btnNaoImprimir{this, "btnNaoImprimir", "Não Imprimir"};

  // The sheet numbers handed in by the caller (never shown).
  std::vector<std::string> lbFicha;

  void btnImprimirClick();
};

TfrmImprime_Ficha& frmImprime_Ficha();

}  // namespace vel
