#include "frame/u_mm.h"

#include "platform/ui/session.h"

namespace vel {

TuMM& uMM() { return SessionInstance<TuMM>(); }

TuMM::TuMM(TComponent* owner) : TDataModule(owner, "uMM") {
  OnCreate = [this](TDataModule&) { UniGUIMainModuleCreate(); };
}

void TuMM::UniGUIMainModuleCreate() { CAM_SESSAO = Session::Current().CacheFolder(); }

}  // namespace vel
