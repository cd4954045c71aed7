// The consultation's own saves of the shared data module: the sheet's e-SUS record
// (its fields, code rules and opening) and the health-plan procedures (numbered
// like every procedure row, their diagnoses kept in CIDFICHA), each with its audit row.
#include <algorithm>

#include "data/u_executa_sql.h"
#include "data/u_gera_id.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_change_principal.h"
#include "frame/u_dm.h"
#include "frame/u_dm_cadastros.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm_velantrio_regras.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_mm.h"
#include "model/u_classe_fichaatendimento_esus.h"
#include "model/u_classe_procedficha.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "platform/core/errors.h"
#include "platform/core/variant.h"

namespace vel {

using namespace regras_vel;

void TdmVel::LigaConsulta() {
  cdsESUS.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TFichaatendimento_esus.SetFieldsProperties(ds);
    for (const char* cid : {"CD_CID", "CD_CID2"}) {
      LigaTexto(ds, cid, &TChange_principal::CorrigeCID);
      LigaRegra(ds, cid, &TChange_velantrio::CD_CID_OnChange);
    }
    LigaTexto(ds, "CD_SIA1", &TChange_principal::SetMaiusculo);
    LigaRegra(ds, "CD_SIA1", &TChange_velantrio::CD_CIAP_SIA1_OnChange);
    LigaTexto(ds, "CD_SIA2", &TChange_principal::SetMaiusculo);
    LigaRegra(ds, "CD_SIA2", &TChange_velantrio::CD_CIAP_SIA2_OnChange);
    for (const char* p : {"CD_PROCED1", "CD_PROCED2", "CD_PROCED3", "CD_PROCED4", "CD_PROCED5", "CD_PROCED6"})
      LigaRegra(ds, p, &TChange_velantrio::CD_PROCED_ESUS_OnChange);
  };
  dspESUS.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
    TFichaatendimento_esus.SetProviderFlags(delta);
  };
  // A complement posted unchanged (every preparation puts it in edit) was written
  // by no statement and gets no audit row.
  dspESUS.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    if (kind == ukModify && std::ranges::none_of(delta.Fields(), [](TField* f) { return !f->NewValue().IsEmpty(); })) return;
    dm().Log(uMM().US_LOGIN, "FICHAATENDIMENTO_ESUS", delta, kind);
  };
  dspProConv.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind, bool&) {
    TProcedficha.SetProviderFlags(delta);
    if (kind == ukInsert) delta.FieldByName("CODIGO").SetNewValue(GeraID("PROCEDFICHA"));
  };
  // A plan procedure's diagnosis is listed on the sheet, as a SUS procedure's is.
  dspProConv.AfterUpdateRecord = dspProFic.AfterUpdateRecord;
  // The assessment templates kept on a posting.
  dspProfEsp.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
    TUnidade_prof_espec.SetProviderFlags(delta);
  };
  dspProfEsp.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "UNIDADE_PROF_ESPEC", delta, kind);
  };
  cdsProfEsp.BeforeOpen = [](TDataSet& ds) { cadastros::CamposDaClasse(ds, TUnidade_prof_espec); };
  cdsProfEsp.AfterOpen = [](TDataSet& ds) {
    cadastros::Regra(ds, "CD_UNIDADE", TChange_principal::CD_UNIDADE_OnChange);
    cadastros::Regra(ds, "CD_ESPEC", TChange_principal::CD_ESPEC_OnChange);
  };
  // A new posting belongs to the professional of the session's professional register.
  cdsProfEsp.OnNewRecord = [](TDataSet& ds) {
    Tdm& d = dm();
    if (d.cdsProfissional.Active() && !d.cdsProfissional.IsEmpty())
      ds.FieldByName("CD_MEDICO").SetValue(d.cdsProfissional.FieldByName("CD_MEDICO").Value());
  };
  cdsProfEsp.BeforePost = [](TDataSet& ds) { ProfEspBeforePost(ds); };
}

void TdmVel::ProfEspBeforePost(TDataSet& ds) {
  auto recusa = [](const char* texto, int icone) {
    Mensagem(texto, icone);
    throw EAbort();
  };
  auto texto = [&](const char* campo) { return Trim(ds.FieldByName(campo).AsString()); };
  // A column rewritten with its digits; a value that is no number is cleared.
  auto numero = [&](const char* campo, size_t digitos) {
    TField& f = ds.FieldByName(campo);
    if (f.IsNull()) return;
    const std::string v = Trim(f.AsString());
    int64_t n = 0;
    if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos || !TryStrToInt64(v, n)) {
      f.Clear();
      return;
    }
    std::string s = std::to_string(n);
    if (s.size() < digitos) s.insert(0, digitos - s.size(), '0');
    f.SetAsString(s);
  };
  if (texto("CD_UNIDADE").empty()) recusa("É obrigatório informar uma unidade!", 2);
  if (texto("CD_ESPEC").empty()) recusa("É obrigatório informar uma especialidade!", 2);
  numero("INE", 10);
  numero("AREA", 4);
  numero("MICROAREA", 2);
  if (ds.FieldByName("MICROAREA").IsNull()) return;
  const bool comArea = !texto("AREA").empty();
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(
      std::string("SELECT FIRST 1 CD_MEDICO FROM UNIDADE_PROF_ESPEC WHERE CD_UNIDADE = :CD_UNIDADE ") +
      (comArea ? "AND AREA = :AREA " : "") + "AND MICROAREA = :MICROAREA AND CD_MEDICO <> :CD_MEDICO");
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(ds.FieldByName("CD_UNIDADE").Value());
  if (comArea) d.cdsGet_Data.Params.ParamByName("AREA").SetAsString(texto("AREA"));
  d.cdsGet_Data.Params.ParamByName("MICROAREA").SetAsString(texto("MICROAREA"));
  d.cdsGet_Data.Params.ParamByName("CD_MEDICO").SetAsString(texto("CD_MEDICO"));
  d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
  const bool ocupada = !d.cdsGet_Values.IsEmpty();
  d.cdsGet_Values.Close();
  if (ocupada)
    recusa(comArea ? "Esta área/microárea já está vinculada à outro profissional! Verifique"
                   : "Esta microárea já está vinculada à outro profissional! Verifique",
           0);
}

void TdmVel::AbreESUS(int Unidade, int NFicha) {
  AbreConsulta(cdsESUS, TFichaatendimento_esus.Get_SQL(2), {{"CD_UNIDADE", Unidade}, {"NFICHA", NFicha}});
  if (!cdsESUS.IsEmpty()) {
    cdsESUS.Edit();
    return;
  }
  cdsESUS.Append();
  cdsESUS.FieldByName("CD_UNIDADE").SetAsInteger(Unidade);
  cdsESUS.FieldByName("NFICHA").SetAsInteger(NFicha);
}

}  // namespace vel
