// Where the source tree lives, for the tests that read db/, web/ or their fixtures.
// Defined in one unit only: a path on every test unit's command line would make
// each of them miss the compiler cache in another clone of the repository.
#pragma once

namespace vel::test {

const char* SourceDir();

}  // namespace vel::test
