// The referral benchmarks' database: 1,000,000 guides and requests of 100 units over
// a year and a week from 2025-01-01 (about 800 a unit and month), one in ten
// fulfilled by an attendance record, one in twenty with an attachment, and the
// statistics of the indexes the list reads.
#pragma once

namespace vel {
class TSQLConnection;
}
namespace vel::test {
struct Databases;
}

namespace vel::bench {

constexpr int kGuiasMilhao = 1000000;
constexpr int kUnidadesGuias = 100;

// Fills the database of the connection (its numbers table made first).
void CriaGuiasMilhao(TSQLConnection& c);
// The demo's databases with those referrals, made once for the program.
const test::Databases& BancosGuiasMilhao();

}  // namespace vel::bench
