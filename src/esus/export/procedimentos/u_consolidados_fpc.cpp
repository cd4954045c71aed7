/*
 * Searches consolidated production entries and maps one entry to a fichaProcedimentoMaster. The
 * search supplies the columns the mapping reads by name, among them DATA_ESUS, CD_CBO and the
 * counts that arrive through D.*, so the query and the mapping have to change together. An entry
 * has no patient, so the single attendance carries fixed values and the real content is in the
 * totals.
 */
#include "esus/export/procedimentos/u_consolidados_fpc.h"

#include "data/u_funcoes_data.h"
#include "data/utf8.h"
#include "esus/export/u_dadotransporte.h"
#include "frame/u_dm.h"

namespace vel::esus {

namespace {

// Each Coluna must exist in PRODUCAO_ESUS. A new total needs only a new pair here, as the filling
// loop walks this table.
constexpr TQuantidadeFPC kQuantidadesFPC[] = {
    {"FP_Q_AFPA", "numTotalAfericaoPa"},          {"FP_Q_AFTEMP", "numTotalAfericaoTemperatura"},
    {"FP_Q_CURASIMP", "numTotalCurativoSimples"}, {"FP_Q_COLEMATE", "numTotalColetaMaterialParaExameLaboratorial"},
    {"FP_Q_GLICEMIA", "numTotalGlicemiaCapilar"}, {"FP_Q_AFALTURA", "numTotalMedicaoAltura"},
    {"FP_Q_AFPESO", "numTotalMedicaoPeso"},
};

// The posting is matched by unit, professional and specialty together. All joins are left joins,
// so an entry without a matching posting is still listed, with a null INE. The text ends inside
// the WHERE, which lets further AND conditions be appended.
constexpr const char* kPesquisaFPC =
    "SELECT D.*, D.DATA+1 AS DATA_ESUS, E.ESPECIFICACAO, E.CD_CBO, M.NOME AS MEDICO, M.CNS AS MEDICO_CNS, M.CPF AS "
    "MEDICO_CPF, PU.INE, CAST('N' AS CHAR(1)) AS EXCLUIR FROM PRODUCAO_ESUS D LEFT JOIN CADMEDICO M ON M.CD_MEDICO = "
    "D.CD_MEDICO LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = D.CD_ESPEC LEFT JOIN UNIDADE_PROF_ESPEC PU ON "
    "PU.CD_UNIDADE = D.CD_UNIDADE AND PU.CD_MEDICO = D.CD_MEDICO AND PU.CD_ESPEC = D.CD_ESPEC WHERE (D.CD_UNIDADE = "
    ":CD_UNIDADE) AND (D.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL)";

}  // namespace

std::span<const TQuantidadeFPC> QuantidadesFPC() { return kQuantidadesFPC; }

void PreencheProcedimentosConsolidados(TNoESUS envelope, const TLinhaAtendimentoESUS& linha,
                                       const TUnidadeAtendimentoESUS& unidade) {
  const TLeitorAtendimentoESUS c{linha};
  const int64_t numero = c.Inteiro("NPRODUCAO");
  TNoESUS f = envelope.Lista("fichaProcedimentoMaster").Add();
  // No fallback CBO: blank when the specialty has none.
  CabecalhoUnicoESUS(f.Filho("headerTransport"), linha, unidade, c("CD_CBO"));

  // No citizen: the entry's own date as the birth date and the layout's fixed values.
  TNoESUS a = f.Lista("atendProcedimentos").Add();
  // The query returns DATA+1, so one day is taken off again: an entry of 10 March arrives as 11
  // March and is sent as 10 March. DateOf drops any time of day first.
  a.SetInt64("dtNascimento", DataESUS(DateOf(linha.Data("DATA_ESUS")) - 1));
  a.SetInt64("sexo", 1);
  a.SetInt64("localAtendimento", 1);
  a.SetInt64("turno", 1);
  a.SetLogico("statusEscutaInicialOrientacao", true);

  f.SetTexto("uuidFicha", UuidAtendimentoESUS(unidade.CNES, numero, unidade.Unidade, "FDPC"));
  f.SetInteiro("tpCdsOrigem", 3);
  // A count of 12 writes 12, while 0 writes no element. An entry whose counts are all 0 still gets
  // its header and attendance.
  for (const TQuantidadeFPC& q : kQuantidadesFPC)
    if (const double v = linha.Numero(q.Coluna); v > 0) f.SetInt64(q.Elemento, static_cast<int64_t>(v));
}

void PesquisaFPC(const TFiltrosPesquisaAtendimentoESUS& f, TClientDataSet& destino) {
  std::string resto;
  // Conditions go in before the ORDER BY, which has to close the statement.
  if (f.SomenteNaoEnviadas) resto += " AND (D.DATA_ENVIO IS NULL)";
  resto += " ORDER BY D.DATA, M.NOME, E.ESPECIFICACAO, D.NPRODUCAO";
  AbrePesquisaESUS(kPesquisaFPC, f, "(D.CD_MEDICO = CAST(:CD_MEDICO AS VARCHAR(60)))", {"CD_MEDICO"}, "D.NPRODUCAO", resto,
                   destino);
}

}  // namespace vel::esus
