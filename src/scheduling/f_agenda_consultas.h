// TfrmAgenda_Consultas: the consultation agenda. For a unit (and optionally a
// professional, specialty, vacancy type and time range) a month calendar shows each
// day's vacancies and bookings, absences and holidays; a day opens its scheduled
// consultations. A session form: its filters and month survive between openings.
#pragma once

#include <string>
#include <vector>

#include "frame/u_marundel_controles.h"
#include "platform/ui/button.h"
#include "platform/ui/calendarpanel.h"
#include "platform/ui/checkbox.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "scheduling/u_agenda_consultas.h"

namespace vel {

class TfrmAgenda_Consultas : public TForm {
 public:
  explicit TfrmAgenda_Consultas(TComponent* owner);

  TPanel pnFiltro{this, "pnFiltro"};
  TLabel lblUnidade{this, "lblUnidade", "Unidade"};
  TEdit meCD_UNIDADE{this, "meCD_UNIDADE"};
  TButton btnBusca_Unidade{this, "btnBusca_Unidade", "..."};
  TEdit meDE_UNIDADE{this, "meDE_UNIDADE"};
  TLabel lblMedico{this, "lblMedico", "Profissional"};
  TEdit meCD_MEDICO{this, "meCD_MEDICO"};
  TButton btnBusca_Medico{this, "btnBusca_Medico", "..."};
  TEdit meDE_MEDICO{this, "meDE_MEDICO"};
  TLabel lblEspec{this, "lblEspec", "Especialidade"};
  TEdit meCD_ESPEC{this, "meCD_ESPEC"};
  TButton btnBusca_Especialidade{this, "btnBusca_Especialidade", "..."};
  TEdit meDE_ESPEC{this, "meDE_ESPEC"};
  TLabel lblTipo_Vaga{this, "lblTipo_Vaga", "Tipo de Vaga"};
  TEdit meCD_TIPO_VAGA{this, "meCD_TIPO_VAGA"};
  TButton btnBusca_Tipo_Vaga{this, "btnBusca_Tipo_Vaga", "..."};
  TEdit meDE_TIPO_VAGA{this, "meDE_TIPO_VAGA"};
  TLabel lblHorario{this, "lblHorario", "Horário"};
  TComboBox cbHorario{this, "cbHorario"};
  TButton btnAgenda{this, "btnAgenda", "Calendário"};
  TButton btnMarcarConsulta{this, "btnMarcarConsulta", "Agendar"};
  TButton btnListaEspera{this, "btnListaEspera", "Espera"};
  TButton btnParametros{this, "btnParametros", "Parâmetros"};
  TButton btnSair{this, "btnSair", "Sair"};

  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsDetalhe{this, "tsDetalhe", "Agendar"};
  TTabSheet tsAgenda{this, "tsAgenda", "Agenda"};
  TTabSheet tsParametros{this, "tsParametros", "Parâmetros"};
  TTabSheet tsBranco{this, "tsBranco", ""};
  TCalendarPanel cdpAgenda{this, "cdpAgenda"};

  // Settings page.
  TLabel lblParametros{this, "lblParametros", "Parâmetros de Comportamento"};
  TLabel lblAposPaciente{this, "lblAposPaciente", "Após informar o paciente"};
  TCheckBox cbHistorico{this, "cbHistorico", "Mostrar Histórico de Agendamentos"};
  TCheckBox cbFaltas{this, "cbFaltas", "Mostrar as Faltas do Paciente"};
  TCheckBox cbAtualizar_Cadastro{this, "cbAtualizar_Cadastro", "Abrir Cadastro do Paciente"};
  TLabel lblDias{this, "lblDias", "Atualizado a mais de"};
  TEdit edDias{this, "edDias"};
  TLabel lblDias2{this, "lblDias2", "dias"};
  TLabel lblComprovante{this, "lblComprovante", "Comprovante do agendamento"};
  TCheckBox cbSim{this, "cbSim", "Focar botão \"SIM\" na Pergunta"};
  TCheckBox cbImpressora{this, "cbImpressora", "Imprimir Direto na Impressora"};
  TButton btnSalvar_Parametros{this, "btnSalvar_Parametros", "Voltar"};

  // Booking page.
  TPanel pnReserva{this, "pnReserva"};
  TLabel lblHORA{this, "lblHORA", "Horário"};
  TEdit meHORA{this, "meHORA"};
  TLabel lblLinks{this, "lblLinks", "Guia/FA/Espera"};
  TEdit meID_GUIA{this, "meID_GUIA"};
  TEdit meNFICHA{this, "meNFICHA"};
  TEdit meID_ESPERA{this, "meID_ESPERA"};
  TMenuButton btnImportar{this, "btnImportar", "Importar"};
  TButton btnDesfazer{this, "btnDesfazer", "Desfazer"};
  TLabel lblPaciente{this, "lblPaciente", "Paciente"};
  TEdit meNMATRICULA{this, "meNMATRICULA"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente", "..."};
  TEdit meNOME{this, "meNOME"};
  TComboBox cbGestante{this, "cbGestante"};
  TLabel lblSolicitante{this, "lblSolicitante", "Solicitante"};
  TEdit meCD_SOLICITANTE{this, "meCD_SOLICITANTE"};
  TButton btnBusca_Solicitante{this, "btnBusca_Solicitante", "..."};
  TEdit meDE_SOLICITANTE{this, "meDE_SOLICITANTE"};
  TLabel lblConvenio{this, "lblConvenio", "Convênio"};
  TEdit meCD_CONVENIO{this, "meCD_CONVENIO"};
  TButton btnBusca_Convenio{this, "btnBusca_Convenio", "..."};
  TEdit meDE_CONVENIO{this, "meDE_CONVENIO"};
  TLabel lblOBS{this, "lblOBS", "Observação"};
  TEdit meOBS{this, "meOBS"};
  TLabel lblVagas{this, "lblVagas", "Vagas disponíveis"};
  TDBGrid dbgVagas{this, "dbgVagas"};
  TMenuButton btnSelecionar_vagas_lote{this, "btnSelecionar_vagas_lote", "Lote"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  // The first appointment of the last booking.
  int UltimaAgenda = 0;
  // The patient entered (read when the key is left).
  std::string PacienteSexo;
  TDateTime PacienteNascimento = 0;

  // The date whose month the calendar shows.
  TDateTime DataAgenda = 0;
  // Municipal settings read at show.
  std::string TipoHora, FlagAgendaFA, FlagOutraUnidade, Duplicidade, Futuros, Vigencia;
  bool ComConvenio = false;  // the municipality has an internal unit: health plans are entered
  // The vacancy type's own unit, when it is restricted to one.
  std::string UnidadeExclusiva, NomeUnidadeExclusiva;
  // The day table of the month shown, and the holidays of that month.
  std::vector<TDiaAgenda> Dias;
  std::vector<TFeriadoAgenda> Feriados;

  void AtualizaAgenda();
  void AtualizaCalendario();
  void AbreAgenda(TDateTime Data);
  // The filters as the edits hold them (the time range of cbHorario).
  TFiltroAgenda Filtro() const;

  void btnMarcarConsultaClick();
  void btnSalvarClick();
  void btnCancelarClick();

 private:
  void UniFormShow();
  void UniFormClose();
  void UniFormKeyDown(int& Key);
  void btnAgendaClick();
  void meCD_UNIDADEExit();
  void meCD_MEDICOExit();
  void meCD_ESPECExit();
  void meCD_TIPO_VAGAExit();
  void btnBusca_UnidadeClick();
  void btnBusca_MedicoClick();
  void btnBusca_EspecialidadeClick();
  void btnBusca_Tipo_VagaClick();
  void cbHorarioChange();
  void btnListaEsperaClick();
  void FechaCalendario();
  // Booking page (f_agenda_consultas_reserva.cpp).
  void MontaReserva();
  void LeListaVagas();
  void FechaReserva();
  void meNMATRICULAExit();
  void btnBusca_PacienteClick();
  void meCD_SOLICITANTEExit();
  void btnBusca_SolicitanteClick();
  void meCD_CONVENIOExit();
  void btnBusca_ConvenioClick();
  void pmnGuiaClick();
  void pmnFAClick();
  void pmnEsperaClick();
  void meID_GUIAExit();
  void meNFICHAExit();
  void meID_ESPERAExit();
  void LinksMudaram();
  void btnDesfazerClick();
  void SelecionaLote(bool APartirDaAtual);
  // The rows to book: the grid's selection in its order, else the current row.
  std::vector<int> VagasEscolhidas();
  bool buscandoMedico_ = false;  // the professional search runs the leaving rule
};

TfrmAgenda_Consultas& frmAgenda_Consultas();

}  // namespace vel
