// TConfigGrid: the stored column layout of one grid of one screen for one user
// (a row of USUARIO_GRID), read and written through its own triplet on the
// session's main connection.
#pragma once

#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/db/clientdataset.h"
#include "platform/db/provider.h"
#include "platform/db/query.h"

namespace vel {

class TConfigGrid : public TComponent {
 public:
  explicit TConfigGrid(TComponent* owner, std::string name = "SISGrid");

  // Writing any of them makes the next access read the matching row again.
  const std::string& Usuario() const { return usuario_; }
  const std::string& Tela() const { return tela_; }
  const std::string& Componente() const { return componente_; }
  void SetUsuario(std::string v);
  void SetTela(std::string v);
  void SetComponente(std::string v);

  bool TemColunasPersonalizadas();
  // The stored layout; none when the user has no row.
  std::optional<std::string> ColunasPersonalizadas();
  // Stores the layout (a new row or the existing one), or with none deletes the
  // row; written at once, with its audit row. False when the save failed (shown).
  bool SetColunasPersonalizadas(const std::optional<std::string>& Layout);

 private:
  void Abre();
  TSQLQuery sql_{this, "sqlConfigGrid"};
  TDataSetProvider dsp_{this, "DSP"};
  TClientDataSet cds_{this, "cdsConfigGrid"};
  std::string usuario_, tela_, componente_;
};

}  // namespace vel
