/*
 * Builds live controls from the textual form description used by Delphi. Leitor first parses the
 * whole text into a tree of Objeto nodes; MontaTextoComponente then walks that tree, creating each
 * control through the Classes table, setting its properties and descending into its children.
 * Syntax errors therefore surface before any control exists, and a failure during building removes
 * what was already created. Class, property and keyword names are compared in upper case.
 */
#include "data/u_texto_componente.h"

#include <cctype>
#include <functional>
#include <map>
#include <vector>

#include "platform/core/errors.h"
#include "platform/text/encoding.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace vel {

namespace {

struct Valor {
  // Texto, Numero and Ident keep their value in s; Lista keeps its own in itens.
  enum Kind { Texto, Numero, Ident, Lista } kind = Texto;
  std::string s;
  std::vector<std::string> itens;
};

struct Objeto {
  std::string nome, classe;
  // A vector and not a map, so properties are applied in the order of the text and a repeated one
  // takes effect again.
  std::vector<std::pair<std::string, Valor>> props;
  std::vector<Objeto> filhos;
};

class Leitor {
 public:
  // Keeps a reference, not a copy: the text must outlive the reader.
  explicit Leitor(const std::string& t) : t_(t) {}

  // Reads one object up to its own "end" and calls itself for nested ones, so each "end" closes
  // the innermost open object. Text after the outermost "end" is not looked at.
  Objeto LeObjeto() {
    Espaco();
    std::string w = Palavra();
    if (Upper(w) != "OBJECT" && Upper(w) != "INHERITED" && Upper(w) != "INLINE") Falha("esperado 'object'");
    Objeto o;
    Espaco();
    std::string nome = Palavra();
    Espaco();
    if (Ve(':')) {
      ++i_;
      Espaco();
      o.nome = nome;
      o.classe = Palavra();
    } else {
      // With no colon the single word is the class and the name stays empty.
      o.classe = nome;
    }
    for (;;) {
      Espaco();
      if (i_ >= t_.size()) Falha("fim do texto antes de 'end'");
      size_t marca = i_;
      std::string w2 = Palavra();
      if (Upper(w2) == "END") return o;
      if (Upper(w2) == "OBJECT" || Upper(w2) == "INHERITED" || Upper(w2) == "INLINE") {
        // Goes back to before the keyword, because the nested call expects to read it itself.
        i_ = marca;
        o.filhos.push_back(LeObjeto());
        continue;
      }
      if (w2.empty()) Falha("propriedade esperada");
      Espaco();
      if (!Ve('=')) Falha("'=' esperado depois de " + w2);
      ++i_;
      Espaco();
      o.props.emplace_back(w2, LeValor());
    }
  }

 private:
  [[noreturn]] void Falha(const std::string& por) const {
    throw EConvertError("Texto de componente inválido (" + por + ")");
  }
  static std::string Upper(const std::string& s) { return Utf8Upper(s); }
  bool Ve(char c) const { return i_ < t_.size() && t_[i_] == c; }
  void Espaco() {
    while (i_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[i_]))) ++i_;
  }
  // Moves past letters, digits, "_" and "."; the dot lets Items.Strings count as one word. Returns
  // an empty string, without moving, when another character comes first, so callers have to test
  // for that.
  std::string Palavra() {
    size_t b = i_;
    while (i_ < t_.size() && (std::isalnum(static_cast<unsigned char>(t_[i_])) || t_[i_] == '_' || t_[i_] == '.')) ++i_;
    return t_.substr(b, i_ - b);
  }
  std::string LeTexto() {
    // 'abc''d'#233'x' + 'y'
    std::string out;
    for (;;) {
      if (Ve('\'')) {
        ++i_;
        for (;;) {
          if (i_ >= t_.size()) Falha("texto sem fim");
          if (t_[i_] == '\'') {
            // A doubled quote is one quote within the text, while a single one ends the piece:
            // 'It''s' gives It's.
            if (i_ + 1 < t_.size() && t_[i_ + 1] == '\'') {
              out += '\'';
              i_ += 2;
              continue;
            }
            ++i_;
            break;
          }
          out += t_[i_++];
        }
      } else if (Ve('#')) {
        ++i_;
        size_t b = i_;
        while (i_ < t_.size() && std::isdigit(static_cast<unsigned char>(t_[i_]))) ++i_;
        if (b == i_) Falha("código de caractere");
        // The decimal number is taken as a Unicode code point and stored as UTF-8, so #233 becomes
        // two bytes.
        AppendUtf8(out, static_cast<char32_t>(std::stoul(t_.substr(b, i_ - b))));
      } else {
        return out;
      }
      // Pieces join when they touch ('a'#39'b') or across a '+'; a blank ends the text.
      if (Ve('\'') || Ve('#')) continue;
      // Looks past the blanks for a '+', which may stand on the next line. If there is none the
      // position returns to here, leaving the blanks unread.
      size_t marca = i_;
      Espaco();
      if (Ve('+')) {
        ++i_;
        Espaco();
        continue;
      }
      i_ = marca;
      return out;
    }
  }
  // The first character chooses the form: quote or # for text, "(" for a list, "[" or "{" for a
  // block kept whole, anything else for a bare word up to the next blank.
  Valor LeValor() {
    Valor v;
    if (Ve('\'') || Ve('#')) {
      v.s = LeTexto();
      return v;
    }
    if (Ve('(')) {
      ++i_;
      v.kind = Valor::Lista;
      for (;;) {
        Espaco();
        if (Ve(')')) {
          ++i_;
          return v;
        }
        if (i_ >= t_.size()) Falha("lista sem fim");
        v.itens.push_back(Ve('\'') || Ve('#') ? LeTexto() : Palavra());
      }
    }
    if (Ve('[') || Ve('{')) {
      char fecha = Ve('[') ? ']' : '}';
      // Ends at the first closing sign, with no nesting. The brackets stay in the value: [a, b] is
      // stored as written.
      size_t e = t_.find(fecha, i_);
      if (e == std::string::npos) Falha("conjunto sem fim");
      v.kind = Valor::Ident;
      v.s = t_.substr(i_, e - i_ + 1);
      i_ = e + 1;
      return v;
    }
    size_t b = i_;
    if (Ve('-')) ++i_;
    while (i_ < t_.size() && !std::isspace(static_cast<unsigned char>(t_[i_]))) ++i_;
    v.s = t_.substr(b, i_ - b);
    if (v.s.empty()) Falha("valor esperado");
    v.kind = (std::isdigit(static_cast<unsigned char>(v.s[0])) || v.s[0] == '-') ? Valor::Numero : Valor::Ident;
    return v;
  }

  const std::string& t_;
  size_t i_ = 0;
};

using Fabrica = std::function<TControl&(TComponent&, const std::string&)>;

// Makes a factory for one control type. The created control belongs to dono, which is why a plain
// reference can be returned.
template <class T>
Fabrica Faz() {
  return [](TComponent& dono, const std::string& nome) -> TControl& { return dono.Create<T>(nome); };
}

// Keys are in upper case because the lookup converts the class name first; a key in mixed case
// would never be found. The same control can serve several names, as TButton does.
const std::map<std::string, Fabrica>& Classes() {
  static const std::map<std::string, Fabrica> m = {
      {"TUNILABEL", Faz<TLabel>()},
      {"TUNIEDIT", Faz<TEdit>()},
      {"TUNIMEMO", Faz<TMemo>()},
      {"TUNINUMBEREDIT", Faz<TNumberEdit>()},
      {"TUNIDATETIMEPICKER", Faz<TDateEdit>()},
      {"TUNICHECKBOX", Faz<TCheckBox>()},
      {"TUNICOMBOBOX", Faz<TComboBox>()},
      {"TUNIPANEL", Faz<TPanel>()},
      {"TUNIGROUPBOX", Faz<TGroupBox>()},
      {"TUNIBUTTON", Faz<TButton>()},
      {"TUNIBITBTN", Faz<TButton>()},
      {"TUNIDBEDIT", Faz<TDBEdit>()},
      {"TUNIDBMEMO", Faz<TDBMemo>()},
      {"TUNIDBNUMBEREDIT", Faz<TDBNumberEdit>()},
      {"TUNIDBDATETIMEPICKER", Faz<TDBDateEdit>()},
      {"TUNIDBCHECKBOX", Faz<TDBCheckBox>()},
      {"TUNIDBCOMBOBOX", Faz<TDBComboBox>()},
      {"TUNIDBLOOKUPCOMBOBOX", Faz<TDBLookupComboBox>()},
  };
  return m;
}

// Any word other than "true", in whatever case, counts as false.
bool Verdade(const Valor& v) { return Utf8Upper(v.s) == "TRUE"; }

int Inteiro(const Valor& v) {
  try {
    return std::stoi(v.s);
  } catch (...) {
    throw EConvertError("Número inválido no texto do componente: " + v.s);
  }
}

// Applies one property by testing what the control really is. A property that the control's type
// does not support is passed over silently, whereas a malformed integer for a known one throws.
void AplicaTextoComponente(TControl& c, const std::string& prop, const Valor& v, TComponent& dono) {
  std::string p = Utf8Upper(prop);
  if (p == "LEFT") c.SetLeft(Inteiro(v));
  else if (p == "TOP") c.SetTop(Inteiro(v));
  else if (p == "WIDTH") c.SetWidth(Inteiro(v));
  else if (p == "HEIGHT") c.SetHeight(Inteiro(v));
  else if (p == "VISIBLE") c.SetVisible(Verdade(v));
  else if (p == "ENABLED") c.SetEnabled(Verdade(v));
  else if (p == "HINT") c.SetHint(v.s);
  else if (p == "TAG") c.Tag = Inteiro(v);
  else if (p == "CAPTION") {
    if (auto* l = dynamic_cast<TLabel*>(&c)) l->SetCaption(v.s);
    else if (auto* b = dynamic_cast<TButton*>(&c)) b->SetCaption(v.s);
    else if (auto* k = dynamic_cast<TCheckBox*>(&c)) k->SetCaption(v.s);
    else if (auto* pn = dynamic_cast<TPanel*>(&c)) pn->SetCaption(v.s);
  } else if (p == "TEXT") {
    if (auto* e = dynamic_cast<TCustomEdit*>(&c)) e->SetText(v.s);
  } else if (p == "READONLY") {
    if (auto* e = dynamic_cast<TCustomEdit*>(&c)) e->SetReadOnly(Verdade(v));
    else if (auto* k = dynamic_cast<TCheckBox*>(&c)) k->SetReadOnly(Verdade(v));
    else if (auto* cb = dynamic_cast<TComboBox*>(&c)) cb->SetReadOnly(Verdade(v));
  } else if (p == "MAXLENGTH") {
    if (auto* e = dynamic_cast<TCustomEdit*>(&c)) e->SetMaxLength(Inteiro(v));
  } else if (p == "FIELDLABEL") {
    if (auto* e = dynamic_cast<TCustomEdit*>(&c)) e->SetFieldLabel(v.s);
    else if (auto* cb = dynamic_cast<TComboBox*>(&c)) cb->SetFieldLabel(v.s);
  } else if (p == "ITEMS.STRINGS") {
    if (auto* cb = dynamic_cast<TComboBox*>(&c)) cb->SetItems(v.itens);
  } else if (p == "DATAFIELD" || p == "DATASOURCE") {
    // Returns false for a failed cast, so the chain of || below tries one data-bound type after
    // another and stops at the first that fits.
    auto bind = [&](auto* d) {
      if (!d) return false;
      if (p == "DATAFIELD") d->SetDataField(v.s);
      else d->SetDataSource(dono.Find<TDataSource>(v.s));
      return true;
    };
    bind(dynamic_cast<TDBEdit*>(&c)) || bind(dynamic_cast<TDBMemo*>(&c)) || bind(dynamic_cast<TDBNumberEdit*>(&c)) ||
        bind(dynamic_cast<TDBDateEdit*>(&c)) || bind(dynamic_cast<TDBCheckBox*>(&c)) ||
        bind(dynamic_cast<TDBComboBox*>(&c)) || bind(dynamic_cast<TDBLookupComboBox*>(&c));
  }
  // Other properties (fonts, tab order, anchors ...) have no meaning here.
}

// Creates the control, then sets its parent, its properties and its children, in that order. pai
// is null for the outermost control, which gets no parent here.
TControl& MontaTextoComponente(const Objeto& o, TComponent& dono, TControl* pai, std::vector<TComponent*>& feitos) {
  auto it = Classes().find(Utf8Upper(o.classe));
  if (it == Classes().end()) throw EConvertError("Classe de componente desconhecida: " + o.classe);
  TControl& c = it->second(dono, o.nome);
  // Recorded at once, because the properties and children that follow can throw and the caller
  // must then know about this control.
  feitos.push_back(&c);
  if (pai) c.SetParent(pai);
  for (const auto& [prop, v] : o.props) AplicaTextoComponente(c, prop, v, dono);
  for (const Objeto& f : o.filhos) MontaTextoComponente(f, dono, &c, feitos);
  return c;
}

}  // namespace

TComponent& TextoParaComponente(const std::string& Texto, TComponent& dono) {
  Objeto o = Leitor(Texto).LeObjeto();
  // Filled in order of creation, parents before children, and walked backwards on failure so that
  // children are freed first.
  std::vector<TComponent*> feitos;
  try {
    return MontaTextoComponente(o, dono, nullptr, feitos);
  } catch (...) {
    // Nothing half-built stays in the form.
    for (auto it = feitos.rbegin(); it != feitos.rend(); ++it) dono.Free(*it);
    // The original exception goes on to the caller after the cleanup.
    throw;
  }
}

}  // namespace vel
