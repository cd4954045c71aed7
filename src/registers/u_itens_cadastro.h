// TItensCadastro: the detail rows of a register edited in place in a grid (a health
// problem's CIDs, a service's items), in a client dataset of the screen saved with
// the record in one transaction: loaded with each record shown, empty for a new one,
// editable only while the record is, a new row posted at once so that the grid's
// editor writes into a stored row of the list.
#pragma once

#include <string>

#include "platform/core/variant.h"

namespace vel {

class TClasse_Base;
class TClientDataSet;
class TDBGrid;
class TSQLQuery;

class TItensCadastro {
 public:
  // Itens over the provider whose query is Consulta; Classe gives kinds 1 (empty) and
  // 2 (the rows of the record, parameter CampoPai).
  TItensCadastro(TClientDataSet& Itens, TDBGrid& Grade, TSQLQuery& Consulta, const TClasse_Base& Classe,
                 std::string CampoPai);

  // The rows of record Pai (a null Pai: none, the empty structure).
  void Carrega(const Variant& Pai);
  // After a move in the list: the rows of Registro's current record, read-only.
  void AoRolar(TClientDataSet& Registro);
  void AoInserir();  // a new record: no rows, editable
  void AoAlterar(TClientDataSet& Registro);
  void AposSalvar(bool Salvou);  // a refused save keeps them editable for a retry
  bool Editaveis() const;
  // Posts a row being edited.
  void Posta();
  // A new row after the others (the pending one posted first); false while not editable.
  bool Inclui();
  // Removes the current row (a pending edit dropped); false when there was nothing to remove.
  bool Exclui();
  // Drops the rows left without a value in Campo (no row at all).
  void RemoveSem(const std::string& Campo);
  // Every row deleted (Excluir of the record), loading them first when they are not.
  void ExcluiTodos(TClientDataSet& Registro);

 private:
  TClientDataSet& itens_;
  TDBGrid& grade_;
  TSQLQuery& consulta_;
  const TClasse_Base& classe_;
  std::string campoPai_;
  bool editando_ = false;
};

}  // namespace vel
