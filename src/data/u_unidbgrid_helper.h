// A grid's column layout (order, title, field, width, visibility) as the JSON text
// that USUARIO_GRID keeps, and back: a JSON array of objects with the keys
// "column", "title", "fieldName", "width" and "visible". The text is UTF-8, so
// titles keep their accented letters.
#pragma once

#include <string>
#include <vector>

namespace vel {

class TDBGrid;

struct TColumnGrid {
  int column = 0;
  std::string title;
  std::string fieldName;
  int width = 0;
  bool visible = true;
};
using TListColumnGrid = std::vector<TColumnGrid>;

std::string ColunasGridParaJSON(const TDBGrid& grid);
// Throws EConvertError for a text that is not an array of column objects.
TListColumnGrid JSONParaListaColunas(const std::string& texto);
// Each saved column, in the saved order, moves every grid column with its field
// (or, failing that, its title) to its saved place, with its width and
// visibility; saved columns that match nothing are ignored.
void AplicaColunasGrid(TDBGrid& grid, const std::string& texto);

}  // namespace vel
