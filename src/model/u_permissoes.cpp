/*
 * Turns the rows of PERMISSAO into visible or hidden buttons, actions and menu items. The user is
 * first resolved to the code whose rows apply, his profile's or his own. For the menu, control
 * runs in a fixed order: actions are set from the rows, items copy their actions, and then menus
 * and groups are recomputed from their items. The queries run on the session's shared datasets,
 * which are closed before and after use.
 */
#include "model/u_permissoes.h"

#include <algorithm>
#include <vector>

#include "data/utf8.h"
#include "data/u_sessao_dados.h"
#include "model/u_classe_permissao.h"
#include "platform/text/encoding.h"
#include "platform/ui/actions.h"
#include "platform/ui/control.h"
#include "platform/ui/treeview.h"

namespace vel {

namespace {

const char* const kImportouCEP = "SELECT FIRST 1 1 FROM CEP";

// Gives 0 for text that is not a number, for zero or less, and for values above 2147483647, so
// callers can test for a usable code with > 0.
int Inteiro(const std::string& s) {
  int64_t v;
  return TryStrToInt64(Trim(s), v) && v > 0 && v <= 0x7FFFFFFF ? static_cast<int>(v) : 0;
}

// The code whose rows apply to the user: his profile's, else his own.
int CodigoDasPermissoes(TClientDataSet& ds, int usuario) {
  ds.Close();
  ds.SetCommandText("SELECT CD_PERFIL FROM USUARIOS WHERE CODIGO = :CODIGO");
  ds.Params.ParamByName("CODIGO").SetAsInteger(usuario);
  ds.Open();
  // A user missing from USUARIOS falls back to his own code.
  int codigo = ds.IsEmpty() ? usuario : CodigoPermissoes(usuario, ds.Field(0).AsString());
  ds.Close();
  return codigo;
}

// Visits a node before its children, depth first. SincronizaMenuAcoes counts positions in this
// order, so changing it would break the match with AcoesDosItens.
template <class F>
void Percorre(const std::vector<std::unique_ptr<TMenuNode>>& nos, F& f) {
  for (auto& n : nos) {
    f(*n);
    Percorre(n->Items(), f);
  }
}

}  // namespace

int CodigoPermissoes(int Usuario, const std::string& Perfil) {
  std::string perfil = Trim(Perfil);
  // Blank counts as no profile. A profile that is not a positive number gives 0, not the user's
  // code.
  return perfil.empty() ? Usuario : Inteiro(perfil);
}

void AplicaPermissaoBotoes(TComponent& Tela, const std::string& Opcao) {
  ISessaoDados& d = SessaoDados();
  int codigo = CodigoDasPermissoes(d.DatasetAux(), Inteiro(d.CodigoUsuario()));
  TClientDataSet& v = d.DatasetValores();
  v.Close();
  v.SetCommandText("SELECT INC, ALT, EXC FROM PERMISSAO WHERE CODIGO = :CODIGO AND UPPER(OPCAO) = :OPCAO");
  v.Params.ParamByName("CODIGO").SetAsInteger(codigo);
  v.Params.ParamByName("OPCAO").SetAsString(Utf8Upper(Opcao));
  v.Open();
  if (!v.IsEmpty()) {
    for (auto [botao, coluna] : {std::pair{"btnIncluir", "INC"}, {"btnAlterar", "ALT"}, {"btnExcluir", "EXC"}}) {
      auto* c = dynamic_cast<TControl*>(Tela.FindComponent(botao));
      // Any flag other than "S", blank included, hides the button. A screen lacking one of the
      // buttons is passed over.
      if (c) c->SetVisible(Trim(v.FieldByName(coluna).AsString()) == "S");
    }
  }
  v.Close();
}

void AplicaPermissoesMenu(TMenuTree& Menu, TActionList& Acoes, int Usuario, const std::string& Modulo, int Codigo,
                          int ImportouCEP, std::span<const int> AcoesDosItens) {
  // By position: the main form's actions stay in its shared table, unmade.
  for (int i = 0; i < Acoes.Count(); ++i) Acoes.SetVisibleAt(i, true);
  ISessaoDados& d = SessaoDados();
  TClientDataSet& v = d.DatasetValores();
  v.Close();
  if (ImportouCEP < 0) {
    // Whether any postal code was imported: the first row tells, without counting them all.
    v.SetCommandText(kImportouCEP);
    v.Open();
    d.DefineImportouCEP(!v.IsEmpty() && v.Field(0).AsInteger() > 0);
    v.Close();
  } else {
    d.DefineImportouCEP(ImportouCEP > 0);
  }

  // For user 0, or a code with no rows in this module, the actions stay visible as set above.
  if (Usuario > 0) {
    int codigo = Codigo > 0 ? Codigo : CodigoDasPermissoes(v, Usuario);
    TUniClientDataSet& dados = d.DatasetDados();
    dados.Close();
    dados.SetCommandText(TPermissao.Get_SQL(10));
    dados.Params.ParamByName("CODIGO").SetAsInteger(codigo);
    dados.Params.ParamByName("MODULO").SetAsString(Modulo);
    dados.Open();
    if (!dados.IsEmpty()) {
      // Each row marks the action it names, found by the list's own index (which
      // compares ASCII letters without case: the names of actions are ASCII, and
      // the rare one that is not is compared in capitals as the rows are).
      std::vector<bool> permitida(static_cast<size_t>(Acoes.Count()), false);
      // The names are kept as well for actions with non-ASCII letters, which are compared below in
      // capitals.
      std::vector<std::string> linhas;
      TField& f = dados.FieldByName("OPCAO_UPPER");
      for (dados.First(); !dados.Eof(); dados.Next()) {
        linhas.push_back(Trim(f.AsString()));
        if (int i = Acoes.IndexOf(linhas.back()); i >= 0) permitida[static_cast<size_t>(i)] = true;
      }
      for (int i = 0; i < Acoes.Count(); ++i) {
        const std::string& nome = Acoes.NameAt(i);
        bool ascii = std::all_of(nome.begin(), nome.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        bool tem = permitida[static_cast<size_t>(i)];
        if (ascii) {
          // These two skip the rule and stay visible even when no row names them.
          if (SameText(nome, "ACSOBRE") || SameText(nome, "ACLOGOUT")) continue;
        } else {
          std::string maiusculo = Utf8Upper(nome);
          if (maiusculo == "ACSOBRE" || maiusculo == "ACLOGOUT") continue;
          tem = std::find(linhas.begin(), linhas.end(), maiusculo) != linhas.end();
        }
        // A tag of 2 or more hides the action even if a row grants it.
        Acoes.SetVisibleAt(i, tem && Acoes.TagAt(i) < 2);
      }
    }
    dados.Close();
  }
  // The items must copy their actions first, because RecalculaMenu decides from the items'
  // visibility.
  SincronizaMenuAcoes(Menu, Acoes, AcoesDosItens);
  RecalculaMenu(Menu);
}

void MostraTodosMenus(TMenuTree& Menu) {
  auto mostra = [](TMenuNode& n) { n.Visible = true; };
  Percorre(Menu.Items(), mostra);
  Menu.Changed();
}

void SincronizaMenuAcoes(TMenuTree& Menu, const TActionList& Acoes, std::span<const int> AcoesDosItens) {
  size_t k = 0;
  auto segue = [&](TMenuNode& n) {
    // Counted before the name test, since nameless items such as separators also hold a position
    // in the table.
    size_t item = k++;
    if (n.Name.empty()) return;
    int a = item < AcoesDosItens.size() ? AcoesDosItens[item] : -1;
    // The given position is a shortcut: if it is out of range or names another action, the search
    // by name replaces it.
    if (a < 0 || a >= Acoes.Count() || Acoes.NameAt(a) != n.Name) a = Acoes.IndexOf(n.Name);
    // An item whose name matches no action keeps its visibility.
    if (a >= 0) n.Visible = Acoes.VisibleAt(a);
  };
  Percorre(Menu.Items(), segue);
  Menu.Changed();
}

void RecalculaMenu(TMenuTree& Menu) {
  for (auto& topo : Menu.Items()) {
    // Starts hidden and is shown again by the first visible entry, so a top menu without items
    // ends hidden.
    topo->Visible = false;
    for (auto& item : topo->Items()) {
      if (!item->Items().empty()) {
        // A group's own visibility is discarded: with just a visible "-" below it, it stays
        // hidden.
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
