// TdmVel: the module's shared data module. It holds the dataset triplets of the
// tables that the clinical, scheduling, referral, vaccination, transport and
// register screens edit (each subsystem adds its own, named sql/dsp/cds followed by
// the same stem), the switches copied from the municipal settings, and the one-off
// result provider. One per session, reached only through dmVel().
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/db/provider.h"
#include "platform/db/query.h"
#include "platform/db/dataset.h"
#include "platform/ui/form.h"

namespace vel {

class TdmVel : public TDataModule {
 public:
  explicit TdmVel(TComponent* owner);

  // Switches of the municipal settings (DADOSMUNICIPIOS), set by the main form.
  std::string vSenha_Liberacao;
  std::string vBloquear_Municipio_Age;
  std::string vBloquear_Municipio_Fa;
  std::string vTipoHistoricoFA;
  std::string vLocal_Receita;
  std::string vESUS_Vacinacao = "E";
  int VVersaoMajor_Esus = 0;
  int VVersaoMinor_Esus = 0;
  int VVersaoRevision_Esus = 0;
  bool vUsarPainel = false;
  bool vBloquearCompFechada = false;
  bool vValidarLotacao = false;
  bool vVerificarCnsBpi = false;
  bool vAtualizaHoraImpFA = false;
  bool vGerarPdfFap = false;
  bool vLimitarLogado = false;
  // The next pregnancy number the register asked for (0: none); the pregnancy
  // provider moves the sequence up to it in the save of the next insert.
  int ProximaGestacao = 0;

  // The triplets of the tables the screens edit: sql, dsp and cds of one base name
  // (providers whose client datasets live on the forms have no cds here). The SQL
  // text comes from the table classes when a dataset opens; each provider names its
  // table. Each subsystem adds its before- and after-update handlers.
  TSQLQuery sqlEspec{this, "sqlEspec"};
  TDataSetProvider dspEspec{this, "dspEspec"};
  TClientDataSet cdsEspec{this, "cdsEspec"};
  TSQLQuery sqlEspCons{this, "sqlEspCons"};
  TDataSetProvider dspEspCons{this, "dspEspCons"};
  TSQLQuery sqlTurnos{this, "sqlTurnos"};
  TDataSetProvider dspTurnos{this, "dspTurnos"};
  TClientDataSet cdsTurnos{this, "cdsTurnos"};
  TSQLQuery sqlRaca{this, "sqlRaca"};
  TDataSetProvider dspRaca{this, "dspRaca"};
  TClientDataSet cdsRaca{this, "cdsRaca"};
  TSQLQuery sqlTipIdent{this, "sqlTipIdent"};
  TDataSetProvider dspTipIdent{this, "dspTipIdent"};
  TClientDataSet cdsTipIdent{this, "cdsTipIdent"};
  TSQLQuery sqlRisco{this, "sqlRisco"};
  TDataSetProvider dspRisco{this, "dspRisco"};
  TClientDataSet cdsRisco{this, "cdsRisco"};
  TSQLQuery sqlServico{this, "sqlServico"};
  TDataSetProvider dspServico{this, "dspServico"};
  TClientDataSet cdsServico{this, "cdsServico"};
  TSQLQuery sqlItServico{this, "sqlItServico"};
  TDataSetProvider dspItServico{this, "dspItServico"};
  TSQLQuery sqlCID{this, "sqlCID"};
  TDataSetProvider dspCID{this, "dspCID"};
  TClientDataSet cdsCID{this, "cdsCID"};
  TSQLQuery sqlTipFicha{this, "sqlTipFicha"};
  TDataSetProvider dspTipFicha{this, "dspTipFicha"};
  TClientDataSet cdsTipFicha{this, "cdsTipFicha"};
  TSQLQuery sqlMotFalta{this, "sqlMotFalta"};
  TDataSetProvider dspMotFalta{this, "dspMotFalta"};
  TClientDataSet cdsMotFalta{this, "cdsMotFalta"};
  TSQLQuery sqlSintoma{this, "sqlSintoma"};
  TDataSetProvider dspSintoma{this, "dspSintoma"};
  TClientDataSet cdsSintoma{this, "cdsSintoma"};
  TSQLQuery sqlGestacao{this, "sqlGestacao"};
  TDataSetProvider dspGestacao{this, "dspGestacao"};
  TClientDataSet cdsGestacao{this, "cdsGestacao"};
  TSQLQuery sqlAcomp{this, "sqlAcomp"};
  TDataSetProvider dspAcomp{this, "dspAcomp"};
  TClientDataSet cdsAcomp{this, "cdsAcomp"};
  TSQLQuery sqlTipAtend{this, "sqlTipAtend"};
  TDataSetProvider dspTipAtend{this, "dspTipAtend"};
  TClientDataSet cdsTipAtend{this, "cdsTipAtend"};
  TSQLQuery sqlFicAte{this, "sqlFicAte"};
  TDataSetProvider dspFicAte{this, "dspFicAte"};
  TClientDataSet cdsFicAte{this, "cdsFicAte"};
  TSQLQuery sqlEnf{this, "sqlEnf"};
  TDataSetProvider dspEnf{this, "dspEnf"};
  TClientDataSet cdsEnf{this, "cdsEnf"};
  TSQLQuery sqlSADT{this, "sqlSADT"};
  TDataSetProvider dspSADT{this, "dspSADT"};
  TClientDataSet cdsSADT{this, "cdsSADT"};
  TSQLQuery sqlProSADT{this, "sqlProSADT"};
  TDataSetProvider dspProSADT{this, "dspProSADT"};
  TClientDataSet cdsProSADT{this, "cdsProSADT"};
  TSQLQuery sqlProd{this, "sqlProd"};
  TDataSetProvider dspProd{this, "dspProd"};
  TClientDataSet cdsProd{this, "cdsProd"};
  TSQLQuery sqlPos{this, "sqlPos"};
  TDataSetProvider dspPos{this, "dspPos"};
  TClientDataSet cdsPos{this, "cdsPos"};
  TSQLQuery sqlProFic{this, "sqlProFic"};
  TDataSetProvider dspProFic{this, "dspProFic"};
  TClientDataSet cdsProFic{this, "cdsProFic"};
  TSQLQuery sqlVigEpid{this, "sqlVigEpid"};
  TDataSetProvider dspVigEpid{this, "dspVigEpid"};
  TClientDataSet cdsVigEpid{this, "cdsVigEpid"};
  TSQLQuery sqlESUS{this, "sqlESUS"};
  TDataSetProvider dspESUS{this, "dspESUS"};
  TClientDataSet cdsESUS{this, "cdsESUS"};
  TSQLQuery sqlCIDFic{this, "sqlCIDFic"};
  TDataSetProvider dspCIDFic{this, "dspCIDFic"};
  TClientDataSet cdsCIDFic{this, "cdsCIDFic"};
  TSQLQuery sqlProcESUS{this, "sqlProcESUS"};
  TDataSetProvider dspProcESUS{this, "dspProcESUS"};
  TSQLQuery sqlPreCro{this, "sqlPreCro"};
  TDataSetProvider dspPreCro{this, "dspPreCro"};
  TClientDataSet cdsPreCro{this, "cdsPreCro"};
  // Medicines and services prescribed for administration (u_dm_velantrio_receitas.cpp).
  TSQLQuery sqlFAPre{this, "sqlFAPre"};
  TDataSetProvider dspFAPre{this, "dspFAPre"};
  TClientDataSet cdsFAPre{this, "cdsFAPre"};
  TSQLQuery sqlTri{this, "sqlTri"};
  TDataSetProvider dspTri{this, "dspTri"};
  TClientDataSet cdsTri{this, "cdsTri"};
  TSQLQuery sqlProConv{this, "sqlProConv"};
  TDataSetProvider dspProConv{this, "dspProConv"};
  TSQLQuery sqlLei{this, "sqlLei"};
  TDataSetProvider dspLei{this, "dspLei"};
  TClientDataSet cdsLei{this, "cdsLei"};
  TSQLQuery sqlRec{this, "sqlRec"};
  TDataSetProvider dspRec{this, "dspRec"};
  TClientDataSet cdsRec{this, "cdsRec"};
  TSQLQuery sqlItRec{this, "sqlItRec"};
  TDataSetProvider dspItRec{this, "dspItRec"};
  TClientDataSet cdsItRec{this, "cdsItRec"};
  // Medicines kept on a sheet (u_dm_velantrio_receitas.cpp with the prescriptions).
  TSQLQuery sqlFARec{this, "sqlFARec"};
  TDataSetProvider dspFARec{this, "dspFARec"};
  TClientDataSet cdsFARec{this, "cdsFARec"};
  // Prescription models and their items.
  TSQLQuery sqlMRec{this, "sqlMRec"};
  TDataSetProvider dspMRec{this, "dspMRec"};
  TClientDataSet cdsMRec{this, "cdsMRec"};
  TSQLQuery sqlItMRec{this, "sqlItMRec"};
  TDataSetProvider dspItMRec{this, "dspItMRec"};
  TClientDataSet cdsItMRec{this, "cdsItMRec"};
  TSQLQuery sqlTipEnca{this, "sqlTipEnca"};
  TDataSetProvider dspTipEnca{this, "dspTipEnca"};
  TClientDataSet cdsTipEnca{this, "cdsTipEnca"};
  TSQLQuery sqlEncSta{this, "sqlEncSta"};
  TDataSetProvider dspEncSta{this, "dspEncSta"};
  TClientDataSet cdsEncSta{this, "cdsEncSta"};
  TSQLQuery sqlExaRes{this, "sqlExaRes"};
  TDataSetProvider dspExaRes{this, "dspExaRes"};
  TClientDataSet cdsExaRes{this, "cdsExaRes"};
  TSQLQuery sqlProfEsp{this, "sqlProfEsp"};
  TDataSetProvider dspProfEsp{this, "dspProfEsp"};
  TClientDataSet cdsProfEsp{this, "cdsProfEsp"};
  TSQLQuery sqlProDente{this, "sqlProDente"};
  TDataSetProvider dspProDente{this, "dspProDente"};
  TSQLQuery sqlProSext{this, "sqlProSext"};
  TDataSetProvider dspProSext{this, "dspProSext"};
  TSQLQuery sqlProArca{this, "sqlProArca"};
  TDataSetProvider dspProArca{this, "dspProArca"};
  TSQLQuery sqlProBoca{this, "sqlProBoca"};
  TDataSetProvider dspProBoca{this, "dspProBoca"};
  TSQLQuery sqlOftalmo{this, "sqlOftalmo"};
  TDataSetProvider dspOftalmo{this, "dspOftalmo"};
  TClientDataSet cdsOftalmo{this, "cdsOftalmo"};
  TSQLQuery sqlOculos{this, "sqlOculos"};
  TDataSetProvider dspOculos{this, "dspOculos"};
  TClientDataSet cdsOculos{this, "cdsOculos"};
  TSQLQuery sqlFicPDF{this, "sqlFicPDF"};
  TDataSetProvider dspFicPDF{this, "dspFicPDF"};
  TClientDataSet cdsFicPDF{this, "cdsFicPDF"};
  TSQLQuery sqlPais{this, "sqlPais"};
  TDataSetProvider dspPais{this, "dspPais"};
  TClientDataSet cdsPais{this, "cdsPais"};
  TSQLQuery sqlGruServ{this, "sqlGruServ"};
  TDataSetProvider dspGruServ{this, "dspGruServ"};
  TClientDataSet cdsGruServ{this, "cdsGruServ"};
  TSQLQuery sqlModimp{this, "sqlModimp"};
  TDataSetProvider dspModImp{this, "dspModImp"};
  TClientDataSet cdsModimp{this, "cdsModimp"};
  TSQLQuery sqlSAMU{this, "sqlSAMU"};
  TDataSetProvider dspSAMU{this, "dspSAMU"};
  TClientDataSet cdsSAMU{this, "cdsSAMU"};
  TSQLQuery sqlProSAMU{this, "sqlProSAMU"};
  TDataSetProvider dspProSAMU{this, "dspProSAMU"};
  TClientDataSet cdsProSAMU{this, "cdsProSAMU"};
  TSQLQuery sqlRecPDF{this, "sqlRecPDF"};
  TDataSetProvider dspRecPDF{this, "dspRecPDF"};
  TClientDataSet cdsRecPDF{this, "cdsRecPDF"};
  TSQLQuery sqlAPAC{this, "sqlAPAC"};
  TDataSetProvider dspAPAC{this, "dspAPAC"};
  TClientDataSet cdsAPAC{this, "cdsAPAC"};
  TSQLQuery sqlPosol{this, "sqlPosol"};
  TDataSetProvider dspPosol{this, "dspPosol"};
  TClientDataSet cdsPosol{this, "cdsPosol"};
  TSQLQuery sqlOutMed{this, "sqlOutMed"};
  TDataSetProvider dspOutMed{this, "dspOutMed"};
  TClientDataSet cdsOutMed{this, "cdsOutMed"};
  TSQLQuery sqlTipVag{this, "sqlTipVag"};
  TDataSetProvider dspTipVag{this, "dspTipVag"};
  TClientDataSet cdsTipVag{this, "cdsTipVag"};
  // A referral with its texts, items and history, saved in that order
  // (u_dm_velantrio_encaminhamentos.cpp).
  TSQLQuery sqlEnc{this, "sqlEnc"};
  TDataSetProvider dspEnc{this, "dspEnc"};
  TClientDataSet cdsEnc{this, "cdsEnc"};
  TSQLQuery sqlEncBlob{this, "sqlEncBlob"};
  TDataSetProvider dspEncBlob{this, "dspEncBlob"};
  TClientDataSet cdsEncBlob{this, "cdsEncBlob"};
  TSQLQuery sqlProEnc{this, "sqlProEnc"};
  TDataSetProvider dspProEnc{this, "dspProEnc"};
  TClientDataSet cdsProEnc{this, "cdsProEnc"};
  TSQLQuery sqlEncHis{this, "sqlEncHis"};
  TDataSetProvider dspEncHis{this, "dspEncHis"};
  TClientDataSet cdsEncHis{this, "cdsEncHis"};
  TSQLQuery sqlVacina{this, "sqlVacina"};
  TDataSetProvider dspVacina{this, "dspVacina"};
  TClientDataSet cdsVacina{this, "cdsVacina"};
  TSQLQuery sqlGruVac{this, "sqlGruVac"};
  TDataSetProvider dspGruVac{this, "dspGruVac"};
  TClientDataSet cdsGruVac{this, "cdsGruVac"};
  TSQLQuery sqlCampVac{this, "sqlCampVac"};
  TDataSetProvider dspCampVac{this, "dspCampVac"};
  TClientDataSet cdsCampVac{this, "cdsCampVac"};
  // A patient's vaccination record: applied doses (dspVac) and scheduled ones
  // (dspAgeVac), saved from the screens' own datasets; the lots a unit holds of the
  // module's vaccines.
  TSQLQuery sqlVac{this, "sqlVac"};
  TDataSetProvider dspVac{this, "dspVac"};
  TSQLQuery sqlAgeVac{this, "sqlAgeVac"};
  TDataSetProvider dspAgeVac{this, "dspAgeVac"};
  TSQLQuery sqlVacLote{this, "sqlVacLote"};
  TDataSetProvider dspVacLote{this, "dspVacLote"};
  TClientDataSet cdsVacLote{this, "cdsVacLote"};
  // The national vaccines' lots, seen by every unit, and a unit's monthly lot movement.
  TSQLQuery sqlPniLote{this, "sqlPniLote"};
  TDataSetProvider dspPniLote{this, "dspPniLote"};
  TClientDataSet cdsPniLote{this, "cdsPniLote"};
  TSQLQuery sqlVacMov{this, "sqlVacMov"};
  TDataSetProvider dspVacMov{this, "dspVacMov"};
  TClientDataSet cdsVacMov{this, "cdsVacMov"};
  // The indicator panel's stored results and the collective activities (numbered per unit).
  TSQLQuery sqlArqPrev{this, "sqlArqPrev"};
  TDataSetProvider dspArqPrev{this, "dspArqPrev"};
  TClientDataSet cdsArqPrev{this, "cdsArqPrev"};
  TSQLQuery sqlAtvCol{this, "sqlAtvCol"};
  TDataSetProvider dspAtvCol{this, "dspAtvCol"};
  TClientDataSet cdsAtvCol{this, "cdsAtvCol"};
  // An activity's participants and professionals: their datasets live on the
  // activities form and are applied here, after the activity (its new number).
  TSQLQuery sqlACPac{this, "sqlACPac"};
  TDataSetProvider dspACPac{this, "dspACPac"};
  TSQLQuery sqlACProf{this, "sqlACProf"};
  TDataSetProvider dspACProf{this, "dspACProf"};
  // The territorial visits and the consolidated procedures sheets (numbered per unit).
  TSQLQuery sqlVisTer{this, "sqlVisTer"};
  TDataSetProvider dspVisTer{this, "dspVisTer"};
  TClientDataSet cdsVisTer{this, "cdsVisTer"};
  TSQLQuery sqlProdESUS{this, "sqlProdESUS"};
  TDataSetProvider dspProdESUS{this, "dspProdESUS"};
  TClientDataSet cdsProdESUS{this, "cdsProdESUS"};
  TSQLQuery sqlVeic{this, "sqlVeic"};
  TDataSetProvider dspVeic{this, "dspVeic"};
  TClientDataSet cdsVeic{this, "cdsVeic"};
  TSQLQuery sqlFunc{this, "sqlFunc"};
  TDataSetProvider dspFunc{this, "dspFunc"};
  TClientDataSet cdsFunc{this, "cdsFunc"};
  TSQLQuery sqlTipTrans{this, "sqlTipTrans"};
  TDataSetProvider dspTipTrans{this, "dspTipTrans"};
  TClientDataSet cdsTipTrans{this, "cdsTipTrans"};
  TSQLQuery sqlTipLan{this, "sqlTipLan"};
  TDataSetProvider dspTipLan{this, "dspTipLan"};
  TClientDataSet cdsTipLan{this, "cdsTipLan"};
  TSQLQuery sqlEncTipVag{this, "sqlEncTipVag"};
  TDataSetProvider dspEncTipVag{this, "dspEncTipVag"};
  TClientDataSet cdsEncTipVag{this, "cdsEncTipVag"};
  // Medical certificates of a sheet, their stored PDFs and the free models
  // (u_dm_velantrio_atestados.cpp).
  TSQLQuery sqlFAAte{this, "sqlFAAte"};
  TDataSetProvider dspFAAte{this, "dspFAAte"};
  TClientDataSet cdsFAAte{this, "cdsFAAte"};
  TSQLQuery sqlAtePDF{this, "sqlAtePDF"};
  TDataSetProvider dspAtePDF{this, "dspAtePDF"};
  TClientDataSet cdsAtePDF{this, "cdsAtePDF"};
  TSQLQuery sqlAteMod{this, "sqlAteMod"};
  TDataSetProvider dspAteMod{this, "dspAteMod"};
  TClientDataSet cdsAteMod{this, "cdsAteMod"};
  // A second provider on the sextant procedures.
  TDataSetProvider DataSetProvider1{this, "DataSetProvider1"};
  // Filled by code, without a provider.
  TClientDataSet cdsMedEsp{this, "cdsMedEsp"};
  TClientDataSet cdsProcPad{this, "cdsProcPad"};

  // One-off results: a provider without handlers.
  TSQLQuery sqlRet{this, "sqlRet"};
  TDataSetProvider dspRet{this, "dspRet"};
  TClientDataSet cdsRet{this, "cdsRet"};
  // The session's current unit (the session data module's cdsUA).
  TDataSource dsUA{this, "dsUA"};

  // --- Encounter-sheet rules: sheets, triage and consultation views, the key rules
  // of the member providers and the client datasets' defaults and checks
  // (u_dm_velantrio_ficha.cpp, u_dm_velantrio_triagem.cpp, u_dm_velantrio_membros.cpp,
  // u_dm_velantrio_clientes.cpp).
  TSQLQuery sqlFicAco{this, "sqlFicAco"};
  TDataSetProvider dspFicAco{this, "dspFicAco"};
  TClientDataSet cdsFicAco{this, "cdsFicAco"};
  TSQLQuery sqlCIAPFic{this, "sqlCIAPFic"};
  TDataSetProvider dspCIAPFic{this, "dspCIAPFic"};
  TClientDataSet cdsCIAPFic{this, "cdsCIAPFic"};
  // The sheet's vaccines (FICHAATENDIMENTO_VACINA), saved with the sheet.
  TSQLQuery sqlFAVac{this, "sqlFAVac"};
  TDataSetProvider dspFAVac{this, "dspFAVac"};
  TClientDataSet cdsFAVac{this, "cdsFAVac"};
  TSQLQuery sqlFAEvo{this, "sqlFAEvo"};
  TDataSetProvider dspFAEvo{this, "dspFAEvo"};
  TClientDataSet cdsFAEvo{this, "cdsFAEvo"};
  // A parent provider leaves the key of the row it inserted (or was given) for the
  // child rows of the same save; a later save does not see it. The provider's Tag
  // holds it too, as screens read it.
  void DeixaChave(TDataSetProvider& Pai, const Variant& Chave);
  // The key the parent left in the save in progress; null when it left none.
  Variant ChaveDoPai(const TDataSetProvider& Pai) const;
  // The age bands of FAIXAET (DE inclusive, ATE exclusive), read once per session.
  std::string FaixaEtaria(int Idade);
  // The pre-hospital complement of a sheet (vehicle, driver, destination, odometer).
  TSQLQuery sqlFicSAMU{this, "sqlFicSAMU"};
  TDataSetProvider dspFicSAMU{this, "dspFicSAMU"};
  TClientDataSet cdsFicSAMU{this, "cdsFicSAMU"};

  // Custom-field definitions, their layout and a sheet's answers; high-cost
  // medication requests; schools.
  TSQLQuery sqlCampo{this, "sqlCampo"};
  TDataSetProvider dspCampo{this, "dspCampo"};
  TClientDataSet cdsCampo{this, "cdsCampo"};
  TSQLQuery sqlDesenho{this, "sqlDesenho"};
  TDataSetProvider dspDesenho{this, "dspDesenho"};
  TClientDataSet cdsDesenho{this, "cdsDesenho"};
  TSQLQuery sqlFACus{this, "sqlFACus"};
  TDataSetProvider dspFACus{this, "dspFACus"};
  TClientDataSet cdsFACus{this, "cdsFACus"};
  TSQLQuery sqlAC{this, "sqlAC"};
  TDataSetProvider dspAC{this, "dspAC"};
  TClientDataSet cdsAC{this, "cdsAC"};
  // The request's medicines (the editors keep their own client dataset), a sheet's
  // orientations and the orientation models (u_dm_velantrio_exames.cpp).
  TSQLQuery sqlACIt{this, "sqlACIt"};
  TDataSetProvider dspACIt{this, "dspACIt"};
  TSQLQuery sqlFAOri{this, "sqlFAOri"};
  TDataSetProvider dspFAOri{this, "dspFAOri"};
  TClientDataSet cdsFAOri{this, "cdsFAOri"};
  TSQLQuery sqlOrientMod{this, "sqlOrientMod"};
  TDataSetProvider dspOrientMod{this, "dspOrientMod"};
  TClientDataSet cdsOrientMod{this, "cdsOrientMod"};
  // Services done at other entities (their results: cdsExaRes).
  TSQLQuery sqlExaRea{this, "sqlExaRea"};
  TDataSetProvider dspExaRea{this, "dspExaRea"};
  TClientDataSet cdsExaRea{this, "cdsExaRea"};
  TSQLQuery sqlEscola{this, "sqlEscola"};
  TDataSetProvider dspEscola{this, "dspEscola"};
  TClientDataSet cdsEscola{this, "cdsEscola"};
  // The registers of other areas whose rows the module's providers number.
  TSQLQuery sqlCarDen{this, "sqlCarDen"};
  TDataSetProvider dspCarDen{this, "dspCarDen"};
  TClientDataSet cdsCarDen{this, "cdsCarDen"};
  // The header of a dated odontogram (its teeth: cdsCarDen).
  TSQLQuery sqlOdontograma{this, "sqlOdontograma"};
  TDataSetProvider dspOdontograma{this, "dspOdontograma"};
  TClientDataSet cdsOdontograma{this, "cdsOdontograma"};
  TSQLQuery sqlDose{this, "sqlDose"};
  TDataSetProvider dspDose{this, "dspDose"};
  TSQLQuery sqlHdExa{this, "sqlHdExa"};
  TDataSetProvider dspHdExa{this, "dspHdExa"};
  TClientDataSet cdsHdExa{this, "cdsHdExa"};
  TSQLQuery sqlHdMed{this, "sqlHdMed"};
  TDataSetProvider dspHdMed{this, "dspHdMed"};
  TClientDataSet cdsHdMed{this, "cdsHdMed"};
  TSQLQuery sqlHiperdia{this, "sqlHiperdia"};
  TDataSetProvider dspHiperdia{this, "dspHiperdia"};
  TClientDataSet cdsHiperdia{this, "cdsHiperdia"};
  TSQLQuery sqlMedHD{this, "sqlMedHD"};
  TDataSetProvider dspMedHD{this, "dspMedHD"};
  TClientDataSet cdsMedHD{this, "cdsMedHD"};
  TSQLQuery sqlExaHD{this, "sqlExaHD"};
  TDataSetProvider dspExaHD{this, "dspExaHD"};
  TClientDataSet cdsExaHD{this, "cdsExaHD"};
  TSQLQuery sqlAgravo{this, "sqlAgravo"};
  TDataSetProvider dspAgravo{this, "dspAgravo"};
  TClientDataSet cdsAgravo{this, "cdsAgravo"};
  TSQLQuery sqlItAgravo{this, "sqlItAgravo"};
  TDataSetProvider dspItAgravo{this, "dspItAgravo"};
  TSQLQuery sqlMEnc{this, "sqlMEnc"};
  TDataSetProvider dspMEnc{this, "dspMEnc"};
  TClientDataSet cdsMEnc{this, "cdsMEnc"};
  TSQLQuery sqlItMEnc{this, "sqlItMEnc"};
  TDataSetProvider dspItMEnc{this, "dspItMEnc"};
  TSQLQuery sqlPComum{this, "sqlPComum"};
  TDataSetProvider dspPComum{this, "dspPComum"};
  TSQLQuery sqlEncVag{this, "sqlEncVag"};
  TDataSetProvider dspEncVag{this, "dspEncVag"};
  TSQLQuery sqlEspQuest{this, "sqlEspQuest"};
  TDataSetProvider dspEspQuest{this, "dspEspQuest"};
  TSQLQuery sqlTipLay{this, "sqlTipLay"};
  TDataSetProvider dspTipLay{this, "dspTipLay"};
  TClientDataSet cdsTipLay{this, "cdsTipLay"};
  TSQLQuery sqlTipVig{this, "sqlTipVig"};
  TDataSetProvider dspTipVig{this, "dspTipVig"};
  TClientDataSet cdsTipVig{this, "cdsTipVig"};
  // Monthly quotas and vacancies of the regulation: the screens hold the client datasets.
  TSQLQuery sqlEncCotUni{this, "sqlEncCotUni"};
  TDataSetProvider dspEncCotUni{this, "dspEncCotUni"};
  TSQLQuery sqlEncCotVag{this, "sqlEncCotVag"};
  TDataSetProvider dspEncCotVag{this, "dspEncCotVag"};
  TSQLQuery sqlVagUni{this, "sqlVagUni"};
  TDataSetProvider dspVagUni{this, "dspVagUni"};
  // Transport bookings; after a save dspAgeTra.Tag holds the last booking inserted.
  TSQLQuery sqlAgeTra{this, "sqlAgeTra"};
  TDataSetProvider dspAgeTra{this, "dspAgeTra"};
  TClientDataSet cdsAgeTra{this, "cdsAgeTra"};
  // A booking's companions: the booking screen holds their client dataset and
  // points it here to save them with the booking (u_dm_velantrio_transporte.cpp).
  TSQLQuery sqlTraAco{this, "sqlTraAco"};
  TDataSetProvider dspTraAco{this, "dspTraAco"};
  // Boarding points of the bookings.
  TSQLQuery sqlPonTrans{this, "sqlPonTrans"};
  TDataSetProvider dspPonTrans{this, "dspPonTrans"};
  TClientDataSet cdsPonTrans{this, "cdsPonTrans"};
  // Trips: the one the trip screen shows, and the providers its passengers, entries
  // and companions are saved through (the screens hold those client datasets).
  TSQLQuery sqlViagem{this, "sqlViagem"};
  TDataSetProvider dspViagem{this, "dspViagem"};
  TClientDataSet cdsViagem{this, "cdsViagem"};
  TSQLQuery sqlViaPas{this, "sqlViaPas"};
  TDataSetProvider dspViaPas{this, "dspViaPas"};
  TSQLQuery sqlViaLan{this, "sqlViaLan"};
  TDataSetProvider dspViaLan{this, "dspViaLan"};
  TSQLQuery sqlPasAco{this, "sqlPasAco"};
  TDataSetProvider dspPasAco{this, "dspPasAco"};

  // --- Scheduling (u_dm_velantrio_agenda.cpp): appointments, vacancy blocks, vacancy
  // types, the waiting list, holidays with their exceptions and absences; the
  // conflict checks of a new booking and the return classification.
  TSQLQuery sqlAgeCon{this, "sqlAgeCon"};
  TDataSetProvider dspAgeCon{this, "dspAgeCon"};
  TClientDataSet cdsAgeCon{this, "cdsAgeCon"};
  TSQLQuery sqlAgeExa{this, "sqlAgeExa"};
  TDataSetProvider dspAgeExa{this, "dspAgeExa"};
  TClientDataSet cdsAgeExa{this, "cdsAgeExa"};
  TSQLQuery sqlAgeVag{this, "sqlAgeVag"};
  TDataSetProvider dspAgeVag{this, "dspAgeVag"};
  TClientDataSet cdsAgeVag{this, "cdsAgeVag"};
  TSQLQuery sqlExVag{this, "sqlExVag"};
  TDataSetProvider dspExVag{this, "dspExVag"};
  TClientDataSet cdsExVag{this, "cdsExVag"};
  TSQLQuery sqlEsp{this, "sqlEsp"};
  TDataSetProvider dspEsp{this, "dspEsp"};
  TClientDataSet cdsEsp{this, "cdsEsp"};
  TSQLQuery sqlFeriado{this, "sqlFeriado"};
  TDataSetProvider dspFeriado{this, "dspFeriado"};
  TClientDataSet cdsFeriado{this, "cdsFeriado"};
  TSQLQuery sqlFerExc{this, "sqlFerExc"};
  TDataSetProvider dspFerExc{this, "dspFerExc"};
  TClientDataSet cdsFerExc{this, "cdsFerExc"};
  TSQLQuery sqlAusen{this, "sqlAusen"};
  TDataSetProvider dspAusen{this, "dspAusen"};
  TClientDataSet cdsAusen{this, "cdsAusen"};
  TSQLQuery sqlExPrep{this, "sqlExPrep"};
  TDataSetProvider dspExPrep{this, "dspExPrep"};
  TClientDataSet cdsExPrep{this, "cdsExPrep"};
  // The conflicting appointments of the last check, shown by its dialog.
  TClientDataSet cdsPacAge{this, "cdsPacAge"};
  // The refusal of a booking on a day without free places (the whole save is undone).
  static const char* const kVagasEsgotadas;
  // The refusal of deleting a vacancy block that holds appointments.
  static const char* const kVagaComAgendamentos;
  // Run once in the transaction of the next vacancy save, before its first new
  // row (the posting screens hold the professional and check conflicts there);
  // what it throws fails the save.
  std::function<void()> AntesDaGeracao;
  // How an appointment save ended: stored, refused for lack of places (the message
  // shown, nothing stored), or failed otherwise (its message shown).
  enum class TGravacaoAgenda { Gravada, SemVagas, Falhou };
  TGravacaoAgenda GravaAgendamentos(const std::vector<TClientDataSet*>& Datasets);
  // Encounter sheets of new appointments, saved with them (cdsFicAte after
  // cdsAgeCon in the list): a sheet's AGENDA holds its appointment's temporary key
  // (0, -1, -2 ...), which the save replaces by the key that appointment got.
  // The key an appointment of the last save got for its temporary key; 0 when none.
  int64_t ChaveAgendaGravada(int64_t Temporaria) const {
    auto it = chavesAgenda_.find(Temporaria);
    return it == chavesAgenda_.end() ? 0 : it->second;
  }
  // May the booking go on? Each check whose behaviour is not 'I' shows its dialog
  // when the patient holds a conflicting appointment; "Cancelar" ends with false.
  // An appointment being changed is not its own conflict: Proprio names where it
  // stood (date, hour, professional).
  struct TAgendaPropria {
    TDateTime Data = 0, Hora = 0;
    std::string Medico;
  };
  bool Verifica_Agenda_Paciente(int Unidade, int Paciente, const std::string& Especialidade, TDateTime Data,
                                const std::string& Duplicidade, const std::string& Futura, const std::string& Falta,
                                const TAgendaPropria* Proprio = nullptr);
  bool Verifica_Agenda_Procedimento_Paciente(int Unidade, int Paciente, const std::string& Procedimento, TDateTime Data,
                                             const std::string& Duplicidade, const std::string& Futura);
  // The attendance type of a new attendance by the municipality's rules: "000" not
  // classified, "002" first visit, "003" return, "999" no billing competence.
  std::string Consulta_Retorno(int Paciente, const std::string& Medico, const std::string& Especialidade, TDateTime Data);
  // The release password of the booking checks: whether one is configured, and
  // whether a typed one is it (compared here, in constant time; never shown).
  bool TemSenhaLiberarAgenda();
  bool ConfereSenhaLiberarAgenda(const std::string& Digitada);
  // Computes vBloquear_Municipio_Age (when an appointment dataset opens).
  void CalculaBloqueioMunicipio();
  // --- end of scheduling

  // --- Referrals (u_dm_velantrio_encaminhamentos.cpp)
  // Asks for the release password of a blocked referral (cdsEnc) or item (the
  // item's dataset) with the referrals area's dialog: true and the typed text when
  // confirmed. Unset (no such area), nothing is typed.
  static std::function<bool(TDataSet& Linha, std::string& Digitada)> PedeSenhaEncaminhamento;
  static std::function<bool(TDataSet& Linha, std::string& Digitada)> PedeSenhaProcedimento;
  // The release password of blocked referrals: whether one is configured, and
  // whether a typed one is it (compared in constant time; never shown).
  bool ConfereSenhaLiberarEnca(const std::string& Digitada) const;
  // Whose item rows a referral's item dataset holds: this module's own, the
  // referral list's or a consulting-room editor's. Each screen tells its refusals
  // in its own words; the destination's vacancies limit the screens' rows under
  // every quota kind, this module's own under "D" only.
  enum class TItensDe { Modulo, Lista, Editor };
  // The rules of an item dataset of a referral (cdsProEnc, and the screens' own):
  // the service rule, the total, numbering and the checks before a post.
  void LigaItensEncaminhamento(TClientDataSet& itens, TItensDe De = TItensDe::Modulo);
  // Deletes a referral with its history, items, texts and attached documents in
  // one save; the number of failed records (0: deleted). A referral that a
  // booking, a transport booking or an SADT attendance holds is not deleted: the
  // message names what holds it (EAbort).
  int ExcluiEncaminhamento(int64_t IdGuia);
  // What holds a referral from being deleted, as the message that refuses it;
  // empty when nothing does.
  std::string RetencaoEncaminhamento(int64_t IdGuia);
  // --- end of referrals

  // The procedure rules that the procedure, diagnosis and production rows call. The
  // billing area gives the module its own through NovaValidacao when the program
  // starts; without it every rule accepts (tests may give stand-ins).
  class TValidacaoProcedimento {
   public:
    virtual ~TValidacaoProcedimento() = default;
    virtual bool Validar_Procedimento(const std::string& Cbo, const std::string& Procedimento, const std::string& Idade,
                                      const std::string& Sexo, const std::string& Cns_Profissional, const std::string& Cid,
                                      const std::string& Carater_Atend, const std::string& Matricula);
    virtual bool Validar_Proc_Serv_Class(const std::string& Procedimento, const std::string& Servico,
                                         const std::string& Classificacao);
    virtual bool Validar_Proc_RAAS(TDataSet& Ficha);
    virtual bool Validar_Proc_Cid(const std::string& Cid);
    // The procedure belongs to that registry instrument (table PR).
    virtual bool Validar_Proc_Registro(const std::string& Procedimento, const std::string& Registro);
  };
  std::unique_ptr<TValidacaoProcedimento> Validacao = std::make_unique<TValidacaoProcedimento>();
  // Makes each session's rules when its module is made (set by the billing area).
  static std::function<std::unique_ptr<TValidacaoProcedimento>()> NovaValidacao;

  // Production rows (PRODUCAO): every owner's cdsEnf follows one set of rules. The
  // owner names the sheet view its rows take patient and sheet from and are checked
  // against, the dataset its new rows are filled from, and the origin they record.
  struct TOrigemProducao {
    TClientDataSet* ficha = nullptr;
    TClientDataSet* fonte = nullptr;
    std::string origem;
  };
  // 'T' triage, 'P' extension, 'E' evolution, 'M' medication schedule, 'C'
  // consultation; any other: the post-consultation entry (no origin recorded).
  TOrigemProducao OrigemProducao(char Origem);
  void LigaRegrasProducao(TClientDataSet& cds, std::function<TOrigemProducao()> Politica, bool LimitaQuantidade);
  // The rules of a dataset of a sheet's procedure rows saved through dspProFic (the
  // module's cdsProFic and a screen's own): field rules, a new row from cdsPos, and
  // the procedure checks against cdsPos before a post unless the dataset's Tag is set.
  void LigaProcedimentosFicha(TClientDataSet& Procedimentos);
  // The dental rules of a procedure (PREG_ODONTO) for a row's tooth, sextant, arch
  // or the whole mouth, and a CID's or CIAP's sex rule for the patient's sex: each
  // shows its own message when it refuses (u_dm_velantrio_odonto.cpp).
  bool Validar_Proc_Dente(const std::string& Procedimento, const std::string& Dente);
  bool Validar_Proc_Sextante(const std::string& Procedimento, const std::string& Sextante);
  bool Validar_Proc_Arcada(const std::string& Procedimento, const std::string& Arcada);
  bool Validar_Proc_Boca(const std::string& Procedimento);
  // Limpar: a refused code is cleared from its field.
  bool Validar_Sexo_Cid(const std::string& Sexo, TField& Campo, bool Limpar);
  bool Validar_Sexo_Ciap(const std::string& Sexo, TField& Campo, bool Limpar);
  // Whose rows the module's own cdsEnf holds; its caller sets it before opening.
  char OrigemEnf = 'C';
  // --- end of the encounter-sheet rules

  // The e-SUS complement of a sheet in cdsESUS: opened by key in edit state, or
  // appended with the key when the sheet has none yet.
  void AbreESUS(int Unidade, int NFicha);

  // The rules of a prescription's item dataset (the shared cdsItRec and a form's
  // own, saved through dspItRec): fields, product rules, numbering, the zero check.
  void LigaItensReceita(TClientDataSet& itens);
  // The rules of a model's item dataset (the shared cdsItMRec and a register's own).
  void LigaItensModelo(TClientDataSet& itens);
  // The checks of a posting row before its post (cdsProfEsp): unit and specialty
  // required, INE, area and micro-area written with their digits (cleared when no
  // number), and no other professional on the same micro-area of the unit. A refusal
  // tells the user and aborts the post silently, the row still in edit.
  static void ProfEspBeforePost(TDataSet& ds);

  // The options most of the module's providers use, and those of a few register
  // providers that leave out the field properties.
  static constexpr TProviderOptions kOpcoesPadrao =
      poIncFieldProps | poAutoRefresh | poPropagateChanges | poAllowCommandText | poQuoteIdentifiers;
  static constexpr TProviderOptions kOpcoesPropriedades =
      poIncFieldProps | poPropagateChanges | poAllowCommandText | poQuoteIdentifiers;
  static constexpr TProviderOptions kOpcoesSemPropriedades = poPropagateChanges | poAllowCommandText | poQuoteIdentifiers;

 private:
  // --- Countries and absence reasons (u_dm_velantrio_registros.cpp) ---
  void LigaRegistros();
  // --- end of countries and absence reasons ---
  // --- Encounter-sheet rules
  void LigaRegrasFicha();
  void LigaRegrasTriagem();
  void LigaMembros();
  void LigaOftalmo();
  void LigaClientes();
  void LigaProcedimentos();
  void LigaSADT();
  void LigaSAMU();
  void LigaProducao();
  void LigaProd();  // cdsProd: production rows written without a sheet of their own
  void LigaCampos();
  void LigaReceitas();
  void LigaConsulta();  // u_dm_velantrio_consulta.cpp
  void LigaAtestados();
  void LigaAgenda();           // scheduling
  void LigaDocumentos();       // requests, orientations and exams
  void LigaAuxiliares();       // new rows of the auxiliary registers
  void LigaEncaminhamentos();  // referral datasets, their checks and quota recounts
  void LigaTransporte();       // bookings, companions, vehicles, drivers and boarding points
  bool ConfereCotaEncaminhamento(TDataSet& Enc);
  bool ConfereVagasDestino(TDataSet& Item, TItensDe De);
  void Atualiza_Enca_NewValue(TClientDataSet& Delta);
  void Atualiza_Enca_OldValue(TClientDataSet& Delta);
  void Atualiza_EncaProced_NewValue(TClientDataSet& Delta);
  void Atualiza_EncaProced_OldValue(TClientDataSet& Delta);
  bool esgotadas_ = false;                   // a booking of the save in progress found no place
  std::map<int64_t, int64_t> chavesAgenda_;  // temporary -> generated keys of the appointment save in progress
  std::string SenhaLiberarAgenda();
  void NumeraItem(TClientDataSet& delta, const TDataSetProvider& pai, const char* contador, const char* semPai);
  struct TRepasse {
    uint64_t gravacao = 0;
    Variant chave;
  };
  std::map<const TDataSetProvider*, TRepasse> repasses_;
  struct TFaixa {
    int de, ate;
    std::string codigo;
  };
  std::vector<TFaixa> faixas_;
  bool faixasLidas_ = false;
  // Sheets whose wrong birth date was told since the view opened.
  std::set<std::string> avisadasTri_, avisadasPos_;
  // --- end of the encounter-sheet rules
  void Liga(TSQLQuery& sql, TDataSetProvider& dsp, TClientDataSet* cds, const char* tabela, TProviderOptions opcoes,
            TUpdateMode modo);
};

TdmVel& dmVel();

// A trip's kilometres (arrival odometer less departure, never below 0; an empty
// reading counts as 0) and its time on the road as "hh:mm", the hours of two digits
// at least; empty unless both dates and times are given.
int KmRodadoViagem(const Variant& KmSaida, const Variant& KmChegada);
std::string HorasViajadasViagem(const Variant& DtSaida, const Variant& HrSaida, const Variant& DtChegada,
                                const Variant& HrChegada);

// The one recount of a quota row's used columns, as saves run it (inside a save,
// once when its records are applied): 'U' a unit's requested referrals and value
// in the month of Dia, 'u' its scheduled ones, 'T'/'t' a vacancy type's requested
// and scheduled value, 'D' the scheduled items of a service (Servico) at a
// destination (Chave) and vacancy type. Only an existing row is updated.
void RecontaCota(char Tipo, const Variant& Chave, TDateTime Dia, const Variant& TipoVaga = Variant::Null(),
                 const Variant& Servico = Variant::Null());
// A referral's schedule written straight into its row (a booking, its move or
// removal, the regulation's repair): Escreve writes it; the scheduled counters of
// the months it had and has (its unit's and vacancy type's, its destination's
// services' and the unit's items) are recounted in the save.
void ReagendaGuia(const Variant& IdGuia, const std::function<void()>& Escreve);

// The web key of a referral (its printed code): its number plus a fixed offset,
// enciphered with the session's web cipher, in hexadecimal.
std::string ChaveWebEncaminhamento(int64_t IdGuia);
// The fields a referral dataset gets when it opens (persistent, calculated) and
// their calculation; the shared module's and the print's alike.
void CamposEncaminhamento(TDataSet& Enc);
void CalculaEncaminhamento(TDataSet& Enc);

// The key counter of a unit's prescriptions of a year: "RECEITA-0001234-2024".
std::string ContadorReceita(const Variant& Unidade, const Variant& Ano);
// The key counter of a unit's glasses prescriptions of a year: "OCULOS-0001234-2024".
std::string ContadorOculos(const Variant& Unidade, const Variant& Ano);

// --- Encounter-sheet rules
// The attendance-order parameter of a new sheet by FLAG_ORDEM_FA ("E", "P"); empty
// when the setting gives no order.
std::string ParametroOrdemAtendimento(const std::string& Flag, const Variant& Unidade, const std::string& Espec,
                                      const std::string& Medico, TDateTime Data);

}  // namespace vel
