// The module's own controls, placed on most forms: a panel drawn with the module's
// top-border style, and a data-aware combo box that shows descriptive items while
// it stores a parallel code ("Sim"/"Não" shown, "S"/"N" stored).
#pragma once

#include <string>
#include <vector>

#include "platform/ui/dbcontrols.h"
#include "platform/ui/panel.h"

namespace vel {

class TUniMarundelPanel : public TPanel {
 public:
  explicit TUniMarundelPanel(TComponent* owner, std::string name = {});
};

// Item i stands for the stored value Values[i]; an item without a value stores the
// empty text; a field value that is not among Values shows no item. The style is a
// drop-down list (only the items) unless the control's Tag is 88.
class TUniMarundelDBComboBox : public TDBComboBox {
 public:
  explicit TUniMarundelDBComboBox(TComponent* owner, std::string name = {});
  const std::vector<std::string>& Values() const { return values_; }
  // Replaces the values; the field is shown again with the new mapping.
  void SetValues(std::vector<std::string> values);
  void AddItems(std::string AText, std::string AValue);
  void SetStyle(TComboBoxStyle s);
  std::string Text() const override;

 protected:
  void UserText(const std::string& text) override;

 private:
  std::vector<std::string> values_;
};

}  // namespace vel
