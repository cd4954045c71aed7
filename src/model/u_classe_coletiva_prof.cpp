#include "model/u_classe_coletiva_prof.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NCOLETIVA", .obrigatorio = true},
    {.campo = "CD_MEDICO", .tamanho = 7, .obrigatorio = true},
    {.campo = "CD_CBO", .tamanho = 6},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NCOLETIVA", "CD_MEDICO"};
constexpr std::string_view kSemFlag[] = {"NOME", "DE_CBO"};
constexpr std::string_view kSemFlagSeHouver[] = {"MEDICO_CPF", "MEDICO_CNS"};
constexpr const char* kBase =
    "CP.*, M.NOME, CBO.DE_CBO FROM COLETIVA_PROF CP LEFT JOIN CADMEDICO M ON M.CD_MEDICO=CP.CD_MEDICO LEFT JOIN TU_CBO "
    "CBO ON CBO.CD_CBO=CP.CD_CBO ";
constexpr const char* kDaAtividade = " WHERE CP.CD_UNIDADE = :CD_UNIDADE AND CP.NCOLETIVA=:NCOLETIVA ";
}  // namespace

TCampos TColetiva_prof_T::Campos() const { return kCampos; }
TNomes TColetiva_prof_T::Chave() const { return kChave; }
TNomes TColetiva_prof_T::SemFlag() const { return kSemFlag; }
TNomes TColetiva_prof_T::SemFlagSeHouver() const { return kSemFlagSeHouver; }

std::string TColetiva_prof_T::Get_SQL(int TipoSQL) const {
  const std::string base = std::string("SELECT ") + kBase;
  const std::string documentos = std::string("SELECT M.CPF AS MEDICO_CPF, M.CNS AS MEDICO_CNS, ") + kBase;
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CP.CD_UNIDADE IS NULL";
    case 2: return base + kDaAtividade;
    case 3: return documentos + kDaAtividade;
    case 4: return documentos;
    default: return {};
  }
}

}  // namespace vel
