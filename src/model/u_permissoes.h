// Permissions of the menus and of a screen's buttons (table PERMISSAO, one row per
// user or profile and main-form action). A user's rows are his profile's when he
// has one (USUARIOS.CD_PERFIL), else his own.
#pragma once

#include <span>
#include <string>

#include "platform/core/component.h"

namespace vel {

class TActionList;
class TMenuTree;

// Shows or hides the screen's btnIncluir, btnAlterar and btnExcluir by the INC,
// ALT and EXC flags of the current user's row for Opcao (the action that opened
// the screen); without a row the buttons stay as the screen made them.
void AplicaPermissaoBotoes(TComponent& Tela, const std::string& Opcao);
// Makes visible exactly the actions that the user's rows of the module name (all
// of them when he has none, or for user 0), makes the menu items follow their
// actions, and hides the menus left without a visible entry. Also notes in the
// session data module whether postal codes were ever imported. What the caller
// read already is not read again: Codigo, the code whose rows apply
// (CodigoPermissoes; 0 reads it here), and ImportouCEP (1 or 0; -1 reads it here).
// AcoesDosItens: see SincronizaMenuAcoes.
void AplicaPermissoesMenu(TMenuTree& Menu, TActionList& Acoes, int Usuario, const std::string& Modulo, int Codigo = 0,
                          int ImportouCEP = -1, std::span<const int> AcoesDosItens = {});
// The code whose permission rows apply to a user with the given profile
// (USUARIOS.CD_PERFIL): the profile's, else his own.
int CodigoPermissoes(int Usuario, const std::string& Perfil);
// Every item of the main menu visible, down to the third level.
void MostraTodosMenus(TMenuTree& Menu);
// Menu items take the visibility of the action they name (TMenuNode.Name). A menu
// made from a fixed table may give the position in Acoes of each item's action, in
// the order the menu is walked (an item, then its items): an item whose action
// there has its name exactly takes it without a search; any other is searched.
void SincronizaMenuAcoes(TMenuTree& Menu, const TActionList& Acoes, std::span<const int> AcoesDosItens = {});
// Top-level menus and groups stay visible only while they hold a visible entry
// that is not a separator ("-").
void RecalculaMenu(TMenuTree& Menu);

}  // namespace vel
