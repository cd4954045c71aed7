// Which normal-value ranges of a laboratory exam apply to a patient: by sex (blank
// or 'A' any sex) and by an age band in years ('A', blank or none), months ('M')
// or days ('D'). A missing bound is no limit on its side, so that an open-ended
// band ("up to 50 years", "from 60 years") applies to every age on that side.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/datetime.h"

namespace vel {

class TClientDataSet;

// The age at a date in whole days, months (30.4375 days) and years (365.25 days);
// all 0 when either date is missing.
struct TIdadeExame {
  int Dias = 0, Meses = 0, Anos = 0;
};
TIdadeExame IdadeNaData(std::optional<TDateTime> Nascimento, std::optional<TDateTime> Data);

// One normal-value row (EX_VAL_NORMAIS: SEXO, IDADE_INI, IDADE_FIM, TIPO_IDADE,
// DE_VAL_NORMAL).
struct TValorNormal {
  std::string Sexo;
  std::optional<double> IdadeIni, IdadeFim;
  std::string TipoIdade;
  std::string Texto;
};

bool ValorNormalAplica(const TValorNormal& Valor, const std::string& SexoPaciente, const TIdadeExame& Idade);
// The texts of the rows that apply, in order (repeats kept), joined by a carriage
// return; "" when none applies.
std::string ValoresNormais(const std::vector<TValorNormal>& Valores, const std::string& SexoPaciente,
                           const TIdadeExame& Idade);

// Fills the column VALORES_NORMAIS of every row of a result dataset (the exam in
// CD_EXAME) with the ranges in force on the request's day (Dia) that apply to the
// patient's sex and age, cut to the column's size; the rows are browsed with the
// controls disabled and the dataset is left on its first row.
void PreencheValoresNormais(TClientDataSet& Resultados, const std::string& Sexo, std::optional<TDateTime> Nascimento,
                            std::optional<TDateTime> Dia);

}  // namespace vel
