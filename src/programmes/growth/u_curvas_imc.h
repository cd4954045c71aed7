// Reference curves of body-mass index for age drawn on the growth charts.
#pragma once

#include <vector>

namespace vel {

struct TPontoCurva {
  double meses;
  double z[5];  // BMI at z-scores -3, -2, 0 (median), +2, +3
};

// Girls or boys; the 0-5 years curves (birth to 60 months) or the 5-19 years ones.
const std::vector<TPontoCurva>& CurvaIMC(bool Feminino, bool Ate5Anos);
// Where the values come from, as printed under the charts.
const char* FonteCurvasIMC();

}  // namespace vel
