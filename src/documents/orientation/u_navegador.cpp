/*
 * Moves a dataset through four buttons and shows the position in a counter. Keys take the same
 * path: Tecla finds the button and clicks it, so hiding the buttons turns off both ways of moving.
 */
#include "documents/orientation/u_navegador.h"

#include <string>

namespace vel {

TNavegador::TNavegador(TForm& Form, TWinControl& Pai, TDataSet& DataSet, int Esquerda, int Topo)
    : btnPrimeiro(&Form, "btnPrimeiro", "<<"),
      btnAnterior(&Form, "btnAnterior", "<"),
      btnProximo(&Form, "btnProximo", ">"),
      btnUltimo(&Form, "btnUltimo", ">>"),
      lblRegistro(&Form, "lblRegistro", "0/0"),
      ds_(DataSet) {
  int x = Esquerda;
  for (TButton* b : {&btnPrimeiro, &btnAnterior, &btnProximo, &btnUltimo}) {
    b->SetParent(&Pai);
    b->SetBounds(x, Topo, 36, 28);
    // Buttons are 36 wide with a gap of 2. From Esquerda 10 they start at 10, 48, 86 and 124, and
    // the counter at 162 + 8 = 170.
    x += 38;
  }
  lblRegistro.SetParent(&Pai);
  lblRegistro.SetBounds(x + 8, Topo + 6, 80, 17);
  // The handlers keep this pointer, so the navigator must stay where it was built.
  auto move = [this](void (TDataSet::*passo)()) {
    if (!ds_.Active() || ds_.IsEmpty()) return;
    (ds_.*passo)();
    Atualiza();
  };
  btnPrimeiro.OnClick = [move](TComponent&) { move(&TDataSet::First); };
  btnAnterior.OnClick = [move](TComponent&) { move(&TDataSet::Prior); };
  btnProximo.OnClick = [move](TComponent&) { move(&TDataSet::Next); };
  btnUltimo.OnClick = [move](TComponent&) { move(&TDataSet::Last); };
}

void TNavegador::Atualiza() {
  if (!ds_.Active() || ds_.IsEmpty()) {
    lblRegistro.SetCaption("0/0");
    return;
  }
  lblRegistro.SetCaption(std::to_string(ds_.RecNo()) + "/" + std::to_string(ds_.RecordCount()));
}

void TNavegador::SetVisible(bool Visivel) {
  for (TControl* c : std::initializer_list<TControl*>{&btnPrimeiro, &btnAnterior, &btnProximo, &btnUltimo, &lblRegistro})
    c->SetVisible(Visivel);
}

bool TNavegador::Tecla(int& Key) {
  TButton* b = Key == vk::Home    ? &btnPrimeiro
               : Key == vk::End   ? &btnUltimo
               : Key == vk::Left  ? &btnAnterior
               : Key == vk::Right ? &btnProximo
                                  : nullptr;
  // A key with no visible button is left untouched for the focused control. Otherwise it is used
  // up, even when the dataset is empty and the click moves nothing.
  if (!b || !b->Visible()) return false;
  Key = 0;
  b->Click();
  return true;
}

}  // namespace vel
