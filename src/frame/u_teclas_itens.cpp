#include "frame/u_teclas_itens.h"

#include "data/u_rotinas_dataset.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/types.h"

namespace vel {

void EditaOuIncluiItem(TClientDataSet& c) {
  if (EmEdicao(c)) return;
  if (c.IsEmpty()) c.Append();
  else c.Edit();
}

void TeclaItens(TClientDataSet& c, int& Key, const TTeclasItens& t) {
  if (!c.Active()) return;
  auto posta = [&] {
    if (EmEdicao(c)) c.Post();
  };
  if (Key == vk::F1 + 1 && t.F2) t.F2();
  else if (Key == vk::F1 + 3 && t.F4) t.F4();
  else if (Key == vk::F1 + 7 && t.F8) t.F8();
  else if (Key == vk::Insert) t.Incluir();
  else if (Key == vk::Delete) {
    if (TemLinhaAtual(c)) t.Excluir();
  } else if (Key == vk::Up) posta();
  else if (Key == vk::Down) {
    if (!EmEdicao(c) && (c.IsEmpty() || c.RecNo() == c.RecordCount())) c.Append();
    else posta();
  } else return;
  Key = 0;
}

}  // namespace vel
