// TdmLista: the session's empty lookup lists that screens fill (OpenSetDataTo)
// and bind to combo boxes, lookups and grids, and the report pipelines of the
// encounter-sheet prints. Lists marked read-only refuse edits.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/form.h"

namespace vel {

// Holds the lists as public members, so screens work on the data sets directly and whatever one
// screen changes in a list is there for the next one that uses it in the same session. Each data
// set is declared before its data source: members are destroyed in reverse order, so a source goes
// away before the data set it points to. Keep that order when adding a pair, and add its Lista
// call to the constructor, because the declaration alone doesn't link the two.
class TdmLista : public TDataModule {
 public:
  explicit TdmLista(TComponent* owner);

  // The text given to each component repeats the member's name. For read-only lists it is also
  // what the refusal message shows, so rename both together.
  TClientDataSet cdsLisRaca{this, "cdsLisRaca"};
  TDataSource dsLisRaca{this, "dsLisRaca"};
  TClientDataSet cdsLisEscol{this, "cdsLisEscol"};
  TDataSource dsLisEscol{this, "dsLisEscol"};
  // Read-only and sorted by TIPO, so rows appear in that order whatever order they were loaded in.
  TClientDataSet cdsLisIdent{this, "cdsLisIdent"};
  TDataSource dsLisIdent{this, "dsLisIdent"};
  TClientDataSet cdsLisPlano{this, "cdsLisPlano"};
  TDataSource dsLisPlano{this, "dsLisPlano"};
  // This list and cdsLisProntPac below are the two that the constructor gives an ID parameter;
  // both are read-only too.
  TClientDataSet cdsLisProntPacExc{this, "cdsLisProntPacExc"};
  TDataSource dsLisProntPacExc{this, "dsLisProntPacExc"};
  TClientDataSet cdsLisProntPac{this, "cdsLisProntPac"};
  TDataSource dsLisProntPac{this, "dsLisProntPac"};
  TClientDataSet cdsLisTipAnex{this, "cdsLisTipAnex"};
  TDataSource dsLisTipAnex{this, "dsLisTipAnex"};
  TClientDataSet cdsLisSitInt{this, "cdsLisSitInt"};
  TDataSource dsLisSitInt{this, "dsLisSitInt"};
  TClientDataSet cdsLisAcao{this, "cdsLisAcao"};
  TDataSource dsLisAcao{this, "dsLisAcao"};
  TClientDataSet cdsLisAcoTiss{this, "cdsLisAcoTiss"};
  TDataSource dsLisAcoTiss{this, "dsLisAcoTiss"};
  TClientDataSet cdsLisUnid{this, "cdsLisUnid"};
  TDataSource dsLisUnid{this, "dsLisUnid"};
  // Its three columns, Unidade, RazaoSocial and Permissao, are defined in the constructor, and it
  // accepts edits. A change to those columns has to be made there.
  TClientDataSet cdsLisPerf{this, "cdsLisPerf"};
  TDataSource dsLisPerf{this, "dsLisPerf"};
  TClientDataSet cdsLisTipLogr{this, "cdsLisTipLogr"};
  TDataSource dsLisTipLogr{this, "dsLisTipLogr"};
  TClientDataSet cdsLisSitAlt{this, "cdsLisSitAlt"};
  TDataSource dsLisSitAlt{this, "dsLisSitAlt"};
  TClientDataSet cdsLisUsu{this, "cdsLisUsu"};
  TDataSource dsLisUsu{this, "dsLisUsu"};
  TClientDataSet cdsLisEsf{this, "cdsLisEsf"};
  TDataSource dsLisEsf{this, "dsLisEsf"};
  TClientDataSet cdsLisNat{this, "cdsLisNat"};
  TDataSource dsLisNat{this, "dsLisNat"};
  TClientDataSet cdsLisOrig{this, "cdsLisOrig"};
  TDataSource dsLisOrig{this, "dsLisOrig"};
  TClientDataSet cdsLisRes{this, "cdsLisRes"};
  TDataSource dsLisRes{this, "dsLisRes"};
  // Set up exactly like cdsLisRes, with the same index, but with its own rows and current record,
  // so moving in one doesn't move the other.
  TClientDataSet cdsLisRes2{this, "cdsLisRes2"};
  TDataSource dsLisRes2{this, "dsLisRes2"};
  TClientDataSet cdsInterna{this, "cdsInterna"};
  TDataSource dsInterna{this, "dsInterna"};
  TClientDataSet cdsLisAbo{this, "cdsLisAbo"};
  TDataSource dsLisAbo{this, "dsLisAbo"};
  TClientDataSet cdsTabTiss{this, "cdsTabTiss"};
  TDataSource dsTabTiss{this, "dsTabTiss"};
  TClientDataSet cdsPC{this, "cdsPC"};
  TDataSource dsPC{this, "dsPC"};
  TClientDataSet cdsPP{this, "cdsPP"};
  TDataSource dsPP{this, "dsPP"};
  TClientDataSet cdsPCL{this, "cdsPCL"};
  TDataSource dsPCL{this, "dsPCL"};
  TClientDataSet cdsPSRV{this, "cdsPSRV"};
  TDataSource dsPSRV{this, "dsPSRV"};
  TClientDataSet cdsPOPM1{this, "cdsPOPM1"};
  TDataSource dsPOPM1{this, "dsPOPM1"};
  TClientDataSet cdsPOPM2{this, "cdsPOPM2"};
  TDataSource dsPOPM2{this, "dsPOPM2"};
  TClientDataSet cdsOPM_O{this, "cdsOPM_O"};
  TDataSource dsOPM_O{this, "dsOPM_O"};
  TClientDataSet cdsOPM_P{this, "cdsOPM_P"};
  TDataSource dsOPM_P{this, "dsOPM_P"};
  TClientDataSet cdsPR{this, "cdsPR"};
  TDataSource dsPR{this, "dsPR"};
  TClientDataSet cdsPM{this, "cdsPM"};
  TDataSource dsPM{this, "dsPM"};
  TClientDataSet cdsLisTip{this, "cdsLisTip"};
  TDataSource dsLisTip{this, "dsLisTip"};
  TClientDataSet cdsModelos{this, "cdsModelos"};
  TDataSource dsModelos{this, "dsModelos"};
  TClientDataSet cdsLisEsp{this, "cdsLisEsp"};
  TDataSource dsLisEsp{this, "dsLisEsp"};
  TClientDataSet cdsModFA{this, "cdsModFA"};
  TDataSource dsModFA{this, "dsModFA"};
  // Sorted by DESCRICAO like cdsModFA, yet independent of it: each has its own rows and position.
  TClientDataSet cdsModFAP{this, "cdsModFAP"};
  TDataSource dsModFAP{this, "dsModFAP"};
  TClientDataSet cdsLisConv{this, "cdsLisConv"};
  TDataSource dsLisConv{this, "dsLisConv"};
  TClientDataSet cdsLisCar{this, "cdsLisCar"};
  TDataSource dsLisCar{this, "dsLisCar"};
  TClientDataSet cdsLisAte{this, "cdsLisAte"};
  TDataSource dsLisAte{this, "dsLisAte"};
  TClientDataSet cdsLisFalta{this, "cdsLisFalta"};
  TDataSource dsLisFalta{this, "dsLisFalta"};
  TClientDataSet cdsLisRis{this, "cdsLisRis"};
  TDataSource dsLisRis{this, "dsLisRis"};
  TClientDataSet cdsLisEnc{this, "cdsLisEnc"};
  TDataSource dsLisEnc{this, "dsLisEnc"};
  TClientDataSet cdsLisMed{this, "cdsLisMed"};
  TDataSource dsLisMed{this, "dsLisMed"};
  TClientDataSet cdsLisFer{this, "cdsLisFer"};
  TDataSource dsLisFer{this, "dsLisFer"};
  TClientDataSet cdsLisAus{this, "cdsLisAus"};
  TDataSource dsLisAus{this, "dsLisAus"};
  TClientDataSet cdsLisPni{this, "cdsLisPni"};
  TDataSource dsLisPni{this, "dsLisPni"};
  TClientDataSet cdsFicAte{this, "cdsFicAte"};
  TDataSource dsFicAte{this, "dsFicAte"};
  TClientDataSet cdsModRec{this, "cdsModRec"};
  TDataSource dsModRec{this, "dsModRec"};
  TClientDataSet cdsLisCIAP{this, "cdsLisCIAP"};
  TDataSource dsLisCIAP{this, "dsLisCIAP"};
  TClientDataSet cdsLisProd{this, "cdsLisProd"};
  TDataSource dsLisProd{this, "dsLisProd"};
  TClientDataSet cdsLisApl{this, "cdsLisApl"};
  TDataSource dsLisApl{this, "dsLisApl"};
  TClientDataSet cdsLisServ{this, "cdsLisServ"};
  TDataSource dsLisServ{this, "dsLisServ"};
  TClientDataSet cdsLisDest{this, "cdsLisDest"};
  TDataSource dsLisDest{this, "dsLisDest"};
  TClientDataSet cdsLisCBO{this, "cdsLisCBO"};
  TDataSource dsLisCBO{this, "dsLisCBO"};
  TClientDataSet cdsLisAC{this, "cdsLisAC"};
  TDataSource dsLisAC{this, "dsLisAC"};
  TClientDataSet cdsLisOri{this, "cdsLisOri"};
  TDataSource dsLisOri{this, "dsLisOri"};
  // Sorted by CD_DENTE and read-only, so a screen can select a row but not change it.
  TClientDataSet cdsLisDente{this, "cdsLisDente"};
  TDataSource dsLisDente{this, "dsLisDente"};
  TClientDataSet cdsLisDoc{this, "cdsLisDoc"};
  TDataSource dsLisDoc{this, "dsLisDoc"};
  TClientDataSet cdsLisMov{this, "cdsLisMov"};
  TDataSource dsLisMov{this, "dsLisMov"};
  TClientDataSet cdsInter{this, "cdsInter"};
  TDataSource dsInter{this, "dsInter"};
  TClientDataSet cdsPRC{this, "cdsPRC"};
  TDataSource dsPRC{this, "dsPRC"};

  // The print pipelines by the names the layouts use; the print screens bind each
  // to its dataset (SetDataSet) before printing.
  TClientDataSet cdsSemDados{this, "cdsSemDados"};
  // The pipelines start on cdsSemDados, which gives their constructors a data set to refer to
  // before a print screen binds the real one. It has to stay declared above them, since members
  // are built in declaration order. The quoted text is the name the layouts look for and often
  // differs from the member's: ppCID answers to "CIDs" and ppSADT to "SADTs". Changing it here
  // means changing the layouts too.
  report::DataSetPipeline ppFicha{"FichaAtendimento", cdsSemDados};
  report::DataSetPipeline ppProcedimento{"Procedimentos", cdsSemDados};
  report::DataSetPipeline ppCID{"CIDs", cdsSemDados};
  report::DataSetPipeline ppReceita{"Receitas", cdsSemDados};
  report::DataSetPipeline ppPrescricao{"Prescricoes", cdsSemDados};
  report::DataSetPipeline ppAtestado{"Atestados", cdsSemDados};
  report::DataSetPipeline ppSADT{"SADTs", cdsSemDados};
  report::DataSetPipeline ppGuia{"Guias", cdsSemDados};
  report::DataSetPipeline ppLME{"LMEs", cdsSemDados};

 private:
  // Prepares one pair and is meant for the constructor. Pass "" for indice or parametro when the
  // list has none, as the code reads their first character and can't take null. With
  // somenteLeitura true, inserting, editing or deleting raises a database error instead of being
  // ignored.
  void Lista(TClientDataSet& cds, TDataSource& ds, bool somenteLeitura, const char* indice, const char* parametro);
};

// Use this instead of building a TdmLista: a second instance would have its own empty lists, apart
// from the ones other screens of the session fill.
TdmLista& dmLista();

}  // namespace vel
