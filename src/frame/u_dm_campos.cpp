// Custom fields (and the column each owns), questionnaires with their exchange
// files, and prescription models of Tdm.
#include "data/u_campo_customizado.h"
#include "data/u_classe_base.h"
#include "data/u_gera_id.h"
#include "data/u_mensagens.h"
#include "data/u_questionario.h"
#include "data/u_valida_campo.h"
#include "data/utf8.h"
#include "frame/u_change_principal.h"
#include "frame/u_dm.h"
#include "frame/u_dm_cadastros.h"
#include "frame/u_mm.h"
#include "model/u_classe_campo_customizado.h"
#include "model/u_classe_desenho_campo_customizado.h"
#include "model/u_classe_prescricao_modelo.h"
#include "model/u_classe_prescricao_modelo_item.h"
#include "model/u_classe_questionario.h"
#include "platform/ui/session.h"

namespace vel {

using namespace cadastros;

namespace {

// The field as the delta had it before (old values) or has it now.
TCampoCustomizado CampoCampos(TClientDataSet& delta, bool novo) {
  // One reader serves both sides of the change: with `novo` it takes the value being written,
  // otherwise the value the row had before.
  auto valor = [&](const char* c) {
    TField& f = delta.FieldByName(c);
    return novo ? ValorNovoTexto(f) : ValorAntigoTexto(f);
  };
  TCampoCustomizado r;
  r.Origem = valor("ORIGEM");
  r.Campo = valor("CAMPO");
  r.FlagTipo = valor("FLAG_TIPO");
  r.FlagApresentacao = valor("FLAG_APRESENTACAO");
  int64_t n = 0;
  // A size that is not a number counts as 0 instead of failing the save: " 30 " gives 30, "" gives
  // 0.
  r.Tamanho = TryStrToInt64(Trim(valor("TAMANHO")), n) ? static_cast<int>(n) : 0;
  return r;
}

}  // namespace

// Wires four registers and their details. New rows carry the provisional key 0 from OnNewRecord
// until the provider's `antes` rule swaps it for a generated one, so the client can edit a record
// before its number exists.
void Tdm::LigaCamposQuestionarios() {
  // Only `antes` is taken from CodigoNovo, because this register has a side effect of its own: the
  // column in the database follows the field once its record is applied.
  Liga(sqlCampo, dspCampo, &cdsCampo, Conexao, "CAMPO_CUSTOMIZADO", &TCampo_customizado, kOpcoesPropriedades, upWhereKeyOnly,
       {.antes = CodigoNovo("ID_CAMPO", "CAMPO_CUSTOMIZADO").antes,
        .depois = [this](TClientDataSet& delta, TUpdateKind kind) { CampoCustomizadoDepois(delta, kind); }});
  // Asks for rows without a key, so where ID_CAMPO is always filled the open brings the structure
  // and no records.
  sqlCampo.SetSQL("SELECT * FROM CAMPO_CUSTOMIZADO WHERE ID_CAMPO IS NULL");
  cdsCampo.BeforeOpen = [](TDataSet& ds) { CamposDaClasse(ds, TCampo_customizado); };
  // ID_CAMPO settles the order between fields with the same FLAG_ORDEM.
  cdsCampo.SetIndexFieldNames("FLAG_ORDEM;ID_CAMPO");
  cdsCampo.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("ID_CAMPO").SetAsInteger(0); };
  Liga(sqlDesenho, dspDesenho, &cdsDesenho, Conexao, "DESENHO_CAMPO_CUSTOMIZADO", &TDesenho_campo_customizado,
       kOpcoesPropriedades, upWhereKeyOnly);
  cdsDesenho.BeforeOpen = [](TDataSet& ds) { CamposDaClasse(ds, TDesenho_campo_customizado); };

  // Tag 99: the rows carry their own codes (the import gives them).
  Liga(sqlQuest, dspQuest, &cdsQuest, Conexao, "QUESTIONARIO", &TQuestionario, kOpcoesPropriedades, upWhereKeyOnly,
       {.antes = [this](TClientDataSet& delta, TUpdateKind kind) {
         // Outside an import the code is replaced on insert whatever the row holds, not only when
         // it is 0.
         if (kind == ukInsert && cdsQuest.Tag != 99)
           delta.FieldByName("CD_QUESTIONARIO").SetNewValue(Variant(GeraID("QUESTIONARIO")));
       }});
  cdsQuest.AfterOpen = [this](TDataSet&) {
    // A Tag of 99 set before the open survives it, and any other value goes back to 0. These
    // handlers leave 99 in place, so generated codes resume only when Tag is changed again.
    if (cdsQuest.Tag != 99) cdsQuest.Tag = 0;
  };
  cdsQuest.OnNewRecord = [this](TDataSet& ds) {
    if (cdsQuest.Tag != 99) ds.FieldByName("CD_QUESTIONARIO").SetAsInteger(0);
  };

  // Prescription models: the new model's key reaches its items in the save.
  Liga(sqlMPre, dspMPre, &cdsMPre, Conexao, "PRESCRICAO_MODELO", &TPrescricao_modelo, kOpcoesPropriedades, upWhereKeyOnly,
       {.antes = [this](TClientDataSet& delta, TUpdateKind kind) {
         // A model that arrives with a key of its own keeps it and leaves the provider's Tag as it
         // was.
         if (kind != ukInsert || ValorChave(delta, "CD_PRESCRICAO_MODELO") != 0) return;
         // GeraChave also remembers which key replaced the provisional one. If model 0 becomes 57,
         // an item still pointing at model 0 gets 57 from RecebeChave below. The provider's Tag
         // keeps the last generated key.
         dspMPre.Tag =
             static_cast<int>(GeraChave(delta, "CD_PRESCRICAO_MODELO", "PRESCRICAO_MODELO", "PRESCRICAO_MODELO", false));
       }});
  cdsMPre.BeforeOpen = [](TDataSet& ds) { CamposDaClasse(ds, TPrescricao_modelo); };
  cdsMPre.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("CD_PRESCRICAO_MODELO").SetAsInteger(0); };
  Liga(sqlItMPre, dspItMPre, &cdsItMPre, Conexao, "PRESCRICAO_MODELO_ITEM", &TPrescricao_modelo_item, kOpcoesPropriedades,
       upWhereKeyOnly, {.antes = [](TClientDataSet& delta, TUpdateKind kind) {
         // The model has to be applied before its items and in the same save; otherwise a
         // provisional key finds no parent and the message is raised.
         if (kind == ukInsert)
           RecebeChave(delta, "CD_PRESCRICAO_MODELO", "PRESCRICAO_MODELO", false,
                       "Grave o modelo de prescrição junto com os seus itens.");
       }});
  cdsItMPre.BeforeOpen = [](TDataSet& ds) {
    // Comes first because it creates the fields to which the three rules are then attached.
    CamposDaClasse(ds, TPrescricao_modelo_item);
    Regra(ds, "CADPRO", TChange_principal::CADPRO_MOnChange);
    Regra(ds, "CD_SERVICO", TChange_principal::CD_SERVICO_MOnChange);
    Regra(ds, "CD_APLICACAO", TChange_principal::CD_APLICACAO_MOnChange);
  };
  // Items are numbered 1, 2, 3 ... within the model; Tag holds the highest in use.
  cdsItMPre.AfterOpen = [this](TDataSet& ds) {
    // Controls are off so that the screen does not follow the trip to the last row and back. The
    // last row's number is taken as the highest, which holds while the rows come in
    // CD_PRESCRICAO_ITEM order.
    ds.DisableControls();
    ds.Last();
    cdsItMPre.Tag = ds.IsEmpty() ? 0 : ds.FieldByName("CD_PRESCRICAO_ITEM").AsInteger();
    ds.First();
    ds.EnableControls();
  };
  cdsItMPre.OnNewRecord = [this](TDataSet& ds) {
    // An item of an unsaved model copies its provisional 0, the very value RecebeChave looks up
    // during the save.
    if (cdsMPre.Active())
      ds.FieldByName("CD_PRESCRICAO_MODELO").SetValue(cdsMPre.FieldByName("CD_PRESCRICAO_MODELO").Value());
    // The counter rises before it is used: with three items Tag is 3 and the new item gets 4.
    ds.FieldByName("CD_PRESCRICAO_ITEM").SetAsInteger(++cdsItMPre.Tag);
  };
  auto devolveNumero = [this](TDataSet& ds) {
    if (ds.FieldByName("CD_PRESCRICAO_ITEM").AsInteger() == cdsItMPre.Tag) --cdsItMPre.Tag;
  };
  cdsItMPre.BeforeCancel = devolveNumero;
  cdsItMPre.BeforeDelete = devolveNumero;
}

// An insert has only a new state, a delete only an old one and a modification both;
// DDLCampoCustomizado derives the column's statements from which of the two are present and how
// they differ.
void Tdm::CampoCustomizadoDepois(TClientDataSet& delta, TUpdateKind kind) {
  std::optional<TCampoCustomizado> antes, depois;
  if (kind != ukInsert) antes = CampoCampos(delta, false);
  if (kind != ukDelete) depois = CampoCampos(delta, true);
  // In the save: a refused or failed change of the column fails the field's save.
  for (const std::string& ddl : DDLCampoCustomizado(antes, depois)) Conexao.ExecuteDirect(ddl);
}

// The target is the cache folder of the current session.
void Tdm::ExportaQuestionario(const std::vector<TClientDataSet*>& Datasets, int Tipo) {
  ExportaQuestionarioPara(Datasets, Tipo, Session::Current().CacheFolder());
}

void Tdm::ImportaQuestionario(TClientDataSet& cdsMetadados, TClientDataSet& cdsArquivo,
                              const std::vector<TClientDataSet*>& Datasets, std::vector<std::string>& Memo,
                              const std::string& Pasta) {
  // The import adds columns to the database: only who may register questionnaires.
  int64_t usuario = 0;
  // The starting 0 stands for no usable user, which the test below refuses before the permission
  // is looked up.
  TryStrToInt64(Trim(uMM().US_CODIGO), usuario);
  if (usuario <= 0 || !VerificaPermissaoBotao("Cad_Questionarios", static_cast<int>(usuario), "INC")) {
    Mensagem("Você não tem permissão para importar questionários.", 0);
    // The exception leaves the method before ImportaQuestionarioDe is reached, so a refused import
    // changes nothing.
    throw EAbort();
  }
  ImportaQuestionarioDe(cdsMetadados, cdsArquivo, Datasets, Memo, Pasta);
}

}  // namespace vel
