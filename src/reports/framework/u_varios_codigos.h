// A code filter that may take several codes ("Informar mais de um"): with its box
// checked the description hides, the button moves to the left, the edit widens and
// each search appends the chosen code ("1,5"); without it a search writes the code
// and the edit's exit looks it up. The type and status of the referral report and
// the vacancy types of the appointments report are such filters.
#pragma once

#include <functional>
#include <string_view>

#include "reports/framework/u_filtros_rel.h"

namespace vel {

class TButton;
class TCheckBox;
class TEdit;
class TForm;

// Left and width of the button and the edit in either state.
struct TPosicoesVarios {
  int BotaoUm, EditUm, LarguraUm;
  int BotaoVarios, EditVarios, LarguraVarios;
};

class TVariosCodigos {
 public:
  // `filtro` names the edit, description and button of the form, its table and
  // message; `extra` the search's condition (empty: none); `aux` the hidden edit the
  // search writes to. `limpa`: unchecking empties code and description.
  TVariosCodigos(TForm& f, const TFiltroCodigo& filtro, TCheckBox& mais, TEdit& aux, std::string_view extra,
                 TPosicoesVarios pos, bool limpa);

  bool Varios() const;
  void Marca();
  void Pesquisa();
  void Sai();

 private:
  TForm& form_;
  const TFiltroCodigo& filtro_;
  TCheckBox& mais_;
  TEdit& aux_;
  std::string_view extra_;
  TPosicoesVarios pos_;
  bool limpa_;
};

}  // namespace vel
