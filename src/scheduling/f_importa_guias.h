// TfrmImporta_Guias: the referral guides and requests that no appointment (of a
// consultation or of a service) holds yet, for a booking to import one, with the
// services the current request asks for below the list. With "Agendar" the
// current row of cdsLista is the request chosen; "Sair" (and Escape) leaves
// without one; a double click shows the request's details. Each code filter has a
// search button that fills it from its picker.
#pragma once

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

class TfrmImporta_Guias : public TForm {
 public:
  explicit TfrmImporta_Guias(TComponent* owner);

  TPanel pnFiltro{this, "pnFiltro"};
  TLabel lblData{this, "lblData", "Data (De / Até)"};
  TDateEdit edDATA_DE{this, "edDATA_DE"};
  TDateEdit edDATA_ATE{this, "edDATA_ATE"};
  TCheckBox chNaoAgendadas{this, "chNaoAgendadas", "Mostrando somente Guias e Solicitações \"NÃO\" Agendadas"};
  TLabel lblUnidade{this, "lblUnidade", "Unidade"};
  TEdit edCD_UNIDADE{this, "edCD_UNIDADE"};
  TButton btnBusca_Unidade{this, "btnBusca_Unidade", "..."};
  TLabel lblMedico{this, "lblMedico", "Profissional"};
  TEdit edCD_MEDICO{this, "edCD_MEDICO"};
  TButton btnBusca_Medico{this, "btnBusca_Medico", "..."};
  TLabel lblTipo{this, "lblTipo", "Tipo"};
  TEdit edCD_ENCAM{this, "edCD_ENCAM"};
  TButton btnBusca_Tipo{this, "btnBusca_Tipo", "..."};
  TLabel lblTipoVaga{this, "lblTipoVaga", "Vaga/Prioridade"};
  TEdit edCD_TIPO_VAGA{this, "edCD_TIPO_VAGA"};
  TButton btnBusca_Tipo_Vaga{this, "btnBusca_Tipo_Vaga", "..."};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};
  TDBGrid dbgLista{this, "dbgLista"};
  TPanel pnDetalhe{this, "pnDetalhe"};
  TDBGrid dbgDet{this, "dbgDet"};
  TPanel pnBotoes{this, "pnBotoes"};
  TLabel lblRegistro{this, "lblRegistro", "0/0"};
  TButton btnAgendar{this, "btnAgendar", "Agendar"};
  TButton btnSair{this, "btnSair", "Sair"};
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TClientDataSet cdsDet{this, "cdsDet"};
  TDataSource dsDet{this, "dsDet"};

  void btnPesquisaClick();
  // The requested services of the current request; the panel shows them when both lists have rows.
  void MostraServicos();
  // A filter changed: the lists close until the next search.
  void FiltroAlterado();
  // Leaving a code filter: a code that is not registered is cleared with its message.
  void edCD_UNIDADEExit();
  void edCD_MEDICOExit();
  void edCD_ENCAMExit();
  void edCD_TIPO_VAGAExit();
};

TfrmImporta_Guias& frmImporta_Guias();

}  // namespace vel
