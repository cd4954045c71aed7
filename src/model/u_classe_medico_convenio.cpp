#include "model/u_classe_medico_convenio.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_MEDICO", .rotulo = "Cód.Profissional", .tamanho = 7, .obrigatorio = true},
    {.campo = "CD_CONVENIO", .rotulo = "Cód.Convênio", .obrigatorio = true},
};
constexpr std::string_view kChave[] = {"CD_CONVENIO", "CD_MEDICO"};
constexpr std::string_view kSemFlag[] = {"NOME"};
}  // namespace

TCampos TMedico_convenio_T::Campos() const { return kCampos; }
TNomes TMedico_convenio_T::Chave() const { return kChave; }
TNomes TMedico_convenio_T::SemFlag() const { return kSemFlag; }

std::string TMedico_convenio_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT MC.*, C.NOME FROM MEDICO_CONVENIO MC LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = MC.CD_CONVENIO ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE MC.CD_MEDICO IS NULL";
    case 2: return base + " WHERE MC.CD_MEDICO = :CD_MEDICO";
    case 3: return base + " WHERE MC.CD_MEDICO = :CD_MEDICO AND MC.CD_CONVENIO = :CD_CONVENIO ";
    default: return {};
  }
}

}  // namespace vel
