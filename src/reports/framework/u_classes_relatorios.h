// The table classes of the report framework, for the variant test (see
// data/u_registro_classes.h). A class added to this folder is added here.
#pragma once

#include "data/u_registro_classes.h"

namespace vel {

std::span<const TClasseRegistrada> ClassesRelatorios();

}  // namespace vel
