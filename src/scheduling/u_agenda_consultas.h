// What the consultation agenda reads and computes apart from its controls: the
// day table of a month (vacancies and bookings per day, the absence or holiday
// text), the calendar's events of a day, the holidays of a unit, the absences of a
// professional, and the free-vacancy list of the booking page.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/datetime.h"
#include "frame/u_dm_velantrio.h"
#include "platform/core/variant.h"
#include "platform/db/params.h"

namespace vel {

// The calendar's event categories.
enum TCategoriaAgenda { caMotivo = 1, caNaoAtende = 2, caVagas = 3, caDisponivel = 4, caEsgotado = 5 };

struct TDiaAgenda {
  TDateTime Dia = 0;
  int QtdVagas = 0, QtdAgendada = 0;
  std::string Motivo;          // absence reason or "<holiday> - FERIADO"
  std::string Texto() const;   // "Não Atende" or "Vag: n  Agend: m"
  std::string Texto2() const;  // "", "Disponível: k" or "Esgotado"
};

struct TFeriadoAgenda {
  TDateTime Data = 0;  // as stored: the year 9999 holds every year
  std::string Descricao;
};

struct TAusenciaAgenda {
  TDateTime Inicio = 0, Fim = 0;
  std::string Motivo;
};

struct TVagasDia {
  TDateTime Dia = 0;
  int QtdVagas = 0, QtdAgendada = 0;
};

// True when the day is one of the holidays (its own date or the same day and
// month in the year 9999).
bool EhFeriado(TDateTime Dia, const std::vector<TFeriadoAgenda>& Feriados);

// One row per day of the month of Data, in order: the days with vacancies carry
// their sums, the others zero; an absence gives its reason cut to 20 characters,
// a holiday replaces it with "<holiday> - FERIADO".
// The service agenda's holidays say only "FERIADO" (SoFeriado).
std::vector<TDiaAgenda> MontaDiasAgenda(TDateTime Data, const std::vector<TVagasDia>& Vagas,
                                        const std::vector<TFeriadoAgenda>& Feriados,
                                        const std::vector<TAusenciaAgenda>& Ausencias, bool SoFeriado = false);

struct TEventoAgenda {
  int Categoria = 0;
  std::string Titulo;
};
// The events of a day, in the order of the categories.
std::vector<TEventoAgenda> EventosDoDia(const TDiaAgenda& Dia);

// The agenda's filters, as the edits hold them.
struct TFiltroAgenda {
  int Unidade = 0;
  std::string Medico, Especialidade;  // empty: any
  int TipoVaga = 0;                   // 0: any
  std::string HoraIni, HoraFim;       // "HH:MM"; empty: any time range
};

// Database reads (the session's connection).
std::vector<TFeriadoAgenda> LeFeriadosMes(int Unidade, TDateTime Data);
std::vector<TAusenciaAgenda> LeAusencias(int Unidade, const std::string& Medico);
std::vector<TVagasDia> LeVagasMes(const TFiltroAgenda& Filtro, TDateTime Data);
// The distinct time ranges "HH:MM-HH:MM" of the month for the four keys.
std::vector<std::string> LeHorarios(const TFiltroAgenda& Filtro, TDateTime Data);

// Conditions on a vacancy block AV (each beginning with AND): no absence of its
// professional meeting its hours, no holiday of its day unless its unit works on it.
extern const char* const kBlocoLivre;

// The free vacancies of the booking page from Hoje on (at most 200), with the
// filters bound.
struct TConsultaLivres {
  std::string SQL;
  TParams Params;
};
TConsultaLivres MontaVagasLivres(const TFiltroAgenda& Filtro, TDateTime Hoje);

// The service agenda: the month's service vacancies (professional and service
// optional), and the free ones of the booking page from Hoje on (at most 200).
std::vector<TVagasDia> LeVagasServicoMes(int Unidade, const std::string& Medico, int Servico, TDateTime Data);
TConsultaLivres MontaVagasServicoLivres(int Unidade, const std::string& Medico, int Servico, TDateTime Hoje);

// A professional typed into a booking's filter: his name and the specialty his
// postings at the unit give (one posting its own, several the posting picker's
// choice or Atual when it is cancelled, none his own specialty code). Lotado: he has
// postings there (the specialty is then checked as typed).
struct TProfissionalAgenda {
  bool Achou = false, Lotado = false;
  std::string Nome, Especialidade;
};
TProfissionalAgenda ProfissionalDaAgenda(int Unidade, const std::string& Medico, const std::string& Atual);

// The encounter sheets of the appointments posted in Agenda, appended to Ficha (the
// shared sheet dataset, opened empty with Tag 9 so that it keeps their hours) for the
// appointments' own save: each sheet's AGENDA holds its appointment's temporary key.
// Extra adds a screen's own fields to each (appointment, sheet). When a sheet is
// refused Ficha is closed with Tag 0 and the error passed on.
void FichasDosAgendamentos(TClientDataSet& Agenda, TClientDataSet& Ficha, const Variant& Nascimento,
                           const std::function<void(TClientDataSet& Agenda, TClientDataSet& Ficha)>& Extra = {});

// Stores the appointments posted in the shared appointment dataset, with their sheets
// when ComFichas, in one save (TdmVel::GravaAgendamentos); the sheet dataset is closed
// after it, and the appointments too when a sheet is refused (the error passed on) or
// nothing was stored.
TdmVel::TGravacaoAgenda GravaConsultas(bool ComFichas, const Variant& Nascimento,
                                       const std::function<void(TClientDataSet& Agenda, TClientDataSet& Ficha)>& Extra = {});

}  // namespace vel
