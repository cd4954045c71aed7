/*
 * Hands the tests the path compiled in through the VEL_PROGRAMA macro.
 */
#include "app/programa.h"

namespace vel::test {

const char* ProgramaVelantrio() { return VEL_PROGRAMA; }

}  // namespace vel::test
