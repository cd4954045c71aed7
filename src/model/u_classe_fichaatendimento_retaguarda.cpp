#include "model/u_classe_fichaatendimento_retaguarda.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "CD_RETAGUARDA", .obrigatorio = true},
    {.campo = "NFICHA"},
    {.campo = "CD_MEDICO", .tamanho = 7},
    {.campo = "CD_ESPEC", .tamanho = 3},
    {.campo = "DATA", .mascara = "!99/99/9999;1;_"},
    {.campo = "HORA", .mascara = "!99:99;1;_"},
    {.campo = "DESCEXCLI"},
    {.campo = "CONDUTA"},
    {.campo = "CD_USUARIO"},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "CD_RETAGUARDA"};
constexpr std::string_view kSemFlag[] = {"MEDICO", "ESPEC", "USUARIO"};

const std::string kBaseRetaguarda =
    "SELECT FR.*, M.NOME AS MEDICO, E.ESPECIFICACAO AS ESPEC, U.NOMECOMPLETO AS USUARIO "
    "FROM FICHAATENDIMENTO_RETAGUARDA FR LEFT JOIN CADMEDICO M ON M.CD_MEDICO = FR.CD_MEDICO "
    "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = FR.CD_ESPEC LEFT JOIN USUARIOS U ON U.CODIGO = FR.CD_USUARIO";
}  // namespace

TCampos TFichaatendimento_retaguarda_T::Campos() const { return kCampos; }
TNomes TFichaatendimento_retaguarda_T::Chave() const { return kChave; }
TNomes TFichaatendimento_retaguarda_T::SemFlag() const { return kSemFlag; }

std::string TFichaatendimento_retaguarda_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0:
    case 9: return kBaseRetaguarda;
    case 1: return kBaseRetaguarda + " WHERE FR.CD_UNIDADE IS NULL";
    case 2: return kBaseRetaguarda + " WHERE FR.CD_UNIDADE = :CD_UNIDADE AND FR.CD_RETAGUARDA = :CD_RETAGUARDA ";
    case 3:
      return kBaseRetaguarda +
             " WHERE FR.CD_UNIDADE = :CD_UNIDADE AND FR.NFICHA = :NFICHA ORDER BY FR.DATA DESC, FR.HORA DESC ";
    default: return {};
  }
}

}  // namespace vel
