// The client datasets of the module's registers and sheet details: what each does
// on opening (fields, properties, field rules), the defaults and placeholder keys of
// a new row, and the checks before a post.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/u_classe_base.h"
#include "data/u_funcoes_data.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "data/u_funcoes_texto.h"
#include "data/u_mensagens.h"
#include "data/u_valida_documentos.h"
#include "frame/u_change_principal.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_dm_velantrio_regras.h"
#include "frame/u_dm_velantrio_vacinas.h"
#include "frame/u_mm.h"
#include "model/u_classe_cadservico_grupo.h"
#include "model/u_classe_cadvacina.h"
#include "model/u_classe_cadvacina_lote.h"
#include "model/u_classe_pni_lote.h"
#include "model/u_classe_fichaacomp.h"
#include "model/u_classe_fichaatendimento_evolucao.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"

namespace vel {

namespace {

using namespace regras_vel;

// The sheet key of the current row of a sheet dataset, when it is open.
void ChaveDaFicha(TDataSet& ds, TClientDataSet& ficha) {
  if (!ficha.Active() || ficha.IsEmpty()) return;
  DefineSeHouver(ds, "CD_UNIDADE", ficha.FieldByName("CD_UNIDADE").Value());
  DefineSeHouver(ds, "NFICHA", ficha.FieldByName("NFICHA").Value());
}

// A blank code row is dropped, not refused.
void DescartaVazio(TDataSet& ds, const char* campo) {
  TField* f = ds.FindField(campo);
  if (f && Trim(f->AsString()).empty()) {
    ds.Cancel();
    throw EAbort();
  }
}

int UltimoItem(const Variant& unidade, const Variant& ficha) {
  if (unidade.IsNull() || ficha.IsNull()) return 0;
  TUniClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText(TFichaatendimento_evolucao.Get_SQL(12));
  g.Params.ParamByName("CD_UNIDADE").SetValue(unidade);
  g.Params.ParamByName("NFICHA").SetValue(ficha);
  g.Open();
  int item = g.IsEmpty() || g.FieldByName("CD_ITEM").IsNull() ? 0 : g.FieldByName("CD_ITEM").AsInteger();
  g.Close();
  return item;
}

}  // namespace

void ZeraLoteVacina(TDataSet& ds) {
  // Lots are kept as twelve characters, zeros on the left ("ABC" is 000000000ABC).
  TField& f = ds.FieldByName("LOTE");
  f.SetAsString(ZerosEsquerda(Trim(f.IsNull() ? std::string() : f.AsString()), 12));
}

void TdmVel::LigaClientes() {
  // Diagnoses and CIAP codes of the sheet open in the consultation view.
  cdsCIDFic.AfterOpen = [](TDataSet& ds) {
    LigaTexto(ds, "CD_CID", &TChange_principal::CorrigeCID);
    LigaRegra(ds, "CD_CID", &TChange_velantrio::CD_CID_OnChange);
  };
  cdsCIDFic.OnNewRecord = [this](TDataSet& ds) { ChaveDaFicha(ds, cdsPos); };
  cdsCIDFic.BeforePost = [this](TDataSet& ds) {
    DescartaVazio(ds, "CD_CID");
    if (!Validacao->Validar_Proc_Cid(Trim(ds.FieldByName("CD_CID").AsString()))) throw EAbort();
  };
  cdsCIAPFic.AfterOpen = [](TDataSet& ds) {
    LigaTexto(ds, "CD_SIA", &TChange_principal::SetMaiusculo);
    LigaRegra(ds, "CD_SIA", &TChange_velantrio::CD_CIAP_SIA1_OnChange);
  };
  cdsCIAPFic.OnNewRecord = [this](TDataSet& ds) { ChaveDaFicha(ds, cdsPos); };
  cdsCIAPFic.BeforePost = [](TDataSet& ds) { DescartaVazio(ds, "CD_CIAP"); };
  // The sheet's vaccines: the national codes bring their descriptions.
  cdsFAVac.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    LigaRegra(ds, "CD_VACINA", &TChange_velantrio::CD_VACINA_ESUS_OnChange);
    LigaRegra(ds, "CD_ESTRATEGIA", &TChange_velantrio::CD_ESTRATEGIA_OnChange);
    LigaRegra(ds, "CD_DOSE", &TChange_velantrio::CD_DOSE_ESUS_OnChange);
    LigaRegra(ds, "CD_GRUPO", &TChange_velantrio::CD_GRUPO_ESUS_OnChange);
    LigaRegra(ds, "CD_VIA", &TChange_velantrio::CD_VIA_ESUS_OnChange);
    LigaRegra(ds, "CD_LOCAL", &TChange_velantrio::CD_LOCAL_ESUS_OnChange);
  };

  // The vaccine register: a new vaccine carries 0 until its provider numbers it
  // (a typed code stays); the billing and national codes bring their names.
  cdsVacina.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TCadvacina.SetFieldsProperties(ds);
    LigaRegra(ds, "CD_PROCED", &TChange_velantrio::CD_PROCED_OnChange);
    LigaRegra(ds, "CD_ESPEC", &TChange_velantrio::CD_ESPEC_OnChange);
    LigaRegra(ds, "CD_SERVICO", &TChange_velantrio::CD_SERV_CLASS_OnChange);
    LigaRegra(ds, "CD_CLASS", &TChange_velantrio::CD_SERV_CLASS_OnChange);
    LigaRegra(ds, "CD_CADVACINA_GRUPO", &TChange_velantrio::CD_CADVACINA_GRUPO_OnChange);
    LigaRegra(ds, "CD_PRODUTO", &TChange_velantrio::CD_PRODUTO_OnChange);
    LigaRegra(ds, "CD_PNI_VACINA", &TChange_velantrio::CD_PNI_VACINA_OnChange);
  };
  cdsVacina.OnNewRecord = [](TDataSet& ds) { DefineSeHouver(ds, "CD_VACINA", 0); };
  // A unit's lots: the working unit's, nothing received or given out yet.
  cdsVacLote.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TCadvacina_lote.SetFieldsProperties(ds);
    LigaRegra(ds, "CD_VACINA", &TChange_velantrio::CD_VACINA_OnChange);
  };
  cdsVacLote.OnNewRecord = [](TDataSet& ds) {
    TClientDataSet& ua = dm().cdsUA;
    if (ua.Active() && !ua.IsEmpty()) DefineSeHouver(ds, "CD_UNIDADE", ua.FieldByName("CD_UNIDADE").Value());
    DefineSeHouver(ds, "QENTRADA", 0);
    DefineSeHouver(ds, "QSAIDA", 0);
  };
  cdsVacLote.BeforePost = [](TDataSet& ds) { ZeraLoteVacina(ds); };
  // National lots: the working unit's, active; the codes bring their names.
  cdsPniLote.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TPni_lote.SetFieldsProperties(ds);
    LigaRegra(ds, "CD_VACINA", &TChange_principal::CD_PNI_VACINA_OnChange);
    LigaRegra(ds, "CD_FABRICANTE", &TChange_principal::CD_FABRICANTE_OnChange);
  };
  cdsPniLote.OnNewRecord = [](TDataSet& ds) {
    TClientDataSet& ua = dm().cdsUA;
    if (ua.Active() && !ua.IsEmpty()) DefineSeHouver(ds, "CD_UNIDADE", ua.FieldByName("CD_UNIDADE").Value());
    DefineSeHouver(ds, "FLG_ATIVO", "S");
  };
  cdsPniLote.BeforePost = [](TDataSet& ds) { ZeraLoteVacina(ds); };
  // A month's movement: numbered by its provider, in the working unit.
  cdsVacMov.OnNewRecord = [](TDataSet& ds) {
    DefineSeHouver(ds, "CD_MOVIMENTO", 0);
    TClientDataSet& ua = dm().cdsUA;
    if (ua.Active() && !ua.IsEmpty()) DefineSeHouver(ds, "CD_UNIDADE", ua.FieldByName("CD_UNIDADE").Value());
  };

  // Evolutions: item numbers go on from the highest stored for the sheet, also
  // when the opened set holds none of its rows.
  cdsFAEvo.AfterOpen = [this](TDataSet& ds) {
    LigaRegra(ds, "CD_MEDICO", &TChange_velantrio::CD_MEDICO_TRIAGEM_OnChange);
    LigaRegra(ds, "CD_ESPEC", &TChange_velantrio::CD_ESPEC_TRIAGEM_OnChange);
    Variant unidade, ficha;
    if (!ds.IsEmpty()) {
      unidade = ds.FieldByName("CD_UNIDADE").Value();
      ficha = ds.FieldByName("NFICHA").Value();
    } else {
      if (TParam* u = cdsFAEvo.Params.FindParam("CD_UNIDADE")) unidade = u->Value;
      if (TParam* n = cdsFAEvo.Params.FindParam("NFICHA")) ficha = n->Value;
    }
    cdsFAEvo.Tag = UltimoItem(unidade, ficha);
  };
  cdsFAEvo.OnNewRecord = [this](TDataSet& ds) {
    cdsFAEvo.Tag += 1;
    ds.FieldByName("CD_ITEM").SetAsInteger(cdsFAEvo.Tag);
    if (!uMM().US_CODIGO.empty()) DefineSeHouver(ds, "CD_USUARIO", uMM().US_CODIGO);
    DefineSeHouver(ds, "NOMECOMPLETO", uMM().US_NOME);
    TClientDataSet& v = dm().cdsGet_Values;
    v.Close();
    v.SetCommandText("SELECT CURRENT_TIMESTAMP AS HORA FROM RDB$DATABASE");
    v.Open();
    Variant hora = v.FieldByName("HORA").Value();
    v.Close();
    DefineSeHouver(ds, "DATA", hora);
  };
  cdsFAEvo.BeforePost = [](TDataSet& ds) {
    if (TField* f = ds.FindField("CD_ITEM"); f && f->IsNull()) f->SetAsInteger(0);
  };

  // Companions of the sheet being registered: temporary keys -1, -2 ... until the save.
  cdsFicAco.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TFichaacomp.SetFieldsProperties(ds);
    LigaTexto(ds, "NM_ACOMPANHANTE", &TChange_principal::SetMaiusculo);
    LigaTexto(ds, "DS_PARENTESCO", &TChange_principal::SetMaiusculo);
  };
  cdsFicAco.AfterOpen = [this](TDataSet&) { cdsFicAco.Tag = 0; };
  cdsFicAco.OnNewRecord = [this](TDataSet& ds) {
    ChaveDaFicha(ds, cdsFicAte);
    cdsFicAco.Tag -= 1;
    ds.FieldByName("CD_FICHAACOMP").SetAsInteger(cdsFicAco.Tag);
  };
  // A document that fails its check is refused and stays as typed for correction.
  cdsFicAco.BeforePost = [](TDataSet& ds) {
    TField* doc = ds.FindField("DOCUMENTO");
    if (!doc || Trim(doc->AsString()).empty()) return;
    const std::string numeros = ApenasNumeros(doc->AsString());
    if (numeros.size() == 11 && !ValidaCPF(numeros)) {
      Mensagem("CPF inválido! Verifique.", 0);
      throw EAbort();
    }
    if (numeros.size() == 15 && !ValidaCNS(numeros, true)) throw EAbort();
  };

  // Pregnancies: the number starts as the municipality's two first digits and the
  // year; the provider appends the sequence.
  cdsGestacao.AfterOpen = [](TDataSet& ds) {
    LigaRegra(ds, "NMATRICULA", &TChange_velantrio::cdsAgeConNMATRICULA_OnChange);
    LigaRegra(ds, "CD_MEDICO_INTERRUPCAO", &TChange_velantrio::CD_MEDICO_OnChange);
    LigaRegra(ds, "CD_MEDICO_CONSULTA", &TChange_velantrio::CD_MEDICO_CONSULTA_OnChange);
    LigaRegra(ds, "CD_ESPEC_INTERRUPCAO", &TChange_velantrio::CD_ESPEC_OnChange);
    LigaRegra(ds, "CD_UNIDADE_ORIGEM", &TChange_velantrio::CD_UNIDADE_OnChange);
  };
  cdsGestacao.OnNewRecord = [](TDataSet& ds) {
    TClientDataSet& ua = dm().cdsUA;
    std::string municipio;
    if (ua.Active() && !ua.IsEmpty())
      if (TField* m = ua.FindField("CD_MUNICIPIO")) municipio = Trim(m->AsString()).substr(0, 2);
    ds.FieldByName("CD_GESTACAO").SetAsString(municipio + FormatDateTime("yy", Date()));
  };
  cdsGestacao.AfterEdit = [](TDataSet& ds) {
    if (TField* f = ds.FindField("NMATRICULA"); f && !f->IsNull()) TChange_velantrio::CarregaPacienteSessao(*f);
  };
  cdsGestacao.BeforePost = [](TDataSet& ds) {
    if (TField* f = ds.FindField("NMATRICULA"); f && !dm().Validar_Paciente_Ativo(f->AsString())) throw EAbort();
  };

  // Follow-up visits of a pregnancy.
  cdsAcomp.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TClasse_Base::AddFieldsCalculated(ds, "TIPO", ftString, 20);
    LigaRegra(ds, "CD_MEDICO", &TChange_velantrio::CD_MEDICO_OnChange);
    LigaRegra(ds, "CD_ESPEC", &TChange_velantrio::CD_ESPEC_OnChange);
  };
  cdsAcomp.OnCalcFields = [](TDataSet& ds) {
    TField* tipo = ds.FindField("FLG_TIPO_CONSULTA");
    if (!tipo || tipo->IsNull()) return;
    const std::string t = Trim(tipo->AsString());
    const char* texto = t == "1" ? "PRÉ-NATAL" : t == "3" ? "PARTO" : t == "5" ? "PUERPERAL" : "";
    ds.FieldByName("TIPO").SetAsString(texto);
  };
  cdsAcomp.OnNewRecord = [](TDataSet& ds) {
    TClientDataSet& ua = dm().cdsUA;
    if (ua.Active() && !ua.IsEmpty()) DefineSeHouver(ds, "CD_UNIDADE", ua.FieldByName("CD_UNIDADE").Value());
  };

  // Registers whose new rows carry the placeholder key 0 for their provider.
  cdsGruServ.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TCadservico_grupo.SetFieldsProperties(ds);
  };
  for (auto [cds, campo] : {std::pair<TClientDataSet*, const char*>{&cdsGruServ, "CD_GRUPO_SERVICO"},
                            {&cdsGruVac, "CD_CADVACINA_GRUPO"},
                            {&cdsCampVac, "CD_CAMPANHA"},
                            {&cdsPosol, "CD_POSOLOGIA"},
                            {&cdsRaca, "CD_RACA"},
                            {&cdsTurnos, "CD_TURNO"}}) {
    const char* c = campo;
    cds->OnNewRecord = [c](TDataSet& ds) { DefineSeHouver(ds, c, 0); };
  }
  // HIPERDIA: exam codes in two digits; the sheet's data takes the triage view's sheet.
  cdsHdExa.OnNewRecord = [](TDataSet& ds) { DefineSeHouver(ds, "CD_EXA_HIPERDIA", 0); };
  cdsHdExa.BeforePost = [](TDataSet& ds) {
    TField& f = ds.FieldByName("CD_EXA_HIPERDIA");
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", std::atoi(Trim(f.AsString()).c_str()));
    f.SetAsString(buf);
  };
  cdsHdMed.OnNewRecord = [](TDataSet& ds) { DefineSeHouver(ds, "CD_MED_HIPERDIA", 0); };
  cdsHiperdia.OnNewRecord = [this](TDataSet& ds) {
    if (cdsTri.Active()) ChaveDaFicha(ds, cdsTri);
  };

  cdsFunc.AfterOpen = [](TDataSet& ds) { LigaRegra(ds, "CD_MUNICIPIO", &TChange_velantrio::CD_MUNICIPIO_OnChange); };
  cdsFunc.OnNewRecord = [](TDataSet& ds) {
    DefineSeHouver(ds, "CD_FUNC", 0);
    DefineSeHouver(ds, "FLG_ATIVO", "S");
  };
}

}  // namespace vel
