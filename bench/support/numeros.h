// The numbers 0 to 999 in a table BENCH_NUM (N), from which a benchmark's fixture
// makes its million rows by one INSERT ... SELECT over two copies of it.
#pragma once

namespace vel {
class TSQLConnection;
}

namespace vel::bench {

void CriaNumeros(TSQLConnection& c);

}  // namespace vel::bench
