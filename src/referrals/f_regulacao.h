// TfrmRegulacao: the regulator's queue of referral guides and requests still
// waiting, with their score, pictures for waiting, regulated, booked and pregnant;
// regulating one (TfrmRegula_Guias), booking it (TfrmAgenda_Guias), its print with
// the layouts of its type, the referral report, its details and, on F9, the repair
// of booked referrals without the scheduled status, which also runs on closing.
#pragma once

#include <string>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "referrals/u_regulacao.h"

namespace vel {

class TfrmRegulacao final : public TForm {
 public:
  explicit TfrmRegulacao(TComponent* owner);
  ~TfrmRegulacao() override;

  TPanel pnFiltro{this, "pnFiltro"};
  TLabel lbGuia{this, "lbGuia", "Guia"};
  TEdit edID_GUIA_ENCA{this, "edID_GUIA_ENCA"};
  TLabel lbData{this, "lbData", "Data da Solicitação (De/Até)"};
  TEdit edDATA_DE{this, "edDATA_DE"};
  TEdit edDATA_ATE{this, "edDATA_ATE"};
  TLabel lbTipo{this, "lbTipo", "Tipo"};
  TEdit edCD_ENCAM{this, "edCD_ENCAM"};
  TSpeedButton btnBusca_Tipo{this, "btnBusca_Tipo", "..."};
  TLabel lbUnidade{this, "lbUnidade", "Unidade Solic."};
  TEdit edCD_UNIDADE{this, "edCD_UNIDADE"};
  TSpeedButton btnBusca_Unidade{this, "btnBusca_Unidade", "..."};
  TLabel lbMedico{this, "lbMedico", "Profissional"};
  TEdit edCD_MEDICO{this, "edCD_MEDICO"};
  TSpeedButton btnBusca_Medico{this, "btnBusca_Medico", "..."};
  TLabel lbDestino{this, "lbDestino", "Destino"};
  TEdit edCD_DESTINO{this, "edCD_DESTINO"};
  TSpeedButton btnPesquisa_Destino{this, "btnPesquisa_Destino", "..."};
  TLabel lbVaga{this, "lbVaga", "Vaga"};
  TEdit edCD_TIPO_VAGA{this, "edCD_TIPO_VAGA"};
  TSpeedButton btnPesquisa_Vaga{this, "btnPesquisa_Vaga", "..."};
  TLabel lbPaciente{this, "lbPaciente", "Paciente"};
  TEdit edNMATRICULA{this, "edNMATRICULA"};
  TSpeedButton btnPesquisa_Paciente{this, "btnPesquisa_Paciente", "..."};
  TLabel lbSexo{this, "lbSexo", "Sexo"};
  TComboBox cbSEXO{this, "cbSEXO"};
  TLabel lbIdade{this, "lbIdade", "Idade (De/Até)"};
  TEdit edIDADE_DE{this, "edIDADE_DE"};
  TEdit edIDADE_ATE{this, "edIDADE_ATE"};
  TLabel lbGestante{this, "lbGestante", "Gestante"};
  TComboBox cbGESTANTE{this, "cbGESTANTE"};
  TCheckBox chAberto{this, "chAberto", "Mostrando somente Guias e Solicitações \"NÃO\" Resolvidas"};
  TLabel lbDuploClique{this, "lbDuploClique", "<Duplo clique para mais detalhes>"};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};

  TDBGrid dbgLista{this, "dbgLista"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnListagem{this, "btnListagem", "Listagem"};
  TButton btnAgendar{this, "btnAgendar", "Agendar"};
  TButton btnRegular{this, "btnRegular", "Regular"};
  TButton btnCancelar{this, "btnCancelar", "Sair"};
  TPanel pnNavegar{this, "pnNavegar"};
  TButton btnPrimeiro{this, "btnPrimeiro", "<<"};
  TButton btnAnterior{this, "btnAnterior", "<"};
  TButton btnProximo{this, "btnProximo", ">"};
  TButton btnUltimo{this, "btnUltimo", ">>"};
  TLabel lblRegistro{this, "lblRegistro", "0/0"};

  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};

  // The status a booked referral must carry (ID_STATUS_GUIA_AGENDADA), read at show.
  std::string Status_Agendada;

  void btnPesquisaClick();
  void btnRegularClick();
  void btnAgendarClick();
  void btnImprimirClick();
  void btnListagemClick();
  // The repair of the referrals since 1 January 2017, run when the screen closes.
  void CorrigeAoFechar();

 private:
  void UniFormShow();
  bool ComLinha();
  void Contador();
  // False (told) when there is no row or it is not waiting.
  bool Aguardando();
  void Detalhes();
};

TfrmRegulacao& frmRegulacao();

}  // namespace vel
