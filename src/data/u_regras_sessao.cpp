/*
 * Finds datasets by module and name, starting at the current session's root component. Each lookup
 * builds on the previous one, so a missing session or module travels down as null until a
 * reference-returning function turns it into an exception.
 */
#include "data/u_regras_sessao.h"

#include <string>

#include "data/u_uniclientdataset.h"
#include "platform/ui/session.h"

namespace vel {

TComponent* ModuloDaSessao(std::string_view modulo) {
  Session* s = Session::CurrentOrNull();
  return s ? s->Root().FindComponent(modulo) : nullptr;
}

TClientDataSet* ProcuraDatasetSessao(std::string_view modulo, std::string_view nome) {
  TComponent* m = ModuloDaSessao(modulo);
  return m ? m->Find<TClientDataSet>(nome) : nullptr;
}

TClientDataSet& DatasetSessao(std::string_view modulo, std::string_view nome) {
  if (TClientDataSet* cds = ProcuraDatasetSessao(modulo, nome)) return *cds;
  throw Exception("A sessão não tem o conjunto de dados " + std::string(modulo) + "." + std::string(nome));
}

TUniClientDataSet& GetDataSessao() {
  // The cast also yields null for a dataset of another type, which then counts as missing.
  if (auto* cds = dynamic_cast<TUniClientDataSet*>(ProcuraDatasetSessao("dm", "cdsGet_Data"))) return *cds;
  throw Exception("A sessão não tem o conjunto de dados dm.cdsGet_Data");
}

}  // namespace vel
