// TfrmPesq_Paciente_CNS: looks a citizen up in the national patient registry with
// the municipality's registry account and hands one found person back in cdsLista
// (modal result 1, "Importar"; 2, "Cancelar"). The certificate variant
// (f_pesq_paciente_cns_certificado.h) shares the screen, the list and the search,
// and authenticates with a token of the institution's certificate instead.
//
// The caller sets Alterando (the record is being edited: the fields are locked and
// the search runs at once), fills edNome, edNascimento and edCNS, shows the dialog,
// and on 1 copies the current row of cdsLista, with chEndereco, into its record.
#pragma once

#include <string>

#include "patients/cadsus/u_mensagem_cadsus.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmPesq_Paciente_CNS : public TForm {
 public:
  explicit TfrmPesq_Paciente_CNS(TComponent* owner);

  bool Alterando = false;

  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TPanel pnFiltros{this, "pnFiltros"};
  TEdit edNome{this, "edNome"};
  TDateEdit edNascimento{this, "edNascimento"};
  TEdit edNomeMae{this, "edNomeMae"};
  TEdit edCPF{this, "edCPF"};
  TEdit edCNS{this, "edCNS"};
  TButton btnConsultar{this, "btnConsultar", "Pesquisar"};
  TDBGrid dbgCNS{this, "dbgCNS"};
  TPanel pnRodape{this, "pnRodape"};
  TLabel lblRegistro{this, "lblRegistro"};
  TCheckBox chEndereco{this, "chEndereco", "Atualizar Endereço"};
  TButton btnImportar{this, "btnImportar", "Importar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

  void btnConsultarClick();

 protected:
  TfrmPesq_Paciente_CNS(TComponent* owner, const char* nome, TVarianteCadsus variante);
  // The certificate variant's token; the account variant needs none.
  virtual bool ObtemToken(std::string& Token);

 private:
  void UniFormShow();
  void cdsListaAfterOpen();
  bool Valida();
  TFiltroCadsus Filtro();
  void FalhaServico(const std::string& erro);
  bool Falha(const std::string& mensagem, int tipo, TControl& foco);

  TVarianteCadsus variante_;
  std::string USUARIO, SENHA;
};

TfrmPesq_Paciente_CNS& frmPesq_Paciente_CNS();

}  // namespace vel
