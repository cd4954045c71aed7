// TfrmInputSenhaCertificado: asks the certificate's password (masked). OK closes
// with 1, "Cancelar" with 2; the caller reads edSenha when it is 1 and clears it.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace vel {

class TfrmInputSenhaCertificado final : public TForm {
 public:
  explicit TfrmInputSenhaCertificado(TComponent* owner);
  TLabel lblSenha{this, "lblSenha", "Informe a senha do certificado digital:"};
  TEdit edSenha{this, "edSenha"};
  TButton btnOK{this, "btnOK", "OK"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
};

TfrmInputSenhaCertificado& frmInputSenhaCertificado();

}  // namespace vel
