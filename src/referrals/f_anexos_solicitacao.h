// TfrmAnexos_Solicitacao: the documents (images and PDFs) attached to one referral
// or request: insert, change, look at and delete them through the attachment
// dialog. The caller puts the referral's number in edGuia.
#pragma once

#include <string>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmAnexos_Solicitacao final : public TForm {
 public:
  explicit TfrmAnexos_Solicitacao(TComponent* owner);
  ~TfrmAnexos_Solicitacao() override;

  TGroupBox gbGuia{this, "gbGuia"};
  TEdit edGuia{this, "edGuia"};
  TSpeedButton btnBusca_Guia{this, "btnBusca_Guia", "..."};
  TEdit edNome{this, "edNome"};
  TPanel pnLista{this, "pnLista"};
  TLabel lbDocumentos{this, "lbDocumentos", " .: Documentos já anexados"};
  TLabel lbPesquisa{this, "lbPesquisa", "  Pesquisa por [Data] "};
  TEdit edPesquisar{this, "edPesquisar"};
  TClientDataSet cdsGuia{this, "cdsGuia"};
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TDBGrid dbgLista{this, "dbgLista"};
  TButton btnIncluir{this, "btnIncluir", "Inserir"};
  TButton btnAlterar{this, "btnAlterar", "Alterar"};
  TButton btnExcluir{this, "btnExcluir", "Excluir"};
  TButton btnVisualizar{this, "btnVisualizar", "Visualizar"};
  TButton btnFechar{this, "btnFechar", "Fechar"};

  void btnIncluirClick();
  // The current document in the dialog: to change it, or only to look at it.
  void Abre(bool SomenteLeitura);
  void btnExcluirClick();

 private:
  std::string ordem_ = "DT_ANEXOU";
  void UniFormShow();
  void SaidaGuia();
  void Atualiza();
  void BuscaGuia();
  void Procura();
};

TfrmAnexos_Solicitacao& frmAnexos_Solicitacao();

}  // namespace vel
