#include "model/u_classe_coletiva_pacientes.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NCOLETIVA", .obrigatorio = true},
    {.campo = "NMATRICULA", .obrigatorio = true},
    {.campo = "FLG_ALTERACAO", .tamanho = 1},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NCOLETIVA", "NMATRICULA"};
constexpr std::string_view kSemFlag[] = {"NOME", "DATANASCIMENTO", "NCARTAO", "SEXO"};
std::string BasePacientes() {
  return "SELECT CP.*, P.NOME, P.DATANASCIMENTO, P.SEXO, P.NCARTAO FROM COLETIVA_PACIENTES CP LEFT JOIN CADSOCIAL P ON "
         "P.NMATRICULA = CP.NMATRICULA ";
}
}  // namespace

TCampos TColetiva_pacientes_T::Campos() const { return kCampos; }
TNomes TColetiva_pacientes_T::Chave() const { return kChave; }
TNomes TColetiva_pacientes_T::SemFlag() const { return kSemFlag; }

std::string TColetiva_pacientes_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0:
    case 9: return BasePacientes();
    case 1: return BasePacientes() + " WHERE CP.CD_UNIDADE IS NULL";
    case 2: return BasePacientes() + " WHERE CP.CD_UNIDADE = :CD_UNIDADE AND CP.NCOLETIVA=:NCOLETIVA ";
    case 4:
      // The place shown is the first of description, CNES and INEP that is filled.
      return "SELECT C.DATA, M.NOME AS MEDICO, CBO.DE_CBO, U.NOMEFANTASIA AS UNIDADE, "
             "COALESCE(NULLIF(TRIM(C.DE_LOCAL), ''), NULLIF(TRIM(C.CD_CNES_LOCAL), ''), C.CD_INEP_LOCAL) AS DE_LOCAL, "
             "C.FLG_ATIVIDADE, TRIM(CASE C.FLG_ATIVIDADE "
             "WHEN '01' THEN 'Reunião de Equipe' "
             "WHEN '02' THEN 'Reunião com Outras Equipes de Saúde' "
             "WHEN '03' THEN 'Reunião Intersetorial / Conselho Local de Saúde / Conselho Social' "
             "WHEN '04' THEN 'Educação em Saúde' "
             "WHEN '05' THEN 'Atendimento em Grupo' "
             "WHEN '06' THEN 'Avaliação / Procedimento Coletivo' "
             "WHEN '07' THEN 'Mobilização Social' "
             "ELSE 'Outras' END) AS DE_ATIVIDADE "
             "FROM COLETIVA_PACIENTES CP "
             "INNER JOIN COLETIVA C ON C.CD_UNIDADE = CP.CD_UNIDADE AND C.NCOLETIVA = CP.NCOLETIVA "
             "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = C.CD_MEDICO "
             "LEFT JOIN TU_CBO CBO ON CBO.CD_CBO = C.CD_CBO "
             "LEFT JOIN CADUNI U ON U.CD_UNIDADE = C.CD_UNIDADE "
             "WHERE CP.NMATRICULA = :NMATRICULA ORDER BY C.DATA DESC";
    default: return {};
  }
}

}  // namespace vel
