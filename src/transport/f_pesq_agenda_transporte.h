// TfrmPesq_Agenda_Transporte ("Localizando Pacientes Agendados"): the transport
// bookings still on no trip, by appointment date and time, unit, municipality and
// destination, every one ticked; "Confirmar" checks the people ticked against the
// seats left and appends them to the trip screen's passengers, with the booking's
// companions kept for the trip's save.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmPesq_Agenda_Transporte final : public TForm {
 public:
  explicit TfrmPesq_Agenda_Transporte(TComponent* owner);
  ~TfrmPesq_Agenda_Transporte() override;

  // Set by the trip screen: the trip, the seats left (0: no limit), its departure.
  int Viagem = 0, Vagas = 0;
  TDateTime Data_Saida = 0;

  TPanel pnFiltros{this, "pnFiltros"};
  TLabel lblData{this, "lblData", " Data Consulta"};
  TDateEdit edData1{this, "edData1"};
  TLabel lblA{this, "lblA", "à"};
  TDateEdit edData2{this, "edData2"};
  TLabel lblHora{this, "lblHora", " Hora Consulta"};
  TEdit edHora1{this, "edHora1"};
  TLabel lblAs{this, "lblAs", "às"};
  TEdit edHora2{this, "edHora2"};
  TLabel lblUnidade{this, "lblUnidade", " Unidade"};
  TEdit edUnidade{this, "edUnidade"};
  TEdit edNomeUnidade{this, "edNomeUnidade"};
  TButton btnUnidade{this, "btnUnidade", "..."};
  TLabel lblMunicipio{this, "lblMunicipio", " Município"};
  TEdit edMunicipio{this, "edMunicipio"};
  TEdit edNomeMunicipio{this, "edNomeMunicipio"};
  TButton btnMunicipio{this, "btnMunicipio", "..."};
  TLabel lblDestino{this, "lblDestino", " Destino"};
  TEdit edDestino{this, "edDestino"};
  TEdit edNomeDestino{this, "edNomeDestino"};
  TButton btnDestino{this, "btnDestino", "..."};
  TButton btnListar{this, "btnListar", "Listar"};
  TButton btnAgendar{this, "btnAgendar", "Agendar"};
  TClientDataSet cdsPassag{this, "cdsPassag"};
  TDataSource dsPassag{this, "dsPassag"};
  TDBGrid dbgPassag{this, "dbgPassag"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnTodos{this, "btnTodos", "Todos"};
  TButton btnNenhum{this, "btnNenhum", "Todos"};
  TLabel lblSelecionados{this, "lblSelecionados", "0"};
  TLabel lblPassageiros{this, "lblPassageiros", " Passageiro(s) selecionado(s)"};
  TButton btnConfirmar{this, "btnConfirmar", "Confirmar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};

  void Listar();
  void Marca();  // the current row ticked or unticked
  void Todos(bool Marcado);
  void Confirmar();
  int Selecionados() const { return selecionados_; }

 private:
  // An unknown code shows its message in the name and opens the filter's search.
  void SaiCodigo(TEdit& Codigo, TEdit& Nome, int Qual);
  void Pesquisa(int Qual);
  int selecionados_ = 0;
};

TfrmPesq_Agenda_Transporte& frmPesq_Agenda_Transporte();

}  // namespace vel
