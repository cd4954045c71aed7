// TfrmPesq_Bairro ("Localizando Bairros"): picks a district; "Novo" opens the
// district register in insert-only mode (hidden as designed).
#pragma once

#include "patients/address/u_pesquisa_endereco.h"

namespace vel {

class TfrmPesq_Bairro final : public TForm, public TTelaPesquisaEndereco {
 public:
  explicit TfrmPesq_Bairro(TComponent* owner);

 protected:
  void Ordena() override;
};

TfrmPesq_Bairro& frmPesq_Bairro();

}  // namespace vel
