/*
 * Runs a sheet's PDF job as a posted event of the running session, reaching the print module
 * through a getter shared by the whole process and guarded by a mutex. Start queues a copy of the
 * sheet number; Execute later takes the getter, sets the sheet and renders it.
 */
#include "reports/framework/u_thread_gerar_pdf.h"

#include <mutex>

#include "data/u_log_servidor.h"
#include "frame/u_dm.h"
#include "platform/ui/session.h"

namespace vel {

namespace {
std::mutex mu;
Thread_Gerar_PDF::TObtemModulo& Obtem() {
  static Thread_Gerar_PDF::TObtemModulo f;
  return f;
}
}  // namespace

void Thread_Gerar_PDF::DefineModulo(TObtemModulo obtem) {
  std::lock_guard lock(mu);
  Obtem() = std::move(obtem);
}

void Thread_Gerar_PDF::Start() const {
  Session::Current().Post([ficha = Ficha] { Execute(ficha); });
}

void Thread_Gerar_PDF::Execute(const std::string& Ficha) {
  try {
    TObtemModulo obtem;
    {
      // Copied under the lock and called after it is released.
      std::lock_guard lock(mu);
      obtem = Obtem();
    }
    IFichaPreenchidaPdf* modulo = obtem ? obtem() : nullptr;
    if (!modulo) return;
    modulo->DefineFicha(std::stoi(Ficha));
    Tdm& d = dm();
    std::string unidade = d.cdsUA.Active() && !d.cdsUA.IsEmpty() ? d.cdsUA.FieldByName("CD_UNIDADE").AsString() : "";
    modulo->GerarPDF(unidade + "-" + Ficha);
  } catch (const std::exception& e) {
    LogServidor("PDF da ficha " + Ficha + " não gerado: " + e.what());
  }
}

}  // namespace vel
