// The patient register of Tdm: the patient and the floating patient, their units,
// continuous-use items, photos, households, and the patient provider's side
// effects (code series, address history, household, merge line).
#include "data/u_classe_base.h"
#include "data/u_classe_campos_obrigatorios.h"
#include "data/u_fonetica.h"
#include "data/u_funcoes_data.h"
#include "data/u_funcoes_texto.h"
#include "data/u_gera_id.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_valida_campo.h"
#include "data/utf8.h"
#include "frame/u_sessao_atual.h"
#include "platform/text/encoding.h"
#include "frame/u_change_principal.h"
#include "frame/u_dm.h"
#include "frame/u_dm_cadastros.h"
#include "frame/u_log_auditoria.h"
#include "frame/u_mm.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_cadsocial_caduni.h"
#include "model/u_classe_cadsocial_continuo.h"
#include "model/u_classe_caduni.h"
#include "model/u_classe_caduni_psf.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_domicilio.h"
#include "model/u_classe_fotos.h"
#include "model/u_classe_planos.h"
#include "platform/core/datetime.h"
#include "platform/text/format.h"

namespace vel {

using namespace cadastros;

namespace {

// Handed to RecebeChave for new unit, continuous-use and photo rows, which can't be saved without
// a patient code to take.
constexpr const char* kSemPaciente = "Grave o paciente junto com os seus dados complementares.";

// Fills the calculated age of both patient data sets. IdadeDetalhada receives today's date first
// and the birth date second, both as dd/mm/yyyy text. A missing field or null birth date gives a
// blank age. IDADE is read with FieldByName, so CampoIdade must have run before the data set
// opened.
void IdadePacientes(TDataSet& ds) {
  TField* nasc = ds.FindField("DATANASCIMENTO");
  std::string texto = nasc && !nasc->IsNull() ? FormatDateTime("dd/mm/yyyy", nasc->AsDateTime()) : std::string();
  ds.FieldByName("IDADE").SetAsString(texto.empty() ? std::string()
                                                    : IdadeDetalhada(FormatDateTime("dd/mm/yyyy", Date()), texto));
}

// Adds IDADE as a calculated field, filled by IdadePacientes and not part of the table. It returns
// at once if the field is there, so opening the data set again doesn't create it twice.
void CampoIdade(TDataSet& ds) {
  if (ds.FindField("IDADE")) return;
  TFieldDef d = FieldDef("IDADE", ftString, 20);
  d.Kind = fkCalculated;
  ds.CreateField(d);
}

// Attaches one corrector to the three phone fields of a patient, regular or floating.
void Telefones(TDataSet& ds) {
  for (const char* f : {"FONE", "FONE2", "CELULAR"}) Corretor(ds, f, TChange_principal::CorrigeTELEFONE);
}

// The delta's value as the record ends up (Variant null when none).
Variant Novo(TClientDataSet& delta, const char* campo) { return ValorNovoCampo(delta.FieldByName(campo)); }
// The value before the change, which is what the address history and NMATRICULA_ANT have to
// record.
Variant Antigo(TClientDataSet& delta, const char* campo) { return delta.FieldByName(campo).OldValue(); }

// Creates the parameter even when there is no value: a null is cleared rather than assigned, so
// every placeholder of the INSERT has its parameter and the column receives NULL.
TParam& Param(TParams& p, const char* nome, const Variant& v) {
  TParam& r = p.CreateParam(nome);
  if (v.IsNull()) r.Clear();
  else r.SetValue(v);
  return r;
}

}  // namespace

// Links each query, provider and client data set to its table and installs the events that fill
// defaults, check rows and generate codes. It has to run before these data sets are opened,
// because field creation and change rules hang on their BeforeOpen and AfterOpen events. Several
// handlers capture this and share cdsGet_Values, so each use closes it before setting a new
// command and again after reading.
void Tdm::LigaPacientes() {
  // The patient: its code comes from the series of the unit that registers it; the
  // satellites of the same save take it from the save.
  Liga(sqlPaciente, dspPaciente, &cdsPaciente, Conexao, "CADSOCIAL", &TCadsocial, kOpcoesPropriedades, upWhereKeyOnly,
       {.antes = [this](TClientDataSet& d, TUpdateKind k) { PacienteAntes(d, k); },
        .depois = [this](TClientDataSet& d, TUpdateKind k) { PacienteDepois(d, k); },
        .auditaInclusaoExclusao = false});
  // Fields are created first, since the rules below are attached to them by name.
  cdsPaciente.BeforeOpen = [](TDataSet& ds) {
    CamposDaClasse(ds, TCadsocial);
    CampoIdade(ds);
    Regra(ds, "CEP", TChange_principal::CEP_OnChange);
    Regra(ds, "CD_MUNICIPIO", TChange_principal::CD_MUNICIPIO_OnChange);
    Regra(ds, "CD_BAIRRO", TChange_principal::CD_BAIRRO_OnChange);
    Regra(ds, "CD_NACIONALIDADE", TChange_principal::CD_NACIONALIDADE_OnChange);
    Regra(ds, "MUNNASCTO", TChange_principal::MUNNASCTO_OnChange);
    Regra(ds, "CD_CONVENIO", TChange_principal::CD_CONVENIO_PAC_OnChange);
    Regra(ds, "CD_PLANO", TChange_principal::CD_PLANO_OnChange);
    Regra(ds, "CD_ETNIA", TChange_principal::CD_ETNIA_OnChange);
    Regra(ds, "ESUS_CD_COMUNIT", TChange_principal::CD_COMUNIT_OnChange);
    Regra(ds, "CD_UNIDADE_ORIGEM", TChange_principal::CD_UNIDADE_OnChange);
    Regra(ds, "CD_CBO_PROFISSAO", TChange_principal::CD_CBO_PROFISSAO_OnChange);
    Telefones(ds);
  };
  // NMATRICULA 0 means "no code yet": PacienteAntes replaces it during the save. FLG_FLUTUANTE F
  // tells this record from a floating patient, which lives in the same table.
  cdsPaciente.OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName("NMATRICULA").SetAsInteger(0);
    ds.FieldByName("DATAMATRICULA").SetAsDateTime(Now());
    ds.FieldByName("DT_ALTEROU").SetAsDateTime(Now());
    UsuarioAlterou(ds, "USUARIO_ALTEROU");
    ds.FieldByName("ATIVO").SetAsString("T");
    ds.FieldByName("ESUS_SITUACAO").SetAsString("S");
    ds.FieldByName("FLG_FLUTUANTE").SetAsString("F");
  };
  // Shared by the regular and the floating patient. Without a current unit, CD_UNIDADE_ALTEROU
  // keeps its earlier value; on an edit ValidaPSFPaciente reads that field to decide whether the
  // unit needs a family-health address.
  auto depoisEditar = [](TDataSet& ds) {
    UsuarioAlterou(ds, "USUARIO_ALTEROU");
    if (int u = UnidadeAtualSessao(); u > 0) ds.FieldByName("CD_UNIDADE_ALTEROU").SetAsInteger(u);
  };
  cdsPaciente.AfterEdit = depoisEditar;
  cdsPaciente.OnCalcFields = IdadePacientes;
  // The address check comes first because it can abort the post, before the lookups and changes
  // below are made.
  cdsPaciente.BeforePost = [this](TDataSet& ds) {
    ValidaPSFPaciente(ds);
    TField& origem = ds.FieldByName("CD_UNIDADE_ORIGEM");
    // A unit of 0 is stored as null, so "no unit" has a single form.
    if (!origem.IsNull() && origem.AsInteger() == 0) origem.Clear();
    TField& convenio = ds.FieldByName("CD_CONVENIO");
    TField& plano = ds.FieldByName("CD_PLANO");
    // A plan has no meaning without its CD_CONVENIO, so if either is blank the plan is cleared.
    if (Trim(convenio.AsString()).empty() || Trim(plano.AsString()).empty()) {
      plano.Clear();
    } else {
      cdsGet_Values.Close();
      cdsGet_Values.SetCommandText(TPlanos.Get_SQL(3));
      cdsGet_Values.Params.ParamByName("CD_CONVENIO").SetValue(convenio.Value());
      cdsGet_Values.Params.ParamByName("CD_PLANO").SetAsString(plano.AsString());
      cdsGet_Values.Open();
      bool existe = !cdsGet_Values.IsEmpty();
      cdsGet_Values.Close();
      // A plan the query doesn't find for this CD_CONVENIO is dropped without stopping the post:
      // with CD_CONVENIO 5 and plan 12 but no matching row, the record is saved with 5 and no
      // plan.
      if (!existe) plano.Clear();
    }
    // Only edits are stamped and marked for revision; a new record already got its DT_ALTEROU in
    // OnNewRecord.
    if (ds.State() == dsEdit) {
      ds.FieldByName("DT_ALTEROU").SetAsDateTime(Date());
      ds.FieldByName("FLG_REVISAO").SetAsString("*");
    }
    // Recomputed on every post, so the phonetic name follows any change to NOME.
    ds.FieldByName("NOME_FONETICO").SetAsString(GeraFonetica(ds.FieldByName("NOME").AsString()));
  };

  // The floating patient: a provisional register in the same table, codes from
  // 1000000 on.
  Liga(sqlFlutuante, dspFlutuante, &cdsFlutuante, Conexao, "CADSOCIAL", &TCadsocial, kOpcoesPropriedades, upWhereKeyOnly,
       {.antes = [](TClientDataSet& delta, TUpdateKind kind) {
         // A row that already has a code is left alone. A changed row whose key was reset to 0
         // gets a new one, and its former code is kept in NMATRICULA_ANT.
         if (kind == ukDelete || ValorChave(delta, "NMATRICULA") != 0) return;
         if (kind == ukModify) delta.FieldByName("NMATRICULA_ANT").SetNewValue(Antigo(delta, "NMATRICULA"));
         // The counter CADSOCIAL2 is separate from those used by PacienteAntes, although both
         // number rows of CADSOCIAL; starting at 1000000 keeps provisional codes in a range of
         // their own.
         GeraChave(delta, "NMATRICULA", "CADSOCIAL2", "CADSOCIAL", false, 1000000);
       }});
  cdsFlutuante.AfterOpen = [](TDataSet& ds) {
    CamposDaClasse(ds, TCadsocial);
    Regra(ds, "CD_LOGRADOURO", TChange_principal::CD_LOGRADOURO_OnChange);
    Regra(ds, "CD_BAIRRO", TChange_principal::CD_BAIRRO_OnChange);
    Regra(ds, "CD_MUNICIPIO", TChange_principal::CD_MUNICIPIO_OnChange);
    Regra(ds, "CD_ETNIA", TChange_principal::CD_ETNIA_OnChange);
    // Not the same rule as the regular patient's, which uses CD_CONVENIO_PAC_OnChange; the plan
    // rule is shared.
    Regra(ds, "CD_CONVENIO", TChange_principal::CD_CONVENIO_OnChange);
    Regra(ds, "CD_PLANO", TChange_principal::CD_PLANO_OnChange);
    Telefones(ds);
  };
  // IDADE has to be added while the data set is still closed, after the table's own fields.
  cdsFlutuante.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    CampoIdade(ds);
  };
  cdsFlutuante.OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName("NMATRICULA").SetAsInteger(0);
    ds.FieldByName("DATAMATRICULA").SetAsDateTime(Now());
    ds.FieldByName("DT_ALTEROU").SetAsDateTime(Now());
    UsuarioAlterou(ds, "USUARIO_ALTEROU");
    ds.FieldByName("ATIVO").SetAsString("T");
    ds.FieldByName("FLG_FLUTUANTE").SetAsString("T");
  };
  cdsFlutuante.AfterEdit = depoisEditar;
  cdsFlutuante.OnCalcFields = IdadePacientes;
  // Lighter than the regular patient's check: neither the address nor the plan is verified. An
  // edit sets FLG_FLUTUANTE back to T, so a record edited here stays floating.
  cdsFlutuante.BeforePost = [](TDataSet& ds) {
    if (ds.State() == dsEdit) {
      ds.FieldByName("DT_ALTEROU").SetAsDateTime(Date());
      ds.FieldByName("FLG_FLUTUANTE").SetAsString("T");
    }
    ds.FieldByName("NOME_FONETICO").SetAsString(GeraFonetica(ds.FieldByName("NOME").AsString()));
  };

  // Satellites: a new patient's rows carry 0 until the save gives them its code.
  TRegras doPaciente{.antes = [](TClientDataSet& delta, TUpdateKind kind) {
    // Only inserted rows take the code; changed and deleted ones keep the one they have.
    if (kind == ukInsert) RecebeChave(delta, "NMATRICULA", "CADSOCIAL", false, kSemPaciente);
  }};
  Liga(sqlPacUni, dspPacUni, &cdsPacUni, Conexao, "CADSOCIAL_CADUNI", &TCadsocial_caduni, kOpcoesPropriedades,
       upWhereKeyOnly, doPaciente);
  // With a patient open the row takes its code, for example 4521. A patient not yet saved has 0
  // itself, and with none open 0 is set; either way the save supplies the final code.
  cdsPacUni.OnNewRecord = [this](TDataSet& ds) {
    if (cdsPaciente.Active() && !cdsPaciente.IsEmpty())
      ds.FieldByName("NMATRICULA").SetValue(cdsPaciente.FieldByName("NMATRICULA").Value());
    else ds.FieldByName("NMATRICULA").SetAsInteger(0);
    if (int u = UnidadeAtualSessao(); u > 0) ds.FieldByName("CD_UNIDADE").SetAsInteger(u);
  };
  Liga(sqlPacUso, dspPacUso, &cdsPacUso, Conexao, "CADSOCIAL_CONTINUO", &TCadsocial_continuo, kOpcoesPropriedades,
       upWhereKeyOnly, doPaciente);
  cdsPacUso.AfterOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    Regra(ds, "CADPRO", TChange_principal::CADPRO_PACUSO_OnChange);
    Regra(ds, "CD_MEDICAMENTO", TChange_principal::CD_MEDICAMENTO_PACUSO_OnChange);
  };
  // A row with neither product nor medication is abandoned by EAbort, which shows no error
  // message. Otherwise CD_ITEM joins the digits of both codes: CADPRO 123 with a blank
  // CD_MEDICAMENTO gives "123".
  cdsPacUso.BeforePost = [](TDataSet& ds) {
    std::string cadpro = Trim(ds.FieldByName("CADPRO").AsString());
    std::string medicamento = Trim(ds.FieldByName("CD_MEDICAMENTO").AsString());
    if (cadpro.empty() && medicamento.empty()) throw EAbort();
    ds.FieldByName("CD_ITEM").SetAsString(SomenteNumeros(cadpro) + SomenteNumeros(medicamento));
  };
  // Photos go through CnxFoto, a different connection from the patient's, but follow the same rule
  // for taking the code.
  Liga(sqlPacFot, dspPacFot, &cdsPacFot, CnxFoto, "FOTOS", &TFotos, kOpcoesPropriedades, upWhereKeyOnly, doPaciente);
  // Unlike cdsPacUni, this doesn't look at the open patient: a photo row starts at 0 and waits for
  // the save.
  cdsPacFot.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("NMATRICULA").SetAsInteger(0); };
  // cdsPacFields is read once per session by copying; its provider saves the settings.
  Liga(sqlPacFields, dspPacFields, nullptr, Conexao, "CADSOCIAL_OBRIGATORIOS", &TCadsocial_obrigatorios, kOpcoes,
       upWhereKeyOnly);
  // Liga received no client data set for this one, so its fields and their properties are prepared
  // here, fields first.
  cdsPacFields.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TCadsocial_obrigatorios.SetFieldsProperties(ds);
  };

  Liga(sqlFamilia, dspFamilia, &cdsFamilia, Conexao, "DOMICILIO", &TDomicilio, kOpcoesPropriedades, upWhereKeyOnly);
  cdsFamilia.BeforeOpen = [](TDataSet& ds) {
    CamposDaClasse(ds, TDomicilio);
    Regra(ds, "CD_MUNICIPIO", TChange_principal::CD_MUNICIPIO_OnChange);
    Regra(ds, "CD_BAIRRO", TChange_principal::CD_BAIRRO_OnChange);
    // Telefones isn't used here because the household list has only these two numbers, without
    // CELULAR.
    for (const char* f : {"FONE", "FONE2"}) Corretor(ds, f, TChange_principal::CorrigeTELEFONE);
  };
  cdsFamilia.BeforePost = [](TDataSet& ds) {
    if (ds.State() == dsEdit) ds.FieldByName("DT_ATUALIZACAO").SetAsDateTime(Date());
  };

  cdsValidaPSF.OnNewRecord = [](TDataSet& ds) {
    if (int u = UnidadeAtualSessao(); u > 0) ds.FieldByName("CD_UNIDADE").SetAsInteger(u);
  };
  // Pads the codes with zeros on the left: SEGMENTO "3" becomes "03" and AREA "12" becomes "0012".
  // Blank values stay blank, and text that is no number makes StrToInt raise, so the row isn't
  // posted.
  cdsValidaPSF.BeforePost = [](TDataSet& ds) {
    auto zeros = [&](const char* campo, int digitos) {
      TField& f = ds.FieldByName(campo);
      std::string v = Trim(f.AsString());
      if (v.empty()) return;
      char buf[16];
      std::snprintf(buf, sizeof buf, "%0*d", digitos, StrToInt(v));
      f.SetAsString(buf);
    };
    zeros("SEGMENTO", 2);
    zeros("AREA", 4);
  };
}

// Called before a patient is posted. If the unit has family-health areas, the four address parts
// must be all blank or all given; otherwise the post is aborted with a message. Given parts are
// also padded with zeros, so that the same address has the same text when PacienteDepois looks for
// its household.
void Tdm::ValidaPSFPaciente(TDataSet& ds) {
  // A new record is checked against the unit it comes from, an edited one against the unit making
  // the change, set by AfterEdit.
  const char* campoUnidade = ds.State() == dsInsert ? "CD_UNIDADE_ORIGEM" : "CD_UNIDADE_ALTEROU";
  TField& unidade = ds.FieldByName(campoUnidade);
  if (unidade.IsNull()) return;
  cdsGet_Values.Close();
  cdsGet_Values.SetCommandText(TCaduni_psf.Get_SQL(2));
  cdsGet_Values.Params.ParamByName("CD_UNIDADE").SetValue(unidade.Value());
  cdsGet_Values.Open();
  bool temAreas = !cdsGet_Values.IsEmpty();
  cdsGet_Values.Close();
  // A unit without areas imposes nothing, and the parts are then left as typed, without padding.
  if (!temAreas) return;
  int preenchidos = 0, total = 0;
  for (auto [campo, digitos] : {std::pair{"SEGMENTO", 2}, {"AREA", 4}, {"MICROAREA", 2}, {"FAMILIA", 4}}) {
    ++total;
    TField& f = ds.FieldByName(campo);
    std::string v = Trim(f.AsString());
    if (v.empty()) continue;
    // "FA" isn't a number, so it has to skip StrToInt, which would stop the post.
    if (std::string_view(campo) == "MICROAREA" && Utf8Upper(v) == "FA") continue;
    ++preenchidos;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", digitos, StrToInt(v));  // a text that is no number stops the post
    f.SetAsString(buf);
  }
  // "FA" is a microarea of its own: it counts as given for the completeness check.
  bool fa = Utf8Upper(Trim(ds.FieldByName("MICROAREA").AsString())) == "FA";
  // Of the four parts, SEGMENTO, AREA and FAMILIA with "FA" count 3 + 1 = 4 and pass; SEGMENTO
  // alone counts 1 and is refused. With nothing filled in, or only "FA", preenchidos is 0 and the
  // post goes on.
  if (preenchidos > 0 && preenchidos + (fa ? 1 : 0) < total) {
    Mensagem("Preencha todas as informações do PSF! (Segmento + Área + Micro Área + Família)", 2);
    throw EAbort();
  }
}

// Runs before each patient row is written and gives a code to those whose key is 0. The origin
// unit chooses the counter; a second query then decides whether the new code is copied to USOMUN.
void Tdm::PacienteAntes(TClientDataSet& delta, TUpdateKind kind) {
  if (kind == ukDelete || ValorChave(delta, "NMATRICULA") != 0) return;
  std::string origem = Trim(ValorNovoTexto(delta.FieldByName("CD_UNIDADE_ORIGEM")));
  std::string contador = "CADSOCIAL";
  bool daUnidade = false;
  // If the origin unit's row has CD_UNIDADE_CADASTRO 3, the counter is "CADSOCIAL-3". With no
  // origin, no row, or a value of 0, it stays the general "CADSOCIAL".
  if (!origem.empty() && origem != "0") {
    cdsGet_Values.Close();
    cdsGet_Values.SetCommandText(TCaduni.Get_SQL(7));
    cdsGet_Values.Params.ParamByName("CD_UNIDADE").SetAsString(origem);
    cdsGet_Values.Open();
    // Only a unit code names a series: 0 or none means the unit has no series of its own.
    if (!cdsGet_Values.IsEmpty() && cdsGet_Values.FieldByName("CD_UNIDADE_CADASTRO").AsInteger() > 0)
      contador = "CADSOCIAL-" + Trim(cdsGet_Values.FieldByName("CD_UNIDADE_CADASTRO").AsString());
    cdsGet_Values.Close();
    // Set for any origin unit, even one that falls back to the general counter, so the USOMUN step
    // below still applies to it.
    daUnidade = true;
  }
  // Keeps the former code of a record being renumbered; the merge line in PacienteDepois reads it
  // from here.
  if (kind == ukModify) delta.FieldByName("NMATRICULA_ANT").SetNewValue(Antigo(delta, "NMATRICULA"));
  int64_t nova = GeraChave(delta, "NMATRICULA", contador.c_str(), "CADSOCIAL", false);
  // Leaves the new code on the provider, where it can be read after the save.
  dspPaciente.Tag = static_cast<int>(nova);
  if (!daUnidade) return;
  cdsGet_Values.Close();
  cdsGet_Values.SetCommandText(TDadosMunicipios.Get_SQL(1));
  cdsGet_Values.Open();
  // FindField is tested first because the column may be absent, and FieldByName would raise;
  // without it nothing is copied.
  bool replica = !cdsGet_Values.IsEmpty() && cdsGet_Values.FindField("FLG_REPLICA_USOMUN") &&
                 Trim(cdsGet_Values.FieldByName("FLG_REPLICA_USOMUN").AsString()) == "S";
  cdsGet_Values.Close();
  // A USOMUN already filled in is kept. If blank, new code 4521 is stored there as the text
  // "4521".
  if (replica && Trim(ValorNovoTexto(delta.FieldByName("USOMUN"))).empty())
    delta.FieldByName("USOMUN").SetNewValue(Variant(std::to_string(nova)));
}

// Side effects of a saved patient. A change may write the old address to the history and a merge
// line to the log; both inserts and changes may then create the household. Deletions do nothing
// here.
void Tdm::PacienteDepois(TClientDataSet& delta, TUpdateKind kind) {
  if (kind == ukDelete) return;
  // Compares trimmed text, so "12 " and "12" are equal, while a field that was null and now has a
  // value counts as changed.
  auto mudou = [&](const char* campo) {
    Variant novo = delta.FieldByName(campo).NewValue();
    if (novo.IsEmpty()) return false;  // unchanged
    if (novo.IsNull()) return false;   // a cleared field counts as unchanged
    Variant antigo = Antigo(delta, campo);
    return antigo.IsNull() || Trim(antigo.AsString()) != Trim(novo.AsString());
  };
  if (kind == ukModify) {
    // The address before the change goes to the history, in the save.
    bool endereco = false;
    for (const char* c : {"SEGMENTO", "AREA", "MICROAREA", "FAMILIA", "ENDERECO"}) endereco = endereco || mudou(c);
    if (endereco) {
      TParams p;
      // The address columns below take the old values, CD_UNIDADE_ALTEROU included, so the history
      // row describes the record as it was before this save.
      Param(p, "ID_PSF_HISTORICO", Variant(GeraID("PSF_HISTORICO")));
      for (const char* c : {"NMATRICULA", "SEGMENTO", "AREA", "MICROAREA", "FAMILIA", "CD_LOGRADOURO", "ENDERECO", "NUMERO",
                            "COMPLEMENTO", "CD_BAIRRO", "CEP", "CD_UNIDADE_ALTEROU"})
        Param(p, c, Antigo(delta, c));
      Param(p, "DATA_ALTERACAO", Variant::FromDate(Date()));
      Param(p, "HORA_ALTERACAO", Variant::FromTime(Time()));
      int64_t usuario = 0;
      // A user code that isn't a number is stored as null, so it doesn't stop the patient's save.
      if (TryStrToInt64(Trim(uMM().US_CODIGO), usuario)) Param(p, "CD_USUARIO", Variant(static_cast<long long>(usuario)));
      else Param(p, "CD_USUARIO", Variant::Null());
      // Each placeholder needs a parameter created above; a new history column has to be added in
      // both places.
      Conexao.Execute(
          "INSERT INTO PSF_HISTORICO (ID_PSF_HISTORICO, NMATRICULA, SEGMENTO, AREA, MICROAREA, FAMILIA, CD_LOGRADOURO, "
          "ENDERECO, NUMERO, COMPLEMENTO, CD_BAIRRO, CEP, CD_UNIDADE_ALTEROU, DATA_ALTERACAO, HORA_ALTERACAO, CD_USUARIO) "
          "VALUES (:ID_PSF_HISTORICO, :NMATRICULA, :SEGMENTO, :AREA, :MICROAREA, :FAMILIA, :CD_LOGRADOURO, :ENDERECO, "
          ":NUMERO, :COMPLEMENTO, :CD_BAIRRO, :CEP, :CD_UNIDADE_ALTEROU, :DATA_ALTERACAO, :HORA_ALTERACAO, :CD_USUARIO)",
          p);
    }
    // The merge line goes with the save's audit rows, once: only the change that set
    // the merged name writes it (the screen's record keeps the name afterwards).
    TField* campoUnificou = delta.FindField("NOME_UNIFICOU");
    if (Variant unificou = campoUnificou ? campoUnificou->NewValue() : Variant(); !unificou.IsNull()) {
      auto texto = [&](const char* c) {
        Variant v = Novo(delta, c);
        return v.IsNull() ? std::string() : Trim(v.AsString());
      };
      // Reads, for example, "UNIFICOU PACIENTES: 1000012 - NOME A -> 4521 - NOME B": the former
      // code and merged name, then the code and name that remain.
      std::string linha = "UNIFICOU PACIENTES: " + texto("NMATRICULA_ANT") + " - " + Trim(unificou.AsString()) + " -> " +
                          texto("NMATRICULA") + " - " + texto("NOME");
      std::string usuario(Utf8Left(uMM().US_LOGIN, 30));
      // If the line isn't accepted for the save's log, it is written directly, without the "(Web)"
      // suffix.
      if (!GuardaLinhaLogGravacao({usuario, "SQL", "", linha + " (Web)"})) Log_SQL_Simples(usuario, linha);
    }
  }
  // The household of a complete family-health address, once.
  std::string seg = _NewValueString(delta.FieldByName("SEGMENTO")), area = _NewValueString(delta.FieldByName("AREA")),
              micro = _NewValueString(delta.FieldByName("MICROAREA")), fam = _NewValueString(delta.FieldByName("FAMILIA"));
  // All four parts are needed to identify a household; with one blank there is nothing to look up
  // or create.
  if (Trim(seg).empty() || Trim(area).empty() || Trim(micro).empty() || Trim(fam).empty()) return;
  // The same parameters serve the lookup and, with the address fields added later, the INSERT.
  TParams chave;
  Param(chave, "SEGMENTO", Variant(seg));
  Param(chave, "AREA", Variant(area));
  Param(chave, "MICROAREA", Variant(micro));
  Param(chave, "FAMILIA", Variant(fam));
  cdsGet_Values.Close();
  cdsGet_Values.SetCommandText(TDomicilio.Get_SQL(2));
  for (const char* c : {"SEGMENTO", "AREA", "MICROAREA", "FAMILIA"})
    cdsGet_Values.Params.ParamByName(c).SetValue(chave.ParamByName(c).Value);
  cdsGet_Values.Open();
  bool existe = !cdsGet_Values.IsEmpty();
  cdsGet_Values.Close();
  // An existing household is left as it is: a patient's new street or number doesn't change it.
  if (existe) return;
  // The new household takes its address from the patient's values after the save; those without a
  // value go in as null.
  for (const char* c : {"CD_LOGRADOURO", "ENDERECO", "NUMERO", "COMPLEMENTO", "CD_BAIRRO", "CEP", "CD_MUNICIPIO"})
    Param(chave, c, Novo(delta, c));
  Conexao.Execute(
      "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, CD_LOGRADOURO, ENDERECO, NUMERO, COMPLEMENTO, "
      "CD_BAIRRO, CEP, CD_MUNICIPIO) VALUES (:SEGMENTO, :AREA, :MICROAREA, :FAMILIA, :CD_LOGRADOURO, :ENDERECO, "
      ":NUMERO, :COMPLEMENTO, :CD_BAIRRO, :CEP, :CD_MUNICIPIO)",
      chave);
}

}  // namespace vel
