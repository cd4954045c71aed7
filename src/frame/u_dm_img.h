// TdmImg: the session's shared image lists (button and menu icons, dialog icons),
// each a list of pictures of one size in the static folder, by index.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/form.h"

namespace vel {

class TImageList : public TComponent {
 public:
  TImageList(TComponent* owner, std::string name, int size, std::vector<std::string> urls)
      : TComponent(owner, std::move(name)), size_(size), urls_(std::move(urls)) {}
  int Size() const { return size_; }
  int Count() const { return static_cast<int>(urls_.size()); }
  // The picture's URL; empty for an index without one.
  std::string Url(int index) const {
    return index >= 0 && index < Count() ? urls_[static_cast<size_t>(index)] : std::string();
  }

 private:
  int size_;
  std::vector<std::string> urls_;
};

class TdmImg : public TDataModule {
 public:
  explicit TdmImg(TComponent* owner);
  TImageList UniImageIcon16;  // standard button icons: 6 "Cancelar", 13 search, 25 "Ok"
  TImageList iml24Brancos;    // white icons of the main form's round buttons (6: change unit)
  TImageList iml16Verdes;     // icons of the styled silver buttons
  TImageList iml20Brancos;
  TImageList imlDialogos;  // dialog icons of the run-time dialog, by dialog type
  TImageList iml16Brancos;
  TImageList iml24Menu;  // icons of the side menu
};

TdmImg& dmImg();

}  // namespace vel
