// TfrmAgenda_Transportes: the entry into transport booking (".: Agendamento de
// Transportes"): a month calendar of the bookings of a unit, optionally of one
// destination municipality, destination and vacancy type, each day's patients and
// companions counted and the unit's holidays shown; a day opens its bookings. It
// counts and never refuses: there is no limit of bookings per day.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/calendarpanel.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "transport/u_agenda_transporte.h"

namespace vel {

class TfrmAgenda_Transportes : public TForm {
 public:
  explicit TfrmAgenda_Transportes(TComponent* owner);
  ~TfrmAgenda_Transportes() override;

  TPanel pnFiltro{this, "pnFiltro"};
  TLabel lblUnidade{this, "lblUnidade", "Unidade"};
  TEdit edCD_UNIDADE{this, "edCD_UNIDADE"};
  TButton btnBusca_Unidade{this, "btnBusca_Unidade", "..."};
  TEdit edDE_UNIDADE{this, "edDE_UNIDADE"};
  TLabel lblMunicipio{this, "lblMunicipio", "Município"};
  TEdit edCD_MUNICIPIO{this, "edCD_MUNICIPIO"};
  TButton btnBusca_Municipio{this, "btnBusca_Municipio", "..."};
  TEdit edDE_MUNICIPIO{this, "edDE_MUNICIPIO"};
  TLabel lblDestino{this, "lblDestino", "Destino"};
  TEdit edCD_DESTINO{this, "edCD_DESTINO"};
  TButton btnBusca_Destino{this, "btnBusca_Destino", "..."};
  TEdit edDE_DESTINO{this, "edDE_DESTINO"};
  TLabel lblVaga{this, "lblVaga", "Tipo de Vaga"};
  TEdit edCD_VAGA{this, "edCD_VAGA"};
  TButton btnBusca_Vaga{this, "btnBusca_Vaga", "..."};
  TEdit edDE_VAGA{this, "edDE_VAGA"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnCalendario{this, "btnCalendario", "Calendário"};
  TButton btnAgendar{this, "btnAgendar", "Agendar"};
  TButton btnSair{this, "btnSair", "Sair"};
  TCalendarPanel cdpAgenda{this, "cdpAgenda"};

  // The day whose month is shown, and the month's days.
  TDateTime Data_Base = 0;
  std::vector<TDiaTransporte> Dias;

  void AtualizaAgenda();
  void AtualizaCalendario();
  void AbreAgenda(TDateTime Dia);
  TFiltroTransporte Filtro() const;

 private:
  void UniFormShow();
  void UniFormKeyDown(int& Key);
  void btnAgendarClick();
  void btnImprimirClick();
  void FechaDias();
};

TfrmAgenda_Transportes& frmAgenda_Transportes();

}  // namespace vel
