/*
 * Builds the text and the parameter values of the two list queries without touching the database.
 * Each query starts from a fixed SELECT with its joins, takes the unit as its first condition, and
 * then grows by pieces that begin with " AND". A sheet number ends the building early, without
 * period, situation or ordering. Otherwise Periodo adds the shared filters, and the situation and
 * the ordering close the text.
 */
#include "consultation/clinical/u_pos_consulta.h"

#include <cstdint>

#include "data/u_faixa_inteiro.h"
#include "data/u_faixa_texto.h"
#include "data/u_funcoes_data.h"
#include "data/utf8.h"
#include "platform/text/format.h"

namespace vel {

namespace {

// Condition and value are added in one step, so a placeholder does not end up without its value.
// The caller brings the leading space and the parentheses.
void Poe(TPesquisaFichas& p, const std::string& condicao, const char* nome, Variant valor) {
  p.SQL += condicao;
  p.Parametros.emplace_back(nome, std::move(valor));
}

// The filters both lists share once there is no sheet number.
void Periodo(TPesquisaFichas& p, const TFiltroPosConsulta& f, bool outros) {
  // One BETWEEN is split over two calls because each call binds a single value. The parenthesis
  // opened here is closed by the next piece, so nothing may be added between them.
  Poe(p, " AND (F.DATA BETWEEN :DATA1", "DATA1", DataParam(f.Data1));
  Poe(p, " AND :DATA2)", "DATA2", DataParam(f.Data2));
  if (!Trim(f.Paciente).empty()) {
    int64_t n = 0;
    // The result of the conversion is not looked at: the condition is added whatever was typed, so
    // a bad number does not widen the list to all patients.
    InteiroNaFaixa(Trim(f.Paciente), n);
    Poe(p, " AND (F.NMATRICULA = :NMATRICULA)", "NMATRICULA", Variant(n));
  }
  // A code longer than its column is bound as null: it matches nobody, as a number
  // past its column does.
  if (!Trim(f.Medico).empty())
    Poe(p, " AND (F.CD_MEDICO = :CD_MEDICO)", "CD_MEDICO", CodigoNaColuna(Trim(f.Medico), kTamMedico));
  // The extension list stops here, with only the period, the patient and the professional.
  if (!outros) return;
  if (!Trim(f.Especialidade).empty())
    Poe(p, " AND (F.CD_ESPEC = :CD_ESPEC)", "CD_ESPEC", CodigoNaColuna(Trim(f.Especialidade), kTamEspecialidade));
  if (!Trim(f.Tipo).empty())
    Poe(p, " AND (F.CD_TIPOFICHA = :CD_TIPOFICHA)", "CD_TIPOFICHA", CodigoNaColuna(Trim(f.Tipo), kTamTipoFicha));
  if (!Trim(f.Convenio).empty()) {
    int64_t n = 0;
    InteiroNaFaixa(Trim(f.Convenio), n);
    Poe(p, " AND (F.CD_CONVENIO = :CD_CONVENIO)", "CD_CONVENIO", Variant(n));
  }
  if (!Trim(f.Carater).empty())
    Poe(p, " AND (F.CD_CARATER_ATEND = :CD_CARATER_ATEND)", "CD_CARATER_ATEND", Variant(Trim(f.Carater)));
  // A text that is not a time adds no condition. Each limit works alone and is inclusive, and it
  // applies to the hour of every day in the period: with "08:00" and "12:00", a sheet of 12:00:00
  // is listed and one of 12:00:30 is not.
  TDateTime h = 0;
  if (!Trim(f.Hora1).empty() && TryStrToTime(Trim(f.Hora1), h))
    Poe(p, " AND (F.HORA >= :HORA1)", "HORA1", Variant::FromTime(h));
  if (!Trim(f.Hora2).empty() && TryStrToTime(Trim(f.Hora2), h))
    Poe(p, " AND (F.HORA <= :HORA2)", "HORA2", Variant::FromTime(h));
}

int64_t Numero(const std::string& s) {
  int64_t n = 0;
  InteiroNaFaixa(Trim(s), n);
  return n;
}

}  // namespace

// The joins are LEFT so that a sheet without patient, risk or health plan still lists; without a
// plan it shows as 'SUS' with TIPO_CIH 0.
TPesquisaFichas PesquisaPosConsulta(const TFiltroPosConsulta& f) {
  TPesquisaFichas p;
  p.SQL =
      "SELECT F.POSCONSULTA, F.FLG_HIPERDIA, F.NFICHA, F.DATA, F.HORA, F.CD_ESPEC, F.NMATRICULA, F.FLG_CONSULTORIO, "
      "F.FLG_ESUS, F.FLG_GESTANTE, F.FLG_SPN, F.FLG_RAAS, F.CD_UNIDADE, F.CD_MEDICO, F.CD_MOTIVO_FALTA, T.TIPOFICHA, "
      "T.FLG_FICHA_ESUS, P.NOME, P.DATANASCIMENTO, P.AREA, P.MICROAREA, P.FAMILIA, P.USOMUN, M.NOME AS MEDICO, "
      "R.DE_RISCO, R.COR_GRID, H.DATA1, H.HORA1, H.DATA2, H.HORA2, H.DATA3, H.HORA3, US.NOME AS USUARIO_LOGIN, "
      "US.NOMECOMPLETO AS USUARIO_NOME, "
      "(SELECT MIN(AE.CD_AGENDA) FROM AGENDASERV AE WHERE AE.CD_UNIDADE = F.CD_UNIDADE AND AE.NFICHA = F.NFICHA) "
      "AS CD_AGENDA, COALESCE(C.NOME, 'SUS') AS CONVENIO, COALESCE(C.TIPO_CIH, 0) AS TIPO_CIH "
      "FROM FICHAATENDIMENTO F "
      "LEFT JOIN TIPOFICHA T ON T.CD_TIPOFICHA = F.CD_TIPOFICHA "
      "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
      "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
      "LEFT JOIN RISCO R ON R.CD_RISCO = F.CD_RISCO "
      "LEFT JOIN HISTORICO_ESUS H ON H.CD_UNIDADE = F.CD_UNIDADE AND H.NFICHA = F.NFICHA "
      "LEFT JOIN USUARIOS US ON US.CODIGO = F.CD_USUARIO "
      "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = F.CD_CONVENIO ";
  Poe(p, "WHERE (F.CD_UNIDADE = :CD_UNIDADE) ", "CD_UNIDADE", Variant(f.Unidade));
  if (!Trim(f.Ficha).empty()) {
    Poe(p, " AND (F.NFICHA = :NFICHA) ", "NFICHA", Variant(Numero(f.Ficha)));
    // The professional still narrows a search by number here, which PesquisaExtensao does not do.
    if (!Trim(f.Medico).empty())
      Poe(p, " AND (F.CD_MEDICO = :CD_MEDICO)", "CD_MEDICO", CodigoNaColuna(Trim(f.Medico), kTamMedico));
    return p;
  }
  Periodo(p, f, true);
  switch (f.Situacao) {
    // A null POSCONSULTA counts as open. A situation outside 1 to 3 adds no condition.
    case 1: p.SQL += " AND (COALESCE(F.POSCONSULTA, 'N') = 'N')"; break;
    case 2: p.SQL += " AND (F.POSCONSULTA = 'S')"; break;
    case 3: p.SQL += " AND (F.CD_MOTIVO_FALTA IS NOT NULL)"; break;
    default: break;
  }
  // DESC applies to NFICHA alone: the days run upwards and the sheets within a day downwards.
  p.SQL += " ORDER BY F.DATA, F.NFICHA DESC";
  return p;
}

TPesquisaFichas PesquisaExtensao(const TFiltroPosConsulta& f) {
  TPesquisaFichas p;
  p.SQL =
      "SELECT F.POSCONSULTA, F.FLG_EXTENSAO, F.NFICHA, F.DATA, F.HORA, F.CD_ESPEC, F.NMATRICULA, F.FLG_CONSULTORIO, "
      "F.CD_UNIDADE, F.CD_MEDICO, F.FLG_ESUS, F.FLG_GESTANTE, F.FLG_SPN, F.FLG_TRIAGEM, F.CD_MOTIVO_FALTA, P.NOME, "
      "P.DATANASCIMENTO, P.AREA, P.MICROAREA, P.FAMILIA, P.USOMUN, M.NOME AS MEDICO, M.FLG_GENERICO, R.DE_RISCO, "
      "R.COR_GRID, R.PRIORIDADE, COALESCE(C.NOME, 'SUS') AS CONVENIO "
      "FROM FICHAATENDIMENTO F "
      "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
      "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
      "LEFT JOIN RISCO R ON R.CD_RISCO = F.CD_RISCO "
      "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = F.CD_CONVENIO ";
  // These conditions stand before the test for a sheet number, so a number typed for an absent
  // patient or an unprocessed sheet finds nothing.
  Poe(p, "WHERE (F.CD_UNIDADE = :CD_UNIDADE) AND (F.CD_MOTIVO_FALTA IS NULL) AND (F.POSCONSULTA = 'S') ", "CD_UNIDADE",
      Variant(f.Unidade));
  if (!Trim(f.Ficha).empty()) {
    Poe(p, " AND (F.NFICHA = :NFICHA) ", "NFICHA", Variant(Numero(f.Ficha)));
    return p;
  }
  Periodo(p, f, false);
  if (f.Situacao == 1) p.SQL += " AND (F.FLG_EXTENSAO = 'S')";
  p.SQL += " ORDER BY F.DATA, F.NFICHA DESC";
  return p;
}

// A birth date of 0 stands for none and hides the box. Both age limits are included, so 10 and 55
// show it while 9 and 56 do not.
bool MostraGestante(const std::string& Sexo, TDateTime Nascimento, TDateTime Data) {
  if (Trim(Sexo) != "F" || Nascimento == 0) return false;
  const int idade = CalculaIdade(Data, Nascimento);
  return idade >= 10 && idade <= 55;
}

}  // namespace vel
