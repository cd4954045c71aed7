// The advanced filter of the statistics forms: conditions over the columns of the
// counted rows, chosen from a list of "[T] COLUMN" items (T the column's type letter:
// N number, $ money, D date, T date and time, C text), kept as structured entries and
// evaluated by code on each row, so a typed value never becomes filter text.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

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

// The panel "Filtros Avançados" of a form (upFiltroAvancado and its controls, members
// of the form by name): the field and operator combos, the value edit and the list of
// lines. Its check box shows it at the bottom of the form, the form's height growing
// from `altura` to `alturaAvancado`; hiding it empties the list.
class TPainelFiltroEstatistica {
 public:
  TPainelFiltroEstatistica(TForm& form, TCheckBox& caixa, std::span<const char* const> campos, int altura,
                           int alturaAvancado);

  TPanel upFiltroAvancado;
  TLabel lbAvancado, lbCampo;
  TComboBox cbCampo;
  TLabel lbOperador;
  TComboBox cbOperador;
  TLabel lbValor;
  TEdit edValor;
  TButton btnAdicionar, btnExcluir;
  TDBGrid lbFiltros;
  TClientDataSet cdsFiltros;
  TDataSource dsFiltros;

  // Nothing without a field and an operator; a value that is not of the field's type
  // is refused with a message and the list stays as it was.
  void Adiciona();
  // The selected line; the first one left then leads without its connective.
  void Exclui();
  void Mostra(bool visivel);
  const std::vector<TFiltroEstatistica>& Filtros() const { return filtros_; }

 private:
  TForm& form_;
  std::span<const char* const> campos_;
  int altura_, alturaAvancado_;
  std::vector<TFiltroEstatistica> filtros_;
};

}  // namespace vel
