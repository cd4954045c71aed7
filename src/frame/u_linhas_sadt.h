// The procedure lines of an other attendance (PROCEDSADT): field rules, a new line's
// defaults from the shared entry (dmVel.cdsSADT) and the checks before a post. The
// shared module's own line dataset and the other-attendances screen's take them
// alike; the screen's asks for a blank procedure, the shared one (lines its callers
// fill themselves) does not. A Tag other than 0 on the lines runs only the light
// checks (quantity and the PSI instrument): the lines a screen adds by itself.
#pragma once

namespace vel {

class TClientDataSet;
class TdmVel;

void LigaLinhasSADT(TdmVel& Vel, TClientDataSet& Linhas, bool ExigeProcedimento);

}  // namespace vel
