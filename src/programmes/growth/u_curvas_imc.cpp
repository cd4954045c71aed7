// BMI-for-age reference values, in kg/m², at z-scores -3, -2, 0, +2 and +3.
//
// Source: World Health Organization. Birth to 5 years: WHO Child Growth Standards
// (2006), "BMI-for-age, boys/girls, birth to 5 years (z-scores)". 5 to 19 years:
// WHO Growth Reference Data (2007), "BMI-for-age, boys/girls, 5 to 19 years
// (z-scores)". Values rounded to one decimal at the ages below; the charts join them
// with straight lines, which is close enough for a picture behind the markers but
// not for classifying a child (use the WHO tables for that).
#include "programmes/growth/u_curvas_imc.h"

namespace vel {

namespace {

const std::vector<TPontoCurva> kMeninos5 = {
    {0, {10.2, 11.1, 13.4, 16.3, 18.1}},  {3, {13.1, 14.3, 16.9, 19.7, 21.5}},  {6, {13.6, 14.7, 17.3, 20.3, 22.1}},
    {9, {13.7, 14.7, 17.2, 20.1, 21.8}},  {12, {13.4, 14.4, 16.8, 19.8, 21.6}}, {18, {13.0, 14.0, 16.4, 19.2, 20.9}},
    {24, {12.9, 13.8, 16.0, 18.9, 20.6}}, {36, {12.4, 13.4, 15.6, 18.4, 20.0}}, {48, {12.1, 13.1, 15.3, 18.2, 20.0}},
    {60, {12.0, 12.9, 15.2, 18.3, 20.2}},
};
const std::vector<TPontoCurva> kMeninas5 = {
    {0, {10.1, 11.1, 13.3, 16.1, 17.7}},  {3, {12.4, 13.6, 16.1, 19.0, 20.8}},  {6, {12.7, 13.9, 16.7, 20.0, 22.0}},
    {9, {12.8, 13.9, 16.6, 19.9, 21.8}},  {12, {12.6, 13.7, 16.4, 19.6, 21.5}}, {18, {12.3, 13.4, 15.9, 19.1, 21.0}},
    {24, {12.4, 13.3, 15.7, 19.1, 21.1}}, {36, {12.1, 13.0, 15.4, 18.9, 20.9}}, {48, {11.8, 12.8, 15.3, 18.9, 21.0}},
    {60, {11.8, 12.7, 15.3, 19.1, 21.3}},
};
const std::vector<TPontoCurva> kMeninos19 = {
    {60, {12.1, 13.0, 15.3, 18.3, 20.2}},  {84, {12.3, 13.1, 15.5, 18.9, 21.1}},  {108, {12.6, 13.4, 16.0, 20.0, 22.8}},
    {132, {13.1, 14.1, 16.9, 21.7, 25.1}}, {156, {13.8, 15.0, 18.2, 23.8, 27.8}}, {180, {14.7, 16.3, 19.8, 25.9, 30.3}},
    {204, {15.6, 17.3, 21.1, 27.5, 31.9}}, {228, {16.1, 18.2, 22.2, 28.7, 33.0}},
};
const std::vector<TPontoCurva> kMeninas19 = {
    {60, {11.8, 12.7, 15.2, 18.9, 21.3}},  {84, {11.8, 12.7, 15.4, 19.5, 22.4}},  {108, {12.1, 13.1, 16.1, 20.8, 24.3}},
    {132, {12.7, 13.9, 17.2, 22.7, 26.9}}, {156, {13.6, 15.0, 18.8, 25.0, 29.7}}, {180, {14.4, 16.1, 20.2, 26.8, 31.7}},
    {204, {14.8, 16.7, 21.0, 27.7, 32.6}}, {228, {14.9, 17.0, 21.4, 27.9, 32.7}},
};

}  // namespace

const std::vector<TPontoCurva>& CurvaIMC(bool Feminino, bool Ate5Anos) {
  if (Ate5Anos) return Feminino ? kMeninas5 : kMeninos5;
  return Feminino ? kMeninas19 : kMeninos19;
}

const char* FonteCurvasIMC() {
  return "OMS - Padrões de Crescimento Infantil (2006) e Referência de Crescimento 5-19 anos (2007)";
}

}  // namespace vel
