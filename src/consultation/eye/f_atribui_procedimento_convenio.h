// TfrmAtribui_Procedimento_Convenio: the professional's default health-plan
// procedures of the unit, specialty and plan (cdsProcPad, filled by the eye
// consultation with DE_PROCED and the SUS code CD_PROCED_SUS), every row shown
// unticked; a row clicked is added to the consultation, the two buttons of the
// header tick or untick them all.
#pragma once

#include "consultation/clinical/f_atribui_procedimento_padrao.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmAtribui_Procedimento_Convenio final : public TfrmAtribui_Procedimento_Lista {
 public:
  explicit TfrmAtribui_Procedimento_Convenio(TComponent* owner);

  TPanel pnTitulo{this, "pnTitulo"};
  TLabel lblProcedimentos{this, "lblProcedimentos", "Procedimentoss"};
  TButton btnMarcar{this, "btnMarcar"};
  TButton btnDesmarcar{this, "btnDesmarcar"};
};

TfrmAtribui_Procedimento_Convenio& frmAtribui_Procedimento_Convenio();

}  // namespace vel
