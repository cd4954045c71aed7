#include "model/u_classe_viagem_acompanhantes.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_VIAGEM", .obrigatorio = true},
    {.campo = "NMATRICULA", .obrigatorio = true},
    {.campo = "NM_ACOMPANHANTE", .tamanho = 40, .obrigatorio = true},
    // The kinship texts of the bookings' companions, two of 19 characters.
    {.campo = "DS_PARENTESCO", .tamanho = 20},
};
constexpr std::string_view kChave[] = {"NM_ACOMPANHANTE", "NMATRICULA", "CD_VIAGEM"};
constexpr std::string_view kSemFlag[] = {"NOME"};
// Only the whole trip's list (5) carries these.
constexpr std::string_view kSemFlagSeHouver[] = {"CELULAR", "NOME_EXIBIDO"};

constexpr const char* kPassageiro = "WHERE A.CD_VIAGEM = :CD_VIAGEM AND A.NMATRICULA = :NMATRICULA ";

// The companion's whole patient record.
constexpr const char* kRegistro =
    "SELECT A.*, P.NMATRICULA AS NMATRICULA_PACIENTE, P.NCARTAO, P.DATANASCIMENTO, P.NOME, P.CD_RACA, P.PAI, P.MAE, "
    "P.SCONJUGAL, P.CD_CONVENIO, P.PROFISSAO, P.USOMUN, P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA, P.CD_LOGRADOURO, "
    "P.ENDERECO, P.NUMERO, P.COMPLEMENTO, P.CD_BAIRRO, P.CEP, P.FONE, P.FONE2, P.CELULAR, P.CPF, P.RG, P.UFRG, P.DTEMRG, "
    "P.ESTADO_CIVIL, P.RELIGIAO, P.ESUS_APELIDO AS NOME_SOCIAL, P.ESUS_RESP_FAMILIA, M.MUNICIPIO, M.UF, "
    "C.NOME AS CONVENIO, N.DESCRICAO AS NACIONALIDADE, R.RACA, B.DESCRICAO AS BAIRRO, NT.MUNICIPIO AS NATURALIDADE, "
    "NT.UF AS NATURALIDADE_UF, CP.DE_CBO, PL.DE_PLANO, T.TIPO AS ORGAORG, TE.DE_TIPOESC, U.NOME AS USUARIO, "
    "US.NOMEFANTASIA, ET.DE_ETNIA, CAST(DATEDIFF(DAY FROM P.DATANASCIMENTO TO VG.DT_SAIDA) / 365 AS INTEGER) AS IDADE "
    "FROM VIAGEM_ACOMPANHANTES A "
    "LEFT JOIN VIAGEM VG ON VG.CD_VIAGEM = A.CD_VIAGEM "
    "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = A.NMATRICULA_ACOMP "
    "LEFT JOIN CADMUN M ON M.CD_MUNICIPIO = P.CD_MUNICIPIO "
    "LEFT JOIN CADMUN NT ON NT.CD_MUNICIPIO = P.MUNNASCTO "
    "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = P.CD_CONVENIO "
    "LEFT JOIN PLANOS PL ON PL.CD_CONVENIO = P.CD_CONVENIO AND PL.CD_PLANO = P.CD_PLANO "
    "LEFT JOIN NACIONALIDADE N ON N.CD_NACIONALIDADE = P.CD_NACIONALIDADE "
    "LEFT JOIN RACA R ON R.CD_RACA = P.CD_RACA "
    "LEFT JOIN ETNIAS_INDIGENAS ET ON ET.CD_ETNIA = P.CD_ETNIA "
    "LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO "
    "LEFT JOIN TIPOIDENTIDADE T ON T.CD_TIPOIDENT = P.CD_TIPOIDENT "
    "LEFT JOIN TIPOESCOLARIDADE TE ON TE.CD_TIPOESC = P.ESCOLARIDADE "
    "LEFT JOIN USUARIOS U ON U.CODIGO = P.USUARIO_ALTEROU "
    "LEFT JOIN CADUNI US ON US.CD_UNIDADE = P.CD_UNIDADE_ORIGEM "
    "LEFT JOIN TU_CBO CP ON CP.CD_CBO = P.CD_CBO_PROFISSAO ";
}  // namespace

TCampos TViagem_acompanhantes_T::Campos() const { return kCampos; }
TNomes TViagem_acompanhantes_T::Chave() const { return kChave; }
TNomes TViagem_acompanhantes_T::SemFlag() const { return kSemFlag; }
TNomes TViagem_acompanhantes_T::SemFlagSeHouver() const { return kSemFlagSeHouver; }

std::string TViagem_acompanhantes_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT A.*, P.NOME FROM VIAGEM_ACOMPANHANTES A LEFT JOIN CADSOCIAL P ON P.NMATRICULA = A.NMATRICULA_ACOMP ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE A.CD_VIAGEM IS NULL";
    case 2: return base + kPassageiro;
    case 3: return std::string(kRegistro) + kPassageiro;
    // The registered name when the companion is a patient, else the typed one.
    case 4:
      return std::string(
                 "SELECT CASE WHEN A.NMATRICULA_ACOMP IS NULL THEN A.NM_ACOMPANHANTE ELSE P.NOME END AS "
                 "NM_ACOMPANHANTE, P.CELULAR FROM VIAGEM_ACOMPANHANTES A "
                 "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = A.NMATRICULA_ACOMP ") +
             kPassageiro + "ORDER BY A.NM_ACOMPANHANTE";
    case 5:
      return "SELECT A.*, P.NOME, P.CELULAR, CASE WHEN A.NMATRICULA_ACOMP IS NULL THEN A.NM_ACOMPANHANTE ELSE P.NOME "
             "END AS NOME_EXIBIDO FROM VIAGEM_ACOMPANHANTES A LEFT JOIN CADSOCIAL P ON P.NMATRICULA = A.NMATRICULA_ACOMP "
             "WHERE A.CD_VIAGEM = :CD_VIAGEM ORDER BY A.NMATRICULA, A.NM_ACOMPANHANTE";
    default: return {};
  }
}

}  // namespace vel
