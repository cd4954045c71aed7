/*
 * Searches the territorial visits of a unit and period by handing AbrePesquisaESUS a fixed SELECT,
 * the condition and parameter for the professional, the visit number's column and a tail with the
 * unsent filter and the order.
 */
#include "esus/export/visitas/u_pesquisa_fvt.h"

namespace vel::esus {

namespace {

// The computed outcome before the visit's own column, the visit's before the
// history's (read under their "_1" names).
constexpr const char* kPesquisaFVT =
    "SELECT COALESCE(V.FLG_DESFECHO,1) AS FLG_DESFECHO, V.*, HE.*, V.DATA+1 AS DATA_ESUS, M.NOME AS MEDICO, M.CPF AS "
    "MEDICO_CPF, M.CNS AS MEDICO_CNS, E.CD_CBO, PU.INE, CAST(CASE V.FLG_TIPO_IMOVEL WHEN '01' THEN 'DOMICILIO' WHEN '02' "
    "THEN 'COMERCIO' WHEN '03' THEN 'TERRENO BALDIO' WHEN '04' THEN 'PONTO ESTRATEGICO' WHEN '05' THEN 'ESCOLA' WHEN "
    "'06' THEN 'CRECHE' WHEN '12' THEN 'ESTABELECIMENTO RELIGIOSO' END AS VARCHAR(25)) AS IMOVEL, CAST('N' AS CHAR(1)) AS EXCLUIR "
    "FROM VISITA_ESUS V LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = V.CD_ESPEC LEFT JOIN HISTORICO_VISITA_ESUS HE ON "
    "HE.CD_UNIDADE = V.CD_UNIDADE AND HE.NFICHA = V.NFICHA LEFT JOIN CADMEDICO M ON M.CD_MEDICO = V.CD_MEDICO LEFT "
    "JOIN UNIDADE_PROF_ESPEC PU ON PU.CD_UNIDADE = V.CD_UNIDADE AND PU.CD_MEDICO = V.CD_MEDICO AND PU.CD_ESPEC = "
    "V.CD_ESPEC WHERE (V.CD_UNIDADE = :CD_UNIDADE) AND (V.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL)";

}  // namespace

void PesquisaFVT(const TFiltrosPesquisaAtendimentoESUS& f, TClientDataSet& destino) {
  std::string resto;
  // HE comes from a LEFT JOIN, so a visit without a history row has a null DATA2 and is kept as
  // unsent too.
  if (f.SomenteNaoEnviadas) resto += " AND (HE.DATA2 IS NULL)";
  // The order goes in last, since no condition may follow an ORDER BY.
  resto += " ORDER BY V.DATA, V.NFICHA";
  AbrePesquisaESUS(kPesquisaFVT, f, "(V.CD_MEDICO = CAST(:CD_MEDICO AS VARCHAR(60)))", {"CD_MEDICO"}, "V.NFICHA", resto,
                   destino);
}

}  // namespace vel::esus
