// The posology assistant's text and quantity, one table of schemes.
#include <gtest/gtest.h>

#include "documents/u_posologia.h"

using namespace vel;

namespace {

// One row of the table. nome only labels a failed check; texto and quantidade are what
// MontaPosologia must return for e.
struct CasoPosologia {
  const char* nome;
  TEsquemaPosologia e;
  const char* texto;
  // Whole number even when dose times count is not: 0,5 x 3 x 7 = 10,5 is expected as 10.
  int quantidade;
};

// Doses a day are 24 divided by horas, so "08" gives 3 and one tablet for 7 days gives 21.
// tipoTrat scales the duration: 'D' days, 'S' weeks (2 x 2 x 14 = 56), 'I' indefinite.
TEsquemaPosologia Intervalo(const char* dose, const char* unid, const char* horas, const char* trat, char tipoTrat) {
  TEsquemaPosologia e;
  e.Dose = dose, e.Unidade = unid, e.Tipo = 'I', e.Intervalo = horas, e.Tratamento = trat, e.TipoTratamento = tipoTrat;
  return e;
}
// vezes doses fall in each span of per units of tipoPer: twice every 2 days for 10 days is 2 x 10
// / 2 = 10. Numbers come zero-padded, and the text drops the zero: "03" reads "3 vezes", "01"
// reads "1 vez".
TEsquemaPosologia Frequencia(const char* dose, const char* vezes, const char* per, char tipoPer, const char* trat,
                             char tipoTrat) {
  TEsquemaPosologia e;
  e.Dose = dose, e.Unidade = "CP", e.Tipo = 'F', e.Vezes = vezes, e.Periodo = per, e.TipoPeriodo = tipoPer;
  e.Tratamento = trat, e.TipoTratamento = tipoTrat;
  return e;
}
// One dose per period, in the shift given by turno. The letter 'M' depends on its position:
// morning in turno, month in tipoPer and tipoTrat. Two drops every 2 days for a month of 30 days
// make 2 x 30 / 2 = 30.
TEsquemaPosologia Periodo(const char* dose, char turno, const char* per, char tipoPer, const char* trat, char tipoTrat) {
  TEsquemaPosologia e;
  e.Dose = dose, e.Unidade = "GOTAS", e.Tipo = 'P', e.Turno = turno, e.Periodo = per, e.TipoPeriodo = tipoPer;
  e.Tratamento = trat, e.TipoTratamento = tipoTrat;
  return e;
}
// Takes the scheme by value and returns the changed copy, so it can wrap any builder above. The
// flag overrides the treatment fields: an 'I' treatment alone counts 0, but here 1 x 2 x 30 = 60.
TEsquemaPosologia Continuo(TEsquemaPosologia e) {
  e.Continuo = true;
  return e;
}

}  // namespace

TEST(Posologia, TextAndQuantityOfEachScheme) {
  const CasoPosologia casos[] = {
      {"interval", Intervalo("1", "COMPRIMIDO", "08", "7", 'D'), "1 comprimido a cada 8 horas durante 7 dia(s)", 21},
      {"blank unit", Intervalo("2", " ", "12", "2", 'S'), "2 unidade a cada 12 horas durante 2 semana(s)", 56},
      // No interval chosen: the text stops after " a cada " and a day counts 24 doses.
      {"no interval", Intervalo("1", "CP", "", "1", 'D'), "1 cp a cada  durante 1 dia(s)", 24},
      {"frequency per day", Frequencia("1", "03", "1", 'D', "10", 'D'), "1 cp 3 vezes por dia durante 10 dia(s)", 30},
      {"frequency per week", Frequencia("1", "01", "1", 'S', "4", 'S'), "1 cp 1 vez por semana durante 4 semana(s)", 4},
      {"frequency per month", Frequencia("1", "02", "1", 'M', "3", 'M'), "1 cp 2 vezes por mês durante 3 mes(es)", 6},
      {"frequency every 2 days", Frequencia("1", "02", "2", 'D', "10", 'D'),
       "1 cp 2 vezes a cada 2 dia(s) durante 10 dia(s)", 10},
      // An indefinite period adds no text and counts as one day.
      {"frequency indefinite period", Frequencia("1", "02", "1", 'I', "5", 'D'), "1 cp 2 vezes durante 5 dia(s)", 10},
      {"period every 2 days", Periodo("2", 'N', "2", 'D', "1", 'M'), "2 gotas pela noite a cada 2 dia(s) durante 1 mes(es)",
       30},
      {"period daily", Periodo("1", 'M', "1", 'D', "7", 'D'), "1 gotas pela manhã durante 7 dia(s)", 7},
      // The fixed week text keeps its trailing blank: two blanks before the duration.
      {"period weekly", Periodo("1", 'T', "1", 'S', "8", 'S'), "1 gotas pela tarde a cada semana  durante 8 semana(s)", 8},
      {"period monthly", Periodo("1", 'M', "1", 'M', "6", 'M'), "1 gotas pela manhã a cada mês  durante 6 mes(es)", 6},
      // Indefinite treatment without continuous use: nothing to dispense.
      {"indefinite treatment", Intervalo("1", "CP", "08", "1", 'I'), "1 cp a cada 8 horas durante 1 indeterminado", 0},
      // Continuous use: no duration, thirty days.
      {"continuous", Continuo(Intervalo("1", "CP", "12", "", 'I')), "1 cp a cada 12 horas", 60},
      {"continuous weekly", Continuo(Frequencia("1", "01", "1", 'S', "", 'D')), "1 cp 1 vez por semana", 4},
      // Fractions and decimal commas count as such; the text stays as typed.
      {"half", Intervalo("1/2", "CP", "12", "10", 'D'), "1/2 cp a cada 12 horas durante 10 dia(s)", 10},
      {"decimal comma", Intervalo("0,5", "CP", "08", "7", 'D'), "0,5 cp a cada 8 horas durante 7 dia(s)", 10},
      {"one and a half", Intervalo("1 1/2", "CP", "24", "10", 'D'), "1 1/2 cp a cada 24 horas durante 10 dia(s)", 15},
      {"dose with words", Intervalo("20 gotas", "FR", "06", "1", 'D'), "20 gotas fr a cada 6 horas durante 1 dia(s)", 80},
      {"empty dose", Intervalo("", "CP", "08", "1", 'D'), " cp a cada 8 horas durante 1 dia(s)", 3},
  };
  for (const CasoPosologia& c : casos) {
    TPosologiaMontada r = MontaPosologia(c.e);
    // The whole text must match, so letter case and doubled blanks count. EXPECT lets the
    // remaining rows run after a failure.
    EXPECT_EQ(r.Texto, c.texto) << c.nome;
    EXPECT_EQ(r.Quantidade, c.quantidade) << c.nome;
  }
}

TEST(Posologia, HalvesRoundToTheEvenNeighbour) {
  // 0,5 x 1 x 5 = 2,5 -> 2; 0,5 x 1 x 7 = 3,5 -> 4.
  EXPECT_EQ(MontaPosologia(Intervalo("0,5", "CP", "24", "5", 'D')).Quantidade, 2);
  // Both cases are needed: rounding halves up would pass here but give 3 above, while truncating
  // would pass above but give 3 here.
  EXPECT_EQ(MontaPosologia(Intervalo("0,5", "CP", "24", "7", 'D')).Quantidade, 4);
}
