/*
 * Builds message boxes as forms owned by the session's root. MessageDlg and MessageDlgAsync both
 * check that there is a current session, let NewBox create the TMessageForm, set an OnClose that
 * frees it and only then show it; the first returns the result, the second passes it to a
 * callback. The form's constructor does the whole layout, placing the buttons under a text height
 * estimated from the character count.
 */
#include "platform/ui/messagebox.h"

#include <algorithm>

#include "platform/text/encoding.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/session.h"

namespace vel {

// TMessageForm also builds the buttons' component names from these captions, so changing one
// renames its button ("btnSim", "btnOk"). A value that is not exactly one flag gives an empty
// string.
const char* ButtonCaption(TMsgDlgBtn b) {
  switch (b) {
    case mbYes: return "Sim";
    case mbNo: return "Não";
    case mbOK: return "Ok";
    case mbCancel: return "Cancelar";
    case mbAbort: return "Abortar";
    case mbRetry: return "Repetir";
    case mbIgnore: return "Ignorar";
    case mbAll: return "Todos";
    case mbClose: return "Fechar";
  }
  return "";
}

const char* DialogTitle(TMsgDlgType t) {
  switch (t) {
    case mtWarning: return "Aviso";
    case mtError: return "Erro";
    case mtInformation: return "Informação";
    case mtConfirmation: return "Confirmação";
    case mtCustom: return "Velantrio";
  }
  return "";
}

namespace {

int ResultOf(TMsgDlgBtn b) {
  switch (b) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbClose: return mrClose;
  }
  return mrNone;
}

// The constructor creates no image for mtCustom, so the empty path is not used there.
const char* IconOf(TMsgDlgType t) {
  switch (t) {
    case mtWarning: return "/imgs/ui/warning.svg";
    case mtError: return "/imgs/ui/error.svg";
    case mtInformation: return "/imgs/ui/info.svg";
    case mtConfirmation: return "/imgs/ui/question.svg";
    case mtCustom: return "";
  }
  return "";
}

// "\r\n" and the system's lone "\r" both break lines.
std::string Lines(std::string_view s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r') {
      r += '\n';
      // Skips the second half of a "\r\n" pair, so "a\r\nb\rc" becomes "a\nb\nc" and not a text
      // with a blank line in it.
      if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
    } else {
      r += s[i];
    }
  }
  return r;
}

int TextHeight(const std::string& text, int charsPerLine) {
  int lines = 0;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    size_t len = Utf8Length(std::string_view(text).substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    // Rounds up, and counts an empty line as one: 120 characters at 52 a line give (120 + 51) / 52
    // = 3 lines, 54 pixels.
    lines += std::max<int>(
        1, static_cast<int>((len + static_cast<size_t>(charsPerLine) - 1) / static_cast<size_t>(charsPerLine)));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines * 18;
}

}  // namespace

TMessageForm::TMessageForm(TComponent* owner, std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons,
                           std::string_view title, int defaultButton)
    : TForm(owner, "MessageDlg"), text_(Lines(IsValidUtf8(text) ? std::string(text) : Win1252ToUtf8(text))) {
  SetCaption(title.empty() ? DialogTitle(type) : std::string(title));
  SetBorderStyle(bsDialog);
  SetBorderIcons(biSystemMenu);
  const int width = 420;
  // At least the icon's 36 pixels, so the buttons stay below it, and at most 420 however long the
  // text is.
  int textHeight = std::clamp(TextHeight(text_, 52), 36, 420);
  bool icon = type != mtCustom;
  // With an icon the text starts after margin, icon and gap: 16 + 36 + 16 = 68.
  int left = icon ? 68 : 16;
  if (icon) {
    auto& img = Create<TImage>("imgIcone");
    img.SetParent(this);
    img.SetBounds(16, 16, 36, 36);
    img.SetUrl(IconOf(type));
  }
  auto& lbl = Create<TLabel>("lblMensagem", text_);
  lbl.SetParent(this);
  lbl.SetWordWrap(true);
  lbl.SetBounds(left, 16, width - left - 16, textHeight);
  int top = 16 + textHeight + 16;
  if (buttons == 0) buttons = mbOK;
  std::vector<TMsgDlgBtn> list;
  // The order of this list, not the caller's, sets the order on screen and what defaultButton
  // counts.
  for (TMsgDlgBtn b : {mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbClose})
    if (buttons & b) list.push_back(b);
  int n = static_cast<int>(list.size());
  // Aligns the row to the right margin; each button takes 80 pixels plus a gap of 8. Two buttons
  // start at 420 - 16 - 176 + 8 = 236, and the second ends at 324 + 80 = 404.
  int x = width - 16 - n * 88 + 8;
  if (defaultButton < 1 || defaultButton > n) defaultButton = 1;
  for (int i = 0; i < n; ++i) {
    TMsgDlgBtn kind = list[static_cast<size_t>(i)];
    // "Não" would put an accented letter in the component name, so this button gets a plain one.
    auto& btn = Create<TButton>(kind == mbNo ? std::string("btnNao") : std::string("btn") + ButtonCaption(kind),
                                ButtonCaption(kind));
    btn.SetParent(this);
    btn.SetBounds(x + i * 88, top, 80, 28);
    btn.SetModalResult(ResultOf(list[static_cast<size_t>(i)]));
    if (i + 1 == defaultButton) {
      btn.SetDefault(true);
      btn.SetFocus();
    }
    if (list[static_cast<size_t>(i)] == mbCancel || list[static_cast<size_t>(i)] == mbNo || n == 1) btn.SetCancel(true);
  }
  SetBounds(0, 0, width, top + 28 + 16 + 32);  // the height includes the title bar
}

namespace {
// Session::Current() is used unchecked here, so callers first make sure that a session exists.
TMessageForm& NewBox(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons, std::string_view title,
                     int defaultButton) {
  Session& s = Session::Current();
  return s.Root().Create<TMessageForm>(text, type, buttons, title, defaultButton);
}
}  // namespace

int MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons, int defaultButton, std::string_view title) {
  Session* s = Session::CurrentOrNull();
  if (!s) return mrNone;
  TMessageForm& box = NewBox(text, type, buttons, title, defaultButton);
  // Must be set before ShowModal, which returns only after the box has closed. The box is given up
  // for freeing here, so don't use it after that call.
  box.OnClose = [](TForm& f, TCloseAction&) { Session::Current().FreeInstance(f); };
  return box.ShowModal();
}

void MessageDlgAsync(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons, std::function<void(int)> done,
                     std::string_view title) {
  Session* s = Session::CurrentOrNull();
  // Without a session, done is dropped without being called.
  if (!s) return;
  TMessageForm& box = NewBox(text, type, buttons, title, 0);
  box.OnClose = [](TForm& f, TCloseAction&) { Session::Current().FreeInstance(f); };
  box.ShowModalAsync(std::move(done));
}

void ShowMessage(std::string_view text, TMsgDlgType type, std::string_view title) {
  MessageDlgAsync(text, type, mbOK, {}, title);
}

}  // namespace vel
