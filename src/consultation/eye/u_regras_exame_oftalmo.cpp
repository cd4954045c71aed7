#include "consultation/eye/u_regras_exame_oftalmo.h"

#include <algorithm>

namespace vel {

namespace {

// Leaving any of Editores adds Procedimento for Olho when one of Testados (the
// editors themselves when empty) is filled, or holds Valor when one is given;
// Retira is then taken out (the same eye).
struct TRegra {
  std::string_view Editores, Testados, Valor, Procedimento, Olho, Retira;
};

constexpr TRegra kRegras[] = {
    {"TONO_OD_ESF", "", "", "0211060259", "N", ""},
    {"TONO_OE_ESF", "", "", "0211060259", "N", ""},
    {"CERAT_OD_EIXO1 CERAT_OD_EIXO2 CERAT_OD_DIOP1 CERAT_OD_DIOP2", "", "", "0211060054", "N", ""},
    {"CERAT_OE_EIXO1 CERAT_OE_EIXO2 CERAT_OE_DIOP1 CERAT_OE_DIOP2", "", "", "0211060054", "N", ""},
    {"BIO_OD_IOL BIO_OD_GALILEI BIO_OD_ULTRASSON", "", "", "0211060011", "D", ""},
    {"BIO_OE_IOL BIO_OE_GALILEI BIO_OE_ULTRASSON", "", "", "0211060011", "E", ""},
    {"PAQUI_OD_MICRA", "", "", "0205020020", "D", ""},
    {"PAQUI_OE_MICRA", "", "", "0205020020", "E", ""},
    {"MICRO_OD", "", "", "0211060143", "D", ""},
    {"MICRO_OE", "", "", "0211060143", "E", ""},
    {"CURVA_FLG_TIPO", "", "C", "0211060062", "N", ""},
    {"CURVA_FLG_TIPO", "", "T", "0211060208", "N", ""},
    // The observation of the campimetry alone bills nothing.
    {"CAMP_OD_DB CAMP_OD_PSD CAMP_OD_VFI CAMP_OD_OBS", "CAMP_OD_DB CAMP_OD_PSD CAMP_OD_VFI", "", "0211060038", "D", ""},
    {"CAMP_OE_DB CAMP_OE_PSD CAMP_OE_VFI CAMP_OE_OBS", "CAMP_OE_DB CAMP_OE_PSD CAMP_OE_VFI", "", "0211060038", "E", ""},
    {"GPA_OD_FLG_RESULTADO", "", "", "0211060038", "D", ""},
    {"GMT_OD_FLG_RESULTADO", "", "", "0211060038", "D", ""},
    {"GPA_OE_FLG_RESULTADO", "", "", "0211060038", "E", ""},
    {"GMT_OE_FLG_RESULTADO", "", "", "0211060038", "E", ""},
    {"MAPEA_OD_OBS", "", "", "0211060127", "D", ""},
    {"MAPEA_OE_OBS", "", "", "0211060127", "E", ""},
    {"RETIN_COLOR_OBS", "", "", "0211060178", "N", ""},
    {"RETIN_FLUOR_OBS", "", "", "0211060186", "N", ""},
    {"ORTOP_OBS", "", "", "0211060232", "N", ""},
    {"SHIR_OD", "", "", "0211060216", "N", ""},
    {"SHIR_OE", "", "", "0211060216", "N", ""},
    // The topography includes the keratometry.
    {"TOPOG_OBS", "", "", "0211060267", "N", "0211060054"},
    {"CORES_FLG_RESULTADO", "", "", "0211060224", "N", ""},
    {"TLC_OD_CURVA TLC_OD_GRAU TLC_OD_DIAM TLC_OD_SOBRE TLC_OD_AV TLC_OD_BIO TLC_OE_CURVA TLC_OE_GRAU TLC_OE_DIAM "
     "TLC_OE_SOBRE TLC_OE_AV TLC_OE_BIO",
     "", "", "0211060240", "N", ""},
};

// The final refraction is the one prescribed, emptied values too.
constexpr std::string_view kCopias[][2] = {
    {"TLPL_OD_ESF", "REC_OD_ESF"}, {"TLPL_OD_CIL", "REC_OD_CIL"}, {"TLPL_OD_EIXO", "REC_OD_EIXO"},
    {"TLPL_OE_ESF", "REC_OE_ESF"}, {"TLPL_OE_CIL", "REC_OE_CIL"}, {"TLPL_OE_EIXO", "REC_OE_EIXO"},
    {"TLPP_OD_AD", "REC_OD_AD"},   {"TLPP_OE_AD", "REC_OE_AD"},
};

// The last editor of a group hands the focus to the next group.
constexpr std::string_view kFocos[][2] = {
    {"TONO_OE_ESF", "BIO_OBS"},
    {"CURVA_OE_MMHG4", "CAMP_OD_DB"},
    {"TLPL_OE_AV", "TLPP_OD_AD"},
};

std::vector<std::string_view> Palavras(std::string_view s) {
  std::vector<std::string_view> r;
  while (!s.empty()) {
    const size_t fim = s.find(' ');
    if (fim != 0) r.push_back(s.substr(0, fim));
    if (fim == std::string_view::npos) break;
    s.remove_prefix(fim + 1);
  }
  return r;
}

}  // namespace

std::vector<TAcaoExame> RegraSaidaExame(std::string_view Campo, const std::function<std::string(std::string_view)>& Valor) {
  std::vector<TAcaoExame> r;
  for (const TRegra& g : kRegras) {
    const auto editores = Palavras(g.Editores);
    if (std::find(editores.begin(), editores.end(), Campo) == editores.end()) continue;
    const auto testados = g.Testados.empty() ? editores : Palavras(g.Testados);
    const bool vale = std::any_of(testados.begin(), testados.end(), [&](std::string_view c) {
      const std::string v = Valor(c);
      return g.Valor.empty() ? !v.empty() : v == g.Valor;
    });
    if (!vale) continue;
    r.push_back({TAcaoExame::Lanca, std::string(g.Procedimento), std::string(g.Olho)});
    if (!g.Retira.empty()) r.push_back({TAcaoExame::Retira, std::string(g.Retira), std::string(g.Olho)});
  }
  for (const auto& c : kCopias)
    if (c[0] == Campo) r.push_back({TAcaoExame::Copia, std::string(c[0]), std::string(c[1])});
  for (const auto& f : kFocos)
    if (f[0] == Campo) r.push_back({TAcaoExame::Foco, std::string(f[1]), {}});
  return r;
}

}  // namespace vel
