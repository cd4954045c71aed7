// TdmInd: the session data module of the indicator panel. Per indicator the
// population (one row per patient, ordered by name, with the numerator and
// denominator totals) and the detail of the current patient, kept in step by the
// module; the work datasets of the computation and the dates of the chosen period.
#pragma once

#include <string>

#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/form.h"
#include "reports/framework/u_report.h"

namespace vel {

class TPanel;

// The dates of a four-month period (1 to 3) of a year, as "dd/mm/yyyy".
struct TPeriodoIndicador {
  std::string DataDe, DataAte, DataDesde, DataDesde3, Semestre1, Semestre2;
};
TPeriodoIndicador PeriodoIndicador(int Quadrimestre, int Ano);

class TdmInd : public TDataModule {
 public:
  explicit TdmInd(TComponent* owner);
  ~TdmInd() override;

  TClientDataSet cdsI1{this, "cdsI1"}, cdsI2{this, "cdsI2"}, cdsI3{this, "cdsI3"}, cdsI4{this, "cdsI4"},
      cdsI5{this, "cdsI5"}, cdsI6{this, "cdsI6"}, cdsI7{this, "cdsI7"};
  TDataSource dsI1{this, "dsI1"}, dsI2{this, "dsI2"}, dsI3{this, "dsI3"}, dsI4{this, "dsI4"}, dsI5{this, "dsI5"},
      dsI6{this, "dsI6"}, dsI7{this, "dsI7"};
  TClientDataSet cdsI1_Detalhe{this, "cdsI1_Detalhe"}, cdsI2_Detalhe{this, "cdsI2_Detalhe"},
      cdsI3_Detalhe{this, "cdsI3_Detalhe"}, cdsI4_Detalhe{this, "cdsI4_Detalhe"}, cdsI5_Detalhe{this, "cdsI5_Detalhe"},
      cdsI6_Detalhe{this, "cdsI6_Detalhe"}, cdsI7_Detalhe{this, "cdsI7_Detalhe"};
  TDataSource dsI1_Detalhe{this, "dsI1_Detalhe"}, dsI2_Detalhe{this, "dsI2_Detalhe"}, dsI3_Detalhe{this, "dsI3_Detalhe"},
      dsI4_Detalhe{this, "dsI4_Detalhe"}, dsI5_Detalhe{this, "dsI5_Detalhe"}, dsI6_Detalhe{this, "dsI6_Detalhe"},
      dsI7_Detalhe{this, "dsI7_Detalhe"};
  // Work datasets of the computation.
  TClientDataSet cdsGestantes{this, "cdsGestantes"}, cdsAux{this, "cdsAux"}, cdsIndicador{this, "cdsIndicador"},
      cdsCitopatologicos{this, "cdsCitopatologicos"}, cdsUltAtend{this, "cdsUltAtend"}, cdsContAux1{this, "cdsContAux1"},
      cdsContAux2{this, "cdsContAux2"}, cdsContAux3{this, "cdsContAux3"}, cdsContAux4{this, "cdsContAux4"},
      cdsContAux5{this, "cdsContAux5"};

  // The printed list of each indicator over its master, and the heading's pipeline
  // (layouts come with the indicator lists).
  report::DataSetPipeline ppI1{"I1", cdsI1}, ppI2{"I2", cdsI2}, ppI3{"I3", cdsI3}, ppI4{"I4", cdsI4}, ppI5{"I5", cdsI5},
      ppI6{"I6", cdsI6}, ppI7{"I7", cdsI7};
  TReport repI1{this, "repI1"}, repI2{this, "repI2"}, repI3{this, "repI3"}, repI4{this, "repI4"}, repI5{this, "repI5"},
      repI6{this, "repI6"}, repI7{this, "repI7"};
  TClientDataSet cdsCab{this, "cdsCab"};
  report::DataSetPipeline ppCab{"Cab", cdsCab};

  int Ano = 0;
  int Semanas = 0;  // the week limit of indicator 1's detail colours, set with the period
  std::string DataDe, DataAte, DataDesde, DataDesde3, Semestre1, Semestre2;
  // Where the record counters of the indicator on screen go (set by the panel).
  TPanel* pnReg_Org = nullptr;
  TPanel* pnReg_Org_Det = nullptr;

  // The period's dates into the fields above.
  void DefinePeriodo(int Quadrimestre, int AnoPeriodo);

  void I1_AtualizaDetalhe() { AtualizaDetalhe(1); }
  void I2_AtualizaDetalhe() { AtualizaDetalhe(2); }
  void I3_AtualizaDetalhe() { AtualizaDetalhe(3); }
  void I4_AtualizaDetalhe() { AtualizaDetalhe(4); }
  void I5_AtualizaDetalhe() { AtualizaDetalhe(5); }
  void I6_AtualizaDetalhe() { AtualizaDetalhe(6); }
  void I7_AtualizaDetalhe() { AtualizaDetalhe(7); }
  void Atualiza_PainelReg(int Indicador);

  TClientDataSet* Mestre(int Indicador);
  TClientDataSet* Detalhe(int Indicador);
  const std::string& Comando() const { return comando; }

 private:
  void AtualizaDetalhe(int Indicador);
  void LigaIndicador(int Indicador, const char* Denominador);
  std::string comando;
};

TdmInd& dmInd();

}  // namespace vel
