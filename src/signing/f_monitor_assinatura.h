// TfrmMonitor_Assinaturas: the finished encounter sheets of the working unit, waiting
// for the signature or signed, and the signing of each chosen sheet's stored PDFs
// with the user's certificate (TdmAssinatura). Callers may put a sheet number in
// edNFicha and set Tag 1 (sign that sheet and close).
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmMonitor_Assinaturas final : public TForm {
 public:
  explicit TfrmMonitor_Assinaturas(TComponent* owner);

  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsPrincipal{this, "tsPrincipal", "Monitor"};
  TPanel pnFiltros{this, "pnFiltros"};
  TLabel lblNFicha{this, "lblNFicha", "Ficha"};
  TEdit edNFicha{this, "edNFicha"};
  TLabel lblPeriodo{this, "lblPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TDateEdit edData2{this, "edData2"};
  TLabel lblPaciente{this, "lblPaciente", "Paciente"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnPaciente{this, "btnPaciente", "..."};
  TEdit edMedico{this, "edMedico"};
  TLabel lblMEDICO_NOME{this, "lblMEDICO_NOME"};
  TLabel lblSituacao{this, "lblSituacao", "Situação"};
  TComboBox cbSituacao{this, "cbSituacao"};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};
  TDBGrid dbgLista{this, "dbgLista"};
  TLabel lblRegistro{this, "lblRegistro", "0/0"};
  TPanel pnErros{this, "pnErros"};
  TLabel lblErros{this, "lblErros", "Erros da assinatura"};
  TMemo mmErros{this, "mmErros"};
  TButton btnOcultar{this, "btnOcultar", "Ocultar"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnAssinar{this, "btnAssinar", "Assinar com Certificado"};
  TButton btnSair{this, "btnSair", "Sair"};

  void Pesquisa();
  void btnAssinarClick();

 private:
  void UniFormShow();
  void MostraPosicao();
  void Situacao();
};

TfrmMonitor_Assinaturas& frmMonitor_Assinaturas();

}  // namespace vel
