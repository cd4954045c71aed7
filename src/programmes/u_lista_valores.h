// A list of texts shown in a combo for the codes a column stores ("Ativa" = "A"):
// the combo shows the text of the field's code and writes the code of the text
// chosen into the field while its record is being edited.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/utf8.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/combobox.h"

namespace vel {

using TValorLista = std::pair<const char*, const char*>;  // text, stored code

inline void PoeValores(TComboBox& cb, std::span<const TValorLista> itens) {
  std::vector<std::string> textos;
  for (auto& [t, v] : itens) textos.push_back(t);
  cb.SetStyle(csDropDownList);
  cb.SetItems(textos);
}

inline void MostraValor(TComboBox& cb, std::span<const TValorLista> itens, const std::string& codigo) {
  int i = -1;
  for (size_t k = 0; k < itens.size(); ++k)
    if (Trim(codigo) == itens[k].second) i = static_cast<int>(k);
  cb.SetItemIndex(i);
}

inline std::string ValorEscolhido(const TComboBox& cb, std::span<const TValorLista> itens) {
  const int i = cb.ItemIndex();
  return i >= 0 && i < static_cast<int>(itens.size()) ? itens[i].second : std::string();
}

// The combo follows the field of the dataset (call when the record moves) and
// writes into it when the user chooses.
inline void LigaValores(TComboBox& cb, std::span<const TValorLista> itens, TClientDataSet& ds, const char* campo) {
  PoeValores(cb, itens);
  cb.OnChange = [&cb, itens, &ds, campo](TComponent&) {
    if (!ds.Active() || (ds.State() != dsEdit && ds.State() != dsInsert)) return;
    const std::string v = ValorEscolhido(cb, itens);
    if (v.empty()) ds.FieldByName(campo).Clear();
    else ds.FieldByName(campo).SetAsString(v);
  };
}
inline void AtualizaValores(TComboBox& cb, std::span<const TValorLista> itens, TClientDataSet& ds, const char* campo) {
  // A record being inserted counts, though the dataset holds no posted row yet.
  TField* f = ds.Active() && (ds.State() == dsInsert || !ds.IsEmpty()) ? ds.FindField(campo) : nullptr;
  MostraValor(cb, itens, f ? f->AsString() : std::string());
}

}  // namespace vel
