// Evolutions and nursing notes of a sheet, and the surveillance entries: their
// numbering, field rules and audit rows.
//
// An entry's item number is given inside the save's transaction, with the sheet's
// row locked, so two users writing on one sheet at the same time both keep their
// entries (the second waits for the first and takes the next number). The entry's
// production rows, which carry the provisional number, follow it.
#include <string>

#include "data/u_gera_id.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_sessao_dados.h"
#include "data/utf8.h"
#include "platform/text/encoding.h"
#include "frame/u_change_principal.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_dm_velantrio_evolucoes.h"
#include "frame/u_dm_velantrio_regras.h"
#include "frame/u_mm.h"
#include "model/u_classe_vig_epidemiologica.h"
#include "platform/core/errors.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace vel {

namespace {

using namespace regras_vel;

constexpr const char* kTabelaEvolucao = "FICHAATENDIMENTO_EVOLUCAO";
constexpr int kTentativas = 200;

// Locks the sheet's row for the rest of the transaction; a row another save held
// and has committed meanwhile is locked again at once.
void TravaFicha(TSQLConnection& con, const Variant& unidade, const Variant& ficha) {
  for (int i = 0;; ++i) {
    try {
      TSQLQuery q(nullptr, "qTrava");
      q.SQLConnection = &con;
      q.SetSQL("SELECT NFICHA FROM FICHAATENDIMENTO WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA WITH LOCK");
      q.ParamByName("CD_UNIDADE").SetValue(unidade);
      q.ParamByName("NFICHA").SetValue(ficha);
      q.Open();
      const bool existe = !q.Eof();
      q.Close();
      if (!existe) throw EDatabaseError("Ficha de atendimento não encontrada!");
      return;
    } catch (const EFirebirdError& e) {
      if (!IsLockConflict(e) || i >= kTentativas) throw;
    }
  }
}

int ProximoItem(TSQLConnection& con, const Variant& unidade, const Variant& ficha) {
  TSQLQuery q(nullptr, "qItem");
  q.SQLConnection = &con;
  q.SetSQL(
      "SELECT COALESCE(MAX(CD_ITEM), 0) + 1 FROM FICHAATENDIMENTO_EVOLUCAO WHERE CD_UNIDADE = :CD_UNIDADE AND "
      "NFICHA = :NFICHA");
  q.ParamByName("CD_UNIDADE").SetValue(unidade);
  q.ParamByName("NFICHA").SetValue(ficha);
  q.Open();
  const int item = q.Field(0).AsInteger();
  q.Close();
  return item;
}

// The surveillance entry's diagnosis name comes as CID.
void CidVigilancia(TField& Sender) {
  TDataSet& ds = Sender.DataSet();
  TField* nome = ds.FindField("CID");
  if (!nome) return;
  const std::string cid = Trim(Sender.AsString());
  if (cid.empty()) {
    nome->Clear();
    return;
  }
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText("SELECT DESCRICAO FROM CID WHERE CD_CID = :CD_CID");
  v.Params.ParamByName("CD_CID").SetAsString(cid);
  v.Open();
  const bool achou = !v.IsEmpty();
  const std::string descricao = achou ? v.FieldByName("DESCRICAO").AsString() : std::string();
  v.Close();
  if (!achou) {
    Mensagem("Código do CID não encontrado!", 0);
    Sender.Clear();
    nome->Clear();
    return;
  }
  nome->SetAsString(descricao);
}

}  // namespace

void LigaEvolucoes(TdmVel& v) {
  auto evolucao = v.dspFAEvo.BeforeUpdateRecord;
  v.dspFAEvo.BeforeUpdateRecord = [evolucao](TDataSetProvider& dsp, TClientDataSet& source, TClientDataSet& delta,
                                             TUpdateKind kind, bool& applied) {
    if (evolucao) evolucao(dsp, source, delta, kind, applied);
    if (kind != ukInsert) return;
    TSQLConnection& con = SessaoDados().ConexaoBanco();
    const Variant unidade = Atual(delta, "CD_UNIDADE"), ficha = Atual(delta, "NFICHA");
    TravaFicha(con, unidade, ficha);
    const Variant provisorio = Atual(delta, "CD_ITEM");
    const int item = ProximoItem(con, unidade, ficha);
    delta.FieldByName("CD_ITEM").SetNewValue(Variant(item));
    if (!provisorio.IsNull()) GuardaChaveGerada(kTabelaEvolucao, provisorio.AsInt64(), item);
  };
  // Production rows of an entry saved with it take the entry's final number.
  auto producao = v.dspEnf.BeforeUpdateRecord;
  v.dspEnf.BeforeUpdateRecord = [producao](TDataSetProvider& dsp, TClientDataSet& source, TClientDataSet& delta,
                                           TUpdateKind kind, bool& applied) {
    if (producao) producao(dsp, source, delta, kind, applied);
    if (kind != ukInsert) return;
    const Variant evolucao = Atual(delta, "CD_EVOLUCAO");
    if (evolucao.IsNull()) return;
    if (auto item = ChaveGerada(kTabelaEvolucao, evolucao.AsInt64()))
      delta.FieldByName("CD_EVOLUCAO").SetNewValue(Variant(*item));
  };

  // Surveillance entries: names follow the codes; the key is drawn at insert.
  v.cdsVigEpid.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TVig_epidemiologica.SetFieldsProperties(ds);
  };
  v.cdsVigEpid.AfterOpen = [](TDataSet& ds) {
    LigaRegra(ds, "NMATRICULA", &TChange_velantrio::NMATRICULA_OnChange);
    LigaRegra(ds, "CD_BAIRRO", &TChange_principal::CD_BAIRRO_OnChange);
    LigaRegra(ds, "CD_MEDICO", &TChange_principal::CD_MEDICO_OnChange);
    LigaTexto(ds, "CD_CID", &TChange_principal::CorrigeCID);
    LigaRegra(ds, "CD_CID", &CidVigilancia);
    LigaTexto(ds, "COMPLEMENTO", &TChange_principal::SetMaiusculo);
  };
  v.cdsVigEpid.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("ID_VIG_EPIDEMIOLOGICA").SetAsInteger(0); };
  v.dspVigEpid.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind, bool&) {
    TVig_epidemiologica.SetProviderFlags(delta);
    if (kind == ukInsert) delta.FieldByName("ID_VIG_EPIDEMIOLOGICA").SetNewValue(Variant(GeraID("VIG_EPIDEMIOLOGICA")));
  };
  v.dspVigEpid.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "VIG_EPIDEMIOLOGICA", delta, kind);
  };
}

}  // namespace vel
