// TfrmSolicitacoes_Cotas_Unidade: the monthly quotas of the requesting units
// (ENCA_COTAS_UNIDADE) in a grid, one month at a time. Tag says which limit the
// municipality keeps: 0 quantity requested, 1 quantity scheduled, 2 value
// requested, 3 value scheduled; the columns shown follow it.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "referrals/u_competencia.h"

namespace vel {

class TfrmSolicitacoes_Cotas_Unidade final : public TForm {
 public:
  explicit TfrmSolicitacoes_Cotas_Unidade(TComponent* owner);
  ~TfrmSolicitacoes_Cotas_Unidade() override;

  TPanel pnTopo{this, "pnTopo"};
  TLabel lblReferencia{this, "lblReferencia", "Competência (MM/AAAA)"};
  TEdit edReferencia{this, "edReferencia"};
  TButton btnAnterior{this, "btnAnterior", "<<"};
  TButton btnProximo{this, "btnProximo", ">>"};
  TButton btnAbrir{this, "btnAbrir", "Listar"};
  TButton btnDuplicar{this, "btnDuplicar", "Importar da Competência Anterior"};
  TButton btnAtualizar{this, "btnAtualizar", "Atualizar Saldo"};
  TPanel pnBarra{this, "pnBarra"};
  TButton btnIncluir{this, "btnIncluir", "[Insert] - Incluir"};
  TButton btnUnidade{this, "btnUnidade", "[F2] - Unidade"};
  TButton btnExcluir{this, "btnExcluir", "[Delete] - Excluir"};
  TDBGrid dbgCotas{this, "dbgCotas"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnSair{this, "btnSair", "Sair"};
  TClientDataSet cdsEncCotUni{this, "cdsEncCotUni"};
  TDataSource dsEncCotUni{this, "dsEncCotUni"};

  TDateTime pDataBase = 0;
  std::string pkEncCot_Ano, pkEncCot_Mes;

  bool btnAbrirClick();
  void btnAnteriorClick();
  void btnProximoClick();
  void btnAtualizarClick();
  void btnDuplicarClick();
  bool btnSalvarClick();
  void btnCancelarClick();

 private:
  void FormShow();
  void MudaMes(int Sentido);
  void Botoes(bool Habilita);
  void Incluir();
  void EscolheUnidade();
  void Excluir();
  bool silencioso_ = false;  // the recount at show tells nothing
};

TfrmSolicitacoes_Cotas_Unidade& frmSolicitacoes_Cotas_Unidade();

}  // namespace vel
