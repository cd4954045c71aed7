/*
 * Gives the normal values of exams their field list, key and SQL; Get_SQL only builds text from a
 * kind number, and the caller binds the named parameters. The plain kinds read the current table.
 * The dated kinds read EX_VAL_NORMAIS_HIST, whose H_ columns hold a row as it stood before the
 * change at DATA, and share one condition that needs the history table aliased as H.
 */
#include "model/u_classe_ex_val_normais.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ID_VAL_NORMAL", .rotulo = "Código", .obrigatorio = true},
    {.campo = "CD_EXAME", .rotulo = "Exame"},
    {.campo = "DE_VAL_NORMAL", .rotulo = "Valor normal", .tamanho = 30},
    {.campo = "SEXO", .rotulo = "Sexo"},
    {.campo = "IDADE_INI", .rotulo = "Idade de"},
    {.campo = "IDADE_FIM", .rotulo = "Idade até"},
    {.campo = "TIPO_IDADE", .rotulo = "TIPO_IDADE"},
};
constexpr std::string_view kChave[] = {"ID_VAL_NORMAL"};
// Ends in a blank because the kinds append WHERE directly to it.
constexpr const char* kBaseExValNormais = "SELECT * FROM EX_VAL_NORMAIS ";
// A change after the date: the row then read as its history row says.
constexpr const char* kMudouDepois = "(H.H_CD_EXAME = :CD_EXAME) AND (H.DATA > :DATA)";
}  // namespace

TCampos TEx_val_normais_T::Campos() const { return kCampos; }
TNomes TEx_val_normais_T::Chave() const { return kChave; }

std::string TEx_val_normais_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0:
    case 9: return kBaseExValNormais;
    case 1: return std::string(kBaseExValNormais) + "WHERE ID_VAL_NORMAL IS NULL";
    case 2: return std::string(kBaseExValNormais) + "WHERE ID_VAL_NORMAL = :ID_VAL_NORMAL";
    case 3: return std::string(kBaseExValNormais) + "WHERE CD_EXAME = :CD_EXAME";
    case 4:
      return "SELECT V.* FROM EX_VAL_NORMAIS V INNER JOIN EX_ITENS I ON I.CD_ITEM_EXAME = V.CD_EXAME "
             "WHERE I.CD_EXAME = :CD_EXAME";
    // Takes, for each sex and age range, the oldest history row after the date, or the current row
    // when there is none. With changes on 10 and 20 March and DATA 5 March, the current row drops
    // out, H2 drops the 20 March row and the 10 March row remains. IS NOT DISTINCT FROM lets null
    // sexes or ages match each other, which = would not. A null DATA marks a current row.
    case 5:
      return std::string(
                 "SELECT CAST(NULL AS TIMESTAMP) AS DATA, V.DE_VAL_NORMAL, V.SEXO, V.IDADE_INI, V.IDADE_FIM, "
                 "V.TIPO_IDADE FROM EX_VAL_NORMAIS V WHERE (V.CD_EXAME = :CD_EXAME) AND NOT EXISTS (SELECT 1 FROM "
                 "EX_VAL_NORMAIS_HIST H WHERE ") +
             kMudouDepois +
             " AND (H.H_SEXO IS NOT DISTINCT FROM V.SEXO) AND (H.H_IDADE_INI IS NOT DISTINCT FROM V.IDADE_INI) AND "
             "(H.H_IDADE_FIM IS NOT DISTINCT FROM V.IDADE_FIM) AND (H.H_TIPO_IDADE IS NOT DISTINCT FROM V.TIPO_IDADE)) "
             "UNION ALL SELECT H.DATA, H.H_DE_VAL_NORMAL, H.H_SEXO, H.H_IDADE_INI, H.H_IDADE_FIM, H.H_TIPO_IDADE FROM "
             "EX_VAL_NORMAIS_HIST H WHERE " +
             kMudouDepois +
             " AND NOT EXISTS (SELECT 1 FROM EX_VAL_NORMAIS_HIST H2 WHERE (H2.H_CD_EXAME = H.H_CD_EXAME) AND "
             "(H2.DATA > :DATA) AND (H2.DATA < H.DATA) AND (H2.H_SEXO IS NOT DISTINCT FROM H.H_SEXO) AND "
             "(H2.H_IDADE_INI IS NOT DISTINCT FROM H.H_IDADE_INI) AND (H2.H_IDADE_FIM IS NOT DISTINCT FROM H.H_IDADE_FIM) "
             "AND (H2.H_TIPO_IDADE IS NOT DISTINCT FROM H.H_TIPO_IDADE))";
    // Unlike kind 5 this keeps every later change, so one normal value can come several times, in
    // the order of the history key.
    case 6:
      return std::string(
                 "SELECT H.ID_VAL_NORMAL, H.H_CD_EXAME AS CD_EXAME, H.H_DE_VAL_NORMAL AS DE_VAL_NORMAL, "
                 "H.H_SEXO AS SEXO, H.H_IDADE_INI AS IDADE_INI, H.H_IDADE_FIM AS IDADE_FIM, H.H_TIPO_IDADE AS "
                 "TIPO_IDADE, H.DATA FROM EX_VAL_NORMAIS_HIST H WHERE ") +
             kMudouDepois + " ORDER BY H.ID_VAL_NORMAL_HIST";
    default: return {};
  }
}

}  // namespace vel
