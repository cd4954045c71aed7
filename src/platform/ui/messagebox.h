// Message boxes: an icon, a text (shown as text: line breaks kept, never read as
// markup) and buttons. MessageDlg waits for the answer inside the calling
// handler; ShowMessage shows the box and returns at once.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/form.h"

namespace vel {

enum class TMsgDlgType : uint8_t { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
using enum TMsgDlgType;

enum TMsgDlgBtn : uint16_t {
  mbYes = 1,
  mbNo = 2,
  mbOK = 4,
  mbCancel = 8,
  mbAbort = 16,
  mbRetry = 32,
  mbIgnore = 64,
  mbAll = 128,
  mbClose = 256,
};
using TMsgDlgButtons = uint16_t;
constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;
constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;

// The box itself, a form like any other (the test client answers it by its buttons).
class TMessageForm : public TForm {
 public:
  TMessageForm(TComponent* owner, std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons, std::string_view title,
               int defaultButton);
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// Modal: returns the modal result of the button pressed (mrYes, mrNo, mrOk ...).
// defaultButton: the 1-based button that Enter presses (0: the first).
int MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons, int defaultButton = 0,
               std::string_view title = {});
// Returns at once; done, if set, gets the result when the box closes.
void MessageDlgAsync(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons, std::function<void(int)> done = {},
                     std::string_view title = {});
void ShowMessage(std::string_view text, TMsgDlgType type = mtInformation, std::string_view title = {});

// Captions and titles of the boxes, in Portuguese.
const char* ButtonCaption(TMsgDlgBtn b);
const char* DialogTitle(TMsgDlgType t);

}  // namespace vel
