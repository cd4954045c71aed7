/*
 * Holds the fixed table of occupation and e-SUS codes and serves it in two forms, as rows and as a
 * quoted list for SQL. Both come from the same array, so they cannot disagree.
 */
#include "model/u_especialidades_cbo_esus.h"

namespace vel {

namespace {

constexpr TEspecialidadeCboESUS kEspecialidadesCboESUS[] = {
    {225105, 1},  {225110, 2},  {225151, 3},  {225115, 4},  {225290, 5},  {225120, 6},  {225103, 27}, {225109, 29},
    {225112, 32}, {225118, 33}, {225121, 36}, {225124, 43}, {225125, 19}, {225127, 45}, {225133, 47}, {225135, 13},
    {225136, 49}, {225140, 14}, {225155, 16}, {225160, 17}, {225165, 18}, {225175, 20}, {225180, 21}, {225185, 25},
    {225195, 26}, {225203, 15}, {225210, 7},  {225225, 8},  {225230, 10}, {225235, 11}, {225240, 12}, {225250, 22},
    {225255, 28}, {225260, 30}, {225265, 34}, {225270, 37}, {225275, 40}, {225280, 42}, {225285, 49}, {223208, 62},
    {223605, 55}, {223710, 56}, {223810, 57}, {223905, 58}, {251510, 59}, {251605, 61},
};

}  // namespace

std::span<const TEspecialidadeCboESUS> EspecialidadesCboESUS() { return kEspecialidadesCboESUS; }

const std::string& CbosEspecialidadeESUS() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::string lista = [] {
    std::string r;
    // The comma goes before each code but the first: '225105', then , '225110'.
    for (const TEspecialidadeCboESUS& e : kEspecialidadesCboESUS)
      r += (r.empty() ? "'" : ", '") + std::to_string(e.Cbo) + "'";
    return r;
  }();
  return lista;
}

}  // namespace vel
