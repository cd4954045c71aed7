/*
 * Turns a user's permission rows into visible or hidden buttons and menu entries. For the menu,
 * the actions are set first, then copied to the nodes of the same name, and last the headings are
 * worked out from what remains visible below them; another order would leave headings that do not
 * match their entries. The queries run on shared datasets of the data module, so whatever those
 * held before is lost.
 */
#include "data/u_permissoes.h"

#include <set>

#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "model/u_classe_permissao.h"
#include "model/u_classe_usuarios.h"
#include "platform/text/encoding.h"
#include "platform/ui/actions.h"
#include "platform/ui/control.h"
#include "platform/ui/treeview.h"

namespace vel {

namespace {

// Returns 0 for anything but a positive 32-bit number: " 12 " gives 12, while "", "abc", "-3" and
// "2147483648" give 0.
int Inteiro(const std::string& s) {
  int64_t v;
  return TryStrToInt64(Trim(s), v) && v > 0 && v <= 0x7FFFFFFF ? static_cast<int>(v) : 0;
}

// The code whose rows apply to the user: his profile's, else his own.
int CodigoDasPermissoes(TClientDataSet& ds, int usuario) {
  ds.Close();
  ds.SetCommandText(TUsuarios.Get_SQL(2));
  ds.Params.ParamByName("CODIGO").SetAsInteger(usuario);
  ds.Open();
  // User 7 with profile 3 gets 3; with a blank profile, or when the query finds no row, he keeps
  // 7.
  int codigo = usuario;
  if (!ds.IsEmpty()) {
    std::string perfil = Trim(ds.FieldByName("CD_PERFIL").AsString());
    if (!perfil.empty()) codigo = Inteiro(perfil);
  }
  ds.Close();
  return codigo;
}

// Visits a node before its children, down to any depth.
void Percorre(const std::vector<std::unique_ptr<TMenuNode>>& nos, const std::function<void(TMenuNode&)>& f) {
  for (auto& n : nos) {
    f(*n);
    Percorre(n->Items(), f);
  }
}

}  // namespace

void AplicaPermissaoBotoes(TComponent& Tela, const std::string& Opcao) {
  Tdm& d = dm();
  int codigo = CodigoDasPermissoes(d.cdsAux, Inteiro(uMM().US_CODIGO));
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText("SELECT INC, ALT, EXC FROM PERMISSAO WHERE CODIGO = :CODIGO AND UPPER(OPCAO) = :OPCAO");
  d.cdsGet_Values.Params.ParamByName("CODIGO").SetAsInteger(codigo);
  d.cdsGet_Values.Params.ParamByName("OPCAO").SetAsString(Utf8Upper(Opcao));
  d.cdsGet_Values.Open();
  // Without a row for this option the buttons keep the visibility they had.
  if (!d.cdsGet_Values.IsEmpty()) {
    for (auto [botao, coluna] : {std::pair{"btnIncluir", "INC"}, {"btnAlterar", "ALT"}, {"btnExcluir", "EXC"}}) {
      auto* c = dynamic_cast<TControl*>(Tela.FindComponent(botao));
      // Only "S" shows the button; any other value hides it. A screen may lack some of the three
      // buttons.
      if (c) c->SetVisible(Trim(d.cdsGet_Values.FieldByName(coluna).AsString()) == "S");
    }
  }
  d.cdsGet_Values.Close();
}

void AplicaPermissoesMenu(TMenuTree& Menu, TActionList& Acoes, int Usuario, const std::string& Modulo) {
  // Starts from everything visible, so nothing hidden for an earlier user lingers. With Usuario 0
  // or less, or no permission rows, it stays so.
  for (TAction* a : Acoes.Actions()) a->SetVisible(true);
  Tdm& d = dm();
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText("SELECT COUNT(*) FROM CEP ");
  d.cdsGet_Values.Open();
  d.ImportouCEP = !d.cdsGet_Values.IsEmpty() && d.cdsGet_Values.Field(0).AsInteger() > 0;
  d.cdsGet_Values.Close();

  if (Usuario > 0) {
    int codigo = CodigoDasPermissoes(d.cdsGet_Values, Usuario);
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(TPermissao.Get_SQL(3));
    d.cdsGet_Data.Params.ParamByName("CODIGO").SetAsInteger(codigo);
    d.cdsGet_Data.Params.ParamByName("MODULO").SetAsString(Modulo);
    d.cdsGet_Data.OpenSetDataTo(d.cdsPermissoes);
    if (!d.cdsPermissoes.IsEmpty()) {
      std::set<std::string> permitidas;
      TField& f = d.cdsPermissoes.FieldByName("OPCAO_UPPER");
      for (d.cdsPermissoes.First(); !d.cdsPermissoes.Eof(); d.cdsPermissoes.Next()) permitidas.insert(Trim(f.AsString()));
      for (TAction* a : Acoes.Actions()) {
        std::string nome = Utf8Upper(a->Name());
        if (nome == "ACSOBRE" || nome == "ACLOGOUT") continue;
        // A row alone is not enough: an action with Tag 2 or more is hidden even when listed.
        // Names are compared in upper case.
        a->SetVisible(permitidas.count(nome) > 0 && a->Tag < 2);
      }
    }
    d.cdsPermissoes.Close();
  }
  SincronizaMenuAcoes(Menu, Acoes);
  RecalculaMenu(Menu);
}

void MostraTodosMenus(TMenuTree& Menu) {
  Percorre(Menu.Items(), [](TMenuNode& n) { n.Visible = true; });
  Menu.Changed();
}

void SincronizaMenuAcoes(TMenuTree& Menu, const TActionList& Acoes) {
  Percorre(Menu.Items(), [&](TMenuNode& n) {
    // Nodes without a name or a matching action keep their current visibility.
    if (n.Name.empty()) return;
    if (TAction* a = Acoes.Find(n.Name)) n.Visible = a->Visible();
  });
  Menu.Changed();
}

void RecalculaMenu(TMenuTree& Menu) {
  for (auto& topo : Menu.Items()) {
    // A heading shows only if something below it does. A submenu left with hidden entries and "-"
    // separators is hidden itself and does not keep its heading open. Levels below the submenu's
    // own entries are not looked at.
    topo->Visible = false;
    for (auto& item : topo->Items()) {
      if (!item->Items().empty()) {
        item->Visible = false;
        for (auto& sub : item->Items())
          if (sub->Visible && sub->Text() != "-") {
            item->Visible = true;
            topo->Visible = true;
            break;
          }
      } else if (item->Visible && item->Text() != "-") {
        topo->Visible = true;
      }
    }
  }
  Menu.Changed();
}

}  // namespace vel
