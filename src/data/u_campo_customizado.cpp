/*
 * Works out the ALTER TABLE statements that take a custom field's column from its old state to its
 * new one; nothing is executed here. Each state that has a column first passes through Conferido,
 * which normalises and checks it, because identifiers are concatenated into the text and cannot be
 * bound as parameters. The two states are then compared by table, name and the type text of
 * TipoColunaCampo. The returned statements must run in the order given.
 */
#include "data/u_campo_customizado.h"

#include "data/utf8.h"
#include "platform/core/component.h"
#include "platform/core/errors.h"

namespace vel {

namespace {

constexpr std::string_view kOrigens[] = {"FICHAATENDIMENTO", "FICHAATENDIMENTO_CUSTOMIZADO"};

std::string Maiusculo(std::string_view s) { return UpperAscii(Trim(std::string(s))); }

// The field's names checked, upper-cased as the catalogue holds them.
TCampoCustomizado Conferido(const TCampoCustomizado& c) {
  TCampoCustomizado r = c;
  r.Origem = Maiusculo(c.Origem);
  r.Campo = Maiusculo(c.Campo);
  r.FlagTipo = Maiusculo(c.FlagTipo);
  r.FlagApresentacao = Maiusculo(c.FlagApresentacao);
  // A label leaves before the checks, so its table, name and size come back upper-cased but
  // unverified.
  if (!r.TemColuna()) return r;
  if (!OrigemCampoPermitida(r.Origem)) throw EDatabaseError("A tabela \"" + r.Origem + "\" não aceita campos customizados.");
  if (!NomeColunaCampoValido(r.Campo))
    throw EDatabaseError("Nome de campo inválido: \"" + r.Campo +
                         "\". Use letras sem acento, números e sublinhado, começando por uma letra (até 31 caracteres).");
  // Only a text uses its size. A type outside the four letters passes here and gets the fixed
  // VARCHAR(20).
  if (r.FlagTipo == "S" && (r.Tamanho < 1 || r.Tamanho > 8000))
    throw EDatabaseError("Tamanho inválido para o campo \"" + r.Campo + "\": informe de 1 a 8000 caracteres.");
  return r;
}

}  // namespace

bool TCampoCustomizado::TemColuna() const { return Maiusculo(FlagApresentacao) != "L"; }

std::string TipoColunaCampo(std::string_view FlagTipo, int Tamanho) {
  std::string t = Maiusculo(FlagTipo);
  if (t == "S") return "VARCHAR(" + std::to_string(Tamanho) + ")";
  if (t == "I") return "INTEGER";
  if (t == "D") return "DATE";
  if (t == "T") return "TIME";
  return "VARCHAR(20)";
}

bool OrigemCampoPermitida(std::string_view Origem) {
  std::string o = Maiusculo(Origem);
  for (std::string_view p : kOrigens)
    if (o == p) return true;
  return false;
}

bool NomeColunaCampoValido(std::string_view Campo) {
  // The caller's string is not changed, so it has to trim the name itself before using it, as
  // Conferido does.
  std::string c = Trim(std::string(Campo));
  // Firebird takes an unquoted name only when it begins with a letter.
  if (c.empty() || c.size() > 31 || !((c[0] >= 'A' && c[0] <= 'Z') || (c[0] >= 'a' && c[0] <= 'z'))) return false;
  for (char ch : c)
    if (!((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_')) return false;
  return true;
}

std::vector<std::string> DDLCampoCustomizado(const std::optional<TCampoCustomizado>& Antes,
                                             const std::optional<TCampoCustomizado>& Depois) {
  std::optional<TCampoCustomizado> a, d;
  // A label leaves its side empty, so a field that turns into a label looks like a deletion and
  // yields a DROP.
  if (Antes && Antes->TemColuna()) a = Conferido(*Antes);
  if (Depois && Depois->TemColuna()) d = Conferido(*Depois);
  auto tipo = [](const TCampoCustomizado& c) { return TipoColunaCampo(c.FlagTipo, c.Tamanho); };
  auto add = [&](const TCampoCustomizado& c) { return "ALTER TABLE " + c.Origem + " ADD " + c.Campo + " " + tipo(c); };
  auto drop = [](const TCampoCustomizado& c) { return "ALTER TABLE " + c.Origem + " DROP " + c.Campo; };
  std::vector<std::string> r;
  if (!a && !d) return r;
  if (!a) return {add(*d)};
  if (!d) return {drop(*a)};
  if (a->Origem != d->Origem) return {drop(*a), add(*d)};
  // Same table: the column is altered in place, keeping what it holds; a change
  // that would lose answers (a shorter text, a text turned into a number, date
  // or time, one of those into another) is refused.
  const bool textoA = tipo(*a).starts_with("VARCHAR"), textoD = tipo(*d).starts_with("VARCHAR");
  // "VARCHAR(" has 8 characters, so "VARCHAR(120)" leaves "120)" and stoi stops at the parenthesis
  // with 120. Reading the type text instead of Tamanho also gives an unlisted type its real width
  // of 20.
  const int tamA = textoA ? std::stoi(tipo(*a).substr(8)) : 0, tamD = textoD ? std::stoi(tipo(*d).substr(8)) : 0;
  if (textoA && textoD && tamD < tamA)
    throw EDatabaseError("O tamanho do campo \"" + a->Campo + "\" não pode diminuir de " + std::to_string(tamA) + " para " +
                         std::to_string(tamD) + " caracteres: as respostas já gravadas não caberiam.");
  // INTEGER to DATE throws, while INTEGER to VARCHAR(20) goes on to the statements below.
  if (tipo(*a) != tipo(*d) && !textoD)
    throw EDatabaseError("O tipo do campo \"" + a->Campo + "\" não pode passar de " + tipo(*a) + " para " + tipo(*d) +
                         ": as respostas já gravadas seriam perdidas.");
  // The rename comes first because the type change uses the new name. OBS VARCHAR(50) becoming
  // NOTA VARCHAR(80) gives "OBS TO NOTA", then "NOTA TYPE VARCHAR(80)"; reversed, NOTA would not
  // exist yet. When neither differs the list stays empty.
  if (a->Campo != d->Campo) r.push_back("ALTER TABLE " + d->Origem + " ALTER COLUMN " + a->Campo + " TO " + d->Campo);
  if (tipo(*a) != tipo(*d)) r.push_back("ALTER TABLE " + d->Origem + " ALTER COLUMN " + d->Campo + " TYPE " + tipo(*d));
  return r;
}

}  // namespace vel
