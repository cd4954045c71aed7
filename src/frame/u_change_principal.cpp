#include "frame/u_change_principal.h"

#include <map>
#include <optional>
#include <vector>

#include "data/u_corrige_texto.h"
#include "data/u_mensagens.h"
#include "data/u_uniclientdataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "model/u_classe_cadest.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_convenios.h"
#include "model/u_classe_internacao.h"
#include "model/u_classe_planos.h"
#include "platform/core/errors.h"
#include "platform/db/clientdataset.h"
#include "platform/db/query.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"

namespace vel {

namespace {

// Table, key, columns read, receiving fields, message, key type ("I" a number), grid ("S").
constexpr TRegraLookup kRegras[] = {
    {"CD_CBO_OnChange", "TU_CBO", "CD_CBO", "DE_CBO", "DE_CBO", "CBO Não encontrado!", "S", "S"},
    {"CD_CBO_PROFISSAO_OnChange", "TU_CBO", "CD_CBO", "DE_CBO,DE_CBO", "DE_CBO,PROFISSAO", "Código do CBO não encontrado!",
     "S", "S"},
    {"CD_NACIONALIDADE_OnChange", "NACIONALIDADE", "CD_NACIONALIDADE", "DESCRICAO,PAIS", "NACIONALIDADE,PAIS",
     "Código da nacionalidade não encontrado!", "S", "N"},
    {"CD_ETNIA_OnChange", "ETNIAS_INDIGENAS", "CD_ETNIA", "DE_ETNIA", "DE_ETNIA", "Código da Etnia Indígena do Paciente!",
     "S", "S"},
    {"MUNNASCTO_OnChange", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO,UF", "NATURALIDADE,NATURALIDADE_UF",
     "Código do Município não encontrado!", "S", "S"},
    {"CD_UNIDADE_CADASTRO_OnChange", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", "DE_UNIDADE_CADASTRO",
     "Unidade não encontrada!", "I", "S"},
    {"CD_UNIDADE_OnChange", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", "NOMEFANTASIA", "Unidade de Saúde não encontrada!", "S",
     "S"},
    {"CD_LOGRADOURO_OnChange", "RUAS", "CD_LOGRADOURO", "NOME,CD_BAIRRO", "ENDERECO,CD_BAIRRO", "Logradouro não encontrado!",
     "S", "S"},
    {"CARGO_OnChange", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO,CD_CBO", "ESPECIFICACAO,CD_CBO",
     "Especialidade não encontrada!", "S", "S"},
    {"CD_APLICACAO_MOnChange", "APLICACAO_MEDICACAO", "CD_APLICACAO", "DE_APLICACAO", "DE_APLICACAO",
     "Tipo de aplicação não encontrado", "I", "S"},
    {"CD_AUDITOR_OnChange", "CADMEDICO", "CD_MEDICO", "NOME", "AUDITOR", "Profissional não encontrado!", "S", "N"},
    {"CD_BAIRRO_OnChange", "REGIAO", "CD_BAIRRO", "DESCRICAO,CD_MUNICIPIO", "BAIRRO,CD_MUNICIPIO", "Bairro não encontrado!",
     "S", "S"},
    {"CD_MEDICO_OnChange", "CADMEDICO", "CD_MEDICO", "NOME", "MEDICO", "Profissional não encontrado!", "S", "N"},
    {"CD_MUNICIPIO_OnChange", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO,UF", "MUNICIPIO,UF", "Município não encontrado!", "S",
     "S"},
    {"NMATRICULA_Farma_OnChange", "CADSOCIAL", "NMATRICULA", "NOME,NOME,ATIVO", "PACIENTE,NOME,ATIVO",
     "Paciente não encontrado", "I", "N"},
    {"NMATRICULA_OnChange", "CADSOCIAL", "NMATRICULA",
     "NOME,DATANASCIMENTO,CPF,SEXO,DATAMATRICULA,NCARTAO,FONE,FONE2,CELULAR",
     "NOME,DATANASCIMENTO,CPF,SEXO,DATAMATRICULA,NCARTAO,FONE,FONE2,CELULAR", "Paciente não encontrado!", "I", "N"},
    {"CD_CONVENIO_OnChange", "CONVENIOS", "CD_CONVENIO",
     "NOME,CD_TAB_PROF,CD_TAB_HOSP,CD_TAB_SADT,FLG_EXIGE_PLANO_PAC,FLG_EXIGE_CARTEIRA_PAC,FLG_EXIGE_VALIDADE_PAC,FLG_EXIGE_ADM_PAC",
     "CONVENIO,CD_TAB_PROF,CD_TAB_HOSP,CD_TAB_SADT,FLG_EXIGE_PLANO_PAC,FLG_EXIGE_CARTEIRA_PAC,FLG_EXIGE_VALIDADE_PAC,FLG_EXIGE_ADM_PAC",
     "Convênio não encontrado!", "I", "N"},
    {"CD_CONVENIO_PAC_OnChange", "CONVENIOS", "CD_CONVENIO",
     "NOME,FLG_EXIGE_PLANO_PAC,FLG_EXIGE_CARTEIRA_PAC,FLG_EXIGE_VALIDADE_PAC,FLG_EXIGE_ADM_PAC",
     "CONVENIO,FLG_EXIGE_PLANO_PAC,FLG_EXIGE_CARTEIRA_PAC,FLG_EXIGE_VALIDADE_PAC,FLG_EXIGE_ADM_PAC",
     "Convênio não encontrado!", "I", "N"},
    {"CD_PLANO_OnChange", "PLANOS", "CD_CONVENIO,CD_PLANO", "DE_PLANO", "DE_PLANO", "Plano não encontrado!", "S", "S"},
    {"CD_PROF_OnChange", "EX_PROFISSIONAIS", "CD_PROF", "NM_PROF,NM_PROF", "NM_PROF,PROFISSIONAL",
     "Profissional de laboratório não encontrado!", "I", "N"},
    {"CD_PROF_RX_OnChange", "RX_PROFISSIONAL", "CD_RX_PROF", "DE_RX_PROF,DE_RX_PROF", "DE_RX_PROF,PROFISSIONAL_RX",
     "Profissional de radiologia não encontrado!", "I", "N"},
    {"CD_SERVICO_MOnChange", "CADSERVICO", "CD_SERVICO", "DE_SERVICO,DE_SERVICO,DE_SERVICO", "DE_SERVICO,PROCED,DISC1",
     "Serviço não encontrado", "I", "S"},
    {"CD_TIPOPREST_OnChange", "TIPOPRESTADOR", "CD_TIPOPREST", "DESCRICAO", "PRESTADOR", "Tipo de Prestador não encontrado!",
     "I", "N"},
    {"CD_TIPOUNI_OnChange", "TIPOUNI", "CD_TIPOUNI", "DESCRICAO", "TIPO", "Tipo de Unidade não encontrado!", "I", "N"},
    {"CD_CARATER_INTERNA_OnChange", "CARATER_INTERNA", "CD_CARATER_INTERNA", "DE_CARATER_INTERNA", "DE_CARATER_INTERNA",
     "Caráter Internação não encontrado!", "S", "S"},
    {"ID_PROCED_TABELA_OnChange", "PROCEDIMENTO", "ID_PROCED", "CD_PROCED,DE_PROCED,CD_TABELA",
     "CD_PROCED,DE_PROCED,CD_TABELA", "Procedimento não encontrado!", "I", "N"},
    {"CD_CBOR_OnChange", "CBOR", "CD_CBOR", "DE_CBOR", "DE_CBOR", "CBOR não encontrado!", "S", "N"},
    {"CD_CNAER_OnChange", "CNAER", "CD_CNAER", "DE_CNAER", "DE_CNAER", "CNAER não encontrado!", "S", "N"},
    {"CD_CLINICA_ESPEC_OnChange", "CLINICA_ESPECIALIDADE", "CD_CLINICA_ESPEC", "DE_CLINICA_ESPEC", "DE_CLINICA_ESPEC",
     "Especialidade da Clínica não encontrada!", "S", "N"},
    {"CD_ESPEC_OnChange", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO,CD_CBO", "ESPECIFICACAO,CD_CBO",
     "Código da Especialidade Inválido!", "S", "N"},
    {"CD_UNIDADE_ESTOQUE_OnChange", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", "ESTOQUE", "Código da Unidade inválido!", "I",
     "S"},
    {"CD_UNIDADE_INTERNA_OnChange", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", "INTERNA", "Código da Unidade inválido!", "I",
     "S"},
    {"ID_ENCA_STATUS_INICIAL_OnChange", "ENCA_STATUS", "ID_ENCA_STATUS", "DE_ENCA_STATUS", "DE_STATUS_INICIAL_GUIA",
     "Código do Status de Guia inválido!", "I", "N"},
    {"ID_ENCA_STATUS_OnChange", "ENCA_STATUS", "ID_ENCA_STATUS", "DE_ENCA_STATUS", "DE_ENCA_STATUS",
     "Código do Status de Guia inválido!", "I", "N"},
    {"ID_STATUS_GUIA_AGENDADA_OnChange", "ENCA_STATUS", "ID_ENCA_STATUS", "DE_ENCA_STATUS", "DE_STATUS_GUIA_AGENDADA",
     "Código do Status de Guia inválido!", "I", "N"},
    {"ID_STATUS_GUIA_RESULTADO_OnChange", "ENCA_STATUS", "ID_ENCA_STATUS", "DE_ENCA_STATUS", "DE_ENCA_STATUS_RESULTADO",
     "Código do Status de Guia inválido!", "I", "N"},
    {"CD_PNI_VACINA_OnChange", "PNI_VACINA", "CD_VACINA", "DE_VACINA,SG_VACINA", "DE_PNI_VACINA,SG_VACINA",
     "Vacina (PNI-ESUS) não encontrado!", "I", "S"},
    {"CD_FABRICANTE_OnChange", "PNI_FABRICANTE", "CD_FABRICANTE", "DE_FABRICANTE", "DE_FABRICANTE",
     "Fabricante não encontrado!", "I", "N"},
    {"CD_MEDICAMENTO_PACUSO_OnChange", "CADEST_OUTROS", "CD_MEDICAMENTO", "DISC1,UNID1,CD_APLICACAO",
     "DISC1,UNID1,CD_APLICACAO", "Código do medicamento não encontrado!", "I", "S"},
    {"CD_COMUNIT_OnChange", "COMUNIDADE_TRAD", "CD_COMUNIT", "DE_COMUNIT", "DE_COMUNIT",
     "Código de Comunidade Tradicional do Paciente!", "I", "N"},
};

consteval const TRegraLookup& Linha(std::string_view nome) {
  for (const TRegraLookup& r : kRegras)
    if (r.Nome == nome) return r;
  throw "regra sem linha na tabela";
}

void Limpa(TDataSet& ds, std::initializer_list<const char*> nomes) {
  for (const char* n : nomes)
    if (TField* f = ds.FindField(n)) f->Clear();
}

}  // namespace

#define REGRA_LOOKUP(nome) \
  void TChange_principal::nome(TField& Sender) { ValidaCampoLookup(Linha(#nome), Sender); }

REGRA_LOOKUP(CD_CBO_OnChange)
REGRA_LOOKUP(CD_CBO_PROFISSAO_OnChange)
REGRA_LOOKUP(CD_NACIONALIDADE_OnChange)
REGRA_LOOKUP(CD_ETNIA_OnChange)
REGRA_LOOKUP(MUNNASCTO_OnChange)
REGRA_LOOKUP(CD_UNIDADE_CADASTRO_OnChange)
REGRA_LOOKUP(CD_UNIDADE_OnChange)
REGRA_LOOKUP(CD_LOGRADOURO_OnChange)
REGRA_LOOKUP(CARGO_OnChange)
REGRA_LOOKUP(CD_APLICACAO_MOnChange)
REGRA_LOOKUP(CD_AUDITOR_OnChange)
REGRA_LOOKUP(CD_MEDICO_OnChange)
REGRA_LOOKUP(CD_MUNICIPIO_OnChange)
REGRA_LOOKUP(NMATRICULA_Farma_OnChange)
REGRA_LOOKUP(CD_CONVENIO_OnChange)
REGRA_LOOKUP(CD_PLANO_OnChange)
REGRA_LOOKUP(CD_PROF_OnChange)
REGRA_LOOKUP(CD_PROF_RX_OnChange)
REGRA_LOOKUP(CD_SERVICO_MOnChange)
REGRA_LOOKUP(CD_TIPOPREST_OnChange)
REGRA_LOOKUP(CD_TIPOUNI_OnChange)
REGRA_LOOKUP(CD_CARATER_INTERNA_OnChange)
REGRA_LOOKUP(CD_CBOR_OnChange)
REGRA_LOOKUP(CD_CNAER_OnChange)
REGRA_LOOKUP(CD_CLINICA_ESPEC_OnChange)
REGRA_LOOKUP(CD_ESPEC_OnChange)
REGRA_LOOKUP(CD_UNIDADE_ESTOQUE_OnChange)
REGRA_LOOKUP(CD_UNIDADE_INTERNA_OnChange)
REGRA_LOOKUP(ID_ENCA_STATUS_INICIAL_OnChange)
REGRA_LOOKUP(ID_ENCA_STATUS_OnChange)
REGRA_LOOKUP(ID_STATUS_GUIA_AGENDADA_OnChange)
REGRA_LOOKUP(ID_STATUS_GUIA_RESULTADO_OnChange)
REGRA_LOOKUP(CD_PNI_VACINA_OnChange)
REGRA_LOOKUP(CD_FABRICANTE_OnChange)
REGRA_LOOKUP(CD_COMUNIT_OnChange)

#undef REGRA_LOOKUP

std::span<const TRegraLookup> TChange_principal::Regras() { return kRegras; }

TRegraCampo TChange_principal::Regra(std::string_view nome) {
  static const std::map<std::string_view, TRegraCampo> regras = {
      {"CD_CBO_OnChange", &TChange_principal::CD_CBO_OnChange},
      {"CD_CBO_PROFISSAO_OnChange", &TChange_principal::CD_CBO_PROFISSAO_OnChange},
      {"CD_NACIONALIDADE_OnChange", &TChange_principal::CD_NACIONALIDADE_OnChange},
      {"CD_ETNIA_OnChange", &TChange_principal::CD_ETNIA_OnChange},
      {"MUNNASCTO_OnChange", &TChange_principal::MUNNASCTO_OnChange},
      {"CD_UNIDADE_CADASTRO_OnChange", &TChange_principal::CD_UNIDADE_CADASTRO_OnChange},
      {"CD_UNIDADE_OnChange", &TChange_principal::CD_UNIDADE_OnChange},
      {"CD_LOGRADOURO_OnChange", &TChange_principal::CD_LOGRADOURO_OnChange},
      {"CARGO_OnChange", &TChange_principal::CARGO_OnChange},
      {"CD_APLICACAO_MOnChange", &TChange_principal::CD_APLICACAO_MOnChange},
      {"CD_AUDITOR_OnChange", &TChange_principal::CD_AUDITOR_OnChange},
      {"CD_BAIRRO_OnChange", &TChange_principal::CD_BAIRRO_OnChange},
      {"CD_MEDICO_OnChange", &TChange_principal::CD_MEDICO_OnChange},
      {"CD_MUNICIPIO_OnChange", &TChange_principal::CD_MUNICIPIO_OnChange},
      {"NMATRICULA_Farma_OnChange", &TChange_principal::NMATRICULA_Farma_OnChange},
      {"NMATRICULA_OnChange", &TChange_principal::NMATRICULA_OnChange},
      {"CD_CONVENIO_OnChange", &TChange_principal::CD_CONVENIO_OnChange},
      {"CD_CONVENIO_PAC_OnChange", &TChange_principal::CD_CONVENIO_PAC_OnChange},
      {"CD_PLANO_OnChange", &TChange_principal::CD_PLANO_OnChange},
      {"CD_PROF_OnChange", &TChange_principal::CD_PROF_OnChange},
      {"CD_PROF_RX_OnChange", &TChange_principal::CD_PROF_RX_OnChange},
      {"CD_SERVICO_MOnChange", &TChange_principal::CD_SERVICO_MOnChange},
      {"CD_TIPOPREST_OnChange", &TChange_principal::CD_TIPOPREST_OnChange},
      {"CD_TIPOUNI_OnChange", &TChange_principal::CD_TIPOUNI_OnChange},
      {"CD_CARATER_INTERNA_OnChange", &TChange_principal::CD_CARATER_INTERNA_OnChange},
      {"ID_PROCED_TABELA_OnChange", &TChange_principal::ID_PROCED_TABELA_OnChange},
      {"CD_CBOR_OnChange", &TChange_principal::CD_CBOR_OnChange},
      {"CD_CNAER_OnChange", &TChange_principal::CD_CNAER_OnChange},
      {"CD_CLINICA_ESPEC_OnChange", &TChange_principal::CD_CLINICA_ESPEC_OnChange},
      {"CD_ESPEC_OnChange", &TChange_principal::CD_ESPEC_OnChange},
      {"CD_UNIDADE_ESTOQUE_OnChange", &TChange_principal::CD_UNIDADE_ESTOQUE_OnChange},
      {"CD_UNIDADE_INTERNA_OnChange", &TChange_principal::CD_UNIDADE_INTERNA_OnChange},
      {"ID_ENCA_STATUS_INICIAL_OnChange", &TChange_principal::ID_ENCA_STATUS_INICIAL_OnChange},
      {"ID_ENCA_STATUS_OnChange", &TChange_principal::ID_ENCA_STATUS_OnChange},
      {"ID_STATUS_GUIA_AGENDADA_OnChange", &TChange_principal::ID_STATUS_GUIA_AGENDADA_OnChange},
      {"ID_STATUS_GUIA_RESULTADO_OnChange", &TChange_principal::ID_STATUS_GUIA_RESULTADO_OnChange},
      {"CD_PNI_VACINA_OnChange", &TChange_principal::CD_PNI_VACINA_OnChange},
      {"CD_FABRICANTE_OnChange", &TChange_principal::CD_FABRICANTE_OnChange},
      {"CD_MEDICAMENTO_PACUSO_OnChange", &TChange_principal::CD_MEDICAMENTO_PACUSO_OnChange},
      {"CD_COMUNIT_OnChange", &TChange_principal::CD_COMUNIT_OnChange},
      {"CADPRO_USO_OnChange", &TChange_principal::CADPRO_USO_OnChange},
      {"CADPRO_MOnChange", &TChange_principal::CADPRO_MOnChange},
      {"CADPRO_PACUSO_OnChange", &TChange_principal::CADPRO_PACUSO_OnChange},
      {"NMATRICULA_CONVENIO_OnChange", &TChange_principal::NMATRICULA_CONVENIO_OnChange},
      {"CEP_OnChange", &TChange_principal::CEP_OnChange},
      {"CD_TURNO_OnChange", &TChange_principal::CD_TURNO_OnChange}};
  auto it = regras.find(nome);
  return it == regras.end() ? nullptr : it->second;
}

TRegraTexto TChange_principal::Fixador(std::string_view nome) {
  static const std::map<std::string_view, TRegraTexto> fixadores = {{"CorrigeTELEFONE", &TChange_principal::CorrigeTELEFONE},
                                                                    {"CorrigeCID", &TChange_principal::CorrigeCID},
                                                                    {"Corrige00", &TChange_principal::Corrige00},
                                                                    {"Corrige000", &TChange_principal::Corrige000},
                                                                    {"SetMaiusculo", &TChange_principal::SetMaiusculo},
                                                                    {"VerificaSN", &TChange_principal::VerificaSN},
                                                                    {"CalculaIMC", &TChange_principal::CalculaIMC}};
  auto it = fixadores.find(nome);
  return it == fixadores.end() ? nullptr : it->second;
}

int UnidadeDaSessao() {
  TClientDataSet& ua = dm().cdsUA;
  if (!ua.Active() || ua.IsEmpty()) return 0;
  return ua.FieldByName("CD_UNIDADE").AsInteger();
}

bool CompletaCodigoBairro(TField& Sender) {
  std::string codigo = Sender.AsString();
  if (Trim(codigo).empty() || Utf8Length(codigo) >= 5) return false;
  std::optional<std::string> completo = CorrigeZerosTexto(codigo, 5);
  if (!completo) return false;
  Sender.SetAsString(*completo);
  return true;
}

void TChange_principal::CD_BAIRRO_OnChange(TField& Sender) {
  if (CompletaCodigoBairro(Sender)) return;
  ValidaCampoLookup(Linha("CD_BAIRRO_OnChange"), Sender);
}

void TChange_principal::NMATRICULA_OnChange(TField& Sender) {
  ValidaCampoLookup(Linha("NMATRICULA_OnChange"), Sender);
  if (Sender.IsNull() || !SameText(Sender.DataSet().Name(), "cdsInterna")) return;
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText(TInternacao.Get_SQL(17));
  v.Params.ParamByName("NMATRICULA").SetAsLargeInt(Sender.AsLargeInt());
  v.Open();
  if (!v.IsEmpty()) {
    std::string internacao = v.FieldByName("CD_INTERNACAO").AsString();
    v.Close();
    Mensagem("Paciente já está internado! No. da Internação: " + internacao, 2);
    Sender.Clear();
    return;
  }
  v.Close();
}

void TChange_principal::NMATRICULA_CONVENIO_OnChange(TField& Sender) {
  TDataSet& ds = Sender.DataSet();
  static constexpr const char* kCopiados[] = {"NOME",    "DATANASCIMENTO", "SEXO",  "CPF",    "DATAMATRICULA",
                                              "NCARTAO", "FONE",           "FONE2", "CELULAR"};
  if (Sender.IsNull()) {
    for (const char* n : kCopiados)
      if (TField* f = ds.FindField(n)) f->Clear();
    Limpa(ds, {"CD_CONVENIO"});
    return;
  }
  Tdm& d = dm();
  d.cdsAux.Close();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TCadsocial.Get_SQL(2));
  for (TParam& p : d.cdsGet_Data.Params) p.Clear();
  d.cdsGet_Data.Params.ParamByName("NMATRICULA").SetAsString(Sender.AsString());
  if (TParam* u = d.cdsGet_Data.Params.FindParam("CD_UNIDADE")) u->SetAsInteger(UnidadeDaSessao());
  d.cdsGet_Data.OpenSetDataTo(d.cdsAux);
  // The patient's values are read first: the fields written below run their own rules.
  std::map<std::string, Variant> paciente;
  if (!d.cdsAux.IsEmpty())
    for (TField* f : d.cdsAux.Fields()) paciente[f->FieldName()] = f->Value();
  d.cdsAux.Close();
  auto valor = [&](const char* n) {
    auto it = paciente.find(n);
    return it == paciente.end() ? Variant::Null() : it->second;
  };
  for (const char* n : kCopiados)
    if (TField* f = ds.FindField(n)) f->SetAsString(valor(n).AsString());
  if (TField* f = ds.FindField("CD_CONVENIO"); f && f->IsNull()) f->SetValue(valor("CD_CONVENIO"));
  if (TField* f = ds.FindField("CD_PLANO"); f && f->IsNull() && !valor("CD_PLANO").IsNull()) f->SetValue(valor("CD_PLANO"));

  if (Sender.IsNull() || !SameText(ds.Name(), "cdsInterna") || ds.State() != dsInsert) return;
  d.cdsAux.Close();
  d.cdsAux.SetCommandText(TInternacao.Get_SQL(17));
  d.cdsAux.Params.ParamByName("NMATRICULA").SetAsLargeInt(Sender.AsLargeInt());
  d.cdsAux.Open();
  if (!d.cdsAux.IsEmpty()) {
    std::string internacao = d.cdsAux.FieldByName("CD_INTERNACAO").AsString();
    d.cdsAux.Close();
    Mensagem("Paciente já está internado!\rInternação: " + internacao, 2);
    Sender.Clear();
    return;
  }
  d.cdsAux.Close();
  d.cdsAux.SetCommandText(TInternacao.Get_SQL(23));
  d.cdsAux.Params.ParamByName("NMATRICULA").SetAsLargeInt(Sender.AsLargeInt());
  TField* data = ds.FindField("DT_INTERNA");
  d.cdsAux.Params.ParamByName("DATA").SetValue(data ? data->Value() : Variant::Null());
  d.cdsAux.Open();
  if (!d.cdsAux.IsEmpty()) {
    std::string internacao = d.cdsAux.FieldByName("CD_INTERNACAO").AsString();
    std::string alta = d.cdsAux.FieldByName("DT_SAIDA").AsString();
    d.cdsAux.Close();
    if (MensagemConfirmacao("Paciente possui alta recente!\r\r  Internação: " + internacao + "\r" + "  Alta: " + alta +
                                "\r\r" + "  Deseja realmente registrar nova internação?",
                            mtConfirmation, mbYesNo) == mrNo)
      Sender.Clear();
  }
  d.cdsAux.Close();
}

void TChange_principal::CD_CONVENIO_PAC_OnChange(TField& Sender) {
  ValidaCampoLookup(Linha("CD_CONVENIO_PAC_OnChange"), Sender);
  if (Sender.IsNull()) return;
  Tdm& d = dm();
  TClientDataSet& planos = dmLista().cdsLisPlano;
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TPlanos.Get_SQL(2));
  d.cdsGet_Data.Params.ParamByName("CD_CONVENIO").SetAsInteger(Sender.AsInteger());
  d.cdsGet_Data.OpenSetDataTo(planos);
  if (planos.RecordCount() == 1)
    if (TField* f = Sender.DataSet().FindField("CD_PLANO")) f->SetValue(planos.FieldByName("CD_PLANO").Value());
}

void TChange_principal::ID_PROCED_TABELA_OnChange(TField& Sender) {
  ValidaCampoLookup(Linha("ID_PROCED_TABELA_OnChange"), Sender);
  TDataSet& ds = Sender.DataSet();
  TField* convenio = ds.FindField("CD_CONVENIO");
  if (Sender.IsNull() || !SameText(ds.Name(), "cdsInterna") || !convenio || convenio->IsNull()) return;
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText(TConvenios.Get_SQL(2));
  v.Params.ParamByName("CD_CONVENIO").SetAsInteger(convenio->AsInteger());
  v.Open();
  std::string tabela = Trim(ds.FieldByName("CD_TABELA").AsString());
  bool valido = false;
  if (!v.IsEmpty())
    for (const char* t : {"CD_TAB_PROF", "CD_TAB_HOSP", "CD_TAB_SADT"})
      if (Trim(v.FieldByName(t).AsString()) == tabela) valido = true;
  v.Close();
  if (!valido) {
    Mensagem("Procedimento inválido para o Convênio do Paciente!", 2);
    Sender.Clear();
  }
}

void TChange_principal::CD_MEDICAMENTO_PACUSO_OnChange(TField& Sender) {
  if (Sender.IsNull()) return;
  // A continuous use names either a stock product or another medication.
  if (TClientDataSet* uso = dm().Find<TClientDataSet>("cdsPacUso"); uso && uso->Active())
    if (TField* f = uso->FindField("CADPRO")) f->Clear();
  ValidaCampoLookup(Linha("CD_MEDICAMENTO_PACUSO_OnChange"), Sender);
}

namespace {

// Stock products of the continuous-use medications: an inactive product is refused,
// a missing one reported; the name and unit go to the target.
void ProdutoUsoContinuo(TField& Sender, TDataSet* alvo, const std::string& caudaInativo, const std::string& naoCadastrado) {
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TCadest.Get_SQL(11));
  d.cdsGet_Data.Params.ParamByName("CADPRO").SetAsString(Sender.AsString());
  d.cdsGet_Data.OpenSetDataTo(d.cdsValidaCADPRO);
  TClientDataSet& p = d.cdsValidaCADPRO;
  if (p.IsEmpty()) {
    p.Close();
    Mensagem(naoCadastrado, 1);
    return;
  }
  std::string disc1 = p.FieldByName("DISC1").AsString(), unid1 = p.FieldByName("UNID1").AsString();
  bool inativo = Trim(p.FieldByName("FLG_ATIVO").AsString()) == "F";
  p.Close();
  if (inativo) {
    Mensagem("Produto INATIVO - " + disc1 + caudaInativo, 1);
    Sender.Clear();
    return;
  }
  if (alvo) {
    if (TField* f = alvo->FindField("DISC1")) f->SetAsString(disc1);
    if (TField* f = alvo->FindField("UNID1")) f->SetAsString(unid1);
  }
}

}  // namespace

void TChange_principal::CADPRO_USO_OnChange(TField& Sender) {
  if (!Sender.IsNull()) {
    std::string antes = Sender.AsString();
    ProdutoUsoContinuo(Sender, &Sender.DataSet(), "\r\rOperação cancelada!", "Produto não Cadastrado!");
    if (!antes.empty() && Sender.IsNull()) return;  // refused: the grid is left as the rule that ran found it
  }
  AtualizaLinhaGrid(Sender.Props.Origin);
}

void TChange_principal::CADPRO_PACUSO_OnChange(TField& Sender) {
  if (Sender.IsNull()) return;
  ProdutoUsoContinuo(Sender, dm().Find<TClientDataSet>("cdsPacUso"), "\r\rOperação cancelada!!!",
                     "Produto não Cadastrado !");
}

void TChange_principal::CADPRO_MOnChange(TField& Sender) {
  if (Sender.IsNull()) return;
  TClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText(TCadest.Get_SQL(3));
  g.Params.ParamByName("CD_UNIDADE").SetAsInteger(UnidadeDaSessao());
  g.Params.ParamByName("CADPRO").SetAsString(Sender.AsString());
  g.Open();
  std::string disc1 = g.IsEmpty() ? "" : g.FieldByName("DISC1").AsString();
  std::string unid1 = g.IsEmpty() ? "" : g.FieldByName("UNID1").AsString();
  g.Close();
  TDataSet& ds = Sender.DataSet();
  if (TField* f = ds.FindField("DISC1")) f->SetAsString(disc1);
  if (TField* f = ds.FindField("UNID1")) f->SetAsString(unid1);
}

void TChange_principal::CEP_OnChange(TField& Sender) {
  std::string cep = Sender.AsString();
  if (Trim(cep).empty()) return;
  Tdm& d = dm();
  if (!d.Validar_CEP(cep)) {
    Mensagem("O CEP informado é inválido ! \r\rA operação será cancelada!", 1);
    Sender.Clear();
    throw EAbort();
  }
  TField* municipio = Sender.DataSet().FindField("CD_MUNICIPIO");
  if (!d.Validar_CEP_Municipio(cep, municipio ? municipio->AsString() : std::string())) {
    Mensagem("O Município é incompatível com CEP informado ! \r\rA operação será cancelada!", 1);
    if (municipio) municipio->Clear();
    throw EAbort();
  }
}

void TChange_principal::CD_TURNO_OnChange(TField&) {}

namespace {
void Recebe(TField& Sender, const std::optional<std::string>& texto) {
  if (texto) Sender.SetAsString(*texto);
  else Sender.Clear();
}

// A typed CID code in the form the CID table keeps it, as its search writes it:
// the normalised text ("I10.", "E11.9"), or that text without the dot of a code of
// three characters ("I10") or without the dot before the fourth one ("E119"). A
// code the table has in none of these forms stays normalised, and its lookup
// refuses it.
std::optional<std::string> CIDComoGravado(std::optional<std::string> normalizado) {
  if (!normalizado) return normalizado;
  const std::string n = Trim(*normalizado);
  std::vector<std::string> formas{n};
  if (n.size() == 4 && n[3] == '.') formas.push_back(n.substr(0, 3));
  else if (n.size() == 5 && n[3] == '.') formas.push_back(n.substr(0, 3) + n.substr(4));
  try {
    TSQLQuery q(nullptr, "qCIDGravado");
    q.SQLConnection = &dm().Conexao;
    q.SetSQL("SELECT CD_CID FROM CID WHERE CD_CID = :CD_CID");
    for (const std::string& f : formas) {
      q.ParamByName("CD_CID").SetAsString(f);
      q.Open();
      const bool existe = !q.Eof();
      q.Close();
      if (existe) return f;
    }
  } catch (const EDatabaseError&) {
    // Not read: the lookup that follows tells.
  }
  return normalizado;
}
}  // namespace

void TChange_principal::CorrigeTELEFONE(TField& Sender, const std::string& Text) {
  Recebe(Sender, CorrigeTelefoneTexto(Text));
}

void TChange_principal::CorrigeCID(TField& Sender, const std::string& Text) {
  Recebe(Sender, CIDComoGravado(CorrigeCIDTexto(Text)));
}

void TChange_principal::Corrige00(TField& Sender, const std::string& Text) { Recebe(Sender, CorrigeZerosTexto(Text, 2)); }

void TChange_principal::Corrige000(TField& Sender, const std::string& Text) { Recebe(Sender, CorrigeZerosTexto(Text, 3)); }

void TChange_principal::SetMaiusculo(TField& Sender, const std::string& Text) { Recebe(Sender, MaiusculoTexto(Text)); }

void TChange_principal::VerificaSN(TField& Sender, const std::string& Text) {
  switch (VerificaSNTexto(Text)) {
    case TRespostaSN::Limpa: Sender.Clear(); break;
    case TRespostaSN::Aceita: Sender.SetAsString(AnsiUpperCase(Text)); break;
    case TRespostaSN::Recusa:
      Mensagem("Informe \"S\" ou \"N\" !", 2);
      Sender.Clear();
      break;
  }
}

void TChange_principal::CalculaIMC(TField& Sender, const std::string& Text) {
  if (Text.empty()) return;
  try {
    TDataSet& ds = Sender.DataSet();
    bool peso = SameText(Sender.FieldName(), "PESO"), estatura = SameText(Sender.FieldName(), "ESTATURA");
    std::string p = peso ? Text : ds.FieldByName("PESO").AsString();
    std::string e = estatura ? Text : ds.FieldByName("ESTATURA").AsString();
    std::optional<std::string> imc = CalculaIMCTexto(p, e);
    if (!imc) return;  // not a number: the field and the index stay as they were
    Sender.SetAsString(Text);
    TField& f = ds.FieldByName("IMC");
    if (imc->empty()) f.Clear();
    else f.SetAsString(*imc);
  } catch (...) {
  }
}

}  // namespace vel
