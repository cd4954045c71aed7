// What the vaccination reports share: the dose combo of the vaccine typed, the lot
// search, the filters that add a line to the printed description, and the sheets'
// vaccinations mapped to the register's vaccines and doses.
#pragma once

#include <string>
#include <string_view>

#include "reports/framework/u_condicoes_rel.h"

namespace vel {

class TComboBox;
class TEdit;

// The active labelled doses of the vaccine typed, "Todas" (0) first and chosen; true
// when there are some. Otherwise the combo is left empty (and the form hides it), so
// an earlier vaccine's dose never filters.
bool CarregaDosesRel(TComboBox& cbDose, const TEdit& edVacina);
// The unit's lots of the vaccine typed; the one chosen into edLote.
void PesquisaLoteRel(const TEdit& edVacina, TEdit& edLote);
// A typed text filter: the condition and "<rotulo><value>" joined to the description.
void FiltroTextoRel(TCondicoesRel& c, std::string& descricao, TCondicoesRel::TColunas colunas, const TEdit& e,
                    std::string_view rotulo);
// Segment, area and micro-area of the patient (P) as typed.
void FiltroTerritorioRel(TCondicoesRel& c, std::string& descricao, const TEdit& segmento, const TEdit& area,
                         const TEdit& microarea);

// FROM and joins of the sheets' vaccinations (FV, F, V, VD, PV, PD, P, U).
extern const char* const kJuncoesVacinaFicha;

}  // namespace vel
