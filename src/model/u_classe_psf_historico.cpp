/*
 * Builds queries that set each recorded change of family sector and address beside the current
 * one. Colunas writes the select list for a chosen source of current data, and kJuncoes adds the
 * lookups that depend on the history row. What differs between variants is the table they start
 * from, which decides whether someone or something without history still appears.
 */
#include "model/u_classe_psf_historico.h"

namespace vel {

namespace {

constexpr TCampo kCampos[] = {
    {.campo = "ID_PSF_HISTORICO", .obrigatorio = true},
    {.campo = "DATA_ALTERACAO", .mascara = "!99/99/9999;1;_"},
    {.campo = "HORA_ALTERACAO", .mascara = "!99:99;1;_"},
};
constexpr std::string_view kChave[] = {"ID_PSF_HISTORICO"};
constexpr std::string_view kSemFlag[] = {"NOME",    "BAIRRO",      "SETOR",          "ENDERECO_DATA", "NOMEFANTASIA",
                                         "USUARIO", "SETOR_ATUAL", "ENDERECO_ATUAL", "DESDE_ATUAL",   "BAIRRO_ATUAL"};

// The history columns, the change's unit and user; `atual` is the alias whose key
// and address are the current ones (the patient, or the household).
std::string Colunas(const std::string& atual) {
  // Besides H and the chosen alias, the list uses B, U, US, P and BA, so every query built on it
  // must join all of them. SETOR joins four parts, as in 1-2-3-4; under standard SQL a null part
  // makes the whole text null. DESDE_ATUAL is the date of the change, or the patient's
  // registration date when there is none.
  return "H.ID_PSF_HISTORICO, H.NMATRICULA, H.SEGMENTO, H.AREA, H.MICROAREA, H.FAMILIA, H.CD_LOGRADOURO, H.ENDERECO, "
         "H.NUMERO, H.COMPLEMENTO, H.CD_BAIRRO, H.CEP, H.DATA_ALTERACAO, H.HORA_ALTERACAO, H.CD_UNIDADE_ALTEROU, "
         "H.CD_USUARIO, "
         "H.SEGMENTO || '-' || H.AREA || '-' || H.MICROAREA || '-' || H.FAMILIA AS SETOR, "
         "H.ENDERECO || ', ' || H.NUMERO AS ENDERECO_DATA, B.DESCRICAO AS BAIRRO, U.NOMEFANTASIA, US.NOME AS USUARIO, "
         "P.NOME, " +
         atual + ".SEGMENTO || '-' || " + atual + ".AREA || '-' || " + atual + ".MICROAREA || '-' || " + atual +
         ".FAMILIA AS SETOR_ATUAL, " + atual + ".ENDERECO || ', ' || " + atual +
         ".NUMERO AS ENDERECO_ATUAL, "
         "COALESCE(CAST(H.DATA_ALTERACAO AS DATE), CAST(P.DATAMATRICULA AS DATE)) AS DESDE_ATUAL, "
         "BA.DESCRICAO AS BAIRRO_ATUAL ";
}

// These joins refer to H and must follow it. BA is left to each query because the current district
// comes from either P or D.
const std::string kJuncoes =
    "LEFT JOIN REGIAO B ON B.CD_BAIRRO = H.CD_BAIRRO "
    "LEFT JOIN CADUNI U ON U.CD_UNIDADE = H.CD_UNIDADE_ALTEROU "
    "LEFT JOIN USUARIOS US ON US.CODIGO = H.CD_USUARIO ";

std::string BasePsfHistorico() {
  return "SELECT " + Colunas("P") + "FROM PSF_HISTORICO H LEFT JOIN CADSOCIAL P ON P.NMATRICULA = H.NMATRICULA " + kJuncoes +
         "LEFT JOIN REGIAO BA ON BA.CD_BAIRRO = P.CD_BAIRRO ";
}

}  // namespace

TCampos TPsf_historico_T::Campos() const { return kCampos; }
TNomes TPsf_historico_T::Chave() const { return kChave; }
TNomes TPsf_historico_T::SemFlag() const { return kSemFlag; }

std::string TPsf_historico_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0:
    case 9: return BasePsfHistorico();
    case 1: return BasePsfHistorico() + "WHERE H.ID_PSF_HISTORICO = 0";
    case 2: return BasePsfHistorico() + "WHERE H.ID_PSF_HISTORICO = :ID_PSF_HISTORICO";
    case 3:
      // Starting from the patient, one without history still gives a row: the H columns are null,
      // the current address is filled and DESDE_ATUAL falls back on DATAMATRICULA.
      return "SELECT " + Colunas("P") + "FROM CADSOCIAL P LEFT JOIN PSF_HISTORICO H ON H.NMATRICULA = P.NMATRICULA " +
             kJuncoes + "LEFT JOIN REGIAO BA ON BA.CD_BAIRRO = P.CD_BAIRRO WHERE P.NMATRICULA = :NMATRICULA";
    case 4:
      // The household is matched to history by all four parts of its sector. P is joined through
      // H, so NOME is the patient of that change, and both are null for a household without
      // history.
      return "SELECT " + Colunas("D") +
             "FROM DOMICILIO D LEFT JOIN PSF_HISTORICO H ON H.SEGMENTO = D.SEGMENTO AND H.AREA = D.AREA "
             "AND H.MICROAREA = D.MICROAREA AND H.FAMILIA = D.FAMILIA "
             "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = H.NMATRICULA " +
             kJuncoes +
             "LEFT JOIN REGIAO BA ON BA.CD_BAIRRO = D.CD_BAIRRO "
             "WHERE D.SEGMENTO = :SEGMENTO AND D.AREA = :AREA AND D.MICROAREA = :MICROAREA AND D.FAMILIA = :FAMILIA";
    default: return {};
  }
}

}  // namespace vel
