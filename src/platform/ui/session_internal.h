// The side of a session that only the controls, forms and server of the UI layer
// use: registering controls and forms, the modal stack, the focus and one-time
// operations for the browser. Screens and domain code never include this header.
#pragma once

#include <cstdint>

#include "platform/ui/session.h"

namespace vel {

class SessionAccess {
 public:
  static TControl* FindControl(const Session& s, uint32_t id) { return s.FindControl(id); }
  static void ControlGone(Session& s, TControl* c) { s.ControlGone(c); }
  static void QueueDelete(Session& s, uint32_t id) { s.QueueDelete(id); }
  static void NoteChanged(Session& s, TControl* c) { s.NoteChanged(c); }
  static void NoteTreeChanged(Session& s) { s.NoteTreeChanged(); }
  static void RequestFocus(Session& s, TControl* c) { s.RequestFocus(c); }
  static void AddForm(Session& s, TForm* f) { s.AddForm(f); }
  static void RemoveForm(Session& s, TForm* f) { s.RemoveForm(f); }
  static void PushModal(Session& s, ModalWait* w) { s.PushModal(w); }
  static unsigned NextZ(Session& s) { return s.NextZ(); }
  static bool IsMainForm(const Session& s, const TForm* f) { return s.IsMainForm(f); }
  static void AddOp(Session& s, Json op);
};

}  // namespace vel
