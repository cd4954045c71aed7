#include "frame/u_funcoes_js.h"

#include <algorithm>
#include <vector>

#include "data/u_estados_tela.h"
#include "model/u_permissoes.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_img.h"
#include "platform/core/rtti.h"
#include "platform/text/encoding.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/session.h"

namespace vel {

namespace {

// What the browser-side helpers keep for a session.
class TdmFuncoesJS : public TDataModule {
 public:
  explicit TdmFuncoesJS(TComponent* owner) : TDataModule(owner, "dmFuncoesJS") {}
  int TotalProgresso = 0;
  int Timeout = 3000;
  bool ClickToClose = false;
  bool WaitForMove = false;
};

TdmFuncoesJS& Estado() { return SessionInstance<TdmFuncoesJS>(); }

bool TamanhoDeBotaoPequeno(const TControl& c) {
  int w = c.Width(), h = c.Height();
  return (w == 26 && h == 24) || (w == 24 && h == 24) || (w == 26 && h == 26);
}

void Toast(const std::string& texto, TToastKind tipo) {
  Session* s = Session::CurrentOrNull();
  if (!s) return;
  // A toast that waits for the user stays until clicked.
  int ms = Estado().ClickToClose || Estado().WaitForMove ? 0 : Estado().Timeout;
  s->Toast(texto, tipo, ms);
}

// The index of a button's picture in the 16-pixel lists (they share their order), or -1.
int IndiceImagem(const TButton& b) {
  if (b.Glyph().empty()) return -1;
  TdmImg& img = dmImg();
  for (const TImageList* l : {&img.UniImageIcon16, &img.iml16Verdes, &img.iml16Brancos})
    for (int i = 0; i < l->Count(); ++i)
      if (l->Url(i) == b.Glyph()) return i;
  return -1;
}

// The button's picture taken from another list, at the same index.
void TrocaLista(TButton& b, const TImageList& lista) {
  int i = IndiceImagem(b);
  if (i >= 0 && !lista.Url(i).empty()) b.SetGlyph(lista.Url(i));
}

void EstiloBotao(TButton& b, bool comImagens) {
  const bool prata = b.Tag == 55 || b.Tag == 88 || TamanhoDeBotaoPequeno(b);
  if (prata) {
    if (comImagens) TrocaLista(b, dmImg().iml16Verdes);
    b.SetCssClass("btn-silver");
    b.SetTabStop(false);
  } else if (b.Tag == 56) {
    if (comImagens) TrocaLista(b, dmImg().UniImageIcon16);
    b.SetCssClass("btn-red");
    b.SetTabStop(false);
  }
}

}  // namespace

void ConfiguraFormulario(TComponent& Tela, const std::string& Opcao, bool Organiza, bool) {
  // Screens of their own class (forms also one class further down); anything else is left alone.
  if (auto* f = dynamic_cast<TForm*>(&Tela)) {
    const int nivel = DerivationDistance<TForm>(*f);
    if (nivel != 1 && nivel != 2) return;
    f->SetEnterAsTab(true);
  } else if (auto* fr = dynamic_cast<TFrame*>(&Tela)) {
    if (DerivationDistance<TFrame>(*fr) != 1) return;
  } else {
    return;
  }
  if (auto* pg = dynamic_cast<TPageControl*>(Tela.FindComponent("pg")); pg && pg->PageCount() > 1) pg->SetActivePageIndex(1);
  if (!Opcao.empty()) AplicaPermissaoBotoes(Tela, Opcao);
  if (Organiza) OrganizaBotoes(Tela);
  const bool sessao = Session::CurrentOrNull() != nullptr;
  for (TComponent* comp : Tela.Components()) {
    if (auto* g = dynamic_cast<TDBGrid*>(comp)) {
      HabilitaOrdenacaoGrid(*g);
      if (g->Paging()) {
        if (g->PageSize() == 100) g->SetPageSize(g->PagingPageSize());
        AjustaPaginacaoGrid(*g, false, true);
      }
    } else if (auto* cds = dynamic_cast<TClientDataSet*>(comp)) {
      if (cds->ProviderName.empty() || !sessao) continue;
      Tdm& d = dm();
      cds->OnPostError = [&d](TDataSet& ds, EDatabaseError& e, TDataAction& a) { d.cdsPostError(ds, e, a); };
      cds->OnReconcileError = [&d](TClientDataSet& ds, EUpdateError& e, TUpdateKind k, TReconcileAction& a) {
        d.cdsReconcileError(ds, e, k, a);
      };
    } else if (auto* hr = dynamic_cast<TTimeEdit*>(comp)) {
      // Times take hours, minutes and seconds; Tag 2 keeps what they hold.
      hr->SetShowSeconds(true);
      if (hr->Tag != 2) hr->SetTime(-1);
    } else if (auto* dt = dynamic_cast<TDateEdit*>(comp)) {
      // Dates start empty (the browser masks them and completes a day alone with
      // the current month and year); a data-aware one only shows empty, its field
      // keeps its value.
      if (dt->Tag == 2) continue;
      if (auto* db = dynamic_cast<TDBDateEdit*>(dt)) db->ShowEmpty();
      else dt->SetDate(0);
    } else if (auto* mb = dynamic_cast<TMenuButton*>(comp)) {
      mb->SetMenuOnClick(true);
      if (mb->Tag == 55 || mb->Tag == 88) {
        if (sessao) TrocaLista(*mb, dmImg().iml16Verdes);
        mb->SetCssClass("btn-silver");
      }
    } else if (auto* sb = dynamic_cast<TSpeedButton*>(comp)) {
      sb->SetColor(clBtnFace);
    } else if (auto* b = dynamic_cast<TButton*>(comp)) {
      EstiloBotao(*b, sessao);
      // A search button (the search picture, no caption) masks the page while it searches.
      if (sessao && b->Caption().empty() && IndiceImagem(*b) == 13) b->SetScreenMask("Aguarde pesquisando...");
    } else if (auto* pb = dynamic_cast<TProgressBar*>(comp)) {
      MostraBarraProgresso(*pb, {});
    }
    // Data-aware memos keep Enter for new lines: the browser never moves on from them.
  }
}

void ConfiguraEventosGrid(TDBGrid& Grid) { Grid.SetEditOnKeys(true); }

void AjustaPaginacaoGrid(TDBGrid& Grid, bool Reduzir, bool MostrarPaginacao) {
  const int projetada = Grid.DesignHeight();
  int linhas =
      projetada > 0 ? static_cast<int>(static_cast<int64_t>(Grid.Height()) * Grid.PageSize() / projetada) : Grid.PageSize();
  if (Reduzir) linhas -= 2;
  Grid.SetPageSize(std::max(1, linhas));
  Grid.Refresh();
  if (Grid.Tag == 99) Grid.SetPagingBarVisible(false);
  else if (Grid.Paging()) Grid.SetPagingBarVisible(MostrarPaginacao);
}

void MostraBarraProgresso(TProgressBar& Barra, const std::string& Esquema) {
  Barra.SetBarClass({});
  Barra.SetBarBackground({});
  std::string e = Trim(Esquema).empty() ? std::string("GRADIENTVERDE") : Esquema;
  const std::string u = UpperAscii(Trim(e));
  if (u == "CORTEMA") return Barra.SetBarClass("background-theme");
  if (u == "GRADIENTVERDE" || u == "GRADIENTGREEN") return Barra.SetBarClass("gradient-theme");
  if (u == "GRADIENTCINZA" || u == "GRADIENTPRATA" || u == "GRADIENTSILVER")
    return Barra.SetBarClass("gradient-theme-silver");
  if (e.find(',') == std::string::npos) return Barra.SetBarBackground({Trim(e)});
  // A gradient: an optional direction, then the colours.
  std::string semBrancos;
  for (char c : e)
    if (c != ' ') semBrancos += c;
  std::vector<std::string> partes;
  size_t pos = 0;
  while (pos <= semBrancos.size()) {
    size_t v = semBrancos.find(',', pos);
    if (v == std::string::npos) v = semBrancos.size();
    partes.push_back(semBrancos.substr(pos, v - pos));
    pos = v + 1;
  }
  std::string direcao = "top";
  const std::string primeira = UpperAscii(partes.front());
  if (primeira == "TOP" || primeira == "BOTTOM" || primeira == "RIGHT" || primeira == "LEFT") {
    direcao = Utf8Lower(partes.front());
    partes.erase(partes.begin());
  } else if (primeira.find("DEG") != std::string::npos) {
    direcao = partes.front();
    partes.erase(partes.begin());
  }
  if (partes.empty()) return;
  std::string cores;
  for (size_t i = 0; i < partes.size(); ++i) cores += (i ? ", " : "") + partes[i];
  std::vector<std::string> fundos{partes.front()};
  for (const char* prefixo :
       {"-webkit-linear-gradient(", "-o-linear-gradient(", "-moz-linear-gradient(", "linear-gradient("})
    fundos.push_back(prefixo + direcao + ", " + cores + ")");
  Barra.SetBarBackground(std::move(fundos));
}

std::string FuncaoFocusJS() { return "function focus(sender, e, eOpts) {   $(\"#\"+sender.id+\"-inputEl\").select(); } "; }

std::string TextoProgresso(bool Mostra, const std::string& Texto, int Atual, int Total) {
  int& guardado = Estado().TotalProgresso;
  if (Total > 0) guardado = Total;
  auto conta = [&](int n, int m) { return Texto + "  ( " + std::to_string(n) + " de " + std::to_string(m) + " )"; };
  if (Total > 0 && Atual > 0) return conta(Atual, Total);
  if (Total > 0) return conta(0, Total);
  if (Atual > 0) return conta(Atual, guardado > 0 ? guardado : Atual);
  return Mostra ? Texto : std::string();
}

void MostraProgresso(TForm* Form, bool Mostra, const std::string& Texto, int Atual, int Total, int) {
  Session* s = Session::CurrentOrNull();
  if (!s) return;
  if (!Form) {
    Estado().TotalProgresso = 0;
    return;
  }
  std::string t = TextoProgresso(Mostra, Texto, Atual, Total);
  if (t.empty()) s->HideMask();
  else s->ShowMask(t);
}

void MostraProgressoGlobal(bool, const std::string&, int, int, int) {
  if (Session::CurrentOrNull()) Estado().TotalProgresso = 0;
}

void MostraErroCampo(const std::string&, const std::string& Mensagem, TControl* Controle) {
  if (Controle) Controle->SetErrorText(Mensagem);
}

void AplicaMascaraJS(TEdit& Edit, const std::string& Mascara) {
  std::string m = Mascara;
  m.erase(0, m.find_first_not_of(' '));
  Edit.SetEditMask(m);
}

void SetFocusJS(TControl& Controle, const std::string&) {
  // Edits and combo boxes, plain and data-aware (lookup combos too).
  if (dynamic_cast<TEdit*>(&Controle) || dynamic_cast<TComboBox*>(&Controle)) Controle.SetFocus();
}

void SetTextoJS(TControl& Controle, const std::string& Texto) {
  if (auto* l = dynamic_cast<TLabel*>(&Controle)) l->SetCaption(Texto);
  else if (auto* e = dynamic_cast<TDBEdit*>(&Controle)) e->ShowText(Texto);
}

void MensagemHumane(const std::string& Texto, int Tipo, int Timeout, bool ClickToClose, bool WaitForMove) {
  if (!Session::CurrentOrNull()) return;
  humane::timeout(Timeout);
  humane::waitForMove(WaitForMove);
  humane::clickToClose(ClickToClose);
  switch (Tipo) {
    case 0: humane::success(Texto); break;
    case 1: humane::error(Texto); break;
    case 2: humane::info(Texto); break;
    case 3: humane::log(Texto); break;
    default: break;
  }
}

void humane::log(const std::string& texto) { Toast(texto, tkLog); }
void humane::info(const std::string& texto) { Toast(texto, tkInfo); }
void humane::error(const std::string& texto) { Toast(texto, tkError); }
void humane::success(const std::string& texto) { Toast(texto, tkSuccess); }
void humane::timeout(int ms) {
  if (Session::CurrentOrNull()) Estado().Timeout = ms;
}
void humane::waitForMove(bool b) {
  if (Session::CurrentOrNull()) Estado().WaitForMove = b;
}
void humane::clickToClose(bool b) {
  if (Session::CurrentOrNull()) Estado().ClickToClose = b;
}

std::string LiteralJS(const std::string& s) {
  std::string r = "\"";
  r.reserve(s.size() + 2);
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    // U+2028 and U+2029 (E2 80 A8 and E2 80 A9) end a line for older script engines.
    if (c == '\xE2' && i + 2 < s.size() && s[i + 1] == '\x80' && (s[i + 2] == '\xA8' || s[i + 2] == '\xA9')) {
      r += s[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
      i += 2;
      continue;
    }
    switch (c) {
      case '"': r += "\\\""; break;
      case '\\': r += "\\\\"; break;
      case '\n': r += "\\n"; break;
      case '\r': r += "\\r"; break;
      case '<': r += "\\x3C"; break;
      default: r += c;
    }
  }
  return r + "\"";
}

TMascaraSessao::TMascaraSessao(const std::string& Texto) { Session::Current().ShowMask(Texto); }
TMascaraSessao::~TMascaraSessao() { Session::Current().HideMask(); }

}  // namespace vel
