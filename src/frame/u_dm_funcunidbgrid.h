// Tdm_FuncUniDBGrid: binds one grid of one form to the user's stored layout of it
// (TConfigGrid) and offers the grid's popup functions: find, find next, column
// sum, save and restore the layout, print.
#pragma once

#include <string>

#include "platform/db/clientdataset.h"
#include "platform/ui/form.h"

namespace vel {

class TConfigGrid;
class TField;
class TDBGrid;
class TMenuButton;

class Tdm_FuncUniDBGrid : public TDataModule {
 public:
  explicit Tdm_FuncUniDBGrid(TComponent* owner, std::string name = "dm_FuncUniDBGrid");

  TDBGrid* DBGrid = nullptr;
  TForm* FRMGrid = nullptr;
  std::string Tela_Grid;

  // Keeps the grid's layout as designed and applies the user's stored one.
  void CarregaDBGrid();
  void SalvarColunasDBGRID();
  // Back to the layout as designed; the stored one is deleted.
  void RestaurarColunasDBGRID();
  // Adds the module's entries to the popup once (after a separator when it holds
  // more than one entry of its own).
  void AbrePopupDBGrid(TMenuButton& Popup);
  void AddToPopupMenu(TMenuButton& Popup, const std::string& Caption);
  void ExecutaOpcaoPopup(const std::string& Caption);
  // The PDF the last "Imprimir" wrote.
  const std::string& UltimaImpressao() const { return ultimaImpressao_; }

 protected:
  TConfigGrid* SISGrid = nullptr;
  std::string stmColunasGridAnterior;

 private:
  void Localizar(bool proximo);
  void Somar();
  void Imprimir();
  // The grid's visible columns as a report in the viewer.
  void ImprimeGrid(int TamanhoFonte);
  TField* CampoAtual() const;
  std::string _UltimoFiltro;
  std::string coluna_;  // field of the column last clicked
  std::string ultimaImpressao_;
  int impressoes_ = 0;
};

}  // namespace vel
