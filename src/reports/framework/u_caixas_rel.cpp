#include "reports/framework/u_caixas_rel.h"

#include "data/utf8.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"

namespace vel {

void LigaCaixaFaixa(TCheckBox& caixa, std::initializer_list<TControl*> controles) {
  std::vector<TControl*> v(controles);
  caixa.OnChange = [&caixa, v](TComponent&) {
    for (TControl* c : v) {
      c->SetEnabled(caixa.Checked());
      c->SetColor(caixa.Checked() ? clWhite : clBtnFace);
      if (caixa.Checked()) continue;
      if (auto* e = dynamic_cast<TEdit*>(c)) e->SetText({});
      if (auto* cb = dynamic_cast<TComboBox*>(c)) cb->SetText({});
    }
  };
  caixa.OnChange(caixa);
}

TFiltroAvancadoRel::TFiltroAvancadoRel(TCheckBox& caixa, TLabel& rotulo, std::string tabela)
    : caixa_(caixa), rotulo_(rotulo), tabela_(std::move(tabela)) {}

void TFiltroAvancadoRel::Click() {
  condicoes_.clear();
  std::string texto;
  if (caixa_.Checked()) {
    TfrmFiltro_Avancado& f = frmFiltro_Avancado();
    f.Tabela = tabela_;
    f.ShowModal();
    condicoes_ = f.Condicoes();
    for (const std::string& l : f.Filtros()) texto += l;
  }
  rotulo_.SetCaption(condicoes_.empty() || Trim(texto).empty() ? "[...]" : Trim(texto));
}

bool TFiltroAvancadoRel::Ativo() const { return caixa_.Checked() && !condicoes_.empty(); }

std::string TextoResumosRel(const std::vector<std::string>& resumos) {
  if (resumos.empty()) return "Listagem completa";
  std::string t = "Filtro: ";
  for (size_t i = 0; i < resumos.size(); ++i) t += (i ? ", " : "") + resumos[i];
  return t;
}

}  // namespace vel
