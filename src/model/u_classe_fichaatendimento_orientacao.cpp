#include "model/u_classe_fichaatendimento_orientacao.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true},    {.campo = "NFICHA", .obrigatorio = true},
    {.campo = "CD_ORIENTACAO", .obrigatorio = true}, {.campo = "DE_TITULO", .tamanho = 100},
    {.campo = "DE_TEXTO", .tamanho = 1024},          {.campo = "FLG_IMPRIMIU", .tamanho = 1},
};
constexpr std::string_view kChave[] = {"CD_ORIENTACAO", "NFICHA", "CD_UNIDADE"};
constexpr std::string_view kSemFlagSeHouver[] = {
    "UNIDADE", "MEDICO",    "MEDICO_CONSELHO", "MEDICO_REGISTRO", "MEDICO_CONSELHO_UF",
    "DATA",    "CD_MEDICO", "CD_ESPEC",        "ESPECIALIDADE"};

constexpr std::string_view kJuncoes =
    "FROM FICHAATENDIMENTO_ORIENTACAO O LEFT JOIN FICHAATENDIMENTO FA ON FA.CD_UNIDADE = O.CD_UNIDADE AND "
    "FA.NFICHA = O.NFICHA LEFT JOIN CADUNI U ON U.CD_UNIDADE = O.CD_UNIDADE ";
}  // namespace

TCampos TFichaatendimento_Orientacao_T::Campos() const { return kCampos; }
TNomes TFichaatendimento_Orientacao_T::Chave() const { return kChave; }
TNomes TFichaatendimento_Orientacao_T::SemFlagSeHouver() const { return kSemFlagSeHouver; }

std::string TFichaatendimento_Orientacao_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT O.*, U.NOMEFANTASIA AS UNIDADE " + std::string(kJuncoes);
  const std::string chave = " WHERE O.CD_UNIDADE = :CD_UNIDADE AND O.NFICHA = :NFICHA AND O.CD_ORIENTACAO = :CD_ORIENTACAO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE O.CD_UNIDADE IS NULL";
    case 2: return base + " WHERE O.CD_UNIDADE = :CD_UNIDADE AND O.NFICHA = :NFICHA ORDER BY O.CD_ORIENTACAO";
    case 3:
      return "SELECT O.*, U.NOMEFANTASIA AS UNIDADE, M.NOME AS MEDICO, M.TIPCODIGO AS MEDICO_CONSELHO, M.NUMEROCR AS "
             "MEDICO_REGISTRO, M.UFCR AS MEDICO_CONSELHO_UF " +
             std::string(kJuncoes) + "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = FA.CD_MEDICO" + chave;
    case 4:
      return "SELECT FO.*, F.DATA, F.CD_UNIDADE, U.NOMEFANTASIA AS UNIDADE, F.CD_MEDICO, M.NOME AS MEDICO, "
             "F.CD_ESPEC, E.ESPECIFICACAO AS ESPECIALIDADE FROM FICHAATENDIMENTO_ORIENTACAO FO "
             "INNER JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = FO.CD_UNIDADE AND F.NFICHA = FO.NFICHA "
             "LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
             "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC WHERE F.NMATRICULA = :NMATRICULA "
             "ORDER BY F.DATA DESC, F.HORA DESC, FO.CD_ORIENTACAO DESC";
    case 5: return base + chave;
    default: return {};
  }
}

}  // namespace vel
