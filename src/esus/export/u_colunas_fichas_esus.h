// The list columns of the exporters of one sheet kind's records (home attendance,
// home visit, food-consumption markers, eligibility assessment, vaccination): the
// shared grid's titles and widths.
#pragma once

namespace vel {
class TDBGrid;
}

namespace vel::esus {

void ColunasFichasESUS(TDBGrid& grade);

}  // namespace vel::esus
