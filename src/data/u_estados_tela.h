// The browse and edit states of a register screen. ModoConsulta and ModoEdicao
// walk the components a form or frame owns and set each control's enabled,
// read-only and colour properties by its class, its Tag and, for buttons, its name:
//
//   Tag 1  fixed: fields stay enabled and read-only in both states (buttons untouched)
//   Tag 2  numbers, edits and combos read-only (but enabled) in the edit state
//   Tag 3  plain edits, combos and date fields stay editable in the browse state (filters)
//   Tag 9  grids enabled only in the edit state
//   Tag 55 buttons enabled only in the edit state
//   Tag 66 buttons disabled in both states
//   Tag 88 grids and buttons enabled in both states
//   Tag 99 plain edits editable in browse and read-only in edit; left out of OrganizaBotoes
//
// In browse the saving and editing aids (btnSalvar, btnCancelar, btnOk1, btnCancel1
// and the btnBusca.., btnSelecionar.., btnLimpar.., btnCarrega.., btnWebcam..,
// btnExcluirFoto.. buttons) are disabled and every other button enabled; in edit the
// reverse; menu buttons are enabled in browse and disabled in edit, Tag 55 the
// reverse. Every field touched loses its error marker, and edits read their text
// with the mask's literals. Both act on a form or frame whose class derives from
// the form or frame class directly; anything else is left as it is.
#pragma once

#include "platform/core/component.h"
#include "platform/ui/palette.h"
#include "platform/ui/types.h"

namespace vel {

constexpr TColor kCorSomenteLeitura = kCinza;  // grey of read-only text fields
constexpr TColor kCorEdicao = clWhite;         // white of fields returned to editing

void ModoConsulta(TComponent& Tela);
void ModoEdicao(TComponent& Tela);
// The same states for a form one class further down as well: an entry built on a
// base form of our own that several screens share (ModoConsulta and ModoEdicao
// leave such a form as it is).
void ModoConsultaDerivada(TComponent& Tela);
void ModoEdicaoDerivada(TComponent& Tela);
// Lines up the visible bit and menu buttons of the bar that holds "btnIncluir" in
// their tab order (0 to 30): from Left 5, 3 pixels apart, on btnIncluir's Top. For
// a form deriving from the form class directly or through one class, or a frame
// deriving from the frame class directly.
void OrganizaBotoes(TComponent& Tela);
// A button that saves or aids editing (enabled only in the edit state).
bool BotaoDeEdicao(const std::string& nome);

}  // namespace vel
