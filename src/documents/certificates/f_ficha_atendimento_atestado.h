// TfrmFicha_Atendimento_Atestado: the certificates of one encounter sheet outside the
// consulting room (observation, reception): list, include (with the issuing
// professional and, for free certificates, models), delete, print and the layout.
// The caller sets NFICHA (at the session's unit) and Tag (not 0: saving or
// cancelling a certificate closes the form).
#pragma once

#include "documents/certificates/u_edicao_atestado.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmFicha_Atendimento_Atestado final : public TForm {
 public:
  explicit TfrmFicha_Atendimento_Atestado(TComponent* owner);
  int NFICHA = 0;

  TClientDataSet cdsFicha{this, "cdsFicha"};
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsLista{this, "tsLista", "Lista"};
  TTabSheet tsDetalhe{this, "tsDetalhe", "Dados do Atestado"};
  // The list page: the sheet and its patient, the certificates.
  TPanel pnFicha{this, "pnFicha"};
  TLabel lblFicha{this, "lblFicha"};
  TLabel lblData{this, "lblData"};
  TLabel lblHora{this, "lblHora"};
  TLabel lblTipoFicha{this, "lblTipoFicha"};
  TLabel lblPaciente{this, "lblPaciente"};
  TLabel lblProfissionalFicha{this, "lblProfissionalFicha"};
  TLabel lblEspecialidade{this, "lblEspecialidade"};
  TLabel lblIdade{this, "lblIdade"};
  TLabel lblCarater{this, "lblCarater"};
  TLabel lblCBO{this, "lblCBO"};
  TLabel lblAlta{this, "lblAlta"};
  TPanel pnBotoesLista{this, "pnBotoesLista"};
  TButton btnIncluir{this, "btnIncluir", "Inserir"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnLayout{this, "btnLayout", "Layout"};
  TButton btnExcluir{this, "btnExcluir", "Excluir"};
  TDBGrid dbgLista{this, "dbgLista"};
  TLabel lblDetalhes{this, "lblDetalhes", "Detalhes da Consulta"};
  TDBMemo dbmTexto{this, "dbmTexto"};
  // The detail page.
  TLabel lblDadosAtestado{this, "lblDadosAtestado", "Dados do Atestado"};
  TLabel lblProfissional{this, "lblProfissional", "Profissional"};
  TDBEdit dbeCD_MEDICO{this, "dbeCD_MEDICO"};
  TButton btnBusca_Medico{this, "btnBusca_Medico", "..."};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TButton btnhistorico{this, "btnhistorico", "Histórico"};
  TPanel pnAtestado{this, "pnAtestado"};
  TEdicaoAtestado Edicao{*this};
  TPanel pnRodape{this, "pnRodape"};
  TPanel pnNavegar{this, "pnNavegar"};
  TButton btnPrimeiro{this, "btnPrimeiro", "<<"};
  TButton btnAnterior{this, "btnAnterior", "<"};
  TButton btnProximo{this, "btnProximo", ">"};
  TButton btnUltimo{this, "btnUltimo", ">>"};
  TLabel lblRegistro{this, "lblRegistro", "0/0"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};

  void btnIncluirClick();
  void btnSalvarClick();
  void btnCancelarClick();
  void btnExcluirClick();
  void btnImprimirClick();
  void btnLayoutClick();
  void btnModelosClick();
  void btnhistoricoClick();
  void btnBusca_MedicoClick();
  void dbeCD_MEDICOExit();

 private:
  void UniFormShow();
  void AbreLista();
  void MostraPosicao();
  void MostraFicha();
  void NomeDoMedico();
};

TfrmFicha_Atendimento_Atestado& frmFicha_Atendimento_Atestado();

}  // namespace vel
