#include "data/u_funcoes_data.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "data/utf8.h"
#include "platform/core/errors.h"
#include "platform/core/format_settings.h"
#include "platform/text/format.h"

namespace vel {

namespace {

// SQL and log texts: their own copy of the settings, never the process's.
const TFormatSettings& SqlFs() {
  static const TFormatSettings fs = [] {
    TFormatSettings f;
    f.DecimalSeparator = '.';
    f.ThousandSeparator = ',';
    f.DateSeparator = '/';
    f.TimeSeparator = ':';
    return f;
  }();
  return fs;
}

// The process decimal separator, no thousands (FormataValorSQL without decimal point).
TFormatSettings ProcessNumberFs() {
  TFormatSettings f = SqlFs();
  f.DecimalSeparator = FormatSettings().DecimalSeparator;
  return f;
}

std::string Quoted(std::string_view s) { return QuotedStr(s); }

TDateTime LeData(std::string_view texto) { return StrToDate(texto); }
TDateTime LeHora(std::string_view texto) { return StrToTime(texto); }

// A date (with or without time); false for an empty or invalid text.
bool LeDataHora(std::string_view texto, TDateTime& out) {
  std::string t = Trim(texto);
  return !t.empty() && TryStrToDateTime(t, out);
}

std::string NumeroFuncoesData(std::string_view formato, const Variant& v, const TFormatSettings& fs) {
  if (v.Type() == VarType::Decimal) return FormatDecimal(formato, v.AsScaled(v.Scale()), v.Scale(), fs);
  return FormatFloat(formato, v.AsDouble(), fs);
}

bool TemFracao(const Variant& v) {
  switch (v.Type()) {
    case VarType::Int:
    case VarType::Bool: return false;
    case VarType::Decimal: {
      int64_t u = v.AsScaled(v.Scale());
      int64_t p = 1;
      for (int i = 0; i < v.Scale(); ++i) p *= 10;
      return u % p != 0;
    }
    default: {
      double d = v.AsDouble();
      return d - std::trunc(d) != 0;  // negative fractions too
    }
  }
}

bool NumericoSQL(std::string_view t) {
  return t == "LONG" || t == "FLOAT" || t == "DOUBLE" || t == "FTMBCD" || t == "BCD" || t == "INT64";
}

std::string SemQuebras(std::string_view s) {
  std::string r, linha;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
      r += TrimRight(linha);
      r += ' ';
      linha.clear();
    } else {
      linha += c;
    }
  }
  return r + linha;
}

// Milliseconds of a date-time, rounded, so that differences are exact.
int64_t Ms(TDateTime dt) { return static_cast<int64_t>(std::llround(dt * 86400000.0)); }

struct Instante {
  int ano, mes, dia;
  int64_t msDia;
};

Instante Decompoe(TDateTime dt) {
  int64_t ms = Ms(dt);
  int64_t dias = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
  DateParts p = DecodeDate(static_cast<TDateTime>(dias));
  return {p.year, p.month, p.day, ms - dias * 86400000};
}

// Whole calendar months from a to b (a <= b): a month is complete on the same day
// of the month (and time of day) or later.
int MesesEntre(TDateTime a, TDateTime b) {
  Instante x = Decompoe(a), y = Decompoe(b);
  int m = (y.ano - x.ano) * 12 + (y.mes - x.mes);
  if (y.dia < x.dia || (y.dia == x.dia && y.msDia < x.msDia)) --m;
  return m;
}

// a plus m months, the day kept or cut to the month's last day.
TDateTime SomaMeses(TDateTime a, int m) {
  Instante x = Decompoe(a);
  int total = x.ano * 12 + (x.mes - 1) + m;
  int ano = total / 12, mes = total % 12 + 1;
  int dia = std::min(x.dia, DaysInMonth(ano, mes));
  return EncodeDate(ano, mes, dia) + static_cast<double>(x.msDia) / 86400000.0;
}

std::string Dois(int64_t v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
  return buf;
}

}  // namespace

// --- SQL fragments and literals ------------------------------------------------------

std::string AdicionaWhere(std::string_view sql) {
  std::string s(sql);
  return s + (UpperCase(sql).find("WHERE") != std::string::npos ? " AND " : " WHERE ");
}

std::string AdicionaWhere2(std::string_view sql) { return AdicionaWhere(sql); }

std::string AdicionaFiltro(std::string_view filtro, std::string_view condicao) {
  if (filtro.find("WHERE") == std::string_view::npos) return " WHERE " + std::string(condicao);
  return std::string(filtro) + " AND " + std::string(condicao);
}

namespace {
// A plain SQL number: sign, digits, an optional decimal point and digits.
bool NumeroSQL(std::string_view t) {
  size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  size_t d = i;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
  if (i == d) return false;
  if (i < t.size() && t[i] == '.') {
    size_t f = ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    if (i == f) return false;
  }
  return i == t.size();
}
}  // namespace

std::string IgualSQL(std::string_view valor, std::string_view tipo) {
  if (valor.empty()) return "IS NULL";
  if (tipo == "S") return " = " + Quoted(valor);
  std::string t = Trim(valor);
  if (!NumeroSQL(t)) throw EConvertError("'" + std::string(valor) + "' is not a valid floating point value");
  return " = " + t;
}

std::string IgualSQLParam(std::string_view valor, std::string_view parametro) {
  if (valor.empty()) return "IS NULL";
  return " = :" + std::string(parametro);
}

Variant IgualSQLValor(std::string_view valor, std::string_view tipo) {
  if (valor.empty()) return Variant::Null();
  if (tipo == "S") return Variant(valor);
  std::string t = Trim(valor);
  if (!NumeroSQL(t)) throw EConvertError("'" + std::string(valor) + "' is not a valid floating point value");
  int64_t i;
  if (TryStrToInt64(t, i)) return Variant(static_cast<long long>(i));
  return Variant(StrToFloat(t, SqlFs()));
}

std::string DataMMDDYYYY(TDateTime data) { return FormatDateTime("mm/dd/yyyy", data, SqlFs()); }
std::string DataSQL(TDateTime data) { return "'" + DataMMDDYYYY(data) + "'"; }
std::string DataSQL2(TDateTime data) { return DataSQL(data); }
std::string TextoDataSQL(std::string_view texto) { return DataSQL(LeData(Trim(texto))); }
std::string TextoDataSQL2(std::string_view texto) { return DataSQL(LeData(texto)); }
std::string TextoDataMMDDYYYY(std::string_view texto) { return DataMMDDYYYY(LeData(Trim(texto))); }
std::string HoraSQL(TDateTime hora) { return "'" + FormatDateTime("hh:nn:ss", hora, SqlFs()) + "'"; }
std::string HoraSQL2(TDateTime hora) { return HoraSQL(hora); }
std::string TextoHoraSQL(std::string_view texto) { return HoraSQL(LeHora(Trim(texto))); }
std::string TextoHoraSQL2(std::string_view texto) { return TextoHoraSQL(texto); }

Variant DataParam(TDateTime data) { return Variant::FromDate(DateOf(data)); }
Variant TextoDataParam(std::string_view texto) {
  std::string t = Trim(texto);
  if (t.empty()) return Variant::Null();
  return Variant::FromDate(LeData(t));
}
Variant HoraParam(TDateTime hora) { return Variant::FromTime(TimeOf(hora)); }
Variant TextoHoraParam(std::string_view texto) {
  std::string t = Trim(texto);
  if (t.empty()) return Variant::Null();
  return Variant::FromTime(LeHora(t));
}

std::string FormataValorSQL(std::string_view tipo, const Variant& valor, bool pontoDecimal, bool semQuebraLinha,
                            bool zeroSeVazio) {
  if (valor.IsNull()) return NumericoSQL(tipo) && zeroSeVazio ? "0" : "Null";
  const TFormatSettings fs = pontoDecimal ? SqlFs() : ProcessNumberFs();
  if (tipo == "VARYING" || tipo == "BLOB" || tipo == "TEXT") {
    std::string s = valor.IsText() ? std::string(valor.View()) : valor.AsString();
    if (tipo == "TEXT" && semQuebraLinha) s = SemQuebras(s);
    return Quoted(s);
  }
  if (NumericoSQL(tipo) || tipo == "INT64-PK") return NumeroFuncoesData(TemFracao(valor) ? "0.00000" : "0", valor, fs);
  if (tipo == "FLOAT2") return NumeroFuncoesData("0.00", valor, fs);
  if (tipo == "FLOAT3") return NumeroFuncoesData("0.000", valor, fs);
  if (tipo == "FLOAT4") return NumeroFuncoesData("0.0000", valor, fs);
  if (tipo == "SHORT") return NumeroFuncoesData("0", valor, fs);
  if (tipo == "DATE") return DataSQL(valor.AsDateTime());
  if (tipo == "TIME") return HoraSQL(valor.AsDateTime());
  if (tipo == "TIMESTAMP") return "'" + FormatDateTime("mm/dd/yyyy hh:nn:ss", valor.AsDateTime(), SqlFs()) + "'";
  return {};
}

Variant ValorParamSQL(std::string_view tipo, const Variant& valor, bool semQuebraLinha, bool zeroSeVazio) {
  if (valor.IsNull()) return NumericoSQL(tipo) && zeroSeVazio ? Variant(0) : Variant::Null();
  if (tipo == "VARYING" || tipo == "BLOB" || tipo == "TEXT") {
    std::string s = valor.IsText() ? std::string(valor.View()) : valor.AsString();
    if (tipo == "TEXT" && semQuebraLinha) s = SemQuebras(s);
    return tipo == "BLOB" && valor.Type() == VarType::Blob ? Variant::FromBlob(s) : Variant(s);
  }
  auto escala = [&](int casas) { return Variant::FromDecimal(valor.AsScaled(casas), casas); };
  if (NumericoSQL(tipo) || tipo == "INT64-PK") {
    if (valor.Type() == VarType::Int || valor.Type() == VarType::Decimal) return valor;
    return TemFracao(valor) ? escala(5) : Variant(static_cast<long long>(std::llround(valor.AsDouble())));
  }
  if (tipo == "FLOAT2") return escala(2);
  if (tipo == "FLOAT3") return escala(3);
  if (tipo == "FLOAT4") return escala(4);
  if (tipo == "SHORT") return Variant(static_cast<long long>(valor.AsScaled(0)));
  if (tipo == "DATE") return Variant::FromDate(DateOf(valor.AsDateTime()));
  if (tipo == "TIME") return Variant::FromTime(TimeOf(valor.AsDateTime()));
  if (tipo == "TIMESTAMP") return Variant::FromDateTime(valor.AsDateTime());
  return Variant();
}

// --- Dates and times ---------------------------------------------------------------

bool DataVazia(std::string_view texto) {
  static const char* const kVazias[] = {"",           "//",         "/  /",       "00/00/0000", "00.00.0000", "00000000",
                                        "30.12.1899", "12.30.1899", "30/12/1899", "12/30/1899", "30121899",   "12301899"};
  std::string t = Trim(texto);
  for (const char* v : kVazias)
    if (t == v) return true;
  return false;
}

bool DataPreenchida(std::string_view texto) { return !DataVazia(texto); }

bool HoraVazia(std::string_view texto) {
  std::string t = Trim(texto);
  return t.empty() || t == ":" || t == ":  :";
}

bool HoraPreenchida(std::string_view texto) { return !HoraVazia(texto); }

std::string FormataHora(std::string_view texto) { return FormatDateTime("hh:nn:ss", LeHora(texto), SqlFs()); }

TDateTime DataAno9999(std::string_view texto) {
  std::u32string t = Utf8ToCodePoints(texto);
  std::string d = CodePointsToUtf8(t.substr(0, 6)) + "9999";
  TDateTime r;
  if (TryStrToDate(d, r)) return r;
  return LeData(texto);
}

int CalculaIdade(std::string_view referencia, std::string_view nascimento) {
  TDateTime r, n;
  if (!LeDataHora(referencia, r) || !LeDataHora(nascimento, n)) return 0;
  return CalculaIdade(r, n);
}

int CalculaIdade(TDateTime referencia, TDateTime nascimento) {
  DateParts a = DecodeDate(DateOf(referencia)), b = DecodeDate(DateOf(nascimento));
  int idade = a.year - b.year;
  if (a.month < b.month || (a.month == b.month && a.day < b.day)) --idade;
  return idade;
}

std::string IdadeDetalhada(std::string_view referencia, std::string_view nascimento) {
  TDateTime r, n;
  int anos = 0, meses = 0;
  int64_t dias = 0;
  if (LeDataHora(referencia, r) && LeDataHora(nascimento, n)) {
    if (r < n) std::swap(r, n);
    int m = MesesEntre(n, r);
    anos = m / 12;
    meses = m % 12;
    dias = (Ms(r) - Ms(SomaMeses(n, m))) / 86400000;
  }
  return std::to_string(anos) + "A " + std::to_string(meses) + "M " + std::to_string(dias) + "D";
}

int DiferencaDatas(std::string_view data1, std::string_view data2, std::string_view unidade) {
  TDateTime a, b;
  if (!LeDataHora(data1, a) || !LeDataHora(data2, b)) return 0;
  if (b < a) std::swap(a, b);
  if (unidade == "A") return MesesEntre(a, b) / 12;
  if (unidade == "M") return MesesEntre(a, b);
  if (unidade == "D") return static_cast<int>((Ms(b) - Ms(a)) / 86400000);
  return 0;
}

std::string DiferencaHoras(std::string_view inicio, std::string_view fim) {
  return DiferencaHoras(StrToDateTime(inicio), StrToDateTime(fim));
}

std::string DiferencaHoras(TDateTime inicio, TDateTime fim) {
  // A text holds whole seconds: the part of a second is dropped towards the past.
  auto segundos = [](TDateTime dt) {
    const int64_t ms = Ms(dt);
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
  };
  int64_t s = segundos(fim) - segundos(inicio);
  if (s < 0) s = -s;
  const char sep = FormatSettings().TimeSeparator;
  return Dois(s / 3600) + sep + Dois(s / 60 % 60) + sep + Dois(s % 60);
}

std::string TempoEspera(TDateTime abertura, TDateTime fim) {
  return DiferencaHoras(abertura, fim < abertura ? abertura : fim);
}

std::string TempoDecorrido(std::string_view data1, std::string_view data2, std::string_view hora1, std::string_view hora2) {
  TDateTime d1, d2, h1, h2;
  if (!TryStrToDate(data1, d1) || !TryStrToDate(data2, d2) || !TryStrToTime(hora1, h1) || !TryStrToTime(hora2, h2))
    return "?";
  int64_t ms = Ms(d2 + h2) - Ms(d1 + h1);
  if (ms < 0) ms = -ms;
  int64_t min = ms / 60000;
  return Dois(min / 1440) + "D " + Dois(min / 60 % 24) + "H " + Dois(min % 60) + "M ";
}

// --- Numbers and values --------------------------------------------------------------

int StrToIntSeguro(std::string_view texto) {
  int64_t v;
  if (!TryStrToInt64(Trim(texto), v) || v < INT32_MIN || v > INT32_MAX) return 0;
  return static_cast<int>(v);
}

std::string ZerosEsquerda(std::string_view texto, int tamanho) {
  int n = static_cast<int>(Utf8ToCodePoints(Trim(texto)).size());
  return std::string(tamanho > n ? static_cast<size_t>(tamanho - n) : 0, '0') + std::string(texto);
}

double ArredondaDecimais(int casas, double valor) {
  std::string formato = casas > 0 ? "0." + std::string(static_cast<size_t>(casas), '0') : "0";
  return StrToFloat(FormatFloat(formato, valor, SqlFs()), SqlFs());
}

std::string BoolParaTexto(bool valor) { return valor ? "TRUE" : "FALSE"; }

Variant IIF(bool condicao, const Variant& seVerdadeiro, const Variant& seFalso) { return condicao ? seVerdadeiro : seFalso; }

std::string ValorCampoTexto(TFieldType tipo, const Variant& valor) {
  if (valor.IsNull() || (valor.IsText() && valor.View().empty())) return "Em branco";
  switch (tipo) {
    case ftString:
    case ftMemo:
    case ftBlob: return valor.IsText() ? std::string(valor.View()) : valor.AsString();
    case ftSmallint:
    case ftInteger:
    case ftLargeint: return std::to_string(valor.AsInt64());
    case ftBoolean: return valor.AsBool() ? "True" : "False";
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd: return NumeroFuncoesData("0.00", valor, SqlFs());
    case ftDate: return FormatDateTime("dd/mm/yyyy", valor.AsDateTime(), SqlFs());
    case ftTime: return FormatDateTime("hh:nn:ss", valor.AsDateTime(), SqlFs());
    case ftDateTime: return FormatDateTime("dd/mm/yyyy hh:nn:ss", valor.AsDateTime(), SqlFs());
    default: return {};
  }
}

}  // namespace vel
