// TfrmNotificacao ".: Controle de Notificações": the SMS and WhatsApp platforms and
// the gateways' credentials of the installation (preferences of user code 0). The
// code, key and token are enciphered when stored and never sent to the browser:
// their edits open empty and an edit left empty keeps what is stored. Saving needs
// the right to alter the messaging screen ("Util_Notificacoes").
#pragma once

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/combobox.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmNotificacao : public TForm {
 public:
  explicit TfrmNotificacao(TComponent* owner);

  TGroupBox gbSMS{this, "gbSMS", "SMS"};
  TLabel lbPlataforma{this, "lbPlataforma", "Plataforma"};
  TComboBox cmbPlataforma{this, "cmbPlataforma"};
  TPageControl pgcPlanos{this, "pgcPlanos"};
  TTabSheet tsZenvia{this, "tsZenvia", "SMS - Zenvia/Iagente"};
  TTabSheet tsComtele{this, "tsComtele", "SMS - Contele"};
  TLabel lbConta{this, "lbConta", "Conta/Usuário"};
  TEdit edConta{this, "edConta"};
  TLabel lbCodigo{this, "lbCodigo", "Código/Senha"};
  TEdit edCodigo{this, "edCodigo"};
  TLabel lbChave{this, "lbChave", "Chave de Autenticação"};
  TEdit edChave{this, "edChave"};
  TGroupBox gbWhats{this, "gbWhats", "WhatsApp"};
  TLabel lbPlataformaWhats{this, "lbPlataformaWhats", "Plataforma"};
  TComboBox cmbPlataformaWhats{this, "cmbPlataformaWhats"};
  TLabel lbPalavra{this, "lbPalavra", "Palavra Chave"};
  TEdit edPalavra{this, "edPalavra"};
  TLabel lbToken{this, "lbToken", "Token"};
  TEdit edToken{this, "edToken"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnSair{this, "btnSair", "Sair"};

 private:
  void UniFormShow();
  void cmbPlataformaChange();
  void btnSalvarClick();
  // Whether a credential is stored (its edit says so without showing it).
  void MarcaGuardada(TEdit& ed, const std::string& armazenado);
};

TfrmNotificacao& frmNotificacao();

}  // namespace vel
