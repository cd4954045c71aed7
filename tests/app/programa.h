// The velantrio program of this build folder, run by the tests as a child process.
// Defined in one unit only: a path of the build tree on every unit's command line
// would make each of them miss the compiler cache in another clone.
#pragma once

namespace vel::test {

const char* ProgramaVelantrio();

}  // namespace vel::test
