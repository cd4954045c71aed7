// The advanced filter of the statistics forms: conditions over the columns of the
// counted rows, chosen from a list of "[T] COLUMN" items (T the column's type letter:
// N number, $ money, D date, T date and time, C text), kept as structured entries and
// evaluated by code on each row, so a typed value never becomes filter text.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"

namespace vel {

class TDataSet;

// One entry: a column of the result, its type letter, an operator of the list and the
// value checked against the type.
struct TFiltroEstatistica {
  std::string Campo;
  char Tipo = 'C';
  std::string Operador;  // "=", "<>", ">", "<", ">=", "<=", "Começando com", "Contendo", "Em branco"
  std::string Valor;     // as typed, trimmed
  // The entry as the list shows it (" AND (SEXO = 'F')"); EConvertError for a value
  // that is not of the column's type.
  std::string Linha(bool primeira) const;
};

// The nine operators, in the list's order.
std::span<const char* const> OperadoresEstatistica();
// Whether the current row of `ds` passes every entry.
bool PassaFiltros(TDataSet& ds, const std::vector<TFiltroEstatistica>& filtros);
// "[C] NOME" -> the entry's column and type; false for an item not of `campos`.
bool CampoFiltroEstatistica(const std::string& item, std::span<const char* const> campos, TFiltroEstatistica& f);

// The panel's controls of a form: the field and operator combos, the value edit and
// the list of lines (a grid over a one-column dataset). The form wires its buttons to
// Adiciona and Exclui and its check box to Limpa.
class TPainelFiltroEstatistica {
 public:
  TPainelFiltroEstatistica(TComboBox& campo, TComboBox& operador, TEdit& valor, TDBGrid& lista, TClientDataSet& linhas,
                           TDataSource& fonte, std::span<const char* const> campos);
  // Nothing without a field and an operator; a value that is not of the field's type
  // is refused with a message and the list stays as it was.
  void Adiciona();
  // The selected line; the first one left then leads without its connective.
  void Exclui();
  void Limpa();
  const std::vector<TFiltroEstatistica>& Filtros() const { return filtros_; }

 private:
  TComboBox& campo_;
  TComboBox& operador_;
  TEdit& valor_;
  TClientDataSet& linhas_;
  std::span<const char* const> campos_;
  std::vector<TFiltroEstatistica> filtros_;
};

}  // namespace vel
