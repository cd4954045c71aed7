// TfrmRel_Escala_Medica_Agendada: a month calendar of the scheduling agenda, for every
// day the professionals with consultation vacancies and their start times, seven cells
// a row from day 1, a cell per day and unit.
#pragma once

#include <string>
#include <vector>

#include "platform/core/datetime.h"
#include "platform/ui/combobox.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

// A day cell: one line per vacancy (the first 27 characters of the professional's name
// in upper case, its start time on the same line of the other memo) and the height of
// the memos, lines x 2.11 + 2 mm, at most 19.5 (the lines beyond it are cut).
struct TCelulaEscala {
  std::string Medicos, Horas;
  double Altura = 0;
};
struct TVagaEscala {
  std::string Nome;
  TDateTime Hora = 0;
};
TCelulaEscala MontaCelulaEscala(const std::vector<TVagaEscala>& vagas);

class TfrmRel_Escala_Medica_Agendada final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Escala_Medica_Agendada(TComponent* owner);
  ~TfrmRel_Escala_Medica_Agendada() override;

  TEdit edMedico{this, "edMedico"};
  TButton btnBusca_Profissional{this, "btnBusca_Profissional"};
  TEdit deMedico{this, "deMedico"};
  TEdit edAno{this, "edAno"};
  TLabel lbMes{this, "lbMes", "Mês"};
  TComboBox cbMes{this, "cbMes"};
  TLabel lbUnidade{this, "lbUnidade", "Unidade de Atendimento"};
  TComboBox cbUnidade{this, "cbUnidade"};
  TClientDataSet cdsMedicos{this, "cdsMedicos"};
  TClientDataSet cdsSemanas{this, "cdsSemanas"};  // the calendar's rows of seven cells
  TReport repRel{this, "repRel"};

  void btnImprimirClick() override;
  bool MontaSQL(std::string&, TCondicoesRel&) override { return false; }

 protected:
  std::span<const TModeloRel> Modelos() const override;
  void AoMostrar() override;
  // The days and their vacancies (and the calendar made of them) for the manager.
  std::vector<TClientDataSet*> DadosLayout() override { return {&cdsRel, &cdsMedicos, &cdsSemanas}; }

 private:
  void MontaSemanas();
  int ano_ = 0, mes_ = 0;
  TEscopoUnidade escopo_;
  report::DataSetPipeline ppSemanas_{"Semanas", cdsSemanas};
};

TfrmRel_Escala_Medica_Agendada& frmRel_Escala_Medica_Agendada();

}  // namespace vel
