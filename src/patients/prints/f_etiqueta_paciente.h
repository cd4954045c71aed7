// TfrmRel_Paciente_Etiqueta: patient labels of a range or a list ("ETQPAC", or the
// built-in A4 sheet of labels): copies per patient, blank labels before the first
// position, and the count of label prints kept in CADSOCIAL.NR_ORDEM.
#pragma once

#include "patients/prints/f_rel_paciente_base.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmRel_Paciente_Etiqueta final : public TfrmRel_Paciente_Base {
 public:
  explicit TfrmRel_Paciente_Etiqueta(TComponent* owner);

  TPanel gbOpcoes{this, "gbOpcoes"};
  TLabel lblOpcoes{this, "lblOpcoes", "Opções de Impressão"};
  TNumberEdit seCopias{this, "seCopias"};
  TNumberEdit seInicio{this, "seInicio"};
  TLabel lblAviso{this, "lblAviso"};

 protected:
  TTextos Textos() const override { return {"ETQPAC", "rpt_etiqueta_paciente", "Etiqueta Paciente"}; }
  bool Seleciona() override;
  void AposImprimir() override;

 private:
  void edPacienteAteExit();
  int Valor(const TNumberEdit& e, int minimo) const;
};

TfrmRel_Paciente_Etiqueta& frmRel_Paciente_Etiqueta();

}  // namespace vel
