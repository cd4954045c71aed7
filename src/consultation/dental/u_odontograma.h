// The odontograms of the dental screens: the chart grid, the patient's tooth
// characteristics with their one step of undo and the whole-mouth switches, and the
// dated odontogram's conditions, faces, chart codes and whole-arch flags.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/types.h"

namespace vel {

// The chart: four rows of sixteen cells, 0 for an empty cell. Permanent teeth in
// rows 1 and 4, deciduous in rows 2 and 3, the patient's right on the left.
inline constexpr int kGradeDentes[4][16] = {
    {18, 17, 16, 15, 14, 13, 12, 11, 21, 22, 23, 24, 25, 26, 27, 28},
    {0, 0, 0, 55, 54, 53, 52, 51, 61, 62, 63, 64, 65, 0, 0, 0},
    {0, 0, 0, 85, 84, 83, 82, 81, 71, 72, 73, 74, 75, 0, 0, 0},
    {48, 47, 46, 45, 44, 43, 42, 41, 31, 32, 33, 34, 35, 36, 37, 38},
};

// Quadrants 5 to 8.
bool DenteDeciduo(int Dente);

inline constexpr TColor clInfoBkOdonto = 0xE1FFFF, cl3DLightOdonto = 0xE3E3E3;
constexpr TColor RGBOdonto(int r, int g, int b) {
  return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}

// How the tooth number is written by the first procedure row of the tooth (ORDEM 0
// on the tooth, 1 on its sextant, 2 on its arch; none: no procedure).
struct TEstiloNumero {
  bool Negrito = false;
  int Tamanho = 8;
  TColor Fundo = clWhite;
};
TEstiloNumero EstiloNumeroDente(std::optional<int> Ordem);

// ---- The patient chart (first screen) ----

// Stores characteristic Codigo (0: none, one step back) for the patient's tooth in
// one transaction; a failure reaches the caller with nothing changed.
void GravaCaracteristica(int NMatricula, int Dente, int Codigo);

enum class TChaveBoca { Permanente, ProteseSuperior, ProteseInferior };
// The teeth a switch covers, in the order they are stored, and its characteristic.
std::vector<int> DentesDaChave(TChaveBoca Chave);
int CaracteristicaDaChave(TChaveBoca Chave);
// Switched on: the switch's code on each of its teeth; off: each one step back. One
// transaction for all the teeth.
void GravaChaveBoca(int NMatricula, TChaveBoca Chave, bool Ligada);

// The characteristics offered for a tooth: "A" always, "P" or "D" by its dentition.
std::string SQLCaracteristicas(int Dente);

// ---- The dated odontogram (second screen) ----

struct TCondicao {
  std::string_view Coluna, Rotulo, Codigo;
  int Grupo;  // 1 whole tooth, 2 restorations and prostheses, 3 findings, 0 none
};
// In the order the tooth code is built.
std::span<const TCondicao> Condicoes();
const TCondicao* Condicao(std::string_view Coluna);
// The boxes' order among the form's components, which re-running their rules follows.
std::span<const std::string_view> OrdemCaixas();
// The seven prostheses that only a permanent tooth takes.
bool SoPermanente(std::string_view Coluna);

// The code drawn in a tooth's ring: "PT" or "X" over everything, one code, the
// count of several, or empty. Marcada tells whether a flag column is 'S'.
std::string CodigoDente(const std::function<bool(std::string_view)>& Marcada);
TColor CorCodigoDente(std::string_view Codigo);

// Faces in the order D, L, M, V, O: 0 none, 1 treated, 2 needs treatment.
using TFaces = std::array<int, 5>;
TFaces LeFaces(std::string_view Texto);
std::string EscreveFaces(const TFaces& Faces);
inline int ProximoEstadoFace(int Estado) { return (Estado + 1) % 3; }

// Which condition boxes (by column) and the faces panel can be clicked.
struct TEstadoCondicoes {
  std::vector<std::string> Desabilitadas;  // columns of the disabled boxes
  bool Faces = true;
  bool LimpaFaces = false;  // the last rule cleared the faces
  bool Habilitada(std::string_view Coluna) const;
};
// A clicked tooth: every box enabled, the faces panel as the previous tooth left it.
void HabilitaTodas(TEstadoCondicoes& Estado);
void AplicaRegrasCondicao(TEstadoCondicoes& Estado, std::string_view Clicada,
                          const std::function<bool(std::string_view)>& Marcada, bool Deciduo);

// Writes one whole-arch flag (FLG_PROT_TOTAL or FLG_PERMANENTE) on each tooth of
// the odontogram, creating the missing rows, in one transaction.
void GravaFlagDentes(int Odontograma, std::string_view Coluna, const std::vector<int>& Dentes, bool Marcado);
// The header's three switches on the teeth of the odontogram: the total prostheses
// on their arches, the permanent dentition on the deciduous teeth; one transaction.
void GravaFlagsCabecalho(int Odontograma, bool ProteseSuperior, bool ProteseInferior, bool Permanente);
// The teeth of the upper and lower arches and the deciduous ones, as the switches write them.
std::vector<int> DentesArcadaSuperior();
std::vector<int> DentesArcadaInferior();
std::vector<int> DentesDeciduos();

// The columns a duplicate copies from each tooth row (not FLG_PERMANENTE).
std::span<const std::string_view> ColunasDuplicadas();

}  // namespace vel
