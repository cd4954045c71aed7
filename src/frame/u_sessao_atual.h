// Who and where the session is: the unit chosen at login (dm.cdsUA) and the user's
// code (uMM.US_CODIGO). Before writing either again in a file of its own, use these.
#pragma once

namespace vel {

// The code of the session's current unit; 0 before one is chosen.
int UnidadeAtualSessao();
// The code of the session's user; 0 before the login.
int UsuarioAtualSessao();

}  // namespace vel
