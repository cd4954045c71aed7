// TfrmInputLote: how many consultations or sessions to book in one go. The edit
// keeps its text for the session; only "OK" gives the count to the caller.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace vel {

class TfrmInputLote : public TForm {
 public:
  explicit TfrmInputLote(TComponent* owner);
  TLabel lblAgeLote{this, "lblAgeLote", "Informe o número de consultas/sessões:"};
  TEdit edAgeLote{this, "edAgeLote"};
  TButton btnOk{this, "btnOk", "OK"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
};

TfrmInputLote& frmInputLote();

// The count asked with the dialog: 0 when it was cancelled or the text is no number.
int PerguntaLote();

}  // namespace vel
