// TfrmPesq_Logradouro ("Localizando Logradouros"): picks a street; "Novo" opens
// the street register in insert-only mode.
#pragma once

#include "patients/address/u_pesquisa_endereco.h"

namespace vel {

class TfrmPesq_Logradouro final : public TForm, public TTelaPesquisaEndereco {
 public:
  explicit TfrmPesq_Logradouro(TComponent* owner);

 protected:
  void Ordena() override;
};

TfrmPesq_Logradouro& frmPesq_Logradouro();

}  // namespace vel
