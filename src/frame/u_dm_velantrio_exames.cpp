// The clinical documents' datasets of TdmVel that follow their table classes: the
// high-cost medication request (cdsAC; its medicines go through dspACIt from the
// editors' own datasets), a sheet's orientations (cdsFAOri) and the orientation
// models (cdsOrientMod), and the services done at other entities (cdsExaRea) with
// their results (cdsExaRes). Keys and audit rows are the member table's
// (u_dm_velantrio_membros.cpp).
#include "data/u_classe_base.h"
#include "data/u_executa_sql.h"
#include "data/u_valida_campo.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm_velantrio_regras.h"
#include "frame/u_mm.h"
#include "model/u_classe_agendaserv_preparo.h"
#include "model/u_classe_auto_custo.h"
#include "model/u_classe_enca_modelo.h"
#include "model/u_classe_exames_realizados.h"
#include "model/u_classe_fichaatendimento_orientacao.h"
#include "model/u_classe_leito.h"
#include "model/u_classe_orientacao_modelo.h"
#include "platform/core/errors.h"

namespace vel {

namespace {

using namespace regras_vel;

constexpr TRegraLookup kLocal{
    "CD_LOCAL_EXA", "TELEFONES_UTEIS", "CONT", "LUGAR", "LOCAL_NOME", "Código da localidade não encontrado!", "I", ""};
constexpr TRegraLookup kProcedimento{
    "CD_PROCED_EXA", "CADPROCED", "CD_PROCED", "NOME", "PROCED", "Código do procedimento não encontrado!", "S", ""};
constexpr TRegraLookup kServicoVelantrioExames{
    "CD_SERVICO_EXA", "CADSERVICO", "CD_SERVICO", "DE_SERVICO", "DE_SERVICO", "Código do serviço não encontrado!", "I", ""};
constexpr TRegraLookup kProfissional{
    "CD_MEDICO_EXA", "CADMEDICO", "CD_MEDICO", "NOME", "MEDICO", "Código do profissional não encontrado!", "S", ""};

}  // namespace

void TdmVel::LigaDocumentos() {
  cdsAC.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TAuto_custo.SetFieldsProperties(ds);
  };
  cdsFAOri.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TFichaatendimento_Orientacao.SetFieldsProperties(ds);
  };
  // A new orientation belongs to the sheet in cdsPos; its number comes in the save.
  cdsFAOri.OnNewRecord = [this](TDataSet& ds) {
    if (cdsPos.Active() && !cdsPos.IsEmpty()) {
      ds.FieldByName("CD_UNIDADE").SetValue(cdsPos.FieldByName("CD_UNIDADE").Value());
      ds.FieldByName("NFICHA").SetValue(cdsPos.FieldByName("NFICHA").Value());
    }
    ds.FieldByName("CD_ORIENTACAO").SetAsInteger(0);
  };
  cdsOrientMod.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TOrientacao_modelo.SetFieldsProperties(ds);
  };
  cdsOrientMod.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("CD_MODELO").SetAsInteger(0); };

  // Services done elsewhere: the codes fill their names; a new record is numbered
  // in the save (GeraID), so two sessions never draw the same number.
  cdsExaRea.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TExames_realizados.SetFieldsProperties(ds);
    const std::pair<const char*, const TRegraLookup*> regras[] = {{"CD_LOCAL", &kLocal},
                                                                  {"CD_PROCED", &kProcedimento},
                                                                  {"CD_SERVICO", &kServicoVelantrioExames},
                                                                  {"CD_MEDICO", &kProfissional}};
    for (auto [campo, r] : regras)
      if (TField* f = ds.FindField(campo)) f->OnChange = [r](TField& c) { ValidaCampoLookup(*r, c); };
  };
  cdsExaRea.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("ID").SetAsInteger(0); };
  cdsExaRea.BeforePost = [](TDataSet& ds) {
    if (!dm().Validar_Paciente_Ativo(ds.FieldByName("NMATRICULA").AsString())) throw EAbort();
  };
  cdsExaRes.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TExames_realizados_resultados.SetFieldsProperties(ds);
  };
  // A deleted record takes its results with it, in the same save.
  auto depois = dspExaRea.AfterUpdateRecord;
  dspExaRea.AfterUpdateRecord = [depois](TDataSetProvider& dsp, TClientDataSet& source, TClientDataSet& delta,
                                         TUpdateKind kind) {
    if (kind == ukDelete) {
      TParams p;
      p.CreateParam("ID").SetValue(Atual(delta, "ID"));
      ExecutaSQLComErro("DELETE FROM EXAMES_REALIZADOS_RESULTADOS WHERE ID = :ID", p);
    }
    if (depois) depois(dsp, source, delta, kind);
  };

  // Neighbouring registers kept here: a new risk level is active and numbered in
  // the save; beds and exam preparations get their class's fields; a stored layout
  // leaves its audit row.
  cdsRisco.OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName("CD_RISCO").SetAsInteger(0);
    ds.FieldByName("FLG_ATIVO").SetAsString("S");
  };
  cdsLei.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TLeito.SetFieldsProperties(ds);
  };
  // Referral models: the referral type's names follow its code; a new model is numbered in the save.
  cdsMEnc.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TEnca_modelo.SetFieldsProperties(ds);
    LigaRegra(ds, "CD_ENCAM", &TChange_velantrio::CD_ENCAM_OnChange);
  };
  cdsMEnc.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("CD_ENCA_MODELO").SetAsInteger(0); };
  cdsExPrep.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TAgendaServ_preparo.SetFieldsProperties(ds);
  };
  dspModImp.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "RELATORIO", delta, kind);
  };
}

}  // namespace vel
