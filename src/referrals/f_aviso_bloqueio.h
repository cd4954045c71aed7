// TfrmAviso_Bloqueio: the one shape of the warnings of a blocked referral or
// procedure. A grey band with the subject's name, its details, the release date
// and a message band; with Tag 1 a plain warning, otherwise the release password
// is asked for in edSenha ("Confirmar" modal result 1, "Cancelar" 2, which clears
// it). The caller compares the password; the dialog compares nothing. The facts
// come from the current row of the dataset behind ds.
#pragma once

#include <string>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmAviso_Bloqueio : public TForm {
 public:
  // A detail line: its label, the field shown and the text after it.
  struct TDetalhe {
    const char* rotulo;
    const char* campo;
    const char* sufixo;
  };
  TfrmAviso_Bloqueio(TComponent* owner, std::string_view name, const char* Caption, const char* Assunto,
                     std::string CampoNome, std::vector<TDetalhe> Detalhes, const char* CampoLiberar);

  TPanel pnTopo{this, "pnTopo"};
  TLabel lbAssunto{this, "lbAssunto"};
  TLabel lbNome{this, "lbNome"};
  TLabel lbDetalhe1{this, "lbDetalhe1"};
  TLabel lbDetalhe2{this, "lbDetalhe2"};
  TLabel lbDetalhe3{this, "lbDetalhe3"};
  TLabel lbDetalhe4{this, "lbDetalhe4"};
  TLabel lbLiberar{this, "lbLiberar"};
  TPanel pnMensagem{this, "pnMensagem"};
  TLabel lbMensagem{this, "lbMensagem", "Informe a Senha para Liberação"};
  TPanel pnBotoes{this, "pnBotoes"};
  TEdit edSenha{this, "edSenha"};
  TButton btnConfirmar{this, "btnConfirmar", "Confirmar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  // The row whose facts are shown.
  TDataSource ds{this, "ds"};
  // The field of the subject's name (the caller may name another).
  std::string CampoNome;

 private:
  void FormShow();
  std::vector<TDetalhe> detalhes_;
  const char* liberar_;
};

}  // namespace vel
