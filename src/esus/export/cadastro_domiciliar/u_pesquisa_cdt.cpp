/*
 * Lists the households to export by building one SQL text from the filters and running it on the
 * shared query of the data module. A correlated subquery picks a single posting for each
 * household, and the outer query joins that posting to reach the professional. Optional filters
 * appear twice, once as SQL text and once as a bound parameter, and the two conditions must stay
 * the same.
 */
#include "esus/export/cadastro_domiciliar/u_pesquisa_cdt.h"

#include <cstdio>

#include "data/u_faixa_texto.h"
#include "data/u_funcoes_data.h"
#include "data/utf8.h"
#include "esus/export/cadastro_individual/u_tabelas_ci.h"
#include "frame/u_dm.h"

namespace vel::esus {

namespace {

// A posting U of the unit on the household's micro-area (its area, or none).
constexpr const char* kPostagemCDT =
    "U.CD_UNIDADE = :UNIDADE2 AND U.MICROAREA = F.MICROAREA AND COALESCE(U.AREA, F.AREA) = F.AREA";

}  // namespace

// An empty string means no filter, while nullopt means refused, so callers must tell them apart.
// "12345" keeps its five digits and "-5" is refused.
std::optional<std::string> CodigoFamiliaCDT(std::string_view texto) {
  const std::string t = Trim(texto);
  if (t.empty()) return std::string();
  const std::optional<int64_t> v = NumeroCI(t);
  if (!v || *v < 0) return std::nullopt;
  char b[32];
  std::snprintf(b, sizeof b, "%04lld", static_cast<long long>(*v));
  return std::string(b);
}

void PesquisaCDT(const TFiltrosPesquisaCDT& f, TClientDataSet& destino) {
  const std::string familia = Trim(f.Familia), agente = Trim(f.Agente);
  // The one posting of each household: the first of the ordered matching ones.
  std::string escolha =
      std::string("SELECT FIRST 1 U.CD_MEDICO || '|' || U.CD_ESPEC FROM UNIDADE_PROF_ESPEC U WHERE ") + kPostagemCDT;
  if (!agente.empty()) escolha += " AND U.CD_MEDICO = CAST(:AGENTE AS VARCHAR(60))";  // any text: none matches
  // FIRST 1 depends on this order; without it the server could pick a different posting from one
  // run to the next.
  escolha += " ORDER BY U.CD_MEDICO, U.CD_ESPEC";
  // The '|' keeps code pairs apart: "1" with "23" and "12" with "3" would otherwise join to the
  // same text. The inner join drops households with no matching posting, while the left joins keep
  // those lacking a district, responsible or professional.
  std::string sql =
      "SELECT F.*, F.FONE AS FONE_RES, F.QT_HABITANTES AS QTD_MORADORES, F.CD_RESPONSAVEL AS "
      "NMATRICULA_RESPONSAVEL, B.DESCRICAO AS BAIRRO, UPE.CD_MEDICO, UPE.INE, E.CD_CBO, M.CNS AS CNS_MEDICO, M.NOME AS "
      "MEDICO, P.NOME AS NOME_RESPONSAVEL, P.NCARTAO AS CNS_RESPONSAVEL, P.CPF AS CPF_RESPONSAVEL, CAST('N' AS CHAR(1)) AS EXCLUIR "
      "FROM DOMICILIO F LEFT JOIN REGIAO B ON B.CD_BAIRRO = F.CD_BAIRRO LEFT JOIN CADSOCIAL P ON P.NMATRICULA = "
      "F.CD_RESPONSAVEL JOIN UNIDADE_PROF_ESPEC UPE ON UPE.CD_UNIDADE = :UNIDADE1 AND UPE.CD_MEDICO || '|' || "
      "UPE.CD_ESPEC = (" +
      escolha +
      ") LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = UPE.CD_ESPEC LEFT JOIN CADMEDICO M ON M.CD_MEDICO = UPE.CD_MEDICO "
      "WHERE EXISTS (SELECT * FROM CADUNI_PSF WHERE CD_UNIDADE = :UNIDADE3 AND SEGMENTO = F.SEGMENTO AND AREA = "
      "F.AREA)";
  if (!familia.empty()) sql += " AND (F.FAMILIA = CAST(:FAMILIA AS VARCHAR(60)))";
  if (f.DataInicial != 0) sql += " AND (F.DT_ATUALIZACAO >= :DATA1)";
  if (f.DataFinal != 0) sql += " AND (F.DT_ATUALIZACAO <= :DATA2)";
  if (f.SomenteNaoEnviados) sql += " AND (F.ESUS_DT_ENVIO IS NULL)";
  sql += " ORDER BY F.SEGMENTO, F.AREA, F.MICROAREA, F.FAMILIA";

  // The query is shared, so it is closed before its text is replaced, and the parameters are bound
  // only after the new text is set.
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(sql);
  TParams& p = d.cdsGet_Data.Params;
  for (const char* u : {"UNIDADE1", "UNIDADE2", "UNIDADE3"}) p.ParamByName(u).SetValue(Variant(f.Unidade));
  if (!agente.empty()) p.ParamByName("AGENTE").SetValue(CodigoNaColuna(agente, kTamMedico));  // null: nobody
  if (!familia.empty()) p.ParamByName("FAMILIA").SetValue(Variant(familia));
  if (f.DataInicial != 0) p.ParamByName("DATA1").SetValue(DataParam(f.DataInicial));
  if (f.DataFinal != 0) p.ParamByName("DATA2").SetValue(DataParam(f.DataFinal));
  d.cdsGet_Data.OpenSetDataTo(destino);
}

}  // namespace vel::esus
