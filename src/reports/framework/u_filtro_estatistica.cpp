/*
 * Builds a list of conditions on the columns of a counted result and tests rows against them in
 * memory. The constructor lays out the panel and wires its two buttons and the form's check box to
 * Adiciona, Exclui and Mostra, which change the list. An entry lives twice, as a record in
 * filtros_ and as a display line in cdsFiltros; both must keep the same order and length, because
 * a deletion finds the record by its row number. Linha writes the display line and checks the
 * value on the way, while PassaFiltros reads the records and never the lines.
 */
#include "reports/framework/u_filtro_estatistica.h"

#include <cmath>

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "platform/core/errors.h"
#include "platform/text/encoding.h"
#include "platform/core/variant.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"

namespace vel {

namespace {

// These texts double as keys: Linha, PassaFiltros and Compara match them exactly, so a renamed
// operator must change there too, or Compara answers false and the row is dropped.
constexpr const char* kOperadores[] = {"=", "<>", ">", "<", ">=", "<=", "Começando com", "Contendo", "Em branco"};

bool Compara(int cmp, const std::string& op) {
  if (op == "=") return cmp == 0;
  if (op == "<>") return cmp != 0;
  if (op == ">") return cmp > 0;
  if (op == "<") return cmp < 0;
  if (op == ">=") return cmp >= 0;
  if (op == "<=") return cmp <= 0;
  return false;
}

// Adiciona turns this exception into its message, so a bad number is caught while the entry is
// being added.
double Numero(const std::string& v) {
  double d = 0;
  if (!TryStrToFloat(v, d)) throw EConvertError("'" + v + "' não é um número válido");
  return d;
}

bool Numerico(char t) { return t == 'N' || t == '$'; }
bool Data(char t) { return t == 'D' || t == 'T'; }

}  // namespace

std::span<const char* const> OperadoresEstatistica() { return kOperadores; }

// The exact match comes first because the cut relies on the item's shape: in "[C] NOME" index 1 is
// 'C' and the text from index 4 is "NOME". `f` is left untouched when nothing matches.
bool CampoFiltroEstatistica(const std::string& item, std::span<const char* const> campos, TFiltroEstatistica& f) {
  for (const char* c : campos)
    if (item == c) {
      f.Tipo = item[1];
      f.Campo = Trim(item.substr(4));
      return true;
    }
  return false;
}

// SEXO, 'C', "=" and "F" give " AND (SEXO = 'F')"; for the first entry the connective is empty but
// the blanks around it stay.
std::string TFiltroEstatistica::Linha(bool primeira) const {
  const std::string junta = primeira ? "" : "AND";
  // Returns before any conversion, since this operator uses no value.
  if (Operador == "Em branco") return " " + junta + " (" + Campo + " IS NULL)";
  std::string op = Operador, valor = Valor;
  // The comma puts two assignments under one condition: "ANA" with "Contendo" becomes LIKE
  // '%ANA%'. Both LIKE forms are quoted as text whatever the column's type, so their value is not
  // checked as a number or date.
  if (Operador == "Começando com") op = "LIKE", valor += "%";
  else if (Operador == "Contendo") op = "LIKE", valor = "%" + valor + "%";
  const bool like = op == "LIKE";
  std::string texto;
  if (like || Tipo == 'C') texto = QuotedStr(valor);
  else if (Tipo == 'N') {
    // Called for its exception alone; the line shows the number as typed.
    Numero(Valor);
    texto = Valor;
  } else if (Tipo == '$') {
    texto = FormatFloat("0.00", Numero(Valor));
  } else texto = "'" + FormatDateTime("mm/dd/yyyy", StrToDate(Valor)) + "'";
  return " " + junta + " (" + Campo + " " + op + " " + texto + ")";
}

// LIKE with "%" for any text, compared on the column's text; the others on its type; a
// comparison with an empty column fails, as in SQL.
bool PassaFiltros(TDataSet& ds, const std::vector<TFiltroEstatistica>& filtros) {
  // Entries combine as AND: the first failure ends the test, and an empty list passes the row.
  for (const TFiltroEstatistica& f : filtros) {
    TField& campo = ds.FieldByName(f.Campo);
    // An empty string counts as blank only in a text column; other types need a real null.
    const bool vazio = campo.IsNull() || (f.Tipo == 'C' && campo.AsString().empty());
    if (f.Operador == "Em branco") {
      if (!vazio) return false;
      continue;
    }
    if (vazio) return false;
    if (f.Operador == "Começando com" || f.Operador == "Contendo") {
      const std::string t = campo.AsString();
      // The search is literal and case-sensitive, so a typed "%" stands for itself. "ANA" is found
      // in "MARIANA" at 4, which passes "Contendo" but not "Começando com".
      const size_t p = t.find(f.Valor);
      if (p == std::string::npos || (f.Operador == "Começando com" && p != 0)) return false;
      continue;
    }
    int cmp = 0;
    if (Numerico(f.Tipo)) {
      const double a = campo.AsFloat(), b = Numero(f.Valor);
      cmp = a < b ? -1 : a > b ? 1 : 0;
    } else if (Data(f.Tipo)) {
      // floor drops the time of day: 45000.75 becomes 45000, so "=" on a 'T' column matches any
      // hour of the typed day.
      const double a = std::floor(campo.AsDateTime()), b = std::floor(StrToDate(f.Valor));
      cmp = a < b ? -1 : a > b ? 1 : 0;
    } else {
      // Text is ordered byte by byte, so "10" comes before "9"; only the sign of the result
      // matters to Compara.
      cmp = campo.AsString().compare(f.Valor);
    }
    if (!Compara(cmp, f.Operador)) return false;
  }
  return true;
}

// The panel keeps references to the form and the check box, a span over `campos` and handlers
// holding `this`. The form, the box and the array must outlive it, and it must not be moved.
TPainelFiltroEstatistica::TPainelFiltroEstatistica(TForm& form, TCheckBox& caixa, std::span<const char* const> campos,
                                                   int altura, int alturaAvancado)
    : upFiltroAvancado(&form, "upFiltroAvancado"),
      lbAvancado(&form, "lbAvancado", "Filtros Avançados"),
      lbCampo(&form, "lbCampo", "Campos Disponíveis "),
      cbCampo(&form, "cbCampo"),
      lbOperador(&form, "lbOperador", "Operador"),
      cbOperador(&form, "cbOperador"),
      lbValor(&form, "lbValor", "Valor"),
      edValor(&form, "edValor"),
      btnAdicionar(&form, "btnAdicionar", "Adicionar"),
      btnExcluir(&form, "btnExcluir", ""),
      lbFiltros(&form, "lbFiltros"),
      cdsFiltros(&form, "cdsFiltros"),
      dsFiltros(&form, "dsFiltros"),
      form_(form),
      campos_(campos),
      altura_(altura),
      alturaAvancado_(alturaAvancado) {
  // The panel takes exactly the height the form gains: 300 to 500 gives 200, of which the list
  // gets 122. A gain of 78 or less leaves the list no height.
  const int h = alturaAvancado - altura;
  const TLayoutRow layout[] = {
      {.Name = "upFiltroAvancado", .Align = alBottom, .Height = h, .Visible = false},
      {.Name = "lbAvancado", .Parent = "upFiltroAvancado", .Bounds = {12, 4, 200, 17}},
      {.Name = "lbCampo", .Parent = "upFiltroAvancado", .Bounds = {12, 24, 160, 17}},
      {.Name = "cbCampo", .Parent = "upFiltroAvancado", .Bounds = {12, 42, 160, 24}},
      {.Name = "lbOperador", .Parent = "upFiltroAvancado", .Bounds = {178, 24, 120, 17}},
      {.Name = "cbOperador", .Parent = "upFiltroAvancado", .Bounds = {178, 42, 120, 24}},
      {.Name = "lbValor", .Parent = "upFiltroAvancado", .Bounds = {304, 24, 100, 17}},
      {.Name = "edValor", .Parent = "upFiltroAvancado", .Bounds = {304, 42, 100, 24}},
      {.Name = "btnAdicionar", .Parent = "upFiltroAvancado", .Bounds = {408, 41, 76, 26}},
      {.Name = "lbFiltros", .Parent = "upFiltroAvancado", .Bounds = {12, 72, 440, h - 78}},
      {.Name = "btnExcluir", .Parent = "upFiltroAvancado", .Bounds = {456, 72, 28, 26}, .Hint = "Excluir filtro"},
  };
  ApplyLayout(form, layout);
  cbCampo.SetStyle(csDropDownList);
  cbCampo.SetItems(std::vector<std::string>(campos.begin(), campos.end()));
  cbOperador.SetStyle(csDropDownList);
  cbOperador.SetItems(std::vector<std::string>(std::begin(kOperadores), std::end(kOperadores)));
  // The field must be defined before CreateDataSet, which builds the dataset from these
  // definitions.
  cdsFiltros.FieldDefs.push_back(FieldDef("LINHA", ftString, 300));
  cdsFiltros.CreateDataSet();
  dsFiltros.SetDataSet(&cdsFiltros);
  lbFiltros.SetDataSource(&dsFiltros);
  lbFiltros.SetReadOnly(true);
  lbFiltros.SetOptions(dgRowSelect | dgRowLines);
  lbFiltros.AddColumn("LINHA", "Filtros", 420);
  btnAdicionar.OnClick = [this](TComponent&) { Adiciona(); };
  btnExcluir.OnClick = [this](TComponent&) { Exclui(); };
  caixa.OnClick = [this, &caixa](TComponent&) { Mostra(caixa.Checked()); };
}

// Hiding clears records and lines together, so a closed panel leaves no condition behind in
// Filtros().
void TPainelFiltroEstatistica::Mostra(bool visivel) {
  upFiltroAvancado.SetVisible(visivel);
  form_.SetHeight(visivel ? alturaAvancado_ : altura_);
  if (visivel) return;
  cdsFiltros.EmptyDataSet();
  filtros_.clear();
}

void TPainelFiltroEstatistica::Adiciona() {
  TFiltroEstatistica f;
  // The second test also fills f.Campo and f.Tipo, which Linha needs below.
  if (cbOperador.ItemIndex() < 0 || !CampoFiltroEstatistica(cbCampo.Text(), campos_, f)) return;
  f.Operador = cbOperador.Text();
  f.Valor = Trim(edValor.Text());
  std::string linha;
  try {
    // Runs before anything is stored, so a refused value changes neither list; filtros_ must still
    // lack the new entry for empty() to pick the connective.
    linha = f.Linha(filtros_.empty());
  } catch (const EConvertError&) {
    Mensagem("Valor inválido para o campo " + f.Campo + "!", 2);
    edValor.SetFocus();
    return;
  }
  filtros_.push_back(f);
  cdsFiltros.Append();
  cdsFiltros.FieldByName("LINHA").SetAsString(linha);
  cdsFiltros.Post();
  cbCampo.SetItemIndex(-1);
  cbOperador.SetItemIndex(-1);
  edValor.SetText({});
}

void TPainelFiltroEstatistica::Exclui() {
  if (cdsFiltros.IsEmpty()) return;
  // RecNo counts from 1 and the vector from 0: the second line is entry 1.
  const int n = cdsFiltros.RecNo() - 1;
  if (n < 0 || n >= static_cast<int>(filtros_.size())) return;
  filtros_.erase(filtros_.begin() + n);
  // The lines are rewritten in full because removing the first entry changes the text of the next
  // one, which loses its "AND".
  cdsFiltros.EmptyDataSet();
  for (size_t i = 0; i < filtros_.size(); ++i) {
    cdsFiltros.Append();
    cdsFiltros.FieldByName("LINHA").SetAsString(filtros_[i].Linha(i == 0));
    cdsFiltros.Post();
  }
  cdsFiltros.First();
}

}  // namespace vel
