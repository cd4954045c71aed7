// TfrmAgenda_Exames: the service agenda. For a unit (and optionally a service and a
// professional) the month calendar shows each day's service vacancies and bookings,
// absences and holidays; a day opens its service appointments; "Agendar" books a
// patient into one or several free vacancies. A session form.
#pragma once

#include <string>
#include <vector>

#include "frame/u_marundel_controles.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/calendarpanel.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "scheduling/u_agenda_consultas.h"

namespace vel {

class TfrmAgenda_Exames : public TForm {
 public:
  explicit TfrmAgenda_Exames(TComponent* owner);

  // The string given to a control is the name its row in kLayout uses, which ties these
  // declarations to the layout table.
  TPanel pnFiltro{this, "pnFiltro"};
  TLabel lblUnidade{this, "lblUnidade", "Unidade"};
  TEdit meCD_UNIDADE{this, "meCD_UNIDADE"};
  TButton btnBusca_Unidade{this, "btnBusca_Unidade", "..."};
  TEdit meDE_UNIDADE{this, "meDE_UNIDADE"};
  TLabel lblServico{this, "lblServico", "Serviço"};
  TEdit meCD_SERVICO{this, "meCD_SERVICO"};
  TButton btnBusca_Servico{this, "btnBusca_Servico", "..."};
  TEdit meDE_SERVICO{this, "meDE_SERVICO"};
  TLabel lblMedico{this, "lblMedico", "Profissional"};
  TEdit meCD_MEDICO{this, "meCD_MEDICO"};
  TButton btnBusca_Medico{this, "btnBusca_Medico", "..."};
  TEdit meDE_MEDICO{this, "meDE_MEDICO"};
  TButton btnAgenda{this, "btnAgenda", "Calendário"};
  TButton btnMarcarConsulta{this, "btnMarcarConsulta", "Agendar"};
  TButton btnSair{this, "btnSair", "Sair"};

  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  // The three pages are the states of the screen: blank before a search, the month calendar, and
  // the booking page.
  TTabSheet tsBranco{this, "tsBranco", ""};
  TTabSheet tsAgenda{this, "tsAgenda", "Agenda"};
  TTabSheet tsDetalhe{this, "tsDetalhe", "Agendar"};
  TCalendarPanel cdpAgenda{this, "cdpAgenda"};

  // Booking page.
  TPanel pnReserva{this, "pnReserva"};
  TLabel lblHORA{this, "lblHORA", "Horário"};
  // Shown only when Flag_Agenda_Tipo_Hora is "1". One typed time applies to all the vacancies
  // chosen.
  TEdit meHORA{this, "meHORA"};
  TLabel lblSADT{this, "lblSADT", "SADT"};
  // Number of the linked request, empty for a manual booking. LinkMudou derives the locked fields
  // and the visible button from it.
  TEdit meID_GUIA{this, "meID_GUIA"};
  TMenuButton btnImportar{this, "btnImportar", "Importar"};
  TButton btnDesfazer{this, "btnDesfazer", "Desfazer"};
  TLabel lblPaciente{this, "lblPaciente", "Paciente"};
  TEdit meNMATRICULA{this, "meNMATRICULA"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente", "..."};
  TEdit meNOME{this, "meNOME"};
  TLabel lblSolicitante{this, "lblSolicitante", "Solicitante"};
  TEdit meCD_SOLICITANTE{this, "meCD_SOLICITANTE"};
  TButton btnBusca_Solicitante{this, "btnBusca_Solicitante", "..."};
  TEdit meDE_SOLICITANTE{this, "meDE_SOLICITANTE"};
  TLabel lblOBS{this, "lblOBS", "Observação"};
  TEdit meOBS{this, "meOBS"};
  TLabel lblVagas{this, "lblVagas", "Vagas disponíveis"};
  TDBGrid dbgVagas{this, "dbgVagas"};
  TMenuButton btnSelecionar_vagas_lote{this, "btnSelecionar_vagas_lote", "Lote"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  // The free vacancies on the grid. It is open only during a booking and closed by
  // btnCancelarClick.
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};

  // The day the calendar is built around, kept without a time part by the code that sets it from a
  // search or a click.
  TDateTime Data_Base = 0;
  std::string Flag_Agenda_Tipo_Hora;
  bool parMostrarHistorico = false, parAtualizarCadastro = false;
  // Days a registration stays recent, kept as text so that empty can mean that no limit was set,
  // unlike a number.
  std::string parDias;
  // The first appointment of the last booking.
  std::string CD_AGENDA;
  // The days last drawn on the calendar; empty until the first refresh, which btnCancelarClick
  // uses to choose the page to return to.
  std::vector<TDiaAgenda> Dias;
  // Holidays read with the last refresh; AbreAgenda relies on them, so they must match the month
  // shown.
  std::vector<TFeriadoAgenda> Feriados;

  void AtualizaAgenda();
  void AbreAgenda(TDateTime Data);
  // Needs unit, service and professional filled in, and leaves the filter disabled until
  // btnCancelarClick runs.
  void btnMarcarConsultaClick();
  void btnSalvarClick();
  void btnCancelarClick();

 private:
  void UniFormShow();
  // Unidade and Servico read their fields at the time of the call and return 0 when the text is
  // not a positive number.
  int Unidade() const;
  int Servico() const;
  void LeListaVagas();
  void meNMATRICULAExit();
  void meID_GUIAExit();
  void LinkMudou();
  void SelecionaLote(bool APartirDaAtual);
  // Returns record numbers counted from 1, as SetRecNo expects, not grid row indexes.
  std::vector<int> VagasEscolhidas();
};

TfrmAgenda_Exames& frmAgenda_Exames();

}  // namespace vel
