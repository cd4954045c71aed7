// Production rows (PRODUCAO) of an encounter: the rules that every owner's cdsEnf
// shares (the module's, the post-consultation entry's, the extension entry's), one
// implementation with the owner's policy: which sheet the rows take their data
// from and are checked against, the origin they record, the quantity limit.
#include <algorithm>
#include <string>

#include "data/u_classe_base.h"
#include "data/u_gera_id.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_change_principal.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_dm_velantrio_regras.h"
#include "frame/u_mm.h"
#include "model/u_classe_producao.h"
#include "platform/core/errors.h"

namespace vel {

namespace {

using namespace regras_vel;

// Fills in, checks, numbers and audits production rows. LigaRegrasProducao serves rows tied to a
// sheet, asking a policy where their data come from; LigaProd serves cdsProd, whose rows carry all
// their own data. In both, opening the dataset attaches the field rules, a new row gets defaults,
// and a post is stopped by throwing EAbort. The keys given on screen are provisional: on insert
// the provider replaces them with a number from the unit's counter, then logs the row.
void Copia(TDataSet& linha, TDataSet& fonte, const char* de, const char* para) {
  TField* a = fonte.FindField(de);
  TField* b = linha.FindField(para);
  // A field missing on either side is skipped silently, so one list of names can serve datasets
  // with different columns.
  if (a && b) b->SetValue(a->Value());
}

[[noreturn]] void Recusa(const char* texto) {
  Mensagem(texto, 2);
  throw EAbort();
}

}  // namespace

// Gives, in order, the sheet that rows are checked against, the dataset their defaults come from,
// and the letter stored in FLG_ORIGEM. When the first two are the same dataset, a new row is a
// plain copy of the sheet; when they differ, OnNewRecord takes the branch of the entry or the
// schedule. 'A' is stored as 'T'.
TdmVel::TOrigemProducao TdmVel::OrigemProducao(char Origem) {
  switch (Origem) {
    case 'T':
    case 'A': return {&cdsTri, &cdsTri, "T"};  // triage; 'A' the embracement's
    case 'P': return {&cdsRet, &cdsRet, "P"};
    case 'E': return {&cdsPos, &cdsFAEvo, "E"};
    case 'M': return {&cdsPos, &cdsPreCro, "M"};
    case 'C': return {&cdsPos, &cdsPos, "C"};
    default: return {&cdsPos, &cdsPos, ""};  // post-consultation: no origin
  }
}

// Politica is called again for each new row and each post, so a change of origin takes effect
// without wiring the events anew. The Tag of cds holds the last provisional key here, unlike in
// the procedure rows, where a Tag other than 0 turns checks off; nothing else may use it.
void TdmVel::LigaRegrasProducao(TClientDataSet& cds, std::function<TOrigemProducao()> Politica, bool LimitaQuantidade) {
  cds.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    LigaRegra(ds, "CD_PROCED", &TChange_velantrio::CD_PROCED_OnChange);
    LigaRegra(ds, "CD_ESPEC", &TChange_velantrio::CD_ESPEC_OnChange);
    LigaRegra(ds, "CD_MEDICO", &TChange_velantrio::CD_MEDICO_UNIDADE_OnChange);
    LigaTexto(ds, "CD_CID", &TChange_principal::CorrigeCID);
    LigaRegra(ds, "CD_CID", &TChange_velantrio::CD_CID_OnChange);
    LigaRegra(ds, "CD_SERVICO", &TChange_velantrio::CD_SERV_CLASS_OnChange);
    LigaRegra(ds, "CD_CLASS", &TChange_velantrio::CD_SERV_CLASS_OnChange);
  };
  // Provisional keys go on from the highest loaded; the provider replaces them.
  cds.AfterOpen = [&cds](TDataSet&) {
    // Starting from 0 gives an empty dataset 1 as its first key. With keys 12 and 15 loaded, Tag
    // becomes 15 and the next new row gets 16.
    int maior = 0;
    for (int i = 0; i < cds.RecordCount(); ++i)
      cds.WithRecord(i, [&] {
        if (!cds.FieldByName("NPRODUCAO").IsNull()) maior = std::max(maior, cds.FieldByName("NPRODUCAO").AsInteger());
      });
    cds.Tag = maior;
  };
  cds.OnNewRecord = [this, &cds, Politica](TDataSet& ds) {
    cds.Tag += 1;
    ds.FieldByName("NPRODUCAO").SetAsInteger(cds.Tag);
    const TOrigemProducao o = Politica();
    ds.FieldByName("QTD").SetAsInteger(1);
    ds.FieldByName("VALOR").SetAsFloat(0);
    if (o.fonte == o.ficha && o.ficha && TemRegistros(*o.ficha)) {
      for (const char* c : {"CD_UNIDADE", "NFICHA", "NMATRICULA", "IDADE", "SEXO", "DATA", "CD_CARATER_ATEND"})
        Copia(ds, *o.ficha, c, c);
    } else if (o.fonte == &cdsFAEvo) {
      // An entry's rows: the patient from the sheet, the time from the entry.
      if (o.ficha && TemRegistros(*o.ficha))
        for (const char* c : {"CD_UNIDADE", "NFICHA", "NMATRICULA", "IDADE", "SEXO", "DATA", "CD_CARATER_ATEND"})
          Copia(ds, *o.ficha, c, c);
      // This runs after the copy from the sheet, so the entry's DATA replaces the sheet's.
      if (o.fonte && TemRegistros(*o.fonte)) {
        for (const char* c : {"CD_UNIDADE", "NFICHA", "DATA"}) Copia(ds, *o.fonte, c, c);
        Copia(ds, *o.fonte, "CD_ITEM", "CD_EVOLUCAO");
      }
    } else if (o.fonte == &cdsPreCro && o.fonte && TemRegistros(*o.fonte)) {
      // Rows from the schedule copy nothing from the sheet: the unit is that of cdsUA and the date
      // that of the schedule item. The sheet still serves the checks in BeforePost.
      TClientDataSet& ua = dm().cdsUA;
      if (TemRegistros(ua)) Copia(ds, ua, "CD_UNIDADE", "CD_UNIDADE");
      Copia(ds, *o.fonte, "ID_CRONOGRAMA", "ID_CRONOGRAMA");
      Copia(ds, *o.fonte, "DATA", "DATA");
    }
    if (!o.origem.empty()) ds.FieldByName("FLG_ORIGEM").SetAsString(o.origem);
    // The post-consultation's rows also keep the evolution or schedule item they come from.
    if (o.origem.empty()) {
      // The order decides the date: the evolution's DATA replaces the sheet's, and the schedule's
      // replaces both when the two datasets have records.
      if (TemRegistros(cdsFAEvo)) {
        Copia(ds, cdsFAEvo, "CD_ITEM", "CD_EVOLUCAO");
        Copia(ds, cdsFAEvo, "DATA", "DATA");
      }
      if (TemRegistros(cdsPreCro)) {
        Copia(ds, cdsPreCro, "ID_CRONOGRAMA", "ID_CRONOGRAMA");
        Copia(ds, cdsPreCro, "DATA", "DATA");
      }
    }
  };
  // Every posted row is checked, the first of the sheet too.
  cds.BeforePost = [this, Politica, LimitaQuantidade](TDataSet& ds) {
    const std::string medico = TextoCampo(ds, "CD_MEDICO");
    if (medico.empty())
      Recusa(OrigemEnf == 'A' ? "Informe o profissional responsável pelo procedimento!"
                              : "Informe o profissional responsável pelo procecimento!");
    const std::string logado = Trim(uMM().Us_Usuario_medico);
    // The restriction needs both a professional tied to the logged user and vLimitarLogado
    // switched on; a user with no professional may enter rows for anyone.
    if (!logado.empty() && medico != logado && vLimitarLogado)
      Recusa("Não é permitido lançar procedimentos para um profissional diferente do seu!");
    if (TextoCampo(ds, "CD_ESPEC").empty()) Recusa("Informe a especialidade do responsável!");
    const std::string proced = TextoCampo(ds, "CD_PROCED");
    if (proced.empty()) Recusa("Informe o procedimento realizado!");
    TField& qtd = ds.FieldByName("QTD");
    // 9999 still passes and 10000 is refused, but only for owners that ask for the limit.
    if (LimitaQuantidade && !qtd.IsNull() && qtd.AsInteger() > 9999) Recusa("A quantidade informada não é permitida!");
    if (vValidarLotacao && !dm().Validar_Lotacao(TextoCampo(ds, "CD_UNIDADE"), medico, TextoCampo(ds, "CD_ESPEC")))
      throw EAbort();
    // True means that the procedure belongs to register AA, so here a positive answer is the
    // refusal.
    if (Validacao->Validar_Proc_Registro(proced, "AA"))
      Recusa("Este tipo de procedimento (PSI) só pode ser lançado para o profissional da ficha!");
    TField& valor = ds.FieldByName("VALOR");
    if (valor.IsNull() || Trim(valor.AsString()).empty()) valor.SetAsFloat(0);
    // The national rules against the owner's own sheet.
    TClientDataSet* ficha = Politica().ficha;
    // Age, sex, kind of attendance and registration are read from the sheet at the time of the
    // post, not from the copies in the row. Without a sheet they go to the rules as empty text.
    auto daFicha = [ficha](const char* campo) { return ficha ? TextoCampo(*ficha, campo) : std::string(); };
    // TValidacaoProcedimento's own version of this check accepts any input, so a refusal can come
    // only from a derived class.
    if (!Validacao->Validar_Procedimento(TextoCampo(ds, "CD_CBO"), proced, daFicha("IDADE"), daFicha("SEXO"),
                                         TextoCampo(ds, "CNS_MEDICO"), TextoCampo(ds, "CD_CID"), daFicha("CD_CARATER_ATEND"),
                                         daFicha("NMATRICULA")))
      throw EAbort();
    if (!Validacao->Validar_Proc_Serv_Class(proced, TextoCampo(ds, "CD_SERVICO"), TextoCampo(ds, "CD_CLASS")))
      throw EAbort();
  };
}

void TdmVel::LigaProducao() {
  LigaRegrasProducao(
      cdsEnf, [this] { return OrigemProducao(OrigemEnf); }, true);
  // Every owner's rows are saved here: the provisional key gives way to the unit's counter.
  dspEnf.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind, bool&) {
    TProducao.SetProviderFlags(delta);
    // Updates and deletes must keep the saved key, so only inserts draw from the counter.
    if (kind == ukInsert)
      delta.FieldByName("NPRODUCAO").SetNewValue(GeraID("PRODUCAO-" + SeteDigitos(Atual(delta, "CD_UNIDADE"))));
  };
  dspEnf.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "PRODUCAO", delta, kind);
  };
  LigaProd();
}

// Every writer of production rows without a sheet (daily production, referrals,
// trips, collective activities, the reversed doses of the prescription monitor)
// saves through cdsProd: one set of defaults, checks, numbering and audit.
void TdmVel::LigaProd() {
  cdsProd.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    LigaRegra(ds, "NMATRICULA", &TChange_velantrio::cdsProdNMATRICULA_OnChange);
    LigaRegra(ds, "CD_MEDICO", &TChange_velantrio::CD_MEDICO_UNIDADE_OnChange);
    LigaRegra(ds, "CD_ESPEC", &TChange_velantrio::CD_ESPEC_OnChange);
    LigaRegra(ds, "CD_PROCED", &TChange_velantrio::CD_PROCED_OnChange);
    LigaTexto(ds, "CD_CID", &TChange_principal::CorrigeCID);
    LigaRegra(ds, "CD_CID", &TChange_velantrio::CD_CID_OnChange);
    LigaRegra(ds, "CD_SERVICO", &TChange_velantrio::CD_SERV_CLASS_OnChange);
    LigaRegra(ds, "CD_CLASS", &TChange_velantrio::CD_SERV_CLASS_OnChange);
  };
  cdsProd.OnNewRecord = [](TDataSet& ds) {
    TClientDataSet& ua = dm().cdsUA;
    if (TemRegistros(ua)) Copia(ds, ua, "CD_UNIDADE", "CD_UNIDADE");
    // Unsaved rows here all carry 0, with no running provisional key as in cdsEnf; dspProd gives
    // the number.
    ds.FieldByName("NPRODUCAO").SetAsInteger(0);
    ds.FieldByName("QTD").SetAsInteger(1);
    ds.FieldByName("IDADE").SetAsInteger(0);
    ds.FieldByName("SEXO").SetAsString("A");
    ds.FieldByName("CD_CARATER_ATEND").SetAsString("01");
  };
  cdsProd.BeforePost = [this](TDataSet& ds) {
    auto texto = [&](const char* campo) { return TextoCampo(ds, campo); };
    // The lambda throws after its message, so no check below a failed one runs.
    auto informa = [](const char* m) {
      MensagemIcone(m, mtInformation);
      throw EAbort();
    };
    if (vBloquearCompFechada && dm().Verifica_Competencia_Fechada(texto("CD_UNIDADE"), ds.FieldByName("DATA").AsString())) {
      MensagemIcone("A competência a qual a data deste lançamento pertence já foi fechada anteriormente.\rVerifique a data!",
                    mtError);
      throw EAbort();
    }
    if (vValidarLotacao && !dm().Validar_Lotacao(texto("CD_UNIDADE"), texto("CD_MEDICO"), texto("CD_ESPEC"))) throw EAbort();
    if (!dm().Validar_Paciente_Ativo(texto("NMATRICULA"))) throw EAbort();
    TField& qtd = ds.FieldByName("QTD");
    if (qtd.AsInteger() < 1) informa("A quantidade de procedimentos realizados não pode ser 0 (zero)!");
    const std::string proced = texto("CD_PROCED");
    if (Validacao->Validar_Proc_Registro(proced, "AA"))
      informa("Este tipo de procedimento (PSI) só pode ser atribuído à uma Ficha de Atendimento (FA)");
    // Compared as a decimal, so 9999.5 is refused too, where a whole-number reading could let it
    // pass.
    if (qtd.AsFloat() > 9999) informa("A quantidade informada não é permitida!");
    // Blanks become 0 before the national rules run, so those receive an age of 0 rather than
    // empty text.
    for (const char* campo : {"IDADE", "VALOR"})
      if (TField& f = ds.FieldByName(campo); f.IsNull() || Trim(f.AsString()).empty()) f.SetAsInteger(0);
    // There is no sheet behind these rows, so patient and professional data all come from the row
    // itself.
    if (!Validacao->Validar_Procedimento(texto("CD_CBO"), proced, texto("IDADE"), texto("SEXO"), texto("CNS_MEDICO"),
                                         texto("CD_CID"), texto("CD_CARATER_ATEND"), texto("NMATRICULA")))
      throw EAbort();
    if (!Validacao->Validar_Proc_Serv_Class(proced, texto("CD_SERVICO"), texto("CD_CLASS"))) throw EAbort();
  };
  // Numbers run per unit, from the unit's own counter.
  // A row billing an activity saved with it (NCOLETIVA 0) takes the activity's new
  // number; a row saved outside that save keeps what it carries.
  dspProd.BeforeUpdateRecord = [this](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind, bool&) {
    TProducao.SetProviderFlags(delta);
    if (kind != ukInsert) return;
    delta.FieldByName("NPRODUCAO").SetNewValue(GeraID("PRODUCAO-" + SeteDigitos(Atual(delta, "CD_UNIDADE"))));
    if (TField* f = delta.FindField("NCOLETIVA")) {
      const Variant atual = Atual(delta, "NCOLETIVA");
      // For example, 0 is replaced by the key of the activity, while 57 or a null stays as it is.
      if (!atual.IsNull() && Trim(atual.AsString()) == "0") {
        // The activity's key has to be left by dspAtvCol before this row is applied; if there is
        // none, NCOLETIVA stays 0.
        const Variant chave = ChaveDoPai(dspAtvCol);
        if (!chave.IsNull()) f->SetNewValue(chave);
      }
    }
  };
  dspProd.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "PRODUCAO", delta, kind);
  };
}

}  // namespace vel
