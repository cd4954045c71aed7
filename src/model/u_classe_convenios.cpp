#include "model/u_classe_convenios.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_CONVENIO", .rotulo = "Código", .obrigatorio = true},
    {.campo = "NOME", .rotulo = "Nome", .tamanho = 30},
    {.campo = "ABRV_CONVENIO", .rotulo = "Abreviação", .tamanho = 10},
    {.campo = "CD_TAB_PROF", .rotulo = "Tab.Profissional", .tamanho = 10},
    {.campo = "CD_TAB_HOSP", .rotulo = "Tab.Hospital", .tamanho = 10},
    {.campo = "CD_TAB_SADT", .rotulo = "Tab.SADT", .tamanho = 10},
    {.campo = "CD_TAB_MED", .rotulo = "Tab.Medicamento", .tamanho = 10},
    {.campo = "CD_TAB_MAT", .rotulo = "Tab.Material", .tamanho = 10},
    {.campo = "CD_COE_PROF", .rotulo = "Coef. Prof.", .tamanho = 5},
    {.campo = "CD_COE_HOSP", .rotulo = "Coef. Hospital", .tamanho = 5},
    {.campo = "CD_COE_SADT", .rotulo = "Coef. SADT", .tamanho = 5},
    {.campo = "CD_COE_FILME", .rotulo = "Coef. Filme", .tamanho = 5},
    {.campo = "CD_COE_UCO", .rotulo = "Coef. U.C.O.", .tamanho = 5},
    {.campo = "TIPO_VALOR_MED", .rotulo = "Tipo Valor Medicamento"},
    {.campo = "TIPO_VALOR_MAT", .rotulo = "Tipo Valor Material"},
    {.campo = "TIPO_VALOR_OPM", .rotulo = "Tipo Valor OPM"},
    {.campo = "PERC_MED", .rotulo = "% Acre./Desc. Medicamento"},
    {.campo = "PERC_MAT", .rotulo = "% Acre./Desc. Material"},
    {.campo = "PERC_OPM", .rotulo = "% Acre./Desc. OPM"},
    {.campo = "REGISTRO_ANS", .rotulo = "Registro ANS", .tamanho = 6},
    {.campo = "CNPJ", .rotulo = "CNPJ", .mascara = "!99.999.999/9999-99;1;_", .tamanho = 18},
    {.campo = "TIPO_CIH", .rotulo = "Tipo CIH", .tamanho = 2},
    {.campo = "CD_HOSP_CONVENIO", .rotulo = "Cód.Hospital", .tamanho = 15},
    {.campo = "CD_CONVENIO_TISS", .rotulo = "Cód.Convênio p/ TISS", .tamanho = 10},
    {.campo = "FLG_EXIGE_PLANO_PAC", .rotulo = "Exige Plano Cadastro Paciente", .tamanho = 1},
    {.campo = "FLG_EXIGE_CARTEIRA_PAC", .rotulo = "Exige nº Carteira Cadastro Paciente", .tamanho = 1},
    {.campo = "FLG_EXIGE_VALIDADE_PAC", .rotulo = "Exige Validade Cadastro Paciente", .tamanho = 1},
    {.campo = "FLG_EXIGE_ADM_PAC", .rotulo = "Exige Admissão Cadastro Paciente", .tamanho = 1},
};
constexpr std::string_view kChave[] = {"CD_CONVENIO"};
constexpr std::string_view kSemFlag[] = {"CD_TISS_TABELA_PROF", "CD_TISS_TABELA_HOSP",
                                         "CD_TISS_TABELA_SADT", "CD_TISS_TABELA_MEDI",
                                         "CD_TISS_TABELA_MATE", "DE_COE_H",
                                         "VALOR_COE_H",         "DE_COE_F",
                                         "VALOR_COE_F",         "DE_COE_P",
                                         "VALOR_COE_P",         "DE_COE_S",
                                         "VALOR_COE_S",         "DE_COE_X",
                                         "VALOR_COE_X",         "DE_COE_UCO",
                                         "VALOR_COE_UCO"};
}  // namespace

TCampos TConvenios_T::Campos() const { return kCampos; }
TNomes TConvenios_T::Chave() const { return kChave; }
TNomes TConvenios_T::SemFlag() const { return kSemFlag; }

std::string TConvenios_T::Get_SQL(int TipoSQL) const {
  // With the TISS codes of the price tables (medicines and materials: their own code,
  // else the table's) and the coefficients' names and values.
  const std::string completo =
      "SELECT C.*, TP.CD_TISS_TABELA AS CD_TISS_TABELA_PROF, TH.CD_TISS_TABELA AS CD_TISS_TABELA_HOSP, "
      "TS.CD_TISS_TABELA AS CD_TISS_TABELA_SADT, "
      "COALESCE(TM.CD_TISS_TABELA_MED, TM.CD_TISS_TABELA) AS CD_TISS_TABELA_MEDI, "
      "COALESCE(TT.CD_TISS_TABELA_MAT, TT.CD_TISS_TABELA) AS CD_TISS_TABELA_MATE, "
      "CH.DE_COE AS DE_COE_H, CH.VALOR_COE AS VALOR_COE_H, CF.DE_COE AS DE_COE_F, CF.VALOR_COE AS VALOR_COE_F, "
      "CP.DE_COE AS DE_COE_P, CP.VALOR_COE AS VALOR_COE_P, CS.DE_COE AS DE_COE_S, CS.VALOR_COE AS VALOR_COE_S, "
      "CX.DE_COE AS DE_COE_X, CX.VALOR_COE AS VALOR_COE_X, CU.DE_COE AS DE_COE_UCO, CU.VALOR_COE AS VALOR_COE_UCO "
      "FROM CONVENIOS C "
      "LEFT JOIN COEFICIENTES CH ON CH.CD_COE = C.CD_COE_HOSP "
      "LEFT JOIN COEFICIENTES CF ON CF.CD_COE = C.CD_COE_FILME "
      "LEFT JOIN COEFICIENTES CP ON CP.CD_COE = C.CD_COE_PROF "
      "LEFT JOIN COEFICIENTES CS ON CS.CD_COE = C.CD_COE_SADT "
      "LEFT JOIN COEFICIENTES CX ON CX.CD_COE = C.CD_COE_RAIOX "
      "LEFT JOIN COEFICIENTES CU ON CU.CD_COE = C.CD_COE_UCO "
      "LEFT JOIN TABELAS TP ON TP.CD_TABELA = C.CD_TAB_PROF "
      "LEFT JOIN TABELAS TH ON TH.CD_TABELA = C.CD_TAB_HOSP "
      "LEFT JOIN TABELAS TS ON TS.CD_TABELA = C.CD_TAB_SADT "
      "LEFT JOIN TABELAS TM ON TM.CD_TABELA = C.CD_TAB_MED "
      "LEFT JOIN TABELAS TT ON TT.CD_TABELA = C.CD_TAB_MAT ";
  const std::string curto = "SELECT CD_CONVENIO, NOME, ABRV_CONVENIO FROM CONVENIOS ";
  switch (TipoSQL) {
    case 0: return completo;
    case 1: return completo + " WHERE C.CD_CONVENIO IS NULL";
    case 2: return completo + " WHERE C.CD_CONVENIO = :CD_CONVENIO";
    case 3: return completo + " WHERE C.NOME LIKE :NOME ";
    case 8: return curto + " WHERE CD_CONVENIO = :CD_CONVENIO";
    case 9: return curto;
    default: return {};
  }
}

}  // namespace vel
