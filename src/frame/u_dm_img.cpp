/*
 * Fills the session's image lists with picture URLs placed at fixed indexes, so that callers can
 * ask for an icon by number. The lists are sparse: an index without a picture holds an empty URL,
 * and dmImg hands out the session's instance.
 */
#include "frame/u_dm_img.h"

#include <algorithm>
#include <cstdio>

#include "platform/ui/session.h"

namespace vel {

TdmImg& dmImg() { return SessionInstance<TdmImg>(); }

namespace {

// URLs of a folder's pictures named by their two-digit index; the others stay empty.
std::vector<std::string> ListaImg(const char* pasta, std::initializer_list<int> indices) {
  int maior = 0;
  for (int i : indices) maior = std::max(maior, i);
  // One entry more than the highest index: 6, 13 and 25 give 26 entries, three of them filled.
  std::vector<std::string> r(static_cast<size_t>(maior) + 1);
  for (int i : indices) {
    char nome[64];
    // Two digits with a leading zero: index 6 becomes "imgs/icons16/06.svg".
    std::snprintf(nome, sizeof nome, "%s/%02d.svg", pasta, i);
    r[static_cast<size_t>(i)] = nome;
  }
  return r;
}

std::vector<std::string> BrancosGrandes() {
  // Seven entries, so that index 6 exists.
  std::vector<std::string> r(7);
  r[6] = "imgs/menu24/troca_unidade.svg";
  return r;
}

}  // namespace

TdmImg::TdmImg(TComponent* owner)
    : TDataModule(owner, "dmImg"),
      UniImageIcon16(this, "UniImageIcon16", 16, ListaImg("imgs/icons16", {6, 13, 25})),
      iml24Brancos(this, "iml24Brancos", 24, BrancosGrandes()),
      iml16Verdes(this, "iml16Verdes", 16, ListaImg("imgs/icons16", {6, 13, 25})),
      iml20Brancos(this, "iml20Brancos", 20, {}),
      // By dialog type: 0 information, 1 success, 2 error, 3 question, 4 warning, 5 and 6 others.
      imlDialogos(this, "imlDialogos", 32,
                  {"imgs/ui/info.svg", "imgs/ui/info.svg", "imgs/ui/error.svg", "imgs/ui/question.svg",
                   "imgs/ui/warning.svg", "imgs/ui/info.svg", "imgs/ui/warning.svg"}),
      iml16Brancos(this, "iml16Brancos", 16, {}),
      iml24Menu(this, "iml24Menu", 24, ListaImg("imgs/menu24", {0, 1, 3, 5, 7, 11, 13, 15, 17, 19, 21})) {}

}  // namespace vel
