// The booking receipts of the agendas: the appointment of a key read by its query
// into cdsAgeCon, printed with the stored default layout of the receipt's name or
// the built-in design, the address of the appointment's unit at the bottom.
// TComprovanteAgenda is the shape both receipts share; TdmiComprovante is the
// consultation's ("AGECONS"), TdmComprovante_Procedimento the service's ("AGEEXAM").
#pragma once

#include <string>

#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/form.h"
#include "reports/framework/u_report.h"

namespace vel {

class TComprovanteAgenda : public TDataModule {
 public:
  struct TDefinicao {
    const char* Nome;       // the data module's name
    const char* Layout;     // the stored layout's name ("AGECONS")
    const char* Titulo;     // the layout manager's title
    const char* Impressao;  // the print's name
    std::string SQL;        // the appointment of :CD_AGENDA
    std::string SQLVazio;   // the empty structure, for the layout manager
    std::string Template;   // the built-in design
  };
  TComprovanteAgenda(TComponent* owner, TDefinicao Definicao);

  TClientDataSet cdsAgeCon{this, "cdsAgeCon"};
  report::DataSetPipeline ppDBPipeline2{"Comprovante", cdsAgeCon};
  TReport ppReport2{this, "ppReport2"};
  // The appointment to print, set by the caller.
  std::string CD_AGENDA;
  // "Printer": the browser's print dialog at once.
  bool Direto = false;

  // Prints the appointment of CD_AGENDA; false when it could not be read (told).
  bool Imprime();
  // The layout manager of the receipt, for the screen that offers it.
  void AbreLayout(TComponent& Tela);

 private:
  TDefinicao def_;
};

class TdmiComprovante : public TComprovanteAgenda {
 public:
  explicit TdmiComprovante(TComponent* owner);
  bool ImprimirConsulta() { return Imprime(); }
};

TdmiComprovante& dmiComprovante();

// The service appointment's receipt ("AGEEXAM"), with the service's preparation.
class TdmComprovante_Procedimento : public TComprovanteAgenda {
 public:
  explicit TdmComprovante_Procedimento(TComponent* owner);
  bool ImprimirProcedimento() { return Imprime(); }
};

TdmComprovante_Procedimento& dmComprovante_Procedimento();

}  // namespace vel
