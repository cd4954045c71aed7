// Dates, SQL fragments and literals, number texts.
//
// SQL literals keep the database's text forms ('MM/DD/YYYY', 'HH:MM:SS') for the
// places that still build SQL text; every literal of a text is quoted with its
// inner quotes doubled. New code binds parameters instead: the *Param routines
// give the value to bind (a vel::Variant for TParam::SetValue).
#pragma once

#include <string>
#include <string_view>

#include "platform/core/datetime.h"
#include "platform/core/variant.h"
#include "platform/db/field.h"

namespace vel {

// --- SQL fragments and literals ---------------------------------------------------
std::string AdicionaWhere(std::string_view sql);  // sql + " AND " or " WHERE "
std::string AdicionaWhere2(std::string_view sql);
std::string AdicionaFiltro(std::string_view filtro, std::string_view condicao);
// "IS NULL" for an empty value; " = 'valor'" for `tipo` "S"; " = valor" otherwise,
// where the value must be a number (EConvertError if not: no text reaches SQL unquoted).
std::string IgualSQL(std::string_view valor, std::string_view tipo);
// "IS NULL", or " = :parametro" with IgualSQLValor giving the value to bind.
std::string IgualSQLParam(std::string_view valor, std::string_view parametro);
Variant IgualSQLValor(std::string_view valor, std::string_view tipo);

std::string DataSQL(TDateTime data);  // 'MM/DD/YYYY'
std::string DataSQL2(TDateTime data);
std::string TextoDataSQL(std::string_view texto);   // trimmed dd/mm/yyyy text -> 'MM/DD/YYYY'
std::string TextoDataSQL2(std::string_view texto);  // the same, untrimmed
std::string DataMMDDYYYY(TDateTime data);           // MM/DD/YYYY
std::string TextoDataMMDDYYYY(std::string_view texto);
std::string HoraSQL(TDateTime hora);  // 'HH:MM:SS'
std::string HoraSQL2(TDateTime hora);
std::string TextoHoraSQL(std::string_view texto);
std::string TextoHoraSQL2(std::string_view texto);
// Bound forms: a date (or time) value, or null for an empty text; EConvertError
// for a text that is not a date (or time).
Variant DataParam(TDateTime data);
Variant TextoDataParam(std::string_view texto);
Variant HoraParam(TDateTime hora);
Variant TextoHoraParam(std::string_view texto);

// A value as SQL literal text by the database's type name ("VARYING", "LONG",
// "FLOAT2", "DATE", "TIMESTAMP" ...); an unknown type gives an empty text.
std::string FormataValorSQL(std::string_view tipoCampo, const Variant& valor, bool pontoDecimal, bool semQuebraLinha,
                            bool zeroSeVazio);
// The same value typed for a parameter (null stays null unless `zeroSeVazio`).
Variant ValorParamSQL(std::string_view tipoCampo, const Variant& valor, bool semQuebraLinha, bool zeroSeVazio);

// --- Dates and times (texts in the process format, dd/mm/yyyy) -------------------
bool DataVazia(std::string_view texto);
bool DataPreenchida(std::string_view texto);
bool HoraVazia(std::string_view texto);
bool HoraPreenchida(std::string_view texto);
std::string FormataHora(std::string_view texto);  // "HH:MM:SS"; EConvertError
TDateTime DataAno9999(std::string_view texto);    // the day and month in 9999
// Whole years from `nascimento` to `referencia` (0 for an empty or invalid text).
int CalculaIdade(std::string_view referencia, std::string_view nascimento);
// The same over dates already read.
int CalculaIdade(TDateTime referencia, TDateTime nascimento);
// Calendar years, months and days between the dates: "1A 2M 5D".
std::string IdadeDetalhada(std::string_view referencia, std::string_view nascimento);
// Whole years ("A"), months ("M") or days ("D") between two dates, by the calendar.
int DiferencaDatas(std::string_view data1, std::string_view data2, std::string_view unidade);
// The elapsed time between two date-and-time texts as "HH:MM:SS" (hours past 24 kept).
std::string DiferencaHoras(std::string_view inicio, std::string_view fim);
// The same between two instants, each taken to its whole second as its text would be.
std::string DiferencaHoras(TDateTime inicio, TDateTime fim);
// A waiting list's wait from the opening to the end: nothing yet ("00:00:00") for an
// opening later than the end.
std::string TempoEspera(TDateTime abertura, TDateTime fim);
// "DD D HH H MM M " between two dates with their times; "?" on an invalid text.
std::string TempoDecorrido(std::string_view data1, std::string_view data2, std::string_view hora1, std::string_view hora2);

// --- Numbers and values ------------------------------------------------------------
int StrToIntSeguro(std::string_view texto);  // 0 when empty or not an integer
std::string ZerosEsquerda(std::string_view texto, int tamanho);
double ArredondaDecimais(int casas, double valor);
std::string BoolParaTexto(bool valor);  // "TRUE" / "FALSE"
Variant IIF(bool condicao, const Variant& seVerdadeiro, const Variant& seFalso);
// The value as the audit log writes it ("Em branco" when empty).
std::string ValorCampoTexto(TFieldType tipoCampo, const Variant& valor);

}  // namespace vel
