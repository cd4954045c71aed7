#include "frame/u_funcoes_js.h"

#include "data/u_estados_tela.h"
#include "model/u_permissoes.h"
#include "data/u_rotinas_dataset.h"
#include "frame/u_dm.h"
#include "frame/u_dm_img.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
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

}  // namespace

void ConfiguraFormulario(TComponent& Tela, const std::string& Opcao, bool Organiza, bool) {
  if (auto* f = dynamic_cast<TForm*>(&Tela)) f->SetEnterAsTab(true);
  else if (!dynamic_cast<TFrame*>(&Tela)) return;
  if (auto* pg = dynamic_cast<TPageControl*>(Tela.FindComponent("pg")); pg && pg->PageCount() > 1)
    pg->SetActivePageIndex(1);
  if (!Opcao.empty()) AplicaPermissaoBotoes(Tela, Opcao);
  if (Organiza) OrganizaBotoes(Tela);
  const std::string lupa = Session::CurrentOrNull() ? dmImg().UniImageIcon16.Url(13) : std::string();
  for (TComponent* comp : Tela.Components()) {
    if (auto* g = dynamic_cast<TDBGrid*>(comp)) {
      HabilitaOrdenacaoGrid(*g);
    } else if (auto* cds = dynamic_cast<TClientDataSet*>(comp)) {
      if (cds->ProviderName.empty() || !Session::CurrentOrNull()) continue;
      Tdm& d = dm();
      cds->OnPostError = [&d](TDataSet& ds, EDatabaseError& e, TDataAction& a) { d.cdsPostError(ds, e, a); };
      cds->OnReconcileError = [&d](TClientDataSet& ds, EUpdateError& e, TUpdateKind k, TReconcileAction& a) {
        d.cdsReconcileError(ds, e, k, a);
      };
    } else if (auto* dt = dynamic_cast<TDateEdit*>(comp)) {
      // Filter dates start empty; data-aware ones show their field.
      if (!dynamic_cast<TDBDateEdit*>(dt)) dt->SetDate(0);
    } else if (auto* hr = dynamic_cast<TTimeEdit*>(comp)) {
      if (hr->Tag != 2) hr->SetTime(-1);
    } else if (auto* b = dynamic_cast<TButton*>(comp)) {
      if (b->Tag == 55 || b->Tag == 88 || TamanhoDeBotaoPequeno(*b)) b->SetCssClass("btn-silver");
      else if (b->Tag == 56) b->SetCssClass("btn-red");
      if (!lupa.empty() && b->Glyph() == lupa && b->Caption().empty()) b->SetScreenMask("Aguarde pesquisando...");
    }
  }
}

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
  if (dynamic_cast<TCustomEdit*>(&Controle) || dynamic_cast<TComboBox*>(&Controle) ||
      dynamic_cast<TDateEdit*>(&Controle))
    Controle.SetFocus();
}

void SetTextoJS(TControl& Controle, const std::string& Texto) {
  if (auto* l = dynamic_cast<TLabel*>(&Controle)) l->SetCaption(Texto);
  else if (auto* e = dynamic_cast<TEdit*>(&Controle); e && !dynamic_cast<TDBEdit*>(e)) e->SetText(Texto);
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

}  // namespace vel
