#include "model/u_classe_cadvacina.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_VACINA", .obrigatorio = true},
    {.campo = "DE_VACINA", .tamanho = 40, .obrigatorio = true},
    {.campo = "CD_PROCED", .tamanho = 11},
    {.campo = "CD_ESPEC", .tamanho = 3},
};
constexpr std::string_view kChave[] = {"CD_VACINA"};
constexpr std::string_view kSemFlag[] = {"ESPECIFICACAO", "CD_CBO",    "PROCED",     "DE_CLASS", "DE_CADVACINA_GRUPO",
                                         "DE_PNI_VACINA", "SG_VACINA", "DE_PRODUTO", "DE_SIGLA"};
std::string BaseCadvacina() {
  return "SELECT V.*, E.ESPECIFICACAO, E.CD_CBO, C.NOME AS PROCED, SC.DE_CLASS, G.DE_CADVACINA_GRUPO, PV.DE_VACINA AS DE_PNI_VACINA, "
         "PV.SG_VACINA, PP.DE_PRODUTO, PP.DE_SIGLA FROM CADVACINA V LEFT JOIN CADVACINA_GRUPO G ON G.CD_CADVACINA_GRUPO = V.CD_CADVACINA_GRUPO "
         "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = V.CD_ESPEC LEFT JOIN CADPROCED C ON C.CD_PROCED = V.CD_PROCED "
         "LEFT JOIN TU_SERV_CLASS SC ON SC.CD_SERVICO = V.CD_SERVICO AND SC.CD_CLASS = V.CD_CLASS "
         "LEFT JOIN PNI_VACINA PV ON PV.CD_VACINA = V.CD_PNI_VACINA LEFT JOIN PNI_PRODUTO PP ON PP.CD_PRODUTO = V.CD_PRODUTO ";
}
}  // namespace

TCampos TCadvacina_T::Campos() const { return kCampos; }
TNomes TCadvacina_T::Chave() const { return kChave; }
TNomes TCadvacina_T::SemFlag() const { return kSemFlag; }

std::string TCadvacina_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0:
    case 9: return BaseCadvacina();
    case 1: return BaseCadvacina() + " WHERE V.CD_VACINA IS NULL";
    case 2: return BaseCadvacina() + " WHERE V.CD_VACINA = :CD_VACINA";
    case 3: return BaseCadvacina() + " WHERE V.CD_PNI_VACINA = :CD_VACINA";
    case 4: return BaseCadvacina() + " WHERE V.CD_PNI_VACINA = :CD_PNI_VACINA";
    case 5:
      return "SELECT V.*, D.*, CAST(V.CD_VACINA||COALESCE(D.DOSE,1) AS VARCHAR(12)) AS VACINA_DOSE, "
             "CASE WHEN ORDEM_GRUPO IS NULL THEN CAST(V.CD_VACINA||COALESCE(D.DOSE,1) AS VARCHAR(12)) "
             "ELSE CAST(V.ORDEM_GRUPO||COALESCE(D.DOSE,1) AS VARCHAR(12)) END AS POSICAO FROM CADVACINA V "
             "LEFT JOIN CADVACINA_DOSES D ON D.CD_VACINA = V.CD_VACINA ";
    case 6: return "SELECT COUNT(*) AS TOTAL FROM CADVACINA WHERE CD_CADVACINA_GRUPO IS NULL ";
    case 7: return BaseCadvacina() + " WHERE V.DE_VACINA LIKE '%' || :DE_VACINA || '%'";
    default: return {};
  }
}

}  // namespace vel
