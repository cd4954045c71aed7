// Routines that shape forms in the browser: the standard set-up every form and
// frame runs when it is created or shown, field error markers, focus, masks, the
// progress mask with its "( n de m )" counter and the toast notifications. They
// act on the session of the running event; every text reaches the page as text.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace vel {

class TControl;
class TEdit;
class TForm;

// Enter moves to the next field and Ctrl+Up to the previous one (no cycling);
// a page control named "pg" opens on its second page; with Opcao the button
// permissions of that action apply; with OrganizaBotoes the action buttons line
// up; grids sort by title click; client datasets with a provider get the standard
// error handlers; plain date and time fields start empty; buttons with Tag 55 or
// 88 or of 26x24, 24x24 or 26x26 pixels are drawn silver, Tag 56 red, and a search
// button (the search icon, no caption) masks the page while it searches.
void ConfiguraFormulario(TComponent& Tela, const std::string& Opcao = {}, bool Organiza = true, bool = false);

// The screen mask with a counter, "texto  ( n de m )". The total is kept between
// calls (a call with total 0 and a current value counts against it); without a
// form the kept total is reset and nothing is shown.
void MostraProgresso(TForm* Form, bool Mostra, const std::string& Texto, int Atual, int Total, int = 0);
// Resets the kept total; shows nothing.
void MostraProgressoGlobal(bool Mostra, const std::string& Texto, int Atual, int Total, int = 0);
// The text MostraProgresso shows; empty keeps the mask hidden. Updates the kept total.
std::string TextoProgresso(bool Mostra, const std::string& Texto, int Atual, int Total);

// A field's error marker: red, with the message as its tooltip; an empty message clears it.
void MostraErroCampo(const std::string& Nome, const std::string& Mensagem, TControl* Controle);
void AplicaMascaraJS(TEdit& Edit, const std::string& Mascara);
// Focuses edits, combo boxes and date fields after the event; other controls: nothing.
void SetFocusJS(TControl& Controle, const std::string& = {});
// A label's caption or a plain edit's text.
void SetTextoJS(TControl& Controle, const std::string& Texto);

// A toast: kind 0 success, 1 error, 2 information, 3 log; any other kind shows nothing.
void MensagemHumane(const std::string& Texto, int Tipo, int Timeout = 3000, bool ClickToClose = false,
                    bool WaitForMove = false);

// Toasts by kind with the session's toast settings (timeout in ms).
class humane {
 public:
  humane() = delete;
  static void log(const std::string& texto);
  static void info(const std::string& texto);
  static void error(const std::string& texto);
  static void success(const std::string& texto);
  static void timeout(int ms);
  static void waitForMove(bool b);
  static void clickToClose(bool b);
};

}  // namespace vel
