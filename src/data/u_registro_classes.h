// The table classes of each area, listed by name: each area that holds table
// classes has one function returning its list (ClassesData here, ClassesModel in
// src/model, ClassesRelatorios in src/reports/framework). The variant test walks
// every list, runs every variant of every class on the schema, and fails when a
// class declared in the tree is missing from its area's list.
#pragma once

#include <span>
#include <string_view>

#include "data/u_classe_base.h"

namespace vel {

struct TClasseRegistrada {
  std::string_view nome;  // the object's name ("TCaduni")
  const TClasse_Base* classe = nullptr;
  // Variants that are only a clause appended to another text: never run alone.
  std::span<const int> fragmentos = {};
  bool fotos = false;  // a table of the photo database
};

std::span<const TClasseRegistrada> ClassesData();

}  // namespace vel
