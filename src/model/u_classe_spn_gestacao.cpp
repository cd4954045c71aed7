#include "model/u_classe_spn_gestacao.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_GESTACAO", .rotulo = "Gestação", .obrigatorio = true},
    {.campo = "NMATRICULA", .rotulo = "Paciente"},
    {.campo = "DT_ULTIMA_MENST", .rotulo = "DUM"},
    {.campo = "DT_PROVAVEL", .rotulo = "Data provável do parto"},
    {.campo = "FLG_SITUACAO", .rotulo = "Situação", .tamanho = 1},
};
constexpr std::string_view kChave[] = {"CD_GESTACAO"};
constexpr std::string_view kSemFlag[] = {"PACIENTE"};
}  // namespace

TCampos TSpn_gestacao_T::Campos() const { return kCampos; }
TNomes TSpn_gestacao_T::Chave() const { return kChave; }
TNomes TSpn_gestacao_T::SemFlag() const { return kSemFlag; }

std::string TSpn_gestacao_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT G.*, P.NOME AS PACIENTE FROM SPN_GESTACAO G LEFT JOIN CADSOCIAL P ON P.NMATRICULA = G.NMATRICULA ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE G.CD_GESTACAO = :CD_GESTACAO";
    case 3: return base + "WHERE G.NMATRICULA = :NMATRICULA ORDER BY G.CD_GESTACAO DESC";
    default: return {};
  }
}

}  // namespace vel
