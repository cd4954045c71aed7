// TfrmPesq_Modelos_Prescricao: the administration models of a professional (vCD_MEDICO)
// of a module (vMODULO, "A" here), with the public ones while chPublico is ticked; the
// chosen model's CD_PRESCRICAO_MODELO is read from cdsLista.
#pragma once

#include "documents/u_pesquisa_modelos.h"

namespace vel {

class TfrmPesq_Modelos_Prescricao : public TfrmPesq_Modelos {
 public:
  explicit TfrmPesq_Modelos_Prescricao(TComponent* owner);
  TCheckBox chPublico{this, "chPublico", "Também mostrar modelos \"públicos\""};
  static TConsultaPesquisa Consulta(const std::string& Medico, bool Publicos, bool Contendo, const std::string& Texto,
                                    const std::string& Modulo);

 protected:
  std::string SecaoPreferencia() const override { return "PESQ_PRESCRICAO_MODELO"; }
  bool Publicos() const override { return chPublico.Checked(); }
  void AoMostrar() override;
};

TfrmPesq_Modelos_Prescricao& frmPesq_Modelos_Prescricao();

}  // namespace vel
