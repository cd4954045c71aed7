// TdmiFichaAtendimento: prints encounter sheets of the working unit with the
// layout of the first sheet's type (TIPOFICHA.LAYOUT_COMUM), made for one print
// job and released after it:
//
//   TdmiFichaAtendimento dmi(nullptr);
//   dmi.Fichas = {"12", "13"};
//   dmi.DiretoImpressora = true;
//   dmi.Imprimir();
//
// Pipelines: "FichaAtendimento" (the sheets), "HistAtendimentos" (the patient's
// previous sheets; Tag 1 when there are none), "HistMedicamentos" (latest
// dispensed items; Tag 1 when none), "Acompanhantes", "Sessoes" and "CabUni".
// Layouts may name their title label "lblTituloFicha" (it becomes "FICHA DE
// ATENDIMENTO " and the sheet type) and "lblSemHistorico" / "lblSemMedicamentos"
// (shown only when that list is empty).
#pragma once

#include <string>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/form.h"
#include "reports/framework/u_report.h"

namespace vel {

class TdmiFichaAtendimento final : public TDataModule {
 public:
  explicit TdmiFichaAtendimento(TComponent* owner);

  std::vector<std::string> Fichas;
  bool DiretoImpressora = false;
  // Prints the listed sheets; false when nothing was printed (a message said why).
  bool Imprimir();
  // The layout manager of "FICATE" over the module's pipelines.
  void AbreLayout(const std::string& Origem, const std::string& Titulo);

  TClientDataSet cdsFicAte{this, "cdsFicAte"};
  TClientDataSet cdsUltimas{this, "cdsUltimas"};
  TClientDataSet cdsMedicamentos{this, "cdsMedicamentos"};
  TClientDataSet cdsFicAco{this, "cdsFicAco"};
  TClientDataSet cdsDatas{this, "cdsDatas"};
  TClientDataSet cdsUA{this, "cdsUA"};
  TReport FichaAmbulatorial{this, "FichaAmbulatorial"};

 private:
  report::DataSetPipeline ppFichaAtendimento{"FichaAtendimento", cdsFicAte};
  report::DataSetPipeline ppUltimas{"HistAtendimentos", cdsUltimas};
  report::DataSetPipeline ppMedicamentos{"HistMedicamentos", cdsMedicamentos};
  report::DataSetPipeline ppAcompanhantes{"Acompanhantes", cdsFicAco};
  report::DataSetPipeline ppDatas{"Sessoes", cdsDatas};
  report::DataSetPipeline ppCabUni{"CabUni", cdsUA};
  int Aux_NFicha = -1;

  void AbreFichas(const std::vector<int64_t>& Numeros);
  void CarregaDadosFicha(const Variant& Unidade, const Variant& NFicha);
  void CopiaUnidade();
};

// The sheet numbers of a list ("12, 13" or one per line); false with the item
// that is not a whole number.
bool NumerosFichas(const std::vector<std::string>& Itens, std::vector<int64_t>& Numeros, std::string& Invalido);

}  // namespace vel
