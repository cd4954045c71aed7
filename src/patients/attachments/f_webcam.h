// TfrmWebCam: one still picture from the browser's camera (video only), 320 x 240,
// left as "webcam.jpg" in the session's cache folder. Modal result 1: a new picture;
// 2: the user gave up. The page sends the JPEG as an upload of uplWebCam (a control
// of no size: the page's own button takes the picture); the receiver recWebCam also
// takes "saveimg" with "img" (the JPEG's Base64) and "closeapp".
#pragma once

#include <map>
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/panel.h"

namespace vel {

class TfrmWebCam final : public TForm {
 public:
  explicit TfrmWebCam(TComponent* owner);

  THTMLFrame htmCamera{this, "htmCamera"};
  TEventReceiver recWebCam{this, "recWebCam"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TFileUpload uplWebCam{this, "uplWebCam"};

  void UniFormShow();
  void recWebCamAjaxEvent(const std::string& EventName, const std::map<std::string, std::string>& Params);
  void uplWebCamCompleted(const std::string& Caminho);
};

TfrmWebCam& frmWebCam();

}  // namespace vel
