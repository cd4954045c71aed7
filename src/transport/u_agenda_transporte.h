// What the transport agenda and the booking screen compute apart from their
// controls: a day's texts on the month calendar, a booking's notice text, the day
// list and the month's counting queries with their filters bound, the month's day
// table with its holidays, and the booking's save checks in their order.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/datetime.h"
#include "platform/core/variant.h"
#include "registers/f_cadastro.h"
#include "scheduling/u_agenda_consultas.h"

namespace vel {

// The two texts of a day: the people booked ("Nenhum", "1 Paciente", "3 Pacientes",
// "5 Pessoas") and, when companions go, the split ("2 Pac. 3 Acp."; else empty).
struct TTextosDiaAgenda {
  std::string Texto, Texto2;
};
TTextosDiaAgenda TextosDiaAgenda(int Pacientes, int Acompanhantes);

// A booking's values for the notice's tags.
struct TDadosMensagemTransporte {
  std::string Paciente, Unidade, DataAgendada, HoraAgendada, Destino, Embarque;
};
// The template with [PACIENTE], [UNIDADE], [DATA_AGENDADA], [HORA_AGENDADA],
// [DESTINO] and [EMBARQUE] replaced, in that order, every occurrence, written in
// capitals only; the time keeps its hours and minutes.
std::string MontaMensagem(const std::string& Modelo, const TDadosMensagemTransporte& Dados);

// The filters of the booking screen's day list and of the agenda's month, as the
// edits hold them (empty: any). A code that is no whole number finds nothing.
struct TFiltroTransporte {
  std::string Unidade{}, Destino{}, Municipio{}, Vaga{};
};
// The bookings of one day (DATASAIDA), ordered by key, with the patient, the
// destination, the vacancy type and its colour, the counts and the trip of each.
TComandoCadastro PesquisaDiaTransporte(const TFiltroTransporte& Filtro, TDateTime Dia);
// One row per booking of the month of Data: DIA, QTD 1 and QTD_ACOMP (its companions).
// The vacancy type counts here, not in the day list.
TComandoCadastro ContagemAgendaTransporte(const TFiltroTransporte& Filtro, TDateTime Data);

// The condition of the destination search for a municipality, the typed code bound
// to its parameter; a text that is no municipality code (digits, at most seven)
// matches nothing; no condition when no municipality is chosen.
struct TFiltroDestinos {
  std::string Condicao;
  std::vector<std::pair<std::string, Variant>> Parametros;
};
TFiltroDestinos FiltroDestinosMunicipio(const std::string& Municipio);

// A day of the agenda's month.
struct TDiaTransporte {
  TDateTime Dia = 0;
  int Qtd = 0, QtdAcomp = 0;
  std::string Motivo{};  // the holiday, up to 30 characters
};
struct TContagemTransporte {
  TDateTime Dia = 0;
  int Qtd = 0, QtdAcomp = 0;
};
// Every day of the month of Data in order, the counts summed per day, and each
// day's holiday: its own date first, then the same day and month in the year 9999.
std::vector<TDiaTransporte> MontaDiasTransporte(TDateTime Data, const std::vector<TContagemTransporte>& Contagem,
                                                const std::vector<TFeriadoAgenda>& Feriados);
// The day's holiday description (empty on an ordinary day).
std::string FeriadoTransporte(TDateTime Dia, const std::vector<TFeriadoAgenda>& Feriados);

// The first of the save's checks that fails: its message, the field to focus and
// whether it is on the departure tab; empty when all pass. Valor gives a column of
// the booking as text; the departure's four only count while its panel shows.
struct TFaltaAgendamento {
  std::string Mensagem{};
  std::string Campo{};
  bool AbaSaida = false;
  explicit operator bool() const { return !Mensagem.empty(); }
};
TFaltaAgendamento FaltaAgendamento(const std::function<std::string(const char*)>& Valor, bool ComSaida);

}  // namespace vel
