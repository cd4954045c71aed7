/*
 * Writes a grid's column layout as a JSON array and applies such a text to a grid again. The whole
 * text is parsed into a list before the first column is touched, so an invalid layout throws
 * EConvertError and leaves the grid as it was.
 */
#include "data/u_unidbgrid_helper.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/ui/dbgrid.h"

namespace vel {

namespace {

// An empty or all-spaces caption gives way to the field's display label; without a field the
// caption is returned as it stands.
std::string TituloColuna(const TColumn& c) {
  if (!c.Title.Caption.empty() && c.Title.Caption.find_first_not_of(' ') != std::string::npos) return c.Title.Caption;
  if (TField* f = c.Field()) return f->DisplayLabel();
  return c.Title.Caption;
}

}  // namespace

std::string ColunasGridParaJSON(const TDBGrid& grid) {
  nlohmann::json a = nlohmann::json::array();
  for (int i = 0; i < grid.ColumnCount(); ++i) {
    const TColumn& c = grid.Columns(i);
    a.push_back(
        {{"column", i}, {"title", TituloColuna(c)}, {"fieldName", c.FieldName}, {"width", c.Width}, {"visible", c.Visible}});
  }
  return a.dump();
}

TListColumnGrid JSONParaListaColunas(const std::string& texto) {
  TListColumnGrid lista;
  try {
    nlohmann::json a = nlohmann::json::parse(texto);
    if (!a.is_array()) throw EConvertError("O layout da grade não é uma lista de colunas.");
    for (const nlohmann::json& o : a) {
      TColumnGrid c;
      // A missing key or a wrong type throws a json exception, which the handler below turns into
      // EConvertError.
      c.column = o.at("column").get<int>();
      c.title = o.at("title").get<std::string>();
      c.fieldName = o.at("fieldName").get<std::string>();
      c.width = o.at("width").get<int>();
      c.visible = o.at("visible").get<bool>();
      lista.push_back(std::move(c));
    }
  } catch (const nlohmann::json::exception& e) {
    throw EConvertError(std::string("Layout da grade inválido: ") + e.what());
  }
  return lista;
}

void AplicaColunasGrid(TDBGrid& grid, const std::string& texto) {
  for (const TColumnGrid& s : JSONParaListaColunas(texto)) {
    for (int i = 0; i < grid.ColumnCount(); ++i) {
      TColumn& c = grid.Columns(i);
      bool casa = (!s.fieldName.empty() && s.fieldName == c.FieldName) || s.title == c.Title.Caption;
      if (!casa) continue;
      // A saved position beyond the grid is pulled to its edge: with 5 columns, 9 becomes 4.
      int destino = std::clamp(s.column, 0, grid.ColumnCount() - 1);
      c.Width = s.width;
      c.Visible = s.visible;
      if (destino != i) grid.MoveColumn(i, destino);
    }
  }
  grid.Refresh();
}

}  // namespace vel
