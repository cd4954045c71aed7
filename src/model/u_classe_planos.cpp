#include "model/u_classe_planos.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_CONVENIO", .rotulo = "Convênio", .obrigatorio = true},
    {.campo = "CD_PLANO", .rotulo = "Plano", .tamanho = 15, .obrigatorio = true},
    {.campo = "DE_PLANO", .rotulo = "Descrição do Plano", .tamanho = 40},
    {.campo = "MULT_HOSP", .rotulo = "% Hospital"},
    {.campo = "MULT_PROF", .rotulo = "% Profissional"},
    {.campo = "MULT_MED", .rotulo = "% Medicamento"},
    {.campo = "MULT_MAT", .rotulo = "% Material"},
    {.campo = "MULT_SADT", .rotulo = "% SADT"},
    {.campo = "MULT_OPM", .rotulo = "% OPM"},
    {.campo = "ID_PROCED", .rotulo = "ID Procedimento"},
    {.campo = "CD_PROCED", .rotulo = "Cód.Procedimento"},
    {.campo = "DE_PROCED", .rotulo = "Descrição Procedimento", .tamanho = 60},
    {.campo = "CD_TABELA", .rotulo = "Tabela", .tamanho = 10},
    {.campo = "TIPO_DIARIA", .rotulo = "Tipo Diária (D,H)", .tamanho = 1},
};
constexpr std::string_view kChave[] = {"CD_PLANO", "CD_CONVENIO"};
constexpr std::string_view kSemFlag[] = {"CD_PROCED", "DE_PROCED", "CD_TABELA"};
}  // namespace

TCampos TPlanos_T::Campos() const { return kCampos; }
TNomes TPlanos_T::Chave() const { return kChave; }
TNomes TPlanos_T::SemFlag() const { return kSemFlag; }

std::string TPlanos_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT P.*, PR.CD_PROCED, PR.DE_PROCED, PR.CD_TABELA FROM PLANOS P "
      "LEFT JOIN PROCEDIMENTO PR ON PR.ID_PROCED = P.ID_PROCED ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE P.CD_CONVENIO IS NULL";
    case 2: return base + " WHERE P.CD_CONVENIO = :CD_CONVENIO";
    case 3: return base + " WHERE P.CD_CONVENIO = :CD_CONVENIO " + "AND P.CD_PLANO = :CD_PLANO";
    default: return {};
  }
}

}  // namespace vel
