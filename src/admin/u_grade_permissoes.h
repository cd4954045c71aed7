// The permission grid of the users and profiles registers: one line per action of
// the main menu (a third-level item, or a second-level item without items, hidden
// ones too), with the "permitted" tick and the include, alter and delete flags, in
// the session's dmLista.cdsLisAcao; the PERMISSAO rows of a code loaded into it and
// written back from it.
//
// An action on two menu items gives two lines that load, show and change together
// and are written as one row.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vel {

class TButton;
class TClientDataSet;
class TDBGrid;
class TEdit;
struct TDefItemMenu;

// The module option that marks the users and profiles of this module: never a
// line of the grid, never written by it.
inline constexpr const char* kModuloVel = "acModulo_Vel";

struct TLinhaPermissao {
  int Codigo;          // running number in menu order
  std::string Acao;    // "01. Cadastros - 01.02. Tabelas Auxiliares - 01.02.01. Turnos ..."
  std::string Action;  // the action's name (PERMISSAO.OPCAO)
  std::string Menu;    // the top-level item's caption
  bool Manutencao;     // the action's Tag is 0: a register with the three buttons
};

// The lines of a menu (items in menu order with their levels; "&" removed from
// the captions), each action's Tag given by TagDaAcao.
std::vector<TLinhaPermissao> LinhasDoMenu(std::span<const TDefItemMenu> Itens,
                                          const std::function<int(std::string_view)>& TagDaAcao);

// Fills the grid with the lines of the main menu, every flag 'N'.
void MontaGradePermissoes(TClientDataSet& Grade);
// Sets every line from the rows of Codigo in Modulo ('N' where it has none).
void CarregaGradePermissoes(TClientDataSet& Grade, int Codigo, const std::string& Modulo);
// A click on the current line: the tick ("PERMISSAO") sets or clears all four;
// a flag ("INCLUIR", "ALTERAR", "EXCLUIR") toggles only on a ticked line. Every
// line of the same action follows.
void ClicaGradePermissoes(TClientDataSet& Grade, const std::string& Coluna);
// Every line ticked with its three flags, or none.
void MarcaTodasPermissoes(TClientDataSet& Grade, bool Marcar);
// Puts the grid on its first line whose menu path holds Texto (case and accents
// aside); false, the line kept, when none does or Texto is blank.
bool LocalizaPermissao(TClientDataSet& Grade, const std::string& Texto);
// Reads the rows of Codigo in Modulo (and those without module) into UsuPerm and
// makes them say what the grid says: a ticked action edits its row or appends one
// (MODULO Modulo), an unticked one deletes it; rows of options that are no line of
// the grid stay. With Perfilado (a user who takes a profile) every row read is
// deleted instead. Nothing is applied: the caller's save applies UsuPerm.
void EscreveGradePermissoes(TClientDataSet& Grade, TClientDataSet& UsuPerm, int Codigo, const std::string& Modulo,
                            bool Perfilado = false);

// The grid over dmLista.cdsLisAcao with its columns, ticks and alternate rows; a
// click changes a line only while Editando says so; the two buttons tick all or
// none; typing in Localizar finds a line.
void LigaGradePermissoes(TDBGrid& Grade, TButton& Todas, TButton& Nenhuma, TEdit& Localizar, std::function<bool()> Editando);

}  // namespace vel
