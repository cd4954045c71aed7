// The rules of the embracement screen that need no screen: who sees the pregnancy
// box and the growth chart, the gestational age, the columns of each recording
// block (kept while browsing the history, copied from an earlier sheet, cleared),
// and the patient's earlier concluded sheets of an allowed specialty.
#pragma once

#include <string>
#include <vector>

#include "platform/core/datetime.h"

namespace vel {

// Whole years between the birth date and the sheet's date, in years of 365.25 days.
int AnosAcolhimento(TDateTime Nascimento, TDateTime Data);
// The "Gestante" box: women from 10 to 55 years on the sheet's date.
bool GestanteVisivel(const std::string& Sexo, int Anos);
// "ver Gráfico": patients under 19 (the BMI class shows otherwise).
bool GraficoVisivel(int Idade);
// Whole weeks from the last menstrual date to the sheet's date.
int SemanasGestacao(TDateTime Dum, TDateTime Data);

// The columns a block keeps and copies (1 reason, 2 measurements, 3 assessment).
const std::vector<std::string>& ColunasBloco(int Bloco);
// The columns "Limpar dados" clears: the kept ones, and the chest for block 2.
std::vector<std::string> ColunasLimpaBloco(int Bloco);
// The column of an earlier sheet that a block column takes (block 1 takes the
// professional, specialty and reason code of the sheet as its triage ones).
std::string ColunaOrigemBloco(int Bloco, const std::string& Coluna);

// The patient's concluded sheets other than this one whose specialty the sheet's
// specialty allows (ESPECIALIDADES_CONSULTORIO), oldest first, with the CIAP's
// CD_SIA; parameters NMATRICULA, CD_UNIDADE, NFICHA, CD_ESPEC and, for "Somente
// Meus", CD_MEDICO.
std::string SQLHistoricoAcolhimento(bool SomenteMeus);

}  // namespace vel
