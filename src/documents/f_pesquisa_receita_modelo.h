// TfrmPesq_Modelos_Receita: the take-home prescription models of a professional
// (vCD_MEDICO), with the public ones when "Modelos Públicos" says "Considerar"; the
// chosen model's CD_RECEITA_MODELO is read from cdsLista.
#pragma once

#include <string>

#include "documents/u_pesquisa_modelos.h"

namespace vel {

class TfrmPesq_Modelos_Receita : public TfrmPesq_Modelos {
 public:
  explicit TfrmPesq_Modelos_Receita(TComponent* owner);

  TLabel lbPublico{this, "lbPublico", "Modelos Públicos"};
  TComboBox cmbPublico{this, "cmbPublico"};

  static TConsultaPesquisa Consulta(const std::string& Medico, bool Publicos, bool Contendo, const std::string& Texto);

 protected:
  std::string SecaoPreferencia() const override { return "PESQ_RECEITA_MODELO"; }
  bool Publicos() const override { return cmbPublico.ItemIndex() != 1; }
};

TfrmPesq_Modelos_Receita& frmPesq_Modelos_Receita();

}  // namespace vel
