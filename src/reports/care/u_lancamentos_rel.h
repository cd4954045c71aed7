// The attendance lines the care listings read from three sources: an encounter
// sheet's procedures (a sheet without procedures gives one line; absences are left
// out by the caller's condition), production entries with their own quantity, and the
// lines of other attendances (SADT), one each. Each listing names its columns; these
// are the sources' FROM clauses with the joins of the procedure (P), patient (PA), the
// patient's municipality (MUN) and the professional (M), all on F.
#pragma once

#include <string>

#include "platform/core/datetime.h"

namespace vel {

class TDataSet;
class TReport;

extern const char* const kFichasLancamentos;    // F (FICHAATENDIMENTO) and PF (PROCEDFICHA)
extern const char* const kProducaoLancamentos;  // F (PRODUCAO)
extern const char* const kSadtLancamentos;      // F (SADT) and PF (PROCEDSADT)
// P on the part's procedure column (PF.CD_PROCED, or F.CD_PROCED in production), PA, MUN, M.
std::string JuncoesLancamentos(const char* procedimento);

// The persons of a listing: its distinct NMATRICULA (homonyms apart, one patient once
// whatever the order or the groups). The dataset's position is left at its first row.
int PessoasLancamentos(TDataSet& dados);

// The summary's persons line (lblPessoas, ppPessoas) with the count, or hidden.
void LegendaPessoas(TReport& rep, int pessoas, bool mostra);
// "Período de: " + from + " à " + to into ppPeriodo.
void LegendaPeriodo(TReport& rep, TDateTime de, TDateTime ate);

}  // namespace vel
