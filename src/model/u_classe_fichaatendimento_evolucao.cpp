#include "model/u_classe_fichaatendimento_evolucao.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true}, {.campo = "NFICHA", .obrigatorio = true},
    {.campo = "CD_ITEM", .obrigatorio = true},    {.campo = "DATA", .mascara = "!99/99/9999;1;_"},
    {.campo = "SITUACAO", .tamanho = 30},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NFICHA", "CD_ITEM"};
constexpr std::string_view kSemFlag[] = {"DE_SITUACAO",  "MEDICO",          "ESPEC",           "ESPECIFICACAO",
                                         "NOMECOMPLETO", "MEDICO_CONSELHO", "MEDICO_REGISTRO", "MEDICO_CONSELHO_UF"};

constexpr const char* kColunas =
    "SELECT FE.*, M.NOME AS MEDICO, ES.ESPECIFICACAO AS ESPEC, ES.ESPECIFICACAO, U.NOMECOMPLETO";
constexpr const char* kImpressao =
    ", M.TIPCODIGO AS MEDICO_CONSELHO, M.NUMEROCR AS MEDICO_REGISTRO, M.UFCR AS MEDICO_CONSELHO_UF";
constexpr const char* kJuncoes =
    " FROM FICHAATENDIMENTO_EVOLUCAO FE LEFT JOIN CADMEDICO M ON M.CD_MEDICO = FE.CD_MEDICO "
    "LEFT JOIN ESPECIALIDADES ES ON ES.CD_ESPEC = FE.CD_ESPEC LEFT JOIN USUARIOS U ON U.CODIGO = FE.CD_USUARIO ";
constexpr const char* kSituacao = "LEFT JOIN EVOLUCAO_SITUACAO SI ON SI.CD_SITUACAO = FE.CD_SITUACAO ";
constexpr const char* kFicha = "WHERE (FE.CD_UNIDADE = :CD_UNIDADE) AND (FE.NFICHA = :NFICHA) ";
constexpr const char* kAnotacao = "AND (FE.FLG_ANOTACAO = 'S') ";
constexpr const char* kEvolucao = "AND (COALESCE(FE.FLG_ANOTACAO, 'N') = 'N') ";
constexpr const char* kRecentes = "ORDER BY FE.DATA DESC, FE.CD_ITEM DESC";
constexpr const char* kAntigas = "ORDER BY FE.DATA, FE.CD_ITEM";

std::string Base() { return std::string(kColunas) + ", SI.DE_SITUACAO" + kJuncoes + kSituacao; }
std::string Impressao() { return std::string(kColunas) + ", SI.DE_SITUACAO" + kImpressao + kJuncoes + kSituacao; }
std::string SemSituacao() { return std::string(kColunas) + kImpressao + kJuncoes; }
}  // namespace

TCampos TFichaatendimento_evolucao_T::Campos() const { return kCampos; }
TNomes TFichaatendimento_evolucao_T::Chave() const { return kChave; }
TNomes TFichaatendimento_evolucao_T::SemFlag() const { return kSemFlag; }

std::string TFichaatendimento_evolucao_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0:
    case 9: return Base();
    case 1: return Base() + "WHERE 1 = 0";
    case 2: return Base() + kFicha + kRecentes;
    case 3: return Base() + kFicha + "AND (FE.CD_ITEM = :CD_ITEM) " + kRecentes;
    case 4: return Impressao() + kFicha + kAntigas;
    case 5: return SemSituacao() + kFicha + kAntigas;
    case 6:
      return std::string(kColunas) + kImpressao + kJuncoes +
             "INNER JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = FE.CD_UNIDADE AND F.NFICHA = FE.NFICHA "
             "WHERE (F.NMATRICULA = :NMATRICULA) " +
             kAntigas;
    case 7: return Base() + kFicha + kAnotacao + kRecentes;
    case 8: return Base() + kFicha + kEvolucao + kRecentes;
    case 10: return Impressao() + kFicha + kAnotacao + kAntigas;
    case 11: return Impressao() + kFicha + kEvolucao + kAntigas;
    case 12: return Base() + kFicha + "ORDER BY FE.CD_ITEM DESC";
    default: return {};
  }
}

}  // namespace vel
