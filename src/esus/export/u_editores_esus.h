// F2 of the exporter windows: the row's record opened in its editing screen, so
// that it is completed before it is sent. The user needs the right to change
// records of that screen's action.
#pragma once

#include "esus/export/u_membros_esus.h"
#include "platform/core/variant.h"

namespace vel::esus {

// The main menu's action of the editor, whose ALT right the opening asks for.
std::string_view AcaoEditorESUS(TEditorESUS e);

// Loads the record (unit and number) where its editor reads it and shows the
// editor modally. Without the right: "Impossivel alterar registro!" and false.
bool AbreEditorESUS(TEditorESUS e, const Variant& unidade, const Variant& numero);

}  // namespace vel::esus
