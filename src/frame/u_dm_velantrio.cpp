/*
 * Builds the session's shared data module by tying its datasets to the database. The constructor
 * runs a long list of Liga calls, each joining a query, a provider and, where one is given, a
 * client dataset on the connection held by dm(), and fixing the table that the provider writes to.
 * Rows are read from query to provider to client dataset, and edits go back through the provider
 * to that table. Once the list is done, the subsystem steps add their rules to the linked
 * datasets, and the procedure rules are chosen last. The handler set at the top brings in the
 * municipal switches and the standard events.
 */
#include "frame/u_dm_velantrio.h"

#include "frame/f_main.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio_evolucoes.h"
#include "frame/u_dm_velantrio_vacinas.h"
#include "platform/db/triplet.h"
#include "platform/ui/session.h"

namespace vel {

// The instance belongs to the current session, so the reference must not be kept in a static or
// handed to another session; call this again where it is needed.
TdmVel& dmVel() { return SessionInstance<TdmVel>(); }

// The triplets are members with initializers in the class, so they are all constructed before this
// body starts linking them. Within a triplet the query is declared first and the client dataset
// last; C++ destroys members in reverse, so the client dataset goes before its provider, and the
// provider before its query.
TdmVel::TdmVel(TComponent* owner) : TDataModule(owner, "dmVel") {
  // Made on first use, after the start: the main form's municipal switches, and the
  // standard handlers when the session's first connection already gave them out.
  OnCreate = [this](TDataModule&) {
    // With no main form in the session the pointer is null and the switches keep the defaults of
    // the class: vESUS_Vacinacao stays "E", the version numbers 0 and the flags false.
    if (TMainForm* m = Session::Current().ExistingInstance<TMainForm>()) m->CopiaParametrosPara(*this);
    // While the flag is still false nothing is assigned here, so this module's providers and
    // client datasets get no standard handlers from this step.
    if (dm().AtribuiuEventos) {
      dm().AtribuiEventosProvider(*this);
      dm().AtribuiEventosCDS(*this);
    }
  };
  // The usual form of a link. upWhereKeyOnly finds the row to update by its key alone, so a change
  // another user made to the same row meanwhile does not stop the save: the later save wins on the
  // columns it writes.
  Liga(sqlEspec, dspEspec, &cdsEspec, "ESPECIALIDADES", kOpcoesPadrao, upWhereKeyOnly);
  // A null client dataset still leaves the query connected and the provider knowing its table. The
  // screen that edits these rows has to point its own client dataset at the provider.
  Liga(sqlEspCons, dspEspCons, nullptr, "ESPECIALIDADES_CONSULTORIO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlTurnos, dspTurnos, &cdsTurnos, "TURNO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlRaca, dspRaca, &cdsRaca, "RACA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlTipIdent, dspTipIdent, &cdsTipIdent, "TIPOIDENTIDADE", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlRisco, dspRisco, &cdsRisco, "RISCO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlServico, dspServico, &cdsServico, "CADSERVICO", kOpcoesPadrao, upWhereKeyOnly);
  // kOpcoesPropriedades is the usual set less poAutoRefresh; the other four options stay.
  Liga(sqlItServico, dspItServico, nullptr, "CADSERVICO_ITENS", kOpcoesPropriedades, upWhereKeyOnly);
  Liga(sqlCID, dspCID, &cdsCID, "CID", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlTipFicha, dspTipFicha, &cdsTipFicha, "TIPOFICHA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlMotFalta, dspMotFalta, &cdsMotFalta, "FICHAATENDIMENTO_MOTIVO_FALTA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlSintoma, dspSintoma, &cdsSintoma, "SINTOMA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlGestacao, dspGestacao, &cdsGestacao, "SPN_GESTACAO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlAcomp, dspAcomp, &cdsAcomp, "SPN_ACOMPANHAMENTO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlTipAtend, dspTipAtend, &cdsTipAtend, "TU_TIPO_ATENDIMENTO", kOpcoesPadrao, upWhereKeyOnly);
  // FICHAATENDIMENTO is reached through four triplets: this one, sqlPos, sqlTri and sqlSAMU. Each
  // client dataset holds its own copy of the rows, so an edit pending in one is not seen in the
  // others, and a change to the table's columns concerns all four.
  Liga(sqlFicAte, dspFicAte, &cdsFicAte, "FICHAATENDIMENTO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlEnf, dspEnf, &cdsEnf, "PRODUCAO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlSADT, dspSADT, &cdsSADT, "SADT", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlProSADT, dspProSADT, &cdsProSADT, "PROCEDSADT", kOpcoesPadrao, upWhereKeyOnly);
  // Same table as sqlEnf above, through a separate provider, so a handler set on dspEnf does not
  // run for rows saved here.
  Liga(sqlProd, dspProd, &cdsProd, "PRODUCAO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlPos, dspPos, &cdsPos, "FICHAATENDIMENTO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlProFic, dspProFic, &cdsProFic, "PROCEDFICHA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlVigEpid, dspVigEpid, &cdsVigEpid, "VIG_EPIDEMIOLOGICA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlESUS, dspESUS, &cdsESUS, "FICHAATENDIMENTO_ESUS", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlCIDFic, dspCIDFic, &cdsCIDFic, "CIDFICHA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlProcESUS, dspProcESUS, nullptr, "PROCEDESUS", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlPreCro, dspPreCro, &cdsPreCro, "FICHAATENDIMENTO_CRONOGRAMA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlFAPre, dspFAPre, &cdsFAPre, "FICHAATENDIMENTO_PRESCRICAO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlTri, dspTri, &cdsTri, "FICHAATENDIMENTO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlProConv, dspProConv, nullptr, "PROCEDFICHA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlLei, dspLei, &cdsLei, "LEITO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlRec, dspRec, &cdsRec, "RECEITA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlItRec, dspItRec, &cdsItRec, "RECEITA_ITEM", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlTipEnca, dspTipEnca, &cdsTipEnca, "TIPOENCA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlEncSta, dspEncSta, &cdsEncSta, "ENCA_STATUS", kOpcoesPropriedades, upWhereKeyOnly);
  Liga(sqlExaRes, dspExaRes, &cdsExaRes, "EXAMES_REALIZADOS_RESULTADOS", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlProfEsp, dspProfEsp, &cdsProfEsp, "UNIDADE_PROF_ESPEC", kOpcoesPadrao, upWhereKeyOnly);
  // The dental triplets all write PROCEDFICHA, as dspProFic does. The table name does not tell a
  // tooth row from a sextant, arch or mouth row; that difference has to come from the SQL text and
  // the handlers.
  Liga(sqlProDente, dspProDente, nullptr, "PROCEDFICHA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlProSext, dspProSext, nullptr, "PROCEDFICHA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlProArca, dspProArca, nullptr, "PROCEDFICHA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlProBoca, dspProBoca, nullptr, "PROCEDFICHA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlOftalmo, dspOftalmo, &cdsOftalmo, "FICHAATENDIMENTO_OFTALMO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlOculos, dspOculos, &cdsOculos, "OCULOS", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlFicPDF, dspFicPDF, &cdsFicPDF, "FICHAATENDIMENTO_PDF", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlPais, dspPais, &cdsPais, "NACIONALIDADE", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlGruServ, dspGruServ, &cdsGruServ, "CADSERVICO_GRUPO", kOpcoesPadrao, upWhereKeyOnly);
  // With upWhereAll the update looks for the row by its old column values and not just its key, so
  // it fails when someone else changed the row after it was read. Options of 0 also leave out
  // poAllowCommandText: the SQL text belongs on the query, not in the client dataset's
  // CommandText.
  Liga(sqlModimp, dspModImp, &cdsModimp, "RELATORIO", 0, upWhereAll);
  // poPropagateChanges is the one option kept, so values that the provider's handlers write during
  // a save, such as a generated key, come back to cdsSAMU. The row is matched by its old values,
  // unlike the other three views of this table, which match by key.
  Liga(sqlSAMU, dspSAMU, &cdsSAMU, "FICHAATENDIMENTO", poPropagateChanges, upWhereAll);
  Liga(sqlProSAMU, dspProSAMU, &cdsProSAMU, "PROCEDFICHA", 0, upWhereKeyOnly);
  Liga(sqlRecPDF, dspRecPDF, &cdsRecPDF, "RECEITA_PDF", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlAPAC, dspAPAC, &cdsAPAC, "FICHAATENDIMENTO_APAC", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlPosol, dspPosol, &cdsPosol, "POSOLOGIA", kOpcoesPadrao, upWhereKeyOnly);
  // kOpcoesSemPropriedades drops both poAutoRefresh and poIncFieldProps, so field properties such
  // as labels and display formats set on the query's fields do not travel to the client dataset.
  Liga(sqlOutMed, dspOutMed, &cdsOutMed, "CADEST_OUTROS", kOpcoesSemPropriedades, upWhereKeyOnly);
  Liga(sqlTipVag, dspTipVag, &cdsTipVag, "TIPO_VAGA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlEnc, dspEnc, &cdsEnc, "ENCAMINHAMENTO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlEncBlob, dspEncBlob, &cdsEncBlob, "ENCAMINHAMENTO_BLOB", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlProEnc, dspProEnc, &cdsProEnc, "ENCA_PROCED", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlEncHis, dspEncHis, &cdsEncHis, "ENCA_HISTORICO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlVacina, dspVacina, &cdsVacina, "CADVACINA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlGruVac, dspGruVac, &cdsGruVac, "CADVACINA_GRUPO", kOpcoesSemPropriedades, upWhereKeyOnly);
  // Details are read with the campaign: the datasets here hold no nested details.
  Liga(sqlCampVac, dspCampVac, &cdsCampVac, "VACINA_CAMPANHA", kOpcoesSemPropriedades, upWhereKeyOnly);
  // Applied and scheduled doses share the table VACINA, so this provider and dspAgeVac write to
  // the same place and a rule meant for both must be set on each.
  Liga(sqlVac, dspVac, nullptr, "VACINA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlAgeVac, dspAgeVac, nullptr, "VACINA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlVacLote, dspVacLote, &cdsVacLote, "CADVACINA_LOTE", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlPniLote, dspPniLote, &cdsPniLote, "PNI_LOTE", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlVacMov, dspVacMov, &cdsVacMov, "PNI_MOVIMENTO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlArqPrev, dspArqPrev, nullptr, "ARQUIVOS_PREVINE", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlAtvCol, dspAtvCol, &cdsAtvCol, "COLETIVA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlACPac, dspACPac, nullptr, "COLETIVA_PACIENTES", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlACProf, dspACProf, nullptr, "COLETIVA_PROF", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlVisTer, dspVisTer, &cdsVisTer, "VISITA_ESUS", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlProdESUS, dspProdESUS, &cdsProdESUS, "PRODUCAO_ESUS", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlVeic, dspVeic, &cdsVeic, "VEIC", kOpcoesSemPropriedades, upWhereKeyOnly);
  Liga(sqlFunc, dspFunc, &cdsFunc, "CADFUNC", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlTipTrans, dspTipTrans, &cdsTipTrans, "AGENDATRANSP_TIPO", kOpcoesSemPropriedades, upWhereKeyOnly);
  Liga(sqlTipLan, dspTipLan, &cdsTipLan, "VIAGEM_TIPOS_LANCTOS", kOpcoesSemPropriedades, upWhereKeyOnly);
  Liga(sqlEncTipVag, dspEncTipVag, &cdsEncTipVag, "ENCA_TIPO_VAGA", kOpcoesPropriedades, upWhereKeyOnly);
  Liga(sqlEncCotUni, dspEncCotUni, nullptr, "ENCA_COTAS_UNIDADE", kOpcoesSemPropriedades, upWhereKeyOnly);
  Liga(sqlEncCotVag, dspEncCotVag, nullptr, "ENCA_COTAS_VAGA", kOpcoesSemPropriedades, upWhereKeyOnly);
  Liga(sqlVagUni, dspVagUni, nullptr, "ENCA_VAGAS_UNIDADE", kOpcoesSemPropriedades, upWhereKeyOnly);
  // sqlProSext is already linked to dspProSext above; this gives the same query a second provider.
  // Handlers belong to a provider, so those set on dspProSext do not run for saves through
  // DataSetProvider1. Both depend on the one query's SQL text and parameters.
  Liga(sqlProSext, DataSetProvider1, nullptr, "PROCEDFICHA", kOpcoesPadrao, upWhereKeyOnly);
  // Linked directly and not through Liga, because one-off results come from no fixed table: no
  // table name handler is set, and the update mode is LinkTriplet's default.
  LinkTriplet(sqlRet, dspRet, &cdsRet, dm().Conexao, kOpcoesPadrao);
  // This keeps the address of a dataset owned by dm(), so dm() must stay alive as long as dsUA is
  // in use.
  dsUA.SetDataSet(&dm().cdsUA);
  // Encounter-sheet rules.
  Liga(sqlFicAco, dspFicAco, &cdsFicAco, "FICHAACOMP", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlCIAPFic, dspCIAPFic, &cdsCIAPFic, "CIAPFICHA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlFAVac, dspFAVac, &cdsFAVac, "FICHAATENDIMENTO_VACINA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlFAEvo, dspFAEvo, &cdsFAEvo, "FICHAATENDIMENTO_EVOLUCAO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlFicSAMU, dspFicSAMU, &cdsFicSAMU, "FICHAATENDIMENTO_SAMU", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlCarDen, dspCarDen, &cdsCarDen, "ODONTOGRAMA_DENTE", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlOdontograma, dspOdontograma, &cdsOdontograma, "ODONTOGRAMA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlDose, dspDose, nullptr, "CADVACINA_DOSES", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlHdExa, dspHdExa, &cdsHdExa, "EXA_HIPERDIA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlHdMed, dspHdMed, &cdsHdMed, "MED_HIPERDIA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlHiperdia, dspHiperdia, &cdsHiperdia, "FICHAATENDIMENTO_HIPERDIA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlMedHD, dspMedHD, &cdsMedHD, "MED_FA_HIPERDIA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlExaHD, dspExaHD, &cdsExaHD, "EXA_FA_HIPERDIA", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlAgravo, dspAgravo, &cdsAgravo, "AGRAVO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlItAgravo, dspItAgravo, nullptr, "AGRAVO_ITENS", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlMEnc, dspMEnc, &cdsMEnc, "ENCA_MODELO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlItMEnc, dspItMEnc, nullptr, "ENCA_MODELO_ITEM", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlPComum, dspPComum, nullptr, "ENCA_PROCED_COMUM", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlEncVag, dspEncVag, nullptr, "ENCA_PROCED_VAGAS", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlEspQuest, dspEspQuest, nullptr, "ESPECIALIDADES_QUESTIONARIO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlTipLay, dspTipLay, &cdsTipLay, "TIPOENCA_LAYOUT", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlTipVig, dspTipVig, &cdsTipVig, "VIG_TIPO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlAgeTra, dspAgeTra, &cdsAgeTra, "AGENDATRANSP", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlTraAco, dspTraAco, nullptr, "TRANSACOMP", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlPonTrans, dspPonTrans, &cdsPonTrans, "AGENDATRANSP_PONTO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlViagem, dspViagem, &cdsViagem, "VIAGEM", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlViaPas, dspViaPas, nullptr, "VIAGEM_PASSAGEIROS", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlViaLan, dspViaLan, nullptr, "VIAGEM_LANCTOS", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlPasAco, dspPasAco, nullptr, "VIAGEM_ACOMPANHANTES", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlCampo, dspCampo, &cdsCampo, "CAMPO_CUSTOMIZADO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlDesenho, dspDesenho, &cdsDesenho, "DESENHO_CAMPO_CUSTOMIZADO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlFACus, dspFACus, &cdsFACus, "FICHAATENDIMENTO_CUSTOMIZADO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlAC, dspAC, &cdsAC, "AUTO_CUSTO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlEscola, dspEscola, &cdsEscola, "CADESC", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlACIt, dspACIt, nullptr, "AUTO_CUSTO_ITEM", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlFAOri, dspFAOri, &cdsFAOri, "FICHAATENDIMENTO_ORIENTACAO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlOrientMod, dspOrientMod, &cdsOrientMod, "ORIENTACAO_MODELO", kOpcoesPadrao, upWhereKeyOnly);
  Liga(sqlExaRea, dspExaRea, &cdsExaRea, "EXAMES_REALIZADOS", kOpcoesPadrao, upWhereKeyOnly);
  // From here on the steps add rules to datasets linked above. A new triplet belongs in the list
  // before this point, so that a step finds it with its connection and table name already set.
  LigaRegrasFicha();
  LigaRegrasTriagem();
  LigaMembros();
  LigaOftalmo();
  LigaClientes();
  LigaProcedimentos();
  LigaSAMU();
  LigaProducao();
  LigaRegistros();
  LigaCampos();
  LigaReceitas();
  LigaAtestados();
  LigaAgenda();
  LigaDocumentos();
  LigaConsulta();
  // This step and LigaVacinas are free functions that take the module, not members. The class
  // names no friends, so whatever they use must stay public.
  LigaEvolucoes(*this);
  LigaVacinas(*this);
  LigaAuxiliares();
  LigaEncaminhamentos();
  LigaTransporte();
  // Replaces the accept-everything rules made with the class, and destroys them. Handlers set by
  // the steps above must therefore read Validacao when they run and not keep the earlier pointer.
  // The factory is asked once per module: setting it later leaves an existing session on its old
  // rules. It must return an object, since its result is stored as it comes.
  if (NovaValidacao) Validacao = NovaValidacao();
}

// The handler keeps the pointer tabela, not a copy of the text, and runs long after this call
// returns. Pass a string literal, as the constructor does; the buffer of a temporary string would
// be gone by the first save.
void TdmVel::Liga(TSQLQuery& sql, TDataSetProvider& dsp, TClientDataSet* cds, const char* tabela, TProviderOptions opcoes,
                  TUpdateMode modo) {
  // Every triplet linked here gets the same connection, so saves through several providers can
  // share one transaction on it.
  LinkTriplet(sql, dsp, cds, dm().Conexao, opcoes, modo);
  // Answers the provider's question about which table to write, whatever the SQL text reads from.
  // For dspTri it gives "FICHAATENDIMENTO", even if the query joins other tables. The handler
  // ignores the dataset it receives, so one provider always names one table.
  dsp.OnGetTableName = [tabela](TDataSetProvider&, TClientDataSet&, std::string& TableName) { TableName = tabela; };
}

}  // namespace vel
