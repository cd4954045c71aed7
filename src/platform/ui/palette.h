// The colours that several screens share, named by what they paint. A colour of
// one screen only stays in that screen.
#pragma once

#include "platform/ui/types.h"

namespace vel {

// Light grey: run-time dialogs, the viewer's footer, read-only text fields.
constexpr TColor kCinza = 0x00DBDBDB;
// The module's dark green (#006060): the main form's header, its unit band and round buttons.
constexpr TColor kVerde = 0x00606000;

}  // namespace vel
