// TfrmSolicitacoes_Resumo_Mensal: a destination's month of referred services: what
// waits and what was scheduled, their value, and what is left of the destination's
// monthly quota. Read-only; the caller sets pLocal and pDataBase (a day of the
// month shown).
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmSolicitacoes_Resumo_Mensal final : public TForm {
 public:
  explicit TfrmSolicitacoes_Resumo_Mensal(TComponent* owner);
  ~TfrmSolicitacoes_Resumo_Mensal() override;

  TPanel pnTopo{this, "pnTopo"};
  TLabel lblLocal{this, "lblLocal"};
  TLabel lblCotaTitulo{this, "lblCotaTitulo", "Cota Mensal (R$)"};
  TLabel lblCota{this, "lblCota"};
  TButton btnAnterior{this, "btnAnterior", "<<"};
  TPanel pnMes{this, "pnMes"};
  TButton btnProximo{this, "btnProximo", ">>"};
  TDBGrid dbgResumo{this, "dbgResumo"};
  TPanel pnTotais{this, "pnTotais"};
  TLabel lblQTD_LANCADO_T{this, "lblQTD_LANCADO_T", "Qtd. Aguardando"};
  TLabel lblQTD_LANCADO{this, "lblQTD_LANCADO"};
  TLabel lblQTD_AGENDADO_T{this, "lblQTD_AGENDADO_T", "Qtd. Agendados"};
  TLabel lblQTD_AGENDADO{this, "lblQTD_AGENDADO"};
  TLabel lblTOT_LANCADO_T{this, "lblTOT_LANCADO_T", "Qtd. Solicitados"};
  TLabel lblTOT_LANCADO{this, "lblTOT_LANCADO"};
  TLabel lblTOT_AGENDADO_T{this, "lblTOT_AGENDADO_T", "Total Agendado ($)"};
  TLabel lblTOT_AGENDADO{this, "lblTOT_AGENDADO"};
  TLabel lblSaldoM_T{this, "lblSaldoM_T", "Saldo Mensal (R$)"};
  TLabel lblSaldoM{this, "lblSaldoM"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TClientDataSet cdsResumo{this, "cdsResumo"};
  TDataSource dsResumo{this, "dsResumo"};

  Variant pLocal;
  TDateTime pDataBase = 0;
  TDateTime pDataIni = 0, pDataFim = 0;
  double pCotaMensal = 0;

  void AbrirCotaPeriodo();

 private:
  void MudaMes(int Sentido);
};

TfrmSolicitacoes_Resumo_Mensal& frmSolicitacoes_Resumo_Mensal();

}  // namespace vel
