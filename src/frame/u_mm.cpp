#include "frame/u_mm.h"

#include "data/u_mensagens.h"
#include "platform/core/settings.h"
#include "platform/ui/session.h"

namespace vel {

TuMM& uMM() { return SessionInstance<TuMM>(); }

TuMM::TuMM(TComponent* owner) : TDataModule(owner, "uMM") {
  OnCreate = [this](TDataModule&) { UniGUIMainModuleCreate(); };
}

void TuMM::UniGUIMainModuleCreate() {
  // Named only: the folder is made when a file is first written to it.
  CAM_SESSAO = Session::Current().CacheFolderPath();
  // An installation that works with the document-flow service says so in its settings.
  Settings& s = Settings::Process();
  _IntegradoKavrendo = s.GetBool("Kavrendo", "Integrado", false);
  _UrlKavrendo = s.Get("Kavrendo", "UrlWeb");
}

void TuMM::RESTRequest1AfterExecute(const std::string& StatusText) {
  if (StatusText == "OK") MensagemAlerta("Publicação", "Relatório publicado com sucesso.", 2000, 4, 300);
}

}  // namespace vel
