// The hub's tab ".: Controle de Inconsistências :.": the return file of the
// national system uploaded and read, the unit's rejected attendances and
// collective activities marked for another export, the records with problems
// listed with their errors, each opened on a double click in its editing screen
// (the row then shows as treated), and the treated return printed.
#pragma once

#include <string>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "reports/framework/u_report.h"

namespace vel::esus {

class TAbaInconsistencia {
 public:
  // The components go on the hub form, on its tab tsInconsistencia.
  explicit TAbaInconsistencia(TForm& hub);
  ~TAbaInconsistencia();

  TLabel lbImportacao;
  TLabel lbArquivo;
  TEdit edCaminho;
  TButton btnArquivo;
  TLabel lbLoteRetorno, lblLote, lbFichasRetorno, lblFichas, lbErrosRetorno, lblErros;
  TClientDataSet cdsFichas;
  TDataSource dsFichas;
  TDBGrid dbgFichas;
  TLabel lbERRO1, lbERRO2, lbERRO3;
  TDBMemo dbeERRO1, dbeERRO2, dbeERRO3;
  TButton btnImprimir;
  TImage imgChecked, imgUnChecked;
  TReport repRel;
  // The normalised lines of the last file (the hidden one-column grid).
  std::vector<std::string> stgFichas;

  void btnArquivoClick();
  // Loads and normalises the file into stgFichas and empties cdsFichas.
  void CarregaArquivoRetorno(const std::string& caminho);
  // The lines into cdsFichas, the unit's rejected records marked, the counters.
  void ProcessaRetorno();
  void dbgFichasDblClick();
  void btnImprimirClick();

 private:
  report::DataSetPipeline ppFichas_;
  void Contadores(int problemas);
  void Tratada();
};

}  // namespace vel::esus
