// The record navigator of the history and model screens: first, previous, next
// and last over a dataset, the "n/m" counter after each move, and the keys Home,
// Left, Right and End.
#pragma once

#include "platform/db/dataset.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace vel {

class TNavegador {
 public:
  // The buttons go on `Pai` from (Esquerda, Topo); the counter follows them.
  TNavegador(TForm& Form, TWinControl& Pai, TDataSet& DataSet, int Esquerda, int Topo);
  TButton btnPrimeiro, btnAnterior, btnProximo, btnUltimo;
  TLabel lblRegistro;
  // "n/m" of the dataset's current record; "0/0" when empty or closed.
  void Atualiza();
  void SetVisible(bool Visivel);
  // The form's keys: true (and Key 0) when one moved the dataset.
  bool Tecla(int& Key);

 private:
  TDataSet& ds_;
};

}  // namespace vel
