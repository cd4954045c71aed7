/*
 * Converts a designer control to and from its form-style text, "object Name: TKind" with one
 * property per line and a closing "end". MontaPropriedades writes the text and LePropriedades
 * reads it back, finding the kind first because the markers that bound the values depend on it.
 * Reading is not a general parser: each value is cut out between its own name and the name of the
 * property that follows, so the writer's property order and the reader's markers must change
 * together.
 */
#include "registers/fields/u_texto_desenho.h"

#include <string_view>

#include "data/utf8.h"
#include "platform/core/errors.h"
#include "platform/text/encoding.h"

namespace vel {

namespace {

constexpr const char* kQuebra = "\r\n  ";  // a line break before the next property

// The text between the first Inicio and the first Fim after it (missing Inicio:
// from the start; missing Fim: to the end).
std::string Corta(const std::string& t, std::string_view inicio, std::string_view fim) {
  size_t a = t.find(inicio);
  a = a == std::string::npos ? 0 : a + inicio.size();
  // The search starts after Inicio, so an earlier Fim is ignored and b - a cannot go below zero.
  size_t b = t.find(fim, a);
  return t.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

int Numero(const std::string& t, std::string_view inicio, std::string_view fim, const char* nome) {
  std::string d;
  // Only digits are kept, so loose markers do no harm: cutting "Left = 120", a line break and "Top
  // = 8" from Left to Top leaves " = 120" plus blanks, read as 120.
  for (char c : Corta(t, inicio, fim))
    if (c >= '0' && c <= '9') d += c;
  if (d.empty()) throw EConvertError(std::string("Valor inválido de ") + nome + " no desenho do campo.");
  // At most nine digits, the last ones, reach stoi: 999999999 still fits an int, so it cannot
  // throw for overflow.
  if (d.size() > 9) d = d.substr(d.size() - 9);
  return std::stoi(d);
}

// A quoted value: the quotes around it go, doubled quotes inside become one.
std::string SemAspas(std::string v) {
  std::string r;
  for (size_t i = 0; i < v.size(); ++i) {
    // Callers have already cut off the outer quotes with their markers; here D''Avila becomes
    // D'Avila, and a lone quote stays.
    if (v[i] == '\'' && i + 1 < v.size() && v[i + 1] == '\'') ++i;
    r += v[i];
  }
  return r;
}

// The inverse of SemAspas: D'Avila is written as 'D''Avila'.
std::string Aspas(const std::string& v) {
  std::string r = "'";
  for (char c : v) {
    r += c;
    if (c == '\'') r += '\'';
  }
  return r + "'";
}

std::string SemQuebras(const std::string& v) {
  std::string r;
  // Breaks are dropped without a blank in their place, so two lines of a caption run together.
  for (char c : v)
    if (c != '\r' && c != '\n') r += c;
  return Trim(r);
}

void Troca(std::string& s, std::string_view de, std::string_view para) {
  // An empty search text matches at every position, so the loop would never end. The loop itself
  // resumes after the inserted text, so a replacement that contains the searched text is not
  // replaced again.
  if (de.empty()) return;
  for (size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + para.size())) s.replace(p, de.size(), para);
}

// The kind named by the first line, "object Name: TKind" (the web framework's
// "TUniDBEdit" as "TDBEdit"); a word elsewhere in the text (a caption, a name) does
// not count.
TTipoDesenho TipoDaLinhaObjeto(const std::string& t) {
  size_t a = t.find("object ");
  if (a == std::string::npos) return TTipoDesenho::Nenhum;
  size_t fim = t.find_first_of("\r\n", a);
  const std::string linha = t.substr(a, fim == std::string::npos ? std::string::npos : fim - a);
  // The last colon of the line is the one before the class, even if the name holds another.
  size_t dp = linha.rfind(':');
  if (dp == std::string::npos) return TTipoDesenho::Nenhum;
  std::string classe = Trim(linha.substr(dp + 1));
  if (classe.rfind("TUni", 0) == 0) classe = "T" + classe.substr(4);
  for (TTipoDesenho k :
       {TTipoDesenho::Label, TTipoDesenho::Edit, TTipoDesenho::CheckBox, TTipoDesenho::Memo, TTipoDesenho::ComboBox})
    if (classe == ClasseDesenho(k)) return k;
  return TTipoDesenho::Nenhum;
}

}  // namespace

const char* ClasseDesenho(TTipoDesenho Tipo) {
  switch (Tipo) {
    case TTipoDesenho::Label: return "TLabel";
    case TTipoDesenho::Edit: return "TDBEdit";
    case TTipoDesenho::CheckBox: return "TDBCheckBox";
    case TTipoDesenho::Memo: return "TDBMemo";
    case TTipoDesenho::ComboBox: return "TDBComboBox";
    default: return "";
  }
}

// Tests run in order and are case-sensitive, so a name containing both Label and DBEdit gives L; a
// name with none of the words gives an empty string.
std::string LetraDesenho(const std::string& Nome) {
  if (Nome.find("Label") != std::string::npos) return "L";
  if (Nome.find("DBEdit") != std::string::npos) return "E";
  if (Nome.find("DBCheckBox") != std::string::npos) return "C";
  if (Nome.find("DBComboBox") != std::string::npos) return "B";
  if (Nome.find("DBMemo") != std::string::npos) return "M";
  return {};
}

std::string MontaPropriedades(const TControleDesenho& c) {
  using T = TTipoDesenho;
  // Labels lose the line breaks in caption and hint, which keeps each of these properties on a
  // single line of the text.
  const bool rotulo = c.Tipo == T::Label;
  const std::string caption = rotulo ? SemQuebras(c.Caption) : c.Caption;
  const std::string hint = rotulo ? SemQuebras(c.Hint) : c.Hint;
  std::string t = "object " + c.Nome + ": " + ClasseDesenho(c.Tipo) + "\r\n";
  auto linha = [&t](const std::string& l) { t += "  " + l + "\r\n"; };
  linha("Tag = " + std::to_string(c.Tag));
  linha("Left = " + std::to_string(c.Left));
  linha("Top = " + std::to_string(c.Top));
  linha("Width = " + std::to_string(c.Width));
  linha("Height = " + std::to_string(c.Height));
  linha("Hint = " + Aspas(hint));
  if (rotulo || c.Tipo == T::CheckBox) linha("Caption = " + Aspas(caption));
  if (c.Tipo == T::ComboBox) linha("Style = csDropDownList");
  if (!rotulo) {
    linha("DataField = " + Aspas(c.DataField));
    linha("DataSource = frmCustomizar.dsAux");
  }
  // Also an end marker: LePropriedades cuts a label's caption at DragMode when the text has no
  // Font.
  linha("DragMode = dmAutomatic");
  if (!rotulo) linha("TabOrder = " + std::to_string(c.TabOrder));
  if (c.Tipo == T::CheckBox) {
    linha("ValueChecked = " + Aspas(Trim(c.ValueChecked)));
    linha("ValueUnchecked = " + Aspas(Trim(c.ValueUnchecked)));
  }
  return t + "end\r\n";
}

// Turns a caption as written in form text into plain UTF-8. Every single and double quote goes,
// including those inside the caption, and the listed character codes become letters:
// 'Observa'#231#227'o' loses its quotes to give Observa#231#227o, then becomes Observação. A coded
// line break, #$D#$A, is removed without a blank.
std::string LimpaRotuloDesenho(std::string s) {
  try {
    Troca(s, "\r\nend\r\n", "");
    Troca(s, "#$D#$A", "");
    for (auto [de, para] : {std::pair{"#170", "ª"}, {"#176", "°"}, {"#186", "º"}}) Troca(s, de, para);
    std::string r;
    for (char c : s)
      if (c != '\'' && c != '"') r += c;
    s = r;
    static constexpr std::pair<const char*, const char*> kEscapes[] = {
        {"#192", "À"}, {"#193", "Á"}, {"#194", "Â"}, {"#195", "Ã"}, {"#199", "Ç"}, {"#201", "É"},
        {"#202", "Ê"}, {"#205", "Í"}, {"#211", "Ó"}, {"#212", "Ô"}, {"#213", "Õ"}, {"#218", "Ú"},
        {"#224", "à"}, {"#225", "á"}, {"#226", "â"}, {"#227", "ã"}, {"#231", "ç"}, {"#233", "é"},
        {"#234", "ê"}, {"#237", "í"}, {"#243", "ó"}, {"#244", "ô"}, {"#245", "õ"}, {"#250", "ú"}};
    for (auto [de, para] : kEscapes) Troca(s, de, para);
  } catch (const std::exception&) {
    throw EConvertError("Falha ao ajustar rótulo!");
  }
  // The line break and blanks before the next property go with the next save:
  // at once here.
  return Trim(s);
}

TControleDesenho LePropriedades(const std::string& t) {
  using T = TTipoDesenho;
  TControleDesenho c;
  c.Tipo = TipoDaLinhaObjeto(t);
  // An unknown kind comes back as Nenhum with the other fields unread, not as an exception;
  // CriaControleDesenho is what throws for it. A known kind with a number that has no digits does
  // throw, from Numero.
  if (c.Tipo == T::Nenhum) return c;
  const std::string quebra = kQuebra;
  const std::string classe = std::string(": ") + ClasseDesenho(c.Tipo);
  c.Nome = Trim(Corta(t, "object ", classe));
  c.Tag = Numero(t, "Tag = ", quebra + "Left", "Tag");
  c.Left = Numero(t, "Left", "Top", "Left");
  c.Top = Numero(t, "Top", "Width", "Top");
  c.Width = Numero(t, "Width", "Height", "Width");
  switch (c.Tipo) {
    case T::Label: c.Height = Numero(t, "Height", quebra + "Hint", "Height"); break;
    case T::Edit: c.Height = Numero(t, "Height = ", quebra + "Hint =", "Height"); break;
    case T::ComboBox: c.Height = Numero(t, "Height", quebra + "Hint", "Height"); break;
    default: c.Height = Numero(t, "Height", "Hint", "Height"); break;
  }
  // The property that follows Hint differs by kind. Its name is part of the end marker, together
  // with the closing quote and line break, so an apostrophe inside the hint does not end the value
  // early.
  const char* depoisHint = c.Tipo == T::Label || c.Tipo == T::CheckBox ? "Caption"
                           : c.Tipo == T::ComboBox                     ? "Style"
                                                                       : "DataField";
  c.Hint = SemAspas(Corta(t, "Hint = '", "'" + quebra + depoisHint));
  if (c.Tipo == T::Label) {
    const bool fonte = t.find("Font") != std::string::npos;
    c.Caption = LimpaRotuloDesenho(Corta(t, "Caption = ", fonte ? "Font" : "DragMode"));
    // A label has no data field, tab order or checked values, so reading stops here.
    return c;
  }
  if (c.Tipo == T::CheckBox) {
    // The cut keeps the opening quote, which LimpaRotuloDesenho removes. Without a DataField the
    // end marker is a NUL character; when the text holds none, Corta takes everything to the end.
    std::string cap = t.find("DataField") != std::string::npos ? Corta(t, "Caption = ", "'" + quebra + "DataField")
                                                               : Corta(t, "Caption = ", std::string(1, '\0'));
    // Through the server's single-byte code page and back, as other readers do.
    cap = Win1252ToUtf8(Utf8ToWin1252(cap));
    c.Caption = LimpaRotuloDesenho(cap);
  }
  c.DataField = SemAspas(Corta(t, "DataField = '", "'" + quebra + "DataSource"));
  // In a check box the checked values follow TabOrder; in the other data controls it is the last
  // property before "end".
  c.TabOrder = c.Tipo == T::CheckBox ? Numero(t, "TabOrder = ", "ValueChecked", "TabOrder")
                                     : Numero(t, "TabOrder = ", "\r\nend", "TabOrder");
  if (c.Tipo == T::CheckBox) {
    c.ValueChecked = SemAspas(Corta(t, "ValueChecked = '", "'" + quebra + "ValueUnchecked"));
    c.ValueUnchecked = SemAspas(Corta(t, "ValueUnchecked = '", "'\r\nend"));
  }
  return c;
}

}  // namespace vel
