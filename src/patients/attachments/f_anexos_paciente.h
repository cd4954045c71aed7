// TfrmAnexos_Paciente: a patient's attached documents. The list by type, an image
// (centred or stretched as its file row says) or a PDF in the viewer, and Inserir,
// Alterar, Excluir, Salvar, Cancelar with "Carregar" of a JPG, JPEG, PNG or PDF of
// at most 5,120,000 bytes. The document (DOCUMENTO_ANEXO, main database) and its
// file (ANEXOS, photo database) are saved and deleted in one two-database
// transaction, sharing the key the document receives. Callers write the patient's
// code into edPaciente and the name into edNome; without a code every document
// is listed.
#pragma once

#include <string>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmAnexos_Paciente final : public TForm {
 public:
  explicit TfrmAnexos_Paciente(TComponent* owner);

  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TDataSource dsAnexo{this, "dsAnexo"};
  TDataSource dsImagem{this, "dsImagem"};

  TPanel pnTopo{this, "pnTopo"};
  TButton btnIncluir{this, "btnIncluir", "Inserir"};
  TButton btnAlterar{this, "btnAlterar", "Alterar"};
  TButton btnExcluir{this, "btnExcluir", "Excluir"};
  TPanel pnRodape{this, "pnRodape"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnSair{this, "btnSair", "Sair"};
  TPanel pnNavegar{this, "pnNavegar"};
  TButton btnPrimeiro{this, "btnPrimeiro", "<<"};
  TButton btnAnterior{this, "btnAnterior", "<"};
  TButton btnProximo{this, "btnProximo", ">"};
  TButton btnUltimo{this, "btnUltimo", ">>"};
  TLabel lblRegistro{this, "lblRegistro", "0/0"};

  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsCadastro{this, "tsCadastro", "   Cadastro   "};
  TTabSheet tsVisualizar{this, "tsVisualizar", "   Visualizar   "};
  TLabel lblPaciente{this, "lblPaciente", "Paciente"};
  TEdit edPaciente{this, "edPaciente"};
  TEdit edNome{this, "edNome"};
  TDBGrid dbgLista{this, "dbgLista"};

  TLabel lblTipo{this, "lblTipo", "Tipo de Documento"};
  TDBLookupComboBox dblID_TIPO_ANEXO{this, "dblID_TIPO_ANEXO"};
  TButton btnBusca_Novo_TipoDocumento{this, "btnBusca_Novo_TipoDocumento", "+"};
  TLabel lblObservacao{this, "lblObservacao", "Observação"};
  TDBEdit dbeOBSERVACAO{this, "dbeOBSERVACAO"};
  TFileUpload btnCarregar{this, "btnCarregar"};
  TButton btnLimpar{this, "btnLimpar", "Excluir"};
  TPageControl pgcArquivo{this, "pgcArquivo"};
  TTabSheet tsImagem{this, "tsImagem", "Imagem"};
  TTabSheet tsPDF{this, "tsPDF", "PDF"};
  TDBCheckBox dbxCENTRALIZAR{this, "dbxCENTRALIZAR"};
  TDBCheckBox dbxAJUSTAR{this, "dbxAJUSTAR"};
  TImage dbiANEXO{this, "dbiANEXO"};
  TURLFrame fmeAnexo{this, "fmeAnexo"};

  void UniFormShow();
  void CarregarLista();
  void cdsListaAfterScroll();
  void btnIncluirClick();
  void btnAlterarClick();
  void btnExcluirClick();
  void btnSalvarClick();
  void btnCancelarClick();
  void btnLimparClick();
  void btnBusca_Novo_TipoDocumentoClick();
  // The shared upload rule: the file of the session's folder becomes the file row.
  void ArquivoCarregado(const std::string& Nome, const std::string& Caminho);

 private:
  void MostraArquivo();
  void Estado(bool edicao);
  std::string _ArquivoUpload;
};

TfrmAnexos_Paciente& frmAnexos_Paciente();

}  // namespace vel
