// TfrmRel_Agendamento_Transportes: the patient transport bookings of a period as
// passenger lists by patient, destination (or its municipality), driver, vehicle,
// booking or departure date, each row counting the persons travelling, or as the
// trips summed per municipality, destination and driver. Every unit's bookings,
// the unit's when a caller names one (pCdUnidade).
#pragma once

#include <string>

#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_Agendamento_Transportes final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Agendamento_Transportes(TComponent* owner);
  ~TfrmRel_Agendamento_Transportes() override;

  // The unit of the transport-bookings screen; empty from the menu.
  std::string pCdUnidade;

  TLabel lbPeriodo{this, "lbPeriodo", "Período:"};
  TDateEdit edData1{this, "edData1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  TLabel lbHora{this, "lbHora", "Hora:"};
  TEdit edHora{this, "edHora"};
  TLabel lbFiltro{this, "lbFiltro", "Filtrar por:"};
  TComboBox cbFiltro{this, "cbFiltro"};
  TLabel lbCompareceu{this, "lbCompareceu", "Considerar:"};
  TComboBox cbCompareceu{this, "cbCompareceu"};

  TPanel pnPaciente{this, "pnPaciente"};
  TLabel lbPaciente{this, "lbPaciente", "Paciente"};
  TEdit edNMATRICULA{this, "edNMATRICULA"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente"};
  TEdit edNOME_PACIENTE{this, "edNOME_PACIENTE"};
  TPanel pnDestino{this, "pnDestino"};
  TLabel lbMunicipio{this, "lbMunicipio", "Município"};
  TEdit edCD_MUNICIPIO{this, "edCD_MUNICIPIO"};
  TButton btnBusca_Municipio{this, "btnBusca_Municipio"};
  TEdit edNOME_MUNICIPIO{this, "edNOME_MUNICIPIO"};
  TLabel lbDestino{this, "lbDestino", "Local"};
  TEdit edCD_DESTINO{this, "edCD_DESTINO"};
  TButton btnBusca_Destino{this, "btnBusca_Destino"};
  TEdit edNOME_DESTINO{this, "edNOME_DESTINO"};
  TPanel pnMotorista{this, "pnMotorista"};
  TLabel lbMotorista{this, "lbMotorista", "Motorista"};
  TEdit edCD_MOTORISTA{this, "edCD_MOTORISTA"};
  TButton btnBusca_Motorista{this, "btnBusca_Motorista"};
  TEdit edNOME_MOTORISTA{this, "edNOME_MOTORISTA"};
  TCheckBox chAgrupar{this, "chAgrupar", "Agrupar por Município"};
  TPanel pnVeiculo{this, "pnVeiculo"};
  TLabel lbVeiculo{this, "lbVeiculo", "Veículo"};
  TEdit edCD_VEICULO{this, "edCD_VEICULO"};
  TButton btnBusca_Veiculo{this, "btnBusca_Veiculo"};
  TEdit edDESC_VEICULO{this, "edDESC_VEICULO"};

  TLabel lbObservacao{this, "lbObservacao", "Imprimir estas observações: "};
  TMemo mmOBSERVACAO{this, "mmOBSERVACAO"};
  TCheckBox cbEndereco{this, "cbEndereco", "Imprimir Endereço do Paciente"};

  TReport ppReport1{this, "ppReport1"};
  TReport ppReport2{this, "ppReport2"};
  TReport ppReport3{this, "ppReport3"};
  TReport repMotorista{this, "repMotorista"};
  TReport ppReport6{this, "ppReport6"};
  TReport ppReport4{this, "ppReport4"};
  TReport ppReport5{this, "ppReport5"};
  TReport ppReport7{this, "ppReport7"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  // The persons of each row (TOTPESSOAS, TOTPACIENTES, TOTACOMP) and the pick-up
  // address (ENDERECO_COMPLETO), whatever the rows' order.
  void ContaPessoas();
  // One panel for the criterion of cbFiltro.
  void cbFiltroChange();
  // A Layout entry: the criterion's code "0", then the manager with the prepared columns.
  void LayoutDoMenu(size_t modelo);

 protected:
  std::span<const TModeloRel> Modelos() const override;
  size_t ModeloAtual() const override;
  bool Verifica() override;
  std::string OrdemCliente() const override;
  void Legendas(TReport& rep) override;
  void Passes(TReport& rep) override;
  void AoMostrar() override;

 private:
  TFiltroPeriodo periodo_;
  // Every unit's, or the current one's for a user blocked from consolidated reports.
  TEscopoUnidade escopo_;
  // One pipeline per template, under the names its stored layouts use.
  report::DataSetPipeline ppDBPipeline1{"DBPipeline1", cdsRel}, ppDBPipeline2{"DBPipeline2", cdsRel},
      ppDBPipeline3{"DBPipeline3", cdsRel}, ppDBPipeline4{"DBPipeline4", cdsRel}, ppDBPipeline5{"DBPipeline5", cdsRel},
      ppDBPipeline6{"DBPipeline6", cdsRel}, ppDBPipeline7{"DBPipeline7", cdsRel}, ppMotorista{"Motorista", cdsRel};
};

TfrmRel_Agendamento_Transportes& frmRel_Agendamento_Transportes();

}  // namespace vel
