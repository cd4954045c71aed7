// The numbers 0 to 999 in a table BENCH_NUM (N), from which a benchmark's fixture
// makes its million rows by one INSERT ... SELECT over two copies of it.
#pragma once

#include <string>

namespace vel {
class TSQLConnection;
}

namespace vel::bench {

void CriaNumeros(TSQLConnection& c);

// Two copies of it crossed, A.N * 1000 + B.N the numbers 0 to 999,999; in the small run
// (support/pequeno.h) A.N below 10 only: 0 to 9,999.
std::string Milhao();

}  // namespace vel::bench
