/*
 * Builds the SQL and parameters for the desk's waiting room, its appointments and the summary by
 * situation, and counts the waiting room's rows. Nothing here runs a query: each builder returns
 * the text together with its named values, and the caller binds and opens them. User input travels
 * as parameters, while the text itself is joined only from fixed pieces. A parameter must be added
 * exactly when its placeholder is, so both are written in the same branch. The shift text is read
 * by one parser for all three lists.
 */
#include "reception/desk/u_consulta_recepcao.h"

#include "data/u_faixa_texto.h"
#include "data/u_funcoes_data.h"
#include "data/utf8.h"
#include "platform/db/dataset.h"

namespace vel {

namespace {

// The patient's name with the social name first when the patient has one.
constexpr const char* kNome =
    "CASE WHEN COALESCE(TRIM(P.ESUS_APELIDO), '') <> '' THEN '\"' || TRIM(P.ESUS_APELIDO) || '\" - ' || P.NOME "
    "ELSE P.NOME END";

// Ordem is an index into this table, so moving a row changes what an existing value selects. In
// the priority order a sheet without a risk class counts as 99 and falls behind any lower
// priority.
constexpr const char* kOrdens[] = {
    " ORDER BY F.NFICHA",
    " ORDER BY F.IDADE DESC",
    " ORDER BY F.IDADE",
    " ORDER BY F.FLG_GESTANTE DESC, F.NFICHA",
    " ORDER BY F.FLG_TRIAGEM DESC, F.HR_CONCLUIU_TRIAGEM",
    " ORDER BY COALESCE(R.PRIORIDADE,99), F.CD_RISCO, F.NFICHA",
    " ORDER BY F.HORA DESC, F.NFICHA",
    " ORDER BY F.HORA, F.NFICHA",
};

// The shift's start and end ("07:00-12:59"), or false for the whole day.
bool Hora(const std::string& t, TDateTime& out) {
  // "07:00" gives h = 7 and m = 0; "7:00" fails on its length and "24:00" on the hour's range. On
  // failure `out` is left untouched.
  int64_t h = 0, m = 0;
  if (t.size() != 5 || t[2] != ':' || !TryStrToInt64(t.substr(0, 2), h) || !TryStrToInt64(t.substr(3, 2), m) || h < 0 ||
      h > 23 || m < 0 || m > 59)
    return false;
  out = EncodeTime(static_cast<int>(h), static_cast<int>(m), 0);
  return true;
}

// Reads characters 0 to 4 as the start and 6 to 10 as the end, with the dash at 5; whatever
// follows is ignored, so a description may stand after the times. An empty or shorter text returns
// false, and the callers then add no time condition.
bool Turno(const std::string& t, TDateTime& ini, TDateTime& fim) {
  if (t.size() < 11 || t[5] != '-') return false;
  return Hora(t.substr(0, 5), ini) && Hora(t.substr(6, 5), fim);
}

}  // namespace

// The waiting room: the unit's sheets of one date whose type is marked for the reception, narrowed
// by the filters that are set.
TConsultaRecepcao ConsultaEspera(const TFiltroRecepcao& f) {
  TConsultaRecepcao c;
  // The joins are outer so that a sheet without doctor, risk or agreement still appears. The
  // sheet's type is the exception: the condition on T drops a sheet that has none. The unit is
  // bound under two names, one for the record number's join and one for the sheets.
  c.Sql = std::string("SELECT F.NFICHA, F.HORA, F.NMATRICULA, ") + kNome +
          " AS NOME, F.IDADE, F.CD_UNIDADE, F.CD_MOTIVO_FALTA, F.POSCONSULTA, F.FLG_TRIAGEM, F.FLG_CHAMOU_PAINEL, "
          "F.FLG_CONSULTORIO, F.FLG_OBSERVACAO, U.NOME AS USUARIO, F.HR_CHAMOU_TRIAGEM, F.HR_CHAMOU_CONSULTA, "
          "COALESCE(F.FLG_ESUS, 'N') AS FLG_ESUS, CC.USOMUN AS PRONTUARIO_FISICO, R.COR_GRID, M.NOME AS MEDICO, "
          "T.TIPOFICHA, T.FLG_FICHA_ESUS, TA.DE_TIPO_ATEND, COALESCE(C.TIPO_CIH, 0) AS TIPO_CIH, "
          "COALESCE(R.PRIORIDADE, 99) AS PRIORIDADE "
          "FROM FICHAATENDIMENTO F "
          "LEFT JOIN TIPOFICHA T ON T.CD_TIPOFICHA = F.CD_TIPOFICHA "
          "LEFT JOIN TU_TIPO_ATENDIMENTO TA ON TA.CD_TIPO_ATEND = F.CD_TIPO_ATEND "
          "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = F.CD_CONVENIO "
          "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
          "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
          "LEFT JOIN RISCO R ON R.CD_RISCO = F.CD_RISCO "
          "LEFT JOIN USUARIOS U ON U.CODIGO = F.CD_USUARIO "
          "LEFT JOIN CADSOCIAL_CADUNI CC ON CC.NMATRICULA = F.NMATRICULA AND CC.CD_UNIDADE = :UNIDADE_PRONTUARIO "
          // The type's flag inside COALESCE keeps the sheets the leading table, read
          // through the (CD_UNIDADE, DATA) index.
          "WHERE (F.CD_UNIDADE = :CD_UNIDADE) AND (F.DATA = :DATA) AND (COALESCE(T.FLG_MOSTRAR_RECEPCAO, 'N') = 'S') ";
  c.Params = {{"UNIDADE_PRONTUARIO", Variant(f.Unidade)}, {"CD_UNIDADE", Variant(f.Unidade)}, {"DATA", DataParam(f.Data)}};
  if (!Trim(f.Medico).empty()) {
    c.Sql += " AND (F.CD_MEDICO = :CD_MEDICO) ";
    // A comparison with null is true for no row, so a code that becomes null gives an empty list
    // and not an unfiltered one.
    c.Params.emplace_back("CD_MEDICO", CodigoNaColuna(Trim(f.Medico), kTamMedico));  // null: nobody's
  }
  TDateTime ini = 0, fim = 0;
  if (Turno(f.Turno, ini, fim)) {
    // Sheets opened in any second of the shift's last minute still belong to it.
    c.Sql += " AND (F.HORA BETWEEN :HORA_INI AND :HORA_FIM) ";
    c.Params.emplace_back("HORA_INI", HoraParam(ini));
    // For "07:00-12:59" the range is 07:00:00 to 12:59:59; without the 59 seconds a sheet of
    // 12:59:30 would be lost.
    c.Params.emplace_back("HORA_FIM", HoraParam(fim + EncodeTime(0, 0, 59)));
  }
  if (f.OcultarTriados) c.Sql += " AND (F.FLG_TRIAGEM <> 'S') ";
  // A patient already seen but under observation stays in the list even when the seen ones are
  // hidden.
  if (f.OcultarAtendidos) c.Sql += " AND ((F.POSCONSULTA <> 'S') OR (F.FLG_OBSERVACAO = 'S')) ";
  // Registra sets this flag to null with each call that names a time column, so a sheet called
  // again counts as not yet shown until the flag is filled.
  if (f.OcultarChamados) c.Sql += " AND (F.FLG_CHAMOU_PAINEL IS NULL) ";
  // The null test is needed because a null compared with <> is not true in SQL, and sheets without
  // the flag would vanish as well.
  if (f.OcultarESUS) c.Sql += " AND (((F.FLG_ESUS <> 'S') AND (F.FLG_ESUS <> 'T')) OR (F.FLG_ESUS IS NULL)) ";
  const int n = static_cast<int>(std::size(kOrdens));
  // The table has 8 rows, so 0 to 7 are used as they are; -1 or 8 falls back to the order by sheet
  // number and does not read outside the table.
  c.Sql += kOrdens[f.Ordem >= 0 && f.Ordem < n ? f.Ordem : 0];
  return c;
}

// The day's open appointments: consultations (AGENDA), services (AGENDASERV) or both joined by
// UNION ALL, with TIPO 'C' or 'P' telling the rows apart.
TConsultaRecepcao ConsultaAgenda(const TFiltroRecepcao& f) {
  // Returns the text of one half and appends that half's parameters to `c`. The prefix C_ or P_
  // keeps the names distinct, since in the union both halves stand in one statement: C_DATA and
  // P_DATA are bound separately.
  auto metade = [&](bool consulta, TConsultaRecepcao& c) {
    const std::string s = consulta ? "C" : "P";
    // The two SELECT lists must agree in number, order and type of columns. Where one half has no
    // such value it supplies a typed null or a constant, so a column added to one half needs its
    // counterpart at the same position in the other.
    std::string sql =
        consulta ? std::string("SELECT 'C' AS TIPO, A.CD_AGENDA, A.DATARETORNO AS DATA, A.HORA, A.NMATRICULA, ") + kNome +
                       " AS PACIENTE, MU.MUNICIPIO, MU.UF, A.CD_MEDICO, M.NOME AS MEDICO, A.CD_ESPEC, E.ESPECIFICACAO, "
                       "A.CD_TIPO_VAGA, TV.DE_TIPO_VAGA, E.CD_TIPO_ATEND, A.FLG_REALIZOU, A.FLG_GESTANTE, E.CD_TIPOFICHA, "
                       "E.CD_TIPO_ATEND AS CD_TIPO_ATEND_ESP, CAST(NULL AS INTEGER) AS CD_SERVICO, "
                       "CAST(NULL AS VARCHAR(11)) AS CD_PROCED, COALESCE(A.FLG_REALIZOU, 'N') AS FLG_FATUROU, A.NFICHA, "
                       "A.CD_CONVENIO "
                       "FROM AGENDA A "
                       "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = A.NMATRICULA "
                       "LEFT JOIN CADMUN MU ON MU.CD_MUNICIPIO = P.CD_MUNICIPIO "
                       "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = A.CD_MEDICO "
                       "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = A.CD_ESPEC "
                       "LEFT JOIN TIPO_VAGA TV ON TV.CD_TIPO_VAGA = A.CD_TIPO_VAGA "
                       "WHERE (A.CD_UNIDADE = :C_UNIDADE) AND (A.DATARETORNO = :C_DATA) "
                 : std::string("SELECT 'P' AS TIPO, A.CD_AGENDA, A.DATAEXAME AS DATA, A.HORA, A.NMATRICULA, ") + kNome +
                       " AS PACIENTE, MU.MUNICIPIO, MU.UF, A.CD_MEDICO, M.NOME AS MEDICO, '000' AS CD_ESPEC, "
                       "S.DE_SERVICO AS ESPECIFICACAO, 0 AS CD_TIPO_VAGA, 'SERVICO' AS DE_TIPO_VAGA, "
                       "CAST(NULL AS VARCHAR(2)) AS CD_TIPO_ATEND, A.FLG_REALIZOU, CAST(NULL AS CHAR(1)) AS FLG_GESTANTE, "
                       "CAST(NULL AS VARCHAR(3)) AS CD_TIPOFICHA, CAST(NULL AS VARCHAR(2)) AS CD_TIPO_ATEND_ESP, "
                       "A.CD_SERVICO, S.CD_PROCED, "
                       "CASE WHEN EXISTS (SELECT 1 FROM SADT SD WHERE SD.CD_AGENDASERV = A.CD_AGENDA) THEN 'S' ELSE 'N' END "
                       "AS FLG_FATUROU, A.ID_GUIA_ENCA AS NFICHA, CAST(NULL AS INTEGER) AS CD_CONVENIO "
                       "FROM AGENDASERV A "
                       "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = A.NMATRICULA "
                       "LEFT JOIN CADMUN MU ON MU.CD_MUNICIPIO = P.CD_MUNICIPIO "
                       "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = A.CD_MEDICO "
                       "LEFT JOIN CADSERVICO S ON S.CD_SERVICO = A.CD_SERVICO "
                       "WHERE (A.CD_UNIDADE = :P_UNIDADE) AND (A.DATAEXAME = :P_DATA) ";
    c.Params.emplace_back(s + "_UNIDADE", Variant(f.Unidade));
    c.Params.emplace_back(s + "_DATA", DataParam(f.Data));
    if (!Trim(f.Medico).empty()) {
      sql += " AND (A.CD_MEDICO = :" + s + "_MEDICO) ";
      c.Params.emplace_back(s + "_MEDICO", Variant(Trim(f.Medico)));
    }
    TDateTime ini = 0, fim = 0;
    if (Turno(f.Turno, ini, fim)) {
      sql += " AND (A.HORA BETWEEN :" + s + "_HORA_INI AND :" + s + "_HORA_FIM) ";
      c.Params.emplace_back(s + "_HORA_INI", HoraParam(ini));
      c.Params.emplace_back(s + "_HORA_FIM", HoraParam(fim));
    }
    // A null patient means no restriction; otherwise only that registration's appointments are
    // listed.
    if (!f.Paciente.IsNull()) {
      sql += " AND (A.NMATRICULA = :" + s + "_NMATRICULA) ";
      c.Params.emplace_back(s + "_NMATRICULA", f.Paciente);
    }
    // A null flag counts as 'N'. Once the flag takes any other value, the appointment leaves this
    // list at the next load.
    sql += " AND (COALESCE(A.FLG_REALIZOU, 'N') = 'N') ";
    return sql;
  };
  TConsultaRecepcao c;
  // 2 asks for services alone and 1 for consultations alone; any other value gives both.
  if (f.Agenda == 2) c.Sql = metade(false, c);
  else if (f.Agenda == 1) c.Sql = metade(true, c);
  else {
    c.Sql = metade(true, c);
    c.Sql += "UNION ALL " + metade(false, c);
  }
  // Positions, because the order applies to the whole union: column 4 is HORA and column 2 is
  // CD_AGENDA. A column inserted before them would silently change the sort.
  c.Sql += " ORDER BY 4, 2";
  return c;
}

// One day's sheets by situation, without the sheet type filter of the waiting room, so the two
// lists can differ in length. Rotulo is both input and output: it changes only when Codigo is one
// of the known codes.
TConsultaRecepcao ConsultaResumo(int Unidade, TDateTime Data, const std::string& Turno, const std::string& Codigo,
                                 std::string& Rotulo) {
  // The situations, each a 0/1 column; SITUACAO is the first that applies of
  // released, in observation, waiting for consultation, waiting for triage.
  constexpr const char* kTriagem =
      "(F.FLG_TRIAGEM IS NULL OR F.FLG_TRIAGEM = 'N') AND (F.POSCONSULTA IS NULL OR F.POSCONSULTA = 'N')";
  // Differs from the triage condition only in FLG_TRIAGEM, so a sheet not yet seen falls in one of
  // them at most. Null counts as 'N' for POSCONSULTA in both.
  constexpr const char* kConsulta = "(F.FLG_TRIAGEM = 'S') AND (F.POSCONSULTA IS NULL OR F.POSCONSULTA = 'N')";
  // Shares POSCONSULTA = 'S' with the released condition, and the discharge date separates them:
  // with FLG_OBSERVACAO = 'S' a null DT_ALTA means in observation, a filled one means released.
  constexpr const char* kObservacao = "(F.POSCONSULTA = 'S') AND (F.FLG_OBSERVACAO = 'S') AND (F.DT_ALTA IS NULL)";
  constexpr const char* kLiberado =
      "(F.POSCONSULTA = 'S') AND ((F.FLG_OBSERVACAO IS NULL OR F.FLG_OBSERVACAO = 'N') OR ((F.FLG_OBSERVACAO = 'S') AND "
      "(F.DT_ALTA IS NOT NULL)))";
  // Turns a condition into an integer column of 1 or 0, which the summary screen adds up to get
  // its counters.
  auto coluna = [](const char* cond, const char* nome) {
    return std::string("CAST(CASE WHEN ") + cond + " THEN 1 ELSE 0 END AS INTEGER) AS " + nome;
  };
  TConsultaRecepcao c;
  // CONTADOR is 1 on every row, so its sum is the number of rows. TRIM takes off the blanks that a
  // CASE over literals of different lengths can add, and the longest text, 'AGUARDANDO CONSULTA'
  // with 19 characters, fits in VARCHAR(20). The summary grid picks its colours by these texts.
  c.Sql =
      "SELECT F.NFICHA, F.HORA, F.NMATRICULA, P.NOME, F.CD_UNIDADE, F.POSCONSULTA, F.FLG_TRIAGEM, "
      "F.FLG_CHAMOU_PAINEL, F.IDADE, CC.USOMUN AS PRONTUARIO_FISICO, R.COR_GRID, CAST(1 AS INTEGER) AS CONTADOR, " +
      coluna(kTriagem, "AGUARDANDO_TRIAGEM") + ", " + coluna(kConsulta, "AGUARDANDO_CONSULTA") + ", " +
      coluna(kObservacao, "EM_OBSERVACAO") + ", " + coluna(kLiberado, "LIBERADO") + ", CAST(TRIM(CASE WHEN " + kLiberado +
      " THEN 'LIBERADO' WHEN " + kObservacao + " THEN 'EM OBSERVAÇÃO' WHEN " + kConsulta +
      " THEN 'AGUARDANDO CONSULTA' WHEN " + kTriagem +
      " THEN 'AGUARDANDO TRIAGEM' ELSE '' END) AS VARCHAR(20)) AS SITUACAO "
      "FROM FICHAATENDIMENTO F "
      "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
      "LEFT JOIN RISCO R ON R.CD_RISCO = F.CD_RISCO "
      "LEFT JOIN CADSOCIAL_CADUNI CC ON CC.NMATRICULA = F.NMATRICULA AND CC.CD_UNIDADE = :UNIDADE_PRONTUARIO "
      "WHERE (F.CD_UNIDADE = :CD_UNIDADE) AND (F.DATA = :DATA) ";
  c.Params = {{"UNIDADE_PRONTUARIO", Variant(Unidade)}, {"CD_UNIDADE", Variant(Unidade)}, {"DATA", DataParam(Data)}};
  TDateTime ini = 0, fim = 0;
  // Qualified because the parameter Turno hides the parsing function of the same name.
  if (vel::Turno(Turno, ini, fim)) {
    // As at the desk: a sheet opened in the shift's last minute belongs to it.
    c.Sql += " AND (F.HORA BETWEEN :HORA_INI AND :HORA_FIM) ";
    c.Params.emplace_back("HORA_INI", HoraParam(ini));
    c.Params.emplace_back("HORA_FIM", HoraParam(fim + EncodeTime(0, 0, 59)));
  }
  struct Filtro {
    const char *codigo, *condicao, *rotulo;
  };
  // The filters reuse the conditions of the 0/1 columns, so a list filtered by a code holds the
  // same rows that its column counts.
  static const Filtro kFiltros[] = {
      {"T", nullptr, "Mostrando todos os pacientes independente da Situação"},
      {"AT", kTriagem, "Mostrando pacientes aguardando Triagem"},
      {"AC", kConsulta, "Mostrando pacientes aguardando Consulta"},
      {"EO", kObservacao, "Mostrando pacientes em Observação"},
      {"L", kLiberado, "Mostrando pacientes Liberados"},
  };
  for (const Filtro& f : kFiltros) {
    // The codes are compared exactly, case included. A code that is not in the table adds no
    // condition and leaves the label as it was.
    if (Codigo != f.codigo) continue;
    // The brackets keep the whole condition together when it is joined to the ones before it.
    if (f.condicao) c.Sql += std::string(" AND (") + f.condicao + ") ";
    Rotulo = f.rotulo;
  }
  // In arrival order, so that the list reads the same at every refresh.
  c.Sql += " ORDER BY F.NFICHA";
  return c;
}

// Counts the loaded rows as seen or waiting without a new query; a closed dataset gives zeros.
TContadoresEspera ContaEspera(TDataSet& Espera) {
  TContadoresEspera r;
  if (!Espera.Active()) return r;
  TField* pos = Espera.FindField("POSCONSULTA");
  // The grid hears of the walk once, at its end.
  Espera.DisableControls();
  // The destructor enables the controls again on every way out, so an exception during the walk
  // does not leave the grid frozen.
  struct Volta {
    TDataSet& d;
    ~Volta() { d.EnableControls(); }
  } volta{Espera};
  for (Espera.First(); !Espera.Eof(); Espera.Next()) {
    // A missing POSCONSULTA column reads as empty, and every row then counts as waiting.
    const std::string v = pos ? Trim(pos->AsString()) : std::string();
    if (v == "S") ++r.Atendidos;
    else if (v.empty() || v == "N") ++r.Aguardando;
  }
  // The cursor ends on the first row; the row that was current before is not restored, so a caller
  // that needs it must find it again.
  Espera.First();
  r.Pacientes = r.Atendidos + r.Aguardando;
  return r;
}

}  // namespace vel
