/*
 * Pairs of data sets and data sources are prepared once, when the module is built, so a screen
 * finds its list already linked, sorted and locked as needed. Callers come in through dmLista(),
 * which returns the session's instance; its constructor passes each pair it prepares to Lista, and
 * Lista applies the options given. No query runs here, so the order of the calls in the
 * constructor doesn't matter: each one touches only its own pair.
 */
#include "frame/u_dm_lista.h"

#include "platform/core/errors.h"
#include "platform/ui/session.h"

namespace vel {

TdmLista& dmLista() { return SessionInstance<TdmLista>(); }

// The two text options are tested by their first character, so "" means none and a null pointer
// must not be passed. The link, index and parameter apply to every list given here; what follows
// the early return is only for read-only ones.
void TdmLista::Lista(TClientDataSet& cds, TDataSource& ds, bool somenteLeitura, const char* indice, const char* parametro) {
  ds.SetDataSet(&cds);
  if (*indice) cds.SetIndexFieldNames(indice);
  if (*parametro) cds.Params.CreateParam(parametro);
  if (!somenteLeitura) return;
  // With AutoEdit off, typing in a bound control doesn't put the data set in edit mode; the
  // handlers below also stop calls made from code.
  ds.AutoEdit = false;
  // The message carries the component name, so an Edit on cdsLisRaca raises "A lista cdsLisRaca é
  // somente leitura.".
  auto recusa = [](TDataSet& d) { throw EDatabaseError("A lista " + d.Name() + " é somente leitura."); };
  // Append also passes through BeforeInsert, so a read-only list can't be filled row by row.
  cds.BeforeInsert = recusa;
  cds.BeforeEdit = recusa;
  cds.BeforeDelete = recusa;
}

TdmLista::TdmLista(TComponent* owner) : TDataModule(owner, "dmLista") {
  Lista(cdsLisRaca, dsLisRaca, true, "", "");
  Lista(cdsLisEscol, dsLisEscol, true, "", "");
  Lista(cdsLisIdent, dsLisIdent, true, "TIPO", "");
  Lista(cdsLisPlano, dsLisPlano, false, "", "");
  Lista(cdsLisProntPacExc, dsLisProntPacExc, true, "", "ID");
  Lista(cdsLisProntPac, dsLisProntPac, true, "", "ID");
  Lista(cdsLisTipAnex, dsLisTipAnex, false, "", "");
  Lista(cdsLisSitInt, dsLisSitInt, false, "", "");
  Lista(cdsLisAcao, dsLisAcao, false, "Codigo", "");
  Lista(cdsLisAcoTiss, dsLisAcoTiss, false, "CD_TIPO_ACOMODACAO", "");
  Lista(cdsLisUnid, dsLisUnid, false, "CD_UNIDADE", "");
  Lista(cdsLisPerf, dsLisPerf, false, "", "");
  Lista(cdsLisTipLogr, dsLisTipLogr, false, "", "");
  Lista(cdsLisSitAlt, dsLisSitAlt, false, "", "");
  Lista(cdsLisUsu, dsLisUsu, false, "", "");
  Lista(cdsLisEsf, dsLisEsf, false, "", "");
  Lista(cdsLisNat, dsLisNat, false, "", "");
  Lista(cdsLisOrig, dsLisOrig, false, "OR_DESCRI", "");
  Lista(cdsLisRes, dsLisRes, false, "DE_TIPO_RESULTADO", "");
  Lista(cdsLisRes2, dsLisRes2, false, "DE_TIPO_RESULTADO", "");
  Lista(cdsInterna, dsInterna, false, "", "");
  Lista(cdsLisAbo, dsLisAbo, false, "DE_ABORH", "");
  Lista(cdsTabTiss, dsTabTiss, false, "", "");
  Lista(cdsPC, dsPC, false, "", "");
  Lista(cdsPP, dsPP, false, "", "");
  Lista(cdsPCL, dsPCL, false, "", "");
  Lista(cdsPSRV, dsPSRV, false, "", "");
  Lista(cdsPOPM1, dsPOPM1, false, "", "");
  Lista(cdsPOPM2, dsPOPM2, false, "", "");
  Lista(cdsOPM_O, dsOPM_O, false, "", "");
  Lista(cdsOPM_P, dsOPM_P, false, "", "");
  Lista(cdsPR, dsPR, false, "", "");
  Lista(cdsPM, dsPM, false, "", "");
  Lista(cdsLisTip, dsLisTip, false, "", "");
  Lista(cdsModelos, dsModelos, false, "", "");
  Lista(cdsLisEsp, dsLisEsp, true, "", "");
  Lista(cdsModFA, dsModFA, false, "DESCRICAO", "");
  Lista(cdsModFAP, dsModFAP, false, "DESCRICAO", "");
  Lista(cdsLisConv, dsLisConv, false, "", "");
  Lista(cdsLisCar, dsLisCar, false, "", "");
  Lista(cdsLisAte, dsLisAte, false, "", "");
  Lista(cdsLisFalta, dsLisFalta, false, "DE_MOTIVO_FALTA", "");
  Lista(cdsLisRis, dsLisRis, true, "", "");
  Lista(cdsLisEnc, dsLisEnc, false, "", "");
  Lista(cdsLisMed, dsLisMed, false, "", "");
  Lista(cdsLisFer, dsLisFer, false, "", "");
  Lista(cdsLisAus, dsLisAus, false, "", "");
  Lista(cdsLisPni, dsLisPni, false, "", "");
  Lista(cdsModRec, dsModRec, false, "DESCRICAO", "");
  Lista(cdsLisCIAP, dsLisCIAP, false, "DE_CIAP", "");
  Lista(cdsLisProd, dsLisProd, false, "DISC1", "");
  Lista(cdsLisApl, dsLisApl, false, "DE_APLICACAO", "");
  Lista(cdsLisServ, dsLisServ, false, "DE_SERVICO", "");
  Lista(cdsLisDest, dsLisDest, false, "LUGAR", "");
  Lista(cdsLisCBO, dsLisCBO, false, "DE_CBO", "");
  Lista(cdsLisAC, dsLisAC, false, "NOME", "");
  Lista(cdsLisOri, dsLisOri, true, "", "");
  // Traced through Lista: the index becomes CD_DENTE, no parameter is created, and inserts, edits
  // and deletes are refused.
  Lista(cdsLisDente, dsLisDente, true, "CD_DENTE", "");
  Lista(cdsLisDoc, dsLisDoc, false, "", "");
  Lista(cdsLisMov, dsLisMov, false, "", "");
  Lista(cdsInter, dsInter, false, "", "");
  Lista(cdsPRC, dsPRC, false, "", "");
  // The one list whose columns are declared here, so its structure doesn't depend on a query
  // result.
  cdsLisPerf.FieldDefs = {FieldDef("Unidade", ftInteger), FieldDef("RazaoSocial", ftString, 80),
                          FieldDef("Permissao", ftString, 1)};
}

}  // namespace vel
