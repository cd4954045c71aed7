#include "model/u_classe_auto_custo.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ID_AUTO_CUSTO", .rotulo = "Código", .obrigatorio = true},
    {.campo = "STATUS", .rotulo = "Situação", .tamanho = 1},
    {.campo = "TP_PROCESSO", .rotulo = "Tipo de processo", .tamanho = 2},
};
constexpr std::string_view kChave[] = {"ID_AUTO_CUSTO"};
constexpr std::string_view kSemFlag[] = {"PACIENTE"};
}  // namespace

TCampos TAuto_custo_T::Campos() const { return kCampos; }
TNomes TAuto_custo_T::Chave() const { return kChave; }
TNomes TAuto_custo_T::SemFlag() const { return kSemFlag; }

std::string TAuto_custo_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT A.*, P.NOME AS PACIENTE FROM AUTO_CUSTO A LEFT JOIN CADSOCIAL P ON P.NMATRICULA = A.NMATRICULA ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE A.ID_AUTO_CUSTO = :ID_AUTO_CUSTO";
    case 3: return base + "WHERE A.NMATRICULA = :NMATRICULA ORDER BY A.ID_AUTO_CUSTO DESC";
    default: return {};
  }
}

}  // namespace vel
