// TRdbdatabase: SQL texts over the one-row system table (server clock, empty typed
// rows used as in-memory tables) and the key metadata.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TRdbdatabase_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;
};
inline constexpr TRdbdatabase_T TRdbdatabase;

}  // namespace vel
