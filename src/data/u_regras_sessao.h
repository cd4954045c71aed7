// What the field rules take from the session: the session's data modules and
// their datasets, found by name among the session's instances ("dm" the session
// data module, "dmVel" the module's, "dmLista" the lists), so that the rules of
// this layer need no type of the later ones.
#pragma once

#include <string_view>

namespace vel {

class TComponent;
class TClientDataSet;
class TUniClientDataSet;

// The session's instance named `modulo`, or none (outside a session, or not made yet).
TComponent* ModuloDaSessao(std::string_view modulo);
// A dataset of one of them, or none.
TClientDataSet* ProcuraDatasetSessao(std::string_view modulo, std::string_view nome);
// The same; throws when the session has no such dataset.
TClientDataSet& DatasetSessao(std::string_view modulo, std::string_view nome);
// The session data module's generic read dataset cdsGet_Data (the source of copies).
TUniClientDataSet& GetDataSessao();

}  // namespace vel
