#include "model/u_classe_cadservico.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_SERVICO", .rotulo = "Código Serviço", .obrigatorio = true},
    {.campo = "DE_SERVICO", .rotulo = "Descrição do Serviço", .tamanho = 100},
    {.campo = "CD_PROCED", .rotulo = "Proced. SUS", .tamanho = 11},
    {.campo = "CD_LABO", .rotulo = "Código do Laboratório"},
    {.campo = "CD_RAIOX", .rotulo = "Requisição Radiologia"},
    {.campo = "FLG_ATIVO", .rotulo = "Ativo"},
};
constexpr std::string_view kChave[] = {"CD_SERVICO"};
constexpr std::string_view kSemFlag[] = {"DE_GRUPO_SERVICO", "ESPECIFICACAO", "CD_CBO",   "DE_PROCED",
                                         "DE_CLASS",         "DE_LABO",       "DE_RAIOX", "DE_ENCAM_EXCLUSIVO"};

// The short list, after its SELECT DISTINCT.
constexpr std::string_view kLista =
    "S.*, G.DE_GRUPO_SERVICO, P.NOME AS DE_PROCED, E.EXAME AS DE_LABO, X.DE_RX_EXAME AS DE_RAIOX "
    "FROM CADSERVICO S "
    "LEFT JOIN CADSERVICO_GRUPO G ON G.CD_GRUPO_SERVICO = S.CD_GRUPO_SERVICO "
    "LEFT JOIN CADPROCED P ON P.CD_PROCED = S.CD_PROCED "
    "LEFT JOIN EXAMES E ON E.CD_EXAME = S.CD_LABO "
    "LEFT JOIN RX_EXAME X ON X.CD_RX_EXAME = S.CD_RAIOX ";
}  // namespace

TCampos TCadservico_T::Campos() const { return kCampos; }
TNomes TCadservico_T::Chave() const { return kChave; }
TNomes TCadservico_T::SemFlag() const { return kSemFlag; }

std::string TCadservico_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT S.*, G.DE_GRUPO_SERVICO, TE.DESCRICAO AS DE_ENCAM_EXCLUSIVO, C.ESPECIFICACAO, C.CD_CBO, "
      "P.NOME AS DE_PROCED, SC.DE_CLASS, E.EXAME AS DE_LABO, X.DE_RX_EXAME AS DE_RAIOX FROM CADSERVICO S "
      "LEFT JOIN CADSERVICO_GRUPO G ON G.CD_GRUPO_SERVICO = S.CD_GRUPO_SERVICO "
      "LEFT JOIN TIPOENCA TE ON TE.CD_ENCAM = S.CD_ENCAM_EXCLUSIVO "
      "LEFT JOIN ESPECIALIDADES C ON C.CD_ESPEC = S.CD_ESPEC "
      "LEFT JOIN CADPROCED P ON P.CD_PROCED = S.CD_PROCED "
      "LEFT JOIN TU_SERV_CLASS SC ON SC.CD_SERVICO = S.BPA_SERVICO AND SC.CD_CLASS = S.BPA_CLASS "
      "LEFT JOIN EXAMES E ON E.CD_EXAME = S.CD_LABO "
      "LEFT JOIN RX_EXAME X ON X.CD_RX_EXAME = S.CD_RAIOX ";
  const std::string lista(kLista);
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE S.CD_SERVICO IS NULL";
    case 2: return base + " WHERE S.CD_SERVICO = :CD_SERVICO";
    case 3: return base + " WHERE S.CD_LABO = :CD_LABO";
    case 4: return base + " WHERE S.CD_RAIOX = :CD_RAIOX";
    // Every service unticked, by description.
    case 5: return "SELECT DISTINCT CAST('N' AS VARCHAR(1)) AS FLG_OK, " + lista + "ORDER BY S.DE_SERVICO ";
    case 6: return "SELECT DISTINCT " + lista;
    case 7: return base + " WHERE S.DE_SERVICO LIKE :DE_SERVICO";
    // Here a service without FLG_ATIVO counts as inactive.
    case 8: return base + " WHERE (S.FLG_ATIVO = 'S') ";
    default: return {};
  }
}

}  // namespace vel
