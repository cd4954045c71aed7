/*
 * Checks the helpers that turn text and typed values into SQL fragments, literals and bound
 * parameters, and those that compute ages, intervals and display text. Input dates are read day
 * first while SQL literals come out month first, so 15/03/2024 must become 03/15/2024. Unusable
 * input ends in an EConvertError, a null or a neutral result such as 0 or "?", depending on the
 * function. The cases share one date and one time constant, whose sum serves as a timestamp.
 */
#include <gtest/gtest.h>

#include "data/u_funcoes_data.h"
#include "platform/core/errors.h"

using namespace vel;

namespace {
// A TDateTime counts days, with the time of day as the fraction: 09:05:03 is 32703 of 86400
// seconds, about 0.3785. Adding the two constants therefore gives 15 March 2024 at 09:05:03.
const TDateTime k15Mar2024 = EncodeDate(2024, 3, 15);
const TDateTime k090503 = EncodeTime(9, 5, 3);
}  // namespace

TEST(FuncoesData, SqlFragments) {
  EXPECT_EQ(AdicionaWhere("SELECT * FROM T"), "SELECT * FROM T WHERE ");
  EXPECT_EQ(AdicionaWhere("select * from t where a = 1"), "select * from t where a = 1 AND ");
  EXPECT_EQ(AdicionaWhere2("SELECT * FROM T"), "SELECT * FROM T WHERE ");
  EXPECT_EQ(AdicionaFiltro("", "A = 1"), " WHERE A = 1");
  EXPECT_EQ(AdicionaFiltro("WHERE B = 2", "A = 1"), "WHERE B = 2 AND A = 1");
  EXPECT_EQ(AdicionaFiltro("where b = 2", "A = 1"), " WHERE A = 1") << "the test is case-sensitive";

  // A comparison with = NULL is never true in SQL, so an empty value becomes IS NULL. Type S is
  // quoted with inner quotes doubled; type N goes in bare, which is why its text must parse as a
  // number with a decimal point.
  EXPECT_EQ(IgualSQL("", "S"), "IS NULL");
  EXPECT_EQ(IgualSQL("D'Ávila", "S"), " = 'D''Ávila'");
  EXPECT_EQ(IgualSQL("12", "N"), " = 12");
  EXPECT_EQ(IgualSQL(" -12.5 ", "N"), " = -12.5");
  for (const char* injecao : {"1 OR 1=1", "12,5", "1; DROP TABLE T", "'x'", "."})
    EXPECT_THROW(IgualSQL(injecao, "N"), EConvertError) << injecao;

  // The parameter form writes only a marker, named by its second argument. IgualSQLValor supplies
  // the value to bind, and there the second argument is the type instead. An empty value leaves no
  // marker in the SQL.
  EXPECT_EQ(IgualSQLParam("", "CD"), "IS NULL");
  EXPECT_EQ(IgualSQLParam("x", "CD"), " = :CD");
  EXPECT_EQ(IgualSQLValor("D'Ávila", "S"), Variant("D'Ávila"));
  EXPECT_EQ(IgualSQLValor("12", "N"), Variant(12));
  EXPECT_EQ(IgualSQLValor("12.5", "N"), Variant(12.5));
  EXPECT_TRUE(IgualSQLValor("", "S").IsNull());
  EXPECT_THROW(IgualSQLValor("1 OR 1=1", "N"), EConvertError);
}

TEST(FuncoesData, DateAndTimeLiterals) {
  EXPECT_EQ(DataSQL(k15Mar2024), "'03/15/2024'");
  EXPECT_EQ(DataSQL2(k15Mar2024 + k090503), "'03/15/2024'");
  EXPECT_EQ(DataMMDDYYYY(k15Mar2024), "03/15/2024");
  EXPECT_EQ(TextoDataSQL(" 15/03/2024 "), "'03/15/2024'");
  EXPECT_EQ(TextoDataSQL2("15/03/2024"), "'03/15/2024'");
  EXPECT_EQ(TextoDataMMDDYYYY(" 05/01/24"), "01/05/2024");
  EXPECT_THROW(TextoDataSQL("31/02/2024"), EConvertError);
  EXPECT_THROW(TextoDataSQL(""), EConvertError);
  EXPECT_EQ(HoraSQL(k090503), "'09:05:03'");
  EXPECT_EQ(HoraSQL2(k15Mar2024 + k090503), "'09:05:03'");
  EXPECT_EQ(TextoHoraSQL(" 9:05 "), "'09:05:00'");
  EXPECT_EQ(TextoHoraSQL2("23:59:59"), "'23:59:59'");
  EXPECT_THROW(TextoHoraSQL("24:00"), EConvertError);

  EXPECT_EQ(DataParam(k15Mar2024 + k090503), Variant::FromDate(k15Mar2024));
  EXPECT_EQ(TextoDataParam(" 15/03/2024"), Variant::FromDate(k15Mar2024));
  // Blank text binds as null here, whereas the literal form above throws for an empty date.
  EXPECT_TRUE(TextoDataParam("  ").IsNull());
  EXPECT_THROW(TextoDataParam("15/13/2024"), EConvertError);
  // Taking the time back out of a date plus time leaves floating-point rounding, hence the
  // tolerance of 1e-9 day, under a tenth of a millisecond.
  EXPECT_NEAR(HoraParam(k15Mar2024 + k090503).AsDateTime(), k090503, 1e-9);
  EXPECT_EQ(TextoHoraParam("09:05:03"), Variant::FromTime(k090503));
  EXPECT_TRUE(TextoHoraParam("").IsNull());
}

TEST(FuncoesData, FormataValorSQL) {
  // ponto picks a point or a comma as decimal separator, semQuebra turns line breaks into single
  // blanks, and zero makes a null numeric value 0; a null VARYING stays Null even then.
  struct Case {
    const char* tipo;
    Variant valor;
    bool ponto, semQuebra, zero;
    const char* sql;
  };
  const Variant nulo = Variant::Null();
  // FLOAT writes a whole number without decimals and a fraction with five, while FLOAT2 to FLOAT4
  // keep a fixed count. 2.675 is held in binary as slightly less than that, so 2,68 needs rounding
  // on the decimal value. An unknown type gives an empty string, not an error.
  const Case cases[] = {
      {"INT64", nulo, true, false, true, "0"},
      {"INT64", nulo, true, false, false, "Null"},
      {"VARYING", nulo, true, false, true, "Null"},
      {"FLOAT", Variant(12.5), true, false, false, "12.50000"},
      {"FLOAT", Variant(12.5), false, false, false, "12,50000"},
      {"FLOAT", Variant(12.0), true, false, false, "12"},
      {"FLOAT", Variant(-12.5), true, false, false, "-12.50000"},  // a negative fraction keeps it
      {"LONG", Variant(1234567), true, false, false, "1234567"},   // no thousands separator
      {"BCD", Variant::FromDecimal(123450, 2), true, false, false, "1234.50000"},
      {"INT64-PK", Variant(7), true, false, false, "7"},
      {"FLOAT2", Variant(2.5), true, false, false, "2.50"},
      {"FLOAT2", Variant(2.675), false, false, false, "2,68"},
      {"FLOAT3", Variant(1.5), true, false, false, "1.500"},
      {"FLOAT4", Variant(1.5), true, false, false, "1.5000"},
      {"SHORT", Variant(7.6), true, false, false, "8"},
      {"VARYING", Variant("D'Ávila"), true, false, false, "'D''Ávila'"},
      {"BLOB", Variant("a'b"), true, false, false, "'a''b'"},
      {"TEXT", Variant("linha 1  \r\nlinha 2\nfim"), true, true, false, "'linha 1 linha 2 fim'"},
      {"TEXT", Variant("a\nb"), true, false, false, "'a\nb'"},
      {"DATE", Variant::FromDate(k15Mar2024), true, false, false, "'03/15/2024'"},
      {"TIME", Variant::FromTime(k090503), true, false, false, "'09:05:03'"},
      {"TIMESTAMP", Variant::FromDateTime(k15Mar2024 + k090503), true, false, false, "'03/15/2024 09:05:03'"},
      {"XYZ", Variant(1), true, false, false, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormataValorSQL(c.tipo, c.valor, c.ponto, c.semQuebra, c.zero), c.sql) << c.tipo << " " << c.sql;

  // The process settings are left alone.
  EXPECT_EQ(FormatSettings().DecimalSeparator, ',');

  // The same type rules apply, but the result is a value to bind, so there is no separator flag
  // and no quoting; the last two flags are semQuebra and zero. FromDecimal(268, 2) is 2.68. An
  // unknown type gives an empty Variant, which is not the same as a null one.
  EXPECT_EQ(ValorParamSQL("LONG", nulo, false, true), Variant(0));
  EXPECT_TRUE(ValorParamSQL("VARYING", nulo, false, true).IsNull());
  EXPECT_EQ(ValorParamSQL("FLOAT2", Variant(2.675), false, false), Variant::FromDecimal(268, 2));
  EXPECT_EQ(ValorParamSQL("FLOAT", Variant(12.0), false, false), Variant(12));
  EXPECT_EQ(ValorParamSQL("TEXT", Variant("a \nb"), true, false), Variant("a b"));
  EXPECT_EQ(ValorParamSQL("VARYING", Variant("D'Ávila"), false, false), Variant("D'Ávila")) << "bound as is";
  EXPECT_EQ(ValorParamSQL("DATE", Variant::FromDateTime(k15Mar2024 + k090503), false, false), Variant::FromDate(k15Mar2024));
  EXPECT_TRUE(ValorParamSQL("XYZ", Variant(1), false, false).IsEmpty());
}

TEST(FuncoesData, EmptyDatesAndTimes) {
  // Day zero of TDateTime is 30/12/1899, so it counts as no date, in day-first or month-first
  // order and with or without separators. 31/12/1899 is day one and counts as filled.
  for (const char* v : {"", "   ", "//", "  /  /    ", "00/00/0000", "00.00.0000", "00000000", "30.12.1899", "12.30.1899",
                        "30/12/1899", "12/30/1899", "30121899", "12301899"}) {
    EXPECT_TRUE(DataVazia(v)) << '"' << v << '"';
    EXPECT_FALSE(DataPreenchida(v)) << v;
  }
  for (const char* v : {"15/03/2024", "31/12/1899"}) EXPECT_TRUE(DataPreenchida(v)) << v;
  for (const char* v : {"", " ", "  :  ", "  :  :  "}) EXPECT_TRUE(HoraVazia(v)) << '"' << v << '"';
  EXPECT_TRUE(HoraPreenchida("10:00"));

  EXPECT_EQ(FormataHora("9:5"), "09:05:00");
  EXPECT_THROW(FormataHora("25:00"), EConvertError);
  EXPECT_EQ(DataAno9999("15/03/2024"), EncodeDate(9999, 3, 15));
  EXPECT_EQ(DataAno9999("29/02/2024"), EncodeDate(2024, 2, 29)) << "9999 has no 29 February: the text itself";
  EXPECT_THROW(DataAno9999("xx"), EConvertError);
}

TEST(FuncoesData, AgesByTheCalendar) {
  struct Idade {
    const char* referencia;
    const char* nascimento;
    int anos;
    const char* detalhada;
  };
  // A month counts only once its day number is reached. From 29/02/2000 to 28/02/2001 the day 28
  // is below 29, so 11 months count, up to 29 January, and 30 days are left over. The years are
  // signed, -1 where the reference comes before the birth, but the detailed text gives the
  // distance. A missing or impossible date gives zeros instead of an exception.
  const Idade cases[] = {
      {"14/03/2024", "15/03/2000", 23, "23A 11M 28D"},  // the day before the birthday
      {"15/03/2024", "15/03/2000", 24, "24A 0M 0D"},    // the birthday
      {"16/02/2024", "15/03/2000", 23, "23A 11M 1D"},
      {"01/01/1991", "01/01/1990", 1, "1A 0M 0D"},    // 365 days / 365.25 would give 0 years
      {"20/03/2024", "15/01/2024", 0, "0A 2M 5D"},    // 15 Jan + 2 months = 15 Mar, + 5 days
      {"01/03/2023", "31/01/2023", 0, "0A 1M 1D"},    // 31 Jan + 1 month = 28 Feb, + 1 day
      {"28/02/2001", "29/02/2000", 0, "0A 11M 30D"},  // 29 Feb + 11 months = 29 Jan, + 30 days
      {"01/03/2001", "29/02/2000", 1, "1A 0M 1D"},    // 29 Feb + 12 months = 28 Feb, + 1 day
      {"15/01/2024", "20/03/2024", -1, "0A 2M 5D"},   // before the birth: the distance
      {"", "15/03/2000", 0, "0A 0M 0D"},
      {"15/03/2024", "31/02/2000", 0, "0A 0M 0D"},
  };
  for (const Idade& c : cases) {
    EXPECT_EQ(CalculaIdade(c.referencia, c.nascimento), c.anos) << c.referencia << " " << c.nascimento;
    EXPECT_EQ(IdadeDetalhada(c.referencia, c.nascimento), c.detalhada) << c.referencia << " " << c.nascimento;
  }

  struct Diferenca {
    const char* d1;
    const char* d2;
    const char* unidade;
    int valor;
  };
  // Months follow the same day rule: July to September is two, less one because 30 is below 31.
  // Days are full 24-hour spans, so the 47 hours from 15/01 10:00 to 17/01 09:00 count as 1. An
  // unreadable date or an unknown unit gives 0.
  const Diferenca difs[] = {
      {"01/01/1990", "01/01/1991", "A", 1},
      {"01/01/1990", "31/12/1990", "A", 0},
      {"31/07/2024", "30/09/2024", "M", 1},  // 61 days: 30.4375-day months would give 2
      {"30/09/2024", "31/07/2024", "M", 1},  // absolute
      {"31/07/2024", "30/09/2025", "M", 13},
      {"01/01/2024", "01/03/2024", "D", 60},
      {"15/01/2024 10:00", "17/01/2024 09:00", "D", 1},
      {"x", "01/03/2024", "D", 0},
      {"01/01/2024", "01/03/2024", "X", 0},
  };
  for (const Diferenca& d : difs) EXPECT_EQ(DiferencaDatas(d.d1, d.d2, d.unidade), d.valor) << d.d1 << " " << d.d2;
}

TEST(FuncoesData, ElapsedTimes) {
  struct Horas {
    const char* inicio;
    const char* fim;
    const char* texto;
  };
  const Horas horas[] = {
      {"15/03/2024 10:00:00", "15/03/2024 10:30:00", "00:30:00"},  // the whole elapsed time, no second less
      {"15/03/2024 22:00:00", "17/03/2024 00:15:00", "26:15:00"},  // past 24 hours: no wrap
      {"15/03/2024 10:30:00", "15/03/2024 10:00:00", "00:30:00"},  // the end before the start
      {"15/03/2024 10:00:00", "15/03/2024 10:00:00", "00:00:00"},
  };
  for (const Horas& h : horas) EXPECT_EQ(DiferencaHoras(h.inicio, h.fim), h.texto) << h.inicio << " " << h.fim;
  EXPECT_THROW(DiferencaHoras("x", "15/03/2024 10:00:00"), EConvertError);
  // A wait: nothing yet for a sheet opened after the end (one of later today).
  const TDateTime dia = EncodeDate(2024, 3, 15);
  EXPECT_EQ(TempoEspera(dia + EncodeTime(8, 0, 0), dia + EncodeTime(10, 21, 0)), "02:21:00");
  EXPECT_EQ(TempoEspera(dia + EncodeTime(12, 21, 0), dia + EncodeTime(10, 0, 0)), "00:00:00");

  // The arguments are both dates first, then both times, and swapping the ends gives the same
  // text. Days take at least two digits and grow as needed: 1 January to 11 April 2024 is 31 + 29
  // + 31 + 10 = 101. The closing blank is part of the result.
  EXPECT_EQ(TempoDecorrido("15/03/2024", "17/03/2024", "22:00", "00:15"), "01D 02H 15M ");
  EXPECT_EQ(TempoDecorrido("17/03/2024", "15/03/2024", "00:15", "22:00"), "01D 02H 15M ");
  EXPECT_EQ(TempoDecorrido("01/01/2024", "11/04/2024", "00:00", "00:00"), "101D 00H 00M ");
  EXPECT_EQ(TempoDecorrido("15/03/2024", "15/03/2024", "10:00", "xx"), "?");
  EXPECT_EQ(TempoDecorrido("15/03/2024", "", "10:00", "10:00"), "?");
}

TEST(FuncoesData, NumbersAndValues) {
  EXPECT_EQ(StrToIntSeguro(" 42 "), 42);
  EXPECT_EQ(StrToIntSeguro("-7"), -7);
  for (const char* v : {"", "4x", "1.5", "99999999999"}) EXPECT_EQ(StrToIntSeguro(v), 0) << v;
  EXPECT_EQ(ZerosEsquerda("42", 5), "00042");
  EXPECT_EQ(ZerosEsquerda(" 42", 5), "000 42") << "counted on the trimmed text, the text kept";
  EXPECT_EQ(ZerosEsquerda("123456", 3), "123456");
  // Halves round away from zero: 2.5 gives 3 and -1.0005 gives -1.001.
  EXPECT_DOUBLE_EQ(ArredondaDecimais(2, 2.675), 2.68);
  EXPECT_DOUBLE_EQ(ArredondaDecimais(0, 2.5), 3);
  EXPECT_DOUBLE_EQ(ArredondaDecimais(3, -1.0005), -1.001);
  EXPECT_EQ(BoolParaTexto(true), "TRUE");
  EXPECT_EQ(BoolParaTexto(false), "FALSE");
  EXPECT_EQ(IIF(true, Variant("S"), Variant(0)), Variant("S"));
  EXPECT_EQ(IIF(false, Variant("S"), Variant(0)), Variant(0));

  struct Campo {
    TFieldType tipo;
    Variant valor;
    const char* texto;
  };
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so that row fails if large integers
  // pass through floating point. Null, an empty Variant and an empty string share one text, while
  // ftUnknown gives an empty string.
  const Campo campos[] = {
      {ftString, Variant::Null(), "Em branco"},
      {ftInteger, Variant(), "Em branco"},
      {ftString, Variant(""), "Em branco"},
      {ftString, Variant("Ana"), "Ana"},
      {ftMemo, Variant("a\nb"), "a\nb"},
      {ftInteger, Variant(42), "42"},
      {ftLargeint, Variant(9007199254740993LL), "9007199254740993"},
      {ftBoolean, Variant(true), "True"},
      {ftFloat, Variant(1234.5), "1234.50"},
      {ftCurrency, Variant(0.125), "0.13"},
      {ftBCD, Variant::FromDecimal(123456, 2), "1234.56"},
      {ftFMTBcd, Variant::FromDecimal(-5, 1), "-0.50"},
      {ftDate, Variant::FromDate(k15Mar2024), "15/03/2024"},
      {ftTime, Variant::FromTime(k090503), "09:05:03"},
      {ftDateTime, Variant::FromDateTime(k15Mar2024 + k090503), "15/03/2024 09:05:03"},
      {ftUnknown, Variant(1), ""},
  };
  for (const Campo& c : campos) EXPECT_EQ(ValorCampoTexto(c.tipo, c.valor), c.texto) << c.texto;
}
