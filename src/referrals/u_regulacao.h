// What the regulation queue, its dialog, its repair and the booking of a regulated
// referral compute apart from their controls: the queue's statement from the
// filters as typed, the history comment of a status change, the repair of
// referrals booked without the scheduled status and the hour a booking may take.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/datetime.h"
#include "platform/core/variant.h"

namespace vel {

// The queue's filters as the edits hold them ("" when blank).
struct TFiltroRegulacao {
  std::string Guia, DataDe, DataAte;  // dates "dd/mm/yyyy", or a blank mask
  std::string Unidade, Medico, Tipo, TipoVaga, Paciente, Destino;
  int Sexo = 0;  // 0 both, 1 male, 2 female
  std::string IdadeDe, IdadeAte;
  int Gestante = 0;  // 0 either, 1 pregnant, 2 not
  bool SoAbertas = true;
};

struct TFilaRegulacao {
  bool Valida = true;
  std::string Mensagem;  // why not
  std::string Foco;      // the control to focus
  std::string SQL;
  std::vector<std::pair<std::string, Variant>> Parametros;
};

// A referral number alone selects that referral; otherwise every filled filter
// adds its condition, each value bound. Hoje is the day the ages count to.
TFilaRegulacao MontaFilaRegulacao(const TFiltroRegulacao& Filtro, TDateTime Hoje);

// "Alterou status de <old> para <new>".
std::string ComentarioRegulacao(const std::string& Anterior, const std::string& Nova);

// A referral that has an appointment and not the scheduled status, with its
// latest appointment (date, hour and professional).
struct TProblemaRegulacao {
  int Guia = 0;
  Variant Status;
  TDateTime Data = 0, Hora = 0;
  std::string Medico, NomeMedico;
};
// The referrals issued after Desde that have an appointment and another status
// than Agendada; SemStatus also takes those without any status. One row per
// referral, with its latest appointment (DATARETORNO, then HORA).
std::vector<TProblemaRegulacao> ProblemasRegulacao(TDateTime Desde, int Agendada, bool SemStatus);
// Its statement (ID_GUIA_ENCA, ID_STATUS, DATARETORNO, HORA, CD_MEDICO, NOME; :DESDE
// and :AGENDADA), for a screen that lists them.
std::string SQLProblemasRegulacao(bool SemStatus);
// The rows of a dataset of that statement, from its current row on.
class TDataSet;
std::vector<TProblemaRegulacao> LeProblemasRegulacao(TDataSet& Linhas);
// Gives each referral the scheduled status with its appointment's date, hour and
// professional (cut to 40 characters), all in one save: a failure undoes every
// update and reaches the caller.
void CorrigeRegulacao(const std::vector<TProblemaRegulacao>& Problemas, int Agendada);

// The hour an appointment of the period Ini..Fim gets: Tipo "3" none (00:00);
// else the typed "HH:MM" when five characters were typed, else the start. A
// typed hour that is not one, or lies outside the period (bounds included),
// gives nullopt.
std::optional<TDateTime> HoraAgendamentoGuia(const std::string& Tipo, const std::string& Digitada, TDateTime Ini,
                                             TDateTime Fim);

}  // namespace vel
