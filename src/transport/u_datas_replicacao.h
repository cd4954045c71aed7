// The list of dates a booking or a trip is replicated onto, as the date dialog hands
// it to the screens: pieces ended by ";", each a date "dd/mm/yyyy" or a date and time
// "dd/mm/yyyy-hh:mm:ss". One writer and one reader, whatever the process's date
// formats, so that what the dialog wrote is what the saves read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/datetime.h"

namespace vel {

struct TDataReplicada {
  TDateTime Data = 0;               // the day
  std::optional<TDateTime> Hora{};  // the time of day, when the piece has one
  bool operator==(const TDataReplicada&) const = default;
};

std::string PecaData(TDateTime Data);                      // "dd/mm/yyyy;"
std::string PecaDataHora(TDateTime Data, TDateTime Hora);  // "dd/mm/yyyy-hh:mm:ss;"
// Every piece in order; blanks between pieces are ignored. A piece that is no date
// (or no time) throws EConvertError "Data inválida na lista de datas: <piece>".
std::vector<TDataReplicada> LeDatasReplicacao(const std::string& Texto);

// The dates a save replicates its record onto, piece by piece (a piece that is no
// date is skipped), once the record's own departure is taken out of the text: for
// a trip the first "dd/mm/yyyy-hh:mm:ss;" of its departure and then the first
// "dd/mm/yyyy;" of its day; for a booking the first piece of its day and
// appointment time, and the first of its day alone only when no piece has a time.
// Any further piece naming the record's own day is replicated.
std::vector<TDataReplicada> DatasReplicacaoViagem(const std::string& Texto, TDateTime Saida, TDateTime Hora);
std::vector<TDataReplicada> DatasReplicacaoAgendamento(const std::string& Texto, TDateTime Saida, TDateTime Hora);

}  // namespace vel
