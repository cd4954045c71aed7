// The rules of the evolution, nursing-note and surveillance datasets of TdmVel,
// bound when the module is made.
#pragma once

namespace vel {

class TdmVel;
void LigaEvolucoes(TdmVel& v);

}  // namespace vel
