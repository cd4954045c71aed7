// The pictures of the odontogram grids, drawn on the server: a 25 x 55 tooth by its
// column and row of the chart, and the 25 x 95 cell with the tooth's number, its
// characteristic (patient chart) or its code in a ring (dated odontogram).
#pragma once

#include <string>

#include "consultation/dental/u_odontograma.h"
#include "platform/report/picture.h"

namespace vel {

// Row 1 to 4 and column 1 to 16 of the chart: the drawing of that column's permanent
// tooth, roots up in rows 1 and 2.
report::Picture FiguraDente(int Registro, int Coluna);

struct TCelulaDente {
  int Dente = 0;  // 0: an empty cell
  int Registro = 1, Coluna = 1;
  TEstiloNumero Numero;
  std::string Sigla;   // the characteristic's abbreviation under the tooth
  std::string Codigo;  // the code in the ring (dated odontogram)
};
report::Picture FiguraCelulaDente(const TCelulaDente& c);
// A cell as a data URL (drawn once per server thread for the same contents).
std::string UrlCelulaDente(const TCelulaDente& c);
// Forgets the cells this thread drew (a benchmark measures their drawing).
void EsqueceCelulasDente();

report::Color CorRelatorio(TColor Bgr);

// A face's picture (D, L, M, V, O) by its state: 0 grey, 1 treated blue, 2 needs
// treatment red, as a data URL.
std::string UrlFaceDente(char Letra, int Estado);

}  // namespace vel
