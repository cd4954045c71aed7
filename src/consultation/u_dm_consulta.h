// TdmConsulta: the data module the consultation screens share. It holds the lists
// they show (filled by copying query results in) and data sources over the shared
// data module's datasets, so that screens, frames and the document editors bind
// their controls to one place. One per session.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/db/provider.h"
#include "platform/db/query.h"
#include "platform/ui/form.h"

namespace vel {

class TdmConsulta : public TDataModule {
 public:
  explicit TdmConsulta(TComponent* owner);

  // Lists of the module (structure from what is copied in).
  TClientDataSet cdsAnterior{this, "cdsAnterior"};  // the patient's previous sheet, beside the triage
  TClientDataSet cdsXReceitas{this, "cdsXReceitas"};
  TClientDataSet cdsXPrescricoes{this, "cdsXPrescricoes"};
  TClientDataSet cdsXAtestados{this, "cdsXAtestados"};
  TClientDataSet cdsXSolicitacoes{this, "cdsXSolicitacoes"};
  TClientDataSet cdsXGuias{this, "cdsXGuias"};
  TClientDataSet cdsXLaudos{this, "cdsXLaudos"};
  TClientDataSet cdsXOrientacao{this, "cdsXOrientacao"};
  TClientDataSet cdsItRec{this, "cdsItRec"};  // read-only items of a prescription
  TClientDataSet cdsXQuestionarios{this, "cdsXQuestionarios"};
  TClientDataSet cdsXResultados{this, "cdsXResultados"};
  TClientDataSet cdsPaciente{this, "cdsPaciente"};
  TClientDataSet cdsVac{this, "cdsVac"};
  TClientDataSet cdsModelos{this, "cdsModelos"};
  TClientDataSet cdsModRec{this, "cdsModRec"};
  TClientDataSet cdsLisTipEnc{this, "cdsLisTipEnc"};
  TClientDataSet cdsLisVagEnc{this, "cdsLisVagEnc"};
  TClientDataSet cdsProPad{this, "cdsProPad"};
  TClientDataSet cdsLisProc{this, "cdsLisProc"};
  TClientDataSet cdsProcOdo{this, "cdsProcOdo"};
  TClientDataSet cdsDenCar{this, "cdsDenCar"};
  TClientDataSet cdsCarOdo{this, "cdsCarOdo"};
  TClientDataSet cdsDente{this, "cdsDente"};  // the odontogram: COL1 .. COL16
  TClientDataSet cdsFaltas{this, "cdsFaltas"};
  TClientDataSet cdsXOculos{this, "cdsXOculos"};

  TDataSource dsAnterior{this, "dsAnterior"};
  TDataSource dsXReceitas{this, "dsXReceitas"};
  TDataSource dsXPrescricoes{this, "dsXPrescricoes"};
  TDataSource dsXAtestados{this, "dsXAtestados"};
  TDataSource dsXSolicitacoes{this, "dsXSolicitacoes"};
  TDataSource dsXGuias{this, "dsXGuias"};
  TDataSource dsXLaudos{this, "dsXLaudos"};
  TDataSource dsXOrientacao{this, "dsXOrientacao"};
  TDataSource dsItRec{this, "dsItRec"};
  TDataSource dsXQuestionarios{this, "dsXQuestionarios"};
  TDataSource dsXResultados{this, "dsXResultados"};
  TDataSource dsPaciente{this, "dsPaciente"};
  TDataSource dsVac{this, "dsVac"};
  TDataSource dsModelos{this, "dsModelos"};
  TDataSource dsModRec{this, "dsModRec"};
  TDataSource dsLisTipEnc{this, "dsLisTipEnc"};
  TDataSource dsLisVagEnc{this, "dsLisVagEnc"};
  TDataSource dsProPad{this, "dsProPad"};
  TDataSource dsLisProc{this, "dsLisProc"};
  TDataSource dsProcOdo{this, "dsProcOdo"};
  TDataSource dsDenCar{this, "dsDenCar"};
  TDataSource dsCarOdo{this, "dsCarOdo"};
  TDataSource dsDente{this, "dsDente"};
  TDataSource dsFaltas{this, "dsFaltas"};
  TDataSource dsXOculos{this, "dsXOculos"};

  // Over the shared data module's datasets.
  TDataSource dsPos{this, "dsPos"};
  TDataSource dsTri{this, "dsTri"};
  TDataSource dsESUS{this, "dsESUS"};
  TDataSource dsCidFic{this, "dsCidFic"};
  TDataSource dsAC{this, "dsAC"};
  TDataSource dsGuia{this, "dsGuia"};
  TDataSource dsRec{this, "dsRec"};
  TDataSource dsPreCro{this, "dsPreCro"};
  TDataSource dsOftalmo{this, "dsOftalmo"};
  TDataSource dsOculos{this, "dsOculos"};

  // The patient's alerts (CADSOCIAL: ALERTA, ALERTA_RESTRITO, ALERTA_RISCO), saved
  // with the sheet in the consultation's transaction, with the audit row.
  TSQLQuery sqlAlertas{this, "sqlAlertas"};
  TDataSetProvider dspAlertas{this, "dspAlertas"};
  TClientDataSet cdsAlertas{this, "cdsAlertas"};

  // Closes every client dataset of the module, in component order.
  void Fechar_CDS_Abertos();
  // The layouts of origin "RECEITAS" into cdsModRec.
  void CarregaLayoutsReceita();
};

TdmConsulta& dmConsulta();

}  // namespace vel
