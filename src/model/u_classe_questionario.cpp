#include "model/u_classe_questionario.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_QUESTIONARIO", .obrigatorio = true},
    {.campo = "DE_QUESTIONARIO", .tamanho = 50},
    {.campo = "FLG_FA", .tamanho = 1},
    {.campo = "FLG_INTER", .tamanho = 1},
    {.campo = "FLG_PAC", .tamanho = 1},
};
constexpr std::string_view kChave[] = {"CD_QUESTIONARIO"};
constexpr std::string_view kSemFlag[] = {"QTD_QUESTOES"};
}  // namespace

TCampos TQuestionario_T::Campos() const { return kCampos; }
TNomes TQuestionario_T::Chave() const { return kChave; }
TNomes TQuestionario_T::SemFlagSeHouver() const { return kSemFlag; }

std::string TQuestionario_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM QUESTIONARIO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_QUESTIONARIO IS NULL";
    case 2: return base + " WHERE CD_QUESTIONARIO = :CD_QUESTIONARIO";
    case 3: return "SELECT Q.CD_QUESTIONARIO, Q.DE_QUESTIONARIO, (SELECT COUNT(*) FROM CAMPO_CUSTOMIZADO C WHERE C.CD_QUESTIONARIO = Q.CD_QUESTIONARIO) AS QTD_QUESTOES FROM QUESTIONARIO Q WHERE COALESCE(Q.FLG_MODULO, 'A') = 'A' ORDER BY Q.DE_QUESTIONARIO";
    default: return {};
  }
}

}  // namespace vel
