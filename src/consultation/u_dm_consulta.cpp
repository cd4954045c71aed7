/*
 * Wires the consultation's datasets to the data sources that controls bind to, once per session.
 * The constructor pairs the module's own lists, prepares their sort orders and parameters, and
 * points a second group of sources at datasets living in dmVel(). Lists are filled later by
 * copying results in, as CarregaLayoutsReceita does through the shared query dataset of dm().
 * Fechar_CDS_Abertos empties the module between uses without touching the datasets of dmVel().
 */
#include "consultation/u_dm_consulta.h"

#include <string>

#include "frame/u_dm.h"
#include "frame/u_dm_alerta_paciente.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "platform/db/triplet.h"
#include "platform/ui/session.h"
#include "reports/framework/u_classe_relatorio.h"

namespace vel {

TdmConsulta& dmConsulta() { return SessionInstance<TdmConsulta>(); }

TdmConsulta::TdmConsulta(TComponent* owner) : TDataModule(owner, "dmConsulta") {
  // Each own list has its data source of the same stem.
  const std::pair<TDataSource*, TClientDataSet*> proprios[] = {
      {&dsAnterior, &cdsAnterior},
      {&dsXReceitas, &cdsXReceitas},
      {&dsXPrescricoes, &cdsXPrescricoes},
      {&dsXAtestados, &cdsXAtestados},
      {&dsXSolicitacoes, &cdsXSolicitacoes},
      {&dsXGuias, &cdsXGuias},
      {&dsXLaudos, &cdsXLaudos},
      {&dsXOrientacao, &cdsXOrientacao},
      {&dsItRec, &cdsItRec},
      {&dsXQuestionarios, &cdsXQuestionarios},
      {&dsXResultados, &cdsXResultados},
      {&dsPaciente, &cdsPaciente},
      {&dsVac, &cdsVac},
      {&dsModelos, &cdsModelos},
      {&dsModRec, &cdsModRec},
      {&dsLisTipEnc, &cdsLisTipEnc},
      {&dsLisVagEnc, &cdsLisVagEnc},
      {&dsProPad, &cdsProPad},
      {&dsLisProc, &cdsLisProc},
      {&dsProcOdo, &cdsProcOdo},
      {&dsDenCar, &cdsDenCar},
      {&dsCarOdo, &cdsCarOdo},
      {&dsDente, &cdsDente},
      {&dsFaltas, &cdsFaltas},
      {&dsXOculos, &cdsXOculos},
  };
  // The pairs are matched by this table, not by name: a list added to the class needs a row here,
  // or its data source stays without a dataset.
  for (auto [ds, cds] : proprios) ds->SetDataSet(cds);
  cdsModelos.SetIndexFieldNames("DESCRICAO");
  cdsModRec.SetIndexFieldNames("DESCRICAO");
  cdsLisTipEnc.SetIndexFieldNames("DESCRICAO");
  cdsLisVagEnc.SetIndexFieldNames("DE_ENCA_TIPO_VAGA");
  // The index has to exist before it is selected by name; it puts the latest DATA first.
  cdsLisProc.AddIndex("DATAdesc", "DATA", ixDescending);
  cdsLisProc.SetIndexName("DATAdesc");
  // The items of one prescription, read through the shared module's provider.
  cdsItRec.ProviderName = "dspItRec";
  cdsItRec.AggregatesActive = true;
  // The three parameters together identify one prescription. They are created here with 0, so
  // later code only sets their values before opening.
  for (const char* p : {"CD_UNIDADE", "ANO_RECEITA", "CD_RECEITA"}) cdsItRec.Params.CreateParam(p).SetAsInteger(0);
  // Defines the columns COL1 to COL16 only; the dataset is not opened here.
  for (int i = 1; i <= 16; ++i) cdsDente.FieldDefs.push_back(FieldDef("COL" + std::to_string(i), ftInteger));

  LigaAlertaPaciente(sqlAlertas, dspAlertas, cdsAlertas);
  // A refused alert update is told like every other refused save.
  dm().AtribuiEventosProvider(*this);
  dm().AtribuiEventosCDS(*this);

  // These sources share dmVel()'s datasets, so moving the current row or editing through one of
  // them shows wherever else that dataset is used.
  TdmVel& v = dmVel();
  dsPos.SetDataSet(&v.cdsPos);
  dsTri.SetDataSet(&v.cdsTri);
  dsESUS.SetDataSet(&v.cdsESUS);
  dsCidFic.SetDataSet(&v.cdsCIDFic);
  dsAC.SetDataSet(&v.cdsAC);
  dsGuia.SetDataSet(&v.cdsEnc);
  dsRec.SetDataSet(&v.cdsRec);
  dsPreCro.SetDataSet(&v.cdsPreCro);
  dsOftalmo.SetDataSet(&v.cdsOftalmo);
  dsOculos.SetDataSet(&v.cdsOculos);
}

// Walks this module's components, so cdsAlertas closes along with the lists.
void TdmConsulta::Fechar_CDS_Abertos() {
  for (TComponent* c : Components())
    if (auto* cds = dynamic_cast<TClientDataSet*>(c)) cds->Close();
}

// Uses cdsGet_Data as a passing reader: it is closed before its SQL changes and again once the
// rows are copied, leaving cdsModRec independent of it.
void TdmConsulta::CarregaLayoutsReceita() {
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TRelatorio.Get_SQL(3));
  d.cdsGet_Data.Params.ParamByName("ORIGEM").SetAsString("RECEITAS");
  cdsModRec.Close();
  d.cdsGet_Data.OpenSetDataTo(cdsModRec);
  d.cdsGet_Data.Close();
  // The sort is set again after the new structure arrives, and only if that result has the column.
  if (cdsModRec.FindField("DESCRICAO")) cdsModRec.SetIndexFieldNames("DESCRICAO");
}

}  // namespace vel
