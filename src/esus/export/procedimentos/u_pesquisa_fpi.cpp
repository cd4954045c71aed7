/*
 * Builds and runs the query behind the individual procedure list. SelecaoFPI gives the fixed part
 * up to an open-ended WHERE, ComProcedimentoFPI adds the optional test for procedures, and
 * PesquisaFPI joins them with the filters and the order before opening the result. The column
 * aliases are a contract with the mapping, which reads CD_CBO, CD_CBO_FICHA and the patient's
 * fields by name.
 */
#include "esus/export/procedimentos/u_pesquisa_fpi.h"

#include "data/u_funcoes_data.h"
#include "data/utf8.h"
#include "esus/export/procedimentos/u_mapeamento_fpi.h"
#include "frame/u_dm.h"

namespace vel::esus {

namespace {

// A triage attendance with its executing professional reports that professional.
constexpr const char* kExecutanteFPI = "(TF.FLG_FICHA_ESUS = 'AIT' AND COALESCE(TRIM(F.CD_MEDICO_POS), '') <> '')";

std::string SelecaoFPI() {
  // One condition drives all five CASE columns, so name, CPF, CNS, INE and CBO switch to the
  // executing professional together. Only the CBO asks more: without CD_ESPEC_POS it stays with
  // the sheet's specialty.
  const std::string ait = kExecutanteFPI;
  // The inner join on CADSOCIAL drops a sheet without a registered patient, and the test on
  // FLG_FICHA_ESUS drops one whose type is missing or has no e-SUS kind. For the executing
  // professional, the INE is that of the posting with the lowest CD_ESPEC in the unit.
  return "SELECT F.*, FE.*, HE.*, F.DATA+1 AS DATA_ESUS, P.NOME, P.SEXO, P.SEGMENTO, P.AREA, P.MICROAREA, "
         "P.DATANASCIMENTO, P.DATANASCIMENTO+1 AS DATANASCIMENTO_ESUS, P.FAMILIA, P.NCARTAO, P.CPF, P.CD_MUNICIPIO, "
         "TF.FLG_FICHA_ESUS, E.CD_CBO AS CD_CBO_FICHA, "
         "CASE WHEN " +
         ait +
         " THEN MP.NOME ELSE M.NOME END AS MEDICO, "
         "CASE WHEN " +
         ait +
         " THEN MP.CPF ELSE M.CPF END AS MEDICO_CPF, "
         "CASE WHEN " +
         ait +
         " THEN MP.CNS ELSE M.CNS END AS MEDICO_CNS, "
         "CASE WHEN " +
         ait +
         " THEN (SELECT FIRST 1 PU2.INE FROM UNIDADE_PROF_ESPEC PU2 WHERE PU2.CD_UNIDADE = "
         "F.CD_UNIDADE AND PU2.CD_MEDICO = F.CD_MEDICO_POS ORDER BY PU2.CD_ESPEC) ELSE PU.INE END AS INE, "
         "CASE WHEN " +
         ait +
         " AND F.CD_ESPEC_POS IS NOT NULL THEN EP.CD_CBO ELSE E.CD_CBO END AS CD_CBO, "
         "CAST('N' AS CHAR(1)) AS EXCLUIR FROM FICHAATENDIMENTO F LEFT JOIN FICHAATENDIMENTO_ESUS FE ON "
         "FE.CD_UNIDADE = F.CD_UNIDADE AND FE.NFICHA = F.NFICHA LEFT JOIN HISTORICO_ESUS HE ON HE.CD_UNIDADE = "
         "F.CD_UNIDADE AND HE.NFICHA = F.NFICHA INNER JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA LEFT JOIN "
         "ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC LEFT JOIN ESPECIALIDADES EP ON EP.CD_ESPEC = F.CD_ESPEC_POS "
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO LEFT JOIN CADMEDICO MP ON MP.CD_MEDICO = "
         "F.CD_MEDICO_POS LEFT JOIN TIPOFICHA TF ON TF.CD_TIPOFICHA = F.CD_TIPOFICHA LEFT JOIN UNIDADE_PROF_ESPEC PU "
         "ON PU.CD_UNIDADE = F.CD_UNIDADE AND PU.CD_MEDICO = F.CD_MEDICO AND PU.CD_ESPEC = F.CD_ESPEC "
         "WHERE (F.CD_MOTIVO_FALTA IS NULL) AND (F.CD_UNIDADE = :CD_UNIDADE) AND (F.DATA BETWEEN :DATA_INICIAL AND "
         ":DATA_FINAL) AND (COALESCE(TRIM(TF.FLG_FICHA_ESUS), '') <> '') AND (TF.FLG_FICHA_ESUS NOT IN ('AOI', 'AD', "
         "'VD', 'MCA', 'AEA', 'X'))";
}

// A procedure on the complement, from the same tables the export reads.
std::string ComProcedimentoFPI() {
  // The listening flag opens the list, so every later test can start with OR. The outer
  // parentheses keep those ORs together when the text is joined to the WHERE with AND.
  std::string r = "(FE.FLG_FP_ESCUTA = 'S'";
  for (const TFlagProcedimentoFPI& f : FlagsProcedimentoFPI()) r += " OR FE." + std::string(f.Coluna) + " = 'S'";
  const std::string cobertos = ListaSQLCobertosFPI();
  for (int i = 1; i <= 6; ++i) {
    const std::string c = "FE.CD_PROCED" + std::to_string(i);
    // Stricter than TemProcedimentoFPI, which accepts covered codes: a sheet with nothing but
    // 0301100047 is not matched here.
    r += " OR (" + c + " IS NOT NULL AND " + c + " NOT IN " + cobertos + ")";
  }
  return r + ")";
}

}  // namespace

// A sheet of professional 10 with 25 as executing professional is found under 25 and not under 10.
void PesquisaFPI(const TFiltrosPesquisaAtendimentoESUS& f, TClientDataSet& destino) {
  std::string resto;
  if (f.SomenteOk) resto += " AND (F.FLG_ESUS IN ('S', 'T', 'X')) AND " + ComProcedimentoFPI();
  // The history is left joined, so a sheet with no history row has a null DATA2 and counts as not
  // sent.
  if (f.SomenteNaoEnviadas) resto += " AND (HE.DATA2 IS NULL)";
  resto += " ORDER BY P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA, F.DATA, F.NFICHA";
  // The executing professional where there is one, else the sheet's.
  AbrePesquisaESUS(SelecaoFPI(), f,
                   "(((COALESCE(TRIM(F.CD_MEDICO_POS), '') = '') AND (F.CD_MEDICO = CAST(:CD_MEDICO AS VARCHAR(60)))) "
                   "OR (F.CD_MEDICO_POS = CAST(:CD_MEDICO_POS AS VARCHAR(60))))",
                   {"CD_MEDICO", "CD_MEDICO_POS"}, "F.NFICHA", resto, destino);
}

}  // namespace vel::esus
