#include "vaccination/u_consultas_vacinacao.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "data/u_executa_sql.h"
#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/u_valida_campo.h"
#include "frame/u_dm_velantrio.h"
#include "platform/db/clientdataset.h"
#include "platform/text/encoding.h"

namespace vel {

namespace {

void ParamInteiro(TParams& p, const char* nome, const std::string& texto) {
  p.CreateParam(nome).SetAsInteger(std::stoi(texto));
}

const char* const kLocais =
    "SELECT CAST('V' AS CHAR(1)) AS FLG_ORIGEM, V.CONTROLE, V.NMATRICULA, P.NOME, P.DATANASCIMENTO, V.CD_UNIDADE, "
    "V.FLG_OK, V.CD_VACINA, CAST(VA.DE_VACINA AS VARCHAR(120)) AS DE_VACINA, V.DATA, CAST(V.LOTE AS VARCHAR(20)) AS LOTE, "
    "V.DOSE, CAST(D.ROTULO AS VARCHAR(60)) AS ROTULO, V.OBSERVACAO, V.NFICHA, "
    "CAST(CASE WHEN V.FLG_FORA = 'S' THEN 'OUTRA UNIDADE / MUNICIPIO' ELSE U.NOMEFANTASIA END AS VARCHAR(100)) AS NOMEFANTASIA "
    "FROM VACINA V LEFT JOIN CADSOCIAL P ON P.NMATRICULA = V.NMATRICULA LEFT JOIN CADUNI U ON U.CD_UNIDADE = V.CD_UNIDADE "
    "LEFT JOIN CADVACINA VA ON VA.CD_VACINA = V.CD_VACINA "
    "LEFT JOIN CADVACINA_DOSES D ON D.CD_VACINA = V.CD_VACINA AND D.DOSE = V.DOSE WHERE V.NFICHA IS NULL";

// The vaccine lines of the sheets (L), read by the sheets' unit and date or their
// patient: the sheets first, the outer join keeps that order (read from the lines,
// the engine went through every line of the unit).
const char* const kLinhasFichas =
    "WITH L AS (SELECT F.NFICHA, F.NMATRICULA, FV.CD_UNIDADE, F.DATA, FV.DE_LOTE, FV.CD_VACINA AS PNI_VACINA, "
    "FV.CD_DOSE AS PNI_DOSE FROM FICHAATENDIMENTO F LEFT JOIN FICHAATENDIMENTO_VACINA FV ON FV.CD_UNIDADE = F.CD_UNIDADE "
    "AND FV.NFICHA = F.NFICHA WHERE FV.NFICHA IS NOT NULL";

// A line takes the first local vaccine of its national code and that vaccine's dose
// of its national dose (the join to a smaller code or dose that matches too finds
// nothing), or the national names followed by "***". They are found once for each
// pair of national codes among the lines (M), not for each line: a subquery or five
// lookups a line were most of the list's time, and the few pairs are joined back to
// the lines by a hash. Equal lines of a sheet (two strategies of one dose) are one
// row, by a sort of the line's own columns alone; the patient's name and the unit's,
// which follow from the sheet, are read after it. The sheets come before the local
// doses ('E' before 'V'), each in its own order, so that the list is in the order of
// all its columns without sorting it whole: the sheet's number, patient and unit,
// then the line's vaccine, lot and dose.
const char* const kFichas =
    "), M AS (SELECT X.PNI_VACINA, X.PNI_DOSE, VA.CD_VACINA, COALESCE(VA.DE_VACINA, UPPER(PV.DE_VACINA) || '***') "
    "AS DE_VACINA, D.DOSE, COALESCE(D.ROTULO, PD.DE_DOSE || '***') AS ROTULO "
    "FROM (SELECT DISTINCT PNI_VACINA, PNI_DOSE FROM L) X "
    "LEFT JOIN PNI_VACINA PV ON PV.CD_VACINA = X.PNI_VACINA LEFT JOIN PNI_DOSE PD ON PD.CD_DOSE = X.PNI_DOSE "
    "LEFT JOIN CADVACINA VA ON VA.CD_PNI_VACINA = X.PNI_VACINA "
    "LEFT JOIN CADVACINA VB ON VB.CD_PNI_VACINA = X.PNI_VACINA AND VB.CD_VACINA < VA.CD_VACINA "
    "LEFT JOIN CADVACINA_DOSES D ON D.CD_VACINA = VA.CD_VACINA AND D.CD_PNI_DOSE = X.PNI_DOSE "
    "LEFT JOIN CADVACINA_DOSES DB ON DB.CD_VACINA = VA.CD_VACINA AND DB.CD_PNI_DOSE = X.PNI_DOSE AND DB.DOSE < D.DOSE "
    "WHERE VB.CD_VACINA IS NULL AND DB.DOSE IS NULL) "
    "SELECT CAST('E' AS CHAR(1)) AS FLG_ORIGEM, K.NFICHA AS CONTROLE, K.NMATRICULA, P.NOME, P.DATANASCIMENTO, "
    "K.CD_UNIDADE, CAST('S' AS VARCHAR(1)) AS FLG_OK, K.CD_VACINA, CAST(K.DE_VACINA AS VARCHAR(120)) AS DE_VACINA, "
    "K.DATA, CAST(K.DE_LOTE AS VARCHAR(20)) AS LOTE, K.DOSE, CAST(K.ROTULO AS VARCHAR(60)) AS ROTULO, "
    "CAST(NULL AS VARCHAR(200)) AS OBSERVACAO, K.NFICHA, CAST(U.NOMEFANTASIA AS VARCHAR(100)) AS NOMEFANTASIA "
    "FROM (SELECT DISTINCT L.NFICHA, L.NMATRICULA, L.CD_UNIDADE, M.CD_VACINA, M.DE_VACINA, L.DATA, L.DE_LOTE, M.DOSE, "
    "M.ROTULO FROM L JOIN M ON M.PNI_VACINA = L.PNI_VACINA AND M.PNI_DOSE = L.PNI_DOSE";
const char* const kFimFichas =
    ") K LEFT JOIN CADSOCIAL P ON P.NMATRICULA = K.NMATRICULA LEFT JOIN CADUNI U ON U.CD_UNIDADE = K.CD_UNIDADE";

// A condition of the local doses (and, given, of the sheet lines) on one value.
void Condicao(TParams& p, std::string& locais, std::string* fichas, const char* local, const char* ficha, const char* param,
              const std::string& valor) {
  if (valor.empty()) return;
  locais.append(" AND ").append(local).append(" = :").append(param);
  if (fichas) fichas->append(" AND ").append(ficha).append(" = :").append(param);
  ParamInteiro(p, param, valor);
}

void Periodo(TParams& p, std::string& locais, std::string* fichas, const TFiltrosVacinacao& F) {
  if (F.De <= 0 || F.Ate <= 0) return;
  locais += " AND V.DATA BETWEEN :DATA1 AND :DATA2";
  if (fichas) *fichas += " AND F.DATA BETWEEN :DATA1 AND :DATA2";
  p.CreateParam("DATA1").SetAsDate(F.De);
  p.CreateParam("DATA2").SetAsDate(F.Ate);
}

// The pieces of a statement in one string, allocated once: the list's text is a few
// kilobytes, and building it by concatenation copied it over and over.
std::string Junta(std::initializer_list<std::string_view> partes) {
  size_t n = 0;
  for (std::string_view p : partes) n += p.size();
  std::string r;
  r.reserve(n);
  for (std::string_view p : partes) r += p;
  return r;
}

}  // namespace

bool FiltroNumerico(const std::string& Texto) {
  const std::string t = Trim(Texto);
  return t.size() <= 9 && std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); });
}

TComandoCadastro PesquisaControleVacinacao(const TFiltrosVacinacao& F) {
  TComandoCadastro q;
  // The conditions of the local doses, of the sheet lines and of the vaccines the
  // lines map to.
  std::string locais, linhas, fichas;
  if (F.SomenteUnidade) {
    locais += " AND V.CD_UNIDADE = :CD_UNIDADE";
    q.Params.CreateParam("CD_UNIDADE").SetValue(F.Unidade);
  }
  const std::string controle = Trim(F.Controle), paciente = Trim(F.Paciente), vacina = Trim(F.Vacina);
  if (!controle.empty()) {
    Condicao(q.Params, locais, nullptr, "V.CONTROLE", "", "CONTROLE", controle);
    q.SQL = Junta({kLocais, locais});
    return q;
  }
  locais += F.Agendadas ? " AND V.CD_VACINA IS NOT NULL" : " AND V.FLG_OK = 'S'";
  if (F.SomenteUnidade) linhas += " AND F.CD_UNIDADE = :CD_UNIDADE";
  Periodo(q.Params, locais, &linhas, F);
  Condicao(q.Params, locais, &linhas, "V.NMATRICULA", "F.NMATRICULA", "NMATRICULA", paciente);
  Condicao(q.Params, locais, &fichas, "V.CD_VACINA", "M.CD_VACINA", "CD_VACINA", vacina);
  // The local doses by their control number, which no two share (the sum keeps the
  // engine off the key's index: walked whole, it read every dose).
  q.SQL = Junta({kLinhasFichas, linhas, kFichas, fichas, kFimFichas, " UNION ALL SELECT * FROM (", kLocais, locais,
                 " ORDER BY V.CONTROLE + 0)"});
  return q;
}

TComandoCadastro PesquisaAgendamentoVacinacao(const TFiltrosVacinacao& F) {
  TComandoCadastro q{
      "SELECT V.CONTROLE, V.NMATRICULA, P.NOME, V.CD_UNIDADE, U.NOMEFANTASIA, V.CD_VACINA, VA.DE_VACINA, V.DATA, V.LOTE, "
      "D.ROTULO, V.FLG_OK FROM VACINA V LEFT JOIN CADSOCIAL P ON P.NMATRICULA = V.NMATRICULA "
      "LEFT JOIN CADUNI U ON U.CD_UNIDADE = V.CD_UNIDADE LEFT JOIN CADVACINA VA ON VA.CD_VACINA = V.CD_VACINA "
      "LEFT JOIN CADVACINA_DOSES D ON D.CD_VACINA = V.CD_VACINA AND D.DOSE = V.DOSE WHERE V.FLG_OK = 'N'",
      {}};
  if (F.SomenteUnidade) {
    q.SQL += " AND V.CD_UNIDADE = :CD_UNIDADE";
    q.Params.CreateParam("CD_UNIDADE").SetValue(F.Unidade);
  }
  const std::string controle = Trim(F.Controle), paciente = Trim(F.Paciente), vacina = Trim(F.Vacina);
  if (!controle.empty()) {
    Condicao(q.Params, q.SQL, nullptr, "V.CONTROLE", "", "CONTROLE", controle);
  } else {
    Periodo(q.Params, q.SQL, nullptr, F);
    Condicao(q.Params, q.SQL, nullptr, "V.NMATRICULA", "", "NMATRICULA", paciente);
    Condicao(q.Params, q.SQL, nullptr, "V.CD_VACINA", "", "CD_VACINA", vacina);
  }
  q.SQL += " ORDER BY V.CONTROLE";
  return q;
}

TProximaDose ProximaDose(int Dose, int QtdDoses, int Intervalo, TDateTime Data, TDateTime Digitada) {
  if (Dose <= 0 || Dose >= QtdDoses || Intervalo <= 0) return {};
  if (Digitada > 0) return {true, Digitada};
  if (Data <= 0) return {true, 0};
  return {true, Data + Intervalo};
}

std::optional<TDateTime> DoseJaAplicada(const Variant& Paciente, const Variant& Vacina, const Variant& Dose,
                                        const Variant& Controle) {
  TParams p;
  p.CreateParam("NMATRICULA").SetValue(Paciente);
  p.CreateParam("CD_VACINA").SetValue(Vacina);
  p.CreateParam("DOSE").SetValue(Dose);
  p.CreateParam("CONTROLE").SetValue(Controle.IsNull() || Controle.IsEmpty() ? Variant(0) : Controle);
  TClientDataSet c{nullptr, "cdsDoseAplicada"};
  c.SetData(
      RetornaDadosSQL("SELECT FIRST 1 DATA FROM VACINA WHERE (NMATRICULA = :NMATRICULA) AND (CD_VACINA = :CD_VACINA) "
                      "AND (DOSE = :DOSE) AND (FLG_OK = 'S') AND (CONTROLE <> :CONTROLE) ORDER BY DATA",
                      p));
  if (!c.Active() || c.IsEmpty()) return std::nullopt;
  return c.FieldByName("DATA").AsDateTime();
}

std::string AlertaProfissional(const Variant& Medico, const Variant& Unidade) {
  TParams p;
  p.CreateParam("CD_MEDICO").SetValue(Medico);
  TClientDataSet c{nullptr, "cdsProfissionalVacina"};
  c.SetData(
      RetornaDadosSQL("SELECT M.FLG_ATIVO, U.CD_UNIDADE FROM CADMEDICO M LEFT JOIN UNIDADE_PROF U ON "
                      "U.CD_MEDICO = M.CD_MEDICO WHERE M.CD_MEDICO = :CD_MEDICO",
                      p));
  if (!c.Active() || c.IsEmpty()) return {};
  const char* const kLinha2 = "\nNão é permitido realizar lançamentos para ele!";
  if (c.FieldByName("FLG_ATIVO").AsString() == "F") return std::string("Este Profissional está inativo!") + kLinha2;
  bool temUnidade = false;
  for (c.First(); !c.Eof(); c.Next()) {
    if (c.FieldByName("CD_UNIDADE").IsNull()) continue;
    temUnidade = true;
    if (c.FieldByName("CD_UNIDADE").AsString() == Unidade.AsString()) return {};
  }
  return temUnidade ? std::string("Este Profissional não está vinculado à unidade atual!") + kLinha2 : std::string();
}

void CarregaDosesVacina(TClientDataSet& Lista, const Variant& Vacina) {
  Lista.Close();
  if (Vacina.IsNull() || Vacina.IsEmpty() || Trim(Vacina.AsString()).empty()) return;
  TParams p;
  p.CreateParam("CD_VACINA").SetValue(Vacina);
  Lista.SetData(
      RetornaDadosSQL("SELECT * FROM CADVACINA_DOSES WHERE (CD_VACINA = :CD_VACINA) AND (ATIVO = 'S') AND "
                      "(ROTULO <> '') ORDER BY DOSE",
                      p));
}

void ValidaVacinaVacinacao(TField& CD_VACINA) {
  static constexpr TRegraLookup kRegra{"CD_VACINA_VACINACAO",
                                       "CADVACINA",
                                       "CD_VACINA",
                                       "DE_VACINA,QTD_DOSES,FLG_EXIGE_GRUPO",
                                       "DE_VACINA,QTD_DOSES,FLG_EXIGE_GRUPO",
                                       "Código da vacina não encontrado!",
                                       "I",
                                       "N"};
  ValidaCampoLookup(kRegra, CD_VACINA);
}

std::string DataTextoVacinacao(TDateTime Data) {
  const DateParts p = DecodeDate(Data);
  char b[16];
  std::snprintf(b, sizeof b, "%02d/%02d/%04d", p.day, p.month, p.year);
  return b;
}

bool ConfereDoseAplicada(TDataSet& ds) {
  TField& dose = ds.FieldByName("DOSE");
  if (dose.IsNull() || StrToIntSeguro(Trim(dose.AsString())) <= 0) return true;
  const auto data = DoseJaAplicada(ds.FieldByName("NMATRICULA").Value(), ds.FieldByName("CD_VACINA").Value(), dose.Value(),
                                   ds.FieldByName("CONTROLE").Value());
  if (!data) return true;
  Mensagem("O paciente já tomou essa dose da vacina em " + DataTextoVacinacao(*data), 0);
  return false;
}

bool ConfereProcedimentoVacinacao(TDataSet& ds) {
  const std::string proced = Trim(ds.FieldByName("CD_PROCED").AsString());
  if (proced.empty()) return true;
  auto texto = [&ds](const char* campo) {
    TField* f = ds.FindField(campo);
    return f && !f->IsNull() ? Trim(f->AsString()) : std::string();
  };
  return dmVel().Validacao->Validar_Procedimento(texto("CD_CBO"), proced, texto("IDADE"), texto("SEXO"), "", "", "", "");
}

bool ConfereProfissionalVacinacao(TDataSet& ds, const Variant& Unidade) {
  TField& medico = ds.FieldByName("CD_MEDICO");
  const std::string codigo = Trim(medico.AsString());
  if (codigo.empty()) return true;
  const bool novo = ds.State() == dsInsert || ds.UpdateStatus() == usInserted;
  if (!novo && Trim(medico.OldValue().AsString()) == codigo) return true;
  const std::string alerta = AlertaProfissional(Variant(codigo), Unidade);
  if (alerta.empty()) return true;
  Mensagem(alerta, 0);
  return false;
}

}  // namespace vel
