// Check-box filters of the register reports (patients, families): a range box that
// switches its controls, the advanced filter's box with its label, and the printed
// line of the filters chosen.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "frame/f_filtro_avancado.h"

namespace vel {

class TCheckBox;
class TControl;
class TLabel;

// Checked: the controls enabled on white; unchecked: disabled on the button face and
// emptied. Applied once at once.
void LigaCaixaFaixa(TCheckBox& caixa, std::initializer_list<TControl*> controles);

// The advanced filter: ticking the box opens the dialog over `tabela`; afterwards the
// label shows its lines, or "[...]" when there are none (and after unticking).
class TFiltroAvancadoRel {
 public:
  TFiltroAvancadoRel(TCheckBox& caixa, TLabel& rotulo, std::string tabela);
  void Click();
  // Ticked with at least one line.
  bool Ativo() const;
  const std::vector<TCondicaoFiltro>& Condicoes() const { return condicoes_; }

 private:
  TCheckBox& caixa_;
  TLabel& rotulo_;
  std::string tabela_;
  std::vector<TCondicaoFiltro> condicoes_;
};

// "Listagem completa", or "Filtro: " and the descriptions joined by ", ".
std::string TextoResumosRel(const std::vector<std::string>& resumos);

}  // namespace vel
