// The procedure rows of a sheet (cdsProFic on the consultation view, cdsProSAMU on
// the pre-hospital sheet) and of an exam request (dspProSADT): the row's defaults
// from its sheet, the procedure rules before a post, the numbering, and the
// sheet's diagnosis list kept in step with the diagnoses of its procedures; and
// the field rules of a sheet's APAC record (cdsAPAC).
#include <string>

#include "data/u_classe_base.h"
#include "data/u_executa_sql.h"
#include "data/u_gera_id.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_change_principal.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_dm_velantrio_regras.h"
#include "frame/u_linhas_sadt.h"
#include "frame/u_mm.h"
#include "model/u_classe_fichaatendimento_apac.h"
#include "model/u_classe_procedficha.h"
#include "model/u_classe_procedsadt.h"
#include "model/u_classe_sadt.h"
#include "platform/core/errors.h"

namespace vel {

namespace {

using namespace regras_vel;

void AbreProcedimentos(TDataSet& ds, bool completo) {
  TClasse_Base::AddFields(ds);
  LigaRegra(ds, "CD_PROCED", &TChange_velantrio::CD_PROCED_RAAS_OnChange);
  LigaTexto(ds, "CD_CID", &TChange_principal::CorrigeCID);
  LigaRegra(ds, "CD_CID", &TChange_velantrio::CD_CID_OnChange);
  LigaRegra(ds, "CD_SERVICO", &TChange_velantrio::CD_SERV_CLASS_OnChange);
  LigaRegra(ds, "CD_CLASS", &TChange_velantrio::CD_SERV_CLASS_OnChange);
  if (completo) {
    LigaRegra(ds, "ID_PROCED", &TChange_velantrio::ID_PROCED_OnChange);
    LigaRegra(ds, "CD_DENTE", &TChange_velantrio::CD_DENTE_OnChange);
  }
}

// The national rules and the service pair of a row, against its sheet's header.
bool ValidaProcedimento(TdmVel& vel, TDataSet& linha, TDataSet& ficha) {
  TdmVel::TValidacaoProcedimento& v = *vel.Validacao;
  const std::string cid = Trim(TextoCampoBruto(linha, "CD_CID"));
  if (!v.Validar_Procedimento(TextoCampoBruto(ficha, "CD_CBO"), TextoCampoBruto(linha, "CD_PROCED"),
                              TextoCampoBruto(ficha, "IDADE"), TextoCampoBruto(ficha, "SEXO"),
                              TextoCampoBruto(ficha, "CNS_MEDICO"), cid, TextoCampoBruto(ficha, "CD_CARATER_ATEND"),
                              TextoCampoBruto(ficha, "NMATRICULA")))
    return false;
  return v.Validar_Proc_Serv_Class(TextoCampoBruto(linha, "CD_PROCED"), TextoCampoBruto(linha, "CD_SERVICO"),
                                   TextoCampoBruto(linha, "CD_CLASS"));
}

// CIDFICHA lists the diagnoses the sheet's procedures carry. A diagnosis leaves it
// only when no procedure row of the sheet still carries it; one already listed is
// kept. The statements run in the save: a failure fails it.
void SincronizaCidFicha(TClientDataSet& delta, TUpdateKind kind) {
  TField& cid = delta.FieldByName("CD_CID");
  const std::string antigo = cid.OldValue().IsNull() ? std::string() : Trim(cid.OldValue().AsString());
  const std::string atual = Trim(Atual(delta, "CD_CID").AsString());
  TParams p;
  p.CreateParam("CD_UNIDADE").SetValue(Atual(delta, "CD_UNIDADE"));
  p.CreateParam("NFICHA").SetValue(Atual(delta, "NFICHA"));
  auto lista = [&](const std::string& codigo) {
    if (codigo.empty()) return;
    TParams q = p;
    q.CreateParam("CD_CID").SetAsString(codigo);
    ExecutaSQLComErro(
        "UPDATE OR INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (:CD_UNIDADE, :NFICHA, :CD_CID) "
        "MATCHING (CD_UNIDADE, NFICHA, CD_CID)",
        q);
  };
  auto tira = [&](const std::string& codigo) {
    if (codigo.empty()) return;
    TParams q = p;
    q.CreateParam("CD_CID").SetAsString(codigo);
    ExecutaSQLComErro(
        "DELETE FROM CIDFICHA C WHERE C.CD_UNIDADE = :CD_UNIDADE AND C.NFICHA = :NFICHA AND C.CD_CID = :CD_CID "
        "AND NOT EXISTS (SELECT 1 FROM PROCEDFICHA P WHERE P.CD_UNIDADE = C.CD_UNIDADE AND P.NFICHA = C.NFICHA "
        "AND P.CD_CID = C.CD_CID)",
        q);
  };
  switch (kind) {
    case ukInsert: lista(atual); break;
    case ukModify:
      if (atual != antigo) {
        tira(antigo);
        lista(atual);
      }
      break;
    case ukDelete: tira(antigo); break;
  }
}

// A new row: its sheet's key (a sheet being inserted counts: its rows are entered
// before it is posted), its age band where the sheet has one, no value yet.
void NovaLinhaProcedimento(TDataSet& ds, TClientDataSet& ficha, bool faixa) {
  ds.FieldByName("CODIGO").SetAsInteger(0);
  if (ficha.Active() && (!ficha.IsEmpty() || ficha.State() == dsInsert)) {
    ds.FieldByName("CD_UNIDADE").SetValue(ficha.FieldByName("CD_UNIDADE").Value());
    ds.FieldByName("NFICHA").SetValue(ficha.FieldByName("NFICHA").Value());
    if (TField* f = faixa ? ficha.FindField("FAIXAETARIA") : nullptr; f && !f->IsNull())
      if (TField* d = ds.FindField("CD_FXETA")) d->SetValue(f->Value());
  }
  if (TField* v = ds.FindField("VALOR")) v->SetAsFloat(0);
}

// The APAC record of a sheet: its field rules when it opens.
void AbreApac(TDataSet& ds) {
  TClasse_Base::AddFields(ds);
  TFichaatendimento_apac.SetFieldsProperties(ds);
  LigaRegra(ds, "CD_CARATER_ATEND", &TChange_velantrio::CD_CARATER_ATEND_OnChange);
  LigaRegra(ds, "CD_MEDICO_AUT", &TChange_velantrio::CD_MEDICO_CONSULTA_OnChange);
  LigaRegra(ds, "CD_UNIDADE_SOLIC", &TChange_velantrio::CD_UNIDADE_OnChange);
  LigaRegra(ds, "CD_MOTIVO_COB", &TChange_velantrio::CD_MOTIVO_COB_OnChange);
  for (const char* c : {"CD_CID_PRINC", "CD_CID_SEC", "CD_CID_ASSOC"}) LigaTexto(ds, c, &TChange_principal::CorrigeCID);
  LigaRegra(ds, "CD_CID_PRINC", &TChange_velantrio::CD_CID_OnChange);
  LigaRegra(ds, "CD_CID_SEC", &TChange_velantrio::CD_CID_SEC_OnChange);
  LigaRegra(ds, "CD_CID_ASSOC", &TChange_velantrio::CD_CID_ASSOC_OnChange);
}

}  // namespace

std::function<std::unique_ptr<TdmVel::TValidacaoProcedimento>()> TdmVel::NovaValidacao;

bool TdmVel::TValidacaoProcedimento::Validar_Procedimento(const std::string&, const std::string&, const std::string&,
                                                          const std::string&, const std::string&, const std::string&,
                                                          const std::string&, const std::string&) {
  return true;
}
bool TdmVel::TValidacaoProcedimento::Validar_Proc_Serv_Class(const std::string&, const std::string&, const std::string&) {
  return true;
}
bool TdmVel::TValidacaoProcedimento::Validar_Proc_RAAS(TDataSet&) { return true; }
bool TdmVel::TValidacaoProcedimento::Validar_Proc_Cid(const std::string&) { return true; }
bool TdmVel::TValidacaoProcedimento::Validar_Proc_Registro(const std::string& Procedimento, const std::string& Registro) {
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText("SELECT COUNT(*) FROM PR WHERE CD_PROCED = :CD_PROCED AND CD_REGISTRO = :CD_REGISTRO");
  v.Params.ParamByName("CD_PROCED").SetAsString(Procedimento);
  v.Params.ParamByName("CD_REGISTRO").SetAsString(Registro);
  v.Open();
  bool pertence = !v.IsEmpty() && v.Field(0).AsInteger() > 0;
  v.Close();
  return pertence;
}

// A new item row: the sheet of its parent inserted in this save when it has none,
// then its own number from the counter.
void TdmVel::NumeraItem(TClientDataSet& delta, const TDataSetProvider& pai, const char* contador, const char* semPai) {
  Variant nficha = Atual(delta, "NFICHA");
  if (nficha.IsNull() || nficha.AsInt64() == 0) {
    Variant ficha = ChaveDoPai(pai);
    if (ficha.IsNull()) throw EDatabaseError(semPai);
    delta.FieldByName("NFICHA").SetNewValue(ficha);
  }
  delta.FieldByName("CODIGO").SetNewValue(GeraID(contador));
}

void TdmVel::LigaProcedimentosFicha(TClientDataSet& Procedimentos) {
  Procedimentos.AfterOpen = [](TDataSet& ds) { AbreProcedimentos(ds, true); };
  Procedimentos.OnNewRecord = [this](TDataSet& ds) { NovaLinhaProcedimento(ds, cdsPos, true); };
  // A Tag other than 0 posts rows that a screen copies or generates as they are.
  Procedimentos.BeforePost = [this, &Procedimentos](TDataSet& ds) {
    if (Procedimentos.Tag != 0) return;
    if (!ValidaProcedimento(*this, ds, cdsPos)) throw EAbort();
    if (TextoCampoBruto(ds, "FLG_RAAS") == "S" && !Validacao->Validar_Proc_RAAS(cdsPos)) throw EAbort();
  };
}

void TdmVel::LigaProcedimentos() {
  LigaProcedimentosFicha(cdsProFic);
  cdsProSAMU.BeforeOpen = [](TDataSet& ds) {
    AbreProcedimentos(ds, false);
    TProcedficha.SetFieldsProperties(ds);
  };
  cdsProSAMU.OnNewRecord = [this](TDataSet& ds) { NovaLinhaProcedimento(ds, cdsSAMU, false); };
  cdsProSAMU.BeforePost = [this](TDataSet& ds) {
    if (cdsProSAMU.Tag == 0 && !ValidaProcedimento(*this, ds, cdsSAMU)) throw EAbort();
  };

  // Numbering: CODIGO from the counter PROCEDFICHA (dspProFic's key rule is in the
  // member table); the pre-hospital rows also take the sheet of the same save.
  dspProSAMU.BeforeUpdateRecord = [this](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind,
                                         bool&) {
    TProcedficha.SetProviderFlags(delta);
    if (kind == ukInsert)
      NumeraItem(delta, dspSAMU, "PROCEDFICHA", "Procedimento sem a ficha pré-hospitalar a que pertence!");
  };
  // The dental screens' rows by place: numbered like the sheet's own rows.
  for (TDataSetProvider* dsp : {&dspProDente, &dspProSext, &dspProArca, &dspProBoca})
    dsp->BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind, bool&) {
      TProcedficha.SetProviderFlags(delta);
      if (kind == ukInsert) delta.FieldByName("CODIGO").SetNewValue(GeraID("PROCEDFICHA"));
    };
  for (TDataSetProvider* dsp : {&dspProFic, &dspProSAMU, &dspProDente, &dspProSext, &dspProArca, &dspProBoca})
    dsp->AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
      SincronizaCidFicha(delta, kind);
      dm().Log(uMM().US_LOGIN, "PROCEDFICHA", delta, kind);
    };

  // The record's flags and audit row come from the member table.
  cdsAPAC.BeforeOpen = [](TDataSet& ds) { AbreApac(ds); };

  LigaSADT();

  // Exam requests are numbered per unit; their procedures take the number.
  dspSADT.BeforeUpdateRecord = [this](TDataSetProvider& dsp, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind,
                                      bool&) {
    TSadt.SetProviderFlags(delta);
    if (kind != ukInsert) return;
    const int nficha = GeraID("SADT-" + SeteDigitos(Atual(delta, "CD_UNIDADE")));
    DeixaChave(dsp, nficha);
    delta.FieldByName("NFICHA").SetNewValue(nficha);
  };
  dspSADT.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "SADT", delta, kind);
  };
  dspProSADT.BeforeUpdateRecord = [this](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind,
                                         bool&) {
    TProcedsadt.SetProviderFlags(delta);
    if (kind == ukInsert) NumeraItem(delta, dspSADT, "PROCEDSADT", "Procedimento sem a requisição a que pertence!");
  };
  dspProSADT.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "PROCEDSADT", delta, kind);
  };
}

// The attendance records of diagnostic services and their procedures: defaults,
// field rules and the checks before a post. A refused post leaves the row in edit.
void TdmVel::LigaSADT() {
  cdsSADT.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TSadt.SetFieldsProperties(ds);
    LigaRegra(ds, "NMATRICULA", &TChange_velantrio::cdsSADTNMATRICULA_OnChange);
    LigaRegra(ds, "CD_MEDICO", &TChange_velantrio::CD_MEDICO_UNIDADE_OnChange);
    LigaRegra(ds, "CD_ESPEC", &TChange_velantrio::CD_ESPEC_OnChange);
    LigaRegra(ds, "CD_CARATER_ATEND", &TChange_velantrio::CD_CARATER_ATEND_OnChange);
  };
  cdsSADT.OnNewRecord = [](TDataSet& ds) {
    TClientDataSet& ua = dm().cdsUA;
    if (ua.Active() && !ua.IsEmpty()) ds.FieldByName("CD_UNIDADE").SetValue(ua.FieldByName("CD_UNIDADE").Value());
    ds.FieldByName("NFICHA").SetAsInteger(0);
    ds.FieldByName("DATA").SetAsDateTime(Date());
    ds.FieldByName("HORA").SetAsDateTime(Time());
    ds.FieldByName("CD_CARATER_ATEND").SetAsString("01");
  };
  cdsSADT.BeforePost = [this](TDataSet& ds) { ConfereFicha(*this, ds, 1); };

  LigaLinhasSADT(*this, cdsProSADT, false);
}

void LigaLinhasSADT(TdmVel& vel, TClientDataSet& Linhas, bool ExigeProcedimento) {
  Linhas.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TProcedsadt.SetFieldsProperties(ds);
    LigaRegra(ds, "CD_PROCED", &TChange_velantrio::CD_PROCED_OnChange);
    LigaTexto(ds, "CD_CID", &TChange_principal::CorrigeCID);
    LigaRegra(ds, "CD_CID", &TChange_velantrio::CD_CID_OnChange);
    LigaTexto(ds, "CD_CID_SEC", &TChange_principal::CorrigeCID);
    LigaRegra(ds, "CD_CID_SEC", &TChange_velantrio::CD_CID_SEC_OnChange);
    LigaRegra(ds, "CD_SERVICO", &TChange_velantrio::CD_SERV_CLASS_OnChange);
    LigaRegra(ds, "CD_CLASS", &TChange_velantrio::CD_SERV_CLASS_OnChange);
  };
  Linhas.OnNewRecord = [&vel](TDataSet& ds) {
    ds.FieldByName("CODIGO").SetAsInteger(-1);
    ds.FieldByName("QTD").SetAsInteger(1);
    TClientDataSet& s = vel.cdsSADT;
    if (s.Active() && (!s.IsEmpty() || s.State() == dsInsert)) {
      ds.FieldByName("CD_UNIDADE").SetValue(s.FieldByName("CD_UNIDADE").Value());
      ds.FieldByName("NFICHA").SetValue(s.FieldByName("NFICHA").Value());
    }
  };
  Linhas.BeforePost = [&vel, &Linhas, ExigeProcedimento](TDataSet& ds) {
    const std::string proced = Trim(TextoCampoBruto(ds, "CD_PROCED"));
    if (ExigeProcedimento && proced.empty()) {
      Mensagem("É obrigatório informar um procedimento!", 2);
      throw EAbort();
    }
    // A quantity below one would be billed as a negative or empty production.
    TField& qtd = ds.FieldByName("QTD");
    if (qtd.IsNull() || qtd.AsInteger() < 1) {
      Mensagem("A quantidade de procedimentos realizados não pode ser 0 (zero)!", 2);
      throw EAbort();
    }
    if (vel.Validacao->Validar_Proc_Registro(proced, "AA")) {
      Mensagem("Este tipo de procedimento (PSI) só pode ser atribuído à uma Ficha de Atendimento (FA)!", 2);
      throw EAbort();
    }
    if (Linhas.Tag == 0 && !ValidaProcedimento(vel, ds, vel.cdsSADT)) throw EAbort();
  };
}

}  // namespace vel
