/*
 * Returns the source tree path given to this unit's compilation.
 */
#include "support/pasta_fontes.h"

namespace vel::test {

const char* SourceDir() { return VEL_SOURCE_DIR; }

}  // namespace vel::test
