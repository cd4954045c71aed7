#include "data/u_estados_tela.h"

#include <array>

#include "platform/core/rtti.h"
#include "platform/text/encoding.h"
#include "platform/ui/button.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/misc_controls.h"

namespace vel {

namespace {

// A screen whose class derives from the form or frame class directly (forms one
// class further down also line up their buttons).
bool EhTela(const TComponent& t, int nivelForm = 1) {
  if (dynamic_cast<const TForm*>(&t)) {
    int d = DerivationDistance<TForm>(t);
    return d >= 1 && d <= nivelForm;
  }
  if (dynamic_cast<const TFrame*>(&t)) return DerivationDistance<TFrame>(t) == 1;
  return false;
}

// Enabled, read-only and grey.
template <class C>
void Fixo(C& c) {
  c.SetEnabled(true);
  c.SetReadOnly(true);
  c.SetColor(kCorSomenteLeitura);
}

template <class C>
void Editavel(C& c) {
  c.SetEnabled(true);
  c.SetReadOnly(false);
  c.SetColor(kCorEdicao);
}

template <class C>
void SomenteLeitura(C& c) {
  c.SetEnabled(true);
  c.SetReadOnly(true);
}

// The field's error marker goes with every change of state, and plain and
// data-aware edits read their text with the mask's literals again.
void LimpaErro(TControl& c) {
  c.SetErrorText({});
  if (auto* e = dynamic_cast<TEdit*>(&c)) e->SetUnmaskText(false);
}

// Browse state of most data controls: Tag 1 stays readable, the rest is off.
template <class C>
void LeituraOuDesligado(C& c, int tag) {
  LimpaErro(c);
  if (tag == 1) SomenteLeitura(c);
  else c.SetEnabled(false);
}

// Browse state of the plain choice and date controls: Tag 3 stays editable.
template <class C>
void ConsultaEscolha(C& c, int tag) {
  LeituraOuDesligado(c, tag);
  if (tag == 3) {
    c.SetEnabled(true);
    c.SetReadOnly(false);
  }
}

// Edit state of lists and number edits: Tags 1 and 2 stay read-only.
template <class C>
void EdicaoEscolha(C& c, int tag) {
  LimpaErro(c);
  if (tag != 1) {
    c.SetEnabled(true);
    c.SetReadOnly(false);
  }
  if (tag == 1 || tag == 2) SomenteLeitura(c);
}

// Edit state of memos and dates: Tag 1 stays read-only, the rest edits.
template <class C>
void EdicaoTexto(C& c, int tag) {
  LimpaErro(c);
  if (tag == 1) SomenteLeitura(c);
  else Editavel(c);
}

void Consulta(TControl& c) {
  const int tag = c.Tag;
  if (dynamic_cast<TImage*>(&c)) {
    c.SetEnabled(false);
  } else if (auto* x = dynamic_cast<TDBLookupComboBox*>(&c)) {
    LimpaErro(*x);
    x->SetEnabled(false);
  } else if (auto* x = dynamic_cast<TCheckBox*>(&c)) {  // plain and data-aware
    x->SetEnabled(tag == 1);
  } else if (auto* x = dynamic_cast<TDBComboBox*>(&c)) {
    LimpaErro(*x);
    x->SetEnabled(tag == 1);
  } else if (auto* x = dynamic_cast<TDBMemo*>(&c)) {
    LeituraOuDesligado(*x, tag);
  } else if (auto* x = dynamic_cast<TDBNumberEdit*>(&c)) {
    LeituraOuDesligado(*x, tag);
  } else if (auto* x = dynamic_cast<TDBDateEdit*>(&c)) {
    LeituraOuDesligado(*x, tag);
  } else if (auto* x = dynamic_cast<TDBEdit*>(&c)) {
    LimpaErro(*x);
    if (tag == 1) Fixo(*x);
    else x->SetEnabled(false);
  } else if (auto* x = dynamic_cast<TMemo*>(&c)) {
    LimpaErro(*x);
    if (tag == 1) {
      SomenteLeitura(*x);
    } else {
      x->SetEnabled(false);
      x->SetText({});
    }
  } else if (auto* x = dynamic_cast<TCustomEdit*>(&c)) {  // plain edits and number edits
    LimpaErro(*x);
    if (tag == 1) Fixo(*x);
    else x->SetEnabled(false);
    if (tag == 3 || tag == 99) Editavel(*x);
  } else if (auto* x = dynamic_cast<TComboBox*>(&c)) {
    ConsultaEscolha(*x, tag);
  } else if (auto* x = dynamic_cast<TDateEdit*>(&c)) {
    ConsultaEscolha(*x, tag);
  } else if (auto* x = dynamic_cast<TTimeEdit*>(&c)) {
    ConsultaEscolha(*x, tag);
  } else if (auto* x = dynamic_cast<TDBGrid*>(&c)) {
    x->SetEnabled(tag != 9);
  } else if (auto* x = dynamic_cast<TMenuButton*>(&c)) {
    x->SetEnabled(tag != 55);
  } else if (dynamic_cast<TSpeedButton*>(&c)) {
    return;
  } else if (auto* x = dynamic_cast<TButton*>(&c)) {
    if (tag == 1) return;
    if (tag == 55 || tag == 66) x->SetEnabled(false);
    else if (tag == 88) x->SetEnabled(true);
    else x->SetEnabled(!BotaoDeEdicao(x->Name()));
  }
}

void Edicao(TControl& c) {
  const int tag = c.Tag;
  if (dynamic_cast<TImage*>(&c)) {
    c.SetEnabled(true);
  } else if (auto* x = dynamic_cast<TDBLookupComboBox*>(&c)) {
    LimpaErro(*x);
    if (tag != 1) {
      x->SetEnabled(true);
      x->SetColor(kCorEdicao);
    }
  } else if (auto* x = dynamic_cast<TCheckBox*>(&c)) {
    if (tag != 1) x->SetEnabled(true);
  } else if (auto* x = dynamic_cast<TDBComboBox*>(&c)) {
    EdicaoEscolha(*x, tag);
  } else if (auto* x = dynamic_cast<TDBNumberEdit*>(&c)) {
    EdicaoEscolha(*x, tag);
  } else if (auto* x = dynamic_cast<TDBMemo*>(&c)) {
    EdicaoTexto(*x, tag);
  } else if (auto* x = dynamic_cast<TDBDateEdit*>(&c)) {
    EdicaoTexto(*x, tag);
  } else if (auto* x = dynamic_cast<TDBEdit*>(&c)) {
    LimpaErro(*x);
    if (tag == 1) Fixo(*x);
    else Editavel(*x);
    if (tag == 2) SomenteLeitura(*x);
  } else if (auto* x = dynamic_cast<TMemo*>(&c)) {
    LimpaErro(*x);
    x->SetEnabled(true);
    if (tag == 1) {
      x->SetReadOnly(true);
    } else {
      x->SetReadOnly(false);
      x->SetText({});
    }
  } else if (auto* x = dynamic_cast<TCustomEdit*>(&c)) {
    LimpaErro(*x);
    if (tag == 1) Fixo(*x);
    else Editavel(*x);
    if (tag == 2) SomenteLeitura(*x);
    if (tag == 99) Fixo(*x);
  } else if (auto* x = dynamic_cast<TComboBox*>(&c)) {
    EdicaoEscolha(*x, tag);
  } else if (auto* x = dynamic_cast<TDateEdit*>(&c)) {
    EdicaoTexto(*x, tag);
  } else if (auto* x = dynamic_cast<TTimeEdit*>(&c)) {
    EdicaoTexto(*x, tag);
  } else if (auto* x = dynamic_cast<TDBGrid*>(&c)) {
    x->SetEnabled(tag == 9 || tag == 88);
  } else if (auto* x = dynamic_cast<TMenuButton*>(&c)) {
    x->SetEnabled(tag == 55);
  } else if (dynamic_cast<TSpeedButton*>(&c)) {
    return;
  } else if (auto* x = dynamic_cast<TButton*>(&c)) {
    if (tag == 1) return;
    if (tag == 55 || tag == 88) x->SetEnabled(true);
    else if (tag == 66) x->SetEnabled(false);
    else x->SetEnabled(BotaoDeEdicao(x->Name()));
  }
}

template <class F>
void Percorre(TComponent& Tela, int nivelForm, F&& f) {
  if (!EhTela(Tela, nivelForm)) return;
  for (TComponent* comp : Tela.Components()) {
    auto* c = dynamic_cast<TControl*>(comp);
    if (!c || c == &Tela) continue;
    try {
      f(*c);
    } catch (const std::exception&) {
      // One control that refuses its state does not stop the others.
    }
  }
}

}  // namespace

bool BotaoDeEdicao(const std::string& nome) {
  std::string n = Utf8Lower(nome);
  for (const char* exato : {"btnsalvar", "btncancelar", "btnok1", "btncancel1"})
    if (n == exato) return true;
  for (const char* inicio : {"btnbusca", "btnselecionar", "btnlimpar", "btncarrega", "btnwebcam", "btnexcluirfoto"})
    if (n.starts_with(inicio)) return true;
  return false;
}

void ModoConsulta(TComponent& Tela) { Percorre(Tela, 1, Consulta); }
void ModoEdicao(TComponent& Tela) { Percorre(Tela, 1, Edicao); }
void ModoConsultaDerivada(TComponent& Tela) { Percorre(Tela, 2, Consulta); }
void ModoEdicaoDerivada(TComponent& Tela) { Percorre(Tela, 2, Edicao); }

void OrganizaBotoes(TComponent& Tela) {
  if (!EhTela(Tela, 2)) return;
  auto* incluir = dynamic_cast<TControl*>(Tela.FindComponent("btnincluir"));
  if (!incluir || !incluir->Parent()) return;
  const int topo = incluir->Top();
  // The bar's bit and menu buttons by their tab order, 31 slots (0 to 30).
  std::array<TButton*, 31> slots{};
  for (TControl* filho : incluir->Parent()->Controls()) {
    auto* b = dynamic_cast<TButton*>(filho);
    if (!b || dynamic_cast<TSpeedButton*>(b) || Tela.FindComponent(b->Name()) != b) continue;
    const int ordem = b->TabOrder();
    if (ordem < 0 || ordem >= static_cast<int>(slots.size())) continue;
    if (b->Visible() && b->Tag != 99) slots[static_cast<size_t>(ordem)] = b;
  }
  int esquerda = 5;
  for (TButton* b : slots) {
    if (!b) continue;
    b->SetLeft(esquerda);
    b->SetTop(topo);
    esquerda += b->Width() + 3;
  }
}

}  // namespace vel
