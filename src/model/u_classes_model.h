// The table classes of the shared model, for the variant test (see
// data/u_registro_classes.h). A class added to this folder is added here.
#pragma once

#include "data/u_registro_classes.h"

namespace vel {

std::span<const TClasseRegistrada> ClassesModel();

}  // namespace vel
