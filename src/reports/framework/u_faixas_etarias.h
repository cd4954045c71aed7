// The 21 age bands the territory and morbidity counts share: under 1, 1-2, 3-4, 5-9,
// 10-12 and 13-14 (each also counted in 10-14), then five-year bands from 15-19 to
// 75-79, and 80 or more. The total leaves the two sub-bands out, 10-14 holding them.
#pragma once

#include <array>
#include <string_view>

namespace vel {

struct TFaixasEtarias {
  static constexpr size_t kFaixas = 21;
  // The bands' field suffixes, in the order of the counts.
  static constexpr std::array<std::string_view, kFaixas> Nomes = {
      "Menor1ano", "1a2",   "3a4",   "5a9",   "10a12", "10a14", "13a14", "15a19", "20a24", "25a29",   "30a34",
      "35a39",     "40a44", "45a49", "50a54", "55a59", "60a64", "65a69", "70a74", "75a79", "80oumais"};
  // The two sub-bands of 10-14 (not printed, not in the total).
  static constexpr bool SubFaixa(size_t i) { return i == 4 || i == 6; }

  std::array<int, kFaixas> Contagem{};

  // One patient of `idade` whole years (a negative age counts as under 1), or
  // `quantidade` attendances of that age.
  void Conta(int idade, int quantidade = 1);
  int Total() const;
};

// The 18 printed bands of the morbidity count: under 1, 1-4, 5-9, 10-12 and 13-14
// (each also in 10-14), the five-year bands from 15-19 to 75-79, and 80 or more.
// A negative age counts in no band.
struct TFaixasMorbidade {
  static constexpr size_t kFaixas = 20;
  static constexpr std::array<std::string_view, kFaixas> Nomes = {
      "Menor1ano", "1a4",   "5a9",   "10a12", "10a14", "13a14", "15a19", "20a24", "25a29", "30a34",
      "35a39",     "40a44", "45a49", "50a54", "55a59", "60a64", "65a69", "70a74", "75a79", "80oumais"};
  static constexpr bool SubFaixa(size_t i) { return i == 3 || i == 5; }

  std::array<int, kFaixas> Contagem{};

  void Conta(int idade);
  int Total() const;
};

// The sex of a counted row: "M" "Masculino", "F" "Feminino", anything else
// (empty, unknown, no patient) "Não Informado".
std::string_view RotuloSexo(std::string_view sexo);

}  // namespace vel
