/*
 * Turns the triage screen's filters into one SELECT text with its list of named parameters, and
 * reads the times typed there. MontaPesquisaTriagem starts from a fixed query, appends conditions
 * and then the order, and adds each parameter as its placeholder is written. It runs nothing and
 * keeps no state: the caller binds the pairs and opens the query. HoraDigitada yields the kind of
 * value the hour bounds take, where nullopt leaves a bound out.
 */
#include "reception/triage/u_pesquisa_triagem.h"

#include <cstdio>

#include "data/u_faixa_texto.h"
#include "data/utf8.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"

namespace vel {

namespace {

// The joins are outer so that a sheet without patient, professional, plan or risk level is still
// listed, with nulls in those columns; a missing plan name reads 'SUS'. The text ends inside its
// WHERE, which lets the later conditions start with AND.
constexpr char kBase[] =
    "SELECT F.POSCONSULTA, F.FLG_HIPERDIA, F.NFICHA, F.DATA, F.HORA, F.CD_ESPEC, F.NMATRICULA, F.FLG_CONSULTORIO, "
    "F.CD_UNIDADE, F.CD_MEDICO, F.FLG_ESUS, F.FLG_GESTANTE, F.FLG_SPN, F.FLG_TRIAGEM, F.CD_MOTIVO_FALTA, "
    "P.NOME, P.DATANASCIMENTO, P.AREA, P.MICROAREA, P.FAMILIA, P.USOMUN, "
    "M.NOME AS MEDICO, M.FLG_GENERICO, COALESCE(C.NOME, 'SUS') AS CONVENIO, "
    "R.DE_RISCO, R.COR_GRID, R.PRIORIDADE "
    "FROM FICHAATENDIMENTO F "
    "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
    "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = F.CD_CONVENIO "
    "LEFT JOIN RISCO R ON R.CD_RISCO = F.CD_RISCO "
    "WHERE F.CD_UNIDADE = :CD_UNIDADE";

}  // namespace

TConsultaTriagem MontaPesquisaTriagem(const TFiltrosTriagem& f) {
  TConsultaTriagem r;
  r.sql = kBase;
  r.params.push_back({"CD_UNIDADE", Variant(f.unidade)});
  // Typed codes are compared as texts of their own length: a longer one finds nothing.
  auto cond = [&](const std::string& texto, const char* nome, Variant v) {
    // The name passed must match the placeholder written inside the condition.
    r.sql += " AND " + texto;
    r.params.push_back({nome, std::move(v)});
  };
  // The unit condition is already in the text, so the number of another unit's sheet finds
  // nothing.
  if (f.ficha) {
    cond("F.NFICHA = :NFICHA", "NFICHA", Variant(static_cast<long long>(*f.ficha)));
    return r;
  }
  if (f.periodo) {
    // Both ends count as whole days: 10/03 14:30 to 12/03 08:00 covers the 10th, 11th and 12th.
    r.sql += " AND F.DATA BETWEEN CAST(:DATA_DE AS DATE) AND CAST(:DATA_ATE AS DATE)";
    r.params.push_back({"DATA_DE", Variant::FromDateTime(DateOf(f.periodo->first))});
    r.params.push_back({"DATA_ATE", Variant::FromDateTime(DateOf(f.periodo->second))});
  }
  if (f.paciente) cond("F.NMATRICULA = :NMATRICULA", "NMATRICULA", Variant(static_cast<long long>(*f.paciente)));
  // A code longer than its column is bound as null, which matches nothing (the casts
  // kept codes up to 60 characters from the engine's truncation error, not longer ones).
  if (!Trim(f.medico).empty())
    cond("F.CD_MEDICO = CAST(:CD_MEDICO AS VARCHAR(60))", "CD_MEDICO", CodigoNaColuna(Trim(f.medico), kTamMedico));
  if (!Trim(f.especialidade).empty())
    cond("F.CD_ESPEC = CAST(:CD_ESPEC AS VARCHAR(60))", "CD_ESPEC",
         CodigoNaColuna(Trim(f.especialidade), kTamEspecialidade));
  if (!Trim(f.tipoFicha).empty())
    cond("F.CD_TIPOFICHA = CAST(:CD_TIPOFICHA AS VARCHAR(60))", "CD_TIPOFICHA",
         CodigoNaColuna(Trim(f.tipoFicha), kTamTipoFicha));
  if (f.convenio) cond("F.CD_CONVENIO = :CD_CONVENIO", "CD_CONVENIO", Variant(static_cast<long long>(*f.convenio)));
  if (!Trim(f.carater).empty())
    cond("F.CD_CARATER_ATEND = CAST(:CD_CARATER_ATEND AS VARCHAR(60))", "CD_CARATER_ATEND",
         CodigoNaColuna(Trim(f.carater), kTamCarater));
  if (f.horaDe) cond("F.HORA >= :HORA_DE", "HORA_DE", Variant::FromDateTime(*f.horaDe));
  if (f.horaAte) cond("F.HORA <= :HORA_ATE", "HORA_ATE", Variant::FromDateTime(*f.horaAte));
  // A sheet can fall under more than one situation: POSCONSULTA 'N' with FLG_TRIAGEM 'S' is listed
  // as both Abertas and Triadas.
  switch (f.situacao) {
    case TSituacaoTriagem::Todas: break;
    case TSituacaoTriagem::Abertas: r.sql += " AND (F.POSCONSULTA IS NULL OR F.POSCONSULTA = 'N')"; break;
    case TSituacaoTriagem::Triadas: r.sql += " AND F.FLG_TRIAGEM = 'S'"; break;
    case TSituacaoTriagem::Concluidas: r.sql += " AND F.POSCONSULTA = 'S'"; break;
    case TSituacaoTriagem::Faltas: r.sql += " AND F.CD_MOTIVO_FALTA IS NOT NULL"; break;
  }
  // DESC binds to the last column alone, so the days run forward even then: FichaDecrescente gives
  // day 10 with sheets 5, 4, then day 11 with 9, 8.
  switch (f.ordem) {
    case TOrdemTriagem::FichaDecrescente: r.sql += " ORDER BY F.DATA, F.NFICHA DESC"; break;
    case TOrdemTriagem::FichaCrescente: r.sql += " ORDER BY F.DATA, F.NFICHA"; break;
    case TOrdemTriagem::HorarioDecrescente: r.sql += " ORDER BY F.DATA, F.HORA DESC"; break;
    case TOrdemTriagem::HorarioCrescente: r.sql += " ORDER BY F.DATA, F.HORA"; break;
    case TOrdemTriagem::Nome: r.sql += " ORDER BY P.NOME"; break;
    // Sheets without a level have no priority: first, as nulls sort.
    case TOrdemTriagem::Risco: r.sql += " ORDER BY R.PRIORIDADE NULLS FIRST"; break;
  }
  return r;
}

std::optional<TDateTime> HoraDigitada(const std::string& texto) {
  std::string t;
  // Dropping the mask's blanks turns an untouched "__:__" into a bare ":", taken as blank, and
  // lets "8_:30" read as 8:30.
  for (char c : texto)
    if (c != '_' && c != ' ') t += c;
  if (t.empty() || t == ":") return std::nullopt;
  int h = -1, m = -1;
  char sep = 0, resto = 0;
  // Exactly three conversions must succeed: "10:" gives two, and "10:30x" gives four because the
  // last %c catches what follows the minutes. "10:75" converts but fails the range test.
  if (std::sscanf(t.c_str(), "%d%c%d%c", &h, &sep, &m, &resto) != 3 || sep != ':' || !IsValidTime(h, m, 0, 0))
    throw EConvertError("Hora inválida!");
  return EncodeTime(h, m, 0);
}

}  // namespace vel
