// Routines that shape forms in the browser: the standard set-up every form and
// frame runs when it is created or shown, field error markers, focus, masks, the
// progress mask with its "( n de m )" counter and the toast notifications. They
// act on the session of the running event; every text reaches the page as text.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace vel {

class TControl;
class TDBGrid;
class TEdit;
class TForm;
class TProgressBar;

// The standard set-up of a form (its class deriving from the form class directly
// or through one class) or a frame (directly): Enter moves to the next field and
// Ctrl+Up to the previous one (no cycling); a page control named "pg" opens on its
// second page; with Opcao the button permissions of that action apply; with
// Organiza the action buttons line up; grids sort by title click and paging grids
// fit their page; client datasets with a provider get the standard error handlers;
// date and time fields start empty (data-aware dates only show empty; Tag 2 keeps
// them) and times take seconds; buttons with Tag 55 or 88 or of 26x24, 24x24 or
// 26x26 pixels are drawn silver with the green pictures, Tag 56 red, both without
// a tab stop, and a search button (the search picture, no caption) masks the page
// while it searches; menu buttons open their list on a click (Tag 55 or 88:
// silver); speed buttons take the button-face colour; progress bars the theme's
// green gradient. Any other component is left as it is.
void ConfiguraFormulario(TComponent& Tela, const std::string& Opcao = {}, bool Organiza = true, bool = false);
// The page size fitted to the grid's height (its designed page size scaled by its
// height over its designed height, 2 rows fewer with Reduzir); the rows are read
// again. Tag 99 hides the paging bar; a paging grid shows it with MostrarPaginacao.
void AjustaPaginacaoGrid(TDBGrid& Grid, bool Reduzir, bool MostrarPaginacao);
// An editing grid's keys: a letter, a digit, a key of the numeric pad, space, ';', '-'
// or Insert typed on a cell opens the cell's editor (not while one is open). The
// grid's editors are plain text inputs, so there are no number spinners to tame.
void ConfiguraEventosGrid(TDBGrid& Grid);
// The fill of a progress bar: empty "GRADIENTVERDE"; "CORTEMA", "GRADIENTVERDE"
// (or GREEN), "GRADIENTCINZA" (PRATA, SILVER) the theme's classes; a colour; or
// a gradient "[direction,]colour,colour..." (TOP, BOTTOM, RIGHT, LEFT or an angle
// in DEG; top when none).
void MostraBarraProgresso(TProgressBar& Barra, const std::string& Esquema);
// The client focus function that selects the whole text on entry.
std::string FuncaoFocusJS();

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
// Focuses edits and combo boxes (plain and data-aware) after the event; other
// controls: nothing.
void SetFocusJS(TControl& Controle, const std::string& = {});
// A label's caption, or the text a data-aware edit shows (its field is not
// written); other controls: nothing.
void SetTextoJS(TControl& Controle, const std::string& Texto);

// `s` as a JavaScript string literal in double quotes that reads back as `s`
// whatever it holds: quotes, backslashes and line breaks (CR, LF, U+2028, U+2029)
// are escaped and "<" is written as \x3C, so that typed text can neither end the
// literal nor close the <script> element it travels in.
std::string LiteralJS(const std::string& s);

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

// The session's screen mask with Texto while the object lives; off again on every
// way out, an exception too.
class TMascaraSessao {
 public:
  explicit TMascaraSessao(const std::string& Texto = "Aguarde...");
  ~TMascaraSessao();
  TMascaraSessao(const TMascaraSessao&) = delete;
  TMascaraSessao& operator=(const TMascaraSessao&) = delete;
};

}  // namespace vel
