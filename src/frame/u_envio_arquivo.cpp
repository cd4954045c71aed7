#include "frame/u_envio_arquivo.h"

#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/session.h"

namespace vel {

TArquivoEnviado EnviaArquivo(const TEnvioArquivo& envio, bool& recusado) {
  recusado = false;
  TComponent& raiz = Session::Current().Root();
  TForm& f = raiz.Create<TForm>(envio.Formulario);
  struct Libera {
    TComponent& raiz;
    TForm& f;
    ~Libera() { raiz.Free(&f); }
  } libera{raiz, f};
  f.SetCaption(std::string(envio.Titulo));
  f.SetBorderStyle(bsDialog);
  f.SetBounds(0, 0, 380, 130);
  TLabel& lbl = f.Create<TLabel>("lblArquivo");
  lbl.SetParent(&f);
  lbl.SetCaption("Por favor, selecione um Arquivo");
  lbl.SetBounds(16, 12, 340, 17);
  TFileUpload& up = f.Create<TFileUpload>(envio.Componente);
  up.SetParent(&f);
  up.SetBounds(16, 40, 150, 30);
  up.SetCaption("Procurar...");
  up.SetAccept(std::string(envio.Aceita));
  up.SetMaxFileSize(envio.Limite);
  up.SetTexts(std::string(envio.Enviando), std::string(envio.GrandeDemais));
  TButton& cancel = f.Create<TButton>("btnCancelar", "Cancelar");
  cancel.SetParent(&f);
  cancel.SetBounds(250, 40, 100, 30);
  cancel.SetModalResult(mrCancel);
  TArquivoEnviado enviado;
  up.OnCompleted = [&f, &enviado](TFileUpload&, const std::string& nome, const std::string& path) {
    enviado = {path, nome};
    f.SetModalResult(mrOk);
  };
  up.OnError = [&f, &recusado](TFileUpload&, const std::string&) {
    recusado = true;
    f.SetModalResult(mrAbort);
  };
  if (f.ShowModal() != mrOk) return {};
  return enviado;
}

}  // namespace vel
