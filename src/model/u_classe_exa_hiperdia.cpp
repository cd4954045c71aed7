#include "model/u_classe_exa_hiperdia.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_EXA_HIPERDIA", .rotulo = "Código", .tamanho = 2, .obrigatorio = true},
    {.campo = "DE_EXA_HIPERDIA", .rotulo = "Exame", .tamanho = 60},
};
constexpr std::string_view kChave[] = {"CD_EXA_HIPERDIA"};
}  // namespace

TCampos TExa_hiperdia_T::Campos() const { return kCampos; }
TNomes TExa_hiperdia_T::Chave() const { return kChave; }

std::string TExa_hiperdia_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT E.* FROM EXA_HIPERDIA E ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE E.CD_EXA_HIPERDIA = :CD_EXA_HIPERDIA";
    default: return {};
  }
}

}  // namespace vel
