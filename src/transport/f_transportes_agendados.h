// TfrmTransportes_Agendados: the transport bookings of one day (".: Agendamento de
// Transportes"): the day list with its totals, a booking with its patient,
// destination, appointment, needs and companions, the save that replicates a new
// booking onto further dates, Duplicar, Excluir with the patient's later bookings,
// the import of a referral guide (Tag: the guide's key), the notice, the listing,
// Viagem (the listed bookings put on a trip) and the notices by SMS, WhatsApp and the
// citizen app (f_transportes_agendados_notificacao.cpp). The booking is TdmVel's
// cdsAgeTra; its companions are the screen's own dataset on TdmVel's dspTraAco.
#pragma once

#include <string>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"

namespace vel {

class TfrmTransportes_Agendados final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmTransportes_Agendados(TComponent* owner);
  ~TfrmTransportes_Agendados() override;

  // What the agenda sets before showing: unit, destination, destination
  // municipality and vacancy type (text); the day goes into edDia.
  std::string pCdUnidade, pCdDestino, pCdMunicipio, pCdVaga;
  // The first booking and the group of the last save.
  int Agenda = 0, Grupo = 0;

  TButton btnLayout{this, "btnLayout", "Layout"};
  TButton btnListagem{this, "btnListagem", "Listagem"};
  TButton btnViagem{this, "btnViagem", "Viagem"};
  TMenuButton btnNotificacao{this, "btnNotificacao", "Notificação"};
  TButton btnDuplicar{this, "btnDuplicar", "Duplicar"};
  TButton btnParametros{this, "btnParametros", "Parâmetros"};

  // The day list's filters.
  TLabel lblDia{this, "lblDia", "Data"};
  TDateEdit edDia{this, "edDia"};
  TButton btnDiaAnterior{this, "btnDiaAnterior", "<"};
  TButton btnDiaSeguinte{this, "btnDiaSeguinte", ">"};
  TMemo mmFiltros{this, "mmFiltros"};
  TLabel lblTotais{this, "lblTotais", ""};

  // Cadastro: the booking and its departure and companions.
  TPageControl pgcAgenda{this, "pgcAgenda"};
  TTabSheet tsAgenda{this, "tsAgenda", "Agenda"};
  TTabSheet tsViagemAco{this, "tsViagemAco", "Viagem/Acompanhantes"};
  TLabel lblNMATRICULA{this, "lblNMATRICULA", "Paciente*"};
  TDBEdit dbeNMATRICULA{this, "dbeNMATRICULA"};
  TButton btnPaciente{this, "btnPaciente", "..."};
  TDBEdit dbePACIENTE{this, "dbePACIENTE"};
  TLabel lblHistorico{this, "lblHistorico", "[F7] Histórico"};
  TLabel lblFONE{this, "lblFONE", "Fone Contato"};
  TDBEdit dbeFONE{this, "dbeFONE"};
  TLabel lblDESTINO{this, "lblDESTINO", "Destino*"};
  TDBEdit dbeDESTINO{this, "dbeDESTINO"};
  TButton btnDestino{this, "btnDestino", "..."};
  TDBEdit dbeLUGAR{this, "dbeLUGAR"};
  TLabel lblVAGA{this, "lblVAGA", "Tipo de Vaga"};
  TDBEdit dbeCD_AGENDATRANSP_TIPO{this, "dbeCD_AGENDATRANSP_TIPO"};
  TButton btnVaga{this, "btnVaga", "..."};
  TDBEdit dbeDE_AGENDATRANSP_TIPO{this, "dbeDE_AGENDATRANSP_TIPO"};
  TLabel lblDATA{this, "lblDATA", "Data e Hora da Compromisso*"};
  TDBDateEdit dbeDATA{this, "dbeDATA"};
  TDBTimeEdit dbeHORA{this, "dbeHORA"};
  TLabel lblTIPO_CONSULTA{this, "lblTIPO_CONSULTA", "Tipo de Compromisso"};
  TDBComboBox dbcFLG_TIPO_CONSULTA{this, "dbcFLG_TIPO_CONSULTA"};
  TLabel lblESPEC{this, "lblESPEC", "Especialidade"};
  TDBEdit dbeCD_ESPEC{this, "dbeCD_ESPEC"};
  TButton btnEspec{this, "btnEspec", "..."};
  TDBEdit dbeESPECIFICACAO{this, "dbeESPECIFICACAO"};
  TLabel lblOBSERVACAO{this, "lblOBSERVACAO", "Observações"};
  TDBMemo dbmOBSERVACAO{this, "dbmOBSERVACAO"};
  TDBCheckBox dbcFLG_CADEIRANTE{this, "dbcFLG_CADEIRANTE", "Cadeirante"};
  TDBCheckBox dbcFLG_MACA{this, "dbcFLG_MACA", "Maca"};
  TDBCheckBox dbcFLG_OXIGENIO{this, "dbcFLG_OXIGENIO", "Oxigênio"};
  TDBCheckBox dbcFLG_OUTRO{this, "dbcFLG_OUTRO", "Outros Cuidados (Especificar)"};
  TDBCheckBox dbcFLG_IDA{this, "dbcFLG_IDA", "Ida"};
  TDBCheckBox dbcFLG_VOLTA{this, "dbcFLG_VOLTA", "Volta"};
  TDBCheckBox dbcFLG_REALIZOU{this, "dbcFLG_REALIZOU", "Compareceu para Transporte Agendado"};
  TDBCheckBox dbcFLG_OCULTAR_OBS{this, "dbcFLG_OCULTAR_OBS", "Ocultar nos Relatórios"};
  TLabel lblONDE_BUSCAR{this, "lblONDE_BUSCAR", "Onde buscar (se necessário)"};
  TDBEdit dbeONDE_BUSCAR{this, "dbeONDE_BUSCAR"};
  TButton btnPonto{this, "btnPonto", "..."};
  TPanel pnReplicar{this, "pnReplicar"};
  TLabel lblTituloReplicar{this, "lblTituloReplicar", ".: Replicar agendamento"};
  TLabel lblReplicar{this, "lblReplicar", "Informar Datas separadas por \";\" caso queira replicar este agendamento"};
  TEdit edReplicar{this, "edReplicar"};
  TButton btnReplicar{this, "btnReplicar", "..."};
  // Departure.
  TPanel pnSaida{this, "pnSaida"};
  TLabel lblSAIDA{this, "lblSAIDA", "Data e Hora da Saída*"};
  TDBDateEdit dbeDATASAIDA{this, "dbeDATASAIDA"};
  TDBTimeEdit dbeHORASAIDA{this, "dbeHORASAIDA"};
  TLabel lblVEICULO{this, "lblVEICULO", "Veículo*"};
  TDBEdit dbeCD_VEICULO{this, "dbeCD_VEICULO"};
  TButton btnVeiculo{this, "btnVeiculo", "..."};
  TDBEdit dbeVEICULO{this, "dbeVEICULO"};
  TLabel lblMOTORISTA{this, "lblMOTORISTA", "Motorista*"};
  TDBEdit dbeCD_FUNC{this, "dbeCD_FUNC"};
  TButton btnMotorista{this, "btnMotorista", "..."};
  TDBEdit dbeMOTORISTA{this, "dbeMOTORISTA"};
  // Companions.
  TPanel pnAcompanhantes{this, "pnAcompanhantes"};
  TButton sbAco_Incluir{this, "sbAco_Incluir", "[Insert] - Incluir"};
  TButton sbAco_Acompanhante{this, "sbAco_Acompanhante", "[F2] - Acompanhante"};
  TButton sbAco_Excluir{this, "sbAco_Excluir", "[Delete] - Excluir"};
  TDBGrid dbgAcompanhantes{this, "dbgAcompanhantes"};
  TLabel lblPARENTESCO{this, "lblPARENTESCO", "Parentesco"};
  TDBComboBox dbcDS_PARENTESCO{this, "dbcDS_PARENTESCO"};
  TClientDataSet cdsTraAco{this, "cdsTraAco"};
  TDataSource dsTraAco{this, "dsTraAco"};

  // Parameters (a hidden tab; "Parâmetros" shows it).
  TTabSheet tsParametros{this, "tsParametros", "Parâmetros de Configuração e Comportamento"};
  TLabel lblHistoricoPar{this, "lblHistoricoPar", "Mostrar Histórico de Agendamentos ao Informar o Paciente?"};
  TComboBox cbHistorico{this, "cbHistorico"};
  TLabel lblFaltasPar{this, "lblFaltasPar", "Mostrar Histórico de Agendamentos ao Informar o Paciente?"};
  TComboBox cbFaltas{this, "cbFaltas"};
  TLabel lblComprovante{this, "lblComprovante", "Imprimir Comprovante"};
  TComboBox cbComprovante{this, "cbComprovante"};
  TLabel lblNotificacao{this, "lblNotificacao", "Parâmetros para Envio de Notificação"};
  TLabel lblMensagem{this, "lblMensagem", "Mensagem"};
  TMemo mmMensagem{this, "mmMensagem"};
  TLabel lblTags{this, "lblTags",
                 "Tags disponíveis: [PACIENTE], [UNIDADE], [DATA_AGENDADA], [HORA_AGENDADA], [DESTINO] e [EMBARQUE]."};
  TLabel lblTagsObs{this, "lblTagsObs", "Obs.: Tags sempre em MAIÚSCULAS."};
  TCheckBox chSMS{this, "chSMS", "Enviar por SMS ( requer"};
  TButton btnPlanoSMS{this, "btnPlanoSMS", "Plano"};
  TLabel lblSMSFim{this, "lblSMSFim", ")"};
  TCheckBox chWhatsapp{this, "chWhatsapp", "Enviar por WhatsApp ( requer"};
  TButton btnPlanoWhats{this, "btnPlanoWhats", "Plano"};
  TLabel lblWhatsFim{this, "lblWhatsFim", ")"};
  TCheckBox chAplicativo{this, "chAplicativo", "Enviar via Aplicativo Cidadão (Marundel)"};
  TButton btnOkParametros{this, "btnOkParametros", "OK"};

  // The copies of a replicating save and their companions, saved with the booking;
  // the listed bookings put on a trip; the patient read when the code is left.
  TClientDataSet cdsReplicas{this, "cdsReplicas"};
  TClientDataSet cdsAcoReplicas{this, "cdsAcoReplicas"};
  TClientDataSet cdsVinculo{this, "cdsVinculo"};
  TClientDataSet cdsPaciente{this, "cdsPaciente"};

  // The notice and its data.
  TClientDataSet cdsAviso{this, "cdsAviso"};
  TClientDataSet cdsAvisoAco{this, "cdsAvisoAco"};
  TReport repAviso{this, "repAviso"};

  // The handlers (public so that tests reach the same paths).
  void Pesquisa();
  void Inserir();
  void Alterar();
  void Salvar();
  void Cancelar();
  void Duplicar();
  void Excluir();
  void Imprimir();
  void Layout();
  void Listagem();
  void Viagem();
  void ImportaGuia(int Guia);
  void dbeNMATRICULAExit();
  void btnPacienteClick();
  void sbAco_IncluirClick();
  void sbAco_AcompanhanteClick();
  void sbAco_ExcluirClick();
  void btnReplicarClick();
  void btnParametrosClick();
  void btnOkParametrosClick();
  // Notices (f_transportes_agendados_notificacao.cpp).
  void EnviaSelecionado();
  void EnviaTodos();
  void ConsultaSelecionado();
  void ConsultaTodos();
  void CarregaParametros();
  void GravaParametros();

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  std::string PerguntaExclusao() override;
  void AoMostrar() override;
  void AposRolar() override;
  void AposInserir() override;
  void AposAlterar() override;
  // The Tag is a guide's key here, never the insert-only mode.
  bool SomenteInclusao() const override { return false; }
  TControl* CampoNome() override { return &dbeNMATRICULA; }
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }

 private:
  bool Pode(const char* Direito, const char* Texto);
  bool ListaComLinha();
  void AbreAcompanhantes(const Variant& Agenda);
  void EditaReplicacao(bool Mostra);
  void MostraEdicao(bool Inserindo);
  void PreenchePaciente(bool Inserindo);
  void ImprimeAviso(const std::string& Nome, int CdAgenda, int CdGrupo);
  void CarregaAvisoRelatorio();
  void AtualizaTotais();
  void dbgAcompanhantesKeyDown(int& Key);
  void dbeNMATRICULAKeyDown(int& Key);
  // Notices of the current list row: the keys written on its booking; counted.
  void EnviaLinha(int& Enviados, int& Falhas);
  void ConsultaLinha();
  bool saida_ = true;  // the departure panel shows (FLG_AGETRANSP_TIPO not 'S')
  std::string veiculoPadrao_, motoristaPadrao_;
  int proximoAco_ = 0;  // the companions' next temporary number (-1, -2 ...)
  bool inserindo_ = false;
  // The shared options as read, stored again only when changed.
  std::string smsLido_, whatsLido_, appLido_, mensagemLida_;
  report::DataSetPipeline ppAgendamento_, ppAcompanhantes_;
};

TfrmTransportes_Agendados& frmTransportes_Agendados();

}  // namespace vel
