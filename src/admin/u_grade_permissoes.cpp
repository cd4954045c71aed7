#include "admin/u_grade_permissoes.h"

#include <map>

#include "data/u_funcoes_texto.h"
#include "data/utf8.h"
#include "frame/u_acoes_menu.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "model/u_classe_permissao.h"
#include "platform/db/clientdataset.h"
#include "platform/text/encoding.h"
#include "platform/ui/actions.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"

namespace vel {

namespace {

std::string Legenda(std::string_view texto) {
  std::string r;
  for (char c : texto)
    if (c != '&') r += c;
  return Trim(r);
}

std::string S(bool v) { return v ? "S" : "N"; }

struct TDireito {
  bool permitido = false;
  std::string inc = "N", alt = "N", exc = "N";
};

// Applies f to every line of the grid, the position kept.
template <class F>
void CadaLinha(TClientDataSet& Grade, F&& f) {
  const int atual = Grade.RecNo();
  Grade.DisableControls();
  for (Grade.First(); !Grade.Eof(); Grade.Next()) f();
  if (atual > 0) Grade.SetRecNo(atual);
  Grade.EnableControls();
}

void Define(TClientDataSet& Grade, const TDireito& d) {
  Grade.Edit();
  Grade.FieldByName("PERMISSAO").SetAsString(S(d.permitido));
  Grade.FieldByName("INCLUIR").SetAsString(d.inc);
  Grade.FieldByName("ALTERAR").SetAsString(d.alt);
  Grade.FieldByName("EXCLUIR").SetAsString(d.exc);
  Grade.Post();
}

TDireito DaLinha(const TClientDataSet& Grade) {
  TDireito d;
  d.permitido = Grade.FieldByName("PERMISSAO").AsString() == "S";
  d.inc = Grade.FieldByName("INCLUIR").AsString();
  d.alt = Grade.FieldByName("ALTERAR").AsString();
  d.exc = Grade.FieldByName("EXCLUIR").AsString();
  return d;
}

}  // namespace

std::vector<TLinhaPermissao> LinhasDoMenu(std::span<const TDefItemMenu> Itens,
                                          const std::function<int(std::string_view)>& TagDaAcao) {
  std::vector<TLinhaPermissao> linhas;
  std::string topo, segundo;
  auto linha = [&](std::string acao, std::string_view nome) {
    const int codigo = static_cast<int>(linhas.size()) + 1;
    linhas.push_back({codigo, std::move(acao), std::string(nome), topo, TagDaAcao(nome) == 0});
  };
  for (size_t i = 0; i < Itens.size(); ++i) {
    const TDefItemMenu& it = Itens[i];
    if (it.nivel == 0) {
      topo = Legenda(it.texto);
    } else if (it.nivel == 1) {
      segundo = Legenda(it.texto);
      // A second-level item with items of its own lists only them.
      const bool temItens = i + 1 < Itens.size() && Itens[i + 1].nivel >= 2;
      if (!temItens && !it.acao.empty()) linha(topo + " - " + segundo, it.acao);
    } else if (it.nivel == 2 && !it.acao.empty()) {
      linha(topo + " - " + segundo + " - " + Legenda(it.texto), it.acao);
    }
  }
  return linhas;
}

void MontaGradePermissoes(TClientDataSet& Grade) {
  static const std::vector<TLinhaPermissao> linhas = LinhasDoMenu(ItensMenu(), [](std::string_view nome) {
    const TActionTable& t = TabelaAcoesMenu();
    const int i = t.IndexOf(nome);
    return i < 0 ? 0 : t[i].Tag;
  });
  Tdm& d = dm();
  Grade.Close();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TPermissao.Get_SQL(8));
  d.cdsGet_Data.OpenSetDataTo(Grade);
  d.cdsGet_Data.Close();
  Grade.DisableControls();
  Grade.First();
  while (!Grade.IsEmpty()) Grade.Delete();
  for (const TLinhaPermissao& l : linhas) {
    Grade.Append();
    Grade.FieldByName("CODIGO").SetAsInteger(l.Codigo);
    Grade.FieldByName("PERMISSAO").SetAsString("N");
    Grade.FieldByName("MENU").SetAsString(l.Menu);
    Grade.FieldByName("ACAO").SetAsString(l.Acao);
    Grade.FieldByName("INCLUIR").SetAsString("N");
    Grade.FieldByName("ALTERAR").SetAsString("N");
    Grade.FieldByName("EXCLUIR").SetAsString("N");
    Grade.FieldByName("ACTION").SetAsString(l.Action);
    Grade.FieldByName("MANUTENCAO").SetAsString(S(l.Manutencao));
    Grade.Post();
  }
  Grade.SetIndexFieldNames("CODIGO");
  Grade.First();
  Grade.EnableControls();
}

void CarregaGradePermissoes(TClientDataSet& Grade, int Codigo, const std::string& Modulo) {
  if (!Grade.Active()) return;
  Tdm& d = dm();
  std::map<std::string, TDireito> direitos;
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TPermissao.Get_SQL(3));
  d.cdsGet_Data.Params.ParamByName("CODIGO").SetAsInteger(Codigo);
  d.cdsGet_Data.Params.ParamByName("MODULO").SetAsString(Modulo);
  d.cdsGet_Data.Open();
  for (d.cdsGet_Data.First(); !d.cdsGet_Data.Eof(); d.cdsGet_Data.Next()) {
    TDireito& r = direitos[Utf8Upper(d.cdsGet_Data.FieldByName("OPCAO").AsString())];
    if (r.permitido) continue;  // the first row of an option written alike in two cases
    r = {true, d.cdsGet_Data.FieldByName("INC").AsString(), d.cdsGet_Data.FieldByName("ALT").AsString(),
         d.cdsGet_Data.FieldByName("EXC").AsString()};
  }
  d.cdsGet_Data.Close();
  CadaLinha(Grade, [&] {
    auto it = direitos.find(Utf8Upper(Grade.FieldByName("ACTION").AsString()));
    Define(Grade, it == direitos.end() ? TDireito{} : it->second);
  });
  Grade.First();
}

void ClicaGradePermissoes(TClientDataSet& Grade, const std::string& Coluna) {
  if (!Grade.Active() || Grade.IsEmpty()) return;
  TDireito d = DaLinha(Grade);
  if (Coluna == "PERMISSAO") {
    d.permitido = !d.permitido;
    d.inc = d.alt = d.exc = S(d.permitido);
  } else if (Coluna == "INCLUIR" || Coluna == "ALTERAR" || Coluna == "EXCLUIR") {
    if (!d.permitido) return;
    std::string& f = Coluna == "INCLUIR" ? d.inc : Coluna == "ALTERAR" ? d.alt : d.exc;
    f = f == "S" ? "N" : "S";
  } else {
    return;
  }
  const std::string acao = Utf8Upper(Grade.FieldByName("ACTION").AsString());
  CadaLinha(Grade, [&] {
    if (Utf8Upper(Grade.FieldByName("ACTION").AsString()) == acao) Define(Grade, d);
  });
}

void MarcaTodasPermissoes(TClientDataSet& Grade, bool Marcar) {
  if (!Grade.Active()) return;
  const std::string v = S(Marcar);
  CadaLinha(Grade, [&] { Define(Grade, {Marcar, v, v, v}); });
  Grade.First();
}

bool LocalizaPermissao(TClientDataSet& Grade, const std::string& Texto) {
  const std::string procura = Utf8Upper(RemoveAcentos(Texto));
  if (!Grade.Active() || procura.empty()) return false;
  const int atual = Grade.RecNo();
  Grade.DisableControls();
  bool achou = false;
  for (Grade.First(); !Grade.Eof(); Grade.Next())
    if (Utf8Upper(RemoveAcentos(Grade.FieldByName("ACAO").AsString())).find(procura) != std::string::npos) {
      achou = true;
      break;
    }
  if (!achou && atual > 0) Grade.SetRecNo(atual);
  Grade.EnableControls();
  return achou;
}

void EscreveGradePermissoes(TClientDataSet& Grade, TClientDataSet& UsuPerm, int Codigo, const std::string& Modulo,
                            bool Perfilado) {
  UsuPerm.Close();
  UsuPerm.SetCommandText(TPermissao.Get_SQL(4));
  UsuPerm.Params.ParamByName("CODIGO").SetAsInteger(Codigo);
  UsuPerm.Params.ParamByName("MODULO").SetAsString(Modulo);
  UsuPerm.Open();
  if (Perfilado) {
    // His own rows go with the final save (the profile's apply from then on).
    while (!UsuPerm.IsEmpty()) UsuPerm.Delete();
    return;
  }
  // One entry per action, as its lines say (they are alike).
  struct TAcao {
    std::string nome;
    TDireito direito;
    bool escrita = false;
  };
  std::map<std::string, TAcao> acoes;
  std::vector<std::string> ordem;
  CadaLinha(Grade, [&] {
    const std::string nome = Grade.FieldByName("ACTION").AsString();
    auto [it, novo] = acoes.try_emplace(Utf8Upper(nome), TAcao{nome, DaLinha(Grade)});
    if (novo) ordem.push_back(it->first);
  });
  // The rows there are: edited or deleted by their action's lines.
  UsuPerm.First();
  while (!UsuPerm.Eof()) {
    auto it = acoes.find(Utf8Upper(UsuPerm.FieldByName("OPCAO").AsString()));
    if (it == acoes.end()) {
      UsuPerm.Next();  // not a line of the grid: another module's or the module option
      continue;
    }
    TAcao& a = it->second;
    if (!a.direito.permitido || a.escrita) {
      UsuPerm.Delete();  // unticked, or a second row of the same action
      continue;
    }
    UsuPerm.Edit();
    UsuPerm.FieldByName("MODULO").SetAsString(Modulo);
    UsuPerm.FieldByName("INC").SetAsString(a.direito.inc);
    UsuPerm.FieldByName("ALT").SetAsString(a.direito.alt);
    UsuPerm.FieldByName("EXC").SetAsString(a.direito.exc);
    UsuPerm.Post();
    a.escrita = true;
    UsuPerm.Next();
  }
  // The ticked actions without a row.
  for (const std::string& k : ordem) {
    const TAcao& a = acoes[k];
    if (!a.direito.permitido || a.escrita) continue;
    UsuPerm.Append();
    UsuPerm.FieldByName("CODIGO").SetAsInteger(Codigo);
    UsuPerm.FieldByName("OPCAO").SetAsString(a.nome);
    if (TField* u = UsuPerm.FindField("OPCAO_UPPER")) u->SetAsString(k);
    UsuPerm.FieldByName("MODULO").SetAsString(Modulo);
    UsuPerm.FieldByName("INC").SetAsString(a.direito.inc);
    UsuPerm.FieldByName("ALT").SetAsString(a.direito.alt);
    UsuPerm.FieldByName("EXC").SetAsString(a.direito.exc);
    UsuPerm.Post();
  }
}

namespace {
constexpr TColor kLinhaPar = 0xE8E4E0;
constexpr TColumnRow kColunasPermissoes[] = {
    {.Field = "PERMISSAO", .Title = " ...", .Width = 35, .Alignment = taCenter},
    {.Field = "ACAO", .Title = "Menu", .Width = 380},
    {.Field = "INCLUIR", .Title = "Incluir", .Width = 60, .Alignment = taCenter},
    {.Field = "ALTERAR", .Title = "Alterar", .Width = 60, .Alignment = taCenter},
    {.Field = "EXCLUIR", .Title = "Excluir", .Width = 60, .Alignment = taCenter},
};
const char* Figura(bool marcado) { return marcado ? "imgs/relatorios/checked.svg" : "imgs/relatorios/unchecked.svg"; }
}  // namespace

void LigaGradePermissoes(TDBGrid& Grade, TButton& Todas, TButton& Nenhuma, TEdit& Localizar,
                         std::function<bool()> Editando) {
  Grade.SetDataSource(&dmLista().dsLisAcao);
  Grade.SetReadOnly(true);
  Grade.SetOptions(dgTitles | dgRowSelect | dgRowLines);
  AddColumns(Grade, kColunasPermissoes);
  for (int i = 0; i < Grade.ColumnCount(); ++i) Grade.Columns(i).Sortable = false;
  Grade.OnDrawColumnCell = [](TDBGrid& g, int Row, TColumn& Col, TCellAttribs& a) {
    a.Color = Row % 2 == 0 ? clWhite : kLinhaPar;
    a.FontColor = clBlack;
    TDataSet* ds = g.DataSet();
    if (!ds || Col.FieldName == "ACAO") return;
    const bool marcado = ds->FieldByName(Col.FieldName).AsString() == "S";
    a.Text = std::string();
    // The flags only where the action's screen has the three buttons.
    if (Col.FieldName == "PERMISSAO" || ds->FieldByName("MANUTENCAO").AsString() == "S") a.ImageUrl = Figura(marcado);
  };
  Grade.OnCellClick = [&Grade, Editando](TColumn& Col) {
    if (!Editando()) return;
    ClicaGradePermissoes(dmLista().cdsLisAcao, Col.FieldName);
    Grade.Refresh();
  };
  for (auto [b, marcar] : {std::pair{&Todas, true}, {&Nenhuma, false}})
    b->OnClick = [&Grade, marcar = marcar](TComponent&) {
      MarcaTodasPermissoes(dmLista().cdsLisAcao, marcar);
      Grade.Refresh();
    };
  Localizar.SetEmptyText("Localizar no menu...");
  Localizar.OnChange = [&Grade, &Localizar](TComponent&) {
    if (LocalizaPermissao(dmLista().cdsLisAcao, Localizar.Text())) Grade.Refresh();
  };
}

}  // namespace vel
