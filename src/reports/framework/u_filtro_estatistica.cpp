#include "reports/framework/u_filtro_estatistica.h"

#include <cmath>

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "platform/core/errors.h"
#include "platform/text/encoding.h"
#include "platform/core/variant.h"
#include "platform/db/field.h"
#include "platform/text/format.h"

namespace vel {

namespace {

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

double Numero(const std::string& v) {
  double d = 0;
  if (!TryStrToFloat(v, d)) throw EConvertError("'" + v + "' não é um número válido");
  return d;
}

bool Numerico(char t) { return t == 'N' || t == '$'; }
bool Data(char t) { return t == 'D' || t == 'T'; }

}  // namespace

std::span<const char* const> OperadoresEstatistica() { return kOperadores; }

bool CampoFiltroEstatistica(const std::string& item, std::span<const char* const> campos, TFiltroEstatistica& f) {
  for (const char* c : campos)
    if (item == c) {
      f.Tipo = item[1];
      f.Campo = Trim(item.substr(4));
      return true;
    }
  return false;
}

std::string TFiltroEstatistica::Linha(bool primeira) const {
  const std::string junta = primeira ? "" : "AND";
  if (Operador == "Em branco") return " " + junta + " (" + Campo + " IS NULL)";
  std::string op = Operador, valor = Valor;
  if (Operador == "Começando com") op = "LIKE", valor += "%";
  else if (Operador == "Contendo") op = "LIKE", valor = "%" + valor + "%";
  const bool like = op == "LIKE";
  std::string texto;
  if (like || Tipo == 'C') texto = QuotedStr(valor);
  else if (Tipo == 'N') {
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
  for (const TFiltroEstatistica& f : filtros) {
    TField& campo = ds.FieldByName(f.Campo);
    const bool vazio = campo.IsNull() || (f.Tipo == 'C' && campo.AsString().empty());
    if (f.Operador == "Em branco") {
      if (!vazio) return false;
      continue;
    }
    if (vazio) return false;
    if (f.Operador == "Começando com" || f.Operador == "Contendo") {
      const std::string t = campo.AsString();
      const size_t p = t.find(f.Valor);
      if (p == std::string::npos || (f.Operador == "Começando com" && p != 0)) return false;
      continue;
    }
    int cmp = 0;
    if (Numerico(f.Tipo)) {
      const double a = campo.AsFloat(), b = Numero(f.Valor);
      cmp = a < b ? -1 : a > b ? 1 : 0;
    } else if (Data(f.Tipo)) {
      const double a = std::floor(campo.AsDateTime()), b = std::floor(StrToDate(f.Valor));
      cmp = a < b ? -1 : a > b ? 1 : 0;
    } else {
      cmp = campo.AsString().compare(f.Valor);
    }
    if (!Compara(cmp, f.Operador)) return false;
  }
  return true;
}

TPainelFiltroEstatistica::TPainelFiltroEstatistica(TComboBox& campo, TComboBox& operador, TEdit& valor, TDBGrid& lista,
                                                   TClientDataSet& linhas, TDataSource& fonte,
                                                   std::span<const char* const> campos)
    : campo_(campo), operador_(operador), valor_(valor), linhas_(linhas), campos_(campos) {
  campo_.SetStyle(csDropDownList);
  campo_.SetItems(std::vector<std::string>(campos.begin(), campos.end()));
  operador_.SetStyle(csDropDownList);
  operador_.SetItems(std::vector<std::string>(std::begin(kOperadores), std::end(kOperadores)));
  linhas_.FieldDefs.push_back(FieldDef("LINHA", ftString, 300));
  linhas_.CreateDataSet();
  fonte.SetDataSet(&linhas_);
  lista.SetDataSource(&fonte);
  lista.SetReadOnly(true);
  lista.SetOptions(dgRowSelect | dgRowLines);
  lista.AddColumn("LINHA", "Filtros", 420);
}

void TPainelFiltroEstatistica::Adiciona() {
  TFiltroEstatistica f;
  if (operador_.ItemIndex() < 0 || !CampoFiltroEstatistica(campo_.Text(), campos_, f)) return;
  f.Operador = operador_.Text();
  f.Valor = Trim(valor_.Text());
  std::string linha;
  try {
    linha = f.Linha(filtros_.empty());
  } catch (const EConvertError&) {
    Mensagem("Valor inválido para o campo " + f.Campo + "!", 2);
    valor_.SetFocus();
    return;
  }
  filtros_.push_back(f);
  linhas_.Append();
  linhas_.FieldByName("LINHA").SetAsString(linha);
  linhas_.Post();
  campo_.SetItemIndex(-1);
  operador_.SetItemIndex(-1);
  valor_.SetText({});
}

void TPainelFiltroEstatistica::Exclui() {
  if (linhas_.IsEmpty()) return;
  const int n = linhas_.RecNo() - 1;
  if (n < 0 || n >= static_cast<int>(filtros_.size())) return;
  filtros_.erase(filtros_.begin() + n);
  linhas_.EmptyDataSet();
  for (size_t i = 0; i < filtros_.size(); ++i) {
    linhas_.Append();
    linhas_.FieldByName("LINHA").SetAsString(filtros_[i].Linha(i == 0));
    linhas_.Post();
  }
  linhas_.First();
}

void TPainelFiltroEstatistica::Limpa() {
  linhas_.EmptyDataSet();
  filtros_.clear();
}

}  // namespace vel
