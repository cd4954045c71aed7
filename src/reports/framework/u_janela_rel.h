// TJanelaRel: a time window over a table's date and time columns, for reports of
// a shift or a weekend:
//
//   TJanelaRel j{.Diaria = false, .De = d1, .HoraDe = "18:00", .Ate = d2, .HoraAte = "06:00"};
//   j.Aplica(c, {"F", "F2"});                 // one alias per part, columns DATA and HORA
//   j.Aplica(c, {"R"}, "DATAS", "HORAS");     // a table with columns of its own
//   titulo = j.Descricao();
//
// Continuous (Diaria false): from De at HoraDe to Ate at HoraAte, across midnight and
// whole days in between. Daily: the days De..Ate, each only from HoraDe to HoraAte.
// A blank time ("" or only ":") stands for 00:00:00 at the start, 23:59:59 at the end.
// Every date and time is bound, never written into the text.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/datetime.h"
#include "reports/framework/u_condicoes_rel.h"

namespace vel {

struct TJanelaRel {
  bool Diaria = false;
  TDateTime De = 0;
  std::string HoraDe;  // as typed ("18:00")
  TDateTime Ate = 0;
  std::string HoraAte;

  // The conditions on the parts' aliases; throws EConvertError for a time that
  // does not convert.
  void Aplica(TCondicoesRel& c, TCondicoesRel::TColunas aliases, std::string_view data = "DATA",
              std::string_view hora = "HORA") const;
  // "  Dia: 05/03/2025 das  07:00 às 13:00", "  Período de: ... Período até: ...".
  std::string Descricao() const;

  // The window's ends as "hh:nn:ss" (blank: 00:00:00 and 23:59:59); throw as Aplica.
  std::string InicioHHMMSS() const;
  std::string FimHHMMSS() const;

  // A typed time as a time of day; blank gives `vazio`.
  static TDateTime Hora(std::string_view digitada, TDateTime vazio);
  static bool Vazia(std::string_view digitada);
};

}  // namespace vel
