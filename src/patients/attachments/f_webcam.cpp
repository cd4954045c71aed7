#include "patients/attachments/f_webcam.h"

#include <filesystem>

#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "frame/u_funcoes_js.h"
#include "patients/attachments/u_arquivo_anexo.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmWebCam& frmWebCam() { return SessionInstance<TfrmWebCam>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmWebCam", .Bounds = {0, 0, 380, 410}, .Caption = " Capturar imagem usando WebCam"},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 40},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {256, 6, 90, 28}},
    {.Name = "uplWebCam", .Parent = "pnBotoes", .Bounds = {0, 0, 1, 1}},
    {.Name = "htmCamera", .Align = alClient},
    {.Name = "recWebCam"},
};

// The camera's page: the live video, the hidden 320 x 240 canvas and "Tirar foto".
constexpr const char* kHtml =
    "<div style=\"text-align:center\">"
    "<video id=\"velWebCamVideo\" width=\"320\" height=\"240\" autoplay playsinline muted>Vídeo não disponível.</video>"
    "<canvas id=\"velWebCamCanvas\" width=\"320\" height=\"240\" style=\"display:none\"></canvas><br>"
    "<button id=\"velWebCamFoto\" type=\"button\" style=\"margin-top:6px\">Tirar foto</button></div>";

// Starts the camera and sends the picture; the page's own code, no user text in it.
constexpr const char* kScript = R"JS((function () {
  var tentativas = 0;
  function liga() {
    var v = document.getElementById('velWebCamVideo'), b = document.getElementById('velWebCamFoto');
    var c = document.getElementById('velWebCamCanvas');
    if (!v || !b || !c) { if (++tentativas < 50) setTimeout(liga, 100); return; }
    if (navigator.mediaDevices && navigator.mediaDevices.getUserMedia) {
      navigator.mediaDevices.getUserMedia({ video: true, audio: false })
        .then(function (s) { v.srcObject = s; window.velWebCamStream = s; })
        .catch(function (e) { console.log('WebCam: ' + e); });
    } else {
      console.log('WebCam: camera not available');
    }
    b.onclick = function () {
      c.getContext('2d').drawImage(v, 0, 0, 320, 240);
      var dados = c.toDataURL('image/jpeg');
      v.style.display = 'none';
      c.style.display = '';
      if (window.velWebCamStream) window.velWebCamStream.getTracks().forEach(function (t) { t.stop(); });
      // The picture goes as an upload of the dialog's upload control; without it, by the receiver.
      var up = document.querySelector('[data-name=frmWebCam] [data-name=uplWebCam]');
      if (!up || !window.fetch || !c.toBlob) {
        ajaxRequest(window.frmWebCam.recWebCam, 'saveimg', { img: dados.substring(dados.indexOf(',') + 1) });
        return;
      }
      c.toBlob(function (foto) {
        fetch('/upload/' + up.dataset.velId, { method: 'POST', body: foto, headers: { 'X-File-Name': 'webcam.jpg' } })
          .then(function (r) { if (!r.ok) ajaxRequest(window.frmWebCam.recWebCam, 'erroimg', {}); })
          .catch(function () { ajaxRequest(window.frmWebCam.recWebCam, 'erroimg', {}); });
      }, 'image/jpeg');
    };
  }
  liga();
})();)JS";

}  // namespace

TfrmWebCam::TfrmWebCam(TComponent* owner) : TForm(owner, "frmWebCam") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  htmCamera.SetHTML(kHtml);
  btnCancelar.SetModalResult(2);
  uplWebCam.SetCaption({});
  uplWebCam.SetMaxFileSize(static_cast<int64_t>(kMaxWebCam));
  uplWebCam.SetAccept(".jpg");
  uplWebCam.OnCompleted = [this](TFileUpload&, const std::string&, const std::string& caminho) {
    uplWebCamCompleted(caminho);
  };
  uplWebCam.OnError = [](TFileUpload&, const std::string& motivo) {
    LogServidor("WebCam: imagem recusada: " + motivo);
    Mensagem("Não foi possível receber a imagem da câmera.", 1);
  };
  recWebCam.OnAjaxEvent = [this](TComponent&, const std::string& nome, const std::map<std::string, std::string>& p) {
    recWebCamAjaxEvent(nome, p);
  };
  OnShow = [this](TForm&) { UniFormShow(); };
  OnClose = [](TForm&, TCloseAction& a) { a = caFree; };
}

void TfrmWebCam::UniFormShow() {
  ConfiguraFormulario(*this, {}, false);
  Session::Current().AddJS(kScript);
}

void TfrmWebCam::recWebCamAjaxEvent(const std::string& EventName, const std::map<std::string, std::string>& Params) {
  const std::string nome = Utf8Upper(EventName);
  if (nome == "SAVEIMG") {
    auto it = Params.find("img");
    if (it == Params.end() || !GravaWebCam(it->second, Session::Current().CacheFolder())) {
      LogServidor("WebCam: imagem recusada");
      Mensagem("Não foi possível receber a imagem da câmera.", 1);
      return;
    }
    SetModalResult(1);
  } else if (nome == "ERROIMG") {
    Mensagem("Não foi possível receber a imagem da câmera.", 1);
  } else if (nome == "CLOSEAPP") {
    SetModalResult(2);
  }
}

void TfrmWebCam::uplWebCamCompleted(const std::string& Caminho) {
  const std::string bytes = LeArquivo(Caminho);
  std::error_code ec;
  std::filesystem::remove(Caminho, ec);
  if (!GravaFotoWebCam(bytes, Session::Current().CacheFolder())) {
    LogServidor("WebCam: imagem recusada");
    Mensagem("Não foi possível receber a imagem da câmera.", 1);
    return;
  }
  SetModalResult(1);
}

}  // namespace vel
